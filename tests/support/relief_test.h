#pragma once

#include "game/state.h"
#include "manager/state.h"
#include "store/state/state.h"
#include "support/lineup_test.h"

namespace zephra::test {

// A game under way, played without the screen, with the team of
// ManagerRosterTest (side 1) in the field in the 5th inning of a scoreless
// nine-inning game: its starter (slot 1) bats ninth and has faced ten
// batters, slots 2..9 field positions 2..9 and bat first to eighth. The
// opponent's nine batters (side 2, slots 1..9) bat right. Relievers are
// made by each test from slot 10 on.
class ReliefTest : public LineupTest {
 protected:
  void SetUp() override {
    LineupTest::SetUp();
    game::GameState& g = game::Game();
    game::GameCounts& c = g.Counts;
    ComputerGameUnderWay();
    g.Records.FieldingManagerType = game::ManagerType::Computer;
    g.Play.Result = game::ResultCode::Single;
    c.FieldingSide = kSide;
    c.BattingSide = 2;
    c.Inning = 5;
    Pitcher(1, 30, 30, 0, 600, 70);
    Fresh(1, 100);
    store::Sides().SidePlayers(kSide, 1).Pitching[3].BF = 10;
    store::Sides().SidePlayers(kSide, 1).Pitching[3].G = 1;
    g.PitchersUsedCount[kSide] = 1;
    g.PitchersUsed(kSide, 1) = 1;
    PitcherBatsNinth(1);
    g.Lineup.DesignatedHitterSpot[kSide] = 9;
    for (int position = 2; position <= 9; ++position) {
      Fielder(position, position, 100);
      c.Fielders(kSide, position) = position;
      c.BattingOrder(kSide, position - 1) = position;
      c.BattingOrderPosition(kSide, position - 1) = position;
    }
    for (int slot = 1; slot <= 9; ++slot) g.Players.GameEntryCodes(kSide, slot) = 20 + slot;
    for (int spot = 1; spot <= 9; ++spot) {
      store::PlayerRecord& batter = store::Sides().SidePlayers(2, spot);
      batter.Team = kOpponent;
      batter.Bats = "R";
      batter.Throws = "R";
      c.BattingOrder(2, spot) = spot;
      c.BattingOrderPosition(2, spot) = spot;
    }
    c.BattingSpot[2] = 1;
    c.CurrentBatter = 1;
  }

  // Today's pitch count of the man in `slot`.
  void Fresh(int slot, int pitchCount) {
    store::FatigueTables().EstimatedPitchCount(kSide, slot) = pitchCount;
    store::FatigueTables().PitchLimitToday(kSide, slot) = pitchCount;
    store::FatigueTables().PitchesPerBatter(kSide, slot) = 3.8;
  }

  // A bullpen man with a real season of `games` relief appearances.
  store::PlayerRecord& Reliever(int slot, int games, const char* throws = "R") {
    store::PlayerRecord& p = Pitcher(slot, games, 0, 0, games * 4, games, throws);
    p.Pitching[1].BF = static_cast<std::int16_t>(games * 5);
    Fresh(slot, 40);
    return p;
  }

  // The man in `slot` is on the mound as the side's second pitcher.
  void Relieving(int slot, int battersFaced) {
    game::GameState& g = game::Game();
    g.Counts.Fielders(kSide, 1) = slot;
    g.Counts.BattingOrder(kSide, 9) = slot;
    g.Counts.BattingOrder(kSide, 10) = slot;
    g.PitchersUsedCount[kSide] = 2;
    g.PitchersUsed(kSide, 2) = slot;
    store::Sides().SidePlayers(kSide, slot).Pitching[3].G = 1;
    store::Sides().SidePlayers(kSide, slot).Pitching[3].BF = static_cast<std::int16_t>(battersFaced);
    g.Players.GameEntryCodes(kSide, slot) = 9 * 20 + 2;
  }

  void Score(int fielding, int batting) {
    game::Game().Counts.TeamRuns[kSide] = fielding;
    game::Game().Counts.TeamRuns[2] = batting;
  }

  int OnMound() const { return game::Game().Counts.Fielders(kSide, 1); }
};

}  // namespace zephra::test
