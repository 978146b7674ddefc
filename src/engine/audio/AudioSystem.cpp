/*
 * Maps each source to its backend voices through one list, voices_. Play appends an entry, Stop
 * removes a source's entries and stops their voices, and Update prunes the list after each engine
 * update. The constructor publishes the instance that sources reach through Current.
 */
#include "engine/audio/AudioSystem.h"

#include <cassert>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"

namespace engine {
namespace {
AudioSystem* g_current = nullptr;
}

AudioSystem::AudioSystem(Engine& engine, std::unique_ptr<AudioBackend> backend) : backend_(std::move(backend)) {
  assert(!g_current && "one AudioSystem at a time");
  assert(backend_ && "an AudioSystem needs a backend");
  g_current = this;
  voices_.reserve(32);
  // Owned by this system: the listener drops itself when the system goes.
  engine.afterUpdate.Add([this] { Update(); }, this);
}

AudioSystem::~AudioSystem() {
  // Runs while backend_ still exists; members are destroyed only after this body.
  for (const Voice& voice : voices_) backend_->Stop(voice.id);
  if (g_current == this) g_current = nullptr;
}

AudioSystem& AudioSystem::Current() {
  assert(g_current && "no AudioSystem exists");
  return *g_current;
}

bool AudioSystem::Exists() { return g_current != nullptr; }

void AudioSystem::Play(const AudioSource& source, const AudioClip& clip, float volumeScale, bool oneShot) {
  // Must come before the new voice is listed, or the new voice would be stopped too.
  if (!oneShot) StopWhere(source, true);
  const float volume = source.EffectiveVolume(volumeScale);
  const VoiceId id = backend_->Play({source.gameObject()->name, &clip, volume, source.loop && !oneShot, oneShot});
  // Id 0 means nothing started, so there is nothing to track.
  if (id != 0) voices_.push_back({id, &source, Ref<const AudioSource>(&source), volumeScale, volume, oneShot});
}

void AudioSystem::Stop(const AudioSource& source) { StopWhere(source, false); }

void AudioSystem::StopWhere(const AudioSource& source, bool mainOnly) {
  std::erase_if(voices_, [&](const Voice& voice) {
    // The stored pointer is only compared, not followed.
    if (voice.source != &source || (mainOnly && voice.oneShot)) return false;
    backend_->Stop(voice.id);
    return true;
  });
}

bool AudioSystem::IsPlaying(const AudioSource& source) const {
  // An ended voice stays listed until the next Update, so the backend has the last word.
  for (const Voice& voice : voices_)
    if (voice.source == &source && backend_->IsPlaying(voice.id)) return true;
  return false;
}

void AudioSystem::Update() {
  std::erase_if(voices_, [this](Voice& voice) {
    // Checked before the source is used, as the source may be gone while its voice still sounds.
    const AudioSource* source = voice.alive.get();
    if (!source) {
      backend_->Stop(voice.id);
      return true;
    }
    if (!backend_->IsPlaying(voice.id)) return true;
    const float volume = source->EffectiveVolume(voice.volumeScale);
    // With volume 0.5 and scale 0.5 the backend holds 0.25; muting sends 0 once, and later frames
    // send nothing until the value changes again.
    if (volume != voice.volume) {
      voice.volume = volume;
      backend_->SetVolume(voice.id, volume);
    }
    return false;
  });
}

}  // namespace engine

