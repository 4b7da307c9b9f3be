/*
 * Holds the built-in sound effects in one constant table and builds the sound settings' default
 * file names from it. Callers can read the table through a span; the reset blanks the whole range
 * of effect numbers, then fills ten slots for each listed effect. It changes the settings in
 * memory only.
 */
#include "store/setup/sound_defaults.h"

#include <array>
#include <string>
#include <string_view>

#include "store/setup/setup_state.h"

namespace zephra::store {

namespace {

// The effect number, not the row position, indexes the sound table, and the numbers have gaps:
// 21..30 and 38..49 have no row. The array size must follow the rows: with one row fewer, the
// spare entry would be effect 0 with an empty base, and the reset would overwrite the crowd
// background with ".mp3".
constexpr std::array<SoundEffect, 44> kEffectDefaults = {{
    {0, "Crowd - Background", "ZVQ Large Stadium Crowd", 0},
    {1, "Crowd - Short Cheer", "ZVQ Cheer", 8},
    {2, "Crowd - Loud Cheer", "ZVQ Cheer Loud", 3},
    {3, "Crowd - Long Cheer", "ZVQ Cheer Long", 3},
    {4, "Crowd - Ohh", "ZVQ Ohh", 2},
    {5, "Crowd - Applause", "ZVQ Applause", 3},
    {6, "Crowd - Boo", "ZVQ Boo", 2},
    {7, "Crowd - Rally Sounds-1", "ZVQ Crowd Rally Clap", 2},
    {8, "Crowd - Rally Sounds-2", "ZVQ Trumpet", 0},
    {9, "Crowd - Rally Sounds-3", "ZVQ Crowd PA", 3},
    {10, "7th Inning Stretch-1", "Take Me Out To The Ballgame", 3},
    {11, "7th Inning Stretch-2", "Take Me Out To The Ballgame", 3},
    {12, "7th Inning Stretch-3", "Take Me Out To The Ballgame", 3},
    {13, "Organ Ditty-1", "ZVQ Crowd Organ", 5},
    {14, "Organ Ditty-2", "ZVQ Crowd Organ", 5},
    {15, "Organ Ditty-3", "ZVQ Crowd Organ", 5},
    {16, "Stadium Vendor-1", "ZVQ Vendor Hot Dog", 2},
    {17, "Stadium Vendor-2", "ZVQ Vendor Cold Beer", 0},
    {18, "Anthem - USA", "USA_anthem_short", 3},
    {19, "Anthem - Canada", "CAN_anthem_short", 3},
    {20, "Fireworks", "ZVQ Fireworks", 0},
    {31, "Hit", "ZVQ Baseball Hit", 5},
    {32, "Hard Hit", "ZVQ Baseball Hard Hit", 3},
    {33, "Bunt", "ZVQ Baseball Bunt", 0},
    {34, "Catch", "ZVQ Baseball Catch", 5},
    {35, "Hit By Pitch", "ZVQ Baseball HBP", 0},
    {36, "Off The Wall", "ZVQ Baseball Wall", 0},
    {37, "Collision", "ZVQ Collision", 3, ".wav"},
    {50, "Umpire - Play Ball", "Umpire Play Ball", 4},
    {51, "Umpire - Strike", "Umpire Strike", 4},
    {52, "Umpire - Ball", "Umpire Ball", 6},
    {53, "Umpire - Foul Ball", "Umpire Foul", 3},
    {54, "Umpire - Foul Tip", "Umpire Foul Tip", 3},
    {55, "Umpire - Strike 3", "Umpire Strike Three", 5},
    {56, "Umpire - Strike 3 Outta Here", "Umpire Strike 3 You're Out", 4},
    {57, "Umpire - Ball 4", "Umpire Ball Four", 3},
    {58, "Umpire - Safe", "Umpire Safe", 7},
    {59, "Umpire - Out", "Umpire Out", 8},
    {60, "Umpire - Infield Fly", "Umpire Infield Fly", 1},
    {61, "Umpire - Take Base", "Umpire Take Base", 2},
    {62, "Umpire - Balk", "Umpire Balk", 1},
    {63, "Umpire - Dead Ball", "Umpire Dead Ball", 3},
    {64, "Umpire - Time", "Umpire Time", 3},
    {65, "Umpire - Outta Here(Ejection)", "Umpire Outta Here", 3},
}};

constexpr int kSlots = 10;

}  // namespace

std::span<const SoundEffect> SoundEffects() { return kEffectDefaults; }

void DefaultSounds() {
  auto& table = SoundSettings().SoundEffectFiles;
  // Blanking must come first; a number without a row, such as 25, keeps its dashes in every slot.
  for (int effect = 0; effect <= 70; ++effect) {
    for (int slot = 0; slot < kSlots; ++slot) table(effect, slot).Set(std::string(40, '-'));
  }
  for (const SoundEffect& d : kEffectDefaults) {
    for (int slot = 0; slot < kSlots; ++slot) {
      std::string name(d.Base);
      // Variants wrap round: with 3, slots 0..9 get 1, 2, 3, 1, 2, 3, 1, 2, 3, 1. The test for 0
      // also keeps the remainder from dividing by zero.
      if (d.Variants > 0) name += ' ' + std::to_string(slot % d.Variants + 1);
      name += d.Extension;
      table(d.Effect, slot).Set(name);
    }
  }
}

}  // namespace zephra::store
