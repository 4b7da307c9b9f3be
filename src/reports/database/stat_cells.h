#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "store/records/player_record.h"
#include "store/records/player_record2.h"

// The cells of the player database's statistic columns: one writer per
// statistic key (a statistic's long name trimmed and upper-cased), looked
// up once per code so a row costs one call per column.
namespace zephra::reports {

struct CellInput {
  const store::PlayerRecord& P;
  const store::PlayerRecord2& P2;
  // 1 Real, 2 Replay.
  int StatSet = 1;
  // His number in the league's player tables.
  int Player = 0;
};

// The cell's text; empty for a cell left empty.
using CellWriter = std::function<std::string(const CellInput&)>;
using CellCatalogue = std::unordered_map<std::string, CellWriter>;

void AddBattingCells(CellCatalogue& cells);
void AddPitchingCells(CellCatalogue& cells);

// The writers by stat code, from the statistic names as loaded.
class StatCells {
 public:
  StatCells();
  // Null for a code with no cell of its own (an empty cell).
  const CellWriter* ForCode(int code) const;

 private:
  std::vector<const CellWriter*> byCode_;
  CellCatalogue catalogue_;
};

// A statistic's key: its long name trimmed and upper-cased.
std::string StatKey(std::string_view longName);

}  // namespace zephra::reports
