/*
 * Checks the EPC figure that the draft shows for a pitcher: its rounding, its cap by season, and
 * the corrections made to the player's record along the way. EpcOf places one record in the global
 * league tables as player 1 and asks FindDraftEPC for it. Corrections land in that table entry, so
 * a test that wants them reads the table after the call. The era tables are shared input too, and
 * one test overwrites them between two calls.
 */
#include <gtest/gtest.h>

#include "store/eras_parks/era_tables.h"
#include "store/league/league_players.h"
#include "support/fixtures/ratings_test.h"
#include "teams/draft/pool/draft_epc.h"

namespace zephra::teams {
namespace {

using store::PlayerRecord;

class DraftEpcTest : public test::RatingsTest {
 protected:
  // Puts `p` into the league table as player 1 and gives his EPC.
  static int EpcOf(const PlayerRecord& p) {
    store::LeaguePlayerTables& tables = store::PlayerTables();
    // The table gets a copy of the record: what FindDraftEPC corrects shows up in
    // LeaguePlayers(1), not in the caller's `p`.
    tables.Players.assign(1, p);
    tables.Players2.assign(1, store::PlayerRecord2{});
    tables.LeaguePlayerCount = 1;
    // League 1 matches the League field that the tests give their players and the era rows that
    // the rates test clears.
    store::Eras().EraLeague = 1;
    return FindDraftEPC(1);
  }

  // A workhorse who finishes most of his starts and walks and strikes out
  // many: his figure runs past every era's cap.
  static PlayerRecord Workhorse(int season) {
    PlayerRecord p;
    p.Season = static_cast<std::int16_t>(season);
    p.League = 1;
    store::PitchingStatLine& s = p.Pitching[1];
    s.G = 40;
    s.GS = 40;
    s.CG = 30;
    s.BF = 1400;
    // 600 outs are 200 innings.
    s.Outs = 600;
    p.Pitching[2].G = 35;
    p.Against(1, 1).BB = 150;
    p.Against(1, 1).K = 200;
    p.Against(1, 1).AB = 700;
    p.Fielding(1, 1).G = 40;
    return p;
  }
};

TEST_F(DraftEpcTest, TheFigureIsShownAsAMultipleOfFive) {
  struct Case {
    int figure;
    int shown;
  };
  // Rounding goes up, not to the nearest: 101 becomes 105, though 100 is closer. Exact multiples
  // and 0 stay as they are.
  for (const Case c : {Case{101, 105}, Case{100, 100}, Case{20, 20}, Case{0, 0}}) {
    EXPECT_EQ(EpcShown(c.figure), c.shown) << c.figure;
  }
}

TEST_F(DraftEpcTest, APitcherWithoutGamesShowsNothingFrom1966AndTwentyBefore) {
  struct Case {
    int season;
    int epc;
  };
  for (const Case c : {Case{1966, 0}, Case{2010, 0}, Case{1960, 20}}) {
    PlayerRecord p;
    p.Season = static_cast<std::int16_t>(c.season);
    p.League = 1;
    EXPECT_EQ(EpcOf(p), c.epc) << c.season;
  }
}

TEST_F(DraftEpcTest, NoPitcherShowsMoreThanHisErasCap) {
  struct Case {
    int season;
    int cap;
  };
  // The same pitching line is used for all three seasons, so the season alone moves the result.
  // Testing for the exact cap shows that the figure reaches it, where a mere upper bound would
  // also pass for a low figure.
  for (const Case c : {Case{1955, 150}, Case{1975, 140}, Case{2010, 120}}) {
    EXPECT_EQ(EpcOf(Workhorse(c.season)), c.cap) << c.season;
  }
}

TEST_F(DraftEpcTest, AnEraRowWithoutWalkOrStrikeoutRatesLeavesHisOwnRatesOut) {
  PlayerRecord reliever = Workhorse(2010);
  reliever.Pitching[1].GS = 0;
  reliever.Pitching[1].CG = 0;
  reliever.Pitching[1].BF = 300;
  reliever.Pitching[1].Outs = 200;
  reliever.Against(1, 1).BB = 0;
  reliever.Against(1, 1).K = 0;
  // Must be taken before the loop below, which overwrites the era rows this call reads.
  const int withRates = EpcOf(reliever);
  // Clears the rates of all seasons in the table, so the result does not depend on which rows the
  // calculation looks up.
  for (int season = store::kFirstEraSeason; season <= store::kLastEraSeason; ++season) {
    store::EraTable(1, season).WalkRate = 0;
    store::EraTable(1, season).StrikeoutRate = 0;
  }
  const int withoutRates = EpcOf(reliever);
  EXPECT_GE(withoutRates, 20);
  // 120 is the cap for 2010, as in the cap test. The test asks for a figure within the range and
  // in steps of five, not for an exact value.
  EXPECT_LE(withoutRates, 120);
  EXPECT_EQ(withoutRates % 5, 0);
  EXPECT_GE(withRates, 20);
}

// The returned figure is ignored here; what counts is what the call leaves in the table. 45 starts
// in 40 games are cut to 40, and the override of 77, whose stamp was left at its default, becomes
// 0 with the stamp set to 9.
TEST_F(DraftEpcTest, StartsAreHeldToGamesAndAStaleOverrideIsCleared) {
  PlayerRecord p = Workhorse(2010);
  p.Pitching[1].GS = 45;
  p.PermanentEPC = 77;
  EpcOf(p);
  const PlayerRecord& after = store::PlayerTables().LeaguePlayers(1);
  EXPECT_EQ(after.Pitching[1].GS, 40);
  EXPECT_EQ(after.PermanentEPC, 0);
  EXPECT_EQ(after.PermanentEPCStamp, 9);
}

}  // namespace
}  // namespace zephra::teams
