/*
 * Makes the lesson components known to the registry. The seven scene classes go through
 * RegisterScenes in one call; SpeechRecognition is registered singly under a literal name, and
 * Slideshow looks for it in its scene when it starts.
 */
#include "app/activities/common/register_scenes.h"
#include "app/caregiver/lessons/affirmations.h"
#include "app/caregiver/lessons/articulation.h"
#include "app/caregiver/lessons/my_flashcards.h"
#include "app/caregiver/lessons/positive_quotes.h"
#include "app/caregiver/lessons/slideshow.h"
#include "app/caregiver/lessons/social_narratives.h"
#include "app/caregiver/lessons/speech_recognition.h"
#include "app/caregiver/lessons/spinners.h"
#include "app/registration.h"

namespace lumora {

void RegisterLessonScenes(engine::ComponentRegistry& registry) {
  RegisterScenes<Slideshow, Articulation, SocialNarratives, Spinners, Affirmations,
                 PositiveQuotes, MyFlashcards>(registry);
  registry.Register<SpeechRecognition>("SpeechRecognition");
}

}  // namespace lumora
