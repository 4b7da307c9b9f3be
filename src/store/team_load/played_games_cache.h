#pragma once

#include <filesystem>
#include <vector>

#include "store/records/league/game_score_record.h"

namespace zephra::store {

// Brings `GameScores` and `Playoffs` up to date with "BBSCORES" and
// "BBPLAYOFFS" for the team loader: they are read (and their repairs written)
// only when either file changed since the loader last read them, or the
// league folder did. Unchanged files leave the tables as they are.
void RefreshGameScores();

// Whether the loader's tables are those of the files as they are now.
bool GameScoresCurrent();
// Notes the loader's tables as those of the files as they are now: for a
// writer that changed a file and the tables alike, so the next load does
// not read the whole file again.
void NoteGameScoresCurrent();

// The played games of the league in `folder` for a team's load: the open
// league's `GameScores`, brought up to date as RefreshGameScores does, or
// another league's games read into `other` alone, so the open league's
// tables stay its own.
const std::vector<GameScoreRecord>& PlayedGamesOf(const std::filesystem::path& folder,
                                                  std::vector<GameScoreRecord>& other);

}  // namespace zephra::store
