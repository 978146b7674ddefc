// The pairs board and its rules, in the real scene: turning cards, pairs, the deal and its
// wrap, level ups, victory and endless mode, the timer, restart, pause and the keyboard.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/CoinManager.h"
#include "common/SetDisablePanel.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/app/AppHost.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/RenderDevice.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "pairs/CoinBurst.h"
#include "pairs/PairsGame.h"

using namespace pairstest;

namespace {

bool Interactable(engine::Object* card) { return card->GetComponent<engine::ui::Button>()->interactable(); }

TEST(PairsBoard, ClickingTheFirstCardAgainDoesNotMakeAPair) {
  PairsGame g;
  engine::Object* card = g.Pairs()["0"].at(0);
  g.app.Click("cardsGridObject/0");
  g.app.Click("cardsGridObject/0");
  g.app.Seconds(1);
  EXPECT_TRUE(PairsGame::FaceUp(card));
  EXPECT_FALSE(g.game().firstOfPair);
  EXPECT_FALSE(g.game().isComparing());
  EXPECT_EQ(Plumwick::CoinManager::CoinCount(), 300);
}

TEST(PairsBoard, TwoDifferentCardsTurnBackAndNoCardReactsMeanwhile) {
  PairsGame g;
  auto pairs = g.Pairs();
  engine::Object* a = pairs["0"].at(0);
  engine::Object* b = pairs["1"].at(0);
  engine::Object* third = pairs["2"].at(0);
  g.game().SelectObject(a);
  g.game().SelectObject(b);
  g.app.Seconds(0.2f);
  EXPECT_TRUE(g.game().isComparing());
  EXPECT_FALSE(Interactable(third));
  g.app.Click(third->Path());  // ignored: input is locked during the comparison
  g.app.Seconds(1.2f);
  EXPECT_FALSE(PairsGame::FaceUp(a));
  EXPECT_FALSE(PairsGame::FaceUp(b));
  EXPECT_FALSE(PairsGame::FaceUp(third));
  EXPECT_TRUE(g.game().firstOfPair);
  EXPECT_TRUE(Interactable(a) && Interactable(b) && Interactable(third));
  EXPECT_EQ(g.game().scoreboard.score, 0);
}

TEST(PairsBoard, APairStaysOpenOutOfPlayAndEarnsScoreAndFiveCoins) {
  PairsGame g;
  auto cards = g.Pairs()["2"];
  g.FindPair("2");
  for (engine::Object* card : cards) {
    EXPECT_TRUE(PairsGame::FaceUp(card));
    EXPECT_FALSE(Interactable(card));
  }
  EXPECT_EQ(g.game().scoreboard.score, 10);
  EXPECT_EQ(g.game().deal.pairsLeft, 3);
  EXPECT_EQ(Plumwick::CoinManager::CoinCount(), 305);
  EXPECT_EQ(g.Text("CoinText"), "305");
  g.app.Seconds(1);
  EXPECT_EQ(g.Text("ScoreText"), "0010");
  EXPECT_EQ(g.game().CoinAnim->coinsInFlight(), 0);
}

// The deal takes pairsCount pictures from the deal index, at most to the list's end, and the
// index starts over once it reaches 41.
TEST(PairsBoard, DealTakesTheNextPicturesAndWrapsAt41) {
  struct Case {
    const char* name;
    int pictures, from, count, dealt, nextFrom;
  };
  const Case cases[] = {
      {"a whole board", 24, 0, 4, 4, 4},
      {"the list's end cuts the board", 24, 20, 8, 4, 24},
      {"the last board before the wrap", 41, 38, 8, 3, 0},
      {"an index past 41 is clamped", 60, 50, 4, 4, 45},
  };
  PairsGame g;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto& game = g.game();
    game.deal.pairsImage = g.Pictures(c.pictures);
    game.deal.currentPair = c.from;
    game.pairsCount = c.count;
    game.deal.pairsLeft = 0;
    game.UpdateLevel();
    auto pairs = g.Pairs();
    EXPECT_EQ(pairs.size(), static_cast<size_t>(c.dealt));
    for (int i = 0; i < c.dealt; ++i) EXPECT_EQ(pairs[std::to_string(i)].size(), 2u) << i;
    EXPECT_EQ(game.deal.pairsLeft, c.dealt);
    EXPECT_EQ(game.deal.currentPair, c.nextFrom);
    EXPECT_EQ(engine::Settings::GetInt("pairsCount"), c.count);
    g.app.Frames(1);
  }
}

TEST(PairsBoard, BoardsGrowByTwoPairsUpToEightInTheNextColour) {
  PairsGame g;
  EXPECT_EQ(g.game().currentLevel, 1);
  auto backColour = [&g] {
    return g.game().Cards().at(0)->Find("CardFront/CardBack")->GetComponent<engine::ui::Image>()->color();
  };
  const engine::Color first = backColour();
  g.ClearBoard();
  EXPECT_EQ(g.game().currentLevel, 2);
  EXPECT_EQ(g.Pairs().size(), 6u);
  EXPECT_NE(backColour(), first);
  // Boards of one picture make the growth quick to see: 8, then 8 again.
  g.game().endlessMode = true;
  g.game().deal.pairsImage = g.Pictures(1);
  for (int expected : {8, 8}) {
    g.game().deal.currentPair = 0;
    g.game().deal.pairsLeft = 0;
    g.game().UpdateLevel();
    g.app.Frames(1);
    g.ClearBoard();
    EXPECT_EQ(g.game().pairsCount, expected);
    EXPECT_EQ(engine::Settings::GetInt("pairsCount"), expected);
  }
}

TEST(PairsBoard, AUsedUpListEndsInVictoryOrStartsOverInEndlessMode) {
  for (bool endless : {false, true}) {
    SCOPED_TRACE(endless ? "endless" : "victory");
    PairsGame g;
    g.game().endlessMode = endless;
    g.game().deal.pairsImage = g.Pictures(5);
    g.game().deal.currentPair = 0;
    g.game().deal.pairsLeft = 0;
    g.game().UpdateLevel();
    g.app.Frames(1);
    g.ClearBoard();  // 4 pairs; one picture is left for level 2
    ASSERT_EQ(g.Pairs().size(), 1u);
    g.ClearBoard();
    g.app.Seconds(1);
    if (!endless) {
      EXPECT_TRUE(g.game().isGameOver);
      EXPECT_TRUE(g.game().overlays.victoryCanvas->activeSelf());
      EXPECT_EQ(g.Text("victoryCanvas/TextScore"), "SCORE 50");
      EXPECT_EQ(g.Text("victoryCanvas/TextHighScore"), "HIGH SCORE 50");
      // Playing again starts the list over rather than dealing an empty board.
      g.app.Click("victoryCanvas/Restart");
      g.app.Frames(2);
      EXPECT_FALSE(g.game().isGameOver);
      EXPECT_FALSE(g.game().overlays.victoryCanvas->activeSelf());
      EXPECT_EQ(g.Pairs().size(), 4u);  // a new game: the first board
    } else {
      EXPECT_FALSE(g.game().isGameOver);
      EXPECT_EQ(g.game().currentLevel, 2);
      EXPECT_EQ(g.Pairs().size(), 5u);  // 8 pairs asked, the list has 5
    }
  }
}

TEST(PairsBoard, AnInterstitialIsDueOnlyWhenLeavingLevels5_10And15) {
  PairsGame g;
  g.game().endlessMode = true;
  g.game().deal.pairsImage = g.Pictures(1);  // one pair per board, and the level stays put
  for (int level : {4, 5, 6, 10, 14, 15, 16}) {
    g.game().currentLevel = level;
    g.game().deal.currentPair = 0;
    g.game().deal.pairsLeft = 0;
    g.game().UpdateLevel();
    g.app.Frames(1);
    g.ClearBoard();
    const bool due = level == 5 || level == 10 || level == 15;
    EXPECT_EQ(g.app.LogContains("Interstitial due after level " + std::to_string(level)), due) << level;
  }
}

TEST(PairsBoard, TimeRunningOutShowsTheScoreAndKeepsTheHighScore) {
  PairsGame g;
  g.FindPair("1");
  g.game().scoreboard.timeLeft = 0.05f;
  g.app.Seconds(1);
  EXPECT_TRUE(g.game().isGameOver);
  EXPECT_TRUE(g.game().overlays.gameOverCanvas->activeSelf());
  EXPECT_EQ(g.Text("gameOverCanvas/TextScore"), "SCORE 10");
  EXPECT_EQ(g.Text("gameOverCanvas/TextHighScore"), "HIGH SCORE 10");
  EXPECT_EQ(engine::Settings::GetFloat("MemoryGameHighScore"), 10);
  // The timer stops at the end; the pause key now leaves for the home menu.
  g.app.Key("Escape");
  g.app.Seconds(1);
  EXPECT_EQ(g.app.SceneName(), "New");
}

TEST(PairsBoard, RestartDealsAFreshBoardWhoseLastPairEndsIt) {
  PairsGame g;
  g.FindPair("0");
  g.game().scoreboard.timeLeft = 0.05f;
  g.app.Seconds(1);
  g.app.Click("gameOverCanvas/Restart");
  g.app.Frames(2);
  EXPECT_FALSE(g.game().isGameOver);
  EXPECT_FALSE(g.game().overlays.gameOverCanvas->activeSelf());
  EXPECT_GT(g.game().scoreboard.timeLeft, g.game().scoreboard.time - 0.5f);
  EXPECT_EQ(g.game().scoreboard.score, 0) << "a new game";
  EXPECT_EQ(g.game().deal.pairsLeft, 4);
  auto pairs = g.Pairs();
  ASSERT_EQ(pairs.size(), 4u);
  int found = 0;
  for (auto& [name, cards] : pairs) {
    EXPECT_FALSE(g.app.LogContains("Level 2")) << "level up after " << found << " pairs";
    g.TurnPair(cards.at(0), cards.at(1));
    ++found;
  }
  g.app.Seconds(1.2f);
  EXPECT_TRUE(g.app.LogContains("Level 2: 6 pairs"));
  EXPECT_EQ(g.Pairs().size(), 6u);
}

TEST(PairsBoard, ReturnAfterTheGameEndsRestartsWithEveryCardFaceDown) {
  PairsGame g;
  g.game().scoreboard.timeLeft = 0.05f;
  g.app.Seconds(1);
  ASSERT_TRUE(g.game().overlays.gameOverCanvas->activeSelf());
  g.app.Key("Return");
  g.app.Seconds(0.5f);
  EXPECT_FALSE(g.game().isGameOver);
  EXPECT_FALSE(g.game().overlays.gameOverCanvas->activeSelf());
  for (engine::Object* card : g.game().Cards()) EXPECT_FALSE(PairsGame::FaceUp(card)) << card->name;
  EXPECT_TRUE(g.game().firstOfPair);
}

TEST(PairsBoard, TheHighScoreSurvivesARestartOfTheAppAndTheBoardStartsSmallAgain) {
  auto folder = std::make_unique<testsupport::TempDir>();
  {
    PairsGame g(folder->str());
    g.ClearBoard();
    g.game().scoreboard.timeLeft = 0.05f;
    g.app.Seconds(1);
    EXPECT_EQ(g.Text("gameOverCanvas/TextHighScore"), "HIGH SCORE 40");
  }
  PairsGame again(folder->str());
  EXPECT_EQ(again.game().currentLevel, 1);
  EXPECT_EQ(again.game().scoreboard.highScore, 40);
  EXPECT_EQ(again.Pairs().size(), 4u);
}

// A child who once reached the biggest board gets the small one again: in the next game from
// the home menu, and after "Again" at the end of a game, with a score of 0.
TEST(PairsBoard, EveryNewGameStartsOnTheFirstBoardWithNoScore) {
  PairsGame g;
  g.ClearBoard();
  g.ClearBoard();
  ASSERT_EQ(g.Pairs().size(), 8u);
  ASSERT_GT(g.game().scoreboard.score, 0);
  g.game().scoreboard.timeLeft = 0.05f;
  g.app.Seconds(1);
  ASSERT_TRUE(g.game().overlays.gameOverCanvas->activeSelf());
  g.app.Click("gameOverCanvas/Restart");
  g.app.Seconds(0.5f);
  EXPECT_EQ(g.Pairs().size(), 4u);
  EXPECT_EQ(g.game().scoreboard.score, 0);
  EXPECT_EQ(g.game().currentLevel, 1);
  EXPECT_EQ(g.Text("ScoreText"), g.game().scoreboard.scoreTextPadding) << "the display shows no score";

  g.ClearBoard();
  g.ClearBoard();
  ASSERT_EQ(g.Pairs().size(), 8u);
  g.app.Key("Escape");
  g.app.Click("pauseCanvas/BackToHome");
  g.app.Seconds(2);
  ASSERT_EQ(g.app.SceneName(), "New");
  g.app.Click("MemoryGame");
  g.app.Seconds(2);
  ASSERT_EQ(g.app.SceneName(), "MemoryGame");
  EXPECT_EQ(g.Pairs().size(), 4u);
  EXPECT_EQ(g.game().scoreboard.score, 0);
}

TEST(PairsBoard, EscapeAndThePauseButtonPauseAndResume) {
  PairsGame g;
  auto& game = g.game();
  g.app.Key("Escape");
  EXPECT_TRUE(game.isPaused);
  EXPECT_TRUE(game.overlays.pauseCanvas->activeSelf());
  const float frozen = game.scoreboard.timeLeft;
  g.app.Seconds(1);
  EXPECT_EQ(game.scoreboard.timeLeft, frozen);
  // The keyboard cannot reach a card under the overlay.
  engine::Object* card = game.Cards().at(0);
  EXPECT_FALSE(card->GetComponent<engine::ui::Button>()->IsInteractable());
  engine::ui::EventSystem::current()->SetSelectedGameObject(card);
  g.app.Key("Return");
  EXPECT_TRUE(game.firstOfPair);
  g.app.Key("Escape");
  EXPECT_FALSE(game.isPaused);
  EXPECT_FALSE(game.overlays.pauseCanvas->activeSelf());
  EXPECT_EQ(engine::Time::timeScale, 1);

  g.app.Click("PauseButton");
  EXPECT_TRUE(game.isPaused);
  g.app.Seconds(0.5f);
  g.app.Click("pauseCanvas/Unpause");
  EXPECT_FALSE(game.isPaused);
  g.app.Seconds(1);
  EXPECT_LT(game.scoreboard.timeLeft, frozen);
}

// A minimised window is the desktop's background: the game pauses with its overlay and the
// clock stands still, also once the window is back, until the child plays on.
TEST(PairsBoard, AMinimisedWindowPausesTheGameUntilTheChildPlaysOn) {
  PairsGame g;
  auto& game = g.game();
  const float before = game.scoreboard.timeLeft;
  for (const bool away : {true, false}) {
    g.app.Background(away);
    g.app.Seconds(30);
    EXPECT_TRUE(game.isPaused);
    EXPECT_TRUE(game.overlays.pauseCanvas->activeSelf());
    EXPECT_NEAR(game.scoreboard.timeLeft, before, 0.1f);
  }
  g.app.Click("pauseCanvas/Unpause");
  g.app.Seconds(1);
  EXPECT_FALSE(game.isPaused);
  EXPECT_LT(game.scoreboard.timeLeft, before);
}

// Sent to the background while the curtain rises on the board or falls on the way home, the
// app never leaves the curtain hanging over the game, nor the child in a scene it was leaving.
TEST(PairsBoard, TheAppSentAwayMidFadeNeverLeavesTheCurtainHanging) {
  {
    testsupport::AppHarness app({.width = 360, .height = 640, .scene = "MemoryGame"});
    app.Frames(2);
    app.Background(true);
    app.Seconds(1);
    app.Background(false);
    app.Seconds(1);
    ASSERT_TRUE(TOKGameController::instance->isPaused);
    EXPECT_EQ(Plumwick::SetDisablePanel::instance->m_Image->color().a, 0) << "the curtain hides the pause";
    app.Click("pauseCanvas/Unpause");
    EXPECT_FALSE(TOKGameController::instance->isPaused) << "the curtain took the tap";
  }
  PairsGame g;
  g.app.Click("HomeBack");
  g.app.Background(true);
  g.app.Seconds(2);
  EXPECT_EQ(g.app.SceneName(), "New");
  EXPECT_EQ(engine::Time::timeScale, 1);
}

// A paused game costs nothing, also after a pair was scored: the score display, which runs
// after the score, must arrive and not creep towards it for ever.
TEST(PairsBoard, APausedGameWantsNoFramesAfterAPairWasScored) {
  PairsGame g;
  g.FindPair(g.Pairs().begin()->first);
  g.app.Seconds(3);
  EXPECT_EQ(g.game().scoreboard.scoreCount, g.game().scoreboard.score) << "the display arrived at the score";
  g.app.Key("Escape");
  ASSERT_TRUE(g.game().isPaused);
  g.app.Seconds(engine::Engine::kDecorationSeconds + 1);
  EXPECT_GT(g.app.engine().NextFrameDue(), engine::Time::unscaledTime) << "the paused game keeps asking for frames";
}

// A board waiting for a tap while its clock runs wakes for the clock a few times a second,
// not in every frame: the bar and seconds move, nothing else needs drawing; so too with the
// keyboard's frame resting on a card.
TEST(PairsBoard, ARunningClockWakesTheBoardOnlyNowAndThen) {
  for (const bool arrowKey : {false, true}) {
    SCOPED_TRACE(arrowKey ? "after an arrow key" : "left alone");
    PairsGame g;
    g.app.Frames(2);
    if (arrowKey) g.app.Key("Right");
    g.app.Seconds(engine::Engine::kDecorationSeconds + 1);
    ASSERT_FALSE(g.game().isPaused);
    if (arrowKey) {
      ASSERT_TRUE(g.game().cursor->gameObject()->activeSelf()) << "the keyboard's frame shows";
    }
    const float left = g.game().scoreboard.timeLeft;
    int wantedAtOnce = 0, frames = 0;
    for (; frames < 50; ++frames) {
      g.app.Frames(1);
      wantedAtOnce += g.app.engine().NextFrameDue() <= engine::Time::unscaledTime;
    }
    EXPECT_LT(wantedAtOnce, frames / 3) << "the clock asks for nearly every frame";
    EXPECT_LT(g.game().scoreboard.timeLeft, left) << "the clock still runs";
  }
}

// A tick of the clock asks to draw again only the clock's row: drawn over the last frame, it
// leaves every other pixel as it was and gives the row the pixels a whole frame gives it.
TEST(PairsBoard, AClockTickDrawsItsRowAgainAsAWholeFrameWould) {
  PairsGame g;
  g.app.Seconds(engine::Engine::kDecorationSeconds + 1);
  engine::RenderDevice& device = g.app.host().device();
  engine::Engine& world = g.app.engine();
  const engine::Vec2Int size = device.screenSize();
  engine::FrameRenderer::RenderFrame(device);
  const engine::Image before = device.ReadPixels({0, 0, size.x, size.y});
  world.FrameDrawn(world.framesWantedUntil());
  std::optional<engine::Rect> row;
  for (int frame = 0; frame < 100 && !row; ++frame) {
    g.app.Frames(1);
    row = world.Redraw();
  }
  ASSERT_TRUE(row) << "no tick of the clock asked for its row alone";
  EXPECT_LT(row->width * row->height, size.x * size.y / 10.f) << "the row is a small part of the screen";
  const engine::RectInt part{static_cast<int>(std::floor(row->x)), static_cast<int>(std::floor(row->y)),
                             static_cast<int>(std::ceil(row->width)) + 1, static_cast<int>(std::ceil(row->height)) + 1};
  engine::FrameRenderer::RenderFrame(device, &part);
  const engine::Image partial = device.ReadPixels({0, 0, size.x, size.y});
  engine::FrameRenderer::RenderFrame(device);
  const engine::Image whole = device.ReadPixels({0, 0, size.x, size.y});
  int outside = 0, inside = 0, changedInside = 0;
  for (int y = 0; y < size.y; ++y)
    for (int x = 0; x < size.x; ++x) {
      const bool in = x >= part.x && x < part.xMax() && y >= part.y && y < part.yMax();
      if (!in) outside += partial.GetPixel(x, y) != before.GetPixel(x, y);
      if (in) inside += partial.GetPixel(x, y) != whole.GetPixel(x, y);
      if (in) changedInside += partial.GetPixel(x, y) != before.GetPixel(x, y);
    }
  EXPECT_EQ(outside, 0) << "pixels drawn outside the row";
  EXPECT_EQ(inside, 0) << "pixels of the row otherwise than a whole frame draws them";
  EXPECT_GT(changedInside, 0) << "the clock's row was drawn again";
}

// Eight cards on a phone lie in three columns: the short last row sits in the
// middle under the others, not at the left with a hole beside it.
TEST(PairsBoard, AShortLastRowIsCentredUnderTheOthers) {
  PairsGame g;
  g.app.Frames(2);
  auto centre = [](engine::Object* o) {
    const auto corners = o->GetComponent<engine::ui::RectTransform>()->GetWorldCorners();
    return (corners[0] + corners[2]) * 0.5f;
  };
  std::map<int, std::vector<float>> rows;  // card centres across, by height
  for (engine::Object* card : g.game().Cards()) rows[static_cast<int>(std::lround(centre(card).y))].push_back(centre(card).x);
  ASSERT_GE(rows.size(), 2u);
  const std::vector<float>& last = rows.begin()->second, &full = rows.rbegin()->second;
  ASSERT_LT(last.size(), full.size()) << "the fixture needs a board with a short last row";
  auto middle = [](const std::vector<float>& xs) { return (*std::ranges::min_element(xs) + *std::ranges::max_element(xs)) / 2; };
  EXPECT_NEAR(middle(last), middle(full), 1);
}

// The timer's clock sits clear of the score and coin badges and of the cards, on a phone
// held either way.
TEST(PairsBoard, TheClockOverlapsNeitherTheBadgesNorTheCards) {
  struct Box {
    float left, bottom, right, top;
  };
  auto box = [](engine::Object* o) {
    const auto c = o->GetComponent<engine::ui::RectTransform>()->GetWorldCorners();
    return Box{c[0].x, c[0].y, c[2].x, c[2].y};
  };
  auto overlap = [](Box a, Box b) { return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top; };
  for (auto [width, height] : {std::pair{360, 640}, std::pair{720, 1280}, std::pair{1280, 800}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    PairsGame g("", width, height);
    g.app.Frames(2);
    engine::Object* clock = g.app.Find("TimerIcon/Clock");
    ASSERT_NE(clock, nullptr);
    for (const char* badge : {"ScorePanel/Badge", "CoinPanel/Badge"}) {
      ASSERT_NE(g.app.Find(badge), nullptr) << badge;
      EXPECT_FALSE(overlap(box(clock), box(g.app.Find(badge)))) << badge;
    }
    for (engine::Object* card : g.game().Cards()) EXPECT_FALSE(overlap(box(clock), box(card))) << "a card";
  }
}

TEST(PairsBoard, ArrowsShowTheCursorAndReturnTurnsTheSelectedCard) {
  PairsGame g;
  ASSERT_TRUE(g.game().cursor);
  engine::Object* cursor = g.game().cursor->gameObject();
  EXPECT_FALSE(cursor->activeSelf());
  g.app.Key("Left");
  EXPECT_TRUE(cursor->activeSelf());
  engine::Object* selected = engine::ui::EventSystem::current()->currentSelectedGameObject();
  ASSERT_NE(selected, nullptr);
  g.app.Key("Return");
  g.app.Seconds(0.5f);
  EXPECT_TRUE(PairsGame::FaceUp(selected));
  EXPECT_FALSE(g.game().firstOfPair);
  g.app.Move(10, 10);
  g.app.Move(40, 40);
  EXPECT_FALSE(cursor->activeSelf());
}

}  // namespace
