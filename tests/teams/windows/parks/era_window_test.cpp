/*
 * Drives the "BBERAFORM" window, where the averages of a season and league are edited, and checks
 * the era table, the messages and the saved file. The menu first shows a warning that must be
 * answered with Yes, and only then do the season list, the league list and the numbered boxes come
 * into play. Accepted text goes straight into store::EraTable, while the file changes on a
 * confirmed save. Tests that ask what was saved therefore read the file's bytes or load the table
 * again.
 */
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>

#include "park_windows_fixture.h"
#include "store/eras_parks/era_table_loader.h"
#include "store/eras_parks/era_tables.h"
#include "store/records/league/era_record.h"
#include "store/setup/setup_file.h"

// "Era Data", from "Historical Era Data" after its warning.
namespace zephra::teams::test {
namespace {

class EraWindowTest : public ParkWindowsTest {
 protected:
  void OpenEras(const std::function<void(QWidget*)>& act) {
    // The Yes is for the warning, which comes before the window. Tests queue their own answers
    // inside the action, when the warning is already behind them.
    dialogs_.yesNoAnswers = {true};
    FromTheMenu("ERAMENU", "BBERAFORM", act);
    EXPECT_EQ(dialogs_.shown.front().title, "WARNING!");
  }
  static void Type(QWidget* window, int box, const char* text) { Box(window, QString("DataText(%1)").arg(box))->setText(text); }
  static QString Shown(QWidget* window, int box) { return Box(window, QString("DataText(%1)").arg(box))->text(); }
  static void ChooseSeason(QWidget* window, int season) {
    // Row 0 is the season 1876, so 1990 is row 114.
    window->findChild<QListWidget*>("YearList")->setCurrentRow(season - 1876);
  }
  static fs::path EraFile() { return store::Folders().ProgramFolder / "Baseball-Era.dat"; }
};

TEST_F(EraWindowTest, OpensOnTheSeasonBeforeTheEditionWithItsLeagueNames) {
  OpenEras([&](QWidget* window) {
    EXPECT_EQ(window->windowTitle(), "Era Data");
    EXPECT_EQ(window->findChild<QGroupBox*>("EraFrame")->title(), "2025 - National (1)");
    EXPECT_EQ(window->findChild<QListWidget*>("LeagueList")->count(), 20);
    EXPECT_TRUE(window->findChild<QLabel*>("Label13")->text().startsWith("Era File Location:"));
    const store::EraRecord& era = store::EraTable(1, 2025);
    EXPECT_EQ(Shown(window, 0).toStdString(), store::FormatNumber(era.HitsRate, "##0.0"));
    EXPECT_EQ(Shown(window, 12), QString::number(era.SeasonGames));
    EXPECT_TRUE(window->findChild<QLabel*>("SummaryLabel")->text().startsWith(" Avg: ."));
    // Leagues count from 1 and rows from 0, so row 1 shows league 2.
    window->findChild<QListWidget*>("LeagueList")->setCurrentRow(1);
    EXPECT_TRUE(window->findChild<QGroupBox*>("EraFrame")->title().endsWith(" (2)"));
  });
}

TEST_F(EraWindowTest, EditsStoreWhatTheBoxShowsAndRefuseWhatCannotBe) {
  OpenEras([&](QWidget* window) {
    ChooseSeason(window, 1990);
    store::EraRecord& era = store::EraTable(1, 1990);
    // These three values fix the room left for home runs: 250 - 45 - 5 = 200. That agrees with 201
    // being refused below and 200 being accepted.
    Type(window, 0, "250");
    Type(window, 1, "45");
    Type(window, 2, "5");
    const double homeRuns = era.HomeRunRate;
    const std::size_t messages = dialogs_.shown.size();
    Type(window, 3, "201");
    EXPECT_EQ(LastMessage(), "Invalid Data!");
    // One refusal gives exactly one message. Putting the old value back into the box must not
    // raise another.
    EXPECT_EQ(dialogs_.shown.size(), messages + 1);
    EXPECT_EQ(era.HomeRunRate, homeRuns);
    Type(window, 3, "200");
    EXPECT_EQ(era.HomeRunRate, 200.0);
    // Each box rounds to its own precision: games to whole numbers, runs to one decimal and the
    // earned run average to two.
    Type(window, 12, "161.6");
    EXPECT_EQ(era.SeasonGames, 162);
    Type(window, 13, "4.46");
    EXPECT_DOUBLE_EQ(era.RunsPerGame, 4.5);
    Type(window, 14, "3.456");
    EXPECT_DOUBLE_EQ(era.EarnedRunAverage, 3.46);
    // Taken after the accepted edits, so the later comparison covers the refused entries.
    const QString summary = window->findChild<QLabel*>("SummaryLabel")->text();
    Type(window, 5, "450");
    EXPECT_EQ(LastMessage(), "Invalid Data!");
    EXPECT_NE(era.StrikeoutRate, 450.0);
    EXPECT_NE(era.StrikeoutRate, 0.0) << "an invalid value leaves the stored one";
    EXPECT_EQ(Shown(window, 5).toStdString(), store::FormatNumber(era.StrikeoutRate, "##0.0"));
    Type(window, 6, "-1");
    EXPECT_EQ(LastMessage(), "Invalid Data!");
    EXPECT_EQ(window->findChild<QLabel*>("SummaryLabel")->text(), summary) << "the summary is the loader's";
    Box(window, "LeagueNameText")->setText("Old Western");
    EXPECT_EQ(era.EraName.Str(), "Old Western");
  });
}

TEST_F(EraWindowTest, SavingTwiceChangesNothingAndAnEditOnlyItsRecord) {
  // The table as a second load leaves it, its marker kept: the first load
  // of the shipped file estimates the early double plays.
  store::LoadEraTable();
  store::SaveSetupFile();
  store::LoadEraTable();
  OpenEras([&](QWidget* window) {
    // Assigning replaces the whole queue, so no earlier answer can reach the save question.
    dialogs_.yesNoAnswers = {false};
    Click(window, "SAVE");
    EXPECT_EQ(LastMessage(), "All changes will be saved...are you sure?");
    EXPECT_TRUE(window->isVisible()) << "No keeps it open";
    dialogs_.yesNoAnswers = {true};
    Click(window, "SAVE");
    EXPECT_FALSE(window->isVisible());
  });
  // The first save by the window is the yardstick. A second one without edits must give the same
  // bytes.
  const std::vector<char> first = FileBytes(EraFile());
  OpenEras([&](QWidget* window) {
    dialogs_.yesNoAnswers = {true};
    Click(window, "SAVE");
  });
  EXPECT_EQ(FileBytes(EraFile()), first);
  OpenEras([&](QWidget* window) {
    ChooseSeason(window, 1950);
    window->findChild<QListWidget*>("LeagueList")->setCurrentRow(2);
    Type(window, 0, "262.5");
    dialogs_.yesNoAnswers = {true};
    Click(window, "SAVE");
  });
  const std::vector<char> after = FileBytes(EraFile());
  // Records run through the 20 leagues of a season before the next season begins, counted from 1.
  // League 3 of 1950 is 74 * 20 + 3 = 1483.
  EXPECT_EQ(ChangedRecords(first, after, 300), std::vector<int>{(1950 - 1876) * 20 + 3});
}

TEST_F(EraWindowTest, CancelSavesOnYesAndDropsTheEditsOnNo) {
  for (const bool yes : {true, false}) {
    // Read anew in each round: the first round saves 271, so the second starts from 271 and must
    // find it again after its 280 is dropped.
    const double before = store::EraTable(1, 2025).HitsRate;
    OpenEras([&](QWidget* window) {
      Type(window, 0, yes ? "271" : "280");
      dialogs_.yesNoAnswers = {yes};
      Click(window, "CANCEL");
      EXPECT_EQ(LastMessage(), "Save changes?");
      EXPECT_FALSE(window->isVisible()) << yes;
    });
    // The window closes on either answer and the table may still hold the typed value. Only
    // loading the file again shows whether it was saved.
    store::LoadEraTable();
    EXPECT_EQ(store::EraTable(1, 2025).HitsRate, yes ? 271.0 : before) << "as the file holds it; " << yes;
  }
}

TEST_F(EraWindowTest, SaveAndCancelAskUnderTheStopIcon) {
  struct Case {
    const char* button;
    const char* text;
  };
  const Case cases[] = {{"SAVE", "All changes will be saved...are you sure?"}, {"CANCEL", "Save changes?"}};
  for (const Case& c : cases) {
    OpenEras([&](QWidget* window) {
      // Counted once the window is open, so the warning is not taken for the question under test.
      const std::size_t before = dialogs_.shown.size();
      dialogs_.yesNoAnswers = {true};
      Click(window, c.button);
      ASSERT_EQ(dialogs_.shown.size(), before + 1) << c.button;
      EXPECT_EQ(dialogs_.shown.back().text, c.text);
      EXPECT_EQ(dialogs_.shown.back().title, "Save changes?") << c.button;
      EXPECT_EQ(dialogs_.shown.back().icon, platform::DialogIcon::Critical) << c.button;
      // A window still open after the answer is hidden here, so that the next case can open it
      // again.
      if (window->isVisible()) window->hide();
    });
  }
}

}  // namespace
}  // namespace zephra::teams::test
