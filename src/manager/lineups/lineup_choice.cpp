#include "manager/lineups/lineup_choice.h"

#include "game/state.h"
#include "manager/lineups/lineup_facts.h"
#include "manager/state.h"
#include "store/state/state.h"

namespace zephra::manager {

void ForEachLineupAgainstStarter(int side, const std::function<void(int)>& visit) {
  const int other = OppositeSide(side);
  const int starter = game::Game().Counts.Fielders(other, 1);
  const int team = store::Sides().SideTeam[side];
  if (starter <= 0 || !store::IsTeamNumber(team)) return;
  const int starterId = store::Sides().SidePlayers(other, starter).PlayerId;
  if (starterId == 0) return;
  const store::TeamLineupRecord& lineups = store::TeamLineups(team);
  for (int entry = 1; entry <= 1000; ++entry) {
    const int n = lineups.VsPitcherLineup[entry];
    if (lineups.VsPitcherIds[entry] == starterId && n >= 1 && n <= 10) visit(n);
  }
}

int StartersOwnLineup(int side) {
  const auto& usable = Lineups().UsableSavedLineups[side];
  int chosen = 0;
  ForEachLineupAgainstStarter(side, [&](int n) {
    if (chosen == 0 && usable[n]) chosen = n;
  });
  return chosen;
}

int ChooseSavedLineup(int side, int noneUsableVsRight, int noneUsableVsLeft) {
  const int own = StartersOwnLineup(side);
  if (own > 0) return own;
  const int team = store::Sides().SideTeam[side];
  if (!store::IsTeamNumber(team)) return 0;
  const store::ManagerRecord& manager = store::Managers(team);
  const bool left = PitcherHand(OppositeSide(side)) == 1;
  const int first = left ? 1 : 6;
  int candidate = left ? manager.NextLineupVsLeft : manager.NextLineupVsRight;
  if (candidate < first) candidate = first;
  if (manager.AdvanceNextLineup != 1) return candidate;
  const auto& usable = Lineups().UsableSavedLineups[side];
  for (int tried = 0; tried < 5; ++tried) {
    if (candidate > first + 4) candidate = first;
    if (usable[candidate]) return candidate;
    ++candidate;
  }
  return left ? noneUsableVsLeft : noneUsableVsRight;
}

}  // namespace zephra::manager
