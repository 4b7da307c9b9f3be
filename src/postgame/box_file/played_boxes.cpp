/*
 * Keeps record 1 of played games' boxes in memory, read from disk on first request. PlayedGameBox
 * first checks the league folder and the number of played games against those the kept boxes
 * belong to, and starts afresh when either differs.
 */
#include "postgame/box_file/played_boxes.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "postgame/box_file/box_format.h"
#include "postgame/box_file/box_lines.h"
#include "store/files/file_names.h"
#include "store/league/league_tables.h"
#include "store/records/record_file.h"
#include "store/setup/folders_state.h"

namespace zephra::postgame {

namespace {

struct KeptBoxes {
  std::filesystem::path Folder;
  std::size_t PlayedGames = 0;
  // A null entry is kept too, so a missing or older box is not looked for again. A pointer handed
  // out lasts until the boxes are dropped.
  std::map<int, std::unique_ptr<const BoxScoreRecord>> Boxes;
};

KeptBoxes& Kept() {
  static KeptBoxes kept;
  return kept;
}

std::unique_ptr<const BoxScoreRecord> ReadRecordOne(int game) {
  const store::GameScoreRecord& score = store::League().GameScores[static_cast<std::size_t>(game - 1)];
  if (!IsCurrentBoxFormat(score.Game.ResultFormatYear)) return nullptr;
  const std::filesystem::path path =
      store::ResolveFileName(store::Folders().LeagueFolder, "BOX" + std::to_string(game) + ".BOX");
  const store::RecordFile file(path, kBoxRecordLength);
  if (!file.Exists()) return nullptr;
  auto record = std::make_unique<BoxScoreRecord>();
  file.Read(1, *record);
  return record;
}

}  // namespace

const BoxScoreRecord* PlayedGameBox(int game) {
  KeptBoxes& kept = Kept();
  const std::size_t played = store::League().GameScores.size();
  if (kept.Folder != store::Folders().LeagueFolder || kept.PlayedGames != played) {
    // Has to come first, since it also clears the folder and count set next.
    ForgetPlayedGameBoxes();
    kept.Folder = store::Folders().LeagueFolder;
    kept.PlayedGames = played;
  }
  // The range ReadRecordOne relies on: it indexes the scores at game - 1.
  if (game < 1 || static_cast<std::size_t>(game) > played) return nullptr;
  auto found = kept.Boxes.find(game);
  if (found == kept.Boxes.end()) found = kept.Boxes.emplace(game, ReadRecordOne(game)).first;
  return found->second.get();
}

void ForgetPlayedGameBoxes() {
  Kept().Boxes.clear();
  Kept().PlayedGames = 0;
  Kept().Folder.clear();
}

}  // namespace zephra::postgame
