#pragma once

#include <cstdint>

#include "game/parts/codes.h"
#include "game/parts/fixed_line.h"
#include "store/records/indexed_array.h"
#include "store/state/sides.h"

namespace zephra::game {

// How a plate appearance the announcer may recall ended, where its result
// code alone does not tell.
enum class RecalledEnding : std::uint8_t {
  AsCoded,
  ReachedOnGroundBallError,  // a ground ball that left him on base with the play over
  FieldersChoice,            // a ground ball that left him on base while the play went on
  DeepFlyOut,                // a fly out at the warning track
};

// One inning's plate appearance of a batter: the later of two in one inning
// replaces the earlier.
struct RecalledPlateAppearance {
  ResultCode Result = ResultCode::None;
  RecalledEnding Ending = RecalledEnding::AsCoded;
  std::uint8_t HomeRunText = 0;  // entry of HomeRunTexts, 0 none
};

// Innings the batters' games are recalled for, and home runs told in one game.
inline constexpr int kRecalledInnings = 20;
inline constexpr int kRecalledHomeRuns = 60;

// What the commentary before the pitch keeps for the whole game.
struct PitchCommentary {
  // A pitcher has thrown at a batter in this game.
  bool PurposePitch = false;
  // Each side's current pitcher's last five fastball speeds, 1 the latest;
  // cleared at every pitching change.
  store::Array2<int, 1, store::kSideCount, 1, 5> RecentFastballSpeeds{};
  // The catcher has been out to talk with that pitcher.
  store::PerSlot<bool> MoundVisitMade{};
  // The inning-start remarks have been made for that side's half-inning.
  store::Array2<bool, 1, store::kSideCount, 0, 99> InningStartCommentsDone{};

  // Remarks made at most once a game.
  bool BullpensLowCommentMade = false;
  bool LongReliefCommentMade = false;
  bool EarlyLeadRemarkMade = false;
  bool OnTheBoardRemarkMade = false;
  bool PutAwayRemarkMade = false;
  // The half-inning (inning x 2 + batting side) of the last winning-run
  // remark: one such remark a half-inning.
  int WalkoffRemarkHalf = 0;

  // The batters' games so far: (side, inning) by roster slot.
  store::Array2<store::Array1<RecalledPlateAppearance, 1, store::kRosterSlots>, 1, 2, 1, kRecalledInnings>
      BatterInningResult{};
  // The inning of each player's latest plate appearance, 0 none yet.
  store::PerSlot<int> LastInningBatted{};
  // The player's whole game has been recalled.
  store::PerSlot<bool> GameRecapMade{};
  // The descriptions of the game's home runs, told when their hitter is up again.
  store::Array1<FixedLine<60>, 1, kRecalledHomeRuns> HomeRunTexts{};
  int HomeRunTextCount = 0;
};

}  // namespace zephra::game
