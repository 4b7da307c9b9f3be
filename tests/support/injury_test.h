#pragma once

#include <string>

#include "game/state.h"
#include "manager/state.h"
#include "narration/vocabulary/name_tables.h"
#include "store/formulas/fatigue/side_fatigue_tables.h"
#include "store/formulas/side_injury_tables.h"
#include "store/league/league_tables.h"
#include "support/outcome_test.h"

namespace zephra::test {

// An outcome test on June 15 of a league whose injuries last beyond the
// game. Each side's players are named ("Last1".."Last12", first name
// "First" + slot, short name "S" + slot), may be hurt today and shrug off
// nothing (durability 0); three relievers who can also pinch-hit wait on
// each bench (slots 10..12), so the bench is built without a draw. The
// visitors are Rivertown (RIV), the home side Lakeview (LAK).
class InjuryTest : public OutcomeTest {
 protected:
  static constexpr int kFirstReliever = 10;
  static constexpr int kLastReliever = 12;

  void SetUp() override {
    OutcomeTest::SetUp();
    game::GameState& g = game::Game();
    g.CurrentMonth = 6;
    g.CurrentDay = 15;
    g.Counts.Inning = 4;
    store::League().LeagueRules.MultiGameInjuries = "Y";
    narration::LoadInjuryParts();
    store::Teams(kVisitors).City = "Rivertown";
    store::Teams(kVisitors).Abbreviation = "RIV";
    store::Teams(kHome).City = "Lakeview";
    store::Teams(kHome).Abbreviation = "LAK";
    for (int side = 1; side <= 2; ++side) {
      const int team = side == 1 ? kVisitors : kHome;
      for (int slot = 1; slot <= kLastReliever; ++slot) {
        store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
        if (slot >= kFirstReliever) {
          p = AveragePlayer(team);
          p.Pitching[1].G = 40;
          p.Fielding(1, 1).G = 40;
          p.PinchHitRank[1] = 1;
          store::FatigueTables().EstimatedPitchCount(side, slot) = 50;
        }
        p.LastName = "Last" + std::to_string(slot);
        p.FirstName = "First" + std::to_string(slot);
        p.ShortName = "S" + std::to_string(slot);
        store::InjuryTables().InjuryEligible(side, slot) = 1;
        store::InjuryTables().PlayerDurability(side, slot) = 0;
      }
    }
    manager::Roster().AvailablePlayerCount = 25;
  }
};

}  // namespace zephra::test
