/*
 * Invents a run of player seasons and writes them as one rookie file. Each record is an
 * independent draw: a random roster spot is filled by the demo player model around the one era row
 * given, then marked as a rookie or a veteran.
 */
#include "generator/legacy_history.h"

#include <algorithm>
#include <string>
#include <vector>

#include "generator/demo_names.h"
#include "generator/demo_players.h"
#include "generator/draws.h"
#include "teams/legacy/rookie_table.h"

namespace zephra::generator {

namespace {

constexpr int kRookiesPerSeason = 18;
constexpr int kVeteransPerSeason = 24;

std::vector<RosterSpot> HistorySpots() {
  std::vector<RosterSpot> spots = TeamRosterPlan(true, 0);
  std::erase_if(spots, [](const RosterSpot& s) { return s.Reserve; });
  return spots;
}

store::PlayerRecord Season(int season, bool rookie, const store::EraRecord& era, NameDrawer& names, int n) {
  static const std::vector<RosterSpot> spots = HistorySpots();
  const RosterSpot& spot = spots[static_cast<std::size_t>(UniformInt(0, static_cast<int>(spots.size()) - 1))];
  // No pitchers bat here, in keeping with the designated-hitter roster plan the spots come from.
  const PlayerContext context{season, 1, 0, 1, false, ""};
  const auto [first, last] = names.Next();
  // Uniform numbers cycle through 1 to 99: the 98th player wears 99 and the 99th wears 1.
  store::PlayerRecord p = MakeDemoPlayer(spot, era, context, first, last, n % 99 + 1);
  p.Team = 0;
  teams::MarkRookieSeason(p, rookie);
  p.OriginalTeamMarker = 0;
  // Only rookies have their age redrawn; veterans keep the one the model gave.
  if (rookie) p.Age = static_cast<std::uint8_t>(UniformInt(21, 25));
  return p;
}

}  // namespace

void WriteLegacyHistory(const std::filesystem::path& file, const store::EraRecord& era) {
  NameDrawer names;
  std::vector<store::PlayerRecord> records;
  int n = 0;
  for (int season = kFirstHistorySeason; season <= kLastHistorySeason; ++season) {
    // The full class makes 170 + 24 = 194 records, other seasons 18 + 24 = 42, rookies first.
    const int rookies = season == kFullRookieClassSeason ? kFullRookieClass : kRookiesPerSeason;
    for (int i = 0; i < rookies + kVeteransPerSeason; ++i) {
      records.push_back(Season(season, i < rookies, era, names, ++n));
    }
  }
  teams::WriteRookieFile(file, records);
}

}  // namespace zephra::generator
