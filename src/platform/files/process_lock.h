#pragma once

#include <filesystem>

// A lock that one running process holds on a file. The operating system
// keeps it with the open file and drops it when the process ends, killed or
// crashed ones too, so a program that stopped leaves no lock behind; the
// file itself staying on disk means nothing.
namespace zephra::platform {

enum class LockState {
  Held,         // this object holds the lock
  InUse,        // another holder has it
  Unavailable,  // the file cannot be opened or locked here (read-only, no lock support)
};

class ProcessLock {
 public:
  // Tries once to take the lock of `file`, creating the file when missing;
  // never waits. Two holders conflict also inside one process.
  explicit ProcessLock(const std::filesystem::path& file);
  ~ProcessLock();
  ProcessLock(const ProcessLock&) = delete;
  ProcessLock& operator=(const ProcessLock&) = delete;

  LockState State() const { return state_; }
  const std::filesystem::path& File() const { return file_; }

 private:
  std::filesystem::path file_;
  int descriptor_ = -1;
  LockState state_ = LockState::Unavailable;
};

}  // namespace zephra::platform
