/*
 * Builds the at-bat log, a scoresheet in text with a row for each batter, a column for each time
 * through, and a list of each side's pitchers with their entry and exit notes. The text goes
 * either to the caller or to the report file. Building it also changes the game state: the winning
 * side is noted, an empty last column is dropped and missing exit notes are filled in. The same
 * changes can be made without any text, so the two routes have to agree.
 */
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "game/state.h"
#include "postgame/logs/log_header.h"
#include "postgame/logs/report_text.h"
#include "postgame/play_logs.h"
#include "store/files/file_error.h"
#include "store/league/teams/league_teams.h"
#include "store/state/sides.h"

namespace zephra::postgame {

namespace {

constexpr int kGridColumn = 22;
// One more than a cell's width, which leaves a blank between neighbours.
constexpr int kColumnWidth = 21;
constexpr int kCellWidth = 20;

std::string City(int side) {
  const int team = store::Sides().SideTeam[side];
  return store::IsTeamNumber(team) ? store::Teams(team).City.Str() : std::string();
}

int Season(int side) {
  const int team = store::Sides().SideTeam[side];
  return store::IsTeamNumber(team) ? store::Teams(team).Season : 0;
}

// The view points into the game state, so it must not outlive a change to the sheet. A column out
// of range gives an empty view instead of a bad index.
std::string_view Cell(int side, int column, int slot) {
  if (column < 1 || column > game::kScoresheetColumns) return {};
  return game::Game().Sheet.ScoresheetCells(side, column)[slot].View();
}

// A finished game's last column holds nothing when the side's last batter
// never came up in it: that column goes.
void DropEmptyLastColumn(int side) {
  game::GameState& g = game::Game();
  int& column = g.Sheet.ScoresheetColumn[side];
  // The first column stays even when it is empty, and a game still going keeps its last one.
  if (!g.GameOver || column <= 1) return;
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    if (!game::TrimmedText(Cell(side, column, slot)).empty()) return;
  }
  // The variable is a reference, so this lowers the count in the game state itself, and by one
  // column at most per call.
  --column;
}

std::string PlayerLabel(int side, int slot, int code) {
  // The codes 21, 41 and so on to 181 give the numbers 1 to 9 by whole division: 61 / 20 is 3.
  // Other codes get blanks in place of the number.
  const bool starter = code % 20 == 1 && code >= 21 && code <= 181;
  std::string label = starter ? std::to_string(code / 20) + " " : "   ";
  label += store::Sides().SidePlayers(side, slot).ShortName.Str();
  label += " ";
  label += game::Game().Lineup.SubstituteCodes(side, slot).View();
  return LeftAligned(label, kCellWidth);
}

// The side's players with an entry code of 11..250, by code and then slot:
// the order of the log's rows.
std::vector<std::pair<int, int>> LoggedBatters(int side) {
  const game::GameState& g = game::Game();
  std::vector<std::pair<int, int>> logged;
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    const int code = g.Players.GameEntryCodes(side, slot);
    if (code >= 11 && code <= 250) logged.emplace_back(code, slot);
  }
  // Pairs compare by their first member and then their second, which gives code and then slot.
  std::ranges::sort(logged);
  return logged;
}

void WriteGroup(ReportText& out, int side, const std::vector<std::pair<int, int>>& batters, int first, int last) {
  out.Tab(kGridColumn);
  for (int column = first; column <= last; ++column) {
    // Counted from the group's first column, so each group starts again at the left edge: column 6
    // stands where column 1 did.
    out.Tab(kGridColumn + kColumnWidth * (column - first));
    out.Put("  Ab" + std::to_string(column));
  }
  out.EndLine();
  for (const auto& [code, slot] : batters) {
    out.Put(PlayerLabel(side, slot, code));
    for (int column = first; column <= last; ++column) {
      out.Tab(kGridColumn + kColumnWidth * (column - first));
      const std::string_view cell = Cell(side, column, slot);
      out.Put(cell.substr(0, std::min<std::size_t>(cell.size(), kCellWidth)));
    }
    out.EndLine();
  }
}

void WriteBatters(ReportText& out, int side) {
  // Must come before the column count is read, or the empty column would still be printed.
  DropEmptyLastColumn(side);
  const int columns = game::Game().Sheet.ScoresheetColumn[side];
  out.Put((std::to_string(Season(side)) + " " + City(side)).substr(0, 20));
  const std::vector<std::pair<int, int>> batters = LoggedBatters(side);
  // Rounds up to whole groups of five: 5 columns give 1.9 and so 1 group, 6 give 2.1 and so 2, and
  // 0 give none.
  const int groups = static_cast<int>(columns / 5.0 + 0.9);
  for (int group = 1; group <= groups; ++group) {
    const int first = 5 * (group - 1) + 1;
    WriteGroup(out, side, batters, first, std::min(first + 4, columns));
  }
  out.EndLine();
}

// The side's pitchers in the order they came in, each once.
std::vector<int> LoggedPitchers(int side) {
  const game::GameState& g = game::Game();
  // The clamp keeps a bad count from running past the 30 entries read here.
  const int used = std::clamp(g.PitchersUsedCount[side], 0, 30);
  std::vector<int> pitchers;
  for (int n = 1; n <= used; ++n) {
    const int slot = g.PitchersUsed(side, n);
    // A pitcher who came in twice keeps the place of his first entry; slots outside the roster are
    // passed over.
    if (slot < 1 || slot > store::kRosterSlots || std::ranges::find(pitchers, slot) != pitchers.end()) continue;
    pitchers.push_back(slot);
  }
  return pitchers;
}

// Every logged pitcher leaves with a note: the side's last one, who
// finished the game (or is pitching still), and any without one get "End".
void CompleteExitNotes(int side, const std::vector<int>& pitchers) {
  game::GameState& g = game::Game();
  const int used = std::clamp(g.PitchersUsedCount[side], 0, 30);
  const int last = used >= 1 ? g.PitchersUsed(side, used) : 0;
  // The last pitcher's note is overwritten whatever it held, while the loop below fills only blank
  // ones.
  if (last >= 1 && last <= store::kRosterSlots) g.Sheet.PitcherExitNote(side, last) = "End";
  for (int slot : pitchers) {
    game::PitcherNote& exit = g.Sheet.PitcherExitNote(side, slot);
    if (game::TrimmedText(exit.View()).empty()) exit = "End";
  }
}

void WritePitchers(ReportText& out, int side) {
  const game::GameState& g = game::Game();
  out.Put(City(side).substr(0, 14));
  out.Tab(15);
  out.Put("   IN");
  out.Tab(22);
  out.Line("  OUT");
  const std::vector<int> pitchers = LoggedPitchers(side);
  // Has to run before the rows, which print the exit notes it fills in.
  CompleteExitNotes(side, pitchers);
  for (int slot : pitchers) {
    std::string name = store::Sides().SidePlayers(side, slot).ShortName.Str().substr(0, 12);
    out.Put(std::string(game::TrimmedText(name)));
    out.Tab(18);
    out.Put(g.Sheet.PitcherEntryNote(side, slot).View());
    out.Tab(24);
    out.Line(g.Sheet.PitcherExitNote(side, slot).View());
  }
  out.EndLine();
}

ReportText AtBatLog() {
  ReportText out;
  WriteLogHeader(out);
  out.EndLine();
  for (int side = 1; side <= 2; ++side) WriteBatters(out, side);
  for (int side = 1; side <= 2; ++side) WritePitchers(out, side);
  return out;
}

}  // namespace

// Keep this in step with AtBatLog: a change of state added there is needed here as well.
void PrepareAtBatLog() {
  // What building the log changes, without the text nobody reads here.
  NoteWinningPitcherSide();
  for (int side = 1; side <= 2; ++side) DropEmptyLastColumn(side);
  for (int side = 1; side <= 2; ++side) CompleteExitNotes(side, LoggedPitchers(side));
}

std::string AtBatLogText() { return AtBatLog().Text(); }

void WriteAtBatLog() {
  // Built outside the try block, so the changes to the game state stand even when the file cannot
  // be written.
  const ReportText out = AtBatLog();
  try {
    WriteReportFile(out);
  } catch (const store::FileError&) {
    // The report stays as it was; the log is only a view of the game.
  }
}

}  // namespace zephra::postgame
