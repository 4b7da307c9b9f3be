#pragma once

namespace zephra::engine {

// Whether a routine out becomes a fielding error ("GB" "GBE", "FO" "FOE",
// "PO" "POE" or "FOULE") and a strikeout a dropped third strike ("KE",
// "KE2"), from the fielder's fielding percentage, the eras, the parks and
// the battery's wild pitches and passed balls. Runs for those four results
// once the placement has chosen the fielder and the location.
void ApplyErrorConversions();

// The error chances per 10000 plays of the fielder at `FielderPosition`: a
// grounder's and a fly ball's before their caps, a pop-up's with its cap by
// location but before the infield-fly rule.
double GroundBallErrorChance();
double FlyBallErrorChance();
double PopUpErrorChance();

// The chance per 1000 that a third strike gets away, before its cap.
double DroppedThirdStrikeChance();

}  // namespace zephra::engine
