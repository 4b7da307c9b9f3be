#pragma once

#include <array>
#include <string_view>

// The steps of ResolveGroundBallError, in the files of their themes. They
// share the play's state and the misplay's own state below.
namespace zephra::engine {

// What one misplayed grounder decides between its steps.
struct GroundErrorState {
  int Fielder = 0;
  int Extent = 1;      // bases the error gives: 1, or 2 with first and second empty
  int ErrorCount = 1;  // 2 when the throw also went past first
  bool NoPlay = false;
  bool PastFirst = false;
  bool RunnerLines = false;  // on after a wild throw; the batter's line alone tells a fielding error
  // The runners' names as the play starts (index = their base).
  std::array<std::string_view, 4> Names{};
};

// The fielding error told: the boot or bobble, the fielder with no play
// and the throw past first; it settles the error's extent.
void TellFieldingError(GroundErrorState& e);

// The ball fielded cleanly and thrown away.
void TellWildThrow(const GroundErrorState& e);

// The runners and the batter moved one base (two for those the throw past
// first sent on) or, with first and second empty, two bases. Each returns
// false when a run ended the game.
bool MoveOnOneBaseError(GroundErrorState& e);
bool MoveOnTwoBaseError(const GroundErrorState& e);

// The batter who sees the ball roll away tries for second.
void BatterTriesForSecond(const GroundErrorState& e);

// The error lines and the errors charged, one or two.
void ChargeGroundBallError(const GroundErrorState& e);

// The misplayed grounder entered by hand with every runner's final base.
void ResolveEnteredGroundBallError();

}  // namespace zephra::engine
