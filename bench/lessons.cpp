// The lesson scenes in the real main scene: a picture slideshow opened to its first slide
// (assets cached), a frame while a slide shows, the offline spoken-word check from the end
// of a recording to its answer with the longest frame while it decodes, a card change of
// the speech-sound cards, and the flashcards' picker and playlist.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/app.h"
#include "app/caregiver/lessons/affirmations.h"
#include "app/caregiver/lessons/articulation.h"
#include "app/caregiver/lessons/my_flashcards.h"
#include "app/caregiver/lessons/positive_quotes.h"
#include "app/caregiver/lessons/slideshow.h"
#include "app/caregiver/lessons/social_narratives.h"
#include "app/caregiver/lessons/spinners.h"
#include "app/core/lesson_launcher.h"
#include "bench/bench_app.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/microphone.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/main/engine.h"
#include "engine/ui/image.h"
#include "engine/world2d/sprite_renderer.h"

namespace {

using namespace lumora;

// The main scene at home.
struct App : bench::App {
  App() { Frame(); }
  Slideshow* OpenSlideshow(const std::string& category) {
    services().lessons->OpenSlideshow(category);
    FramesUntil([&] {
      Slideshow* s = SceneOf<Slideshow>();
      return s && s->timerIsRunning;
    });
    return SceneOf<Slideshow>();
  }
  void CloseSlideshow() {
    SceneOf<Slideshow>()->Back();
    FramesUntil([&] { return !scenes().IsLoaded(Slideshow::kSceneName); });
  }
};

// Scene load to the first slide shown and sounding, with its assets cached by a first opening.
// It includes the show's 0.25 s wait and the cover's fade (virtual time, about 20 frames).
void BM_SlideshowOpensToItsFirstSlide(benchmark::State& state) {
  App app;
  app.OpenSlideshow("fruits");
  app.CloseSlideshow();
  for (auto _ : state) {
    app.OpenSlideshow("fruits");
    state.PauseTiming();
    app.CloseSlideshow();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SlideshowOpensToItsFirstSlide)->Unit(benchmark::kMillisecond);

// One frame while a slide shows and its timer runs.
void BM_SlideshowFrame(benchmark::State& state) {
  App app;
  Slideshow* show = app.OpenSlideshow("animals");
  for (auto _ : state) {
    app.engine().Frame();
    if (show->timeRemaining < 1) {
      state.PauseTiming();
      show->timeRemaining = 10;
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_SlideshowFrame)->Unit(benchmark::kMicrosecond);

// Offline check: StopRecording to the answer shown (pocketsphinx decodes a quarter second of
// audio a frame), and the longest frame on the way. The first check of a run also starts the
// recogniser (its model and the slideshow's grammar): its longest frame is given apart.
void BM_OfflineCheckStopToAnswer(benchmark::State& state) {
  App app;
  Slideshow* show = app.OpenSlideshow("fruits");
  app.engine().service<engine::Microphone>().SetFakeInput(
      std::filesystem::path(DefaultAssetsDir()) / "sounds/lessons/ss_apple_word.wav");
  auto check = [&](bool timed, double& longest) {
    if (timed) state.PauseTiming();
    show->resultImage->SetActive(false);
    show->StartRecording();
    for (int i = 0; i < 90; ++i) app.engine().Frame();  // 1.5 s of speech
    if (timed) state.ResumeTiming();
    show->StopRecording();
    while (!show->resultImage->activeSelf()) {
      const auto start = std::chrono::steady_clock::now();
      app.engine().Frame();
      longest = std::max(longest, std::chrono::duration<double, std::milli>(
                                      std::chrono::steady_clock::now() - start)
                                      .count());
    }
  };
  double first = 0, longest = 0;
  check(false, first);
  for (auto _ : state) check(true, longest);
  state.counters["first_check_longest_frame_ms"] = first;
  state.counters["longest_frame_ms"] = longest;
}
BENCHMARK(BM_OfflineCheckStopToAnswer)->Unit(benchmark::kMillisecond)->Iterations(10);

// Shows every card once, so all are cached, then times Next (or Previous at the end) until
// the card stands shown, back and forth.
template <class Lesson, class Shown>
void CycleCards(benchmark::State& state, App& app, Lesson& lesson, Shown shown) {
  const int count = lesson.ItemCount();
  for (int i = 1; i < count; ++i) {
    lesson.Next();
    app.FramesUntil(shown);
  }
  int step = -1;
  for (auto _ : state) {
    if (lesson.currentActivity == 0) step = 1;
    if (lesson.currentActivity == count - 1) step = -1;
    step > 0 ? lesson.Next() : lesson.Previous();
    app.FramesUntil(shown);
  }
}

// A card change of the speech-sound cards with its assets cached: Next to the card shown.
void BM_ArticulationCardChange(benchmark::State& state) {
  App app;
  app.services().lessons->OpenArticulation("k");
  app.FramesUntil([&] {
    Articulation* a = app.SceneOf<Articulation>();
    return a && a->audioSource && a->audioSource->isPlaying();
  });
  Articulation* a = app.SceneOf<Articulation>();
  auto shown = [&] {
    const auto& sprite = a->picture->Get<engine::SpriteRenderer>()->sprite;
    return sprite && sprite->key == a->_filteredActivities[a->currentActivity].picture &&
           a->audioSource->isPlaying() &&
           a->audioSource->clip->name() == a->_filteredActivities[a->currentActivity].audio;
  };
  CycleCards(state, app, *a, shown);
}
BENCHMARK(BM_ArticulationCardChange)->Unit(benchmark::kMillisecond);

// One frame while a card shows.
void BM_ArticulationFrame(benchmark::State& state) {
  App app;
  app.services().lessons->OpenArticulation("s");
  app.FramesUntil([&] {
    Articulation* a = app.SceneOf<Articulation>();
    return a && a->audioSource && a->audioSource->isPlaying();
  });
  for (auto _ : state) app.engine().Frame();
}
BENCHMARK(BM_ArticulationFrame)->Unit(benchmark::kMicrosecond);

// A narrative page change with its assets cached, and a frame while a page shows.
void BM_NarrativePageChange(benchmark::State& state) {
  App app;
  app.services().lessons->OpenSocialNarratives("narrative11");
  app.FramesUntil([&] {
    SocialNarratives* s = app.SceneOf<SocialNarratives>();
    return s && s->audioSource && s->audioSource->isPlaying();
  });
  SocialNarratives* s = app.SceneOf<SocialNarratives>();
  const int count = s->ItemCount();
  auto playing = [&] { return s->audioSource->isPlaying(); };
  for (int i = 1; i < count; ++i) {
    s->Next();
    app.FramesUntil([&] {
      return s->audioSource->clip && playing() && s->closing() == false &&
             s->audioSource->clip->name() == s->_activities[0].activities[s->currentActivity].audio;
    });
  }
  int step = -1;
  for (auto _ : state) {
    if (s->currentActivity == 0) step = 1;
    if (s->currentActivity == count - 1) step = -1;
    step > 0 ? s->Next() : s->Previous();
    app.FramesUntil([&] {
      return playing() &&
             s->audioSource->clip->name() == s->_activities[0].activities[s->currentActivity].audio;
    });
  }
}
BENCHMARK(BM_NarrativePageChange)->Unit(benchmark::kMillisecond);

void BM_NarrativeFrame(benchmark::State& state) {
  App app;
  app.services().lessons->OpenSocialNarratives("narrative3");
  app.FramesUntil([&] {
    SocialNarratives* s = app.SceneOf<SocialNarratives>();
    return s && s->audioSource && s->audioSource->isPlaying();
  });
  for (auto _ : state) app.engine().Frame();
}
BENCHMARK(BM_NarrativeFrame)->Unit(benchmark::kMicrosecond);

// The spinner from its opening to the wheel ready for Spin, its pictures cached by a first
// opening.
void BM_SpinnerOpensToItsReadyWheel(benchmark::State& state) {
  App app;
  auto open = [&] {
    app.services().lessons->OpenSpinners("spinner4");
    app.FramesUntil([&] {
      Spinners* s = app.SceneOf<Spinners>();
      return s && s->ready();
    });
  };
  auto close = [&] {
    app.SceneOf<Spinners>()->Back();
    app.FramesUntil([&] { return !app.engine().scenes().IsLoaded(Spinners::kSceneName); });
  };
  open();
  close();
  for (auto _ : state) {
    open();
    state.PauseTiming();
    close();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SpinnerOpensToItsReadyWheel)->Unit(benchmark::kMillisecond);

// One frame while the wheel turns (a new spin whenever it stops, untimed).
void BM_SpinnerFrameWhileTurning(benchmark::State& state) {
  App app;
  app.services().lessons->OpenSpinners("spinner1");
  app.FramesUntil([&] {
    Spinners* s = app.SceneOf<Spinners>();
    return s && s->ready();
  });
  Spinners* s = app.SceneOf<Spinners>();
  for (auto _ : state) {
    if (!s->isSpinning) {
      state.PauseTiming();
      for (auto& slice : s->_thisSpinner) slice.done = false;
      s->spinNumber = 0;
      s->targetAngle = s->_thisSpinner[0].angle;
      s->isSpinning = s->constantSpeedPhase = true;
      s->rotSpeed = 15;
      state.ResumeTiming();
    }
    app.engine().Frame();
  }
}
BENCHMARK(BM_SpinnerFrameWhileTurning)->Unit(benchmark::kMicrosecond);

// A frame of each page scene of the parents' corner.
template <class T>
void BM_CornerPageFrame(benchmark::State& state, void (LessonLauncher::*open)()) {
  App app;
  (app.services().lessons->*open)();
  app.FramesUntil([&] {
    T* t = app.SceneOf<T>();
    return t && t->audioSource && t->audioSource->isPlaying();
  });
  for (int i = 0; i < 60; ++i) app.engine().Frame();
  for (auto _ : state) app.engine().Frame();
}
void BM_AffirmationsFrame(benchmark::State& state) {
  BM_CornerPageFrame<Affirmations>(state, &LessonLauncher::OpenAffirmations);
}
BENCHMARK(BM_AffirmationsFrame)->Unit(benchmark::kMicrosecond);

void BM_PositiveQuotesFrame(benchmark::State& state) {
  BM_CornerPageFrame<PositiveQuotes>(state, &LessonLauncher::OpenPositiveQuotes);
}
BENCHMARK(BM_PositiveQuotesFrame)->Unit(benchmark::kMicrosecond);

// --- Flashcards --------------------------------------------------------------------------------

MyFlashcards* OpenFlashcards(App& app) {
  app.services().lessons->OpenMyFlashcards();
  app.FramesUntil([&] {
    MyFlashcards* f = app.SceneOf<MyFlashcards>();
    return f && (f->playing() ? f->timerIsRunning : !f->_goCategories.empty());
  });
  return app.SceneOf<MyFlashcards>();
}

void CloseFlashcards(App& app) {
  app.SceneOf<MyFlashcards>()->Back();
  app.FramesUntil([&] { return !app.engine().scenes().IsLoaded(MyFlashcards::kSceneName); });
  app.engine().Frame();
}

// The picker from the scene's opening to its first frame drawn with every category built.
void BM_FlashcardsPickerOpensAndDraws(benchmark::State& state) {
  App app;
  OpenFlashcards(app);
  CloseFlashcards(app);
  for (auto _ : state) {
    OpenFlashcards(app);
    app.engine().Frame();
    state.PauseTiming();
    CloseFlashcards(app);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_FlashcardsPickerOpensAndDraws)->Unit(benchmark::kMillisecond);

// A frame of the picker with its largest category open (the animals' grid).
void BM_FlashcardsPickerFrame(benchmark::State& state) {
  App app;
  MyFlashcards* f = OpenFlashcards(app);
  f->CategoryItemClicked(0);
  for (int i = 0; i < 10; ++i) f->OptionItemClicked(i);
  for (int i = 0; i < 30; ++i) app.engine().Frame();
  for (auto _ : state) app.engine().Frame();
}
BENCHMARK(BM_FlashcardsPickerFrame)->Unit(benchmark::kMicrosecond);

// A playlist of the first card of every category, for the playlist's benches.
MyFlashcards* OpenPlaylist(App& app) {
  MyFlashcards* f = OpenFlashcards(app);
  for (const auto& category : f->_categories) f->_allSelected.push_back(category.options.front());
  f->StartPlaylist();
  app.FramesUntil([&] { return f->timerIsRunning; });
  return f;
}

// One frame while a card shows and its time runs.
void BM_FlashcardsPlaylistFrame(benchmark::State& state) {
  App app;
  MyFlashcards* f = OpenPlaylist(app);
  for (auto _ : state) {
    app.engine().Frame();
    if (f->timeRemaining < 1) {
      state.PauseTiming();
      f->timeRemaining = MyFlashcards::kCardSeconds;
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_FlashcardsPlaylistFrame)->Unit(benchmark::kMicrosecond);

// A card change on the pause panel with the cards' assets cached: Next (or Previous) to the
// card's picture and clip in place.
void BM_FlashcardsCardChange(benchmark::State& state) {
  App app;
  MyFlashcards* f = OpenPlaylist(app);
  f->Pause();
  auto shown = [&] {
    const auto& card = f->_allSelected[static_cast<std::size_t>(f->currentActivity)];
    const auto& sprite = f->picture->Get<engine::SpriteRenderer>()->sprite;
    const auto& clip = f->audioSource->clip;
    return sprite && sprite->key == card.picture && clip && clip->name() == card.audio;
  };
  CycleCards(state, app, *f, shown);
}
BENCHMARK(BM_FlashcardsCardChange)->Unit(benchmark::kMillisecond);

}  // namespace
