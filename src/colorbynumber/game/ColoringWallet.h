#pragma once
// The coin and hint wallet as color by number uses it. The counters are the settings keys
// "CoinCount" (default 300) and "HintCount" (default 5); a change never takes them below 0.
namespace Plumwick::PictureColoring {

class ColoringWallet {
 public:
  static int CoinCount();
  static void AddCoin(int amount);
  static void AddHint(int amount);
};

}  // namespace Plumwick::PictureColoring
