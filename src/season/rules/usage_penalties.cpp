/*
 * Edits and reads penalty rows held in the caller's tables. Showing a row can change it, because
 * ShowPenaltyRow writes the capped value back through SetUsagePenalty.
 */
#include "season/rules/usage_penalties.h"

#include <algorithm>

namespace zephra::season {

void SetUsagePenalty(store::UsagePenaltyTable& table, int row, int level, int penalty) {
  if (row < 0 || row > 1 || level < 0 || level > kLastUsageLevel) return;
  const auto value = static_cast<std::uint8_t>(std::clamp(penalty, 0, kLastPenalty));
  store::Penalty(table, row, level) = value;
  // Raises by running maximum: with 0, 0, 3, 5 at levels 0 to 3, setting level 1 to 4 gives 0, 4,
  // 4, 5.
  for (int l = level + 1; l <= kLastUsageLevel; ++l) {
    std::uint8_t& entry = store::Penalty(table, row, l);
    entry = std::max(entry, store::Penalty(table, row, l - 1));
  }
  for (int l = 0; l < level; ++l) {
    std::uint8_t& entry = store::Penalty(table, row, l);
    entry = std::min(entry, value);
  }
}

ShownPenalty ShowPenaltyRow(store::UsagePenaltyTable& table, int row, int emptyLevel) {
  ShownPenalty shown;
  shown.Level = emptyLevel;
  for (int l = 0; l <= kLastUsageLevel; ++l) {
    if (store::Penalty(table, row, l) != 0) {
      shown.Level = l;
      break;
    }
  }
  // Returns before the cap is applied, so an unlisted level leaves the table unchanged.
  if (shown.Level > kLastListedUsageLevel) {
    shown.Listed = false;
    return shown;
  }
  std::uint8_t& entry = store::Penalty(table, row, shown.Level);
  entry = std::min<std::uint8_t>(entry, kShownPenaltyCap);
  shown.Penalty = entry;
  // Levels below are already 0, so this only lifts any higher level that lies under the capped
  // penalty.
  SetUsagePenalty(table, row, shown.Level, shown.Penalty);
  return shown;
}

void ClearPenaltyRow(store::UsagePenaltyTable& table, int row) {
  for (int l = 0; l <= kLastUsageLevel; ++l) store::Penalty(table, row, l) = 0;
}

void ClearUsageRules(store::LeagueRulesRecord& rules) {
  for (store::UsagePenaltyTable* table : {&rules.BatUsagePenalties, &rules.PitchUsagePenalties, &rules.StartUsagePenalties}) {
    ClearPenaltyRow(*table, 0);
    ClearPenaltyRow(*table, 1);
  }
  rules.UsageExceptionAB = 0;
  rules.UsageExceptionIP = 0;
  rules.UsageExceptionOPS = 0;
  rules.UsageExceptionWHIP = 0;
}

}  // namespace zephra::season
