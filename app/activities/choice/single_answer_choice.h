#pragma once

#include <string>

#include "app/activities/choice/tap_choice.h"

namespace lumora {

// Two to five option pictures on the picture-choice frame (see TapChoice): the identify,
// clock, body-part and pre-maths choices. A scene class names itself, lends its class-wide
// answer flag and gives its layout; the layout defaults to three options on backgrounds, no
// question, no size factors.
//
// Taps are taken from the end of the display (0.25 s after the pictures can be hit) until the
// win; a tap in between is ignored and the child taps again.
class SingleAnswerChoice : public TapChoice {
 protected:
  SingleAnswerChoice(std::string sceneName, bool* correct, Layout layout = {})
      : TapChoice(std::move(sceneName), ClassWide(correct), layout) {}
};

// The reads of a single-answer scene's records. Record has Option(k), Answer(k) and
// instruction, and may have Scale(k), final, question and optionColor.
template <class Record>
class SingleAnswerRecords : public ChoiceRecords<SingleAnswerChoice, Record> {
 protected:
  using ChoiceRecords<SingleAnswerChoice, Record>::ChoiceRecords;
};

}  // namespace lumora
