/*
 * Edits and reads single player records in a league folder, runs a team through load and save, and
 * captures whole files as bytes. The record helpers open their file anew on each call, while the
 * load and save work through program-wide cursor and side state.
 */
#pragma once

#include <filesystem>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "loading/team_load.h"
#include "store/records/players/player_record.h"
#include "store/records/record_file.h"
#include "store/state/cursors.h"
#include "store/state/sides.h"

// A team of a league folder loaded and saved as the program does, and the
// player records and file bytes that tests compare around it.
namespace zephra::test {

// The edit must take its record by reference, since its return value is ignored; fields it leaves
// alone are written back as read.
template <class Change>
void EditStoredPlayer(const std::filesystem::path& folder, int number, Change edit) {
  store::RecordFile players(folder / store::kPlayerFile, store::kPlayerRecordLength);
  store::PlayerRecord p = players.Read<store::PlayerRecord>(number);
  edit(p);
  players.Write(number, p);
}

inline store::PlayerRecord StoredPlayer(const std::filesystem::path& folder, int number) {
  return store::RecordFile(folder / store::kPlayerFile, store::kPlayerRecordLength).Read<store::PlayerRecord>(number);
}

// The cursor and side entries are set before the load and stay set afterwards.
inline void LoadAndSaveTeam(int team, int side) {
  store::Cursor().CurrentTeam = team;
  store::Cursor().CurrentSide = side;
  store::Sides().SideTeam[side] = team;
  loading::LoadTeam(team, side);
  loading::SaveTeam(side);
}

inline std::map<std::string, std::vector<std::uint8_t>> FileBytes(const std::filesystem::path& folder,
                                                                   std::span<const char* const> names) {
  std::map<std::string, std::vector<std::uint8_t>> files;
  for (const char* name : names) files[name] = store::RecordFile(folder / name, 1).ReadWhole();
  return files;
}

}  // namespace zephra::test
