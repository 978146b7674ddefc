#pragma once
// Every key the app keeps in the settings store, with its type and default. Names are exact
// and case-sensitive; stored files of earlier runs rely on them.
namespace Plumwick::SettingsKeys {

// int, absent until the first-run reset has run (its value is never read).
inline constexpr const char* NewUpdate = "NewUpdate";
// int, default 300 / 5; never negative (CoinManager).
inline constexpr const char* CoinCount = "CoinCount";
inline constexpr const char* HintCount = "HintCount";
inline constexpr int DefaultCoinCount = 300;
inline constexpr int DefaultHintCount = 5;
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
// int: pairs of the memory game's current level.
inline constexpr const char* PairsCount = "pairsCount";
// float, default 0: appended to the scene name ("MemoryGameHighScore").
inline constexpr const char* HighScoreSuffix = "HighScore";
// float: volume left by the memory game's sound toggle.
inline constexpr const char* SoundVolume = "SoundVolume";

}  // namespace Plumwick::SettingsKeys
