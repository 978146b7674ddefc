/*
 * Checks that a stroke material works as a fixed set of named, typed slots. The first test fills
 * the slots and reads them back; textures must return as the same pointers, not as copies. The
 * second offers wrong names and wrong kinds, which must return false and leave the slots as they
 * were.
 */
#include "paint/StrokeMaterial.h"

#include <gtest/gtest.h>

namespace {

using Plumwick::StrokeMaterial;

TEST(StrokeMaterial, HoldsExactlyTheStrokeValues) {
  StrokeMaterial material;
  Plumwick::RegionMask mask(4, 4);
  Plumwick::OutlinePicture outline(engine::Image(4, 4), 10.f);
  engine::Image brush(2, 2), pattern(3, 3);
  EXPECT_TRUE(material.SetTexture("_MaskTex", &mask));
  EXPECT_TRUE(material.SetTexture("_OutlineTex", &outline));
  EXPECT_TRUE(material.SetTexture("_BrushTex", &brush));
  EXPECT_TRUE(material.SetTexture("_PatterneTex", &pattern));
  // Each slot gets different numbers, so a value stored under a neighbour's name would show up on
  // reading.
  EXPECT_TRUE(material.SetVector("_FirstPos", {1, 2, 0, 0}));
  EXPECT_TRUE(material.SetVector("_From", {3, 4, 0, 0}));
  EXPECT_TRUE(material.SetVector("_To", {5, 6, 0, 0}));
  EXPECT_TRUE(material.SetVector("_Size", {7, 8, 0, 0}));
  EXPECT_TRUE(material.SetColor("_Color", {0.5f, 0.25f, 1, 1}));
  EXPECT_TRUE(material.SetFloat("_Rad", 15));
  EXPECT_TRUE(material.SetFloat("_Rotation", 270));
  EXPECT_TRUE(material.SetFloat("_PlayMode", 4));

  EXPECT_EQ(material.GetMask("_MaskTex"), &mask);
  EXPECT_EQ(material.GetOutline("_OutlineTex"), &outline);
  EXPECT_EQ(material.GetImage("_BrushTex"), &brush);
  EXPECT_EQ(material.GetImage("_PatterneTex"), &pattern);
  EXPECT_EQ(material.GetVector("_FirstPos"), (engine::Vec4{1, 2, 0, 0}));
  EXPECT_EQ(material.GetVector("_From"), (engine::Vec4{3, 4, 0, 0}));
  EXPECT_EQ(material.GetVector("_To"), (engine::Vec4{5, 6, 0, 0}));
  EXPECT_EQ(material.GetVector("_Size"), (engine::Vec4{7, 8, 0, 0}));
  EXPECT_EQ(material.GetColor("_Color"), (engine::Color{0.5f, 0.25f, 1, 1}));
  EXPECT_EQ(material.GetFloat("_Rad"), 15);
  EXPECT_EQ(material.GetFloat("_Rotation"), 270);
  EXPECT_EQ(material.GetFloat("_PlayMode"), 4);
}

TEST(StrokeMaterial, IgnoresUnknownNamesAndWrongKinds) {
  StrokeMaterial material;
  // A known 3 goes in first, so that the refused 9s below would be noticed if they reached the
  // slot.
  material.SetFloat("_Rad", 3);
  engine::Image texture(2, 2);
  EXPECT_FALSE(material.SetFloat("_Radius", 9));
  EXPECT_FALSE(material.SetVector("_Rad", {9, 9, 9, 9}));
  // The name is right but the slot takes a RegionMask, so a plain image is refused and GetMask
  // stays null.
  EXPECT_FALSE(material.SetTexture("_MaskTex", &texture));
  EXPECT_FALSE(material.SetTexture("_PatternTex", &texture));
  EXPECT_EQ(material.GetFloat("_Rad"), 3);
  EXPECT_EQ(material.GetMask("_MaskTex"), nullptr);
  EXPECT_EQ(material.GetImage("_PatterneTex"), nullptr);
  // Reading an unknown name gives 0 rather than failing.
  EXPECT_EQ(material.GetFloat("_Radius"), 0);
}

}  // namespace
