/*
 * Keeps one lock object for the whole run, so that a data root is held from the first successful
 * call until it is released or another root replaces it.
 */
#include "shell/data_root_hold.h"

#include <memory>

#include "platform/files/process_lock.h"
#include "store/setup/data_folders.h"

namespace zephra::shell {

namespace {

std::unique_ptr<platform::ProcessLock>& Held() {
  static std::unique_ptr<platform::ProcessLock> held;
  return held;
}

}  // namespace

bool HoldDataRoot(const std::filesystem::path& root) {
  // Normalized so that two spellings of one folder, such as "data/./x" and "data/x", compare as
  // the same held file.
  const std::filesystem::path file = (root / kDataInUseFile).lexically_normal();
  if (Held() != nullptr && Held()->File() == file) return true;
  store::MakeFolder(root);
  auto lock = std::make_unique<platform::ProcessLock>(file);
  // Returns before the held lock is replaced, so a refused root leaves the earlier one held.
  if (lock->State() == platform::LockState::InUse) return false;
  Held() = lock->State() == platform::LockState::Held ? std::move(lock) : nullptr;
  return true;
}

void ReleaseDataRoot() { Held() = nullptr; }

std::string DataInUseMessage(const std::filesystem::path& root) {
  return "The data in " + root.string() +
         " is in use by another running copy of Zephra Baseball.\n\n"
         "This copy ends without opening the league. Go on in the copy that is running, or close it and start "
         "again.";
}

}  // namespace zephra::shell
