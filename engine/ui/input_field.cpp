/*
 * Edits one line of UTF-8 text while the dispatcher has this field selected. OnSelect and
 * OnDeselect switch focused_, Update applies the frame's typing and keys, and Refresh copies the
 * result to the text component and placeholder. caret_ is a byte offset into text_ that must stay
 * on a character boundary, while characterLimit counts characters. Code that changes text_, caret_
 * or focused_ has to call Refresh for it to show.
 */
#include "engine/ui/input_field.h"

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/main/engine.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_event_dispatcher.h"

namespace lumora::engine {

namespace {

// UTF-8 bytes of the form 10xxxxxx continue a character; any other byte starts one.
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

std::size_t CountCharacters(const std::string& s) {
  std::size_t n = 0;
  for (char c : s) n += IsContinuation(c) ? 0 : 1;
  return n;
}

// The first n characters of s.
std::string FirstCharacters(const std::string& s, std::size_t n) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    // Cuts just before the start of character n, so no character is split: "aéb" with n = 2 gives
    // the 3 bytes of "aé".
    if (!IsContinuation(s[i]) && count++ == n) return s.substr(0, i);
  }
  return s;
}

std::size_t PreviousBoundary(const std::string& s, std::size_t i) {
  if (i == 0) return 0;
  do {
    // Steps over whole characters: in "aéb" the boundary before byte 3 is 1, as byte 2 continues
    // the "é".
    --i;
  } while (i > 0 && IsContinuation(s[i]));
  return i;
}

std::size_t NextBoundary(const std::string& s, std::size_t i) {
  if (i >= s.size()) return s.size();
  do {
    ++i;
  } while (i < s.size() && IsContinuation(s[i]));
  return i;
}

// Typed text without control characters (line breaks, tabs): the field holds one line.
std::string Printable(const std::string& typed) {
  std::string out;
  for (char c : typed) {
    if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) out.push_back(c);
  }
  return out;
}

}  // namespace

void InputField::Describe(Fields& f) {
  Selectable::Describe(f);
  f.Field("textComponent", textComponent)
      .Field("placeholder", placeholder)
      .Field("text", text_)
      .Field("characterLimit", characterLimit)
      .Field("password", password)
      .Field("onValueChanged", onValueChanged.scene)
      .Field("onEndEdit", onEndEdit.scene)
      .Field("onSubmit", onSubmit.scene)
      .Field("onSelect", onSelect.scene);
}

void InputField::Awake() {
  Selectable::Awake();
  // Describe exposes text_ directly, so the caret and the shown text are brought in line with it
  // here.
  caret_ = text_.size();
  Refresh();
}

void InputField::SetTextWithoutNotify(const std::string& text) {
  // A limit of 0 or below means no limit.
  text_ = characterLimit > 0
              ? FirstCharacters(Printable(text), static_cast<std::size_t>(characterLimit))
              : Printable(text);
  caret_ = text_.size();
  Refresh();
}

void InputField::SetText(const std::string& text) {
  const std::string before = text_;
  SetTextWithoutNotify(text);
  // Compares the text after filtering and cutting, so a change lost to the limit raises no event.
  if (text_ != before) onValueChanged.Invoke(text_);
}

void InputField::ActivateInputField() {
  if (IsInteractable()) engine().service<UiEventDispatcher>().SetSelected(this);
}

void InputField::DeactivateInputField() {
  UiEventDispatcher& d = engine().service<UiEventDispatcher>();
  if (d.selected() == this) d.SetSelected(nullptr);
}

void InputField::OnSelect() {
  if (!IsInteractable()) return;
  focused_ = true;
  // Update skips this frame, so the key or text that came with the selection is not taken as
  // editing.
  focusFrame_ = engine().time().frameCount;
  caret_ = text_.size();
  Refresh();
  onSelect.Invoke(text_);
}

void InputField::OnDeselect() {
  if (!focused_) return;
  focused_ = false;
  Refresh();
  onEndEdit.Invoke(text_);
}

void InputField::OnDisable() {
  Selectable::OnDisable();
  // Focus is dropped without onEndEdit, and a later OnDeselect returns early because focused_ is
  // already false.
  focused_ = false;
  Refresh();
}

void InputField::Insert(const std::string& typed) {
  std::string add = Printable(typed);
  if (characterLimit > 0) {
    const std::size_t have = CountCharacters(text_);
    // With a limit of 5 and 4 characters held, typing "abc" adds only "a"; a full field adds
    // nothing and raises no event.
    const std::size_t room = have >= static_cast<std::size_t>(characterLimit)
                                 ? 0
                                 : static_cast<std::size_t>(characterLimit) - have;
    add = FirstCharacters(add, room);
  }
  if (add.empty()) return;
  text_.insert(caret_, add);
  caret_ += add.size();
  Changed();
}

void InputField::Changed() {
  // Refreshed first, so handlers find the text component up to date.
  Refresh();
  onValueChanged.Invoke(text_);
}

void InputField::Update() {
  Selectable::Update();
  UiEventDispatcher* d = engine().findService<UiEventDispatcher>();
  if (focused_ && (!d || d->selected() != this)) {
    focused_ = false;  // the selection moved without telling us (its scene went away)
    Refresh();
  }
  // Past this line d is not null: a focused field without a dispatcher has just lost its focus
  // above.
  if (!focused_ || !IsInteractable() || focusFrame_ == engine().time().frameCount) return;
  Input& in = engine().input();
  if (!in.text().empty()) Insert(in.text());
  if (in.keyWentDown(Input::kBackspace) && caret_ > 0) {
    const std::size_t from = PreviousBoundary(text_, caret_);
    text_.erase(from, caret_ - from);
    caret_ = from;
    Changed();
  }
  if (in.keyWentDown(Input::kDelete) && caret_ < text_.size()) {
    text_.erase(caret_, NextBoundary(text_, caret_) - caret_);
    Changed();
  }
  if (in.keyWentDown(Input::kLeft)) caret_ = PreviousBoundary(text_, caret_);
  if (in.keyWentDown(Input::kRight)) caret_ = NextBoundary(text_, caret_);
  if (in.keyWentDown(Input::kHome)) caret_ = 0;
  if (in.keyWentDown(Input::kEnd)) caret_ = text_.size();
  // Caret keys do not go through Changed, so the new position is shown here.
  Refresh();
  // Handled last, so the submitted text includes what was typed in the same frame.
  if (in.keyWentDown(Input::kReturn)) {
    onSubmit.Invoke(text_);
    // A submit handler may have moved the focus on; otherwise the editing ends here.
    if (d->selected() == this) d->SetSelected(nullptr);
  }
}

void InputField::Refresh() {
  if (textComponent) {
    if (password) {
      const std::size_t n = CountCharacters(text_);
      textComponent->text.assign(n, '*');
      // Each star is one byte, so the caret becomes a character count: after "aé" byte offset 3
      // turns into 2.
      textComponent->caretIndex = CountCharacters(text_.substr(0, caret_));
    } else {
      textComponent->text = text_;
      textComponent->caretIndex = caret_;
    }
    textComponent->showCaret = focused_;
  }
  if (placeholder) placeholder->SetEnabled(text_.empty());
}

}  // namespace lumora::engine
