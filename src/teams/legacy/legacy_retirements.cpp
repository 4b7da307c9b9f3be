/*
 * Draws who retires when a league is rolled, takes those players off their teams and reports them.
 * The two judging functions combine usage rules, which compare games played with a season's
 * length, and rules on age alone. They change no record but use up random draws, so calling one
 * twice for a player can give two answers. LegacyRetirePlayers handles the rosters first, writing
 * each retirement to the file, and then reads the player table anew for the free agents. It leaves
 * the league folder set to the new season.
 */
#include "teams/legacy/legacy_retirements.h"

#include <algorithm>
#include <string>
#include <vector>

#include "store/league/league_players.h"
#include "store/league/teams/league_team_loader.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/setup/edition.h"
#include "store/setup/folders_state.h"
#include "store/state/sides.h"
#include "teams/league_tools/league_passes.h"
#include "teams/legacy/legacy_draws.h"
#include "teams/legacy/legacy_state.h"
#include "teams/legacy/legacy_text.h"

namespace zephra::teams {

namespace {

using legacy::R;
using legacy::U;

// The retired free agents listed; more than this are retired but not listed.
constexpr std::size_t kMaxListedFreeAgents = 5000;

// One rule: `chance` = 1 and age at least base + Rk, each drawn.
bool Rule(int chance, int age, int base, int k) {
  // Both draws are made before they are combined; joined directly by &&, a failed first draw would
  // skip the second and shift every later number.
  const bool drawn = R(chance) == 1;
  const bool old = age >= base + R(k);
  return drawn && old;
}

struct UsageRule {
  int base;
  double ratio;
};

// Every rule draws, retired or not: the draws stay in the order written.
bool AnyUsageRule(int chance, int age, int k, double ratio, std::initializer_list<UsageRule> rules) {
  bool retire = false;
  for (const UsageRule& rule : rules) {
    const bool fits = Rule(chance, age, rule.base, k);
    if (fits && ratio < rule.ratio) retire = true;
  }
  return retire;
}

std::string AgeText(int age) { return " " + std::to_string(age); }

std::string NameText(const store::PlayerRecord& p) { return p.LastName.Str() + "," + p.FirstName.Str(); }

}  // namespace

int RetirementPosition(const store::PlayerRecord& p) {
  int position = legacy::LegacyPrimaryPosition(p);
  // With 30 games pitched he needs more than 2 * 30 + 5 = 65 batting games to count as position
  // 10.
  if (position == 1 && p.BattingExtra[2].G > 2 * p.Pitching[2].G + 5) position = 10;
  return position;
}

bool RosteredPlayerRetires(const store::PlayerRecord& p, int position, int teamGames, int eraGames) {
  const int age = p.Age;
  bool retire = false;
  const bool oldEnough = age >= 29 + R(5);
  // A team that has played too little of the season leaves its players to the age rules alone, so
  // few games do not count against them in an unfinished season.
  const bool teamPlayed = teamGames > eraGames * (0.3 + 0.5 * U());
  const bool wholeSeason = p.AvailableFromMonth == 1 && p.AvailableToMonth == 12;
  if (oldEnough && teamPlayed && wholeSeason) {
    // The small addend keeps a team without games from dividing by zero.
    const double share = teamGames + 0.01;
    if (position == 1) {
      // 12 games of a team's 162 are a share of 0.074: too many for the 0.05 rule, few enough for
      // the 0.10 and 0.15 rules, which ask for a higher age.
      retire = AnyUsageRule(2, age, 5, p.Pitching[2].G / share, {{31, 0.05}, {34, 0.10}, {37, 0.15}});
    } else {
      retire = AnyUsageRule(2, age, 4, p.BattingExtra[2].G / share, {{30, 0.10}, {32, 0.15}, {35, 0.20}});
    }
    const bool idleAge = age >= 28 + R(4);
    const bool noPitching = p.Pitching[2].G <= R(2);
    const bool noGames = p.BattingExtra[2].G <= R(2);
    // Hardly any games both as pitcher and as batter retires him without a further chance draw.
    if (idleAge && noPitching && noGames) retire = true;
  }
  // These rules look at age alone and are drawn even when he already retires. Higher bases come
  // with better odds, so the chance grows as he ages.
  const bool first = Rule(4, age, 37, 5);
  const bool second = Rule(3, age, 39, 4);
  const bool third = Rule(2, age, 41, 3);
  return retire || first || second || third;
}

bool FreeAgentRetires(const store::PlayerRecord& p) {
  const int age = p.Age;
  // The season length comes from the player's own season, as he has no team to measure against. An
  // era row without games skips the usage rules.
  const int games = legacy::EraRow(p.Season).SeasonGames;
  const int position = legacy::LegacyPrimaryPosition(p);
  bool retire = false;
  const bool oldEnough = age >= 25 + R(5);
  if (oldEnough && games > 0) {
    const double share = games + 0.1;
    if (position == 1) {
      retire = AnyUsageRule(3, age, 4, p.Pitching[1].G / share, {{26, 0.05}, {29, 0.10}, {32, 0.15}, {34, 0.20}});
    } else {
      retire = AnyUsageRule(3, age, 4, p.BattingExtra[1].G / share, {{25, 0.10}, {28, 0.15}, {33, 0.20}, {35, 0.25}});
    }
  }
  const bool first = Rule(2, age, 37, 5);
  const bool second = Rule(2, age, 39, 4);
  const bool third = Rule(2, age, 41, 3);
  return retire || first || second || third;
}

void LegacyRetirePlayers() {
  LegacyRollState& s = Legacy();
  store::Folders().LeagueFolder = s.NewSeasonFolder;
  std::vector<std::string> lines{legacy::ReportHeading("Retirements"), ""};
  if (s.RetireRostered) {
    store::LoadLeagueTeams();
    ForEachLeagueTeamLoaded([&lines](int team) {
      const store::TeamRecord& record = store::Teams(team);
      const int teamGames = record.Wins + record.Losses;
      const int eraGames = legacy::EraRow(record.Season).SeasonGames;
      for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
        store::PlayerRecord& p = store::Sides().SidePlayers(1, slot);
        // Slots that hold no player of this team are passed over before anything is drawn.
        if (p.Team != team) continue;
        const int position = RetirementPosition(p);
        if (!RosteredPlayerRetires(p, position, teamGames, eraGames)) continue;
        // He leaves the roster as a released player does: his slot is freed
        // (a roster naming a player of no team makes the league read as
        // damaged) and his record written here, since the team's save
        // writes only the players its roster names.
        const int number = store::Teams(team).Roster[slot];
        p.Team = store::kNoTeam;
        store::Teams(team).Roster[slot] = 0;
        if (number >= 1) store::WritePlayer(number, p);
        lines.push_back(std::string(record.City.Raw()) + " " + legacy::RightAligned(legacy::PositionAbbreviation(position), 2) + " " + NameText(p) +
                        AgeText(p.Age));
      }
    });
    lines.emplace_back();
  }
  // Read after the roster pass, so the table holds the retirements just written and those players,
  // now of no team, are not judged again as free agents.
  store::ReadLeaguePlayers();
  std::vector<std::string> retired;
  store::LeaguePlayerTables& table = store::PlayerTables();
  for (int n = 1; n <= table.LeaguePlayerCount; ++n) {
    store::PlayerRecord& p = table.LeaguePlayers(n);
    const std::string tag = legacy::RookieTag(p);
    // Players tagged "R-R" or "R-F" cannot retire, and no numbers are drawn for them.
    if (p.Team != store::kFreeAgentTeam || tag == "R-R" || tag == "R-F") continue;
    if (!FreeAgentRetires(p)) continue;
    p.Team = store::kNoTeam;
    store::WritePlayer(n, p);
    if (retired.size() < kMaxListedFreeAgents) retired.push_back(NameText(p) + AgeText(p.Age));
  }
  // The cap was applied in player-number order, so this sorts the first 5000 retired by name
  // rather than picking the first 5000 names.
  std::ranges::sort(retired);
  for (const std::string& text : retired) lines.push_back("Free Agent " + text);
  legacy::WriteTextReport(s.NewSeasonFolder / "Retirements.txt", lines);
}

}  // namespace zephra::teams
