#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/start/initialize_game.h"
#include "engine/step/computer_decisions.h"
#include "engine/step/innings/game_end.h"
#include "engine/step/play_next_pitch.h"
#include "game/helpers/game_lines.h"
#include "game/state.h"
#include "manager/lineups/starting_lineups.h"
#include "postgame/saves/save_names.h"
#include "postgame/state.h"
#include "postgame/text_box_score.h"
#include "store/league/league_tables.h"
#include "store/basics/random.h"
#include "store/setup/folders_state.h"
#include "store/state/sides.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"

namespace zephra::engine {
namespace {

class HeadlessGameTest : public test::DataTreeTest {};

// The outs the side's pitchers have recorded in this game.
int OutsBy(int side) {
  int outs = 0;
  for (int i = 1; i <= game::Game().PitchersUsedCount[side]; ++i) outs += game::GameOutsRecorded(side, game::Game().PitchersUsed(side, i));
  return outs;
}

TEST_F(HeadlessGameTest, ASeededComputerGameRunsToItsEnd) {
  test::SetUpDemoGame(drive_, 1, 41, game::ManagerType::Computer);
  // Without rain the game plays all its innings (this seed's would be called in the 7th).
  store::League().LeagueRules.RainDelays = 0;
  store::SeedRandom(7);
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  // Each side's pitchers record three outs in every half inning they field.
  int completedHalves[3] = {0, 0, 0};
  int steps = 0;
  while (!g.GameOver && steps < 5000) {
    const int inning = c.Inning;
    const int fielding = c.FieldingSide;
    PlayNextPitch();
    ++steps;
    EXPECT_TRUE(g.PlayWithoutScreen);
    if (c.Inning != inning || c.FieldingSide != fielding) {
      ++completedHalves[fielding];
      EXPECT_EQ(OutsBy(fielding), 3 * completedHalves[fielding]) << "inning " << inning;
    }
  }
  ASSERT_TRUE(g.GameOver);
  // A game won by the home side after the top of the last inning ends on
  // that half's third out, with no change of sides.
  if (c.Outs == 3) {
    ++completedHalves[c.FieldingSide];
    EXPECT_EQ(OutsBy(c.FieldingSide), 3 * completedHalves[c.FieldingSide]);
  }
  EXPECT_GE(c.Inning, c.ScheduledInnings);
  EXPECT_NE(c.TeamRuns[1], c.TeamRuns[2]);
  for (int side = 1; side <= 2; ++side) {
    int innings = 0;
    for (int inning = 1; inning <= game::kLineScoreInnings; ++inning) innings += c.InningRuns(side, inning);
    EXPECT_EQ(c.TeamRuns[side], innings) << side;
  }
  // The visitors bat in every inning; a home side ahead after the top of the
  // last inning does not bat in it.
  const bool endedAfterTheTop = c.BattingSide == 1;
  EXPECT_EQ(completedHalves[2], c.Inning);
  if (endedAfterTheTop) {
    EXPECT_EQ(completedHalves[1], c.Inning - 1);
    EXPECT_GT(c.TeamRuns[2], c.TeamRuns[1]);
  }
  EXPECT_GE(completedHalves[2], c.ScheduledInnings - 1);
  // Every credit found its player: nothing was reported.
  EXPECT_TRUE(dialogs_.shown.empty());
}

// Ejections leave holes until the game refills them: the fielding side's
// catcher and the batting side's batter on deck leave the lineups at once.
TEST_F(HeadlessGameTest, AGameGoesOnAfterEjectionsLeaveHolesInTheLineups) {
  test::SetUpDemoGame(drive_, 1, 41, game::ManagerType::Computer);
  store::SeedRandom(11);
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  for (int step = 0; step < 12 && !g.GameOver; ++step) PlayNextPitch();
  ASSERT_FALSE(g.GameOver);

  const int fielding = c.FieldingSide;
  const int catcher = c.Fielders(fielding, 2);
  ASSERT_NE(catcher, 0);
  store::Sides().UsedInGame(fielding, catcher) = 1;
  c.Fielders(fielding, 2) = 0;
  for (int spot = 1; spot <= game::kLineupSpots; ++spot) {
    if (c.BattingOrder(fielding, spot) != catcher) continue;
    c.BattingOrder(fielding, spot) = 0;
    c.BattingOrderPosition(fielding, spot) = 0;
  }
  const int batting = c.BattingSide;
  const int spot = c.BattingSpot[batting] % 9 + 1;
  const int position = c.BattingOrderPosition(batting, spot);
  store::Sides().UsedInGame(batting, c.BattingOrder(batting, spot)) = 1;
  c.BattingOrder(batting, spot) = 0;
  c.BattingOrderPosition(batting, spot) = 0;
  if (position >= 1 && position <= 9) c.Fielders(batting, position) = 0;

  // The step's computer substitutions follow the play that ejected them.
  MakeComputerSubstitutions();
  EXPECT_NE(c.Fielders(fielding, 2), 0);
  EXPECT_NE(c.Fielders(fielding, 2), catcher);
  // After every step the side in the field has all nine positions filled;
  // a pinch hitter who makes the game's last out never takes the field.
  int steps = 0;
  while (!g.GameOver && steps < 5000) {
    PlayNextPitch();
    ++steps;
    if (g.GameOver) break;
    for (int p = 1; p <= 9; ++p) {
      EXPECT_NE(c.Fielders(c.FieldingSide, p), 0) << "step " << steps << " side " << c.FieldingSide << " " << p;
    }
  }
  EXPECT_TRUE(g.GameOver);
  // Every credit found its player: nothing was reported.
  EXPECT_TRUE(dialogs_.shown.empty()) << dialogs_.shown.front().text;
}

// The game's end deletes an exhibition's saves, shown or not, as nothing may
// resume a finished exhibition; a league game's wait for its posting.
TEST_F(HeadlessGameTest, AFinishedExhibitionLeavesNoSaves) {
  struct Case {
    game::GameKind Kind;
    bool SavesKept;
  };
  for (const Case& kind : {Case{game::GameKind::Exhibition, false}, Case{game::GameKind::League, true}}) {
    SCOPED_TRACE(kind.SavesKept ? "league game" : "exhibition");
    test::SetUpDemoGame(drive_, 1, 41, game::ManagerType::Computer);
    store::League().LeagueRules.RainDelays = 0;
    store::SeedRandom(7);
    game::GameState& g = game::Game();
    g.GameType = kind.Kind;
    const std::filesystem::path saved = store::Folders().LeagueFolder / postgame::CurrentPlaySaveName();
    std::ofstream(saved) << "saved";
    postgame::NoteWrittenSave(saved.filename().string());
    for (int steps = 0; !g.GameOver && steps < 5000; ++steps) {
      PlayNextPitch();
      if (!g.GameOver) {
        EXPECT_TRUE(std::filesystem::exists(saved));
      }
    }
    ASSERT_TRUE(g.GameOver);
    EXPECT_EQ(std::filesystem::exists(saved), kind.SavesKept);
  }
}

// The player of the game belongs to his game: the next game's box score
// names nobody until that game has ended, and then one of its own winners.
TEST_F(HeadlessGameTest, TheNextGameNamesItsOwnPlayerOfTheGame) {
  test::SetUpDemoGame(drive_, 1, 41, game::ManagerType::Computer);
  store::League().LeagueRules.RainDelays = 0;
  store::SeedRandom(7);
  game::GameState& g = game::Game();
  for (int steps = 0; !g.GameOver && steps < 5000; ++steps) PlayNextPitch();
  ASSERT_TRUE(g.GameOver);
  ASSERT_FALSE(postgame::Summary().GameMvpText.empty());

  store::Sides().UsedInGame = {};
  InitializeGame();
  g.SideManagerType[1] = g.SideManagerType[2] = game::ManagerType::Computer;
  manager::SetGameLineups();
  for (int steps = 0; steps < 20; ++steps) PlayNextPitch();
  ASSERT_FALSE(g.GameOver);
  EXPECT_EQ(postgame::Summary().GameMvpSlot, 0);
  postgame::WriteTextBoxScore();
  const std::vector<std::string>& lines = postgame::TextBox().Lines;
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Game MVP:"), lines.end());

  for (int steps = 0; !g.GameOver && steps < 5000; ++steps) PlayNextPitch();
  ASSERT_TRUE(g.GameOver);
  const int winners = g.Counts.TeamRuns[2] > g.Counts.TeamRuns[1] ? 2 : 1;
  const int mvp = postgame::Summary().GameMvpSlot;
  ASSERT_GE(mvp, 1);
  const store::PlayerRecord& p = store::Sides().SidePlayers(winners, mvp);
  EXPECT_EQ(postgame::Summary().GameMvpText, p.FirstName.Str() + " " + p.LastName.Str());
  EXPECT_TRUE(g.Players.GameEntryCodes(winners, mvp) != 0 || p.Pitching[3].Outs > 0);
}

}  // namespace
}  // namespace zephra::engine
