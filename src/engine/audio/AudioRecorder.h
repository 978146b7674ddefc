#pragma once
// The test backend: a silent backend (voices "play" for their clip's length in engine time)
// that records every play and every stop of a sounding voice, in order.
//
//   auto recorder = std::make_unique<AudioRecorder>();
//   AudioRecorder* log = recorder.get();
//   AudioSystem audio(engine, std::move(recorder));
//   ... EXPECT_EQ(log->events().back().clip, "click");
#include <string>
#include <string_view>
#include <vector>

#include "engine/backend/silent/SilentAudioBackend.h"

namespace engine {

struct AudioEvent {
  enum class Kind { Play, Stop };
  Kind kind = Kind::Play;
  std::string source;  // the source's object name
  std::string clip;
  float volume = 0;    // as played (mute gives 0); for a stop, the volume it was played with
  bool loop = false;
  bool oneShot = false;
  double time = 0;     // Time::unscaledTime
};

class AudioRecorder final : public SilentAudioBackend {
 public:
  VoiceId Play(const PlayRequest& request) override;
  void Stop(VoiceId voice) override;

  const std::vector<AudioEvent>& events() const { return events_; }
  std::vector<AudioEvent> plays() const;
  int PlayCount(std::string_view clip) const;
  void Clear() { events_.clear(); }

 private:
  struct Started {
    VoiceId id;
    AudioEvent play;
  };
  std::vector<Started> started_;
  std::vector<AudioEvent> events_;
};

}  // namespace engine
