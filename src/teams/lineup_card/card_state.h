#pragma once

#include <string>

// What the roster screen's lineup card keeps between a click and the
// change it makes, beside the screen's own picks (`RosterScreen()`: the
// player picked in the grid, the card row chosen): the answers of the
// manager's decision windows.
namespace zephra::teams {

inline constexpr int kPitcherRow = 10;
inline constexpr int kDesignatedHitter = 10;
inline constexpr int kPinchHitter = 11;
inline constexpr int kPinchRunner = 12;
// `PitcherSpotChoice` and `DoubleSwitchSpotChoice` when their window was cancelled.
inline constexpr int kPitcherSpotCancelled = 99;
inline constexpr int kDoubleSwitchCancelled = -99;

struct CardState {
  // The roster grid shows a batting view: the most-played position skips the mound.
  bool BattingViewShown = false;
  bool ComputerLineupRequest = false;

  // The relief question: about `ReliefQuestionPitcher` of `ReliefQuestionSide`.
  int ReliefQuestionSide = 0;
  int ReliefQuestionPitcher = 0;
  int ReliefQuestionAnswer = 0;  // 1 confirmed, 0 cancelled
  std::string ReliefQuestionText;
  bool LeavePitcherInToDH = false;  // the question's box to keep the old pitcher in as DH
  // The double switch: the batting spot chosen for `DoubleSwitchPosition` (1 the pitcher).
  int DoubleSwitchPosition = 0;
  int DoubleSwitchSpotChoice = kDoubleSwitchCancelled;
  // The spot chosen for the pitcher when the designated hitter takes the field.
  int PitcherSpotChoice = kPitcherSpotCancelled;
  // The internet peer reported its lineup ready, or the game got past its first moment.
  bool ReadyToPlay = false;
};

CardState& Card();
void ResetCardState();

}  // namespace zephra::teams
