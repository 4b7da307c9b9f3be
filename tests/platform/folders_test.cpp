/*
 * Checks that the default drive comes from ZEPHRA_ROOT, then XDG_DATA_HOME, then HOME, and that
 * the other folders lie below it. Each block sets its variables through ScopedEnv, which puts them
 * back before the next block starts.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/files/folders.h"

namespace zephra::platform {
namespace {

// Sets an environment variable for one test and restores it after.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // The old value is copied because setenv may invalidate the pointer from getenv. The flag
    // tells a variable that was empty from one that was not set.
    if (const char* old = std::getenv(name)) old_ = old, hadOld_ = true;
    if (value) setenv(name, value, 1); else unsetenv(name);
  }
  ~ScopedEnv() {
    if (hadOld_) setenv(name_, old_.c_str(), 1); else unsetenv(name_);
  }

 private:
  // Only the pointer is kept, so the name must outlive the object, as a literal does.
  const char* name_;
  std::string old_;
  bool hadOld_ = false;
};

TEST(FoldersTest, TheDefaultDriveFollowsTheEnvironment) {
  {
    ScopedEnv root("ZEPHRA_ROOT", "/tmp/zroot");
    EXPECT_EQ(DefaultDrive(), "/tmp/zroot");
    EXPECT_EQ(ProgramFolder(), "/tmp/zroot/program");
    EXPECT_EQ(DeveloperRoot(), "/tmp/zroot/developer-root");
  }
  {
    ScopedEnv root("ZEPHRA_ROOT", nullptr);
    ScopedEnv xdg("XDG_DATA_HOME", "/tmp/xdg");
    EXPECT_EQ(DefaultDrive(), "/tmp/xdg/zephra");
  }
  {
    ScopedEnv root("ZEPHRA_ROOT", nullptr);
    ScopedEnv xdg("XDG_DATA_HOME", nullptr);
    ScopedEnv home("HOME", "/home/user");
    EXPECT_EQ(DefaultDrive(), "/home/user/.local/share/zephra");
  }
}

TEST(FoldersTest, TheDataRootLiesUnderTheDrive) {
  EXPECT_EQ(DataRootOf("/d"), "/d/oqsports-data/baseball");
}

}  // namespace
}  // namespace zephra::platform
