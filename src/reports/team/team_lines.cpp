/*
 * Holds the rules the team reports share: which players belong, how innings and averages are
 * figured, how text is padded. PartialOfListedPlayer reads side 1, so the team must be loaded
 * there; ShownStatSet depends on the league rules.
 */
#include "reports/team/team_lines.h"

#include <cmath>

#include "store/league/league_tables.h"
#include "store/basics/numbers.h"
#include "store/state/sides.h"

namespace zephra::reports {

// Column 14 pads to 13 characters; a longer line stays as it is. `column` must be at least 1,
// since 0 would wrap to a huge width.
void PadTo(std::string& line, int column) {
  const auto width = static_cast<std::size_t>(column - 1);
  if (line.size() < width) line.append(width - line.size(), ' ');
}

std::string LastCommaFirst(const store::PlayerRecord& p) { return p.LastName.Str() + "," + p.FirstName.Str(); }

std::string SumText(double sum) {
  if (sum == std::floor(sum)) return std::to_string(static_cast<long long>(sum));
  return store::FormatNumber(sum, "0.0##");
}

double InningsNumber(int outs) {
  const long long whole = store::Int(outs / 3.0);
  return static_cast<double>(whole) + static_cast<double>(outs - 3 * whole) / 10;
}

// 3 earned runs in 20 outs give 27 / 6.667 = 4.05.
double EarnedRunAverage(const store::PitchingStatLine& line) {
  return line.Outs > 0 ? line.ER * 9 / (line.Outs / 3.0) : 0;
}

// The override also turns the playoff choice 3 into 2.
int ShownStatSet(int choice) { return store::League().LeagueRules.HideRealStats == 1 ? 2 : choice; }

bool ReportsPlayer(const store::PlayerRecord& p, int team, int statSet) {
  if (p.Team == team) return true;
  return statSet != 1 && p.Team == team + 100;
}

bool PartialOfListedPlayer(int slot, int team) {
  const store::PlayerRecord& p = store::Sides().SidePlayers(1, slot);
  if (p.Team != team + 100) return false;
  for (int other = 1; other <= store::kRosterSlots; ++other) {
    const store::PlayerRecord& q = store::Sides().SidePlayers(1, other);
    if (other != slot && q.Team == team && q.LastName == p.LastName && q.FirstName == p.FirstName) return true;
  }
  return false;
}

int PrimaryPosition(const store::PlayerRecord& p) {
  int best = 10;
  int most = 0;
  for (int position = 1; position <= 9; ++position) {
    // Strictly greater, so 40 games each at 3 and 7 give 3.
    if (p.Fielding(position, 1).G > most) {
      most = p.Fielding(position, 1).G;
      best = position;
    }
  }
  return best;
}

}  // namespace zephra::reports
