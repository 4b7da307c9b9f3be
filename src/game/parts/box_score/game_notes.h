#pragma once

#include <cstdint>
#include <string_view>

#include "game/parts/fixed_line.h"
#include "game/parts/game_counts.h"
#include "store/records/indexed_array.h"

namespace zephra::game {

// The box score keeps 35 notes of 30 characters.
inline constexpr int kGameNoteCapacity = 35;
inline constexpr int kGameNoteWidth = 30;
inline constexpr int kBatterNoteSlots = 100;

// A batter's play as the commentary on his later turns recalls it.
enum class BatterPlay : std::uint8_t { None, GroundedIntoDoublePlay, LinedIntoDoublePlay };
std::string_view Text(BatterPlay play);

// The game's notes: one per scoring play or notable event, printed with the
// box score.
struct GameNotes {
  int GameNoteCount = 0;
  store::Array1<int, 1, kGameNoteCapacity> GameNoteInnings{};
  store::Array1<int, 1, kGameNoteCapacity> GameNoteSlots{};  // the player's roster slot, 0 none
  store::Array1<int, 1, kGameNoteCapacity> GameNoteSides{};
  store::Array1<FixedLine<kGameNoteWidth>, 1, kGameNoteCapacity> GameNoteTexts{};
  // 0 an ordinary run, 1 the run tied the game, 2 it put the side ahead.
  store::Array1<int, 1, kGameNoteCapacity> GameNoteLeadChange{};
  // (side, note): each side's runs after the play.
  store::Array2<std::uint8_t, 1, 2, 1, kGameNoteCapacity> GameNoteScores{};
  // (side, LineScoreColumn(inning)) by batter slot: the position that
  // handled the batter's ball in play, for the commentary.
  PerSideInning<store::Array1<std::uint8_t, 1, kBatterNoteSlots>> BatterBallFielder{};
  // The same by batter slot: his play, for the same commentary.
  PerSideInning<store::Array1<BatterPlay, 1, kBatterNoteSlots>> BatterPlayNote{};
};

// Opens the next note with its inning, player slot and side and returns its
// number; 0 when the table is full (the note is dropped).
int AddGameNote(int inning, int slot, int side);

}  // namespace zephra::game
