#include "store/league/draft_log_file.h"

#include "store/league/league_tables.h"
#include "store/records/league/draft_log_record.h"
#include "store/records/record_file.h"
#include "store/setup/folders_state.h"

namespace zephra::store {

namespace {

RecordFile DraftLogFile(const std::filesystem::path& folder) {
  return RecordFile(folder / kDraftLogFile, kDraftLogRecordLength);
}

}  // namespace

void ReadDraftLog() { ReadDraftLog(Folders().LeagueFolder); }

void ReadDraftLog(const std::filesystem::path& folder) {
  LeagueTables& league = League();
  const RecordFile file = DraftLogFile(folder);
  file.Read(1, league.DraftLog);
  file.Read(2, league.DraftPrefs);
  UpgradeDraftLog(league.DraftLog, league.DraftPrefs);
}

void StartDraftPreferences() {
  DraftPreferences& preferences = League().DraftPrefs;
  if (preferences.PreferencesMark == 123) return;
  preferences.PreferencesMark = 123;
  for (auto& preference : preferences.Preferences) preference = 0;
  DraftLogFile(Folders().LeagueFolder).Write(2, preferences);
}

void WriteDraftLog() { WriteDraftLog(Folders().LeagueFolder); }

void WriteDraftLog(const std::filesystem::path& folder) {
  RecordFile file = DraftLogFile(folder);
  file.WriteChanged(1, League().DraftLog);
  file.WriteChanged(2, League().DraftPrefs);
}

}  // namespace zephra::store
