#pragma once
// Loads one level's geometry: an asynchronous read of the geometry asset (the descriptor's
// path followed by "_bytes"), then a parse on a LoadWorker thread of its own.
//
// Lifecycle: Start(level), then Check() once per frame (main thread) until it answers
// Complete (the level's LevelFileData is set) or Error (it stays absent; the reason is
// logged). Cancel() may come in any state; the loader may be dropped at any time, a worker
// still running then finishes on its own and nobody collects its result.
// A geometry path outside the level assets ("levels/...") is refused with Error.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "colorbynumber/framework/Worker.h"
#include "colorbynumber/levels/LevelData.h"
#include "engine/io/ResourceRequest.h"

namespace Plumwick::PictureColoring {

class LevelFileLoader {
 public:
  enum class LoadResult { InProgress = 0, Error = 1, Complete = 2 };

  // Parses a private copy of a geometry file. Level files are outside bytes: a truncated
  // file, a negative count, an index count that is not a multiple of 3, an index outside its
  // region's points or bounds beyond 32 bits fail the parse (error is set, data stays null);
  // nothing is read outside the bytes and no list grows beyond what the bytes can hold.
  // Run() may also be called directly, on any thread, for a synchronous parse.
  class LoadWorker : public Worker {
   public:
    explicit LoadWorker(std::vector<uint8_t> levelFileBytes);
    void Begin() override;
    void DoWork() override;

    std::shared_ptr<PictureColoring::LevelFileData> data;  // set when the parse ended

   protected:
    std::string FailurePoint() const override;

   private:
    void Need(size_t bytes) const;
    inline int32_t GetNextInt();  // inline in the parse: it runs for every field
    void ParseLevelFileContents(PictureColoring::LevelFileData& file);
    void ParseColors(PictureColoring::LevelFileData& file);
    void ParseRegions(PictureColoring::LevelFileData& file);
    void ReserveRegionMeshes(PictureColoring::LevelFileData& file, int32_t regionCount) const;
    void ParseRegion(PictureColoring::LevelFileData& file, int32_t id);
    std::span<const uint8_t> ParseRegionPoints();
    std::span<const uint8_t> ParseRegionTriangles(int32_t id);

    std::vector<uint8_t> levelFileBytes;
    size_t byteIndex = 0;
  };

  void Start(LevelDataPtr level);
  LoadResult Check();
  void Cancel();

  // A resource path inside the level assets: "levels/" and then plain relative segments.
  static bool IsLevelAssetPath(const std::string& path);

 private:
  LoadResult StartWorker();
  LoadResult CollectWorker();

  LevelDataPtr levelData;
  std::shared_ptr<engine::ResourceRequest<std::vector<uint8_t>>> resourceRequest;
  std::shared_ptr<LoadWorker> loadWorker;
  bool refused = false;
};

}  // namespace Plumwick::PictureColoring
