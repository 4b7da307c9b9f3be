/*
 * Builds the standings text from the teams' records and the schedule. The league's teams are
 * ranked once by percentage, and both the division blocks and the wild-card lists are picked out
 * of that ranking in order, so the first team found is the leader. The division pass also notes
 * the leaders and counts the divisions of each league; the wild-card pass reads both and must come
 * second. The finished lines go to the report file and back to the caller.
 */
#include "reports/website/web_standings.h"

#include <array>
#include <cstdlib>

#include "platform/text_helpers.h"
#include "reports/report_file_text.h"
#include "reports/standings_report.h"
#include "reports/state.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/basics/numbers.h"
#include "store/setup/setup_state.h"

namespace zephra::reports {

namespace {

// Divisions in print order: league 1's, then league 2's.
constexpr std::array<int, 12> kDivisionOrder{1, 2, 3, 4, 9, 10, 5, 6, 7, 8, 11, 12};

// A team's record as counted at the start of the build; pct stays 0 for a team that has not
// played.
struct Row {
  int team = 0;
  int w = 0;
  int l = 0;
  int r = 0;  // unplayed games
  double pct = 0;
};

// Text longer than the width is returned whole, which pushes the rest of the line to the right but
// loses no digits.
std::string Right(std::string_view text, int width) {
  return text.size() >= static_cast<std::size_t>(width) ? std::string(text)
                                                         : std::string(static_cast<std::size_t>(width) - text.size(), ' ') + std::string(text);
}
std::string Right(int n, int width) { return Right(std::to_string(n), width); }
// The width is raised to the number's own length because Padded would otherwise cut it: 120 in
// width 2 stays "120".
std::string Left(int n, int width) { return platform::Padded(std::to_string(n), std::max<std::size_t>(static_cast<std::size_t>(width), std::to_string(n).size())); }
std::string Pct(const Row& row) { return Right(store::FormatNumber(row.pct, "#.000"), 5); }
// Columns count from 1, so PadTo(line, 20) leaves 19 characters and the next text starts in column
// 20. Longer text is not cut.
std::string PadTo(std::string text, int column) {
  if (text.size() < static_cast<std::size_t>(column - 1)) text.resize(static_cast<std::size_t>(column - 1), ' ');
  return text;
}

// Choices 1 to 3 wait until the leader has played a quarter, half or three quarters of the season,
// taken as games played plus games left. For 162 games choice 1 starts at game 41, since 0.25 *
// 162 is 40.5.
bool ShowsElimination(const Row& leader) {
  const int played = leader.w + leader.l;
  const int season = played + leader.r;
  switch (store::Setup().StandingsMagicChoice) {
    case 1: return played >= 0.25 * season;
    case 2: return played >= 0.5 * season;
    case 3: return played >= 0.75 * season;
    case 4: return true;
    default: return false;
  }
}

std::string Figures(const StandingsFigures& f) {
  std::string s = Right(f.TenW, 3) + "-" + Left(f.TenL, 3);
  const int size = std::abs(f.Streak);
  if (f.Streak == 0) {
    s += "    ";
  } else {
    // Streaks below 100 fill four characters, like the blanks for none: 5 wins give " W5 " and 12
    // losses "L12 ".
    s += (size < 10 ? " " : "") + std::string(f.Streak > 0 ? "W" : "L") + Left(size, 2) + (size >= 10 ? " " : "");
  }
  s += Right(f.Runs, 4) + Right(f.Allowed, 5);
  s += Right(f.HomeW, 5) + "-" + Left(f.HomeL, 4);
  s += Right(f.RoadW, 3) + "-" + Left(f.RoadL, 3);
  s += Right(f.DivisionW, 4) + "-" + Left(f.DivisionL, 4);
  s += Right(f.VsLeftW, 3) + "-" + Left(f.VsLeftL, 4);
  s += Right(f.VsRightW, 3) + "-" + Left(f.VsRightL, 4);
  s += Right(f.OneRunW, 3) + "-" + Left(f.OneRunL, 4);
  s += Right(f.ExtraW, 3) + "-" + std::to_string(f.ExtraL);
  return s;
}

// Needs at least one row, sorted best first, because the front row is taken as the leader without
// a check.
void Division(std::vector<std::string>& lines, int division, const std::vector<Row>& rows) {
  const store::LeagueRulesRecord& rules = store::League().LeagueRules;
  const Row& leader = rows.front();
  const bool showE = ShowsElimination(leader);
  std::string heading = PadTo("  " + rules.DivisionNames[division].Str().substr(0, 13), 20) + "  W   L   Pct    GB";
  if (showE) heading += "   E# ";
  lines.push_back(heading + "  L10  Stk Runs  Opp   Home    Road     Div     vsL     vsR    1Run     EI");
  // The rival: the other team that can still win the most.
  const Row* rival = nullptr;
  int best = 0;
  for (std::size_t i = 1; i < rows.size(); ++i) {
    // On equal possible wins the earlier row stays the rival, which is the one ranked higher.
    if (rows[i].r + rows[i].w > best) {
      rival = &rows[i];
      best = rows[i].r + rows[i].w;
    }
  }
  // The leader's wins plus the rival's losses still needed to decide the division. A leader at
  // 90-60 with 12 left and a rival with 70 losses gives 12 + 60 + 1 - 70 = 3. Without a rival the
  // result is at least 1, so the "x-" mark does not appear.
  const int magic = leader.r + leader.l + 1 - (rival == nullptr ? 0 : rival->l);
  const int d = leader.w - leader.l;
  for (const Row& row : rows) {
    // Compares addresses, which works because the loop takes rows by reference; a copied row would
    // not match the leader.
    const bool isLeader = &row == &leader;
    // Half the difference in games over .500: 90-60 against 86-63 is (30 - 23) / 2 = 3.5. As the
    // ranking goes by percentage, a 2-0 leader over a 10-5 team gives -1.5.
    const double gb = (d - (row.w - row.l)) / 2.0;
    const store::TeamRecord& t = store::Teams(row.team);
    std::string line = std::string(isLeader && magic <= 0 ? "x-" : "  ") + store::Padded(t.City);
    line = PadTo(line, 20) + Right(row.w, 3);
    line = PadTo(line, 24) + Right(row.l, 4) + Pct(row);
    line += gb == 0 ? "     -" : Right(store::FormatNumber(gb, "##0.0"), 6);
    // Each outcome takes five characters and a blank, matching the six of the "E#" heading.
    if (showE) {
      if (isLeader) {
        line += "    -";
      } else {
        const int e = EliminationNumber(leader.r, row.r, gb);
        line += e > 0 ? Right(e, 5) : "    E";
      }
      line += " ";
    }
    lines.push_back(line + Figures(FiguresOf(row.team)));
  }
}

void WildCards(std::vector<std::string>& lines, int league, const std::vector<Row>& ranked, const std::vector<bool>& leaders) {
  const store::LeagueRulesRecord& rules = store::League().LeagueRules;
  lines.emplace_back();
  if (league == 1) lines.emplace_back("  Wild Card Standings");
  const std::string name = store::Padded(league == 1 ? rules.League1Name : rules.League2Name);
  lines.push_back(PadTo("  " + name.substr(0, 13), 17) + "    W   L   Pct    GB ");
  const Row* first = nullptr;
  for (const Row& row : ranked) {
    if (store::TeamLeagueByNumber(row.team) != league || leaders[static_cast<std::size_t>(row.team)]) continue;
    // The best team that leads no division becomes the mark from which the others' games behind
    // are counted.
    if (first == nullptr) first = &row;
    const double gb = ((first->w - first->l) - (row.w - row.l)) / 2.0;
    std::string line = "  " + store::Padded(store::Teams(row.team).City);
    line = PadTo(line, 19) + Right(store::FormatNumber(row.w, "##0"), 3);
    line = PadTo(line, 23) + Right(store::FormatNumber(row.l, "##0"), 3);
    line = PadTo(line, 27) + Pct(row);
    line = PadTo(line, 33) + (gb == 0 ? "    -" : Right(store::FormatNumber(gb, "##0.0"), 5));
    lines.push_back(line);
  }
}

}  // namespace

std::vector<std::string> BuildWebStandings() {
  const store::LeagueTables& league = store::League();
  std::vector<int> remaining(store::kMaxTeamNumber + 1, 0);
  for (int n = 1; n <= league.ScheduleCount; ++n) {
    const store::ScheduleRecord& game = league.Schedule[n];
    if (!store::HasStatus(game, 'U')) continue;
    // A side without a real team number is passed over, as the number is used as an index.
    if (store::IsTeamNumber(game.VisitorTeam)) ++remaining[game.VisitorTeam];
    if (store::IsTeamNumber(game.HomeTeam)) ++remaining[game.HomeTeam];
  }
  std::vector<Row> ranked;
  for (int team : store::kTeamNumbers) {
    const store::TeamRecord& t = store::Teams(team);
    if (t.InLeague != 1) continue;
    Row row{team, t.Wins, t.Losses, remaining[static_cast<std::size_t>(team)], 0};
    if (row.w + row.l > 0) row.pct = static_cast<double>(row.w) / (row.w + row.l);
    ranked.push_back(row);
  }
  // The exchange sort the standings have always used, highest first.
  for (std::size_t i = 0; i < ranked.size(); ++i) {
    for (std::size_t j = i; j < ranked.size(); ++j) {
      // Ties are not swapped directly, yet a swap with a third team can reverse them. The
      // resulting order also decides which of two tied teams leads its division, so another sort
      // could change the leader.
      if (ranked[i].pct < ranked[j].pct) std::swap(ranked[i], ranked[j]);
    }
  }
  std::vector<std::string> lines;
  std::vector<bool> leaders(store::kMaxTeamNumber + 1, false);
  std::array<int, 3> present{};
  const store::LeagueRulesRecord& rules = store::League().LeagueRules;
  for (int division : kDivisionOrder) {
    std::vector<Row> rows;
    for (const Row& row : ranked) {
      if (store::TeamDivision(row.team) == division) rows.push_back(row);
    }
    if (rows.empty()) continue;
    const int leagueOf = store::DivisionLeague(division);
    // The league name goes above the first division found for that league. This relies on
    // kDivisionOrder keeping a league's divisions together.
    if (present[static_cast<std::size_t>(leagueOf)] == 0 && leagueOf == 1) {
      lines.push_back("  " + store::Padded(rules.League1Name));
    } else if (present[static_cast<std::size_t>(leagueOf)] == 0) {
      lines.emplace_back();
      lines.push_back("  " + store::Padded(rules.League2Name));
    } else {
      lines.emplace_back();
    }
    ++present[static_cast<std::size_t>(leagueOf)];
    leaders[static_cast<std::size_t>(rows.front().team)] = true;
    Division(lines, division, rows);
  }
  for (int leagueOf = 1; leagueOf <= 2; ++leagueOf) {
    // With a single division the list would just repeat that division without its leader, so two
    // are required.
    if (present[static_cast<std::size_t>(leagueOf)] >= 2) WildCards(lines, leagueOf, ranked, leaders);
  }
  WriteReportFile(lines);
  Report().ReportKind = "STANDINGS";
  return lines;
}

}  // namespace zephra::reports
