#pragma once
// A grown-up answering the grown-up gate that shows: its sum's two digits, pressed in code or
// clicked on the pad of the running app.
#include <gtest/gtest.h>

#include <string>

#include "support/AppHarness.h"
#include "ui/GrownUpGate.h"

namespace testsupport {

inline void AnswerGate() {
  Plumwick::GrownUpGate* gate = Plumwick::GrownUpGate::current();
  ASSERT_TRUE(gate) << "no grown-up gate shows";
  const int answer = gate->answer();
  gate->Press(answer / 10);
  gate->Press(answer % 10);
}

inline void AnswerGate(AppHarness& app) {
  Plumwick::GrownUpGate* gate = Plumwick::GrownUpGate::current();
  ASSERT_TRUE(gate) << "no grown-up gate shows";
  const int answer = gate->answer();
  app.Click("GrownUpGate/Digit " + std::to_string(answer / 10));
  app.Click("GrownUpGate/Digit " + std::to_string(answer % 10));
}

}  // namespace testsupport
