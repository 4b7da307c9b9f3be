#pragma once

#include <cstdint>

#include "game/parts/codes.h"
#include "game/parts/fixed_line.h"
#include "game/parts/box_score/pitch_log.h"
#include "game/parts/play/play_values.h"
#include "store/records/indexed_array.h"

namespace zephra::game {

inline constexpr int kPlayLineWidth = 60;
using PlayLine = FixedLine<kPlayLineWidth>;
using PlayerNameText = FixedLine<15>;

// Both managers' calls for the pitch about to be thrown.
struct PitchCalls {
  PitchStrategy Strategy = PitchStrategy::Normal;
  InfieldAlignment Infield = InfieldAlignment::Normal;
  OutfieldAlignment Outfield = OutfieldAlignment::Normal;
  FirstBaseHold FirstBaseHoldMode = FirstBaseHold::None;
  bool BuntOn = false;
  BuntKind Bunt = BuntKind::None;
  bool SqueezeOn = false;
  SqueezeKind Squeeze = SqueezeKind::None;
  bool HitAndRunOn = false;
  bool RunAndHitOn = false;
  bool RunnersGoing = false;
  store::Array1<bool, 1, 3> RunnerGoing{};
  bool DelayedSteal = false;  // first and third: the runner on third breaks once the catcher throws
  bool PickoffAttempt = false;
  int PickoffTargetBase = 0;  // the base a pickoff call named, 0 none
  bool NoThrowOn = false;     // the defence concedes the steal
  bool IntentionalWalkOn = false;
  int TakePitchOn = 0;
  int TakeCalledOff = 0;
};

// The game in progress: the current play and its description. The values
// that start anew at every step of play are its `PlayValues`; the rest lasts
// from play to play.
struct CurrentPlay : PlayValues {
  ResultCode Result = ResultCode::GameNotStarted;
  ResultCode PreviousResult = ResultCode::None;
  ContinuationCode Continuation = ContinuationCode::None;
  ContinuationCode ActiveContinuation = ContinuationCode::None;
  PitchCalls Calls;

  // Where a ball in play goes (the fielder is a per-play value): the
  // location code, the depth and the distance class.
  int HitLocation = 0;
  store::Array1<int, 1, 9> FielderWeights{};  // the weights the fielder is drawn by
  BallDepth HitDepth = BallDepth::None;
  BallDepth HitDepthDetail = BallDepth::None;

  int InfieldHitChance = 0;
  int BallHangTime = 0;
  int PopUpCount = 0;

  // Snapshot of the situation when the play started.
  BaseState BasesBeforePlay = BaseState::Empty;
  int OutsBeforePlay = 0;
  store::Array1<int, 1, 10> FieldersAtPlayStart{};

  PlayerNameText PitcherNameText;
  PlayerNameText BatterNameText;
  PlayerNameText CatcherNameText;
  PlayerNameText PlayBatterName;
  // The names the new-batter remarks call the pitcher, the batter and the
  // batter on deck by.
  FixedLine<30> PitcherCallName;
  FixedLine<30> BatterCallName;
  PlayerNameText OnDeckName;

  store::Array1<PlayLine, 1, kPlayLineCapacity> PlayLines{};
  int PlayLineCount = 0;
  store::Array1<PitchLogEntry, 1, kPitchLogCapacity> PitchLog{};
  int PitchLogCount = 0;
};

}  // namespace zephra::game
