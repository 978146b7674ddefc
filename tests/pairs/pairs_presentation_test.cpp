// The components around the pairs board: the music button's remembered volume, one music
// object across entries to the scene, the menu buttons, the colour animator, and the cards'
// own tunes.
#include <gtest/gtest.h>

#include <set>

#include "common/SetDisablePanel.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/DrawCache.h"
#include "engine/ui/Image.h"
#include "pairs/PairsGame.h"
#include "pairs/TOKAnimateColors.h"
#include "pairs/TOKLoadLevel.h"
#include "pairs/TOKPlaySound.h"
#include "pairs/TOKToggleSound.h"
#include "support/TestPaths.h"
#include "ui/UiFactory.h"

using namespace pairstest;
using Plumwick::TwoOfAKindGame::TOKAnimateColors;
using Plumwick::TwoOfAKindGame::TOKToggleSound;

namespace {

// Gives -1 when no object carries the Music tag. The tests expect 0 or 1, so a missing object
// fails the comparison instead of dereferencing null.
float MusicVolume() {
  engine::Object* music = engine::Object::FindWithTag("Music");
  return music ? music->GetComponent<engine::AudioSource>()->volume : -1;
}

// The cast is unchecked, so the button's target graphic has to be an Image. The lookups before it
// are not checked for null either.
float ButtonAlpha(PairsGame& g) {
  auto* button = g.app.Find("ToggleSound")->GetComponent<engine::ui::Button>();
  return static_cast<engine::ui::Image*>(button->targetGraphic.get())->color().a;
}

TEST(PairsMusicButton, TogglesBetweenOnAndOffAndAStoredVolumeWinsNextTime) {
  // Declared outside the inner block so that the folder outlives the first game. The second game
  // gets the same path, which is how the stored volume reaches it.
  testsupport::TempDir folder;
  {
    PairsGame g(folder.str());
    EXPECT_EQ(MusicVolume(), 1);
    EXPECT_EQ(ButtonAlpha(g), 1);
    g.app.Click("ToggleSound");
    EXPECT_EQ(MusicVolume(), 0);
    EXPECT_EQ(ButtonAlpha(g), 0.5f);
    EXPECT_EQ(engine::Settings::GetFloat("SoundVolume"), 0);
    g.app.Click("ToggleSound");
    EXPECT_EQ(MusicVolume(), 1);
    EXPECT_EQ(ButtonAlpha(g), 1);
    // The clicks take the volume from 1 to 0, 1 and 0 again. Ending on 0, which differs from the
    // starting 1, lets the second game show that it read the stored value.
    g.app.Click("ToggleSound");
  }
  PairsGame again(folder.str());
  EXPECT_EQ(MusicVolume(), 0);
  EXPECT_EQ(ButtonAlpha(again), 0.5f);
}

TEST(PairsMusic, EnteringTheSceneAgainKeepsOneMusicObject) {
  PairsGame g;
  engine::Object* first = engine::Object::FindWithTag("Music");
  ASSERT_NE(first, nullptr);
  g.app.Click("HomeBack");
  g.app.Seconds(1.5f);
  ASSERT_EQ(g.app.SceneName(), "New");
  // The pointer was taken in the previous scene, so this line also relies on the music object
  // surviving the change to New.
  EXPECT_TRUE(first->GetComponent<engine::AudioSource>()->mute) << "the home menu has no memory music";
  // The load is passed to the fade as a callback, so time has to be run before the new scene can
  // be checked.
  Plumwick::SetDisablePanel::instance->FadeOut([] { engine::SceneManager::LoadScene("MemoryGame"); });
  g.app.Seconds(1.5f);
  ASSERT_EQ(g.app.SceneName(), "MemoryGame");
  const auto music = engine::Object::FindGameObjectsWithTag("Music");
  ASSERT_EQ(music.size(), 1u);
  EXPECT_EQ(music[0], first);
  EXPECT_TRUE(music[0]->GetComponent<engine::AudioSource>()->isPlaying());
  EXPECT_FALSE(music[0]->GetComponent<engine::AudioSource>()->mute);
}

TEST(PairsMenuButtons, RestartLevelLeavesThePauseAndReloadsTheSceneOnTheFirstBoard) {
  PairsGame g;
  auto* button = g.app.Find("Canvas")->AddComponent<Plumwick::TwoOfAKindGame::TOKLoadLevel>();
  button->loadDelay = 0.2f;
  // Six differs from the four pairs expected at the end, so a restart that used the stored size
  // would fail there.
  engine::Settings::SetInt("pairsCount", 6);
  g.app.Key("Escape");
  ASSERT_TRUE(g.game().isPaused);
  g.game().scoreboard.score = 30;
  button->RestartLevel();
  // Checked before any frame runs, so RestartLevel itself has to restore the time scale, not the
  // later reload.
  EXPECT_EQ(engine::Time::timeScale, 1);
  g.app.Seconds(0.6f);
  EXPECT_EQ(g.app.SceneName(), "MemoryGame");
  EXPECT_EQ(g.game().scoreboard.score, 0) << "a fresh game";
  EXPECT_FALSE(g.game().isPaused);
  EXPECT_EQ(g.Pairs().size(), 4u) << "a stored board size does not decide a new game";
}

TEST(PairsColours, ANonLoopingAnimatorStopsOnItsLastColourAndAPausedRandomOneKeepsChanging) {
  PairsGame g;
  const engine::Color red{1, 0, 0, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 1};
  auto* image = Plumwick::UiFactory::Image(g.app.Find("Canvas"), "Swatch", Plumwick::Place::Centered({50, 50}), nullptr, red);
  auto* colours = image->gameObject()->AddComponent<TOKAnimateColors>();
  colours->colorList = {red, green, blue};
  // The second simulated below is ten times this value, while red to green to blue takes two
  // steps. An animator that wrapped round would have time to leave index 2.
  colours->changeTime = 0.1f;
  colours->changeSpeed = 50;
  colours->isLooping = false;
  g.app.Seconds(1);
  EXPECT_EQ(colours->colorIndex, 2);
  EXPECT_EQ(image->color(), blue);

  colours->randomColor = true;
  colours->Pause(true);
  std::set<float> reds;
  for (int i = 0; i < 30; ++i) {
    g.app.Frames(1);
    // The weights keep the pure colours apart: red gives 1, green 2 and blue 4. The red channel
    // alone would be 0 for both green and blue.
    reds.insert(image->color().r + 2 * image->color().g + 4 * image->color().b);
  }
  EXPECT_GT(reds.size(), 1u);
}

TEST(PairsCardSound, ATurnedCardPlaysItsOwnTune) {
  PairsGame g;
  engine::Object* card = g.Pairs()["0"].at(0);
  const auto& clip = card->GetComponent<Plumwick::TwoOfAKindGame::TOKPlaySound>()->sound;
  ASSERT_TRUE(clip);
  // Drops whatever was recorded during setup, so the count of 1 belongs to this turn alone.
  g.app.audio().Clear();
  g.game().SelectObject(card);
  g.app.Frames(2);
  EXPECT_EQ(g.app.audio().PlayCount(clip->name()), 1);
}

// A card lying still is drawn as one picture; while it turns its pieces are drawn as they
// are, and once it rests it is one picture again.
TEST(PairsCardPicture, IsKeptOnlyWhileTheCardLiesStill) {
  PairsGame pairs;
  pairs.app.Seconds(1);
  engine::Object* card = pairs.game().Cards().at(0);
  auto* picture = card->GetComponent<engine::ui::DrawCache>();
  ASSERT_TRUE(picture);
  EXPECT_TRUE(picture->enabled()) << "dealt and at rest";
  pairs.game().SelectObject(card);
  pairs.app.Frames(3);
  EXPECT_FALSE(picture->enabled()) << "turning";
  pairs.app.Seconds(0.5f);
  // An enabled picture would also fit a card that never turned, so the face is checked first.
  ASSERT_TRUE(PairsGame::FaceUp(card));
  EXPECT_TRUE(picture->enabled()) << "face up and at rest";
}

}  // namespace
