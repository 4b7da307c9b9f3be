/*
 * Checks how the leader screen turns saved setup choices into list entries and team flags, and how
 * a ranked list orders its players. SetUpLeaderScreen and LeaderBoardSetup read the setup record,
 * correct a choice that cannot be used and write the corrected one back. The board, the setup
 * record and the team flags are shared, so each test sets what it needs before the call and then
 * looks at both the list and the record.
 */
#include <gtest/gtest.h>

#include "reports/leader_boards/board_choices.h"
#include "reports/leader_boards/leader_board_test.h"
#include "reports/leader_boards/ranked_list.h"
#include "store/state/cursors.h"
#include "store/league/league_tables.h"
#include "store/setup/setup_state.h"

namespace zephra::reports {
namespace {

using BoardChoicesTest = test::LeaderBoardTest;

TEST_F(BoardChoicesTest, SavedRowCountsBeyondTheirListsComeBackAsTheFixedEntries) {
  store::SetupRecord& setup = store::Setup();
  // The list ends at entry 10, so 11 is one too far. The other three end at entry 20 and are given
  // 21.
  setup.LeadersSubChoice = 11;
  setup.LeadersPitchChoice = 21;
  setup.LeadersFieldChoice = 21;
  setup.LeadersBatChoice = 21;
  SetUpLeaderScreen();
  EXPECT_EQ(Board().SubList.Index, 2);
  EXPECT_EQ(Board().SubList.Entries[2], "Display Top 10");
  EXPECT_EQ(Board().PitchList.Entries[static_cast<std::size_t>(Board().PitchList.Index)], "None");
  EXPECT_EQ(Board().FieldList.Entries[static_cast<std::size_t>(Board().FieldList.Index)], "None");
  EXPECT_EQ(Board().BatList.Entries[static_cast<std::size_t>(Board().BatList.Index)], "None");
  EXPECT_EQ(setup.LeadersSubChoice, 2) << "the restored choice is the list's choice";
  EXPECT_EQ(setup.LeadersBatChoice, 0);
  EXPECT_EQ(Board().BatList.Entries.size(), 21u);
  EXPECT_EQ(Board().BatList.Entries.back(), "Display Top 100");
  EXPECT_EQ(Board().SubList.Entries.back(), "Display Top 50");
}

TEST_F(BoardChoicesTest, TeamGroupsNameLeaguesAndDivisions) {
  store::LeagueRulesRecord& rules = store::League().LeagueRules;
  rules.League1Name.Set("Central");
  rules.League2Name.Set("Coastal");
  rules.DivisionNames[1].Set("East");
  rules.DivisionNames[5].Set("North");
  const std::vector<std::string> entries = TeamGroupEntries();
  // All teams, two leagues and eight divisions. Division d stands at entry d + 2, so division 5 is
  // entry 7, the first under the second league.
  ASSERT_EQ(entries.size(), 11u);
  EXPECT_EQ(entries[0], "All Teams");
  EXPECT_EQ(entries[1], "Central");
  EXPECT_EQ(entries[3], "Central-East");
  EXPECT_EQ(entries[7], "Coastal-North");
  SelectTeamGroup(1);
  const auto& flags = store::Combos().TeamSelectFlags;
  // Flags are 0 or 1, so a sum of 3 means that each of the three is set, and 0 below that none is.
  EXPECT_EQ(flags[40] + flags[201] + flags[701], 3);
  EXPECT_EQ(flags[41] + flags[702] + flags[777], 0);
  SelectTeamGroup(0);
  EXPECT_EQ(flags[80] + flags[240] + flags[701] + flags[702] + flags[777], 5);
}

TEST_F(BoardChoicesTest, ReplayWithoutAGamePlayedFallsBackToRealStatistics) {
  // Takes away the games of all thirty teams, since a single game would keep replay statistics.
  for (int t = 1; t <= 30; ++t) Team(t, 0, 0);
  store::Setup().LeadersZChoice = 2;
  LeaderBoardSetup();
  EXPECT_EQ(store::Setup().LeadersZChoice, 1) << "the setup record keeps real statistics";
  EXPECT_EQ(Board().Zlist.Index, 1) << "the list on view stays at replay";
  Team(3, 1, 0);
  // Asked for again, because the fallback above replaced the saved choice with 1. One win by one
  // team is now enough to keep it.
  store::Setup().LeadersZChoice = 2;
  LeaderBoardSetup();
  EXPECT_EQ(store::Setup().LeadersZChoice, 2);
  EXPECT_EQ(store::Cursor().StatSet, 2);
}

TEST_F(BoardChoicesTest, PositionListOffersNoFilterThenCatcherToDesignatedHitter) {
  const std::vector<std::string>& entries = Board().PrimaryPositionList.Entries;
  ASSERT_EQ(entries.size(), 10u);
  EXPECT_EQ(entries[0], std::string(27, '-'));
  EXPECT_EQ(entries[1], "C");
  EXPECT_EQ(entries[9], "DH");
}

TEST(RankedListTest, ExchangeSortKeepsItsTieOrder) {
  RankedList list;
  list.Reset(4);
  list.Insert(1, 5);
  list.Insert(2, 5);
  list.Insert(3, 7);
  list.Insert(4, 5);
  EXPECT_FALSE(list.Insert(5, 5)) << "an equal value never displaces the last rank";
  // A value of 0 is refused.
  EXPECT_FALSE(list.Insert(6, 0));
  // The loop swaps 3 to the top past player 1, which lands at rank 3.
  EXPECT_EQ(list.Player(1), 3);
  EXPECT_EQ(list.Player(2), 2);
  EXPECT_EQ(list.Player(3), 1);
  EXPECT_EQ(list.Player(4), 4);
}

}  // namespace
}  // namespace zephra::reports
