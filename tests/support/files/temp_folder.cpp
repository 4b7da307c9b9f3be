/*
 * Makes an empty folder, named by process id and a counter so that concurrent ones stay apart, and
 * deletes it on destruction.
 */
#include "support/files/temp_folder.h"

#include <atomic>
#include <string>
#include <system_error>
#include <unistd.h>

namespace zephra::test {

namespace fs = std::filesystem;

TempFolder::TempFolder() {
  static std::atomic<int> counter{0};
  path_ = fs::temp_directory_path() /
          ("zephra-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  fs::remove_all(path_);
  fs::create_directories(path_);
}

TempFolder::~TempFolder() {
  // With an error code, a failed removal doesn't throw from the destructor.
  std::error_code ec;
  fs::remove_all(path_, ec);
}

}  // namespace zephra::test
