/*
 * Finds fielding positions for men who bat but hold position 0, 11 or 12, on the side in the
 * cursor. Three passes run over spots 1 to 9: the position the spot held when the half inning
 * began, then an open position within the man's range, then clearing whatever is left. Each
 * placement fills `Fielders`, which later tests read as taken, so the order of passes and spots
 * decides who gets a position.
 */
#include <cstdlib>

#include "game/state.h"
#include "manager/bench_availability.h"
#include "manager/lineups/lineup_completion.h"
#include "manager/lineups/lineup_facts.h"
#include "manager/state.h"
#include "store/state/state.h"

namespace zephra::manager {

namespace {

bool IsSubstitutePosition(int position) { return position == 0 || position == 11 || position == 12; }

// Late in a close game a pinch hitter leaves a position the bench can fill.
bool MayStay(int side, int position) {
  const game::GameCounts& c = game::Game().Counts;
  const int other = OppositeSide(side);
  const int runs = c.TeamRuns[side];
  const int otherRuns = c.TeamRuns[other];
  // Leading by one in the ninth with two bench men for shortstop, he may not stay; tied in the
  // eleventh he may, and so may a catcher at any time.
  return Bench().BenchCountAtPosition[position] < 2 || position == 2 || std::abs(runs - otherRuns) > 2 ||
         c.Inning < 9 || runs < otherRuns || (c.Inning > 10 && runs == otherRuns);
}

bool CanPlay(const store::PlayerRecord& p, int position) {
  return p.Fielding(position, 1).G > 0 || p.Range[position] > 0 || p.DepthRank(position, 1) > 0 ||
         p.DepthRank(position, 2) > 0;
}

void Place(int side, int spot, int position) {
  game::GameCounts& c = game::Game().Counts;
  c.BattingOrderPosition(side, spot) = position;
  c.Fielders(side, position) = c.BattingOrder(side, spot);
}

}  // namespace

void PlaceSubstitutesInField() {
  game::GameState& game = game::Game();
  game::GameCounts& c = game.Counts;
  const int side = store::Cursor().CurrentSide;
  for (int spot = 1; spot <= 9; ++spot) {
    const int slot = c.BattingOrder(side, spot);
    if (slot <= 0 || !IsSubstitutePosition(c.BattingOrderPosition(side, spot))) continue;
    // Rebuilt for each man, so that `MayStay` reads bench counts taken after the earlier
    // placements.
    BuildBenchAvailability();
    const int position = game.Records.HalfInningStartPositions(side, spot);
    if (position < 2 || position > 9 || c.Fielders(side, position) != 0) continue;
    if (MayStay(side, position) && CanPlay(store::Sides().SidePlayers(side, slot), position)) Place(side, spot, position);
  }
  for (int spot = 1; spot <= 9; ++spot) {
    const int slot = c.BattingOrder(side, spot);
    if (slot <= 0 || !IsSubstitutePosition(c.BattingOrderPosition(side, spot))) continue;
    const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
    for (int position = 2; position <= 9; ++position) {
      if (c.Fielders(side, position) != 0 || p.Range[position] == 0) continue;
      // From the eighth inning on, a man marked to be pulled late is kept out of a position that
      // two or more bench men cover, catcher excepted.
      if (p.PullForLateDefensiveSub != 1 || c.Inning < 8 || position == 2 ||
          Bench().BenchCountAtPosition[position] < 2) {
        Place(side, spot, position);
        break;
      }
    }
  }
  // No test of the slot here: a spot that was already empty also has its leftover position code
  // set to 0.
  for (int spot = 1; spot <= 9; ++spot) {
    if (!IsSubstitutePosition(c.BattingOrderPosition(side, spot))) continue;
    c.BattingOrder(side, spot) = 0;
    c.BattingOrderPosition(side, spot) = 0;
  }
}

}  // namespace zephra::manager
