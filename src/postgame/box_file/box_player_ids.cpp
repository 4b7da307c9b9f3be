/*
 * Puts corrected player ids into the loaded players and the player file, then into the league's
 * box-score files. The new ids are looked up by roster slot, and CorrectBox finds the matching box
 * entry by counting the slots that appeared, so the roster must still have the slot order the
 * boxes were written with.
 */
#include "postgame/box_file/box_player_ids.h"

#include <cstdint>
#include <string>
#include <vector>

#include "platform/files/folder_files.h"
#include "postgame/box_file/box_lines.h"
#include "postgame/box_file/box_score_record.h"
#include "postgame/box_file/played_boxes.h"
#include "store/league/league_players.h"
#include "store/records/record_file.h"
#include "store/setup/folders_state.h"
#include "store/state/cursors.h"
#include "store/state/sides.h"

namespace zephra::postgame {

namespace {

constexpr std::size_t kMostBoxFiles = 10001;

// Rewrites the entries of the loaded team's side or sides in one box;
// whether any entry changed.
bool CorrectBox(BoxScoreRecord& box, int team) {
  const store::LoadedSides& sides = store::Sides();
  bool changed = false;
  for (int side = 1; side <= 2; ++side) {
    // Both sides are tested, since the team may be on either one.
    if (box.Header.SideTeam[side] != team) continue;
    int entries = 0;
    for (int slot = 1; slot <= store::kRosterSlots && entries < kBoxEntriesPerSide; ++slot) {
      if (box.Game.UsedInGame(slot, side) == 0) continue;
      // The entry is counted before the id test, so a slot without a new id still takes up its
      // place. The third slot that appeared for side 2 is entry 25 + 3 = 28.
      const int k = BoxEntry(side, ++entries);
      const std::int32_t id = sides.NewPlayerIds[slot];
      if (id <= 0 || box.Game.PlayerNumbers[k] == id) continue;
      box.Game.PlayerNumbers[k] = static_cast<std::int16_t>(id);
      changed = true;
    }
  }
  return changed;
}

}  // namespace

void CorrectPlayerIdInBoxFiles() {
  store::LoadedSides& sides = store::Sides();
  // The flag is cleared before the writes, so it stays cleared when one of them throws.
  sides.PlayerIdsChanged = false;
  const int side = store::Cursor().CurrentSide;
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    const std::int32_t id = sides.NewPlayerIds[slot];
    if (id <= 0) continue;
    store::PlayerRecord& player = sides.SidePlayers(side, slot);
    player.PlayerId = static_cast<std::int16_t>(id);
    store::WritePlayer(id, player);
  }
  const std::filesystem::path& folder = store::Folders().LeagueFolder;
  std::vector<std::string> names = platform::FolderFiles(folder, "*.box*");
  if (names.size() > kMostBoxFiles) names.resize(kMostBoxFiles);
  const int team = sides.SideTeam[side];
  for (const std::string& name : names) {
    store::RecordFile file(folder / name, kBoxRecordLength);
    BoxScoreRecord box;
    file.Read(1, box);
    // An unchanged box is left as it is, so an older, shorter one keeps its length.
    if (CorrectBox(box, team)) file.Write(1, box);
  }
  ForgetPlayedGameBoxes();
}

}  // namespace zephra::postgame
