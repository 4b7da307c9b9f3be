#pragma once

#include "platform/playback/waits.h"

// The waiter on screen: a nested event loop, so the window keeps painting
// and answering while it waits. A wait asked for while one runs returns at
// once: handlers that run inside a wait never nest a second one. A wait for
// a message nests, and the waits inside it again return at once.
namespace zephra::platform {

class QtWaiter : public Waiter {
 public:
  void Sleep(double seconds) override;
  void WaitWhile(const std::function<bool()>& busy, double limitSeconds) override;
  void AwaitMessage(const std::function<bool()>& busy, double limitSeconds) override;

 private:
  bool waiting_ = false;
};

}  // namespace zephra::platform
