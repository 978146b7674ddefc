/*
 * Reads the list of cards and turns each usable entry into a picture with a name and a sound,
 * keeping the order of the list. A bad entry costs only that card.
 */
#include "pairs/PairsContent.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "ui/UiFactory.h"

namespace Plumwick::TwoOfAKindGame {

std::vector<PairsPicture> PairsContent::LoadPictures() {
  std::vector<PairsPicture> pictures;
  auto text = engine::Resources::LoadText(ListPath);
  // With exceptions off, a syntax error yields a discarded value that is no array, so broken and
  // missing lists take the same branch.
  auto json = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
  if (!json.is_array()) {
    engine::Log::Warn(std::string("Memory: ") + ListPath + " is missing or broken; no cards to deal");
    return pictures;
  }
  for (const auto& entry : json) {
    if (!entry.is_object() || !entry.contains("file") || !entry["file"].is_string()) continue;
    const std::string file = entry["file"].get<std::string>();
    PairsPicture picture;
    picture.sprite = UiFactory::Picture("pairs/cards/" + file + ".png");
    if (!picture.sprite) {
      engine::Log::Warn("Memory: no picture for card " + file);
      continue;
    }
    // Falls back to the file name, such as "cat".
    picture.name = entry.contains("name") && entry["name"].is_string() ? entry["name"].get<std::string>() : file;
    picture.sound = engine::Resources::LoadAudioClip("pairs/sounds/" + file + ".wav");
    pictures.push_back(std::move(picture));
  }
  return pictures;
}

}  // namespace Plumwick::TwoOfAKindGame
