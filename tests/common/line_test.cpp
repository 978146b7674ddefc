#include "common/Line.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"

namespace Plumwick {
namespace {

TEST(Line, PointsWithinATenthOfTheLastAreNotRecorded) {
  engine::Engine engine;
  Line* line = engine::Object::Create("Line")->AddComponent<Line>();
  line->UpdateLine({0, 0, 5}, true, 0.4f);
  ASSERT_TRUE(line->points);
  EXPECT_EQ(line->points->size(), 2u);  // the first point twice
  EXPECT_EQ(line->m_Scale, 0);          // recorded only from the second call on
  line->UpdateLine({0.1f, 0, 0}, true, 0.4f);   // exactly 0.1: ignored
  line->UpdateLine({0.06f, 0.07f, 9}, true, 0.4f);  // z plays no part: 0.092
  EXPECT_EQ(line->points->size(), 2u);
  EXPECT_EQ(line->m_Scale, 0.4f);
  line->UpdateLine({0.08f, 0.07f, 0}, true, 0.4f);  // 0.106
  EXPECT_EQ(line->points->size(), 3u);
}

}  // namespace
}  // namespace Plumwick
