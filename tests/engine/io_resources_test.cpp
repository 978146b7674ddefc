// Resources by path, prefabs by name, asynchronous loads published on a later frame, and
// "file://" texture requests, including the ones that must fail.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/io/AppPaths.h"
#include "engine/io/Files.h"
#include "engine/io/ResourceLoader.h"
#include "engine/io/Resources.h"
#include "engine/io/TextureRequest.h"
#include "engine/render/Png.h"
#include "engine/render/Texture.h"
#include "support/TestPaths.h"

using namespace engine;

namespace {

// Loads files and prefabs from a temporary assets folder, both at once and through a
// ResourceLoader that publishes finished work during a frame. The fixture fills the folder with
// good and broken files and points AppPaths at it; tests then ask through Resources or
// TextureRequest and run frames until the request has finished. The picture made here has unequal
// sides and marks two opposite corners, so swapped sides or a flipped image would show.
Image Checker() {
  Image image(3, 2);
  image.SetPixel(0, 0, {255, 0, 0, 255});
  image.SetPixel(2, 1, {0, 0, 255, 128});
  return image;
}

class ResourcesTest : public ::testing::Test {
 protected:
  ResourcesTest() : savedAssets(AppPaths::assetsPath()) {
    AppPaths::SetAssetsFolder(assets.str());
    Files::CreateDirectory(assets.str() + "/pictures");
    Files::WriteAllText(assets.str() + "/catalog.json", "{\"pictures\": 3}");
    Files::WriteAllBytes(assets.str() + "/pictures/full_0.png", EncodePng(Checker()));
    // Starts with the first bytes of a PNG signature but holds no picture, so the file can be read
    // and only decoding it fails.
    Files::WriteAllText(assets.str() + "/pictures/broken.png", "\x89PNG but not really");
  }
  ~ResourcesTest() override {
    // The assets folder and the registered prefabs outlive the fixture, and would otherwise leak
    // into the next test.
    AppPaths::SetAssetsFolder(savedAssets);
    Resources::ClearPrefabs();
  }
  void Frame() {
    engine.BeginFrame(0.02f);
    engine.EndFrame();
  }
  // Frames until the load is published; the worker is real, so this may take a few.
  template <class Request>
  int FramesUntilDone(const Request& request) {
    int frames = 0;
    // Gives up after 2000 frames without failing the test, so callers still have to check that the
    // request is done. The sleep gives the worker real time, which simulated frames do not.
    while (!request->Finished() && frames < 2000) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      Frame();
      ++frames;
    }
    return frames;
  }

  // The order of these members counts. The loader goes first, while its engine still stands, and
  // the assets folder goes only after both.
  std::string savedAssets;
  testsupport::TempDir assets;
  Engine engine;
  ResourceLoader loader{engine};
};

TEST_F(ResourcesTest, SynchronousLoadsReadFromTheAssetsFolder) {
  EXPECT_EQ(Resources::PathOf("catalog.json"), assets.str() + "/catalog.json");
  EXPECT_EQ(Resources::LoadText("catalog.json"), "{\"pictures\": 3}");
  EXPECT_EQ(Resources::LoadBytes("catalog.json")->size(), 15u);
  const TextureHandle texture = Resources::LoadTexture("pictures/full_0.png");
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->width(), 3);
  EXPECT_EQ(texture->height(), 2);
  // PNG files store the top row first, so encoding and decoding must each turn the rows over. If
  // one of them did not, red would turn up at (0, 1).
  EXPECT_EQ(texture->image().GetPixel(0, 0), (Color32{255, 0, 0, 255})) << "row 0 stays the bottom row";
  // Half-transparent blue keeps its full 255. Colours multiplied by alpha on the way would come
  // back as about 128.
  EXPECT_EQ(texture->image().GetPixel(2, 1), (Color32{0, 0, 255, 128}));
  EXPECT_FALSE(Resources::LoadText("missing.json"));
  EXPECT_FALSE(Resources::LoadTexture("pictures/broken.png"));
  EXPECT_FALSE(Resources::LoadAudioClip("sounds/missing.wav"));
}

// Asks in Update, before the loader's poll of the same frame.
class Asker : public Component {
 public:
  std::shared_ptr<ResourceRequest<std::string>> text;
  std::shared_ptr<ResourceRequest<Prefab>> prefab;

 protected:
  void Update() override {
    // Asks once only; otherwise each frame would replace both requests with new ones that are not
    // done.
    if (text) return;
    text = Resources::LoadTextAsync("catalog.json");
    prefab = Resources::LoadPrefabAsync("ImageManager");
  }
};

TEST_F(ResourcesTest, AnAsyncLoadIsNeverDoneInTheFrameItWasAskedFor) {
  loader.SetDeterministic(true);
  Resources::RegisterPrefab("ImageManager", Prefab{"", [](Object* parent) { return Object::Create("m", parent); }});
  auto* asker = Object::Create("splash")->AddComponent<Asker>();
  // Update asks during this frame and the loader polls later in it, so even work that is already
  // finished has to be held over.
  Frame();
  ASSERT_TRUE(asker->text);
  EXPECT_FALSE(asker->text->isDone());
  EXPECT_FALSE(asker->prefab->isDone());
  EXPECT_EQ(asker->text->progress(), 0);
  Frame();
  EXPECT_TRUE(asker->text->isDone()) << "deterministic: published on exactly the next frame";
  EXPECT_TRUE(asker->prefab->isDone());
  EXPECT_TRUE(asker->text->succeeded());
  EXPECT_EQ(asker->text->progress(), 1);
  EXPECT_EQ(asker->text->asset(), "{\"pictures\": 3}");
  EXPECT_EQ(loader.pendingCount(), 0u);
}

TEST_F(ResourcesTest, AsyncLoadsDeliverTheirAssetOrAnError) {
  auto text = Resources::LoadTextAsync("catalog.json");
  auto bytes = Resources::LoadBytesAsync("missing.bin");
  auto texture = Resources::LoadTextureAsync("pictures/full_0.png");
  auto broken = Resources::LoadTextureAsync("pictures/broken.png");
  auto clip = Resources::LoadAudioClipAsync("missing.wav");
  FramesUntilDone(clip);  // loads run in order; the last one done means all are
  FramesUntilDone(text);
  EXPECT_EQ(text->asset(), "{\"pictures\": 3}");
  // A load that fails still finishes: it carries an error, and its asset can be read as an empty
  // value.
  EXPECT_FALSE(bytes->succeeded());
  EXPECT_TRUE(bytes->asset().empty());
  EXPECT_NE(bytes->error().find("missing.bin"), std::string::npos);
  ASSERT_TRUE(texture->asset());
  EXPECT_EQ(texture->asset()->width(), 3);
  EXPECT_TRUE(broken->isDone());
  EXPECT_FALSE(broken->asset());
  EXPECT_FALSE(broken->error().empty());
  EXPECT_FALSE(clip->asset());
}

TEST_F(ResourcesTest, PrefabsAreFoundByNameAndAnAsyncPrefabLoadTakesOneFrame) {
  Resources::RegisterPrefab("ImageManager", Prefab{"", [](Object* parent) { return Object::Create("ImageManager", parent); }});
  EXPECT_TRUE(Resources::LoadPrefab("ImageManager"));
  EXPECT_EQ(Resources::LoadPrefab("ImageManager").name, "ImageManager");
  EXPECT_FALSE(Resources::LoadPrefab("Nothing"));

  auto found = Resources::LoadPrefabAsync("ImageManager");
  auto missing = Resources::LoadPrefabAsync("Nothing");
  EXPECT_FALSE(found->isDone());
  // One frame is enough without any sleep, even though deterministic mode is off here.
  Frame();
  EXPECT_TRUE(found->isDone());
  EXPECT_TRUE(found->asset());
  EXPECT_TRUE(missing->isDone());
  // A name that was not registered ends like any other load, done but with an empty prefab, so a
  // caller must look at the asset and not only at isDone().
  EXPECT_FALSE(missing->asset()) << "a load that produced nothing";
  Object* made = Object::Instantiate(found->asset());
  ASSERT_TRUE(made);
  EXPECT_EQ(made->name, "ImageManager");
}

class Reloader : public Component {
 public:
  std::string path;
  bool called = false;
  TextureHandle received;
  Routine LoadSavedImage() {
    // Kept in a local because the result is read from the request after the wait.
    auto request = TextureRequest::Get("file://" + path);
    co_await request;
    // Set on success and failure alike, so the test can tell a request that failed from a routine
    // that never resumed.
    called = true;
    received = request->succeeded() ? request->texture() : nullptr;
  }
};

TEST_F(ResourcesTest, ARoutineAwaitsAFileTextureRequest) {
  testsupport::TempDir data;
  const std::string path = data.str() + "/image_full_3.png";
  ASSERT_TRUE(Files::WriteAllBytes(path, EncodePng(Checker())));
  auto* reloader = Object::Create("DrawManager")->AddComponent<Reloader>();
  // Set before the routine is made, because the routine builds its URL from it.
  reloader->path = path;
  reloader->StartRoutine(reloader->LoadSavedImage());
  for (int i = 0; i < 2000 && !reloader->called; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    Frame();
  }
  ASSERT_TRUE(reloader->called);
  ASSERT_TRUE(reloader->received);
  EXPECT_EQ(reloader->received->image().GetPixel(2, 1), (Color32{0, 0, 255, 128}));
}

struct FailingUrl {
  // Becomes part of the test's name through the function given at the end of the list, so it must
  // be unique and hold only letters, digits and underscores.
  const char* name;
  std::string url;
};

class TextureRequestFailure : public ResourcesTest, public ::testing::WithParamInterface<FailingUrl> {};

TEST_P(TextureRequestFailure, EndsWithAnErrorAndNoTexture) {
  const std::string& url = GetParam().url;
  // The temporary folder is not known when the parameter list is built, so BROKEN is turned into
  // the broken picture's URL only here, inside the running test.
  auto request = TextureRequest::Get(url == "BROKEN" ? "file://" + assets.str() + "/pictures/broken.png" : url);
  FramesUntilDone(request);
  // Stops here if the wait gave up, since an unfinished request says nothing about how failures
  // end.
  ASSERT_TRUE(request->isDone());
  EXPECT_FALSE(request->succeeded());
  EXPECT_FALSE(request->texture());
  EXPECT_FALSE(request->error().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Urls, TextureRequestFailure,
    ::testing::Values(FailingUrl{"MissingFile", "file:///no/such/folder/image_full_3.png"},
                      FailingUrl{"CorruptFile", "BROKEN"},
                      FailingUrl{"Web", "https://example.org/image.png"},
                      FailingUrl{"NoScheme", "/tmp/image.png"},
                      FailingUrl{"SchemeOnly", "file://"},
                      FailingUrl{"Empty", ""}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(TextureRequestUrl, OnlyFileUrlsGiveAPath) {
  // The path is what follows the two slashes, so an absolute path makes three in a row. The space
  // passes through as it is.
  EXPECT_EQ(TextureRequest::FilePathOf("file:///home/a b/x.png"), "/home/a b/x.png");
  // The scheme is matched without regard to case, but both slashes must be there, as the last
  // check shows.
  EXPECT_EQ(TextureRequest::FilePathOf("FILE:///x.png"), "/x.png");
  EXPECT_EQ(TextureRequest::FilePathOf("http://x/y.png"), std::nullopt);
  EXPECT_EQ(TextureRequest::FilePathOf("file:/x.png"), std::nullopt);
}

TEST(ResourceLoaderLifetime, GoingWithLoadsInFlightIsSafe) {
  Engine engine;
  std::shared_ptr<ResourceRequest<std::string>> request;
  {
    ResourceLoader loader(engine);
    // Only the last request is kept, so the loader is left with many loads whose callers have
    // already let go of them.
    for (int i = 0; i < 50; ++i) request = Resources::LoadTextAsync("whatever.txt");
  }
  EXPECT_FALSE(ResourceLoader::Exists());
  // The engine outlives the loader, so this frame also shows that the loader's poll is no longer
  // called after it has gone.
  engine.BeginFrame(0.02f);
  engine.EndFrame();
  EXPECT_FALSE(request->isDone()) << "never published once its loader is gone";
}

}  // namespace
