/*
 * Checks the steps that derive a team's identity from its city, season and number: the code and
 * colours, the logo file, the alternate nickname and the time zone. A fixture's Team fills the
 * record and sets the cursor, one step runs, and the result is read from the team, manager or
 * lineup record. Only SetTeamTimeZone is given the team number; the other steps find the team
 * through the cursor. The logo step reads the abbreviation that the colour step can change, so its
 * result depends on the code in place at that moment.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "narration/reference/reference_tables.h"
#include "narration/reference/team_time_zone.h"
#include "store/state/cursors.h"
#include "store/league/teams/league_teams.h"
#include "store/state/sides.h"
#include "store/state/state.h"
#include "support/fixtures/store_test.h"

namespace zephra::narration {
namespace {

// Four different values, none of them among the colours expected from the table, so it is plain
// which field a result came from and whether it was changed at all.
constexpr std::int32_t kHomeFore = 1111;
constexpr std::int32_t kHomeBack = 2222;
constexpr std::int32_t kRoadFore = 3333;
constexpr std::int32_t kRoadBack = 4444;

class TeamIdentityTest : public test::StoreTest {
 protected:
  // The default code OLD fits no city, so finding it after the step means that no city key
  // matched.
  store::TeamRecord& Team(const std::string& city, int season, const std::string& code = "OLD") {
    store::Cursor().CurrentTeam = kTeam;
    store::TeamRecord& team = store::Teams(kTeam);
    team.City = city;
    team.Season = static_cast<std::int16_t>(season);
    team.Abbreviation = code;
    team.HomeForeColor = kHomeFore;
    team.HomeBackColor = kHomeBack;
    team.RoadForeColor = kRoadFore;
    team.RoadBackColor = kRoadBack;
    // Zeroed for each call, so a third colour equal to the home foreground must have been set by
    // the step and cannot be left from the row before.
    store::Managers(kTeam).ThirdColor = 0;
    return team;
  }

  static constexpr int kTeam = 7;
};

TEST_F(TeamIdentityTest, CityAndSeasonGiveTheCodeAndColors) {
  struct Case {
    const char* city;
    int season;
    const char* code;
    // -1: the colour as it was before the step
    std::int32_t homeFore, homeBack, roadFore, roadBack, third;
  };
  // Code and colours are looked up separately: Arizona of 1997 gets its code although no colour
  // range holds that season. The paired rows for New York (N), 1957 and 1958, and Atlanta, 1971
  // and 1972, lie on either side of a change.
  const Case cases[] = {
      {"New York (N)", 1957, "NYG", -1, -1, -1, -1, -2},
      {"New York (N)", 1958, "NYM", -1, -1, -1, -1, -2},
      // No range holds 1997: the colours stay and the third is the home foreground.
      {"Arizona", 1997, "Ari", kHomeFore, kHomeBack, kRoadFore, kRoadBack, kHomeFore},
      {"Arizona", 2006, "Ari", 8388736, 8421440, 8388736, 12632256, 372986},
      {"Atlanta", 1971, "Atl", 16777215, 155, 155, 12632256, 8404992},
      {"Atlanta", 1972, "Atl", 255, 8404992, 8404992, 12632256, 16777215},
      {"Baltimore", 1990, "Bal", 33023, 0, 33023, 12632256, 33023},
      {"New York (A)", 1950, "NYY", 16777215, 5187328, 5187328, 12632256, 16777215},
      {"San Francisco", 2001, "SF", 0, 33023, 33023, 12632256, 22446},
      {"Montreal", 1980, "Mon", 12845056, 16777215, 12845056, 16772313, 255},
      {"St.Louis (A)", 1940, "StB", 33023, 14191, 14191, 12632256, 33023},
      // Keys match only as written.
      {"St.Louis(A)", 1940, "OLD", kHomeFore, kHomeBack, kRoadFore, kRoadBack, kHomeFore},
      {"chicago (n)", 1940, "OLD", kHomeFore, kHomeBack, kRoadFore, kRoadBack, kHomeFore},
      {"Harbor City", 2019, "OLD", kHomeFore, kHomeBack, kRoadFore, kRoadBack, kHomeFore},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.city << " " << c.season);
    const store::TeamRecord& team = Team(c.city, c.season);
    SetTeamCodeAndColors();
    EXPECT_EQ(team.Abbreviation.Str(), c.code);
    // The raw field is always three characters wide: for San Francisco, Str gives the two letters
    // SF while Raw still holds three.
    EXPECT_EQ(std::string(team.Abbreviation.Raw()).size(), 3u);
    // A row with -1 as its home foreground checks the code only; its other colour columns, the -2
    // among them, are not read.
    if (c.homeFore == -1) continue;
    EXPECT_EQ(team.HomeForeColor, c.homeFore);
    EXPECT_EQ(team.HomeBackColor, c.homeBack);
    EXPECT_EQ(team.RoadForeColor, c.roadFore);
    EXPECT_EQ(team.RoadBackColor, c.roadBack);
    EXPECT_EQ(store::Managers(kTeam).ThirdColor, c.third);
  }
}

TEST_F(TeamIdentityTest, SeasonalCodesWearTheColorsOfTheirRange) {
  const store::TeamRecord& team = Team("Seattle", 1975);
  SetTeamCodeAndColors();
  // Copied by value, because team refers to the one record that the next call to Team overwrites.
  const std::int32_t early = team.HomeBackColor;
  Team("Seattle", 1969);
  SetTeamCodeAndColors();
  EXPECT_EQ(team.Abbreviation.Str(), "SeP");
  // The code differs between 1969 and 1975, but both seasons get the same home background.
  EXPECT_EQ(team.HomeBackColor, early);
  Team("St. Louis", 1980);
  SetTeamCodeAndColors();
  EXPECT_EQ(team.RoadBackColor, 16768959) << "the road background of 1973-1984";
  Team("St. Louis", 1990);
  SetTeamCodeAndColors();
  EXPECT_EQ(team.RoadBackColor, 12632256);
}

TEST_F(TeamIdentityTest, CodeAndSeasonGiveTheLogoFile) {
  struct Case {
    const char* code;
    int season;
    const char* logo;
  };
  // Code and season choose the logo together. KC changes between 1962 and 1963, and Phi has its
  // first logo again in 1992 after the second in 1984. A known code outside its seasons, an
  // unknown code and a code in small letters all give a bare .jpg.
  const Case cases[] = {
      {"KC", 1962, "KansasCity3.jpg"},
      {"KC", 1963, "KansasCity2.jpg"},
      {"KC", 1954, ".jpg"},
      {"Sea", 1976, ".jpg"},
      {"Sea", 1977, "Seattle2.jpg"},
      {"XYZ", 2000, ".jpg"},
      {"Phi", 1983, "Philadelphia1.jpg"},
      {"Phi", 1984, "Philadelphia2.jpg"},
      {"Phi", 1992, "Philadelphia1.jpg"},
      {"LAA", 1964, "LosAngelesA.jpg"},
      {"Ana", 1965, "Anaheim.jpg"},
      {"NY", 1950, "NewYorkY.jpg"},
      {"kc", 1962, ".jpg"},
  };
  for (const Case& c : cases) {
    store::TeamRecord& team = Team("Anywhere", c.season, c.code);
    // The old name shows that the step overwrites the field even when nothing matches; it does not
    // keep the former logo.
    team.LogoFile = "old-logo.bmp";
    SetTeamLogoFile();
    EXPECT_EQ(team.LogoFile.Str(), c.logo) << c.code << " " << c.season;
  }
}

// The nickname step looks at the roster as well as the team, so this fixture also fills player
// slots. The team number is a parameter because the cases cover teams of different leagues.
class TeamNicknameTest : public test::StoreTest {
 protected:
  // A team whose roster holds three of its own players of its season and park.
  void Team(int number, const std::string& city, int season) {
    store::Cursor().CurrentTeam = number;
    store::Cursor().CurrentSide = 1;
    store::TeamRecord& team = store::Teams(number);
    team.City = city;
    team.Nickname = "Nine";
    team.Season = static_cast<std::int16_t>(season);
    team.HomePark = 12;
    // Before and Nine tell two outcomes apart: Nine is the team's own nickname, copied when no
    // rule fits, and Before remains when the step writes nothing.
    store::TeamLineups(number).AlternateNickname = "Before";
    for (int slot = 1; slot <= 3; ++slot) {
      store::PlayerRecord& player = store::Sides().SidePlayers(1, slot);
      player.Team = static_cast<std::int16_t>(number);
      player.Season = team.Season;
      player.HomePark = team.HomePark;
    }
  }
  static std::string Alternate(int number) { return store::TeamLineups(number).AlternateNickname.Str(); }
};

TEST_F(TeamNicknameTest, CityLeagueAndSeasonGiveTheAlternateNickname) {
  struct Case {
    int team;
    const char* city;
    int season;
    const char* nickname;
  };
  // Special seasons stand out from the wider rule for a city: New York (A) is Bronx Bombers in
  // 1950 but has names of its own in 1927, 1978 and 2005, and in 1920 no rule fits, so the team's
  // Nine is used. Small letters, as in the last row, match nothing.
  const Case cases[] = {
      {45, "Los Angeles(A)", 2000, "Halos"},
      {5, "Los Angeles", 2000, "Nine"},
      {45, "New York (A)", 1927, "Murderers' Row"},
      {45, "New York (A)", 1920, "Nine"},
      {45, "New York (A)", 1978, "Bronx Zoo"},
      {45, "New York (A)", 2005, "Evil Empire"},
      {45, "New York (A)", 1950, "Bronx Bombers"},
      {5, "New York", 1969, "Amazin's"},
      {5, "New York", 1958, "Nine"},
      {5, "New York", 1950, "Jints"},
      {230, "Cleveland", 2017, "Windians"},
      {5, "Cleveland", 2020, "Nine"},
      {5, "Cleveland", 2016, "Tribe"},
      {45, "Milwaukee", 1990, "Brew Crew"},
      {45, "Milwaukee", 1960, "Nine"},
      {5, "San Francisco", 1990, "Pacific Sock Exchang"},  // cut to the field's 20 characters
      {5, "Chicago (N)", 1940, "Cubbies"},
      {45, "Chicago (W)", 1959, "Go Go Sox"},
      {5, "chicago", 1940, "Nine"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.team << " " << c.city << " " << c.season);
    Team(c.team, c.city, c.season);
    SetTeamNickname();
    EXPECT_EQ(Alternate(c.team), c.nickname);
  }
}

TEST_F(TeamNicknameTest, ARosterWithAPlayerOfAnotherSeasonOrParkKeepsTheOldValue) {
  for (const bool otherSeason : {true, false}) {
    Team(45, "Los Angeles(A)", 2000);
    // One of the three players is put off by one, either in season, 2000 to 2001, or in park, 12
    // to 13. That is enough to stop the step. Team restores both values on the next pass.
    store::PlayerRecord& player = store::Sides().SidePlayers(1, 2);
    (otherSeason ? player.Season : player.HomePark) += 1;
    SetTeamNickname();
    EXPECT_EQ(Alternate(45), "Before") << otherSeason;
  }
  Team(45, "Los Angeles(A)", 2000);
  // Slot 2 now belongs to team 46, so its season of 1950 does not count against team 45, and slots
  // 1 and 3 still match.
  store::Sides().SidePlayers(1, 2).Team = 46;
  store::Sides().SidePlayers(1, 2).Season = 1950;
  SetTeamNickname();
  EXPECT_EQ(Alternate(45), "Halos") << "another team's player is not looked at";
}

TEST(TeamTimeZone, CityRulesGiveTheZone) {
  struct Case {
    const char* city;
    int zone;
  };
  // A name that no rule knows, such as Harbor City, ends at 0, the same zone as New York (A), so a
  // 0 does not tell a match from a miss.
  const Case cases[] = {
      {"Calgary", 3},  // the club list's 2, then the "Cal" prefix
      {"Kansas City", 1},  {"Washington", 0},      {"North Carolina", 2},  {"Carolina", 2},
      {"Georgia Tech", 0}, {"Dakota Wesleyan", 2}, {"North Dakota St", 2}, {"Winnepeg", 1},
      {"Winnipeg", 0},     {"Arizona State", 2},   {"Seattle", 3},         {"St. Louis", 1},
      {"New York (A)", 0}, {"Los Angeles (N)", 3}, {"Miami Florida", 0},   {"Harbor City", 0},
      {"UC Davis", 3},     {"houston", 0},
  };
  for (const Case& c : cases) {
    // There is no fixture here, so each row resets the store itself, before the city and zone are
    // filled in.
    store::ResetStoreState();
    store::Teams(12).City = c.city;
    // No row expects 9, so even a result of 0 must have been written by the step.
    store::Managers(12).TimeZone = 9;
    SetTeamTimeZone(12);
    EXPECT_EQ(store::Managers(12).TimeZone, c.zone) << c.city;
  }
}

}  // namespace
}  // namespace zephra::narration
