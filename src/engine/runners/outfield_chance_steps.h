#pragma once

#include <string_view>

// The steps of the outfielder's try for a sinking liner
// ("OF-CHANCE-CONTINUE"), shared by their files.
namespace zephra::engine {

// The place of the liner as its lines and its description name it: every
// outfield location, or only the ones its description keeps ("" for the
// lines, whose words the description leaves out).
std::string_view LinerPlace(int location);
std::string_view LinerDescriptionPlace(int location);

// The out chance of a dive, 5..95.
int OutfieldDiveChance();

// The ball falls in: the hit told, credited and run out, handing on to the
// single's runners where they may go further. `dove` when the fielder
// dove for it.
void PlayOutfieldChanceHit(bool dove);

// The ball is caught: the catch, and a runner doubled off or the tag-ups.
void PlayOutfieldChanceCatch();

}  // namespace zephra::engine
