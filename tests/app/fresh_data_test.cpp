// --fresh-data once emptied whatever folder --data-dir named: a mistyped --data-dir ~ wiped a
// home folder. It now refuses a folder holding anything that is not the app's, touching
// nothing, and empties one that holds only the app's own files.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/FreshData.h"
#include "engine/io/Files.h"
#include "support/TestPaths.h"

namespace {

namespace fs = std::filesystem;

// Creates the parent folders first, so names such as SaveFiles/levels/pond.json can be passed as
// they are. The assertions need a void function, and a failing one leaves only this helper, not
// the calling test.
void Write(const fs::path& file, const std::string& text) {
  ASSERT_TRUE(engine::Files::CreateDirectory(file.parent_path().string()));
  ASSERT_TRUE(engine::Files::WriteAllText(file.string(), text));
}

// Files the app may own, at the top level and in nested folders. The first test puts a stranger
// among them, the second leaves them alone in the folder.
const char* const kAppFiles[] = {"settings.json", "settings.json.corrupt.2", "24-12-2026_16:36:11_My Shared Art.png",
                                 "MyCreation/image_full_1.png",
                                 "SaveFiles/levels/pond.json", "cache/share/01-01-2025_10:00:00_My Shared Art.png"};

// Runs the whole app headless for zero seconds and returns its exit status: 2 when the folder is
// refused, 0 when the run went ahead.
int RunFresh(const fs::path& folder) {
  return Plumwick::App::Main({"--headless", "--fixed-dt", "0.02", "--quit-after", "0", "--data-dir", folder.string(), "--assets", testsupport::AssetsDir().string(),
                              "--fresh-data"});
}

TEST(FreshData, AFolderWithAnythingButTheAppsFilesIsRefusedAndLeftWhole) {
  struct Case { const char* stranger; bool isLink; };
  const Case cases[] = {{"family_photo.png", false}, {"Documents/letter.txt", false}, {".bashrc", false},
                        {"MyCreation", true}};  // a link to a folder elsewhere is not the app's folder
  for (const Case& c : cases) {
    testsupport::TempDir home;
    const fs::path data = home.path() / "home";
    // In the link case the app's files under MyCreation are left out, because writing them would
    // create a real folder where the link has to go.
    for (const char* file : kAppFiles)
      if (!(c.isLink && std::string(file).starts_with(c.stranger))) Write(data / file, "app");
    if (c.isLink) {
      Write(home.path() / "elsewhere" / "keep.txt", "not the app's");
      fs::create_directory_symlink(home.path() / "elsewhere", data / c.stranger);
    } else {
      Write(data / c.stranger, "a family's");
    }
    std::string error;
    EXPECT_FALSE(Plumwick::EmptyDataFolder(data.string(), error)) << c.stranger;
    // The error names the top-level entry only: for Documents/letter.txt it must say that the
    // folder holds Documents.
    EXPECT_NE(error.find(std::string("it holds ") + fs::path(c.stranger).begin()->string()), std::string::npos) << error;
    // The same refusal through the command line; the checks after it cover both attempts.
    EXPECT_EQ(RunFresh(data), 2) << c.stranger;
    EXPECT_TRUE(fs::exists(data / c.stranger)) << c.stranger;
    EXPECT_TRUE(fs::exists(data / "settings.json")) << c.stranger << ": nothing is removed";
    if (c.isLink) {
      EXPECT_TRUE(fs::exists(home.path() / "elsewhere" / "keep.txt"));
    }
  }
}

TEST(FreshData, AFolderOfOnlyTheAppsFilesIsEmptiedAndTheRunGoesOn) {
  testsupport::TempDir dir;
  const fs::path data = dir.path() / "data";
  for (const char* file : kAppFiles) Write(data / file, "old run");
  EXPECT_EQ(RunFresh(data), 0);
  for (const char* file : kAppFiles) {
    // The run writes a new settings.json, so that file exists again and is judged by its content
    // below.
    if (std::string(file) != "settings.json") {
      EXPECT_FALSE(fs::exists(data / file)) << file;
    }
  }
  EXPECT_NE(engine::Files::ReadAllText((data / "settings.json").string()), "old run") << "a first-run store";
  // A folder that does not exist yet counts as empty and is no error.
  EXPECT_EQ(RunFresh(dir.path() / "not yet made"), 0);
}

}  // namespace
