// An empty Ref stops the program with its type when it is dereferenced, instead of reading
// through a null pointer.
#include <gtest/gtest.h>

#include <cstdio>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"

using namespace engine;

namespace {

class Light : public Component {
 public:
  int brightness = 3;
};

TEST(RefDeathTest, DereferencingAnEmptyRefStopsWithItsType) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(
      {
        Ref<Light> never;
        std::printf("%d\n", never->brightness);
      },
      "Ref<.*Light> dereferenced while empty");
  EXPECT_DEATH(
      {
        Engine engine;
        Ref<Object> gone = Object::Create("gone");
        Object::Destroy(gone.get());
        engine.EndFrame();
        std::printf("%s\n", (*gone).name.c_str());
      },
      "Ref<engine::Object> dereferenced while empty: it was never set, or what it pointed to was destroyed");
}

}  // namespace
