/*
 * Reads and changes the coin and hint counters straight in the settings, with no copy kept here.
 */
#include "colorbynumber/game/ColoringWallet.h"

#include <algorithm>

#include "engine/settings/Settings.h"
#include "shell/SettingsKeys.h"

namespace Plumwick::PictureColoring {

int ColoringWallet::CoinCount() {
  return engine::Settings::GetInt(SettingsKeys::CoinCount, SettingsKeys::DefaultCoinCount);
}

// A negative amount spends. Spending 50 out of 30 coins stores 0 and reports nothing, so a caller
// must check CoinCount() first.
void ColoringWallet::AddCoin(int amount) {
  engine::Settings::SetInt(SettingsKeys::CoinCount, std::max(0, CoinCount() + amount));
}

void ColoringWallet::AddHint(int amount) {
  const int hints = engine::Settings::GetInt(SettingsKeys::HintCount, SettingsKeys::DefaultHintCount);
  engine::Settings::SetInt(SettingsKeys::HintCount, std::max(0, hints + amount));
}

}  // namespace Plumwick::PictureColoring
