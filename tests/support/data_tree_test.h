#pragma once

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "support/recording_dialogs.h"
#include "support/store_test.h"

namespace zephra::test {

// A store test whose default drive is a folder inside the test's temporary
// folder, with messages recorded.
class DataTreeTest : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    if (const char* old = std::getenv("ZEPHRA_ROOT")) oldRoot_ = old;
    drive_ = folder_.Path() / "drive";
    setenv("ZEPHRA_ROOT", drive_.c_str(), 1);
  }
  void TearDown() override {
    if (oldRoot_) setenv("ZEPHRA_ROOT", oldRoot_->c_str(), 1); else unsetenv("ZEPHRA_ROOT");
    StoreTest::TearDown();
  }

  std::filesystem::path DataRoot() const { return drive_ / "oqsports-data" / "baseball"; }

  std::filesystem::path drive_;
  RecordingDialogs dialogs_;

 private:
  std::optional<std::string> oldRoot_;
};

}  // namespace zephra::test
