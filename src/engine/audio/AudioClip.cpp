/*
 * Builds clips from WAV bytes whose header WavInfo accepts, and keeps one backend's decoded copy
 * beside those bytes.
 */
#include "engine/audio/AudioClip.h"

#include <filesystem>

#include "engine/audio/WavInfo.h"
#include "engine/io/Files.h"

namespace engine {

AudioClip::AudioClip(std::string name, float lengthSeconds) : name_(std::move(name)), length_(lengthSeconds) {}

AudioClip::~AudioClip() = default;

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path, std::string* error) {
  auto bytes = Files::ReadAllBytes(path);
  if (!bytes) {
    if (error) *error = "cannot read " + path;
    return nullptr;
  }
  return FromWav(std::filesystem::path(path).stem().string(), std::move(*bytes), error);
}

std::shared_ptr<AudioClip> AudioClip::FromWav(std::string name, std::vector<uint8_t> bytes, std::string* error) {
  // The header is read first because the bytes are moved into the clip afterwards.
  const auto info = WavInfo::Read(bytes, error);
  if (!info) return nullptr;
  auto clip = std::make_shared<AudioClip>(std::move(name), info->lengthSeconds);
  clip->wav_ = std::move(bytes);
  return clip;
}

AudioClip::BackendData* AudioClip::backendData(uint64_t backendSerial) const {
  // Serials start at 1, so the initial 0 matches no backend and a fresh clip gives null.
  return backendSerial_ == backendSerial ? backendData_.get() : nullptr;
}

// There is one slot: storing a new copy destroys the previous one, whichever backend made it.
void AudioClip::SetBackendData(uint64_t backendSerial, std::unique_ptr<BackendData> data) const {
  backendData_ = std::move(data);
  backendSerial_ = backendSerial;
}

}  // namespace engine
