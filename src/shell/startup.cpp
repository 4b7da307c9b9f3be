#include "shell/startup.h"

#include <exception>

#include "exchange/files/packages/package_moves.h"
#include "exchange/files/staging/staging_folders.h"
#include "platform/talk.h"
#include "gamescreen/presentation/narrator/narrator_translations.h"
#include "narration/startup_tables.h"
#include "platform/dialogs.h"
#include "platform/files/folders.h"
#include "ratings/value/run_weights.h"
#include "shell/data_root_hold.h"
#include "shell/main_window.h"
#include "shell/news/league_read_guard.h"
#include "shell/run_state_marker.h"
#include "shell/service_install.h"
#include "store/eras_parks/era_table_loader.h"
#include "store/eras_parks/park_loader.h"
#include "store/league/open/league_opening.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_team_loader.h"
#include "store/league/open/real_season_league.h"
#include "store/league/record_book.h"
#include "store/setup/data_folders.h"
#include "store/setup/folders_state.h"
#include "store/setup/media_packages.h"
#include "store/setup/setup_file.h"
#include "store/setup/shipped_files.h"
#include "store/state/state.h"

namespace zephra::shell {

namespace {

// Runs one step; any fault stops only that step, with a message.
template <class Step>
void Guarded(const char* title, Step step) {
  try {
    step();
  } catch (const std::exception& error) {
    platform::CurrentDialogs().ShowMessage(error.what(), title);
  }
}

}  // namespace

bool RunStartup() {
  InstallServices();
  // The data drive is read before anything is written: a start on a data
  // root that another running copy plays leaves it, and the run-state
  // marker, untouched.
  Guarded("Program Files", [] { store::LoadDataDriveMarker(); });
  const std::filesystem::path& chosen = store::Folders().DataDrive;
  const std::filesystem::path root = platform::DataRootOf(chosen.empty() ? platform::DefaultDrive() : chosen);
  if (!HoldDataRoot(root)) {
    platform::CurrentDialogs().ShowMessage(DataInUseMessage(root), "Data Folder");
    return false;
  }
  WriteRunStateMarker("Open");
  ratings::SetWARValues();
  const auto shipped = platform::ShippedDataFolder();
  Guarded("Program Files", [&] {
    store::InstallShippedProgramFiles(shipped / "program", store::Folders().ProgramFolder);
    store::InstallShippedPictures(shipped / "pictures");
  });
  Guarded("Program Settings", [&] {
    store::LoadSetupFile();
    store::SaveSetupFile();
    store::InstallDemoLeagueWhenNoLeagueIsFirst(shipped / "leagues");
    store::UpdateMediaPackages();
  });
  // The data root is this program's alone now: a package install that a
  // killed run was moving into place is finished, and what any install cut
  // short left unpacked goes.
  platform::DialogTalk talk;
  exchange::files::FinishCutPackageInstalls(talk);
  exchange::files::ClearLeftStagingFolders();
  Guarded("Program Settings", [] { narration::LoadNameTables(); });
  narration::LoadPlayPhrases();
  gamescreen::LoadNarratorTranslations();
  ReadLeagueGuarded([] {
    store::OpenLeague();
    store::LoadLeagueTeams();
    store::DecideRealSeasonLeague();
  });
  Guarded("Era Table", [] { store::LoadEraTable(); });
  Guarded("Ballparks", [] { store::LoadParks(); });
  Guarded("Record Book", [] { store::LoadRecordBook(); });
  narration::LoadStatNames();
  if (MainWindowPort* window = CurrentMainWindow()) window->DisplaySplashScreen();
  return true;
}

std::string ActiveLeagueName() { return store::League().LeagueFolderName; }

}  // namespace zephra::shell
