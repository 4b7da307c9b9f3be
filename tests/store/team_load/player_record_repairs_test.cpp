/*
 * Checks the repairs a player record goes through during a team load. The fixture holds a
 * left-handed batter of team 5 and the context that matches him; the tests spoil a few fields and
 * run the repair steps on him. A full pass is RepairPlayerAtRead, then RepairPlayerAfterRead, then
 * RepairPlayerRecord2 for the extended record. The first two can take the player off the roster by
 * writing 0 to the caller's roster entry. Stamp fields mark one-time repairs as done, so a further
 * pass leaves the records as they are.
 */
#include "store/team_load/repairs/player_record_repairs.h"

#include <gtest/gtest.h>

#include "loading/team_load_steps.h"
#include "store/records/players/player_record.h"
#include "store/records/players/player_record2.h"
#include "store/records/record_codec.h"
#include "store/state/cursors.h"
#include "support/fixtures/store_test.h"

namespace zephra::store {
namespace {

class PlayerRecordRepairsTest : public test::StoreTest {
 protected:
  // Team and season agree between context and player, so RepairPlayerAtRead treats him as the
  // team's own player and keeps his roster entry.
  PlayerRecordRepairsTest() {
    context_.TeamNumber = 5;
    context_.SideTeam = 5;
    context_.TeamSeason = 1985;
    context_.TeamHasPlayed = true;
    context_.Rules.Today = {5, 1};
    context_.Services = loading::RepairServices();
    player_.Team = 5;
    player_.TeamMigrated = 251;
    player_.OldTeamNumber = 5;
    player_.PlayerId = 17;
    player_.Season = 1985;
    player_.League = 1;
    player_.Bats = "L";
    player_.Throws = "R";
  }

  void SetUp() override {
    StoreTest::SetUp();
    // The award-notes step of the extended record works on the cursor's
    // slot, as during a team load.
    Cursor().CurrentSide = 1;
    Cursor().PlayerSlot = 1;
  }

  PlayerRepairContext context_;
  PlayerRecord player_;
  // Equals PlayerId above. The repairs take it by reference and set it to 0 when the player leaves
  // the roster.
  std::int16_t roster_ = 17;
};

// When left and right do not add up to a positive total, left becomes share x total + 0.5 cut to a
// whole number, and right takes the rest, so the sum is right again. The old 3 and 3 play no part
// in the result.
TEST(SplitSeasonTotal, DividesByTheShareOnlyWhenTheLinesDisagree) {
  struct Case {
    int total;
    double share;
    int left, right;
    int newLeft, newRight;
  };
  const Case cases[] = {
      {7, 0.24, 3, 3, 2, 5},   // left-handed batter: 0.24 x 7 + 0.5 gives 2
      {7, 0.31, 3, 3, 2, 5},   // 2.67 gives 2
      {10, 0.31, 3, 3, 3, 7},  // 3.6 gives 3
      {7, 0.24, 4, 3, 4, 3},   // already adds up
      {0, 0.24, 4, 3, 4, 3},   // no total
  };
  for (const Case& c : cases) {
    std::uint8_t left = c.left;
    std::uint8_t right = c.right;
    SplitSeasonTotal(c.total, c.share, left, right);
    EXPECT_EQ(left, c.newLeft) << c.total << " " << c.share;
    EXPECT_EQ(right, c.newRight) << c.total << " " << c.share;
  }
}

// The first row above, run through the whole step: 3 + 3 is not 7, so left gets 0.24 x 7 + 0.5 =
// 2.18, cut to 2, and right the remaining 5.
TEST_F(PlayerRecordRepairsTest, LeftHandedBatterSacrificeFliesAreSplitTwoAndFive) {
  player_.SeasonBatting.SF = 7;
  player_.Batting(1, 1).SF = 3;
  player_.Batting(1, 2).SF = 3;
  SlotAvailability slot;
  RepairPlayerAfterRead(player_, roster_, context_, slot);
  EXPECT_EQ(player_.Batting(1, 1).SF, 2);
  EXPECT_EQ(player_.Batting(1, 2).SF, 5);
}

// Team 105 is team 5 plus 100 and marks a former player. With 3 replay games he keeps his roster
// entry and his 105; without games both go to 0. A player of team 9 loses the roster entry here
// but keeps his own team number.
TEST_F(PlayerRecordRepairsTest, MembershipAtRead) {
  struct Case {
    const char* what;
    int team;
    int replayGames;
    int rosterAfter;
    int teamAfter;
  };
  const Case cases[] = {
      {"own player", 5, 0, 17, 5},
      {"former player with games stays, no team player", 105, 3, 17, 105},
      {"former player without games leaves", 105, 0, 0, 0},
      {"another team's player leaves the roster", 9, 3, 0, 9},
  };
  for (const Case& c : cases) {
    PlayerRecord p = player_;
    p.Team = c.team;
    p.BattingExtra[2].G = c.replayGames;
    std::int16_t roster = 17;
    RepairPlayerAtRead(p, roster, context_);
    EXPECT_EQ(roster, c.rosterAfter) << c.what;
    EXPECT_EQ(p.Team, c.teamAfter) << c.what;
  }
}

TEST_F(PlayerRecordRepairsTest, NegativeAtBatsTakeThePlayerOffTheTeam) {
  // A single negative count, here in the second set, is enough to drop the whole player: roster
  // entry, team and id all become 0.
  player_.Against(2, 1).AB = -1;
  SlotAvailability slot;
  RepairPlayerAfterRead(player_, roster_, context_, slot);
  EXPECT_EQ(roster_, 0);
  EXPECT_EQ(player_.Team, 0);
  EXPECT_EQ(player_.PlayerId, 0);
}

TEST_F(PlayerRecordRepairsTest, RepairedPlayerIsUnchangedByASecondPass) {
  player_.SeasonBatting.SF = 7;
  player_.Batting(1, 1).SF = 3;
  player_.Bats = "B";
  player_.Pitching[1].Outs = 30;
  player_.BuntSac = 120;
  PlayerRecord2 extended;
  // Two passes come before the snapshot, so repairs that build on each other have settled. The
  // third pass must then leave both records the same byte for byte.
  for (int pass = 0; pass < 2; ++pass) {
    RepairPlayerAtRead(player_, roster_, context_);
    SlotAvailability slot;
    RepairPlayerAfterRead(player_, roster_, context_, slot);
    RepairPlayerRecord2(player_, extended, context_);
  }
  const PlayerRecord once = player_;
  const PlayerRecord2 extendedOnce = extended;
  RepairPlayerAtRead(player_, roster_, context_);
  SlotAvailability slot;
  RepairPlayerAfterRead(player_, roster_, context_, slot);
  RepairPlayerRecord2(player_, extended, context_);
  EXPECT_EQ(EncodeRecord(player_), EncodeRecord(once));
  EXPECT_EQ(EncodeRecord(extended), EncodeRecord(extendedOnce));
  // The spoiled values have reached their repaired form: B for both sides is now S, and a bunt
  // rating of 120 is cut to 110.
  EXPECT_EQ(player_.Bats.Str(), "S");
  EXPECT_EQ(player_.BuntSac, 110);
  EXPECT_EQ(extended.Field4608, 199);
  EXPECT_EQ(extended.RecordStamp[1], 123);
}

// The position tables of a player with replay games stay; a pitcher who
// never batted (a designated-hitter league) keeps his outs at position 1.
TEST_F(PlayerRecordRepairsTest, PositionTablesStayForEveryPlayerWithReplayGames) {
  struct Case {
    int battingGames;
    int pitchingGames;
    bool kept;
  };
  for (const Case c : {Case{3, 0, true}, Case{0, 2, true}, Case{1, 1, true}, Case{0, 0, false}}) {
    // player_ is shared by the cases, so both game counts are set anew, zeros included; the
    // extended record starts fresh.
    player_.BattingExtra[2].G = static_cast<std::int16_t>(c.battingGames);
    player_.Pitching[2].G = static_cast<std::uint8_t>(c.pitchingGames);
    PlayerRecord2 extended;
    // This call has to come before the tables are filled. On an unstamped record the one-time
    // repairs reset fields, and values set earlier could be lost for that reason instead of the
    // one tested.
    RepairPlayerRecord2(player_, extended, context_);  // the one-time stamps
    extended.OutsAtPosition(1, 2) = 13;
    extended.FieldingCounter(1, 2) = 2;
    extended.CatcherCounter[2] = 4;
    RepairPlayerRecord2(player_, extended, context_);
    EXPECT_EQ(extended.OutsAtPosition(1, 2), c.kept ? 13 : 0) << c.battingGames << " " << c.pitchingGames;
    EXPECT_EQ(extended.FieldingCounter(1, 2), c.kept ? 2 : 0);
    EXPECT_EQ(extended.CatcherCounter[2], c.kept ? 4 : 0);
  }
}

// The first call finds no stamps, so it zeroes the ejections and the best game and sets Field7 to
// two blanks. It leaves the stamps behind, and the second call keeps the new 2 and 5.
TEST_F(PlayerRecordRepairsTest, ExtendedRecordStampsRunOnce) {
  PlayerRecord2 extended;
  extended.Ejections = 4;
  extended.BestGames[3].Value = 9;
  RepairPlayerRecord2(player_, extended, context_);
  EXPECT_EQ(extended.Ejections, 0);
  EXPECT_EQ(extended.BestGames[3].Value, 0);
  EXPECT_EQ(extended.BestGames[3].Field7.Raw(), "  ");
  extended.Ejections = 2;
  extended.BestGames[3].Value = 5;
  RepairPlayerRecord2(player_, extended, context_);
  EXPECT_EQ(extended.Ejections, 2) << "stamped records keep their values";
  EXPECT_EQ(extended.BestGames[3].Value, 5);
}

}  // namespace
}  // namespace zephra::store

namespace zephra::store {
namespace {

// MarkUniform leaves the marker at 99 in these cases, so a number that got through once is kept on
// later calls. It becomes 101 just when the marker was 0 and the table gave no number.
TEST(UniformNumbers, NumbersFromTheBuiltInTableSurviveTheMarkerStep) {
  struct Case {
    int marker, uniform;
    bool numbered;
    int uniformAfter;
  };
  const Case cases[] = {
      {0, 42, true, 42},    // just numbered from the table: kept
      {0, 42, false, 101},  // unmarked and not in the table: no number
      {99, 42, false, 42},  // marked earlier: kept
  };
  for (const Case& c : cases) {
    PlayerRecord p;
    p.UniformMarker = c.marker;
    p.Uniform = c.uniform;
    MarkUniform(p, c.numbered);
    EXPECT_EQ(p.Uniform, c.uniformAfter) << c.marker << " " << c.numbered;
    EXPECT_EQ(p.UniformMarker, 99);
  }
}

TEST_F(PlayerRecordRepairsTest, PitcherTypeAbove108IsDerivedAgain) {
  player_.PitcherType = 109;
  // The stamp is already at its final value, so the type of 109 alone must trigger the new
  // derivation. The fixture's player has no at-bats against him, which is below the 30 needed.
  player_.PitcherTypeDerived = 99;
  RepairTeamPlayer(player_, context_);
  EXPECT_EQ(player_.PitcherTypeDerived, 99);
  EXPECT_EQ(player_.PitcherType, 100) << "fewer than 30 at-bats against gives the standard type";
}

TEST(PullForCloser, WorkhorsesAndEarlySeasonsStayIn) {
  struct Case {
    int season, g, cg, sv;
    bool staysIn;
  };
  // 20 of 30 games complete is 0.67 against 0.07 for 2 of 30, and 10 saves in 60 games is 0.167.
  // The 1950 pitcher has 0.05 saves per game and no complete game, yet he stays in, as does the
  // 1915 one with neither.
  const Case cases[] = {
      {1990, 30, 20, 0, true},   // 20 complete games in 30
      {1990, 30, 2, 0, false},
      {1990, 60, 0, 10, true},   // saves per game above 0.15
      {1950, 40, 0, 2, true},
      {1915, 10, 0, 0, true},
  };
  for (const Case& c : cases) {
    PlayerRecord p;
    p.Season = c.season;
    p.Pitching[1].G = c.g;
    p.Pitching[1].CG = c.cg;
    p.Pitching[1].Sv = c.sv;
    EXPECT_EQ(StaysInForCloser(p), c.staysIn) << c.season << " " << c.g << " " << c.cg << " " << c.sv;
  }
}

}  // namespace
}  // namespace zephra::store
