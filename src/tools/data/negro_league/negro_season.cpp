/*
 * Builds a season's league folder from seven input tables: it checks them, then writes teams,
 * rules, players, ratings, finished clubs and the schedule. The steps hand their results on
 * through the shared store tables and the files in the folder, not through return values, so their
 * order in BuildNegroLeagueSeason is part of the logic. The check uses the same team numbering,
 * player keys and position lookup that the build's data goes by, which lets it stop on bad input
 * while nothing has been written yet.
 */
#include "tools/data/negro_league/negro_season.h"

#include <algorithm>
#include <set>
#include <system_error>

#include "loading/team_load.h"
#include "narration/vocabulary/word_lists.h"
#include "platform/talk.h"
#include "platform/text_helpers.h"
#include "ratings/defaults/default_rating_steps.h"
#include "ratings/defaults/default_routine.h"
#include "store/basics/numbers.h"
#include "store/eras_parks/era_table_loader.h"
#include "store/files/file_names.h"
#include "store/league/address_book.h"
#include "store/league/league_players.h"
#include "store/league/league_tables.h"
#include "store/league/open/league_opening.h"
#include "store/league/schedule/schedule.h"
#include "store/league/teams/league_team_loader.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/records/league/league_rules_record.h"
#include "store/records/players/player_record2.h"
#include "store/records/players/player_record3.h"
#include "store/records/record_file.h"
#include "store/records/teams/manager_record.h"
#include "store/records/teams/team_record.h"
#include "store/setup/active_league_scope.h"
#include "store/state/sides.h"
#include "teams/cursors_kept.h"
#include "tools/data/kit/club_walk.h"
#include "tools/data/kit/input_folders.h"
#include "tools/data/kit/tool_progress.h"
#include "tools/data/kit/tool_run.h"
#include "tools/data/negro_league/negro_players.h"
#include "tools/data/negro_league/negro_schedule.h"
#include "tools/data/negro_league/negro_team_finishing.h"

namespace zephra::tools::data {

namespace fs = std::filesystem;

namespace {

// The form whose caption shows the build's progress.
constexpr std::string_view kFormCaption = "BbNegroLeagueDataForm";
constexpr std::int32_t kWhite = 0xFFFFFF;
// Blocks of ten within 80 clubs leave room for eight league codes, the last block starting at 71.
constexpr int kTeamsPerBlock = 10;
constexpr int kLastClub = 80;
constexpr int kSide = 1;

struct ShareStep {
  double From;  // steals per 600 at-bats at least
  double Share;
};
// The order matters, since the lookup takes the first step reached: with the 10 entry in front, a
// rate of 45 would get 0.43 instead of 0.22.
constexpr std::array<ShareStep, 4> kFrequentStealers{{{40, 0.22}, {30, 0.27}, {20, 0.31}, {10, 0.43}}};

// Files of an earlier build in the same folder lose their records here. The schedule is not in the
// list because SaveNegroSchedule empties that file itself.
void CreateEmptyLeagueFiles(const fs::path& folder) {
  for (const std::string_view name : {std::string_view(store::kTeamFile), std::string_view(store::kPlayerFile),
                                      std::string_view(store::kPlayerFile2), std::string_view(store::kPlayerFile3),
                                      std::string_view(store::kManagerFile), std::string_view(store::kRulesFile),
                                      std::string_view(store::kAddressBookFile)}) {
    store::WriteFileAtomically(folder / name, "");
  }
}

// The tables are shared by the whole program and may still hold the league that was open before;
// without this its players and teams would mix with the season's.
void ClearLeagueTables() {
  store::LoadedSides& sides = store::Sides();
  for (int side = 1; side <= store::kSideCount; ++side) {
    for (int slot = 1; slot <= store::kSpareSlot; ++slot) {
      sides.SidePlayers(side, slot) = store::PlayerRecord{};
      sides.SidePlayers2(side, slot) = store::PlayerRecord2{};
    }
  }
  for (const int team : store::kTeamNumbers) store::Teams(team) = store::TeamRecord{};
  store::PlayerTables().Clear();
}

// The manager of the team code in the season: the last managers row, its
// name from the people file.
std::string ManagerOf(const NegroSeasonFiles& files, int season, const std::string& code) {
  // Stays empty when no managers row fits or the person is not in the people file; the team is
  // then saved with a blank manager name.
  std::string name;
  for (int row = 2; row <= files.Managers.Rows(); ++row) {
    if (files.Managers.Number(row, 2) != season || files.Managers.Item(row, 3) != code) continue;
    for (int person = 1; person <= files.People.Rows(); ++person) {
      if (files.People.Item(person, 2) != files.Managers.Item(row, 1)) continue;
      name = files.People.Trimmed(person, 15) + " " + files.People.Trimmed(person, 16);
    }
  }
  return name;
}

void CreateNegroTeams(const fs::path& folder, const NegroSeasonFiles& files, int season) {
  const teams::CursorsKept cursors;
  int count = 0;
  for (const NegroTeamRow& entry : NegroTeamNumbers(files.Teams, season)) {
    const NegroTable& rows = files.Teams;
    const int team = entry.Team;
    // SaveTeam below is told only the side, so the side must carry the team number first.
    store::Sides().SideTeam[kSide] = team;
    store::TeamRecord& t = store::Teams(team);
    t.InLeague = 1;
    t.Season = static_cast<std::int16_t>(season);
    t.League = kNegroLeague;
    t.City.Set(rows.Item(entry.Row, 26));
    t.Nickname.Set(rows.Item(entry.Row, 26));
    t.Abbreviation.Set(rows.Item(entry.Row, 4));
    // Halves go to the even number: 12.5 wins become 12 and 13.5 become 14.
    t.RealWins = store::ClampToInt16(store::RoundHalfEven(rows.Number(entry.Row, 10)));
    t.RealLosses = store::ClampToInt16(store::RoundHalfEven(rows.Number(entry.Row, 11)));
    t.HomeForeColor = kWhite;
    t.HomeBackColor = 0;
    t.HomePark = 1;
    Progress().Show(kFormCaption, "TeamCT:" + store::Str(++count) + "  " + store::Str(team) + "-" +
                                      std::string(platform::TrimmedText(t.City.Str())));
    t.ManagerName.Set(ManagerOf(files, season, rows.Item(entry.Row, 4)));
    loading::SaveTeam(folder, kSide);
  }
}

// Needs the teams already created, because the season length is taken from their records. The
// rules file starts out empty, so the rules are saved once and the league is opened again before
// any field is changed.
void SetNegroRules(const fs::path& folder, int season) {
  store::OpenLeague(folder);
  store::SaveLeagueRules(folder);
  store::OpenLeague(folder);
  store::LeagueRulesRecord& rules = store::League().LeagueRules;
  rules.UseDHByLeague = {};
  rules.DHByte214 = 0;
  rules.Reserved215.bytes = {};
  int games = 0;
  for (int team = 1; team <= kLastClub; ++team) {
    const store::TeamRecord& t = store::Teams(team);
    // The season is as long as the most decisions of any club: records of 50-30 and 45-38 give 83
    // games.
    if (t.InLeague == 1) games = std::max(games, t.RealWins + t.RealLosses);
  }
  rules.RulesSeasonGames = static_cast<std::int16_t>(games);
  rules.ApplyAllTimeRecords = 0;
  store::SaveLeagueRules(folder);
  store::AddressBooks().AddressBook.LeagueName.Set(store::Str(season) + " Negro League");
  store::SaveAddressBook(folder);
}

// The fifteen rating steps before range, over LeaguePlayers in their order.
void RateNegroPlayers() {
  for (const ratings::DefaultRatingStep& step : ratings::kDefaultRatingSteps) {
    // The range step waits until FillNegroFieldingNorms has worked out the league's chances per
    // game; the build calls it separately after that.
    if (step.Run != ratings::DefaultFieldingRangeRatings) step.Run();
  }
}

// Both files are written with the same count and in the same order, so a player has the same
// record number in each. The build calls this twice, before the norms and again after the range
// ratings.
void WritePlayerFiles(const fs::path& folder) {
  store::LeaguePlayerTables& all = store::PlayerTables();
  const auto count = static_cast<std::size_t>(all.LeaguePlayerCount);
  store::RecordFile(folder / store::kPlayerFile, store::kPlayerRecordLength)
      .RewriteAll(std::span<const store::PlayerRecord>(all.Players.data(), count));
  store::RecordFile(folder / store::kPlayerFile2, store::kPlayerRecord2Length)
      .RewriteAll(std::span<const store::PlayerRecord2>(all.Players2.data(), count));
}

// The players the season's batting and pitching rows make, by person and
// team code: a fielding row of no player is skipped, so its code stops nothing.
std::set<std::string> NegroPlayerKeys(const NegroSeasonFiles& files, int season) {
  std::set<std::string> people;
  for (int row = 1; row <= files.People.Rows(); ++row) people.insert(files.People.Trimmed(row, 2));
  std::set<std::string> keys;
  for (const NegroTable* rows : {&files.Batting, &files.Pitching}) {
    for (int row = 1; row <= rows->Rows(); ++row) {
      const std::string person = rows->Trimmed(row, 1);
      // A row whose person is not in the people file gives no key, so fielding rows under that
      // person and team are not checked unless another row supplies the key.
      if (rows->Number(row, 2) == season && people.contains(person)) {
        keys.insert(NegroPlayerKey(person, rows->Item(row, 4)));
      }
    }
  }
  return keys;
}

void BuildNegroSchedule(const std::filesystem::path& league, const NegroTable& schedule, int season) {
  store::LoadSchedule(league);
  // Setting the count to 0 makes the append start at slot 1, so the folder ends up with this
  // season's games alone, unlike the schedule-only tool, which keeps the stored ones.
  store::League().ScheduleCount = 0;
  AppendNegroSchedule(schedule, season);
  SaveNegroSchedule(league);
}

}  // namespace

// The rarer the steals, the higher the share. A rate of 25 reaches the 20 step and gives 0.31;
// below 10 the values are 0.5, then 0.8 from 4 down, and 1.0 from 2 down.
double CaughtStealingShare(double stealsPer600) {
  for (const ShareStep& step : kFrequentStealers) {
    if (stealsPer600 >= step.From) return step.Share;
  }
  if (stealsPer600 <= 2) return 1.0;
  return stealsPer600 <= 4 ? 0.8 : 0.5;
}

int EstimatedCaughtStealing(double steals, double atBats) {
  // The added at-bat keeps a runner with none from dividing by zero. With 12 steals in 299 at-bats
  // the rate is 12 / 300 * 600 = 24, the share 0.31, and 3.72 + 0.5 is cut to 4.
  const double share = CaughtStealingShare(steals / (atBats + 1) * 600);
  return static_cast<int>(store::Int(steals * share + 0.5));
}

int NegroFieldingPosition(std::string_view code) {
  const std::string wanted(platform::TrimmedText(code));
  if (wanted.empty() || store::SameIgnoringCase(wanted, "PH") || store::SameIgnoringCase(wanted, "PR")) return 0;
  // The catcher's code is settled before the loop, which compares first letters only and lets the
  // last match win; there "C" would end up as 8, the centre fielder.
  if (store::SameIgnoringCase(wanted, "C")) return 2;
  int position = -1;
  for (int p = 1; p <= 9; ++p) {
    const std::string_view abbreviation = narration::kPositionAbbreviations[static_cast<std::size_t>(p)];
    if (store::SameIgnoringCase(abbreviation.substr(0, 1), wanted.substr(0, 1))) position = p;
  }
  return position;
}

NegroSeasonFiles ReadNegroSeasonFiles() {
  // The tables follow the member order of NegroSeasonFiles; as they share one type, a swapped pair
  // would still compile. Only the schedule has its header dropped here, which is why loops over
  // the teams and managers start at row 2.
  NegroSeasonFiles files{NegroTable::Read(kNegroTeamsFile),    NegroTable::Read(kNegroPeopleFile),
                         NegroTable::Read(kNegroBattingFile),  NegroTable::Read(kNegroPitchingFile),
                         NegroTable::Read(kNegroFieldingFile), NegroTable::Read(kNegroManagersFile),
                         ReadNegroSchedule()};
  return files;
}

std::vector<NegroTeamRow> NegroTeamNumbers(const NegroTable& teams, int season) {
  std::vector<NegroTeamRow> numbers;
  std::string code;
  int block = 0;
  int team = 0;
  for (int row = 2; row <= teams.Rows(); ++row) {
    if (teams.Number(row, 1) != season) continue;
    // A block starts whenever the code differs from the row before, so the rows of a league code
    // must stand together; a code that returns later opens another block. The empty test lets the
    // first row open a block even if its code is blank.
    if (numbers.empty() || teams.Item(row, 2) != code) {
      code = teams.Item(row, 2);
      // Codes A, A, B give the numbers 1, 2 and 11.
      team = block++ * kTeamsPerBlock + 1;
    } else {
      ++team;
    }
    numbers.push_back({row, team});
  }
  return numbers;
}

void CheckNegroSeasonFiles(const NegroSeasonFiles& files, int season) {
  CheckNegroScheduleYears(files.Schedule);
  const std::set<std::string> players = NegroPlayerKeys(files, season);
  for (int row = 1; row <= files.Fielding.Rows(); ++row) {
    if (files.Fielding.Number(row, 2) != season) continue;
    if (!players.contains(NegroPlayerKey(files.Fielding.Item(row, 1), files.Fielding.Item(row, 4)))) continue;
    // Only -1 stops the tool; 0, the answer for pinch hitters, pinch runners and blank codes, is
    // accepted.
    if (NegroFieldingPosition(files.Fielding.Item(row, 6)) < 0) {
      files.Fielding.StopAt(row, "Missing Position:" + files.Fielding.Item(row, 6));
    }
  }
  std::string code;
  int inBlock = 0;
  for (const NegroTeamRow& entry : NegroTeamNumbers(files.Teams, season)) {
    const std::string& rowCode = files.Teams.Item(entry.Row, 2);
    inBlock = inBlock == 0 || rowCode != code ? 1 : inBlock + 1;
    code = rowCode;
    // An eleventh row of the first code would get number 11, which the second code also starts
    // with, and a ninth code would start at 81, past the last club.
    if (inBlock > kTeamsPerBlock || entry.Team > kLastClub) {
      files.Teams.StopAt(entry.Row, "No team number left for the league code " + rowCode);
    }
  }
}

// Expects files that CheckNegroSeasonFiles has passed, since the folder's files are emptied near
// the start.
void BuildNegroLeagueSeason(const NegroSeasonFiles& files, int season, std::vector<std::string>& offRoster) {
  const fs::path folder = SeasonFolder(season, kNegroFolderWord);
  std::error_code ignored;
  fs::create_directories(folder, ignored);
  // The season is the active league while it is built, and stays so once
  // it is whole: first in the recent leagues, the user's others after it.
  store::ActiveLeagueScope active(folder);
  CreateEmptyLeagueFiles(folder);
  ClearLeagueTables();
  store::LoadLeagueTeams(folder);
  CreateNegroTeams(folder, files, season);
  SetNegroRules(folder, season);
  store::LoadLeagueTeams(folder);
  store::LoadEraTable();
  MakeNegroPlayers(files, season);
  Progress().Show(kFormCaption, " 0");
  // Placement comes before the norms, which count rostered players.
  PlaceNegroPlayers(folder, offRoster);
  RateNegroPlayers();
  SetNegroPlayerLines();
  WritePlayerFiles(folder);
  FillNegroFieldingNorms();
  ratings::DefaultFieldingRangeRatings();
  // Written again because the range ratings changed the players after the first write, and the
  // club walk below works from the folder.
  WritePlayerFiles(folder);
  ForEachClubLoaded(folder, kSide, [](int team, int) { FinishNegroTeam(team); });
  BuildNegroSchedule(folder, files.Schedule, season);
  // Reached only when every step has finished; a stop on the way never gets here, so a half-built
  // season is not kept as the active league.
  active.Keep();
}

void LoadAllNegroLeagueData(platform::Talk& talk) {
  const NegroSeasonFiles files = ReadNegroSeasonFiles();
  CheckNegroSeasonFiles(files, kNegroLeagueSeason);
  // Up to this question the input has only been read and checked, so answering No leaves the
  // season folder untouched.
  if (!talk.YesNo("Done Loading Data! Create Seasons?")) return;
  std::vector<std::string> offRoster;
  BuildNegroLeagueSeason(files, kNegroLeagueSeason, offRoster);
  if (!offRoster.empty()) {
    std::string names = "Roster full, left off:";
    for (const std::string& name : offRoster) names += "\n" + name;
    talk.Message(names);
  }
  TellDone(talk, "Finished Creating Negro League Seasons!");
}

}  // namespace zephra::tools::data
