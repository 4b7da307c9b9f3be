/*
 * Imports the 1882 season from the real tables and follows the result through the rest of the
 * program: club totals, files on disk, the shipped schedule text, a seeded game, and a whole
 * season rolled on to the next. The fixture's Import copies the tables, writes a generated
 * schedule and returns the new folder. The later tests then make that folder the current league
 * and open it before they load teams or play. League, setup and run state are shared by the whole
 * program, so each test sets the parts it depends on.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "loading/team_load.h"
#include "store/basics/numbers.h"
#include "store/league/league_tables.h"
#include "store/league/open/league_file_check.h"
#include "store/league/open/league_opening.h"
#include "store/league/teams/league_team_loader.h"
#include "store/files/read_only_folder.h"
#include "store/league/teams/league_teams.h"
#include "store/records/league/schedule_record.h"
#include "store/setup/data_tree_state.h"
#include "store/setup/folders_state.h"
#include "store/setup/recent_leagues.h"
#include "store/records/record_file.h"
#include "store/state/sides.h"
#include "tools/data/kit/csv_rows.h"
#include "tools/data/kit/input_folders.h"
#include "tools/data/seasons/databank_1882.h"
#include "tools/data/seasons/historical_import.h"
#include "tools/data/seasons/season_assembly.h"
#include "tools/data/seasons/season_tool_test.h"
#include "support/source_folders.h"
#include "teams/legacy/legacy_roll.h"
#include "teams/legacy/legacy_state.h"

namespace zephra::tools::data {
namespace {

namespace fs = std::filesystem;

// The counts each club's players hold and the team rows of "Teams.csv" list.
struct ClubSums {
  // The order of the fields matters: the team rows are filled in by position, as at-bats, hits,
  // home runs, walks, wins, losses and outs.
  int AB = 0, H = 0, HR = 0, BB = 0, W = 0, L = 0, Outs = 0;
  bool operator==(const ClubSums&) const = default;
};

// Lets a failed comparison print the sums by name instead of as raw bytes.
std::ostream& operator<<(std::ostream& out, const ClubSums& s) {
  return out << "AB " << s.AB << " H " << s.H << " HR " << s.HR << " BB " << s.BB << " W " << s.W << " L " << s.L
             << " outs " << s.Outs;
}

int Number(const CsvRows& rows, int column) { return static_cast<int>(rows.Number(column)); }

// The American Association's 1882 sums by team id, from the tables' player rows.
std::map<std::string, ClubSums> TableSums(const fs::path& batting, const fs::path& pitching) {
  // A club's entry starts at zero when its first row is met, and both tables add to the same
  // entry. Men with several rows for a club are thus summed without being matched up.
  std::map<std::string, ClubSums> sums;
  CsvRows b = *CsvRows::Open(batting, 22);
  b.SkipHeader();
  while (b.Next()) {
    // Both year and league are checked, so rows of other leagues cannot reach the sums.
    if (b.Item(2) != "1882" || b.Item(5) != "AA") continue;
    ClubSums& s = sums[b.Item(4)];
    s.AB += Number(b, 7);
    s.H += Number(b, 9);
    s.HR += Number(b, 12);
    s.BB += Number(b, 16);
  }
  CsvRows p = *CsvRows::Open(pitching, 30);
  p.SkipHeader();
  while (p.Next()) {
    if (p.Item(2) != "1882" || p.Item(5) != "AA") continue;
    ClubSums& s = sums[p.Item(4)];
    s.W += Number(p, 6);
    s.L += Number(p, 7);
    s.Outs += Number(p, 13);
  }
  return sums;
}

class Real1882Test : public SeasonToolTest {
 protected:
  // The tables and the schedule have to be in the input folders before the tool runs, and the yes
  // has to be queued before it asks.
  fs::path Import() {
    test_1882::CopyTables(InputFolder(InputSet::HistoricalDatabase));
    test_1882::WriteSchedule(InputFolder(InputSet::GameLogArchive) / "1882SKED.txt");
    talk_.Answers.push_back(true);
    ImportHistoricalSeasons(talk_, std::span(kHistoricalSeasons).first(1));
    return SeasonFolder(1882, "AmericanAssociation");
  }
};

TEST_F(Real1882Test, EachClubsPlayersHoldWhatTheTablesHold) {
  const fs::path folder = Import();
  // The expected sums come straight from the source tables, not from the copies the import reads.
  const std::map<std::string, ClubSums> expected =
      TableSums(DatabankFile("Batting1882.csv"), DatabankFile("Pitching1882.csv"));
  ASSERT_EQ(expected.size(), 6u);
  std::map<int, ClubSums> built;
  for (const store::PlayerRecord& p : Players(folder)) {
    ClubSums& s = built[p.Team];
    s.AB += p.SeasonBatting.AB;
    s.H += p.SeasonBatting.H;
    s.HR += p.SeasonBatting.HR;
    s.BB += p.SeasonBatting.BB;
    s.W += p.Pitching[1].W;
    s.L += p.Pitching[1].L;
    s.Outs += p.Pitching[1].Outs;
  }
  EXPECT_EQ(built.size(), 6u);
  for (int team = 1; team <= 6; ++team) {
    const std::string id = Team(folder, team).Nickname.Str();
    // The id is checked first because at() throws for an unknown key.
    ASSERT_TRUE(expected.contains(id)) << id;
    EXPECT_EQ(built[team], expected.at(id)) << id;
  }

  // The Databank's own team rows agree but where its check list says not:
  // Louisville's losses and St. Louis's wins.
  std::map<std::string, ClubSums> teamRows;
  CsvRows teams = *CsvRows::Open(DatabankFile("Teams.csv"), 48);
  teams.SkipHeader();
  while (teams.Next()) {
    if (teams.Item(1) != "1882" || teams.Item(2) != "AA") continue;
    // Columns are listed in the order of the ClubSums fields, not in the order of the table.
    teamRows[teams.Item(3)] = {Number(teams, 16), Number(teams, 17), Number(teams, 20), Number(teams, 21),
                               Number(teams, 9),  Number(teams, 10), Number(teams, 33)};
  }
  std::map<std::string, ClubSums> corrected = expected;
  // Only these two values are replaced. Every other sum of all six clubs still has to equal its
  // team row.
  corrected["LS2"].L = 38;
  corrected["SL4"].W = 37;
  EXPECT_EQ(corrected, teamRows);
}

// The folder holds every league file on disk, not only in a read-only
// league's memory, and heads the recent leagues.
TEST_F(Real1882Test, TheBuiltFolderIsWholeOnDiskAndFirstInTheRecentLeagues) {
  const fs::path folder = Import();
  EXPECT_FALSE(store::KeptReadOnly(folder));
  const std::vector<store::PlayerRecord> players = Players(folder);
  ASSERT_FALSE(players.empty());
  std::vector<std::string> shown;
  for (const auto& message : talk_.Said) shown.push_back(message.Text);
  // The whole list is compared, so any further message, such as one naming players left off, fails
  // the test.
  EXPECT_EQ(shown, (std::vector<std::string>{"Create Seasons?", FolderText(folder) + ": " +
                                                                    store::Str(static_cast<std::int64_t>(players.size())) +
                                                                    " Players!"}));
  // A missing file counts as size 0 and fails its check, where file_size alone would throw.
  const auto size = [&folder](const char* name) { return fs::exists(folder / name) ? fs::file_size(folder / name) : 0; };
  EXPECT_GT(size(store::kRulesFile), 0u);
  // The file is exactly its records end to end, with nothing before or after them.
  EXPECT_EQ(size(store::kPlayerFile), players.size() * store::kPlayerRecordLength);
  EXPECT_EQ(size(store::kDefaultScheduleFile), 30u * store::kScheduleRecordLength);
  ASSERT_TRUE(store::ReadRecentLeagues());
  EXPECT_EQ(store::DataTree().RecentLeagues[1], FolderText(folder));
}

// The example schedule text the project ships for users to try: every
// club plays once a day, and each pair meets once in each park.
TEST_F(Real1882Test, TheShippedScheduleTextBuildsAScheduleEveryClubCanPlay) {
  test_1882::CopyTables(InputFolder(InputSet::HistoricalDatabase));
  // Import is not used here, as it would write the generated schedule, in which a club can play
  // twice a day: BL2 visits both LS2 and PH4 on May 3.
  fs::create_directories(InputFolder(InputSet::GameLogArchive));
  fs::copy_file(test::SourceFolder() / "data/examples/1882SKED.txt",
                InputFolder(InputSet::GameLogArchive) / "1882SKED.txt");
  talk_.Answers.push_back(true);
  ImportHistoricalSeasons(talk_, std::span(kHistoricalSeasons).first(1));
  const fs::path folder = SeasonFolder(1882, "AmericanAssociation");
  const store::RecordFile file(folder / store::kDefaultScheduleFile, store::kScheduleRecordLength);
  ASSERT_EQ(file.CountRecordsWhole(), 30);
  // The key is visitor then home, so the same two clubs count separately in each park: 6 x 5 = 30
  // keys for 30 games.
  std::map<std::pair<int, int>, int> meetings;
  std::map<std::pair<int, int>, int> gamesOnDate;  // (club, day)
  for (long n = 1; n <= 30; ++n) {
    const store::ScheduleRecord g = file.Read<store::ScheduleRecord>(n);
    ASSERT_TRUE(g.VisitorTeam >= 1 && g.VisitorTeam <= 6 && g.HomeTeam >= 1 && g.HomeTeam <= 6) << "game " << n;
    // Dates are counted by day alone below, which is enough only while every game is in May.
    EXPECT_EQ(g.Month, 5) << "game " << n;
    ++meetings[{g.VisitorTeam, g.HomeTeam}];
    ++gamesOnDate[{g.VisitorTeam, g.Day}];
    ++gamesOnDate[{g.HomeTeam, g.Day}];
  }
  EXPECT_EQ(meetings.size(), 30u) << "each club visits each other club once";
  for (const auto& [clubAndDay, games] : gamesOnDate) {
    EXPECT_EQ(games, 1) << "club " << clubAndDay.first << " on May " << clubAndDay.second;
  }
  // Thirty games with two clubs each make sixty appearances.
  EXPECT_EQ(gamesOnDate.size(), 60u) << "six clubs on ten days";
}

TEST_F(Real1882Test, TheBuiltSeasonOpensItsTeamsLoadAndASeededGamePlaysToItsEnd) {
  const fs::path folder = Import();
  store::Folders().LeagueFolder = folder;
  // The tables are read again because the import puts the season's era row into the program folder
  // after SetUp loaded them.
  store::LoadEraTable();
  store::LoadParks();
  store::OpenLeague();
  store::LoadLeagueTeams();
  for (int team = 1; team <= 6; ++team) {
    // Each club is loaded on side 1 in turn, and the slots of that side are counted before the
    // next load.
    loading::LoadTeam(team, 1);
    int players = 0;
    for (int slot = 1; slot <= store::kRosterSlots; ++slot) players += store::IsTeamPlayer(1, slot) ? 1 : 0;
    EXPECT_GT(players, 10) << team;
  }

  // The helper loads the schedule itself. A failed ASSERT inside it leaves only the helper, so
  // nothing that depends on the game should follow this call.
  test_1882::PlayFirstGame();
}

// The season played out and rolled on opens whole, though a man with two
// stints for one club (Jimmy Say, twice with Philadelphia) came in as two
// records: the one that played less leaves the club's roster.
TEST_F(Real1882Test, TheSeasonPlayedAndRolledOnOpensWhole) {
  const fs::path folder = Import();
  // The roll's state outlives a single test, so it is cleared before this one uses it.
  teams::Legacy() = teams::LegacyRollState{};
  store::Folders().LeagueFolder = folder;
  store::OpenLeague();
  store::LoadLeagueTeams();
  store::LoadSchedule();
  store::LeagueTables& league = store::League();
  league.LeagueRules.AutoplayDisplayChoice = 0;
  store::Setup().ComputerGameMode = 0;
  // Every game is marked for play, where PlayFirstGame marks just the first.
  for (int g = 1; g <= league.ScheduleCount; ++g) store::SetStatus(league.Schedule[g], 'N');
  store::SeedRandom(1882);
  season::RunState().TimerContinuation = false;
  season::PlayCommandChosen();
  season::ContinueRun();
  // The schedule is loaded again before the check, so the games must have been posted and not
  // merely played.
  store::LoadSchedule();
  for (int g = 1; g <= league.ScheduleCount; ++g) ASSERT_TRUE(store::HasStatus(league.Schedule[g], 'P')) << g;

  std::vector<int> says;
  const std::vector<store::PlayerRecord> built = Players(folder);
  for (std::size_t n = 0; n < built.size(); ++n) {
    if (built[n].LastName.Str() == "Say" && built[n].FirstName.Str() == "Jimmy" && built[n].Team == 4) {
      // Rosters hold record numbers counted from 1, hence the index plus one.
      says.push_back(static_cast<int>(n) + 1);
    }
  }
  ASSERT_EQ(says.size(), 2u);

  // The league is opened afresh after the run, and one yes is queued for the question the roll
  // asks.
  store::OpenLeague();
  store::LoadLeagueTeams();
  dialogs_.yesNoAnswers = {true};
  ASSERT_TRUE(teams::RollLegacyLeague(false));
  // Rolling on switches the current league to a new folder, so the path is read only after the
  // call.
  const fs::path rolled = store::Folders().LeagueFolder;
  ASSERT_NE(rolled, folder);
  for (const auto& shown : dialogs_.shown) EXPECT_EQ(shown.text.find("damaged"), std::string::npos) << shown.text;
  EXPECT_FALSE(store::KeptReadOnly(rolled));
  EXPECT_EQ(store::LeagueRecordFilesProblem(rolled), "");
  int onRoster = 0;
  // The numbers found before the roll are looked up in the new roster. A count of 2 would mean
  // both records stayed, 0 that the man was lost.
  for (const int entry : Team(rolled, 4).Roster) onRoster += entry == says[0] || entry == says[1] ? 1 : 0;
  EXPECT_EQ(onRoster, 1);
}

}  // namespace
}  // namespace zephra::tools::data
