#pragma once

#include <string>
#include <vector>

#include "app/caregiver/lessons/calm_pages.h"

namespace lumora {

// Cheerful sayings as picture cards, one a page, over soft music.
class PositiveQuotes : public CalmPages {
 public:
  static constexpr const char* kSceneName = "PositiveQuotes";

  struct Activity {
    std::string picture;  // sprite key of the card
    void Describe(engine::Fields& f) { f.Field("picture", picture); }
  };

  // --- Scene data.
  std::vector<Activity> _activitiesPQ1;

  std::vector<Activity> _activities;

  PositiveQuotes() : CalmPages(kSceneName) {}

  void Describe(engine::Fields& f) override;
  int ItemCount() const override { return static_cast<int>(_activities.size()); }

 protected:
  void Start() override { StartLesson(); }
  void ChooseList(const std::string&) override { _activities = _activitiesPQ1; }
  // The card's picture; a failed load keeps the one before.
  engine::Routine ShowPage(int index) override;

 private:
  int shows_ = 0;  // pages asked for, so a late load of a page left behind is dropped
};

}  // namespace lumora
