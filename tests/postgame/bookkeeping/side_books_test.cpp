/*
 * A finished game is written straight into the global store and game state, then posted, and the
 * season records are read back. KeepBooksBeforeHeadline posts feats and splits;
 * KeepBooksAfterInjury posts standings, decisions, season lines and pitch counts. Each works on
 * one side, 1 for the visitors and 2 for the home team. In the pitching lines index 3 is this game
 * and index 2 the season, so most tests fill the former and check the latter.
 */
#include "postgame/bookkeeping/side_books.h"

#include <gtest/gtest.h>

#include "engine/bookkeeping/game_start_marks.h"
#include "game/state.h"
#include "postgame/state.h"
#include "store/state/cursors.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/records/players/pitch_count_record.h"
#include "store/state/sides.h"
#include "support/fixtures/store_test.h"

namespace zephra::postgame {
namespace {

// These numbers also index the tables kept by opponent, such as OpponentWins[kVisitors].
constexpr int kVisitors = 7;
constexpr int kHome = 5;  // the same division as the visitors

// June 12: the home side won 1-0 in ten innings. Its slot 1 pitched the
// whole game; the visitors' left-handed starter (slot 1) was relieved by
// slot 2, the last pitcher they used.
class SideBooksTest : public test::StoreTest {
 protected:
  // The home pitcher has 30 outs for ten innings. The visitors have 21 + 8 = 29, since the winning
  // run ended the game with two out in the tenth. LosingPitcherSlot is left unset, so a test that
  // wants a certain loser must name him.
  void SetUp() override {
    StoreTest::SetUp();
    store::Sides().SideTeam[1] = kVisitors;
    store::Sides().SideTeam[2] = kHome;
    for (int side = 1; side <= 2; ++side) {
      for (int slot = 1; slot <= 12; ++slot) P(side, slot).Team = static_cast<std::int16_t>(store::Sides().SideTeam[side]);
    }
    game::GameState& g = game::Game();
    g.CurrentMonth = 6;
    g.CurrentDay = 12;
    g.Counts.Inning = 10;
    g.Counts.TeamRuns[2] = 1;
    g.Counts.TeamHits[1] = 0;
    Pitch(2, 1, 30, 0);
    Pitch(1, 1, 21, 1);
    Pitch(1, 2, 8, 0);
    // The starter's throwing hand is what gives the home manager his win against a left-handed
    // starter.
    P(1, 1).Throws = "L";
    g.Record.WinningPitcherSide = 2;
    g.Record.WinningPitcherSlot = 1;
    g.Record.LosingPitcherSide = 1;
    store::League().LeagueRules.MultiGameInjuries = "Y";
  }
  static store::PlayerRecord& P(int side, int slot) { return store::Sides().SidePlayers(side, slot); }
  static store::PlayerRecord2& P2(int side, int slot) { return store::Sides().SidePlayers2(side, slot); }
  // The order of calls is the order of use: the first pitcher of a side gets entry code 181, the
  // next 182. Batters faced are set to one more than the outs, so 30 outs go with 31 batters. A
  // test that calls this again adds relievers behind the pitchers of SetUp.
  static void Pitch(int side, int slot, int outs, int earnedRuns) {
    game::GameState& g = game::Game();
    g.PitchersUsed(side, ++g.PitchersUsedCount[side]) = slot;
    g.Players.GameEntryCodes(side, slot) = 180 + g.PitchersUsedCount[side];
    store::PitchingStatLine& line = P(side, slot).Pitching[3];
    line.G = 1;
    line.Outs = static_cast<std::int16_t>(outs);
    line.ER = static_cast<std::int16_t>(earnedRuns);
    line.BF = static_cast<std::int16_t>(outs + 1);
  }
  static void KeepBothSides() {
    KeepBooksAfterInjury(1);
    KeepBooksAfterInjury(2);
  }
};

TEST_F(SideBooksTest, TheStandingsAndDecisionsOfBothSides) {
  // A streak is positive for wins and negative for losses, and a change of result starts it again
  // at one: -3 becomes 1 after the win, and 2 becomes -1 after the loss.
  store::Teams(kHome).Streak = -3;
  store::Teams(kVisitors).Streak = 2;
  // The winner's run of decisions goes from 4 to 5 and passes his longest of 4, so both rise. The
  // reliever's 3 turns into -1 with his loss.
  P2(2, 1).DecisionStreak = 4;
  P2(2, 1).LongWinStreak = 4;
  P2(1, 2).DecisionStreak = 3;
  KeepBothSides();
  const store::TeamRecord& home = store::Teams(kHome);
  const store::TeamRecord& visitors = store::Teams(kVisitors);
  EXPECT_EQ(home.Wins, 1);
  EXPECT_EQ(home.HomeWins, 1);
  EXPECT_EQ(home.DivisionWins, 1);
  EXPECT_EQ(home.Streak, 1);
  // In LastTen a win is stored as 2 and a loss as 1, with the latest game at index 1.
  EXPECT_EQ(home.LastTen[1], 2);
  EXPECT_EQ(visitors.Losses, 1);
  // The visitors lost away from home, so only their total and division losses rise.
  EXPECT_EQ(visitors.HomeLosses, 0);
  EXPECT_EQ(visitors.DivisionLosses, 1);
  EXPECT_EQ(visitors.Streak, -1);
  EXPECT_EQ(visitors.LastTen[1], 1);
  EXPECT_EQ(store::TeamLineups(kHome).OpponentWins[kVisitors], 1);
  const store::ManagerRecord& m = store::Managers(kHome);
  EXPECT_EQ(m.WinsVsLeftStarters, 1);
  EXPECT_EQ(m.ExtraInningWins, 1);
  EXPECT_EQ(m.OneRunWins, 1);
  EXPECT_EQ(store::Managers(kVisitors).OneRunLosses, 1);

  EXPECT_EQ(P(2, 1).Pitching[2].W, 1);
  EXPECT_EQ(P2(2, 1).DecisionStreak, 5);
  EXPECT_EQ(P2(2, 1).LongWinStreak, 5);
  EXPECT_EQ(store::Sides().SidePlayers3(2, 1).OppW[kVisitors], 1);
  // Without a losing pitcher the last one the visitors used takes the loss.
  EXPECT_EQ(game::Game().Record.LosingPitcherSlot, 2);
  EXPECT_EQ(P(1, 2).Pitching[2].L, 1);
  EXPECT_EQ(P2(1, 2).DecisionStreak, -1);
  EXPECT_EQ(P(1, 1).Pitching[2].L, 0);
}

// A 1-0 ten-inning complete game without a hit but with a walk.
TEST_F(SideBooksTest, ACompleteGameShutoutNoHitterWithAWalk) {
  // The walk puts a batter on base, which rules out a perfect game but not a no-hitter.
  P(2, 1).Against(3, 2).BB = 1;
  // Naming the starter keeps the loss from falling to slot 2, the last pitcher used.
  game::Game().Record.LosingPitcherSlot = 1;
  KeepBothSides();
  const store::PitchingStatLine& season = P(2, 1).Pitching[2];
  EXPECT_EQ(season.G, 1);
  EXPECT_EQ(season.GS, 1);
  EXPECT_EQ(season.CG, 1);
  EXPECT_EQ(season.ShO, 1);
  // A pitcher who goes the whole way gets a complete game and no game finished.
  EXPECT_EQ(season.GF, 0);
  EXPECT_EQ(P2(2, 1).NoHitters, 1);
  EXPECT_EQ(P2(2, 1).PerfectGames, 0);
  EXPECT_EQ(P(2, 1).QualityStarts[2], 1);
  EXPECT_EQ(P2(2, 1).SplitOuts[2], 0);  // the splits belong to the first group
  // The visitors' reliever finished their game; their starter started it.
  EXPECT_EQ(P(1, 2).Pitching[2].GF, 1);
  EXPECT_EQ(P(1, 1).Pitching[2].GS, 1);
  EXPECT_EQ(P(1, 1).Pitching[2].CG, 0);
  const store::TeamPitchingTotals& team = store::Teams(kHome).PitchingTotals[2];
  EXPECT_EQ(team.CG, 1);
  EXPECT_EQ(team.ShO, 1);
  EXPECT_EQ(team.W, 1);
  // Team totals split the outs by role: all 30 of the home side belong to its starter, while the
  // visitors' reliever has 8.
  EXPECT_EQ(team.StarterOuts, 30);
  EXPECT_EQ(store::Teams(kVisitors).PitchingTotals[2].RelieverOuts, 8);
  EXPECT_EQ(store::Teams(kVisitors).PitchingTotals[2].StarterER, 1);
  EXPECT_EQ(store::Teams(kVisitors).PitchingTotals[2].L, 1);
  EXPECT_EQ(P(1, 1).Pitching[2].L, 1);
}

// One plate appearance without fielding breaks a run of games; a game in the
// field without one keeps it going.
TEST_F(SideBooksTest, ConsecutiveGamesNeedTheFieldOrTwoTimesUp) {
  struct Case {
    bool entered;
    int atBats, fieldedAt;
    int before, after;
  };
  // The cases fill slots 3 to 7. One time at bat without fielding ends a run of 6; a game in the
  // field or two times at bat makes it 7; sitting out ends it. A run of 250 stays at 250, which
  // keeps the count within its eight bits.
  const Case cases[] = {{true, 1, 0, 6, 0}, {true, 0, 8, 6, 7}, {true, 2, 0, 6, 7}, {false, 0, 0, 6, 0},
                        {true, 4, 5, 250, 250}};
  int slot = 3;
  for (const Case& c : cases) {
    if (c.entered) game::Game().Players.GameEntryCodes(2, slot) = 21;
    P(2, slot).Batting(3, 1).AB = static_cast<std::int16_t>(c.atBats);
    // Fielding takes the position first and the line second: (8, 3) is this game at position 8,
    // and (8, 2) is the season there.
    if (c.fieldedAt > 0) P(2, slot).Fielding(c.fieldedAt, 3).G = 1;
    P(2, slot).ConsecutiveDaysPlayed = static_cast<std::uint8_t>(c.before);
    ++slot;
  }
  // Slot 6 is the fourth case, the one who never entered the game.
  P(2, 6).ReturnMonth = 120;  // a rest code of a player who sat out
  KeepBooksAfterInjury(2);
  slot = 3;
  for (const Case& c : cases) {
    EXPECT_EQ(P(2, slot).ConsecutiveDaysPlayed, c.after) << slot;
    ++slot;
  }
  EXPECT_EQ(P(2, 6).ReturnMonth, 0);
  // Slot 4 had no time at bat, yet his turn in the field counts as a game played.
  EXPECT_EQ(P(2, 4).BattingExtra[2].G, 1);
  EXPECT_EQ(P(2, 4).Fielding(8, 2).G, 1);
}

TEST_F(SideBooksTest, PitchCountsGoToTheDayAndTheRecentGames) {
  // 300 is above the 250 at which a game's count is cut, and the cut value is what every record
  // below receives.
  game::Game().PitchesThrown(2, 1) = 300;
  game::Game().PitcherBallsThrown(2, 1) = 40;
  P(2, 1).RecentPitchCounts = {};
  P(2, 1).RecentPitchCounts[1] = 80;
  P(2, 1).RecentPitchCounts[3] = 95;
  KeepBooksAfterInjury(2);
  EXPECT_EQ(game::Game().PitchesThrown(2, 1), 250);
  EXPECT_EQ(store::PitchesOn(store::Sides().SidePitchCounts(2, 1), 6, 12), 250);
  EXPECT_EQ(P2(2, 1).Pitches, 250);
  EXPECT_EQ(P2(2, 1).Strikes, 40);
  const auto& recent = P(2, 1).RecentPitchCounts;
  // The new count enters at index 1 and the older ones move back one place: 80 goes from 1 to 2,
  // the empty entry from 2 to 3, and 95 from 3 to 4.
  EXPECT_EQ(recent[1], 250);
  EXPECT_EQ(recent[2], 80);
  EXPECT_EQ(recent[3], 0);
  EXPECT_EQ(recent[4], 95);
}

// A hold stands only for a pitcher who got an out and no decision.
TEST_F(SideBooksTest, HoldsAndTheSave) {
  game::GameState& g = game::Game();
  g.Counts.TeamRuns[2] = 5;
  g.Counts.TeamRuns[1] = 3;
  Pitch(2, 4, 3, 0);
  Pitch(2, 5, 0, 0);
  Pitch(2, 6, 3, 0);
  g.Counts.SavePitcherSlot = 6;
  // All four start with a hold in the game line. Slot 1 loses it to his win, slot 5 because he got
  // no out, and slot 6 to his save, so slot 4 alone keeps his and the team total is 1.
  for (int slot : {1, 4, 5, 6}) P(2, slot).Pitching[3].Hold = 1;
  KeepBooksAfterInjury(2);
  EXPECT_EQ(P(2, 1).Pitching[2].Hold, 0);
  EXPECT_EQ(P(2, 4).Pitching[2].Hold, 1);
  EXPECT_EQ(P(2, 5).Pitching[2].Hold, 0);
  EXPECT_EQ(P(2, 6).Pitching[2].Hold, 0);
  EXPECT_EQ(P(2, 6).Pitching[2].Sv, 1);
  EXPECT_EQ(P(2, 6).Pitching[2].SvOpp, 1);
  // Slot 6 was the last pitcher added, so the game finished is his.
  EXPECT_EQ(P(2, 6).Pitching[2].GF, 1);
  EXPECT_EQ(store::Sides().SidePlayers3(2, 6).OppSv[kVisitors], 1);
  EXPECT_EQ(store::Teams(kHome).PitchingTotals[2].Sv, 1);
  EXPECT_EQ(store::Teams(kHome).PitchingTotals[2].Hold, 1);
}

// In a playoff game the playoff lines take the decisions and the season stays.
TEST_F(SideBooksTest, APlayoffGameKeepsThePlayoffBooks) {
  game::Game().PlayoffGame = true;
  // Pitch fills only the game line, so the playoff line gets its 31 batters here, the same number
  // as in the game line.
  store::Sides().SidePlayoffStats(2, 1).PlayoffPitching.BF = 31;
  KeepBothSides();
  const store::PlayoffStatsRecord& playoff = store::Sides().SidePlayoffStats(2, 1);
  EXPECT_EQ(playoff.PlayoffPitching.W, 1);
  EXPECT_EQ(playoff.PlayoffPitching.G, 1);
  EXPECT_EQ(playoff.PlayoffPitching.GS, 1);
  EXPECT_EQ(playoff.PlayoffPitching.CG, 1);
  EXPECT_EQ(P(2, 1).Pitching[2].W, 0);
  EXPECT_EQ(P(2, 1).Pitching[2].G, 0);
  // The win goes to the manager's playoff record, while the team's season wins and pitching totals
  // stay at 0.
  EXPECT_EQ(store::Teams(kHome).Wins, 0);
  EXPECT_EQ(store::Managers(kHome).PlayoffWins, 1);
  EXPECT_EQ(store::Managers(kVisitors).PlayoffLosses, 1);
  EXPECT_EQ(store::Teams(kHome).PitchingTotals[2].Outs, 0);
}

// The designated hitter's start counts when the game starts, his game when it is posted.
TEST_F(SideBooksTest, ADesignatedHitterCountsOneGame) {
  // Entry 10 of the fielders holds the slot of the designated hitter, here slot 9.
  game::Game().Counts.Fielders(2, 10) = 9;
  engine::CreditGameStarts();
  EXPECT_EQ(P2(2, 9).DHStarts[2], 1);
  EXPECT_EQ(P2(2, 9).DHGames[2], 0);
  KeepBooksAfterInjury(2);
  EXPECT_EQ(P2(2, 9).DHGames[2], 1);
  // Posting the game must not count the start a second time.
  EXPECT_EQ(P2(2, 9).DHStarts[2], 1);
}

TEST_F(SideBooksTest, FeatsAndSplitsBeforeTheHeadline) {
  struct Case {
    int hits, doubles, triples, homeRuns;
    bool cycle;
  };
  // Two extra-base hits of each kind and no single is no cycle.
  const Case cases[] = {{3, 1, 1, 1, false}, {4, 1, 1, 1, true}, {8, 0, 0, 2, false}};
  int slot = 3;
  for (const Case& c : cases) {
    game::Game().Players.GameEntryCodes(2, slot) = 21;
    store::BattingStatLine& b = P(2, slot).Batting(3, 2);
    b.H = static_cast<std::int16_t>(c.hits);
    b.Doubles = static_cast<std::uint8_t>(c.doubles);
    b.Triples = static_cast<std::uint8_t>(c.triples);
    b.HR = static_cast<std::uint8_t>(c.homeRuns);
    ++slot;
  }
  store::Cursor().CurrentSide = 2;
  KeepBooksBeforeHeadline(2);
  // The singles are what the extra-base hits leave: 3 - 1 - 1 - 1 = 0 for slot 3, and 4 - 1 - 1 -
  // 1 = 1 for slot 4, who completes the cycle.
  EXPECT_EQ(P2(2, 3).Cycles, 0);
  EXPECT_EQ(P2(2, 4).Cycles, 1);
  EXPECT_EQ(P2(2, 3).MultiHitGames[3], 1);
  // Slot 5 had 8 hits, which are counted under 7, while the 3 hits of slot 3 are counted under 3.
  EXPECT_EQ(P2(2, 5).MultiHitGames[7], 1);
  EXPECT_EQ(P2(2, 5).MultiHRGames[2], 1);
  EXPECT_EQ(P2(2, 1).SplitOuts[2], 30);  // at home
  EXPECT_EQ(P2(2, 1).SplitOuts[3], 30);  // as starter
  // The home runs of the three batters add up: 1 + 1 + 2 = 4.
  EXPECT_EQ(Summary().TeamHomeRuns[2], 4);
}

}  // namespace
}  // namespace zephra::postgame
