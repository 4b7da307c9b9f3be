#pragma once

#include "game/parts/fixed_line.h"
#include "store/records/indexed_array.h"

namespace zephra::game {

// The box score keeps ten notes of each list per side.
inline constexpr int kSideNoteCapacity = 10;
template <int Width>
using SideNoteLines = store::Array2<FixedLine<Width>, 1, 2, 1, kSideNoteCapacity>;
// Each side keeps a note for its first 50 intentional walks; the box score
// keeps ten of them.
inline constexpr int kIntentionalWalkNoteCapacity = 50;

// The game keeps its first eight injury-history lines; the box score has
// room for seven of them.
inline constexpr int kGameInjuryLineCapacity = 8;
inline constexpr int kBoxInjuryLines = 7;

// The note lists of the game printed under the box score: per side the home
// runs, intentional walks, steals and times caught stealing; for the game
// the hit batsmen, the injuries and the delays.
struct GameNoteLists {
  store::Array1<int, 1, 2> HomeRunNoteCounts{};
  SideNoteLines<70> HomeRunNoteLines{};
  store::Array1<int, 1, 2> IntentionalWalkNoteCounts{};
  // "batter off pitcher", per side and walk; the count is the side's intentional walks.
  store::Array2<FixedLine<70>, 1, 2, 1, kIntentionalWalkNoteCapacity> IntentionalWalkNoteLines{};
  store::Array1<int, 1, 2> StolenBaseNoteCounts{};
  SideNoteLines<50> StolenBaseNoteLines{};
  store::Array1<int, 1, 2> CaughtStealingNoteCounts{};
  SideNoteLines<50> CaughtStealingNoteLines{};
  int HitByPitchNoteCount = 0;
  store::Array1<FixedLine<40>, 1, kSideNoteCapacity> HitByPitchNotes{};
  // The players out for the rest of the game or longer: " Name (today only)",
  // "    Name (Jul 4)".
  FixedLine<80> GameInjuryNotes;
  // Each entry a name with its team abbreviation, closed by ") ".
  FixedLine<80> CatcherInterferenceNote;
  FixedLine<80> InjuryEjectionNotes;
  // The injury-history lines written in this game, the first eight kept.
  int GameInjuryCount = 0;
  store::Array1<FixedLine<100>, 1, kGameInjuryLineCapacity> GameInjuryTexts{};
  // One sentence per rain delay: "Rain delay of 45 minutes in the 3rd. ".
  FixedLine<240> GameDelayNote;
};

}  // namespace zephra::game
