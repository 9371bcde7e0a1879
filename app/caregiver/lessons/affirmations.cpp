/*
 * Writes one affirmation per page into a single label and leaves the rest to CalmPages; Start
 * calls LabelResolved itself, because this lesson gives no label to wait for.
 */
#include "app/caregiver/lessons/affirmations.h"

#include "engine/core/game_object.h"
#include "engine/ui/text.h"

namespace lumora {

void Affirmations::Describe(engine::Fields& f) {
  CalmPages::Describe(f);
  f.Field("textAffirmation", textAffirmation)
      .Field("_activitiesAffirmations", _activitiesAffirmations);
}

void Affirmations::Start() {
  if (StartLesson()) LabelResolved();
}

engine::Routine Affirmations::ShowPage(int index) {
  if (textAffirmation) {
    textAffirmation->text = _activities[static_cast<std::size_t>(index)].affirmation;
  }
  co_return;
}

}  // namespace lumora
