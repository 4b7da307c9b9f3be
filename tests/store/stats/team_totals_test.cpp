/*
 * Checks how team season totals are rebuilt from the player records of one side. The fixture fills
 * a team with stale totals and five kinds of player, then each test runs a recount and compares
 * the team record with sums worked out by hand. ResetTeamTotals and TallyTeamTotals fill different
 * totals and accept different players, so the same roster gives each its own expected result.
 * Fields that a recount must leave alone are preset to recognisable values.
 */
#include <gtest/gtest.h>

#include "store/records/record_codec.h"
#include "store/state/state.h"
#include "store/stats/teams/team_totals.h"
#include "support/fixtures/store_test.h"

namespace zephra::store {
namespace {

constexpr int kTeam = 5;
constexpr int kSide = 1;

// Home runs come before hits in the parameters. The counts that are not parameters get fixed
// nonzero values, so a line that is added twice or not at all shows up in the sums: the eight
// sacrifice flies of one line would become 16.
BattingStatLine Line(int ab, int hr, int h, int ibb) {
  BattingStatLine line;
  line.AB = static_cast<std::int16_t>(ab);
  line.HR = static_cast<std::uint8_t>(hr);
  line.Triples = 1;
  line.Doubles = 2;
  line.H = static_cast<std::int16_t>(h);
  line.BB = 3;
  line.K = 4;
  line.RBI = 5;
  line.IBB = static_cast<std::uint8_t>(ibb);
  line.HBP = 6;
  line.SH = 7;
  line.SF = 8;
  return line;
}

class TeamTotalsTest : public test::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    Cursor().CurrentTeam = kTeam;
    Cursor().CurrentSide = kSide;
    // Starts on the replay season, so the tests can see that the recount works on set 1 whatever
    // was selected before, and leaves the cursor there.
    Cursor().StatSet = 2;
    TeamRecord& team = Teams(kTeam);
    team.InLeague = 1;
    // Stale totals of an earlier count, and replay-season totals that stay.
    team.FieldingTotals[1].G = 500;
    team.FieldingTotals[1].PO = 999;
    team.BattingTotals[1].GrandSlams = 9;
    team.BattingTotals[1].G = 162;
    team.PitchingTotals[1].W = 90;
    team.PitchingTotals[1].Hold = 40;
    TeamBatting(team, 1, 1).AB = 12345;
    team.OutfieldAssists[1] = 77;
    team.BattingTotals[2].R = 700;
    TeamBatting(team, 2, 2).AB = 4000;

    // Slot 1: a catcher.
    PlayerRecord& catcher = Player(1, kTeam);
    catcher.BattingExtra[1].G = 140;
    catcher.BattingExtra[1].R = 60;
    catcher.BattingExtra[1].SB = 2;
    catcher.BattingExtra[1].CS = 1;
    catcher.BattingExtra[1].GrandSlams = 1;
    catcher.BattingExtra[1].GIDP = 15;
    // The player's line takes the stat set first and the pitcher's hand second, whereas
    // TeamBatting takes the hand first. Batting(1, 2) with 350 at-bats therefore ends up in
    // TeamBatting(team, 2, 1).
    catcher.Batting(1, 1) = Line(150, 5, 40, 1);
    catcher.Batting(1, 2) = Line(350, 15, 100, 2);
    FieldingStatLine& catching = catcher.Fielding(2, 1);
    catching.G = 135;
    catching.PO = 800;
    catching.A = 60;
    catching.E = 8;
    catching.TP = 1;
    catching.Great = 3;
    catcher.PassedBalls[1] = 9;
    catcher.StolenVsCatcher[1] = 70;
    catcher.CaughtStealingVsCatcher[1] = 30;
    catcher.BattingHome = Line(250, 10, 70, 0);

    // Slot 2: a pitcher who also played the outfield.
    PlayerRecord& pitcher = Player(2, kTeam);
    pitcher.Pitching[1].G = 35;
    pitcher.Pitching[1].CG = 4;
    pitcher.Pitching[1].Sv = 2;
    pitcher.Pitching[1].ER = 80;
    pitcher.Pitching[1].R = 90;
    pitcher.Pitching[1].ShO = 1;
    pitcher.Pitching[1].WP = 6;
    pitcher.Pitching[1].BK = 1;
    pitcher.Pitching[1].BF = 900;
    pitcher.Pitching[1].Outs = 650;
    pitcher.Against(1, 1) = Line(300, 8, 80, 3);
    pitcher.Against(1, 2) = Line(500, 12, 130, 4);
    // Deliberately not the sum of the two split lines, 3 + 4 = 7, so the test can tell which
    // source the recount uses.
    pitcher.SeasonAgainst.IBB = 11;
    pitcher.Fielding(1, 1).G = 35;
    pitcher.Fielding(1, 1).A = 40;
    pitcher.Fielding(8, 1).G = 3;
    pitcher.Fielding(8, 1).A = 2;

    // Slot 3: traded away. Slot 4: the team's "+100" form. Slot 5: no games.
    for (int slot : {3, 4, 5}) {
      // Slots 3 and 5 carry the same lines as slot 4, so wrongly counting either of them changes a
      // checked sum. Slot 5 is on the right team but has zero games in the real season, which
      // alone must keep him out.
      PlayerRecord& other = Player(slot, slot == 3 ? 6 : slot == 4 ? kTeam + 100 : kTeam);
      other.BattingExtra[1].G = slot == 5 ? 0 : 50;
      other.Batting(1, 2) = Line(100, 1, 20, 0);
      other.Fielding(3, 1).G = 40;
      other.BattingHome = Line(60, 1, 15, 0);
      other.BattingTwoOutRisp = Line(20, 0, 5, 0);
      other.BattingPinch = Line(10, 1, 3, 0);
    }
  }

  // Each call also writes the player's team, so fetching a slot again with another number moves
  // him.
  static PlayerRecord& Player(int slot, int team) {
    PlayerRecord& player = Sides().SidePlayers(kSide, slot);
    player.Team = static_cast<std::int16_t>(team);
    return player;
  }
};

TEST_F(TeamTotalsTest, RecountsTheRealSeasonFromTheTeamPlayers) {
  ResetTeamTotals();
  const TeamRecord& team = Teams(kTeam);

  const TeamBattingLine& vsLeft = TeamBatting(team, 1, 1);
  EXPECT_EQ(vsLeft.AB, 150);
  EXPECT_EQ(vsLeft.HR, 5);
  EXPECT_EQ(vsLeft.IBB, 1);
  // Only the catcher's 350. The "+100" player has 100 at-bats against the same hand and is not
  // part of this recount, though the tally of home, clutch and pinch lines does include him.
  EXPECT_EQ(TeamBatting(team, 2, 1).AB, 350);
  EXPECT_EQ(TeamBatting(team, 2, 1).SF, 8);
  const TeamBattingTotals& batting = team.BattingTotals[1];
  EXPECT_EQ(batting.R, 60);
  EXPECT_EQ(batting.SB, 2);
  EXPECT_EQ(batting.CS, 1);
  EXPECT_EQ(batting.GrandSlams, 1);
  EXPECT_EQ(batting.GIDP, 15);
  // The team's batting games are not a sum over players, so the preset 162 survives; pitching wins
  // and holds survive below in the same way.
  EXPECT_EQ(batting.G, 162);

  // Intentional walks against come from the season line, once.
  EXPECT_EQ(TeamOpponentBatting(team, 1, 1).AB, 300);
  EXPECT_EQ(TeamOpponentBatting(team, 1, 1).IBB, 11);
  EXPECT_EQ(TeamOpponentBatting(team, 2, 1).AB, 500);
  EXPECT_EQ(TeamOpponentBatting(team, 2, 1).IBB, 0);
  const TeamPitchingTotals& pitching = team.PitchingTotals[1];
  EXPECT_EQ(pitching.CG, 4);
  EXPECT_EQ(pitching.Sv, 2);
  EXPECT_EQ(pitching.ER, 80);
  EXPECT_EQ(pitching.R, 90);
  EXPECT_EQ(pitching.ShO, 1);
  EXPECT_EQ(pitching.WP, 6);
  EXPECT_EQ(pitching.BK, 1);
  EXPECT_EQ(pitching.BF, 900);
  EXPECT_EQ(pitching.Outs, 650);
  EXPECT_EQ(pitching.W, 90);
  EXPECT_EQ(pitching.Hold, 40);

  const TeamFieldingTotals& fielding = team.FieldingTotals[1];
  // Games are summed over players and positions, so one man counts once for each position he
  // played. The stale 500 must be gone before the adding starts.
  EXPECT_EQ(fielding.G, 135 + 35 + 3);
  EXPECT_EQ(fielding.PO, 800);
  EXPECT_EQ(fielding.A, 60 + 40 + 2);  // the pitcher's outfield assists count here too
  EXPECT_EQ(fielding.E, 8);
  EXPECT_EQ(fielding.TP, 1);
  EXPECT_EQ(fielding.GreatPlays, 3);
  EXPECT_EQ(team.OutfieldAssists[1], 2);
  EXPECT_EQ(team.PassedBalls[1], 9);
  EXPECT_EQ(team.StolenBasesAllowed[1], 70);
  EXPECT_EQ(team.CaughtStealing[1], 30);

  // The replay season is not touched.
  EXPECT_EQ(team.BattingTotals[2].R, 700);
  EXPECT_EQ(TeamBatting(team, 2, 2).AB, 4000);
  EXPECT_EQ(Cursor().StatSet, 1);
}

TEST_F(TeamTotalsTest, RecountingTwiceGivesTheSameTotals) {
  ResetTeamTotals();
  // Comparing the whole encoded record also covers fields that no other test names, and shows that
  // a recount clears its sums before adding.
  const auto once = EncodeRecord(Teams(kTeam));
  ResetTeamTotals();
  EXPECT_EQ(EncodeRecord(Teams(kTeam)), once);
}

TEST_F(TeamTotalsTest, ATeamOutOfTheLeagueIsClearedAndGetsNothing) {
  Teams(kTeam).InLeague = 0;
  ResetTeamTotals();
  const TeamRecord& team = Teams(kTeam);
  EXPECT_EQ(TeamBatting(team, 1, 1).AB, 0);
  EXPECT_EQ(team.FieldingTotals[1].G, 0);
  EXPECT_EQ(team.FieldingTotals[1].PO, 0);
  EXPECT_EQ(team.BattingTotals[1].GrandSlams, 0);
  EXPECT_EQ(team.OutfieldAssists[1], 0);
  EXPECT_EQ(team.PitchingTotals[1].Outs, 0);
}

TEST_F(TeamTotalsTest, SumsPastTheSixteenBitRangeStayAtTheBound) {
  // One hundred batters with 400 at-bats each make 40000, which a signed 16-bit field cannot hold;
  // the sum has to stop at 32767 instead of wrapping to a negative number.
  for (int slot = 1; slot <= 100; ++slot) {
    PlayerRecord& batter = Player(slot, kTeam);
    batter.BattingExtra[1].G = 150;
    batter.Batting(1, 1).AB = 400;
  }
  ResetTeamTotals();
  EXPECT_EQ(TeamBatting(Teams(kTeam), 1, 1).AB, 32767);
}

TEST_F(TeamTotalsTest, TallyCountsHomeClutchAndPinchLinesIncludingThePlus100Form) {
  // This stale figure must be replaced, not added to: the expected result is 310.
  Teams(kTeam).HomeBatting.AB = 9999;
  Teams(kTeam).HomeBatting.BB = 44;  // not recounted
  TallyTeamTotals();
  const TeamRecord& team = Teams(kTeam);
  // The catcher and the slot-4 player; the traded player and the one
  // without real-season games do not count.
  EXPECT_EQ(team.HomeBatting.AB, 250 + 60);
  EXPECT_EQ(team.HomeBatting.HR, 10 + 1);
  EXPECT_EQ(team.HomeBatting.H, 70 + 15);
  EXPECT_EQ(team.HomeBatting.BB, 44);
  EXPECT_EQ(team.ClutchBatting.AB, 20);
  EXPECT_EQ(team.PinchBatting.H, 3);
}

}  // namespace
}  // namespace zephra::store
