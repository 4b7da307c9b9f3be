/*
 * Checks which parts of a player's, a playoff and a team's record a statistics reset zeroes and
 * which it leaves. Player and playoff records are filled with one repeated byte before each test,
 * then ZeroPlayer, ZeroPlayoffs or ZeroTeam runs and the fields are compared with zero, with the
 * fill value or with a copy taken beforehand. ZeroPlayer takes a set number, 1 for the real set, 2
 * for the replay set and 3 for the game set. Its result also depends on two shared flags,
 * GameInProgress and SynchronizeInProgress, so a test sets the flag it needs before the call.
 */
#include "teams/stat_resets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/state.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_reset.h"
#include "store/records/record_codec.h"
#include "store/state/sides.h"
#include "store/state/state.h"
#include "support/fixtures/store_test.h"
#include "teams/state.h"

namespace zephra::teams {
namespace {

using store::BattingStatLine;
using store::FieldingStatLine;

// Every field of the record set to a non-zero value, texts included.
template <class T>
void Fill(T& record, std::uint8_t value = 7) {
  // Decoding a buffer of equal bytes reaches fields no test names. With the default 7, a one-byte
  // field reads 7, a two-byte field reads 0x0707 and text reads as '\a' characters, which is where
  // the expected values below come from.
  const std::vector<std::uint8_t> bytes(store::PackedSize<T>(), value);
  store::DecodeRecord(bytes.data(), bytes.size(), record);
}

class StatResetsTest : public test::StoreTest {
 protected:
  // The store is set up by the base class first; the fill writes into its records, so it has to
  // come second.
  void SetUp() override {
    StoreTest::SetUp();
    Fill(P());
    Fill(X());
    Fill(O());
    Fill(Playoff());
  }

  // The accessors return references into the store, so a test sees a reset's effect without
  // fetching the record again. A value to compare with later must be copied out before the reset.
  store::PlayerRecord& P() { return store::Sides().SidePlayers(kSide, kSlot); }
  store::PlayerRecord2& X() { return store::Sides().SidePlayers2(kSide, kSlot); }
  store::PlayerRecord3& O() { return store::Sides().SidePlayers3(kSide, kSlot); }
  store::PlayoffStatsRecord& Playoff() { return store::Sides().SidePlayoffStats(kSide, kSlot); }

  static constexpr int kSide = 2;
  static constexpr int kSlot = 17;
};

TEST_F(StatResetsTest, RealSetKeepsItsFieldingLinesAndTheOtherSets) {
  game::Game().GameInProgress = true;
  // A copy, not a reference: bound to the live record, it would change with the reset and the
  // comparisons would prove nothing.
  const store::PlayerRecord before = P();
  ZeroPlayer(kSide, kSlot, 1);
  for (int hand = 1; hand <= 2; ++hand) {
    EXPECT_EQ(P().Batting(1, hand), BattingStatLine{});
    EXPECT_EQ(P().Against(1, hand), BattingStatLine{});
    EXPECT_EQ(P().Batting(2, hand), before.Batting(2, hand));
    EXPECT_EQ(P().Against(3, hand), before.Against(3, hand));
  }
  // The neighbouring Field11, and Field23 in the pitching line, keep their fill. The reset
  // therefore cannot simply assign an empty line here; it has to pick the fields it zeroes.
  EXPECT_EQ(P().BattingExtra[1].G, 0);
  EXPECT_EQ(P().BattingExtra[1].Field11, before.BattingExtra[1].Field11);
  EXPECT_EQ(P().Pitching[1].Outs, 0);
  EXPECT_EQ(P().Pitching[1].Field23, before.Pitching[1].Field23);
  EXPECT_EQ(P().Pitching[2], before.Pitching[2]);
  EXPECT_EQ(P().QualityStarts[1], 0);
  EXPECT_EQ(P().QualityStarts[2], 7);
  EXPECT_EQ(X().LeftOnBase[1], 0);
  EXPECT_EQ(X().LeftOnBase[2], 0x0707);
  // Fielding lines of set 1 survive at the nine positions, while the game set's reset in the next
  // test does empty its own fielding line.
  for (int position = 1; position <= 9; ++position) {
    EXPECT_EQ(P().Fielding(position, 1), before.Fielding(position, 1)) << position;
  }
  // The game-only and season-only counters are not the real set's.
  EXPECT_EQ(P().Field1188[2], 7);
  EXPECT_EQ(X().OutsAtPosition(4, 2), 0x0707);
  EXPECT_EQ(X().NoHitters, 7);
}

// For several counters the entry at index 3 must be zero while the one at index 2 keeps its fill,
// so a reset that cleared the whole array would fail.
TEST_F(StatResetsTest, GameSetZeroesTheGameEntriesOnly) {
  game::Game().GameInProgress = true;
  ZeroPlayer(kSide, kSlot, 3);
  EXPECT_EQ(P().Batting(3, 2), BattingStatLine{});
  EXPECT_EQ(P().Fielding(6, 3), FieldingStatLine{});
  EXPECT_NE(P().Fielding(6, 2), FieldingStatLine{});
  EXPECT_EQ(X().DHGames[3], 0);
  EXPECT_EQ(X().DHGames[2], 0x0707);
  // DHStarts differs from DHGames: its entry 3 stays on a game reset and is cleared by the replay
  // reset instead.
  EXPECT_EQ(X().DHStarts[3], 0x0707);
  EXPECT_EQ(X().OutsAtPosition(9, 3), 0);
  EXPECT_EQ(X().HomeRunsRobbed(8, 3), 0);
  EXPECT_EQ(X().HomeRunsRobbed(8, 2), 7);
  EXPECT_EQ(X().RunSupportRuns[3], 0);
  EXPECT_EQ(X().InheritedRunners[3], 0);
  EXPECT_EQ(X().InheritedRunners[2], 0x0707);
  EXPECT_EQ(P().StolenVsCatcher[3], 0);
  EXPECT_EQ(P().StolenVsCatcher[2], 7);
  EXPECT_EQ(P().QualityStarts[2], 7);
  // A game in progress keeps the season's tables.
  EXPECT_EQ(P().MonthlyHits[4], 7);
  EXPECT_EQ(O().OppAB[100], 0x0707);
  EXPECT_EQ(P().BattingHome.AB, 0x0707);
}

// Outside a game a reset of any set empties the season's tables.
TEST_F(StatResetsTest, NoGameInProgressEmptiesTheSeasonTables) {
  // The records are filled again for each set, because the first pass empties the tables and the
  // second would then pass without doing anything.
  for (int statSet : {1, 3}) {
    SCOPED_TRACE(statSet);
    Fill(P());
    Fill(X());
    Fill(O());
    ZeroPlayer(kSide, kSlot, statSet);
    for (int month = 1; month <= 6; ++month) {
      // Adding counters before comparing with 0 is sound because the fill is positive: one field
      // left at 7 or 0x0707 makes the sum non-zero, and no negative value can cancel it.
      EXPECT_EQ(P().MonthlyAtBats[month] + P().MonthlyHits[month] + P().MonthlyHomeRuns[month], 0);
      EXPECT_EQ(X().MonthGames[month] + X().MonthWins[month] + X().MonthOuts[month] + X().MonthEarnedRuns[month], 0);
    }
    EXPECT_EQ(O().OppAB[1], 0);
    EXPECT_EQ(O().OppGS[120], 0);
    // The stamp stays although the opponent tables around it are emptied, and so does the text of
    // Table16 below, still 80 fill characters.
    EXPECT_EQ(O().TablesStamp, 7);
    EXPECT_EQ(X().OpponentTablesOld.OppOuts[80], 0);
    EXPECT_EQ(X().OpponentTablesOld.Table16.Raw(), std::string(80, '\a'));
    for (const BattingStatLine* line : {&P().BattingHome, &P().BattingSpareA, &P().BattingTwoOutRisp,
                                        &P().BattingPinch, &P().AgainstHome, &P().AgainstSpareA,
                                        &P().AgainstTwoOutRisp, &X().DayNightBatting[1], &X().DayNightAgainst[2]}) {
      EXPECT_EQ(*line, BattingStatLine{});
    }
    // BattingSpareB is outside the reset, unlike BattingSpareA in the list above, so the two spare
    // lines cannot be treated alike.
    EXPECT_NE(P().BattingSpareB, BattingStatLine{});
    EXPECT_EQ(P().StealsOfHome + P().CaughtStealing2nd + P().GameMVPs + P().ReachedOnInterference, 0);
    EXPECT_EQ(X().CatcherInterferences, 0);
  }
}

TEST_F(StatResetsTest, ReplaySetKeepsRealReturnDatesAndRestMarkersOtherThan99) {
  // Only a month of exactly 99 becomes 0. A real month such as 5 stays, and so does 103, so a test
  // for "99 or more" would be wrong. The day is kept in all four cases, even when the month is
  // cleared.
  const struct {
    std::uint8_t month;
    std::uint8_t after;
  } cases[] = {{5, 5}, {99, 0}, {103, 103}, {0, 0}};
  for (const auto& c : cases) {
    P().ReturnMonth = c.month;
    P().ReturnDay = 12;
    ZeroPlayer(kSide, kSlot, 2);
    // The byte is widened to int so that a failure prints the month as a number and not as a
    // character.
    EXPECT_EQ(P().ReturnMonth, c.after) << int{c.month};
    EXPECT_EQ(P().ReturnDay, 12);
  }
}

// The replay reset reaches furthest: it clears season counters the real reset leaves, such as
// NoHitters and Field1188[2]. Names, ratings, salary and notes must come through unchanged, as
// must the real fielding lines.
TEST_F(StatResetsTest, ReplaySetClearsTheSeasonCountersAndKeepsWhoHeIs) {
  const store::PlayerRecord before = P();
  const store::PlayerRecord2 beforeX = X();
  // With a game in progress the emptying of the season's tables stays out of the picture, so the
  // zeros below come from the replay reset itself.
  game::Game().GameInProgress = true;
  ZeroPlayer(kSide, kSlot, 2);
  EXPECT_EQ(X().SplitOuts[7] + X().SplitEarnedRuns[1] + X().MultiHitGames[7] + X().MultiHRGames[2], 0);
  EXPECT_EQ(X().NoHitters + X().PerfectGames + X().OneHitters + X().Cycles, 0);
  EXPECT_EQ(P().ConsecutiveGamesCaught + P().ExcludedFromLeaders + P().TotalsRecord + P().ConsecutiveDaysPlayed, 0);
  // Both the replay and the game entries go here, whereas PoorPlays further down loses entry 2 and
  // keeps entry 3.
  EXPECT_EQ(X().DHStarts[2] + X().DHStarts[3] + X().DHGames[2] + X().DHGames[3], 0);
  EXPECT_EQ(X().DecisionStreak + X().LongWinStreak + X().Field3927 + X().Field3929 + X().Pitches + X().Strikes, 0);
  EXPECT_EQ(X().Field3913 + X().Field3921 + X().Field4218 + X().Field4221, 0);
  EXPECT_EQ(X().Field4202, 0.0);
  EXPECT_EQ(X().BestGames[30].Value + X().BestGames[1].GameNumber + X().BestGames[14].Opponent, 0);
  // The cleared text holds two spaces, not zero characters, so the raw contents are compared.
  EXPECT_EQ(X().BestGames[14].Field7.Raw(), "  ");
  EXPECT_EQ(P().GameWinningRBI + P().RispAtBats + P().Risp2OutRBI + P().LoadedHits, 0);
  EXPECT_EQ(X().Ejections + X().GamesMissedInjured + X().Suspended + P().TradedFlag + P().TimesDeactivated, 0);
  EXPECT_EQ(P().PreviousTeam.Str(), "");
  EXPECT_EQ(P().QualityStarts[2], 0);
  EXPECT_EQ(X().LongestHomeRun[2] + X().CatcherCounter[2] + X().FieldingCounter(1, 2) + X().PoorPlays(9, 2), 0);
  EXPECT_EQ(X().BuntSingles[2] + X().InsideParkHR[2] + P().Field1188[2] + X().CatcherPickoffs[2], 0);
  // Who he is, his ratings and settings stay.
  EXPECT_EQ(P().LastName, before.LastName);
  EXPECT_EQ(P().Team, before.Team);
  EXPECT_EQ(P().Inactive, before.Inactive);
  EXPECT_EQ(P().Range, before.Range);
  EXPECT_EQ(P().TargetAtBats, before.TargetAtBats);
  EXPECT_EQ(P().InningsAtPosition, before.InningsAtPosition);
  EXPECT_EQ(X().Salary, beforeX.Salary);
  EXPECT_EQ(X().Notes, beforeX.Notes);
  EXPECT_EQ(X().PoorPlays(9, 3), beforeX.PoorPlays(9, 3));
  EXPECT_EQ(P().Fielding(3, 1), before.Fielding(3, 1));
}

// With SynchronizeInProgress set, ejections, missed games, previous team and deactivations keep
// their fill; without it the replay reset clears these same four. The batting line is zeroed
// either way.
TEST_F(StatResetsTest, SynchronisingKeepsThePlayersStatus) {
  LeagueOps().SynchronizeInProgress = true;
  ZeroPlayer(kSide, kSlot, 2);
  EXPECT_EQ(X().Ejections, 7);
  EXPECT_EQ(X().GamesMissedInjured, 0x0707);
  EXPECT_EQ(P().PreviousTeam.Raw(), "\a\a\a");
  EXPECT_EQ(P().TimesDeactivated, 7);
  EXPECT_EQ(P().Batting(2, 1), BattingStatLine{});
}

// The playoff fielding lines are cleared in part: putouts and errors go to 0 while GS stays 7 at
// each position. Steals, poor plays, outs by position and the spare batting line are also left.
TEST_F(StatResetsTest, PlayoffLinesAreZeroedButStartsStealsAndPositionsStay) {
  const store::PlayoffStatsRecord before = Playoff();
  ZeroPlayoffs(kSide, kSlot);
  const store::PlayoffStatsRecord& r = Playoff();
  EXPECT_EQ(r.PlayoffBatting[2], BattingStatLine{});
  EXPECT_EQ(r.PlayoffAgainst[1], BattingStatLine{});
  EXPECT_EQ(r.PlayoffBattingExtra.R + r.PlayoffPitching.Outs + r.PlayoffPitching.W, 0);
  EXPECT_EQ(r.PlayoffPitching.Field23, before.PlayoffPitching.Field23);
  for (int position = 1; position <= 9; ++position) {
    EXPECT_EQ(r.PlayoffFielding[position].PO + r.PlayoffFielding[position].E, 0);
    EXPECT_EQ(r.PlayoffFielding[position].GS, 7);
  }
  EXPECT_EQ(r.PlayoffLeftOnBase + r.PlayoffPassedBalls + r.PlayoffStolenVsCatcher + r.PlayoffStolenVsPitcher, 0);
  EXPECT_EQ(r.PlayoffCaughtStealingVsCatcher + r.PlayoffCaughtStealingVsPitcher, 0);
  EXPECT_EQ(r.PlayoffStealsOf2nd, 7);
  EXPECT_EQ(r.PlayoffCaughtStealingHome, 7);
  EXPECT_EQ(r.PlayoffPoorPlays, before.PlayoffPoorPlays);
  EXPECT_EQ(r.PlayoffOutsAtPosition, before.PlayoffOutsAtPosition);
  EXPECT_EQ(r.PlayoffBattingSpare, before.PlayoffBattingSpare);
}

TEST_F(StatResetsTest, TeamLosesItsReplaySeasonAndKeepsItsRealOne) {
  constexpr int kTeam = 215;
  store::TeamRecord& team = store::Teams(kTeam);
  Fill(team);
  Fill(store::TeamLineups(kTeam));
  // A second team is filled so that a reset reaching past the current team would show.
  Fill(store::Teams(1));
  const store::TeamRecord before = team;
  // ZeroTeam takes no argument and finds its team through the cursor, so CurrentTeam must be set
  // first. PlayerSlot gets a recognisable 40 to check that the call leaves the rest of the cursor
  // as it was.
  store::Cursor().CurrentTeam = kTeam;
  store::Cursor().PlayerSlot = 40;
  store::ZeroTeam();
  EXPECT_EQ(team.Wins + team.Losses + team.HomeWins + team.HomeLosses + team.Streak, 0);
  EXPECT_EQ(team.DivisionWins + team.DivisionLosses + team.OpponentWinsOld[80] + team.LastTen[10], 0);
  // The opponents' wins are held in the separate lineups record, so the reset has to clear two
  // records for one team.
  EXPECT_EQ(store::TeamLineups(kTeam).OpponentWins[240], 0);
  for (int hand = 1; hand <= 2; ++hand) {
    EXPECT_EQ(store::TeamBatting(team, hand, 2).SF + store::TeamOpponentBatting(team, hand, 2).AB, 0);
    EXPECT_EQ(store::TeamBatting(team, hand, 1).SF, store::TeamBatting(before, hand, 1).SF);
  }
  const store::TeamPitchingTotals& pitching = team.PitchingTotals[2];
  EXPECT_EQ(pitching.G + pitching.Field4 + pitching.Outs + pitching.RelieverER + pitching.PoorPlays, 0);
  // The two stamps keep their 7 inside totals that are otherwise zeroed, as Field8 does in the
  // batting totals below.
  EXPECT_EQ(pitching.StarterReliefStamp, 7);
  EXPECT_EQ(pitching.LoadStamp, 7);
  EXPECT_EQ(team.BattingTotals[2].G + team.BattingTotals[2].GIDP, 0);
  EXPECT_EQ(team.BattingTotals[2].Field8, before.BattingTotals[2].Field8);
  EXPECT_EQ(team.FieldingTotals[2].TP + team.LeftOnBase[2] + team.DoublePlays[2] + team.OutfieldAssists[2], 0);
  EXPECT_EQ(team.PitchingTotals[1].G, before.PitchingTotals[1].G);
  EXPECT_EQ(team.LeftOnBase[1], before.LeftOnBase[1]);
  EXPECT_EQ(team.RealWins, before.RealWins);
  EXPECT_EQ(team.Roster, before.Roster);
  EXPECT_EQ(store::Teams(1).Wins, 0x0707);
  EXPECT_EQ(store::Cursor().PlayerSlot, 40);
}

}  // namespace
}  // namespace zephra::teams
