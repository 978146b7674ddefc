#pragma once
// Reads back the screen as rendered. The screen holds the frame between FrameRenderer's
// RenderFrame and Present (a GPU back buffer is undefined after presenting), so read it from
// an end-of-frame routine or from the app loop before it presents. A frame the app loop did
// not draw (headless at a fixed step) is drawn when it is read.
#include <string>

#include "engine/render/Image.h"

namespace engine {

class ScreenCapture {
 public:
  // The whole screen (empty without a render device); row 0 is the bottom row.
  static Image CaptureScreenshotAsImage();
  // A rectangle of screen pixels (bottom-left origin); parts outside the screen are clear.
  static Image ReadScreenPixels(RectInt rect);
  // The whole screen as a PNG file, written atomically.
  static bool CaptureScreenshot(const std::string& path, std::string* error = nullptr);
};

}  // namespace engine
