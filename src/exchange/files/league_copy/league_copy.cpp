/*
 * Copies the active league's files to a folder the user typed and then makes that copy the active
 * league. CopyCurrentDatabase runs the checks and questions first, copies next, and switches
 * leagues only when no file is reported as failed, so an early return leaves the old league
 * active. For a playoff copy MakePlayoffLeague then works on the shared league tables, the cursor
 * and the screen state, which is why it has to come after the switch.
 */
#include "exchange/files/league_copy/league_copy.h"

#include <vector>

#include "platform/dialogs.h"
#include "platform/talk.h"
#include "platform/text_helpers.h"
#include "platform/upper_case.h"
#include "store/files/file_error.h"
#include "store/files/file_error_report.h"
#include "store/league/league_tables.h"
#include "store/league/schedule/playoffs.h"
#include "store/league/teams/league_team_loader.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/league_teams_view.h"
#include "store/setup/data_folders.h"
#include "store/setup/folders_state.h"
#include "store/setup/recent_leagues.h"
#include "store/setup/screen_state.h"
#include "store/setup/setup_file.h"
#include "store/state/cursors.h"
#include "store/league/teams/team_numbers.h"
#include "teams/stat_resets.h"
#include "teams/state.h"

namespace zephra::exchange::files {

namespace fs = std::filesystem;

namespace {

constexpr char kCopyTitle[] = "Copy Current Data Base";

bool EndsWithSeparator(std::string_view text) { return !text.empty() && (text.back() == '/' || text.back() == '\\'); }

// Only files directly in the folder count. A missing or unreadable folder sets the error code at
// once and gives false, the same answer as an empty folder or one that holds only subfolders.
bool HoldsAFile(const fs::path& folder) {
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->is_regular_file(ec)) return true;
  }
  return false;
}

// A plain look-up of the text as typed: the file it names, or, for a
// folder typed with its separator, any file in it.
bool TypedNameFindsAFile(std::string_view text) {
  std::error_code ec;
  if (EndsWithSeparator(text)) return HoldsAFile(fs::path(text));
  return fs::is_regular_file(fs::path(text), ec);
}

// The name is compared in upper case and as a whole, extension included, so any mix of cases
// ending in "box" matches.
bool IsBoxScoreFile(const fs::path& file) {
  const std::string name = platform::UpperCase(file.filename().string());
  return name.size() >= 3 && name.ends_with("BOX");
}

// The target is the league folder or lies inside it: the copy would copy
// itself, or be lost with the league.
bool InsideFolder(const fs::path& target, const fs::path& folder) {
  std::error_code ec;
  // The target need not exist yet: weakly_canonical resolves the part that does and keeps the rest
  // as written. If the league folder cannot be resolved, its path comes back empty, the loop has
  // nothing to compare and the target counts as inside, which refuses the copy.
  const fs::path outer = fs::weakly_canonical(folder, ec);
  const fs::path inner = fs::weakly_canonical(target, ec);
  auto o = outer.begin();
  auto i = inner.begin();
  // Comparing part by part keeps ".../BB1927Backup" outside ".../BB1927", where a comparison of
  // the text's beginning would call it inside. The empty last part that a trailing separator
  // leaves ends the loop.
  for (; o != outer.end() && !o->empty(); ++o, ++i) {
    if (i == inner.end() || *i != *o) return false;
  }
  return true;
}

// Copies the league's files; the names of those that could not be copied.
std::vector<std::string> CopyFiles(const fs::path& source, const fs::path& target, bool playoff) {
  std::vector<std::string> failed;
  std::error_code ec;
  for (fs::directory_iterator it(source, ec), end; !ec && it != end; it.increment(ec)) {
    // The entry's own error codes are kept apart from the iterator's, so one file that cannot be
    // examined or copied does not end the loop.
    std::error_code kind;
    if (!it->is_regular_file(kind)) continue;
    if (playoff && IsBoxScoreFile(it->path())) continue;
    std::error_code copy;
    fs::copy_file(it->path(), target / it->path().filename(), fs::copy_options::overwrite_existing, copy);
    if (copy) failed.push_back(it->path().filename().string());
  }
  return failed;
}

// A club counts if it stands on either side of any series slot from 0 to 15, whether or not it is
// still playing.
bool StandsInBracket(const store::PlayoffsRecord& bracket, int team) {
  for (int s = 0; s <= 15; ++s) {
    if (bracket.SeriesTeamA[s] == team || bracket.SeriesTeamB[s] == team) return true;
  }
  return false;
}

// The copy's replay season starts again as a synchronisation starts it, so
// the brackets it is made for stay; then only their clubs stay in the league.
void MakePlayoffLeague(const fs::path& copy) {
  // StatSet and the flag are set before ZeroStats because it takes no arguments and is steered by
  // shared state.
  store::Cursor().StatSet = 2;
  teams::LeagueOps().SynchronizeInProgress = true;
  // The destructor lowers the flag even when a load or save below throws a FileError, which
  // CopyCurrentDatabase catches; otherwise the program would go on as if a synchronisation were
  // still running.
  struct SyncEnd {
    ~SyncEnd() { teams::LeagueOps().SynchronizeInProgress = false; }
  } syncEnd;
  teams::ZeroStats();
  store::Screen().RefreshBlocked = false;
  store::LoadPlayoffs(copy, store::GatherLeagueTeams());
  store::LoadLeagueTeams(copy);
  const store::LeagueTables& league = store::League();
  const int b = league.CurrentBracket;
  // With no current bracket in range, no club is removed.
  if (b >= 1 && b <= store::kBracketCount) {
    for (const int t : store::kTeamNumbers) {
      if (StandsInBracket(league.Playoffs[b], t)) continue;
      // The clubs are cleared in the tables just loaded from the copy and reach the disk only with
      // SaveTeamRecord below.
      store::Teams(t).City = "";
      store::Teams(t).InLeague = 0;
    }
  }
  store::SaveTeamRecord(copy);
}

}  // namespace

std::string ProposedCopyFolder(const fs::path& league) {
  // The separator is added first so that pop_back always removes a separator and never a letter of
  // the folder's name, however the path was passed.
  std::string text = store::WithTrailingSeparator(league).string();
  text.pop_back();
  return text + "Backup" + static_cast<char>(fs::path::preferred_separator);
}

CopyOutcome CopyCurrentDatabase(const fs::path& league, platform::Talk& talk, std::string_view targetText, std::string_view mode,
                                const std::function<void()>& copying) {
  CopyOutcome outcome;
  const std::string typed(platform::RightTrimmed(targetText));
  // Looks at the text before a separator is added. An existing folder with files is refused here
  // when typed as "Backup/", while "Backup" passes and meets the overwrite question further down.
  if (TypedNameFindsAFile(typed)) {
    platform::Beep();
    talk.MessageWith(platform::DialogIcon::Critical, typed + " already exists!", "Folder already exists!");
    return outcome;
  }
  outcome.Target = EndsWithSeparator(typed) ? typed : typed + static_cast<char>(fs::path::preferred_separator);
  const fs::path source = store::WithTrailingSeparator(league);
  const fs::path target(outcome.Target);
  // Empty text has to be caught here, since the completed target would be a lone separator, the
  // root folder.
  if (typed.empty() || InsideFolder(target, source)) {
    talk.Message("Choose a folder outside the league's folder!", kCopyTitle);
    return outcome;
  }
  if (!HoldsAFile(source)) {
    talk.Message("There are no files to install!");
    platform::Beep();
    return outcome;
  }
  std::error_code ec;
  if (HoldsAFile(target)) {
    const char* question = "Directory already exists, overwrite?";
    // Agreeing does not empty the folder: files of the same name are replaced and others stay.
    if (!talk.YesNoWith(platform::DialogIcon::Critical, question, question)) return outcome;
  } else if (fs::create_directories(target, ec); ec && !fs::is_directory(target)) {
    talk.Message(outcome.Target + " could not be created!", kCopyTitle);
    return outcome;
  }
  if (copying) copying();
  const bool playoff = mode == kPlayoffCopyMode;
  const std::vector<std::string> failed = CopyFiles(source, target, playoff);
  if (!failed.empty()) {
    std::string text = "These files could not be copied, so the copy was not made the active league:";
    for (const std::string& name : failed) text += "\n" + name;
    talk.Message(text, kCopyTitle);
    return outcome;
  }
  // Reached only with an empty failure list. The copy becomes the active league before
  // MakePlayoffLeague resets statistics, so the original keeps its own, and the setup is saved
  // last.
  try {
    if (!store::PutNewLeagueFirstInRecentLeagues(outcome.Target)) {
      talk.Message("The copy in " + outcome.Target + " cannot be made the active league.", kCopyTitle);
      return outcome;
    }
    store::CheckLeagueFolder();
    if (playoff) MakePlayoffLeague(target);
    store::SaveSetupFile();
  } catch (const store::FileError& failure) {
    store::ShowFileError(failure, kCopyTitle);
  }
  store::Screen().RefreshBlocked = false;
  outcome.Made = true;
  return outcome;
}

}  // namespace zephra::exchange::files
