/*
 * Maps each handler to one fixed effect and passes it to the static SoundManager::Play; no state
 * is kept, so a repeated call simply asks for the same effect again.
 */
#include "paint/SoundToolSelect.h"

#include "common/SoundManager.h"

namespace Plumwick {

void SoundToolSelect::Brush() { SoundManager::Play(SoundManager::Sound::BrushMode); }
void SoundToolSelect::Futre() { SoundManager::Play(SoundManager::Sound::MarkerMode); }
void SoundToolSelect::Bucket() { SoundManager::Play(SoundManager::Sound::FillMode); }
void SoundToolSelect::Pattern() { SoundManager::Play(SoundManager::Sound::PatternMode); }
void SoundToolSelect::Glitter() { SoundManager::Play(SoundManager::Sound::GlitterMode); }
void SoundToolSelect::Sticker() { SoundManager::Play(SoundManager::Sound::StickerMode); }

}  // namespace Plumwick
