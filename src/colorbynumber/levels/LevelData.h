#pragma once
// One level of the catalog: its catalog values, its descriptor (read on first use of Id or
// ResourcesPath), its geometry while loaded, and the progress queries that combine both.
//
// Lifecycle: created with the catalog and kept for the scene; the geometry goes from absent
// to loaded (LevelFileLoader) and back (LoadManager's limit) any number of times; the
// progress record is cached on first use.
// Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "colorbynumber/levels/LevelFileData.h"
#include "colorbynumber/levels/TextAsset.h"

namespace Plumwick::PictureColoring {

class LevelSaveData;

class LevelData {
 public:
  // Catalog values, never written by code.
  TextAsset levelFile;  // the descriptor: id, a line feed, the geometry's resource path
  int32_t coinsToAward = 0;
  bool locked = false;
  int32_t coinsToUnlock = 0;

  const std::string& Id();
  const std::string& ResourcesPath();

  // The geometry, or null while the level is not loaded.
  const std::shared_ptr<PictureColoring::LevelFileData>& LevelFileData() const { return levelFileData; }
  void SetLevelFileData(std::shared_ptr<PictureColoring::LevelFileData> data) { levelFileData = std::move(data); }

  // The progress record (never null), fetched from saveDataSource (the GameManager installs
  // it) on first use and cached; without a source, or when it gives none, it starts empty.
  std::shared_ptr<PictureColoring::LevelSaveData> LevelSaveData();
  static inline std::function<std::shared_ptr<PictureColoring::LevelSaveData>(const std::string& levelId)>
      saveDataSource;
  // False (or -1) with an error line while the geometry is not loaded.
  bool IsColorComplete(int32_t colorIndex);
  bool AllRegionsColored();
  // The uncoloured region of this colour with the smallest numberSize (the earliest on a tie),
  // or -1 when none is left.
  int32_t GetSmallestUncoloredRegion(int32_t colorIndex);

 private:
  void ParseLevelFile();

  bool levelFileParsed = false;
  std::string id;
  std::string resourcesPath;
  std::shared_ptr<PictureColoring::LevelSaveData> levelSaveData;
  std::shared_ptr<PictureColoring::LevelFileData> levelFileData;
};

using LevelDataPtr = std::shared_ptr<LevelData>;

}  // namespace Plumwick::PictureColoring
