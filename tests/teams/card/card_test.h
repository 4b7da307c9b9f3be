/*
 * Gives the player card tests a shared starting point: one nearly blank player on side 1, already
 * drawn on the card. Set-up builds the roster through the base fixture, clears the card, blanks
 * the player's records and draws him; tests then change the records through the accessors and draw
 * again. Records, cursors and card are shared state, so tear-down resets the card as well.
 */
#pragma once

#include "gamescreen/substitutions/substitution_state.h"
#include "store/state/cursors.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/state/sides.h"
#include "teams/card/card_display.h"
#include "teams/card/card_state.h"
#include "teams/roster/roster_screen_test.h"

namespace zephra::teams {

// The demo league's team 1 in side 1; the card shows `slot_`, a clean
// record that each test fills.
class PlayerCardTest : public RosterScreenTest {
 protected:
  // The base set-up comes first because it provides the roster that the slot is picked from; that
  // roster must hold at least one player.
  void SetUp() override {
    RosterScreenTest::SetUp();
    ResetPlayerCard();
    slot_ = TeamSlots(1).front();
    store::PlayerRecord& p = Player();
    // A copy, since the next line wipes the record that `p` refers to; his team, number and home
    // park are put back from it so that he still belongs to the league.
    const store::PlayerRecord kept = p;
    p = store::PlayerRecord{};
    p.FirstName = "Pat";
    p.LastName = "Card";
    p.Team = kept.Team;
    p.PlayerId = kept.PlayerId;
    p.Season = 1990;
    p.League = 1;
    p.Bats = "R";
    p.Throws = "R";
    p.HomePark = kept.HomePark;
    p.AvailableFromMonth = 1;
    p.AvailableToMonth = 12;
    p.SBJump = p.BuntSac = p.BuntHit = p.BatterGB = 100;
    p.OriginalTeamMarker = 99;
    store::Sides().SidePlayers2(1, slot_) = store::PlayerRecord2{};
    store::Sides().SidePlayoffStats(1, slot_) = store::PlayoffStatsRecord{};
    store::League().LeagueRules.HideRealStats = 0;
    Show();
  }

  void TearDown() override {
    ResetPlayerCard();
    RosterScreenTest::TearDown();
  }

  // Looks the record up by `slot_` at each call and returns a reference, so writes go straight
  // into the side's table. Usable once SetUp has chosen the slot.
  store::PlayerRecord& Player() { return store::Sides().SidePlayers(1, slot_); }
  store::PlayerRecord2& Player2() { return store::Sides().SidePlayers2(1, slot_); }
  const CardLabel& Shown(const char* name) { return Label(name); }

  // DisplayPlayer takes no arguments, so the slot, side and team are placed in the shared state
  // before the call.
  void Show() {
    gamescreen::Substitutions().PlayerWindow.SelectedPlayerSlot = slot_;
    store::Cursor().CurrentSide = 1;
    store::Cursor().CurrentTeam = kTeam;
    DisplayPlayer();
  }

  // A single-game high of `value` on month/day against `opponent` in game `game`.
  static store::BestGameEntry High(int value, int month, int day, int opponent, int game) {
    // The values are narrowed without a range check, so a test can pass an impossible date such as
    // month 13.
    store::BestGameEntry e;
    e.Value = static_cast<std::int16_t>(value);
    e.Month = static_cast<std::uint8_t>(month);
    e.Day = static_cast<std::uint8_t>(day);
    e.Opponent = static_cast<std::uint8_t>(opponent);
    e.GameNumber = static_cast<std::int16_t>(game);
    return e;
  }

  int slot_ = 0;
};

}  // namespace zephra::teams
