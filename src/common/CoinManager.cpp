/*
 * Changes the stored counts and copies them into the scene's labels. The labels are filled from
 * the store, not from a cached number, so a direct SetCoinCount or SetHintCount shows only after
 * the next UpdateCoins.
 */
#include "common/CoinManager.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "common/SettingsKeys.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Text.h"

namespace Plumwick {

int CoinManager::CoinCount() { return SettingsKeys::ReadStored(SettingsKeys::CoinCount, SettingsKeys::CoinLimits); }
void CoinManager::SetCoinCount(int value) { engine::Settings::SetInt(SettingsKeys::CoinCount, value); }
int CoinManager::HintCount() { return SettingsKeys::ReadStored(SettingsKeys::HintCount, SettingsKeys::HintLimits); }
void CoinManager::SetHintCount(int value) { engine::Settings::SetInt(SettingsKeys::HintCount, value); }

void CoinManager::Awake() { instance = this; }
void CoinManager::Start() { UpdateCoins(); }

void CoinManager::AddCoin(int amount) {
  // The sum is made in long long so that it cannot overflow int before the clamp: 30 coins with an
  // amount of -100 give 0, and a sum above INT32_MAX stays at INT32_MAX.
  SetCoinCount(static_cast<int>(std::clamp<long long>(static_cast<long long>(CoinCount()) + amount, 0, INT32_MAX)));
  UpdateCoins();
}

void CoinManager::AddHint(int amount) {
  SetHintCount(static_cast<int>(std::clamp<long long>(static_cast<long long>(HintCount()) + amount, 0, INT32_MAX)));
  UpdateCoins();
}

void CoinManager::UpdateCoins() {
  for (auto& label : CoinTexts)
    if (label) label->SetText(std::to_string(CoinCount()));
  for (auto& label : HintTexts)
    if (label) label->SetText(std::to_string(HintCount()));
}

}  // namespace Plumwick
