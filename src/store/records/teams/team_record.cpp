/*
 * Picks a team's batting line, or its opponents', by pitcher hand and stat set. The four accessors
 * share SplitIndex(), so both tables keep one order and one range check.
 */
#include "store/records/teams/team_record.h"

#include <stdexcept>

namespace zephra::store {

namespace {

int SplitIndex(int hand, int statSet) {
  if (hand < 1 || hand > 2 || statSet < 1 || statSet > 2) {
    throw std::out_of_range("team batting split or stat set outside 1..2");
  }
  // The hand moves the index by 2 and the stat set by 1: hand 2 with stat set 1 gives 2, and the
  // largest index is 3.
  return (hand - 1) * 2 + (statSet - 1);
}

}  // namespace

TeamBattingLine& TeamBatting(TeamRecord& team, int hand, int statSet) {
  return team.BattingLines[SplitIndex(hand, statSet)];
}

TeamBattingLine& TeamOpponentBatting(TeamRecord& team, int hand, int statSet) {
  return team.OpponentBattingLines[SplitIndex(hand, statSet)];
}

const TeamBattingLine& TeamBatting(const TeamRecord& team, int hand, int statSet) {
  return team.BattingLines[SplitIndex(hand, statSet)];
}

const TeamBattingLine& TeamOpponentBatting(const TeamRecord& team, int hand, int statSet) {
  return team.OpponentBattingLines[SplitIndex(hand, statSet)];
}

}  // namespace zephra::store
