/*
 * Registers the maths scene classes as components and hands over the function that adds their
 * replay rows. Each class is listed twice, once for registration and once with the rows of its
 * mechanic, so a new scene has to be added in both places.
 */
#include "app/activities/choice/choice_rows.h"
#include "app/activities/common/register_scenes.h"
#include "app/activities/lines/line_rows.h"
#include "app/activities/maths/maths_choice.h"
#include "app/activities/maths/maths_choice_scenes.h"
#include "app/activities/maths/maths_line_scenes.h"
#include "app/registration.h"

namespace lumora {

namespace {

// The two mechanics take different rows: the option choices use the right and wrong tap messages,
// the line scenes the line rows. The 3 matches their three options and three sums.
void AddMathsRows(MessageReceiver& r) {
  mirror::AddNumbered<MathsAddition1, MathsAddition2, MathsAddition3, MathsAddition5,
                      MathsAddition6, MathsAddition8, MathsAddition9, MathsSubtraction1,
                      MathsSubtraction2, MathsSubtraction3, MathsSubtraction5, MathsSubtraction6,
                      MathsSubtraction8, MathsSubtraction9>(r, 3, kTapCorrect, kTapWrong);
  AddLineRows<MathsAddition4, MathsAddition7, MathsAddition10, MathsSubtraction4, MathsSubtraction7,
              MathsSubtraction10>(r, 3);
}

}  // namespace

void RegisterMathsActivities(engine::ComponentRegistry& registry) {
  RegisterScenes<MathsAddition1, MathsSubtraction1, MathsAddition2, MathsSubtraction2,
                 MathsAddition3, MathsSubtraction3, MathsAddition5>(registry);
  RegisterScenes<MathsSubtraction5, MathsAddition6, MathsSubtraction6, MathsAddition8,
                 MathsSubtraction8, MathsAddition9, MathsSubtraction9>(registry);
  RegisterScenes<MathsAddition4, MathsSubtraction4, MathsAddition7, MathsSubtraction7,
                 MathsAddition10, MathsSubtraction10>(registry);
  // The function is passed, not called, so the rows are added when it is given a receiver.
  mirror::AddReplayRows("Maths", AddMathsRows);
}

}  // namespace lumora
