#pragma once

#include "engine/main/component_registry.h"

namespace lumora {

// Each area of the app registers its component types by the names scene files use.
void RegisterCoreComponents(engine::ComponentRegistry& registry);
void RegisterMirrorComponents(engine::ComponentRegistry& registry);
void RegisterChoiceActivities(engine::ComponentRegistry& registry);
void RegisterPreMathsActivities(engine::ComponentRegistry& registry);
void RegisterMatchingActivities(engine::ComponentRegistry& registry);
// The clock line scenes of the time category.
void RegisterClockLineActivities(engine::ComponentRegistry& registry);
void RegisterMemoryActivities(engine::ComponentRegistry& registry);
void RegisterMathsActivities(engine::ComponentRegistry& registry);
// The letter and spelling scenes.
void RegisterLetterActivities(engine::ComponentRegistry& registry);
void RegisterSequenceActivities(engine::ComponentRegistry& registry);
void RegisterBodyPartsActivities(engine::ComponentRegistry& registry);
void RegisterSpellingActivities(engine::ComponentRegistry& registry);
void RegisterCaregiverComponents(engine::ComponentRegistry& registry);
void RegisterLessonScenes(engine::ComponentRegistry& registry);
// The video library, its level map and playlist; the small stand-alone scene components.
void RegisterVideoLibraryComponents(engine::ComponentRegistry& registry);
void RegisterAuxiliaryComponents(engine::ComponentRegistry& registry);
// The animal games of the level map.
void RegisterAnimalGames(engine::ComponentRegistry& registry);

}  // namespace lumora
