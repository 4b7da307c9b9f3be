/*
 * Rebuilds a league's statistics by exporting its played games to one file, zeroing the statistics
 * and importing that file again. The order protects the games: the export must finish and its file
 * size be checked before the first reset, and until then a failure or a declined question ends the
 * run with the statistics untouched. After that point the file is what a stopped run can be
 * recovered from, so the later failure paths leave it in place. Progress text and the busy pointer
 * go through the caller's hooks.
 */
#include "exchange/files/sync/league_sync.h"

#include <system_error>
#include <vector>

#include "exchange/files/export/export_marks.h"
#include "exchange/files/export/game_export.h"
#include "exchange/files/import/game_import.h"
#include "platform/talk.h"
#include "store/files/file_error.h"
#include "store/files/file_layer.h"
#include "store/league/league_tables.h"
#include "store/setup/active_league_scope.h"
#include "store/setup/folders_state.h"
#include "store/state/cursors.h"
#include "teams/league_tools/player_upkeep.h"
#include "teams/stat_resets.h"
#include "teams/state.h"

namespace zephra::exchange::files {

namespace fs = std::filesystem;

namespace {

constexpr char kSyncTitle[] = "Synchronize League Statistic Files";
constexpr int kRestDays = 5;

// The progress hook is optional; without one the text is dropped.
void Show(const SyncHooks& hooks, const std::string& text) {
  if (hooks.Progress) hooks.Progress(text);
}

// The label emptied and the ordinary pointer back, before any closing message.
void Finish(const SyncHooks& hooks) {
  Show(hooks, "");
  platform::SetBusy(hooks.Busy, false);
}

// `SyncInProgress` for a step's length.
class Synchronizing {
 public:
  // The flag is a plain on/off value, not a count: the end of an inner scope would clear it for an
  // outer one, so these scopes must follow each other and not nest.
  Synchronizing() { teams::LeagueOps().SynchronizeInProgress = true; }
  ~Synchronizing() { teams::LeagueOps().SynchronizeInProgress = false; }
  Synchronizing(const Synchronizing&) = delete;
  Synchronizing& operator=(const Synchronizing&) = delete;
};

// The result is false in every case, so a failed check can report and leave in one return
// statement.
bool StopBeforeReset(platform::Talk& talk, const std::string& why) {
  talk.Message("The league was not synchronised; nothing was reset.\r" + why, kSyncTitle);
  return false;
}

// Every played game into the synchronisation file, checked; false when the
// run is to stop before any reset.
bool ExportEveryGame(const fs::path& league, platform::Talk& talk, const fs::path& file, SyncOutcome& outcome) {
  ClearExportMarks();
  for (int game = 1; game <= store::League().GameScoreCount; ++game) SetExportMark(game, kChosen);
  const ExportPlan plan = PlanExport(league);
  // Set ahead of the checks so that each early stop below carries it; only a declined question
  // replaces it. After a true result the value means nothing and the caller ignores it.
  outcome = SyncOutcome::ExportFailed;
  if (!plan.Missing.empty()) {
    const std::string question = plan.Missing +
                                 "\rThese games have no box file and will not be played games after the "
                                 "synchronisation. Synchronize without them?";
    if (!talk.YesNo(question, "Games Missing Box Files Not Exported!")) {
      outcome = SyncOutcome::Declined;
      return false;
    }
  }
  if (plan.Games.empty()) return StopBeforeReset(talk, "No played game has a box file to export.");
  const std::uint64_t length = plan.Games.size() * kExportGameLength;
  std::error_code error;
  const fs::space_info room = fs::space(file.parent_path(), error);
  // If the free space cannot be read, the export goes ahead and a failed write is caught below.
  if (!error && room.available < length) {
    return StopBeforeReset(talk, "The program folder has no room for the " + std::to_string(plan.Games.size()) +
                           " games to export.");
  }
  try {
    WriteExportFile(file, plan.Games);
  } catch (const store::FileError& failure) {
    return StopBeforeReset(talk, std::string("The games could not be exported: ") + failure.what());
  }
  // An unreadable size counts as 0. For 3 planned games the size must yield a count of 3 and be no
  // more than 3 * kExportGameLength; otherwise the file is removed.
  const std::uint64_t written = store::Files().FileSize(file).value_or(0);
  if (ExportFileGameCount(written) != static_cast<int>(plan.Games.size()) || written > length) {
    store::Files().Remove(file);
    return StopBeforeReset(talk, "The export file does not hold every game exported.");
  }
  return true;
}

}  // namespace

fs::path SyncFilePath() { return store::Folders().ProgramFolder / kSyncFileName; }

SyncOutcome SynchronizeLeague(const fs::path& league, platform::Talk& talk, const SyncHooks& hooks) {
  const fs::path file = SyncFilePath();
  // The reset of the statistics, rest and injuries works on the active
  // league: the handed league is the active one while it runs.
  const store::ActiveLeagueScope active(league);
  Show(hooks, "Exporting games...");
  platform::SetBusy(hooks.Busy, true);
  SyncOutcome outcome = SyncOutcome::Complete;
  if (!ExportEveryGame(league, talk, file, outcome)) {
    Finish(hooks);
    return outcome;
  }
  Show(hooks, "Reseting statistics...");
  try {
    // Stat set 2 is the replay set, selected before any reset step runs.
    store::Cursor().StatSet = 2;
    {
      const Synchronizing synchronizing;
      teams::ZeroStats();
    }
    teams::RestPitchers(kRestDays);
    teams::DeleteInjuries();
  } catch (const store::FileError& failure) {
    // The error may come after some statistics are already zeroed, so the message names the file
    // that still holds the games.
    Finish(hooks);
    talk.Message(std::string("The statistics could not be reset: ") + failure.what() +
                       "\rThe games are kept in " + file.string(),
                   kSyncTitle);
    return SyncOutcome::ImportStopped;
  }
  Show(hooks, "Importing games...");
  ImportOutcome imported;
  {
    const Synchronizing synchronizing;
    ImportOptions options;
    options.Synchronizing = true;
    const fs::path files[] = {file};
    imported = ImportGames(league, talk, files, options);
  }
  Finish(hooks);
  if (imported.Failed) return SyncOutcome::ImportStopped;
  talk.Message("Synchronize complete!");
  return SyncOutcome::Complete;
}

}  // namespace zephra::exchange::files
