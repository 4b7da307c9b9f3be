#pragma once

#include "game/state.h"
#include "store/state/state.h"
#include "support/manager_roster_test.h"

namespace zephra::test {

// A lineup test: the team of ManagerRosterTest on side 1, an opposing team
// on side 2, and players made slot by slot with a record number.
class LineupTest : public ManagerRosterTest {
 protected:
  static constexpr int kOpponent = 45;

  void SetUp() override {
    ManagerRosterTest::SetUp();
    store::Sides().SideTeam[2] = kOpponent;
    game::Game().Counts.BattingSpot[1] = 1;
    game::Game().Counts.BattingSpot[2] = 1;
  }

  // A player of the team with no statistics, who has rested a while and
  // has no usage target: nothing marks him to start.
  store::PlayerRecord& Extra(int slot, const char* throws = "R") {
    store::PlayerRecord& p = Player(slot, "R", throws);
    p.PlayerId = static_cast<std::int16_t>(slot);
    p.ConsecutiveDaysPlayed = 10;
    return p;
  }

  // A fielder with real games at one position.
  store::PlayerRecord& Fielder(int slot, int position, int games, const char* throws = "R") {
    store::PlayerRecord& p = Batter(slot, position, games, games * 4, games);
    p.PlayerId = static_cast<std::int16_t>(slot);
    p.Throws = throws;
    p.BaseRun = 5;
    return p;
  }

  // Every position 2..9 but `vacant` is held by a player of the team with
  // no games anywhere (slots 91..98).
  void HoldAllPositionsBut(int vacant) {
    for (int position = 2; position <= 9; ++position) {
      if (position == vacant) continue;
      Extra(89 + position);
      game::Game().Counts.Fielders(kSide, position) = 89 + position;
    }
  }

  // The opposing side's starter, in slot 1 of side 2.
  void OpposingStarter(const char* throws, int playerId = 500) {
    store::PlayerRecord& p = store::Sides().SidePlayers(2, 1);
    p.Team = kOpponent;
    p.Throws = throws;
    p.PlayerId = static_cast<std::int16_t>(playerId);
    game::Game().Counts.Fielders(2, 1) = 1;
  }

  // The pitcher in `slot` on the mound, batting ninth (and in spot 10).
  void PitcherBatsNinth(int slot) {
    game::GameCounts& c = game::Game().Counts;
    c.Fielders(kSide, 1) = slot;
    for (int spot : {9, 10}) {
      c.BattingOrder(kSide, spot) = slot;
      c.BattingOrderPosition(kSide, spot) = 1;
    }
  }

  // The game is set up and the first pitch not yet thrown.
  void BeforeFirstPitch() {
    game::GameState& game = game::Game();
    game.GameInProgress = true;
    game.GameUnderWay = false;
    game.SideManagerType[1] = game::ManagerType::Computer;
    game.SideManagerType[2] = game::ManagerType::Computer;
  }

  // A game under way between two computer-run sides, played without the screen.
  void ComputerGameUnderWay() {
    game::GameState& game = game::Game();
    game.GameInProgress = game.GameUnderWay = true;
    game.PlayWithoutScreen = true;
    game.SideManagerType[1] = game.SideManagerType[2] = game::ManagerType::Computer;
  }

  int At(int position) const { return game::Game().Counts.Fielders(kSide, position); }
};

}  // namespace zephra::test
