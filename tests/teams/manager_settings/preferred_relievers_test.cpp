/*
 * Exercises the table of preferred relievers in a team's manager record: assigning, reading names
 * and clearing. The table is one flat array of 147 entries indexed by choice * 49 + score * 7 +
 * inning, counted from zero, and 0 marks an empty entry. AssignPreferredReliever takes a
 * zero-based choice, while store::PreferredReliever counts choices from 1. Refused assignments are
 * observed through the recorded dialogs.
 */
#include "teams/manager_settings/preferred_relievers.h"

#include <gtest/gtest.h>

#include "store/league/teams/league_teams.h"
#include "support/fixtures/manager_roster_test.h"
#include "support/recording/recording_dialogs.h"

namespace zephra::teams {
namespace {

class PreferredRelieversTest : public test::ManagerRosterTest {
 protected:
  store::ManagerRecord& Manager() { return store::Managers(kTeam); }
  test::RecordingDialogs dialogs_;
};

TEST_F(PreferredRelieversTest, ChoiceTwoOfLeadOneSeventhInningIsEntryEighty) {
  EXPECT_TRUE(AssignPreferredReliever(Manager(), 12, 1, 4, 3));
  EXPECT_EQ(Manager().PreferredRelievers[1 * 49 + 4 * 7 + 3], 12);
  EXPECT_EQ(Manager().PreferredRelievers[80], 12);
  EXPECT_EQ(kScoreClassNames[4], "Lead 1");
  EXPECT_EQ(kInningClassNames[3], "7th Inning");
}

TEST_F(PreferredRelieversTest, RefusalsSayWhyAndChangeNothing) {
  struct Case {
    int picked, score, inning;
    const char* text;
    const char* title;
  };
  const Case cases[] = {
      {0, 3, 5, "You must highlight a pitcher!", "No player highlighted!"},
      {12, -1, 5, "You must select a score and inning!", "You must select a score and inning!"},
      {12, 3, -1, "You must select a score and inning!", "You must select a score and inning!"},
  };
  for (const Case& c : cases) {
    // The recorder keeps earlier messages, so it is emptied per case for the count of one to hold.
    dialogs_.shown.clear();
    EXPECT_FALSE(AssignPreferredReliever(Manager(), c.picked, 0, c.score, c.inning));
    ASSERT_EQ(dialogs_.shown.size(), 1u);
    EXPECT_EQ(dialogs_.shown[0].text, c.text);
    EXPECT_EQ(dialogs_.shown[0].title, c.title);
  }
  for (int i = 0; i <= 146; ++i) EXPECT_EQ(Manager().PreferredRelievers[i], 0);
}

// Assigning takes the pitcher out of the other choices for the same score and inning. Pitcher 12
// first fills entry 0 * 49 + 3 * 7 + 5 = 26, then gives it up for 2 * 49 + 26 = 124. Entry 82
// belongs to another score, so it stays.
TEST_F(PreferredRelieversTest, APitcherHoldsOneChoicePerCellButManyCells) {
  AssignPreferredReliever(Manager(), 12, 0, 3, 5);  // first choice, tied, 9th
  AssignPreferredReliever(Manager(), 12, 1, 4, 5);  // second choice, lead 1, 9th
  AssignPreferredReliever(Manager(), 12, 2, 3, 5);  // moves within tied, 9th
  EXPECT_EQ(store::PreferredReliever(Manager(), 1, 3, 5), 0);
  EXPECT_EQ(store::PreferredReliever(Manager(), 3, 3, 5), 12);
  EXPECT_EQ(store::PreferredReliever(Manager(), 2, 4, 5), 12);
}

// Reading the names also prunes the table: the entry of a player whose Team differs is set to 0,
// so this lookup can change the manager record.
TEST_F(PreferredRelieversTest, NamesDropPlayersNoLongerOnTheTeam) {
  Player(12).ShortName = "Okafor";
  Player(13).ShortName = "Traded";
  store::Sides().SidePlayers(kSide, 13).Team = kTeam + 1;
  store::PreferredReliever(Manager(), 1, 6, 6) = 12;
  store::PreferredReliever(Manager(), 2, 6, 6) = 13;
  store::PreferredReliever(Manager(), 3, 6, 6) = 101;
  const auto names = ReliefChoiceNames(Manager(), kSide, 6, 6);
  EXPECT_EQ(names[0], "Okafor");
  EXPECT_EQ(names[1], "");
  EXPECT_EQ(store::PreferredReliever(Manager(), 2, 6, 6), 0);
  EXPECT_EQ(store::PreferredReliever(Manager(), 3, 6, 6), 0);
  // With no score selected (-1) the names come back blank.
  EXPECT_EQ(ReliefChoiceNames(Manager(), kSide, -1, 6)[0], "");
}

TEST_F(PreferredRelieversTest, ClearEmptiesEveryCell) {
  store::PreferredReliever(Manager(), 1, 0, 0) = 4;
  store::PreferredReliever(Manager(), 3, 6, 6) = 5;
  ClearPreferredRelievers(Manager());
  for (int i = 0; i <= 146; ++i) EXPECT_EQ(Manager().PreferredRelievers[i], 0);
  EXPECT_TRUE(dialogs_.shown.empty());
}

}  // namespace
}  // namespace zephra::teams
