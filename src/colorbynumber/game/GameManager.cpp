/*
 * Holds the player's progress in the level catalog and runs a level from its choice to its reward.
 * LevelSelected starts a level or asks through a popup; StartLevel loads its geometry and shows
 * the game screen; TryColorRegion then records each coloured region and pays out when the last one
 * is done. Progress, awarded and unlocked ids go into the save document, while ids tied to a
 * payment are also kept in the settings store, and LoadSaveData merges the two. Other code follows
 * along through events.
 */
#include "colorbynumber/game/GameManager.h"

#include <algorithm>
#include <functional>

#include "colorbynumber/framework/JsonReader.h"
#include "colorbynumber/framework/TextList.h"
#include "colorbynumber/game/GameEventManager.h"
#include "colorbynumber/levels/LoadManager.h"
#include "common/CoinManager.h"
#include "engine/input/Input.h"
#include "engine/settings/Settings.h"

namespace Plumwick::PictureColoring {
namespace {
// Through the scene's wallet, which refreshes its labels; straight to the store when the
// scene has none, so that a reward or a payment is never lost.
void AddCoins(int amount) {
  if (CoinManager* wallet = CoinManager::instance.get())
    wallet->AddCoin(amount);
  else
    CoinManager::SetCoinCount(std::max(0, CoinManager::CoinCount() + amount));
}

void AddHints(int amount) {
  if (CoinManager* wallet = CoinManager::instance.get())
    wallet->AddHint(amount);
  else
    CoinManager::SetHintCount(std::max(0, CoinManager::HintCount() + amount));
}

std::string JoinIds(const InsertionOrderedSet<std::string>& ids) {
  return TextList::Join(ids, [](const std::string& id) { return id; });
}

// Merges into the set instead of replacing it, so ids from the save document and from the settings
// store add up.
void AddIds(InsertionOrderedSet<std::string>& ids, const std::string& text) {
  for (std::string_view part : TextList::Split(text)) ids.Add(std::string(part));
}

// The wallet change and the mark of what it paid for, in one write of the settings store:
// a kill before it leaves neither, after it both, so nothing is paid twice or left unpaid.
void PayAndMark(const char* ledgerKey, const InsertionOrderedSet<std::string>& marks, const std::function<void()>& pay) {
  // The key is overwritten with the whole set, so marks must already hold the new id beside all
  // earlier ones.
  pay();
  engine::Settings::SetString(ledgerKey, JoinIds(marks));
  engine::Settings::Save();
}

void SaveNow(ISaveable* saveable) {
  if (SaveManager* saves = SaveManager::Instance()) saves->Save(saveable);
}

// For frequent changes such as a single coloured region; completion, unlocking and leaving the
// game screen use SaveNow.
void SaveSoon() {
  if (SaveManager* saves = SaveManager::Instance()) saves->SaveSoon();
}
}  // namespace

void GameManager::Awake() {
  engine::Input::SetMultiTouchEnabled(true);
  SaveableManager::Awake();
  InitSave();
  // Looks the manager up on each call instead of capturing this, since the static hook can outlive
  // this component; without a manager the record is null.
  LevelData::saveDataSource = [](const std::string& levelId) -> std::shared_ptr<LevelSaveData> {
    GameManager* game = GameManager::Instance();
    return game ? game->GetLevelSaveData(levelId) : nullptr;
  };
}

void GameManager::Send(const char* eventId, ObjectList data) {
  if (GameEventManager* events = GameEventManager::Instance()) events->SendEvent(eventId, std::move(data));
}

// Built on the first call and kept, so later changes to categories do not show. A level listed in
// two categories appears twice.
const std::vector<LevelDataPtr>& GameManager::AllLevels() {
  if (!allLevelsBuilt) {
    for (const CategoryData& category : categories)
      allLevels.insert(allLevels.end(), category.levels.begin(), category.levels.end());
    allLevelsBuilt = true;
  }
  return allLevels;
}

// An open level without progress starts at once. A locked one, or one with progress, needs an
// answer from the popup first, so without navigation nothing happens.
void GameManager::LevelSelected(const LevelDataPtr& levelData) {
  const bool locked = levelData->locked && !levelData->LevelSaveData()->isUnlocked;
  if (!locked && !IsLevelPlaying(levelData->Id())) {
    StartLevel(levelData);
    return;
  }
  if (!navigation) return;
  engine::Ref<GameManager> self(this);
  navigation->ShowPopup("level_selected", {levelData, locked},
                        [self, levelData](bool cancelled, const ObjectList& outData) {
                          if (self) self->OnLevelSelectedPopupClosed(levelData, cancelled, outData);
                        });
}

void GameManager::OnLevelSelectedPopupClosed(const LevelDataPtr& levelData, bool cancelled,
                                             const ObjectList& outData) {
  // The popup answers with a std::string as its first item; a cancelled popup, an empty list or
  // another type gives null and changes nothing.
  const std::string* action = cancelled || outData.empty() ? nullptr : std::any_cast<std::string>(&outData[0]);
  if (!action) return;
  if (*action == "continue") {
    StartLevel(levelData);
  } else if (*action == "restart") {
    // Must come before StartLevel, so that the level opens without its old colours.
    DeleteLevelSaveData(levelData);
    StartLevel(levelData);
  } else if (*action == "delete") {
    DeleteLevelSaveData(levelData);
  } else if (*action == "unlock" && CoinManager::CoinCount() >= UnlockPrice) {
    // The payment is stored with a copy that already holds the new id. If the game is killed
    // before UnlockLevel saves, LoadSaveData still finds the paid unlock in the settings.
    InsertionOrderedSet<std::string> unlocked = unlockedLevels;
    unlocked.Add(levelData->Id());
    PayAndMark(PaidUnlocksKey, unlocked, [] { AddCoins(-UnlockPrice); });
    UnlockLevel(levelData);
    StartLevel(levelData);
  }
}

void GameManager::StartLevel(const LevelDataPtr& levelData) {
  if (navigation) navigation->ShowInterstitial();
  // Has to run before activeLevelData and loadId change, because it uses both to name the load to
  // cancel.
  CancelActiveLoad();
  activeLevelData = levelData;
  loadId = 0;
  if (LoadManager* loads = LoadManager::Instance()) {
    engine::Ref<GameManager> self(this);
    loadId = loads->LoadLevel(levelData, [self](const LevelDataPtr& level, bool success) {
      if (self) self->OnLevelLoaded(level, success);
    });
  }
  // An id of 0 means no load is pending and no callback will come, so the result is reported here
  // at once: success if the geometry is already in memory.
  if (loadId != 0) {
    isLevelLoading = true;
    Send(GameEventManager::LevelLoading);
  } else {
    OnLevelLoaded(levelData, levelData->LevelFileData() != nullptr);
  }
  if (navigation) navigation->ShowScreen("game");
}

void GameManager::CancelActiveLoad() {
  if (!isLevelLoading || !activeLevelData) return;
  if (LoadManager* loads = LoadManager::Instance()) loads->Cancel(activeLevelData->Id(), loadId);
  isLevelLoading = false;
}

// Does not compare the level with the active one, so a replaced load has to be cancelled before
// the next begins, as StartLevel does.
void GameManager::OnLevelLoaded(const LevelDataPtr&, bool success) {
  isLevelLoading = false;
  Send(GameEventManager::LevelLoadFinished, {success});
}

void GameManager::OnSwitchingScreens(const std::string& fromScreen, const std::string&) {
  if (fromScreen != "game" || !activeLevelData) return;
  // Needs activeLevelData to find the load, so it comes before the pointer is cleared.
  CancelActiveLoad();
  activeLevelData = nullptr;
  SaveNow(this);
}

// Returns true only when this call newly coloured a region. With three colourable regions the
// first two calls return true with levelCompleted false and save later; the third sets
// levelCompleted, pays the reward and saves at once.
bool GameManager::TryColorRegion(int32_t x, int32_t y, int32_t colorIndex, bool& levelCompleted,
                                 bool& hintAwarded, bool& coinsAwarded) {
  levelCompleted = hintAwarded = coinsAwarded = false;
  if (!activeLevelData) return false;
  // Keeps its own pointer, because a listener of the events sent below may switch screens, and
  // OnSwitchingScreens clears activeLevelData.
  const LevelDataPtr level = activeLevelData;
  const Region* region = GetRegionAt(x, y);
  // A negative colorIndex marks a region that cannot be coloured, so it is refused even if the
  // caller passes the same negative number.
  if (!region || region->colorIndex < 0 || region->colorIndex != colorIndex) return false;
  const auto record = level->LevelSaveData();
  if (!record->coloredRegions.Add(region->id)) return false;
  // Insert succeeds only for a level not yet in the map, so LevelPlayed goes out once until the
  // progress is deleted.
  if (playedLevelSaveDatas.Insert(level->Id(), record)) Send(GameEventManager::LevelPlayed, {level});
  levelCompleted = level->AllRegionsColored();
  if (!levelCompleted) {
    SaveSoon();
    return true;
  }
  // Comes before SaveNow so that the saved document already lists the level as awarded.
  AwardCompletion(level, hintAwarded, coinsAwarded);
  record->isCompleted = true;
  SaveNow(this);
  Send(GameEventManager::LevelCompleted, {level});
  return true;
}

void GameManager::AwardCompletion(const LevelDataPtr& level, bool& hintAwarded, bool& coinsAwarded) {
  // Deleting progress does not clear awardedLevels, so finishing a level again after a restart
  // pays nothing.
  if (awardedLevels.Contains(level->Id())) return;
  // The id joins the set before PayAndMark writes it, and does so even when neither a hint nor
  // coins are due.
  awardedLevels.Add(level->Id());
  hintAwarded = awardHints;
  coinsAwarded = level->coinsToAward >= 1;
  PayAndMark(PaidRewardsKey, awardedLevels, [&] {
    if (hintAwarded) AddHints(1);
    if (coinsAwarded) AddCoins(level->coinsToAward);
  });
}

const Region* GameManager::GetRegionAt(int32_t x, int32_t y) const {
  if (!activeLevelData || !activeLevelData->LevelFileData()) return nullptr;
  // The first match in stored order wins if regions overlap.
  for (const Region& region : activeLevelData->LevelFileData()->regions)
    if (IsPixelInRegion(region, x, y)) return &region;
  return nullptr;
}

bool GameManager::IsPixelInRegion(const Region& region, int32_t pixelX, int32_t pixelY) const {
  return region.ContainsPixel(pixelX, pixelY);
}

std::shared_ptr<LevelSaveData> GameManager::GetLevelSaveData(const std::string& levelId) const {
  const auto* found = playedLevelSaveDatas.Find(levelId);
  // A level without progress gets a new record that is not put in the map here; TryColorRegion
  // inserts it with the first coloured region.
  auto record = found ? *found : std::make_shared<LevelSaveData>();
  if (unlockedLevels.Contains(levelId)) record->isUnlocked = true;
  return record;
}

bool GameManager::IsLevelPlaying(const std::string& levelId) const { return playedLevelSaveDatas.Contains(levelId); }

// Lists completed levels first and then those in progress, both in catalog order. The counter is
// the insertion point: with A in progress and B and C completed, the list grows from A to B, A and
// then B, C, A.
void GameManager::GetMyWorksLevelDatas(std::vector<LevelDataPtr>& out) {
  out.clear();
  size_t completed = 0;
  for (const CategoryData& category : categories) {
    for (const LevelDataPtr& level : category.levels) {
      if (!IsLevelPlaying(level->Id())) continue;
      if (level->LevelSaveData()->isCompleted)
        out.insert(out.begin() + static_cast<std::ptrdiff_t>(completed++), level);
      else
        out.push_back(level);
    }
  }
}

void GameManager::DeleteLevelSaveData(const LevelDataPtr& levelData) {
  const auto record = levelData->LevelSaveData();
  // Emptied as well as erased from the map, because others may share this record and would keep
  // showing the old colours. The unlock and the award stay.
  record->coloredRegions.Clear();
  record->isCompleted = false;
  playedLevelSaveDatas.Erase(levelData->Id());
  if (LoadManager* loads = LoadManager::Instance()) loads->Cancel(levelData->Id(), -1);
  SaveSoon();
  Send(GameEventManager::LevelProgressDeleted, {levelData});
}

// Takes no coins; the caller has paid before.
void GameManager::UnlockLevel(const LevelDataPtr& levelData) {
  unlockedLevels.Add(levelData->Id());
  levelData->LevelSaveData()->isUnlocked = true;
  SaveNow(this);
  Send(GameEventManager::LevelUnlocked, {levelData});
}

nlohmann::ordered_json GameManager::Save() {
  nlohmann::ordered_json levels = nlohmann::ordered_json::array();
  for (const auto& [id, record] : playedLevelSaveDatas) {
    nlohmann::ordered_json element = nlohmann::ordered_json::object();
    element["key"] = id;
    element["data"] = record->ToJson();
    levels.push_back(std::move(element));
  }
  nlohmann::ordered_json document = nlohmann::ordered_json::object();
  document["levels"] = std::move(levels);
  document["awarded"] = JoinIds(awardedLevels);
  document["unlocked"] = JoinIds(unlockedLevels);
  return document;
}

bool GameManager::LoadSaveData(bool exists, const nlohmann::json& saveData) {
  JsonReader read;
  // Without a save document only this part is skipped; the paid ids from the settings are still
  // merged below.
  if (exists) {
    for (const nlohmann::json& element : read.Items(saveData, "levels")) {
      auto record = std::make_shared<LevelSaveData>();
      // A misshapen entry is noted but does not stop the loop, so the remaining levels are still
      // read and the result only turns false at the end.
      if (!record->FromJson(read.Object(element, "data"))) read.NoteMisshapen();
      const std::string key = read.Text(element, "key");
      // A record without its level's id, or a second one for the same level, was never written.
      if (key.empty() || !playedLevelSaveDatas.Insert(key, std::move(record))) read.NoteMisshapen();
    }
    AddIds(awardedLevels, read.Text(saveData, "awarded"));
    AddIds(unlockedLevels, read.Text(saveData, "unlocked"));
  }
  // What the wallet paid for, which a kill may have kept out of the save file.
  for (auto [key, ids] : {std::pair{PaidRewardsKey, &awardedLevels}, std::pair{PaidUnlocksKey, &unlockedLevels}})
    if (const std::string paid = engine::Settings::GetString(key); !paid.empty()) AddIds(*ids, paid);
  return !read.misshapen();
}

}  // namespace Plumwick::PictureColoring
