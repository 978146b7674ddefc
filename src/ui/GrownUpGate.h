#pragma once
// The grown-up gate: before anything leaves the app (a share target, a link) or changes what
// the child sees (the parents' corner), a sum of two numbers drawn large, answered on a big
// number pad. No word to read: a child of 3 to 8 does not get through by tapping, an adult
// does in two seconds. Two digits make an answer: the right one closes the gate and runs
// what was asked for; a wrong one shakes the card and asks a new sum. Escape, the close
// button or a tap beside the card closes the gate and nothing happens; while it shows,
// nothing behind it takes a tap or Escape.
//
// Objects: "GrownUpGate" (its own overlay canvas) / "Backdrop", "Card" / "Question",
// "Slot 0", "Slot 1", "Digit 0" ... "Digit 9", "Close". Only one shows at a time. The sums
// come from the run's seed, one after the other, so a scripted run meets the same ones.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Text;
}

namespace Plumwick {

class GrownUpGate : public engine::Component {
 public:
  static GrownUpGate* Ask(std::function<void()> onPassed);
  // The link, once a grown-up has passed the gate.
  static void OpenLink(const std::string& link);
  // The link for a grown-up already past the gate. When nothing here can open it, a toast
  // says so: the parent who asked for a page is never left with no answer.
  static void OpenPassed(const std::string& link);
  static GrownUpGate* current() { return current_.get(); }

  int answer() const { return left_ + right_; }
  // What the buttons do.
  void Press(int digit);
  void Cancel();

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  void Build();
  void NewSum();
  void ShowEntry();
  void Close();

  static inline engine::Ref<GrownUpGate> current_;
  static inline unsigned asked_ = 0;
  std::function<void()> onPassed_;
  engine::Ref<engine::ui::Text> question_, slots_[2];
  engine::Ref<engine::Object> card_;
  int left_ = 0, right_ = 0;
  std::string entry_;
  bool counted_ = false;
};

}  // namespace Plumwick
