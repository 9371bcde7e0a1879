#pragma once

#include <string>
#include <vector>

#include "app/caregiver/lessons/calm_pages.h"

namespace lumora::engine {
class Text;
}

namespace lumora {

// Kind words a child can say about themselves, one a page, over soft music.
class Affirmations : public CalmPages {
 public:
  static constexpr const char* kSceneName = "Affirmations";

  struct Activity {
    std::string affirmation;
    void Describe(engine::Fields& f) { f.Field("affirmation", affirmation); }
  };

  // --- Scene data.
  engine::Text* textAffirmation = nullptr;
  std::vector<Activity> _activitiesAffirmations;

  std::vector<Activity> _activities;

  Affirmations() : CalmPages(kSceneName) {}

  void Describe(engine::Fields& f) override;
  int ItemCount() const override { return static_cast<int>(_activities.size()); }

 protected:
  void Start() override;
  void ChooseList(const std::string&) override { _activities = _activitiesAffirmations; }
  // The first page shows at once: no label is waited for.
  std::optional<std::string> LabelToResolve() const override { return std::nullopt; }
  engine::Routine ShowPage(int index) override;
};

}  // namespace lumora
