/*
 * Turns the box score's counts per inning and its game notes into the innings section of the
 * recap. For each half inning with at least one batter, AddInnings puts a summary sentence first
 * if the half was eventful, then the notes filed under that inning and side. The inning label goes
 * to whichever of these lines comes first. RecapAbbreviation supplies the team names for the score
 * that a note may end with.
 */
#include <string>
#include <vector>

#include "postgame/logs/recap_parts.h"
#include "postgame/state.h"
#include "store/league/teams/league_teams.h"
#include "store/state/sides.h"

namespace zephra::postgame::recap {

namespace {

constexpr int kInningsKept = 30;
constexpr int kNotes = 35;

struct HalfInning {
  int Runs = 0;
  int Hits = 0;
  int Batters = 0;
  int Walks = 0;
  int Errors = 0;  // by the fielding side
};

HalfInning HalfInningOf(int inning, int side) {
  const BoxScoreState& box = Box();
  const BoxScoreRecord& r = box.CurrentBoxScore;
  const BoxScoreText& t = box.CurrentBoxScoreText;
  // Errors are stored under the side that made them, so 3 - side (1 gives 2, 2 gives 1) fetches
  // those of the side in the field.
  return HalfInning{r.Header.InningRuns(inning, side), t.InningHits(inning, side), t.InningBatters(inning, side),
                    t.InningWalks(inning, side), r.InningErrors(inning, 3 - side)};
}

bool Notable(const HalfInning& h) {
  return h.Runs > 0 || h.Errors > 1 || h.Batters > 7 || h.Hits > 3 ||
         (h.Hits + h.Walks + h.Errors >= 3 && h.Runs == 0);
}

// Joins the counts into one sentence whose connecting words depend on what comes before and after.
// With 8 batters, 3 runs, 2 hits, a walk and an error it reads "Sent 8 batters to the plate
// scoring 3 runs on 2 hits, one walk and an error."
std::string Sentence(const HalfInning& h, const RecapOptions& options) {
  std::string s;
  const bool many = h.Batters >= 7;
  if (many) s += "Sent " + std::to_string(h.Batters) + " batters to the plate ";
  if (h.Runs > 0) {
    s += (many ? "scoring " : "Scored ") + std::to_string(h.Runs) + (h.Runs == 1 ? " run" : " runs");
  } else {
    s += "Failed to score";
  }
  if (h.Hits == 1) s += " on a hit";
  if (h.Hits > 1) s += " on " + std::to_string(h.Hits) + " hits";
  if (h.Walks > 0) {
    // Walks open the list after no hits, take a comma when errors still follow, and otherwise
    // close the list with "and".
    s += h.Hits == 0 ? " on" : h.Errors > 0 ? "," : " and";
    s += h.Walks == 1 ? " one walk" : " " + std::to_string(h.Walks) + " walks";
  }
  if (h.Errors > 0) {
    if (options.CommaBeforeLoneError && h.Hits > 0 && h.Walks == 0) s += ',';
    s += h.Hits > 0 || h.Walks > 0 ? " and" : " on";
    s += h.Errors == 1 ? " an error" : " " + std::to_string(h.Errors) + " errors";
  }
  // The run branch above adds text in both cases, so s is not empty and back() is valid.
  if (s.back() != '.') s += '.';
  if (options.SummaryTrailingBlank) s += ' ';
  return s;
}

// The blank parts the score from the team name before it; a negative number follows the name
// directly with its minus sign.
std::string Runs(int runs) { return (runs >= 0 ? " " : "") + std::to_string(runs); }

std::string NoteText(int note, int inning, int side, const RecapOptions& options) {
  const BoxScoreText& t = Box().CurrentBoxScoreText;
  const int lastInning = Box().CurrentBoxScore.Game.Inning;
  std::string line;
  const int slot = t.GameNoteSlots[note];
  // A slot outside the roster leaves out both the name and the note's text, but the score below
  // can still be written.
  if (slot >= 1 && slot <= store::kRosterSlots) line += NameText(side, slot) + " " + t.GameNoteTexts[note].Str();
  const int visitors = t.GameNoteSideValues(note, 1);
  const int home = t.GameNoteSideValues(note, 2);
  // A pair of zeros stands for a note without a score, so neither the tie or lead phrase nor the
  // score is added.
  const bool scored = visitors != 0 || home != 0;
  if (scored && t.GameNoteKinds[note] == 1) line += " to tie the score";
  if (scored && t.GameNoteKinds[note] == 2) {
    // Only side 2 in the game's last inning wins with such a note; side 1 going ahead in that
    // inning still reads "to take the lead".
    line += side == 2 && inning == lastInning ? " to win the game" : " to take the lead";
  }
  line += ". ";
  if (scored) {
    const std::string visitorsName = options.PadNoteAbbreviation ? LeftAligned(RecapAbbreviation(1), 4) : RecapAbbreviation(1);
    line += " " + visitorsName + Runs(visitors) + " " + RecapAbbreviation(2) + Runs(home) + ".";
  }
  return line;
}

}  // namespace

void AddInnings(std::vector<RecapLine>& lines, const RecapOptions& options) {
  const BoxScoreText& t = Box().CurrentBoxScoreText;
  for (int inning = 1; inning <= kInningsKept; ++inning) {
    for (int side = 1; side <= 2; ++side) {
      const HalfInning h = HalfInningOf(inning, side);
      // A half inning without batters is passed over together with any notes filed under it.
      if (h.Batters < 1) continue;
      std::string column = Ordinal(inning) + ":";
      if (Notable(h)) {
        lines.push_back({side, column, Sentence(h, options), RecapLineKind::Summary});
        // The line just added holds its own copy of the label, so clearing this one affects only
        // the notes that follow.
        column.clear();
      }
      // The whole note table is scanned for each half inning, so notes keep their table order
      // within it.
      for (int note = 1; note <= kNotes; ++note) {
        if (t.GameNoteInnings[note] != inning || t.GameNoteSides[note] != side) continue;
        lines.push_back({side, column, NoteText(note, inning, side, options), RecapLineKind::Note});
        column.clear();
      }
    }
  }
}

}  // namespace zephra::postgame::recap

namespace zephra::postgame {

std::string RecapAbbreviation(int side) {
  const int team = store::Sides().SideTeam[side];
  // The number is checked before it is used as an index into the teams; without a valid team the
  // result is empty.
  return store::IsTeamNumber(team) ? store::Teams(team).Abbreviation.Str() : std::string();
}

}  // namespace zephra::postgame
