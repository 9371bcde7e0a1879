#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/math.h"

namespace lumora::engine {

class GameObject;
class Component;
class SceneEvent;
struct Sprite;
class AudioClip;
using SpritePtr = std::shared_ptr<const Sprite>;
using AudioClipPtr = std::shared_ptr<const AudioClip>;

// What a described field holds.
enum class FieldKind {
  kBool,
  kInt,
  kInt64,
  kFloat,
  kDouble,
  kChar,
  kString,
  kVec2,
  kVec3,
  kColor,
  kObject,     // GameObject*
  kComponent,  // T* with T a component type
  kSprite,     // SpritePtr, named by its catalogue key
  kClip,       // AudioClipPtr, named by its catalogue key
  kEvent,      // SceneEvent: bindings to operations
  kList,       // std::vector of any of these
  kRecord,     // a plain record with its own Describe
};

struct ValueRef;
class Fields;

// Type-specific operations behind a ValueRef of the compound kinds.
struct TypeOps {
  const char* typeName = "";
  // kComponent
  Component* (*getComponent)(void* p) = nullptr;
  bool (*setComponent)(void* p, Component* c) = nullptr;  // false when c is not of the type
  Component* (*findOn)(GameObject& go) = nullptr;
  // kList
  std::size_t (*size)(void* p) = nullptr;
  void (*resize)(void* p, std::size_t n) = nullptr;
  ValueRef (*element)(void* p, std::size_t i) = nullptr;
  // kRecord
  void (*describe)(void* p, Fields& f) = nullptr;
};

// A typed reference to one field of a component or record.
struct ValueRef {
  FieldKind kind;
  void* ptr;
  const TypeOps* ops = nullptr;

  template <class T>
  T& As() const {
    return *static_cast<T*>(ptr);
  }
};

template <class T>
struct FieldTraits;

template <class T>
concept DescribedRecord = requires(T& t, Fields& f) {
  t.Describe(f);
}
&&!std::is_base_of_v<Component, T>;

template <class T>
concept Describable = requires {
  FieldTraits<T>::Ref(std::declval<T&>());
};

// The visitor through which a component or record declares its fields once, in declaration
// order. Scene files, JSON records and the debug dump all read and write through it.
class Fields {
 public:
  virtual ~Fields() = default;

  template <class T>
  Fields& Field(std::string_view name, T& value) {
    Visit(name, FieldTraits<T>::Ref(value));
    return *this;
  }

  virtual void Visit(std::string_view name, ValueRef ref) = 0;
};

#define LUMORA_SIMPLE_FIELD(Type, Kind)                            \
  template <>                                                      \
  struct FieldTraits<Type> {                                       \
    static ValueRef Ref(Type& v) { return {FieldKind::Kind, &v}; } \
  };

LUMORA_SIMPLE_FIELD(bool, kBool)
LUMORA_SIMPLE_FIELD(int32_t, kInt)
LUMORA_SIMPLE_FIELD(int64_t, kInt64)
LUMORA_SIMPLE_FIELD(float, kFloat)
LUMORA_SIMPLE_FIELD(double, kDouble)
LUMORA_SIMPLE_FIELD(char, kChar)
LUMORA_SIMPLE_FIELD(std::string, kString)
LUMORA_SIMPLE_FIELD(Vec2, kVec2)
LUMORA_SIMPLE_FIELD(Vec3, kVec3)
LUMORA_SIMPLE_FIELD(Color, kColor)
LUMORA_SIMPLE_FIELD(GameObject*, kObject)
LUMORA_SIMPLE_FIELD(SpritePtr, kSprite)
LUMORA_SIMPLE_FIELD(AudioClipPtr, kClip)
LUMORA_SIMPLE_FIELD(SceneEvent, kEvent)
#undef LUMORA_SIMPLE_FIELD

// Looks a component of type T up on an object; defined with GameObject.
template <class T>
T* FindComponentOn(GameObject& go);

template <class T>
requires std::is_base_of_v<Component, T>
struct FieldTraits<T*> {
  static Component* Get(void* p) { return *static_cast<T**>(p); }
  static bool Set(void* p, Component* c) {
    T* t = dynamic_cast<T*>(c);
    *static_cast<T**>(p) = t;
    return t != nullptr || c == nullptr;
  }
  static Component* Find(GameObject& go) { return FindComponentOn<T>(go); }
  static inline const TypeOps ops{
      .typeName = typeid(T).name(), .getComponent = &Get, .setComponent = &Set, .findOn = &Find};
  static ValueRef Ref(T*& v) { return {FieldKind::kComponent, &v, &ops}; }
};

template <class T>
requires Describable<T>
struct FieldTraits<std::vector<T>> {
  static std::size_t Size(void* p) { return static_cast<std::vector<T>*>(p)->size(); }
  static void Resize(void* p, std::size_t n) { static_cast<std::vector<T>*>(p)->resize(n); }
  static ValueRef Element(void* p, std::size_t i) {
    return FieldTraits<T>::Ref((*static_cast<std::vector<T>*>(p))[i]);
  }
  static inline const TypeOps ops{
      .typeName = "list", .size = &Size, .resize = &Resize, .element = &Element};
  static ValueRef Ref(std::vector<T>& v) { return {FieldKind::kList, &v, &ops}; }
};

// std::vector<bool> has no element references; lists of flags use this instead.
template <>
struct FieldTraits<std::vector<bool>>;

template <DescribedRecord T>
struct FieldTraits<T> {
  static void DescribeIt(void* p, Fields& f) { static_cast<T*>(p)->Describe(f); }
  static inline const TypeOps ops{.typeName = typeid(T).name(), .describe = &DescribeIt};
  static ValueRef Ref(T& v) { return {FieldKind::kRecord, &v, &ops}; }
};

// Collects the fields of one component or record as (name, ref) pairs.
class FieldList : public Fields {
 public:
  struct Entry {
    std::string name;
    ValueRef ref;
  };
  void Visit(std::string_view name, ValueRef ref) override {
    entries.push_back({std::string(name), ref});
  }
  std::vector<Entry> entries;
};

}  // namespace lumora::engine
