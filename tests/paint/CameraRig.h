#pragma once
// What the zoom and drag tests stand on: a 1080 x 1920 screen, the main camera at
// (0, 0, -10) with size 5, and a DrawManager in the zoom state (never started: only its
// mode and UI test are used). Each test adds the camera component it is about.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "paint/DrawManager.h"

class CameraRigTest : public ::testing::Test {
 protected:
  static constexpr float kStep = 0.02f;

  void SetUp() override {
    engine::Input::state() = engine::InputState{};
    engine::Screen::SetSizeWithoutDevice(1080, 1920);
    engine::Object* eye = engine::Object::Create("Main Camera");
    eye->tag = "MainCamera";
    eye->localPosition = {0, 0, -10};
    camera = eye->AddComponent<engine::Camera>();
    engine::Object* paint = engine::Object::Create("DrawManager");
    paint->SetActive(false);
    draw = paint->AddComponent<Plumwick::DrawManager>();
    draw->tools.mode = Plumwick::PaintToolState::Mode::Zoom;
    Plumwick::DrawManager::instance = draw;
  }
  void Frame(int count = 1) {
    for (int i = 0; i < count; ++i) {
      engine.BeginFrame(kStep);
      engine.EndFrame();
      engine::Input::state().BeginFrame();
    }
  }

  engine::Engine engine;
  engine::Camera* camera = nullptr;
  Plumwick::DrawManager* draw = nullptr;
};
