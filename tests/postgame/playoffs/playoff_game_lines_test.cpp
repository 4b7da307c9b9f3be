/*
 * Checks the arithmetic that links playoff totals, the snapshot taken at game start and a game's
 * own lines. ComputeGameStatLines subtracts the snapshot from the totals, and
 * RestoreGameStartStats rebuilds both for a resumed game, so the two must undo each other. The
 * last test covers adding players' playoff figures into their team's totals.
 */
#include "postgame/playoff_game_lines.h"

#include <gtest/gtest.h>

#include "game/parts/game_start_snapshot.h"
#include "postgame/playoffs/playoff_team_stats.h"
#include "store/state/cursors.h"
#include "store/league/teams/league_teams.h"
#include "store/state/sides.h"
#include "support/fixtures/store_test.h"

namespace zephra::postgame {
namespace {

class PlayoffGameLinesTest : public test::StoreTest {
 protected:
  static store::PlayoffStatsRecord& Playoff(int side, int slot) { return store::Sides().SidePlayoffStats(side, slot); }
  static store::PlayerRecord& Player(int side, int slot) { return store::Sides().SidePlayers(side, slot); }
};

TEST_F(PlayoffGameLinesTest, GameLinesAreThePlayoffLinesLessTheStart) {
  // The game line is the difference: 30 less 26 gives 4 at bats, 11 less 9 gives 2 hits, and 60
  // less 40 gives 20 outs.
  Playoff(1, 4).PlayoffBatting[2].AB = 30;
  Playoff(1, 4).PlayoffBatting[2].H = 11;
  game::GameStart().PlayoffStatsAtGameStart(1, 4)[2].AB = 26;
  game::GameStart().PlayoffStatsAtGameStart(1, 4)[2].H = 9;
  Playoff(2, 1).PlayoffPitching.Outs = 60;
  game::GameStart().PlayoffPitchingAtGameStart(2, 1).Outs = 40;
  ComputeGameStatLines();
  EXPECT_EQ(Player(1, 4).Batting(3, 2).AB, 4);
  EXPECT_EQ(Player(1, 4).Batting(3, 2).H, 2);
  EXPECT_EQ(Player(2, 1).Pitching[3].Outs, 20);
}

TEST_F(PlayoffGameLinesTest, AFieldingCountBelowItsStartGivesZeroAndIsRaised) {
  // The total of 1 lies below the starting 2, so the difference would be negative. The game gets 0
  // and the total is raised to 2, which makes it agree with the snapshot again.
  Playoff(2, 6).PlayoffFielding[6].E = 1;
  game::GameStart().PlayoffFieldingAtGameStart(2, 6)[6].E = 2;
  // An old value of 7 is planted to prove that the game line is overwritten, not left alone, when
  // the difference is held at zero.
  Player(2, 6).Fielding(6, 3).E = 7;
  ComputeGameStatLines();
  EXPECT_EQ(Player(2, 6).Fielding(6, 3).E, 0);
  EXPECT_EQ(Playoff(2, 6).PlayoffFielding[6].E, 2);
}

TEST_F(PlayoffGameLinesTest, AResumedGameRestoresItsLines) {
  // The playoff lines as read from the files, and the game lines restored from the saved game.
  Playoff(1, 2).PlayoffBatting[1].AB = 20;
  Playoff(1, 2).PlayoffBatting[1].HR = 2;
  Playoff(1, 2).PlayoffFielding[4].A = 15;
  Player(1, 2).Batting(3, 1).AB = 3;
  Player(1, 2).Batting(3, 1).HR = 1;
  Player(1, 2).Fielding(4, 3).A = 4;
  Player(1, 2).Pitching[3].ER = 2;
  // The totals as read become the snapshot, then the game lines are added to the totals. At bats
  // go from 20 to 23 with 20 kept as the start, and assists from 15 to 19.
  RestoreGameStartStats();
  EXPECT_EQ(Playoff(1, 2).PlayoffBatting[1].AB, 23);
  EXPECT_EQ(game::GameStart().PlayoffStatsAtGameStart(1, 2)[1].AB, 20);
  EXPECT_EQ(Playoff(1, 2).PlayoffFielding[4].A, 19);

  // Wiping the player forces the game lines to be worked out again: 23 less 20 gives back the 3 at
  // bats.
  Player(1, 2) = store::PlayerRecord{};
  ComputeGameStatLines();
  EXPECT_EQ(Player(1, 2).Batting(3, 1).AB, 3);
  EXPECT_EQ(Player(1, 2).Batting(3, 1).HR, 1);
  EXPECT_EQ(Player(1, 2).Fielding(4, 3).A, 4);
  EXPECT_EQ(Player(1, 2).Pitching[3].ER, 2);
}

TEST_F(PlayoffGameLinesTest, SummingTwiceDoublesAndSkipsOtherTeams) {
  store::Sides().SideTeam[2] = 44;
  store::Cursor().CurrentSide = 2;
  store::Cursor().CurrentTeam = 44;
  // Slots 1 and 2 belong to team 44 and slot 3 to team 12, so a sum that ignored the team would
  // give 15 hits instead of 10.
  for (const int slot : {1, 2, 3}) {
    Player(2, slot).Team = static_cast<std::int16_t>(slot == 3 ? 12 : 44);
    Playoff(2, slot).PlayoffBatting[2].H = 5;
    Playoff(2, slot).PlayoffBattingExtra.R = 2;
    Playoff(2, slot).PlayoffFielding[8].A = 1;
    Playoff(2, slot).PlayoffPassedBalls = 1;
    Playoff(2, slot).PlayoffPitching.CG = static_cast<std::uint8_t>(slot == 1 ? 2 : 0);
  }
  SumTeamPlayoffStats();
  const store::TeamRecord& t = store::PlayoffTeamStats(44);
  EXPECT_EQ(store::TeamBatting(t, 2, 2).H, 10);
  EXPECT_EQ(t.BattingTotals[2].R, 4);
  EXPECT_EQ(t.FieldingTotals[2].A, 2);
  // Assists at position 8 count twice over, in the fielding totals and again as outfield assists.
  EXPECT_EQ(t.OutfieldAssists[2], 2);
  EXPECT_EQ(t.PassedBalls[2], 2);
  EXPECT_EQ(t.PitchingTotals[2].CG, 2) << "the club's complete games are its pitchers'";
  // The sum is added to what is already there and nothing is cleared first, so hits go from 10 to
  // 20. One posting must therefore run it once.
  SumTeamPlayoffStats();
  EXPECT_EQ(store::TeamBatting(t, 2, 2).H, 20);
  EXPECT_EQ(t.BattingTotals[2].R, 8);
  // The skipped player is not credited to his own team 12 either.
  EXPECT_EQ(store::TeamBatting(store::PlayoffTeamStats(12), 2, 2).H, 0);
}

}  // namespace
}  // namespace zephra::postgame
