#pragma once
// The app's activities, one row each: the scene it opens (or the home menu's picture list),
// its home button and more-games card (label, icon, colour), and its house-ad card. The home
// menu, the house ads and the content test read this table; the scene registry builds each
// scene by its name; the house cards open an activity through OpenActivity.
#include <vector>

#include "common/TypeOfImage.h"
#include "engine/core/Math.h"

namespace Plumwick {

struct ActivityPromo {
  // The texts of this table are marked with N_ and shown through _.
  const char* title = nullptr;  // none: the activity has no house-ad card
  const char* subtitle = "";
  const char* picture = "";  // a picture of the app, or "" for the activity's icon
  int turn = -1;             // its place in the cards' rotation, from 0
};

struct Activity {
  const char* name;   // the home button, named after its handler ("FullColoring")
  const char* scene;  // the scene it leaves for; null: it opens the picture list `list`
  TypeOfImage list;
  bool interstitial;  // an interstitial ad shows on the way out of the menu
  const char* label;
  const char* icon;   // ui/icons/<icon>.png
  engine::Color colour;
  ActivityPromo promo;
};

const std::vector<Activity>& Activities();
// The activities with a house-ad card, in their turn.
const std::vector<const Activity*>& PromotedActivities();
// Takes the child to the activity behind the curtain: its scene, or the home menu on its
// picture list. Nothing when the child is in it or on the way into it already (its scene is
// the active one, or its list is the one the child came from).
void OpenActivity(const Activity& activity);

}  // namespace Plumwick
