#pragma once

#include "store/records/league/league_rules_record.h"

// The usage penalty tables as the rules window edits and shows them. Along
// a row the penalty never falls as usage rises; every edit keeps it so.
namespace zephra::season {

inline constexpr int kLastUsageLevel = 300;
inline constexpr int kLastListedUsageLevel = 299;  // the usage lists end at "Over 300%"
inline constexpr int kEmptyRowLevel = 99;           // "Over 100%", shown for a row without penalty
inline constexpr int kLastPenalty = 19;
inline constexpr int kShownPenaltyCap = 10;  // 50 %: the first penalised level is shown at most so

// Sets `penalty` at `level` of `row`: levels above rise to it, levels
// below fall to it.
void SetUsagePenalty(store::UsagePenaltyTable& table, int row, int level, int penalty);

// What a row's pair of lists shows: the first penalised level (or
// `emptyLevel`) and its penalty. `listed` is false when that level is past
// the usage list's last entry.
struct ShownPenalty {
  int Level = kEmptyRowLevel;
  int Penalty = 0;
  bool Listed = true;
};

// Shows a row as the rules window does: finds the first penalised level,
// caps its penalty at 50 % and applies it as a click on both lists would.
ShownPenalty ShowPenaltyRow(store::UsagePenaltyTable& table, int row, int emptyLevel = kEmptyRowLevel);

// Clears every level of one row.
void ClearPenaltyRow(store::UsagePenaltyTable& table, int row);

// Clears the three tables, both rows, and the four exemption limits.
void ClearUsageRules(store::LeagueRulesRecord& rules);

}  // namespace zephra::season
