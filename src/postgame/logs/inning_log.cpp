/*
 * Writes the pitch-by-pitch log of the game to the report file: the line score, a heading, a line
 * for each logged entry, and then the recap. The header comes first for more than looks, since it
 * also sets the winning side that the recap may read.
 */
#include "postgame/inning_log.h"

#include <algorithm>
#include <string>

#include "game/state.h"
#include "postgame/logs/game_recap.h"
#include "postgame/logs/log_header.h"
#include "postgame/logs/report_text.h"
#include "store/files/file_error.h"
#include "store/league/teams/league_teams.h"
#include "store/state/sides.h"

namespace zephra::postgame {

namespace {

std::string Abbreviation(int side) {
  const int team = store::Sides().SideTeam[side];
  return store::IsTeamNumber(team) ? store::Teams(team).Abbreviation.Str() : std::string();
}

void WriteEntry(ReportText& out, const game::PitchLogEntry& e) {
  const std::string description = RawText(e.Description.Raw());
  // The inning number doubles as a kind of entry: 0 and 199 carry text alone, and 99 draws a rule
  // across the page.
  if (e.Inning == 0 || e.Inning == 199) {
    out.Tab(27);
    out.Line(description);
    return;
  }
  if (e.Inning == 99) {
    out.Line(std::string(130, '-'));
    return;
  }
  // With one-digit strikes the parts add up to 25 characters, which leaves the description free to
  // start at column 27.
  out.Put(RightAligned(e.Inning, 2) + " " + RightAligned(e.Outs, 3) + RightAligned(e.Balls, 3) + "-" +
          std::to_string(e.Strikes) + RightAligned(e.Bases.Str(), 5) + "  " + RightAligned(e.Side1Runs, 3) + "-" +
          LeftAligned(std::to_string(e.Side2Runs), 3));
  out.Tab(27);
  out.Line(description);
}

}  // namespace

void WriteInningLog() {
  game::CurrentPlay& play = game::Game().Play;
  ReportText out;
  WriteLogHeader(out);
  out.EndLine();
  out.Put("Inn Out B-S  On  " + Abbreviation(1) + "-" + Abbreviation(2));
  out.Tab(27);
  out.Line("Result" + std::string(100, ' '));
  // The clamped count is stored back, so the loop cannot run past the log's capacity.
  play.PitchLogCount = std::clamp(play.PitchLogCount, 0, game::kPitchLogCapacity);
  for (int k = 1; k <= play.PitchLogCount; ++k) WriteEntry(out, play.PitchLog[k]);
  WriteGameRecap(out);
  try {
    WriteReportFile(out);
  } catch (const store::FileError&) {
    // The report stays as it was; the log is only a view of the game.
  }
}

}  // namespace zephra::postgame
