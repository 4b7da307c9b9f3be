/*
 * Fills the cell catalogue with playoff batting and pitching columns taken from the view's playoff
 * records. Two constant tables pair a key with a function that formats one record, and a shared
 * template turns each row into a catalogue closure. When a cell is asked for, the closure looks up
 * the player's record and hands it to the row's function. The StatSet of the input plays no part,
 * so the same playoff figures show whichever set is chosen.
 */
#include <array>
#include <string>

#include "reports/database/cells/cell_lines.h"
#include "reports/database/database_view.h"
#include "reports/database/cells/stat_cells.h"

namespace zephra::reports {

namespace {

// His playoff record; an empty one for a player the league's playoff file
// does not hold, so every count shows 0.
const store::PlayoffStatsRecord& Playoff(const CellInput& in) {
  // Static because the function returns a reference: the empty record must outlive the call. It is
  // shared by all lookups that find nothing, and const keeps it empty.
  static const store::PlayoffStatsRecord none{};
  if (!in.View) return none;
  // Player numbers start at 1 and the vector at 0, so player 25 reads entry 24. A number of 0
  // wraps to a huge index, which does no harm because the next line tests the number before the
  // entry is read.
  const auto index = static_cast<std::size_t>(in.Player - 1);
  return in.Player >= 1 && index < in.View->PlayoffStats.size() ? in.View->PlayoffStats[index] : none;
}

// The record keeps batting in two split lines, at indexes 1 and 2, with no total of its own here.
// Each cell adds them anew, so averages come from the summed counts and not from averaging two
// averages: 1 for 10 and 9 for 30 are 10 for 40, or .250.
LineCounts Batting(const store::PlayoffStatsRecord& r) {
  return CountsOf(r.PlayoffBatting[1]) + CountsOf(r.PlayoffBatting[2]);
}
// The opponents' batting is split in the same way. Runs, earned runs and outs are not taken from
// these lines but from the PlayoffPitching line.
LineCounts Against(const store::PlayoffStatsRecord& r) {
  return CountsOf(r.PlayoffAgainst[1]) + CountsOf(r.PlayoffAgainst[2]);
}

using RecordCell = std::string (*)(const store::PlayoffStatsRecord&);
// Rows hold a string literal and a captureless function, so the tables own nothing and stay valid
// for as long as the catalogue may call them.
struct PlayoffStat {
  const char* Key;
  RecordCell Cell;
};

// The size must equal the number of rows. A smaller size does not compile, but a larger one leaves
// empty rows whose null key and null function Add would still register. Games, runs and steals
// come from PlayoffBattingExtra, since they are not read from the split lines.
const std::array<PlayoffStat, 18> kBatting = {{
    {"GAMES PLAYED", [](const store::PlayoffStatsRecord& r) { return CountCell(r.PlayoffBattingExtra.G); }},
    {"AT BATS", [](const store::PlayoffStatsRecord& r) { return CountCell(Batting(r).AB); }},
    {"HITS", [](const store::PlayoffStatsRecord& r) { return CountCell(Batting(r).H); }},
    {"DOUBLES", [](const store::PlayoffStatsRecord& r) { return CountCell(Batting(r).Doubles); }},
    {"TRIPLES", [](const store::PlayoffStatsRecord& r) { return CountCell(Batting(r).Triples); }},
    {"HOME RUNS", [](const store::PlayoffStatsRecord& r) { return CountCell(Batting(r).HR); }},
    // Ten times home runs per at-bat, as the league's playoff leaders show it.
    {"HOME RUN%", [](const store::PlayoffStatsRecord& r) {
       // The sum is kept in a local so that both counts come from one addition. Five home runs in
       // 100 at-bats give 0.05 * 10, shown as 0.5.
       const LineCounts c = Batting(r);
       return store::FormatNumber(CellRatio(c.HR, c.AB) * 10, "#0.0");
     }},
    {"RUNS", [](const store::PlayoffStatsRecord& r) { return CountCell(r.PlayoffBattingExtra.R); }},
    {"RUNS BATTED IN", [](const store::PlayoffStatsRecord& r) { return CountCell(Batting(r).RBI); }},
    {"BASE ON BALLS", [](const store::PlayoffStatsRecord& r) { return CountCell(Batting(r).BB); }},
    {"STRIKEOUTS", [](const store::PlayoffStatsRecord& r) { return CountCell(Batting(r).K); }},
    {"HIT BY PITCH", [](const store::PlayoffStatsRecord& r) { return CountCell(Batting(r).HBP); }},
    {"INTENTIONAL WALKS", [](const store::PlayoffStatsRecord& r) { return CountCell(Batting(r).IBB); }},
    {"STOLEN BASES", [](const store::PlayoffStatsRecord& r) { return CountCell(r.PlayoffBattingExtra.SB); }},
    {"CAUGHT STEALING", [](const store::PlayoffStatsRecord& r) { return CountCell(r.PlayoffBattingExtra.CS); }},
    {"BATTING AVERAGE", [](const store::PlayoffStatsRecord& r) { return RateCell(LineAverage(Batting(r))); }},
    {"ON BASE PCT", [](const store::PlayoffStatsRecord& r) { return RateCell(LineOnBase(Batting(r))); }},
    {"SLUGGING PCT", [](const store::PlayoffStatsRecord& r) { return RateCell(LineSlugging(Batting(r))); }},
}};

// The keys share none with the batting table, so both may go into one catalogue. Counts of the
// pitcher's own work come from PlayoffPitching and the ones named as allowed from the opponents'
// lines, except runs allowed, which are in PlayoffPitching too.
const std::array<PlayoffStat, 29> kPitching = {{
    {"GAMES PITCHED", [](const store::PlayoffStatsRecord& r) { return CountCell(r.PlayoffPitching.G); }},
    {"GAMES STARTED", [](const store::PlayoffStatsRecord& r) { return CountCell(r.PlayoffPitching.GS); }},
    {"GAMES FINISHED", [](const store::PlayoffStatsRecord& r) { return CountCell(r.PlayoffPitching.GF); }},
    {"COMPLETE GAMES", [](const store::PlayoffStatsRecord& r) { return CountCell(r.PlayoffPitching.CG); }},
    {"SHUTOUTS", [](const store::PlayoffStatsRecord& r) { return CountCell(r.PlayoffPitching.ShO); }},
    {"WINS", [](const store::PlayoffStatsRecord& r) { return CountCell(r.PlayoffPitching.W); }},
    {"LOSSES", [](const store::PlayoffStatsRecord& r) { return CountCell(r.PlayoffPitching.L); }},
    {"WINNING PCT", [](const store::PlayoffStatsRecord& r) {
       const int w = r.PlayoffPitching.W;
       // Without a win the rate is zero and no ratio is taken; 3 wins and 1 loss give 3 / 4.
       return RateCell(w > 0 ? CellRatio(w, w + r.PlayoffPitching.L) : 0.0);
     }},
    {"SAVES", [](const store::PlayoffStatsRecord& r) { return CountCell(r.PlayoffPitching.Sv); }},
    {"SAVE OPPORTUNITIES", [](const store::PlayoffStatsRecord& r) { return CountCell(r.PlayoffPitching.SvOpp); }},
    {"BLOWN SAVES", [](const store::PlayoffStatsRecord& r) {
       return CountCell(r.PlayoffPitching.SvOpp - r.PlayoffPitching.Sv);
     }},
    {"SAVE%", [](const store::PlayoffStatsRecord& r) {
       return RateCell(CellRatio(r.PlayoffPitching.Sv, r.PlayoffPitching.SvOpp));
     }},
    {"INNINGS PITCHED", [](const store::PlayoffStatsRecord& r) { return InningsCell(r.PlayoffPitching.Outs); }},
    {"BATTERS FACED", [](const store::PlayoffStatsRecord& r) { return CountCell(r.PlayoffPitching.BF); }},
    {"AT BATS ALLOWED", [](const store::PlayoffStatsRecord& r) { return CountCell(Against(r).AB); }},
    {"HITS ALLOWED", [](const store::PlayoffStatsRecord& r) { return CountCell(Against(r).H); }},
    {"DOUBLES ALLOWED", [](const store::PlayoffStatsRecord& r) { return CountCell(Against(r).Doubles); }},
    {"TRIPLES ALLOWED", [](const store::PlayoffStatsRecord& r) { return CountCell(Against(r).Triples); }},
    {"HOME RUNS ALLOWED", [](const store::PlayoffStatsRecord& r) { return CountCell(Against(r).HR); }},
    {"RUNS ALLOWED", [](const store::PlayoffStatsRecord& r) { return CountCell(r.PlayoffPitching.R); }},
    {"EARNED RUNS", [](const store::PlayoffStatsRecord& r) { return CountCell(r.PlayoffPitching.ER); }},
    {"RUNS BATTED IN ALLOWED", [](const store::PlayoffStatsRecord& r) { return CountCell(Against(r).RBI); }},
    {"BASE ON BALLS ALLOWED", [](const store::PlayoffStatsRecord& r) { return CountCell(Against(r).BB); }},
    {"STRIKEOUTS ALLOWED", [](const store::PlayoffStatsRecord& r) { return CountCell(Against(r).K); }},
    {"SACRIFICE HITS ALLOWED", [](const store::PlayoffStatsRecord& r) { return CountCell(Against(r).SH); }},
    {"SACRIFICE FLIES ALLOWED", [](const store::PlayoffStatsRecord& r) { return CountCell(Against(r).SF); }},
    {"WILD PITCHES", [](const store::PlayoffStatsRecord& r) { return CountCell(r.PlayoffPitching.WP); }},
    {"BALKS", [](const store::PlayoffStatsRecord& r) { return CountCell(r.PlayoffPitching.BK); }},
    {"EARNED RUN AVERAGE", [](const store::PlayoffStatsRecord& r) {
       const int outs = r.PlayoffPitching.Outs;
       // Dividing by 3.0 keeps part innings: 4 earned runs in 25 outs give 36 / 8.33, or 4.32.
       // With no outs the cell shows 0.00 whatever runs were charged.
       return store::FormatNumber(outs >= 1 ? r.PlayoffPitching.ER * 9 / (outs / 3.0) : 0.0, "##0.00");
     }},
}};

// The size is a template parameter so that one body serves both tables, whose array types differ.
template <std::size_t N>
void Add(CellCatalogue& cells, const std::array<PlayoffStat, N>& stats) {
  for (const PlayoffStat& s : stats) {
    // Copying the pointer lets the closure stand apart from the loop. The record itself is looked
    // up on each call and never captured, so a cell shows what the view holds at that moment.
    const RecordCell cell = s.Cell;
    cells[s.Key] = [cell](const CellInput& in) { return cell(Playoff(in)); };
  }
}

}  // namespace

// These keys are the plain batting names with no playoff mark, such as "HITS", so the catalogue
// passed in decides that they mean playoff figures.
void AddPlayoffBattingCells(CellCatalogue& cells) { Add(cells, kBatting); }
// Many of these keys, "WINS" and "SAVES" among them, are also registered by AddPitchingCells, so
// the two sets are not meant to be told apart by key.
void AddPlayoffPitchingCells(CellCatalogue& cells) { Add(cells, kPitching); }

}  // namespace zephra::reports
