#pragma once

#include <filesystem>
#include <vector>

#include "store/files/file_stamp.h"
#include "store/records/indexed_array.h"
#include "store/records/players/stat_lines.h"
#include "store/records/teams/team_record.h"

// What the league-balance scan reads of each player of the league's
// "BBPLAYER", kept in memory from game to game. The file is read whole only
// when it changed other than through a team save (another league, a tool, an
// import); a team save brings its players up to date in place.
namespace zephra::engine {

struct BalancePlayer {
  int Team = 0;
  char Bats = ' ';
  int SeasonAtBats = 0;  // the real season over both hands
  // By stat set 1..2 (real, replay).
  store::Array1<int, 1, 2> GroundedIntoDoublePlays{};
  store::Array2<store::BattingStatLine, 1, 2, 1, 2> Batting{};     // (set, pitcher's hand)
  store::Array2<store::FieldingStatLine, 1, 2, 1, 9> Fielding{};  // (set, position)
};

struct BalanceInputs {
  // The file the players were read from, as it stood then.
  std::filesystem::path File;
  store::FileStamp Stamp;
  bool Known = false;
  std::vector<BalancePlayer> Players;  // player n at index n - 1
};

BalanceInputs& BalanceCache();

// The players of the open league's "BBPLAYER", read again only when the
// file is not the one kept.
const std::vector<BalancePlayer>& LeagueBalancePlayers();

// Around a team save's write of "BBPLAYER" in leagueFolder: a change made by
// anything else since the players were kept, or a write to another league's
// file, makes them be read again; otherwise the saved players replace their
// entries.
void NoteSavingPlayers(const std::filesystem::path& leagueFolder);
void NotePlayersSaved(int side, const store::TeamRecord& team);

}  // namespace zephra::engine
