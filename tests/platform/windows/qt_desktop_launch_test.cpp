#include <QElapsedTimer>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/qt/services/qt_shell_open.h"
#include "platform/qt/services/qt_web_browser.h"
#include "support/files/temp_folder.h"

namespace zephra::platform {
namespace {

using namespace std::chrono_literals;

// A desktop whose opener ("xdg-open") is a script that notes what it was
// handed, one argument a line, and then ends as the case says.
class QtDesktopLaunchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* path = std::getenv("PATH");
    savedPath_ = path != nullptr ? path : "";
    setenv("PATH", (desktop_.Path().string() + ":/usr/bin:/bin").c_str(), 1);
  }
  void TearDown() override { setenv("PATH", savedPath_.c_str(), 1); }

  void Opener(const std::string& ending) {
    std::filesystem::remove(Asked());
    const std::filesystem::path script = desktop_ / "xdg-open";
    std::ofstream(script) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> '" << Asked().string()
                          << "'; done\n"
                          << ending << "\n";
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
  }
  std::filesystem::path Asked() const { return desktop_ / "asked"; }
  std::string AskedText() const {
    std::ifstream in(Asked());
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  test::TempFolder desktop_;
  test::TempFolder documents_;
  std::string savedPath_;
};

// The opener's end says whether a program took the file; one still running
// once the settling time is over is showing it.
TEST_F(QtDesktopLaunchTest, TheOpenersEndSaysWhetherTheFileWasOpened) {
  const std::filesystem::path manual = documents_ / "2026 Zephra Baseball Manual.pdf";
  std::ofstream(manual) << "%PDF-";
  struct Case {
    const char* what;
    const char* ending;
    bool opened;
  };
  for (const Case& c : {Case{"no program for the kind", "exit 3", false}, Case{"the action failed", "exit 4", false},
                        Case{"a program took it", "exit 0", true},
                        Case{"the opener waits on the program", "/bin/sleep 3", true}}) {
    Opener(c.ending);
    QtShellOpener opener(400ms);
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(opener.Open(manual), c.opened) << c.what;
    EXPECT_LT(clock.elapsed(), 2500) << c.what << ": the program's own end is not waited for";
    EXPECT_EQ(AskedText(), manual.string() + "\n") << c.what << ": the path is one argument";
  }
}

TEST_F(QtDesktopLaunchTest, WithoutAnOpenerNothingOpens) {
  setenv("PATH", desktop_.Path().string().c_str(), 1);
  unsetenv("BROWSER");
  unsetenv("DEFAULT_BROWSER");
  const std::filesystem::path report = documents_ / "ZVQ.txt";
  std::ofstream(report) << "Title";
  EXPECT_FALSE(QtShellOpener(400ms).Open(report));
}

// The Help menu's pages go the same way; an address other than a web page
// is never handed on.
TEST_F(QtDesktopLaunchTest, APageIsOpenedOnlyWhenTheDesktopTakesIt) {
  const std::string page = "https://zephra-baseball.example/updates";
  Opener("exit 3");
  EXPECT_FALSE(QtWebBrowser(400ms).OpenPage(page));
  EXPECT_EQ(AskedText(), page + "\n");
  Opener("exit 0");
  EXPECT_TRUE(QtWebBrowser(400ms).OpenPage(page));
  Opener("exit 0");
  EXPECT_FALSE(QtWebBrowser(400ms).OpenPage("file:///etc/passwd"));
  EXPECT_FALSE(std::filesystem::exists(Asked()));
}

}  // namespace
}  // namespace zephra::platform
