#pragma once
// Fixtures for the color-by-number tests: small levels built in code, written in the level
// file format into a temporary assets folder, an engine with a resource loader stepped at a
// fixed frame, and a capture of the log.
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "colorbynumber/levels/LevelData.h"
#include "colorbynumber/levels/LevelFileData.h"
#include "colorbynumber/levels/LevelFileLoader.h"
#include "colorbynumber/levels/LevelFileWriter.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/AppPaths.h"
#include "engine/io/Files.h"
#include "engine/io/ResourceLoader.h"
#include "engine/core/Object.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "support/TestPaths.h"

namespace cbntest {

using Plumwick::PictureColoring::LevelData;
using Plumwick::PictureColoring::LevelDataPtr;
using Plumwick::PictureColoring::LevelFileData;
using Plumwick::PictureColoring::LevelFileLoader;
using Plumwick::PictureColoring::Region;
using Plumwick::PictureColoring::RegionBounds;

// A level made of rectangles: each region covers the pixels [x, x + w) x [y, y + h).
class LevelBuilder {
 public:
  LevelBuilder(int width = 64, int height = 64) { level.imageWidth = width; level.imageHeight = height; }
  LevelBuilder& Color(int r, int g, int b) {
    level.colors.emplace_back(r / 255.f, g / 255.f, b / 255.f, 1.f);
    return *this;
  }
  LevelBuilder& Rect(int colorIndex, int x, int y, int w, int h, int numberSize = 1) {
    Region region;
    region.id = static_cast<int32_t>(level.regions.size());
    region.colorIndex = colorIndex;
    region.bounds = RegionBounds(x, y, x + w - 1, y + h - 1);
    region.numberX = x + w / 2;
    region.numberY = y + h / 2;
    region.numberSize = numberSize;
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    const engine::Vec2 points[] = {{0, 0}, {fw, 0}, {fw, fh}, {0, fh}};
    const int32_t triangles[] = {0, 1, 2, 0, 2, 3};
    level.AddRegion(region, points, triangles);
    if (colorIndex >= 0) ++level.colorableRegionCount;
    return *this;
  }
  std::vector<uint8_t> Bytes() const { return Plumwick::PictureColoring::LevelFileWriter::Write(level); }

  LevelFileData level;
};

// Parses bytes on the calling thread; data is null and error set when the parse failed.
inline std::shared_ptr<LevelFileLoader::LoadWorker> Parse(std::vector<uint8_t> bytes) {
  auto worker = std::make_shared<LevelFileLoader::LoadWorker>(std::move(bytes));
  worker->Run();
  return worker;
}

// A screen-overlay canvas over a screen of this size: canvas units are screen pixels.
inline engine::Object* OverlayCanvas(int width = 1000, int height = 1000) {
  engine::Screen::SetSizeWithoutDevice(width, height);
  engine::Object* canvas = engine::Object::Create("Canvas");
  canvas->AddComponent<engine::ui::Canvas>();
  canvas->AddComponent<engine::ui::CanvasScaler>();
  return canvas;
}

// Every log line written while it lives.
class LogCapture {
 public:
  LogCapture() {
    sink = engine::Log::AddSink([this](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
  }
  ~LogCapture() { engine::Log::RemoveSink(sink); }
  LogCapture(const LogCapture&) = delete;
  bool Contains(const std::string& text) const {
    for (const auto& line : lines)
      if (line.find(text) != std::string::npos) return true;
    return false;
  }
  int Count(const std::string& text) const {
    int count = 0;
    for (const auto& line : lines) count += line.find(text) != std::string::npos;
    return count;
  }
  std::vector<std::string> lines;

 private:
  int sink = 0;
};

// An engine and a resource loader over fresh temporary assets and data folders.
class EngineWorld {
 public:
  EngineWorld() : loader(engine) {
    loader.SetDeterministic(true);
    engine::AppPaths::SetAssetsFolder(assets.str());
    engine::AppPaths::SetDataFolder(data.str());
    engine::Files::CreateDirectory(assets.str() + "/levels");
  }

  void Frame() {
    engine.BeginFrame(0.02f);
    engine.EndFrame();
  }
  // Steps frames until the condition holds; workers run on real threads, so this allows time.
  template <class Condition>
  bool RunUntil(Condition condition, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
      if (std::chrono::steady_clock::now() > end) return false;
      Frame();
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
  }

  // Writes levels/<name>.txt and levels/<name>_bytes and returns a level that names them.
  LevelDataPtr AddLevel(const std::string& name, const std::vector<uint8_t>& bytes) {
    engine::Files::WriteAllBytes(assets.str() + "/levels/" + name + "_bytes", bytes);
    return Level(name, name + "\nlevels/" + name);
  }
  static LevelDataPtr Level(const std::string& name, const std::string& descriptor) {
    auto level = std::make_shared<LevelData>();
    level->levelFile = {"levels/" + name + ".txt", descriptor};
    return level;
  }

  testsupport::TempDir assets;
  testsupport::TempDir data;
  engine::Engine engine;
  engine::ResourceLoader loader;
};

}  // namespace cbntest
