#include <algorithm>
#include <string>
#include <vector>

#include "game/state.h"
#include "postgame/logs/log_header.h"
#include "postgame/logs/report_text.h"
#include "postgame/play_logs.h"
#include "store/file_error.h"
#include "store/league/league_teams.h"
#include "store/sides.h"

namespace zephra::postgame {

namespace {

constexpr int kGridColumn = 22;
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

std::string_view Cell(int side, int column, int slot) {
  if (column < 1 || column > game::kScoresheetColumns) return {};
  return game::Game().Sheet.ScoresheetCells(side, column)[slot].View();
}

// A finished game's last column holds nothing when the side's last batter
// never came up in it: that column goes.
void DropEmptyLastColumn(int side) {
  game::GameState& g = game::Game();
  int& column = g.Sheet.ScoresheetColumn[side];
  if (!g.GameOver || column <= 1) return;
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    if (!game::TrimmedText(Cell(side, column, slot)).empty()) return;
  }
  --column;
}

std::string PlayerLabel(int side, int slot, int code) {
  const bool starter = code % 20 == 1 && code >= 21 && code <= 181;
  std::string label = starter ? std::to_string(code / 20) + " " : "   ";
  label += store::Sides().SidePlayers(side, slot).ShortName.Str();
  label += " ";
  label += game::Game().Lineup.SubstituteCodes(side, slot).View();
  return LeftAligned(label, kCellWidth);
}

void WriteGroup(ReportText& out, int side, int first, int last) {
  const game::GameState& g = game::Game();
  out.Tab(kGridColumn);
  for (int column = first; column <= last; ++column) {
    out.Tab(kGridColumn + kColumnWidth * (column - first));
    out.Put("  Ab" + std::to_string(column));
  }
  out.EndLine();
  for (int code = 11; code <= 250; ++code) {
    for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
      if (g.Players.GameEntryCodes(side, slot) != code) continue;
      out.Put(PlayerLabel(side, slot, code));
      for (int column = first; column <= last; ++column) {
        out.Tab(kGridColumn + kColumnWidth * (column - first));
        const std::string_view cell = Cell(side, column, slot);
        out.Put(cell.substr(0, std::min<std::size_t>(cell.size(), kCellWidth)));
      }
      out.EndLine();
    }
  }
}

void WriteBatters(ReportText& out, int side) {
  DropEmptyLastColumn(side);
  const int columns = game::Game().Sheet.ScoresheetColumn[side];
  out.Put((std::to_string(Season(side)) + " " + City(side)).substr(0, 20));
  const int groups = static_cast<int>(columns / 5.0 + 0.9);
  for (int group = 1; group <= groups; ++group) {
    const int first = 5 * (group - 1) + 1;
    WriteGroup(out, side, first, std::min(first + 4, columns));
  }
  out.EndLine();
}

void WritePitchers(ReportText& out, int side) {
  game::GameState& g = game::Game();
  out.Put(City(side).substr(0, 14));
  out.Tab(15);
  out.Put("   IN");
  out.Tab(22);
  out.Line("  OUT");
  const int used = std::clamp(g.PitchersUsedCount[side], 0, 30);
  // The side's last pitcher finished the game (or is pitching still).
  const int last = used >= 1 ? g.PitchersUsed(side, used) : 0;
  if (last >= 1 && last <= store::kRosterSlots) g.Sheet.PitcherExitNote(side, last) = "End";
  std::vector<int> printed;
  for (int n = 1; n <= used; ++n) {
    const int slot = g.PitchersUsed(side, n);
    if (slot < 1 || slot > store::kRosterSlots || std::ranges::find(printed, slot) != printed.end()) continue;
    printed.push_back(slot);
    game::PitcherNote& exit = g.Sheet.PitcherExitNote(side, slot);
    if (game::TrimmedText(exit.View()).empty()) exit = "End";
    std::string name = store::Sides().SidePlayers(side, slot).ShortName.Str().substr(0, 12);
    out.Put(std::string(game::TrimmedText(name)));
    out.Tab(18);
    out.Put(g.Sheet.PitcherEntryNote(side, slot).View());
    out.Tab(24);
    out.Line(exit.View());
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

void PrepareAtBatLog() { AtBatLog(); }

std::string AtBatLogText() { return AtBatLog().Text(); }

void WriteAtBatLog() {
  const ReportText out = AtBatLog();
  try {
    WriteReportFile(out);
  } catch (const store::FileError&) {
    // The report stays as it was; the log is only a view of the game.
  }
}

}  // namespace zephra::postgame
