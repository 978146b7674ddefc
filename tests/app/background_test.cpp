// The app is told once that it went to the background and once that it came back, however the
// system says it: a desktop minimises and restores the window (and restores one from
// maximised, which is no coming back); a phone sends its own notices with its window's.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "support/AppHarness.h"

namespace {

class PauseRecorder : public engine::Component {
 public:
  static inline std::vector<bool> told;

 protected:
  void OnApplicationPause(bool paused) override { told.push_back(paused); }
};

TEST(AppBackground, EachGoingAwayAndComingBackIsToldOnce) {
  for (const bool phone : {false, true}) {
    SCOPED_TRACE(phone ? "a phone" : "a desktop");
    testsupport::AppHarness app({.scene = "New"});
    app.Seconds(0.5f);
    engine::Object::Create("recorder")->AddComponent<PauseRecorder>();
    PauseRecorder::told.clear();
    app.Background(false, phone);  // restored from maximised: it was never away
    app.Background(true, phone);
    app.Background(true, phone);
    app.Background(false, phone);
    EXPECT_EQ(PauseRecorder::told, (std::vector<bool>{true, false}));
  }
}

}  // namespace
