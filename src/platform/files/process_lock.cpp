#include "platform/files/process_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace zephra::platform {

ProcessLock::ProcessLock(const std::filesystem::path& file) : file_(file) {
  // Not inherited by programs started from this one (a document opened in
  // its viewer), which would otherwise keep the lock after this one ends.
  descriptor_ = ::open(file_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (descriptor_ < 0) descriptor_ = ::open(file_.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor_ < 0) return;
  // flock, not fcntl: its lock belongs to the open file, so two holders in
  // one process conflict as two processes do.
  int taken = 0;
  do {
    taken = ::flock(descriptor_, LOCK_EX | LOCK_NB);
  } while (taken != 0 && errno == EINTR);
  if (taken == 0) {
    state_ = LockState::Held;
    return;
  }
  state_ = errno == EWOULDBLOCK ? LockState::InUse : LockState::Unavailable;
  ::close(descriptor_);
  descriptor_ = -1;
}

ProcessLock::~ProcessLock() {
  if (descriptor_ >= 0) ::close(descriptor_);
}

}  // namespace zephra::platform
