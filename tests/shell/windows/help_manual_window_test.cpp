#include <QAction>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "shell/menus/help_documents.h"
#include "shell/startup.h"
#include "shell/state.h"
#include "shell/windows/main_window.h"
#include "support/fixtures/data_tree_test.h"
#include "support/recording/recording_shell.h"
#include "support/source_folders.h"

namespace zephra::shell {
namespace {

class HelpManualWindowTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    ResetShellState();
    setenv("ZEPHRA_SHIPPED_DATA", zephra::test::ShippedDataFolder().c_str(), 1);
  }
  void TearDown() override {
    unsetenv("ZEPHRA_SHIPPED_DATA");
    DataTreeTest::TearDown();
  }
  test::RecordingShellOpener shell_;
};

// A fresh data root: the program's first start puts the shipped manual in
// the program folder, and Help > "Baseball Manual" hands it to the system.
TEST_F(HelpManualWindowTest, TheManualOpensFromTheHelpMenuOnAFirstStart) {
  BBMAIN main;
  main.SetProgramEnd([] {});
  RunStartup();
  main.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
  ActivateBBMAIN();
  dialogs_.shown.clear();

  main.findChild<QAction*>("BaseballManualMenu")->trigger();

  for (const auto& shown : dialogs_.shown) ADD_FAILURE() << shown.text;
  const std::filesystem::path manual = drive_ / "program" / ManualFileName();
  ASSERT_EQ(shell_.opened.size(), 1u);
  EXPECT_EQ(shell_.opened[0], manual);
  ASSERT_TRUE(std::filesystem::is_regular_file(manual));
  std::string head(5, '\0');
  std::ifstream(manual, std::ios::binary).read(head.data(), 5);
  EXPECT_EQ(head, "%PDF-");
}

// On a machine with no program for PDF files, Help > "Baseball Manual"
// says so and names the manual's place, so the user can open it.
TEST_F(HelpManualWindowTest, WithNoProgramForTheManualTheMenuNamesItsPlace) {
  BBMAIN main;
  main.SetProgramEnd([] {});
  RunStartup();
  main.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
  ActivateBBMAIN();
  dialogs_.shown.clear();
  shell_.opens = false;

  main.findChild<QAction*>("BaseballManualMenu")->trigger();

  const std::filesystem::path manual = drive_ / "program" / ManualFileName();
  ASSERT_EQ(shell_.opened.size(), 1u);
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_EQ(dialogs_.shown[0].title, "Document Not Shown");
  EXPECT_EQ(dialogs_.shown[0].text, "No program on this computer opened " + ManualFileName() +
                                        ".\r\n\r\nIt is the file " + manual.string() +
                                        ": open it with a program that shows PDF files.");
}

}  // namespace
}  // namespace zephra::shell
