/*
 * Transfers an imported box entry's situation and steal cells to a player's counters, and finds
 * the player's roster slot. AddSteals does not check limits, so ClearOverLimitSteals must run on
 * the entry first if cells over their limits are to add nothing.
 */
#include "exchange/files/posting/box_entry_cells.h"

#include <array>

#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/state/sides.h"

namespace zephra::exchange::files {

namespace {

// The limit itself is allowed: with limit 9, a 9 stays and a 10 becomes 0 rather than 9.
void ZeroAbove(std::uint8_t& cell, int limit) {
  if (cell > limit) cell = 0;
}

}  // namespace

void ClearOverLimitSteals(postgame::BoxGameLines& lines, int k) {
  ZeroAbove(lines.EntryStolenVsCatcher[k], 9);
  ZeroAbove(lines.EntryCaughtStealingVsCatcher[k], 9);
  ZeroAbove(lines.EntryStolenVsPitcher[k], 9);
  ZeroAbove(lines.EntryCaughtStealingVsPitcher[k], 9);
  // Stolen bases of second, third and home, then caught stealing at each.
  static constexpr std::array kByBase{9, 5, 3, 9, 5, 3};
  for (int c = 1; c <= 6; ++c) ZeroAbove(lines.GameEventCounters(k, c), kByBase[static_cast<std::size_t>(c - 1)]);
}

void AddSituations(store::PlayerRecord& p, const postgame::BoxScoreRecord& box, int k) {
  AddCell(p.RispAtBats, box.SituationCounters(k, 1));
  const std::array<std::uint8_t*, 11> situations{&p.RispHits, &p.RispHomeRuns, &p.RispRBI, &p.Risp2OutAtBats,
                                                 &p.Risp2OutHits, &p.Risp2OutHomeRuns, &p.Risp2OutRBI,
                                                 &p.LoadedAtBats, &p.LoadedHits, &p.LoadedHomeRuns, &p.LoadedRBI};
  // Cell i goes to pointer i - 2, so cell 5 adds to Risp2OutAtBats. The order of the array must
  // follow the cells.
  for (int i = 2; i <= 12; ++i) AddCell(*situations[static_cast<std::size_t>(i - 2)], box.SituationCounters(k, i));
}

void AddSteals(store::PlayerRecord& p, const postgame::BoxGameLines& lines, int k) {
  constexpr int kReplay = 2;
  AddCell(p.StolenVsCatcher[kReplay], lines.EntryStolenVsCatcher[k]);
  AddCell(p.CaughtStealingVsCatcher[kReplay], lines.EntryCaughtStealingVsCatcher[k]);
  AddCell(p.StolenVsPitcher[kReplay], lines.EntryStolenVsPitcher[k]);
  AddCell(p.CaughtStealingVsPitcher[kReplay], lines.EntryCaughtStealingVsPitcher[k]);
  // Same order as the limits in ClearOverLimitSteals: three steals, then three times caught.
  const std::array<std::uint8_t*, 6> byBase{&p.StealsOf2nd, &p.StealsOf3rd, &p.StealsOfHome,
                                            &p.CaughtStealing2nd, &p.CaughtStealing3rd, &p.CaughtStealingHome};
  for (int cell = 1; cell <= 6; ++cell) AddCell(*byBase[static_cast<std::size_t>(cell - 1)], lines.GameEventCounters(k, cell));
}

int RosterSlotOf(int side, int team, int number, bool withFormerRecord) {
  if (number <= 0 || !store::IsTeamNumber(team) || side < 1 || side > store::kSideCount) return 0;
  const store::TeamRecord& club = store::Teams(team);
  // Counting down makes the first match the highest slot.
  for (int slot = store::kRosterSlots; slot >= 1; --slot) {
    const int held = store::Sides().SidePlayers(side, slot).Team;
    // For team 7, a player record holding 107 matches only when withFormerRecord is set. The
    // record comes from the side, so the caller must have loaded this team there.
    const bool ours = held == team || (withFormerRecord && held == team + 100);
    if (club.Roster[slot] == number && ours) return slot;
  }
  return 0;
}

}  // namespace zephra::exchange::files
