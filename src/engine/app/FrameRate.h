#pragma once
// The frame rate a scene asks for: whether a window waits for the display's vertical sync,
// and how many frames a second a run that paces itself (no vsync) draws. The app loop reads
// both every frame; fixed-step runs (--fixed-dt) never wait.
namespace engine {

struct FrameRate {
  static inline bool vSync = true;
  static inline int targetFrameRate = 60;
};

}  // namespace engine
