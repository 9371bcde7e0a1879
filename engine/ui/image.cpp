/*
 * Builds the quads of a picture in steps: fit the rectangle to the sprite, crop the texture range,
 * cut both for a fill, then emit one quad or up to nine for a sliced panel. Local y points up
 * while v runs down the picture, so v = 0 belongs to the top edge.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>

#include "engine/render/placeholder.h"

namespace lumora::engine {

void Image::Describe(Fields& f) {
  f.Field("sprite", sprite);
  Graphic::Describe(f);
  f.Field("type", type)
      .Field("fillMethod", fillMethod)
      .Field("fillOrigin", fillOrigin)
      .Field("fillAmount", fillAmount)
      .Field("preserveAspect", preserveAspect)
      .Field("sliceBorder", sliceBorder)
      .Field("cornerSize", cornerSize)
      .Field("coverAspect", coverAspect);
}

void Image::SetFillAmount(float amount) {
  // std::clamp would let a NaN through, so it is turned into an empty fill first.
  fillAmount = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
}

void Image::Render(const UiNode& node, DrawList& list) {
  Rect r = node.rect;
  if (preserveAspect && sprite && sprite->width > 0 && sprite->height > 0) {
    const Vec2 size = r.size();
    const float aspect = static_cast<float>(sprite->width) / static_cast<float>(sprite->height);
    Vec2 fit = size;
    // A 200x100 sprite in a 300x100 rectangle has aspect 2, so the width shrinks to 200 and stays
    // centred.
    if (size.x > size.y * aspect) {
      fit.x = size.y * aspect;
    } else {
      fit.y = size.x / aspect;
    }
    const Vec2 c = r.center();
    r = {c - fit * 0.5f, c + fit * 0.5f};
  }
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
  if (coverAspect && type == kSimple && sprite && sprite->width > 0 && sprite->height > 0 &&
      r.size().x > 0 && r.size().y > 0) {
    // The middle of the sprite with the rectangle's shape.
    const float aspect = static_cast<float>(sprite->width) / static_cast<float>(sprite->height);
    const float shape = r.size().x / r.size().y;
    if (shape > aspect) {
      // A 16:9 sprite on a 20:9 rectangle keeps 0.8 of its height: cut is 0.1 and v runs from 0.1
      // to 0.9.
      const float cut = (1 - aspect / shape) / 2;
      v0 = cut;
      v1 = 1 - cut;
    } else {
      const float cut = (1 - shape / aspect) / 2;
      u0 = cut;
      u1 = 1 - cut;
    }
  }
  if (type == kFilled) {
    if (!(fillAmount > 0)) return;  // empty, or not a number
    const float amount = std::min(fillAmount, 1.0f);
    const Vec2 size = r.size();
    if (fillMethod == kVertical) {
      if (fillOrigin == kRightOrTop) {
        // Rectangle and texture range shrink together, so the fill uncovers the picture instead of
        // squeezing it.
        r.min.y = r.max.y - size.y * amount;
        v1 = amount;
      } else {
        r.max.y = r.min.y + size.y * amount;
        v0 = 1 - amount;
      }
    } else if (fillOrigin == kRightOrTop) {
      r.min.x = r.max.x - size.x * amount;
      u0 = 1 - amount;
    } else {
      r.max.x = r.min.x + size.x * amount;
      u1 = amount;
    }
  }
  Color c = DrawColor();
  std::shared_ptr<Texture> texture;
  if (sprite) {
    texture = sprite->texture;
    if (!texture) {
      ReportMissingPicture(sprite->key);
      // The element's alpha is kept, so a placeholder still fades with it. With no texture, a
      // sliced image also falls through to the single quad.
      c = {kPlaceholderColor.r, kPlaceholderColor.g, kPlaceholderColor.b, c.a};
    }
  }
  if (type == kSliced && texture) {
    // Nine parts: rows from the bottom of the rectangle (the bottom of the picture, v = 1).
    const Vec2 size = r.size();
    // Corners never pass half a side: in a 60x200 rectangle, cornerSize 48 becomes 30 and the
    // empty middle column is skipped below.
    const float k = std::max(0.0f, std::min({cornerSize, size.x / 2, size.y / 2}));
    const float b = std::clamp(sliceBorder, 0.0f, 0.5f);
    const float xs[4] = {r.min.x, r.min.x + k, r.max.x - k, r.max.x};
    const float ys[4] = {r.min.y, r.min.y + k, r.max.y - k, r.max.y};
    const float us[4] = {0, b, 1 - b, 1};
    const float vs[4] = {1, 1 - b, b, 0};
    for (int row = 0; row < 3; ++row) {
      for (int col = 0; col < 3; ++col) {
        const Rect part{{xs[col], ys[row]}, {xs[col + 1], ys[row + 1]}};
        if (part.max.x <= part.min.x || part.max.y <= part.min.y) continue;
        AddQuad(node, list, part, texture, c, us[col], vs[row + 1], us[col + 1], vs[row]);
      }
    }
    return;
  }
  AddQuad(node, list, r, std::move(texture), c, u0, v0, u1, v1);
}

}  // namespace lumora::engine
