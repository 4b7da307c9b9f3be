/*
 * Drives the league ticker through global game, league and ticker state and checks the results as
 * raw file bytes, in-memory snapshots and window captions. The fixture sets up a first-inning game
 * at clock 1500, and the tests then change the counts and call RecordTickerSnapshot, which
 * advances the clock, stores a snapshot and appends it to the day's file. Unwatched games hold
 * their snapshots back until the game is over. Other tests move the day's file to the previous
 * day's file and back, or fill the snapshot list by hand to see which other game the score line
 * picks.
 */
#include "narration/ticker/league_ticker.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/start/start_time.h"
#include "game/state.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/records/record_file.h"
#include "support/fixtures/box_game_test.h"
#include "support/recording/play_view_recorder.h"
#include "support/files/raw_file.h"

namespace zephra::narration {
namespace {

namespace fs = std::filesystem;
using game::Game;

class LeagueTickerTest : public test::BoxGameTest {
 protected:
  // The base SetUp builds the game, so the values below must come after it. Inning 1 with empty
  // bases and no runs is a game not yet under way, whose clock stands still; the tests rely on
  // that starting point.
  void SetUp() override {
    BoxGameTest::SetUp();
    store::League().LeagueRules.TenMinuteTicker = 1;
    store::League().GameScoreCount = 40;
    Player(1, 1).LastName = "Stone";
    Player(2, 1).LastName = "Reed";
    game::GameCounts& c = Game().Counts;
    c.Inning = 1;
    c.RunnerOnBase = {};
    c.TeamRuns = {};
    Game().Rules.GameClock = 1500;
  }

  fs::path File(std::string_view name) const { return folder_.Path() / name; }
  std::string Raw() const { return test::ReadRaw(File(store::kTickerFile)); }

  // A snapshot of another game of the day.
  static store::TickerRecord OtherGame(int visitors, int home, int clock, bool final) {
    // The date is the one the game's own snapshots carry (10 and 12 at bytes 2 and 3 of the file),
    // so these records belong to the same day. Inning 6 and the score 3 to 4 appear again in the
    // expected captions.
    store::TickerRecord r;
    r.Month = 10;
    r.Day = 12;
    r.Clock = static_cast<std::int16_t>(clock);
    r.Inning = 6;
    r.Final = final ? 1 : 0;
    r.VisitorTeam = static_cast<std::uint8_t>(visitors);
    r.HomeTeam = static_cast<std::uint8_t>(home);
    r.VisitorRuns = 3;
    r.HomeRuns = 4;
    return r;
  }
};

// The clock is an hour and minute number, not a count, so five minutes after 1355 is 1400 and not
// 1360.
TEST_F(LeagueTickerTest, TheClockRunsInFiveMinuteStepsOfAnHour) {
  const int cases[][2] = {{1500, 1505}, {1355, 1400}, {1455, 1500}, {1950, 1955}};
  for (const auto& c : cases) EXPECT_EQ(TickerClockAfter(c[0]), c[1]) << c[0];
}

TEST_F(LeagueTickerTest, ADayGameOfAHomeTeamTwoZonesOnStartsAtThreeAndAdvancesOnceUnderWay) {
  store::Managers(kHome).TimeZone = 2;
  Game().Records.DayNight = 'D';
  Game().Rules.GameClock = engine::GameStartTime(false);
  EXPECT_EQ(Game().Rules.GameClock, 1500);
  RecordTickerSnapshot();
  RecordTickerSnapshot();
  // An out and a runner put the game under way. The clock moves before the snapshot is stored: the
  // first two snapshots stay at 1500, the third already reads 1505 and the fourth 1510.
  Game().Counts.Outs = 1;
  Game().Counts.RunnerOnBase[1] = 4;
  RecordTickerSnapshot();
  RecordTickerSnapshot();
  ASSERT_EQ(Ticker().TickerCount, 4);
  const int clocks[] = {1500, 1500, 1505, 1510};
  for (int n = 1; n <= 4; ++n) EXPECT_EQ(Ticker().TickerList[static_cast<std::size_t>(n - 1)].Clock, clocks[n - 1]);
}

TEST_F(LeagueTickerTest, ASnapshotIsWrittenAtItsOffsetsAndTheFinalOneNamesTheDecisions) {
  game::GameCounts& c = Game().Counts;
  c.Inning = 7;
  c.BattingSide = 2;
  c.TeamRuns[1] = 3;
  c.TeamRuns[2] = 5;
  Game().Runs.TickerBatterText = "Doe 3-4, HR";
  Game().Endings.TickerPitcherText = "Reed 10 K's";
  RecordTickerSnapshot();
  const std::string raw = Raw();
  // The snapshot's 193 bytes, then zeros to the end of its slot.
  ASSERT_EQ(raw.size(), store::kTickerRecordLength);
  EXPECT_EQ(raw.substr(193), std::string(store::kTickerRecordLength - 193, '\0'));
  // The first byte is 41, one more than the score count of 40 that SetUp stores.
  EXPECT_EQ(raw[0], 41);
  EXPECT_EQ(raw[1], 0);
  EXPECT_EQ(raw[2], 10);
  EXPECT_EQ(raw[3], 12);
  // The clock takes two bytes, low byte first: 1505 is 225 + 256 * 5. The casts matter because 225
  // would turn negative where char is signed. It is 1505 and not 1500 because inning 7 counts as
  // under way.
  EXPECT_EQ(static_cast<unsigned char>(raw[4]) + 256 * static_cast<unsigned char>(raw[5]), 1505);
  // Bytes 6 to 12 are the inning, the batting side, the final flag, the two teams and the runs of
  // both sides.
  EXPECT_EQ(raw.substr(6, 7), std::string({7, 2, 0, 1, 41, 3, 5}));
  // Two name fields of 40 characters start at 13 and 53, and two text fields of 50 at 93 and 143,
  // which ends the snapshot at byte 193. Each is padded with blanks, so "Stone(12-4)" with its 11
  // characters is followed by 29.
  EXPECT_EQ(raw.substr(13, 40), "Stone(12-4)" + std::string(29, ' '));
  EXPECT_EQ(raw.substr(53, 40), "Reed(3-9)" + std::string(31, ' '));
  EXPECT_EQ(raw.substr(93, 50), "Doe 3-4, HR" + std::string(39, ' '));
  EXPECT_EQ(raw.substr(143, 50), "Reed 10 K's" + std::string(39, ' '));

  Game().GameOver = true;
  RecordTickerSnapshot();
  // The second snapshot is appended in the next slot, so the first one stays in front of it. Its
  // final flag is byte 8 of the slot, and the name fields now carry W: and L: in front of the
  // pitchers.
  const std::string last = Raw().substr(store::kTickerRecordLength);
  EXPECT_EQ(last[8], 1);
  EXPECT_EQ(last.substr(13, 13), "W:Stone(12-4)");
  EXPECT_EQ(last.substr(53, 11), "L:Reed(3-9)");
}

TEST_F(LeagueTickerTest, AGameNobodyWatchesWritesItsSnapshotsWhenItEnds) {
  // A film of the game is no watcher of the ticker.
  for (const bool film : {false, true}) {
    SCOPED_TRACE(film ? "kept on film" : "no film");
    fs::remove(File(store::kTickerFile));
    // The file and the ticker outlive a pass of the loop, so both are reset; otherwise the second
    // pass would count the snapshots of the first.
    Ticker() = LeagueTicker{};
    store::League().LeagueRules.GameFilmsComputer = film ? 1 : 0;
    Game().GameOver = false;
    Game().PlayWithoutScreen = true;
    Game().SideManagerType[1] = Game().SideManagerType[2] = game::ManagerType::Computer;
    RecordTickerSnapshot();
    RecordTickerSnapshot();
    // With no screen and two computer managers the snapshots stay in memory. The call made after
    // GameOver writes the two held back together with its own, hence three slots.
    EXPECT_FALSE(fs::exists(File(store::kTickerFile)));
    Game().GameOver = true;
    RecordTickerSnapshot();
    EXPECT_EQ(Raw().size(), 3 * store::kTickerRecordLength);
    EXPECT_EQ(Ticker().FirstUnwritten, 0);
  }
}

TEST_F(LeagueTickerTest, ANewDateMovesTheDayToThePreviousTicker) {
  // A longer day before leaves none of its bytes behind.
  test::WriteRaw(File(store::kPreviousTickerFile), std::string(1000, 'y'));
  RecordTickerSnapshot();
  RollTickerOverToDay(10, 13);
  EXPECT_EQ(Ticker().TickerCount, 0);
  EXPECT_EQ(fs::file_size(File(store::kTickerFile)), 0u);
  // One slot exactly: the old 1000 bytes were replaced, not overwritten from the front.
  EXPECT_EQ(test::ReadRaw(File(store::kPreviousTickerFile)).size(), store::kTickerRecordLength);
}

TEST_F(LeagueTickerTest, ClosingTheWindowPutsThePreviousDayBackOnlyWhenNoSnapshotOfTodayIsLost) {
  struct Case {
    const char* name;
    std::size_t previousBytes;
    bool snapshotToday;
    bool restored;
  };
  const Case cases[] = {
      {"yesterday's ticker, none of today", 1500, false, true},
      {"today's snapshots would be lost", 1500, true, false},
      {"too short to hold a snapshot", 100, false, false},
  };
  for (const Case& c : cases) {
    test::WriteRaw(File(store::kTickerFile), "");
    Ticker() = LeagueTicker{};
    if (c.snapshotToday) RecordTickerSnapshot();
    // Taken before the restore, this is what the file must still hold when the previous day is
    // refused: nothing, or today's one snapshot.
    const std::string before = Raw();
    test::WriteRaw(File(store::kPreviousTickerFile), std::string(c.previousBytes, 'y'));
    RestorePreviousTicker(10, 12);
    EXPECT_EQ(Raw(), c.restored ? std::string(c.previousBytes, 'y') : before) << c.name;
  }
}

TEST_F(LeagueTickerTest, TheTickerLabelShowsAnotherGameAtTheSameTime) {
  test::PlayViewRecorder view;
  LeagueTicker& ticker = Ticker();
  // The game clock is 1500. The first and third snapshots involve a team of the game being played
  // and the second is at 1505, so only City9 against City10 may be shown.
  ticker.TickerList = {OtherGame(kVisitors, 5, 1500, false), OtherGame(6, 7, 1505, false),
                       OtherGame(8, kHome, 1500, false), OtherGame(9, 10, 1500, true)};
  ticker.TickerCount = 4;
  for (int team : {5, 6, 7, 8, 9, 10}) store::Teams(team).City = "City" + std::to_string(team);
  // Repeated calls give a wrong choice many chances to show up. The check that captions exist is
  // needed because the loop after it would pass on an empty list.
  for (int n = 0; n < 20; ++n) ShowLeagueScoreLine();
  ASSERT_FALSE(view.tickerCaptions.empty());
  for (const std::string& caption : view.tickerCaptions) EXPECT_EQ(caption, "  Final City9 3 City10 4    ");

  // A game that is not final shows its inning in parentheses in place of the word Final.
  ticker.TickerList[3].Final = 0;
  view.tickerCaptions.clear();
  ShowLeagueScoreLine();
  ShowLeagueScoreLine();
  for (const std::string& caption : view.tickerCaptions) EXPECT_EQ(caption, "  (6)   City9 3 City10 4    ");

  // Fewer than two snapshots, or a quick zoom: nothing new is shown.
  view.tickerCaptions.clear();
  // The list still holds four snapshots; it is TickerCount that decides. It goes back to 4 below
  // so that the zoom alone accounts for the silence.
  ticker.TickerCount = 1;
  ShowLeagueScoreLine();
  ticker.TickerCount = 4;
  Game().ZoomTarget = std::string_view("2");
  ShowLeagueScoreLine();
  EXPECT_TRUE(view.tickerCaptions.empty());
}

}  // namespace
}  // namespace zephra::narration
