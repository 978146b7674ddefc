#pragma once
// The coin and hint wallet of a scene. It keeps no counter of its own: CoinCount and
// HintCount read and write the settings store ("CoinCount", default 300; "HintCount",
// default 5) on every access, and never go below 0 through AddCoin / AddHint.
//
// Lifecycle: the newest wallet becomes `instance` when it wakes (no check for a second one);
// it ends with its scene. At its start it shows the counts in its labels once; after that
// every change through AddCoin / AddHint refreshes them.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Text;
}

namespace Plumwick {

class CoinManager : public engine::Component {
 public:
  static constexpr int UnlockPrice = 100;

  static inline engine::Ref<CoinManager> instance;

  std::vector<engine::Ref<engine::ui::Text>> CoinTexts;
  std::vector<engine::Ref<engine::ui::Text>> HintTexts;

  static int CoinCount();
  static void SetCoinCount(int value);  // no flush
  static int HintCount();
  static void SetHintCount(int value);  // no flush

  // Adds amount (negative spends), stopping at 0; then UpdateCoins. Never refuses: callers
  // check the balance where a spend must not go through.
  void AddCoin(int amount);
  void AddHint(int amount);
  // Shows the counts in every label.
  void UpdateCoins();

 protected:
  void Awake() override;
  void Start() override;
};

}  // namespace Plumwick
