/*
 * Binds the engine's own component types to the names they are created by. The Engine constructor
 * calls this once on its registry before it attaches the backend, so these names are known before
 * the first frame.
 */
#include "engine/audio/audio_source.h"
#include "engine/main/component_registry.h"
#include "engine/main/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/hold_button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/video/video_player.h"
#include "engine/world2d/box_collider_2d.h"
#include "engine/world2d/camera.h"
#include "engine/world2d/confetti.h"
#include "engine/world2d/line_renderer.h"
#include "engine/world2d/sprite_renderer.h"

namespace lumora::engine {

// Register makes its factory from make_unique with no arguments, so a type listed here needs a
// default constructor. Create looks the string up exactly, case included: after a change to a name
// here, data that still uses the old one finds no component.
void RegisterEngineComponents(ComponentRegistry& registry) {
  // UI
  registry.Register<Canvas>("Canvas");
  registry.Register<Image>("Image");
  registry.Register<RawImage>("RawImage");
  registry.Register<Text>("Text");
  registry.Register<Button>("Button");
  registry.Register<HoldButton>("HoldButton");
  registry.Register<Toggle>("Toggle");
  registry.Register<ScrollRect>("ScrollRect");
  registry.Register<RectMask2D>("RectMask2D");
  registry.Register<InputField>("InputField");
  registry.Register<EventSystem>("EventSystem");
  // World
  registry.Register<Camera>("Camera");
  registry.Register<SpriteRenderer>("SpriteRenderer");
  registry.Register<BoxCollider2D>("BoxCollider2D");
  registry.Register<LineRenderer>("LineRenderer");
  registry.Register<Confetti>("Confetti");
  // Sound and video
  registry.Register<AudioSource>("AudioSource");
  registry.Register<VideoPlayer>("VideoPlayer");
}

}  // namespace lumora::engine
