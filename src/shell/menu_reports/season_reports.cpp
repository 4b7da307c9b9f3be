/*
 * Builds two reports from the replay season's figures. The streak report ranks two copies of one
 * player list, by current and by longest streak, and prints them side by side. The manager report
 * collects the in-league teams once, then sorts and prints that same list twice: by record with a
 * bonus for beating expectations, and by the gap to expectations alone. The click functions pass
 * the lines to ShowReportLines with the kind each report needs.
 */
#include "shell/menu_reports/season_reports.h"

#include "postgame/leaders/rank_order.h"
#include "shell/menu_reports/ranked_players.h"
#include "shell/menu_reports/report_show.h"
#include "shell/snapshot/players/opening_snapshot.h"
#include "store/basics/line_writer.h"
#include "store/basics/numbers.h"
#include "store/league/league_players.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "teams/roster/roster_texts.h"

namespace zephra::shell {

namespace {

using store::LineWriter;
using store::RightJustified;

constexpr int kStreakRanks = 50;
// Index of the replay season's figures in the batting and pitching arrays used here.
constexpr int kReplay = 2;

// Player numbers start at 1, so 0, the empty entry, must be caught before the call.
const store::PlayerRecord& Player(int n) { return store::PlayerTables().Players[static_cast<std::size_t>(n - 1)]; }

std::string Names(int rank, const store::PlayerRecord& p) {
  return RightJustified(teams::SignedNumberText(rank), 3) + " " + p.FirstName.Str() + " " + p.LastName.Str();
}

// A team not shown still takes three blanks, which keeps the streak behind it in its column.
std::string Abbreviation(int team, bool shown) {
  return RightJustified(shown ? store::Teams(team).Abbreviation.Str() : "", 3);
}

// A team without games keeps the zeros for its percentage, expectation and score.
struct ManagedTeam {
  int Team = 0;
  int W = 0, L = 0;
  double Pct = 0, Expected = 0, Score = 0;
};

// Leaves the line open: the caller adds the percentage and ends it.
void TeamLine(LineWriter& out, int k, const ManagedTeam& t) {
  const store::TeamRecord& team = store::Teams(t.Team);
  out.Write(RightJustified(std::to_string(k), 2) + " " + store::Padded(team.ManagerName) + " " +
            store::Padded(team.City));
  out.TabTo(41);
  // A percentage below 1 has no leading digit: one more blank ends it in
  // the same column as a 1.000.
  out.Write(RightJustified(std::to_string(t.W), 3) + " " + RightJustified(std::to_string(t.L), 3) + "  " +
            (t.L > 0 ? " " : ""));
}

// Highest key first. The key is worked out again at each comparison, so it should stay cheap and
// free of side effects.
void SortBy(std::vector<ManagedTeam>& list, double (*key)(const ManagedTeam&)) {
  const auto at = [&list](int i) -> ManagedTeam& { return list[static_cast<std::size_t>(i - 1)]; };
  postgame::ExchangeSort(
      static_cast<int>(list.size()), [&](int i, int j) { return key(at(j)) > key(at(i)); },
      [&](int i, int j) { std::swap(at(i), at(j)); });
}

}  // namespace

std::vector<std::string> HittingStreaksLines() {
  store::ReadLeaguePlayers();
  const int count = store::PlayerTables().LeaguePlayerCount;
  std::vector<int> current(static_cast<std::size_t>(count), 0);
  for (int n = 1; n <= count; ++n)
    if (store::IsTeamNumber(Player(n).Team)) current[static_cast<std::size_t>(n - 1)] = n;
  // Copied before the first ranking, because RankPlayers reorders its list in place.
  std::vector<int> longest = current;
  RankPlayers(current, kStreakRanks, [](int n) { return Player(n).BattingExtra[kReplay].HitStreak; });
  RankPlayers(longest, kStreakRanks, [](int n) { return Player(n).BattingExtra[kReplay].LongHitStreak; });
  LineWriter out;
  out.TabTo(33);
  out.Line(" Hitting Streaks");
  out.EndLine();
  out.Write("    Current Streaks");
  out.TabTo(41);
  out.Line("    Longest Streaks");
  const auto at = [count](const std::vector<int>& list, int rank) {
    // A league with fewer than 50 players yields 0 for the missing ranks, which prints as blank
    // instead of reading past the list.
    return rank <= count ? list[static_cast<std::size_t>(rank - 1)] : 0;
  };
  for (int rank = 1; rank <= kStreakRanks; ++rank) {
    const int now = at(current, rank);
    // Players without a current streak may fill the lower ranks; they are left blank, and the
    // right half of the line is still printed.
    if (now > 0 && Player(now).BattingExtra[kReplay].HitStreak != 0) {
      const store::PlayerRecord& p = Player(now);
      out.Write(Names(rank, p));
      out.TabTo(31);
      out.Write(Abbreviation(p.Team, p.Team <= 80) + RightJustified(std::to_string(p.BattingExtra[kReplay].HitStreak), 4));
    }
    out.TabTo(41);
    const int best = at(longest, rank);
    if (best > 0 && Player(best).BattingExtra[kReplay].LongHitStreak != 0) {
      const store::PlayerRecord& p = Player(best);
      out.Write(Names(rank, p));
      out.TabTo(72);
      out.Write(Abbreviation(p.Team, true) + RightJustified(std::to_string(p.BattingExtra[kReplay].LongHitStreak), 4));
    }
    out.EndLine();
  }
  return out.Lines();
}

std::vector<std::string> ManagerOfTheYearLines() {
  std::vector<ManagedTeam> list;
  for (const int number : store::kTeamNumbers) {
    const store::TeamRecord& team = store::Teams(number);
    if (team.InLeague != 1) continue;
    ManagedTeam t;
    t.Team = number;
    t.W = team.Wins;
    t.L = team.Losses;
    // Before the first game there is nothing to divide by.
    if (t.W + t.L > 0) {
      t.Pct = static_cast<double>(t.W) / (t.W + t.L);
      t.Expected = ExpectedPercentage(team.BattingTotals[kReplay].R, team.PitchingTotals[kReplay].R);
      // Half of the gap to the expectation counts as a bonus. A 90-72 team plays .556; if its runs
      // promise .500, the score is about .028.
      t.Score = (t.Pct - t.Expected) * 0.5;
    }
    list.push_back(t);
  }
  // A win adds as much as a thousandth of percentage. The 90-72 team with a .500 expectation gets
  // (.5556 + .0278) * 1000 + 90, about 673.3.
  SortBy(list, [](const ManagedTeam& t) { return (t.Pct + t.Score) * 1000 + t.W; });
  LineWriter out;
  out.Write("Manager Of The Year");
  out.TabTo(25);
  out.Write("Team");
  out.TabTo(41);
  out.Line("  W   L    Pct");
  for (std::size_t k = 0; k < list.size(); ++k) {
    TeamLine(out, static_cast<int>(k + 1), list[k]);
    // A team that has not played shows its 0-0 without a percentage.
    if (list[k].W + list[k].L != 0) out.Write(store::FormatNumber(list[k].Pct, "#.000"));
    out.EndLine();
  }
  out.EndLine();
  // Reorders the list the first table was printed from, so that table must be written by now. Here
  // the full gap counts and wins play no part.
  SortBy(list, [](const ManagedTeam& t) { return t.Pct - t.Expected; });
  out.Write("Exceeded Expectations");
  out.TabTo(25);
  out.Write("Team");
  out.TabTo(41);
  out.Line("  W   L    Pct   Expected");
  for (std::size_t k = 0; k < list.size(); ++k) {
    const ManagedTeam& t = list[k];
    const double games = t.W + t.L;
    TeamLine(out, static_cast<int>(k + 1), t);
    // The expectation is turned into wins and losses over the games played, rounded by adding a
    // half. With 162 games and .5216, 84.4992 becomes 84 wins and 77.5008 becomes 78 losses.
    out.Line(store::FormatNumber(t.Pct, "#.000") + "   " +
             RightJustified(std::to_string(store::Int(games * t.Expected + 0.5)), 3) + " " +
             RightJustified(std::to_string(store::Int(games - games * t.Expected + 0.5)), 3) + " ");
  }
  return out.Lines();
}

void HittingStreaksClick() { ShowReportLines(HittingStreaksLines(), "LEAGUE"); }
void ManagerOfTheYearClick() { ShowReportLines(ManagerOfTheYearLines(), "MANAGER-OF-YEAR"); }

}  // namespace zephra::shell
