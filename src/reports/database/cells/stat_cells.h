#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "store/records/players/player_record.h"
#include "store/records/players/player_record2.h"

// The cells of the player database's statistic columns: one writer per
// statistic key (a statistic's long name trimmed and upper-cased), looked
// up once per code so a row costs one call per column.
namespace zephra::reports {

struct DatabaseView;

struct CellInput {
  const store::PlayerRecord& P;
  const store::PlayerRecord2& P2;
  // 1 Real, 2 Replay.
  int StatSet = 1;
  // His number in the league's player tables.
  int Player = 0;
  // The window's state the league-relative and playoff cells read (league
  // rates, the park factors kept, the playoff records); none in a test of
  // the plain cells.
  DatabaseView* View = nullptr;
};

// The cell's text; empty for a cell left empty.
using CellWriter = std::function<std::string(const CellInput&)>;
using CellCatalogue = std::unordered_map<std::string, CellWriter>;

void AddBattingCells(CellCatalogue& cells);
void AddPitchingCells(CellCatalogue& cells);
// Fielding by position and over all positions, range, the running game.
void AddFieldingCells(CellCatalogue& cells);
// The simulation ratings.
void AddRatingCells(CellCatalogue& cells);
// Home and road splits (replay only).
void AddHomeRoadCells(CellCatalogue& cells);
// Real and replay side by side, whatever set the window shows.
void AddRealReplayCells(CellCatalogue& cells);
// The era- and park-adjusted "+" cells; they need the input's view.
void AddPlusCells(CellCatalogue& cells);
// The playoff layouts' cells, read from the view's playoff records.
void AddPlayoffBattingCells(CellCatalogue& cells);
void AddPlayoffPitchingCells(CellCatalogue& cells);

// The writers by stat code, from the statistic names as loaded.
class StatCells {
 public:
  StatCells();
  // Null for a code with no cell of its own (an empty cell).
  const CellWriter* ForCode(int code) const;
  // The playoff layouts' cells by code.
  const CellWriter* PlayoffBattingForCode(int code) const;
  const CellWriter* PlayoffPitchingForCode(int code) const;
  // A replay column of the real-versus-replay family.
  bool IsReplayCode(int code) const {
    return code >= 0 && static_cast<std::size_t>(code) < replay_.size() && replay_[static_cast<std::size_t>(code)];
  }

 private:
  std::vector<const CellWriter*> byCode_;
  std::vector<const CellWriter*> playoffBatting_;
  std::vector<const CellWriter*> playoffPitching_;
  std::vector<bool> replay_;
  CellCatalogue catalogue_;
  CellCatalogue homeRoad_;
  CellCatalogue realReplay_;
  CellCatalogue fieldingRoutines_;
  CellCatalogue playoffBattingCells_;
  CellCatalogue playoffPitchingCells_;
};

// The family a key goes to, as the row's walk decides it.
enum class CellFamily { HomeRoad, RealReplay, Range, FieldingTotals, Statistic };
CellFamily FamilyOfKey(const std::string& key);

// The heading of a replay column beside its real twin: "  Rp", moved
// right under the wider headings "AVG", "SLG", "OB", "ERA" (two blanks) and
// "IP", "WHIP", "OPS" (three).
std::string ReplayHeadingMark(std::string_view previousTitle);

// A statistic's key: its long name trimmed and upper-cased.
std::string StatKey(std::string_view longName);

}  // namespace zephra::reports
