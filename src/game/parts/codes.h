#pragma once

#include <cstdint>
#include <string_view>

// The codes and strategy words of the game in progress. In memory each is
// an enum; Text() gives the exact letters that files, logs and the screen use.
namespace zephra::game {

// What a pitch or play came to. None is the empty code.
enum class ResultCode : std::uint8_t {
  None,
  Ball,
  Strike,
  Foul,
  FoulError,
  Walk,
  IntentionalWalk,
  HitByPitch,
  Strikeout,
  StrikeoutError,
  StrikeoutErrorSecond,
  Single,
  Double,
  Triple,
  HomeRun,
  GroundBall,
  GroundBallError,
  FlyOut,
  FlyOutError,
  LineOut,
  PopOut,
  PopOutError,
  BangBang,
  GoodBunt,
  BadBunt,
  HitRunner,
  RundownGroundBall,
  InfieldChance,
  OutfieldChance,
  WildPitch,
  PassedBall,
  Balk,
  BallWildPitch,
  BallPassedBall,
  Steal,
  Pickoff,
  Pitchout,
  CatcherInterference,
  CatcherPickoff,
  CatcherDinged,
  Time,
  Hidden,
  HiddenFailed,
  RainDelay,
  RainedOut,
  MiscDelay,
  OddBasesEmptyHit,
  OddBasesEmptyOut,
  OddBasesEmptyExtra,
  WackyEmptySingleOrGroundBall,
  BangBangSafe,  // the close play at first that became an infield single
  GameNotStarted,
  Unhandled,  // a code no resolver handles, as a forced result may name
};
std::string_view Text(ResultCode code);
// The code written as text; None for a text that is no code.
ResultCode ResultCodeFromText(std::string_view text);

// The runner-advancement phase a play continues with.
enum class ContinuationCode : std::uint8_t {
  None,
  SingleContinue,
  DoubleContinue,
  FlyOutContinue,
  GroundBallContinue,
  OutfieldChanceContinue,
  InfieldChanceContinue,
  ContinueBallWildPitch,
  ContinueBallPassedBall,
  Steal13,
  StretchSingle,
  StretchDouble,
  StretchTriple,
};
std::string_view Text(ContinuationCode code);

enum class InfieldAlignment : std::uint8_t { Normal, In, Corners, Guard, Halfway, InThird };
std::string_view Text(InfieldAlignment alignment);

enum class OutfieldAlignment : std::uint8_t { Normal, In, NoDoubles };
std::string_view Text(OutfieldAlignment alignment);

enum class PitchStrategy : std::uint8_t { Normal, Pitchout, Pickoff, Around, Aggressive };
std::string_view Text(PitchStrategy strategy);

// The bunt the offence calls: none, a sacrifice or a bunt for a hit.
enum class BuntKind : std::uint8_t { None, Sacrifice, ForHit };
std::string_view Text(BuntKind kind);

enum class SqueezeKind : std::uint8_t { None, Safety, Suicide };
std::string_view Text(SqueezeKind kind);

// Where the first baseman plays with a runner on first.
enum class FirstBaseHold : std::uint8_t { None, Holding, Behind };
std::string_view Text(FirstBaseHold hold);

// Who manages a side: a person or the computer.
enum class ManagerType : std::uint8_t { Human, Computer };
std::string_view Text(ManagerType type);

// The depth of a batted ball and its distance class.
enum class BallDepth : std::uint8_t { None, Short, Medium, Long, LongPlus, LongPlusPlus };
std::string_view Text(BallDepth depth);
// True for the long classes ("L", "L+", "L++").
constexpr bool IsLong(BallDepth depth) {
  return depth == BallDepth::Long || depth == BallDepth::LongPlus || depth == BallDepth::LongPlusPlus;
}

enum class WindDirection : std::uint8_t {
  None,
  Dome,
  OutToLeft,
  OutToLeftCenter,
  OutToCenter,
  OutToRightCenter,
  OutToRight,
  InFromLeft,
  InFromLeftCenter,
  InFromCenter,
  InFromRightCenter,
  InFromRight,
  LeftToRight,
  RightToLeft,
};
std::string_view Text(WindDirection direction);
// The direction written as text; None for a text that names none.
WindDirection WindDirectionFromText(std::string_view text);

// Whether the defence behind the pitcher is one real team's ("PRO") or
// gathered from several ("DRAFT").
enum class LineupKind : std::uint8_t { Pro, Draft };
std::string_view Text(LineupKind kind);

// The occupied bases: bit 0 first base, bit 1 second, bit 2 third.
enum class BaseState : std::uint8_t {
  Empty = 0,
  First = 1,
  Second = 2,
  FirstSecond = 3,
  Third = 4,
  FirstThird = 5,
  SecondThird = 6,
  Loaded = 7,
};
// The digits of the occupied bases in base order: "", "1", "12", "123" ...
std::string_view Text(BaseState bases);
constexpr bool Occupied(BaseState bases, int base) {
  return base >= 1 && base <= 3 && (static_cast<int>(bases) & (1 << (base - 1))) != 0;
}
constexpr int RunnerCount(BaseState bases) {
  return Occupied(bases, 1) + Occupied(bases, 2) + Occupied(bases, 3);
}

}  // namespace zephra::game
