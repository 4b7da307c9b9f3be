/*
 * Drives the application's own windows over a league imported in SetUp and compares what they show
 * with figures read straight from the store. One test plays a day in the autoplay window, collects
 * a GameTotals from the schedule entry, the live game counts and the player file, and passes it to
 * CheckBox once for each route to the box window. The other opens rosters from the main window and
 * checks their date against the earliest schedule entry. A callback given to ActOnNextModal
 * handles each modal window, so it has to be registered before the click or trigger that opens the
 * window, and nested windows need nested registrations.
 */
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/state.h"
#include "platform/qt/controls/qt_control_array.h"
#include "platform/qt/qt_modal.h"
#include "reports/windows/stat_report_window.h"
#include "season/windows/autoplay/autoplay_window.h"
#include "shell/windows/opening_screen/opening_screen.h"
#include "store/basics/random.h"
#include "narration/vocabulary/word_lists.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/records/players/player_record.h"
#include "store/records/record_file.h"
#include "store/setup/folders_state.h"
#include "store/setup/setup_file.h"
#include "store/setup/setup_state.h"
#include "support/box_page_rows.h"
#include "support/windows/roster_hints_seen.h"
#include "support/windows/tools_form_route.h"
#include "support/windows/window_shot.h"
#include "tools/data/kit/input_folders.h"
#include "tools/data/seasons/databank_1882.h"

// The 1882 American Association built from the shipped tables by the tools
// form's import, then met as a user meets it: a club's roster from the
// standings, a game played from the schedule and its box opened from the
// tile's "Box" and from the game list of Team Reports.
namespace zephra::reports {
namespace {

// These numbers pick the button in BoxTabButton; the batting one is also the view stored in the
// setup by SetUp.
constexpr int kBattingTab = 2;
constexpr int kPitchingTab = 3;
constexpr int kRecapTab = 7;

// What the game itself counted, per side 1 and 2.
struct GameTotals {
  // Index 0 is padding, so side 1 (visitors) and side 2 (home) index directly and 3 - side names
  // the opponent.
  std::array<int, 3> Team{}, Runs{}, Hits{}, Errors{};
  // The inner vectors start at zero: inning i is at i - 1, and their size is the number of innings
  // played.
  std::array<std::vector<int>, 3> InningRuns;
  // Summed over the club's players, whose replay holds this game alone.
  std::array<int, 3> AtBats{}, BatterRuns{}, BatterHits{};
  // Outs are kept instead of innings, so the box's IP text can be compared as a whole number once
  // converted.
  std::array<int, 3> Outs{}, HitsAllowed{}, RunsAllowed{}, Pitchers{};
  // Used as prefixes, because a pitching row may carry more text after the name.
  std::array<std::set<std::string>, 3> PitcherNames;
};

class Built1882SeasonWindowTest : public test::ToolsFormRouteTest {
 protected:
  void SetUp() override {
    ToolsFormRouteTest::SetUp();
    test::MarkRosterHintsSeen();
    // The tables and the schedule must be in the input folders before the import command is
    // clicked further down.
    tools::data::test_1882::CopyTables(tools::data::InputFolder(tools::data::InputSet::HistoricalDatabase));
    tools::data::test_1882::WriteSchedule(tools::data::InputFolder(tools::data::InputSet::GameLogArchive) /
                                          "1882SKED.txt");
    // Queued ahead of the click, so a yes/no question raised during the import finds its answer
    // waiting.
    dialogs_.yesNoAnswers = {true};
    ASSERT_TRUE(AltD([](QWidget& form) { Click(form, "ImportHistoricalSeasonsCommand"); }));
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs on a league
    // that was not imported.
    ASSERT_EQ(store::League().LeagueRules.League1Name.Str(), "American Association");
    store::SetupRecord& setup = store::Setup();
    setup.BoxStyleChoice = 1;
    setup.BoxReportStyleChoice = 0;
    setup.BoxScoreViewMarker = 99;
    setup.BoxScoreView = kBattingTab;
    store::SaveSetupFile();
    main_.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main_));
  }

  // Looks through all recorded dialogs for one whose whole text is equal; a partial match does not
  // count.
  bool Told(const std::string& text) const {
    for (const auto& shown : dialogs_.shown) {
      if (shown.text == text) return true;
    }
    return false;
  }

  // The day's one game as the game left it, and its clubs' players.
  static GameTotals TotalsOf(int game) {
    // The game is given by its schedule index. The inning runs below come from the live game
    // instead, so this must be called while that game is still the one in memory.
    const store::ScheduleRecord& entry = store::League().Schedule[game];
    const game::GameCounts& c = game::Game().Counts;
    GameTotals t;
    t.Team = {0, entry.VisitorTeam, entry.HomeTeam};
    const store::RecordFile file(store::Folders().LeagueFolder / store::kPlayerFile, store::kPlayerRecordLength);
    std::vector<store::PlayerRecord> players;
    // Player figures are read from the file on disk, so they agree with the game only after its
    // results have been saved there.
    file.ReadAll(file.CountRecordsRounded(), players);
    for (int side = 1; side <= 2; ++side) {
      t.Runs[side] = entry.Runs[side];
      t.Hits[side] = entry.Hits[side];
      t.Errors[side] = entry.Errors[side];
      for (int i = 1; i <= entry.InningsPlayed; ++i) t.InningRuns[side].push_back(c.InningRuns(side, i));
      for (const store::PlayerRecord& p : players) {
        if (p.Team != t.Team[side]) continue;
        // Batting and opposing-batter figures are split in two by hand; both halves are added to
        // get the full game.
        for (int hand = 1; hand <= 2; ++hand) {
          t.AtBats[side] += p.Batting(2, hand).AB;
          t.BatterHits[side] += p.Batting(2, hand).H;
          t.HitsAllowed[side] += p.Against(2, hand).H;
        }
        t.BatterRuns[side] += p.BattingExtra[2].R;
        t.Outs[side] += p.Pitching[2].Outs;
        t.RunsAllowed[side] += p.Pitching[2].R;
        // The count is kept apart from the name set, since two pitchers sharing a short name would
        // collapse to one entry in the set.
        if (p.Pitching[2].G > 0) {
          ++t.Pitchers[side];
          t.PitcherNames[side].insert(p.ShortName.Str());
        }
      }
    }
    return t;
  }

  // The box window of the game reads as the game: the headline, the line
  // score, each club's batting and pitching tables, the recap.
  static void CheckBox(BBSTATREPORT& window, const GameTotals& t, const std::string& route) {
    SCOPED_TRACE(route);
    window.resize(1024, 740);
    QApplication::processEvents();
    test::SaveWindowShots(window, route);
    const std::string headline = window.findChild<QLabel*>("HeadlineLabel")->text().toStdString();
    for (int side = 1; side <= 2; ++side) {
      const std::string city = test::TrimmedCaption(store::Teams(t.Team[side]).City.Str());
      EXPECT_NE(headline.find(city + " " + std::to_string(t.Runs[side])), std::string::npos) << headline;
    }

    const auto* grid = window.findChild<QTableWidget*>("ScoreGrid");
    ASSERT_NE(grid, nullptr);
    // Five columns are not innings: column 0, the three totals and one more that is not read here.
    // A nine-inning game has 14 columns, with innings in 1 to 9 and runs, hits and errors in 10,
    // 11 and 12.
    const int innings = grid->columnCount() - 5;
    ASSERT_EQ(innings, static_cast<int>(t.InningRuns[1].size()));
    const auto cell = [grid](int row, int column) { return grid->item(row, column)->text().trimmed().toStdString(); };
    for (int side = 1; side <= 2; ++side) {
      for (int i = 1; i <= innings; ++i) {
        const std::string runs = cell(side, i);
        // A home club that did not bat in the last inning shows a dash there, which has no number
        // to compare.
        if (side == 2 && i == innings && runs == "-") continue;
        EXPECT_EQ(runs, std::to_string(t.InningRuns[side][static_cast<std::size_t>(i - 1)])) << "inning " << i;
      }
      EXPECT_EQ(cell(side, innings + 1), std::to_string(t.Runs[side]));
      EXPECT_EQ(cell(side, innings + 2), std::to_string(t.Hits[side]));
      EXPECT_EQ(cell(side, innings + 3), std::to_string(t.Errors[side]));
    }

    QTest::mouseClick(test::BoxTabButton(window, kBattingTab), Qt::LeftButton);
    test::SaveWindowShots(window, route + "-batting");
    // Taken once and read again after the later tab clicks, so Page() must go on referring to the
    // page being shown.
    const BoxPage& page = window.Page();
    for (int side = 1; side <= 2; ++side) {
      SCOPED_TRACE("batting side " + std::to_string(side));
      const auto totals = test::BoxTotalsRows(page, "AB", side);
      ASSERT_EQ(totals.size(), 1u);
      EXPECT_EQ(totals[0].at("AB"), std::to_string(t.AtBats[side]));
      EXPECT_EQ(totals[0].at("R"), std::to_string(t.BatterRuns[side]));
      EXPECT_EQ(totals[0].at("H"), std::to_string(t.BatterHits[side]));
      // Checks the expected figures against each other: runs summed from the player file must
      // equal the runs in the schedule entry.
      EXPECT_EQ(t.BatterRuns[side], t.Runs[side]);
    }

    QTest::mouseClick(test::BoxTabButton(window, kPitchingTab), Qt::LeftButton);
    test::SaveWindowShots(window, route + "-pitching");
    const std::vector<test::BoxTable> tables = test::BoxTables(page, "IP", 0);
    ASSERT_EQ(tables.size(), 2u);
    for (int side = 1; side <= 2; ++side) {
      SCOPED_TRACE("pitching side " + std::to_string(side));
      const test::BoxTable& table = tables[static_cast<std::size_t>(side - 1)];
      ASSERT_EQ(static_cast<int>(table.size()), t.Pitchers[side] + 1) << "each pitcher, then the totals";
      // Stops before the totals row. Writing row + 1 < size, not row < size - 1, avoids unsigned
      // wraparound on an empty table.
      for (std::size_t row = 0; row + 1 < table.size(); ++row) {
        const std::string& name = table[row].at("");
        bool known = false;
        for (const std::string& pitcher : t.PitcherNames[side]) known = known || name.starts_with(pitcher);
        EXPECT_TRUE(known) << name;
      }
      const auto& totals = table.back();
      // Compared in outs, where nine full innings are 27.
      EXPECT_EQ(test::OutsOfInnings(totals.at("IP")), t.Outs[side]);
      EXPECT_EQ(totals.at("H"), std::to_string(t.HitsAllowed[side]));
      EXPECT_EQ(totals.at("R"), std::to_string(t.RunsAllowed[side]));
      // What one side's pitchers allowed is what the other side made: for side 1, 3 - 1 selects
      // side 2.
      EXPECT_EQ(t.HitsAllowed[side], t.Hits[3 - side]);
      EXPECT_EQ(t.RunsAllowed[side], t.Runs[3 - side]);
    }

    QTest::mouseClick(test::BoxTabButton(window, kRecapTab), Qt::LeftButton);
    EXPECT_FALSE(test::BoxPageShows(page, "Game Recap - Not Available"));
  }

  StatReportWindowDisplay display_;
};

// The league's first day played from Play > "Scheduled League Game", its
// box opened from the tile's "Box" and then from the game list of the
// visitors in Team Reports.
TEST_F(Built1882SeasonWindowTest, TheBoxOfAPlayedGameReadsAsTheGameFromTheScheduleAndTeamReports) {
  // Declared outside the callbacks because the second route checks its box against the same
  // totals.
  GameTotals totals;
  int played = 0;
  bool boxShown = false;
  platform::ActOnNextModal([&](QWidget* opened) {
    auto* window = static_cast<season::BBAUTOPLAY*>(opened);
    window->resize(1024, 740);
    // Seeded just before play starts, so the game's random draws begin from the same point on each
    // run.
    store::SeedRandom(1882);
    QTest::mouseClick(platform::FindControl<QPushButton>(window, "PlayDayCommand", 1), Qt::LeftButton);
    // With the window's timer stopped, the loop below supplies the ticks itself and does not
    // depend on real time. The limit of 80 keeps a game that never finishes from hanging the test.
    window->findChild<QTimer*>("Timer1")->stop();
    for (int tick = 0; tick < 80 && !Told("All requested games have been played."); ++tick) window->Timer1_Timer();
    ASSERT_TRUE(Told("All requested games have been played."));
    const store::LeagueTables& league = store::League();
    for (int n = 1; n <= league.ScheduleCount; ++n) {
      // Zero means no played game, a positive value is the index of the only one, and -1 means
      // several. With games 5 and 9 played, the value goes from 0 to 5 to -1, and further games
      // leave it at -1.
      if (store::HasStatus(league.Schedule[n], 'P')) played = played == 0 ? n : -1;
    }
    ASSERT_GT(played, 0) << "one game on the first day";
    totals = TotalsOf(played);
    ASSERT_NE(totals.Runs[1], totals.Runs[2]);
    platform::ActOnNextModal([&](QWidget* report) {
      CheckBox(*static_cast<BBSTATREPORT*>(report), totals, "schedule");
      boxShown = true;
      report->hide();
    });
    QTest::mouseClick(platform::FindControl<QPushButton>(window, "GameBoxCommand", 0), Qt::LeftButton);
    window->hide();
  });
  main_.findChild<QAction*>("SCHEDULEDGAME")->trigger();
  // A failed ASSERT inside a callback leaves only that callback, so this flag is what stops the
  // test when the box was not reached.
  ASSERT_TRUE(boxShown);

  // Cleared so that the second route has to prove on its own that it opened the box.
  boxShown = false;
  platform::ActOnNextModal([&](QWidget* window) {
    auto* teams = window->findChild<QListWidget*>("TeamList");
    ASSERT_NE(teams, nullptr);
    const QString city = QString::fromStdString(test::TrimmedCaption(store::Teams(totals.Team[1]).City.Str()));
    // Matches the city anywhere in the line, so other text in the list entry does not matter.
    const QList<QListWidgetItem*> found = teams->findItems(city, Qt::MatchContains);
    ASSERT_FALSE(found.isEmpty()) << city.toStdString();
    teams->setCurrentItem(found.front());
    QApplication::processEvents();
    auto* games = window->findChild<QListWidget*>("BoxList");
    ASSERT_NE(games, nullptr);
    ASSERT_GT(games->count(), 0);
    platform::ActOnNextModal([&](QWidget* report) {
      CheckBox(*static_cast<BBSTATREPORT*>(report), totals, "team-reports");
      boxShown = true;
      report->hide();
    });
    // The signal is emitted directly, which spares the test from working out the item's screen
    // position for a real double click.
    emit games->itemDoubleClicked(games->item(0));
    QTest::mouseClick(window->findChild<QPushButton*>("Command1"), Qt::LeftButton);
  });
  main_.findChild<QAction*>("TEAMREPORTS")->trigger();
  EXPECT_TRUE(boxShown);
}

// Each club's roster, opened from its line of the standings on the main
// window, is dated on the club's first game of the season's schedule.
TEST_F(Built1882SeasonWindowTest, EachClubsRosterOpensOnItsFirstScheduledGame) {
  auto* screen = main_.findChild<shell::OpeningScreen*>("OpeningScreen");
  ASSERT_NE(screen, nullptr);
  const store::LeagueTables& league = store::League();
  std::set<int> clubs;
  // Slabs are numbered from 1 and the scan ends at the first missing number.
  for (int i = 1; main_.findChild<QLabel*>(QString("Slab(%1)").arg(i)) != nullptr; ++i) {
    auto* slab = main_.findChild<QLabel*>(QString("Slab(%1)").arg(i));
    if (!slab->isVisible() || screen->SlabKind(i) != 1) continue;
    const int team = screen->SlabTeam(i);
    // A club that has already been checked is skipped if another slab names it.
    if (clubs.contains(team)) continue;
    SCOPED_TRACE(store::Teams(team).City.Str());
    int first = 0;
    for (int n = 1; n <= league.ScheduleCount; ++n) {
      const store::ScheduleRecord& game = league.Schedule[n];
      // Month and day form one number that sorts by date within a year: May 2 becomes 502.
      const int key = game.Month * 100 + game.Day;
      // Keeps the smallest key, so the schedule need not be in date order; 0 means no game has
      // been found yet.
      if ((game.VisitorTeam == team || game.HomeTeam == team) && (first == 0 || key < first)) first = key;
    }
    // Also stops a club without games, whose key of 0 would give a month index of -1 below.
    ASSERT_GE(first, 501) << "the clubs play from May";
    const std::string date =
        std::string(narration::kMonthNames[static_cast<std::size_t>(first / 100 - 1)]) + " " + std::to_string(first % 100);
    QString shown;
    platform::ActOnNextModal([&](QWidget* roster) {
      QApplication::processEvents();
      // The set is still empty for the first club only, so one roster picture is saved.
      if (clubs.empty()) test::SaveWindowShots(*roster, "roster");
      shown = roster->findChild<QLabel*>("TodaysDateLabel")->text();
      roster->hide();
    });
    QTest::mouseClick(slab, Qt::LeftButton);
    // The space after the day keeps "May 1" from matching "May 12". If no roster opened, the text
    // is empty and the check fails.
    EXPECT_TRUE(shown.trimmed().startsWith(QString::fromStdString(date + " "))) << shown.toStdString() << " for " << date;
    clubs.insert(team);
  }
  EXPECT_EQ(clubs.size(), 6u);
}

}  // namespace
}  // namespace zephra::reports
