#pragma once

#include <cstdint>

#include "game/parts/fixed_line.h"
#include "store/records/indexed_array.h"

namespace zephra::game {

// The pitch thrown while the runners went.
enum class StealPitch : std::uint8_t { Ball, Strike };

// What a steal, a pickoff and a catcher's pickoff keep of the play between
// their steps and leave for the game step and the commentary.
struct StealPlay {
  StealPitch PitchCall = StealPitch::Ball;
  bool StrikeThreeOnSteal = false;
  bool Indifference = false;  // the defence let the runners go late in the game
  bool StoleSecondMark = false;
  bool StoleThirdMark = false;
  bool PickoffThrowWild = false;
  bool PickoffBackSafe = false;  // the runner got back: the pitch-log text stays
  bool CatcherPickoffMade = false;
  bool RepeatedThrowsFlag = false;
  // The base each runner was sent toward on the throw over, 0 none.
  store::Array1<int, 1, 3> RunnerTargetBase{};
  // The double steal from first and third a person's defence answers: the
  // runner from third's safe chance if the throw is cut, the infielder who
  // takes the throw at second and the other middle infielder (0 before this
  // play's throw), and the defence's answers.
  int HomeStealChance = 0;
  int CoveringPosition = 0;
  int BackupPosition = 0;
  bool ThrowToSecondDecision = false;
  bool CutThrowDecision = false;
};

}  // namespace zephra::game
