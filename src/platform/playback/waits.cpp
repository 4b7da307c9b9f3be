/*
 * Keeps the pointer to the waiter in use and a fallback that adds up seconds.
 */
#include "platform/playback/waits.h"

namespace zephra::platform {

namespace {

Waiter*& Installed() {
  static Waiter* waiter = nullptr;
  return waiter;
}

}  // namespace

void ZeroWaiter::WaitWhile(const std::function<bool()>& busy, double limitSeconds) {
  // Adds the whole limit: after `Sleep(2)`, a busy wait limited to 5 leaves 7.
  if (busy()) SecondsAsked += limitSeconds;
}

ZeroWaiter& DefaultWaiter() {
  static ZeroWaiter waiter;
  return waiter;
}

Waiter& CurrentWaiter() { return Installed() != nullptr ? *Installed() : DefaultWaiter(); }

void InstallWaiter(Waiter* waiter) { Installed() = waiter; }

}  // namespace zephra::platform
