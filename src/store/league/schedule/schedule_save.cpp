/*
 * Writes the schedule back to its file, either whole or one game at a time. The whole save drops
 * games without both teams and deleted games, rewrites the file, then packs the memory tables in
 * the same order. Game numbers can therefore change in a save, and a number held from before may
 * name another game afterwards.
 */
#include <vector>

#include "store/records/record_file.h"
#include "store/league/schedule/schedule.h"
#include "store/league/schedule/schedule_file_name.h"
#include "store/state/state.h"

namespace zephra::store {

void SaveScheduleRecord() { SaveScheduleRecord(Folders().LeagueFolder); }

void SaveScheduleRecord(const std::filesystem::path& folder) {
  LeagueTables& league = League();
  league.ScheduleFileName = ChooseScheduleFile(league.ScheduleFileName).Name;
  std::vector<ScheduleRecord> kept;
  std::vector<int> from;
  for (int g = 1; g <= league.ScheduleCount; ++g) {
    ScheduleRecord& game = league.Schedule[g];
    if (game.VisitorTeam == 0 || game.HomeTeam == 0) continue;
    if (HasStatus(game, 'X')) SetStatus(game, 'D');
    if (HasStatus(game, 'D')) continue;
    kept.push_back(game);
    // The old number is kept for the tables that run beside the schedule: of games 1 to 4 with 2
    // dropped, from holds 1, 3, 4.
    from.push_back(g);
  }
  RecordFile(folder / league.ScheduleFileName, kScheduleRecordLength).RewriteAll<ScheduleRecord>(kept);

  // Game n in memory stays record n of the file, so a later single-record
  // write lands on the right game.
  const int count = static_cast<int>(kept.size());
  // Packing in place works because from[n - 1] is never below n, so a slot is read before it is
  // overwritten.
  for (int n = 1; n <= count; ++n) {
    league.Schedule[n] = kept[n - 1];
    league.ScheduleDisplaySlot[n] = league.ScheduleDisplaySlot[from[n - 1]];
    league.DoubleheaderMark[n] = league.DoubleheaderMark[from[n - 1]];
  }
  for (int n = count + 1; n <= league.ScheduleCount; ++n) {
    league.Schedule[n] = ScheduleRecord{};
    league.Schedule[n].LoadedStatus.Set("X");
    league.ScheduleDisplaySlot[n] = 0;
    league.DoubleheaderMark[n] = 0;
  }
  // Set last, since the loop above still needs the old count to clear the freed slots.
  league.ScheduleCount = count;
}

void SaveScheduleGame(int n) { SaveScheduleGame(Folders().LeagueFolder, n); }

void SaveScheduleGame(const std::filesystem::path& folder, int n) {
  LeagueTables& league = League();
  if (n < 1 || n > kScheduleCapacity) return;
  const std::string name = ChooseScheduleFile(league.ScheduleFileName).Name;
  RecordFile(folder / name, kScheduleRecordLength).Write(n, league.Schedule[n]);
}

}  // namespace zephra::store
