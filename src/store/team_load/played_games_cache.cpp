/*
 * Keeps the open league's played games in step with their two files by comparing a stamp of
 * folder, sizes, write times and game count with the one noted last. A mismatch reloads the tables
 * and notes a new stamp; another league's games bypass the stamp.
 */
#include "store/team_load/played_games_cache.h"

#include "store/files/file_layer.h"
#include "store/records/league/game_score_record.h"
#include "store/league/schedule/game_scores.h"
#include "store/records/league/playoffs_record.h"
#include "store/records/record_file.h"
#include "store/setup/data_folders.h"
#include "store/state/state.h"

namespace zephra::store {

namespace {

void StampFile(const std::filesystem::path& path, std::uintmax_t& size, std::filesystem::file_time_type& time) {
  // A file whose size cannot be had is stamped as size 0.
  size = Files().FileSize(path).value_or(0);
  time = Files().WriteTime(path);
}

PlayedGamesStamp CurrentStamp() {
  PlayedGamesStamp stamp;
  stamp.Folder = Folders().LeagueFolder;
  StampFile(RecordFile(stamp.Folder / kGameScoresFile, kGameScoreRecordLength).Path(), stamp.ScoresSize,
            stamp.ScoresTime);
  StampFile(RecordFile(stamp.Folder / kPlayoffsFile, kPlayoffsRecordLength).Path(), stamp.PlayoffsSize,
            stamp.PlayoffsTime);
  // Taken from memory, so a changed count also makes the stamp stale.
  stamp.GameScoreCount = League().GameScoreCount;
  return stamp;
}

}  // namespace

void RefreshGameScores() {
  if (GameScoresCurrent()) return;
  LoadGameScores();
  // Noted after loading, because repairs written by the load alter the files and would make an
  // earlier stamp stale at once.
  NoteGameScoresCurrent();
}

bool GameScoresCurrent() {
  const std::optional<PlayedGamesStamp>& last = LoadFlags().PlayedGames;
  return last && *last == CurrentStamp();
}

void NoteGameScoresCurrent() { LoadFlags().PlayedGames = CurrentStamp(); }

const std::vector<GameScoreRecord>& PlayedGamesOf(const std::filesystem::path& folder,
                                                  std::vector<GameScoreRecord>& other) {
  if (IsOpenLeagueFolder(folder)) {
    RefreshGameScores();
    return League().GameScores;
  }
  other = ReadPlayedGames(folder);
  return other;
}

}  // namespace zephra::store
