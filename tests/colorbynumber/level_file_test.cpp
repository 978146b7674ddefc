// The geometry file format: what a parse gives, and every way a file from outside is refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <thread>

#include "CbnFixtures.h"

using namespace cbntest;

namespace {

// Replaces the int32 at byte offset with value.
std::vector<uint8_t> WithInt(std::vector<uint8_t> bytes, size_t offset, int32_t value) {
  // The offset may be unaligned for an int32, hence the copy by bytes. Nothing checks the range,
  // so offset + 4 must not pass the end. The vector came in by value, and the caller's bytes stay
  // as they were.
  std::memcpy(bytes.data() + offset, &value, 4);
  return bytes;
}

// The offsets below depend on this shape: two colours, then two rectangles of 4 points and 6
// triangle indices each. Changing the palette or a region's mesh means working them out again.
LevelBuilder TwoRegionLevel() {
  LevelBuilder b(20, 30);
  b.Color(255, 128, 0).Color(0, 0, 255).Rect(0, 10, 20, 5, 3, 7).Rect(-1, 0, 0, 4, 4, 2);
  return b;
}

// Byte offsets in a file with two colours: 3 header ints, 6 palette ints, the region count.
constexpr size_t RegionCountOffset = 4 * (3 + 6);
// The region count sits at byte 36, so the first record starts at 40.
constexpr size_t FirstRecordOffset = RegionCountOffset + 4;
// Eight ints come before a record's point count, which puts it at 40 + 32 = 72.
constexpr size_t PointCountOffset = FirstRecordOffset + 4 * 8;
// Four points of two 4-byte floats follow the count: 72 + 4 + 32 = 108.
constexpr size_t IndexCountOffset = PointCountOffset + 4 + 4 * 8;
constexpr size_t FirstIndexOffset = IndexCountOffset + 4;
// Past the first region's six indices and the eight ints that open the second record: 112 + 24 +
// 32 = 168.
constexpr size_t SecondPointCountOffset = FirstIndexOffset + 4 * 6 + 4 * 8;
constexpr size_t SecondIndexCountOffset = SecondPointCountOffset + 4 + 4 * 8;
constexpr size_t SecondFirstIndexOffset = SecondIndexCountOffset + 4;

}  // namespace

// Bounds are inclusive pixels while points are edges relative to the region's corner: a width of 5
// from x 10 gives maxX 14, but points from 0 to 5. The number lies at 10 + 5 / 2 = 12 and 20 + 3 /
// 2 = 21 in whole numbers. Channel 128 becomes 128 / 255, about 0.50196.
TEST(LevelFileParse, ReadsEveryFieldOfTheFormat) {
  const auto worker = Parse(TwoRegionLevel().Bytes());
  ASSERT_TRUE(worker->error.empty()) << worker->error;
  ASSERT_TRUE(worker->data);
  const LevelFileData& file = *worker->data;
  EXPECT_EQ(file.imageWidth, 20);
  EXPECT_EQ(file.imageHeight, 30);
  ASSERT_EQ(file.colors.size(), 2u);
  EXPECT_FLOAT_EQ(file.colors[0].r, 1.0f);
  EXPECT_NEAR(file.colors[0].g, 0.50196f, 1e-5);
  EXPECT_FLOAT_EQ(file.colors[0].b, 0.0f);
  EXPECT_FLOAT_EQ(file.colors[0].a, 1.0f);
  ASSERT_EQ(file.regions.size(), 2u);
  const Region& r = file.regions[0];
  EXPECT_EQ(r.id, 0);
  EXPECT_EQ(file.regions[1].id, 1);
  EXPECT_EQ(r.colorIndex, 0);
  EXPECT_EQ(r.bounds, RegionBounds(10, 20, 14, 22));
  EXPECT_EQ(r.bounds.minX, 10);
  EXPECT_EQ(r.bounds.maxX, 14);
  EXPECT_EQ(r.bounds.minY, 20);
  EXPECT_EQ(r.bounds.maxY, 22);
  EXPECT_EQ(r.bounds.Width(), 5);
  EXPECT_EQ(r.bounds.Height(), 3);
  EXPECT_EQ(r.numberX, 12);
  EXPECT_EQ(r.numberY, 21);
  EXPECT_EQ(r.numberSize, 7);
  EXPECT_EQ(std::vector(r.points.begin(), r.points.end()), (std::vector<engine::Vec2>{{0, 0}, {5, 0}, {5, 3}, {0, 3}}));
  EXPECT_EQ(std::vector(r.triangles.begin(), r.triangles.end()), (std::vector<int32_t>{0, 1, 2, 0, 2, 3}));
  EXPECT_EQ(file.regions[1].colorIndex, -1);
  // The second region has colour -1, so it is kept in the list but not counted.
  EXPECT_EQ(file.colorableRegionCount, 1);
}

// A round trip through writer and parser. Region k has 2k + 1 points and 3k indices, so region 5
// brings 11 and 15, and a wrong start or length in the shared lists can't match by chance.
TEST(LevelFileParse, EveryRegionGetsItsOwnMesh) {
  // Meshes of different sizes, so that a region viewing the wrong part of the level's lists
  // shows: region k is a fan of k triangles (none for region 0).
  LevelFileData level;
  level.imageWidth = level.imageHeight = 64;
  for (int k = 0; k < 6; ++k) {
    std::vector<engine::Vec2> points{{float(k), 0}};
    std::vector<int32_t> triangles;
    for (int t = 0; t < k; ++t) {
      points.emplace_back(float(t), float(k + t));
      points.emplace_back(float(t + 1), float(k * 10 + t));
      triangles.insert(triangles.end(), {0, 2 * t + 1, 2 * t + 2});
    }
    Region region;
    region.id = k;
    region.colorIndex = -1;
    region.bounds = RegionBounds(k, k, k + 20, k + 20);
    level.AddRegion(region, points, triangles);
  }
  const auto worker = Parse(Plumwick::PictureColoring::LevelFileWriter::Write(level));
  ASSERT_TRUE(worker->data) << worker->error;
  ASSERT_EQ(worker->data->regions.size(), level.regions.size());
  for (size_t k = 0; k < level.regions.size(); ++k) {
    const Region& parsed = worker->data->regions[k];
    EXPECT_TRUE(std::ranges::equal(parsed.points, level.regions[k].points)) << "region " << k;
    EXPECT_TRUE(std::ranges::equal(parsed.triangles, level.regions[k].triangles)) << "region " << k;
    EXPECT_EQ(parsed.triangles.size(), 3 * k);
  }
}

// Zero is a valid count for colours and regions, unlike a zero picture width, which is refused
// below.
TEST(LevelFileParse, EmptyPaletteAndRegionListsAreValid) {
  const auto worker = Parse(LevelBuilder(8, 8).Bytes());
  ASSERT_TRUE(worker->data) << worker->error;
  EXPECT_TRUE(worker->data->colors.empty());
  EXPECT_TRUE(worker->data->regions.empty());
}

TEST(LevelFileParse, BytesAfterTheLastRecordAreIgnored) {
  auto bytes = TwoRegionLevel().Bytes();
  bytes.insert(bytes.end(), {1, 2, 3, 4, 5});
  const auto worker = Parse(bytes);
  ASSERT_TRUE(worker->data) << worker->error;
  EXPECT_EQ(worker->data->regions.size(), 2u);
}

// The loop stops one short of the full size, since the whole file parses. A cut inside the second
// record must also give no data, even though the first region was complete by then.
TEST(LevelFileParse, EveryTruncationFailsWithoutPartialGeometry) {
  const auto bytes = TwoRegionLevel().Bytes();
  for (size_t length = 0; length < bytes.size(); ++length) {
    const auto worker = Parse(std::vector<uint8_t>(bytes.begin(), bytes.begin() + static_cast<long>(length)));
    EXPECT_FALSE(worker->data) << "cut at " << length;
    EXPECT_NE(worker->error.find("truncated"), std::string::npos) << "cut at " << length << ": " << worker->error;
  }
}

// The 80 bytes are what two records need at the least: eight ints, a point count and an index
// count make 40 each. The region count is thus held against the remaining 10 bytes before any
// record is read, which also stops a huge count early.
TEST(LevelFileParse, ErrorNamesTheFailureAndWhereItHappened) {
  const auto bytes = TwoRegionLevel().Bytes();
  const auto worker = Parse(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 50));
  EXPECT_EQ(worker->error,
            "Level file is truncated: 80 more bytes needed at byte 40 of 50\nat byte 40 of 50 in the level geometry");
}

// One int32 of a good file overwritten with a bad value. Float fields are hit the same way,
// through their bit pattern.
struct BadField {
  const char* name;
  size_t offset;
  int32_t value;
  const char* expected;  // part of the error text
};

class LevelFileRejects : public ::testing::TestWithParam<BadField> {};

// A refused file must leave data empty as well as give the reason, since callers decide by data.
TEST_P(LevelFileRejects, BadCountsAndIndices) {
  const BadField& bad = GetParam();
  const auto worker = Parse(WithInt(TwoRegionLevel().Bytes(), bad.offset, bad.value));
  EXPECT_FALSE(worker->data);
  EXPECT_NE(worker->error.find(bad.expected), std::string::npos) << worker->error;
}

// Each case must get past the earlier checks to reach its own. INT32_MAX - 1 is divisible by 3, so
// it passes the multiple-of-3 rule and fails on length instead. Index 4 is the first one past four
// points, and colour 2 the first past a palette of two. Byte 12 + 4 * 5 is the last palette
// channel, the blue of colour 1. The two hexadecimal values are a NaN and an infinity as 32-bit
// floats.
INSTANTIATE_TEST_SUITE_P(
    Fields, LevelFileRejects,
    ::testing::Values(
        BadField{"NegativeColourCount", 8, -1, "Negative colour count -1"},
        BadField{"HugeColourCount", 8, INT32_MAX, "Colour count 2147483647 is outside 0 to 256"},
        BadField{"MoreColoursThanAChildCanChoose", 8, 5000, "Colour count 5000 is outside 0 to 256"},
        BadField{"ZeroWidth", 0, 0, "Picture width 0 is outside"},
        BadField{"NegativeHeight", 4, -30, "Picture height -30 is outside"},
        BadField{"HugeWidth", 0, 1 << 20, "Picture width 1048576 is outside"},
        BadField{"ChannelPast255", 12, 256, "Colour 0 has a channel outside 0 to 255"},
        BadField{"NegativeChannel", 12 + 4 * 5, -1, "Colour 1 has a channel outside 0 to 255"},
        BadField{"HugeColourIndex", FirstRecordOffset, INT32_MAX, "Region 0 has colour 2147483647 of a palette of 2"},
        BadField{"ColourIndexPastThePalette", FirstRecordOffset, 2, "Region 0 has colour 2 of a palette of 2"},
        BadField{"PointNotANumber", PointCountOffset + 4, 0x7fc00000, "Region 0 has a point that is not a finite number"},
        BadField{"PointInfinite", PointCountOffset + 8, 0x7f800000, "Region 0 has a point that is not a finite number"},
        BadField{"NegativeRegionCount", RegionCountOffset, -3, "Negative region count -3"},
        BadField{"HugeRegionCount", RegionCountOffset, INT32_MAX, "truncated"},
        BadField{"NegativePointCount", PointCountOffset, -1, "Negative point count -1"},
        BadField{"HugePointCount", PointCountOffset, INT32_MAX, "truncated"},
        BadField{"NegativeIndexCount", IndexCountOffset, -6, "Negative index count -6"},
        BadField{"IndexCountNotMultipleOf3", IndexCountOffset, 5, "not a multiple of 3"},
        BadField{"HugeIndexCount", IndexCountOffset, INT32_MAX - 1, "truncated"},
        BadField{"IndexPastThePoints", FirstIndexOffset, 4, "outside its 4 points"},
        BadField{"NegativeIndex", FirstIndexOffset, -1, "outside its 4 points"},
        BadField{"BoundsBeyond32Bits", FirstRecordOffset + 12, INT32_MAX, "outside the 32-bit range"},
        // After a sound first region, whose mesh is already in the level's lists.
        BadField{"SecondRegionNegativePointCount", SecondPointCountOffset, -2, "Negative point count -2"},
        BadField{"SecondRegionHugePointCount", SecondPointCountOffset, INT32_MAX, "truncated"},
        BadField{"SecondRegionHugeIndexCount", SecondIndexCountOffset, 3 * 100000, "truncated"},
        BadField{"SecondRegionIndexPastItsPoints", SecondFirstIndexOffset + 4 * 5, 4, "Region 1 has a triangle index outside its 4 points"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(LevelFileWorker, ParsesOnItsOwnThreadAndReportsWhenStopped) {
  auto worker = std::make_shared<LevelFileLoader::LoadWorker>(TwoRegionLevel().Bytes());
  // Both are atomic because the callback writes them on the worker's thread while this one polls.
  // A default thread id belongs to no thread, so it marks that the callback has not run yet.
  std::atomic<bool> stoppedSeenByCallback{false};
  std::atomic<std::thread::id> callbackThread;
  // Set before the start, or a quick parse could finish with no callback in place. The thread id
  // is stored last, so whoever sees it also sees the flag.
  worker->OnStopped = [&] {
    stoppedSeenByCallback = worker->Stopped();
    callbackThread = std::this_thread::get_id();
  };
  worker->StartWorker();
  // One deadline of ten seconds covers both waits, so a stuck worker fails the test instead of
  // hanging it.
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!worker->Stopped() && std::chrono::steady_clock::now() < end) std::this_thread::yield();
  // Data belongs to the worker until it has stopped; reading it earlier would race with the parse.
  ASSERT_TRUE(worker->Stopped());
  ASSERT_TRUE(worker->data);
  EXPECT_EQ(worker->data->regions.size(), 2u);
  while (callbackThread.load() == std::thread::id() && std::chrono::steady_clock::now() < end) std::this_thread::yield();
  EXPECT_TRUE(stoppedSeenByCallback);
  EXPECT_NE(callbackThread.load(), std::this_thread::get_id());
}

TEST(LevelFileWorker, AnOwnerMayDropARunningWorker) {
  LevelBuilder big(512, 512);
  big.Color(1, 2, 3);
  // Two thousand regions give the thread some work to be dropped in. The positions reach 499 at
  // most, so the 2 by 2 squares stay inside the 512 by 512 picture.
  for (int i = 0; i < 2000; ++i) big.Rect(0, i % 500, i / 4, 2, 2);
  auto worker = std::make_shared<LevelFileLoader::LoadWorker>(big.Bytes());
  // Watches the worker without owning it. After the reset below, it expires only when no one else
  // holds the worker either, which shows that it neither leaks nor needs its owner to wait.
  std::weak_ptr<LevelFileLoader::LoadWorker> alive = worker;
  worker->StartWorker();
  worker->Stop();
  worker.reset();
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!alive.expired() && std::chrono::steady_clock::now() < end) std::this_thread::yield();
  EXPECT_TRUE(alive.expired());
}
