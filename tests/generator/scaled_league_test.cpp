/*
 * Scales the demo league to other sizes and checks the result at three levels: the shape alone,
 * the split of the season into division and other games, and a whole thirty-team league opened
 * from disk. The shape tests need no files, as ScaledDemoLeague either returns a shape or throws
 * for a size it cannot serve. The fixture builds the thirty-team league in a temporary tree, and
 * its test then opens it, reads teams and schedule, and loads every team through the shared cursor
 * and sides.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "generator/scaled_league.h"
#include "loading/team_load.h"
#include "store/league/open/league_opening.h"
#include "store/league/league_players.h"
#include "store/league/teams/league_team_loader.h"
#include "store/league/teams/league_teams.h"
#include "store/league/schedule/schedule.h"
#include "store/state/sides.h"
#include "store/state/state.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league_tree.h"
#include "support/files/temp_folder.h"

namespace zephra::generator {
namespace {

namespace fs = std::filesystem;

// Keeps the teams' order, so the comparisons below check the sequence of the numbers as well as
// the numbers themselves.
std::vector<int> Numbers(const std::vector<DemoTeam>& teams) {
  std::vector<int> numbers;
  for (const DemoTeam& team : teams) numbers.push_back(team.Number);
  return numbers;
}

TEST(ScaledDemoLeagueTest, TheThirtyTeamLeagueHasThreeDivisionsOfFiveInEachLeague) {
  const DemoLeagueShape shape = ScaledDemoLeague(kThirtyTeamLeague, ModernEraRow(), ModernEraRow());
  EXPECT_EQ(Numbers(shape.League1), (std::vector<int>{1, 2, 3, 4, 5, 11, 12, 13, 14, 15, 21, 22, 23, 24, 25}));
  EXPECT_EQ(Numbers(shape.League2), (std::vector<int>{41, 42, 43, 44, 45, 51, 52, 53, 54, 55, 61, 62, 63, 64, 65}));
  // Four rivals and ten other teams: 4 x 18 + 10 x 9 = 162, in series of three.
  EXPECT_EQ(shape.DivisionGames, 18);
  EXPECT_EQ(shape.OtherDivisionGames, 9);
  EXPECT_EQ(shape.DivisionMeetings, 6);
  EXPECT_EQ(shape.OtherDivisionMeetings, 3);

  const DemoLeagueShape shipped = ShippedDemoLeague(ModernEraRow(), ModernEraRow());
  // Index 5 is the sixth team, number 11 in the scaled league, so this also shows that the shipped
  // teams fill the list in order although their divisions hold four teams and not five.
  EXPECT_EQ(shape.League1[5].City, shipped.League1[5].City) << "the shipped teams come first";
  EXPECT_EQ(shape.League2[7].Park.Number, shipped.League2[7].Park.Number);
  // Sets drop repeats, so a size of 30 further down means that no city, abbreviation or park is
  // used twice.
  std::set<std::string> cities, abbreviations;
  std::set<int> parks;
  for (const DemoPark& park : DemoLeagueParks(shape)) parks.insert(park.Number);
  for (const auto* league : {&shape.League1, &shape.League2}) {
    for (const DemoTeam& team : *league) {
      cities.insert(team.City);
      abbreviations.insert(team.Abbreviation);
      EXPECT_EQ(team.Abbreviation.size(), 3u) << team.City;
      EXPECT_FALSE(team.Manager.empty());
    }
  }
  EXPECT_EQ(cities.size(), 30u);
  EXPECT_EQ(abbreviations.size(), 30u);
  EXPECT_EQ(parks.size(), 30u);
  // Thirty different numbers with 2 the lowest and 31 the highest leave no gap between them.
  EXPECT_EQ(*parks.begin(), 2);
  EXPECT_EQ(*parks.rbegin(), 31);
}

// One size with the split expected of it. An empty Games means that ScaledDemoLeague must throw.
struct SizeCase {
  ScaledLeagueSize Size;
  std::optional<std::pair<int, int>> Games;  // division and other games; none when the size is refused
};

TEST(ScaledDemoLeagueTest, SplitsTheSeasonOrRefusesTheSize) {
  // An accepted pair solves rivals x first + others x second = season games. For 15 teams in 3
  // divisions and 130 games, 4 x 10 + 10 x 9 and 4 x 15 + 10 x 7 both do, and the first is chosen
  // because 10 games split evenly between home and away.
  const std::vector<SizeCase> cases = {
      {{8, 2, 162}, {{34, 15}}},   // 3 x 34 + 4 x 15
      {{40, 4, 162}, {{8, 3}}},    // the fullest league: 9 x 8 + 30 x 3
      {{10, 1, 90}, {{10, 0}}},    // one division
      {{4, 4, 60}, {{0, 20}}},     // no rivals
      {{15, 3, 130}, {{10, 9}}},   // rivals split home and away before 15 and 7
      {{15, 3, 161}, std::nullopt},  // an odd league cannot give each team an odd count
      {{7, 2, 162}, std::nullopt},   // uneven divisions
      {{22, 2, 162}, std::nullopt},  // divisions of eleven
      {{42, 6, 162}, std::nullopt},  // more teams than a league's numbers
      {{1, 1, 162}, std::nullopt},
      {{15, 3, 0}, std::nullopt},
  };
  for (const SizeCase& c : cases) {
    // The name reads teams/divisions/games, such as 15/3/130, to tell the cases apart in a
    // failure.
    const std::string name = std::to_string(c.Size.TeamsPerLeague) + "/" + std::to_string(c.Size.DivisionsPerLeague) +
                             "/" + std::to_string(c.Size.SeasonGames);
    if (!c.Games) {
      EXPECT_THROW(ScaledDemoLeague(c.Size, ModernEraRow(), ModernEraRow()), std::invalid_argument) << name;
      continue;
    }
    const DemoLeagueShape shape = ScaledDemoLeague(c.Size, ModernEraRow(), ModernEraRow());
    // Where there are no rivals or no other divisions, the matching count is expected to be 0, as
    // in 4/4/60 and 10/1/90.
    EXPECT_EQ(shape.DivisionGames, c.Games->first) << name;
    EXPECT_EQ(shape.OtherDivisionGames, c.Games->second) << name;
    EXPECT_EQ(static_cast<int>(shape.League1.size()), c.Size.TeamsPerLeague) << name;
    EXPECT_EQ(static_cast<int>(shape.League2.size()), c.Size.TeamsPerLeague) << name;
  }
}

// The thirty-team league built in a temporary data tree.
class ThirtyTeamLeagueTest : public test::DataTreeTest {
 protected:
  // Only the files are built here; opening the league is left to the test. The data root is set
  // before the tree is built beneath it.
  void SetUp() override {
    DataTreeTest::SetUp();
    store::Folders().DataRoot = DataRoot();
    test::BuildThirtyTeamLeagueTree(DataRoot() / "Seasons");
  }

  // Gives the expected team numbers; it is made from the same size constant as the shape test
  // above.
  const DemoLeagueShape shape_ = ScaledDemoLeague(kThirtyTeamLeague, ModernEraRow(), ModernEraRow());
};

TEST_F(ThirtyTeamLeagueTest, OpensWithEveryTeamInItsDivisionAndLoadsEachTeam) {
  store::OpenLeague();
  store::LoadLeagueTeams();
  // League 1's numbers come first and then league 2's, which must match the order in which
  // kTeamNumbers is walked below.
  std::vector<int> expected = Numbers(shape_.League1);
  for (int team : Numbers(shape_.League2)) expected.push_back(team);
  std::vector<int> inLeague;
  for (int t : store::kTeamNumbers) {
    if (store::Teams(t).InLeague != 1) continue;
    inLeague.push_back(t);
    EXPECT_EQ(store::Teams(t).League, store::TeamLeagueByNumber(t)) << t;
  }
  EXPECT_EQ(inLeague, expected);
  const auto& divisionTeams = store::LeagueTeamTables().DivisionTeamCount;
  for (int division = 1; division <= store::kDivisionCount; ++division) {
    // Each league has four division places, 1 to 4 and 5 to 8. Three are used in each, so 4 and 8
    // must stay empty.
    const bool used = division <= 3 || (division >= 5 && division <= 7);
    EXPECT_EQ(divisionTeams[division], used ? 5 : 0) << division;
  }
  const store::LeagueRulesRecord& rules = store::League().LeagueRules;
  EXPECT_EQ(rules.DivisionNames[2].Str(), "Central");
  EXPECT_EQ(rules.DivisionNames[7].Str(), "West");
  // Thirty teams of 30 players make 900, with no free agents besides.
  EXPECT_EQ(store::CountLeaguePlayers(), 30 * 30);

  store::LoadSchedule();
  // Thirty teams of 162 games, halved because each game has two teams: 30 x 162 / 2 = 2430.
  EXPECT_EQ(store::League().ScheduleCount, 2430);

  for (int team : expected) {
    // The shared cursor and the side's team are set before each load, and every team goes into
    // side 1 over the one before it.
    store::Cursor().CurrentTeam = team;
    store::Cursor().CurrentSide = 1;
    store::Sides().SideTeam[1] = team;
    loading::LoadTeam(store::Cursor().CurrentTeam, store::Cursor().CurrentSide);
    int players = 0;
    for (int slot = 1; slot <= 100; ++slot) {
      if (!store::IsTeamPlayer(1, slot)) continue;
      ++players;
      // A player left behind by the team loaded before would show here by his team number.
      EXPECT_EQ(store::Sides().SidePlayers(1, slot).Team, team);
    }
    EXPECT_EQ(players, 30) << team;
  }
  // Checked last, so it covers the opening as well as all thirty loads; the text is read only if a
  // dialog was shown.
  EXPECT_TRUE(dialogs_.shown.empty()) << dialogs_.shown.front().text;
}

TEST(ScaledDemoLeagueTest, ASeasonTooLongForItsYearWritesNothing) {
  const test::TempFolder folder;
  // Two teams with one rival each would have to meet 400 times, more than a year has days. The
  // shape itself is accepted, so the refusal has to come from the build.
  const DemoLeagueShape shape = ScaledDemoLeague({2, 1, 400}, ModernEraRow(), ModernEraRow());
  EXPECT_THROW(BuildDemoLeague(folder.Path(), shape), std::invalid_argument);
  // The schedule must therefore be worked out before the first file is written, or a refused
  // league would leave part of itself behind.
  EXPECT_TRUE(fs::is_empty(folder.Path()));
}

}  // namespace
}  // namespace zephra::generator
