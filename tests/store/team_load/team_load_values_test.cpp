/*
 * Checks the per-slot tables worked out for a team on a game date: pitch counts, injury values,
 * consecutive-day limits and fielding values. The fixture fills the global store state with team 7
 * on side 1 on June 10, 2015; a test then runs a step and reads the tables it filled. Results that
 * involve random draws are checked against ranges, or by running twice from the same seed.
 * SetFieldingValues works on the cursor's player slot, while the fatigue and injury steps cover
 * the whole side and leave the cursor on the spare slot.
 */
#include <gtest/gtest.h>

#include "engine/outcome/pitch_model/pitch_count_model.h"
#include "game/state.h"
#include "loading/team_fatigue.h"
#include "store/eras_parks/era_tables.h"
#include "store/formulas/fielding_values.h"
#include "store/formulas/injury_values.h"
#include "store/formulas/fatigue/pitcher_fatigue.h"
#include "store/formulas/fatigue/side_fatigue_tables.h"
#include "store/formulas/side_fielding_tables.h"
#include "store/formulas/side_injury_tables.h"
#include "store/formulas/usage/side_usage_tables.h"
#include "store/formulas/usage/usage_values.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/setup/folders_state.h"
#include "store/basics/random.h"
#include "store/team_load/team_load_steps.h"
#include "support/fixtures/store_test.h"

namespace zephra::store {
namespace {

constexpr int kTeam = 7;
constexpr int kSide = 1;
// Slots start at 1 and kStranger is the last, so a loop that stops before kStranger covers exactly
// the team's own players.
enum Slot { kAce = 1, kTired, kCloser, kDoubleheader, kCatcher, kShortstop, kCenterFielder, kStranger };

// A team of a small league on a game date: three starters, a closer, a
// catcher, a shortstop, a center fielder and another team's player left in
// the side.
class TeamLoadValuesTest : public test::StoreTest {
 protected:
  void SetUp() override {
    test::StoreTest::SetUp();
    for (int league = 1; league <= 2; ++league) {
      EraRecord& era = EraTable(league, 2015);
      era.SeasonGames = 162;
      era.HitsRate = 255;
      era.DoublesRate = 50;
      era.TriplesRate = 5;
      era.HomeRunRate = 28;
      era.WalkRate = 85;
      era.StrikeoutRate = 215;
      era.ErrorRate = 17;
    }
    LeagueRulesRecord& rules = League().LeagueRules;
    rules.RulesSeasonGames = 162;
    rules.ScheduleSeasonYear = 2015;
    // 35 + 25 makes 60 games played, the number from which a player's missed replay games are
    // counted.
    Teams(kTeam).Wins = 35;
    Teams(kTeam).Losses = 25;

    Cursor().CurrentSide = kSide;
    Cursor().CurrentTeam = kTeam;
    Sides().SideTeam[kSide] = kTeam;
    game::GameState& g = game::Game();
    g.GameInProgress = true;
    g.CurrentMonth = 6;
    g.CurrentDay = 10;

    // The numbers are games, starts, complete games, saves, batters faced, outs and replay games.
    // The ace started all of his 33 games.
    Pitcher(kAce, 33, 33, 2, 0, 850, 620, 20);
    Pitcher(kTired, 32, 32, 0, 0, 800, 570, 19);
    // Two days before the game date. Recent dates begin with yesterday, June 9, so this outing
    // lands in entry 2.
    PitchesOn(kTired, 6, 8) = 95;
    Pitcher(kCloser, 66, 0, 0, 40, 280, 200, 28);
    Pitcher(kDoubleheader, 30, 30, 1, 0, 760, 560, 18);
    PitchesOn(kDoubleheader, 6, 10) = 80;
    Fielder(kCatcher, 2, 135, 5);
    Fielder(kShortstop, 6, 155, 6);
    Fielder(kCenterFielder, 8, 150, 8);
    // A full copy of the ace with another team number, so a step that skips him must do so because
    // of his team and not for lack of pitching numbers.
    Sides().SidePlayers(kSide, kStranger) = Sides().SidePlayers(kSide, kAce);
    Sides().SidePlayers(kSide, kStranger).Team = kTeam + 1;
    for (int slot = 1; slot <= kStranger; ++slot) UsageTables().SideSeasonGames(kSide, slot) = 162;
    engine::SetPitchCountData();
  }

  // Sets what pitchers and fielders have in common and returns the record for the caller to fill.
  // The durability of 6 is what the injury test expects to find in its table.
  PlayerRecord& Base(int slot) {
    PlayerRecord& p = Sides().SidePlayers(kSide, slot);
    p.Team = kTeam;
    p.Season = 2015;
    p.League = 1;
    p.Durability = 6;
    p.PermanentEPCStamp = 9;
    p.EpcAdjustment = 4;
    return p;
  }

  void Pitcher(int slot, int g, int gs, int cg, int sv, int bf, int outs, int g2) {
    PlayerRecord& p = Base(slot);
    PitchingStatLine& real = p.Pitching[1];
    real.G = static_cast<std::uint8_t>(g);
    real.GS = static_cast<std::uint8_t>(gs);
    real.CG = static_cast<std::uint8_t>(cg);
    real.Sv = static_cast<std::uint8_t>(sv);
    real.BF = static_cast<std::int16_t>(bf);
    real.Outs = static_cast<std::int16_t>(outs);
    PitchingStatLine& replay = p.Pitching[2];
    replay.G = static_cast<std::uint8_t>(g2);
    // A pitcher without real starts gets none in the replay; for the others every replay game is a
    // start.
    replay.GS = static_cast<std::uint8_t>(gs == 0 ? 0 : g2);
    // Outs are scaled to the replay games in whole numbers: the ace gets 620 x 20 / 33 = 375. The
    // games must not be 0 because of the division.
    replay.Outs = static_cast<std::int16_t>(outs * g2 / g);
    p.Fielding(1, 1).G = static_cast<std::uint8_t>(g);
    p.Range[1] = 3;
    p.SeasonAgainst.AB = static_cast<std::int16_t>(bf * 0.9);
    // The casts cut fractions off: the closer's 280 batters give 61.6, so 61 hits.
    p.SeasonAgainst.H = static_cast<std::int16_t>(bf * 0.22);
    p.Against(1, 1).BB = static_cast<std::int16_t>(bf * 0.03);
    p.Against(1, 2).BB = static_cast<std::int16_t>(bf * 0.04);
    p.Against(1, 2).K = static_cast<std::int16_t>(bf * 0.2);
  }

  void Fielder(int slot, int position, int games, int range) {
    PlayerRecord& p = Base(slot);
    p.Fielding(position, 1).G = static_cast<std::uint8_t>(games);
    p.Fielding(position, 1).PO = static_cast<std::int16_t>(games * 2);
    p.Fielding(position, 1).A = static_cast<std::int16_t>(games * 2);
    p.Fielding(position, 1).E = 10;
    p.Range[position] = static_cast<std::uint8_t>(range);
    p.BattingExtra[1].G = static_cast<std::int16_t>(games + 2);
    p.BattingExtra[2].G = 58;
    p.SeasonBatting.AB = static_cast<std::int16_t>(games * 4);
    p.SeasonBatting.H = static_cast<std::int16_t>(games);
    p.SeasonBatting.BB = static_cast<std::int16_t>(games / 3);
  }

  std::uint8_t& PitchesOn(int slot, int month, int day) {
    return Sides().SidePitchCounts(kSide, slot).PitchesOnDate(month, day);
  }

  // Records a home game of the team on the game date, which makes the recent dates begin today
  // instead of yesterday. The count is set to 1 outright, so this fits an empty score list and a
  // single call.
  void PlayedToday() {
    GameScoreRecord score;
    score.Game.Month = 6;
    score.Game.Day = 10;
    score.Game.HomeTeam = kTeam;
    score.Game.VisitorTeam = kTeam + 1;
    League().GameScores.push_back(score);
    League().GameScoreCount = 1;
  }

  const SideFatigueTables& Fatigue() { return FatigueTables(); }
};

TEST_F(TeamLoadValuesTest, PitchCountsOfTheDay) {
  SeedRandom(1);
  loading::UpdateTeamFatigue(store::Cursor().CurrentSide);
  const SideFatigueTables& f = Fatigue();
  // No game is recorded for June 10, so the first recent date is June 9.
  EXPECT_EQ(f.RecentDateMonth[1], 6);
  EXPECT_EQ(f.RecentDateDay[1], 9);
  EXPECT_EQ(Sides().SidePlayers(kSide, kTired).RecentPitchCounts[2], 95);

  // The rested ace may start; the starter two days after his start rests.
  EXPECT_GE(f.EstimatedPitchCount(kSide, kAce), 95);
  EXPECT_LE(f.EstimatedPitchCount(kSide, kAce), 120);
  // Flag 1 goes with the low fallback count: the tired starter gets 20 to 60 pitches, while the
  // rested ace with flag 0 gets 95 to 120.
  EXPECT_EQ(f.EstimatedPitchCountFlag(kSide, kAce), 0);
  EXPECT_EQ(f.EstimatedPitchCountFlag(kSide, kTired), 1);
  EXPECT_GE(f.EstimatedPitchCount(kSide, kTired), 20);
  EXPECT_LE(f.EstimatedPitchCount(kSide, kTired), 60);
  EXPECT_GE(f.EstimatedPitchCount(kSide, kCloser), 25);
  // 80 pitches already thrown today: out, then the fallback count.
  EXPECT_EQ(f.EstimatedPitchCountFlag(kSide, kDoubleheader), 1);
  // Fielders get no pitches, and neither does the stranger, although his record is the ace's.
  for (int slot : {kCatcher, kShortstop, kCenterFielder, kStranger}) {
    EXPECT_EQ(f.EstimatedPitchCount(kSide, slot), 0) << slot;
    EXPECT_EQ(f.PitchLimitToday(kSide, slot), 0) << slot;
  }
  for (int slot : {kAce, kTired, kCloser, kDoubleheader}) {
    const int epc = f.EstimatedPitchCount(kSide, slot);
    // Counts come in steps of 5. The limit may run up to 25 above the count and is not below 20
    // unless the count itself is: a count of 100 allows a limit from 20 to 125.
    EXPECT_EQ(epc % 5, 0) << slot;
    EXPECT_GE(f.PitchLimitToday(kSide, slot), std::min(20, epc)) << slot;
    EXPECT_LE(f.PitchLimitToday(kSide, slot), epc + 25) << slot;
    EXPECT_DOUBLE_EQ(f.PitchesPerBatter(kSide, slot), engine::PitchModel().PitchesPerBatterByHand(kSide, slot)[3])
        << slot;
  }
  EXPECT_EQ(Cursor().PlayerSlot, kSpareSlot);
}

TEST_F(TeamLoadValuesTest, SecondGameOfTheDayCountsTodayFirst) {
  // This must come before the update, as the recorded game is what puts June 10 in entry 1, and
  // with it the 80 pitches thrown that day.
  PlayedToday();
  SeedRandom(2);
  loading::UpdateTeamFatigue(store::Cursor().CurrentSide);
  EXPECT_EQ(Fatigue().RecentDateDay[1], 10);
  EXPECT_EQ(Sides().SidePlayers(kSide, kDoubleheader).RecentPitchCounts[1], 80);
  // 80 pitches today cap his fallback at 15, raised to the floor of 20.
  EXPECT_EQ(Fatigue().EstimatedPitchCount(kSide, kDoubleheader), 20);
  EXPECT_EQ(Fatigue().EstimatedPitchCountFlag(kSide, kDoubleheader), 1);
}

TEST_F(TeamLoadValuesTest, PitchesOfFebruary29CountAsRecentWork) {
  // 2024 is a leap year, so the days before March 1 are February 29, 28, 27 and 26. If the leap
  // day were passed over, February 25 would move into entry 4 and its 40 pitches would show up
  // there.
  League().LeagueRules.ScheduleSeasonYear = 2024;
  game::Game().CurrentMonth = 3;
  game::Game().CurrentDay = 1;
  PitchesOn(kAce, 2, 29) = 90;
  PitchesOn(kAce, 2, 25) = 40;  // five days back: no longer recent
  loading::UpdateTeamFatigue(store::Cursor().CurrentSide);
  const PlayerRecord& ace = Sides().SidePlayers(kSide, kAce);
  EXPECT_EQ(Fatigue().RecentDateMonth[1], 2);
  EXPECT_EQ(Fatigue().RecentDateDay[1], 29);
  EXPECT_EQ(ace.RecentPitchCounts[1], 90);
  EXPECT_EQ(ace.RecentPitchCounts[4], 0);
  EXPECT_EQ(Fatigue().EstimatedPitchCountFlag(kSide, kAce), 1);
}

TEST_F(TeamLoadValuesTest, NothingWithoutAGameDate) {
  game::Game().GameInProgress = false;
  // A planted value that must survive: without a game in progress the update neither recomputes
  // nor clears the count.
  FatigueTables().EstimatedPitchCount(kSide, kAce) = 55;
  loading::UpdateTeamFatigue(store::Cursor().CurrentSide);
  EXPECT_EQ(Fatigue().EstimatedPitchCount(kSide, kAce), 55);
}

// A game's fatigue left its recent dates (June 6 to 9) behind; the tired
// starter's record holds 80 pitches on his last outing. A load for a game
// takes his work on those dates from the pitch-count record; a load outside
// a game has no date of its own and keeps what the league holds.
TEST_F(TeamLoadValuesTest, ALoadOutsideAGameKeepsTheRecentPitchCountsTheLeagueHolds) {
  struct Case {
    bool inGame;
    int lastOuting;
    int dayBefore;
  };
  // In a game the entries are rebuilt for June 9, when he threw nothing, and June 8, when he threw
  // 95. Outside a game the planted 80 and 0 stay.
  const Case cases[] = {{true, 0, 95}, {false, 80, 0}};
  Folders().LeagueFolder = folder_.Path();
  for (const Case& c : cases) {
    SeedRandom(1);
    // The first update runs in a game in both cases to fill the recent dates; the case's own
    // setting follows before the call under test.
    game::Game().GameInProgress = true;
    loading::UpdateTeamFatigue(kSide);
    PlayerRecord& tired = Sides().SidePlayers(kSide, kTired);
    // The update has just written the 95 pitches here, so the counts are wiped before the league's
    // 80 is planted.
    tired.RecentPitchCounts = {};
    tired.RecentPitchCounts[1] = 80;
    game::Game().GameInProgress = c.inGame;
    SetRosterFatigueValues(Teams(kTeam), loading::CurrentFatigueFacts());
    EXPECT_EQ(tired.RecentPitchCounts[1], c.lastOuting) << "in a game: " << c.inGame;
    EXPECT_EQ(tired.RecentPitchCounts[2], c.dayBefore) << "in a game: " << c.inGame;
  }
}

TEST_F(TeamLoadValuesTest, SameSeedSameTables) {
  const auto run = [&](std::uint64_t seed) {
    // Seeding belongs inside the run. Seeded once outside, the second run would go on with the
    // random sequence where the first one stopped.
    SeedRandom(seed);
    loading::UpdateTeamFatigue(store::Cursor().CurrentSide);
    PrepareGameInjuryValues(0);
    std::vector<double> values;
    for (int slot = 1; slot <= kStranger; ++slot) {
      values.push_back(Fatigue().EstimatedPitchCount(kSide, slot));
      values.push_back(Fatigue().PitchLimitToday(kSide, slot));
      values.push_back(Fatigue().PitcherDailyStuff(kSide, slot));
      values.push_back(InjuryTables().InjuryLengthDays(kSide, slot));
      values.push_back(InjuryTables().InjuryEligible(kSide, slot));
    }
    return values;
  };
  EXPECT_EQ(run(44), run(44));
}

TEST_F(TeamLoadValuesTest, InjuryValuesForEveryTeamPlayer) {
  // The two values fare differently for a player of another team: the 9 games left to miss are
  // cleared, but the 12 days of injury length stay.
  InjuryTables().GamesLeftToMiss(kSide, kStranger) = 9;
  InjuryTables().InjuryLengthDays(kSide, kStranger) = 12;
  SeedRandom(6);
  PrepareGameInjuryValues(0);
  for (int slot = kAce; slot < kStranger; ++slot) {
    EXPECT_EQ(InjuryTables().PlayerDurability(kSide, slot), 6) << slot;
    EXPECT_GE(InjuryTables().InjuryLengthDays(kSide, slot), 0) << slot;
    // The upper bound comes to 102.7 days.
    EXPECT_LE(InjuryTables().InjuryLengthDays(kSide, slot), 79 * 1.3) << slot;
    EXPECT_GE(InjuryTables().ExpectedGamesMissed(kSide, slot), 0) << slot;
  }
  // The shortstop missed 35 + 25 - 58 = 2 replay games.
  EXPECT_EQ(InjuryTables().GamesMissedSoFar(kSide, kShortstop), 2);
  EXPECT_EQ(InjuryTables().GamesLeftToMiss(kSide, kStranger), 0);
  EXPECT_EQ(InjuryTables().InjuryLengthDays(kSide, kStranger), 12);
  EXPECT_EQ(Cursor().PlayerSlot, kSpareSlot);

  game::Game().GameInProgress = false;
  // The checks above rule out a negative length, so finding -1 afterwards shows that the step
  // wrote nothing outside a game.
  InjuryTables().InjuryLengthDays(kSide, kAce) = -1;
  PrepareGameInjuryValues(0);
  EXPECT_EQ(InjuryTables().InjuryLengthDays(kSide, kAce), -1);
}

TEST_F(TeamLoadValuesTest, ConsecutiveDaysAndFieldingValues) {
  CalcConsecutiveDayLimits();
  // The limits are read from this table: at most 7 for the pitchers, 7 to 999 for the fielders,
  // and 0 for the stranger, who gets none.
  const auto& limits = UsageTables().SideScaledValues;
  for (int slot : {kAce, kTired, kCloser, kDoubleheader}) EXPECT_LE(limits(kSide, slot), 7) << slot;
  for (int slot : {kCatcher, kShortstop, kCenterFielder}) {
    EXPECT_GE(limits(kSide, slot), 7) << slot;
    EXPECT_LE(limits(kSide, slot), 999) << slot;
  }
  EXPECT_EQ(limits(kSide, kStranger), 0);

  League().LeagueRules.OutfieldersOutOfPosition = 1;
  for (int slot = kAce; slot < kStranger; ++slot) {
    // SetFieldingValues handles one player at a time, the one the cursor points at, so the slot is
    // set before the call.
    Cursor().PlayerSlot = slot;
    SetFieldingValues();
    for (int pos = 1; pos <= 9; ++pos) {
      // The bounds hold at positions a player has no games at too, so the percentage there is
      // neither 0 nor above 1.
      EXPECT_GE(FieldingTables().FieldingPctByPosition(kSide, slot)[pos], .751) << slot << " at " << pos;
      EXPECT_LE(FieldingTables().FieldingPctByPosition(kSide, slot)[pos], 1) << slot << " at " << pos;
    }
  }
  const auto& values = FieldingTables().FieldingValues;
  // A player keeps his own range where he has played: 6 for the shortstop and 5 for the catcher.
  // The shortstop drops to 2 at position 4, and the center fielder, rated 8 at his own position,
  // gets 7 at both 7 and 9.
  EXPECT_EQ(values(kSide, kShortstop)[6], 6);
  EXPECT_EQ(values(kSide, kShortstop)[4], 2);
  EXPECT_EQ(values(kSide, kCenterFielder)[7], 7);
  EXPECT_EQ(values(kSide, kCenterFielder)[9], 7);
  EXPECT_EQ(values(kSide, kCatcher)[2], 5);
  // 310 putouts and 310 assists of 630 chances at short.
  EXPECT_NEAR(FieldingTables().FieldingPctByPosition(kSide, kShortstop)[6], 620.0 / 630, 1e-12);
  EXPECT_EQ(Cursor().StatSet, 1);
}

}  // namespace
}  // namespace zephra::store
