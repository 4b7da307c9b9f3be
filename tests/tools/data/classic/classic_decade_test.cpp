/*
 * Checks the tool that refills a league with the best players of one decade, taken from the
 * catalog. Catalog records are written to disk, the tool is run with a prepared answer, and the
 * league's player and team files are read back. Old clubs are first mapped to their franchise,
 * then a player goes to the club he played most for, with his best season there. The refusals are
 * tested by comparing whole files before and after, since nothing may be emptied until the checks
 * have passed.
 */
#include "tools/data/classic/classic_decade.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "store/league/address_book.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/league_team_loader.h"
#include "store/records/record_file.h"
#include "store/records/teams/team_record.h"
#include "store/setup/folders_state.h"
#include "support/catalog_season.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"
#include "support/files/raw_file.h"
#include "tools/data/catalog/catalog_builder.h"
#include "tools/data/classic/classic_franchises.h"
#include "tools/data/kit/tool_run.h"

namespace zephra::tools::data {
namespace {

namespace fs = std::filesystem;

TEST(ClassicFranchiseTest, OldClubsJoinTheirFranchiseBySeason) {
  struct Case {
    const char* club;
    int season;
    int league;
    std::optional<std::string> franchise;
  };
  // An abbreviation alone is not enough: KC is KCA in 1955, OAK in 1963 and KC in 1969, while PHI
  // in 1945 depends on the league. A club that the mapping doesn't accept for a season gives
  // nullopt. Lower case and a leading blank make no difference.
  const Case cases[] = {
      {"BRO", 1953, 1, "LAN"}, {"KC", 1963, 2, "OAK"},  {"KC", 1955, 2, "KCA"},  {"KC", 1969, 2, "KC"},
      {"PHI", 1945, 1, "PHN"}, {"PHI", 1945, 2, "PHA"}, {"PHI", 1955, 1, "PHI"}, {"NYG", 1995, 1, std::nullopt},
      {"NYG", 1955, 1, "SF"},  {"WSS", 1975, 2, "TEX"}, {"WSS", 1985, 2, "WAS"}, {"WSS", 1995, 2, std::nullopt},
      {"mbr", 1965, 1, "ATL"}, {" BOS", 1950, 2, "BOS"}, {"FLA", 2012, 1, "MIA"}, {"FLA", 2005, 1, "FLA"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ClassicFranchise(c.club, c.season, c.league), c.franchise) << c.club << c.season;
  }
  EXPECT_EQ(NormalClubAbbreviation("CWS"), "CHA");
  EXPECT_EQ(NormalClubAbbreviation("NYY"), "NYA");
  EXPECT_EQ(NormalClubAbbreviation("BOS"), "BOS");
}

TEST(ClassicValueTest, BattersByRunsCreatedAndPitchersByTheirInnings) {
  store::PlayerRecord batter;
  batter.SeasonBatting.AB = 10;
  batter.BattingExtra[1].CS = 5;
  // No hits and five caught stealing make the runs created negative, and the value is then held at
  // a small positive floor.
  EXPECT_DOUBLE_EQ(ClassicValue(batter), 0.01) << "negative runs created";
  batter.SeasonBatting.AB = 100;
  batter.SeasonBatting.H = 30;
  batter.SeasonBatting.BB = 10;
  batter.BattingExtra[1].CS = 0;
  // The 40 is hits plus walks, 30 the bases of thirty singles, 2.6 is 0.26 x 10 walks and 110 the
  // at bats plus walks, about 11.85 in total.
  EXPECT_NEAR(ClassicValue(batter), 40 * (30 + 2.6) / 110.0, 1e-9);

  store::PlayerRecord pitcher;
  pitcher.Pitching[1].Outs = 599;
  pitcher.Pitching[1].ER = 60;
  pitcher.Pitching[1].W = 12;
  // One out is added for the average: 600 / 3 = 200 innings and 60 x 9 / 200 = 2.70, which enters
  // as 27. The 6 is half of the 12 wins. The innings factor uses the plain 599 outs.
  EXPECT_NEAR(ClassicValue(pitcher), (110 - 27 + 6) * (599 / 3.0) / 30, 1e-9) << "e 2.70";
  pitcher.SeasonBatting.HR = 10;
  EXPECT_EQ(ClassicValue(pitcher), 0);
}

store::PlayerRecord Season(const std::string& first, const std::string& last, const std::string& club, int season,
                           int position, int games) {
  store::PlayerRecord r = test::CatalogSeason(first, last, season);
  r.OriginalTeam.Set(club);
  r.Age = 27;
  r.League = 1;
  // As the catalog leaves every record.
  r.TeamMigrated = 251;
  // A team number that fits neither club of the tests, so a player can reach the right roster
  // through his club's abbreviation and not through this field.
  r.Team = 5;
  r.OriginalTeamMarker = 99;
  // The count is stored in eight bits, so games must stay at 255 or below.
  r.BattingExtra[1].G = static_cast<std::uint8_t>(games);
  r.Fielding(position, 1).G = static_cast<std::uint8_t>(games);
  // The same batting line for each record makes seasons equal in value unless a test changes the
  // hits, so ties are common here and need a rule.
  r.SeasonBatting.AB = 400;
  r.SeasonBatting.H = 110;
  return r;
}

class ClassicDecadeTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    test::OpenShippedDemoLeague(drive_);
    // Copies taken before the tool runs. They keep the clubs' abbreviations and cities at hand
    // while the store's teams are reloaded and changed.
    first_ = store::Teams(1);
    second_ = store::Teams(2);
  }
  static void WriteCatalog(const std::vector<store::PlayerRecord>& records) {
    fs::create_directories(CatalogFile().parent_path());
    store::RecordFile catalog(CatalogFile(), store::kPlayerRecordLength);
    // Record numbers start at 1, so the index is shifted by one. Callers with several seasons sort
    // them by year first.
    for (std::size_t i = 0; i < records.size(); ++i) catalog.Write(static_cast<long>(i) + 1, records[i]);
  }
  static fs::path PlayerFile() { return store::Folders().LeagueFolder / store::kPlayerFile; }
  store::TeamRecord first_;
  store::TeamRecord second_;
};

TEST_F(ClassicDecadeTest, TheYearMustBeTheLeaguesAndNoChangesNothing) {
  const std::string players = test::ReadRaw(PlayerFile());
  // The league's season is not 1949, so the tool refuses with a message before it asks anything.
  CreateClassicDecade(LeagueFolder(), talk_, "1949");
  EXPECT_EQ(talk_.Said.back().Text, "Year Must Be1949!");
  CreateClassicDecade(LeagueFolder(), talk_, "2019");
  // No answer is queued for this question, and it counts as a no: the player file stays byte for
  // byte the same.
  EXPECT_TRUE(talk_.Said.back().Question);
  EXPECT_EQ(talk_.Said.back().Text, "Create BB Classics2010s?");
  EXPECT_EQ(talk_.Said.back().Title, "Create BB Classics2010s?");
  EXPECT_EQ(test::ReadRaw(PlayerFile()), players);

  // The form's default year on a league of 1949.
  store::RecordFile teams(store::Folders().LeagueFolder / store::kTeamFile, store::kTeamRecordLength);
  store::TeamRecord first = teams.Read<store::TeamRecord>(1);
  // The accepted year comes from the season in the first team record, so changing that field on
  // disk is enough for 1949 to be taken.
  first.Season = 1949;
  teams.Write(1, first);
  CreateClassicDecade(LeagueFolder(), talk_, "1949");
  EXPECT_EQ(talk_.Said.back().Text, "Create BB Classics1940s?");
}

TEST_F(ClassicDecadeTest, ARecordOfAClubNotInTheLeagueStopsItBeforeAnythingIsEmptied) {
  // The first record is valid and the second is not. The unchanged files below show that the whole
  // catalog is checked before the league is emptied.
  WriteCatalog(
      {Season("Al", "Able", first_.Abbreviation.Str(), 2012, 2, 120), Season("Bo", "Lost", "XYZ", 2014, 3, 90)});
  const std::string players = test::ReadRaw(PlayerFile());
  const std::string teams = test::ReadRaw(store::Folders().LeagueFolder / store::kTeamFile);
  talk_.Answers = {true};
  EXPECT_FALSE(RunTool(talk_, [&] { CreateClassicDecade(LeagueFolder(), talk_, "2019"); }));
  EXPECT_EQ(talk_.Said.back().Text,
            "Missing Player Abbrev - Team NOT Found In League: XYZ-Bo              Lost  2014");
  EXPECT_EQ(test::ReadRaw(PlayerFile()), players);
  EXPECT_EQ(test::ReadRaw(store::Folders().LeagueFolder / store::kTeamFile), teams);
}

TEST_F(ClassicDecadeTest, EachFranchiseGetsItsDecadesBestAndAShortOneIsListed) {
  const std::string one = first_.Abbreviation.Str();
  const std::string two = second_.Abbreviation.Str();
  std::vector<store::PlayerRecord> catalog;
  // 28 players of the first club: 6 starters, 8 relievers, one player at
  // each position 2..9 and 6 more at first base.
  for (int i = 0; i < 14; ++i) {
    // The first six get 32 games and 600 outs, the other eight 60 games and 210 outs, which makes
    // them starters and relievers. The years run from 2011 to 2019 and then start again.
    store::PlayerRecord pitcher = Season("P" + std::to_string(i), "One", one, 2011 + i % 9, 1, i < 6 ? 32 : 60);
    pitcher.SeasonBatting.AB = 0;
    pitcher.Pitching[1].G = pitcher.Fielding(1, 1).G;
    pitcher.Pitching[1].Outs = static_cast<std::int16_t>(i < 6 ? 600 : 210);
    pitcher.Pitching[1].ER = 70;
    catalog.push_back(pitcher);
  }
  for (int i = 0; i < 14; ++i) {
    // The first eight take positions 2 to 9, so one of them is at first base. The six that follow
    // make it seven there and leave one player at the other positions.
    catalog.push_back(Season("B" + std::to_string(i), "One", one, 2011 + i % 9, i < 8 ? 2 + i : 3, 100 + i));
  }
  // 150 games for the first club, 300 for the second: he is the second's,
  // with his better season there.
  store::PlayerRecord better = Season("Tom", "Two", two, 2016, 9, 150);
  // With 160 hits against 110 this season beats his 2015 one, so 2016 is expected below.
  better.SeasonBatting.H = 160;
  catalog.push_back(Season("Tom", "Two", one, 2010, 9, 150));
  catalog.push_back(Season("Tom", "Two", two, 2015, 9, 150));
  catalog.push_back(better);
  catalog.push_back(Season("Old", "Timer", one, 2009, 9, 150));  // before the decade
  std::sort(catalog.begin(), catalog.end(), [](const auto& a, const auto& b) { return a.Season < b.Season; });
  WriteCatalog(catalog);

  talk_.Answers = {true};
  ASSERT_TRUE(RunTool(talk_, [&] { CreateClassicDecade(LeagueFolder(), talk_, "2019"); }));
  const std::string label = talk_.Said.back().Text;
  EXPECT_NE(label.find(first_.City.Str() + "  28  "), std::string::npos) << label;
  EXPECT_NE(label.find(second_.City.Str() + "  1  "), std::string::npos) << label;
  // Clubs are reported with their player count and with the positions where they are short. One
  // right fielder is too few, while seven first basemen bring no entry.
  EXPECT_NE(label.find(first_.City.Str() + "-RF "), std::string::npos) << "one right fielder: " << label;
  EXPECT_EQ(label.find(first_.City.Str() + "-1B "), std::string::npos) << "seven at first base: " << label;

  // The tool's result is on disk, so the teams are loaded again before their rosters are read.
  store::LoadLeagueTeams();
  const store::RecordFile players(PlayerFile(), store::kPlayerRecordLength);
  // The 28 players of the first club plus Tom, who appears once in spite of his three seasons. The
  // 2009 record lies outside 2010 to 2019.
  EXPECT_EQ(players.CountRecordsRounded(), 29);
  int ones = 0;
  for (int n = 1; n <= players.CountRecordsRounded(); ++n) {
    const store::PlayerRecord p = players.Read<store::PlayerRecord>(n);
    // Player ids are numbered afresh to match the record's position in the file.
    EXPECT_EQ(p.PlayerId, n);
    EXPECT_EQ(p.PhotoFile.Str(), p.FirstName.Str() + "_" + p.LastName.Str() + ".jpg");
    if (p.LastName.Str() == "Two") {
      EXPECT_EQ(p.Team, 2);
      EXPECT_EQ(p.Season, 2016);
    }
    if (p.LastName.Str() == "One") ++ones;
    EXPECT_NE(p.LastName.Str(), "Timer");
  }
  EXPECT_EQ(ones, 28);
  int rostered = 0;
  for (int slot = 1; slot <= 100; ++slot) rostered += store::Teams(1).Roster[slot] != 0 ? 1 : 0;
  EXPECT_EQ(rostered, 28);
  EXPECT_EQ(store::Teams(3).Roster[1], 0) << "a club with no players of the decade is emptied";
  store::LoadAddressBook(store::Teams(1).Season, true);
  EXPECT_EQ(store::AddressBooks().AddressBook.LeagueName.Str(), "Classic 2010s Baseball");
  EXPECT_EQ(store::League().LeagueRules.UseDailyLineups, 0);
}

TEST_F(ClassicDecadeTest, TheCatchersSlotGoesToTheOneWithLongServiceAndAFullSeason) {
  const std::string one = first_.Abbreviation.Str();
  std::vector<store::PlayerRecord> catalog;
  // 300 catcher games, his best season 80 of them: 300 + 10000 + 10000.
  for (int season = 2011; season <= 2013; ++season) catalog.push_back(Season("Al", "Long", one, season, 2, 110));
  // This has to come before the next loop, as back() is still the 2013 season here. It brings his
  // total to 110 + 110 + 80 = 300.
  catalog.back().Fielding(2, 1).G = 80;
  // 450 catcher games, at most 50 a season: 450 + 10000.
  for (int season = 2011; season <= 2019; ++season) catalog.push_back(Season("Bo", "Steady", one, season, 2, 50));
  std::sort(catalog.begin(), catalog.end(), [](const auto& a, const auto& b) { return a.Season < b.Season; });
  WriteCatalog(catalog);
  talk_.Answers = {true};
  ASSERT_TRUE(RunTool(talk_, [&] { CreateClassicDecade(LeagueFolder(), talk_, "2019"); }));
  const store::RecordFile players(PlayerFile(), store::kPlayerRecordLength);
  ASSERT_EQ(players.CountRecordsRounded(), 2);
  // Long's 20300 beats Steady's 10450, although Steady caught more games in total. The two bonuses
  // outweigh the game counts.
  EXPECT_EQ(players.Read<store::PlayerRecord>(1).LastName.Str(), "Long") << "the first pick, slot 15";
  // His three seasons have the same batting line and so the same value, and the tie goes to 2013.
  EXPECT_EQ(players.Read<store::PlayerRecord>(1).Season, 2013) << "his best season, the later of equals";
  EXPECT_EQ(players.Read<store::PlayerRecord>(2).LastName.Str(), "Steady");
}

TEST_F(ClassicDecadeTest, TheCompanionFolderGivesTheClubsTheirNamesAndRealRecords) {
  // The photo's name is built from the player's names, so slashes in the first name would turn it
  // into a path if they were kept.
  WriteCatalog({Season("Al/../..", "Able", first_.Abbreviation.Str(), 2012, 2, 120)});
  std::string folder = store::Folders().LeagueFolder.string();
  while (folder.back() == '/') folder.pop_back();
  // The companion is a sibling of the league folder with "-Z" added to its name. A trailing slash
  // is cut off first, since otherwise the result would be a folder named "-Z" inside the league.
  const fs::path companion = folder + "-Z";
  fs::create_directories(companion);
  // Starting from a copy of the league's own teams means that the values changed below can come
  // from the companion alone.
  fs::copy_file(store::Folders().LeagueFolder / store::kTeamFile, companion / store::kTeamFile);
  store::RecordFile teams(companion / store::kTeamFile, store::kTeamRecordLength);
  store::TeamRecord real = teams.Read<store::TeamRecord>(1);
  real.ManagerName.Set("Real Skipper");
  real.RealWins = 97;
  real.RealLosses = 65;
  teams.Write(1, real);
  store::TeamRecord moved = teams.Read<store::TeamRecord>(2);
  // Companion clubs are matched by city, so this one no longer fits the league's second club,
  // which ends with a blank manager and no real wins.
  moved.City.Set("Elsewhere");
  teams.Write(2, moved);

  talk_.Answers = {true};
  ASSERT_TRUE(RunTool(talk_, [&] { CreateClassicDecade(LeagueFolder(), talk_, "2019"); }));
  store::LoadLeagueTeams();
  EXPECT_EQ(store::Teams(1).ManagerName.Str(), "Real Skipper");
  EXPECT_EQ(store::Teams(1).RealWins, 97);
  EXPECT_EQ(store::Teams(1).RealLosses, 65);
  EXPECT_EQ(store::Teams(2).ManagerName.Str(), "") << "blanked, and no companion club of its city";
  EXPECT_EQ(store::Teams(2).RealWins, 0);
  const store::PlayerRecord al =
      store::RecordFile(PlayerFile(), store::kPlayerRecordLength).Read<store::PlayerRecord>(1);
  EXPECT_EQ(al.LastName.Str(), "Able");
  EXPECT_EQ(al.PhotoFile.Str().find('/'), std::string::npos) << "a plain file name";
}

}  // namespace
}  // namespace zephra::tools::data
