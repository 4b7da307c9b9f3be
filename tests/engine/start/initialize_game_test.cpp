/*
 * Runs InitializeGame on a demo league and checks what a game start clears, what it carries over
 * and what it works out afresh. The tests put values into the shared game state, the store or
 * files on disk, start the game, then read the results back. Leftovers are given values unlike the
 * expected ones, so a skipped reset shows up. The ticker tests also depend on file time stamps,
 * because the day's ticker stays in memory while the file's length and stamp are unchanged.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string_view>
#include <utility>

#include "engine/start/initialize_game.h"
#include "game/parts/game_start_snapshot.h"
#include "game/state.h"
#include "narration/state.h"
#include "store/eras_parks/park_tables.h"
#include "store/league/league_tables.h"
#include "store/records/league/park_layout_record.h"
#include "store/records/record_file.h"
#include "store/records/league/ticker_record.h"
#include "store/setup/folders_state.h"
#include "store/state/sides.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"

namespace zephra::engine {
namespace {

namespace fs = std::filesystem;

class InitializeGameTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    test::SetUpDemoGame(drive_, 1, 2, game::ManagerType::Computer);
  }

  static fs::path Ticker(std::string_view name) { return store::Folders().LeagueFolder / name; }

  // A ticker holding one snapshot of each listed day of May.
  static void WriteTicker(std::initializer_list<int> days) {
    store::RecordFile file(Ticker(store::kTickerFile), store::kTickerRecordLength);
    long n = 0;
    for (int day : days) {
      store::TickerRecord head;
      head.Month = 5;
      head.Day = static_cast<std::uint8_t>(day);
      // A whole blank record goes in first and the head is then written over the same number, so
      // the file grows by one full record length per day, which the size checks rely on. Records
      // count from 1, hence the increment before the first write.
      file.WriteBytes(++n, std::vector<std::uint8_t>(store::kTickerRecordLength, 0));
      file.Write(n, head);
    }
  }
};

TEST_F(InitializeGameTest, TheGameStartsAtItsFirstPitchWithTheCallersSettingsKept) {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  g.Records.DayNight = 'N';
  g.PlayWithoutScreen = true;
  c.Inning = 6;
  c.BattingSide = 2;
  c.Outs = 2;
  c.TeamRuns[1] = 4;
  c.BattingSpot[1] = 5;
  g.Play.Result = game::ResultCode::Single;
  g.GameOver = true;
  g.Play.PitchLogCount = 40;
  // Read before the start, because InitializeGame zeroes the batting order; looked up afterwards,
  // the slot would be 0 and the statistics checks would miss this player.
  const int batter = c.BattingOrder(1, 1);
  // Set 3 holds this game's line and set 2 the season's, so the 2 hits must vanish while the 9
  // remain.
  store::Sides().SidePlayers(1, batter).Batting(3, 2).H = 2;
  store::Sides().SidePlayers(1, batter).Batting(2, 2).H = 9;

  InitializeGame();
  EXPECT_TRUE(g.GameInProgress);
  EXPECT_EQ(g.CurrentMonth, 5);
  EXPECT_EQ(g.Records.DayNight, 'N');
  EXPECT_EQ(g.Credits.DayNightIndex, 2);
  EXPECT_EQ(c.Inning, 1);
  EXPECT_EQ(c.BattingSide, 1);
  EXPECT_EQ(c.FieldingSide, 2);
  EXPECT_EQ(c.Outs, 0);
  EXPECT_EQ(c.TeamRuns[1], 0);
  EXPECT_EQ(c.BattingSpot[1], 1);
  EXPECT_EQ(c.BattingSpot[2], 1);
  EXPECT_EQ(c.BattingOrder(1, 1), 0);
  EXPECT_EQ(g.PitchersUsedCount[1], 1);
  EXPECT_EQ(g.PitchersUsedCount[2], 1);
  EXPECT_EQ(g.Play.Result, game::ResultCode::GameNotStarted);
  EXPECT_FALSE(g.GameOver);
  EXPECT_FALSE(g.PlayWithoutScreen);
  EXPECT_EQ(g.Play.PitchLogCount, 0);
  EXPECT_EQ(g.Weather.Temperature, -1);
  EXPECT_EQ(g.TeamLoadedMarks[1], 1);
  EXPECT_EQ(g.TeamLoadedMarks[2], 1);
  EXPECT_EQ(c.BallsForWalk, 4);
  EXPECT_EQ(c.StrikesForStrikeout, 3);
  // This game's statistics start at zero; the season's stay.
  EXPECT_EQ(store::Sides().SidePlayers(1, batter).Batting(3, 2).H, 0);
  EXPECT_EQ(store::Sides().SidePlayers(1, batter).Batting(2, 2).H, 9);
}

// The park's labels take the layout of the game's picture at every start,
// and go back to their defaults when no layout matches it.
TEST_F(InitializeGameTest, TheGameStartLaysOutTheParksLabelsForItsPicture) {
  store::ParkLayoutRecord layout;
  layout.PictureName.Set("Game.jpg");
  layout.FielderLabelLeft[1] = 33;
  const fs::path file = store::Folders().ProgramFolder / store::kParkLayoutsFile;
  fs::remove(file);
  store::RecordFile(file, store::kParkLayoutRecordLength).Write(1, layout);
  // The order matters. The first picture matches the layout despite its different letter case and
  // puts 33 into the park; the second must then replace that 33 with the default 10, which a park
  // never changed could not prove.
  for (const char* picture : {"GAME.JPG", "Other.jpg"}) {
    store::ParkRecord& park = store::Parks(store::Ballparks().CurrentPark);
    store::EraPhoto(park, 0, store::ParkPhotoKind::Day).Set(picture);
    store::Ballparks().ParkImageFile = picture;
    InitializeGame();
    const int expected = std::string_view(picture) == "GAME.JPG" ? 33 : 10;
    EXPECT_EQ(store::Parks(store::Ballparks().CurrentPark).FielderLabelLeft[1], expected) << picture;
  }
}

TEST_F(InitializeGameTest, TheMarkOfALastGameEndedWithItsBatterOnFirstOutlivesTheGameStart) {
  // Both values are tried because a start that forced the mark one way would still pass with one
  // of them.
  for (const bool marked : {true, false}) {
    game::Game().BatterFoundOnFirst = marked;
    InitializeGame();
    EXPECT_EQ(game::Game().BatterFoundOnFirst, marked);
  }
}

TEST_F(InitializeGameTest, DeleteLastPlayKeepsThePitchLog) {
  game::GameState& g = game::Game();
  g.Play.PitchLogCount = 3;
  g.Play.PitchLog[3].Inning = 2;
  // With this flag set the log survives the start; without it, as in the first test, a log of 40
  // pitches is emptied.
  g.DeletingLastPlay = true;
  InitializeGame();
  EXPECT_EQ(g.Play.PitchLogCount, 3);
  EXPECT_EQ(g.Play.PitchLog[3].Inning, 2);
}

TEST_F(InitializeGameTest, AGameKeepsOnlyItsSettingsAndWhatOutlivesTheLastGame) {
  game::GameState& g = game::Game();
  g.PlayoffGame = true;
  g.GameType = game::GameKind::Exhibition;
  g.AutoSaveInProgress = true;
  g.GameWindowVisible = true;
  g.IsInternetHost = true;
  g.IsInternetClient = true;
  g.CurrentDay = 17;
  g.CurrentScheduleGame = 812;
  g.ScheduleEntryMode = 2;
  // Team 30 is on neither side, so its mark must survive while the start sets the marks of the two
  // teams that play.
  g.TeamLoadedMarks[30] = 1;
  g.ForcedResult.FakeText = std::string_view("HR");
  g.Balance.LeagueTeamCount = 16;
  g.Balance.LeagueFlyOutShare = 0.45;
  g.Balance.LeagueScoringLevel = 3;
  // Left over from the last game.
  g.GameOver = true;
  g.Counts.Outs = 2;
  g.Play.PitchLogCount = 140;
  g.Saves.AutosaveFileName = "last game";
  g.Saves.FilmPageCount = 12;
  g.Saves.FilmPages[1].Heading = std::string_view("NYY 3 BOS 2");
  g.Saves.FilmPages[12].Lines[30] = std::string_view("Strike three");
  InitializeGame();
  EXPECT_TRUE(g.PlayoffGame);
  EXPECT_EQ(g.GameType, game::GameKind::Exhibition);
  EXPECT_TRUE(g.AutoSaveInProgress);
  EXPECT_TRUE(g.GameWindowVisible);
  EXPECT_TRUE(g.IsInternetHost);
  EXPECT_TRUE(g.IsInternetClient);
  EXPECT_EQ(g.CurrentDay, 17);
  EXPECT_EQ(g.CurrentScheduleGame, 812);
  EXPECT_EQ(g.ScheduleEntryMode, 2);
  EXPECT_EQ(g.TeamLoadedMarks[30], 1);
  EXPECT_EQ(g.ForcedResult.FakeText.View(), "HR");
  EXPECT_EQ(g.Balance.LeagueTeamCount, 16);
  EXPECT_EQ(g.Balance.LeagueFlyOutShare, 0.45);
  EXPECT_EQ(g.Balance.LeagueScoringLevel, 3);
  EXPECT_FALSE(g.GameOver);
  EXPECT_EQ(g.Counts.Outs, 0);
  EXPECT_EQ(g.Play.PitchLogCount, 0);
  EXPECT_EQ(g.Saves.AutosaveFileName, "");
  EXPECT_EQ(g.Saves.FilmPageCount, 0);
  // Pages 1 and 12 were filled and page 13 was not. All three must equal a blank record, so
  // setting the page count to 0 is not enough.
  for (int page : {1, 12, 13}) EXPECT_TRUE(std::as_const(g.Saves).FilmPages[page] == game::GameFilmRecord{}) << page;
}

TEST_F(InitializeGameTest, TheDesignatedHitterBatsForThePitcher) {
  store::LeagueRulesRecord& rules = store::League().LeagueRules;
  for (int dh = 0; dh <= 1; ++dh) {
    // Teams 1 and 2 both belong to league 1, so this one entry decides. With 1 the designated
    // hitter's spot is 10, with 0 it is 9.
    rules.UseDHByLeague[1] = static_cast<std::uint8_t>(dh);
    InitializeGame();
    const game::GameState& g = game::Game();
    EXPECT_EQ(g.Lineup.UseDHThisGame, dh == 1);
    EXPECT_EQ(g.Rules.SideUsesDH[1], dh == 1);
    EXPECT_EQ(g.Lineup.DesignatedHitterSpot[2], dh == 1 ? 10 : 9);
  }
}

TEST_F(InitializeGameTest, APlayoffGameKeepsEachPlayersPlayoffLinesAsTheGameBegins) {
  game::GameState& g = game::Game();
  store::PlayoffStatsRecord& p = store::Sides().SidePlayoffStats(2, 7);
  // These lines must be in place before the start, since InitializeGame copies them into the
  // snapshot.
  p.PlayoffBatting[2].H = 5;
  p.PlayoffPitching.Outs = 30;
  p.PlayoffFielding[4].A = 12;
  p.PlayoffLeftOnBase = 3;
  g.PlayoffGame = true;
  InitializeGame();
  const game::GameStartSnapshot& s = game::GameStart();
  EXPECT_EQ(s.PlayoffStatsAtGameStart(2, 7)[2].H, 5);
  EXPECT_EQ(s.PlayoffPitchingAtGameStart(2, 7).Outs, 30);
  EXPECT_EQ(s.PlayoffFieldingAtGameStart(2, 7)[4].A, 12);
  EXPECT_EQ(s.PlayoffLeftOnBaseAtGameStart(2, 7), 3);

  // A start outside the playoffs has to blank the snapshot: the 30 outs copied by the previous
  // start may not linger.
  g.PlayoffGame = false;
  InitializeGame();
  EXPECT_EQ(game::GameStart().PlayoffPitchingAtGameStart(2, 7).Outs, 0);
}

TEST_F(InitializeGameTest, TheFirstGameOfANewDayMovesYesterdaysTickerAside) {
  store::League().LeagueRules.TenMinuteTicker = 1;
  // Both snapshots carry the day of the game, so the file stays where it is and both are counted.
  WriteTicker({1, 1});
  InitializeGame();
  EXPECT_EQ(narration::Ticker().TickerCount, 2);
  EXPECT_EQ(fs::file_size(Ticker(store::kTickerFile)), 2 * store::kTickerRecordLength);
  EXPECT_FALSE(fs::exists(Ticker(store::kPreviousTickerFile)));

  // The last snapshot is of another day, and the whole file moves, its two records of day 1
  // included. The previous file gets all 3 records, and the current one remains but is empty.
  WriteTicker({1, 1, 30});
  InitializeGame();
  EXPECT_EQ(narration::Ticker().TickerCount, 0);
  EXPECT_EQ(fs::file_size(Ticker(store::kTickerFile)), 0u);
  EXPECT_EQ(fs::file_size(Ticker(store::kPreviousTickerFile)), 3 * store::kTickerRecordLength);
}

TEST_F(InitializeGameTest, TheDaysTickerIsKeptInMemoryWhileTheFileIsUnchanged) {
  store::League().LeagueRules.TenMinuteTicker = 1;
  WriteTicker({1});
  InitializeGame();
  // The same length and time stamp: yesterday's snapshot goes unseen.
  const fs::file_time_type written = fs::last_write_time(Ticker(store::kTickerFile));
  fs::remove(Ticker(store::kTickerFile));
  WriteTicker({30});
  // Rewriting the file changed its stamp. Putting the old one back hides the new content, so the
  // count of 1 at the next start comes from memory.
  fs::last_write_time(Ticker(store::kTickerFile), written);
  InitializeGame();
  EXPECT_EQ(narration::Ticker().TickerCount, 1);
  EXPECT_FALSE(fs::exists(Ticker(store::kPreviousTickerFile)));

  // A shift of one second makes the stamp differ; the start reads the file again, finds day 30 and
  // moves it aside.
  fs::last_write_time(Ticker(store::kTickerFile), written + std::chrono::seconds(1));
  InitializeGame();
  EXPECT_EQ(narration::Ticker().TickerCount, 0);
  EXPECT_TRUE(fs::exists(Ticker(store::kPreviousTickerFile)));
}

TEST_F(InitializeGameTest, AnExhibitionLeavesTheTickerAlone) {
  store::League().LeagueRules.TenMinuteTicker = 1;
  game::Game().GameType = game::GameKind::Exhibition;
  // Day 30 would be moved aside before a league game, as in the tests above; here the kind of game
  // alone keeps the file in place.
  WriteTicker({30});
  InitializeGame();
  EXPECT_EQ(fs::file_size(Ticker(store::kTickerFile)), store::kTickerRecordLength);
}

}  // namespace
}  // namespace zephra::engine
