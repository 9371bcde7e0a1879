#pragma once

#include <string>

#include "app/activities/common/record_activity.h"

namespace lumora {

// The part of an animal game scene that knows its record type, on a mechanic `Base` that reads
// its records through DescribeSets(f, firstNumber), InstructionOf and Completed: the lists of
// the class's games, named by the games' own numbers, and the one being played.
template <class Base, class Record>
class AnimalRecords : public RecordActivity<Base, Record> {
 public:
  using RecordActivity<Base, Record>::At;

 protected:
  using RecordActivity<Base, Record>::RecordActivity;

  void DescribeSets(engine::Fields& f, int firstNumber) override {
    this->firstListNumber = firstNumber;
    RecordActivity<Base, Record>::DescribeSets(f);
  }
  const std::string& Completed(int index) const override { return At(index).completed; }
};

}  // namespace lumora
