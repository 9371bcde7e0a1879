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
      .Field("sliceBorder", sliceBorder);
}

void Image::SetFillAmount(float amount) {
  fillAmount = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
}

void Image::Render(const UiNode& node, DrawList& list) {
  Rect r = node.rect;
  if (preserveAspect && sprite && sprite->width > 0 && sprite->height > 0) {
    const Vec2 size = r.size();
    const float aspect = static_cast<float>(sprite->width) / static_cast<float>(sprite->height);
    Vec2 fit = size;
    if (size.x > size.y * aspect) {
      fit.x = size.y * aspect;
    } else {
      fit.y = size.x / aspect;
    }
    const Vec2 c = r.center();
    r = {c - fit * 0.5f, c + fit * 0.5f};
  }
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
  if (type == kFilled) {
    if (!(fillAmount > 0)) return;  // empty, or not a number
    const float amount = std::min(fillAmount, 1.0f);
    const Vec2 size = r.size();
    if (fillMethod == kVertical) {
      if (fillOrigin == kRightOrTop) {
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
      c = {kPlaceholderColor.r, kPlaceholderColor.g, kPlaceholderColor.b, c.a};
    }
  }
  if (type == kSliced && texture && sprite->width > 0 && sprite->height > 0 && sliceBorder > 0) {
    AddSlices(node, list, r, texture, c);
    return;
  }
  AddQuad(node, list, r, std::move(texture), c, u0, v0, u1, v1);
}

void Image::AddSlices(const UiNode& node, DrawList& list, const Rect& r,
                      const std::shared_ptr<Texture>& texture, Color c) const {
  // The border shrinks evenly when the rectangle is smaller than two borders.
  const Vec2 size = r.size();
  const float b = std::min({sliceBorder, size.x * 0.5f, size.y * 0.5f});
  const float bu = std::min(sliceBorder / static_cast<float>(sprite->width), 0.5f);
  const float bv = std::min(sliceBorder / static_cast<float>(sprite->height), 0.5f);
  const float xs[] = {r.min.x, r.min.x + b, r.max.x - b, r.max.x};
  const float us[] = {0, bu, 1 - bu, 1};
  const float ys[] = {r.min.y, r.min.y + b, r.max.y - b, r.max.y};  // bottom up
  const float vs[] = {1, 1 - bv, bv, 0};                            // v runs top down
  for (int j = 0; j < 3; ++j) {
    for (int i = 0; i < 3; ++i) {
      if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
      AddQuad(node, list, {{xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}}, texture, c, us[i], vs[j + 1],
              us[i + 1], vs[j]);
    }
  }
}

}  // namespace lumora::engine
