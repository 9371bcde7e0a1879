#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "app/activities/letters/alphabets_basic_set1_to52.h"
#include "app/activities/letters/alphabets_intermediate_set1_to32.h"
#include "engine/assets/asset_catalogue.h"
#include "tests/support/test_engine.h"

namespace lumora {
namespace {

// The generated spot-the-letter sets, read back through the scene loader: every set ID of the
// range is its own letter, small from 1 to 26 and capital from 27 to 52, met five ways, with
// pictures that exist.
TEST(LettersContent, EverySpotTheLetterSetIsItsLetterMetFiveWays) {
  testing::TestEngine t;
  ASSERT_TRUE(t.LoadScene(AlphabetsBasicSet1To52::kSceneName));
  auto* c = t.scenes().Get(AlphabetsBasicSet1To52::kSceneName)->FindFirst<AlphabetsBasicSet1To52>();
  ASSERT_NE(c, nullptr);
  const auto& index = t.engine().service<engine::AssetCatalogue>().index();
  const auto known = [&](const std::string& key) { return index.Find(key) != nullptr; };
  ASSERT_EQ(c->setRange().first, 1);
  ASSERT_EQ(c->setRange().count, 52);
  ASSERT_EQ(c->SetsWithActivities(), 52);
  for (int s = 0; s < 52; ++s) {
    SCOPED_TRACE("set " + std::to_string(s + 1));
    const auto& set = c->sets.lists[static_cast<std::size_t>(s)];
    ASSERT_EQ(set.size(), 5u);
    const char small = static_cast<char>('a' + s % 26);
    const std::string letter(1, s < 26 ? small : static_cast<char>(std::toupper(small)));
    for (const auto& a : set) EXPECT_EQ(a.answerChar, letter);
    EXPECT_EQ(set[0].act1answer, letter + "_white");
    EXPECT_EQ(set[1].act2answer, letter + "_white");
    EXPECT_NE(set[1].act2option, set[1].act2answer);
    EXPECT_EQ(set[2].act3answer, letter);
    EXPECT_EQ(set[2].instruction.find("Drag the letter " + letter + " to the "), 0u);
    EXPECT_EQ(set[3].act4answer, letter + "_white");
    for (const std::string* key :
         {&set[1].act2option, &set[2].act3question, &set[2].act3optionImage, &set[2].act3option1,
          &set[2].act3option2, &set[2].act3option3, &set[2].act3final, &set[3].act4option1,
          &set[3].act4option2, &set[4].act5bg, &set[4].act5bgFinal, &set[0].act1answer}) {
      EXPECT_TRUE(known(*key)) << *key;
    }
    for (const std::string& wrong : {set[2].act3option1, set[2].act3option2, set[2].act3option3})
      EXPECT_NE(wrong, letter);
    int withLetter = 0;
    for (std::size_t k = 0; k < AlphabetsBasicSet1To52::kTiles; ++k) {
      const std::string& shown = set[4].act5question[k];
      EXPECT_TRUE(known(shown)) << shown;
      EXPECT_EQ(shown == letter, set[4].act5quesAns[k]) << shown;
      withLetter += set[4].act5quesAns[k] ? 1 : 0;
    }
    EXPECT_GE(withLetter, 2);
    EXPECT_LE(withLetter, 3);
  }
  // The capitals share the pictures of their "_upper" keys.
  ASSERT_TRUE(index.Find("A") && index.Find("a_upper"));
  EXPECT_EQ(index.Find("A")->file, index.Find("a_upper")->file);
  EXPECT_TRUE(known("queen") && known("queen_audio"));
}

// The letters-within-words sets: every word is spelled in small-letter tiles, at most ten
// characters with at most one gap, and its letter to find stands in it; the level rises from
// three-letter words through repeated letters to two-word names.
TEST(LettersContent, EveryWithinWordsSetSpellsWordsThatHoldTheirLetter) {
  using Scene = AlphabetsIntermediateSet1To32;
  testing::TestEngine t;
  ASSERT_TRUE(t.LoadScene(Scene::kSceneName));
  auto* c = t.scenes().Get(Scene::kSceneName)->FindFirst<Scene>();
  ASSERT_NE(c, nullptr);
  ASSERT_EQ(c->setRange().first, 65);
  ASSERT_EQ(c->SetsWithActivities(), 32);
  for (int s = 0; s < 32; ++s) {
    SCOPED_TRACE("set " + std::to_string(65 + s));
    const auto& set = c->sets.lists[static_cast<std::size_t>(s)];
    ASSERT_EQ(set.size(), 5u);
    for (const auto& a : set) {
      SCOPED_TRACE(a.completed);
      ASSERT_LE(a.completed.size(), 10u);
      int found = 0, gaps = 0;
      for (std::size_t k = 0; k < Scene::kTiles; ++k) {
        const char shown = k < a.completed.size() ? a.completed[k] : '\0';
        EXPECT_EQ(a.question[k], shown && shown != ' ' ? std::string(1, shown) : "");
        EXPECT_EQ(a.questionAns[k], std::string(1, shown) == a.answerChar);
        found += a.questionAns[k] ? 1 : 0;
        gaps += shown == ' ' ? 1 : 0;
      }
      EXPECT_GE(found, 1);
      EXPECT_LE(gaps, 1);
      if (s < 12) {
        EXPECT_EQ(a.completed.size(), 3u);
      } else if (s < 27) {
        EXPECT_GE(found, 2);
      } else {
        EXPECT_EQ(gaps, 1);
      }
    }
  }
}

}  // namespace
}  // namespace lumora
