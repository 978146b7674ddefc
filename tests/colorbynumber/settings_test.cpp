// The settings of the mode: the slide switch's sides and taps, and the mode's sound manager
// (its saved switches, and the music never playing twice).
#include <gtest/gtest.h>

#include <vector>

#include "CbnFixtures.h"
#include "colorbynumber/framework/SaveManager.h"
#include "colorbynumber/framework/ToggleSlider.h"
#include "colorbynumber/game/SoundManagerBynumber.h"
#include "engine/core/Object.h"
#include "engine/ui/EventData.h"
#include "engine/ui/RectTransform.h"

namespace Plumwick::PictureColoring {
namespace {

// A switch whose slide area is 200 wide around the screen point (500, 500).
class ToggleSliderTest : public ::testing::Test {
 protected:
  ToggleSliderTest() {
    engine::Object* canvas = cbntest::OverlayCanvas();
    engine::Object* track = engine::Object::Create("Switch", canvas);
    track->AddComponent<engine::ui::RectTransform>()->SetSizeDelta({300, 100});
    slider = track->AddComponent<ToggleSlider>();
    slider->handleSlideArea = track->GetComponent<engine::ui::RectTransform>();
    engine::Object* area = engine::Object::Create("SlideArea", track);
    // The handle's resting places come from this width: half of 200 to either side of the middle,
    // so x is 100 when on and -100 when off.
    area->AddComponent<engine::ui::RectTransform>()->SetSizeDelta({200, 100});
    slider->handleSlideArea = area->GetComponent<engine::ui::RectTransform>();
    slider->handle = engine::Object::Create("Handle", area)->AddComponent<engine::ui::RectTransform>();
    // With no animation time the handle reaches its side within a single frame, which the position
    // checks rely on.
    slider->handleAnimSpeed = 0;
    slider->OnValueChanged = [this](bool on) { changes.push_back(on); };
    world.Frame();
  }
  // Plays one touch at the height of the switch. Without slide no OnDrag is sent, and that is what
  // makes the release count as a tap; with it, the drag goes straight to the release point.
  void Press(float x, bool slide, float releaseX) {
    engine::ui::PointerEventData e(nullptr);
    e.position = {x, 500};
    slider->OnPointerDown(e);
    if (slide) {
      e.position = {releaseX, 500};
      slider->OnDrag(e);
    }
    e.position = {releaseX, 500};
    slider->OnPointerUp(e);
  }

  cbntest::EngineWorld world;
  ToggleSlider* slider = nullptr;
  std::vector<bool> changes;
};

TEST_F(ToggleSliderTest, ASlideDecidesByItsSideAndATapFlips) {
  EXPECT_TRUE(slider->isOn()) << "on by default";
  EXPECT_EQ(slider->handle->anchoredPosition().x, 100);
  // The callback was already attached during the constructor's frame, so anything reported then is
  // dropped before counting.
  changes.clear();
  struct Case {
    const char* name;
    float from, to;
    bool slide;
    bool on;
    std::vector<bool> changes;
  };
  // The cases share one slider and must stay in this order, since each starts from the state the
  // last one left: on, on, off, off, on, off. The middle is at 500, so a slide ending at 470 gives
  // off and one ending at 530 gives on. The tap at 560 lies on the right yet switches off, because
  // a tap ignores the side. A change is reported only when the value really changes.
  const Case cases[] = {
      {"released right while on: nothing", 560, 580, true, true, {}},
      {"released left of the middle: off", 580, 470, true, false, {false}},
      {"released left while off: nothing", 420, 430, true, false, {}},
      {"released right of the middle: on", 420, 530, true, true, {true}},
      {"a tap flips it", 560, 560, false, false, {false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    changes.clear();
    Press(c.from, c.slide, c.to);
    EXPECT_EQ(slider->isOn(), c.on);
    EXPECT_EQ(changes, c.changes);
    // The handle moves during the frame update, not inside the pointer call.
    world.Frame();
    EXPECT_EQ(slider->handle->anchoredPosition().x, c.on ? 100 : -100) << "the handle rests on its side";
  }
}

TEST(SoundManagerBynumber, TheSwitchesAreSavedAndTheMusicNeverPlaysTwice) {
  cbntest::EngineWorld world;
  // Builds the same scene twice, before and after the save. The scope delays Awake until the
  // lambda returns, so the sound manager wakes with its sound list filled and the SaveManager
  // beside it.
  auto build = [] {
    engine::Engine::ConstructionScope scope;
    engine::Object* object = engine::Object::Create("Sounds");
    object->AddComponent<SaveManager>();
    auto* sounds = object->AddComponent<SoundManagerBynumber>();
    using Type = SoundManagerBynumber::SoundType;
    sounds->soundInfos = {{"music", nullptr, Type::Music, true, 0.5f}, {"button_click", nullptr, Type::SoundEffect, false, 1}};
    return object;
  };
  engine::Object* object = build();
  world.Frame();
  auto* sounds = object->GetComponent<SoundManagerBynumber>();
  EXPECT_TRUE(sounds->IsMusicOn);
  // Nobody called Play: the music started by itself when the scene came up.
  ASSERT_EQ(sounds->LoopingSounds().size(), 1u);
  sounds->SetSoundTypeOnOff(SoundManagerBynumber::SoundType::Music, true);
  EXPECT_EQ(sounds->LoopingSounds().size(), 1u) << "switching music on again starts no second copy";
  sounds->SetSoundTypeOnOff(SoundManagerBynumber::SoundType::Music, false);
  EXPECT_TRUE(sounds->LoopingSounds().empty());
  sounds->SetSoundTypeOnOff(SoundManagerBynumber::SoundType::SoundEffect, false);
  sounds->Play("button_click");
  EXPECT_TRUE(sounds->PlayingSounds().empty()) << "effects are off";
  cbntest::LogCapture log;
  // The unknown id is reported even though both switches are off by now, so that mistake isn't
  // hidden by muted sound.
  sounds->Play("trumpet");
  EXPECT_TRUE(log.Contains("[SoundManager] There is no Sound Info with the given id: trumpet"));
  EXPECT_EQ(sounds->Save().dump(), R"({"is_music_on":false,"is_sound_effects_on":false})");
  // Destruction is completed by the next frame. After that both object and sounds point to dead
  // components, so they are assigned again from the second build.
  engine::Object::Destroy(object);
  world.Frame();
  // Saved on the way out; the next scene starts with both off and no music.
  object = build();
  // This frame gives the music the same chance to start as in the first scene, so the empty list
  // below shows that the saved switch held it back.
  world.Frame();
  sounds = object->GetComponent<SoundManagerBynumber>();
  EXPECT_FALSE(sounds->IsMusicOn);
  EXPECT_FALSE(sounds->IsSoundEffectsOn);
  EXPECT_TRUE(sounds->LoopingSounds().empty());
}

}  // namespace
}  // namespace Plumwick::PictureColoring
