#pragma once

// The manager's decision windows as the roster screen's lineup card opens
// them, modal; each answers in the card's state (teams::Card()).
namespace zephra::manager {

// "Enter <name> to pitch?": `ReliefQuestionAnswer` 1 on "Ok", 0 on "Cancel".
void AskRosterReliefQuestion();
// "Select A Lineup Location For": the new pitcher's batting spot in
// `DoubleSwitchSpotChoice`, -99 when cancelled.
void ShowBBDoubleSwitchQuickBox();
// "Choose Player To Be Removed From Lineup": the spot in `PitcherSpotChoice`, 99 when cancelled.
void ShowBbFindNewPitcherSpot();

}  // namespace zephra::manager
