/*
 * Builds the rating and salary rankings and the team payroll list as text lines, and the click
 * functions pass them to ShowReportLines. The two player rankings share one path: a value per
 * player number, a batter and a pitcher list ranked by it, then both printed side by side. The
 * payroll list instead loads the league teams one after another into side 1 and adds up their
 * roster slots. The league's salary rule decides in both salary reports whether stored or computed
 * amounts are used.
 */
#include "shell/menu_reports/player_value_reports.h"

#include "loading/team_load.h"
#include "postgame/leaders/rank_order.h"
#include "ratings/league_player_ratings.h"
#include "shell/menu_reports/ranked_players.h"
#include "shell/menu_reports/report_show.h"
#include "store/basics/line_writer.h"
#include "store/basics/numbers.h"
#include "store/formulas/side_value_tables.h"
#include "store/league/league_players.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/state/cursors.h"
#include "store/state/sides.h"
#include "teams/roster/roster_texts.h"

namespace zephra::shell {

namespace {

using store::LineWriter;

// The SalaryScale at which stored salaries are shown; with other settings the computed ones are.
constexpr int kRealSalaryScale = 1;

bool RealSalaries() { return store::League().LeagueRules.SalaryScale == kRealSalaryScale; }

// Each player's value, by player number from 1.
struct PlayerValues {
  std::vector<long long> Values;
  // The player number must be 1 or more and within Values; 0, the empty list entry, would wrap to
  // a huge index, so callers test for it first.
  long long Of(int player) const { return Values[static_cast<std::size_t>(player - 1)]; }
};

// Takes the player count from the loaded tables, so ReadLeaguePlayers must have run before.
PlayerValues ComputedValues(bool rating) {
  PlayerValues values;
  const int count = store::PlayerTables().LeaguePlayerCount;
  values.Values.reserve(static_cast<std::size_t>(count));
  for (int n = 1; n <= count; ++n) {
    const ratings::PlayerValues v = ratings::LeaguePlayerValues(n);
    values.Values.push_back(rating ? v.Rating : v.Salary);
  }
  return values;
}

// The batters' and the pitchers' lists: a player of team 0 or 81..200 is
// in neither, but for the free agents (99); more than two real pitching
// games make a pitcher.
struct PlayerLists {
  std::vector<int> Batters, Pitchers;
};

PlayerLists Lists(int ranks, const PlayerValues& values) {
  const store::LeaguePlayerTables& tables = store::PlayerTables();
  PlayerLists lists;
  // Both lists span the whole player count: player n goes to index n-1 of one list and leaves a 0
  // there in the other.
  lists.Batters.assign(static_cast<std::size_t>(tables.LeaguePlayerCount), 0);
  lists.Pitchers = lists.Batters;
  for (int n = 1; n <= tables.LeaguePlayerCount; ++n) {
    const store::PlayerRecord& p = tables.Players[static_cast<std::size_t>(n - 1)];
    if (p.Team == 0 || (p.Team >= 81 && p.Team <= 200 && p.Team != store::kFreeAgentTeam)) continue;
    (p.Pitching[1].G > 2 ? lists.Pitchers : lists.Batters)[static_cast<std::size_t>(n - 1)] = n;
  }
  const auto value = [&values](int player) { return values.Of(player); };
  RankPlayers(lists.Batters, ranks, value);
  RankPlayers(lists.Pitchers, ranks, value);
  return lists;
}

std::string TeamText(int team) { return store::IsTeamNumber(team) ? store::Teams(team).Abbreviation.Str() : "FA"; }

// Fields of 3, 27 and 3 with single blanks between them take 35 columns; a 12-wide salary then
// ends at 47, short of the pitchers' half at column 66.
std::string Entry(int rank, int player, const std::string& value) {
  const store::PlayerRecord& p = store::PlayerTables().Players[static_cast<std::size_t>(player - 1)];
  return store::RightJustified(teams::SignedNumberText(rank), 3) + " " +
         store::LeftPadded(p.FirstName.Str() + " " + p.LastName.Str(), 27) + " " +
         store::RightJustified(TeamText(p.Team), 3) + value;
}

// What differs between the two rankings. Ranks sets both how deep the lists are sorted and how
// many lines are printed, so the unsorted rest is not shown.
struct Layout {
  int TitleColumn;
  const char* Title;
  const char* Batters;
  const char* Pitchers;
  int Ranks;
};

std::vector<std::string> Ranked(const Layout& layout, const PlayerValues& values,
                                std::string (*shown)(long long value)) {
  const PlayerLists lists = Lists(layout.Ranks, values);
  LineWriter out;
  out.TabTo(layout.TitleColumn);
  out.Line(layout.Title);
  out.EndLine();
  out.Write(layout.Batters);
  out.TabTo(66);
  out.Line(layout.Pitchers);
  const auto half = [&](const std::vector<int>& list, int rank) {
    // With fewer players than ranks the half stays blank, but its line is still written.
    if (rank > static_cast<int>(list.size())) return;
    const int player = list[static_cast<std::size_t>(rank - 1)];
    // Empty entries and values of 0 or less are left blank; the sort has put them behind the
    // positive ones, so no gap appears among the printed ranks.
    if (player > 0 && values.Of(player) > 0) out.Write(Entry(rank, player, shown(values.Of(player))));
  };
  for (int rank = 1; rank <= layout.Ranks; ++rank) {
    half(lists.Batters, rank);
    out.TabTo(66);
    half(lists.Pitchers, rank);
    out.EndLine();
  }
  return out.Lines();
}

}  // namespace

// The value counts tenths: 873 is shown as 87.3 and 1000 as 100.0.
std::string RatingText(long long rating) {
  return store::RightJustified(store::FormatNumber(static_cast<double>(rating) / 10.0, "###0.0"), 8);
}

std::string SalaryText(long long amount) {
  return store::RightJustified(store::FormatNumber(static_cast<double>(amount), "###,###,###"), 12);
}

std::vector<std::string> TopPlayerRatingLines() {
  const store::SideCursor side(1);
  // The tables must be read before ComputedValues asks for the player count and values.
  store::ReadLeaguePlayers();
  std::vector<std::string> lines =
      Ranked({45, "        Player Ratings", "    Top Batter Ratings", "    Top Pitcher Ratings", 50},
             ComputedValues(true), RatingText);
  lines.emplace_back();
  lines.emplace_back("Note: The OQS Overall Player rating is for display and analysis purposes only and is");
  lines.emplace_back("not used in determining play results.");
  return lines;
}

std::vector<std::string> TopPlayerSalaryLines() {
  const store::SideCursor side(1);
  store::ReadLeaguePlayers();
  const Layout layout{41, "        Player Salaries", "    Top Batter Salaries", "    Top Pitcher Salaries", 100};
  if (!RealSalaries()) {
    PlayerValues values = ComputedValues(false);
    // Computed salaries count in units of 10,000: a value of 250 becomes 2,500,000 before it is
    // ranked and printed.
    for (long long& v : values.Values) v *= 10000;
    return Ranked(layout, values, SalaryText);
  }
  store::ReadLeaguePlayers2();
  PlayerValues values;
  // Position stands for the player number here, so Players2 must run parallel to Players and be at
  // least as long as the player count.
  for (const store::PlayerRecord2& p2 : store::PlayerTables().Players2) values.Values.push_back(p2.Salary);
  return Ranked(layout, values, SalaryText);
}

std::vector<std::string> LeagueSalaryReportLines() {
  const bool real = RealSalaries();
  struct TeamTotal {
    int Team;
    long long Total;
  };
  std::vector<TeamTotal> totals;
  for (const int team : store::kTeamNumbers) {
    if (store::Teams(team).InLeague != 1) continue;
    // Replaces what side 1 held, so a team's slots have to be added up before the next team is
    // loaded.
    loading::LoadTeam(team, 1);
    long long total = 0;
    for (int slot = 1; slot <= 100; ++slot) {
      const store::PlayerRecord& p = store::Sides().SidePlayers(1, slot);
      // Skips empty slots and slots whose player belongs to another team, so that they don't add
      // to this payroll.
      if (p.Team != team || p.PlayerId == 0) continue;
      total += real ? store::Sides().SidePlayers2(1, slot).Salary : store::ValueTables().PlayerSalaries(1, slot);
    }
    totals.push_back({team, total});
  }
  const auto at = [&totals](int i) -> TeamTotal& { return totals[static_cast<std::size_t>(i - 1)]; };
  // The sort works with positions from 1, which `at` maps to the vector; swapping when the later
  // total is larger puts the highest payroll first.
  postgame::ExchangeSort(
      static_cast<int>(totals.size()), [&](int i, int j) { return at(j).Total > at(i).Total; },
      [&](int i, int j) { std::swap(at(i), at(j)); });
  // Totals stay in their own unit and are scaled only for printing. Computed totals of 5000 and
  // 6001 average 5500.5, printed as 55,005,000; an integer division would lose the half.
  const double unit = real ? 1 : 10000;
  const auto amount = [](double value) {
    return store::RightJustified(store::FormatNumber(value, "###,###,###,##0"), 15);
  };
  LineWriter out;
  out.Line("League Salary Report");
  long long sum = 0;
  for (const TeamTotal& t : totals) {
    out.Line(store::Padded(store::Teams(t.Team).City) + " " + amount(static_cast<double>(t.Total) * unit));
    sum += t.Total;
  }
  // Without a league team the report is its title alone, and the average's division by zero is
  // avoided.
  if (!totals.empty()) {
    out.EndLine();
    out.Line("League Average  " + amount(static_cast<double>(sum) / static_cast<double>(totals.size()) * unit));
  }
  return out.Lines();
}

void TopSalariesClick() {
  // Shared state, so it is set before the lines are worked out.
  store::Cursor().StatSet = 1;
  ShowReportLines(TopPlayerSalaryLines(), "LEAGUE");
}

void TopRatingsClick() {
  store::Cursor().StatSet = 1;
  ShowReportLines(TopPlayerRatingLines(), "LEAGUE");
}

void SalaryReportClick() { ShowReportLines(LeagueSalaryReportLines(), "LEAGUE"); }

}  // namespace zephra::shell
