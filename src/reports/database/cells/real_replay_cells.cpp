/*
 * Fills the catalogue with paired columns that show the same statistic for the real season and for
 * the replay, side by side. Each table row gives a suffix and a function, and registration adds it
 * twice, once bound to set 1 and once to set 2. The functions receive a small input with the
 * player and that fixed set, so the window's own StatSet is ignored. Most empty figures are left
 * blank, not shown as zero. A separate helper builds the padded mark for a replay column's
 * heading.
 */
#include <array>
#include <cctype>
#include <string>

#include "platform/text_helpers.h"
#include "reports/database/cells/cell_lines.h"
#include "reports/database/cells/stat_cells.h"

namespace zephra::reports {

namespace {

// A real key reads set 1 and a replay key set 2, whatever the window shows.
struct SetInput {
  const store::PlayerRecord& P;
  int Set;
};

// The sum of both split sides for the fixed set; rates are then worked out from the total counts.
LineCounts Batting(const SetInput& in) { return CountsOf(in.P.Batting(in.Set, 1)) + CountsOf(in.P.Batting(in.Set, 2)); }
LineCounts Against(const SetInput& in) { return CountsOf(in.P.Against(in.Set, 1)) + CountsOf(in.P.Against(in.Set, 2)); }

// The caller decides when a count is written. Tests of >= 1 and != 0 in the tables below differ
// only for negative values, which the second kind would show.
std::string CountIf(bool written, int value) { return written ? CountCell(value) : std::string(); }

using SetCell = std::string (*)(const SetInput&);
struct SetStat {
  const char* Suffix;
  SetCell Cell;
};

// The rates need at least one at-bat, so a player with walks alone has a blank on-base cell.
const std::array<SetStat, 13> kBatting = {{
    {"G", [](const SetInput& in) { const int g = in.P.BattingExtra[in.Set].G; return CountIf(g >= 1, g); }},
    {"AB", [](const SetInput& in) { const int v = Batting(in).AB; return CountIf(v >= 1, v); }},
    {"2B", [](const SetInput& in) { const int v = Batting(in).Doubles; return CountIf(v != 0, v); }},
    {"3B", [](const SetInput& in) { const int v = Batting(in).Triples; return CountIf(v != 0, v); }},
    {"HR", [](const SetInput& in) { const int v = Batting(in).HR; return CountIf(v != 0, v); }},
    {"RBI", [](const SetInput& in) { const int v = Batting(in).RBI; return CountIf(v >= 1, v); }},
    {"BB", [](const SetInput& in) { const int v = Batting(in).BB; return CountIf(v >= 1, v); }},
    {"K", [](const SetInput& in) { const int v = Batting(in).K; return CountIf(v >= 1, v); }},
    {"SB", [](const SetInput& in) { const int v = in.P.BattingExtra[in.Set].SB; return CountIf(v != 0, v); }},
    {"AVG", [](const SetInput& in) { const LineCounts c = Batting(in); return c.AB >= 1 ? RateCell(LineAverage(c)) : std::string(); }},
    {"OB", [](const SetInput& in) { const LineCounts c = Batting(in); return c.AB >= 1 ? RateCell(LineOnBase(c)) : std::string(); }},
    {"SLG", [](const SetInput& in) { const LineCounts c = Batting(in); return c.AB >= 1 ? RateCell(LineSlugging(c)) : std::string(); }},
    {"OPS", [](const SetInput& in) {
       const LineCounts c = Batting(in);
       // Adds the unrounded on-base and slugging values and formats once, so it can differ in the
       // last digit from the sum of the two shown cells.
       return c.AB >= 1 ? RateCell(LineOnBase(c) + LineSlugging(c)) : std::string();
     }},
}};

const store::PitchingStatLine& Pitching(const SetInput& in) { return in.P.Pitching[in.Set]; }

// Innings appear once he has a game, even with no outs, while WHIP and ERA need at least one out.
const std::array<SetStat, 13> kPitching = {{
    {"G", [](const SetInput& in) { const int v = Pitching(in).G; return CountIf(v != 0, v); }},
    {"CG", [](const SetInput& in) { const int v = Pitching(in).CG; return CountIf(v != 0, v); }},
    {"IP", [](const SetInput& in) { return Pitching(in).G != 0 ? InningsCell(Pitching(in).Outs) : std::string(); }},
    {"H", [](const SetInput& in) { const int v = Against(in).H; return CountIf(v >= 1, v); }},
    {"HR", [](const SetInput& in) { const int v = Against(in).HR; return CountIf(v != 0, v); }},
    {"BB", [](const SetInput& in) { const int v = Against(in).BB; return CountIf(v >= 1, v); }},
    {"K", [](const SetInput& in) { const int v = Against(in).K; return CountIf(v >= 1, v); }},
    {"W", [](const SetInput& in) { const int v = Pitching(in).W; return CountIf(v != 0, v); }},
    {"L", [](const SetInput& in) { const int v = Pitching(in).L; return CountIf(v != 0, v); }},
    {"SV", [](const SetInput& in) { const int v = Pitching(in).Sv; return CountIf(v != 0, v); }},
    {"WHIP", [](const SetInput& in) {
       const int outs = Pitching(in).Outs;
       const LineCounts c = Against(in);
       // Walks and hits per inning: 12 in 30 outs give 12 / 10, or 1.200. No outs leaves a blank.
       return outs >= 1 ? store::FormatNumber((c.BB + c.H) / (outs / 3.0), "#####.000") : std::string();
     }},
    {"AVG", [](const SetInput& in) { const LineCounts c = Against(in); return c.AB >= 1 ? RateCell(LineAverage(c)) : std::string(); }},
    {"ERA", [](const SetInput& in) {
       const int outs = Pitching(in).Outs;
       // Three earned runs in 27 outs give 27 / 9, or 3.00.
       return outs >= 1 ? store::FormatNumber(Pitching(in).ER * 9 / (outs / 3.0), "##0.00") : std::string();
     }},
}};

// The prefixes must bring their own trailing space, since the suffix is joined directly: "REAL "
// and "AVG" make "REAL AVG".
template <std::size_t N>
void AddBothSets(CellCatalogue& cells, const std::array<SetStat, N>& stats, const char* real, const char* replay) {
  for (const SetStat& s : stats) {
    const SetCell cell = s.Cell;
    // The set number is written into the closure here, which is what ties a key to its season.
    cells[std::string(real) + s.Suffix] = [cell](const CellInput& in) { return cell(SetInput{in.P, 1}); };
    cells[std::string(replay) + s.Suffix] = [cell](const CellInput& in) { return cell(SetInput{in.P, 2}); };
  }
}

}  // namespace

void AddRealReplayCells(CellCatalogue& cells) {
  AddBothSets(cells, kBatting, "REAL ", "REPLAY ");
  // Both tables use suffixes such as "G", "HR" and "AVG"; the longer prefix keeps "REAL PITCHING
  // HR" apart from the batter's "REAL HR".
  AddBothSets(cells, kPitching, "REAL PITCHING ", "REPLAY PITCHING ");
}

// The title is copied, trimmed and raised to upper case first, so " Era " matches "ERA" below.
std::string ReplayHeadingMark(std::string_view previousTitle) {
  std::string title(platform::Trimmed(previousTitle));
  for (char& c : title) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  std::string mark = "  Rp";
  // The mark has two leading spaces by default, four after these titles and five after those on
  // the next line. No title is in both lists, so only one padding is ever added.
  if (title == "AVG" || title == "SLG" || title == "OB" || title == "ERA") mark = "  " + mark;
  if (title == "IP" || title == "WHIP" || title == "OPS") mark = "   " + mark;
  return mark;
}

}  // namespace zephra::reports
