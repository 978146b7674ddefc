#pragma once
// Every key the app keeps in the settings store, with its type and default, and for each
// stored number the range its readers accept (read through engine::Settings' checked GetInt
// and GetFloat, which give the default for anything else). Names are exact and
// case-sensitive; stored files of earlier runs rely on them.
#include <climits>
#include <string>

#include "engine/settings/Settings.h"

namespace Plumwick::SettingsKeys {

// The default and the range of one stored number.
template <class T>
struct NumberLimits {
  T fallback, least, most;
};

inline int ReadStored(const std::string& key, NumberLimits<int> limits) {
  return engine::Settings::GetInt(key, limits.fallback, limits.least, limits.most);
}
inline float ReadStored(const std::string& key, NumberLimits<float> limits) {
  return engine::Settings::GetFloat(key, limits.fallback, limits.least, limits.most);
}

// int, absent until the first-run reset has run (its value is never read).
inline constexpr const char* NewUpdate = "NewUpdate";
// int, default 300 / 5; never negative (CoinManager).
inline constexpr const char* CoinCount = "CoinCount";
inline constexpr const char* HintCount = "HintCount";
inline constexpr int DefaultCoinCount = 300;
inline constexpr int DefaultHintCount = 5;
inline constexpr NumberLimits<int> CoinLimits{DefaultCoinCount, 0, INT_MAX};
inline constexpr NumberLimits<int> HintLimits{DefaultHintCount, 0, INT_MAX};
// Id lists {"Items":[...]} (JsonHelper), default empty. "LockedImage" holds the *unlocked*
// full pictures, "GlowLockedImage" the unlocked glow pictures.
inline constexpr const char* LockedImage = "LockedImage";
inline constexpr const char* GlowLockedImage = "GlowLockedImage";
// The same for the empty outline pictures, so that an outline bought with coins stays
// unlocked after a restart (it would otherwise unlock the full picture of the same id).
inline constexpr const char* EmptyLockedImage = "EmptyLockedImage";
inline constexpr const char* UnlockedColors = "UnlockedColors";
inline constexpr const char* UnlockedPattern = "UnlockedPattern";
inline constexpr const char* UnlockedSticker = "UnlockedSticker";
// string "True" (effects muted) or "False"; absent until the home menu first starts.
inline constexpr const char* SoundStatut = "SoundStatut";
// float, default 0: height in screen pixels of the bottom banner advert.
inline constexpr const char* BannerHeight = "BannerHeight";
inline constexpr NumberLimits<float> BannerHeightLimits{0, 0, 16384};
// int: pairs of the memory game's current board, written at every deal (a new game always
// starts on the first board, so nothing reads it back).
inline constexpr const char* PairsCount = "pairsCount";
// float, default 0: appended to the scene name ("MemoryGameHighScore").
inline constexpr const char* HighScoreSuffix = "HighScore";
inline constexpr NumberLimits<float> HighScoreLimits{0, 0, 1e9f};
// float: volume left by the memory game's sound toggle (the default is the player's own).
inline constexpr const char* SoundVolume = "SoundVolume";
inline constexpr float LeastVolume = 0, MostVolume = 1;
// int, default 1: the house cards ("Activity tips") are on; 0: from the next start no ad
// objects at all, as --ads off (the parents' corner). Anything but 0 is on.
inline constexpr const char* ActivityTips = "ActivityTips";
// int: the window's last size in pixels, absent (0) until a window closed.
inline constexpr const char* WindowWidth = "WindowWidth";
inline constexpr const char* WindowHeight = "WindowHeight";
inline constexpr NumberLimits<int> WindowSideLimits{0, 64, 16384};
// string: the language a grown-up chose in the parents' corner ("fr", "pt_BR"); absent: the
// desktop's language.
inline constexpr const char* Language = "Language";

}  // namespace Plumwick::SettingsKeys
