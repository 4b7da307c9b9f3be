#pragma once

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/talk.h"
#include "store/setup/folders_state.h"
#include "support/recording_dialogs.h"
#include "support/store_test.h"

namespace zephra::test {

// A store test whose default drive is a folder inside the test's temporary
// folder, with messages recorded: those shown through the dialogs in
// `dialogs_`, those a tool or file-exchange core says in `talk_`, which
// answers its questions from `talk_.Answers`.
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
  // The open league's folder, the one a core is handed to work on.
  static std::filesystem::path LeagueFolder() { return store::Folders().LeagueFolder; }

  std::filesystem::path drive_;
  RecordingDialogs dialogs_;
  platform::ScriptedTalk talk_;

 private:
  std::optional<std::string> oldRoot_;
};

}  // namespace zephra::test
