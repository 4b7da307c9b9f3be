/*
 * Checks the short texts of the roster screen against exact strings: the player count line,
 * innings, the injury cell and the position. The functions take plain numbers or a single player
 * record, so no team is set up. The last two tests load the narration name tables before they ask
 * for any text.
 */
#include <gtest/gtest.h>

#include <string>

#include "narration/startup_tables.h"
#include "narration/state.h"
#include "teams/roster/count_line.h"
#include "teams/roster/info_row.h"

namespace zephra::teams {
namespace {

TEST(RosterCountLineTest, CountsLimitAndColour) {
  struct Case {
    int available;
    int limit;
    const char* text;
    bool over;
  };
  // A limit of 0 or 101 counts as no limit: the Limit part is left out, and 26 available players
  // do not set OverLimit even against 0.
  const Case cases[] = {
      {24, 25, " 25 players,  24 available (10 pitchers) - Limit 25 ", false},
      {26, 25, " 25 players,  26 available (10 pitchers) - Limit 25 ", true},
      {26, 101, " 25 players,  26 available (10 pitchers) ", false},
      {26, 0, " 25 players,  26 available (10 pitchers) ", false},
  };
  for (const Case& c : cases) {
    const RosterCountText line = RosterCountLine(25, c.available, 10, c.limit);
    EXPECT_EQ(line.Text, c.text) << c.limit;
    EXPECT_EQ(line.OverLimit, c.over) << c.available << " " << c.limit;
  }
}

// The Team tab's line keeps the pitcher limit, and more pitchers than it
// allows turn the line red as more players than the roster limit do.
TEST(RosterCountLineTest, TheTeamTabAddsThePitcherLimit) {
  struct Case {
    int available;
    int pitchers;
    int limit;
    int pitcherLimit;
    const char* text;
    bool over;
  };
  // The two limits are judged and printed apart. With 101 as the roster limit, 12 pitchers against
  // 11 still set OverLimit, and "( 11)" follows the pitcher count directly; with 101 as the
  // pitcher limit, 14 pitchers pass.
  const Case cases[] = {
      {25, 11, 25, 11, " 28 players,  25 available (11 pitchers) - Limit 25( 11) ", false},
      {25, 12, 25, 11, " 28 players,  25 available (12 pitchers) - Limit 25( 11) ", true},
      {26, 11, 25, 11, " 28 players,  26 available (11 pitchers) - Limit 25( 11) ", true},
      {25, 12, 101, 11, " 28 players,  25 available (12 pitchers)( 11) ", true},
      {25, 14, 25, 101, " 28 players,  25 available (14 pitchers) - Limit 25 ", false},
  };
  for (const Case& c : cases) {
    const RosterCountText line = RosterCountLine(28, c.available, c.pitchers, c.limit, c.pitcherLimit);
    EXPECT_EQ(line.Text, c.text);
    EXPECT_EQ(line.OverLimit, c.over) << c.text;
  }
}

TEST(RosterInfoTextsTest, InningsFromOuts) {
  // 137 outs are 45 full innings and 2 outs, so the digit after the point counts thirds. No outs
  // give an empty cell, not "0.0".
  const std::pair<int, const char*> cases[] = {{0, ""}, {1, "0.1"}, {2, "0.2"}, {3, "1.0"}, {137, "45.2"}};
  for (const auto& [outs, text] : cases) EXPECT_EQ(InfoInningsText(outs), text) << outs;
}

TEST(RosterInfoTextsTest, InjuryColumn) {
  narration::LoadNameTables();
  const std::string sprain = narration::Names().InjuryTypeNames[3];
  // 99 and 103 in the month argument are rest marks, not months, and the day passed with them is
  // not shown.
  EXPECT_EQ(InjuryCellText(99, 1, 0), "Rest?");
  EXPECT_EQ(InjuryCellText(103, 1, 0), "Rest!");
  EXPECT_EQ(InjuryCellText(0, 0, 0), "No");
  EXPECT_EQ(InjuryCellText(5, 12, 0), "May 12");
  EXPECT_EQ(InjuryCellText(5, 12, 3), "May 12(" + sprain + ")");
}

TEST(RosterInfoTextsTest, PrimaryPositionAndItsInfoText) {
  narration::LoadNameTables();
  store::PlayerRecord tie;
  // Second base and shortstop tie at 30 games, and the lower position number wins.
  tie.Fielding(4, 1).G = 30;
  tie.Fielding(6, 1).G = 30;
  tie.Fielding(6, 2).G = 90;  // replay games do not count
  EXPECT_EQ(PrimaryPosition(tie), 4);
  EXPECT_EQ(InfoPositionText(PrimaryPosition(tie), 1972, 0, 12), "2B");
  const store::PlayerRecord none;
  EXPECT_EQ(PrimaryPosition(none), 10);
  struct Case {
    int season, atBats, steals;
    const char* text;
  };
  // Position 10 stands for no fielding games. Before 1973 it reads PH, even with 12 steals; from
  // 1973 it reads DH, unless the player has no at bats and enough steals for PR: 12 are enough, 10
  // are not.
  for (const Case& c : {Case{1972, 300, 0, "PH"}, Case{1965, 0, 12, "PH"}, Case{1973, 300, 0, "DH"},
                        Case{1990, 0, 12, "PR"}, Case{1990, 0, 10, "DH"}, Case{1990, 1, 12, "DH"}}) {
    EXPECT_EQ(InfoPositionText(10, c.season, c.atBats, c.steals), c.text) << c.season << " " << c.atBats;
  }
}

}  // namespace
}  // namespace zephra::teams
