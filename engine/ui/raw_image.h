#pragma once

#include <memory>

#include "engine/ui/graphic.h"

namespace lumora::engine {

class Texture;

// A UI element that shows a texture as it is (a video frame); a plain colour while it has
// none. The texture's new pixels show on the next frame drawn.
class RawImage : public Graphic {
 public:
  std::shared_ptr<Texture> texture;

  // color, raycastTarget, greyed
  void Describe(Fields& f) override { Graphic::Describe(f); }
  void Render(const UiNode& node, DrawList& list) override {
    AddQuad(node, list, node.rect, texture, DrawColor());
  }
};

}  // namespace lumora::engine
