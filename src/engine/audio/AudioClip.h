#pragma once
// A sound: a name (the file name without its extension), a length in seconds and, for clips
// loaded from a WAV file, the file's bytes. A backend keeps its decoded copy in the clip
// (backend data), made on the first play. Clips are shared (AudioClipHandle) by the sources
// and scene data that use them; a missing clip is a null handle.
// Loading touches no audio device, so it may run on a worker thread; playing is main-thread.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
 public:
  // A clip of the given length without samples: backends that play sound play nothing for
  // it, the silent ones and the recorder treat it as any other clip.
  AudioClip(std::string name, float lengthSeconds);
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;
  ~AudioClip();

  // null (and a reason in error) when the file is missing or not a WAVE file.
  static std::shared_ptr<AudioClip> Load(const std::string& path, std::string* error = nullptr);
  static std::shared_ptr<AudioClip> FromWav(std::string name, std::vector<uint8_t> bytes,
                                            std::string* error = nullptr);

  const std::string& name() const { return name_; }
  float length() const { return length_; }
  std::span<const uint8_t> wavBytes() const { return wav_; }

  // A backend's decoded copy, tagged with the backend's serial so that a clip played by a
  // later backend is decoded again for it.
  struct BackendData {
    virtual ~BackendData() = default;
  };
  BackendData* backendData(uint64_t backendSerial) const;
  void SetBackendData(uint64_t backendSerial, std::unique_ptr<BackendData> data) const;

 private:
  std::string name_;
  float length_;
  std::vector<uint8_t> wav_;
  mutable uint64_t backendSerial_ = 0;
  mutable std::unique_ptr<BackendData> backendData_;
};

using AudioClipHandle = std::shared_ptr<AudioClip>;

}  // namespace engine
