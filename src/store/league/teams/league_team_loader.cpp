/*
 * Brings the league's team, manager and lineup records from disk into the shared team tables,
 * repairing and upgrading them on the way. A full load runs in a fixed order: teams, era table,
 * usage factors, managers, save, division counts, playoffs, with later steps using what earlier
 * ones left in the tables. Stamps inside the records keep one-time upgrades from running again.
 * The single-team loaders reuse the same repair and upgrade helpers.
 */
#include "store/league/teams/league_team_loader.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text_helpers.h"
#include "store/eras_parks/era_table_loader.h"
#include "store/state/game_facts.h"
#include "store/league/schedule/playoffs.h"
#include "store/state/load_services.h"
#include "store/files/league_image.h"
#include "store/files/save_journal.h"
#include "store/records/record_file.h"
#include "store/state/one_time_steps.h"
#include "store/setup/data_folders.h"
#include "store/state/state.h"
#include "store/team_load/repairs/team_fix_ups.h"

namespace zephra::store {

namespace fs = std::filesystem;

namespace {

// Colours above this are not RGB values.
constexpr std::int32_t kColorLimit = 16800000;
// The manager record's third colour was once checked against ten times the bound.
constexpr std::int32_t kThirdColorLimit = 168000000;
constexpr std::int32_t kWhite = 0xFFFFFF;
constexpr std::int32_t kBlack = 0;

RecordFile TeamFile(const fs::path& folder) { return RecordFile(folder / kTeamFile, kTeamRecordLength); }
RecordFile ManagerFile(const fs::path& folder) { return RecordFile(folder / kManagerFile, kManagerRecordLength); }

// Repairs one team read from the file; true when the record must be written back at once.
bool RepairTeam(int t, TeamRecord& team) {
  if (team.HomePark < 1) team.HomePark = 1;
  // A league outside 1..5 is replaced by the one that the team number implies.
  if (team.League == 0 || team.League > 5) team.League = static_cast<std::uint8_t>(TeamLeagueByNumber(t));
  team.City.Set(platform::RightTrimmedText(team.City.Raw()));
  if (team.City.Str().empty()) {
    team.City.Set("");
    team.InLeague = 0;
  }
  // Any flag other than 1 becomes 0, so the tests against 1 elsewhere see just two states.
  if (team.InLeague != 1) team.InLeague = 0;
  if (team.Season < 1876 || team.Season > 2500) team.Season = 1999;

  // Only colour and real-record repairs ask for an immediate write. The other repairs stay in
  // memory until the caller's closing save, which compares or writes the whole record.
  bool writeBack = false;
  // One bad colour replaces the pair, as keeping the other could leave text and background alike.
  if (team.RoadBackColor > kColorLimit || team.RoadForeColor > kColorLimit) {
    team.RoadBackColor = kWhite;
    team.RoadForeColor = kBlack;
    writeBack = true;
  }
  if (team.HomeBackColor > kColorLimit || team.HomeForeColor > kColorLimit) {
    team.HomeBackColor = kWhite;
    team.HomeForeColor = kBlack;
    writeBack = true;
  }
  if (FixRealRecord(team, FixUps().LeagueRealRecords)) writeBack = true;
  return writeBack;
}

void ReadAndRepairTeams(const fs::path& folder) {
  RecordFile file = TeamFile(folder);
  std::vector<TeamRecord> records;
  file.ReadAll(kMaxTeamNumber, records);
  for (int t : kTeamNumbers) {
    Cursor().TeamNumber = t;
    // The vector counts from 0 and teams from 1, so team 201 comes from element 200.
    Teams(t) = records[static_cast<std::size_t>(t - 1)];
    if (RepairTeam(t, Teams(t))) file.Write(t, Teams(t));
  }
}

// A city written with a trailing "*" keeps an "x" in its place.
void ReplaceTrailingStar(TeamRecord& team) {
  std::string city = team.City.Str();
  if (!city.empty() && city.back() == '*') {
    city.back() = 'x';
    team.City.Set(city);
  }
}

void ReplaceTrailingStar() {
  for (int t : kTeamNumbers) ReplaceTrailingStar(Teams(t));
}

// Cities become file names of reports and exports: no path separators.
void ReplaceCitySlashes(TeamRecord& team) {
  // Slots outside the league keep their city text unchanged.
  if (team.InLeague != 1) return;
  std::string city = team.City.Str();
  std::replace(city.begin(), city.end(), '/', '-');
  std::replace(city.begin(), city.end(), '\\', '-');
  team.City.Set(city);
}

void ReplaceCitySlashes() {
  for (int t : kTeamNumbers) ReplaceCitySlashes(Teams(t));
}

void ReadAndUpgradeManager(int t, RecordFile& file, bool useDailyLineups) {
  Cursor().TeamNumber = t;
  ManagerRecord& manager = Managers(t);
  file.Read(t, manager);
  bool writeManager = false;
  // HomeTeamTimeZone tests for this same stamp value, so the two must change together.
  if (StampOnce(manager.TimeZoneStamp, 55, [t] { LoadServiceTable().SetTeamTimeZone(t); })) writeManager = true;
  if (manager.ThirdColor > kThirdColorLimit) {
    manager.ThirdColor = kBlack;
    writeManager = true;
  }
  // Daily lineups drive the rosters: the computer general manager is switched off once.
  if (useDailyLineups && manager.DailyLineupStamp != 199) {
    manager.DailyLineupStamp = 199;
    manager.ComputerGM = 0;
    writeManager = true;
  }
  if (writeManager) file.Write(t, manager);

  TeamLineupRecord& lineup = TeamLineups(t);
  file.Read(t + kLineupRecordOffset, lineup);
  // The older opponent wins are taken over from the team record, so Teams(t) must be loaded before
  // this runs. Entries 201..240 have no source here and start at 0. Without the stamp, each load
  // would overwrite newer wins with the old ones.
  if (lineup.OpponentWinsStamp != 99) {
    lineup.OpponentWinsStamp = 99;
    for (int k = 1; k <= 80; ++k) lineup.OpponentWins[k] = Teams(t).OpponentWinsOld[k];
    for (int k = 201; k <= 240; ++k) lineup.OpponentWins[k] = 0;
    file.Write(t + kLineupRecordOffset, lineup);
  }
}

bool UseDailyLineups() { return League().LeagueRules.UseDailyLineups == 1; }

void ReadAndUpgradeManagers(const fs::path& folder) {
  const bool useDailyLineups = UseDailyLineups();
  RecordFile file = ManagerFile(folder);
  for (int t : kTeamNumbers) ReadAndUpgradeManager(t, file, useDailyLineups);
}

}  // namespace

void LoadLeagueTeam(int t) {
  if (!IsTeamNumber(t)) return;
  RecordFile file = TeamFile(Folders().LeagueFolder);
  Cursor().TeamNumber = t;
  TeamRecord& team = Teams(t);
  file.Read(t, team);
  // The first write covers urgent repairs only; the WriteChanged at the end takes in the cleaned
  // city name and the quieter repairs.
  if (RepairTeam(t, team)) file.Write(t, team);
  ReplaceTrailingStar(team);
  ReplaceCitySlashes(team);
  if (team.City.Str().empty()) team.InLeague = 0;
  file.WriteChanged(t, team);
}

void LoadLeagueManager(int team) {
  if (!IsTeamNumber(team)) return;
  RecordFile file = ManagerFile(Folders().LeagueFolder);
  ReadAndUpgradeManager(team, file, UseDailyLineups());
}

// Needs the teams and the era table in memory. The first pass finds the longest season, the second
// turns it into a ratio per team. With a length factor of 1 and a longest season of 162 games, a
// team of 144 games gets 162 / 144 = 1.125, and one of 80 games gets 2.025, cut to 1.5.
void ComputeTeamUsageFactors() {
  LeagueTeams& tables = LeagueTeamTables();
  for (double& factor : tables.TeamUsageFactors) factor = 1.0;
  const double lengthFactor = tables.SeasonLengthFactor;
  const auto gamesOf = [](const TeamRecord& team) {
    return static_cast<double>(EraRowClamped(team.League, team.Season).SeasonGames);
  };
  double longest = 0;
  for (int t : kTeamNumbers) {
    const TeamRecord& team = Teams(t);
    // Teams with an odd season or league cannot set the longest season, but the second pass still
    // gives them a factor if they are in the league.
    if (team.InLeague != 1 || team.Season <= 1879 || team.Season >= 2100 || team.League < 1 || team.League > 20) {
      continue;
    }
    const double games = gamesOf(team);
    // The length factor is multiplied in here and divided out below. If all teams have 60 games
    // and the factor is 2.7, longest is 162 and each ratio is 162 / 60 / 2.7 = 1.
    if (games > lengthFactor * longest) longest = games * lengthFactor;
  }
  // No team qualified, so the factors stay at the 1.0 set above, and a ratio of 0 is never formed.
  if (longest <= 0) return;
  for (int t : kTeamNumbers) {
    const TeamRecord& team = Teams(t);
    if (team.InLeague != 1) continue;
    const double games = gamesOf(team);
    // An era row without games says nothing of the season's length: neutral.
    if (games <= 0) continue;
    tables.TeamUsageFactors[t] = std::clamp(longest / games / lengthFactor, 1.0, 1.5);
  }
}

void CountDivisionTeams() {
  LeagueTeams& tables = LeagueTeamTables();
  // Counting restarts from zero, so repeated calls do not add up.
  for (int& count : tables.DivisionTeamCount) count = 0;
  for (int t : kTeamNumbers) {
    if (Teams(t).InLeague == 1) ++tables.DivisionTeamCount[TeamDivision(t)];
  }
}

int LeagueTeamCount() {
  const LeagueTeams& tables = LeagueTeamTables();
  return std::accumulate(tables.DivisionTeamCount.begin(), tables.DivisionTeamCount.end(), 0);
}

void SaveTeamRecord() { SaveTeamRecord(Folders().LeagueFolder); }

void SaveTeamRecord(const fs::path& folder) {
  RecordFile file = TeamFile(folder);
  // The file is read once and compared in memory, which spares a read per team.
  const std::vector<std::uint8_t> stored = file.ReadWhole();
  std::vector<std::uint8_t> bytes(PackedSize<TeamRecord>());
  for (int t : kTeamNumbers) {
    Cursor().TeamNumber = t;
    TeamRecord& team = Teams(t);
    if (team.City.Str().empty()) team.InLeague = 0;
    EncodeRecord(team, bytes.data());
    const std::size_t start = static_cast<std::size_t>(t - 1) * kTeamRecordLength;
    // Team 3 starts at byte 2 * kTeamRecordLength. The size test comes first: a record beyond the
    // end of a short file counts as changed and is written, without comparing past the buffer.
    const bool unchanged = start + bytes.size() <= stored.size() &&
                           std::equal(bytes.begin(), bytes.end(), stored.begin() + static_cast<long>(start));
    if (!unchanged) file.WriteBytes(t, bytes);
  }
}

namespace {

// A saved game being written, an exhibition or a game on screen keeps the
// team table as it is.
bool MayLoadLeagueTeams() {
  const GameFacts& game = CurrentGameFacts();
  if (game.AutoSaveInProgress) return false;
  // With a game in progress, loading is allowed only if it is no exhibition and its window is
  // hidden.
  return !game.GameInProgress || (game.GameType != GameKind::Exhibition && !game.GameWindowVisible);
}

}  // namespace

void LoadLeagueTeams() {
  // Tested before the folder check, so a blocked load does not touch the folder; the overload
  // tests again for callers that pass a folder.
  if (!MayLoadLeagueTeams()) return;
  CheckLeagueFolder();
  LoadLeagueTeams(Folders().LeagueFolder);
}

void LoadLeagueTeams(const fs::path& folder) {
  if (!MayLoadLeagueTeams()) return;
  // The repaired records go out together: a file that cannot be written
  // leaves the others as they were. The journal outlives the image, whose
  // held writes reach the files as it ends.
  SaveJournal journal;
  {
    const LeagueImageScope image(LeagueImageScope::Writes::Held, folder);

    ReadAndRepairTeams(folder);
    LoadEraTable();
    ComputeTeamUsageFactors();
    ReplaceTrailingStar();
    // Comes after the teams are read, because the lineup upgrade copies wins out of Teams.
    ReadAndUpgradeManagers(folder);
    ReplaceCitySlashes();
    SaveTeamRecord(folder);
    // Follows the save, which can still clear the in-league flag of a team without a city.
    CountDivisionTeams();
    LoadPlayoffs(folder, GatherLeagueTeams());
  }
  // Reached only when nothing above threw; otherwise the journal is destroyed without being kept.
  journal.Keep();
}

}  // namespace zephra::store
