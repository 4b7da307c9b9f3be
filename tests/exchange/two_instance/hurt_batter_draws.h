#pragma once

// The host's hurt batter in the hurt-runners game. Armed before the next
// batter's plate appearance, it has it end with a hit by pitch (the
// developer's forced result, "HBP") and answers the draws of the injury
// checks that follow it so that he is hurt and leaves the game while he
// stands on first: the checks run at once, the hit batsman's check fires,
// he neither shrugs it off nor stays in. Every other draw is left to the
// seeded generator; after that plate appearance it answers nothing.
namespace zephra::test {

void ArmHurtBatter();
bool HurtBatterArmed();

}  // namespace zephra::test
