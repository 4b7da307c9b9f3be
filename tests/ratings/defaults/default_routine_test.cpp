/*
 * Checks the routine that runs the ticked default rating steps over the player table, and
 * GenerateDefaultRatings, which loads the player file, rates the players and writes them back.
 * Ticks are indexed by a step's place in kDefaultRatingSteps. That order matters: bunting reads
 * the base running rated before it, and the passed-ball step replaces the value of the catcher-arm
 * step. Season and sacrifice fixes apply even with nothing ticked. Record repair and the league
 * range factors are also tested on their own.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "ratings/defaults/default_routine.h"
#include "ratings/state.h"
#include "store/league/teams/league_teams.h"
#include "store/records/record_file.h"
#include "store/setup/folders_state.h"
#include "support/fixtures/rating_step_test.h"

namespace zephra::ratings {
namespace {

using store::BattingStatLine;
using store::PlayerRecord;

class DefaultRoutineTest : public test::RatingStepTest {
 protected:
  // Takes places in kDefaultRatingSteps counted from 0: 1 is base running, 3 catcher arms, 4
  // passed balls and 5 bunting.
  static DefaultRatingTicks Only(std::initializer_list<std::size_t> steps) {
    DefaultRatingTicks ticks{};
    for (std::size_t step : steps) ticks[step] = true;
    return ticks;
  }

  static PlayerRecord& Stored(int n) { return store::PlayerTables().LeaguePlayers(n); }
};

TEST_F(DefaultRoutineTest, TheStepsInTheirOrderWithTwoHiddenBoxes) {
  // The list needs a name for each entry of kDefaultRatingSteps, because the loop runs to the
  // table's size and indexes both. Moving a step also shifts the places passed to Only.
  const char* const order[] = {"PITCHERHOLDCheck", "baserunCheck",  "OFARMCheck",       "CARMCheck",
                               "PBCheck",          "BUNTCheck",     "PITCHERCheck",     "BATTERGBCheck",
                               "CLUTCHPITCHINGcheck", "DPPIVOTCheck", "BATTINGTYPECheck", "INJURYCheck",
                               "PowerCheck",       "HitAndRunCheck", "SBjumpCheck",     "FIELDINGRANGECheck"};
  for (std::size_t i = 0; i < kDefaultRatingSteps.size(); ++i) {
    EXPECT_EQ(kDefaultRatingSteps[i].CheckName, order[i]);
    const bool hidden = kDefaultRatingSteps[i].Caption == "Durability" ||
                        kDefaultRatingSteps[i].Caption == "Clutch Pitching";
    EXPECT_EQ(kDefaultRatingSteps[i].Visible, !hidden) << order[i];
  }
}

TEST_F(DefaultRoutineTest, WithNothingTickedTheSeasonAndSacrificeFixesStillApply) {
  PlayerRecord early = Player();
  early.Season = 1877;
  early.BuntSac = 42;
  PlayerRecord sacrifices = Player();
  // The line with 100 sacrifice hits costs both hands their sacrifices, even the ordinary 4 and 3,
  // while the third player's 99 stay.
  sacrifices.Batting(1, 1) = {.SH = 4, .SF = 3};
  sacrifices.Batting(1, 2) = {.SH = 100, .SF = 6};
  sacrifices.Batting(2, 1) = {.SH = 120};
  PlayerRecord ninetyNine = Player();
  ninetyNine.Batting(1, 2).SF = 99;
  SetPlayers({early, sacrifices, ninetyNine});
  DefaultRoutine(DefaultRatingTicks{});
  EXPECT_EQ(Stored(1).Season, 2001);
  // An untouched 42 shows that no bunting step ran.
  EXPECT_EQ(Stored(1).BuntSac, 42);
  for (int hand = 1; hand <= 2; ++hand) {
    EXPECT_EQ(Stored(2).Batting(1, hand).SH, 0);
    EXPECT_EQ(Stored(2).Batting(1, hand).SF, 0);
  }
  EXPECT_EQ(Stored(2).Batting(2, 1).SH, 120) << "only the real season";
  EXPECT_EQ(Stored(3).Batting(1, 2).SF, 99);
}

TEST_F(DefaultRoutineTest, LaterStepsSeeEarlierOnes) {
  PlayerRecord catcher = Player();
  catcher.Fielding(2, 1) = {.G = 100, .A = 50};
  catcher.PassedBalls[1] = 5;
  SetPlayers({catcher});
  DefaultRoutine(Only({3}));
  EXPECT_EQ(Stored(1).PBRate, 8) << "the catcher-arm step's first rating";
  DefaultRoutine(Only({3, 4}));
  EXPECT_EQ(Stored(1).PBRate, 5) << "replaced by the passed-ball step";

  // Bunting reads the base running rated just before it.
  PlayerRecord runner = Player();
  runner.SeasonBatting = {.AB = 499, .H = 150, .BB = 49};
  runner.BattingExtra[1].SB = 40;
  // Starting from 0, bunting alone stores 100 + 0. With step 1 ticked too, base running is first
  // rated 8 and bunting stores 108; in the reverse order it would stay at 100.
  runner.BaseRun = 0;
  Era(1, 2000).HitsRate = 250;
  SetPlayers({runner});
  DefaultRoutine(Only({5}));
  EXPECT_EQ(Stored(1).BuntSac, 100);
  DefaultRoutine(Only({1, 5}));
  EXPECT_EQ(Stored(1).BuntSac, 108) << "no league sacrifices: his base running";
}

TEST_F(DefaultRoutineTest, DamagedRecordsLoseTheirSeasonCounts) {
  struct Case {
    const char* name;
    void (*damage)(PlayerRecord&);
    bool damaged;
  };
  // A single bad count is enough to clear the record. The limit is inclusive: 1200 at-bats are
  // accepted, 1201 are not.
  const Case cases[] = {
      {"1201 at-bats against left-handers", [](PlayerRecord& p) { p.Against(1, 1).AB = 1201; }, true},
      {"negative at-bats against left-handers", [](PlayerRecord& p) { p.Against(1, 1).AB = -1; }, true},
      {"negative hits against him", [](PlayerRecord& p) { p.SeasonAgainst.H = -1; }, true},
      {"negative at-bats against him", [](PlayerRecord& p) { p.SeasonAgainst.AB = -1; }, true},
      {"negative hits", [](PlayerRecord& p) { p.SeasonBatting.H = -1; }, true},
      {"negative at-bats", [](PlayerRecord& p) { p.SeasonBatting.AB = -1; }, true},
      {"1200 at-bats against left-handers", [](PlayerRecord& p) { p.Against(1, 1).AB = 1200; }, false},
  };
  // Each count given is nonzero, so a cleared field can be told from a kept one.
  const BattingStatLine line{.AB = 300, .HR = 9, .Triples = 2, .Doubles = 14, .H = 80, .BB = 30, .K = 60,
                             .RBI = 40, .IBB = 4, .HBP = 3, .SH = 2, .SF = 1};
  for (const Case& c : cases) {
    PlayerRecord p = Player();
    for (int statSet = 1; statSet <= 3; ++statSet) {
      for (int hand = 1; hand <= 2; ++hand) {
        p.Batting(statSet, hand) = line;
        p.Against(statSet, hand) = line;
      }
      p.Pitching[statSet].ER = 25;
    }
    p.SeasonBatting = line;
    p.SeasonAgainst = line;
    p.BattingTwoOutRisp = line;
    // The damage comes after the lines are filled, or they would overwrite the bad count.
    c.damage(p);
    SetPlayers({p});
    RepairDamagedPlayerRecords();
    const PlayerRecord& r = Stored(1);
    if (!c.damaged) {
      EXPECT_EQ(EncodeRecord(r), EncodeRecord(p)) << c.name;
      continue;
    }
    // Clearing is uneven: the season totals keep IBB and HBP, the split lines keep IBB but lose
    // HBP, and stat set 3 is not touched.
    const BattingStatLine totalsKept{.IBB = 4, .HBP = 3};
    const BattingStatLine splitKept{.IBB = 4};
    EXPECT_EQ(r.SeasonBatting, totalsKept) << c.name;
    EXPECT_EQ(r.SeasonAgainst, totalsKept) << c.name;
    for (int statSet = 1; statSet <= 2; ++statSet) {
      for (int hand = 1; hand <= 2; ++hand) {
        EXPECT_EQ(r.Batting(statSet, hand), splitKept) << c.name;
        EXPECT_EQ(r.Against(statSet, hand), splitKept) << c.name;
      }
      EXPECT_EQ(r.Pitching[statSet].ER, 0) << c.name;
    }
    EXPECT_EQ(r.Batting(3, 1), line) << c.name;
    EXPECT_EQ(r.Pitching[3].ER, 25) << c.name;
    EXPECT_EQ(r.BattingTwoOutRisp, BattingStatLine{}) << c.name;
  }
}

TEST_F(DefaultRoutineTest, LeagueRangeFactorsFromTheRosteredRegularsOfLeagueTeams) {
  auto fielder = [](int team, int position, int games, int chances) {
    PlayerRecord p = Player();
    p.Team = static_cast<std::int16_t>(team);
    p.Fielding(position, 1) = {.G = static_cast<std::uint8_t>(games), .PO = static_cast<std::int16_t>(chances)};
    return p;
  };
  // A player counts when he is on the roster of a league team, has that team as his own and played
  // more than 30 games at the position. This leaves 100 + 31 games and 450 + 124 chances. The
  // factor divides the sums, 574 / 131 = 4.38, rather than averaging 4.5 and 4.0. The fourth
  // player is on team 1's roster but belongs to team 2.
  SetPlayers({fielder(1, 6, 100, 450), fielder(1, 6, 31, 124), fielder(1, 6, 30, 900), fielder(2, 6, 100, 100),
              fielder(5, 6, 100, 100), fielder(201, 8, 150, 420), fielder(201, 8, 150, 0)});
  store::Teams(1).InLeague = 1;
  for (int slot = 1; slot <= 4; ++slot) store::Teams(1).Roster[slot] = static_cast<std::int16_t>(slot);
  store::Teams(201).InLeague = 1;
  store::Teams(201).Roster[1] = 6;
  store::Teams(5).Roster[1] = 5;  // not in the league
  // An old factor at a position without regulars must drop to 0.
  DefaultRatings().LeagueRangeFactor[3] = 9;
  FillLeagueRangeFactor();
  const DefaultRatingTables& tables = DefaultRatings();
  EXPECT_EQ(tables.RangeGameTotals[6], 131) << "30 games or a player of another team do not count";
  EXPECT_EQ(tables.RangeChanceTotals[6], 574);
  EXPECT_DOUBLE_EQ(tables.LeagueRangeFactor[6], 574.0 / 131);
  EXPECT_DOUBLE_EQ(tables.LeagueRangeFactor[8], 2.8) << "only the rostered player";
  EXPECT_EQ(tables.LeagueRangeFactor[3], 0);
}

class GenerateDefaultRatingsTest : public DefaultRoutineTest {
 protected:
  void SetUp() override {
    DefaultRoutineTest::SetUp();
    // GenerateDefaultRatings finds the player file through this folder, so the run and the test
    // share one file.
    store::Folders().LeagueFolder = folder_.Path();
  }

  std::filesystem::path PlayerFile() const { return folder_.Path() / store::kPlayerFile; }
};

TEST_F(GenerateDefaultRatingsTest, RatesTheWholeFileAndWritesEveryRecordBack) {
  PlayerRecord shortstop = Player();
  shortstop.Fielding(6, 1) = {.G = 150, .PO = 250, .A = 430, .DP = 120};
  shortstop.Season = 1870;
  PlayerRecord pitcher = Player();
  pitcher.Throws.Set("L");
  pitcher.Pitching[1].G = 30;
  pitcher.Fielding(1, 1) = {.G = 30, .PO = 10, .A = 30};
  std::vector<PlayerRecord> players{shortstop, pitcher};
  // The players go into the file and not the table, because GenerateDefaultRatings loads them from
  // there.
  store::RecordFile(PlayerFile(), store::kPlayerRecordLength).RewriteAll<PlayerRecord>(players);
  store::Teams(1).InLeague = 1;
  store::Teams(1).Roster[1] = 1;

  GenerateDefaultRatings(AllDefaultRatingSteps());
  std::vector<PlayerRecord> written;
  store::RecordFile(PlayerFile(), store::kPlayerRecordLength).ReadAll(2, written);
  ASSERT_EQ(store::PlayerTables().LeaguePlayerCount, 2);
  EXPECT_EQ(EncodeRecord(written[0]), EncodeRecord(Stored(1)));
  EXPECT_EQ(EncodeRecord(written[1]), EncodeRecord(Stored(2)));
  EXPECT_EQ(written[0].Season, 2001);
  EXPECT_EQ(written[0].DPPivot, 9);
  // He is the one qualified shortstop, so the league factor is his own chances per game, and a
  // ratio of 1 gives 5.
  EXPECT_EQ(written[0].Range[6], 5) << "the league's own shortstop";
  EXPECT_EQ(written[1].HoldRunners, 7);
  EXPECT_EQ(written[1].BuntSac, 104) << "no league sacrifices: his base running of 4";
  // The pitcher has just 30 games and no roster place, so the fill leaves 0, which the range step
  // then turns into 5.
  EXPECT_EQ(DefaultRatings().LeagueRangeFactor[1], 5) << "no pitcher qualified";
}

TEST_F(GenerateDefaultRatingsTest, AnEmptyPlayerFileIsNotWritten) {
  // No player file exists beforehand, so nothing is loaded, and the run must not create one.
  GenerateDefaultRatings(AllDefaultRatingSteps());
  EXPECT_EQ(store::PlayerTables().LeaguePlayerCount, 0);
  EXPECT_FALSE(std::filesystem::exists(PlayerFile()));
}

}  // namespace
}  // namespace zephra::ratings
