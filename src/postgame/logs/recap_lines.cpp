/*
 * Puts the recap together from its section builders and spaces it for a plain-text writer.
 * BuildRecapLines appends innings, batters and pitchers in that order, and WriteRecapSections
 * depends on it, because it finds a section's start by the first line of a new kind.
 * BoxRecapDecisions copies the box header's decisions into the form the options carry.
 */
#include "postgame/logs/recap_lines.h"

#include "postgame/logs/recap_parts.h"
#include "postgame/state.h"

namespace zephra::postgame {

RecapDecisions BoxRecapDecisions() {
  const BoxHeader& h = Box().CurrentBoxScore.Header;
  RecapDecisions d;
  d.WinningSide = h.WinningSide;
  d.WinningSlot = h.WinningPitcherSlot;
  d.LosingSide = h.LosingPitcherSide;
  d.LosingSlot = h.LosingPitcherSlot;
  d.SaveSlot = h.SavePitcherSlot;
  for (int side = 1; side <= 2; ++side) d.TeamErrors[side] = h.TeamErrors[side];
  return d;
}

std::vector<RecapLine> BuildRecapLines(const RecapOptions& options) {
  std::vector<RecapLine> lines;
  recap::AddInnings(lines, options);
  recap::AddHitters(lines, options);
  if (options.PitcherLines) recap::AddDecisions(lines, options);
  return lines;
}

bool IsInningsLine(const RecapLine& line) {
  return line.Kind == RecapLineKind::Summary || line.Kind == RecapLineKind::Note;
}

void WriteRecapSections(const std::vector<RecapLine>& lines, bool pitcherLines, RecapSink& sink) {
  bool battersReached = false;
  bool pitchersReached = false;
  for (const RecapLine& line : lines) {
    const bool batter = line.Kind == RecapLineKind::Batter;
    // Winner, save and loser lines are what remains once batter and innings lines are ruled out.
    const bool pitcher = !batter && !IsInningsLine(line);
    // A pitcher line with no batter line before it passes both tests and gets two blanks, so an
    // empty batter section keeps its spacing.
    if ((batter || pitcher) && !battersReached) sink.Blank();
    if (batter || pitcher) battersReached = true;
    if (pitcher && !pitchersReached) sink.Blank();
    if (pitcher) pitchersReached = true;
    sink.Put(line);
  }
  // Sections that had no lines still get their blank here: an empty list with pitcherLines set
  // gives two.
  if (!battersReached) sink.Blank();
  if (pitcherLines && !pitchersReached) sink.Blank();
}

}  // namespace zephra::postgame
