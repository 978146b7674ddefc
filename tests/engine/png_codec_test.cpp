// PNG decode of every pixel layout into bottom-row-first RGBA, round trips, and bytes that
// are cut, damaged or too large.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "engine/render/Png.h"

using namespace engine;

namespace {

// A PNG file built by hand (stored zlib blocks), so that tests can make any layout and any
// damage without another encoder.
class HandMadePng {
 public:
  // Rows are packed scanlines, top row first, without their filter byte. Width and height go into
  // the header unchecked against the rows, which lets a test declare a size that its data does not
  // fill. The extra chunks land between IHDR and IDAT, where PLTE and tRNS have to be.
  static std::vector<uint8_t> Make(uint32_t width, uint32_t height, uint8_t depth, uint8_t colorType,
                                   const std::vector<std::vector<uint8_t>>& rows,
                                   const std::vector<std::pair<std::string, std::vector<uint8_t>>>& extra = {}) {
    std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<uint8_t> ihdr;
    Put32(ihdr, width);
    Put32(ihdr, height);
    // The three zeros are the compression method, the filter method and no interlacing.
    ihdr.insert(ihdr.end(), {depth, colorType, 0, 0, 0});
    Chunk(out, "IHDR", ihdr);
    for (const auto& [type, data] : extra) Chunk(out, type, data);
    std::vector<uint8_t> raw;
    for (const auto& row : rows) {
      raw.push_back(0);  // filter: none
      raw.insert(raw.end(), row.begin(), row.end());
    }
    Chunk(out, "IDAT", Zlib(raw));
    Chunk(out, "IEND", {});
    return out;
  }

 private:
  // PNG stores its integers with the high byte first: 16384 becomes 0, 0, 0x40, 0.
  static void Put32(std::vector<uint8_t>& out, uint32_t v) {
    out.insert(out.end(), {uint8_t(v >> 24), uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)});
  }
  // Works bit by bit without a table: 0 - (crc & 1) is all ones when the low bit is set and zero
  // otherwise, so the polynomial is applied only then. The result is not yet inverted; Chunk does
  // that last step.
  static uint32_t Crc(const uint8_t* data, size_t n, uint32_t crc = 0xffffffffu) {
    for (size_t i = 0; i < n; ++i) {
      crc ^= data[i];
      for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return crc;
  }
  // The length counts only the data, while the checksum covers the type and the data but not the
  // length.
  static void Chunk(std::vector<uint8_t>& out, const std::string& type, const std::vector<uint8_t>& data) {
    Put32(out, static_cast<uint32_t>(data.size()));
    std::vector<uint8_t> body(type.begin(), type.end());
    body.insert(body.end(), data.begin(), data.end());
    out.insert(out.end(), body.begin(), body.end());
    Put32(out, Crc(body.data(), body.size()) ^ 0xffffffffu);
  }
  static std::vector<uint8_t> Zlib(const std::vector<uint8_t>& raw) {
    std::vector<uint8_t> z = {0x78, 0x01};
    size_t pos = 0;
    // A stored block holds at most 65535 bytes, as its length has 16 bits; 65536 raw bytes would
    // give blocks of 65535 and 1. The check at the end of the loop makes even empty input write
    // one final block, without which the stream would have no end.
    do {
      size_t n = std::min<size_t>(65535, raw.size() - pos);
      bool last = pos + n == raw.size();
      // The first byte holds the final-block flag with block type 0, stored. The length and its
      // complement follow low byte first, unlike the numbers of the PNG itself.
      z.insert(z.end(), {uint8_t(last ? 1 : 0), uint8_t(n), uint8_t(n >> 8), uint8_t(~n), uint8_t(~n >> 8)});
      z.insert(z.end(), raw.begin() + pos, raw.begin() + pos + n);
      pos += n;
    } while (pos < raw.size());
    // The Adler-32 of the uncompressed bytes closes the stream, high byte first. Its sum a starts
    // at 1, not 0.
    uint32_t a = 1, b = 0;
    for (uint8_t c : raw) {
      a = (a + c) % 65521;
      b = (b + a) % 65521;
    }
    Put32(z, (b << 16) | a);
    return z;
  }
};

// The fixed seed and the wrapping 32-bit arithmetic give the same pixels on every run. Alpha
// varies too, so a codec that drops or alters it is caught.
Image Noise(int w, int h) {
  Image img(w, h);
  uint32_t s = 12345;
  for (auto& p : img.pixels()) {
    s = s * 1103515245u + 12345u;
    p = {uint8_t(s >> 24), uint8_t(s >> 16), uint8_t(s >> 8), uint8_t(s >> 3)};
  }
  return img;
}

struct LayoutCase {
  // Becomes part of the test's name, so it must be unique and made of letters and digits.
  const char* name;
  uint8_t depth, colorType;
  std::vector<std::vector<uint8_t>> rows;  // top row first, as in the file
  std::vector<std::pair<std::string, std::vector<uint8_t>>> extra;
  std::vector<Color32> topRow, bottomRow;  // expected, left to right
};

class PngLayouts : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(PngLayouts, DecodeToBottomFirstRgba) {
  const LayoutCase& c = GetParam();
  // The width comes from the expected pixels, because the bytes of a row do not give it: in gray1
  // one byte holds both pixels, with six bits left over.
  auto bytes = HandMadePng::Make(static_cast<uint32_t>(c.topRow.size()), 2, c.depth, c.colorType, c.rows, c.extra);
  Image img;
  std::string error;
  ASSERT_TRUE(DecodePng(bytes, img, &error)) << error;
  ASSERT_EQ(img.width(), static_cast<int>(c.topRow.size()));
  ASSERT_EQ(img.height(), 2);
  for (int x = 0; x < img.width(); ++x) {
    // Images count rows from the bottom, so the file's first row is found at y = 1.
    EXPECT_EQ(img.GetPixel(x, 1), c.topRow[x]) << "top row, x=" << x;
    EXPECT_EQ(img.GetPixel(x, 0), c.bottomRow[x]) << "bottom row, x=" << x;
  }
}

const std::vector<uint8_t> kPalette = {255, 0, 0, 0, 255, 0, 0, 0, 255, 9, 8, 7};

// Packed pixels start at the high bits: palette2's 0b00011000 reads as 00, 01, so entries 0 and 1.
// The tRNS chunk of palette8 covers two of four entries and the others stay opaque. For rgb8 tRNS
// names one colour in 16-bit samples: (1, 2, 3) turns transparent, while (1, 2, 4) differs in one
// channel and keeps alpha 255. In rgb16 the sample 0x8080 comes down to 128.
INSTANTIATE_TEST_SUITE_P(
    AllLayouts, PngLayouts,
    ::testing::Values(
        LayoutCase{"gray8", 8, 0, {{10, 200}, {0, 255}}, {}, {{10, 10, 10, 255}, {200, 200, 200, 255}},
                   {{0, 0, 0, 255}, {255, 255, 255, 255}}},
        LayoutCase{"gray1", 1, 0, {{0b10000000}, {0b01000000}}, {}, {{255, 255, 255, 255}, {0, 0, 0, 255}},
                   {{0, 0, 0, 255}, {255, 255, 255, 255}}},
        LayoutCase{"grayAlpha8", 8, 4, {{50, 128, 60, 0}, {70, 255, 80, 1}}, {}, {{50, 50, 50, 128}, {60, 60, 60, 0}},
                   {{70, 70, 70, 255}, {80, 80, 80, 1}}},
        LayoutCase{"rgb8", 8, 2, {{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}}, {}, {{1, 2, 3, 255}, {4, 5, 6, 255}},
                   {{7, 8, 9, 255}, {10, 11, 12, 255}}},
        LayoutCase{"rgb16", 16, 2,
                   {{0xff, 0xff, 0, 0, 0x80, 0x80, 0, 0, 0, 0, 0, 0},
                    {0, 0, 0, 0, 0, 0, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff}},
                   {}, {{255, 0, 128, 255}, {0, 0, 0, 255}}, {{0, 0, 0, 255}, {255, 255, 255, 255}}},
        LayoutCase{"rgba8", 8, 6, {{1, 2, 3, 4, 5, 6, 7, 8}, {9, 10, 11, 12, 13, 14, 15, 16}}, {},
                   {{1, 2, 3, 4}, {5, 6, 7, 8}}, {{9, 10, 11, 12}, {13, 14, 15, 16}}},
        LayoutCase{"palette8WithTransparency", 8, 3, {{0, 1}, {2, 3}}, {{"PLTE", kPalette}, {"tRNS", {255, 100}}},
                   {{255, 0, 0, 255}, {0, 255, 0, 100}}, {{0, 0, 255, 255}, {9, 8, 7, 255}}},
        LayoutCase{"palette2", 2, 3, {{0b00011000}, {0b11100000}}, {{"PLTE", kPalette}},
                   {{255, 0, 0, 255}, {0, 255, 0, 255}}, {{9, 8, 7, 255}, {0, 0, 255, 255}}},
        LayoutCase{"rgbWithTransparentColour", 8, 2, {{1, 2, 3, 4, 5, 6}, {1, 2, 3, 1, 2, 4}},
                   {{"tRNS", {0, 1, 0, 2, 0, 3}}},
                   {{1, 2, 3, 0}, {4, 5, 6, 255}}, {{1, 2, 3, 0}, {1, 2, 4, 255}}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(PngCodec, RoundTripKeepsEveryPixelWithAnyOptions) {
  Image original = Noise(37, 23);
  // Levels -5 and 42 lie outside zlib's range of -1 to 9. The encoder must still return a file
  // that decodes to the same pixels.
  for (PngEncodeOptions options : {PngEncodeOptions{}, PngEncodeOptions{0, true}, PngEncodeOptions{9, false},
                                   PngEncodeOptions{-5, true}, PngEncodeOptions{42, false}}) {
    std::vector<uint8_t> bytes = EncodePng(original, options);
    ASSERT_FALSE(bytes.empty());
    Image decoded;
    ASSERT_TRUE(DecodePng(bytes, decoded));
    ASSERT_EQ(decoded.width(), 37);
    ASSERT_EQ(decoded.height(), 23);
    EXPECT_TRUE(std::equal(original.pixels().begin(), original.pixels().end(), decoded.pixels().begin()))
        << "level " << options.compressionLevel << " fast " << options.fastFilters;
  }
}

TEST(PngCodec, EmptyImageEncodesToNothing) { EXPECT_TRUE(EncodePng(Image()).empty()); }

TEST(PngCodec, RejectsBytesThatAreNotPng) {
  // Starts as a 3 x 3 image so that a decode which resets or resizes its output before failing is
  // noticed.
  Image img(3, 3, {1, 2, 3, 4});
  std::string error;
  const std::vector<std::vector<uint8_t>> inputs = {
      {}, {0x89, 'P', 'N', 'G'}, {'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0}, std::vector<uint8_t>(100, 0)};
  for (const auto& bytes : inputs) {
    EXPECT_FALSE(DecodePng(bytes, img, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(img.width(), 3) << "a failed decode leaves the output alone";
  }
}

TEST(PngCodec, EveryTruncationFailsCleanlyOrGivesTheWholeImage) {
  Image original = Noise(13, 7);
  std::vector<uint8_t> bytes = EncodePng(original);
  // Without its IEND chunk the image data is still complete.
  const size_t imageDataEnd = bytes.size() - 12;
  // An IEND chunk takes 12 bytes: length, type and checksum of 4 each, with no data. A cut before
  // it loses image data or its checksum and must fail. A cut inside it may fail or pass, but a
  // pass must give every pixel.
  for (size_t n = 0; n < bytes.size(); ++n) {
    Image decoded;
    bool ok = DecodePng(std::span(bytes.data(), n), decoded);
    if (n < imageDataEnd) {
      EXPECT_FALSE(ok) << "cut at " << n;
    } else if (ok) {
      EXPECT_TRUE(std::equal(original.pixels().begin(), original.pixels().end(), decoded.pixels().begin()));
    }
  }
}

TEST(PngCodec, DamagedBytesNeverCrashAndChecksumsCatchThem) {
  std::vector<uint8_t> good = EncodePng(Noise(9, 5), {0, false});
  int rejected = 0, tried = 0;
  // Starts after the 8 signature bytes. Each later byte is damaged in its lowest bit, its highest
  // bit and all bits, one change per copy.
  for (size_t at = 8; at < good.size(); ++at) {
    for (uint8_t flip : {uint8_t(0x01), uint8_t(0x80), uint8_t(0xff)}) {
      std::vector<uint8_t> bad = good;
      bad[at] ^= flip;
      Image decoded;
      ++tried;
      // Damage that gets through may not change the size: 9 x 5 is 45 texels.
      if (!DecodePng(bad, decoded)) ++rejected;
      else EXPECT_EQ(decoded.texelCount(), 45u) << "damage at " << at;
    }
  }
  // Not every damaged copy has to be refused, but more than nine in ten must be.
  EXPECT_GT(rejected, tried * 9 / 10);
}

TEST(PngCodec, RefusesSidesAbove16384) {
  // One bit per pixel keeps the widest row at 2048 bytes.
  std::vector<uint8_t> widest(16384 / 8, 0xff);
  Image img;
  std::string error;
  EXPECT_TRUE(DecodePng(HandMadePng::Make(16384, 1, 1, 0, {widest}), img, &error)) << error;
  EXPECT_EQ(img.width(), 16384);
  // 16385 pixels need 2049 bytes, which is 16392 / 8. The row is therefore complete, and only the
  // width is left as a reason to refuse it.
  std::vector<uint8_t> tooWide(16392 / 8, 0xff);
  EXPECT_FALSE(DecodePng(HandMadePng::Make(16385, 1, 1, 0, {tooWide}), img, &error));
  EXPECT_FALSE(DecodePng(HandMadePng::Make(1, 70000, 1, 0, {{0}}), img, &error));
  EXPECT_FALSE(DecodePng(HandMadePng::Make(0, 1, 8, 0, {{}}), img, &error));
}

TEST(PngCodec, MissingImageDataIsAnError) {
  // The header promises two rows of two pixels, 6 bytes with the filter bytes, but the stream ends
  // after 3.
  std::vector<std::vector<uint8_t>> oneRowOfTwo = {{1, 2}};
  Image img;
  EXPECT_FALSE(DecodePng(HandMadePng::Make(2, 2, 8, 0, oneRowOfTwo), img));
}

}  // namespace
