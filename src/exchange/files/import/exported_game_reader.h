#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

#include "postgame/box_file/box_score_state.h"

// Reading the games of a game export file (".BBX") back into the box-score
// holders, one game at a time.
namespace zephra::exchange::files {

// Decodes one game's bytes (up to six records of 30000) into the six
// holders; the records the bytes do not reach are left empty. False when
// the bytes do not hold the whole first record, which names the game.
bool DecodeExportedGame(std::span<const std::uint8_t> bytes, postgame::BoxScoreState& box);

// Reads game `game` (1..) of the export file into the holders. False when
// the file cannot be read or does not hold the game's first record.
bool ReadExportedGame(const std::filesystem::path& file, int game, postgame::BoxScoreState& box);

// Whether the export file holds all six records of game `game` (1..): a
// file cut in the middle of a game holds only its start, and posting it
// would store a box with its last records empty.
bool ExportedGameWhole(const std::filesystem::path& file, int game);

// The games an export file holds, as its list counts them; 0 when it is
// missing.
int ExportedGameCount(const std::filesystem::path& file);

// The games an export file begins, a last one cut anywhere in it included:
// the list's count leaves out a game cut within its first tenth. 0 when
// the file does not hold the first record of its first game, which names
// it: such a file holds no game.
int ExportedGamesBegun(const std::filesystem::path& file);

}  // namespace zephra::exchange::files
