#include <QAbstractItemModel>
#include <QAction>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/qt/qt_modal.h"
#include "reports/report_router.h"
#include "reports/state.h"
#include "season/archive/played_game_box.h"
#include "season/played_game_fixture.h"
#include "season/windows/scheduling/schedule_editor_window.h"
#include "store/eras_parks/park_tables.h"
#include "store/files/file_names.h"
#include "store/state/game_facts.h"
#include "store/league/open/league_opening.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_team_loader.h"
#include "store/league/teams/league_teams.h"
#include "store/league/schedule/schedule.h"
#include "store/records/league/league_rules_record.h"
#include "store/records/record_file.h"
#include "store/basics/random.h"
#include "store/basics/report_file.h"
#include "store/setup/folders_state.h"
#include "store/setup/setup_state.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league_tree.h"

namespace zephra::season {
namespace {

template <class W>
W* Child(QWidget* window, const char* name) {
  W* child = window->findChild<W*>(name);
  EXPECT_NE(child, nullptr) << name;
  return child;
}

// Reads through the model and not the painted view, so a row that is scrolled out of sight can be
// checked too.
QString Cell(QTableView* grid, int row, int column) {
  return grid->model()->data(grid->model()->index(row, column)).toString();
}

// Sends a real mouse click to the middle of a cell. Scrolling comes first because visualRect is in
// viewport coordinates and the click must land inside the viewport.
void Click(QTableView* grid, int row, int column) {
  const QModelIndex index = grid->model()->index(row, column);
  grid->scrollTo(index);
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(index).center());
}

// Reads the rules from the file each time, so comparing with League().LeagueRules tells a change
// held in memory from one already written.
store::LeagueRulesRecord RulesOnDisk() {
  store::LeagueRulesRecord rules;
  store::RecordFile(store::Folders().LeagueFolder / store::kRulesFile, store::kRulesRecordLength).Read(1, rules);
  return rules;
}

// Takes the place of the report window: it installs itself on construction and clears the
// installed display on destruction, so it has to stay alive while clicks may open a report.
// Installing a null display at the end keeps a dangling pointer from being left behind.
class CountingDisplay : public reports::ReportDisplay {
 public:
  CountingDisplay() { reports::InstallReportDisplay(this); }
  ~CountingDisplay() override { reports::InstallReportDisplay(nullptr); }
  void ShowReportModal() override {
    ++shown;
    kind = reports::Report().ReportKind;
    // The kind and lines are copied at the moment of showing, so the test can look at them after
    // the click has returned.
    lines = ReportFileLines();
  }
  int shown = 0;
  std::string kind;
  std::vector<std::string> lines;
};

// A played game's results hide behind stars while the ten-minute ticker is
// on, and its box score opens from the grid only while it is off.
class PlayedGameEditorTest : public test::DataTreeTest {};

TEST_F(PlayedGameEditorTest, TickerHidesResultsAndTheBoxOpensOnlyWithoutIt) {
  const int played = test::PlayFirstDemoGame(drive_);
  // The result is used as a schedule number, and those start at 1, so 0 means that there is no
  // played game to test with.
  ASSERT_NE(played, 0);
  store::Setup().BoxReportStyleChoice = 0;
  store::League().LeagueRules.TenMinuteTicker = 0;
  CountingDisplay display;
  BBSCHEDULEFORM editor;
  editor.show();
  const store::ScheduleRecord& game = store::League().Schedule[played];
  editor.SetDate(game.Month, game.Day);
  QTableView* grid = Child<QTableView>(&editor, "DISPLAYgrid");
  auto* model = static_cast<ScheduleDayModel*>(grid->model());
  int row = 0;
  // Finds the row by schedule number, since the order of a day's games in the grid need not be
  // that of the schedule. Row 0 is the date row, so row staying 0 means not found.
  for (int r = 1; r < model->rowCount(); ++r) {
    if (model->GameAt(r) == played) row = r;
  }
  ASSERT_NE(row, 0);
  EXPECT_EQ(Cell(grid, row, 0), "Played");
  // Kept so that the text can be compared once the ticker is off again; the stars must hide the
  // result, not destroy it.
  const QString score = Cell(grid, row, 6);
  EXPECT_TRUE(score.startsWith(" ")) << score.toStdString();

  QCheckBox* ticker = Child<QCheckBox>(&editor, "TickerCheck");
  ticker->click();
  EXPECT_EQ(store::League().LeagueRules.TenMinuteTicker, 1);
  // One click on the box must change both the rules in memory and the file, without a separate
  // save.
  EXPECT_EQ(RulesOnDisk().TenMinuteTicker, 1);
  // Columns 6 to 9 are starred out entirely, while the club cells in columns 2 and 4 keep their
  // name and end in stars.
  for (int column : {6, 7, 8, 9}) EXPECT_EQ(Cell(grid, row, column), "************") << column;
  for (int column : {2, 4}) EXPECT_TRUE(Cell(grid, row, column).endsWith(" *****")) << column;
  Click(grid, row, 6);
  EXPECT_EQ(display.shown, 0);
  ASSERT_FALSE(dialogs_.shown.empty());
  EXPECT_EQ(dialogs_.shown.back().text,
            "Game has been played but may not be viewed while the ten minute ticker is turned on.");

  ticker->click();
  EXPECT_EQ(RulesOnDisk().TenMinuteTicker, 0);
  EXPECT_EQ(Cell(grid, row, 6), score);
  // The refused click was on column 6 and this one is on column 2, so the box score is reachable
  // from the club cell as well as the result cells.
  Click(grid, row, 2);
  ASSERT_EQ(display.shown, 1);
  EXPECT_EQ(display.kind, "BOX");
  ASSERT_FALSE(display.lines.empty());
  // A box's first lines name both teams.
  std::string all;
  for (const std::string& line : display.lines) all += line + "\n";
  // The visitor cell holds more than the name, so section takes the text before the first space.
  // Just the first word of a longer city name is looked for.
  EXPECT_NE(all.find(Cell(grid, row, 2).section(' ', 0, 0).toStdString()), std::string::npos);

  // An unplayed game has no box.
  const int shownBefore = display.shown;
  for (int r = 1; r < model->rowCount(); ++r) {
    // Takes the first game of the day without status P. If every game of the day has been played,
    // the loop ends without a click and the count below still holds.
    if (!store::HasStatus(store::League().Schedule[model->GameAt(r)], 'P')) {
      Click(grid, r, 7);
      EXPECT_EQ(dialogs_.shown.back().text, "This game has not been played");
      break;
    }
  }
  EXPECT_EQ(display.shown, shownBefore);
}

class ScheduleEditorControlsTest : public test::DataTreeTest {
 protected:
  // Builds and loads the league before the editor is shown, then keeps the grid pointer that Model
  // and the tests use. The grid belongs to editor_, so the pointer is valid as long as the fixture
  // is.
  void SetUp() override {
    DataTreeTest::SetUp();
    store::Folders().DataRoot = DataRoot();
    test::BuildThirtyTeamLeagueTree(DataRoot() / "Seasons");
    store::OpenLeague();
    store::LoadLeagueTeams();
    store::LoadSchedule();
    editor_.show();
    grid_ = Child<QTableView>(&editor_, "DISPLAYgrid");
  }

  ScheduleDayModel* Model() const { return static_cast<ScheduleDayModel*>(grid_->model()); }

  BBSCHEDULEFORM editor_;
  QTableView* grid_ = nullptr;
};

TEST_F(ScheduleEditorControlsTest, ADateChosenOnTheCalendarIsShownAndTheRulesAreSaved) {
  // A rules change not yet written reaches the file with the date change.
  store::League().LeagueRules.TenMinuteTicker = 1;
  // Proves that the file still has the old value, so a 1 found there later must have been written
  // by the date change.
  ASSERT_EQ(RulesOnDisk().TenMinuteTicker, 0);
  QCalendarWidget* calendar = Child<QCalendarWidget>(&editor_, "MonthView");
  const int year = calendar->selectedDate().year();
  calendar->setSelectedDate(QDate(year, 6, 12));
  EXPECT_EQ(RulesOnDisk().TenMinuteTicker, 1);
  // Another month opens on its first day.
  EXPECT_EQ(calendar->selectedDate(), QDate(year, 6, 1));
  // The date is also kept outside the window, in the game facts, and has to follow the calendar to
  // the first of the month.
  EXPECT_EQ(store::CurrentGameFacts().CurrentMonth, 6);
  EXPECT_EQ(store::CurrentGameFacts().CurrentDay, 1);
  EXPECT_EQ(Cell(grid_, 0, 0), "June 1");
  // The next mouse move over the window puts the focus on the visitor list.
  editor_.activateWindow();
  // A widget reports focus only in an active window, so the focus checks below mean nothing until
  // activation has come through.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&editor_));
  auto* visitor = Child<QComboBox>(&editor_, "VisitorList");
  EXPECT_FALSE(visitor->hasFocus());
  // The two points differ by two pixels, so wherever the pointer was before, at least one of the
  // calls really moves it.
  QTest::mouseMove(&editor_, QPoint(editor_.width() - 5, editor_.height() / 2));
  QTest::mouseMove(&editor_, QPoint(editor_.width() - 3, editor_.height() / 2));
  EXPECT_TRUE(visitor->hasFocus());
  // The same day that was turned into June 1 before is now kept, because June is already the month
  // shown.
  calendar->setSelectedDate(QDate(year, 6, 12));
  EXPECT_EQ(store::CurrentGameFacts().CurrentDay, 12);
  EXPECT_EQ(Cell(grid_, 0, 0), "June 12");
  const store::LeagueTables& league = store::League();
  int games = 0;
  // Each comparison adds 1 or 0, which counts the games on June 12. The grid must have that many
  // rows plus the date row.
  for (int n = 1; n <= league.ScheduleCount; ++n) games += league.Schedule[n].Month == 6 && league.Schedule[n].Day == 12;
  EXPECT_EQ(Model()->rowCount(), games + 1);
}

TEST_F(ScheduleEditorControlsTest, FavoriteTeamTakesTheHumanSideOfItsGames) {
  QComboBox* favorite = Child<QComboBox>(&editor_, "FavoriteList");
  ASSERT_EQ(favorite->count(), 30);
  ASSERT_GT(Model()->rowCount(), 1);
  const store::ScheduleRecord& first = store::League().Schedule[Model()->GameAt(1)];
  const int home = first.HomeTeam;
  // The list is in team-number order.
  int index = 0;
  // Counts the league's clubs with a lower team number, which is the club's zero-based place in
  // the list. If two clubs come before it, the index is 2.
  for (int t = 1; t < home; ++t) index += store::Teams(t).InLeague == 1;
  // Raises the signal Qt sends for a choice made by the user; setting the current index from code
  // would not send it.
  favorite->activated(index);
  EXPECT_EQ(Cell(grid_, 1, 5), "H");
  EXPECT_EQ(Cell(grid_, 1, 3), "C");
  const store::LeagueTables& league = store::League();
  for (int n = 1; n <= league.ScheduleCount; ++n) {
    const store::ScheduleRecord& game = league.Schedule[n];
    if (game.HomeTeam == home) {
      ASSERT_EQ(game.ManagerType[2].Str(), "H") << n;
    }
    if (game.VisitorTeam == home) {
      ASSERT_EQ(game.ManagerType[1].Str(), "H") << n;
    }
    // A game without the favourite club may have one human side left from before, but not two.
    if (game.VisitorTeam != home && game.HomeTeam != home) {
      ASSERT_NE(game.ManagerType[1].Str() + game.ManagerType[2].Str(), "HH");
    }
  }
}

// The favourite club stays the user's through the shuffle, and no club it
// hands its games to becomes his.
TEST_F(ScheduleEditorControlsTest, TheShuffleKeepsTheFavoriteTeamsHumanManagerWithItsClub) {
  // Clears every human manager first, so each H found later can be traced to the favourite chosen
  // below.
  Child<QAction>(&editor_, "Set All Managers Computer")->trigger();
  ASSERT_GT(Model()->rowCount(), 1);
  const int club = store::League().Schedule[Model()->GameAt(1)].HomeTeam;
  int index = 0;
  for (int t = 1; t < club; ++t) index += store::Teams(t).InLeague == 1;
  Child<QComboBox>(&editor_, "FavoriteList")->activated(index);
  const store::LeagueTables& league = store::League();
  // Copies the pairings before the shuffle. The league reference sees the schedule as it changes,
  // so it could not serve for the comparison.
  std::vector<std::pair<int, int>> before;
  for (int n = 1; n <= league.ScheduleCount; ++n) before.emplace_back(league.Schedule[n].VisitorTeam, league.Schedule[n].HomeTeam);

  dialogs_.yesNoAnswers = {true};
  // A fixed seed makes the shuffle repeat, so the counts of moved games do not vary between runs.
  store::SeedRandom(17);
  Child<QAction>(&editor_, "Shuffle Curent Schedule To Create New Schedule")->trigger();
  ASSERT_FALSE(dialogs_.shown.empty());
  EXPECT_EQ(dialogs_.shown.back().text, "New Schedule Complete!");
  int moved = 0;
  int clubMoved = 0;
  for (int n = 1; n <= league.ScheduleCount; ++n) {
    const store::ScheduleRecord& game = league.Schedule[n];
    // Schedule numbers start at 1 and the vector at 0, hence n - 1.
    const auto& [visitor, home] = before[static_cast<std::size_t>(n - 1)];
    moved += game.VisitorTeam != visitor || game.HomeTeam != home;
    // Adds 1 when the club plays in this game either before or after the shuffle but not both; a
    // mere swap of home and visitor does not count.
    clubMoved += (game.VisitorTeam == club || game.HomeTeam == club) != (visitor == club || home == club);
    ASSERT_EQ(game.ManagerType[1].Str(), game.VisitorTeam == club ? "H" : "C") << n;
    ASSERT_EQ(game.ManagerType[2].Str(), game.HomeTeam == club ? "H" : "C") << n;
  }
  EXPECT_GT(moved, league.ScheduleCount / 2);
  EXPECT_GT(clubMoved, 0) << "the club took another club's games";
  // The day shown: "H" beside the club's city and nowhere else.
  const QString city = QString::fromStdString(store::Teams(club).City.Str());
  ASSERT_GT(Model()->rowCount(), 1);
  for (int row = 1; row < Model()->rowCount(); ++row) {
    EXPECT_EQ(Cell(grid_, row, 3), Cell(grid_, row, 2) == city ? "H" : "C") << row;
    EXPECT_EQ(Cell(grid_, row, 5), Cell(grid_, row, 4) == city ? "H" : "C") << row;
  }
}

TEST_F(ScheduleEditorControlsTest, AScheduleFileChosenInTheLeagueFolderIsLoadedAndKept) {
  std::vector<store::ScheduleRecord> games(2);
  for (int g = 0; g < 2; ++g) {
    games[g].VisitorTeam = 1;
    games[g].HomeTeam = 2;
    games[g].Month = 7;
    games[g].Day = static_cast<std::uint8_t>(4 + g);
    store::SetStatus(games[g], 'U');
    store::SetDayNight(games[g], 'D');
    games[g].GameOfDay = 1;
    games[g].Park = 9999;
  }
  store::RecordFile(store::Folders().LeagueFolder / "Second.skd", store::kScheduleRecordLength)
      .RewriteAll<store::ScheduleRecord>(games);
  // The new file was written after the editor was first shown, so hiding and showing it again lets
  // the file list pick it up.
  editor_.hide();
  editor_.show();
  auto* files = Child<QListWidget>(&editor_, "File1");
  const QList<QListWidgetItem*> found = files->findItems("Second.skd", Qt::MatchExactly);
  ASSERT_EQ(found.size(), 1);
  files->scrollToItem(found[0]);
  QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, files->visualItemRect(found[0]).center());
  EXPECT_EQ(store::League().ScheduleFileName, "Second.skd");
  EXPECT_EQ(store::League().ScheduleCount, 2);
  EXPECT_EQ(RulesOnDisk().RulesScheduleName.Str(), "Second.skd");
  // Loading moves the grid to the date of the file's first game. One game falls on July 4, so the
  // grid has two rows with the date row.
  EXPECT_EQ(Cell(grid_, 0, 0), "July 4");
  EXPECT_EQ(Model()->rowCount(), 2);
}

TEST_F(ScheduleEditorControlsTest, ANewLocationIsSetForTheGameAndBecomesTheCurrentPark) {
  ASSERT_GT(Model()->rowCount(), 1);
  const int game = Model()->GameAt(1);
  QString chosen;
  // One Yes for each of the two questions checked at the end of the test.
  dialogs_.yesNoAnswers = {true, true};
  bool closed = false;
  platform::ActOnNextModal([&](QWidget* dialog) {
    auto* parks = Child<QListWidget>(dialog, "ParkList");
    // The second entry is used, so the list needs at least two; with fewer, chosen stays empty and
    // the test stops after the dialog.
    if (parks->count() > 1) {
      QListWidgetItem* item = parks->item(1);
      chosen = item->text();
      parks->scrollToItem(item);
      const QPoint at = parks->visualItemRect(item).center();
      QTest::mouseClick(parks->viewport(), Qt::LeftButton, {}, at);
      QTest::mouseDClick(parks->viewport(), Qt::LeftButton, {}, at);
    }
    closed = !dialog->isVisible();
    // Hiding a dialog that did not close by itself ends its modal run, so a failure is reported
    // instead of hanging.
    if (!closed) dialog->hide();
  });
  Click(grid_, 1, 10);
  ASSERT_TRUE(closed);
  ASSERT_FALSE(chosen.isEmpty());
  const int park = store::League().Schedule[game].Park;
  ASSERT_NE(park, 9999);
  EXPECT_EQ(store::Ballparks().CurrentPark, park);
  EXPECT_EQ(store::Parks(park).ParkName.Str(), chosen.toStdString());
  // The change may reorder the day's games, so the game is looked for in row 1 and otherwise taken
  // to be in row 2.
  EXPECT_EQ(Cell(grid_, Model()->GameAt(1) == game ? 1 : 2, 10), chosen);
  ASSERT_GE(dialogs_.shown.size(), 2u);
  EXPECT_EQ(dialogs_.shown[0].text, "Are you sure you want to change the location for this game?");
  EXPECT_EQ(dialogs_.shown[1].text, "Warning:Are you sure you want to change the park for this game?");
}

TEST_F(ScheduleEditorControlsTest, TheToolsMenuOffersTheTextFileEntryThatDoesNothing) {
  const int before = store::League().ScheduleCount;
  QAction* text = Child<QAction>(&editor_, "Txt File");
  ASSERT_NE(text, nullptr);
  text->trigger();
  EXPECT_EQ(store::League().ScheduleCount, before);
  EXPECT_TRUE(dialogs_.shown.empty());
}

}  // namespace
}  // namespace zephra::season
