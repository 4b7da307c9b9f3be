/*
 * Builds fielding lines position by position from the players loaded in side 1, so that side has
 * to hold the current team first. For each position it gathers one set of counts per roster slot,
 * orders them by percentage and formats them under a heading whose columns depend on the position.
 * The stat set picks the source of the counts: 3 reads the playoff tables, 1 and 2 the player
 * records.
 */
#include "reports/team/fielding_report.h"

#include <utility>

#include "narration/state.h"
#include "platform/text_helpers.h"
#include "reports/leader_boards/leader_rows.h"
#include "reports/team/team_lines.h"
#include "store/state/cursors.h"
#include "store/league/teams/league_teams.h"
#include "store/basics/numbers.h"
#include "store/state/sides.h"
#include "store/stats/fielding_run_value.h"
#include "store/stats/run_estimate_table.h"

namespace zephra::reports {

namespace {

constexpr int kCatcher = 2;
constexpr int kReplay = 2;
// Ten columns of six characters, in the order in which PlayerLine writes its ten counts; a column
// moved here has to move there too.
constexpr char kCommonHeading[] = "     G    GS   Inn    PO   AST     E    DP    TP Great  Poor";

bool Outfield(int position) { return position >= 7 && position <= 9; }

std::string Heading(int position) {
  std::string line = "Fielding:" + narration::Names().PositionAbbreviations[position];
  PadTo(line, 22);
  line += kCommonHeading;
  if (position == kCatcher) return line + "    RS    PB    PCT";
  if (Outfield(position)) return line + "   Rob    RS    PCT";
  return line + "    RS    PCT";
}

// The counts of one player at one position in the stat set.
struct Fielded {
  int Slot = 0;
  store::FieldingStatLine Line;
  int Innings = 0;
  int Poor = 0;
  int PassedBalls = 0;
  double Percentage = 0;
};

Fielded FieldedAt(int slot, int position, int statSet) {
  const store::PlayerRecord& p = store::Sides().SidePlayers(1, slot);
  const store::PlayerRecord2& p2 = store::Sides().SidePlayers2(1, slot);
  const store::PlayoffStatsRecord& po = store::Sides().SidePlayoffStats(1, slot);
  Fielded f;
  f.Slot = slot;
  if (statSet == 3) {
    f.Line = po.PlayoffFielding[position];
    f.Line.GS = f.Line.G;
    // The playoff table counts outs; innings are whole thirds of them.
    f.Innings = static_cast<int>(store::Int(po.PlayoffOutsAtPosition[position] / 3.0));
    f.Poor = po.PlayoffPoorPlays[position];
    f.PassedBalls = po.PlayoffPassedBalls;
  } else {
    f.Line = p.Fielding(position, statSet);
    f.PassedBalls = p.PassedBalls[statSet];
    if (statSet == 1) {
      // Set 1 shows no great or poor plays: Great is cleared here and Poor keeps its initial 0.
      f.Line.Great = 0;
      f.Innings = p.InningsAtPosition[position];
    } else {
      f.Innings = static_cast<int>(store::Int(p2.OutsAtPosition(position, kReplay) / 3.0));
      f.Poor = p2.PoorPlays(position, kReplay);
    }
  }
  // With 200 putouts, 30 assists and 10 errors the percentage is 230 / 240 = .958. A player
  // without a chance gets 0 and so sorts to the bottom.
  const int chances = f.Line.PO + f.Line.A + f.Line.E;
  f.Percentage = chances > 0 ? static_cast<double>(f.Line.PO + f.Line.A) / chances : 0;
  return f;
}

// Turns the fielding value into a rate per out, takes off the league's rate and scales back by the
// outs. A value of 12 over 3000 outs is .004; against a baseline of .003 that saves 3 runs. With
// no outs the division is skipped and the result is 0. The outs are those of the replay set,
// whatever set is shown.
double RunsSaved(int slot, int position, double baseline) {
  const store::PlayerRecord& p = store::Sides().SidePlayers(1, slot);
  const store::PlayerRecord2& p2 = store::Sides().SidePlayers2(1, slot);
  const int outs = p2.OutsAtPosition(position, kReplay);
  double value = store::FieldingRunValue(p, p2, position, store::RunEstimates().Weights);
  if (outs > 0) value /= outs;
  return outs * (value - baseline);
}

std::string Number(long long value, int width) { return RightIn(" " + std::to_string(value), width); }

std::string PlayerLine(const Fielded& f, int position, int statSet, double baseline) {
  const store::PlayerRecord& p = store::Sides().SidePlayers(1, f.Slot);
  std::string line = LastCommaFirst(p).substr(0, 20);
  PadTo(line, 22);
  const store::FieldingStatLine& l = f.Line;
  for (const int value : {static_cast<int>(l.G), static_cast<int>(l.GS), f.Innings, static_cast<int>(l.PO),
                          static_cast<int>(l.A), static_cast<int>(l.E), static_cast<int>(l.DP), static_cast<int>(l.TP),
                          static_cast<int>(l.Great), f.Poor}) {
    line += Number(value, 6);
  }
  const bool replay = statSet == kReplay;
  if (Outfield(position)) {
    line += replay ? Number(store::Sides().SidePlayers2(1, f.Slot).HomeRunsRobbed(position, kReplay), 6) : std::string(7, ' ');
  }
  const double saved = RunsSaved(f.Slot, position, baseline);
  // Adding one half before taking the whole number rounds to the nearest run: 2.6 becomes 3.1 and
  // prints as 3.
  line += replay ? Number(store::Int(saved + 0.5), 6) : std::string(7, ' ');
  if (position == kCatcher) line += Number(f.PassedBalls, 5) + " ";
  return line + RightIn(store::FormatNumber(f.Percentage, "#.000"), 7);
}

}  // namespace

void DisplayFielding(std::vector<std::string>& out) {
  const int team = store::Cursor().CurrentTeam;
  const int statSet = store::Cursor().StatSet;
  out.push_back(std::string(platform::Trimmed(store::Teams(team).City.Str())) + " Fielding");
  out.emplace_back();
  for (int position = 1; position <= 9; ++position) {
    const double baseline = store::LeagueFieldingRate(store::RunEstimates(), position);
    out.push_back(Heading(position));
    std::vector<Fielded> players;
    for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
      if (!ReportsPlayer(store::Sides().SidePlayers(1, slot), team, statSet)) continue;
      Fielded f = FieldedAt(slot, position, statSet);
      // A player is listed under each position where he has games; a position without players
      // still gets its heading and blank line.
      if (f.Line.G > 0) players.push_back(f);
    }
    // The exchange sort: each place takes every later player with a higher
    // percentage in turn.
    for (std::size_t i = 0; i < players.size(); ++i) {
      for (std::size_t j = i + 1; j < players.size(); ++j) {
        // Equal percentages are not swapped with each other, yet they can change order: .950,
        // .950, .980 puts the third player first and the first one last.
        if (players[j].Percentage > players[i].Percentage) std::swap(players[i], players[j]);
      }
    }
    for (const Fielded& f : players) out.push_back(PlayerLine(f, position, statSet, baseline));
    out.emplace_back();
  }
}

}  // namespace zephra::reports
