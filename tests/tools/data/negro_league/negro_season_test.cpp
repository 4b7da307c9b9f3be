/*
 * Tests the build of a season folder from the CSV input, first through its small rules (team
 * numbers, caught stealing, position codes, dates) and then as a whole. The whole-build tests
 * start from SmallSeason, add or spoil rows, write the files to the input folder, run the tool,
 * and read the records back from the season folder. The talk_ object supplies the answers and
 * keeps the messages, so it shows both what was asked and whether a run stopped before the
 * question.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "store/eras_parks/era_tables.h"
#include "store/league/address_book.h"
#include "store/records/league/league_rules_record.h"
#include "store/records/league/schedule_record.h"
#include "store/records/players/player_record2.h"
#include "store/records/record_file.h"
#include "store/records/teams/team_record.h"
#include "store/setup/folders_state.h"
#include "tools/data/kit/input_folders.h"
#include "tools/data/kit/tool_run.h"
#include "tools/data/negro_league/negro_fixture.h"
#include "tools/data/negro_league/negro_schedule.h"
#include "tools/data/negro_league/negro_season.h"
#include "tools/data/seasons/season_assembly.h"
#include "tools/data/seasons/season_tool_test.h"

namespace zephra::tools::data {
namespace {

namespace fs = std::filesystem;
using test_negro::Line;

// Adds to the shared season test the folder of this season, a search by name and a run that is
// answered with yes. Input has to be written before Build is called.
class NegroSeasonTest : public SeasonToolTest {
 protected:
  fs::path Folder() const { return SeasonFolder(kNegroLeagueSeason, kNegroFolderWord); }

  // The last player of the name (and team number); a failure and an
  // empty record when there is none.
  static const store::PlayerRecord* Find(const std::vector<store::PlayerRecord>& players, const std::string& first,
                                         const std::string& last, int team = 0) {
    // There is no break on a match, so a later player of the same name wins. Pass the team number
    // when a man has a record at two clubs. The returned pointer points into players and is valid
    // as long as that vector is unchanged.
    const store::PlayerRecord* found = nullptr;
    for (const store::PlayerRecord& p : players) {
      if (p.FirstName.Str() == first && p.LastName.Str() == last && (team == 0 || p.Team == team)) {
        found = &p;
      }
    }
    // Callers use the result without a null check. ADD_FAILURE does not end the test, so a static
    // empty record has to stand in.
    static const store::PlayerRecord kNone;
    if (found == nullptr) ADD_FAILURE() << first << " " << last << " of " << team << " not found";
    return found != nullptr ? found : &kNone;
  }

  bool Build() {
    // Set anew for this run, so the create question gets a yes whatever an earlier run left in
    // Answers.
    talk_.Answers = {true};
    return RunTool(talk_, [&] { LoadAllNegroLeagueData(talk_); });
  }
};

// A block goes to a league code by its first appearance, not by the alphabet: ANL comes last in
// the rows and gets 21, though it sorts first. The numbers are ten times the block's index plus
// the place in it, so the second ECL club is 10 + 2 = 12. The 1924 row neither gets a number nor
// uses up a block.
TEST(NegroSeasonRules, TeamsAreNumberedInBlocksOfTenByLeagueCode) {
  std::string text = test_negro::Header(56);
  for (const auto& [code, team] : std::vector<std::pair<std::string, std::string>>{
           {"NNL", "AAA"}, {"NNL", "BBB"}, {"NNL", "CCC"}, {"ECL", "DDD"}, {"ECL", "EEE"}, {"ANL", "FFF"}}) {
    text += Line(56, {{1, "1925"}, {2, code}, {4, team}});
  }
  text += Line(56, {{1, "1924"}, {2, "XXL"}, {4, "GGG"}});
  const NegroTable teams(text, 56, "teams");
  std::vector<int> numbers;
  for (const NegroTeamRow& row : NegroTeamNumbers(teams, 1925)) numbers.push_back(row.Team);
  EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3, 11, 12, 21}));
}

// The rate is steals for 600 at-bats. The pair 10 and 9.9 pins a step of the table: 10 still
// belongs to the share of 0.43, and just below it the share is 0.5.
TEST(NegroSeasonRules, CaughtStealingShareFollowsTheStealRate) {
  struct Case {
    double rate;
    double share;
  };
  for (const Case c : {Case{45, 0.22}, Case{30, 0.27}, Case{20, 0.31}, Case{10, 0.43}, Case{9.9, 0.5}, Case{5, 0.5},
                       Case{4, 0.8}, Case{2, 1.0}, Case{0, 1.0}}) {
    EXPECT_DOUBLE_EQ(CaughtStealingShare(c.rate), c.share) << c.rate;
  }
  EXPECT_EQ(EstimatedCaughtStealing(0, 400), 0) << "no steals, none caught";
  // 10 steals in 99 at-bats: 60 a 600, a share of 0.22, 2.2 rounds to 2.
  EXPECT_EQ(EstimatedCaughtStealing(10, 99), 2);
  // 1 steal in 599 at-bats: a rate of 1, the whole share: 1.
  EXPECT_EQ(EstimatedCaughtStealing(1, 599), 1);
}

// Two results besides 1 to 9 matter to the build: 0 is a code to ignore, as for PH, PR or an empty
// one, and -1 is an unknown code, which can stop the run. Lower case is read like upper case.
TEST(NegroSeasonRules, FieldingCodesGiveTheirPositions) {
  struct Case {
    const char* code;
    int position;
  };
  for (const Case c : {Case{"CF", 8}, Case{"C", 2}, Case{"SS", 6}, Case{"P", 1}, Case{"1B", 3}, Case{"2B", 4},
                       Case{"3B", 5}, Case{"LF", 7}, Case{"RF", 9}, Case{"cf", 8}, Case{"PH", 0}, Case{"PR", 0},
                       Case{"", 0}, Case{"OF", -1}, Case{"DH", -1}}) {
    EXPECT_EQ(NegroFieldingPosition(c.code), c.position) << c.code;
  }
}

// The slash moves with the length of the month, so the day starts at the third character in 7/24
// and at the fourth in 10/12.
TEST(NegroSeasonRules, ScheduleDatesReadOneAndTwoDigitMonths) {
  EXPECT_EQ(NegroScheduleDate("7/4").Month, 7);
  EXPECT_EQ(NegroScheduleDate("7/4").Day, 4);
  EXPECT_EQ(NegroScheduleDate("7/24").Day, 24);
  EXPECT_EQ(NegroScheduleDate("10/12").Month, 10);
  EXPECT_EQ(NegroScheduleDate("10/12").Day, 12);
}

// One build is checked from many sides, as the added rows do not disturb one another. The rows are
// all added before Write, and the checks then go through messages, teams, rules, players, lineups
// and schedule.
TEST_F(NegroSeasonTest, BuildsTheSeasonFolderWithTeamsPlayersRulesAndSchedule) {
  test_negro::NegroData data = test_negro::SmallSeason();
  // A catcher of no strikeouts, sacrifice flies or double plays, and a
  // runner whose caught stealing is left 0.
  data.AddPerson("zero1", 1899, "Nate", "Zero");
  // The zeros are strikeouts, steals, caught stealing, sacrifice flies and double plays. The last
  // two must be passed, because AddBatting would otherwise write 1 and no estimate would be made.
  data.AddBatting("zero1", 1925, "LKH", 250, 0, 0, 0, 0, 0);
  data.AddFielding("zero1", 1925, "LKH", "PH", 5);
  data.AddPerson("fast1", 1899, "Lou", "Fast");
  data.AddBatting("fast1", 1925, "RWO", 99, 10, 10, 0);
  data.AddFielding("fast1", 1925, "RWO", "CF", 20);
  // Two clubs in one season make two players; a code of no club keeps 99.
  data.AddBatting("hcg0", 1925, "RWO", 40, 5);
  data.AddPerson("lost1", 1899, "Al", "Lost");
  data.AddBatting("lost1", 1925, "ZZZ", 40, 5);
  // A batting row without a people row is passed over.
  data.AddBatting("ghost", 1925, "HCG", 40, 5);
  data.Write(InputFolder(InputSet::NegroLeagueSets));

  ASSERT_TRUE(Build());
  ASSERT_GE(talk_.Said.size(), 2u);
  EXPECT_EQ(talk_.Said.front().Text, "Done Loading Data! Create Seasons?");
  EXPECT_EQ(talk_.Said.back().Text, "Finished Creating Negro League Seasons!");
  // The build also makes the new season the active league, not just a folder on disk.
  EXPECT_EQ(FolderText(store::Folders().LeagueFolder), FolderText(Folder()));

  const store::TeamRecord gulls = Team(Folder(), 1);
  EXPECT_EQ(gulls.InLeague, 1);
  // The city keeps the first 15 characters of the club's name, so the last two letters of Gulls
  // are cut.
  EXPECT_EQ(gulls.City.Str(), "Harbor City Gul");
  EXPECT_EQ(gulls.Abbreviation.Str(), "HCG");
  EXPECT_EQ(gulls.RealWins, 60);
  EXPECT_EQ(gulls.HomeForeColor, 0xFFFFFF);
  EXPECT_EQ(gulls.HomePark, 1);
  EXPECT_EQ(gulls.ManagerName.Str(), "Ben Upshaw") << "the last managers row stands";
  EXPECT_EQ(Team(Folder(), 2).Abbreviation.Str(), "RWO");
  EXPECT_EQ(Team(Folder(), 11).Abbreviation.Str(), "LKH") << "the second league code starts at 11";
  // Blocks have gaps: the first code has two clubs, so number 3 is an unused team record.
  EXPECT_EQ(Team(Folder(), 3).InLeague, 0);

  const auto rules = store::RecordFile(Folder() / store::kRulesFile, store::kRulesRecordLength)
                         .Read<store::LeagueRulesRecord>(1);
  EXPECT_EQ(rules.RulesSeasonGames, 102) << "the longest real record";
  EXPECT_EQ(rules.UseDHByLeague[1], 0);
  EXPECT_EQ(rules.ApplyAllTimeRecords, 0);

  const std::vector<store::PlayerRecord> players = Players(Folder());
  const store::EraRecord& era = store::EraTable(kNegroLeague, 1925);
  const store::PlayerRecord* zero = Find(players, "Nate", "Zero");
  // The era's rates are for 1000 at-bats, and adding 0.5 before the cast rounds to the nearest
  // whole number. A rate of 50, for example, would give 12.5 + 0.5 = 13 for his 250 at-bats.
  EXPECT_EQ(zero->SeasonBatting.K, static_cast<int>(250 * era.StrikeoutRate / 1000 + 0.5));
  EXPECT_EQ(zero->SeasonBatting.SF, static_cast<int>(250 * era.SacrificeFlyRate / 1000 + 0.5));
  EXPECT_EQ(zero->BattingExtra[1].GIDP, static_cast<int>(250 * era.DoublePlayRate / 1000 + 0.5));
  EXPECT_EQ(zero->Team, 11);
  EXPECT_EQ(zero->League, kNegroLeague);
  for (int position = 1; position <= 9; ++position) EXPECT_EQ(zero->Fielding(position, 1).G, 0) << "PH is ignored";
  const store::PlayerRecord* fast = Find(players, "Lou", "Fast");
  // The same 10 steals in 99 at-bats as in the rules test, now seen through the whole build: his 0
  // caught stealing became 2.
  EXPECT_EQ(fast->BattingExtra[1].CS, 2);
  EXPECT_EQ(fast->Fielding(8, 1).G, 20);
  // The team number is needed here, because hcgman Ashby also has a record at club 2, made from
  // his extra batting row.
  EXPECT_EQ(Find(players, "hcgman", "Ashby", 1)->Fielding(2, 1).G, 60);
  EXPECT_EQ(Find(players, "hcgman", "Ashby", 1)->PassedBalls[1], 7);
  EXPECT_EQ(Find(players, "hcgman", "Ely", 1)->Fielding(6, 1).G, 60);
  EXPECT_EQ(Find(players, "hcgman", "Ashby", 2)->SeasonBatting.AB, 40) << "a second club's row makes a second player";
  EXPECT_EQ(Find(players, "Al", "Lost")->Team, 99);
  const store::PlayerRecord* quade = Find(players, "Earl", "Quade");
  // A pitcher without batting is made from his pitching row.
  EXPECT_EQ(quade->DisplayWithPitchers, 1);
  // 600 outs are 200 innings, and they come from the pitching row alone.
  EXPECT_EQ(quade->Pitching[1].Outs, 600);
  EXPECT_GT(quade->TargetInnings, 0);
  EXPECT_EQ(quade->Team, 1);
  EXPECT_EQ(quade->Throws.Str(), "L");
  EXPECT_EQ(quade->AvailableToMonth, 12);
  const store::PlayerRecord* pryor = Find(players, "Walt", "Pryor");
  EXPECT_GT(pryor->Against(1, 1).AB, 0) << "the line against him divided between the hands";
  EXPECT_GT(pryor->Against(1, 2).AB, 0);
  // The split between the two hands must lose no at-bat to rounding, so the parts are added up and
  // compared with the whole.
  EXPECT_EQ(pryor->Against(1, 1).AB + pryor->Against(1, 2).AB, pryor->SeasonAgainst.AB);
  for (const store::PlayerRecord& p : players) EXPECT_NE(p.FirstName.Str(), "") << "no player without a people row";

  // Saved lineups 1 and 6 of a full club: eight fielders, no pitcher's spot.
  int lineupOne = 0;
  int lineupSix = 0;
  for (const store::PlayerRecord& p : players) {
    if (p.Team != 1) continue;
    if (p.SavedLineupSpot[1] != 0) ++lineupOne;
    if (p.SavedLineupSpot[6] != 0) ++lineupSix;
    EXPECT_NE(p.SavedLineupPosition[1], 1);
  }
  // Eight is the number of positions without the pitcher. The check allows more, so it does not
  // fix how many men a saved lineup holds.
  EXPECT_GE(lineupOne, 8);
  EXPECT_GE(lineupSix, 8);

  const store::RecordFile schedule(Folder() / "SKED.SKD", store::kScheduleRecordLength);
  ASSERT_EQ(schedule.CountRecordsRounded(), 3) << "the 1925 games, the result rows and the 1924 game left out";
  const auto first = schedule.Read<store::ScheduleRecord>(1);
  EXPECT_EQ(first.Month, 7);
  EXPECT_EQ(first.Day, 4);
  EXPECT_EQ(first.GameOfDay, 1);
  EXPECT_EQ(first.HomeTeam, 1);
  EXPECT_EQ(first.VisitorTeam, 2);
  EXPECT_EQ(first.Status.Str(), "U");
  EXPECT_EQ(schedule.Read<store::ScheduleRecord>(2).GameOfDay, 2) << "code 5 is the second game of the day";
  const auto third = schedule.Read<store::ScheduleRecord>(3);
  EXPECT_EQ(third.Month, 10);
  EXPECT_EQ(third.Day, 12);
  // The home club is from the second league code, which shows that schedule codes are turned into
  // the numbers with the block offset.
  EXPECT_EQ(third.HomeTeam, 11);
}

// A bad row must be found while the files are read: the run fails, the row's message is the one
// thing said, the create question is not reached, and no season folder appears.
TEST_F(NegroSeasonTest, RowsTheBuildCannotTakeStopItBeforeAnyWrite) {
  struct Case {
    const char* what;
    // A plain function pointer, so the lambdas in the table must not capture anything.
    void (*spoil)(test_negro::NegroData&);
    const char* message;
  };
  // The row numbers for fielding and teams count the header as row 1. The small season has 27
  // fielders and 4 pitchers, so 31 fielding rows, and the added one is the 32nd data line and row
  // 33.
  const Case cases[] = {
      {"schedule year 1899", [](test_negro::NegroData& d) { d.AddGame("1899", "6/1", 1, "HCG", "RWO"); },
       "DX---- 9-6/1 (row 9 of Schedules_Scores_1924_25.csv)"},
      {"fielding code OF", [](test_negro::NegroData& d) { d.AddFielding("hcg3", 1925, "HCG", "OF", 4); },
       "Missing Position:OF (row 33 of 2.2.3_NeLgFielding_1924_25.csv)"},
      {"an eleventh team of one league code",
       [](test_negro::NegroData& d) {
         for (int i = 0; i < 9; ++i) {
           d.Teams.insert(d.Teams.begin() + 2, Line(56, {{1, "1925"}, {2, "NNL"}, {4, "X" + std::to_string(i)}}));
         }
       },
       "No team number left for the league code NNL (row 12 of 2.2.9_NeLgTeams_1924_25.csv)"},
  };
  for (const Case& c : cases) {
    fs::remove_all(InputFolder(InputSet::NegroLeagueSets));
    test_negro::NegroData data = test_negro::SmallSeason();
    c.spoil(data);
    data.Write(InputFolder(InputSet::NegroLeagueSets));
    // Cleared so that the count of one message below belongs to this case alone.
    talk_.Said.clear();
    EXPECT_FALSE(Build()) << c.what;
    ASSERT_EQ(talk_.Said.size(), 1u) << c.what << ": no question asked";
    EXPECT_EQ(talk_.Said[0].Text, c.message) << c.what;
    EXPECT_FALSE(fs::exists(Folder())) << c.what;
  }
}

// The counterpart of the case above that stops on OF: the same code does no harm when its row
// belongs to no player of the build. In the second case hcg3 has a player at HCG but none at RWO,
// so the pair of person and team decides, not the person.
TEST_F(NegroSeasonTest, AnUnknownFieldingCodeOfNoPlayerIsSkipped) {
  struct Case {
    const char* what;
    void (*add)(test_negro::NegroData&);
  };
  const Case cases[] = {
      {"a person without a people row", [](test_negro::NegroData& d) { d.AddFielding("nobody", 1925, "HCG", "OF", 4); }},
      {"a team code he made no player for", [](test_negro::NegroData& d) { d.AddFielding("hcg3", 1925, "RWO", "OF", 4); }},
  };
  for (const Case& c : cases) {
    fs::remove_all(InputFolder(InputSet::NegroLeagueSets));
    test_negro::NegroData data = test_negro::SmallSeason();
    c.add(data);
    data.Write(InputFolder(InputSet::NegroLeagueSets));
    talk_.Said.clear();
    EXPECT_TRUE(Build()) << c.what;
    EXPECT_EQ(talk_.Last(), "Finished Creating Negro League Seasons!") << c.what;
    EXPECT_TRUE(fs::exists(Folder() / "Teamdata")) << c.what;
  }
}

// An empty team code ends like an unknown one, with team number 99, and does not stop the build or
// drop the player. His old team number is 99 as well.
TEST_F(NegroSeasonTest, APlayerWithoutATeamCodeStaysAFreeAgent) {
  test_negro::NegroData data = test_negro::SmallSeason();
  data.AddPerson("lone", 1899, "Sol", "Vantage");
  data.AddBatting("lone", 1925, "", 120, 15);
  data.Write(InputFolder(InputSet::NegroLeagueSets));
  ASSERT_TRUE(Build());
  const std::vector<store::PlayerRecord> players = Players(Folder());
  const store::PlayerRecord* lone = Find(players, "Sol", "Vantage");
  EXPECT_EQ(lone->Team, 99);
  EXPECT_EQ(lone->OldTeamNumber, 99);
}

// Answering no is a normal end, so the run returns true but writes nothing. A missing file is a
// failure and returns false. The first half leaves its input in place, and the second needs it, as
// removing one file must be the sole difference.
TEST_F(NegroSeasonTest, NoLeavesEveryFileAndAMissingFileStops) {
  test_negro::SmallSeason().Write(InputFolder(InputSet::NegroLeagueSets));
  talk_.Answers = {false};
  EXPECT_TRUE(RunTool(talk_, [&] { LoadAllNegroLeagueData(talk_); }));
  EXPECT_FALSE(fs::exists(Folder()));
  fs::remove(InputFolder(InputSet::NegroLeagueSets) / kNegroManagersFile.Name);
  talk_.Said.clear();
  EXPECT_FALSE(RunTool(talk_, [&] { LoadAllNegroLeagueData(talk_); }));
  // One message means that the run stopped before it asked the create question.
  ASSERT_EQ(talk_.Said.size(), 1u);
  EXPECT_NE(talk_.Said[0].Text.find("2.2.7_NeLgManagers_1924_25.csv is missing!"), std::string::npos);
}

}  // namespace
}  // namespace zephra::tools::data
