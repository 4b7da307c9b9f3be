#pragma once

#include <filesystem>

#include "store/files/file_stamp.h"
#include "store/records/league/leader_tables_record.h"

namespace zephra::postgame {

// "BbLeaders" and "BbTop" of the open league, kept in memory from game to
// game: read again only when the league or the file changed, written once a
// game after both sides are posted.
struct LeaderBoards {
  store::LeadersRecord Leaders;
  store::TopPerformancesRecord Top;
  std::filesystem::path LeadersFile;
  std::filesystem::path TopFile;
  store::FileStamp LeadersStamp;
  store::FileStamp TopStamp;
};

// The league's tables as their files hold them (zeros for a missing file).
store::LeadersRecord& LeadersTable();
store::TopPerformancesRecord& TopPerformancesTable();

// Write the table into its file. Throw FileError on failure.
void WriteLeadersTable();
void WriteTopPerformancesTable();

// Whether the side being posted is the game's last: the tables are written
// after it.
bool LastSideOfGame();

}  // namespace zephra::postgame
