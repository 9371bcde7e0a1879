#pragma once

#include <cstdint>

#include "engine/core/fields.h"
#include "engine/core/methods.h"
#include "engine/core/routine.h"

namespace lumora::engine {

class GameObject;
class Transform;
class Engine;

// A behaviour attached to a GameObject. The engine calls Awake once, OnEnable on each
// off-to-on change of the object's active-in-hierarchy state (and of the component's own
// enabled flag), Start once before the first Update, Update each frame while active and
// enabled, OnDisable and OnDestroy.
class Component {
 public:
  virtual ~Component();

  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;
  Engine& engine() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  template <class T>
  T* Get() const;

  // Runs the routine at once up to its first wait; the frame loop resumes it later. It ends
  // when this object goes inactive in hierarchy or is destroyed. On an inactive object it
  // does nothing.
  void StartRoutine(Routine routine);
  void StopAllRoutines();

  // Fields that scene data fills, in declaration order.
  virtual void Describe(Fields& f) {}
  // Operations that scene bindings may call.
  virtual void Bind(Methods& m) {}

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class GameObject;
  friend class Scene;
  friend class Engine;
  friend class RoutineScheduler;

  void CallAwake();
  void CallEnable();
  void CallDisable();
  void CallStart();
  void CallUpdate() { Update(); }

  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool onEnableCalled_ = false;
  int routineCount_ = 0;
};

}  // namespace lumora::engine
