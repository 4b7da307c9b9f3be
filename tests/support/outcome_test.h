#pragma once

#include "game/state.h"
#include "generator/demo_league.h"
#include "store/eras_parks/era_tables.h"
#include "store/formulas/side_fielding_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/records/players/player_record.h"
#include "store/state/sides.h"
#include "support/store_test.h"

namespace zephra::test {

// A game in progress between two in-memory sides: the visitors (side 1)
// bat, their first baseman (slot 3) up in the third spot; the home side
// (side 2) fields, its pitcher in slot 1 and fielders of average value in
// slots 2..9, each with a real season at his position. Each side's slot n
// plays position n and bats n-th. Every player is an average player of a modern season whose era row
// is the demo league's.
class OutcomeTest : public StoreTest {
 protected:
  static constexpr int kSeason = 2019;
  static constexpr int kVisitors = 1;
  static constexpr int kHome = 41;
  static constexpr int kBatter = 3;
  static constexpr int kPitcher = 1;

  void SetUp() override {
    StoreTest::SetUp();
    // A walk-off appends to the league's highlights.
    store::Folders().LeagueFolder = folder_.Path();
    for (int league = 1; league <= 2; ++league) store::EraTable(league, kSeason) = generator::ModernEraRow();
    for (int side = 1; side <= 2; ++side) {
      const int team = side == 1 ? kVisitors : kHome;
      store::Sides().SideTeam[side] = team;
      store::Teams(team).Season = kSeason;
      store::Teams(team).League = 1;
      store::Teams(team).InLeague = 1;
      for (int slot = 1; slot <= 9; ++slot) {
        store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
        p = AveragePlayer(team);
        for (int pos = 1; pos <= 9; ++pos) store::FieldingTables().FieldingValues(side, slot)[pos] = 0;
        store::FieldingTables().FieldingValues(side, slot)[slot] = kAverageValue[slot];
        if (slot >= 2) p.Fielding(slot, 1).G = 150;
      }
    }
    store::PitchingStatLine& pitching = PitcherRecord().Pitching[1];
    pitching.G = pitching.GS = 30;
    pitching.Outs = 540;
    pitching.BF = 780;
    game::GameState& g = game::Game();
    g.GameInProgress = true;
    g.GameUnderWay = true;
    g.PitchersUsedCount[2] = 1;
    g.PitchersUsed(2, 1) = kPitcher;
    game::GameCounts& c = g.Counts;
    for (int side = 1; side <= 2; ++side) {
      for (int pos = 1; pos <= 9; ++pos) {
        c.Fielders(side, pos) = pos;
        c.BattingOrder(side, pos) = pos;
        c.BattingOrderPosition(side, pos) = pos;
      }
      c.BattingSpot[side] = 1;
    }
    c.BattingSpot[1] = kBatter;
    c.CurrentBatter = kBatter;
    c.CurrentPitcher = kPitcher;
    g.Outcome.BatterHand = 2;
    g.Outcome.PitcherHand = 2;
  }

  // Fielding values whose weighted sum over the nine positions is close to
  // the league's average defence.
  static constexpr int kAverageValue[10] = {0, 6, 6, 6, 5, 6, 5, 6, 5, 6};

  // A right-handed player with 600 real at-bats, 300 against each hand, at
  // the era's rates as batter and as pitcher.
  static store::PlayerRecord AveragePlayer(int team) {
    const store::EraRecord era = generator::ModernEraRow();
    store::PlayerRecord p;
    p.LastName = "Average";
    p.Bats = "R";
    p.Throws = "R";
    p.Season = kSeason;
    p.League = 1;
    p.HomePark = 1;
    p.Team = static_cast<std::int16_t>(team);
    p.HitAndRun = 6;
    p.BaseRun = 5;
    p.BuntHit = 102;
    p.BuntSac = 102;
    p.ClutchPitching = 5;
    p.StarterRating = 2;
    p.ReliefRating = 2;
    for (int hand = 1; hand <= 2; ++hand) {
      p.Batting(1, hand) = LineAtRates(era, 300);
      p.Against(1, hand) = LineAtRates(era, 300);
    }
    p.SeasonBatting = LineAtRates(era, 600);
    p.SeasonAgainst = LineAtRates(era, 600);
    p.BattingExtra[1].G = 150;
    return p;
  }

  static store::BattingStatLine LineAtRates(const store::EraRecord& era, int atBats) {
    const auto per = [&](double rate) { return static_cast<int>(rate * atBats / 1000 + 0.5); };
    store::BattingStatLine l;
    l.AB = static_cast<std::int16_t>(atBats);
    l.H = static_cast<std::int16_t>(per(era.HitsRate));
    l.Doubles = static_cast<std::uint8_t>(per(era.DoublesRate));
    l.Triples = static_cast<std::uint8_t>(per(era.TriplesRate));
    l.HR = static_cast<std::uint8_t>(per(era.HomeRunRate));
    l.BB = static_cast<std::int16_t>(per(era.WalkRate));
    l.K = static_cast<std::int16_t>(per(era.StrikeoutRate));
    l.HBP = static_cast<std::uint8_t>(per(era.HitByPitchRate));
    l.SF = static_cast<std::uint8_t>(per(era.SacrificeFlyRate));
    return l;
  }

  store::PlayerRecord& BatterRecord() { return store::Sides().SidePlayers(1, kBatter); }
  store::PlayerRecord& PitcherRecord() { return store::Sides().SidePlayers(2, kPitcher); }
  game::ChanceTable& Chances() { return game::Game().Outcome.Chances; }
};

}  // namespace zephra::test
