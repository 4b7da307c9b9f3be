/*
 * Lists the played games for the zip window, gathers the league files the user chose and writes
 * them into one archive. BeginLeagueZip checks the choice, asks before replacing an archive, saves
 * the reset roster warning, and only then lets LeagueZipFiles collect paths for the zip layer.
 * Games are passed around as played-game numbers counted from 1 and looked up through PlayedGame
 * when needed. FileList sits under all collecting and drops missing files and repeated names, so
 * callers may add names freely. The remembered settings live in the shared league rules and are
 * saved at each change.
 */
#include "exchange/files/league_zip/league_zip.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <system_error>

#include "platform/files/zip.h"
#include "platform/talk.h"
#include "platform/text_helpers.h"
#include "platform/upper_case.h"
#include "postgame/saves/save_names.h"
#include "store/files/file_error.h"
#include "store/files/file_error_report.h"
#include "store/files/file_layer.h"
#include "store/files/file_names.h"
#include "store/league/league_tables.h"
#include "store/league/open/league_opening.h"
#include "store/league/season_files.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/setup/folders_state.h"
#include "store/setup/picture_names.h"

namespace zephra::exchange::files {

namespace fs = std::filesystem;

namespace {

constexpr int kMostRecentStep = 25;
constexpr int kMostRecentLimit = 100000;
// An archive shorter than this is replaced without a question.
constexpr std::uintmax_t kReplaceQuietlyBelow = 10;

struct GroupFiles {
  ZipGroup Group;
  std::vector<const char*> Names;
};

// The league files of each group, in the order they are added; the two
// files every archive takes stand between the managers and the rules.
const std::vector<GroupFiles>& GroupFileTable() {
  // The schedule has no fixed name, so its row is empty and AddGroup takes the name from the
  // league tables. Box scores and logos have no row because LeagueZipFiles collects them itself.
  static const std::vector<GroupFiles> table{
      {ZipGroup::Players,
       {"BBPLAYER", "BBPLAYER2", "BBPLAYER3", "BBPLAYER-Playoff", "Teamdata", "BBSCORES", "BBWL", "BBnews",
        "BBPitchCounts", "BBInjuryHistory.txt", "BbTop", "BbLeaders"}},
      {ZipGroup::Schedule, {}},
      {ZipGroup::Managers, {"BBManager"}},
      {ZipGroup::Rules, {"BBRULES"}},
      {ZipGroup::Records, {"BBRECORDS"}},
      {ZipGroup::AddressBook, {"BBADDRESSBOOK"}},
  };
  return table;
}

// Groups is indexed by a box's position in kZipGroupBoxes, not by the enum's value, so reordering
// the boxes changes what each flag means.
bool Chosen(const LeagueZipChoice& choice, ZipGroup group) {
  for (std::size_t i = 0; i < kZipGroupBoxes.size(); ++i) {
    if (kZipGroupBoxes[i].Group == group) return choice.Groups[i];
  }
  return false;
}

// Game 1 is GameScores[0]. The count is capped by the table's real size, so a stored count that is
// too large cannot lead past its end; a number out of range gives a null pointer that callers must
// test.
const store::GameScoreRecord* PlayedGame(int game) {
  const store::LeagueTables& league = store::League();
  const int count = std::min(league.GameScoreCount, static_cast<int>(league.GameScores.size()));
  return game >= 1 && game <= count ? &league.GameScores[static_cast<std::size_t>(game - 1)] : nullptr;
}

std::string City(int team) { return store::IsTeamNumber(team) ? store::Teams(team).City.Str() : std::string(); }

// Holds a reference to the caller's vector, which must outlive it. Names are remembered in upper
// case, so "Cubs.bmp" and "CUBS.BMP" count as one, and the first file added wins even when the
// second comes from another folder.
class FileList {
 public:
  explicit FileList(std::vector<fs::path>& files) : files_(files) {}
  // Adds the file when it is there and no file of its name is in yet.
  void Add(const fs::path& folder, std::string_view name) {
    if (!store::IsPlainFileName(name)) return;
    const fs::path path = store::ResolveFileName(folder, name);
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return;
    if (!names_.insert(platform::UpperCase(path.filename().string())).second) return;
    files_.push_back(path);
  }

 private:
  std::vector<fs::path>& files_;
  std::set<std::string> names_;
};

// ".MAN" may stand anywhere in the name, so "Smith.man.bak" counts as well.
bool IsManagerFileName(const std::string& name) { return platform::UpperCase(name).find(".MAN") != std::string::npos; }

void AddGroup(FileList& list, const fs::path& league, ZipGroup group) {
  for (const GroupFiles& entry : GroupFileTable()) {
    if (entry.Group != group) continue;
    for (const char* name : entry.Names) list.Add(league, name);
  }
  if (group == ZipGroup::Schedule) list.Add(league, store::League().ScheduleFileName);
  if (group == ZipGroup::Managers) {
    std::vector<std::string> names = store::Files().FileNames(league);
    // Sorted so that the archive's order does not depend on the order in which the folder lists
    // its files.
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
      if (IsManagerFileName(name)) list.Add(league, name);
    }
  }
}

// The logo files the league's teams name, once each.
bool AddTeamLogos(FileList& list, std::vector<fs::path>& files) {
  const std::size_t before = files.size();
  for (const int team : store::kTeamNumbers) {
    const store::TeamRecord& record = store::Teams(team);
    if (record.InLeague != 1) continue;
    const std::string logo(platform::Trimmed(record.LogoFile.Str()));
    if (store::IsPictureName(logo)) list.Add(store::Folders().LogoFolder, logo);
  }
  return files.size() > before;
}

bool AnyGroup(const LeagueZipChoice& choice) {
  return std::ranges::any_of(choice.Groups, [](bool chosen) { return chosen; });
}

std::string WithSeparator(const fs::path& folder) {
  std::string text = folder.string();
  if (text.empty() || text.back() != static_cast<char>(fs::path::preferred_separator)) {
    text += static_cast<char>(fs::path::preferred_separator);
  }
  return text;
}

// Every zip resets the warning about roster changes of a league that
// exchanges files, so it is given again.
void ResetRosterWarning(const fs::path& league) {
  try {
    // The league is opened before the field is set, so the zero goes into the tables that are
    // saved next. A file error is shown and the zip still goes on.
    store::OpenLeague(league);
    store::League().LeagueRules.RosterWarningSeason = 0;
    store::SaveLeagueRules(league);
  } catch (const store::FileError& failure) {
    store::ShowFileError(failure, "Zip League Files");
  }
}

void SaveZipRules(const fs::path& league) {
  try {
    store::SaveLeagueRules(league);
  } catch (const store::FileError& failure) {
    store::ShowFileError(failure, "Zip League Files");
  }
}

}  // namespace

// The value changes in memory before the save, so it holds for the running program even when the
// save fails. It is kept in one byte, so only 0 to 255 survive unchanged.
void RememberZipFolderChoice(const fs::path& league, int choice) {
  store::League().LeagueRules.ZipNameOption = static_cast<std::uint8_t>(choice);
  SaveZipRules(league);
}

void RememberZipDateInName(const fs::path& league, bool withDate) {
  store::League().LeagueRules.ZipDateInName = withDate ? 1 : 0;
  SaveZipRules(league);
}

void RememberLeagueZipName(const fs::path& league, std::string_view name) {
  store::League().LeagueRules.LeagueZipName.Set(platform::Trimmed(name));
  SaveZipRules(league);
}

std::string PlayedGameFilmName(int month, int day, std::string_view visitorCity, std::string_view homeCity,
                               int gameOfDay) {
  std::string name = postgame::GameFilmFileName(month, day, 0, visitorCity, homeCity);
  // Four is the length of ".flm", so the mark lands before the extension: "Chicago.flm" becomes
  // "Chicago-2.flm". A game-of-the-day number above 2 also gets "-2".
  if (gameOfDay > 1) name.insert(name.size() - 4, "-2");
  return name;
}

void ZipGameList::MarkAll(int mark) { std::fill(Marks.begin(), Marks.end(), mark); }

void ZipGameList::MarkRange(const DateRange& range, bool select) {
  // Selecting replaces the earlier marks, while deselecting clears only the games inside the range
  // and leaves the others as they were.
  if (select) MarkAll(0);
  for (std::size_t row = 0; row < Rows.size(); ++row) {
    const store::GameScoreRecord* played = PlayedGame(Rows[row].Game);
    if (played != nullptr && InDateRange(played->Game.Month, played->Game.Day, range)) Marks[row] = select ? 1 : 0;
  }
}

void ZipGameList::MarkMostRecent(int count) {
  // Rows start with the latest game, so the first `count` rows are the most recent ones. A count
  // of 25 over 10 rows marks 10, and a negative count marks none.
  const int rows = std::min(count, static_cast<int>(Marks.size()));
  for (int row = 0; row < rows; ++row) Marks[static_cast<std::size_t>(row)] = 1;
}

void ZipGameList::Toggle(int row) {
  if (row < 0 || row >= static_cast<int>(Marks.size())) return;
  int& mark = Marks[static_cast<std::size_t>(row)];
  mark = mark == 1 ? 0 : 1;
}

std::vector<int> ZipGameList::MarkedGames() const {
  std::vector<int> games;
  // Rows and Marks run in parallel, so they must keep the same length; BuildZipGameList sets that
  // up.
  for (std::size_t row = 0; row < Rows.size(); ++row) {
    if (Marks[row] == 1) games.push_back(Rows[row].Game);
  }
  return games;
}

ZipGameList BuildZipGameList() {
  ZipGameList list;
  const store::LeagueTables& league = store::League();
  const int count = std::min(league.GameScoreCount, static_cast<int>(league.GameScores.size()));
  // Counting down puts the latest game on top: with three games, rows 0, 1 and 2 hold games 3, 2
  // and 1.
  for (int game = count; game >= 1; --game) {
    const store::ScheduleRecord& played = league.GameScores[static_cast<std::size_t>(game - 1)].Game;
    ExportRow row;
    row.Game = game;
    row.Score = City(played.VisitorTeam) + " " + std::to_string(played.Runs[1]) + "  " + City(played.HomeTeam) + " " +
                std::to_string(played.Runs[2]) + " ";
    row.Date = std::to_string(played.Month) + "/" + std::to_string(played.Day) + "/" + std::to_string(played.Year);
    row.Played = played.PlayedDate.Str();
    list.Rows.push_back(std::move(row));
  }
  list.Marks.assign(list.Rows.size(), 1);
  return list;
}

std::vector<std::string> MostRecentChoices(int gameCount) {
  std::vector<std::string> choices{std::string(99, '-')};
  // With 60 games the entries after the dashes are 25 and 50; with fewer than 25 only the dashes
  // remain.
  for (int n = kMostRecentStep; n <= std::min(gameCount, kMostRecentLimit); n += kMostRecentStep) {
    choices.push_back(std::to_string(n));
  }
  return choices;
}

std::string LeagueZipNameText(std::string_view leagueFolderName, bool withDate, const platform::CalendarDate& today) {
  std::string text(leagueFolderName);
  if (!withDate) return text;
  // The text mm-dd-yyyy takes 10 characters and a closing zero, and snprintf cuts off anything
  // beyond the buffer.
  char date[16];
  std::snprintf(date, sizeof date, "%02d-%02d-%04d", today.Month, today.Day, today.Year);
  return text + " " + date;
}

std::vector<fs::path> LeagueZipFiles(const LeagueZipChoice& choice, bool& logosFound) {
  std::vector<fs::path> files;
  FileList list(files);
  const fs::path& league = choice.League;
  for (ZipGroup group : {ZipGroup::Players, ZipGroup::Schedule, ZipGroup::Managers}) {
    if (Chosen(choice, group)) AddGroup(list, league, group);
  }
  // These two go in whatever groups are chosen, as long as the files exist.
  list.Add(league, "BBPLAYOFFS");
  list.Add(league, "DRAFTLOG");
  for (ZipGroup group : {ZipGroup::Rules, ZipGroup::Records, ZipGroup::AddressBook}) {
    if (Chosen(choice, group)) AddGroup(list, league, group);
  }
  if (Chosen(choice, ZipGroup::BoxScores)) {
    for (const int game : choice.Games) {
      const store::GameScoreRecord* played = PlayedGame(game);
      if (played == nullptr) continue;
      const store::ScheduleRecord& g = played->Game;
      // The box name's trailing blanks are cut first, or they would stand between the name and the
      // extension and the file would not be found.
      list.Add(league, std::string(platform::RightTrimmed(g.BoxFile.Str())) + store::kBoxScoreExtension);
      list.Add(league, PlayedGameFilmName(g.Month, g.Day, City(g.VisitorTeam), City(g.HomeTeam), g.GameOfDay));
    }
  }
  // The choice is tested first, so no logo is looked up unless the group is chosen, and logosFound
  // is set in either case.
  logosFound = Chosen(choice, ZipGroup::TeamLogos) && AddTeamLogos(list, files);
  return files;
}

bool BeginLeagueZip(platform::Talk& talk, const LeagueZipChoice& choice, const platform::BusyPointer& busy) {
  const std::string name(platform::Trimmed(choice.NameText));
  if (name.empty()) {
    talk.Message("You must specify a zip file!");
    return false;
  }
  if (!AnyGroup(choice)) {
    talk.Message("You must select files to include!");
    return false;
  }
  const std::string archiveName = store::CleanFileName(name) + ".zip";
  const std::string folder = WithSeparator(choice.Folder);
  const fs::path archive = fs::path(folder) / archiveName;
  std::error_code ec;
  // A missing archive counts as size 0 and raises no question. If the size cannot be read,
  // file_size returns the largest possible value, so the question is asked.
  const std::uintmax_t size = fs::is_regular_file(archive, ec) ? fs::file_size(archive, ec) : 0;
  if (size >= kReplaceQuietlyBelow &&
      !talk.YesNoWith(platform::DialogIcon::Critical, archive.string() + " already exists!\r\rOverwrite?",
                      "Overwrite")) {
    return false;
  }
  // Comes after the last question, so a cancelled zip leaves the rules alone, and before the files
  // are gathered, so the archive is packed from the folder as it stands after this save.
  ResetRosterWarning(choice.League);
  platform::SetBusy(busy, true);
  bool logosFound = false;
  const std::vector<fs::path> files = LeagueZipFiles(choice, logosFound);
  const bool zipped = platform::CurrentZip().ZipFiles(archive, files);
  platform::SetBusy(busy, false);
  // Told whether or not the archive was saved; missing logos do not make the zip fail.
  if (Chosen(choice, ZipGroup::TeamLogos) && !logosFound) talk.Message("No team logo files were found.", "Team Logos");
  if (!zipped) {
    talk.Message("The file '" + archiveName + "' could not be saved in the folder " + folder, "Zip League Files");
    return false;
  }
  const std::string saved = "The file '" + archiveName + "' has been saved in the folder " + folder;
  talk.Message(saved);
  return true;
}

}  // namespace zephra::exchange::files
