/*
 * Builds a new two-team league from the all-star votes of the open league. The destination is
 * checked first, then the source's players are read and its files opened, and after that the
 * league folder is switched to the new one. Voting runs while the source's teams are still in
 * memory; then the team table is wiped and the two teams are built, saved and loaded as the open
 * league. Because source and destination share the same global tables, the order of these steps
 * decides which league's data is read.
 */
#include "teams/league_tools/all_star_league.h"

#include <algorithm>
#include <array>
#include <string>
#include <system_error>
#include <vector>

#include "game/game_view.h"
#include "loading/team_load.h"
#include "manager/default_settings.h"
#include "platform/dialogs.h"
#include "platform/text_helpers.h"
#include "store/files/file_names.h"
#include "store/league/open/league_opening.h"
#include "store/league/league_players.h"
#include "store/league/teams/league_team_loader.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/records/teams/manager_record.h"
#include "store/records/record_file.h"
#include "store/records/teams/team_lineup_record.h"
#include "store/setup/data_folders.h"
#include "store/setup/folders_state.h"
#include "store/setup/setup_file.h"
#include "store/state/sides.h"
#include "teams/league_folders.h"
#include "teams/league_tools/league_passes.h"

namespace zephra::teams {

namespace {

namespace fs = std::filesystem;

constexpr char kDefaultFolderName[] = "All Star Teams";
// Colours hold blue in the high byte and red in the low byte, the order Windows uses.
constexpr std::int32_t kBlue = 0xFF0000;
constexpr std::int32_t kRed = 0x0000FF;
constexpr std::int32_t kWhite = 0xFFFFFF;
constexpr int kPitcher = 1;
constexpr int kFirstFielder = 2;
constexpr int kLastFielder = 9;
// With eight positions filled twice, two extras and ten pitchers, a roster holds at most 16 + 2 +
// 10 = 28 players.
constexpr int kExtras = 2;
constexpr int kPitchers = 10;

struct AllStarTeam {
  int Team;
  int League;
  int Side;
  const char* Name;
  const char* Abbreviation;
  std::int32_t Color;
};

// One team for each league; the side is the place in memory where the team is put together, so the
// two do not overwrite each other.
constexpr AllStarTeam kAllStarTeams[] = {
    {1, 1, 1, "All Stars 1", "AS1", kBlue},
    {41, 2, 2, "All Stars 2", "AS2", kRed},
};

// True for a path below Seasons at any depth, but not for Seasons itself. The comparison goes by
// whole path elements, so a sibling folder whose name merely begins with "Seasons" does not match.
bool InsideSeasons(const fs::path& folder) {
  if (!folder.is_absolute()) return false;
  const fs::path seasons = CanonicalFolder(SeasonsFolder());
  const fs::path path = CanonicalFolder(folder);
  const auto [s, p] = std::mismatch(seasons.begin(), seasons.end(), path.begin(), path.end());
  return s == seasons.end() && p != path.end();
}

// Subfolders do not count, so a folder with nothing but folders in it is used without the
// overwrite question.
bool HoldsFiles(const fs::path& folder) {
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->is_regular_file(ec)) return true;
  }
  return false;
}

// The destination ready to be written; nothing when refused.
std::optional<fs::path> PrepareDestination(std::string_view text) {
  const std::string name(platform::RightTrimmed(text));
  const fs::path folder(name);
  std::error_code ec;
  // A plain file of that name can't become a folder, so this is refused before the location is
  // looked at.
  if (fs::exists(folder, ec) && !fs::is_directory(folder, ec)) {
    game::CurrentGameView().Beep();
    platform::Tell(name + " already exists!", "Folder already exists!", platform::DialogIcon::Critical);
    return std::nullopt;
  }
  if (!InsideSeasons(folder)) {
    platform::Tell("The all-star league must be a folder inside " + SeasonsFolder().string() + "!",
                   "Invalid Selection!");
    return std::nullopt;
  }
  if (fs::is_directory(folder, ec)) {
    const char* question = "Directory already exists, overwrite?";
    if (HoldsFiles(folder) && !platform::Ask(question, question, platform::DialogIcon::Critical)) return std::nullopt;
  } else if (!fs::create_directories(folder, ec)) {
    platform::Tell(name + " could not be created!", "Folder not created!");
    return std::nullopt;
  }
  return store::WithTrailingSeparator(folder);
}

// The source league's records of one player, read from its files.
struct SourceFiles {
  // The files are opened from the given folder when the object is made, so reads keep going to the
  // source league after LeagueFolder has been switched.
  explicit SourceFiles(const fs::path& folder)
      : extended(store::ResolveFileName(folder, store::kPlayerFile2), store::kPlayerRecord2Length),
        opponents(store::ResolveFileName(folder, store::kPlayerFile3), store::kPlayerRecord3Length),
        pitchCounts(store::ResolveFileName(folder, store::kPitchCountFile), store::kPitchCountRecordLength),
        playoffs(store::ResolveFileName(folder, store::kPlayoffStatsFile), store::kPlayoffStatsRecordLength) {}
  store::RecordFile extended;
  store::RecordFile opponents;
  store::RecordFile pitchCounts;
  store::RecordFile playoffs;
};

// Fills one side with the ballot's roster and saves it as a team. The counter next runs on through
// both teams: if the first takes 28 players as 1 to 28, the second starts at 29.
void BuildTeam(const AllStarTeam& a, const AllStarBallot& ballot, int season, SourceFiles& source, int& next) {
  store::LoadedSides& sides = store::Sides();
  const store::LeaguePlayerTables& table = store::PlayerTables();
  sides.SideTeam[a.Side] = a.Team;
  store::Cursor().CurrentSide = a.Side;
  store::Cursor().CurrentTeam = a.Team;
  store::TeamRecord& team = store::Teams(a.Team);
  team = {};
  team.City.Set(a.Name);
  team.Nickname.Set(a.Name);
  team.Abbreviation.Set(a.Abbreviation);
  team.Season = static_cast<std::int16_t>(season);
  team.League = static_cast<std::uint8_t>(a.League);
  team.InLeague = 1;
  team.HomeForeColor = a.Color;
  team.HomeBackColor = kWhite;
  team.RoadBackColor = a.Color;
  // A new league's manager records: no daily lineups, no settings of the source's team.
  store::Managers(a.Team) = {};
  store::TeamLineups(a.Team) = {};
  int slot = 0;
  for (int number : AllStarRoster(ballot)) {
    // A number beyond the source's player count has no record and takes up no slot.
    if (number > table.LeaguePlayerCount) continue;
    ++slot;
    store::PlayerRecord& p = sides.SidePlayers(a.Side, slot);
    // Player numbers start at 1 and the table at 0, so player 57 is Players[56]. The copy keeps
    // the source's data; the new number and team are put in afterwards.
    p = table.Players[static_cast<std::size_t>(number) - 1];
    p.PlayerId = static_cast<std::int16_t>(next);
    p.Team = static_cast<std::int16_t>(a.Team);
    // The other records are still looked up by the old number, not by the new id.
    sides.SidePlayers2(a.Side, slot) = source.extended.Read<store::PlayerRecord2>(number);
    sides.SidePlayers3(a.Side, slot) = source.opponents.Read<store::PlayerRecord3>(number);
    sides.SidePitchCounts(a.Side, slot) = source.pitchCounts.Read<store::PitchCountRecord>(number);
    sides.SidePlayoffStats(a.Side, slot) = source.playoffs.Read<store::PlayoffStatsRecord>(number);
    team.Roster[slot] = static_cast<std::int16_t>(next);
    ++next;
  }
  // Blanks the slots after the last player, so nobody from a team loaded earlier is saved with
  // this one.
  for (++slot; slot <= store::kSpareSlot; ++slot) sides.SidePlayers(a.Side, slot) = {};
  // CurrentSide and CurrentTeam were set above, and the roster is complete by now, before default
  // charts are made from this team.
  manager::SetDefaultPositionDepthCharts();
  manager::SetDefaultPitchingDepthChart();
  loading::SaveTeam(a.Side);
}

}  // namespace

fs::path DefaultAllStarFolder() { return store::WithTrailingSeparator(store::Folders().LeagueFolder) / kDefaultFolderName; }

// An empty text, or one naming an existing file, comes back without a separator; anything else
// gets one.
std::string AllStarDestinationText(std::string_view text) {
  const std::string name(platform::RightTrimmed(text));
  std::error_code ec;
  if (name.empty() || (fs::exists(name, ec) && !fs::is_directory(name, ec))) return name;
  return store::WithTrailingSeparator(name).string();
}

// Returns source player numbers: first and second choice for positions 2 to 9, then the extras,
// then the pitchers by rank. Choices of 0 or less are left out, so the list can be shorter than
// the full roster.
std::vector<int> AllStarRoster(const AllStarBallot& ballot) {
  std::vector<int> roster;
  const auto add = [&](int number) {
    if (number > 0) roster.push_back(number);
  };
  for (int position = kFirstFielder; position <= kLastFielder; ++position) {
    add(ballot.AllStarChoices(1, position));
    add(ballot.AllStarChoices(2, position));
  }
  // The extras are the third choices with the highest scores. If positions 4 and 6 both score 12
  // and position 8 scores 9, position 4 is taken first, because a tie does not replace the best so
  // far, and then 6.
  std::array<bool, kLastFielder + 1> used{};
  for (int extra = 0; extra < kExtras; ++extra) {
    double best = 0;
    int choice = 0;
    for (int position = kFirstFielder; position <= kLastFielder; ++position) {
      if (used[static_cast<std::size_t>(position)] || ballot.AwardScores(3, position) <= best) continue;
      best = ballot.AwardScores(3, position);
      choice = position;
    }
    // No unused position scored above 0, so a further round would find nobody either.
    if (choice == 0) break;
    used[static_cast<std::size_t>(choice)] = true;
    add(ballot.AllStarChoices(3, choice));
  }
  for (int rank = 1; rank <= kPitchers; ++rank) add(ballot.AllStarChoices(rank, kPitcher));
  return roster;
}

std::optional<fs::path> CreateAllStarLeague(std::string_view destination) {
  const std::optional<fs::path> folder = PrepareDestination(destination);
  if (!folder) return std::nullopt;
  const CursorsKept cursors;
  const fs::path source = store::Folders().LeagueFolder;
  // Read while LeagueFolder still names the source; BuildTeam copies its players from these
  // tables.
  store::ReadLeaguePlayers();
  store::ReadLeaguePlayers2();
  // Taken now, as the team records are blanked before the new teams are built.
  const int season = store::Teams(1).Season;
  SourceFiles files(source);
  store::Folders().LeagueFolder = *folder;
  store::CheckLeagueFolder();
  store::SaveLeagueRules();
  // Starts the new league with an empty player file, so players from an overwritten league do not
  // remain in it.
  store::WriteFileAtomically(*folder / store::kPlayerFile, "");
  // Each voting writes its report into the new folder, where the second
  // league's stays; both run while the source's teams are loaded, whose
  // records and names the voting reads.
  const AllStarBallot ballots[] = {LeagueToolServiceTable().AllStarVoting(1), LeagueToolServiceTable().AllStarVoting(2)};
  // Clears the source's teams from the table, so the team record saved below holds the two new
  // teams alone.
  for (int team = 1; team <= store::kMaxTeamNumber; ++team) store::Teams(team) = {};
  int next = 1;
  for (std::size_t i = 0; i < std::size(kAllStarTeams); ++i) BuildTeam(kAllStarTeams[i], ballots[i], season, files, next);
  store::SaveTeamRecord();
  store::SaveSetupFile();
  // Loads the teams again from the new folder, which stays the open league after the return.
  store::LoadLeagueTeams();
  return folder;
}

}  // namespace zephra::teams
