/*
 * Types into two text fields on a headless canvas and checks their text, what they display, which
 * one has the focus and which events they fire. SetUp builds both fields through Field, whose
 * listeners write every event to one shared list, so the order across the two fields can be
 * compared as well. A field takes typing only while it is focused, so the tests tap it or activate
 * it first. Tests that care only about later events clear the list beforehand.
 */
#include "engine/ui/input_field.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_event_dispatcher.h"
#include "tests/support/test_engine.h"
#include "tests/support/ui_builder.h"

namespace lumora::engine {
namespace {

using testing::ScreenOfCanvas;

// Two fields (e-mail above, password below) and the events they fire, as "field:event:text".
class InputFields : public ::testing::Test {
 protected:
  void SetUp() override {
    Scene& s = t.scenes().CreateScene("S");
    testing::UiBuilder ui(s);
    GameObject& canvas = ui.Canvas("Canvas");
    email = &Field(ui, canvas, "Email", {0, 200}, false);
    password = &Field(ui, canvas, "Password", {0, -200}, true);
  }

  InputField& Field(testing::UiBuilder& ui, GameObject& canvas, const std::string& name, Vec2 pos,
                    bool secret) {
    GameObject& go = ui.ImageAt(name, canvas, pos, {600, 100}).gameObject();
    Text& text = ui.Element("Text", go, {0, 0}, {560, 100}).Add<Text>();
    // The label lies over the field's image; with this off, a tap lands on the image that carries
    // the InputField.
    text.raycastTarget = false;
    InputField& f = go.Add<InputField>();
    f.textComponent = &text;
    f.password = secret;
    // The first element spells out its pair type so that the others can be bare braces. This works
    // only while all four events share one type.
    for (auto [event, label] : {std::pair{&f.onSelect, "select"},
                                {&f.onValueChanged, "changed"},
                                {&f.onSubmit, "submit"},
                                {&f.onEndEdit, "end"}}) {
      // name and label are copied because the listener outlives this call.
      event->AddListener([this, name, label](const std::string& v) {
        events.push_back(name + ":" + label + ":" + v);
      });
    }
    return f;
  }

  testing::TestEngine t;
  InputField* email = nullptr;
  InputField* password = nullptr;
  std::vector<std::string> events;
};

TEST_F(InputFields, TapFocusesAndTypingFillsTheField) {
  t.TapScreen(ScreenOfCanvas({0, 200}));
  EXPECT_TRUE(email->isFocused());
  t.Type("ann@example.org");
  EXPECT_EQ(email->text(), "ann@example.org");
  EXPECT_EQ(email->textComponent->text, "ann@example.org");
  // Selection comes first and carries the text at that moment, which is still empty.
  EXPECT_EQ(events.front(), "Email:select:");
  EXPECT_EQ(events.back(), "Email:changed:ann@example.org");
}

TEST_F(InputFields, PasswordShowsOneStarPerCharacter) {
  t.TapScreen(ScreenOfCanvas({0, -200}));
  // Stars are counted by character, not by byte: these seven bytes show six stars. The two
  // backspaces remove "t" and then both bytes of the accented letter, which leaves "s3cr".
  t.Type("s3cr\xC3\xA9t");  // six characters, one of two bytes
  EXPECT_EQ(password->text(), "s3cr\xC3\xA9t");
  EXPECT_EQ(password->textComponent->text, "******");
  t.PressKey(Input::kBackspace);
  t.PressKey(Input::kBackspace);
  EXPECT_EQ(password->text(), "s3cr");
  EXPECT_EQ(password->textComponent->text, "****");
}

TEST_F(InputFields, UnfocusedFieldIgnoresTyping) {
  t.Type("lost");
  EXPECT_EQ(email->text(), "");
  EXPECT_TRUE(events.empty());
}

TEST_F(InputFields, CharacterLimitCutsTypedText) {
  email->characterLimit = 4;
  email->ActivateInputField();
  t.Type("ab");
  // Two places are left after "ab", so only "cd" is kept. SetText obeys the same limit.
  t.Type("cdef");
  EXPECT_EQ(email->text(), "abcd");
  email->SetText("wxyz12");
  EXPECT_EQ(email->text(), "wxyz");
}

TEST_F(InputFields, EditingKeysMoveTheCaretAndDelete) {
  email->ActivateInputField();
  t.Type("abc");
  // Home and Delete turn "abc" into "bc"; End and Left put the caret between "b" and "c", where
  // the "X" goes in.
  t.PressKey(Input::kHome);
  t.PressKey(Input::kDelete);
  t.PressKey(Input::kEnd);
  t.PressKey(Input::kLeft);
  t.Type("X");
  EXPECT_EQ(email->text(), "bXc");
}

TEST_F(InputFields, ReturnSubmitsAndEndsTheEditing) {
  email->ActivateInputField();
  t.Type("a");
  // Drops the select and change events, so the comparison below sees just what Return fires.
  events.clear();
  t.PressKey(Input::kReturn);
  EXPECT_EQ(events, (std::vector<std::string>{"Email:submit:a", "Email:end:a"}));
  EXPECT_FALSE(email->isFocused());
}

TEST_F(InputFields, SubmitHandlerCanHandTheFocusOn) {
  email->onSubmit.AddListener([this](const std::string&) {
    // Takes the focus while the first field is still handling its submit. The first field must
    // still end its editing before the second reports its selection, and must not take the focus
    // back.
    if (password->text().empty()) password->ActivateInputField();
  });
  email->ActivateInputField();
  t.Type("a");
  events.clear();
  t.PressKey(Input::kReturn);
  EXPECT_EQ(events,
            (std::vector<std::string>{"Email:submit:a", "Email:end:a", "Password:select:"}));
  EXPECT_TRUE(password->isFocused());
  t.Type("pw");
  EXPECT_EQ(password->text(), "pw");
  EXPECT_EQ(email->text(), "a");
}

TEST_F(InputFields, TapElsewhereEndsTheEditing) {
  t.TapScreen(ScreenOfCanvas({0, 200}));
  t.Type("x");
  events.clear();
  // A plain screen point near a corner, away from both fields. Ending this way fires no submit.
  t.TapScreen({10, 10});
  EXPECT_EQ(events, std::vector<std::string>{"Email:end:x"});
  EXPECT_EQ(t.engine().service<UiEventDispatcher>().selected(), nullptr);
}

TEST_F(InputFields, HidingTheFieldDropsTheFocus) {
  email->ActivateInputField();
  // The focus goes within this call; no frame has to run first.
  email->gameObject().SetActive(false);
  EXPECT_FALSE(email->isFocused());
  EXPECT_EQ(t.engine().service<UiEventDispatcher>().selected(), nullptr);
  t.Type("x");
  EXPECT_EQ(email->text(), "");
}

}  // namespace
}  // namespace lumora::engine
