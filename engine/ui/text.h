#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/font_library.h"
#include "engine/ui/graphic.h"

namespace lumora::engine {

class Texture;

// Where a text block sits in its rectangle.
struct TextAnchor {
  enum : int32_t {
    kUpperLeft = 0,
    kUpperCenter,
    kUpperRight,
    kMiddleLeft,
    kMiddleCenter,
    kMiddleRight,
    kLowerLeft,
    kLowerCenter,
    kLowerRight,
  };
};

// A UI text label drawn with SDL2_ttf: Andika (child-facing) or DejaVu Sans (caregiver forms),
// at fontSize canvas units, in color. "<br>" and '\n' break lines; with wrap on, lines also
// wrap at the rectangle's width. The drawn text is kept until its text, font, size or width
// changes. A font that cannot be opened draws a grey box (logged once).
class Text : public Graphic {
 public:
  std::string text;                               // "<br>" breaks a line
  std::string font = FontLibrary::kAndika;        // a FontLibrary name
  int32_t fontSize = 44;                          // canvas units
  int32_t alignment = TextAnchor::kMiddleCenter;  // TextAnchor
  bool wrap = true;                               // wrap at the rectangle's width

  // text, font, fontSize, color, alignment, wrap, raycastTarget, greyed
  void Describe(Fields& f) override;
  void Render(const UiNode& node, DrawList& list) override;

  // The text as it is drawn: "<br>" turned into line breaks.
  std::string DisplayText() const;

  // A caret (input fields): drawn before the byte caretIndex of the displayed text while
  // showCaret is set and the text has one line.
  bool showCaret = false;
  std::size_t caretIndex = 0;

 private:
  TextRequest drawn_;
  std::shared_ptr<Texture> texture_;
};

}  // namespace lumora::engine
