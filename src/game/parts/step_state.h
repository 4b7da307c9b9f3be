#pragma once

#include <cstdint>

#include "game/parts/fixed_line.h"
#include "game/parts/game_counts.h"
#include "store/records/indexed_array.h"

namespace zephra::game {

// Whose call the play box waits for.
enum class CallingSide : std::uint8_t { Defense, Offense };

// The kind of a pitch as the matchup commentary tells it; None before the
// first pitch it handles.
enum class PitchKind : std::uint8_t {
  None,
  Fastball,
  Change,
  Curve,
  Knuckle,
  Spit,
  Screw,
  Slider,
  Cutter,
  Splitter,
  Sinker,
  Forkball
};

// What the game step keeps between its phases and from step to step: the
// situation before the pitch, the plate appearances and runners left on
// base, the managers' pickoff and pitchout counts and the half-inning marks.
struct StepState {
  FixedLine<4> InningOrdinal;  // "1st", "2nd", "11th" ...
  int HomeRunDistance = 0;     // feet of a home run by the current batter
  store::Array1<int, 1, 3> RunnersBeforePlay{};
  int LeadingSideAtPlayStart = 0;  // the side ahead when the play began, 0 tied
  int BallsBeforePitch = 0;
  int StrikesBeforePitch = 0;
  int ThrowTargetBase = 0;
  // The result the step last handed to a resolver; None when it handed none.
  ResultCode DispatchedResult = ResultCode::None;
  FixedLine<8> ErrorCodeText;
  // The pitches of the current plate appearance ("B-S-F").
  FixedLine<80> PitchSequenceText;
  // The summary lines of the half inning, each followed by ", ", for the
  // narrator to speak after the play.
  FixedLine<240> PendingSpeechText;
  // The last pitch the matchup commentary told, kind and miles per hour;
  // both stay until it tells the next.
  PitchKind PitchType = PitchKind::None;
  int PitchSpeed = 0;
  // The current pitcher's special pitch; a fastball until it is looked up.
  PitchKind PitcherSpecialPitch = PitchKind::Fastball;
  PerSideInning<int> PlateAppearancesByInning{};
  PerSide<int> TeamLeftOnBase{};
  int PickoffsThisInning = 0;
  int PickoffsThisBatter = 0;
  int PitchoutsThisInning = 0;
  int PitchoutsThisBatter = 0;
  int BuntForHitAttempts = 0;  // the computer's bunts for a hit in this game
  // A pinch hitter came in with two strikes: a strikeout is charged to the batter he replaced.
  bool PinchHitPending = false;
  int ReplacedBatterSlot = 0;
  bool HalfInningSwitched = false;
  bool ExtraInningStarted = false;
  bool InjuryOccurredFlag = false;
  // A runner-advance phase ran since the last injury checks on a play.
  bool ContinuationPhaseRan = false;
  int DecidingSide = 0;
  CallingSide Calling = CallingSide::Defense;
  // A step is deciding or showing its play, and may be waiting for the
  // internet peer or a person meanwhile: no call starts another pitch then.
  bool PlayUnderWay = false;
  // The person handed this one call to the computer.
  PerSide<bool> ComputerCallOnce{};
  PerSide<ManagerType> SavedManagerTypes{};  // while a quick zoom runs
};

}  // namespace zephra::game
