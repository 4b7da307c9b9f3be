/*
 * Names a league's next season and sets the order of its rookie draft. NameLegacyLeague is pure
 * text work that counts characters from the end of the folder and name. WriteLegacyDraftOrder
 * turns wins and playoff results into one key per team, lets LegacyDraftOrder sort them, and fills
 * the draft log from the result. It needs the rolled league open, with its teams loaded, and the
 * new folder already set in Legacy().
 */
#include "teams/legacy/legacy_naming.h"

#include <algorithm>
#include <utility>

#include "store/league/draft_log_file.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/league/schedule/playoffs.h"
#include "store/league/teams/team_numbers.h"
#include "store/setup/folders_state.h"
#include "teams/legacy/legacy_state.h"

namespace zephra::teams {

namespace {

constexpr int kPlayoffBonus = 500;

// Text without its last n characters; empty when shorter.
std::string WithoutLast(const std::string& text, std::size_t n) {
  return text.size() > n ? text.substr(0, text.size() - n) : std::string();
}

}  // namespace

LegacyNewLeague NameLegacyLeague(const std::string& folder, const std::string& name, int season, bool overwrite) {
  const std::string digits = "00" + std::to_string(season);
  // Three digits with leading zeros: 7 gives "007" and 12 gives "012".
  const std::string nnn = digits.substr(digits.size() - 3);
  const char separator = folder.empty() ? '/' : folder.back();
  LegacyNewLeague next;
  if (season <= 2) {
    next = {WithoutLast(folder, 1) + "-002" + separator, name + "-002"};
  } else {
    // From season 3 on the old suffix is cut off first: five characters of "League-002/" and four
    // of "League-002", which gives "League-003/" and "League-003".
    next = {WithoutLast(folder, 5) + "-" + nnn + separator, WithoutLast(name, 4) + "-" + nnn};
  }
  if (overwrite) {
    if (folder.size() < 5 || folder[folder.size() - 5] != '-') {
      next = {WithoutLast(folder, 1) + "-002" + separator, name + "-002"};
    } else {
      // Four characters go here, the digits and the separator, so the dash already in the folder
      // is kept. The name stays as worked out above.
      next.Folder = WithoutLast(folder, 4) + nnn + separator;
    }
  }
  return next;
}

std::vector<int> LegacyDraftOrder(const std::vector<int>& teams, const std::vector<int>& keys) {
  std::vector<std::pair<int, int>> list;
  for (std::size_t i = 0; i < teams.size() && i < keys.size(); ++i) list.emplace_back(teams[i], keys[i]);
  // The exchange exactly as the order was always made: it decides ties.
  for (std::size_t i = 0; i < list.size(); ++i) {
    // The inner loop starts at 0 again, which yields rising keys but can turn ties around: teams
    // 1, 2, 3 with keys 5, 5, 1 come out as 3, 2, 1, where a stable sort would give 3, 1, 2.
    for (std::size_t j = 0; j < list.size(); ++j) {
      if (list[i].second < list[j].second) std::swap(list[i], list[j]);
    }
  }
  std::vector<int> order;
  for (const auto& entry : list) order.push_back(entry.first);
  return order;
}

void WriteLegacyDraftOrder(int rounds) {
  store::LeagueTables& league = store::League();
  store::ReadDraftLog();
  league.DraftLog.Rounds = static_cast<std::uint8_t>(rounds);
  league.DraftLog.DraftStyle = 2;
  std::vector<int> teams;
  std::vector<int> keys;
  for (int team : store::kTeamNumbers) {
    if (store::Teams(team).InLeague != 1) continue;
    teams.push_back(team);
    keys.push_back(store::Teams(team).Wins);
  }
  store::LoadPlayoffs();
  const auto bonus = [&](int team, bool won) {
    const auto it = std::ranges::find(teams, team);
    if (team <= 0 || it == teams.end()) return;
    // The bonus adds up over series: a team with 90 wins that takes one series and loses the next
    // has 90 + 1000 + 500 = 1590, and so picks later.
    keys[static_cast<std::size_t>(it - teams.begin())] += kPlayoffBonus * (won ? 2 : 1);
  };
  for (int b = 1; b <= store::kBracketCount; ++b) {
    const store::PlayoffsRecord& bracket = league.Playoffs[b];
    // Slot 0 holds no series.
    for (int series = 1; series <= 15; ++series) {
      bonus(bracket.SeriesTeamA[series], bracket.SeriesWinsA[series] > bracket.SeriesWinsB[series]);
      bonus(bracket.SeriesTeamB[series], bracket.SeriesWinsB[series] > bracket.SeriesWinsA[series]);
    }
  }
  const std::vector<int> order = LegacyDraftOrder(teams, keys);
  // The whole table is cleared first, so no pick of an earlier draft remains behind a shorter
  // order or fewer rounds.
  for (int round = 1; round <= 40; ++round) {
    for (int position = 1; position <= 240; ++position) {
      league.DraftLog.DraftOrder(round, position) = 0;
      league.DraftPrefs.DraftPicks(round, position) = 0;
    }
  }
  for (int round = 1; round <= std::min(rounds, 40); ++round) {
    for (std::size_t position = 0; position < order.size() && position < 240; ++position) {
      league.DraftLog.DraftOrder(round, static_cast<int>(position) + 1) = static_cast<std::uint8_t>(order[position]);
    }
  }
  // WriteDraftLog takes no folder, so the league folder points at the new league for this one call
  // and is put back before the log is read again.
  const std::filesystem::path rolled = store::Folders().LeagueFolder;
  store::Folders().LeagueFolder = Legacy().NewSeasonFolder;
  store::WriteDraftLog();
  store::Folders().LeagueFolder = rolled;
  store::ReadDraftLog();
}

}  // namespace zephra::teams
