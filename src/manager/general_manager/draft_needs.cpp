/*
 * Measures one side's roster for the draft: each player gets a position from his fielding games,
 * then a class and a value, and is added to the tables. The side comes from the cursor, and the
 * results stay in `DraftNeeds()` for later readers. The quality bounds are partly random, so two
 * runs over the same roster can give different counts.
 */
#include "manager/general_manager/gm_state.h"
#include "manager/general_manager/roster_trim.h"
#include "store/basics/random.h"
#include "store/state/state.h"

namespace zephra::manager {

namespace {

// Puts `value` into the ranks 1..depth of `klass`, kept in descending order.
void RankValue(store::Array2<double, 1, 20, 0, 10>& top, int klass, int depth, double value) {
  // A value equal to the last rank is dropped, and as the ranks start at 0, so is a value of 0 or
  // less. At depth 5, a 5 entering 9, 7, 4, 2, 0 gives 9, 7, 5, 4, 2.
  if (value <= top(depth, klass)) return;
  int rank = depth;
  while (rank > 1 && top(rank - 1, klass) < value) {
    top(rank, klass) = top(rank - 1, klass);
    --rank;
  }
  top(rank, klass) = value;
}

}  // namespace

// A tie keeps the lower position number; a player without fielding games counts as 9.
int DraftPosition(const store::PlayerRecord& p) {
  int chosen = 9;
  int most = 0;
  for (int position = 1; position <= 9; ++position) {
    if (p.Fielding(position, 1).G > most) {
      most = p.Fielding(position, 1).G;
      chosen = position;
    }
  }
  return chosen;
}

void EvaluateDraftNeeds() {
  DraftNeedsTables& d = DraftNeeds();
  const int side = store::Cursor().CurrentSide;
  if (side < 1 || side > store::kSideCount) return;
  d.QualityStarterCount = {};
  d.QualityRelieverCount = {};
  d.QualityPitcherCount = {};
  d.RegularHitterCount = {};
  d.DraftQualityCount = {};
  for (int position = 1; position <= 9; ++position) {
    d.RegularsAtPosition(side, position) = 0;
    d.PositionGamesCovered(side, position) = 0;
  }
  d.TopValuesByClass[side] = {};
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    if (!store::IsTeamPlayer(side, slot)) continue;
    const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
    const store::PitchingStatLine& pitching = p.Pitching[1];
    const int position = DraftPosition(p);
    const double value =
        store::ValueTables().PlayerSalaries(side, slot) + 0.1 * store::ValueTables().SideDraftValue(side, slot);
    // With 50 games the bound is 15 starts: 20 starts make him a starter, 10 a reliever.
    const int klass = position != 1 ? position : pitching.GS >= 0.3 * pitching.G ? 1 : 0;
    if (p.Fielding(position, 1).G > 4) {
      d.PositionGamesCovered(side, position) += position == 1 ? pitching.GS : p.BattingExtra[1].G;
    }
    const double innings = pitching.Outs / 3.0;
    bool qualityPitcher = false;
    // The test stops at the first bound he meets and skips the later draws, so reordering it
    // changes the random sequence.
    if (klass == 0 && (pitching.G >= store::RandomInt(15) + 40 || innings >= store::RandomInt(15) + 65 ||
                       pitching.Sv >= store::RandomInt(10) + 5)) {
      qualityPitcher = true;
      ++d.QualityRelieverCount[side];
    }
    if (klass == 1 && pitching.GS >= store::RandomInt(5) + 10 && innings >= store::RandomInt(20) + 120) {
      qualityPitcher = true;
      ++d.QualityStarterCount[side];
    }
    if (qualityPitcher) {
      ++d.QualityPitcherCount[side];
      ++d.DraftQualityCount[side];
    }
    if (position != 1 && p.SeasonBatting.AB + p.SeasonBatting.BB >= store::RandomInt(100) + 150) {
      ++d.RegularHitterCount[side];
      ++d.RegularsAtPosition(side, position);
      ++d.DraftQualityCount[side];
    }
    RankValue(d.TopValuesByClass[side], klass, klass <= 1 ? 15 : 5, value);
  }
}

}  // namespace zephra::manager
