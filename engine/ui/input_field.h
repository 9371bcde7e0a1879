#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/ui/selectable.h"
#include "engine/ui/value_event.h"

namespace lumora::engine {

class Graphic;
class Text;

// A one-line text entry. A press on it takes the focus (and fires onSelect); while focused it
// takes the typed text (Input::text) and the editing keys: backspace, delete, left, right,
// home, end; Return fires onSubmit and ends the editing. Losing the focus (a press elsewhere,
// another field taking it, DeactivateInputField) fires onEndEdit. Every change of the text
// fires onValueChanged. Every event hands over the text. textComponent shows the text, or one
// '*' per character in password mode; placeholder shows while the text is empty.
class InputField : public Selectable, public SelectHandler {
 public:
  Text* textComponent = nullptr;           // shows the text
  Graphic* placeholder = nullptr;          // shown while the text is empty
  int32_t characterLimit = 0;              // characters (not bytes); 0: no limit
  bool password = false;                   // show '*' for each character
  ValueEvent<std::string> onValueChanged;  // each change of the text
  ValueEvent<std::string> onEndEdit;       // the focus went away
  ValueEvent<std::string> onSubmit;        // Return was pressed
  ValueEvent<std::string> onSelect;        // the field took the focus

  // interactable, targetGraphic, textComponent, placeholder, text, characterLimit, password,
  // onValueChanged, onEndEdit, onSubmit, onSelect
  void Describe(Fields& f) override;

  const std::string& text() const { return text_; }
  // Replaces the text (cut to characterLimit); fires onValueChanged when it changes.
  void SetText(const std::string& text);
  void SetTextWithoutNotify(const std::string& text);
  bool isFocused() const { return focused_; }
  // Takes the focus, as a press on the field would.
  void ActivateInputField();
  // Gives the focus up (onEndEdit).
  void DeactivateInputField();

  void OnSelect() override;
  void OnDeselect() override;

 protected:
  void Awake() override;
  void Update() override;
  void OnDisable() override;

 private:
  void Refresh();
  void Insert(const std::string& typed);
  void Changed();

  std::string text_;
  std::size_t caret_ = 0;  // byte offset, on a character boundary
  bool focused_ = false;
  uint64_t focusFrame_ = 0;  // keys of the frame the focus came in belong to another field
};

}  // namespace lumora::engine
