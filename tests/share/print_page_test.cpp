// The printed page: turned to match the picture, the picture as large as the margins allow
// and centred, written as a PDF that poppler reads without repairs and renders with the
// picture the right way up; and the page to colour in keeps only the ink.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/io/Files.h"
#include "share/PrintPage.h"
#include "share/PrintTestSupport.h"

using namespace Plumwick;
using namespace printtest;

namespace {

struct FitCase {
  int width, height;
  bool landscape;
};

TEST(PrintPageTest, ThePageTurnsToMatchThePictureWhichFillsTheMarginsCentred) {
  for (const FitCase c : {FitCase{1024, 1024, false}, {1920, 1080, true}, {600, 1200, false}, {3000, 100, true},
                          {100, 3000, false}}) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    const PrintPage::Layout layout = PrintPage::Fit(c.width, c.height);
    EXPECT_EQ(layout.page.x > layout.page.y, c.landscape);
    EXPECT_NEAR(std::min(layout.page.x, layout.page.y), PrintPage::A4Short, 0.01);
    const engine::Rect& at = layout.picture;
    EXPECT_NEAR(at.width / at.height, static_cast<float>(c.width) / static_cast<float>(c.height), 0.01) << "aspect kept";
    EXPECT_NEAR(at.x, layout.page.x - at.xMax(), 0.01) << "centred across";
    EXPECT_NEAR(at.y, layout.page.y - at.yMax(), 0.01) << "centred up and down";
    EXPECT_NEAR(std::min(at.x, at.y), PrintPage::Margin, 0.01) << "as large as the margins allow";
  }
}

// Four coloured quarters, a transparent band at the top: red top-left, green top-right,
// blue bottom-left, yellow bottom-right (rows counted from the bottom, as in every Image).
engine::Image Quarters(int width, int height) {
  engine::Image picture(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const bool top = y >= height / 2, left = x < width / 2;
      engine::Color32 c = top ? (left ? engine::Color32{230, 20, 20, 255} : engine::Color32{20, 200, 20, 255})
                              : (left ? engine::Color32{20, 20, 230, 255} : engine::Color32{240, 220, 20, 255});
      if (y >= height - height / 10) c = {0, 0, 0, 0};
      picture.SetPixel(x, y, c);
    }
  return picture;
}

void ExpectNear(engine::Color32 got, engine::Color32 want, const char* where) {
  EXPECT_LE(std::abs(got.r - want.r) + std::abs(got.g - want.g) + std::abs(got.b - want.b), 40)
      << where << ": " << int(got.r) << "," << int(got.g) << "," << int(got.b);
}

TEST(PrintPageTest, ThePdfShowsThePictureTheRightWayUpOnWhitePaper) {
  if (!HavePoppler()) GTEST_SKIP() << "poppler-utils (pdftoppm, pdfinfo) are not installed";
  testsupport::TempDir dir;
  const fs::path pdf = dir.path() / "page.pdf";
  const std::vector<uint8_t> bytes = PrintPage::Pdf(Quarters(300, 200));
  ASSERT_TRUE(engine::Files::WriteAllBytes(pdf.string(), bytes));
  const std::string info = PdfInfo(pdf);
  EXPECT_NE(info.find("Pages:           1"), std::string::npos) << info;
  EXPECT_NE(info.find("841.89 x 595.28 pts"), std::string::npos) << "a landscape A4 page: " << info;
  EXPECT_EQ(info.find("Error"), std::string::npos) << "read without repairs: " << info;

  const engine::Image page = Rendered(pdf, 36);  // 421 x 298 pixels
  ASSERT_FALSE(page.empty());
  const PrintPage::Layout layout = PrintPage::Fit(300, 200);
  auto at = [&](float fx, float fy) {  // a point of the picture, from its bottom-left corner
    const float scale = static_cast<float>(page.width()) / layout.page.x;
    return page.GetPixel(static_cast<int>((layout.picture.x + fx * layout.picture.width) * scale),
                         static_cast<int>((layout.picture.y + fy * layout.picture.height) * scale));
  };
  ExpectNear(at(0.25f, 0.6f), {230, 20, 20, 255}, "top left");
  ExpectNear(at(0.75f, 0.6f), {20, 200, 20, 255}, "top right");
  ExpectNear(at(0.25f, 0.25f), {20, 20, 230, 255}, "bottom left");
  ExpectNear(at(0.75f, 0.25f), {240, 220, 20, 255}, "bottom right");
  ExpectNear(at(0.5f, 0.95f), {255, 255, 255, 255}, "transparent part");
  ExpectNear(page.GetPixel(3, 3), {255, 255, 255, 255}, "margin");
}

TEST(PrintPageTest, TheOutlineKeepsTheInkAndTurnsEveryColourToPaper) {
  struct Case {
    engine::Color32 from;
    int minGrey, maxGrey;
  };
  const Case cases[] = {
      {{43, 34, 56, 255}, 0, 0},          // the pictures' ink
      {{0, 0, 0, 255}, 0, 0},
      {{250, 165, 75, 255}, 255, 255},    // orange fur
      {{190, 230, 250, 255}, 255, 255},   // sky
      {{200, 40, 40, 255}, 255, 255},     // a dark red
      {{255, 255, 255, 255}, 255, 255},
      {{0, 0, 0, 0}, 255, 255},           // nothing: paper
      {{130, 125, 135, 255}, 60, 200},    // an antialiased edge of the ink stays soft
  };
  engine::Image picture(static_cast<int>(std::size(cases)), 1);
  for (int x = 0; x < picture.width(); ++x) picture.SetPixel(x, 0, cases[x].from);
  const engine::Image lines = PrintPage::Outline(picture);
  for (int x = 0; x < picture.width(); ++x) {
    const engine::Color32 c = lines.GetPixel(x, 0);
    SCOPED_TRACE(x);
    EXPECT_TRUE(c.r == c.g && c.g == c.b && c.a == 255) << "grey and opaque";
    EXPECT_GE(c.r, cases[x].minGrey);
    EXPECT_LE(c.r, cases[x].maxGrey);
  }
}

}  // namespace
