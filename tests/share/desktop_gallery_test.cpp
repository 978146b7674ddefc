// The desktop gallery: the pictures folder as the XDG settings give it, pictures written
// whole into their album without replacing one, and names that cannot leave the album.
#include "platform/DesktopMediaGallery.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "share/ShareTestSupport.h"
#include "support/TestPaths.h"

using namespace Plumwick;
using namespace sharetest;

namespace {

// Exercises DesktopMediaGallery on real temporary folders: saving a picture into an album,
// refusing names, reporting failures and finding the pictures folder. SaveImage takes bytes, an
// album and a name without extension, and gives back the written path or nothing plus a reason in
// the error string. The content is plain text because the gallery stores bytes without looking
// into them. PicturesFolder reads environment variables and a settings file, so that test sets
// both anew for each case.
std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

class DesktopMediaGalleryTest : public ::testing::Test {
 protected:
  // Declared first because members are built in order: the pictures path is made from temp, and
  // the gallery from that path.
  testsupport::TempDir temp;
  fs::path pictures = temp.path() / "Pictures";
  DesktopMediaGallery gallery{pictures.string()};
};

TEST_F(DesktopMediaGalleryTest, SavesIntoTheAlbumFolderWithoutReplacingAPicture) {
  std::string error;
  const auto first = gallery.SaveImage(Bytes("first"), "My Art", "My Art 01-05-09_04-03-25", &error);
  ASSERT_TRUE(first) << error;
  EXPECT_EQ(*first, (pictures / "My Art" / "My Art 01-05-09_04-03-25.png").string());
  // Same album and name again: the number goes before the extension, giving "... (2).png", and the
  // first file keeps its content.
  const auto second = gallery.SaveImage(Bytes("second"), "My Art", "My Art 01-05-09_04-03-25", &error);
  ASSERT_TRUE(second) << error;
  EXPECT_EQ(*second, (pictures / "My Art" / "My Art 01-05-09_04-03-25 (2).png").string());
  EXPECT_EQ(ReadFile(*first), "first");
  EXPECT_EQ(ReadFile(*second), "second");
  EXPECT_EQ(Entries(pictures / "My Art").size(), 2u) << "no temporary file is left behind";
}

TEST_F(DesktopMediaGalleryTest, NamesThatWouldLeaveTheAlbumAreRefused) {
  struct Case { const char* album; const char* name; };
  // An empty part is refused as well as one that climbs. "x/../.." steps into x, back to Pictures
  // and then out to its parent, so looking only at how the name begins would miss it.
  const Case cases[] = {{"My Art", "../escaped"}, {"My Art", "a/b"}, {"My Art", ".."}, {"My Art", ""},
                        {"..", "picture"},        {"x/../..", "picture"}, {"", "picture"}};
  for (const Case& c : cases) {
    // A fresh string for each case, so a reason left by an earlier refusal cannot pass for this
    // one.
    std::string error;
    EXPECT_FALSE(gallery.SaveImage(Bytes("x"), c.album, c.name, &error)) << c.album << " / " << c.name;
    EXPECT_FALSE(error.empty());
  }
  // Not even the Pictures folder exists afterwards, so names are checked before a folder is made.
  EXPECT_EQ(Entries(temp.path()), std::vector<std::string>{}) << "nothing was written anywhere";
}

TEST_F(DesktopMediaGalleryTest, AnAlbumThatCannotBeMadeFailsWithAReason) {
  WriteFile(pictures / "My Art", "a file where the album should be");
  std::string error;
  EXPECT_FALSE(gallery.SaveImage(Bytes("x"), "My Art", "picture", &error));
  EXPECT_NE(error.find("My Art"), std::string::npos) << error;
  EXPECT_EQ(ReadFile(pictures / "My Art"), "a file where the album should be");
}

TEST(PicturesFolderTest, FollowsTheXdgSettingsElsePictures) {
  testsupport::TempDir home;
  const std::string h = home.str();
  // In order: the XDG_PICTURES_DIR variable, the settings folder below home (null for .config),
  // the text of user-dirs.dirs, and the folder expected.
  struct Case { const char* direct; const char* configHome; std::string userDirs; std::string want; };
  // An absolute variable wins over the file, and a relative one is passed over. In the file,
  // comments and leading blanks are skipped and backslash escapes undone, so \$1 becomes $1. A
  // relative value or $HOMEBOY, which merely begins like $HOME, counts as no setting and leaves
  // home's Pictures.
  const Case cases[] = {
      {"/srv/shared pictures", nullptr, "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", "/srv/shared pictures"},
      {"relative/ignored", nullptr, "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", h + "/Bilder"},
      {nullptr, nullptr, "# comment\nXDG_MUSIC_DIR=\"$HOME/Music\"\n  XDG_PICTURES_DIR=\"/data/Fotos\"\n", "/data/Fotos"},
      {nullptr, nullptr, "XDG_PICTURES_DIR=\"$HOME/My \\\"Pics\\\" \\$1\"\n", h + "/My \"Pics\" $1"},
      {nullptr, nullptr, "XDG_PICTURES_DIR=\"Pictures\"\nXDG_PICTURES_DIR=\"$HOMEBOY\"\n", h + "/Pictures"},
      {nullptr, nullptr, "", h + "/Pictures"},
      {nullptr, "elsewhere", "XDG_PICTURES_DIR=\"$HOME/Elsewhere\"\n", h + "/Elsewhere"},
  };
  for (const Case& c : cases) {
    const fs::path config = c.configHome ? home.path() / c.configHome : home.path() / ".config";
    // Both possible settings folders are emptied, so a case cannot read the file of the one before
    // it.
    fs::remove_all(home.path() / ".config");
    fs::remove_all(home.path() / "elsewhere");
    WriteFile(config / "user-dirs.dirs", c.userDirs);
    ScopedEnv homeVar("HOME", h.c_str());
    ScopedEnv direct("XDG_PICTURES_DIR", c.direct);
    ScopedEnv configHome("XDG_CONFIG_HOME", c.configHome ? config.c_str() : nullptr);
    EXPECT_EQ(DesktopMediaGallery::PicturesFolder(), c.want) << c.userDirs;
  }
  // Without a home there is nothing to build a folder from: the result is empty, and a gallery on
  // an empty folder refuses to save and gives a reason.
  ScopedEnv noHome("HOME", nullptr);
  ScopedEnv noDirect("XDG_PICTURES_DIR", nullptr);
  ScopedEnv noConfig("XDG_CONFIG_HOME", nullptr);
  EXPECT_EQ(DesktopMediaGallery::PicturesFolder(), "");
  std::string error;
  EXPECT_FALSE(DesktopMediaGallery("").SaveImage(Bytes("x"), "My Art", "picture", &error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
