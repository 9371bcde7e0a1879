#include "app/activities/common/register_scenes.h"
#include "app/caregiver/lessons/articulation.h"
#include "app/caregiver/lessons/slideshow.h"
#include "app/caregiver/lessons/social_narratives.h"
#include "app/caregiver/lessons/speech_recognition.h"
#include "app/registration.h"

namespace lumora {

void RegisterLessonScenes(engine::ComponentRegistry& registry) {
  RegisterScenes<Slideshow, Articulation, SocialNarratives>(registry);
  registry.Register<SpeechRecognition>("SpeechRecognition");
}

}  // namespace lumora
