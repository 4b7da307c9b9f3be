#pragma once

#include <string>

#include "game/state.h"
#include "gamescreen/screen_services.h"
#include "store/state/sides.h"
#include "support/fixtures/store_test.h"

namespace zephra::test {

// A home side of team 41 whose roster is filled slot by slot; nobody is in
// the game until the test puts him there.
class LineupFixture : public StoreTest {
 protected:
  static constexpr int kSide = 2;
  static constexpr int kTeam = 41;

  void SetUp() override {
    StoreTest::SetUp();
    store::Sides().SideTeam[kSide] = kTeam;
  }
  // The abbreviations a test named go with it: the services the test program
  // installed are put back for the tests after.
  void TearDown() override {
    gamescreen::ScreenServiceTable() = installed_;
    StoreTest::TearDown();
  }
  gamescreen::ScreenServices installed_ = gamescreen::ScreenServiceTable();

  store::PlayerRecord& Player(int slot) { return store::Sides().SidePlayers(kSide, slot); }

  // The position abbreviations the rows show, as the name tables give them.
  static void NamePositions() {
    gamescreen::ScreenServiceTable().PositionAbbreviation = [](int position) -> const char* {
      static const char* names[] = {"", "P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH", "PH", "PR"};
      return position >= 0 && position <= 12 ? names[position] : "";
    };
  }

  // A position player with `atBats` real at-bats over both hands and 100 games.
  store::PlayerRecord& Batter(int slot, const std::string& last, int atBats, const char* bats = "R") {
    store::PlayerRecord& p = Player(slot);
    p.Team = kTeam;
    p.LastName = last;
    p.FirstName = "Al";
    p.Bats = bats;
    p.Throws = "R";
    p.BattingExtra[1].G = 100;
    p.Batting(1, 1).AB = static_cast<std::int16_t>(atBats / 2);
    p.Batting(1, 2).AB = static_cast<std::int16_t>(atBats - atBats / 2);
    p.Fielding(6, 1).G = 90;
    return p;
  }

  // A pitcher with real games and starts.
  store::PlayerRecord& Pitcher(int slot, const std::string& last, int games, int starts, const char* throws = "R") {
    store::PlayerRecord& p = Player(slot);
    p.Team = kTeam;
    p.LastName = last;
    p.FirstName = "Bo";
    p.Bats = "R";
    p.Throws = throws;
    p.Pitching[1].G = static_cast<std::uint8_t>(games);
    p.Pitching[1].GS = static_cast<std::uint8_t>(starts);
    p.BattingExtra[1].G = static_cast<std::int16_t>(games);
    return p;
  }
};

}  // namespace zephra::test
