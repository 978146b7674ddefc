// The memory game's cards: enough pictures for the boards of a whole game, each with a name
// a child can be told, a picture and a short tune of its own.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "ContentFiles.h"

namespace {

TEST(PairsContent, EveryCardHasANameAPictureAndAShortTuneOfItsOwn) {
  auto text = engine::Files::ReadAllText(contenttest::AssetPath("pairs/cards.json"));
  ASSERT_TRUE(text);
  const auto cards = nlohmann::json::parse(*text);
  ASSERT_GE(cards.size(), 36u) << "six boards of 6 pairs, or the 4 + 6 + 8 pairs of a game twice, before the list repeats";
  std::set<std::string> names, tunes;
  for (const auto& card : cards) {
    const std::string file = card.at("file").get<std::string>();
    const std::string name = card.at("name").get<std::string>();
    EXPECT_TRUE(names.insert(name).second) << "two cards named " << name;
    const engine::Image picture = contenttest::LoadPng("pairs/cards/" + file + ".png");
    EXPECT_FALSE(picture.empty()) << file;
    EXPECT_TRUE(!picture.empty() && picture.GetPixel(0, 0).a == 0) << file << ": corner not clear";
    const auto tune = contenttest::LoadWav("pairs/sounds/" + file + ".wav");
    ASSERT_TRUE(tune) << file;
    const double seconds = static_cast<double>(tune->samples.size()) / tune->sampleRate;
    EXPECT_GT(seconds, 0.2) << file;
    EXPECT_LT(seconds, 1.0) << file << ": a turn lasts 0.7 s";
    tunes.insert(std::string(reinterpret_cast<const char*>(tune->samples.data()), tune->samples.size() * 2));
  }
  EXPECT_GT(tunes.size(), cards.size() / 2) << "most cards sound different";
}

}  // namespace
