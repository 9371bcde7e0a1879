/*
 * Builds the four class layouts that the player file may contain. The two record classes are
 * derived from the records' own Describe, so layout and record cannot drift apart, while the two
 * framework lists are spelled out by hand. Each layout is built on first use and stays at one
 * address, which lets the reader tell classes apart by pointer.
 */
#include "app/store/player_file_layout.h"

#include <cstdio>
#include <cstdlib>
#include <typeinfo>

#include "app/store/my_flashcards_options.h"
#include "app/store/player_data.h"

namespace lumora::player_file {
namespace {

// Ends the program, since a field without a stored form is a mistake in the record's description
// and not in a file.
[[noreturn]] void Unsupported(const std::string& name) {
  std::fprintf(stderr, "player file: field %s has no stored form\n", name.c_str());
  std::abort();
}

// The stored member of one described field.
StoredMember MemberOf(const engine::FieldList::Entry& e) {
  switch (e.ref.kind) {
    case engine::FieldKind::kBool:
      return {e.name, BinaryType::kPrimitive, Primitive::kBoolean};
    case engine::FieldKind::kInt:
      return {e.name, BinaryType::kPrimitive, Primitive::kInt32};
    case engine::FieldKind::kString:
      return {e.name, BinaryType::kString};
    case engine::FieldKind::kList: {
      // The element kind shows on an element: look at one of a scratch list.
      e.ref.ops->resize(e.ref.ptr, 1);
      const engine::ValueRef element = e.ref.ops->element(e.ref.ptr, 0);
      const bool ints = element.kind == engine::FieldKind::kInt;
      // Being a record is not enough: the type name must be the flashcard's, or a list of some
      // other record would be stored as cards.
      const bool cards = element.kind == engine::FieldKind::kRecord &&
                         element.ops->typeName == typeid(MyFlashcardsOptions).name();
      e.ref.ops->resize(e.ref.ptr, 0);
      if (ints) return {e.name, BinaryType::kSystemClass, Primitive::kNone, kIntListName};
      if (cards) return {e.name, BinaryType::kSystemClass, Primitive::kNone, kCardListName};
      break;
    }
    default:
      break;
  }
  Unsupported(e.name);
}

template <class Record>
StoredClass Described(std::string_view name) {
  // The field entries point into scratch, so it has to live until the members are derived; the
  // layout keeps only names and types.
  Record scratch;
  engine::FieldList fields;
  scratch.Describe(fields);
  StoredClass c{name, false, {}};
  for (const auto& e : fields.entries) c.members.push_back(MemberOf(e));
  return c;
}

// The order of the three members must match kListItems, kListSize and kListVersion, which index
// the slots of a list read from the file.
StoredClass List(std::string_view name, StoredMember items) {
  return {name,
          true,
          {std::move(items),
           {"_size", BinaryType::kPrimitive, Primitive::kInt32},
           {"_version", BinaryType::kPrimitive, Primitive::kInt32}}};
}

}  // namespace

const StoredClass& PlayerDataClass() {
  static const StoredClass c = Described<PlayerData>(kPlayerDataName);
  return c;
}

const StoredClass& CardClass() {
  static const StoredClass c = Described<MyFlashcardsOptions>(kCardName);
  return c;
}

const StoredClass& IntListClass() {
  static const StoredClass c =
      List(kIntListName, {"_items", BinaryType::kPrimitiveArray, Primitive::kInt32});
  return c;
}

const StoredClass& CardListClass() {
  static const StoredClass c =
      List(kCardListName, {"_items", BinaryType::kClass, Primitive::kNone, kCardArrayName});
  return c;
}

// Both name and kind must match: "PlayerData" in a system class record finds nothing.
const StoredClass* FindClass(std::string_view name, bool system) {
  for (const StoredClass* c :
       {&PlayerDataClass(), &CardClass(), &IntListClass(), &CardListClass()}) {
    if (c->name == name && c->system == system) return c;
  }
  return nullptr;
}

}  // namespace lumora::player_file
