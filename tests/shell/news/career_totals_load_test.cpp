/*
 * Loads career totals from an encyclopedia's career file on disk and checks both places they end
 * up: the copy kept for each league player, read with CareerOf, and the all-time lists, read with
 * AllTimeLeaders. SetUp writes one matching career, and each test changes the rules, the setup,
 * the file or the player tables before calling LoadCareerTot. The replay season joins the lists
 * but never the player's copy, so the two may rightly differ.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "shell/news/career_totals_load.h"
#include "store/league/league_players.h"
#include "store/league/league_tables.h"
#include "store/records/record_codec.h"
#include "store/setup/folders_state.h"
#include "store/setup/setup_state.h"
#include "store/stats/careers/career_file.h"
#include "store/stats/careers/career_records.h"
#include "store/stats/teams/combo_tables.h"
#include "support/files/raw_file.h"
#include "support/fixtures/store_test.h"

namespace zephra::shell {
namespace {

// One league player, Al Smith born 1990, and the "Classic" encyclopedia
// holding his career.
class CareerTotalsLoadTest : public test::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    store::Folders().DataRoot = folder_.Path();
    // The name is in slot 1 while the current number is 0, so the tests that keep this setting
    // rely on 0 leading to slot 1.
    store::Setup().EncyclopediaNames[1] = "Classic";
    store::Setup().CurrentEncyclopedia = 0;
    store::PlayerRecord p;
    p.FirstName = "Al";
    p.LastName = "Smith";
    p.Season = 2025;
    // Season 2025 less age 35 gives 1990, the birth year of the career below. The match between
    // player and career rests on the names too.
    p.Age = 35;
    p.Bats = "R";
    p.Throws = "R";
    p.Batting(2, 2).AB = 40;
    p.Batting(2, 2).HR = 10;
    p.Pitching[2].G = 2;
    // If these 18 outs and 9 earned runs were added, the average would be 309 * 9 / 1006, about
    // 2.76, instead of the 2.70 expected later.
    p.Pitching[2].Outs = 18;
    p.Pitching[2].ER = 9;
    store::PlayerTables().Players = {p};
    store::PlayerTables().LeaguePlayerCount = 1;
    store::CareerRecord c;
    c.FirstName = "Al";
    c.LastName = "Smith";
    c.BirthYear = 1990;
    c.Bats = "R";
    c.Throws = "R";
    c.HomeRuns = 321;
    c.AtBats = 5000;
    c.PitchingGames = 10;
    c.Outs = 3000;
    c.EarnedRuns = 300;
    WriteCareer(c);
  }

  // Replaces the whole file with this single career, so a test that changes a career reads it,
  // edits it and writes it back.
  void WriteCareer(const store::CareerRecord& c) {
    const std::vector<std::uint8_t> bytes = store::EncodeRecord(c);
    test::WriteRaw(folder_ / "Career-Classic", std::string(bytes.begin(), bytes.end()));
  }
};

TEST_F(CareerTotalsLoadTest, TheLeaguesPlayersGetTheirCareersOnlyWhenTheLeagueShowsThem) {
  store::League().LeagueRules.DisplayCareerStats = 0;
  LoadCareerTot();
  // With the rule off the load still counts as done, and the player's career simply stays at zero.
  EXPECT_TRUE(store::CareerTotalsLoaded());
  EXPECT_EQ(store::CareerOf(1).HomeRuns, 0);

  store::League().LeagueRules.DisplayCareerStats = 1;
  // The same call picks up the changed rule without the loaded flag being cleared first.
  LoadCareerTot();
  EXPECT_EQ(store::CareerOf(1).HomeRuns, 321);
}

TEST_F(CareerTotalsLoadTest, TheCareerFileIsTheOneOfTheEncyclopediaTheWindowsShow) {
  store::League().LeagueRules.DisplayCareerStats = 1;
  // Past the last slot the current encyclopedia is slot 1, as everywhere else.
  store::Setup().CurrentEncyclopedia = 60;
  // No career file exists for this name. Falling back to the last slot instead of slot 1 would
  // find nothing, and the 321 would be missing.
  store::Setup().EncyclopediaNames[50] = "Fiftieth";
  LoadCareerTot();
  EXPECT_EQ(store::CareerOf(1).HomeRuns, 321);
}

TEST_F(CareerTotalsLoadTest, AnEncyclopediaNameNeverLeavesTheDataFolder) {
  store::League().LeagueRules.DisplayCareerStats = 1;
  store::Setup().EncyclopediaNames[1] = "Sub/Classic";
  std::filesystem::create_directories(folder_ / "Career-Sub");
  // Joined to the prefix, the name would lead to Career-Sub/Classic. A real career is put there,
  // so the zero below shows that the path was not followed, not that the file was absent.
  std::filesystem::copy_file(folder_ / "Career-Classic", folder_ / "Career-Sub" / "Classic");
  LoadCareerTot();
  EXPECT_EQ(store::CareerOf(1).HomeRuns, 0);
}

TEST_F(CareerTotalsLoadTest, TheReplaySeasonJoinsTheCareerUnlessItsSeasonIsCounted) {
  store::League().LeagueRules.DisplayCareerStats = 1;
  const struct {
    std::uint8_t LayoutMark;
    std::int16_t SeasonEntry;
    double HomeRuns;
  } cases[] = {
      {77, 0, 331},   // season not counted: added
      {77, 1, 321},   // counted already: not added again
      {0, 1, 331},    // an old career's season table counts nothing
  };
  // Both marks are overwritten in every pass, so no case inherits from the one before. The home
  // runs in the file stay 321, and the 331 comes from the season's 10.
  for (const auto& c : cases) {
    store::CareerRecord career = store::ReadCareerFile(folder_ / "Career-Classic").at(0);
    career.LayoutMark = c.LayoutMark;
    career.Seasons[2025] = c.SeasonEntry;
    WriteCareer(career);
    store::CareerTotalsLoaded() = false;
    LoadCareerTot();
    const AllTimeLeaderLists& lists = AllTimeLeaders(kAllTimeViewListSize);
    EXPECT_EQ(lists[3].Entries[0].Value, c.HomeRuns) << int(c.LayoutMark) << " " << c.SeasonEntry;
    EXPECT_EQ(store::CareerOf(1).HomeRuns, 321) << "the player's copy is the file's";
    // The season's outs and earned runs stay out of the career.
    EXPECT_EQ(lists[21].Entries[0].Value, 300 * 9.0 / 1000);
    EXPECT_EQ(lists[21].Entries[0].Name, "Al Smith");
    EXPECT_TRUE(lists[21].Entries[0].InLeague);
  }
}

TEST_F(CareerTotalsLoadTest, TheListsFollowTheCareerFileAndTheirSize) {
  store::League().LeagueRules.DisplayCareerStats = 1;
  LoadCareerTot();
  // The same load serves both sizes, so the lists must be ranked again when another size is asked
  // for.
  EXPECT_EQ(AllTimeLeaders(kAllTimeViewListSize)[3].Entries.size(), 5u);
  EXPECT_EQ(AllTimeLeaders(kAllTimeReportListSize)[3].Entries.size(), 20u);
  EXPECT_EQ(AllTimeLeaders(kAllTimeReportListSize)[35].Entries.size(), 20u);
  // A size of 2 gives what a view gives, and there list 35 stays empty.
  EXPECT_TRUE(AllTimeLeaders(2)[35].Entries.empty()) << "a size below 5 is 5";
  store::CareerRecord career = store::ReadCareerFile(folder_ / "Career-Classic").at(0);
  career.HomeRuns = 400;
  // With another first name the career no longer belongs to Al, so his 10 home runs are not added:
  // 400, not 410. He gets no career, and the holder is not marked as in the league.
  career.FirstName = "Alan";  // no longer the league player's career
  WriteCareer(career);
  LoadCareerTot();
  // The lists are fetched again after the load, so they show the new file.
  const AllTimeLeaderLists& lists = AllTimeLeaders(kAllTimeViewListSize);
  EXPECT_EQ(lists[3].Entries[0].Value, 400);
  EXPECT_EQ(lists[3].Entries[0].Name, "Alan Smith");
  EXPECT_FALSE(lists[3].Entries[0].InLeague);
  EXPECT_EQ(store::CareerOf(1).HomeRuns, 0);
}

TEST_F(CareerTotalsLoadTest, ATradedPlayersSeasonJoinsOnceThroughHisClubsRecords) {
  store::League().LeagueRules.DisplayCareerStats = 1;
  store::Folders().LeagueFolder = folder_.Path();
  // Al's season for two clubs, and a third record: the combined line the
  // scan appended past the file's two records, or one the file itself
  // holds after a scan of a shorter file.
  const struct {
    int FileRecords;
    double HomeRuns;
  } cases[] = {
      {2, 321 + 10 + 5},       // the combined line counts nothing more
      {3, 321 + 10 + 5 + 15},  // a record of the file always joins
  };
  // A copy, because the player table is replaced in every pass and its first record would no
  // longer be the untouched one.
  const store::PlayerRecord al = store::PlayerTables().Players[0];
  for (const auto& c : cases) {
    store::PlayerRecord first = al;
    first.Team = 1;
    first.Batting(2, 2).HR = 10;
    // Both club records carry the same name, age and season and differ only in team and home runs,
    // so they lead to one career.
    store::PlayerRecord second = first;
    second.Team = 2;
    second.Batting(2, 2).HR = 5;
    store::PlayerRecord third = first;
    third.Team = store::kComboBothLeaguesTeam;
    third.Batting(2, 2).HR = 15;
    store::PlayerTables().Players = {first, second, third};
    store::PlayerTables().LeaguePlayerCount = 3;
    // This count stays 2 in both cases, while the file below holds 2 or 3 records. The third
    // record joins in the second case, so the file's own length decides.
    store::Combos().FilePlayerCount = 2;
    // Only the length matters here. The content is blanks, and the players come from the tables in
    // memory.
    test::WriteRaw(folder_ / store::kPlayerFile,
                   std::string(static_cast<std::size_t>(c.FileRecords) * store::kPlayerRecordLength, ' '));
    store::CareerTotalsLoaded() = false;
    LoadCareerTot();
    EXPECT_EQ(AllTimeLeaders(kAllTimeViewListSize)[3].Entries[0].Value, c.HomeRuns) << c.FileRecords;
    EXPECT_EQ(store::CareerOf(3).HomeRuns, 321) << "the third record still has his career";
  }
}

// Without a career file the load still completes. The places stay at zero, so the replay season's
// 10 home runs do not create a holder on their own.
TEST_F(CareerTotalsLoadTest, AMissingCareerFileLeavesTheListsEmpty) {
  store::League().LeagueRules.DisplayCareerStats = 1;
  std::filesystem::remove(folder_ / "Career-Classic");
  LoadCareerTot();
  for (const AllTimeLeaderEntry& e : AllTimeLeaders(kAllTimeViewListSize)[3].Entries) EXPECT_EQ(e.Value, 0);
  EXPECT_EQ(store::CareerOf(1).HomeRuns, 0);
}

}  // namespace
}  // namespace zephra::shell
