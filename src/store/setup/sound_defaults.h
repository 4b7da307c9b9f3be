#pragma once

#include <span>
#include <string_view>

namespace zephra::store {

// A sound effect in use: its number in the sound table, its name in the
// custom sounds' list, and its built-in files, "base n.ext" for variants
// n = 1..Variants handed out to the ten slots in turn, or "base.ext" in
// every slot for a fixed effect (Variants 0).
struct SoundEffect {
  int Effect;
  std::string_view Name;
  std::string_view Base;
  int Variants;
  std::string_view Extension = ".mp3";
};

// The 44 effects in use, in the custom sounds' list order.
std::span<const SoundEffect> SoundEffects();

// Gives the sound table of the sound settings its default file names: every
// slot first becomes 40 "-" characters (empty), then each effect receives its
// built-in names. The caller writes the record afterwards.
void DefaultSounds();

}  // namespace zephra::store
