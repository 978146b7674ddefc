#include "ui/Activities.h"

#include <algorithm>

#include "ui/Theme.h"

namespace Plumwick {

const std::vector<Activity>& Activities() {
  static const std::vector<Activity> activities = {
      {"FullColoring", nullptr, TypeOfImage::Full, false, "Color", "coloring", Theme::Coral,
       {"So many pictures to color!", "Pick one on the home screen.", "pictures/full/full_02.png", 1}},
      {"EmptyColoring", nullptr, TypeOfImage::Empty, false, "Outlines", "outline", Theme::Sunflower, {}},
      {"GlowColoring", nullptr, TypeOfImage::Glow, false, "Glow", "glow", Theme::Violet,
       {"Paint with glowing lines!", "Bright neon colors in the dark.", "pictures/glow/glow_01.png", 3}},
      {"FireWorks", "FireWorks", TypeOfImage::Default, true, "Fireworks", "fireworks", Theme::Sky,
       {"Have you tried Fireworks?", "Draw a line and watch it burst!", "", 0}},
      {"ColorByNumber", "ColorByNumber", TypeOfImage::Default, false, "Numbers", "colorbynumber", Theme::Mint,
       {"Color by numbers!", "Tap a number, fill the picture.", "", 2}},
      {"MemoryGame", "MemoryGame", TypeOfImage::Default, true, "Memory", "memory", Theme::Pink,
       {"Find the pairs!", "A memory game with cheerful cards.", "", 4}},
  };
  return activities;
}

const std::vector<const Activity*>& PromotedActivities() {
  static const std::vector<const Activity*> promoted = [] {
    std::vector<const Activity*> rows;
    for (const Activity& activity : Activities())
      if (activity.promo.title) rows.push_back(&activity);
    std::ranges::sort(rows, {}, [](const Activity* a) { return a->promo.turn; });
    return rows;
  }();
  return promoted;
}

}  // namespace Plumwick
