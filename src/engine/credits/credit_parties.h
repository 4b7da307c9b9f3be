#pragma once

#include <optional>
#include <string_view>

#include "store/records/players/player_record.h"
#include "store/records/players/player_record2.h"
#include "store/records/players/player_record3.h"
#include "store/records/players/playoff_stats_record.h"

namespace zephra::engine {

// The batter and the pitcher of the current plate appearance as the credits
// index them: their sides and slots, the split lines that apply and their
// per-opponent entries.
struct PlateAppearanceParties {
  int BattingSide = 0;
  int FieldingSide = 0;
  int Batter = 0;
  int Pitcher = 0;
  int PitcherHand = 0;  // selects the batter's lines
  int BatterHand = 0;   // selects the pitcher's lines
  int DayNight = 0;
  int BatterOpponent = 0;   // entry of the fielding side's team; 0 none
  int PitcherOpponent = 0;  // entry of the batting side's team; 0 none
  // His pinch-hit line applies: he was sent up to pinch hit, or he still
  // stands at the pinch hitter's place when the inning comes round to him.
  bool PinchHitting = false;

  store::PlayerRecord& BatterRecord() const;
  store::PlayerRecord2& BatterRecord2() const;
  store::PlayerRecord3& BatterRecord3() const;
  store::PlayoffStatsRecord& BatterPlayoffs() const;
  store::PlayerRecord& PitcherRecord() const;
  store::PlayerRecord2& PitcherRecord2() const;
  store::PlayerRecord3& PitcherRecord3() const;
  store::PlayoffStatsRecord& PitcherPlayoffs() const;
};

// The parties of `credit`; nothing (reported) when a side, slot, hand or the
// day/night index is out of range. A team without a per-opponent entry
// leaves that entry 0 (reported) and the rest of the credit stands.
std::optional<PlateAppearanceParties> CurrentParties(std::string_view credit);

// The batter's at-bats of the current month stop at 250; one taken back
// leaves a count of 250 or more alone, since the at-bat may not have raised it.
void RaiseMonthlyAtBats(store::PlayerRecord& batter);
void LowerMonthlyAtBats(store::PlayerRecord& batter);

}  // namespace zephra::engine
