#pragma once
// The color-by-number game state (not the home menu's GameManager): the level catalog, the
// level on the game screen, colouring by number, completion rewards, unlocks, deleted
// progress, and all of it saved as the document "game_manager":
//   {"levels":[{"key":ID,"data":{"colored_regions":"4;0;17","is_completed":false}},...],
//    "awarded":"ID;ID","unlocked":"ID"}
// Changes are announced on the GameEventManager.
//
// Lifecycle: a single-instance scene component. Set categories, awardHints and navigation
// before the scene starts; Awake loads the saved document; the document is saved by the
// SaveManager soon after each coloured region, at once on a completion, an unlock and on
// leaving the game screen, and also periodically, on pause and on destruction. A reward or
// an unlock is paid and marked in one write of the settings store first. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "colorbynumber/framework/InsertionOrderedMap.h"
#include "colorbynumber/framework/InsertionOrderedSet.h"
#include "colorbynumber/framework/ObjectList.h"
#include "colorbynumber/framework/SaveableManager.h"
#include "colorbynumber/game/CategoryData.h"
#include "colorbynumber/game/GameNavigation.h"
#include "colorbynumber/levels/LevelData.h"
#include "colorbynumber/levels/LevelSaveData.h"
#include "common/CoinManager.h"

namespace Plumwick::PictureColoring {

class GameManager : public SaveableManager<GameManager> {
 public:
  static constexpr int32_t UnlockPrice = CoinManager::UnlockPrice;  // every level; coinsToUnlock is only shown
  // Settings keys: the levels whose reward the wallet paid and those it bought, written in
  // the same store write as the payment (the save file gets them a moment later).
  static constexpr const char* PaidRewardsKey = "ColorByNumberAwarded";
  static constexpr const char* PaidUnlocksKey = "ColorByNumberUnlocked";

  // Scene data.
  std::vector<CategoryData> categories;
  bool awardHints = true;
  GameNavigation* navigation = nullptr;

  std::string SaveId() const override { return "game_manager"; }
  nlohmann::ordered_json Save() override;
  bool LoadSaveData(bool exists, const nlohmann::json& saveData) override;

  const std::vector<CategoryData>& Categories() const { return categories; }
  // Every level of every category in catalog order (built on first use).
  const std::vector<LevelDataPtr>& AllLevels();
  const LevelDataPtr& ActiveLevelData() const { return activeLevelData; }

  // The child picked a level in a list: starts it, or first opens the popup "level_selected"
  // with [levelData, locked] when it is locked or has progress.
  void LevelSelected(const LevelDataPtr& levelData);
  // The popup's answer: outData[0] is "continue", "restart", "delete" or "unlock".
  void OnLevelSelectedPopupClosed(const LevelDataPtr& levelData, bool cancelled, const ObjectList& outData);
  void StartLevel(const LevelDataPtr& levelData);

  // A tap on level pixel (x, y) with colour colorIndex selected. True when it coloured a
  // region; levelCompleted, hintAwarded and coinsAwarded tell what else happened.
  bool TryColorRegion(int32_t x, int32_t y, int32_t colorIndex, bool& levelCompleted, bool& hintAwarded,
                      bool& coinsAwarded);
  // The first region of the active level holding the pixel; valid while its geometry is loaded.
  const Region* GetRegionAt(int32_t x, int32_t y) const;
  bool IsPixelInRegion(const Region& region, int32_t pixelX, int32_t pixelY) const;

  // The level's record, or a new empty one (not kept) when it has no progress.
  std::shared_ptr<LevelSaveData> GetLevelSaveData(const std::string& levelId) const;
  bool IsLevelPlaying(const std::string& levelId) const;
  // Completed levels, then levels in progress, each in catalog order.
  void GetMyWorksLevelDatas(std::vector<LevelDataPtr>& out);
  // Forgets the progress; the level's reward and unlock marks stay.
  void DeleteLevelSaveData(const LevelDataPtr& levelData);
  void UnlockLevel(const LevelDataPtr& levelData);

  // From the loading queue and the screen manager.
  void OnLevelLoaded(const LevelDataPtr& levelData, bool success);
  void OnSwitchingScreens(const std::string& fromScreen, const std::string& toScreen);

  const InsertionOrderedSet<std::string>& AwardedLevels() const { return awardedLevels; }
  const InsertionOrderedSet<std::string>& UnlockedLevels() const { return unlockedLevels; }
  bool IsLevelLoading() const { return isLevelLoading; }

 protected:
  void Awake() override;

 private:
  void CancelActiveLoad();
  void AwardCompletion(const LevelDataPtr& level, bool& hintAwarded, bool& coinsAwarded);
  static void Send(const char* eventId, ObjectList data = {});

  std::vector<LevelDataPtr> allLevels;
  bool allLevelsBuilt = false;
  bool isLevelLoading = false;
  int32_t loadId = 0;
  InsertionOrderedMap<std::string, std::shared_ptr<LevelSaveData>> playedLevelSaveDatas;
  InsertionOrderedSet<std::string> unlockedLevels;
  InsertionOrderedSet<std::string> awardedLevels;
  LevelDataPtr activeLevelData;
};

}  // namespace Plumwick::PictureColoring
