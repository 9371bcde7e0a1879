#pragma once

#include <cstddef>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "app/activities/common/parent_set.h"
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

// The numbered handlers <Before>1<After> to <Before><Count><After> of a mechanic, in order, with
// Count from 1 to 12: LUMORA_ANSWER_ACTIONS(4, LineMatcher, Line, End) lists Line1End to
// Line4End. Each name is still the handler's own.
#define LUMORA_ANSWER_ACTIONS(Count, Mechanic, Before, After) \
  LUMORA_NUMBERED_##Count(LUMORA_ANSWER_ACTION, Mechanic, Before, After)
#define LUMORA_POINT_ACTIONS(Count, Mechanic, Before, After) \
  LUMORA_NUMBERED_##Count(LUMORA_POINT_ACTION, Mechanic, Before, After)
#define LUMORA_NUMBERED_1(A, M, B, E) A(M, B##1##E)
#define LUMORA_NUMBERED_2(A, M, B, E) LUMORA_NUMBERED_1(A, M, B, E), A(M, B##2##E)
#define LUMORA_NUMBERED_3(A, M, B, E) LUMORA_NUMBERED_2(A, M, B, E), A(M, B##3##E)
#define LUMORA_NUMBERED_4(A, M, B, E) LUMORA_NUMBERED_3(A, M, B, E), A(M, B##4##E)
#define LUMORA_NUMBERED_5(A, M, B, E) LUMORA_NUMBERED_4(A, M, B, E), A(M, B##5##E)
#define LUMORA_NUMBERED_6(A, M, B, E) LUMORA_NUMBERED_5(A, M, B, E), A(M, B##6##E)
#define LUMORA_NUMBERED_7(A, M, B, E) LUMORA_NUMBERED_6(A, M, B, E), A(M, B##7##E)
#define LUMORA_NUMBERED_8(A, M, B, E) LUMORA_NUMBERED_7(A, M, B, E), A(M, B##8##E)
#define LUMORA_NUMBERED_9(A, M, B, E) LUMORA_NUMBERED_8(A, M, B, E), A(M, B##9##E)
#define LUMORA_NUMBERED_10(A, M, B, E) LUMORA_NUMBERED_9(A, M, B, E), A(M, B##10##E)
#define LUMORA_NUMBERED_11(A, M, B, E) LUMORA_NUMBERED_10(A, M, B, E), A(M, B##11##E)
#define LUMORA_NUMBERED_12(A, M, B, E) LUMORA_NUMBERED_11(A, M, B, E), A(M, B##12##E)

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
