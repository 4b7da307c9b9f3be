/*
 * Keeps two league tables in memory, each tied to the path and stamp of its file. Callers change a
 * table in place through the returned reference, and the changes reach the file only through the
 * matching write function.
 */
#include "postgame/leaders/leader_boards.h"

#include "postgame/state.h"
#include "store/state/cursors.h"
#include "store/records/record_file.h"
#include "store/setup/folders_state.h"

namespace zephra::postgame {

namespace {

template <class Record>
Record& Kept(Record& table, std::filesystem::path& file, store::FileStamp& stamp, const char* name) {
  const std::filesystem::path path = store::Folders().LeagueFolder / name;
  // Stamped before the read, so a file that changes during the read no longer matches at the next
  // call and is read again.
  const store::FileStamp now = store::StampOf(path);
  if (file != path || !(stamp == now)) {
    store::RecordFile(path, store::kLeaderTableRecordLength).Read(1, table);
    file = path;
    stamp = now;
  }
  return table;
}

template <class Record>
void Write(const Record& table, std::filesystem::path& file, store::FileStamp& stamp, const char* name) {
  file = store::Folders().LeagueFolder / name;
  store::RecordFile(file, store::kLeaderTableRecordLength).WriteChanged(1, table);
  // Stamped after the write; with the old stamp the next fetch would read back what was just
  // written.
  stamp = store::StampOf(file);
}

}  // namespace

store::LeadersRecord& LeadersTable() {
  LeaderBoards& b = Boards();
  return Kept(b.Leaders, b.LeadersFile, b.LeadersStamp, store::kLeadersFile);
}

store::TopPerformancesRecord& TopPerformancesTable() {
  LeaderBoards& b = Boards();
  return Kept(b.Top, b.TopFile, b.TopStamp, store::kTopPerformancesFile);
}

void WriteLeadersTable() {
  LeaderBoards& b = Boards();
  Write(b.Leaders, b.LeadersFile, b.LeadersStamp, store::kLeadersFile);
}

void WriteTopPerformancesTable() {
  LeaderBoards& b = Boards();
  Write(b.Top, b.TopFile, b.TopStamp, store::kTopPerformancesFile);
}

bool LastSideOfGame() { return store::Cursor().CurrentSide == 2; }

}  // namespace zephra::postgame
