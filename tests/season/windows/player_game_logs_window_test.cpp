/*
 * Follows the player game logs window from the menu through its choices, its reports and its
 * filters. The expected player comes from the box score of the first game played, so he surely has
 * a log. Choosing a club puts its players in side 1 of the store, choosing a player fills the
 * batting and pitching grids, and the heading strips above them stay in place when the grids are
 * emptied. ReportCatcher receives the reports, and the checks run inside the function that is
 * queued for the modal window.
 */
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <tuple>
#include <vector>

#include "platform/qt/qt_text.h"
#include "platform/text_helpers.h"
#include "postgame/box_file/played_boxes.h"
#include "reports/report_router.h"
#include "reports/state.h"
#include "reports/windows/leader_board_window_test.h"
#include "season/archive/game_log_lists.h"
#include "season/windows/league_colour.h"
#include "shell/windows/main_window.h"
#include "store/state/cursors.h"
#include "store/league/teams/league_teams.h"
#include "store/basics/report_file.h"
#include "store/setup/setup_file.h"
#include "store/state/sides.h"
#include "support/recording/recording_dialogs.h"
#include "support/windows/window_shot.h"

namespace zephra::season {
namespace {

// Receives reports from construction to destruction, then leaves null in its place. The list of
// kinds keeps the whole sequence, so a test can tell which click brought which report.
class ReportCatcher : public reports::ReportDisplay {
 public:
  ReportCatcher() { reports::InstallReportDisplay(this); }
  ~ReportCatcher() override { reports::InstallReportDisplay(nullptr); }
  void ShowReportModal() override {
    kinds.push_back(reports::Report().ReportKind);
    // The file's lines are appended, so the counts of lines below hold only if the last report's
    // are dropped first.
    lines.clear();
    store::AppendTextFileLines(store::Folders().LeagueFolder / store::kReportFile, lines);
  }
  std::vector<std::string> kinds;
  std::vector<std::string> lines;
};

// The text has to match an entry exactly, leading blanks included. A failed ASSERT leaves this
// function and not the test that called it.
void Choose(QComboBox* list, const QString& text) {
  const int index = list->findText(text);
  ASSERT_GE(index, 0) << text.toStdString();
  list->setCurrentIndex(index);
  // setCurrentIndex does not send activated, which Qt keeps for a user's choice, so it is sent
  // here to make the window react.
  emit list->activated(index);
}

// The filter hides rows without removing them, so rowCount alone would not show its effect.
int ShownRows(const QTableWidget* grid) {
  int rows = 0;
  for (int row = 0; row < grid->rowCount(); ++row) rows += grid->isRowHidden(row) ? 0 : 1;
  return rows;
}

using PlayerGameLogsWindowTest = reports::LeaderBoardWindowTest;

// Reports > "Players" > "Game Logs": a club's starting pitcher of the first
// game, his two logs, a row's box score, the report and the filters.
TEST_F(PlayerGameLogsWindowTest, GameLogsOfAPlayerFromThePlayersMenu) {
  shell::BBMAIN main;
  main.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
  shell::ActivateBBMAIN();
  test::RecordingDialogs dialogs;
  ReportCatcher reports;
  store::Setup().ReportStyleChoice = 0;
  store::Setup().BoxReportStyleChoice = 0;
  store::SaveSetupFile();
  // The home starter of the first game played.
  const store::ScheduleRecord& first = store::League().GameScores.at(0).Game;
  const int team = first.HomeTeam;
  // Games are counted from 1 here and from 0 in GameScores, so 1 names the same game as at(0)
  // above.
  const postgame::BoxScoreRecord* box = postgame::PlayedGameBox(1);
  ASSERT_NE(box, nullptr);
  // Side 2 is the home side, and its entries are counted from 1.
  const int number = box->Game.PlayerNumbers[postgame::BoxEntry(2, 1)];
  int starter = 0;
  for (int e = 1; e <= postgame::kBoxEntriesPerSide; ++e) {
    const int k = postgame::BoxEntry(2, e);
    // A nonzero GS marks the pitcher who started; if no entry has one, starter stays 0 and the
    // check below stops the test.
    if (box->Game.Pitching[k].GS != 0) starter = box->Game.PlayerNumbers[k];
  }
  ASSERT_NE(number, 0);
  ASSERT_NE(starter, 0);
  bool opened = false;
  platform::ActOnNextModal([&](QWidget* w) {
    opened = true;
    struct Closer {
      QWidget* window;
      // Runs on every way out, including a failed ASSERT; without it the modal window would stay
      // open and the test would hang.
      ~Closer() { window->hide(); }
    } closer{w};
    EXPECT_EQ(w->objectName(), "BBplayerGAMELOGS");
    EXPECT_EQ(w->windowTitle(), "Zephra Baseball Player Game Logs");
    auto* teams = w->findChild<QComboBox*>("TEAMlist");
    auto* players = w->findChild<QComboBox*>("PLAYERlist");
    auto* bat = w->findChild<QTableWidget*>("BatGrid");
    auto* pitch = w->findChild<QTableWidget*>("PitchGrid");
    auto* name = w->findChild<QLabel*>("NameLabel");
    ASSERT_TRUE(teams && players && bat && pitch && name);
    EXPECT_TRUE(w->findChild<QCheckBox*>("GameLogRegularCheck")->isChecked());
    EXPECT_FALSE(w->findChild<QCheckBox*>("GameLogPlayoffCheck")->isChecked());
    EXPECT_EQ(w->findChild<QComboBox*>("LastMonthList")->currentText(), "Dec");
    EXPECT_EQ(w->findChild<QComboBox*>("LastDayList")->currentText(), "31");
    // Before a player is shown each strip is one empty cell across, in
    // the main window's colour.
    const QString mainBack = main.palette().color(QPalette::Window).name();
    for (const char* name : {"BatHeaderGrid", "PitchHeaderGrid"}) {
      auto* strip = w->findChild<QTableWidget*>(name);
      ASSERT_NE(strip, nullptr) << name;
      ASSERT_EQ(strip->rowCount(), 1) << name;
      ASSERT_EQ(strip->columnCount(), 1) << name;
      // The single column is at least as wide as the visible area, so no bare strip shows beside
      // the cell.
      EXPECT_GE(strip->columnWidth(0), strip->viewport()->width()) << name;
      EXPECT_TRUE(strip->styleSheet().contains(mainBack)) << name << " " << strip->styleSheet().toStdString();
    }

    Choose(teams, platform::ToQString(store::Teams(team).City.Raw()));
    int slot = 0;
    // Slots are counted from 1, so 0 can stand for "not found"; the loop ends at the first match.
    for (int s = 1; s <= store::kRosterSlots && slot == 0; ++s) {
      if (store::Sides().SidePlayers(1, s).PlayerId == starter) slot = s;
    }
    ASSERT_NE(slot, 0);
    Choose(players, platform::ToQString(GameLogPlayerEntry(slot)));
    // A reference into side 1, used again at the end for the short name. It still means the same
    // man there because the box score puts his club back in side 1.
    const store::PlayerRecord& him = store::Sides().SidePlayers(1, slot);
    EXPECT_EQ(name->text().toStdString(), store::Teams(team).City.Str() + " - " + him.FirstName.Str() + " " + him.LastName.Str());
    ASSERT_GE(pitch->rowCount(), 1);
    EXPECT_EQ(w->findChild<QTableWidget*>("PitchHeaderGrid")->item(0, 18)->text(), "  ERA");
    // Newest first: the top row's running columns are his totals so far.
    int hits = 0;
    // Column 6 has the hits of one game and column 13 the running total. With games of 5, 7 and 6
    // hits the top row, being the newest, must show 18.
    for (int row = 0; row < pitch->rowCount(); ++row) hits += pitch->item(row, 6)->text().toInt();
    EXPECT_EQ(pitch->item(0, 13)->text().toInt(), hits);
    zephra::test::SaveWindowShots(*w, "BBplayerGAMELOGS");

    // A row opens its game's box; his club is back in side 1, he in his slot.
    const int rows = pitch->rowCount();
    // Cleared so that the check below proves the slot was set again and is not simply left over.
    store::Cursor().PlayerSlot = 0;
    // The last row is his oldest game; any column of the row but a heading may be named, as the
    // signal carries the row.
    emit pitch->cellClicked(rows - 1, 3);
    ASSERT_EQ(reports.kinds, std::vector<std::string>{"BOX"});
    ASSERT_FALSE(reports.lines.empty());
    EXPECT_EQ(store::Sides().SideTeam[1], team);
    EXPECT_EQ(store::Cursor().CurrentTeam, team);
    EXPECT_EQ(store::Cursor().PlayerSlot, slot);
    EXPECT_EQ(pitch->rowCount(), rows) << "the log is as it was";

    // A heading sorts its column, most first; the date does not sort.
    auto* strip = w->findChild<QTableWidget*>("PitchHeaderGrid");
    const QString topDate = pitch->item(0, 1)->text();
    emit strip->cellClicked(0, 1);
    EXPECT_EQ(pitch->item(0, 1)->text(), topDate);
    // With a single row the loop below would compare nothing and pass.
    ASSERT_GE(pitch->rowCount(), 2);
    emit strip->cellClicked(0, 5);
    for (int row = 1; row < pitch->rowCount(); ++row) {
      // Neighbours may be equal: most first means that no row has more than the one above it.
      EXPECT_GE(pitch->item(row - 1, 5)->text().toInt(), pitch->item(row, 5)->text().toInt()) << row;
    }

    // The report of the shown tab.
    w->findChild<QTabWidget*>("SSTab1")->setCurrentIndex(0);
    QTest::mouseClick(w->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    ASSERT_EQ(reports.kinds.size(), 2u);
    EXPECT_EQ(reports.kinds[1], "DATABASE");
    // Title, empty line and headings make three lines, and each row that is not hidden adds one;
    // 10 shown rows would give 13.
    ASSERT_EQ(reports.lines.size(), 3u + static_cast<std::size_t>(ShownRows(bat)));
    EXPECT_EQ(reports.lines[0], "        Game Logs: " + name->text().toStdString());
    // Starts at the headings, because the title and the empty line do not have the fixed width.
    for (std::size_t n = 2; n < reports.lines.size(); ++n) EXPECT_EQ(reports.lines[n].size(), 129u) << n;

    // A minimum no game reaches hides every row; "Clear Filter" and
    // "&Refresh" show them again.
    w->findChild<QLineEdit*>("ABText")->setText("60");
    // Typing the minimum is not enough; the rows are filtered when this button is pressed.
    QTest::mouseClick(w->findChild<QPushButton*>("Command2"), Qt::LeftButton);
    EXPECT_EQ(ShownRows(bat), 0);
    QTest::mouseClick(w->findChild<QPushButton*>("SEARCHFILTERcommand"), Qt::LeftButton);
    EXPECT_TRUE(w->findChild<QLineEdit*>("ABText")->text().isEmpty());
    // Clearing empties the box, and the refresh then applies the empty filter to the rows.
    QTest::mouseClick(w->findChild<QPushButton*>("Command2"), Qt::LeftButton);
    EXPECT_EQ(ShownRows(bat), bat->rowCount());

    // Neither season part: no game, and the log stays as it was.
    EXPECT_TRUE(dialogs.shown.empty());
    // The playoff box is off from the start, so taking the tick off this one leaves no season part
    // to show.
    w->findChild<QCheckBox*>("GameLogRegularCheck")->click();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].title, "No Games Played!");
    EXPECT_EQ(dialogs.shown[0].text, std::string(platform::RightTrimmedText(him.ShortName.Raw())) + " Has Not Played Any Games");
    EXPECT_EQ(pitch->rowCount(), rows);
    QTest::mouseClick(w->findChild<QPushButton*>("EXITCommand"), Qt::LeftButton);
  });
  QAction* entry = main.findChild<QAction*>("ReportsSubPlayers(14)");
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->text(), "Game Logs");
  // Opens the window and returns after it has closed, so opened can be checked right below.
  entry->trigger();
  EXPECT_TRUE(opened);
}

// Another club chosen: its players listed, the logs emptied under the
// last headings, which the report still writes; a player of it without a
// game gives the strips his club's colours over those headings.
TEST_F(PlayerGameLogsWindowTest, ChoosingAnotherClubEmptiesTheLogsUnderTheirHeadings) {
  shell::BBMAIN main;
  main.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
  shell::ActivateBBMAIN();
  test::RecordingDialogs dialogs;
  ReportCatcher reports;
  const store::ScheduleRecord& first = store::League().GameScores.at(0).Game;
  const int home = first.HomeTeam;
  const int visitors = first.VisitorTeam;
  const QString visitorsBack = BgrColor(store::Teams(visitors).HomeBackColor).name();
  // A precondition: if both clubs had the same colour, the colour check at the end could not tell
  // whose it is.
  ASSERT_NE(BgrColor(store::Teams(home).HomeBackColor).name(), visitorsBack);
  const postgame::BoxScoreRecord* box = postgame::PlayedGameBox(1);
  ASSERT_NE(box, nullptr);
  // The first entry of the home side played in this game, so his log cannot be empty.
  const int leadOff = box->Game.PlayerNumbers[postgame::BoxEntry(2, 1)];
  bool opened = false;
  platform::ActOnNextModal([&](QWidget* w) {
    opened = true;
    struct Closer {
      QWidget* window;
      // No exit button is clicked in this test, so this hide is what ends the modal window even
      // when everything passes.
      ~Closer() { window->hide(); }
    } closer{w};
    auto* teams = w->findChild<QComboBox*>("TEAMlist");
    auto* players = w->findChild<QComboBox*>("PLAYERlist");
    auto* bat = w->findChild<QTableWidget*>("BatGrid");
    auto* pitch = w->findChild<QTableWidget*>("PitchGrid");
    auto* batStrip = w->findChild<QTableWidget*>("BatHeaderGrid");
    auto* pitchStrip = w->findChild<QTableWidget*>("PitchHeaderGrid");
    ASSERT_TRUE(teams && players && bat && pitch && batStrip && pitchStrip);
    Choose(teams, platform::ToQString(store::Teams(home).City.Raw()));
    int slot = 0;
    for (int s = 1; s <= store::kRosterSlots && slot == 0; ++s) {
      if (store::Sides().SidePlayers(1, s).PlayerId == leadOff) slot = s;
    }
    ASSERT_NE(slot, 0);
    Choose(players, platform::ToQString(GameLogPlayerEntry(slot)));
    ASSERT_GE(bat->rowCount(), 1);
    // Kept from the home player, since the report must still carry his title after the other club
    // is chosen.
    const QString title = w->findChild<QLabel*>("NameLabel")->text();

    Choose(teams, platform::ToQString(store::Teams(visitors).City.Raw()));
    EXPECT_EQ(store::Cursor().CurrentTeam, visitors);
    EXPECT_GT(players->count(), 0);
    EXPECT_EQ(bat->rowCount(), 0);
    EXPECT_EQ(pitch->rowCount(), 0);
    // Each entry names a strip, a column and the heading expected there. The leading blanks belong
    // to the headings and are compared too.
    for (const auto& [strip, column, heading] : {std::tuple{batStrip, 4, " Ab"}, std::tuple{batStrip, 26, "  Avg"},
                                                 std::tuple{pitchStrip, 18, "  ERA"}}) {
      ASSERT_EQ(strip->rowCount(), 1) << heading;
      ASSERT_NE(strip->item(0, column), nullptr) << heading;
      EXPECT_EQ(strip->item(0, column)->text(), heading);
    }
    QTest::mouseClick(w->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    // Both logs are empty now, so no row follows the three opening lines.
    ASSERT_EQ(reports.lines.size(), 3u) << "the title, an empty line and the headings";
    EXPECT_EQ(reports.lines[0], "        Game Logs: " + title.toStdString());
    EXPECT_EQ(reports.lines[2].size(), 129u);

    // Leaves neither season part chosen, so whichever player comes first in the list has no game
    // to show.
    w->findChild<QCheckBox*>("GameLogRegularCheck")->click();
    Choose(players, players->itemText(0));
    // One box for both steps together: unticking the season part and choosing the player must not
    // each bring their own.
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].title, "No Games Played!");
    EXPECT_EQ(batStrip->item(0, 4)->text(), " Ab");
    // Although the player has no game, the strips take his club's colour and keep their headings.
    EXPECT_TRUE(batStrip->styleSheet().contains(visitorsBack)) << batStrip->styleSheet().toStdString();
    EXPECT_TRUE(pitchStrip->styleSheet().contains(visitorsBack)) << pitchStrip->styleSheet().toStdString();
  });
  QAction* entry = main.findChild<QAction*>("ReportsSubPlayers(14)");
  ASSERT_NE(entry, nullptr);
  entry->trigger();
  EXPECT_TRUE(opened);
}

}  // namespace
}  // namespace zephra::season
