/*
 * Puts the league's files back after a failed save, then reloads the tables from them; the first
 * FileError ends the sequence and is shown.
 */
#include "store/league/open/failed_save_reread.h"

#include "store/files/file_error.h"
#include "store/files/file_error_report.h"
#include "store/files/unfinished_save.h"
#include "store/league/record_book.h"
#include "store/league/schedule/game_scores.h"
#include "store/league/schedule/playoffs.h"
#include "store/league/schedule/schedule.h"
#include "store/league/teams/league_team_loader.h"
#include "store/setup/folders_state.h"

namespace zephra::store {

void ReadLeagueAfterFailedSave(std::string_view title) {
  try {
    // Must come before the loads, which would otherwise read half-saved files.
    RollBackUnfinishedSave({Folders().LeagueFolder, Folders().DataRoot});
    LoadLeagueTeams();
    LoadSchedule();
    LoadGameScores();
    LoadPlayoffs();
    LoadRecordBook();
  } catch (const FileError& failure) {
    ShowFileError(failure, title);
  }
}

}  // namespace zephra::store
