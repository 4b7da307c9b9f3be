#pragma once

// What the play display knows of the play that the card reads: the
// fielder whose play was graded and the grade (above 0 a great play, below
// 0 a poor one). The window fills it before the card runs.
namespace zephra::gamescreen {

struct GradedPlay {
  int FielderSlot = 0;
  int Grade = 0;
};

GradedPlay& PostPlayGrade();

// The pop-up card's close mark clicked: the card is hidden.
void ClosePostPlayCard();

}  // namespace zephra::gamescreen
