/*
 * Appends the stored bytes of each named team and its rostered players to one string, then the raw
 * win-loss file. No labels or separators are written, so two results are meant to be compared
 * whole, and the order of teams, slots and hands must stay fixed.
 */
#include "support/league_lines.h"

#include <cstdint>
#include <vector>

#include "store/league/league_players.h"
#include "store/league/season_files.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/records/record_codec.h"
#include "store/setup/folders_state.h"
#include "store/state/sides.h"
#include "support/files/raw_file.h"

namespace zephra::test {

std::string LeagueSeasonLines() {
  std::string lines;
  const auto add = [&lines](const std::vector<std::uint8_t>& b) { lines.append(b.begin(), b.end()); };
  for (int team : store::kTeamNumbers) {
    const store::TeamRecord& t = store::Teams(team);
    if (t.City.Str().empty()) continue;
    // Wins and losses are narrowed to one byte each, enough for counts up to 255.
    add({static_cast<std::uint8_t>(t.Wins), static_cast<std::uint8_t>(t.Losses), t.HomeWins, t.HomeLosses});
    add(store::EncodeRecord(t.BattingTotals[2]));
    add(store::EncodeRecord(t.PitchingTotals[2]));
    for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
      // A slot holding zero or less adds no bytes.
      if (t.Roster[slot] <= 0) continue;
      const store::PlayerRecord p = store::ReadPlayer(t.Roster[slot]);
      for (int hand = 1; hand <= 2; ++hand) {
        add(store::EncodeRecord(p.Batting(2, hand)));
        add(store::EncodeRecord(p.Against(2, hand)));
      }
      add(store::EncodeRecord(p.Pitching[2]));
    }
  }
  return lines + ReadRaw(store::Folders().LeagueFolder / store::kWinLossFile);
}

}  // namespace zephra::test
