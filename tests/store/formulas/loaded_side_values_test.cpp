/*
 * Runs the value calculations over one loaded side and checks what they leave in the shared
 * tables. The fixture fills the global cursor, side, era and usage tables; a test then changes a
 * few fields, runs a calculation and reads the same tables back. Calculations for a single player
 * take their slot from the cursor, so PlayerSlot must be set before the call, while several that
 * walk the whole side are checked to leave it on kSpareSlot. Tests with random draws seed the
 * generator first and compare ranges or two runs of one seed.
 */
#include <gtest/gtest.h>

#include "ratings/stat_corrections.h"
#include "store/formulas/alternate_reality_values.h"
#include "store/formulas/fatigue/daily_stuff.h"
#include "store/eras_parks/era_tables.h"
#include "store/basics/random.h"
#include "store/formulas/fatigue/side_fatigue_tables.h"
#include "store/formulas/usage/side_usage_tables.h"
#include "store/formulas/usage/usage_values.h"
#include "support/fixtures/store_test.h"

namespace zephra::store {
namespace {

constexpr int kTeam = 12;
constexpr int kSide = 2;

// A side of a small league: a starter, a closer, a catcher, a shortstop and
// a player of another team left over in the side.
class LoadedSideTest : public test::StoreTest {
 protected:
  void SetUp() override {
    test::StoreTest::SetUp();
    Cursor().CurrentSide = kSide;
    Cursor().CurrentTeam = kTeam;
    Sides().SideTeam[kSide] = kTeam;
    EraRecord& era = EraTable(1, 1990);
    era.SeasonGames = 162;
    era.HitsRate = 260;
    era.DoublesRate = 45;
    era.TriplesRate = 6;
    era.HomeRunRate = 25;
    era.WalkRate = 90;
    era.StrikeoutRate = 170;
    // Both leagues get the same 1990 rates, so a lookup under the players' league 2 finds what was
    // set through league 1.
    EraTable(2, 1990) = era;

    PlayerRecord& starter = Place(1);
    starter.Pitching[1] = Pitching(34, 34, 6, 0, 1000, 720);
    // The season row is the sum of the two split rows below it: 400 + 480 = 880 at-bats, 100 + 130
    // = 230 hits. Change one and the others must follow, or the fixture starts out inconsistent.
    starter.SeasonAgainst = {880, 20, 3, 40, 230, 70, 180, 0, 4, 5, 10, 6};
    starter.Against(1, 1) = {400, 8, 1, 15, 100, 30, 80, 0, 2, 2, 4, 3};
    starter.Against(1, 2) = {480, 12, 2, 25, 130, 40, 100, 0, 2, 3, 6, 3};
    PlayerRecord& closer = Place(2);
    closer.Pitching[1] = Pitching(65, 0, 0, 38, 290, 210);
    // These counts give 260 + 25 + 2 + 1 + 1 = 289 batters, one short of the 290 on his pitching
    // line. The repair test relies on so small a gap being left alone.
    closer.SeasonAgainst = {260, 5, 1, 8, 55, 25, 80, 0, 1, 2, 1, 1};
    PlayerRecord& catcher = Place(3);
    catcher.Fielding(2, 1).G = 140;
    catcher.BattingExtra[1].G = 142;
    catcher.SeasonBatting = {500, 15, 1, 22, 130, 45, 80, 60, 3, 4, 2, 5};
    catcher.ConsecutiveGamesCaught = 20;
    PlayerRecord& shortstop = Place(4);
    shortstop.Fielding(6, 1).G = 150;
    shortstop.BattingExtra[1].G = 152;
    shortstop.BattingExtra[1].SB = 20;
    shortstop.SeasonBatting = {600, 8, 5, 25, 165, 56, 70, 55, 2, 2, 8, 4};
    // His 30 starts in 30 games would earn a starter's rating on this team, so a rating of 0 shows
    // that the team check skipped him and not that his line was empty.
    PlayerRecord& stranger = Place(5);
    stranger.Team = kTeam + 1;
    stranger.Pitching[1] = Pitching(30, 30, 0, 0, 800, 600);
    for (int slot = 1; slot <= 5; ++slot) UsageTables().SideSeasonGames(kSide, slot) = 162;
  }

  // Hands out a reference into the global side table, so writes through it are seen by the
  // calculations. The player joins kTeam here; an outsider needs Team changed afterwards.
  PlayerRecord& Place(int slot) {
    PlayerRecord& p = Sides().SidePlayers(kSide, slot);
    p.Team = kTeam;
    p.Season = 1990;
    p.League = 2;
    p.Durability = 6;
    return p;
  }

  // The casts narrow without a check: games, starts, complete games and saves must stay within
  // 255, batters and outs within 32767. Outs are thirds of an inning, so 720 means 240 innings.
  static PitchingStatLine Pitching(int g, int gs, int cg, int sv, int bf, int outs) {
    PitchingStatLine line;
    line.G = static_cast<std::uint8_t>(g);
    line.GS = static_cast<std::uint8_t>(gs);
    line.CG = static_cast<std::uint8_t>(cg);
    line.Sv = static_cast<std::uint8_t>(sv);
    line.BF = static_cast<std::int16_t>(bf);
    line.Outs = static_cast<std::int16_t>(outs);
    return line;
  }

  PlayerRecord& At(int slot) { return Sides().SidePlayers(kSide, slot); }
};

TEST_F(LoadedSideTest, PitcherRolesForTeamPlayersOnly) {
  SetPitcherRoles();
  EXPECT_EQ(At(1).StarterRating, 2);
  EXPECT_EQ(At(1).ReliefRating, 0);
  EXPECT_EQ(At(2).ReliefRating, 2);
  EXPECT_EQ(At(2).CloserRating, 2);
  EXPECT_EQ(At(2).StarterRating, 0);
  EXPECT_EQ(At(5).StarterRating, 0);  // another team's player is left alone
  EXPECT_EQ(Cursor().PlayerSlot, kSpareSlot);
}

TEST_F(LoadedSideTest, CatcherLimitAndStealJump) {
  Cursor().PlayerSlot = 3;
  // The 9.5 comes from 1.5 x 140 games caught / 22 games not caught.
  CalcCatcherMaxConsecutive();
  // 140 of 162 games (share .86): the formula's 9.5 raised to 12.
  EXPECT_DOUBLE_EQ(UsageTables().CatcherMaxConsecutive, 12);
  EXPECT_EQ(Cursor().PlayerSlot, 3);

  // With season 0 the calculation has to leave the limit untouched; 42 is planted so that an
  // overwrite would show.
  At(3).Season = 0;
  UsageTables().CatcherMaxConsecutive = 42;
  CalcCatcherMaxConsecutive();
  EXPECT_EQ(UsageTables().CatcherMaxConsecutive, 42);

  Cursor().PlayerSlot = 4;
  CalcStealJumpRating();
  // 165 - 25 - 5 - 8 + 55 + 2 + 1 = 185 times on first, 30 attempts: 4.5.
  EXPECT_EQ(At(4).SBJump, 104);
}

TEST_F(LoadedSideTest, SeasonPitchingRepairs) {
  At(1).Pitching[1].BF = 1200;  // more than 1.05 x the 1020 batters of his totals
  At(4).BattingExtra[1].R = 0;  // 165 hits and no runs
  RepairSeasonPitchingTotals(ratings::EstimateBatterSplits);
  EXPECT_EQ(At(1).Pitching[1].BF, 880 + 70 + 5 + 10 + 6);
  // The bounds are .4 and .5 of his 165 hits: 66, and 82.5 taken up to 83.
  EXPECT_GE(At(4).BattingExtra[1].R, 66);
  EXPECT_LE(At(4).BattingExtra[1].R, 83);
  EXPECT_EQ(At(2).Pitching[1].BF, 290);
  EXPECT_EQ(Cursor().PlayerSlot, kSpareSlot);
}

TEST_F(LoadedSideTest, PlayerSplitsRebuildBattersFaced) {
  At(1).Pitching[1].BF = 500;  // far too few for 720 outs
  At(1).SeasonAgainst.AB = 0;
  Cursor().PlayerSlot = 1;
  EstimatePlayerSplits(ratings::EstimateBatterSplits);
  // The estimate takes the batters faced from the innings, 720 / 3 x 2.7
  // and the 321 hits, walks, hit batsmen and sacrifices against him, and
  // the at-bats against from them; the rows against add up to those.
  EXPECT_EQ(At(1).SeasonAgainst.AB, 648 + 230);
  // The rows held 400 + 480 = 880 before the call, so a sum of 878 shows that they were refitted
  // to the new at-bats too.
  EXPECT_EQ(At(1).Against(1, 1).AB + At(1).Against(1, 2).AB, 648 + 230);
  EXPECT_EQ(At(1).Pitching[1].BF, 648 + 230 + 70 + 5 + 10 + 6);
}

TEST_F(LoadedSideTest, ExtraBasesAllowedFromTheEra) {
  EstimateExtraBasesAllowed();
  // 45 / 260 of 100 hits = 17.3; 6 / 260 of 100 = 2.3.
  EXPECT_EQ(At(1).Against(1, 1).Doubles, 17);
  EXPECT_EQ(At(1).Against(1, 1).Triples, 2);
  // 45 / 260 of 130 hits is exactly 22.5 and rounds up to 23; with the 17 of the other row that
  // makes the season's 40.
  EXPECT_EQ(At(1).Against(1, 2).Doubles, 23);
  EXPECT_EQ(At(1).SeasonAgainst.Doubles, 40);
  EXPECT_EQ(At(1).SeasonAgainst.Triples, 2 + 3);
}

TEST_F(LoadedSideTest, OpponentTablesFromTheOlderTables) {
  OldOpponentTables& old = Sides().SidePlayers2(kSide, 4).OpponentTablesOld;
  old.OppAB[80] = 33;
  old.OppHRAllowed[1] = 2;
  old.OppGS[7] = 4;
  PlayerRecord3& tables = Sides().SidePlayers3(kSide, 4);
  // A leftover with no counterpart in the older table. It must be cleared to 0, which shows that
  // the build replaces the table and doesn't merge into it.
  tables.OppAB[100] = 9;
  Cursor().PlayerSlot = 4;
  BuildOpponentTables();
  EXPECT_EQ(tables.OppAB[80], 33);
  EXPECT_EQ(tables.OppHRAllowed[1], 2);
  EXPECT_EQ(tables.OppGS[7], 4);
  EXPECT_EQ(tables.OppAB[100], 0);
}

TEST_F(LoadedSideTest, AlternateRealityValuesAreReproducibleAndPlausible) {
  const auto draw = [&](std::uint64_t seed) {
    SeedRandom(seed);
    for (int slot = 1; slot <= 4; ++slot) {
      Cursor().PlayerSlot = slot;
      GenerateAlternateRealityValues(0);
    }
    std::array<AlternateRealityValues, 5> values{};
    // Copied by value, since the next draw overwrites the same records. Entry 0 stays unused so
    // that the index is the slot.
    for (int slot = 1; slot <= 4; ++slot) values[static_cast<std::size_t>(slot)] = Sides().SidePlayers2(kSide, slot).AltReality;
    return values;
  };
  const auto first = draw(31);
  const auto again = draw(31);
  for (int slot = 1; slot <= 4; ++slot) {
    const AlternateRealityValues& v = first[static_cast<std::size_t>(slot)];
    const AlternateRealityValues& w = again[static_cast<std::size_t>(slot)];
    EXPECT_EQ(v.AltHitIndex, w.AltHitIndex);
    EXPECT_EQ(v.AltStrikeoutsPitchedIndex, w.AltStrikeoutsPitchedIndex);
    EXPECT_EQ(v.AltDurability, w.AltDurability);
    EXPECT_GE(v.AltHitIndex, 1) << slot;
    EXPECT_LE(v.AltHitIndex, 130) << slot;
    EXPECT_GE(v.AltDurability, 1) << slot;
    EXPECT_LE(v.AltDurability, 10) << slot;
  }
  // The shortstop hits .275 against an era's .260.
  EXPECT_GT(first[4].AltHitIndex, 85);
  EXPECT_EQ(Eras().EraLeague, 2);
}

TEST_F(LoadedSideTest, DailyStuffOnlyForTeamPitchers) {
  SideFatigueTables& f = FatigueTables();
  f.EstimatedPitchCount(kSide, 1) = 100;
  f.EstimatedPitchCount(kSide, 5) = 100;
  f.EstimatedPitchCount(kSide, 4) = 0;
  SeedRandom(5);
  RollPitcherDailyStuff();
  EXPECT_GE(f.PitchLimitToday(kSide, 1), 75);
  EXPECT_LE(f.PitchLimitToday(kSide, 1), 125);
  // The other team's pitcher keeps a limit equal to his estimated count, with no daily stuff,
  // where a pitcher of the team may move up to 25 either way.
  EXPECT_EQ(f.PitchLimitToday(kSide, 5), 100);
  EXPECT_EQ(f.PitcherDailyStuff(kSide, 5), 0);
  EXPECT_EQ(f.PitchLimitToday(kSide, 4), 0);
  EXPECT_EQ(Cursor().PlayerSlot, kSpareSlot);
}

}  // namespace
}  // namespace zephra::store
