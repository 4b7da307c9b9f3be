/*
 * Reads box score records on demand and keeps them, so asking again for a game does not touch the
 * disk. GameLogBox drops all of them when the league folder or the number of played games changes,
 * and a pointer it returned lasts only until then.
 */
#include "teams/card/game_log_boxes.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "postgame/box_file/box_format.h"
#include "postgame/box_file/box_lines.h"
#include "store/file_names.h"
#include "store/league/league_tables.h"
#include "store/records/record_file.h"
#include "store/setup/folders_state.h"

namespace zephra::teams {

namespace {

struct KeptBoxes {
  std::filesystem::path Folder;
  std::size_t PlayedGames = 0;
  std::map<int, std::unique_ptr<const postgame::BoxScoreRecord>> Boxes;
};

KeptBoxes& Kept() {
  static KeptBoxes kept;
  return kept;
}

std::unique_ptr<const postgame::BoxScoreRecord> ReadRecordOne(int game) {
  const store::GameScoreRecord& score = store::League().GameScores[static_cast<std::size_t>(game - 1)];
  // Checked before the file is looked for, so a box of another format is not read into this
  // record's layout.
  if (!postgame::IsCurrentBoxFormat(score.Game.Year)) return nullptr;
  const std::filesystem::path path =
      store::ResolveFileName(store::Folders().LeagueFolder, "BOX" + std::to_string(game) + ".BOX");
  const store::RecordFile file(path, postgame::kBoxRecordLength);
  if (!file.Exists()) return nullptr;
  auto record = std::make_unique<postgame::BoxScoreRecord>();
  file.Read(1, *record);
  return record;
}

}  // namespace

const postgame::BoxScoreRecord* GameLogBox(int game) {
  KeptBoxes& kept = Kept();
  const std::size_t played = store::League().GameScores.size();
  if (kept.Folder != store::Folders().LeagueFolder || kept.PlayedGames != played) {
    ForgetGameLogBoxes();
    kept.Folder = store::Folders().LeagueFolder;
    kept.PlayedGames = played;
  }
  if (game < 1 || static_cast<std::size_t>(game) > played) return nullptr;
  auto found = kept.Boxes.find(game);
  // A failed lookup is kept as null too, so a missing box is not looked for again until the boxes
  // are forgotten.
  if (found == kept.Boxes.end()) found = kept.Boxes.emplace(game, ReadRecordOne(game)).first;
  return found->second.get();
}

void ForgetGameLogBoxes() {
  Kept().Boxes.clear();
  Kept().PlayedGames = 0;
  Kept().Folder.clear();
}

}  // namespace zephra::teams
