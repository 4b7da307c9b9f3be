/*
 * Tests the team information form from filling to storing. ShowTeamInfo gathers a form from the
 * team, manager and address book records, and StoreTeamInfo writes an edited form back to them,
 * with its own rule for blank boxes. StoreTabFields saves part of the form earlier, on a change of
 * tab. The remaining tests cover the form's helpers for typing checks, pick lists, picture names
 * and the check for mixed drafts. They share the in-memory store, so the order of setting records
 * and calling functions matters.
 */
#include <gtest/gtest.h>

#include <string>

#include "store/eras_parks/era_tables.h"
#include "store/eras_parks/park_pick_list.h"
#include "store/eras_parks/park_tables.h"
#include "store/league/address_book.h"
#include "store/league/teams/league_teams.h"
#include "store/state/sides.h"
#include "support/fixtures/store_test.h"
#include "teams/team_info/team_basis.h"
#include "teams/team_info/team_info_form.h"

namespace zephra::teams {
namespace {

constexpr int kTeam = 12;

class TeamInfoFormTest : public test::StoreTest {
 protected:
  void SetUp() override {
    // The base fixture is set up first, and the team's values are then laid over whatever it
    // leaves in the store.
    StoreTest::SetUp();
    store::TeamRecord& t = store::Teams(kTeam);
    t.City = "Harbor City";
    t.Nickname = "Gulls";
    t.ManagerName = "Ann Reyes";
    t.Abbreviation = "HAR";
    t.RealWins = 90;
    t.RealLosses = 72;
    t.InLeague = 1;
    store::Managers(kTeam).Aka[1] = "HBC";
    store::AddressBooks().AddressBookTeams[kTeam].CoachName = "Coach";
  }
};

TEST_F(TeamInfoFormTest, BlankNameBoxesKeepTheirValuesWhileAkaAndContactBoxesStoreBlank) {
  TeamInfoForm form = ShowTeamInfo(kTeam);
  EXPECT_EQ(form.City, "Harbor City");
  EXPECT_EQ(form.Wins, "90");
  form.City = "";
  // A box holding nothing but blanks counts as empty, so the manager's name survives just as the
  // city does.
  form.Manager = "  ";
  form.Nickname = "Herons  ";
  form.Wins = "";
  form.Losses = "70";
  // The form counts these boxes from 0 and the record from 1, so Aka[0] here is Aka[1] in the
  // manager record.
  form.Aka[0] = "";
  form.ContactName = "";
  StoreTeamInfo(kTeam, form);
  const store::TeamRecord& t = store::Teams(kTeam);
  EXPECT_EQ(t.City.Str(), "Harbor City");
  EXPECT_EQ(t.ManagerName.Str(), "Ann Reyes");
  EXPECT_EQ(t.Nickname.Str(), "Herons");
  EXPECT_EQ(t.RealWins, 90);
  EXPECT_EQ(t.RealLosses, 70);
  EXPECT_EQ(store::Managers(kTeam).Aka[1].Str(), "");
  EXPECT_EQ(store::AddressBooks().AddressBookTeams[kTeam].CoachName.Str(), "");
}

TEST_F(TeamInfoFormTest, UntickingTheStatisticianKeepsTheTeamAsStatistician) {
  store::AddressBooks().AddressBook.StatisticianTeam = kTeam;
  TeamInfoForm form = ShowTeamInfo(kTeam);
  EXPECT_TRUE(form.Statistician);
  // Clearing the tick does not vacate the post. It changes hands when another team is ticked, as
  // the second half shows by moving it from team 3 to this one.
  form.Statistician = false;
  StoreTeamInfo(kTeam, form);
  EXPECT_EQ(store::AddressBooks().AddressBook.StatisticianTeam, kTeam);
  store::AddressBooks().AddressBook.StatisticianTeam = 3;
  form.Statistician = true;
  StoreTeamInfo(kTeam, form);
  EXPECT_EQ(store::AddressBooks().AddressBook.StatisticianTeam, kTeam);
}

TEST_F(TeamInfoFormTest, ShowingCorrectsTimeZoneAndThirdColourAndStoringMarksTheTeamInLeague) {
  store::Managers(kTeam).TimeZone = 7;
  // The largest 24-bit colour is 16,777,215, so this value lies outside the range and becomes 0.
  store::Managers(kTeam).ThirdColor = 17'000'001;
  store::Teams(kTeam).InLeague = 0;
  // Showing the form is not a pure read: it writes the corrected time zone and colour back to the
  // manager record before anything is stored.
  const TeamInfoForm form = ShowTeamInfo(kTeam);
  EXPECT_EQ(form.TimeZoneRow, 0);
  EXPECT_EQ(store::Managers(kTeam).TimeZone, 0);
  EXPECT_EQ(store::Managers(kTeam).ThirdColor, 0);
  StoreTeamInfo(kTeam, form);
  EXPECT_EQ(store::Teams(kTeam).InLeague, 1);
  // The first call writes both the stamp and a default font; a repeated call must not overwrite a
  // font chosen since.
  MarkTeamFont(kTeam);
  EXPECT_EQ(store::Managers(kTeam).FontStamp, 'c');
  EXPECT_EQ(store::Managers(kTeam).TeamFont.Str(), "Arial");
  store::Managers(kTeam).TeamFont = "Courier";
  MarkTeamFont(kTeam);
  EXPECT_EQ(store::Managers(kTeam).TeamFont.Str(), "Courier") << "marked once";
}

TEST_F(TeamInfoFormTest, TypingChecks) {
  const struct {
    const char* city;
    const char* message;
  } cities[] = {{"N", ""}, {"N*", "Invalid Team Name: *!"}, {"N*Y", "Invalid Team Name: *!"}, {"A/B\\", "Invalid Team Name: /!"}};
  for (const auto& c : cities) EXPECT_EQ(InvalidCityMessage(c.city), c.message) << c.city;
  for (const char* bad : {"/", "a\\", "ab*", "!", "@", "?", "#", "="}) EXPECT_TRUE(InvalidAbbreviation(bad)) << bad;
  EXPECT_FALSE(InvalidAbbreviation("HAR"));
  // The first three letters of "Harbor City" are taken with their case unchanged, which is why
  // this differs from the stored "HAR".
  EXPECT_EQ(AbbreviationFromCity(kTeam), "Har");
}

TEST_F(TeamInfoFormTest, ATabChangeGivesPlayersWithoutAnOriginalTeamTheAbbreviation) {
  store::Sides().SidePlayers(1, 3).OriginalTeam = "";
  store::Sides().SidePlayers(1, 4).OriginalTeam = "NYA";
  // Slot 51 is blank like slot 3 but lies outside the range being filled, so it must stay blank.
  store::Sides().SidePlayers(1, 51).OriginalTeam = "";
  TeamInfoForm form = ShowTeamInfo(kTeam);
  form.Abbreviation = "HBR";
  form.Manager = "Someone Else";
  StoreTabFields(kTeam, 1, form);
  EXPECT_EQ(store::Teams(kTeam).ManagerName.Str(), "Ann Reyes") << "the manager waits for Ok";
  EXPECT_EQ(store::Sides().SidePlayers(1, 3).OriginalTeam.Str(), "HBR");
  EXPECT_EQ(store::Sides().SidePlayers(1, 4).OriginalTeam.Str(), "NYA");
  EXPECT_EQ(store::Sides().SidePlayers(1, 51).OriginalTeam.Str(), "");
}

TEST_F(TeamInfoFormTest, TheTeamListIsOrderedByCity) {
  store::Teams(3).City = "Alton";
  store::Teams(3).InLeague = 1;
  store::Teams(205).City = "Zion";
  store::Teams(205).InLeague = 1;
  // This team has a city but is not marked as in the league, which keeps it off the list.
  store::Teams(4).City = "Ghost";
  EXPECT_EQ(InfoTeamNumbers(), (std::vector<int>{3, kTeam, 205}));
}

TEST_F(TeamInfoFormTest, PicturesWithoutAPictureEndingShowTheFolderDefault) {
  const struct {
    const char* stored;
    const char* shown;
  } cases[] = {{"Home.JPG  ", "Home.JPG"}, {"Boss.jpeg", "Boss.jpeg"}, {"Road.gif", "Road.gif"},
               {"Home", "Logo.jpg"}, {"", "Logo.jpg"}, {"x.png", "Logo.jpg"}};
  for (const auto& c : cases) EXPECT_EQ(ShownPictureName(c.stored, "Logo.jpg"), c.shown) << c.stored;
  EXPECT_EQ(ShownPictureName("Coach", "Coach.jpg"), "Coach.jpg");
}

TEST_F(TeamInfoFormTest, BaseYearAndLeagueRows) {
  const struct {
    int season;
    int row;
  } years[] = {{1876, 0}, {1957, 81}, {2025, 149}, {2026, 149}, {1875, 149}, {0, 149}};
  for (const auto& y : years) EXPECT_EQ(BaseYearRow(y.season), y.row) << y.season;
  // League numbers count from 1 and rows from 0, so league 5 appears in row 4.
  store::EraTable(5, 1957).EraName = "Pacific Coast";
  const std::vector<std::string> named = BaseLeagueRows(1957);
  ASSERT_EQ(named.size(), 20u);
  EXPECT_EQ(named[0], "1-National");
  EXPECT_EQ(named[1], "2-American");
  EXPECT_TRUE(named[4].starts_with("5-Pacific Coast"));
  EXPECT_EQ(BaseLeagueRows(0)[19], "20-NoName");
  // A league the era table never named shows its number alone, not the
  // record's zero bytes.
  store::EraTable(6, 1957).EraName = store::FixedText<30>{};
  EXPECT_EQ(BaseLeagueRows(1957)[5], "6-");
}

TEST_F(TeamInfoFormTest, TheParkSearchCoversTheWholeList) {
  // Adding 1000 gives the low and high park numbers the same number of digits, so the names sort
  // in number order.
  for (int park = 1; park <= store::kParkCount; ++park) store::Parks(park).ParkName = "Park " + std::to_string(1000 + park);
  store::Parks(1).ParkName = "Neutral";
  // The list is built after the names are set, so that it picks up these names.
  store::BuildParkList();
  EXPECT_EQ(SearchParkRow(""), 0);
  EXPECT_EQ(store::Ballparks().ParkPickNumbers[SearchParkRow("") + 1], 1);
  EXPECT_EQ(SearchParkRow("nothing like it"), -1);
  const int row = SearchParkRow("park 1950");
  ASSERT_GE(row, 700) << "a park late in the list is found";
  // ParkPickNumbers counts from 1 while rows count from 0, hence the + 1. The search ignores case:
  // "park 1950" finds "Park 1950", which is park 950.
  EXPECT_EQ(store::Ballparks().ParkPickNumbers[row + 1], 950);
  EXPECT_EQ(ParkRow(950), row);
}

TEST_F(TeamInfoFormTest, TheDraftCheckFindsPlayersOfAnotherSeasonOrPark) {
  const auto player = [](int slot, int team, int season, int park) {
    store::PlayerRecord& p = store::Sides().SidePlayers(1, slot);
    p.Team = static_cast<std::int16_t>(team);
    p.Season = static_cast<std::int16_t>(season);
    p.HomePark = static_cast<std::int16_t>(park);
  };
  player(1, kTeam, 0, 0);
  player(2, kTeam, 1957, 40);
  player(3, kTeam, 1957, 40);
  player(4, 99, 1960, 41);
  EXPECT_FALSE(MixedTeam(1, kTeam)) << "season 0 first, and another team's player, count for nothing";
  // The season agrees with players 2 and 3, so the differing park, 41 against 40, is enough by
  // itself to make the team mixed.
  player(5, kTeam, 1957, 41);
  EXPECT_TRUE(MixedTeam(1, kTeam));
}

}  // namespace
}  // namespace zephra::teams
