/*
 * Turns the team records and the schedule into the text of the standings panel.
 * BuildStandingsPanel sorts the league's teams once across all divisions, then deals them out by
 * division, so the first team met in a division is its leader. The number of divisions in use
 * decides between full and abbreviated names and whether ListUpcoming runs. Under the ticker the
 * sort is skipped and the figures are masked.
 */
#include "season/schedule_screen/standings_panel.h"

#include <cctype>
#include <utility>

#include "narration/vocabulary/word_lists.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/league/schedule/standings_key.h"
#include "store/league/teams/team_numbers.h"
#include "store/basics/numbers.h"
#include "store/setup/setup_state.h"

namespace zephra::season {

namespace {

constexpr std::size_t kMostUpcoming = 101;
constexpr char kTickerMask[] = "*******************";

struct Standing {
  int Team = 0;
  double Key = 0;
};

std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// Style 1 uses the nickname for every team, style 2 for favourites only, and other styles the
// city. Upper case applies to nicknames alone, and abbreviations come before all of this.
std::string PanelName(int team, bool abbreviated) {
  const store::TeamRecord& t = store::Teams(team);
  if (abbreviated) return t.Abbreviation.Str();
  const int style = store::Setup().StandingsNameStyle;
  const bool favourite = store::League().LeagueRules.FavoriteTeamFlags[team] != 0;
  const bool nickname = style == 1 || (style == 2 && favourite);
  if (!nickname) return t.City.Str();
  return store::Setup().FavoriteTeamsUpperCase != 0 ? Upper(t.Nickname.Str()) : t.Nickname.Str();
}

std::string MonthDay(int month, int day) {
  // Keeps the month from indexing outside the table of names; such a date shows its day only.
  if (month < 1 || month > 12) return std::to_string(day);
  return std::string(narration::kMonthAbbreviations[static_cast<std::size_t>(month - 1)]) + " " + std::to_string(day);
}

void ListUpcoming(StandingsPanel& panel) {
  const store::LeagueTables& league = store::League();
  int lastDate = -1;
  for (int n = 1; n <= league.ScheduleCount && panel.Upcoming.size() < kMostUpcoming; ++n) {
    const store::ScheduleRecord& g = league.Schedule[n];
    if (!store::HasStatus(g, 'N') && !store::HasStatus(g, 'U')) continue;
    const int date = g.Month * 100 + g.Day;
    const auto city = [](int team) { return store::IsTeamNumber(team) ? store::Teams(team).City.Str() : std::string(); };
    // The date is written only when it differs from that of the game listed just before. A side
    // that is no valid team leaves its place beside the "@" blank.
    panel.Upcoming.push_back({date == lastDate ? std::string() : MonthDay(g.Month, g.Day),
                              city(g.VisitorTeam) + " @ " + city(g.HomeTeam)});
    lastDate = date;
  }
}

}  // namespace

int PanelDivision(int team) {
  // Ten teams to a division, rounded up: team 10 gives 1 and team 11 gives 2. Teams from 201
  // continue after division 8, so 201 gives 9 and 240 gives 12.
  if (team >= 1 && team <= 80) return (team + 9) / 10;
  if (team >= 201 && team <= 240) return (team - 200 + 9) / 10 + 8;
  return 0;
}

std::string GamesBehindText(int leaderWins, int leaderLosses, int wins, int losses) {
  // A leader at 50-30 and a team at 47-34 give (20 - 13) / 2 = 3.5; dividing by 2.0 keeps the half
  // game.
  const double behind = ((leaderWins - leaderLosses) - (wins - losses)) / 2.0;
  if (behind == 0) return "      - ";
  return store::FormatNumber(behind, "##.0") + " ";
}

StandingsPanel BuildStandingsPanel() {
  StandingsPanel panel;
  const store::LeagueRulesRecord& rules = store::League().LeagueRules;
  const bool ticker = rules.TenMinuteTicker != 0;
  std::vector<Standing> order;
  bool inUse[kPanelDivisions + 1] = {};
  for (int t : store::kTeamNumbers) {
    if (store::Teams(t).InLeague != 1 || PanelDivision(t) == 0) continue;
    inUse[PanelDivision(t)] = true;
    order.push_back({t, store::StandingsSortKey(store::Teams(t).Wins, store::Teams(t).Losses)});
  }
  // Under the ticker the teams stay in the order of kTeamNumbers, so their places do not give the
  // standings away.
  if (!ticker) {
    // The exchange sort of the panel: equal keys need not keep team order.
    for (std::size_t i = 0; i < order.size(); ++i) {
      for (std::size_t j = i; j < order.size(); ++j) {
        if (order[i].Key < order[j].Key) std::swap(order[i], order[j]);
      }
    }
  }
  int used = 0;
  for (int d = 1; d <= kPanelDivisions; ++d) used += inUse[d];
  // Six to eight divisions get neither abbreviations nor upcoming games.
  panel.Abbreviated = used >= 9;
  panel.ShowUpcoming = used <= 5;
  for (int d = 1; d <= kPanelDivisions; ++d) {
    if (!inUse[d]) continue;
    DivisionPanel division{d, rules.DivisionNames[d].Str(), {}};
    int leader = 0;
    for (const Standing& s : order) {
      if (PanelDivision(s.Team) != d) continue;
      const store::TeamRecord& t = store::Teams(s.Team);
      if (leader == 0) leader = s.Team;
      // The figures start out masked and are replaced only without the ticker.
      PanelRow row{PanelName(s.Team, panel.Abbreviated), kTickerMask, kTickerMask, kTickerMask};
      if (!ticker) {
        const store::TeamRecord& first = store::Teams(leader);
        row.Wins = std::to_string(t.Wins);
        row.Losses = std::to_string(t.Losses);
        row.GamesBehind = GamesBehindText(first.Wins, first.Losses, t.Wins, t.Losses);
      }
      division.Rows.push_back(std::move(row));
    }
    panel.Divisions.push_back(std::move(division));
  }
  const store::LeagueTables& league = store::League();
  // Holds until a game with status 'U' or 'N' is found, so an empty schedule counts as complete.
  panel.SeasonComplete = true;
  for (int n = 1; n <= league.ScheduleCount; ++n) {
    if (store::HasStatus(league.Schedule[n], 'U') || store::HasStatus(league.Schedule[n], 'N')) panel.SeasonComplete = false;
  }
  if (panel.ShowUpcoming) ListUpcoming(panel);
  return panel;
}

}  // namespace zephra::season
