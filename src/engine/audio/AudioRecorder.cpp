/*
 * Adds a log to the silent backend, which still decides how long each voice plays. Two lists do
 * the work: events_ is the log handed to tests, and started_ pairs voice ids with their play
 * events. Stop needs the second list because it receives only an id.
 */
#include "engine/audio/AudioRecorder.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/core/Time.h"

namespace engine {

VoiceId AudioRecorder::Play(const PlayRequest& request) {
  const VoiceId id = SilentAudioBackend::Play(request);
  // The views in the request are copied into strings, so the log does not depend on the caller's
  // storage.
  AudioEvent event{AudioEvent::Kind::Play, std::string(request.sourceName),
                   request.clip ? request.clip->name() : std::string(), request.volume, request.loop,
                   request.oneShot, Time::unscaledTime};
  events_.push_back(event);
  // Dropping ended voices on each play keeps started_ from growing with every sound.
  std::erase_if(started_, [this](const Started& s) { return !IsPlaying(s.id); });
  started_.push_back({id, std::move(event)});
  return id;
}

void AudioRecorder::Stop(VoiceId voice) {
  auto it = std::find_if(started_.begin(), started_.end(), [voice](const Started& s) { return s.id == voice; });
  // Asked before the base class stops the voice; one that ended by itself logs no stop.
  if (it != started_.end() && IsPlaying(voice)) {
    AudioEvent stop = it->play;
    stop.kind = AudioEvent::Kind::Stop;
    stop.time = Time::unscaledTime;
    events_.push_back(std::move(stop));
  }
  if (it != started_.end()) started_.erase(it);
  SilentAudioBackend::Stop(voice);
}

std::vector<AudioEvent> AudioRecorder::plays() const {
  std::vector<AudioEvent> out;
  std::copy_if(events_.begin(), events_.end(), std::back_inserter(out),
               [](const AudioEvent& e) { return e.kind == AudioEvent::Kind::Play; });
  return out;
}

int AudioRecorder::PlayCount(std::string_view clip) const {
  return static_cast<int>(std::count_if(events_.begin(), events_.end(), [clip](const AudioEvent& e) {
    return e.kind == AudioEvent::Kind::Play && e.clip == clip;
  }));
}

}  // namespace engine
