#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>

struct _TTF_Font;

namespace lumora::engine {

class Engine;
class Texture;

// A block of text to draw: lines break at '\n' and wrap at a width.
struct TextRequest {
  std::string font;  // a font name: "Andika", "Andika-Bold", "DejaVuSans", "DejaVuSans-Bold"
  int pixelSize = 36;
  std::string text;
  int wrapWidth = 0;  // pixels; 0: lines break only at '\n'
  int align = 0;      // each line: 0 left, 1 centre, 2 right
  bool operator==(const TextRequest&) const = default;
};

// The fonts that texts are drawn with (SDL2_ttf), opened once per name and size. A font whose
// file is missing is logged once and gives nothing, so the caller draws a placeholder.
class FontLibrary {
 public:
  explicit FontLibrary(Engine& engine);
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  // The font for child-facing text and the one for caregiver forms.
  static constexpr const char* kAndika = "Andika";
  static constexpr const char* kDejaVu = "DejaVuSans";

  // Names (or renames) the file of a font.
  void SetFontFile(const std::string& name, std::filesystem::path file);
  // Whether the font opens at this size.
  bool Available(const std::string& name, int pixelSize);
  // The text in white on transparent (tinted when drawn), or nullptr for an empty text or a
  // font that cannot be opened.
  std::shared_ptr<Texture> Render(const TextRequest& request);
  // The width in pixels of one line of text; 0 when the font cannot be opened.
  int LineWidth(const std::string& font, int pixelSize, const std::string& line);
  // The distance between two lines in pixels; 0 when the font cannot be opened.
  int LineHeight(const std::string& font, int pixelSize);

 private:
  _TTF_Font* Open(const std::string& name, int pixelSize);

  bool ready_ = false;
  std::map<std::string, std::filesystem::path> files_;
  std::map<std::pair<std::string, int>, _TTF_Font*> open_;
  std::set<std::string> reported_;
};

}  // namespace lumora::engine
