/*
 * Plays the first scheduled days of the demo league, then opens a batter's card and tests its game
 * log tab: a click on a game shows that game's box report, and the search filter hides games.
 * SetUp has to load the schedule, mark the days, seed the random numbers and run the games in that
 * order, since the logs come from those games. WithBattersCard then finds a row with enough games
 * and runs the test's check on the card. RecordingReports takes the place of the report window and
 * keeps what it would have shown, so the tests can compare report lines with the logs of the
 * played game.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "game/state.h"
#include "narration/startup_tables.h"
#include "postgame/box_file/box_lines.h"
#include "platform/qt/qt_modal.h"
#include "reports/report_router.h"
#include "reports/state.h"
#include "season/autoplay/autoplay_run.h"
#include "season/archive/played_game_box.h"
#include "shell/state.h"
#include "shell/windows/main_window.h"
#include "store/state/cursors.h"
#include "store/state/game_facts.h"
#include "store/stats/game_log_filter.h"
#include "store/league/league_tables.h"
#include "store/league/schedule/schedule.h"
#include "store/basics/random.h"
#include "store/records/record_codec.h"
#include "store/basics/report_file.h"
#include "store/setup/data_tree_state.h"
#include "store/setup/folders_state.h"
#include "store/setup/recent_leagues.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"
#include "support/files/raw_file.h"
#include "support/windows/roster_hints_seen.h"
#include "teams/card/card_state.h"
#include "teams/windows/openers.h"
#include "teams/windows/player_card/card_box_report.h"
#include "teams/windows/player_card/player_card_window.h"
#include "teams/windows/roster_grid_model.h"
#include "teams/windows/roster_window.h"

namespace zephra::teams {
namespace {

// Days marked in the schedule and then played in SetUp; they must give some batter the five games
// WithBattersCard asks for and the log rows the tests need.
constexpr int kDays = 10;
constexpr int kGameLogsTab = 4;

// Keeps the kind and the lines of every report shown.
class RecordingReports : public reports::ReportDisplay {
 public:
  // Installs itself for as long as it lives, so a test declares it before opening the card and
  // lets it go out of scope after the card has closed.
  RecordingReports() { reports::InstallReportDisplay(this); }
  // Takes the pointer out again, since reports shown later would otherwise go to a destroyed
  // object.
  ~RecordingReports() override { reports::InstallReportDisplay(nullptr); }
  void ShowReportModal() override {
    std::vector<std::string> lines;
    // The report is read back from its file while it is being shown, because the next report is
    // written to the same file.
    store::AppendTextFileLines(store::Folders().LeagueFolder / store::kReportFile, lines);
    kinds.push_back(reports::Report().ReportKind);
    // Taken at this moment because the flag is cleared again once the card is active.
    skipping.push_back(PlayerCard().SkipNextActivate);
    shown.push_back(lines);
  }
  std::vector<std::string> kinds;
  std::vector<bool> skipping;  // the card's next activation only clears its flag
  std::vector<std::vector<std::string>> shown;
};

// Every player record of sides 1 and 2, and the teams they hold.
std::vector<std::uint8_t> LoadedSidesBytes() {
  // Encoded records allow one comparison to cover the whole of both sides, so a box that loads
  // other teams and does not put these back is noticed whichever field differs.
  std::vector<std::uint8_t> bytes;
  for (int side = 1; side <= 2; ++side) {
    bytes.push_back(static_cast<std::uint8_t>(store::Sides().SideTeam[side]));
    for (int slot = 1; slot <= store::kSpareSlot; ++slot) {
      const std::vector<std::uint8_t> p = store::EncodeRecord(store::Sides().SidePlayers(side, slot));
      bytes.insert(bytes.end(), p.begin(), p.end());
    }
  }
  return bytes;
}

// Whether `lines` holds three empty lines and then `block` from `start` on.
bool Holds(const std::vector<std::string>& lines, std::size_t start, const std::vector<std::string>& block) {
  if (start < 3 || start + block.size() > lines.size()) return false;
  for (std::size_t i = start - 3; i < start; ++i) {
    if (!lines[i].empty()) return false;
  }
  return std::equal(block.begin(), block.end(), lines.begin() + static_cast<std::ptrdiff_t>(start));
}

void ClickCell(QTableWidget* table, int row, int col) {
  // visualItemRect gives viewport coordinates, so the click must go to the viewport and not to the
  // table, whose origin can differ by its headers and frame. The cell needs an item.
  QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualItemRect(table->item(row, col)).center());
}

class PlayerCardLogsTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    shell::ResetShellState();
    narration::LoadNameTables();
    test::OpenShippedDemoLeague(drive_);
    store::DataTree().RecentLeagues[1] = store::Folders().LeagueFolder.string();
    store::SaveRecentLeagues();
    test::MarkRosterHintsSeen();
    // The schedule must be loaded before days in it can be marked below.
    store::LoadSchedule();
    store::League().LeagueRules.AutoplayDisplayChoice = 0;
    store::Setup().ComputerGameMode = 0;
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on without
    // scheduled games.
    ASSERT_GT(test::MarkFirstScheduledDays(kDays), 0);
    // A fixed seed set right before the run keeps the games, and with them the logs, from varying
    // with earlier random draws.
    store::SeedRandom(133);
    season::StartRun();
    store::Cursor().CurrentTeam = 1;
    store::Setup().ReportStyleChoice = 0;
    ResetPlayerCard();
  }
  void TearDown() override {
    delete BBPLAYER::Existing();
    delete BBROSTER::Existing();
    DataTreeTest::TearDown();
  }

  // Opens the roster of team 1, then the card of its first regular batter,
  // and runs `check` on the card.
  void WithBattersCard(const std::function<void(QWidget&)>& check) {
    bool checked = false;
    platform::ActOnNextModal([&](QWidget* window) {
      auto* roster = static_cast<BBROSTER*>(window);
      // Stays -1 if no row fits. The loop stops at the first fit, since its condition also asks
      // for a negative batterRow.
      int batterRow = -1;
      for (int row = 0; row < roster->GridModel().rowCount() && batterRow < 0; ++row) {
        const store::PlayerRecord& p = store::Sides().SidePlayers(1, roster->GridModel().SlotAt(row));
        // At least 5 games and none as a pitcher: a player with 4 games, or one who also pitched
        // once, is passed over.
        if (p.BattingExtra[2].G >= 5 && p.Pitching[2].G == 0) batterRow = row;
      }
      ASSERT_GE(batterRow, 0) << "a batter who played";
      platform::ActOnNextModal([&](QWidget* card) {
        check(*card);
        checked = true;
        card->close();
      });
      auto* grid = window->findChild<QTableView*>("RosterGrid");
      emit grid->doubleClicked(grid->model()->index(batterRow, 2));
      window->close();
    });
    OpenBBROSTER();
    EXPECT_TRUE(checked);
  }
};

TEST_F(PlayerCardLogsTest, AGameLogRowOpensItsBoxAndTheCardGoesOnAsBefore) {
  shell::BBMAIN main;
  main.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
  // Declared outside the callback so that it stays installed until the card and the roster have
  // closed.
  RecordingReports reports;
  WithBattersCard([&](QWidget& card) {
    card.findChild<QTabWidget*>("SSTab1")->tabBar()->setCurrentIndex(kGameLogsTab);
    auto* log = card.findChild<QTableWidget*>("BatLogGrid");
    ASSERT_TRUE(log->isVisible());
    ASSERT_GE(log->rowCount(), 3) << "his games so far";
    EXPECT_FALSE(log->item(1, 3)->text().isEmpty()) << "his at-bats in his latest game";
    const QString player = card.findChild<QLabel*>("PLAYERLABEL")->text();
    // Showing a box can use the same global sides, date and cursor as the card, so their state is
    // noted before the first click and compared after it.
    const std::vector<std::uint8_t> sides = LoadedSidesBytes();
    const store::GameFacts& facts = store::CurrentGameFacts();
    // `facts` refers to the live values, so the date is copied out; comparing the reference with
    // itself later would prove nothing.
    const std::array<int, 3> date{facts.CurrentMonth, facts.CurrentDay, facts.CurrentScheduleGame};
    const int slot = store::Cursor().PlayerSlot;

    // With both options off the report is the bare box, which is the yardstick for the full report
    // below.
    store::Setup().BoxIncludeScoreSheet = 0;
    store::Setup().BoxIncludePlayByPlay = 0;
    ClickCell(log, 1, 0);
    ASSERT_EQ(reports.kinds, std::vector<std::string>{"BOX"});
    // The flag is up while the report is shown, so the card's return to the front does not count
    // as a new opening.
    EXPECT_EQ(reports.skipping, std::vector<bool>{true});
    EXPECT_FALSE(PlayerCard().SkipNextActivate) << "cleared once the card is active again";
    // A copy, because the next report is added to `shown` and may move its elements.
    const std::vector<std::string> boxOnly = reports.shown.back();
    ASSERT_FALSE(boxOnly.empty());
    const season::PlayedGameLogs& logs = season::PlayedLogs();
    ASSERT_FALSE(logs.GameTextLines.empty());
    ASSERT_FALSE(logs.GameTextLines2.empty());

    store::Setup().BoxIncludeScoreSheet = 1;
    store::Setup().BoxIncludePlayByPlay = 1;
    ClickCell(log, 1, 0);
    ASSERT_EQ(reports.shown.size(), 2u);
    const std::vector<std::string> full = reports.shown.back();
    ASSERT_TRUE(std::equal(boxOnly.begin(), boxOnly.end(), full.begin())) << "the box text first";
    const std::size_t atBats = boxOnly.size() + 3;
    EXPECT_TRUE(Holds(full, atBats, logs.GameTextLines)) << "the at-bat log after three empty lines";
    const std::size_t plays = atBats + logs.GameTextLines.size() + 3;
    EXPECT_TRUE(Holds(full, plays, logs.GameTextLines2)) << "the play log after three more";
    // Nothing may follow the play log, so the report's length is exactly where that log ends.
    EXPECT_EQ(full.size(), plays + logs.GameTextLines2.size());

    EXPECT_EQ(card.findChild<QLabel*>("PLAYERLABEL")->text(), player);
    EXPECT_EQ(card.findChild<QTabWidget*>("SSTab1")->currentIndex(), kGameLogsTab);
    EXPECT_EQ(store::Cursor().PlayerSlot, slot);
    EXPECT_TRUE(LoadedSidesBytes() == sides) << "both sides hold what they held";
    EXPECT_EQ((std::array<int, 3>{facts.CurrentMonth, facts.CurrentDay, facts.CurrentScheduleGame}), date);
    // The table on screen and the card's own grid of the same name must still have the same number
    // of rows.
    EXPECT_EQ(log->rowCount(), static_cast<int>(Grid("BatLogGrid").Rows()));
    EXPECT_TRUE(log->isEnabled());

    // Heading rows and highs without a game open nothing.
    BatLogGrid_Click(0);
    // The handlers are called directly with a row number here. Row 1 of the highs is still a
    // heading, so the first high is in row 2.
    BatterHighGameGrid_Click(1);
    CardGrid& highs = Grid("BatterHighGameGrid");
    ASSERT_GT(highs.Rows(), 2);
    // Column 3 of the highs holds the number of the game, and "0" means that there is none to
    // open.
    highs.Cell(2, 3) = "0";
    BatterHighGameGrid_Click(2);
    EXPECT_EQ(reports.shown.size(), 2u);
    // Column 28 of the batting log holds the game number, so this high now points at the same game
    // as log row 1.
    highs.Cell(3, 3) = Grid("BatLogGrid").Cell(1, 28);
    BatterHighGameGrid_Click(3);
    ASSERT_EQ(reports.shown.size(), 3u) << "a high opens the box of its game";
    EXPECT_EQ(reports.shown.back().front(), full.front()) << "the same game's line score";
    EXPECT_TRUE(LoadedSidesBytes() == sides);
  });
}

// A box whose play log runs past the box's own 400 entries (its count says
// 1,000; the rest are what the game state held) is written whole.
TEST_F(PlayerCardLogsTest, APlayLogOfAThousandLinesIsWrittenWhole) {
  RecordingReports reports;
  WithBattersCard([&](QWidget& card) {
    card.findChild<QTabWidget*>("SSTab1")->tabBar()->setCurrentIndex(kGameLogsTab);
    auto* log = card.findChild<QTableWidget*>("BatLogGrid");
    ASSERT_GE(log->rowCount(), 2);
    const int game = std::stoi(Grid("BatLogGrid").Cell(1, 28));
    // Game numbers count from 1 and GameScores from 0: game 12 is element 11.
    const std::string name(store::League().GameScores[static_cast<std::size_t>(game - 1)].Game.BoxFile.Str());
    const std::filesystem::path path = store::Folders().LeagueFolder / (name + ".BOX");
    std::string bytes = test::ReadRaw(path);
    // Four whole records lie before record 5, so this is the offset of its first byte.
    const std::size_t count = 4 * postgame::kBoxRecordLength;  // record 5's entry count
    // The count is stored low byte first: 1000 is 3 * 256 + 232, so the bytes are 232 and 3.
    bytes[count] = static_cast<char>(1000 & 0xFF);
    bytes[count + 1] = static_cast<char>(1000 >> 8);
    test::WriteRaw(path, bytes);
    // Entries 401 to 1000 lie beyond what the box file fills, so they get a known inning in the
    // game state before the box is opened.
    for (int k = 401; k <= 1000; ++k) game::Game().Play.PitchLog[k].Inning = 99;
    // Leaving the score sheet out and the play log in puts the play log at the end of the report,
    // where it is compared below.
    store::Setup().BoxIncludeScoreSheet = 0;
    store::Setup().BoxIncludePlayByPlay = 1;
    ClickCell(log, 1, 0);
    ASSERT_EQ(reports.shown.size(), 1u);
    const std::vector<std::string>& plays = season::PlayedLogs().GameTextLines2;
    EXPECT_GT(plays.size(), 1000u);
    const std::vector<std::string>& report = reports.shown.back();
    ASSERT_GE(report.size(), plays.size());
    // Compares the tail of the report with the whole play log; the length check above keeps the
    // start of that tail inside the report.
    EXPECT_TRUE(std::equal(plays.begin(), plays.end(), report.end() - static_cast<std::ptrdiff_t>(plays.size())));
  });
}

}  // namespace
}  // namespace zephra::teams

namespace zephra::teams {
namespace {

// The game log tab's "Search Filter" opens "Game Log Search Filter"; its
// minimums, kept once it closes, hide the card's games that fall short;
// "&Clear Filter" and "&Ok" take them off again.
TEST_F(PlayerCardLogsTest, SearchFilterMinimumsNarrowTheCardsLogs) {
  shell::BBMAIN main;
  main.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
  WithBattersCard([&](QWidget& card) {
    card.findChild<QTabWidget*>("SSTab1")->tabBar()->setCurrentIndex(kGameLogsTab);
    auto* log = card.findChild<QTableWidget*>("BatLogGrid");
    // Counts the game rows in view, leaving out the heading in row 0. It reads the table anew at
    // each call, so it serves before and after filtering.
    const auto shownRows = [log] {
      int rows = 0;
      for (int row = 1; row < log->rowCount(); ++row) rows += log->isRowHidden(row) ? 0 : 1;
      return rows;
    };
    const int all = shownRows();
    ASSERT_GE(all, 3);
    auto* button = card.findChild<QPushButton*>("GameLogFilterCommand");
    ASSERT_NE(button, nullptr);
    // Opens the filter window by its button, lets `fill` work on it and presses OK, so each use is
    // one full visit. `opened` shows that the window really came up.
    const auto filter = [&](const std::function<void(QWidget*)>& fill) {
      bool opened = false;
      platform::ActOnNextModal([&](QWidget* w) {
        opened = true;
        EXPECT_EQ(w->objectName(), "BBGAMELOGfilter");
        EXPECT_EQ(w->windowTitle(), "Game Log Search Filter");
        fill(w);
        // A picture is saved only when the environment variable names a folder; otherwise this
        // does nothing.
        if (const char* folder = std::getenv("ZEPHRA_SHOT")) w->grab().save(QString(folder) + "/BBGAMELOGfilter.png");
        QTest::mouseClick(w->findChild<QPushButton*>("OKCommand"), Qt::LeftButton);
      });
      QTest::mouseClick(button, Qt::LeftButton);
      EXPECT_TRUE(opened);
    };
    filter([](QWidget* w) {
      EXPECT_TRUE(w->findChild<QLineEdit*>("ABText")->text().isEmpty());
      w->findChild<QLineEdit*>("HText")->setText("2");
      // Text that is not a number goes in beside the real minimum, while the checks that follow
      // are about hits alone.
      w->findChild<QLineEdit*>("KText")->setText("x");
    });
    // The minimum is kept as text in shared state after the window has closed, which is how the
    // second visit finds it again.
    EXPECT_EQ(store::GameLogFilter().HText, "2");
    const int multiHit = shownRows();
    EXPECT_LT(multiHit, all) << "games of fewer than 2 hits hidden";
    for (int row = 1; row < log->rowCount(); ++row) {
      // Rows of height 0 in the card's grid are passed over, as are hidden ones; the rest must
      // have 2 or more in column 5, the hits.
      if (!log->isRowHidden(row) && Grid("BatLogGrid").Heights[static_cast<std::size_t>(row)] > 0) {
        EXPECT_GE(log->item(row, 5)->text().toInt(), 2) << row;
      }
    }
    filter([](QWidget* w) {
      EXPECT_EQ(w->findChild<QLineEdit*>("HText")->text(), "2") << "the values stay";
      QTest::mouseClick(w->findChild<QPushButton*>("CLEARCommand"), Qt::LeftButton);
    });
    // Clearing must empty the whole set of limits, so it is compared with a newly made one and not
    // field by field.
    EXPECT_EQ(store::GameLogFilter(), store::GameLogLimits{});
    EXPECT_EQ(shownRows(), all);
  });
}

}  // namespace
}  // namespace zephra::teams
