#pragma once

namespace zephra::gamescreen {

// Gives the sound table of the sound settings its default file names: every
// slot first becomes 40 "-" characters (empty), then each effect receives its
// built-in names. The caller writes the record afterwards.
void DefaultSounds();

}  // namespace zephra::gamescreen
