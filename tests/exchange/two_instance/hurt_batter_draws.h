#pragma once

// The host's hurt players in the hurt-runners and hurt-pitchers games.
// Armed before the next batter's plate appearance, it has it end with a
// hit by pitch (the developer's forced result, "HBP") and answers the
// draws of the injury checks that follow it: in the one, the batter is
// hurt and leaves the game while he stands on first (the checks run at
// once, the hit batsman's check fires, he neither shrugs it off nor stays
// in); in the other, the pitcher who hit him is hurt and leaves the mound
// (the checks run at once, the hit batsman's check does not fire, the
// pitcher's does, he neither shrugs it off nor stays in). Every other draw
// is left to the seeded generator; after that plate appearance it answers
// nothing.
namespace zephra::test {

void ArmHurtBatter();
void ArmHurtPitcher();
bool HurtBatterArmed();

}  // namespace zephra::test
