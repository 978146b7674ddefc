/*
 * Hides the pause and end overlays and fills an end overlay with its scores. ShowEnd switches the
 * overlay on, then looks up its two texts by the paths in EndTexts. A canvas or text that isn't
 * there is skipped.
 */
#include "pairs/PairsOverlays.h"

#include <string>

#include "ads/AdManager.h"
#include "common/Translate.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "pairs/PairsScoreboard.h"

namespace Plumwick::TwoOfAKindGame {
namespace {

engine::ui::Text* TextAt(engine::Object& overlay, const std::string& path) {
  engine::Object* object = overlay.Find(path);
  return object ? object->GetComponent<engine::ui::Text>() : nullptr;
}

}  // namespace

void PairsOverlays::HideAll() {
  HideEndStates();
  ShowPause(false);
}

void PairsOverlays::HideEndStates() {
  for (auto* overlay : {gameOverCanvas.get(), victoryCanvas.get()})
    if (overlay) overlay->SetActive(false);
}

void PairsOverlays::ShowPause(bool shown) {
  if (pauseCanvas) pauseCanvas->SetActive(shown);
}

void PairsOverlays::ShowEnd(engine::Object& overlay, const EndTexts& texts, PairsScoreboard& scoreboard) {
  AdManager::ChildFinished();
  overlay.SetActive(true);
  engine::ui::Text* scoreLine = TextAt(overlay, texts.scorePath);
  engine::ui::Text* highScoreLine = TextAt(overlay, texts.highScorePath);
  // The overlay is already on screen here, so leaving early only keeps its texts as they were.
  if (texts.needBoth && !(scoreLine && highScoreLine)) return;
  if (scoreLine) scoreLine->SetText(Filled(_("SCORE %s"), PairsScoreboard::ScoreString(scoreboard.score)));
  // Must come before the high score is written out: 120 points against a kept 100 then show 120 on
  // both lines.
  scoreboard.KeepHighScore();
  if (highScoreLine)
    highScoreLine->SetText(Filled(_("HIGH SCORE %s"), PairsScoreboard::ScoreString(scoreboard.highScore)));
}

}  // namespace Plumwick::TwoOfAKindGame
