/*
 * Plays clips as voices, where a voice is an id that channelVoice_ ties to the mixer channel it
 * started on. Play finds the clip's chunk, takes an idle channel and records a new id there; Stop,
 * SetVolume and IsPlaying look the id up again through ChannelOf. Id 0 means no voice, so Play
 * returns it on failure and the other calls ignore it.
 */
#include "engine/backend/sdl/SdlMixerBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/backend/silent/SilentAudioBackend.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kFirstChannelCount = 16;
constexpr int kMaxChannelCount = 256;

struct ChunkData final : AudioClip::BackendData {
  explicit ChunkData(Mix_Chunk* c) : chunk(c) {}
  ~ChunkData() override { Mix_FreeChunk(chunk); }  // halts any channel still playing it
  Mix_Chunk* chunk;
};

// Clamps to 0..1 and scales to SDL_mixer's range, so 0.5 becomes 64 out of 128.
int MixerVolume(float volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<AudioBackend> SdlMixerBackend::Create() {
  const bool ownsSubsystem = SDL_WasInit(SDL_INIT_AUDIO) == 0;
  if (ownsSubsystem && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warn(std::string("Audio device unavailable (") + SDL_GetError() + "); sound is off");
    return std::make_unique<SilentAudioBackend>();
  }
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    Log::Warn(std::string("Audio device unavailable (") + Mix_GetError() + "); sound is off");
    if (ownsSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return std::make_unique<SilentAudioBackend>();
  }
  return std::unique_ptr<AudioBackend>(new SdlMixerBackend(ownsSubsystem));
}

SdlMixerBackend::SdlMixerBackend(bool ownsAudioSubsystem) : ownsAudioSubsystem_(ownsAudioSubsystem) {
  channelVoice_.assign(static_cast<size_t>(Mix_AllocateChannels(kFirstChannelCount)), 0);
}

SdlMixerBackend::~SdlMixerBackend() {
  Mix_HaltChannel(-1);
  Mix_CloseAudio();
  if (ownsAudioSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlMixerBackend::ChunkFor(const AudioClip& clip) {
  if (auto* data = static_cast<ChunkData*>(clip.backendData(serial()))) return data->chunk;
  const auto bytes = clip.wavBytes();
  if (bytes.empty()) return nullptr;
  // The final 1 makes SDL_mixer close the RWops, also when decoding fails; the bytes themselves
  // stay with the clip.
  Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
  if (!chunk) {
    Log::Warn("Cannot decode the sound " + clip.name() + ": " + Mix_GetError());
    return nullptr;
  }
  clip.SetBackendData(serial(), std::make_unique<ChunkData>(chunk));
  return chunk;
}

int SdlMixerBackend::FreeChannel() {
  for (size_t c = 0; c < channelVoice_.size(); ++c)
    if (Mix_Playing(static_cast<int>(c)) == 0) return static_cast<int>(c);
  const int before = static_cast<int>(channelVoice_.size());
  if (before >= kMaxChannelCount) return -1;
  // Doubling goes 16, 32, 64, 128, 256. Growing from 16 makes channel 16 the first new one, which
  // is returned; if the mixer adds none, the answer is -1.
  channelVoice_.resize(static_cast<size_t>(Mix_AllocateChannels(before * 2)), 0);
  return static_cast<int>(channelVoice_.size()) > before ? before : -1;
}

VoiceId SdlMixerBackend::Play(const PlayRequest& request) {
  Mix_Chunk* chunk = request.clip ? ChunkFor(*request.clip) : nullptr;
  const int channel = chunk ? FreeChannel() : -1;
  if (channel < 0) return 0;
  // The volume goes first, so the first samples already have it.
  Mix_Volume(channel, MixerVolume(request.volume));
  if (Mix_PlayChannel(channel, chunk, request.loop ? -1 : 0) < 0) return 0;
  const VoiceId id = next_++;
  // Replacing the old id retires the voice that last used this channel, so a late Stop with that
  // id finds nothing and cannot cut off the new sound.
  channelVoice_[static_cast<size_t>(channel)] = id;
  return id;
}

// Callers rule out 0 first, because 0 would match a channel that has no voice.
int SdlMixerBackend::ChannelOf(VoiceId voice) const {
  for (size_t c = 0; c < channelVoice_.size(); ++c)
    if (channelVoice_[c] == voice) return static_cast<int>(c);
  return -1;
}

void SdlMixerBackend::Stop(VoiceId voice) {
  const int channel = voice ? ChannelOf(voice) : -1;
  if (channel < 0) return;
  Mix_HaltChannel(channel);
  channelVoice_[static_cast<size_t>(channel)] = 0;
}

void SdlMixerBackend::SetVolume(VoiceId voice, float volume) {
  const int channel = voice ? ChannelOf(voice) : -1;
  if (channel >= 0) Mix_Volume(channel, MixerVolume(volume));
}

bool SdlMixerBackend::IsPlaying(VoiceId voice) const {
  const int channel = voice ? ChannelOf(voice) : -1;
  // An id stays in the table after its sound ends by itself, so the mixer has to be asked as well.
  return channel >= 0 && Mix_Playing(channel) != 0;
}

}  // namespace engine
