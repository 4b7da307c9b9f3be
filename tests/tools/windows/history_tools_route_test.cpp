/*
 * Clicks the history tools' buttons on the tools form and checks the folders, files, progress
 * label and dialogs that result. One test makes the collection's folders; the other builds a
 * two-person database from small CSV files, then tries the correction and catalog buttons. The
 * dialogs are checked by position, so the order of the clicks matters.
 */
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/qt/qt_modal.h"
#include "store/setup/folders_state.h"
#include "support/demo_league.h"
#include "support/windows/tools_form_route.h"
#include "support/windows/window_shot.h"
#include "tools/data/history/history_database.h"
#include "tools/data/kit/input_folders.h"

// The history collection's tools reached as the developer reaches them:
// Alt-D on the main window, then the tool's button on the tools form.
namespace zephra::tools {
namespace {

namespace fs = std::filesystem;

class HistoryToolsRouteTest : public test::ToolsFormRouteTest {
 protected:
  // The label is looked up at each call, so the text is the one shown at that moment.
  static QString Progress(QWidget& form) {
    return form.findChild<QLabel*>("BaseballHistorProgressLabel")->text();
  }
};

TEST_F(HistoryToolsRouteTest, TheFolderButtonMakesTheCollectionUnderTheDeveloperRoot) {
  ASSERT_TRUE(AltD([](QWidget& form) {
    Click(form, "MkDirDebutSubFoldersCommand");
    auto* tabs = form.findChild<QTabWidget*>("SSTab1");
    const int shown = tabs->currentIndex();
    tabs->setCurrentIndex(3);
    test::SaveWindowShots(form, "history");
    tabs->setCurrentIndex(shown);  // the form keeps its tab for the next opening
  }));
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_EQ(dialogs_.shown[0].text, "DONE!");
  const fs::path seasons = data::ToolSeasonsFolder();
  EXPECT_TRUE(fs::is_directory(seasons / "BBHistory2026-Master"));
  EXPECT_TRUE(fs::is_directory(seasons / "BBHistory2026-Japan"));
  // The seasons folder lies three levels below the developer root.
  EXPECT_EQ(seasons.parent_path().parent_path().parent_path(), platform::DeveloperRoot());
}

TEST_F(HistoryToolsRouteTest, TheDatabaseButtonShowsItsProgressAndTheCatalogButtonsAskOrTell) {
  const fs::path input = data::InputFolder(data::InputSet::HistoricalDatabase);
  fs::create_directories(input);
  // Each row fills the header's 24 columns, with empty cells where the test needs no value.
  std::ofstream(input / "people.csv") << "h1,h2,h3,h4,h5,h6,h7,h8,h9,h10,h11,h12,h13,h14,h15,h16,h17,h18,h19,h20,"
                                          "h21,h22,h23,h24\n"
                                          "p1,1950,1,1,USA,NY,C,,,,,,,Ann,Able,G,1,1,R,R,d,f,r,b\n"
                                          "p2,1951,1,1,USA,NY,C,,,,,,,Bo,Baker,G,1,1,B,L,d,f,r,b\n";
  // The other tables hold only a header, so both people come out without any statistics, and that
  // must not stop the build.
  for (const char* name : {"batting.csv", "pitching.csv", "fielding.csv"}) std::ofstream(input / name) << "h\n";
  ASSERT_TRUE(AltD([this](QWidget& form) {
    EXPECT_EQ(Progress(form), "Baseball History Progress");
    dialogs_.yesNoAnswers = {true};
    Click(form, "BaseballHistoryCommand1");
    // The label keeps the last person written, which is number 2.
    EXPECT_EQ(Progress(form), "Creating -  2 Bo Baker");
    // The no is for the correction question. The catalog button asks nothing and only reports its
    // result.
    dialogs_.yesNoAnswers = {false};
    Click(form, "CatalogCorrectionsCommand");
    Click(form, "CreateBBPlayerCatalogCommand");
    EXPECT_EQ(Progress(form), "BB2025.zip");
    // The form lives for the whole program; later tests in this process open it fresh.
    form.findChild<QLabel*>("BaseballHistorProgressLabel")->setText("Baseball History Progress");
  }));
  // One record of 1200 bytes for each person.
  EXPECT_EQ(fs::file_size(data::HistoryDatabaseFile()), 2u * 1200u);
  // The database button shows two dialogs, the correction button one and the catalog button one.
  ASSERT_EQ(dialogs_.shown.size(), 4u);
  EXPECT_EQ(dialogs_.shown[1].text, "Finished!");
  EXPECT_EQ(dialogs_.shown[2].text, "CORRECT CATALOG?");
  const std::string& done = dialogs_.shown[3].text;
  // The count is shown trimmed.
  EXPECT_EQ(done.rfind("0 Player Records In The Catalog!\nPackages skipped:\nBB1880.zip: missing\n", 0), 0u) << done;
  // The list of missing packages is cut short with a count of the rest, so only its start and end
  // are compared.
  EXPECT_TRUE(done.ends_with("\nBB1886.zip: missing\n... and 148 more")) << done;
}

}  // namespace
}  // namespace zephra::tools
