#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "app/activities/common/activity_base.h"
#include "engine/core/math.h"

namespace lumora {

// The optional fields of a record, probed once for every mechanic: each read gives the field
// when the record type has it, and nothing (or the empty key) when it has not.
namespace record {

inline const std::string& NoKey() {
  static const std::string none;
  return none;
}

// The size factor of line step k: Factor(k).
template <class Record>
std::optional<float> Factor(const Record& r, int k) {
  if constexpr (requires { r.Factor(k); }) {
    return r.Factor(k);
  } else {
    return std::nullopt;
  }
}

// The size factor of option k: Scale(k).
template <class Record>
std::optional<float> Scale(const Record& r, int k) {
  if constexpr (requires { r.Scale(k); }) {
    return r.Scale(k);
  } else {
    return std::nullopt;
  }
}

// The place that step or card k takes: Place(k).
template <class Record>
std::optional<int> Place(const Record& r, int k) {
  if constexpr (requires { r.Place(k); }) {
    return r.Place(k);
  } else {
    return std::nullopt;
  }
}

// The picture option k shows once it is found: Final(k).
template <class Record>
const std::string& FinalOf(const Record& r, int k) {
  if constexpr (requires { r.Final(k); }) {
    return r.Final(k);
  } else {
    return NoKey();
  }
}

// The right-answer picture of the whole activity: final.
template <class Record>
const std::string& Final(const Record& r) {
  if constexpr (requires { r.final; }) {
    return r.final;
  } else {
    return NoKey();
  }
}

// The question picture: question.
template <class Record>
const std::string& Question(const Record& r) {
  if constexpr (requires { r.question; }) {
    return r.question;
  } else {
    return NoKey();
  }
}

// The colour the option pictures are tinted with: optionColor.
template <class Record>
std::optional<engine::Color> Tint(const Record& r) {
  if constexpr (requires { r.optionColor; }) {
    return r.optionColor;
  } else {
    return std::nullopt;
  }
}

}  // namespace record

// The records of a scene, written once for every mechanic: the set lists as scene data names
// them, the list of the set being played, and the reads ActivityBase asks of them. Base is
// ActivityBase or a mechanic derived from it; Record has an instruction.
template <class Base, class Record>
class RecordActivity : public Base {
 public:
  using Activity = Record;

  ActivitySets<Record> sets;
  std::vector<Record> _activities;  // the set being played; empty for an ID out of range

  int ActivityCount() const override { return static_cast<int>(_activities.size()); }
  int SetsWithActivities() const override { return sets.Filled(); }

 protected:
  using Base::Base;

  // The number in the name of the first set list ("_activitiesSet<number>").
  int firstListNumber = 1;

  // Declares the set lists, one per set of the range, where the mechanic's Describe calls it
  // (in place of the mechanic's own DescribeSets where it declares one).
  virtual void DescribeSets(engine::Fields& f) {
    sets.Describe(f, this->range.count, "_activitiesSet", firstListNumber);
  }
  void ChooseActivities(int setIndex) override { _activities = sets.Choose(setIndex); }
  std::string InstructionOf(int index) const override { return At(index).instruction; }
  // Activity `index` of the set being played (in range).
  const Record& At(int index) const { return _activities[static_cast<std::size_t>(index)]; }
};

}  // namespace lumora
