/*
 * Plays part of a season through the windows and compares the results with what the store and its
 * files hold. The first test runs a week on the "Live" tab, answering pauses as they come, then
 * seeds and plays a playoff bracket. The second builds a lineup by hand in the roster window,
 * clears the records in memory, loads them from disk, and follows the lineup into the box score of
 * the next game. Both start from SetUp, which writes the schedule, rules and settings to file
 * because the windows read them again. Games are played by a timer, so the tests keep the event
 * loop running until the run state and the timer are both idle.
 */
#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "game/services.h"
#include "game/state.h"
#include "loading/team_load.h"
#include "narration/startup_tables.h"
#include "platform/qt/controls/qt_control_array.h"
#include "platform/qt/qt_modal.h"
#include "season/autoplay/autoplay_state.h"
#include "season/autoplay/live_frame.h"
#include "season/live_frame_fixture.h"
#include "season/archive/played_game_box.h"
#include "season/playoffs/playoff_bracket.h"
#include "season/schedule_screen/standings_panel.h"
#include "season/state.h"
#include "season/windows/autoplay/autoplay_window.h"
#include "season/windows/playoffs_window.h"
#include "store/league/schedule/game_scores.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/league/schedule/schedule.h"
#include "store/league/teams/team_numbers.h"
#include "store/state/cursors.h"
#include "store/league/teams/team_files.h"
#include "store/basics/random.h"
#include "store/league/open/league_opening.h"
#include "store/setup/data_tree_state.h"
#include "store/setup/folders_state.h"
#include "store/setup/recent_leagues.h"
#include "store/setup/setup_file.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"
#include "support/windows/roster_hints_seen.h"
#include "teams/roster/roster_state.h"
#include "teams/windows/openers.h"
#include "teams/windows/roster_grid_model.h"
#include "teams/windows/roster_window.h"

namespace zephra::season {
namespace {

// A zero-based tab index; the test checks the tab's text before it clicks there.
constexpr int kLiveTab = 4;
// Ten minutes in milliseconds. This is an upper limit, as the wait ends as soon as the run does.
constexpr int kRunLimitMs = 600000;
constexpr int kPauseHits = 1;

using Record = std::pair<int, int>;  // wins, losses

using Spot = std::pair<int, int>;  // roster slot, position

// A lineup no computer manager would write: for right field down to
// catcher the man with the most games there, batting in that order; the
// starting pitcher (or a designated hitter) ninth.
std::vector<Spot> UnusualLineup(int side) {
  // The result has eight spots, for positions 9 down to 2, so lineup[0] is the right fielder and
  // lineup[7] the catcher. A position nobody qualifies for gets slot 0, which the caller must rule
  // out before using the list.
  std::vector<Spot> lineup;
  // Looks at the spots filled so far, so a man chosen for one position is not chosen again for a
  // later one.
  const auto taken = [&](int slot) {
    return std::any_of(lineup.begin(), lineup.end(), [slot](const Spot& s) { return s.first == slot; });
  };
  const auto best = [&](auto score) {
    int chosen = 0;
    for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
      if (!store::IsTeamPlayer(side, slot) || taken(slot)) continue;
      const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
      // Anyone with games as a pitcher is passed over, and so is a man with no games at the wanted
      // position.
      if (p.Fielding(1, 1).G > 0 || score(p) <= 0) continue;
      // Only a strictly higher count replaces the choice, so on a tie the lower roster slot stays
      // and the result is repeatable.
      if (chosen == 0 || score(p) > score(store::Sides().SidePlayers(side, chosen))) chosen = slot;
    }
    return chosen;
  };
  for (int position = 9; position >= 2; --position) {
    lineup.push_back({best([position](const store::PlayerRecord& p) { return p.Fielding(position, 1).G; }), position});
  }
  return lineup;
}

// Reads whoever is on that side at the moment of the call, so the result is only meaningful while
// the wanted team is loaded there.
std::string NameOf(int side, int slot) { return store::Sides().SidePlayers(side, slot).ShortName.Str(); }
std::string LastNameOf(int side, int slot) { return store::Sides().SidePlayers(side, slot).LastName.Str(); }

// The first batters of each batting spot in the team's column of a box
// score: from its heading, the lines not indented as a substitute's.
std::vector<std::string> BoxStarters(const std::vector<std::string>& box, const std::string& city) {
  std::vector<std::string> starters;
  // The heading is the line with both the city and the " AB " column title, which separates it
  // from other lines that merely mention the city.
  auto line = std::find_if(box.begin(), box.end(), [&](const std::string& l) {
    return l.find(city + " ") != std::string::npos && l.find(" AB ") != std::string::npos;
  });
  if (line == box.end()) return starters;
  const std::size_t column = line->find(city + " ");
  // Both teams can share a line, so reading starts at the column where the city's name stood in
  // the heading. It ends at the first line that is too short or has a space in that column. The
  // strings run on to the end of the line, statistics included, so callers compare only their
  // beginning. An empty result means no heading was found.
  for (++line; line != box.end() && line->size() > column && (*line)[column] != ' '; ++line) {
    starters.push_back(line->substr(column));
  }
  return starters;
}

// The team's first unplayed scheduled game.
int NextGameOf(int team) {
  const store::LeagueTables& league = store::League();
  // Zero doubles as "none found yet" and as the answer for a team with no unplayed game, since
  // schedule numbers start at 1.
  int next = 0;
  for (int n = 1; n <= league.ScheduleCount; ++n) {
    const store::ScheduleRecord& g = league.Schedule[n];
    if ((g.VisitorTeam != team && g.HomeTeam != team) || !store::HasStatus(g, 'U')) continue;
    // Month and day are joined into one number that sorts by date: April 5 becomes 405 and comes
    // before April 12, 412. On equal dates the game with the lower number is kept.
    if (next == 0 || g.Month * 100 + g.Day < league.Schedule[next].Month * 100 + league.Schedule[next].Day) next = n;
  }
  return next;
}

// Brings the page holding `control` forward in every tab strip around it.
void BringForward(QWidget* control) {
  // Goes all the way up the parent chain, since a page may itself sit in a page of an outer tab
  // strip; stopping at the first strip could leave the control hidden.
  for (QWidget* up = control->parentWidget(); up != nullptr; up = up->parentWidget()) {
    auto* tabs = qobject_cast<QTabWidget*>(up);
    if (tabs == nullptr) continue;
    for (int i = 0; i < tabs->count(); ++i) {
      if (tabs->widget(i)->isAncestorOf(control)) tabs->setCurrentIndex(i);
    }
  }
  // Lets the page changes take effect before a caller uses the control's geometry, as the click in
  // the depth chart does.
  QApplication::processEvents();
}

// Clicks the player of `slot` in the roster grid's batters.
void PickPlayer(teams::BBROSTER& roster, int slot) {
  roster.SelectTab("Batters");
  auto* grid = roster.findChild<QTableView*>("RosterGrid");
  for (int row = 0; row < grid->model()->rowCount(); ++row) {
    // Grid rows follow the model's order and not the slot numbers, so the model is asked which
    // slot a row holds. If the slot is not listed, nothing is selected and the expectation below
    // reports it.
    if (roster.GridModel().SlotAt(row) == slot) grid->setCurrentIndex(grid->model()->index(row, 2));
  }
  EXPECT_EQ(teams::RosterScreen().SelectedPlayerSlot, slot);
}

// A missing grid gives false and an empty cell is skipped, so either shows up as a failed
// expectation. The text may be just part of a cell.
bool GridShows(QWidget* window, const char* grid, const std::string& text) {
  auto* table = window->findChild<QTableWidget*>(grid);
  for (int r = 0; table != nullptr && r < table->rowCount(); ++r) {
    for (int c = 0; c < table->columnCount(); ++c) {
      if (table->item(r, c) != nullptr && table->item(r, c)->text().contains(QString::fromStdString(text))) return true;
    }
  }
  return false;
}

QStringList Rows(QListWidget* list) {
  QStringList rows;
  for (int i = 0; i < list->count(); ++i) rows << list->item(i)->text();
  return rows;
}

// A copy of the demo league run from its windows as a user would: a week
// of scheduled games on the "Live" tab, then the playoffs.
class SeasonFromWindowsTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    narration::LoadNameTables();
    test::OpenShippedDemoLeague(drive_);
    store::LoadSchedule();
    ResetSeasonState();
    // Connects the game's play list hook to the season's live display, after the reset above.
    game::Services().UpdateLivePlayList = UpdateLivePlayList;
    // A fixed seed makes the simulated games draw the same random sequence on each run.
    store::SeedRandom(100);
    store::League().LeagueRules.TenMinuteTicker = 0;
    store::League().LeagueRules.AutoplayDisplayChoice = 0;
    store::Setup().ComputerGameMode = 0;
    store::LeagueTables& league = store::League();
    for (int n = 1; n <= league.ScheduleCount; ++n) {
      // Marks both managers of each scheduled game with 'C', then the schedule is saved so that a
      // later load brings the same marks back.
      league.Schedule[n].ManagerType[1].bytes[0] = league.Schedule[n].ManagerType[2].bytes[0] = 'C';
    }
    store::SaveScheduleRecord();
    // The windows read the settings, rules and open league again as they
    // show: all three are kept in their files.
    store::DataTree().RecentLeagues[1] = store::Folders().LeagueFolder.string();
    store::SaveRecentLeagues();
    store::LoadSetupFile();
    // Set a second time because the load just above replaces the settings in memory. Loading first
    // and changing afterwards keeps the file's other settings when the whole is saved.
    store::Setup().ComputerGameMode = 0;
    store::SaveLeagueRules();
    store::SaveSetupFile();
    game::Game().GameInProgress = false;
  }

  void TearDown() override {
    // The season state is cleared while the fixture's data tree is still there, before the base
    // class tears it down.
    ResetSeasonState();
    DataTreeTest::TearDown();
  }

  // The first scheduled date and the games of the week it begins.
  static std::vector<int> FirstWeek(QDate& last) {
    const store::LeagueTables& league = store::League();
    // Higher than any real date in this form, the last being 1231, so the first unplayed game
    // always replaces it.
    int first = 9999;
    for (int n = 1; n <= league.ScheduleCount; ++n) {
      const store::ScheduleRecord& g = league.Schedule[n];
      if (g.VisitorTeam != 0 && store::HasStatus(g, 'U')) first = std::min(first, g.Month * 100 + g.Day);
    }
    // A real calendar date carries the week over a month's end: 328 is March 28, and six days
    // later is April 3, compared below as 403. The year serves only this arithmetic. With no
    // unplayed game the date is invalid and the list comes back empty, which the test asserts
    // against.
    last = QDate(2000, first / 100, first % 100).addDays(6);
    std::vector<int> games;
    for (int n = 1; n <= league.ScheduleCount; ++n) {
      const store::ScheduleRecord& g = league.Schedule[n];
      if (g.VisitorTeam != 0 && g.Month * 100 + g.Day <= last.month() * 100 + last.day()) games.push_back(n);
    }
    return games;
  }

  // Adds up the wins and losses of all team numbers. A decided game raises both sums by one, so
  // the difference between two calls counts the games posted.
  static Record Decisions() {
    Record decided{};
    for (int team : store::kTeamNumbers) {
      decided.first += store::Teams(team).Wins;
      decided.second += store::Teams(team).Losses;
    }
    return decided;
  }

  // Each division's won-lost records, as the panel shows them or as the
  // played games of "BBSCORES" give them, sorted.
  static std::map<int, std::vector<Record>> PanelRecords(BBAUTOPLAY& window) {
    // Rows are reduced to wins and losses and sorted, so neither the panel's row order nor its
    // team names affect the comparison with ScoreRecords. Hidden grids add no entry to the map.
    std::map<int, std::vector<Record>> records;
    for (int d = 1; d <= kPanelDivisions; ++d) {
      auto* grid = platform::FindControl<QTableWidget>(&window, "StandingsGrid2019", d);
      if (grid == nullptr || grid->isHidden()) continue;
      for (int r = 0; r < grid->rowCount(); ++r) {
        records[d].push_back({grid->item(r, 1)->text().toInt(), grid->item(r, 2)->text().toInt()});
      }
      std::sort(records[d].begin(), records[d].end());
    }
    return records;
  }
  static std::map<int, std::vector<Record>> ScoreRecords() {
    // The scores are loaded from file first, so the records are worked out from what the run saved
    // and not from the team totals behind the panel.
    store::LoadGameScores();
    std::map<int, Record> byTeam;
    for (int team : store::kTeamNumbers) {
      // Teams in the league start at 0-0, so one that has not played yet still counts in its
      // division as it does on the panel.
      if (!store::Teams(team).City.Str().empty() && store::Teams(team).InLeague == 1) byTeam[team] = {0, 0};
    }
    for (const store::GameScoreRecord& score : store::League().GameScores) {
      if (store::IsPlayoffGame(score)) continue;
      const store::ScheduleRecord& g = score.Game;
      // Runs[1] belongs to the visitors and Runs[2] to the home team. A 5-3 score therefore gives
      // the visitors a win and the home team a loss.
      const bool visitorsWon = g.Runs[1] > g.Runs[2];
      ++(visitorsWon ? byTeam[g.VisitorTeam].first : byTeam[g.VisitorTeam].second);
      ++(visitorsWon ? byTeam[g.HomeTeam].second : byTeam[g.HomeTeam].first);
    }
    std::map<int, std::vector<Record>> records;
    for (const auto& [team, record] : byTeam) records[PanelDivision(team)].push_back(record);
    for (auto& [d, list] : records) std::sort(list.begin(), list.end());
    return records;
  }
};

TEST_F(SeasonFromWindowsTest, AWeekOnTheLiveTabThenThePlayoffsRunFromTheWindows) {
  QDate through;
  const std::vector<int> week = FirstWeek(through);
  ASSERT_FALSE(week.empty());
  // Taken before any play, because only the increase is checked and the league may already have
  // decisions on record.
  const Record before = Decisions();

  auto window = std::make_unique<BBAUTOPLAY>();
  window->show();
  QApplication::processEvents();
  auto* tabs = window->findChild<QTabWidget*>("LeaderTab");
  ASSERT_EQ(tabs->tabText(kLiveTab), "Live");
  QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(kLiveTab).center());
  auto* calendar = window->findChild<QCalendarWidget*>("MonthView");
  // A new month's page selects its first day; the day is chosen on the page.
  for (int i = 0; i < 2; ++i) calendar->setSelectedDate(QDate(calendar->yearShown(), through.month(), through.day()));
  // Setting the date from code emits no click signal, so the handler is called directly.
  window->MonthView_DateClick();
  auto* playThrough = platform::FindControl<QPushButton>(window.get(), "PlayDayCommand", 2);
  // The C locale keeps the expected month name independent of the machine's language. A week
  // ending on April 7 gives "Play Through", a line break and "Apr 7".
  ASSERT_EQ(playThrough->text(), "Play Through\n" + QLocale::c().monthName(through.month(), QLocale::ShortFormat) + " " +
                                     QString::number(through.day()));

  // Some games of the week pause the frame; "Continue" goes on each time.
  test::PauseOnHitsOnly(kPauseHits);
  int pauses = 0;
  QTimer answer;
  // The run stops at a pause until "Continue" is clicked, so a zero-interval timer looks for one
  // whenever the event loop is free. It starts before the run does, and it is stopped before the
  // window it refers to is destroyed.
  QObject::connect(&answer, &QTimer::timeout, [&] {
    if (!RunState().AutoPlayPaused) return;
    ++pauses;
    window->findChild<QPushButton*>("ContinueCommand")->click();
  });
  answer.start(0);
  dialogs_.yesNoAnswers = {true, true, true, true};
  QTest::mouseClick(playThrough, Qt::LeftButton);
  auto* timer = window->findChild<QTimer*>("Timer1");
  // Both conditions are needed: the run flag has to be off and the window's timer stopped. The
  // wait processes events meanwhile, which is what lets the game timer and the answering timer
  // fire.
  ASSERT_TRUE(QTest::qWaitFor([timer] { return !RunState().AutoPlayTimerOn && !timer->isActive(); }, kRunLimitMs));
  answer.stop();

  EXPECT_GT(pauses, 0);
  const store::LeagueTables& league = store::League();
  for (int n : week) EXPECT_TRUE(store::HasStatus(league.Schedule[n], 'P')) << n;
  const Record after = Decisions();
  const int played = static_cast<int>(week.size());
  // For a week of 40 games both sums must rise by exactly 40; a game posted twice would make it
  // 41, and a skipped one 39.
  EXPECT_EQ(after, (Record{before.first + played, before.second + played})) << "each game posted once";
  ASSERT_FALSE(dialogs_.shown.empty());
  EXPECT_EQ(dialogs_.shown.back().text, "All requested games have been played.");
  EXPECT_EQ(PanelRecords(*window), ScoreRecords());
  window.reset();


  // Two seeds in each half from the seeding lists, "Set Pairings", then the
  // whole bracket at once.
  std::vector<std::pair<int, int>> standings;  // wins, team
  // Wins come first in the pair, so the descending sort ranks by wins, and equal wins fall back to
  // the higher team number. The first four entries become the seeds.
  for (int team : store::kTeamNumbers) {
    if (store::Teams(team).InLeague == 1 && !store::Teams(team).City.Str().empty()) {
      standings.push_back({store::Teams(team).Wins, team});
    }
  }
  ASSERT_GE(standings.size(), 4u);
  std::sort(standings.rbegin(), standings.rend());
  store::PlayoffsRecord& bracket = CurrentPlayoffs();
  // Changes the current bracket itself through the reference, before the playoffs window is built.
  for (int round = 1; round <= 4; ++round) bracket.RoundWins[round] = 2;
  auto playoffs = std::make_unique<BBPLAYOFFS>();
  playoffs->show();
  QApplication::processEvents();
  const int seeds[] = {1, 2, 9, 10};
  for (int k = 0; k < 4; ++k) {
    auto* list = platform::FindControl<QComboBox>(playoffs.get(), "SeedingList", seeds[k]);
    const int row = list->findText(QString::fromStdString(store::Teams(standings[static_cast<std::size_t>(k)].second).City.Str()));
    // Greater than 0 rejects both -1, when the city is not listed, and the list's first row.
    ASSERT_GT(row, 0);
    list->setCurrentIndex(row);
    // Qt sends activated only for a user's choice, not for setCurrentIndex, so it is emitted by
    // hand to make the window take the seed.
    emit list->activated(row);
  }
  QTest::mouseClick(playoffs->findChild<QPushButton*>("SetPairingsCommand"), Qt::LeftButton);
  EXPECT_NE(bracket.SeriesTeamA[13] + bracket.SeriesTeamA[14], 0);
  dialogs_.yesNoAnswers = {true};
  QTest::mouseClick(playoffs->findChild<QPushButton*>("QuickPlayBracketCommand"), Qt::LeftButton);
  EXPECT_EQ(dialogs_.shown.back().text, "Bracket Complete!");
  // Series 15 is the last one read here, and its winner has to be one of the four seeded teams.
  const int champion = SeriesWinner(CurrentPlayoffs(), 15);
  EXPECT_TRUE(champion == standings[0].second || champion == standings[1].second ||
              champion == standings[2].second || champion == standings[3].second);
}

TEST_F(SeasonFromWindowsTest, ARosterSetBeforeTheNextGameKeepsItsChangesAndSendsOutThatLineup) {
  constexpr int kTeam = 1;
  const int next = NextGameOf(kTeam);
  ASSERT_GT(next, 0);
  test::MarkRosterHintsSeen();
  store::League().LeagueRules.UseDailyLineups = 1;
  store::Cursor().CurrentTeam = kTeam;
  store::Cursor().CurrentSide = 1;
  // A copy and not a reference, so that the daily lineups can later be compared with their state
  // before the roster window changed them.
  const store::ManagerRecord before = store::Managers(kTeam);

  std::vector<Spot> lineup;
  int catcher = 0;
  QStringList dated;
  // More answers than a single window is likely to ask for, so that no question during the roster
  // work goes without a yes.
  dialogs_.yesNoAnswers.assign(16, true);
  platform::ActOnNextModal([&](QWidget* window) {
    // The cast relies on the next modal window being the one OpenBBROSTER shows below.
    auto& roster = static_cast<teams::BBROSTER&>(*window);
    lineup = UnusualLineup(1);
    for (const Spot& s : lineup) ASSERT_GT(s.first, 0);
    // The card filled by hand: each man double-clicked into his spot, then his position.
    window->findChild<QPushButton*>("CLEARCommand")->click();
    auto* card = window->findChild<QListWidget*>("LineupList");
    auto* positions = window->findChild<QListWidget*>("PositionList");
    for (std::size_t k = 0; k < lineup.size(); ++k) {
      const int row = static_cast<int>(k);
      // The order matters: the player must be selected before the double click puts him in the
      // spot, and the spot must be current before a position is clicked for it. Position lists
      // count from 0, so position 9 is item 8.
      PickPlayer(roster, lineup[k].first);
      emit card->itemDoubleClicked(card->item(row));
      emit card->itemClicked(card->item(row));
      emit positions->itemClicked(positions->item(lineup[k].second - 1));
      EXPECT_EQ(game::Game().Counts.BattingOrder(1, row + 1), lineup[k].first) << k;
      EXPECT_EQ(game::Game().Counts.BattingOrderPosition(1, row + 1), lineup[k].second) << k;
    }
    // Kept as the next lineup against either hand, never altered.
    auto* save = window->findChild<QComboBox*>("SAVELINEUPList");
    ASSERT_NE(save, nullptr);
    // The list's entries count from 0, so the numbers 1 and 6 are entries 0 and 5. The same card
    // is saved under both.
    for (const int lineupNumber : {1, 6}) emit save->activated(lineupNumber - 1);
    for (const char* name : {"NextVsLeftList", "NextVsRightList"}) {
      auto* list = window->findChild<QListWidget*>(name);
      BringForward(list);
      // The first row stands for a different saved lineup in the two lists: the checks after
      // loading expect number 1 against left-handers and number 6 against right-handers.
      list->setCurrentRow(0);
      emit list->itemClicked(list->item(0));
    }
    auto* never = window->findChild<QCheckBox*>("StrictLineupCheck");
    // A click toggles the box and does nothing on a disabled one, so both conditions must hold for
    // it to end up checked.
    ASSERT_FALSE(never->isChecked());
    ASSERT_TRUE(never->isEnabled());
    never->click();

    // The depth chart: the catcher first against right-handers.
    catcher = lineup[7].first;
    PickPlayer(roster, catcher);
    auto* depth = window->findChild<QTableWidget*>("DepthGrid");
    BringForward(depth);
    // This cell is read back twice: as DepthRank(2, 1) once the files are loaded, and by name from
    // the same cell when the window opens again.
    const QModelIndex cell = depth->model()->index(1, 1);
    // A real mouse click needs the cell on screen, hence the page is brought forward and the cell
    // scrolled into view before its rectangle is used.
    depth->scrollTo(cell);
    QTest::mouseClick(depth->viewport(), Qt::LeftButton, {}, depth->visualRect(cell).center());

    // The last listed date gets the lineup just built (the sixth saved one).
    auto* games = window->findChild<QListWidget*>("DailyLineupGameList");
    BringForward(games);
    ASSERT_GT(games->count(), 1);
    games->setCurrentRow(games->count() - 1);
    auto* saved = window->findChild<QComboBox*>("LoadLineupForDateList");
    saved->setCurrentIndex(5);
    emit saved->activated(5);
    // Kept for comparison with what the window shows for the same date when it is opened a second
    // time.
    dated = Rows(window->findChild<QListWidget*>("DailyLineupList"));
    window->findChild<QAction*>("EXITROSTER")->trigger();
  });
  teams::OpenBBROSTER();
  // An assertion that fails inside the callback leaves only the callback, so the sizes are checked
  // again here before the loop indexes both lists.
  ASSERT_EQ(lineup.size(), 8u);
  ASSERT_GE(dated.size(), 8);
  for (int k = 0; k < 8; ++k) EXPECT_TRUE(dated[k].contains(QString::fromStdString(NameOf(1, lineup[k].first)))) << k;

  // The files hold all three: the team read afresh.
  store::Managers(kTeam) = store::ManagerRecord{};
  store::TeamLineups(kTeam) = store::TeamLineupRecord{};
  for (const Spot& s : lineup) store::Sides().SidePlayers(1, s.first) = store::PlayerRecord{};
  store::LoadManagerRecords(kTeam);
  store::Sides().SideTeam[1] = kTeam;
  loading::LoadTeam(store::Cursor().CurrentTeam, store::Cursor().CurrentSide);
  const store::ManagerRecord& manager = store::Managers(kTeam);
  EXPECT_EQ(manager.NeverAlterPresetLineups, 1);
  EXPECT_EQ(manager.NextLineupVsLeft, 1);
  EXPECT_EQ(manager.NextLineupVsRight, 6);
  for (std::size_t k = 0; k < lineup.size(); ++k) {
    const store::PlayerRecord& p = store::Sides().SidePlayers(1, lineup[k].first);
    for (int n : {1, 6}) {
      // Batting spots count from 1 while the list counts from 0: lineup[0] must have spot 1 in
      // both saved lineups.
      EXPECT_EQ(p.SavedLineupSpot[n], k + 1) << k;
      EXPECT_EQ(p.SavedLineupPosition[n], lineup[k].second) << k;
    }
  }
  EXPECT_EQ(store::Sides().SidePlayers(1, catcher).DepthRank(2, 1), 7);
  int changed = 0;
  for (int i = store::SummerLineupTable::kLo; i <= store::SummerLineupTable::kHi; ++i) {
    // Only entries that differ from the earlier copy are examined. A changed entry must be empty
    // or hold a man of the new lineup, so a stray change to another date's players shows up. At
    // least eight must have changed, one for each man.
    if (manager.DailyLineups[i] == before.DailyLineups[i]) continue;
    ++changed;
    EXPECT_TRUE(manager.DailyLineups[i] == 0 || std::any_of(lineup.begin(), lineup.end(), [&](const Spot& s) {
      return s.first == manager.DailyLineups[i];
    })) << i;
  }
  EXPECT_GE(changed, 8);

  // The second opening shows that the window itself displays the loaded choices, with the same
  // last date selected as before.
  platform::ActOnNextModal([&](QWidget* window) {
    for (const Spot& s : lineup) {
      EXPECT_TRUE(GridShows(window, "NextStartingLineupVersusGrid(1)", LastNameOf(1, s.first))) << s.first;
      EXPECT_TRUE(GridShows(window, "NextStartingLineupVersusGrid(2)", LastNameOf(1, s.first))) << s.first;
    }
    EXPECT_TRUE(window->findChild<QCheckBox*>("StrictLineupCheck")->isChecked());
    EXPECT_EQ(window->findChild<QTableWidget*>("DepthGrid")->item(1, 1)->text().toStdString(), NameOf(1, catcher));
    auto* games = window->findChild<QListWidget*>("DailyLineupGameList");
    BringForward(games);
    games->setCurrentRow(games->count() - 1);
    EXPECT_EQ(Rows(window->findChild<QListWidget*>("DailyLineupList")), dated);
    window->close();
  });
  teams::OpenBBROSTER();

  // The day of the team's next game played from the scheduled-games window.
  const store::ScheduleRecord& game = store::League().Schedule[next];
  auto window = std::make_unique<BBAUTOPLAY>();
  window->show();
  QApplication::processEvents();
  auto* calendar = window->findChild<QCalendarWidget*>("MonthView");
  for (int i = 0; i < 2; ++i) calendar->setSelectedDate(QDate(calendar->yearShown(), game.Month, game.Day));
  window->MonthView_DateClick();
  dialogs_.yesNoAnswers = {true, true, true, true};
  QTest::mouseClick(platform::FindControl<QPushButton>(window.get(), "PlayDayCommand", 2), Qt::LeftButton);
  auto* timer = window->findChild<QTimer*>("Timer1");
  ASSERT_TRUE(QTest::qWaitFor([timer] { return !RunState().AutoPlayTimerOn && !timer->isActive(); }, kRunLimitMs));
  // The window is destroyed once the run is over and before the results are read from the store.
  window.reset();
  ASSERT_TRUE(store::HasStatus(store::League().Schedule[next], 'P'));

  // Its box score bats the saved lineup in order.
  WriteScheduledGameBox(next);
  const std::vector<std::string> starters = BoxStarters(ReportFileLines(), store::Teams(kTeam).City.Str());
  ASSERT_GE(starters.size(), lineup.size());
  for (std::size_t k = 0; k < lineup.size(); ++k) {
    // The space after the name stops a short name from matching a longer one that begins the same
    // way. Only the eight spots set by hand are compared; a ninth batter in the box is ignored.
    EXPECT_TRUE(starters[k].starts_with(NameOf(1, lineup[k].first) + " ")) << k << ": " << starters[k];
  }
}

}  // namespace
}  // namespace zephra::season
