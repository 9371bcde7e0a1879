#pragma once

#include <cstddef>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "app/core/parent_set.h"
#include "app/mirror/message_receiver.h"
#include "engine/core/math.h"

namespace lumora::mirror {

// One replay handler of an activity mechanic under the action name its texts carry. Written
// with LUMORA_ANSWER_ACTION / LUMORA_POINT_ACTION, the name is the handler's own, so a text and
// the handler it calls cannot disagree.
template <class Mechanic>
struct AnswerAction {
  const char* action;
  void (Mechanic::*handler)();
};
template <class Mechanic>
struct PointAction {
  const char* action;
  void (Mechanic::*handler)(engine::Vec2);
};

#define LUMORA_ANSWER_ACTION(Mechanic, Handler) \
  ::lumora::mirror::AnswerAction<Mechanic> { #Handler, &Mechanic::Handler }
#define LUMORA_POINT_ACTION(Mechanic, Handler) \
  ::lumora::mirror::PointAction<Mechanic> { #Handler, &Mechanic::Handler }

// Adds one family's replay rows (its answer rows and line prefixes) to the receiver, once per
// process: the app registers its components for every engine it makes, and a family name seen
// before adds nothing. Line prefixes are tested in the order the families add them. Two row
// functions under one family name are a programming error.
void AddReplayRows(std::string_view family, void (*add)(MessageReceiver&));

// The rows "_Playing:<Scene>_<action>" of the given handlers. Each calls its handler on the
// running controller of exactly the scene class; while another class runs it does nothing.
template <class Scene, class Mechanic>
void AddAnswers(MessageReceiver& receiver, std::span<const AnswerAction<Mechanic>> actions) {
  static_assert(std::is_base_of_v<Mechanic, Scene>, "a scene answers with its own mechanic");
  for (const auto& a : actions) {
    receiver.AddAnswer(Scene::kSceneName, a.action, [handler = a.handler](ParentSet& running) {
      if (auto* scene = dynamic_cast<Scene*>(&running)) (scene->*handler)();
    });
  }
}

// The first `count` handlers of every numbered list of one scene class.
template <class Scene, class Mechanic, std::size_t... N>
void AddNumberedOf(MessageReceiver& receiver, std::size_t count,
                   const AnswerAction<Mechanic> (&... lists)[N]) {
  if (((count > N) || ...)) throw std::logic_error("mirroring: a numbered list is too short");
  (AddAnswers<Scene, Mechanic>(receiver,
                               std::span<const AnswerAction<Mechanic>>(lists).first(count)),
   ...);
}

// For each scene class, the first `count` handlers of every numbered list (Option1Correct to
// Option<count>Correct, then Option1Wrong to Option<count>Wrong, and so on).
template <class... Scenes, class Mechanic, std::size_t... N>
void AddNumbered(MessageReceiver& receiver, std::size_t count,
                 const AnswerAction<Mechanic> (&... lists)[N]) {
  (AddNumberedOf<Scenes>(receiver, count, lists...), ...);
}

// The line prefixes of one scene class: Line1Start to Line<count>Start, then Line1Draw to
// Line<count>Draw, each calling its handler with the point read from the rest of the text.
template <class Scene, class Mechanic, std::size_t N>
void AddLinePrefixes(MessageReceiver& receiver, std::size_t count,
                     const PointAction<Mechanic> (&starts)[N],
                     const PointAction<Mechanic> (&draws)[N]) {
  static_assert(std::is_base_of_v<Mechanic, Scene>, "a scene answers with its own mechanic");
  if (count > N) throw std::logic_error("mirroring: a scene with more lines than handlers");
  MessageReceiver::CoordinateGroup group{Scene::kSceneName, {}};
  for (const auto* list : {&starts, &draws}) {
    for (std::size_t k = 0; k < count; ++k) {
      group.prefixes.push_back(
          {(*list)[k].action, [handler = (*list)[k].handler](ParentSet& running, engine::Vec2 p) {
             if (auto* scene = dynamic_cast<Scene*>(&running)) (scene->*handler)(p);
           }});
    }
  }
  receiver.AddCoordinateGroup(std::move(group));
}

}  // namespace lumora::mirror
