/*
 * Keeps two process-wide lists: the controllers that have joined, and the addresses of outside
 * pointers to them. Leave removes a controller from the first and walks the second to clear what
 * pointed at it. Lookups scan in joining order and return the first active match.
 */
#include "app/activities/common/controller_registry.h"

#include <algorithm>
#include <vector>

#include "app/activities/common/activity_base.h"
#include "app/activities/common/parent_set.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"

namespace lumora {

namespace {

// A function-local static is built on first use, so a call made during start-up finds the list
// ready.
std::vector<ParentSet*>& Controllers() {
  static std::vector<ParentSet*> controllers;
  return controllers;
}

std::vector<ParentSet**>& Holders() {
  static std::vector<ParentSet**> holders;
  return holders;
}

bool Active(const ParentSet& c) { return c.gameObject().activeInHierarchy() && c.enabled(); }

}  // namespace

void ControllerRegistry::Join(ParentSet* controller) {
  auto& all = Controllers();
  // A repeated Join adds nothing, so the list holds a controller at most once.
  if (std::find(all.begin(), all.end(), controller) == all.end()) all.push_back(controller);
}

void ControllerRegistry::Leave(ParentSet* controller) {
  std::erase(Controllers(), controller);
  for (ParentSet** holder : Holders()) {
    // Only addresses are compared, which matters because ~ParentSet calls Leave while the
    // controller is being destroyed.
    if (*holder == controller) *holder = nullptr;
  }
}

// The address of the holder is stored and Leave reads and writes through it, so a holder must call
// Untrack before it moves or goes away.
void ControllerRegistry::Track(ParentSet** holder) { Holders().push_back(holder); }

void ControllerRegistry::Untrack(ParentSet** holder) { std::erase(Holders(), holder); }

ParentSet* ControllerRegistry::FirstActive() {
  for (ParentSet* c : Controllers()) {
    if (Active(*c)) return c;
  }
  return nullptr;
}

ParentSet* ControllerRegistry::Running(std::string_view className) {
  for (ParentSet* c : Controllers()) {
    if (Active(*c) && ClassNameOf(*c) == className) return c;
  }
  return nullptr;
}

std::string ControllerRegistry::ClassNameOf(const ParentSet& controller) {
  if (const auto* activity = dynamic_cast<const ActivityBase*>(&controller)) {
    return activity->sceneName();
  }
  return controller.gameObject().scene().name();
}

// Compares addresses without looking into the controller, so the argument need not point to a
// living one.
bool ControllerRegistry::Has(const ParentSet* controller) {
  const auto& all = Controllers();
  return std::find(all.begin(), all.end(), controller) != all.end();
}

}  // namespace lumora
