/*
 * Checks the fielding range step, which compares a player's chances per game at a position with
 * the league factor and turns the ratio into a rating. Few games, the primary position, overrides
 * by name and the final caps then adjust it, so one rating can pass several limits. SetUp puts the
 * league factor at 4 for all positions, which lets a test describe a fielder by games and ratio
 * alone. The step also fills in missing league factors, repairs impossible counts and raises weak
 * outfield arms to a floor.
 */
#include <gtest/gtest.h>

#include "ratings/defaults/default_rating_steps.h"
#include "ratings/state.h"
#include "store/league/teams/league_teams.h"
#include "support/fixtures/rating_step_test.h"

namespace zephra::ratings {
namespace {

using store::PlayerRecord;

class FieldingRangeTest : public test::RatingStepTest {
 protected:
  void SetUp() override {
    RatingStepTest::SetUp();
    for (double& factor : DefaultRatings().LeagueRangeFactor) factor = 4;
  }

  // Games at a position with chances per game `ratio` times the league's 4.
  static void Play(PlayerRecord& p, int position, int games, double ratio) {
    p.Fielding(position, 1).G = static_cast<std::uint8_t>(games);
    // All chances are booked as putouts, and adding 0.5 before the cast rounds them: 9 games at
    // 0.95 make 34.2, stored as 34.
    p.Fielding(position, 1).PO = static_cast<std::int16_t>(games * 4 * ratio + 0.5);
  }

  static PlayerRecord Fielder(int position, int games, double ratio) {
    PlayerRecord p = Player();
    Play(p, position, games, ratio);
    return p;
  }

  static PlayerRecord Ranged(const PlayerRecord& p) { return Rated(p, DefaultFieldingRangeRatings); }
};

TEST_F(FieldingRangeTest, RatingsFromChancesPerGameAgainstTheLeague) {
  struct Case {
    const char* name;
    int season, position, games;
    double ratio;
    int rating;
  };
  // The rows that expect 2 use first base, because a shortstop with more than 10 games is kept at
  // 3. In the 1909 row 0.95 x 1.05 = 0.9975 is close enough to 1 for a 5. With few games the cut
  // comes before the cap: one game at 1.3 is 9 - 3 = 6, then at most 3.
  const Case cases[] = {
      {"league chances", 2000, 6, 150, 1.0, 5},        {"before 2000 counts 0.95", 1999, 6, 150, 1.0, 4},
      {"1909 counts 0.95 x 1.05", 1909, 6, 150, 1.0, 5}, {"above 1.23", 2000, 6, 150, 1.3, 9},
      {"1.2", 2000, 6, 150, 1.2, 8},                    {"1.1", 2000, 6, 150, 1.1, 7},
      {"1.05", 2000, 6, 150, 1.05, 6},                  {"0.95", 2000, 6, 150, 0.95, 4},
      {"0.9", 2000, 6, 150, 0.9, 3},                    {"0.8", 2000, 3, 150, 0.8, 2},
      {"0.5", 2000, 3, 150, 0.5, 2},                    {"at least 2 beyond 4 games", 2000, 3, 5, 0.1, 2},
      {"a demanding position keeps 3 beyond 10 games", 2000, 6, 11, 0.1, 3},
      {"one game: 3 less, at most 3", 2000, 3, 1, 1.3, 3},
      {"2 to 4 games: 2 less, at most 4", 2000, 3, 3, 1.3, 4},
      {"5 to 9 games: 1 less, at most 5", 2000, 3, 8, 1.0, 4},
      {"10 to 19 games: at most 7, then the final cap 6", 2000, 3, 15, 1.3, 6},
  };
  for (const Case& c : cases) {
    PlayerRecord p = Fielder(c.position, c.games, c.ratio);
    p.Season = static_cast<std::int16_t>(c.season);
    EXPECT_EQ(Ranged(p).Range[c.position], c.rating) << c.name;
  }
}

TEST_F(FieldingRangeTest, PartGamePlayersAndPitchersOutingsScaleTheirChances) {
  struct Case {
    const char* name;
    int atBats, walks, batterGames;
    int rating;
  };
  // Chances at the league rate; the plate appearances per game decide.
  const Case cases[] = {
      {"3.5 to 4.25 a game: as they are", 560, 40, 150, 5},
      {"1.5 a game: 1.75 times", 200, 25, 150, 9},
      {"2.6 a game: 1.25 times", 360, 33, 150, 9},
      {"3.2 a game: 1.09 times", 450, 33, 150, 7},
      {"4.4 a game: 0.95 times", 620, 44, 150, 4},
      {"5 a game: 0.91 times", 700, 55, 150, 3},
      {"50 at-bats and walks are too few to count", 45, 5, 10, 5},
  };
  // Plate appearances are at-bats plus walks: (200 + 25) / 150 = 1.5 a game raises the ratio to
  // 1.75, rated 9. In the last row 50 / 10 = 5 a game would lower him to 3, but so few are ignored
  // and he stays at 5.
  for (const Case& c : cases) {
    PlayerRecord p = Fielder(6, 150, 1.0);
    p.SeasonBatting.AB = static_cast<std::int16_t>(c.atBats);
    p.SeasonBatting.BB = static_cast<std::int16_t>(c.walks);
    p.BattingExtra[1].G = static_cast<std::int16_t>(c.batterGames);
    EXPECT_EQ(Ranged(p).Range[6], c.rating) << c.name;
  }

  // A reliever of under an inning an outing: v = 4, 9, held to 7 as a pitcher.
  PlayerRecord reliever = Fielder(1, 60, 1.0);
  reliever.Pitching[1].G = 60;
  reliever.Pitching[1].Outs = 150;
  EXPECT_EQ(Ranged(reliever).Range[1], 7);
  // His 60 outings stay as they are; just the games in the field change.
  Play(reliever, 1, 15, 1.0);
  EXPECT_EQ(Ranged(reliever).Range[1], 6) << "fewer than 20 games";
  // A starter of 6 innings an outing rates as he fields.
  PlayerRecord starter = Fielder(1, 32, 0.9);
  starter.Pitching[1].G = 32;
  // These 594 outs over 33, one more than his games, are exactly 18, or 6 innings.
  starter.Pitching[1].Outs = 32 * 18 + 18;
  EXPECT_EQ(Ranged(starter).Range[1], 3);
}

TEST_F(FieldingRangeTest, OtherPositionsFollowThePrimaryOne) {
  PlayerRecord p = Fielder(6, 150, 1.2);  // primary shortstop, 8
  Play(p, 4, 12, 0.875);                  // 3 from the statistics
  Play(p, 5, 25, 1.3);                    // 9 from the statistics
  Play(p, 8, 9, 0.95);                    // 4, one less for 9 games
  const PlayerRecord rated = Ranged(p);
  EXPECT_EQ(rated.Range[6], 8);
  EXPECT_EQ(rated.Range[4], 6) << "more than 9 games: within 2 of the primary";
  EXPECT_EQ(rated.Range[5], 8) << "never above the primary";
  EXPECT_EQ(rated.Range[8], 3) << "9 games are not enough to rise";
  EXPECT_EQ(rated.Range[1], 0);
}

TEST_F(FieldingRangeTest, SmallSamplesAndTheFinalCaps) {
  struct Case {
    const char* name;
    int position, games;
    double ratio;
    int rating;
  };
  // At a ratio of 1.5 the statistics give 9, so the lower results show the cuts and caps for small
  // samples. Five games allow 4 in centre field but 5 in left, and from 20 games nothing is cut.
  const Case cases[] = {
      {"one game at catcher from a 9", 2, 1, 1.5, 3},
      {"one game at catcher from a 1", 2, 1, 0.1, 1},
      {"2 games at a middle position at most 3", 4, 2, 1.5, 3},
      {"5 games at a middle position at most 4", 8, 5, 1.5, 4},
      {"5 games in left field at most 5", 7, 5, 1.5, 5},
      {"19 games at most 6", 9, 19, 1.5, 6},
      {"20 games as they are", 9, 20, 1.5, 9},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Ranged(Fielder(c.position, c.games, c.ratio)).Range[c.position], c.rating) << c.name;
  }
}

TEST_F(FieldingRangeTest, InfieldUtilityPlayersKeepThree) {
  // Three poor games at each position would rate below 3 on the statistics; the floor for a man
  // who plays all three holds him there.
  PlayerRecord p = Fielder(4, 3, 0.1);
  Play(p, 5, 3, 0.1);
  Play(p, 6, 3, 0.1);
  const PlayerRecord rated = Ranged(p);
  for (int position : {4, 5, 6}) EXPECT_EQ(rated.Range[position], 3) << position;
}

TEST_F(FieldingRangeTest, AMissingLeagueFactorIsFiveAndStays) {
  // A factor of 0 cannot be divided by, so the step stores 5 in the shared table, where it stays
  // for later ratings. Here 500 / 100 = 5 chances a game match it and rate 5.
  DefaultRatings().LeagueRangeFactor[6] = 0;
  PlayerRecord p = Player();
  p.Fielding(6, 1) = {.G = 100, .PO = 500};
  EXPECT_EQ(Ranged(p).Range[6], 5);
  EXPECT_EQ(DefaultRatings().LeagueRangeFactor[6], 5);
  EXPECT_EQ(DefaultRatings().LeagueRangeFactor[7], 4);
}

TEST_F(FieldingRangeTest, RepairsImpossibleCountsAtPositionsPlayed) {
  PlayerRecord p = Player();
  p.Fielding(3, 1) = {.G = 100, .PO = 3501, .A = -4};
  p.Fielding(5, 1) = {.PO = 4000};
  p.SeasonBatting.AB = 1001;
  p.SeasonBatting.BB = -1;
  const PlayerRecord rated = Ranged(p);
  EXPECT_EQ(rated.Fielding(3, 1).PO, 0);
  EXPECT_EQ(rated.Fielding(3, 1).A, 0);
  EXPECT_EQ(rated.Fielding(5, 1).PO, 4000) << "no games there";
  EXPECT_EQ(rated.SeasonBatting.AB, 0);
  EXPECT_EQ(rated.SeasonBatting.BB, 0);
}

TEST_F(FieldingRangeTest, ChancesPerInningWhileTheFlagIsSet) {
  // With the flag set the factors must be per inning too. 400 chances over 599 + 1 innings against
  // 0.6 is a ratio of 1.11, rated 7; counted by games, 4 / 0.6 would rate 9.
  DefaultRatings().RangePerInningFlag = true;
  for (double& factor : DefaultRatings().LeagueRangeFactor) factor = 0.6;
  PlayerRecord p = Fielder(6, 100, 1.0);  // 400 chances
  p.InningsAtPosition[6] = 599;
  EXPECT_EQ(Ranged(p).Range[6], 7) << "400 / 600 = 0.667 against 0.6";
}

TEST_F(FieldingRangeTest, ShortSeasonsScaleTheGamesOfTheLeaguesSeason) {
  // At 1.3 times the league's chances he is a 9, unless his scaled games stay below 20 and cap him
  // at 6. The season used for scaling is that of the lowest-numbered league team, and his own
  // counts just when no team is in the league.
  PlayerRecord p = Fielder(6, 16, 1.3);
  EXPECT_EQ(Ranged(p).Range[6], 6) << "16 games in a full season";
  store::Teams(41).InLeague = 1;
  store::Teams(41).Season = 1981;
  EXPECT_EQ(Ranged(p).Range[6], 9) << "16 x 1.47 = 23.5 games";
  store::Teams(2).InLeague = 1;
  store::Teams(2).Season = 1995;
  EXPECT_EQ(Ranged(p).Range[6], 6) << "the lowest-numbered team's season: 16 x 1.12 = 17.9";
  store::Teams(2).InLeague = 0;
  store::Teams(41).InLeague = 0;
  // His own season now also brings the 0.95 for years before 2000, but 1.3 x 0.95 = 1.235 is still
  // above 1.23.
  p.Season = 1994;
  EXPECT_EQ(Ranged(p).Range[6], 9) << "no league teams: the first player's season, 16 x 1.42";
}

TEST_F(FieldingRangeTest, OutfieldArmFloors) {
  struct Case {
    const char* name;
    int rightFieldGames, assists;
    int arm;
  };
  // The arm starts at 1, so a higher result is the floor itself. The first rows step just past 20,
  // 50 and 100 games without assists; the others vary the assists at 15 games, which earn no floor
  // by themselves.
  const Case cases[] = {
      {"15 games and no assists", 15, 0, 1},        {"21 games in right", 21, 0, 3},
      {"51 games in right", 51, 0, 4},              {"101 games in right", 101, 0, 5},
      {"3 assists", 15, 3, 2},                      {"5 assists", 15, 5, 2},
      {"6 assists", 15, 6, 3},                      {"10 assists count with 6 to 9", 15, 10, 3},
      {"11 assists", 15, 11, 4},                    {"2 assists", 15, 2, 1},
  };
  for (const Case& c : cases) {
    PlayerRecord p = Fielder(7, 50, 1.0);
    p.Fielding(9, 1).G = static_cast<std::uint8_t>(c.rightFieldGames);
    p.Fielding(9, 1).A = static_cast<std::int16_t>(c.assists);
    p.OutfieldArm = 1;
    EXPECT_EQ(Ranged(p).OutfieldArm, c.arm) << c.name;
  }
  // These are the same 15 games as above, but right field is now his primary position, and that
  // alone raises the 1 to 3.
  PlayerRecord rightFielder = Fielder(9, 15, 1.0);
  rightFielder.OutfieldArm = 1;
  EXPECT_EQ(Ranged(rightFielder).OutfieldArm, 3) << "a right fielder's arm is at least 3";
}

TEST_F(FieldingRangeTest, TheFirstMatchingOverrideApplies) {
  // The starting values leave room on both sides, so overrides that raise and overrides that lower
  // a rating can both be seen. A full season at a ratio of 0.9 gives a range of 3 by itself.
  auto named = [](const char* first, const char* last, int position, int games) {
    PlayerRecord p = Fielder(position, games, 0.9);
    p.FirstName.Set(first);
    p.LastName.Set(last);
    p.DPPivot = 5;
    p.HoldRunners = 4;
    p.OutfieldArm = 8;
    return p;
  };
  EXPECT_EQ(Ranged(named("Amos", "Trelford", 1, 33)).Range[1], 10);
  // Overrides come before the caps, so with 15 games the cap of 6 has the last word.
  EXPECT_EQ(Ranged(named("Hollis", "Vantreen", 1, 15)).Range[1], 6) << "the final caps still hold";
  EXPECT_EQ(Ranged(named("Cyrus", "Blanding", 1, 33)).HoldRunners, 10);
  EXPECT_EQ(Ranged(named("Garrett", "Pellow", 8, 140)).OutfieldArm, 6);
  EXPECT_EQ(Ranged(named("Floyd", "Ashcombe", 7, 140)).OutfieldArm, 5);
  EXPECT_EQ(Ranged(named("Harlan", "Dovecote", 3, 150)).Range[3], 5);
  EXPECT_EQ(Ranged(named("Milo", "Strathearn", 4, 150)).DPPivot, 10);
  EXPECT_EQ(Ranged(named("Isidro", "Candelas", 4, 150)).DPPivot, 9);
  EXPECT_EQ(Ranged(named("Preston", "Halloway", 4, 150)).DPPivot, 5) << "lowered only from above";
  EXPECT_EQ(Ranged(named("Nestor", "Alcaraz", 4, 150)).DPPivot, 3);
  // First and last name both have to match in full, upper and lower case included; otherwise the 5
  // he started with stays.
  EXPECT_EQ(Ranged(named("joe", "gordon", 4, 150)).DPPivot, 5) << "keys compare exactly";
  EXPECT_EQ(Ranged(named("Joe", "Gordon Jr", 4, 150)).DPPivot, 5);
}

TEST_F(FieldingRangeTest, NoFieldingGamesNoRanges) {
  PlayerRecord p = Player();
  // Old ranges must not survive: a position without games is set to 0, not skipped.
  for (int position = 1; position <= 9; ++position) p.Range[position] = 7;
  const PlayerRecord rated = Ranged(p);
  for (int position = 1; position <= 9; ++position) EXPECT_EQ(rated.Range[position], 0) << position;
}

}  // namespace
}  // namespace zephra::ratings
