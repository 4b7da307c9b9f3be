#pragma once

#include "store/state/state.h"
#include "support/store_test.h"

namespace zephra::test {

// A test with a team loaded into side 1 straight into memory: players are
// made by the test, slot by slot, and every slot not made is empty.
class ManagerRosterTest : public StoreTest {
 protected:
  static constexpr int kTeam = 5;
  static constexpr int kSide = 1;

  void SetUp() override {
    StoreTest::SetUp();
    store::Cursor().CurrentSide = kSide;
    store::Cursor().CurrentTeam = kTeam;
    store::Sides().SideTeam[kSide] = kTeam;
    store::Teams(kTeam).Season = 1985;
  }

  // The player in `slot`, made a player of the team, of the team's season,
  // with a season of 162 games.
  store::PlayerRecord& Player(int slot, const char* bats = "R", const char* throws = "R") {
    store::PlayerRecord& p = store::Sides().SidePlayers(kSide, slot);
    p.Team = kTeam;
    p.Season = store::Teams(kTeam).Season;
    p.Bats = bats;
    p.Throws = throws;
    store::UsageTables().SideSeasonGames(kSide, slot) = 162;
    return p;
  }

  // A pitcher's real season.
  store::PlayerRecord& Pitcher(int slot, int games, int starts, int saves, int outs, int earnedRuns,
                               const char* throws = "R") {
    store::PlayerRecord& p = Player(slot, "R", throws);
    store::PitchingStatLine& real = p.Pitching[1];
    real.G = static_cast<std::uint8_t>(games);
    real.GS = static_cast<std::uint8_t>(starts);
    real.Sv = static_cast<std::uint8_t>(saves);
    real.Outs = static_cast<std::int16_t>(outs);
    real.ER = static_cast<std::int16_t>(earnedRuns);
    p.Fielding(1, 1).G = static_cast<std::uint8_t>(games);
    return p;
  }

  // A position player's real season: games at one position, at-bats and hits.
  store::PlayerRecord& Batter(int slot, int position, int games, int atBats, int hits, const char* bats = "R") {
    store::PlayerRecord& p = Player(slot, bats);
    p.Fielding(position, 1).G = static_cast<std::uint8_t>(games);
    p.BattingExtra[1].G = static_cast<std::int16_t>(games);
    p.SeasonBatting.AB = static_cast<std::int16_t>(atBats);
    p.SeasonBatting.H = static_cast<std::int16_t>(hits);
    p.Batting(1, 1).AB = static_cast<std::int16_t>(atBats * 3 / 10);
    p.Batting(1, 1).H = static_cast<std::int16_t>(hits * 3 / 10);
    p.Batting(1, 2).AB = static_cast<std::int16_t>(atBats - atBats * 3 / 10);
    p.Batting(1, 2).H = static_cast<std::int16_t>(hits - hits * 3 / 10);
    return p;
  }

  // Runs a routine that works on the player at `PlayerSlot`.
  template <class Routine>
  void ForSlot(int slot, Routine&& routine) {
    store::Cursor().PlayerSlot = slot;
    routine();
  }
};

}  // namespace zephra::test
