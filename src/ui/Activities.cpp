/*
 * Holds the table of activities and turns a chosen row into a scene load. The promoted list is
 * derived from the same table and points into it, so a change to a row reaches both. OpenActivity
 * takes one of two paths: a row with a scene loads that scene, while a row without one loads "New"
 * and leaves its picture list on the handover object, if there is one.
 */
#include "ui/Activities.h"

#include <algorithm>
#include <string>

#include "common/SetDisablePanel.h"
#include "common/Translate.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "ui/Theme.h"

namespace Plumwick {

const std::vector<Activity>& Activities() {
  static const std::vector<Activity> activities = {
      {"FullColoring", nullptr, TypeOfImage::Full, false, N_("Color"), "coloring", Theme::Coral,
       {N_("So many pictures to color!"), N_("Pick one on the home screen."), "pictures/full/full_02.png", 1}},
      {"EmptyColoring", nullptr, TypeOfImage::Empty, false, N_("Outlines"), "outline", Theme::Sunflower, {}},
      {"GlowColoring", nullptr, TypeOfImage::Glow, false, N_("Glow"), "glow", Theme::Violet,
       {N_("Paint with glowing lines!"), N_("Bright neon colors in the dark."), "pictures/glow/glow_01.png", 3}},
      {"FireWorks", "FireWorks", TypeOfImage::Default, true, N_("Fireworks"), "fireworks", Theme::Sky,
       {N_("Have you tried Fireworks?"), N_("Draw a line and watch it burst!"), "", 0}},
      {"ColorByNumber", "ColorByNumber", TypeOfImage::Default, false, N_("Numbers"), "colorbynumber", Theme::Mint,
       {N_("Color by numbers!"), N_("Tap a number, fill the picture."), "", 2}},
      {"MemoryGame", "MemoryGame", TypeOfImage::Default, true, N_("Memory"), "memory", Theme::Pink,
       {N_("Find the pairs!"), N_("A memory game with cheerful cards."), "", 4}},
  };
  return activities;
}

const std::vector<const Activity*>& PromotedActivities() {
  // The pointers stay good because the table is a const static that is never resized. Sorting by
  // turn gives FireWorks 0, FullColoring 1, ColorByNumber 2, GlowColoring 3, MemoryGame 4;
  // EmptyColoring has no promo title and is left out.
  static const std::vector<const Activity*> promoted = [] {
    std::vector<const Activity*> rows;
    for (const Activity& activity : Activities())
      if (activity.promo.title) rows.push_back(&activity);
    std::ranges::sort(rows, {}, [](const Activity* a) { return a->promo.turn; });
    return rows;
  }();
  return promoted;
}

void OpenActivity(const Activity& activity) {
  SetDisablePanel* handover = SetDisablePanel::instance.get();
  const engine::Scene* active = engine::SceneManager::GetActiveScene();
  const std::string scene = activity.scene ? activity.scene : "New";
  if (activity.scene ? active && active->name() == scene : handover && handover->typeOfImage == activity.list) return;
  if (!handover) {
    engine::SceneManager::LoadScene(scene);
    return;
  }
  // The home menu opens the list of the handover at its start.
  handover->typeOfImage = activity.scene ? TypeOfImage::Default : activity.list;
  // The scene name is captured by value, so the callback does not depend on this function's
  // locals.
  handover->FadeOut([scene] { engine::SceneManager::LoadScene(scene); });
}

}  // namespace Plumwick
