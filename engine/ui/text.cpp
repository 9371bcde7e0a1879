/*
 * Draws a text as one textured quad, placed in the element's rectangle by the alignment, with an
 * optional blinking caret. The font library renders at pixel size, so sizes are multiplied by the
 * element's scale for the request and divided by it again for the layout. The texture is kept
 * along with the request that made it and is rendered anew when the next request differs.
 */
#include "engine/ui/text.h"

#include <cmath>

#include "engine/assets/texture.h"
#include "engine/core/game_object.h"
#include "engine/main/engine.h"
#include "engine/render/placeholder.h"

namespace lumora::engine {

namespace {

// Width of the caret, in canvas units, and its blink period in seconds.
constexpr float kCaretWidth = 3;
constexpr double kCaretBlink = 1.0;

}  // namespace

void Text::Describe(Fields& f) {
  f.Field("text", text)
      .Field("font", font)
      .Field("fontSize", fontSize)
      .Field("color", color)
      .Field("alignment", alignment)
      .Field("wrap", wrap)
      .Field("raycastTarget", raycastTarget)
      .Field("greyed", greyed);
}

std::string Text::DisplayText() const {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text.compare(i, 4, "<br>") == 0) {
      out.push_back('\n');
      // The loop's own increment adds the fourth step, so the whole tag is skipped.
      i += 3;
    } else {
      out.push_back(text[i]);
    }
  }
  return out;
}

void Text::Render(const UiNode& node, DrawList& list) {
  // Pixels per canvas unit where this element stands (canvas scale and element scales).
  const float k =
      std::sqrt(std::fabs(node.toScreen.a * node.toScreen.d - node.toScreen.b * node.toScreen.c));
  // k is the root of the area scale: 2 by 2 gives 2, and 4 by 1 also gives 2. At zero there is
  // nothing to see, and the layout below would divide by it.
  if (k <= 0) return;
  FontLibrary& fonts = engine().service<FontLibrary>();
  // Alignment 5 (kMiddleRight) gives column 2, right, and row 1, middle.
  const int column = alignment % 3;
  const int row = alignment / 3;
  TextRequest request{
      font, std::max(1, static_cast<int>(std::lround(static_cast<float>(fontSize) * k))),
      DisplayText(), wrap ? std::max(1, static_cast<int>(std::floor(node.rect.size().x * k))) : 0,
      column};
  if (!fonts.Available(request.font, request.pixelSize)) {
    AddQuad(node, list, node.rect, nullptr,
            {kPlaceholderColor.r, kPlaceholderColor.g, kPlaceholderColor.b, DrawColor().a});
    return;
  }
  // A missing texture for a text that isn't empty is asked for again on the next draw.
  if (!(request == drawn_) || (!texture_ && !request.text.empty())) {
    texture_ = fonts.Render(request);
    drawn_ = request;
  }
  const Rect& r = node.rect;
  // Without a texture the block has no width but one line's height, so the caret of an empty text
  // still has a place.
  const Vec2 blockSize =
      texture_ ? Vec2{static_cast<float>(texture_->width()) / k,
                      static_cast<float>(texture_->height()) / k}
               : Vec2{0, static_cast<float>(fonts.LineHeight(font, request.pixelSize)) / k};
  Vec2 min;
  min.x = column == 0   ? r.min.x
          : column == 1 ? r.center().x - blockSize.x * 0.5f
                        : r.max.x - blockSize.x;
  min.y = row == 0 ? r.max.y - blockSize.y : row == 1 ? r.center().y - blockSize.y * 0.5f : r.min.y;
  const Rect block{min, min + blockSize};
  if (texture_) AddQuad(node, list, block, texture_, DrawColor());

  const bool blinkOn = std::fmod(engine().time().time, kCaretBlink) < kCaretBlink * 0.5;
  if (showCaret && blinkOn && request.text.find('\n') == std::string::npos) {
    const std::string before = request.text.substr(0, std::min(caretIndex, request.text.size()));
    const float x =
        block.min.x + static_cast<float>(fonts.LineWidth(font, request.pixelSize, before)) / k;
    const float lineHeight = static_cast<float>(fonts.LineHeight(font, request.pixelSize)) / k;
    const float y0 = block.center().y - lineHeight * 0.5f;
    AddQuad(node, list, {{x, y0}, {x + kCaretWidth, y0 + lineHeight}}, nullptr, DrawColor());
  }
}

}  // namespace lumora::engine
