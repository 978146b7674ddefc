// File operations: atomic replace and its failures, listing by pattern, folders, moving aside,
// and the app's folders.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/io/AppPaths.h"
#include "engine/io/Files.h"
#include "support/TestPaths.h"

using namespace engine;

namespace {

// These tests drive the file operations against a real disk, each in a temporary folder of its
// own, and compare return values, error texts and what is left in the folder. Bytes builds input
// for the byte-based writes, and EntryCount exposes stray files that reading the target would not
// show. The folder tests at the end change the environment and process-wide path settings, so each
// saves or knows the old values and puts them back before it ends.
std::vector<uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

// Counts hidden entries too, since directory_iterator leaves out only "." and "..". A count of 1
// after a write therefore means that the target stands alone, with no temporary file beside it.
long EntryCount(const std::filesystem::path& folder) {
  return std::distance(std::filesystem::directory_iterator(folder), {});
}

TEST(Files, WriteReplacesTheWholeFileAndReadGivesItBack) {
  testsupport::TempDir dir;
  const std::string path = dir.str() + "/game_manager.json";
  ASSERT_TRUE(Files::WriteAllText(path, "a much longer first version"));
  // The second text is shorter on purpose: written over the first without cutting it, the file
  // would read "shorth longer first version".
  ASSERT_TRUE(Files::WriteAllText(path, "short"));
  EXPECT_EQ(Files::ReadAllText(path), "short");
  // Zero bytes would end a C string early, and 10 and 13 are the newline characters a text mode
  // might translate.
  std::vector<uint8_t> binary{0, 255, 10, 13, 0};
  ASSERT_TRUE(Files::WriteAllBytes(path, binary));
  EXPECT_EQ(Files::ReadAllBytes(path), binary);
  ASSERT_TRUE(Files::WriteAllBytes(path, {}));
  // An empty file reads as an empty vector, which differs from the empty optional that a missing
  // file gives.
  EXPECT_EQ(Files::ReadAllBytes(path), std::vector<uint8_t>{});
  EXPECT_EQ(EntryCount(dir.path()), 1);
}

TEST(Files, ReadingWhatIsNotThereGivesNothing) {
  testsupport::TempDir dir;
  EXPECT_FALSE(Files::ReadAllBytes(dir.str() + "/missing.png"));
  EXPECT_FALSE(Files::ReadAllText(dir.str()));  // a folder
}

TEST(Files, AFailedWriteLeavesTheOldFileAndNoTemporaryFile) {
  testsupport::TempDir dir;
  const std::string path = dir.str() + "/image_full_3.png";
  ASSERT_TRUE(Files::WriteAllText(path, "old"));
  // By default SIGXFSZ kills a process that writes past its file size limit. Ignored, it lets the
  // write fail with an error that the code under test can report.
  auto old = std::signal(SIGXFSZ, SIG_IGN);
  rlimit saved{};
  getrlimit(RLIMIT_FSIZE, &saved);
  rlimit limit = saved;
  // Only the soft limit drops, so the saved value can be set again without privileges. The 1000
  // bytes below cannot fit in 16, so the write fails.
  limit.rlim_cur = 16;
  setrlimit(RLIMIT_FSIZE, &limit);
  std::string error;
  const bool written = Files::WriteAllBytes(path, std::vector<uint8_t>(1000, 1), &error);
  // Both settings belong to the whole process, so they are put back before any expectation runs; a
  // failed check then cannot leave later writes capped.
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, old);
  EXPECT_FALSE(written);
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(Files::ReadAllText(path), "old");
  EXPECT_EQ(EntryCount(dir.path()), 1);
}

TEST(Files, AWriteSweepsAwayTheLeftoversOfAWriterThatWasKilled) {
  testsupport::TempDir dir;
  const std::string target = dir.str() + "/image_full_2.png";
  // A process that has ended: its pid names no one any more.
  const pid_t gone = fork();
  // _exit ends the child at once, without running the exit handlers or flushing the output buffers
  // it inherited from the test program.
  if (gone == 0) _exit(0);
  // Until it is waited for, an ended child stays a zombie and its pid still counts as taken, so
  // the leftover would look as if its writer were alive.
  waitpid(gone, nullptr, 0);
  // Temporary names are a dot, the target's name, ".tmp", the writer's pid, a dash and a number.
  // The sweep has to read both target and pid out of that name.
  const std::string stale = dir.str() + "/.image_full_2.png.tmp" + std::to_string(gone) + "-0";
  const std::string live = dir.str() + "/.image_full_2.png.tmp1-0";  // pid 1 is always alive
  const std::string other = dir.str() + "/.image_full_3.png.tmp" + std::to_string(gone) + "-0";
  for (const auto& path : {stale, live, other}) ASSERT_TRUE(Files::WriteAllText(path, "half"));
  ASSERT_TRUE(Files::WriteAllText(target, "whole"));
  EXPECT_FALSE(Files::Exists(stale));
  EXPECT_TRUE(Files::Exists(live)) << "a writer still running keeps its file";
  EXPECT_TRUE(Files::Exists(other)) << "only this target's leftovers go";
  EXPECT_EQ(*Files::ReadAllText(target), "whole");
}

TEST(Files, WritesThatCannotHappenSayWhy) {
  testsupport::TempDir dir;
  std::string error;
  EXPECT_FALSE(Files::WriteAllBytes(dir.str() + "/no/such/folder/file.png", Bytes("x"), &error));
  // The missing parent folders are not made for the caller, and the message names the path that
  // could not be written.
  EXPECT_NE(error.find("no/such/folder"), std::string::npos);
  ASSERT_TRUE(Files::CreateDirectory(dir.str() + "/MyCreation"));
  // Emptied so that the last check sees the text of the second failure, not what the first one
  // left.
  error.clear();
  EXPECT_FALSE(Files::WriteAllBytes(dir.str() + "/MyCreation", Bytes("x"), &error));
  EXPECT_TRUE(Files::DirectoryExists(dir.str() + "/MyCreation"));
  EXPECT_FALSE(error.empty());
}

TEST(Files, ListMatchesThePatternSortedAndSkipsFoldersAndHiddenFiles) {
  testsupport::TempDir dir;
  for (const char* name : {"image_full_3.png", "image_empty_1.png", "image_full_10.png", "notes.txt",
                           ".image_full_3.png.tmp1-2"})
    ASSERT_TRUE(Files::WriteAllText(dir.str() + "/" + name, "x"));
  ASSERT_TRUE(Files::CreateDirectory(dir.str() + "/folder.png"));
  // The order is by character, not by number: "10" comes before "3" because '1' sorts before '3'.
  // The folder matches the pattern too, yet is left out.
  EXPECT_EQ(Files::List(dir.str(), "*.png"),
            (std::vector<std::string>{"image_empty_1.png", "image_full_10.png", "image_full_3.png"}));
  EXPECT_EQ(Files::List(dir.str(), "image_full_*").size(), 2u);
  // Without a pattern, the four visible files are listed; the dot file and folder.png are not.
  EXPECT_EQ(Files::List(dir.str()).size(), 4u);
  EXPECT_TRUE(Files::List(dir.str() + "/missing").empty());
}

TEST(Files, FoldersAreMadeWithTheirParentsAndDeletedWithTheirContent) {
  testsupport::TempDir dir;
  const std::string nested = dir.str() + "/SaveFiles/levels/7";
  EXPECT_TRUE(Files::CreateDirectory(nested));
  EXPECT_TRUE(Files::CreateDirectory(nested)) << "already there is fine";
  ASSERT_TRUE(Files::WriteAllText(nested + "/7.json", "{}"));
  EXPECT_FALSE(Files::Delete(nested)) << "Delete is for files";
  EXPECT_TRUE(Files::Delete(nested + "/7.json"));
  EXPECT_FALSE(Files::Delete(nested + "/7.json"));
  EXPECT_TRUE(Files::DeleteDirectory(dir.str() + "/SaveFiles"));
  EXPECT_FALSE(Files::DirectoryExists(dir.str() + "/SaveFiles"));
}

// A second bad file once replaced the first kept copy. Each is kept under its own number,
// the newest kKeptAside of them, whatever else lies beside them.
TEST(Files, MoveAsideKeepsEachCopyUnderItsOwnNumberUpToTheBound) {
  testsupport::TempDir dir;
  const std::string path = dir.str() + "/settings.json";
  ASSERT_TRUE(Files::WriteAllText(path + ".corrupt", "from an older version"));
  ASSERT_TRUE(Files::WriteAllText(path + ".corrupt.notes", "a parent's notes"));
  // Two more than are kept, so exactly copies 1 and 2 must have gone by the end.
  const int copies = Files::kKeptAside + 2;
  for (int i = 1; i <= copies; ++i) {
    ASSERT_TRUE(Files::WriteAllText(path, "copy " + std::to_string(i)));
    // Numbers keep rising after old copies are dropped, and neither the bare ".corrupt" file nor
    // ".corrupt.notes" shifts the count.
    EXPECT_EQ(Files::MoveAside(path, ".corrupt"), path + ".corrupt." + std::to_string(i));
    EXPECT_FALSE(Files::Exists(path));
  }
  for (int i = 1; i <= copies; ++i) {
    const auto text = Files::ReadAllText(path + ".corrupt." + std::to_string(i));
    if (i <= copies - Files::kKeptAside) EXPECT_FALSE(text) << i << " is past the bound";
    else EXPECT_EQ(text, "copy " + std::to_string(i));
  }
  EXPECT_EQ(Files::ReadAllText(path + ".corrupt"), "from an older version");
  EXPECT_EQ(Files::ReadAllText(path + ".corrupt.notes"), "a parent's notes");
  EXPECT_FALSE(Files::MoveAside(path, ".corrupt")) << "nothing to move";
}

// The folder name is the app's, given to the engine; before that, the program's file name.
TEST(AppPaths, TheDataFolderFollowsXdgThenHome) {
  const char* oldXdg = std::getenv("XDG_DATA_HOME");
  // Copied at once, because the setenv calls below may invalidate the pointer getenv returned.
  // Later the pointer only tells whether the variable was set at all.
  const std::string savedXdg = oldXdg ? oldXdg : "";
  ::setenv("XDG_DATA_HOME", "/tmp/xdg/", 1);
  // No name has been given yet, so this relies on the test program's file being called
  // engine_tests. The trailing slash of the variable is not doubled.
  EXPECT_EQ(AppPaths::DefaultDataFolder(), "/tmp/xdg/engine_tests");
  AppPaths::SetAppFolderName("sketchbook");
  EXPECT_EQ(AppPaths::DefaultDataFolder(), "/tmp/xdg/sketchbook");
  ::setenv("XDG_DATA_HOME", "relative/ignored", 1);
  // A relative XDG path is ignored, so the data folder falls back to the one under the home
  // folder.
  const std::string home = std::getenv("HOME") ? std::getenv("HOME") : ".";
  EXPECT_EQ(AppPaths::DefaultDataFolder(), home + "/.local/share/sketchbook");
  EXPECT_EQ(AppPaths::DefaultCacheFolder(), home + "/.cache/sketchbook");
  AppPaths::SetAppFolderName("engine_tests");
  if (oldXdg) ::setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
  else ::unsetenv("XDG_DATA_HOME");
}

TEST(AppPaths, SetFoldersLoseTheirTrailingSlash) {
  // These folders are shared by the whole process, so the values found here go back at the end for
  // the tests that follow.
  const std::string data = AppPaths::persistentDataPath();
  const std::string assets = AppPaths::assetsPath();
  AppPaths::SetDataFolder("/data/plumwick/");
  AppPaths::SetAssetsFolder("/opt/assets//");
  EXPECT_EQ(AppPaths::persistentDataPath(), "/data/plumwick");
  EXPECT_EQ(AppPaths::assetsPath(), "/opt/assets");
  // filename() is empty for a path that ends in a slash, so this also shows that the default
  // folder has none.
  EXPECT_EQ(std::filesystem::path(AppPaths::DefaultAssetsFolder()).filename(), "assets");
  AppPaths::SetDataFolder(data);
  AppPaths::SetAssetsFolder(assets);
}

}  // namespace
