/*
 * Tries the numbered rules of the second stage in order, the early table before the late one, and
 * stops at the first verdict other than GoOn.
 */
#include "manager/relief/pitching_change_rules.h"
#include "manager/relief/second_stage_terms.h"

namespace zephra::manager {

Verdict SecondStageRule(int number, PitcherJudgement& j) {
  const std::span<const chain::Rule> early = chain::EarlySecondStage();
  const std::span<const chain::Rule> late = chain::LateSecondStage();
  const int count = static_cast<int>(early.size());
  if (number >= 1 && number <= count) return early[number - 1](j);
  // Numbers run on across the tables: with 22 early rules, number 23 reads late[0].
  if (number > count && number <= kSecondStageRules) return late[number - count - 1](j);
  return Verdict::GoOn;
}

ChainResult JudgeSecondStage(PitcherJudgement& j) {
  for (int number = 1; number <= kSecondStageRules; ++number) {
    const Verdict verdict = SecondStageRule(number, j);
    if (verdict != Verdict::GoOn) return {verdict, kSecondStageBase + number};
  }
  return {};
}

}  // namespace zephra::manager
