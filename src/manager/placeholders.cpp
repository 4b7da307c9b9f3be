#include "engine/state.h"
#include "manager/default_settings.h"
#include "manager/game_decisions.h"
#include "manager/game_lineups.h"
#include "manager/lineup_change.h"
#include "store/cursors.h"
#include "store/formulas/side_fielding_tables.h"
#include "store/league/league_teams.h"
#include "store/service_waits.h"
#include "store/sides.h"

namespace zephra::manager {

namespace {

constexpr int kDesignatedHitter = 10;

bool IsPitcher(int side, int slot) { return store::Sides().SidePlayers(side, slot).Pitching[1].G > 0; }

// A team player who may play today and has not been used in this game.
bool Available(int side, int slot) {
  const store::LoadedSides& sides = store::Sides();
  return store::IsTeamPlayer(side, slot) && sides.PlayerAvailability(side, slot) == 0 &&
         sides.UsedInGame(side, slot) == 0 && engine::Game().PitchesThrown(side, slot) == 0;
}

bool InLineup(int side, int slot) {
  const engine::GameCounts& c = engine::Game().Counts;
  for (int i = 1; i <= engine::kLineupSpots; ++i) {
    if (c.BattingOrder(side, i) == slot || c.Fielders(side, i) == slot) return true;
  }
  return false;
}

// The first free player of the side: a pitcher or a position player.
int FirstFree(int side, bool pitcher) {
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    if (Available(side, slot) && IsPitcher(side, slot) == pitcher && !InLineup(side, slot)) return slot;
  }
  return 0;
}

// The rotation's first starter: the highest rotation rank, else the most
// real starts.
int Starter(int side) {
  int best = 0;
  auto key = [&](int slot) {
    const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
    return (p.BullpenSpot >= 10 && p.BullpenSpot <= 14 ? p.BullpenSpot : 0) * 1000 + p.Pitching[1].GS;
  };
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    if (Available(side, slot) && IsPitcher(side, slot) && (best == 0 || key(slot) > key(best))) best = slot;
  }
  return best;
}

// The position's man: the highest depth-chart rank against the opposing
// starter's hand, then the best fielding value.
int PositionPlayer(int side, int position, int hand, const bool (&placed)[store::kRosterSlots + 1]) {
  store::ManagerRecord& manager = store::Managers(store::Sides().SideTeam[side]);
  const auto& values = store::FieldingTables().FieldingValues;
  int best = 0;
  auto key = [&](int slot) {
    const int value = position <= 9 ? values(side, slot)[position] : 0;
    return store::DepthChartRank(manager, hand, position, slot) * 1000 + value;
  };
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    if (placed[slot] || !Available(side, slot) || IsPitcher(side, slot)) continue;
    if (best == 0 || key(slot) > key(best)) best = slot;
  }
  return best;
}

void SetSideLineup(int side, int starter, int opposingHand) {
  engine::GameCounts& c = engine::Game().Counts;
  const bool designatedHitter = engine::Game().Rules.UseDHThisGame;
  bool placed[store::kRosterSlots + 1] = {};
  c.Fielders(side, 1) = starter;
  const int last = designatedHitter ? kDesignatedHitter : 9;
  for (int position = 2; position <= last; ++position) {
    const int slot = PositionPlayer(side, position, opposingHand, placed);
    c.Fielders(side, position) = slot;
    placed[slot] = true;
  }
  for (int spot = 1; spot <= 9; ++spot) {
    const int position = spot < 9 ? spot + 1 : (designatedHitter ? kDesignatedHitter : 1);
    c.BattingOrder(side, spot) = c.Fielders(side, position);
    c.BattingOrderPosition(side, spot) = position;
  }
  c.BattingOrder(side, kDesignatedHitter) = starter;
  c.BattingOrderPosition(side, kDesignatedHitter) = 1;
  c.BattingSpot[side] = 1;
}

}  // namespace

// Saved lineups 1 and 6 rebuilt by the lineup builder.
void RebuildTeamLineups() { store::ReportPlaceholderService(); }
void DescribeLineupChange() {}  // notes the lineup changes since the last pitch

// Until the lineup builder exists: the rotation's first starter, at each
// position the highest on the depth chart against the other starter's hand,
// batting in position order with the pitcher (or the designated hitter) ninth.
void SetGameLineups() {
  const int starters[3] = {0, Starter(1), Starter(2)};
  for (int side = 1; side <= 2; ++side) {
    const int other = starters[3 - side];
    const bool leftHanded = other != 0 && store::Sides().SidePlayers(3 - side, other).Throws.bytes[0] == 'L';
    SetSideLineup(side, starters[side], leftHanded ? 1 : 2);
  }
}

// Until the relief choice exists: the first free pitcher takes the empty
// mound, and bats in the pitcher's spot when it is empty.
void ChooseReliefPitcher() {
  const int side = store::Cursor().CurrentSide;
  engine::GameCounts& c = engine::Game().Counts;
  if (side < 1 || side > 2 || c.Fielders(side, 1) != 0) return;
  const int pitcher = FirstFree(side, true);
  c.Fielders(side, 1) = pitcher;
  for (int spot = 1; spot <= 9; ++spot) {
    if (c.BattingOrderPosition(side, spot) == 1 && c.BattingOrder(side, spot) == 0) c.BattingOrder(side, spot) = pitcher;
  }
}

// Until the pinch-hit choice exists: the first free position player takes
// the side's empty batting spot, and its empty position.
void DecidePinchHit() {
  const int side = store::Cursor().CurrentSide;
  engine::GameCounts& c = engine::Game().Counts;
  if (side < 1 || side > 2) return;
  const int spot = c.BattingSpot[side];
  if (spot < 1 || spot > 9 || c.BattingOrder(side, spot) != 0) return;
  const int batter = FirstFree(side, false);
  c.BattingOrder(side, spot) = batter;
  const int position = c.BattingOrderPosition(side, spot);
  if (position >= 1 && position <= kDesignatedHitter && c.Fielders(side, position) == 0) c.Fielders(side, position) = batter;
}

void ChoosePitchoutOrPickoff() {}  // may call a pitchout or a pickoff throw
void DecideIntentionalWalk() {}  // may order the intentional walk
void SetDefensiveAlignment() {}  // the hold, infield and outfield alignment
bool CheckReliefNeeded() { return false; }  // the pitcher tired, hit hard or hurt
void ManagePitchingChange() {}  // pulls the pitcher and brings in a reliever
bool CheckPinchHitNeeded() { return false; }  // the pitcher batting late, a weak batter
void ManagePinchHitting() {}  // sends up a pinch hitter

}  // namespace zephra::manager
