#pragma once

#include <cstdint>

#include "store/state/sides.h"

// The computer general manager's working values, rebuilt on every call of
// its roster moves, and the steps' shared choice.
namespace zephra::manager {

struct GMTables {
  // 1: bring the active roster to the day's limits whatever the settings;
  // callers set it and set it back.
  bool ApplyRosterLimits = false;
  int GMMoveMode = 0;    // 0 deactivate, 1 activate
  int GMPlayerSlot = 0;  // the player the last step chose; 0 none
  store::PerSlot<int> BestDepthRank{};
  store::PerSlot<int> FieldingGamesTotal{};
  store::PerSlot<std::uint8_t> OverTargetFlag{};
  store::PerSlot<std::uint8_t> AheadOfPaceFlag{};
  store::PerSlot<std::int32_t> UsedBeforeMoves{};
  int PitcherTarget = 0;
  int StarterTarget = 0;
  int CatcherTarget = 0;
  int InfielderTarget = 0;
  int OutfielderTarget = 0;
  bool RosterOverLimit = false;
  bool RosterUnderLimit = false;
};

GMTables& GM();

}  // namespace zephra::manager

namespace zephra::manager {

// The draft's measure of one side's roster, refreshed by `EvaluateDraftNeeds`.
struct DraftNeedsTables {
  store::Array1<int, 1, store::kSideCount> QualityStarterCount{};
  store::Array1<int, 1, store::kSideCount> QualityRelieverCount{};
  store::Array1<int, 1, store::kSideCount> QualityPitcherCount{};
  store::Array1<int, 1, store::kSideCount> RegularHitterCount{};
  store::Array1<int, 1, store::kSideCount> DraftQualityCount{};
  // (side, position 1..9)
  store::Array2<int, 1, store::kSideCount, 1, 9> RegularsAtPosition{};
  store::Array2<int, 1, store::kSideCount, 1, 9> PositionGamesCovered{};
  // Per side, (rank 1..20, class 0..10): class 0 relievers, 1 starters, 2..9
  // the primary position; ranks in descending order.
  store::Array1<store::Array2<double, 1, 20, 0, 10>, 1, store::kSideCount> TopValuesByClass{};
};

DraftNeedsTables& DraftNeeds();

}  // namespace zephra::manager
