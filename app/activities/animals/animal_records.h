#pragma once

#include <string>
#include <vector>

#include "app/activities/common/activity_base.h"

namespace lumora {

// The part of an animal game scene that knows its record type, on a mechanic `Base` that reads
// its records through DescribeSets(f, firstNumber), InstructionOf and Completed: the lists of
// the class's games, named by the games' own numbers, and the one being played.
template <class Base, class Record>
class AnimalRecords : public Base {
 public:
  using Activity = Record;

  ActivitySets<Record> sets;
  std::vector<Record> _activities;  // the game being played; empty for a number out of range

  int ActivityCount() const override { return static_cast<int>(_activities.size()); }
  int SetsWithActivities() const override { return sets.Filled(); }
  const Record& At(int index) const { return _activities[static_cast<std::size_t>(index)]; }

 protected:
  using Base::Base;

  void DescribeSets(engine::Fields& f, int firstNumber) override {
    sets.Describe(f, this->range.count, "_activitiesSet", firstNumber);
  }
  void ChooseActivities(int setIndex) override { _activities = sets.Choose(setIndex); }
  std::string InstructionOf(int index) const override { return At(index).instruction; }
  const std::string& Completed(int index) const override { return At(index).completed; }
};

}  // namespace lumora
