/*
 * Runs the chosen league resets in one pass after the user agrees. BeginReset holds the order and
 * calls small helpers here and the upkeep and pre-season steps, which change the league's files
 * and loaded tables. Several steps undo or feed one another, so their order is part of the result.
 * The league is opened again at the end, after the files have changed.
 */
#include "teams/league_tools/reset_pass.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "platform/dialogs.h"
#include "store/files/file_error.h"
#include "store/files/file_names.h"
#include "store/league/schedule/game_scores.h"
#include "store/league/injury_history.h"
#include "store/league/open/league_opening.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/league/record_book.h"
#include "store/league/teams/team_numbers.h"
#include "store/records/league/leader_tables_record.h"
#include "store/records/league/news_record.h"
#include "store/records/league/ticker_record.h"
#include "store/setup/folders_state.h"
#include "store/setup/screen_state.h"
#include "store/team_load/side_pictures.h"
#include "teams/empty_league_file.h"
#include "teams/league_tools/league_passes.h"
#include "teams/league_tools/player_upkeep.h"
#include "teams/league_tools/preseason.h"
#include "teams/league_tools/tool_services.h"

namespace zephra::teams {

namespace {

namespace fs = std::filesystem;

// The saved games and game films of the league, which a new season leaves behind.
constexpr const char* kSavedGameExtensions[] = {".HAL", ".HA2", ".flm"};

void DeleteSavedGames() {
  const fs::path& folder = store::Folders().LeagueFolder;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    const std::string extension = it->path().extension().string();
    for (const char* saved : kSavedGameExtensions) {
      // Case is ignored, so .hal and .FLM files go as well.
      if (!store::SameIgnoringCase(extension, saved)) continue;
      std::error_code removed;
      // remove also answers false when the file is already gone; only a real error stops the
      // reset.
      if (!fs::remove(it->path(), removed) && removed) throw store::FileError(it->path(), "Could not delete the saved game");
    }
  }
}

void ResolveTeamPhotos() {
  ForEachLeagueTeamLoaded([](int) { store::ResolvePlayerPhotos(); });
}

void EmptyLeagueRecords() {
  EmptyLeagueFile(store::kRecordBookFile);
  // The loaded record book is emptied along with the file, so the old records don't live on in
  // memory.
  store::RecordBooks().RecordBook = {};
}

void ResetAllTimeRecords() {
  // A second question of its own: declining it skips this step while the rest of the reset goes
  // on.
  if (!platform::Ask("Reset All-Time Records? Are you sure?", "Reset All-Time Records? Are you sure?",
                     platform::DialogIcon::Critical)) return;
  const fs::path root = store::Folders().DataRoot;
  // This book lies under DataRoot and is separate from the league's own, which EmptyLeagueRecords
  // clears. It is loaded again below so that memory matches the emptied file.
  store::WriteFileAtomically(store::ResolveFileName(root, store::kRecordBookFile), "");
  store::RecordBooks().DataRootWeb = root;
  store::LoadRecordBook();
}

}  // namespace

bool PreSeasonStepsAllowed() { return store::League().LeagueRules.UseTransactionDates == 0; }

// Later steps win over earlier ones. ActivateAll overrides the status OriginalActive brought back,
// and the opening-day rosters then set the active flags anew. Old injuries are deleted before
// pre-season ones are drawn, otherwise the new ones would be lost, and those come before the
// rosters that depend on them.
bool BeginReset(const ResetChoices& choices, const ResetProgress& progress, const platform::BusyPointer& busy) {
  const auto show = [&](std::string_view text) {
    // The progress callback may be empty; the steps then run without messages.
    if (progress) progress(text);
  };
  // Nothing has been changed yet, so declining leaves the league as it was.
  if (!platform::Ask("Reset League?", "Reset League?", platform::DialogIcon::Critical)) return false;
  platform::SetBusy(busy, true);
  if (choices.OriginalActive) {
    show("Setting all players active status..");
    SetAllPlayersOriginalActive();
  }
  if (choices.ZeroStatistics) DeleteSavedGames();
  store::LoadGameScores();
  if (choices.ZeroStatistics) {
    EmptyLeagueFile(store::kNewsFile);
    // Only looked at when statistics are zeroed, and done before ZeroStats, which would leave no
    // season to add.
    if (choices.AddToEncyclopedia) {
      show("Adding stats to encyclopedia..");
      LeagueToolServiceTable().AddLeagueToEncyclopedia();
    }
    ZeroStats(progress);
    ResolveTeamPhotos();
  }
  if (choices.DeleteInjuries) DeleteInjuries();
  // With 0 days the whole step is skipped, so the consecutive games caught stay too.
  if (choices.RestDays > 0) {
    show("Resting Pitchers..");
    RestPitchers(choices.RestDays);
  }
  if (choices.ClearPreviousTeams) ClearPreviousTeamAbbreviations();
  if (choices.LeagueRecords) EmptyLeagueRecords();
  for (const char* name : {store::kTopPerformancesFile, store::kTickerFile, store::kInjuryHistoryFile,
                           store::kLeadersFile}) {
    EmptyLeagueFile(name);
  }
  if (choices.AllTimeRecords) ResetAllTimeRecords();
  // Comes after the resting step, so with both chosen the file still ends up empty.
  if (choices.ZeroStatistics) EmptyLeagueFile(store::kPitchCountFile);
  if (choices.ActivateAll) {
    show("Activating All Players..");
    ActivateAllPlayers();
  }
  // In a league that uses transaction dates both steps below are passed over without a message,
  // even when chosen.
  const bool preSeason = PreSeasonStepsAllowed();
  if (choices.PreSeasonInjuries && preSeason) {
    show("Creating Pre-Season Injuries..");
    CreatePreSeasonInjuries();
  }
  if (choices.OpeningDayRosters && preSeason) {
    show("Generating Active Rosters..");
    GenerateOpeningDayRosters();
  }
  store::OpenLeague();
  // An empty text takes the last progress message away.
  show("");
  platform::SetBusy(busy, false);
  platform::Tell("Reset Complete!");
  store::Screen().RefreshBlocked = false;
  return true;
}

}  // namespace zephra::teams
