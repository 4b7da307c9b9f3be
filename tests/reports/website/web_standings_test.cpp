#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reports/website/web_standings.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/setup/folders_state.h"
#include "store/setup/setup_state.h"
#include "support/fixtures/store_test.h"

namespace zephra::reports {
namespace {

class WebStandingsTest : public test::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    store::Folders().LeagueFolder = folder_.Path();
    store::LeagueRulesRecord& rules = store::League().LeagueRules;
    rules.League1Name.Set("Continental");
    rules.League2Name.Set("National");
    rules.DivisionNames[1].Set("East");
    rules.DivisionNames[2].Set("West");
    rules.DivisionNames[9].Set("Far North");
  }

  static void Team(int t, const char* city, int w, int l) {
    store::TeamRecord& r = store::Teams(t);
    r.InLeague = 1;
    r.City.Set(city);
    r.Wins = static_cast<std::int16_t>(w);
    r.Losses = static_cast<std::int16_t>(l);
  }
  static void Unplayed(int visitor, int home, int games) {
    store::LeagueTables& league = store::League();
    for (int i = 0; i < games; ++i) {
      store::ScheduleRecord& g = league.Schedule[++league.ScheduleCount];
      g.VisitorTeam = static_cast<std::uint8_t>(visitor);
      g.HomeTeam = static_cast<std::uint8_t>(home);
      store::SetStatus(g, 'U');
    }
  }
  static std::string LineOf(const std::vector<std::string>& lines, const std::string& text) {
    for (const std::string& line : lines) {
      if (line.find(text) != std::string::npos) return line;
    }
    return "(none)";
  }
};

// With "after 75%", a leader 100 games into 162 shows no elimination
// column: the heading runs from "GB" straight to "L10".
TEST_F(WebStandingsTest, EliminationColumnWaitsForTheChosenShareOfTheSeason) {
  store::Setup().StandingsMagicChoice = 3;
  Team(1, "Elmwood", 60, 40);
  Team(2, "Fairport", 50, 50);
  Unplayed(1, 2, 62);
  std::vector<std::string> lines = BuildWebStandings();
  const std::string tail = "  L10  Stk Runs  Opp   Home    Road     Div     vsL     vsR    1Run     EI";
  EXPECT_EQ(LineOf(lines, "East"), std::string("  East").append(13, ' ') + "  W   L   Pct    GB" + tail);
  EXPECT_EQ(lines[0], "  Continental" + std::string(9, ' '));

  store::Setup().StandingsMagicChoice = 2;
  lines = BuildWebStandings();
  EXPECT_EQ(LineOf(lines, "East"), std::string("  East").append(13, ' ') + "  W   L   Pct    GB" + "   E# " + tail);
  // City from column 3, W at 20, L at 24, the percentage, games behind,
  // then the column: "-" for the leader, each other team's own number,
  // (62 + 62) / 2 - 10 + 1 for Fairport.
  EXPECT_EQ(LineOf(lines, "Elmwood").substr(0, 44), "  Elmwood" + std::string(10, ' ') + " 60" + " " + "  40" + " .600" + "     -" + "    -" + " ");
  EXPECT_EQ(LineOf(lines, "Fairport").substr(0, 44), "  Fairport" + std::string(9, ' ') + " 50" + " " + "  50" + " .500" + "  10.0" + "   53" + " ");
}

// Divisions 9..12 are shown; each league with two divisions gets its
// wild-card list without the division leaders; a clinched leader is "x-";
// a streak prints in four characters.
TEST_F(WebStandingsTest, ExtraDivisionsWildCardsClinchAndStreaks) {
  Team(1, "Elmwood", 10, 2);
  Team(2, "Fairport", 6, 6);
  Team(11, "Glenview", 7, 5);
  Team(205, "Harbor", 8, 4);
  Team(206, "Inlet", 3, 9);
  store::Teams(1).Streak = 12;
  store::Teams(2).Streak = -3;
  const std::vector<std::string> lines = BuildWebStandings();
  EXPECT_TRUE(LineOf(lines, "Far North").starts_with("  Far North"));
  EXPECT_TRUE(LineOf(lines, "Elmwood").starts_with("x-Elmwood"));
  EXPECT_EQ(LineOf(lines, "Elmwood").substr(40, 11), "0-0  W12   ");
  EXPECT_EQ(LineOf(lines, "Fairport").substr(40, 10), "0-0   L3  ");
  const auto wild = std::find(lines.begin(), lines.end(), "  Wild Card Standings");
  ASSERT_NE(wild, lines.end());
  EXPECT_EQ(*(wild + 1), "  Continental" + std::string(7, ' ') + "W   L   Pct    GB ");
  // City from column 3, W at 19, L at 23, the percentage at 27, games
  // behind the first listed at 33.
  const std::vector<std::string> expected{
      "  Fairport" + std::string(8, ' ') + "  6" + " " + "  6" + " " + " .500" + " " + "    -",
      "  Inlet" + std::string(11, ' ') + "  3" + " " + "  9" + " " + " .250" + " " + "  3.0"};
  EXPECT_EQ(std::vector<std::string>(wild + 2, lines.end()), expected);
}

}  // namespace
}  // namespace zephra::reports
