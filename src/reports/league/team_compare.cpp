/*
 * Compares the teams of a league, a division or the whole league list in a grid of batting,
 * pitching or fielding figures. DISPLAYgrid marks the chosen teams, gathers each one's record into
 * raw counts, formats them through a table of columns, sorts the rows and works out a footer. The
 * grid stays in the shared state, where printing, sorting and the CSV output pick it up, so it
 * must be built before they have anything to show. Footer rates come from the summed counts, not
 * from averaging the teams' rates.
 */
#include "reports/league/team_compare.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "platform/text_helpers.h"
#include "postgame/playoffs/playoff_team_stats.h"
#include "reports/report_file_text.h"
#include "reports/report_router.h"
#include "reports/state.h"
#include "store/state/cursors.h"
#include "store/files/file_names.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/basics/numbers.h"
#include "store/records/record_file.h"
#include "store/setup/folders_state.h"
#include "store/setup/screen_state.h"
#include "store/state/sides.h"
#include "store/stats/teams/combo_tables.h"

namespace zephra::reports {

namespace {

constexpr char kPlayoffTeamFile[] = "TeamPlf";
// The division of each `LeagueList` entry from 3 on: league 1's, then league 2's.
constexpr std::array<int, 12> kEntryDivisions{1, 2, 3, 4, 9, 10, 5, 6, 7, 8, 11, 12};

// The raw counts of one team row (or of every row, for the footer).
struct Counts {
  // All members must remain doubles: Add walks the struct as a run of doubles whose length comes
  // from its size. A member of another type would upset the sums.
  double G = 0, AB = 0, H = 0, D = 0, T = 0, HR = 0, R = 0, RBI = 0, BB = 0, K = 0, HBP = 0, SH = 0, SF = 0;
  double SB = 0, CS = 0, Slams = 0, DP = 0, IBB = 0;
  // Batting+.
  double HL = 0, ABL = 0, HR_L = 0, HRR = 0, HRight = 0, ABR = 0;
  double HomeH = 0, HomeAB = 0, HomeHR = 0, PinchH = 0, PinchAB = 0, PinchHR = 0, ClutchH = 0, ClutchAB = 0, ClutchHR = 0;
  // Pitching.
  double CG = 0, Outs = 0, BF = 0, RA = 0, ER = 0, WP = 0, BK = 0, SV = 0, BS = 0;
  double StarterER = 0, StarterOuts = 0, RelieverER = 0, RelieverOuts = 0;
  // Fielding.
  double PO = 0, A = 0, OfA = 0, E = 0, FDP = 0, TP = 0, Great = 0, Poor = 0, PB = 0, SBA = 0, CSA = 0;

  void Add(const Counts& o) {
    double* a = &G;
    const double* b = &o.G;
    for (std::size_t i = 0; i < sizeof(Counts) / sizeof(double); ++i) a[i] += b[i];
  }
};

// A team without at-bats or chances shows 0 instead of dividing by zero.
double Ratio(double a, double b) { return b == 0 ? 0 : a / b; }
std::string Fmt(double v, const char* pattern) { return store::FormatNumber(v, pattern); }
// Drops the fraction, so 12.9 gives "12".
std::string Num(double v) { return std::to_string(static_cast<long long>(v)); }
// Works in innings, three outs each: 30 earned runs in 270 outs are 270 / 90 = 3.00. Without outs
// the divisor is 1, so 2 earned runs show as 18.00; the footer's version gives 0 there.
double Era(double er, double outs) { return er * 9 / (outs / 3 == 0 ? 1 : outs / 3); }
double Obp(const Counts& c) { return Ratio(c.H + c.HBP + c.BB, c.AB + c.BB + c.SF + c.HBP); }
// H already holds each extra-base hit once, so a double adds 1 more base, a triple 2 and a homer
// 3. Ten hits with 2 doubles, 1 triple and 1 homer make 10 + 2 + 2 + 3 = 17 bases.
double Slg(const Counts& c) { return Ratio(c.H + c.D + 2 * c.T + 3 * c.HR, c.AB); }

// One column of a grid. PrintWidth picks the printed width from the trimmed header, so renaming a
// column can change its width in the report.
struct Column {
  const char* Header;
  double Width;  // fraction of the grid width; negative: hidden for real statistics
  std::string (*Value)(const Counts&, bool real);
};

// Gives the footer of a column that cannot be summed, computed afresh from the totals. No value
// tells the caller to sum or average the cells instead, while an empty string leaves the footer
// cell blank. The `total` flag matters only for the innings.
std::optional<std::string> FooterOf(const std::string& key, const Counts& c, bool pitching, int teams, bool total) {
  if (key == "AVG") return Fmt(Ratio(c.H, c.AB), "#.000");
  if (key == "OB") {
    // Pitching divides by batters faced less sacrifice hits; batting builds its divisor from
    // at-bats, walks, sacrifice flies and hit batsmen.
    return pitching ? Fmt(Ratio(c.H + c.BB + c.HBP, c.BF - c.SH), "#.000")
                    : Fmt(Ratio(c.H + c.HBP + c.BB, c.SF + c.BB + c.AB + c.HBP), "#.000");
  }
  if (key == "SLG") return Fmt(Slg(c), "#.000");
  if (key == "OPS") {
    // Reads the on-base figure back from its text, so it enters the sum already rounded to three
    // decimals; slugging is added unrounded.
    const double ob = store::Val(*FooterOf("OB", c, pitching, teams, total));
    return Fmt(ob + Ratio(3 * c.HR + 2 * c.T + c.D + c.H, c.AB), "##.000");
  }
  // The factor 27 is nine innings of three outs, which allows a division by outs directly: 30
  // earned runs in 270 outs give 810 / 270 = 3.00.
  if (key == "ERA") return Fmt(Ratio(c.ER * 27, c.Outs), "#0.00");
  if (key == "ERA-SP") return Fmt(Ratio(c.StarterER * 27, c.StarterOuts), "#0.00");
  if (key == "ERA-RP") return Fmt(Ratio(c.RelieverER * 27, c.RelieverOuts), "#0.00");
  if (key == "PCT") {
    const double tc = c.PO + c.A + c.E;
    return Fmt(Ratio(tc - c.E, tc), "#.000");
  }
  if (key == "SB%") {
    // Serves two grids: batting fills SB and CS, fielding fills SBA and CSA, and the pair not in
    // use is 0.
    const double sb = c.SB + c.SBA;
    const double cs = c.CS + c.CSA;
    return Fmt(Ratio(100 * sb, sb + cs), "##0.0");
  }
  // Whole innings only: 4300 outs total 1433 innings, and the average over 10 teams is 143.
  if (key == "IP") return Num(std::floor(total ? c.Outs / 3 : c.Outs / 3 / (teams == 0 ? 1 : teams)));
  if (key.empty()) return std::string();
  return std::nullopt;
}

// clang-format off
const std::vector<Column> kBatting = {
    {"      G", 0.041, [](const Counts& c, bool) { return Num(c.G); }},
    {"     AB", 0.041, [](const Counts& c, bool) { return Num(c.AB); }},
    {"       H", 0.041, [](const Counts& c, bool) { return Num(c.H); }},
    {"   2B", 0.031, [](const Counts& c, bool) { return Num(c.D); }},
    {"   3B", 0.031, [](const Counts& c, bool) { return Num(c.T); }},
    {"  HR", 0.031, [](const Counts& c, bool) { return Num(c.HR); }},
    {"  Runs", 0.041, [](const Counts& c, bool) { return Num(c.R); }},
    {"    RBI", 0.041, [](const Counts& c, bool) { return Num(c.RBI); }},
    {"     BB", 0.041, [](const Counts& c, bool) { return Num(c.BB); }},
    {"      K", 0.041, [](const Counts& c, bool) { return Num(c.K); }},
    {"HBP", 0.031, [](const Counts& c, bool) { return Num(c.HBP); }},
    {"  SH", 0.031, [](const Counts& c, bool) { return Num(c.SH); }},
    {"   SF", 0.031, [](const Counts& c, bool) { return Num(c.SF); }},
    {"  SB", 0.031, [](const Counts& c, bool) { return Num(c.SB); }},
    {"  CS", 0.031, [](const Counts& c, bool) { return Num(c.CS); }},
    {" SB%", 0.041, [](const Counts& c, bool) { return Fmt(Ratio(100 * c.SB, c.SB + c.CS), "##0.0"); }},
    {"Slams", 0.041, [](const Counts& c, bool) { return Num(c.Slams); }},
    {"    DP", 0.041, [](const Counts& c, bool) { return Num(c.DP); }},
    {"    Avg", 0.041, [](const Counts& c, bool) { return Fmt(Ratio(c.H, c.AB), ".##0"); }},
    {"     OB", 0.041, [](const Counts& c, bool) { return Fmt(Obp(c), ".##0"); }},
    {"    Slg", 0.041, [](const Counts& c, bool) { return Fmt(Slg(c), "#.##0"); }},
    {"   OPS", 0.041, [](const Counts& c, bool) { return Fmt(Obp(c) + Slg(c), "#.##0"); }},
};

// The order matters beyond looks: DISPLAYgrid treats columns 1 to 7 as averages, 8 as the blank
// divider and the rest as home run counts. Road figures have no count of their own and are the
// whole less the home part: 150 hits with 80 at home leave 70.
const std::vector<Column> kBattingPlus = {
    {"    Avg", 0.04, [](const Counts& c, bool) { return Fmt(Ratio(c.H, c.AB), "#.##0"); }},
    {"  Vs L", 0.04, [](const Counts& c, bool) { return Fmt(c.HL == 0 ? 0 : c.HL / c.ABL, "#.##0"); }},
    {"  Vs R", 0.04, [](const Counts& c, bool) { return Fmt(c.HRight == 0 ? 0 : c.HRight / c.ABR, "#.##0"); }},
    {" Home", 0.04, [](const Counts& c, bool) { return Fmt(Ratio(c.HomeH, c.HomeAB), "#.##0"); }},
    {"  Road", 0.04, [](const Counts& c, bool) { return Fmt(Ratio(c.H - c.HomeH, c.AB - c.HomeAB), "#.##0"); }},
    {" Pinch", 0.04, [](const Counts& c, bool) { return Fmt(Ratio(c.PinchH, c.PinchAB), "#.##0"); }},
    {"Clutch", 0.04, [](const Counts& c, bool) { return Fmt(Ratio(c.ClutchH, c.ClutchAB), "#.##0"); }},
    {"", 0.04, [](const Counts&, bool) { return std::string(); }},
    {"     HR", 0.04, [](const Counts& c, bool) { return Num(c.HR); }},
    {"  Vs L", 0.04, [](const Counts& c, bool) { return Num(c.HR_L); }},
    {"  Vs R", 0.04, [](const Counts& c, bool) { return Num(c.HRR); }},
    {" Home", 0.04, [](const Counts& c, bool) { return Num(c.HomeHR); }},
    {"  Road", 0.04, [](const Counts& c, bool) { return Num(c.HR - c.HomeHR); }},
    {" Pinch", 0.04, [](const Counts& c, bool) { return Num(c.PinchHR); }},
    {"Clutch", 0.04, [](const Counts& c, bool) { return Num(c.ClutchHR); }},
};

// Hits, at-bats and homers here are those of the opposing batters. The earned run average must
// remain column 23, counting the city as 0, because DISPLAYgrid sorts on that number.
const std::vector<Column> kPitching = {
    {"    G", 0.029, [](const Counts& c, bool) { return Num(c.G); }},
    {"  CG", 0.029, [](const Counts& c, bool) { return Num(c.CG); }},
    {"      IP", 0.041, [](const Counts& c, bool) { return Fmt(std::floor(c.Outs / 3), "###0"); }},
    {"     BF", 0.037, [](const Counts& c, bool) { return Num(c.BF); }},
    {"      H", 0.037, [](const Counts& c, bool) { return Num(c.H); }},
    {"      R", 0.037, [](const Counts& c, bool) { return Num(c.RA); }},
    {"    ER", 0.037, [](const Counts& c, bool) { return Num(c.ER); }},
    {"    HR", 0.037, [](const Counts& c, bool) { return Num(c.HR); }},
    {"    BB", 0.037, [](const Counts& c, bool) { return Num(c.BB); }},
    {" IBB", 0.029, [](const Counts& c, bool) { return Num(c.IBB); }},
    {"      K", 0.037, [](const Counts& c, bool) { return Num(c.K); }},
    {"HBP", 0.029, [](const Counts& c, bool) { return Num(c.HBP); }},
    {" WP", 0.029, [](const Counts& c, bool) { return Num(c.WP); }},
    {"  BK", 0.029, [](const Counts& c, bool) { return Num(c.BK); }},
    {"SH", 0.029, [](const Counts& c, bool) { return Num(c.SH); }},
    {"  SV", 0.029, [](const Counts& c, bool) { return Num(c.SV); }},
    {"  BS", 0.029, [](const Counts& c, bool) { return Num(c.BS); }},
    {"   Avg", 0.037, [](const Counts& c, bool) { return Fmt(Ratio(c.H, c.AB), ".##0"); }},
    {"    OB", 0.037, [](const Counts& c, bool) { return Fmt(Obp(c), ".##0"); }},
    {"    Slg", 0.037, [](const Counts& c, bool) { return Fmt(Slg(c), ".##0"); }},
    {"  ERA-SP", -0.057, [](const Counts& c, bool) { return Fmt(Era(c.StarterER, c.StarterOuts), "##0.00"); }},
    {" ERA-RP", -0.057, [](const Counts& c, bool) { return Fmt(Era(c.RelieverER, c.RelieverOuts), "##0.00"); }},
    {"    ERA", 0.042, [](const Counts& c, bool) { return Fmt(Era(c.ER, c.Outs), "##0.00"); }},
};

// SB and CS are the steals allowed and the runners caught, not the team's own running. Great and
// poor plays are left blank for real statistics.
const std::vector<Column> kFielding = {
    {"      G", 0.041, [](const Counts& c, bool) { return Num(c.G); }},
    {"    PO", 0.041, [](const Counts& c, bool) { return Num(c.PO); }},
    {"    Ast", 0.041, [](const Counts& c, bool) { return Num(c.A); }},
    {"    OfA", 0.041, [](const Counts& c, bool) { return Num(c.OfA); }},
    {"       E", 0.041, [](const Counts& c, bool) { return Num(c.E); }},
    {"     TC", 0.041, [](const Counts& c, bool) { return Num(c.PO + c.A + c.E); }},
    {"     DP", 0.041, [](const Counts& c, bool) { return Num(c.FDP); }},
    {"     TP", 0.041, [](const Counts& c, bool) { return Num(c.TP); }},
    {"  Great", 0.041, [](const Counts& c, bool real) { return real ? std::string() : Num(c.Great); }},
    {"   Poor", 0.041, [](const Counts& c, bool real) { return real ? std::string() : Num(c.Poor); }},
    {"     PB", 0.041, [](const Counts& c, bool) { return Num(c.PB); }},
    {"    SB", 0.041, [](const Counts& c, bool) { return Num(c.SBA); }},
    {"    CS", 0.041, [](const Counts& c, bool) { return Num(c.CSA); }},
    {"  SB%", 0.041, [](const Counts& c, bool) { return Fmt(Ratio(100 * c.SBA, c.SBA + c.CSA), "##0.0"); }},
    {"    Pct", 0.041, [](const Counts& c, bool) { const double tc = c.PO + c.A + c.E; return Fmt(Ratio(tc - c.E, tc), "#.##0"); }},
};
// clang-format on

const std::vector<Column>& ColumnsOf(CompareKind kind) {
  switch (kind) {
    case CompareKind::BattingPlus: return kBattingPlus;
    case CompareKind::Pitching: return kPitching;
    case CompareKind::Fielding: return kFielding;
    // Also covers CompareKind::Batting, which has no case of its own.
    default: return kBatting;
  }
}

void AddLine(Counts& c, const store::TeamBattingLine& l) {
  // Adds instead of assigning, so a caller can pass the lines for both sides of a split one after
  // the other and get their sum.
  c.AB += l.AB;
  c.H += l.H;
  c.D += l.Doubles;
  c.T += l.Triples;
  c.HR += l.HR;
  c.RBI += l.RBI;
  c.BB += l.BB;
  c.K += l.K;
  c.HBP += l.HBP;
  c.SH += l.SH;
  c.SF += l.SF;
  c.IBB += l.IBB;
}

// Counts out of range are reset in memory, as the grid has always done.
void RepairTeam(store::TeamRecord& t, int s) {
  if (t.RealWins < 0 || t.RealWins > 200) t.RealWins = 0;
  if (t.RealLosses < 0 || t.RealLosses > 200) t.RealLosses = 0;
  store::TeamBattingTotals& bt = t.BattingTotals[s];
  // The two counts are cleared together: one value out of range makes both 0, so the steal
  // percentage never mixes a repaired count with an old one.
  if (bt.SB < 0 || bt.SB > 999 || bt.CS < 0 || bt.CS > 999) bt.SB = bt.CS = 0;
  store::TeamPitchingTotals& pt = t.PitchingTotals[s];
  // The starter and reliever split counts only when its stamp is 99. Otherwise its four sums are
  // cleared and the stamp is set, so the next call leaves the split alone unless the starters'
  // earned runs are out of range.
  if (pt.StarterReliefStamp != 99 || pt.StarterER < 0 || pt.StarterER > 2000) {
    pt.StarterReliefStamp = 99;
    pt.StarterOuts = pt.StarterER = pt.RelieverOuts = pt.RelieverER = 0;
  }
}

// Fills only the counts its kind of grid needs and leaves the others 0, which the shared steal
// percentage in FooterOf relies on. `s` is the statistics set, 1 real or 2 replay, and `games` is
// passed in because its source differs for the playoffs.
Counts CountsOf(const store::TeamRecord& t, CompareKind kind, int s, int games) {
  Counts c;
  c.G = games;
  if (kind == CompareKind::Pitching) {
    AddLine(c, store::TeamOpponentBatting(t, 1, s));
    AddLine(c, store::TeamOpponentBatting(t, 2, s));
    const store::TeamPitchingTotals& p = t.PitchingTotals[s];
    c.CG = p.CG;
    c.Outs = p.Outs;
    c.BF = p.BF;
    c.RA = p.R;
    c.ER = p.ER;
    c.WP = p.WP;
    c.BK = p.BK;
    c.SV = p.Sv;
    // The max keeps the result from falling below 0: 40 chances with 30 saves leave 10, while 5
    // chances recorded with 8 saves leave 0.
    c.BS = std::max<int>(p.SvOpp, p.Sv) - p.Sv;
    c.StarterER = p.StarterER;
    c.StarterOuts = p.StarterOuts;
    c.RelieverER = p.RelieverER;
    c.RelieverOuts = p.RelieverOuts;
    return c;
  }
  if (kind == CompareKind::Fielding) {
    const store::TeamFieldingTotals& f = t.FieldingTotals[s];
    c.PO = f.PO;
    c.A = f.A;
    c.E = f.E;
    c.Great = f.GreatPlays;
    c.Poor = t.PitchingTotals[1].PoorPlays;
    c.OfA = t.OutfieldAssists[s];
    c.FDP = t.DoublePlays[s];
    c.TP = t.TriplePlays[s];
    c.PB = t.PassedBalls[s];
    c.SBA = t.StolenBasesAllowed[s];
    c.CSA = t.CaughtStealing[s];
    return c;
  }
  const store::TeamBattingLine& l = store::TeamBatting(t, 1, s);
  const store::TeamBattingLine& r = store::TeamBatting(t, 2, s);
  AddLine(c, l);
  AddLine(c, r);
  const store::TeamBattingTotals& bt = t.BattingTotals[s];
  c.R = bt.R;
  c.SB = bt.SB;
  c.CS = bt.CS;
  c.Slams = bt.GrandSlams;
  c.DP = bt.GIDP;
  // The two lines are summed above for the whole average and kept apart here for the "Vs L" and
  // "Vs R" columns.
  c.HL = l.H;
  c.ABL = l.AB;
  c.HR_L = l.HR;
  c.HRight = r.H;
  c.ABR = r.AB;
  c.HRR = r.HR;
  // The home, pinch and clutch lines are not indexed by statistics set, whereas the lines above
  // are. DISPLAYgrid holds "Batting+" to set 2.
  c.HomeH = t.HomeBatting.H;
  c.HomeAB = t.HomeBatting.AB;
  c.HomeHR = t.HomeBatting.HR;
  c.PinchH = t.PinchBatting.H;
  c.PinchAB = t.PinchBatting.AB;
  c.PinchHR = t.PinchBatting.HR;
  c.ClutchH = t.ClutchBatting.H;
  c.ClutchAB = t.ClutchBatting.AB;
  c.ClutchHR = t.ClutchBatting.HR;
  return c;
}

std::string CityOf(const store::TeamRecord& t) {
  std::string city = store::Padded(t.City);
  // The year and its blank put five characters before the city, which is why DISPLAYgrid cuts at
  // 20 instead of 15 when years are shown.
  if (store::Screen().ShowTeamYears) city = std::to_string(t.Season) + " " + city;
  return city;
}

// `TeamSelectFlags` for the `LeagueList` entry: every team, a league, or
// the ten teams of a division; teams outside the league unmarked.
void SelectTeams(int entry) {
  auto& flags = store::Combos().TeamSelectFlags;
  flags = {};
  for (int team : store::kTeamNumbers) {
    bool marked = false;
    if (entry <= 0) {
      marked = true;
    } else if (entry <= 2) {
      marked = store::TeamLeagueByNumber(team) == entry;
    } else {
      // Entry 7 gives index 4 and so division 9. An entry beyond 14 fails the size test and marks
      // no team.
      marked = entry - 3 < static_cast<int>(kEntryDivisions.size()) &&
               store::TeamDivision(team) == kEntryDivisions[static_cast<std::size_t>(entry - 3)];
    }
    flags[team] = marked && store::Teams(team).InLeague == 1 ? 1 : 0;
  }
}

}  // namespace

LeagueReportsState& LeagueReports() {
  static LeagueReportsState state;
  return state;
}

std::vector<std::string> LeagueListEntries() {
  const store::LeagueRulesRecord& rules = store::League().LeagueRules;
  std::vector<std::string> entries{"All Teams", rules.League1Name.Str(), rules.League2Name.Str()};
  // The names follow kEntryDivisions, so a position in this list is the number SelectTeams
  // expects.
  for (int division : kEntryDivisions) {
    const std::string& league = store::DivisionLeague(division) == 1 ? entries[1] : entries[2];
    // The joined text is complete before push_back can move the vector's storage, so the reference
    // into the same vector is no longer needed by then.
    entries.push_back(league + "-" + rules.DivisionNames[division].Str());
  }
  return entries;
}

void DISPLAYgrid(const TeamLoader& load) {
  LeagueReportsState& state = LeagueReports();
  // A negative choice returns before anything changes; the previous grid remains.
  if (state.StatsIndex < 0) return;
  const auto kind = static_cast<CompareKind>(std::clamp(state.ReportIndex, 0, 3));
  // Written back to the shared state, so the replay choice still stands when another kind of grid
  // is built next.
  if (kind == CompareKind::BattingPlus) state.StatsIndex = 1;
  // "Batting+" reads lines the playoff sums leave empty: it keeps to the
  // regular season.
  const bool playoffs = state.SeasonIndex == 1 && kind != CompareKind::BattingPlus;
  // StatsIndex 0 reads set 1 and 1 reads set 2. The playoff sums are kept in set 2 of their own
  // records, whatever StatsIndex says.
  const int s = playoffs ? 2 : state.StatsIndex + 1;
  store::Cursor().StatSet = s;
  SelectTeams(state.TeamsIndex);
  auto& flags = store::Combos().TeamSelectFlags;

  // The playoff totals of each chosen team, each team loaded once.
  std::vector<store::TeamRecord> playoff;
  if (playoffs) {
    playoff.resize(store::kMaxTeamNumber + 1);
    // Cleared for all teams, chosen or not, so no sums of an earlier run remain.
    for (int team : store::kTeamNumbers) store::PlayoffTeamStats(team) = store::TeamRecord{};
    store::RecordFile file(store::ResolveFileName(store::Folders().LeagueFolder, kPlayoffTeamFile), store::kTeamRecordLength);
    for (int team : store::kTeamNumbers) {
      if (flags[team] != 1) continue;
      // The load has to come first: the summing is told to work on side 1, and the next team takes
      // that side over.
      load(team, 1);
      postgame::SumTeamPlayoffStats(team, 1);
      store::TeamRecord& totals = store::PlayoffTeamStats(team);
      totals.City.Set(CityOf(store::Teams(team)).substr(0, 15));
      totals.InLeague = store::Teams(team).InLeague;
      const store::ManagerRecord& m = store::Managers(team);
      const int games = m.PlayoffWins + m.PlayoffLosses;
      // The games come from the manager's playoff wins and losses, and the row loop reads them
      // back from the batting totals.
      totals.BattingTotals[2].G = static_cast<std::int16_t>(games);
      totals.PitchingTotals[2].G = static_cast<std::int16_t>(games);
      // Without playoff games the team loses its mark, so it gets no row below and does not count
      // in the average. The shared flags keep that change.
      if (games == 0) flags[team] = 0;
      file.Write(team, totals);
      // The row is built from the record as the file returns it, stored under the team number.
      playoff[static_cast<std::size_t>(team)] = file.Read<store::TeamRecord>(team);
    }
  }

  const std::vector<Column>& columns = ColumnsOf(kind);
  const bool real = s == 1 && !playoffs;
  TeamGrid& grid = state.Grid;
  grid = TeamGrid{};
  const double width = kCompareGridWidth;
  // The city column takes 0.09 of the width, or 0.115 with years shown, to make room for the
  // longer name.
  grid.Widths.push_back(static_cast<int>(std::lround(width * (0.09 + 0.025 * store::Screen().ShowTeamYears) * 1.03)));
  std::vector<std::string> heading{""};
  for (const Column& c : columns) {
    // A width of -0.057 becomes 0 for real statistics and 0.057 otherwise.
    const double factor = c.Width < 0 ? (real ? 0 : -c.Width) : c.Width;
    grid.Widths.push_back(static_cast<int>(std::lround(width * factor * 1.03)));
    heading.emplace_back(c.Header);
  }
  // The heading is row 0, so team rows start at 1 in the sums and the footer below.
  grid.Cells.push_back(heading);

  Counts total;
  int rows = 0;
  for (int team : store::kTeamNumbers) {
    if (flags[team] != 1) continue;
    store::TeamRecord& t = store::Teams(team);
    // A team without replay games would show only zeros and pull the averages down, so it gets no
    // row.
    if (kind == CompareKind::BattingPlus && t.Wins == 0 && t.Losses == 0) continue;
    const store::TeamRecord* source = &t;
    int games = 0;
    if (playoffs) {
      source = &playoff[static_cast<std::size_t>(team)];
      games = source->BattingTotals[2].G;
    } else {
      // Repaired before the counts are taken, so a damaged record reaches neither the row nor the
      // totals. Playoff totals do not pass through here.
      RepairTeam(t, s);
      games = s == 1 ? t.RealWins + t.RealLosses : t.Wins + t.Losses;
    }
    const Counts c = CountsOf(*source, kind, s, games);
    total.Add(c);
    ++rows;
    // The city cut to its width without the record's blank padding, so the
    // window and the CSV file show the name alone.
    std::vector<std::string> row{
        std::string(platform::RightTrimmed(CityOf(t).substr(0, store::Screen().ShowTeamYears ? 20 : 15)))};
    // Hidden columns get their cells too, which keeps the column numbers the same for sorting and
    // for the footer.
    for (const Column& column : columns) row.push_back(column.Value(c, real));
    grid.Cells.push_back(std::move(row));
  }

  // The numbers count the city as column 0: 19 and 1 are the batting averages, 23 the earned run
  // average and 15 the fielding percentage. Only the earned run average sorts upward, since lower
  // is better. A column inserted before one of these shifts its number.
  switch (kind) {
    case CompareKind::Batting: SortGridRows(grid, 19, false); break;
    case CompareKind::BattingPlus: SortGridRows(grid, 1, false); break;
    case CompareKind::Pitching: SortGridRows(grid, 23, true); break;
    case CompareKind::Fielding: SortGridRows(grid, 15, false); break;
  }

  const bool leagueTotal = state.TotalsIndex == 1;
  grid.Footer.assign(grid.Widths.size(), std::string());
  grid.Footer[0] = leagueTotal ? "Total" : "Average";
  for (int col = 1; col < grid.Cols(); ++col) {
    double sum = 0;
    // Sums the cells as displayed, so the footer of a count agrees with the figures above it.
    for (int row = 1; row < grid.Rows(); ++row) sum += store::Val(grid.Cell(row, col));
    const std::string key = grid.HeadingKey(col);
    std::optional<std::string> rate;
    // Goes by position because headings such as "Home" and "Pinch" occur twice in this grid, once
    // for the average and once for homers. Running the column's own formula on the totals gives
    // the league rate.
    if (kind == CompareKind::BattingPlus) {
      if (col <= 7) rate = Fmt(store::Val(columns[static_cast<std::size_t>(col - 1)].Value(total, false)), "#.000");
      if (col == 8) rate = std::string();
    } else {
      rate = FooterOf(key, total, kind == CompareKind::Pitching, rows, leagueTotal);
    }
    if (rate) {
      grid.Footer[static_cast<std::size_t>(col)] = *rate;
    } else {
      // Three teams with 10, 11 and 13 give 34 in total or 11 on average. The test for no rows
      // avoids a division by zero.
      grid.Footer[static_cast<std::size_t>(col)] = leagueTotal ? Num(sum) : Fmt(rows == 0 ? 0 : sum / rows, "####0");
    }
  }
}

namespace {

// Characters a column takes in the printed report, chosen by its trimmed heading; headings not
// named here, such as "AB", get 5.
int PrintWidth(std::string_view header) {
  static constexpr std::array<std::string_view, 14> kFour{"G", "CG", "SH", "SF", "SB", "CS", "3B",
                                                          "2B", "HR", "HBP", "WP", "BK", "SV", "SHO"};
  if (platform::OneOf(header, kFour)) return 4;
  if (header == "SB%") return 6;
  if (platform::OneOf(header, {"PCT", "Great", "Slams", "AVG", "VS L", "VS R"})) return 7;
  if (platform::OneOf(header, {"Home", "Road", "Pinch", "Clutch"})) return 8;
  if (platform::OneOf(header, {"ERA(St)", "ERA(Rel)", "ERA"})) return 9;
  return 5;
}

std::string RightIn(std::string_view text, int width) {
  const std::string t(platform::Trimmed(text));
  // Text too long for its column keeps its right end, so the columns after it stay in line:
  // "12345" in a width of 4 prints as "2345".
  if (static_cast<int>(t.size()) >= width) return t.substr(t.size() - static_cast<std::size_t>(width));
  return std::string(static_cast<std::size_t>(width) - t.size(), ' ') + t;
}

std::string NameColumn(std::string_view text) {
  std::string name(platform::Trimmed(text));
  // Cutting at 17 and padding to 21 leaves at least four blanks before the first figure.
  return platform::Padded(name.substr(0, 17), 21);
}

}  // namespace

void PrintTeamCompare(std::vector<std::string>& out) {
  const LeagueReportsState& state = LeagueReports();
  const TeamGrid& grid = state.Grid;
  for (int row = 0; row < grid.Rows(); ++row) {
    std::string line;
    for (int col = 0; col < grid.Cols(); ++col) {
      // Columns ten units wide or less count as hidden, including those given width 0 for real
      // statistics. The footer loop repeats the test so its figures stay under the right headings.
      if (grid.Widths[static_cast<std::size_t>(col)] <= 10) continue;
      if (col == 0) {
        line += NameColumn(grid.Cell(row, 0));
      } else {
        line += RightIn(grid.Cell(row, col), PrintWidth(platform::Trimmed(grid.Cell(0, col))));
      }
    }
    out.push_back(line);
  }
  // Only averages are printed under the rows; with totals chosen, or before a grid has been built,
  // the text ends here.
  if (state.TotalsIndex != 0 || grid.Footer.empty()) return;
  out.emplace_back();
  std::string line = NameColumn("Average");
  for (int col = 1; col < grid.Cols(); ++col) {
    if (grid.Widths[static_cast<std::size_t>(col)] <= 10) continue;
    line += RightIn(grid.Footer[static_cast<std::size_t>(col)], PrintWidth(platform::Trimmed(grid.Cell(0, col))));
  }
  out.push_back(line);
}

void SortCompareGrid(int column) {
  LeagueReportsState& state = LeagueReports();
  if (column < 0 || column >= state.Grid.Cols()) return;
  // The direction flips with each call, whichever column is chosen: after an ascending sort the
  // next one is descending, even on another column. The stored order is 1 for ascending and 2 for
  // descending.
  const bool ascending = state.LastSortOrder != 1;
  SortGridRows(state.Grid, column, ascending);
  state.LastSortColumn = column;
  state.LastSortOrder = ascending ? 1 : 2;
}

void ViewPrintTeamCompare() {
  std::vector<std::string> lines;
  // Prints the grid as it was last built and sorted; nothing is recomputed, so changed choices
  // show only after another DISPLAYgrid.
  PrintTeamCompare(lines);
  WriteReportFile(lines);
  Report().ReportKind = "LEAGUE";
  StatReportXXX();
}

CsvGrid TeamCompareCsv() {
  const TeamGrid& grid = LeagueReports().Grid;
  // Passes on the heading, rows and widths but not the footer. The cells of hidden columns are
  // included, recognisable by their width.
  return CsvGrid{grid.Cells, grid.Widths};
}

}  // namespace zephra::reports
