#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/step/play_next_pitch.h"
#include "engine/turns/game_over.h"
#include "game/state.h"
#include "loading/team_load.h"
#include "narration/ticker/league_ticker.h"
#include "narration/ticker/ticker_scoreboard.h"
#include "postgame/game_posting.h"
#include "postgame/saves/save_names.h"
#include "postgame/state.h"
#include "store/state/cursors.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/basics/random.h"
#include "store/setup/folders_state.h"
#include "store/state/sides.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"
#include "support/files/raw_file.h"

namespace zephra::postgame {
namespace {

namespace fs = std::filesystem;

int Byte(const std::string& bytes, std::size_t at) { return static_cast<unsigned char>(bytes[at]); }
int Int16(const std::string& bytes, std::size_t at) { return Byte(bytes, at) | Byte(bytes, at + 1) << 8; }

class ProcessGameOverTest : public test::DataTreeTest {
 protected:
  fs::path League(const std::string& name) const { return store::Folders().LeagueFolder / name; }
};

// A seeded computer game of the demo league, played without the screen and
// ended as the play box ends it: both teams saved, which posts the game.
TEST_F(ProcessGameOverTest, AFinishedGameIsPostedOnceForBothSides) {
  test::SetUpDemoGame(drive_, 1, 41, game::ManagerType::Computer);
  game::GameState& g = game::Game();
  store::LeagueTables& league = store::League();
  int scheduled = 1;
  for (int n = 1; n <= league.ScheduleCount; ++n) {
    if (league.Schedule[n].VisitorTeam == 1 && league.Schedule[n].HomeTeam == 41) {
      scheduled = n;
      break;
    }
  }
  g.CurrentScheduleGame = scheduled;
  // 57 played games before, the last a short one, and two log records of 40 and 32 bytes.
  test::WriteRaw(League("BBSCORES"), std::string(56744, '\0'));
  test::WriteRaw(League("BBWL"), std::string(72, '\0'));
  const int winsBefore = store::Teams(1).Wins + store::Teams(41).Wins;
  const int lossesBefore = store::Teams(1).Losses + store::Teams(41).Losses;
  store::SeedRandom(7);
  g.PlayWithoutScreen = true;
  for (int steps = 0; !g.GameOver && steps < 5000; ++steps) engine::PlayNextPitch();
  ASSERT_TRUE(g.GameOver);
  engine::RunGameOverSequence();
  ASSERT_TRUE(g.GameDoneShown);

  const std::string scores = test::ReadRaw(League("BBSCORES"));
  // The record's 744 bytes fill its whole slot.
  ASSERT_EQ(scores.size(), 57000u + 1000u);
  const std::size_t at = 57000;
  EXPECT_EQ(Byte(scores, at + 0), 1);
  EXPECT_EQ(Byte(scores, at + 1), 41);
  EXPECT_EQ(Byte(scores, at + 5), 5);
  EXPECT_EQ(Byte(scores, at + 6), 1);
  EXPECT_EQ(Int16(scores, at + 10), 2004);
  EXPECT_EQ(Byte(scores, at + 72), g.Counts.TeamRuns[1]);
  EXPECT_EQ(Byte(scores, at + 73), g.Counts.TeamRuns[2]);
  EXPECT_EQ(scores.substr(at + 92, 11), "BOX58      ");
  // The title's field holds its first 58 characters.
  const std::string title = Box().GameTitle.substr(0, 58);
  EXPECT_EQ(scores.substr(at + 119, title.size()), title);
  EXPECT_FALSE(Box().GameTitle.empty());
  EXPECT_EQ(scores[at + 177], 'L');
  EXPECT_EQ(Byte(scores, at + 199), g.Counts.Inning);
  EXPECT_EQ(Byte(scores, at + 200), 99);
  EXPECT_EQ(Int16(scores, at + 201), scheduled);
  EXPECT_TRUE(fs::exists(League("BOX58.BOX")));

  const std::string entry = test::ReadRaw(League(league.ScheduleFileName)).substr((scheduled - 1) * 200, 200);
  EXPECT_EQ(entry[9], 'P');
  EXPECT_EQ(Byte(entry, 72), g.Counts.TeamRuns[1]);
  EXPECT_EQ(Byte(entry, 73), g.Counts.TeamRuns[2]);
  EXPECT_EQ(entry.substr(92, 11), "BOX58      ");
  EXPECT_TRUE(store::HasStatus(league.Schedule[scheduled], 'P'));

  const std::string log = test::ReadRaw(League("BBWL"));
  ASSERT_EQ(log.size(), 160u) << "records 3 and 4, each filling its slot";
  EXPECT_EQ(Int16(log, 80 + 2), 1);
  EXPECT_EQ(Int16(log, 120 + 2), 41);
  EXPECT_EQ(store::Teams(1).Wins + store::Teams(41).Wins, winsBefore + 1);
  EXPECT_EQ(store::Teams(1).Losses + store::Teams(41).Losses, lossesBefore + 1);

  // Saving either side again, even with the game marked in progress, posts nothing.
  g.GameInProgress = true;
  for (int side = 1; side <= 2; ++side) {
    store::Cursor().CurrentSide = side;
    store::Cursor().CurrentTeam = store::Sides().SideTeam[side];
    loading::SaveTeam(store::Cursor().CurrentSide);
    ProcessGameOver(store::Cursor().CurrentTeam, store::Cursor().CurrentSide);
  }
  EXPECT_EQ(test::ReadRaw(League("BBSCORES")).size(), 58000u);
  EXPECT_EQ(test::ReadRaw(League("BBWL")).size(), 160u);
  EXPECT_EQ(store::Teams(1).Wins + store::Teams(41).Wins, winsBefore + 1);
  EXPECT_TRUE(dialogs_.shown.empty());
}

// With the ten-minute ticker on, every snapshot of a game, the final one
// written with the posting included, carries the number the game takes
// among the played games: the out-of-town scoreboard lists each game once
// by that number, so a final snapshot with the next game's number would
// hide the next game of the day.
TEST_F(ProcessGameOverTest, EverySnapshotOfAGameTheFinalOneIncludedCarriesItsNumber) {
  test::SetUpDemoGame(drive_, 1, 41, game::ManagerType::Computer);
  game::GameState& g = game::Game();
  store::League().LeagueRules.TenMinuteTicker = 1;
  store::SeedRandom(7);
  g.PlayWithoutScreen = true;
  for (int steps = 0; !g.GameOver && steps < 5000; ++steps) engine::PlayNextPitch();
  ASSERT_TRUE(g.GameOver);
  engine::RunGameOverSequence();
  ASSERT_TRUE(g.GameDoneShown);

  const int number = static_cast<int>(test::ReadRaw(League("BBSCORES")).size() / 1000);
  ASSERT_EQ(Box().BoxFileName, "BOX" + std::to_string(number));
  const std::string ticker = test::ReadRaw(League("BBTICKER"));
  ASSERT_GE(ticker.size(), 2u * 1500u);
  const std::size_t snapshots = (ticker.size() + 1499) / 1500;
  for (std::size_t k = 0; k < snapshots; ++k) EXPECT_EQ(Int16(ticker, k * 1500), number) << "snapshot " << k + 1;
  EXPECT_EQ(Byte(ticker, (snapshots - 1) * 1500 + 8), 1) << "the last snapshot is the final one";

  // The next game of the day, at bat after this one ended, and a third game
  // watched later: the scoreboard lists both, this one as final.
  narration::LeagueTicker& day = narration::Ticker();
  store::TickerRecord next = day.TickerList.back();
  next.GameNumber = static_cast<std::int16_t>(number + 1);
  next.Clock = static_cast<std::int16_t>(narration::TickerClockAfter(next.Clock));
  next.Final = 0;
  next.SideAtBat = 1;
  next.VisitorTeam = 2;
  next.HomeTeam = 42;
  day.TickerList.push_back(next);
  ++day.TickerCount;
  store::Sides().SideTeam[1] = 3;
  store::Sides().SideTeam[2] = 43;
  g.Rules.GameClock = next.Clock;
  const std::vector<narration::ScoreboardRow> rows = narration::TickerScoreboardRows();
  ASSERT_EQ(rows.size(), 6u);
  EXPECT_EQ(rows[0].Inning, " F");
  EXPECT_EQ(rows[3].Inning, "T" + std::to_string(next.Inning));
}

// A save while the game is still under way keeps the game's autosave and
// its pitch log, and posts nothing.
TEST_F(ProcessGameOverTest, ASaveDuringAnUnfinishedGameTouchesNothingOfIt) {
  store::Folders().LeagueFolder = folder_.Path();
  game::GameState& g = game::Game();
  g.GameInProgress = true;
  g.GameOver = false;
  const std::string save = "May-1 A at B  Current Play.hal";
  test::WriteRaw(folder_.Path() / save, "saved");
  postgame::NoteWrittenSave(save);
  g.Play.PitchLogCount = 1;
  g.Play.PitchLog[1].Description = std::string_view("Smith singles");
  g.Scoring.PlayDescription = std::string_view("Jones flies out");
  for (int side = 1; side <= 2; ++side) {
    store::Cursor().CurrentSide = side;
    ProcessGameOver(store::Sides().SideTeam[side], side);
  }
  EXPECT_TRUE(fs::exists(folder_.Path() / save));
  EXPECT_EQ(g.Play.PitchLog[1].Description.Str(), "Smith singles");
  EXPECT_FALSE(fs::exists(folder_.Path() / "BBSCORES"));
}

}  // namespace
}  // namespace zephra::postgame
