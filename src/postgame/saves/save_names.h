#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "game/parts/league_files/game_saves.h"

namespace zephra::postgame {

// The names the game on screen saves under, all in the league folder. Every
// name of one game starts with the same base: the month abbreviation, "-"
// and the day, "-Playoff" in a playoff game, a blank, the visitors' city,
// " at ", the home city, " (Game 2)" for a doubleheader's second game, and
// " (2)", " (3)" ... only when saves under the plain base belong to another
// game. Cities are cleaned to a plain name first.
const std::string& GameSaveNameBase();

// The game a save file belongs to, as its first record names it; zeros for
// a missing file.
game::SavedGameIdentity SavedGame(const std::filesystem::path& path);

// The base followed by "  Current Play.hal" or "  Previous Play.hal".
std::string CurrentPlaySaveName();
std::string PreviousPlaySaveName();

// "-" and the ordinal of the inning at the first pitch of an inning from the
// 2nd on (visitors up, no outs, bases empty, no run yet, count 0-0), else empty.
std::string InningSaveSuffixNow();

// The save of the situation now: the base followed by the inning suffix and
// ".hal" at an inning's first pitch, else the current-play name.
std::string AutosaveNameNow();

// The game's film: two-digit month and day, a blank, the month abbreviation,
// a blank, the day, a blank, the cities joined by " at "; "-2" when its
// schedule entry is the second game of the day, as the posting of the
// finished film names it; then ".flm".
std::string GameFilmFileName();
// The same name for a game named by its date, schedule entry (0 for none)
// and the two cities as the team records hold them, joined by `joiner`
// (" at ", or " @ " as some films are named).
std::string GameFilmFileName(int month, int day, int scheduleGame, std::string_view visitorsCity,
                             std::string_view homeCity, std::string_view joiner = " at ");

// Remembers a save this game wrote, and at its end deletes exactly those.
void NoteWrittenSave(std::string_view name);
void DeleteWrittenSaves();
// Notes the saves of this game already in the league folder, as a resumed
// game finds them, so that its end deletes those too.
void NoteEarlierSaves();

// Deletes the saves of the game just finished from the league folder: the
// saves the game itself wrote, and only those.
void DeleteCurrentGameHalFiles();

}  // namespace zephra::postgame
