#include "store/league/open/league_opening.h"

#include <exception>
#include <string>

#include "platform/dialogs.h"
#include "store/files/file_error.h"
#include "store/files/file_names.h"
#include "store/state/game_facts.h"
#include "store/league/draft_log_file.h"
#include "store/league/open/league_file_check.h"
#include "store/files/unfinished_save.h"
#include "store/league/open/league_services.h"
#include "store/league/open/roster_limits.h"
#include "store/league/schedule/schedule_file_name.h"
#include "store/files/read_only_folder.h"
#include "store/files/save_journal.h"
#include "store/records/record_file.h"
#include "store/setup/data_folders.h"
#include "store/setup/edition.h"
#include "store/setup/screen_state.h"
#include "store/setup/setup_file.h"
#include "store/state/state.h"
#include "store/stats/careers/encyclopedia_files.h"

namespace zephra::store {

namespace fs = std::filesystem;

namespace {

std::string LastFolderName(const fs::path& folder) {
  const fs::path name = folder.has_filename() ? folder.filename() : folder.parent_path().filename();
  return name.string();
}

fs::path DataRoot() { return Folders().DataRoot; }

void ReadAndRewriteDraftLog(const fs::path& folder) {
  ReadDraftLog(folder);
  SetDraftWindowSetupDefaults();
  WriteDraftLog(folder);
}

void SetPhotoFolder(const fs::path& folder) {
  LeagueTables& league = League();
  fs::path photos = DataRoot() / "PlayerPhotos";
  const std::string own = CleanFileName(LastFolderName(folder));
  if (league.LeagueRules.PrivatePhotoFolder == 1 && !own.empty()) {
    photos /= own;
    MakeFolder(photos);
  }
  Folders().PhotoFolder = photos;
}

// Steps of the rules that live beside the record: the encyclopedia choice
// shared with the setup file, and the values derived from the rules.
void ApplyOpeningDefaults(const fs::path& folder, const LeagueTeamsView& teams) {
  LeagueTables& league = League();
  LeagueRulesRecord& rules = league.LeagueRules;
  if (rules.EncyclopediaMarker != 199) {
    // Only the setup record is wanted here: the league being opened stays
    // the open one whatever the recent-leagues list says.
    const LeagueFolders opening = Folders();
    LoadSetupFile();
    Folders() = opening;
  }
  ApplyRuleDefaults(rules, RulesContextFor(folder, teams));
  league.PhotoHeightRatio = PhotoHeightRatioOf(rules.PhotoHeightChoice, league.PhotoHeightRatio);
  if (SetupCurrentEncyclopedia() != rules.LeagueEncyclopedia) {
    ForgetEncyclopediaCaches();
    // Another encyclopedia: the opening screen repaints at once.
    Screen().RefreshSkipOnce = false;
    Screen().RefreshBlocked = false;
    SetSetupCurrentEncyclopedia(rules.LeagueEncyclopedia);
    SaveSetupFile();
  }
  league.PitchPenaltiesActive = PitchPenaltiesActiveIn(rules);
  SetRosterLimits();
  SetScheduleFileName();
}

void OpenFolder(const fs::path& folder, const LeagueTeamsView& teams) {
  LeagueTables& league = League();
  league.LeagueFolderName = LastFolderName(folder);
  if (!FolderExists(folder)) {
    throw std::runtime_error("the folder " + folder.string() + " does not exist");
  }
  ReadAndRewriteDraftLog(folder);
  ReadLeagueRules(folder, teams);
}

}  // namespace

void ReadLeagueRules(const LeagueTeamsView& teams) { ReadLeagueRules(Folders().LeagueFolder, teams); }

void ReadLeagueRules(const fs::path& folder, const LeagueTeamsView& teams) {
  RecordFile(folder / kRulesFile, kRulesRecordLength).Read(1, League().LeagueRules);
  ApplyOpeningDefaults(folder, teams);
  SetPhotoFolder(folder);
}

RulesContext RulesContextFor(const LeagueTeamsView& teams) { return RulesContextFor(Folders().LeagueFolder, teams); }

RulesContext RulesContextFor(const fs::path& folder, const LeagueTeamsView& teams) {
  RulesContext context;
  context.SeasonOfTeam1 = teams.Season(1);
  context.SeasonOfSide1 = teams.Season(teams.SideOneTeam);
  context.FirstInLeagueSeason = teams.FirstInLeagueSeason(80);
  if (context.SeasonOfTeam1 >= 1876 && context.SeasonOfTeam1 <= 2050) {
    context.EraSeasonGames = EraSeasonGames(context.SeasonOfTeam1, 1);
  }
  context.CurrentEncyclopedia = SetupCurrentEncyclopedia();
  context.EditionYear = EditionYear;
  context.LeagueFolder = folder.string();
  return context;
}

void OpenLeague() { OpenLeague(GatherLeagueTeams()); }

void OpenLeague(const fs::path& folder) { OpenLeague(folder, GatherLeagueTeams()); }

void OpenLeague(const fs::path& folder, const LeagueTeamsView& teams) {
  if (CurrentGameFacts().IsInternetClient) return;
  if (IsOpenLeagueFolder(folder)) {
    OpenLeague(teams);
    return;
  }
  // Another league than the open one is read into the league tables and
  // brought up to date; the checks, the read-only keeping and the fallback
  // of the open league stay the open league's.
  if (!FolderExists(folder)) throw FileError(folder, "The league folder does not exist");
  SaveJournal journal;
  OpenFolder(folder, teams);
  CheckDerivedPlayerRatings(folder);
  journal.Keep();
}

void OpenLeague(const LeagueTeamsView& teams) {
  if (CurrentGameFacts().IsInternetClient) return;
  const fs::path folder = Folders().LeagueFolder;
  // A league kept read-only stays so, its message shown once, until another opens.
  const bool checked = !KeptReadOnly(folder);
  std::string problem;
  if (checked) {
    EndReadOnlyFolder();
    // A save the program was stopped in the middle of is undone first: the
    // league is then as it was before the game that save was posting.
    try {
      if (FolderExists(folder) && RollBackUnfinishedSave({folder, Folders().DataRoot})) {
        platform::CurrentDialogs().ShowMessage("The last save of the league in " + folder.string() +
                                                   " was cut short; its files are as they were before it.",
                                               "Open League");
      }
    } catch (const FileError& failure) {
      problem = failure.what();
    }
    if (problem.empty() && FolderExists(folder)) problem = LeagueRecordFilesProblem(folder);
    // A league file the user may not write makes the whole league
    // read-only, told once: its rosters and games can still be looked at.
    if (problem.empty() && FolderExists(folder)) {
      if (const std::string unwritable = UnwritableLeagueFile(folder); !unwritable.empty()) {
        KeepFolderReadOnly(folder);
        platform::CurrentDialogs().ShowMessage("The league file " + unwritable + " in " + folder.string() +
                                                   " cannot be written. The league is open read-only: nothing is"
                                                   " saved into its folder.",
                                               "Open League");
      }
    }
    // The usual schedule before the open writes anything; one the rules
    // name instead is checked once they are read.
    if (problem.empty() && FolderExists(folder)) problem = ScheduleFileProblem(folder, ChooseScheduleFile("").Name);
    if (!problem.empty()) KeepFolderReadOnly(folder);
  }
  try {
    // An open that fails part way leaves the league's files as they were.
    SaveJournal journal;
    OpenFolder(folder, teams);
    journal.Keep();
  } catch (const std::exception& failure) {
    EndReadOnlyFolder();
    // Open the data root's own league for this run; the user's saved choice stays.
    const fs::path wanted = Folders().LeagueFolder;
    Folders().LeagueFolder = DataRoot() / "Seasons";
    MakeFolder(Folders().LeagueFolder);
    MakeFolder(DataRoot() / "PlayerPhotos");
    std::string message = "The league in " + wanted.string() + " could not be opened (" +
                          failure.what() + ").";
    try {
      OpenFolder(Folders().LeagueFolder, teams);
      SaveLeagueRules();
      message += " The league in " + Folders().LeagueFolder.string() + " is open instead.";
    } catch (const std::exception& second) {
      message += " The league in " + Folders().LeagueFolder.string() + " could not be opened either (" +
                 second.what() + ").";
    }
    platform::CurrentDialogs().ShowMessage(message, "Open League");
    return;
  }
  if (checked && problem.empty()) {
    problem = ScheduleFileProblem(folder, League().ScheduleFileName);
    if (!problem.empty()) KeepFolderReadOnly(folder);
  }
  if (!problem.empty()) {
    platform::CurrentDialogs().ShowMessage("The league in " + folder.string() + " is damaged: " + problem +
                                               ". It is open read-only: nothing is saved into its folder.",
                                           "Open League");
  }
  CheckDerivedPlayerRatings(folder);
}

void SaveLeagueRules() { SaveLeagueRules(Folders().LeagueFolder); }

void SaveLeagueRules(const fs::path& folder) {
  if (CurrentGameFacts().IsInternetClient) return;
  LeagueRulesRecord& rules = League().LeagueRules;
  if (rules.UseDailyLineups == 1) rules.Suspensions = 0;
  ClearEmptySlots(rules);
  // Saved at every open and many a command: written only when it changes.
  RecordFile(folder / kRulesFile, kRulesRecordLength).WriteChanged(1, rules);
  SetRosterLimits();
}

bool WarnRosterChange() {
  LeagueRulesRecord& rules = League().LeagueRules;
  if (rules.RosterWarningSeason == EditionYear) return true;
  rules.RosterWarningSeason = EditionYear;
  SaveLeagueRules();
  return platform::CurrentDialogs().AskYesNo(
      "Warning! Making league roster changes may impact exporting and importing league files to "
      "and from a league commissioner!\r\rContinue?",
      "Warning: League File Change Impact!");
}

LeagueRulesRecord ReadPeerRules(const fs::path& file, const RulesContext& context) {
  LeagueRulesRecord rules = RecordFile(file, kPeerRulesRecordLength).Read<LeagueRulesRecord>(1);
  ApplyRuleDefaults(rules, context);
  return rules;
}

}  // namespace zephra::store
