/*
 * Drives the career slice buttons of the tools form and checks the boxes they raise, the files
 * they leave and the form's caption. Each test lays out its input folders before Alt-D, since the
 * tools read them on the click. Inside the callback an answer is queued in dialogs_.yesNoAnswers
 * ahead of each click, and the boxes pile up in dialogs_.shown, which is read in order once the
 * form has closed. The form outlives a test, so a changed tab or caption is put back before the
 * callback returns.
 */
#include <QApplication>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/qt/qt_modal.h"
#include "store/setup/folders_state.h"
#include "support/demo_league.h"
#include "support/windows/tools_form_route.h"
#include "support/windows/window_shot.h"
#include "tools/data/catalog/catalog_builder.h"
#include "tools/data/history/history_folders.h"
#include "tools/data/kit/input_folders.h"

// The career slice tools reached as the developer reaches them: Alt-D on
// the main window, then the tool's button on the tools form.
namespace zephra::tools {
namespace {

namespace fs = std::filesystem;

using SliceToolsRouteTest = test::ToolsFormRouteTest;

TEST_F(SliceToolsRouteTest, TheSliceButtonsAskFirstAndTheReSortSortsTheSets) {
  const fs::path master = data::SliceSetFolder(2026, "-Master");
  fs::create_directories(master);
  std::ofstream(master / "BBPlayer", std::ios::binary) << std::string(1200, '\0');
  ASSERT_TRUE(AltD([this](QWidget& form) {
    auto* tabs = form.findChild<QTabWidget*>("SSTab1");
    // The tab is switched only for the screenshot; the index is put back because the form is shown
    // again later.
    const int shown = tabs->currentIndex();
    tabs->setCurrentIndex(3);
    test::SaveWindowShots(form, "slices");
    tabs->setCurrentIndex(shown);
    dialogs_.yesNoAnswers = {false};
    Click(form, "CreateBBPLAYERSLiceCommand");
    dialogs_.yesNoAnswers = {true};
    Click(form, "HistoryPutPlayersBackInFolderByYearCommand");
    dialogs_.yesNoAnswers = {false};
    Click(form, "CreateStateTeamsCommand");
  }));
  // Three clicks give four boxes: one for each refused question, two for the re-sort, which shows
  // its notice and then DONE!.
  ASSERT_EQ(dialogs_.shown.size(), 4u);
  EXPECT_EQ(dialogs_.shown[0].text, "Create Career Slices?");
  EXPECT_EQ(dialogs_.shown[1].text, "BE SURE TO CHANGE DIM on Data(),Data2(),pData()!");
  EXPECT_EQ(dialogs_.shown[2].text, "DONE!");
  EXPECT_EQ(dialogs_.shown[3].text, "Create STATE teams?");
  // The re-sort leaves its source at 1200 bytes and puts its result beside it in BBPlayer2.
  EXPECT_EQ(fs::file_size(master / "BBPlayer"), 1200u);
  EXPECT_TRUE(fs::exists(master / "BBPlayer2"));
}

// A historical database of headers only and an empty catalog: a run that
// reads everything and writes no slice.
void WriteEmptyHistory() {
  const fs::path input = data::InputFolder(data::InputSet::HistoricalDatabase);
  fs::create_directories(input);
  for (const char* file : {"people.csv", "batting.csv", "pitching.csv", "fielding.csv", "FieldingOfSplit.csv",
                           "fieldingOF.csv"}) {
    std::ofstream(input / file) << "h,h,h\n";
  }
  fs::create_directories(data::CatalogFile().parent_path());
  // Opening for output is enough to create a zero-byte catalog; the stream makes no folders, so
  // the parent has to exist first.
  std::ofstream(data::CatalogFile(), std::ios::binary).flush();
}

TEST_F(SliceToolsRouteTest, TheSliceCountsAndTheStateTeamQuestionCarryTheErrorIcon) {
  WriteEmptyHistory();
  ASSERT_TRUE(AltD([this](QWidget& form) {
    // Kept because the accepted slice run blanks the window title.
    const QString caption = form.windowTitle();
    dialogs_.yesNoAnswers = {true};
    Click(form, "CreateBBPLAYERSLiceCommand");
    dialogs_.yesNoAnswers = {false};
    Click(form, "CreateStateTeamsCommand");
    // The form lives on for the other tests.
    form.setWindowTitle(caption);
  }));
  struct Case {
    std::string Text;
    platform::DialogIcon Icon;
  };
  // In the order shown: the accepted slice run gives its question and its counts, all 0 as the
  // tables hold no rows, then comes the refused state question.
  const std::vector<Case> cases = {
      {"Create Career Slices?", platform::DialogIcon::Question},
      {" All Players: 0  Pitchers: 0\r5000PA: 0\r500PA: 0\r\rBe sure to run next button to sort by year!",
       platform::DialogIcon::Critical},
      {"Create STATE teams?", platform::DialogIcon::Critical}};
  ASSERT_EQ(dialogs_.shown.size(), cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) {
    EXPECT_EQ(dialogs_.shown[i].text, cases[i].Text);
    EXPECT_EQ(dialogs_.shown[i].icon, cases[i].Icon) << cases[i].Text;
  }
}

TEST_F(SliceToolsRouteTest, TheSliceRunLeavesTheToolsFormWithoutACaption) {
  WriteEmptyHistory();
  QString before;
  QString after;
  ASSERT_TRUE(AltD([this, &before, &after](QWidget& form) {
    before = form.windowTitle();
    dialogs_.yesNoAnswers = {true};
    Click(form, "CreateBBPLAYERSLiceCommand");
    // Read before the caption is restored, or the blank title would go unseen.
    after = form.windowTitle();
    form.setWindowTitle(before);
  }));
  EXPECT_EQ(before, "Orvel's Tools");
  EXPECT_EQ(after, "");
  ASSERT_EQ(dialogs_.shown.size(), 2u);
  // Only the 14-character lead is compared; the counts are checked in the test above.
  EXPECT_EQ(dialogs_.shown[1].text.substr(0, 14), " All Players: ");
}

}  // namespace
}  // namespace zephra::tools
