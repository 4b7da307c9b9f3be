#pragma once

#include "platform/playback/waits.h"

namespace zephra::test {

// Stands in front of the waiter the program installed and counts the waits
// running, so a scripted person acts on the play box only when no step is
// in the middle of a wait. Pauses between frames take no time, as in the
// window tests; waits for the peer are the program's own.
class CountingWaiter : public platform::Waiter {
 public:
  // Puts itself in front of whatever waiter is installed now, unless it
  // already is the one installed.
  void StandInFront() {
    if (&platform::CurrentWaiter() == this) return;
    inner_ = &platform::CurrentWaiter();
    platform::InstallWaiter(this);
  }
  void Sleep(double) override {}
  void WaitWhile(const std::function<bool()>& busy, double limitSeconds) override {
    ++depth_;
    inner_->WaitWhile(busy, limitSeconds);
    --depth_;
  }
  void AwaitMessage(const std::function<bool()>& busy, double limitSeconds) override {
    ++depth_;
    inner_->AwaitMessage(busy, limitSeconds);
    --depth_;
  }
  bool Waiting() const { return depth_ > 0; }

 private:
  platform::Waiter* inner_ = &platform::DefaultWaiter();
  int depth_ = 0;
};

}  // namespace zephra::test
