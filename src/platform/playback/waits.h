#pragma once

#include <functional>

// The pauses of the game window: a plain sleep and a wait that keeps the
// window answering while something plays. The installed waiter is the
// event-pumping one on screen; until one is installed (and in tests) every
// wait takes no time and only the time asked is kept.
namespace zephra::platform {

class Waiter {
 public:
  virtual ~Waiter() = default;
  // Pauses `seconds`, window events handled meanwhile.
  virtual void Sleep(double seconds) = 0;
  // Handles window events while `busy` holds, up to `limitSeconds`.
  virtual void WaitWhile(const std::function<bool()>& busy, double limitSeconds) = 0;
  // The same for a message from another machine: it runs also inside
  // another wait, since only the events handled bring what it waits for.
  virtual void AwaitMessage(const std::function<bool()>& busy, double limitSeconds) { WaitWhile(busy, limitSeconds); }
};

// Takes no time: `busy` is asked once; the seconds asked add up.
class ZeroWaiter : public Waiter {
 public:
  void Sleep(double seconds) override { SecondsAsked += seconds; }
  void WaitWhile(const std::function<bool()>& busy, double limitSeconds) override;
  double SecondsAsked = 0;
};

Waiter& CurrentWaiter();
// nullptr puts the zero-length waiter back.
void InstallWaiter(Waiter* waiter);
// The zero-length waiter in use while none is installed, for tests to read.
ZeroWaiter& DefaultWaiter();

}  // namespace zephra::platform
