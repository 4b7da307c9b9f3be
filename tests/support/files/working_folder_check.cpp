#include "support/files/working_folder_check.h"

#include <filesystem>
#include <map>
#include <string>
#include <system_error>

namespace zephra::test {
namespace {

namespace fs = std::filesystem;

using Entries = std::map<std::string, fs::file_time_type>;

// The working folder's own entries with their last write times; a folder
// written inside shows as a newer time or not at all, so its files are
// found by name at the top level only, which is where a relative path lands.
Entries ListWorkingFolder() {
  Entries entries;
  std::error_code error;
  for (fs::directory_iterator it(fs::current_path(error), error), end; !error && it != end;
       it.increment(error)) {
    std::error_code timeError;
    entries[it->path().filename().string()] = it->last_write_time(timeError);
  }
  return entries;
}

class WorkingFolderCheck : public ::testing::EmptyTestEventListener {
 public:
  void OnTestStart(const ::testing::TestInfo&) override { before_ = ListWorkingFolder(); }
  void OnTestEnd(const ::testing::TestInfo&) override {
    std::string written;
    for (const auto& [name, time] : ListWorkingFolder()) {
      const auto old = before_.find(name);
      if (old == before_.end() || old->second != time) written += " " + name;
    }
    EXPECT_TRUE(written.empty()) << "the test wrote into the working folder " << fs::current_path()
                                 << ":" << written;
  }

 private:
  Entries before_;
};

}  // namespace

void WatchTheWorkingFolder(::testing::TestEventListeners& listeners) {
  listeners.Append(new WorkingFolderCheck);
}

}  // namespace zephra::test
