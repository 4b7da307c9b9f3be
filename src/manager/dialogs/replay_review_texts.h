#pragma once

#include <string>

// What the replay window shows of the review the game has granted, who may
// answer it there, and the length of its suspense.
namespace zephra::manager::dialogs {

struct ReviewTexts {
  std::string Big;        // "Replay", "<city> requested a review", "Crew Chief Review" ...
  std::string Question;   // "<city> challenge the ruling on the field?"
  bool UmpireReview = false;  // the question in white on black
  std::string Name;       // the man the call is about
  std::string Ruling;     // "<name> out at 2nd?"
  std::string Chance;     // "Reversal Chance: 33%"
  std::string Remaining;  // "Challenges Remaining: 2"
  bool MayDecide = false;     // the shape green, "Challenge!" enabled
  bool MayDecline = false;    // "Cancel" enabled
  bool StartsItself = false;  // a computer side's or an umpire's review on a computer side
};
ReviewTexts ReviewWindowTexts();

// The dots of the review's suspense: 2 or 3, and one more for each band the
// reversal chance falls in on its draws. Draws from the game's generator,
// in the order the review has always drawn them.
int SuspenseDots(int reversalChance);

}  // namespace zephra::manager::dialogs
