/*
 * Posts one side of a box score to the players loaded in that side. CreditSidePlayers checks both
 * team numbers, resets the slots' game cells, then takes the entries in order. Those with a
 * positive number go to the playoff or regular credits of the roster slot they match, or to the
 * traded-player path when no slot matches. Totals change in the shared loaded sides, so the side's
 * team must be loaded before the call. The returned SideCredits holds the matches and the entries
 * passed over.
 */
#include "exchange/files/posting/player_credits.h"

#include "exchange/files/posting/box_entry_cells.h"
#include "exchange/files/posting/entry_credits.h"
#include "exchange/files/posting/traded_player.h"
#include "postgame/playoffs/checked_counters.h"
#include "store/league/teams/team_numbers.h"
#include "store/state/game_facts.h"
#include "store/state/sides.h"

namespace zephra::exchange::files {

namespace {

using postgame::AddIfFits;

constexpr int kGame = 3;
constexpr int kReplay = 2;
constexpr int kPickoffLimit = 9;

bool RosterSlot(int slot) { return slot >= 1 && slot <= store::kRosterSlots; }

void CreditSideBeforeEntries(int side, const postgame::BoxScoreRecord& box, const CreditGame& game) {
  store::LoadedSides& sides = store::Sides();
  if (side == game.WinningSide) {
    if (RosterSlot(box.GameMvpSlot)) AddIfFits(sides.SidePlayers(side, box.GameMvpSlot).GameMVPs, 1);
    if (RosterSlot(box.GameWinningRbiSlot)) AddIfFits(sides.SidePlayers(side, box.GameWinningRbiSlot).GameWinningRBI, 1);
  }
  // Slots without an entry must not keep the strikeouts and walks of an earlier game, so all slots
  // are cleared here, before the entry loop lets SetGameLines fill the matched ones.
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    store::PlayerRecord& p = sides.SidePlayers(side, slot);
    for (int hand = 1; hand <= 2; ++hand) {
      p.Batting(kGame, hand).K = 0;
      p.Batting(kGame, hand).BB = 0;
      p.Against(kGame, hand).K = 0;
      p.Against(kGame, hand).BB = 0;
    }
    store::CurrentGameFacts().PitchesThrown(side, slot) = box.Game.SlotPitchesThrown(slot, side);
  }
}

// Pickoff cells are kept by roster slot, not by box entry, so this walks the slots and needs no
// matching.
void CreditPickoffs(int side, const postgame::BoxScoreText& text) {
  store::LoadedSides& sides = store::Sides();
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    store::PitchingStatLine& pitching = sides.SidePlayers(side, slot).Pitching[kGame];
    const int pitcher = text.PitcherPickoffs(slot, side);
    if (pitcher > kPickoffLimit) {
      pitching.Pickoffs = 0;
    } else {
      AddIfFits(sides.SidePlayers(side, slot).Pitching[kReplay].Pickoffs, pitcher);
    }
    store::PlayerRecord2& p2 = sides.SidePlayers2(side, slot);
    const int catcher = text.CatcherPickoffs(slot, side);
    if (catcher > kPickoffLimit) {
      p2.CatcherPickoffs[kGame] = 0;
    } else {
      AddIfFits(p2.CatcherPickoffs[kReplay], catcher);
    }
  }
}

}  // namespace

SideCredits CreditSidePlayers(int side, postgame::BoxScoreRecord& box, postgame::BoxScoreText& text,
                              const CreditGame& game) {
  SideCredits result;
  if (side != 1 && side != 2) {
    result.SideRefused = true;
    return result;
  }
  const int team = box.Header.SideTeam[side];
  // 3 - side gives the other side: 1 becomes 2 and 2 becomes 1. The side check above keeps the
  // index to those two.
  const int opponent = box.Header.SideTeam[3 - side];
  // Both team numbers index tables below; a box naming others posts nothing.
  if (!store::IsTeamNumber(team) || store::OpponentIndex(opponent) == 0) {
    result.SideRefused = true;
    return result;
  }
  CreditSideBeforeEntries(side, box, game);
  for (int entry = 1; entry <= postgame::kBoxEntriesPerSide; ++entry) {
    const int k = postgame::BoxEntry(side, entry);
    const int number = box.Game.PlayerNumbers[k];
    if (number == 0) continue;
    if (number < 0) {
      result.Refused.push_back(entry);
      continue;
    }
    const int slot = RosterSlotOf(side, team, number, true);
    if (slot == 0) {
      // Listed whatever UpdateTradedPlayer returns, so an entry here does not mean that a namesake
      // was found.
      result.Traded.push_back(entry);
      UpdateTradedPlayer(game.League, side, entry, box, game.SeasonMonthIndex);
      continue;
    }
    // Both marks are set before the credits, so an entry then passed over as implausible still
    // counts as an appearance.
    result.EntrySlot[static_cast<std::size_t>(entry)] = slot;
    result.Appeared[static_cast<std::size_t>(slot)] = true;
    const EntryToCredit e{side, slot, k, opponent};
    if (game.Playoff) {
      CreditPlayoffEntry(e, box, text);
    } else if (!CreditRegularEntry(e, box, text, game)) {
      result.Implausible.push_back(entry);
    }
  }
  if (!game.Playoff && text.PickoffMarker == 1) CreditPickoffs(side, text);
  return result;
}

}  // namespace zephra::exchange::files
