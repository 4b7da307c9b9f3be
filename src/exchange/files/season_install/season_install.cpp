/*
 * Turns a zip of one league folder into an installed, active league. The package is unpacked into
 * a staging folder and checked there, and only after that check, and the user's consent where
 * files would be overwritten, is the target folder changed. Once the files are in place, the
 * shared folder and league state is pointed at the new league, and its teams and players are
 * rewritten through it. The name helpers stand apart from this path and tidy what the user types
 * or the package proposes.
 */
#include "exchange/files/season_install/season_install.h"

#include <array>
#include <fstream>
#include <system_error>
#include <vector>

#include "exchange/files/folders/folder_shortcuts.h"
#include "exchange/files/staging/staging_folders.h"
#include "loading/team_load.h"
#include "narration/startup_tables.h"
#include "platform/busy_pointer.h"
#include "platform/dialogs.h"
#include "platform/files/zip.h"
#include "platform/talk.h"
#include "platform/text_helpers.h"
#include "platform/upper_case.h"
#include "store/files/file_error.h"
#include "store/files/file_error_report.h"
#include "store/files/file_names.h"
#include "store/league/league_players.h"
#include "store/league/league_tables.h"
#include "store/league/open/league_opening.h"
#include "store/league/teams/league_team_loader.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/setup/data_folders.h"
#include "store/setup/folders_state.h"
#include "store/setup/recent_leagues.h"
#include "store/setup/screen_state.h"
#include "store/setup/setup_file.h"

namespace zephra::exchange::files {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kLeadingRemoved = "/\\*- =%#";
constexpr char kInstallTitle[] = "Season Installation";

// Unpacked one at a time first, as the league's own files; then the rest.
constexpr std::array<const char*, 14> kFirstEntries{
    "Teamdata", "BBPLAYER",  "BBPLAYER2", "BBPLAYER3",     "BBPLAYER-Playoff", "BBPLAYOFFS", "BBRULES",
    "BBSCORES", "BBManager", "BBPitchCounts", "BBPlayoffs", "BbTop",           "BbLeaders", "DRAFTLOG"};

// One digit from 1 to 9 in brackets: "Demo(3)" fits, "Demo(12)" does not, as its third character
// from the end is "1".
bool EndsWithCopyNumber(std::string_view text) {
  return text.size() >= 4 && text[text.size() - 3] == '(' && text.back() == ')' && text[text.size() - 2] >= '1' &&
         text[text.size() - 2] <= '9';
}

bool HoldsAFile(const fs::path& folder) {
  std::error_code ec;
  // A missing or unreadable folder ends the loop through ec and counts as empty; files in
  // subfolders are not seen.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->is_regular_file(ec)) return true;
  }
  return false;
}

bool Holds(const fs::path& folder, std::string_view name) {
  std::error_code ec;
  return fs::is_regular_file(store::ResolveFileName(folder, name), ec);
}

struct Unpacked {
  bool Opened = false;
  std::vector<std::string> Refused;
};

Unpacked UnpackPackage(const fs::path& package, const fs::path& staging) {
  platform::Zip& zip = platform::CurrentZip();
  Unpacked unpacked;
  // The outcome of a single entry is not looked at, so a package may lack some of them; the report
  // comes from the full pass below.
  for (const char* name : kFirstEntries) zip.ExtractEntry(package, staging, name);
  const platform::UnzipReport all = zip.ExtractFlat(package, staging);
  unpacked.Opened = all.Opened;
  unpacked.Refused = all.Refused;
  return unpacked;
}

// The unpacked files moved into the target; the name of one that could not
// be, else empty.
std::string MoveInto(const fs::path& staging, const fs::path& target) {
  std::error_code ec;
  for (fs::directory_iterator it(staging, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code moved;
    // A file of the same name in the target is replaced. The first failure stops the loop, and
    // files moved before it stay in the target.
    fs::rename(it->path(), target / it->path().filename(), moved);
    if (moved) return it->path().filename().string();
  }
  return ec ? staging.string() : std::string();
}

// A new league's folder appears in one step, the unpacked folder renamed to
// it, so an install cut short leaves none; one already there takes the
// files one by one. The name of what could not be placed, else empty.
std::string PlaceUnpacked(const fs::path& staging, const fs::path& target) {
  std::error_code ec;
  if (fs::exists(target, ec)) return MoveInto(staging, target);
  fs::create_directories(target.parent_path(), ec);
  fs::rename(staging, target, ec);
  return ec ? target.filename().string() : std::string();
}

void LoadAndSaveEveryTeam(const fs::path& league) {
  for (int team = 1; team <= store::kMaxTeamNumber; ++team) {
    if (store::Teams(team).InLeague != 1) continue;
    loading::LoadTeam(league, team, 1);
    loading::SaveTeam(league, 1);
  }
}

// Every player's photo is named "First_Last.jpg" from his names.
void NamePlayerPhotos(const fs::path& league) {
  // Read again because the team saves that ran before may have changed the file. "Al " and "Lee"
  // give "Al_Lee.jpg" ahead of CleanFileName, and namesakes share one photo name.
  store::ReadLeaguePlayers(league);
  store::LeaguePlayerTables& players = store::PlayerTables();
  for (int n = 1; n <= players.LeaguePlayerCount; ++n) {
    store::PlayerRecord& player = players.LeaguePlayers(n);
    player.PhotoFile.Set(store::CleanFileName(std::string(platform::Trimmed(player.FirstName.Str())) + "_" +
                                              std::string(platform::Trimmed(player.LastName.Str())) + ".jpg"));
  }
  store::WriteLeaguePlayers(league);
}

void OpenInstalledLeague(const fs::path& target) {
  // The target heads the recent leagues before CheckLeagueFolder runs, and the open folder is then
  // taken from Folders(), not from target.
  store::PutNewLeagueFirstInRecentLeagues(target.string());
  store::CheckLeagueFolder();
  store::SaveSetupFile();
  narration::LoadNameTables();
  // The installed league is the open one from here on.
  const fs::path league = store::Folders().LeagueFolder;
  store::LoadLeagueTeams(league);
  store::OpenLeague(league);
  // The rules in memory are those of the league just opened; the value is cleared and saved, and
  // the league is opened again from what was saved.
  store::League().LeagueRules.RosterWarningSeason = 0;
  store::SaveLeagueRules(league);
  store::OpenLeague(league);
  LoadAndSaveEveryTeam(league);
  NamePlayerPhotos(league);
}

}  // namespace

std::string RemoveDate(std::string_view text) {
  std::string name(platform::Trimmed(text));
  const std::size_t n = name.size();
  // Positions n - 4, n - 7 and n - 10 counted from 1.
  bool removed = false;
  // Only the separators are tested, not the digits. In "BB2024-01-31-2025" n is 17, the dashes sit
  // at 12, 9 and 6, and cutting from 7 leaves "BB2024-"; that last dash is dropped by
  // InstallSeason. A length of 12 leaves at least one character before the separator.
  if (n >= 12 && name[n - 5] == '-' && name[n - 8] == '-' && (name[n - 11] == '-' || name[n - 11] == ' ')) {
    name.erase(n - 10);
    removed = true;
  }
  if (n >= 7 && EndsWithCopyNumber(name)) {
    name.erase(name.size() - 3);
    removed = true;
  }
  // A name that loses nothing keeps its blanks: "Demo " is being typed as
  // "Demo Copy".
  return removed ? std::string(platform::Trimmed(name)) : std::string(text);
}

std::string CleanSeasonFolderName(std::string_view text, bool removeDate) {
  std::string name(text);
  // Repeats because one removal can uncover another: "BB2024-01-31-2025(1)" first loses "(1)",
  // then the date. The loop ends, as every pass that changes the text shortens it.
  while (true) {
    std::string next = name;
    while (!next.empty() && kLeadingRemoved.find(next.front()) != std::string_view::npos) next.erase(0, 1);
    if (removeDate) next = RemoveDate(next);
    if (next == name) return name;
    name = std::move(next);
  }
}

std::string ProposedSeasonFolder(std::string_view packageName) {
  // Four characters go, whatever they are: "BB2024.zip" gives "BB2024", and a name shorter than
  // four gives an empty one.
  return std::string(packageName.substr(0, packageName.size() >= 4 ? packageName.size() - 4 : 0));
}

bool ListsAsSeasonPackage(std::string_view fileName, bool showAll) {
  return showAll || platform::UpperCase(fileName.substr(0, 2)) == "BB";
}

fs::path SeasonTarget(std::string_view folderName) {
  return FolderOf(ShortcutFolder::SeasonsFolder) / store::CleanFileName(folderName);
}

bool InstallSeason(platform::Talk& talk, const fs::path& package, std::string_view folderText,
                   const platform::BusyPointer& busy) {
  std::string name(platform::Trimmed(folderText));
  if (!name.empty() && name.back() == '-') name.pop_back();
  // A name that cleans to nothing would make the target the seasons folder itself.
  if (name.empty() || store::CleanFileName(name).empty()) {
    talk.Message("You must select a season to install!");
    return false;
  }
  const fs::path target = SeasonTarget(name);
  const StagingFolder stagingFolder("season");
  const fs::path& staging = stagingFolder.Path();
  // Read before anything of an existing league is touched.
  const Unpacked unpacked = UnpackPackage(package, staging);
  // Tested on the unpacked files, so a package that fails leaves the target as it was.
  if (!unpacked.Opened || !Holds(staging, "Teamdata") || !Holds(staging, "BBPLAYER")) {
    talk.Message("'" + package.filename().string() +
                       "' is not a season package: it must be a zip file holding Teamdata and BBPLAYER.",
                   kInstallTitle);
    return false;
  }
  // Asked only when files lie directly in the folder; an empty one left from before is filled
  // without a question.
  if (HoldsAFile(target)) {
    const char* question = "Directory already exists, overwrite?";
    if (!talk.YesNoWith(platform::DialogIcon::Critical, question, question)) return false;
    // No played game of the earlier league stays.
    std::ofstream(store::ResolveFileName(target, "BBSCORES"), std::ios::binary | std::ios::trunc);
  }
  // The busy pointer shows over the work only, never over what is told after it.
  platform::SetBusy(busy, true);
  if (const std::string failed = PlaceUnpacked(staging, target); !failed.empty()) {
    platform::SetBusy(busy, false);
    talk.Message("The season could not be installed: " + failed + " could not be written to " + target.string(),
                   kInstallTitle);
    return false;
  }
  try {
    // The files are already in place at this point, so a FileError ends the install as failed but
    // leaves them in the target.
    OpenInstalledLeague(target);
  } catch (const store::FileError& failure) {
    platform::SetBusy(busy, false);
    store::ShowFileError(failure, kInstallTitle);
    return false;
  }
  platform::SetBusy(busy, false);
  // Refused entries do not undo the install; they are listed before the closing message.
  if (!unpacked.Refused.empty()) {
    std::string refused = "These entries of the package were not installed:";
    for (const std::string& entry : unpacked.Refused) refused += "\n" + entry;
    talk.Message(refused, kInstallTitle);
  }
  const std::string done = "Season Installed!\n\n" + name;
  talk.Message(done);
  store::Screen().RefreshSkipOnce = false;
  store::Screen().RefreshBlocked = false;
  return true;
}

}  // namespace zephra::exchange::files
