/*
 * Checks the usage tabs for batters and pitchers, the rules frame above them and the status
 * column. The fixture sets all usage rules to neutral and gives one batter and one pitcher round
 * numbers, so each test switches on only the rule it needs. Row then plays the part of the screen:
 * it prepares the views, points the cursor at a player and fills his cells. Calls after Row, such
 * as RosterStatusText, rely on the cursor and the view state it leaves behind.
 */
#include <gtest/gtest.h>

#include "store/state/cursors.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "teams/roster/roster_screen_test.h"
#include "teams/roster_views/status_column.h"
#include "teams/roster_views/usage_columns.h"
#include "teams/roster_views/view_state.h"

namespace zephra::teams {
namespace {

// One batter and one pitcher of the demo team with hand-set lines, and the
// usage rules of each case.
class UsageColumnsTest : public RosterScreenTest {
 protected:
  void SetUp() override {
    RosterScreenTest::SetUp();
    const auto slots = TeamSlots(2);
    batter_ = slots[0];
    pitcher_ = slots[1];
    store::LeagueRulesRecord& rules = store::League().LeagueRules;
    // Empty penalty tables mean no limits, and exception values of 0 exempt nobody.
    rules.BatUsagePenalties = {};
    rules.PitchUsagePenalties = {};
    rules.StartUsagePenalties = {};
    rules.BattingQualifierBasis = 0;
    rules.PitchingQualifierBasis = 0;
    rules.UsageExceptionAB = 0;
    rules.UsageExceptionIP = 0;
    rules.UsageExceptionOPS = 0;
    rules.UsageExceptionWHIP = 0;
    rules.UsageCarryOver = 0;
    store::League().ScheduleCount = 0;
    for (int b = 1; b <= store::kBracketCount; ++b) store::League().Playoffs[b] = {};
    // A factor of 1 leaves the penalty levels unscaled.
    store::LeagueTeamTables().TeamUsageFactors[kTeam] = 1;
    RosterScreen().PlayoffsUnderway = false;
    for (int slot : slots) store::Sides().PlayerAvailability(1, slot) = 0;
    store::Managers(kTeam).DailyLineups = {};
    store::Managers(kTeam).DailyLineupMarks = {};
    store::TeamLineups(kTeam) = {};
    store::PlayerRecord& bat = Player(batter_);
    Clear(bat);
    // Set 1 is the real season and set 2 the replay: 300 of 600 at bats for the batter and, below,
    // 300 of 600 outs and 20 of 30 starts for the pitcher. Both stand at half of their main usage.
    bat.Fielding(6, 1).G = 150;
    bat.Batting(1, 1).AB = 600;
    bat.Batting(2, 1).AB = 300;
    store::PlayerRecord& pitch = Player(pitcher_);
    Clear(pitch);
    pitch.Fielding(1, 1).G = 30;
    pitch.Pitching[1].G = 30;
    pitch.Pitching[1].GS = 30;
    pitch.Pitching[1].Outs = 600;
    pitch.Pitching[2].G = 20;
    pitch.Pitching[2].GS = 20;
    pitch.Pitching[2].Outs = 300;
  }

  static store::PlayerRecord& Player(int slot) { return store::Sides().SidePlayers(1, slot); }

  // Empties all three stat sets and the season batting line, and removes the inactive flag and the
  // return date, which could otherwise show up in the status column.
  static void Clear(store::PlayerRecord& p) {
    for (int set = 1; set <= 3; ++set) {
      p.Batting(set, 1) = {};
      p.Batting(set, 2) = {};
      p.Against(set, 1) = {};
      p.Against(set, 2) = {};
      p.Pitching[set] = {};
      p.BattingExtra[set] = {};
      for (int position = 1; position <= 9; ++position) p.Fielding(position, set) = {};
    }
    p.SeasonBatting = {};
    p.Season = 1990;
    p.Inactive = 0;
    p.ReturnMonth = 0;
    p.ReturnDay = 0;
  }

  // Row 0 of a penalty table serves the regular season and row 1 the playoffs. A mark at level 119
  // lets penalties start one point higher, at 120 percent.
  static void SetLevel(store::UsagePenaltyTable& table, int row, int level) { store::Penalty(table, row, level) = 1; }

  // The row of `slot` on usage tab `tab` after `played` of `total` games.
  std::vector<std::string> Row(int tab, int slot, int played = 81, int total = 162) {
    RosterScreenState& screen = RosterScreen();
    screen.CurrentTab = tab;
    screen.SeasonGamesPlayed = played;
    // The games played are set before the views are prepared and the season total after it, so the
    // cells are worked out with the total passed in, whatever the preparation stores there.
    PrepareRosterViews(tab);
    screen.SeasonGamesTotal = total;
    store::Cursor().PlayerSlot = slot;
    // The cells are written into an existing row, so it must already have the tab's full number of
    // columns.
    std::vector<std::string> row(tab == 6 ? 11 : 22);
    DisplayUsageColumns(tab, row);
    return row;
  }

  int batter_ = 0;
  int pitcher_ = 0;
};

TEST_F(UsageColumnsTest, HalfTheRealAtBatsHalfwayIsFiftyPercentOnAFullPace) {
  const auto row = Row(6, batter_);
  EXPECT_EQ(row[4], "300");
  EXPECT_EQ(row[5], "600");
  EXPECT_EQ(row[6], "50%");
  // The pace is 300 * 162 / 81 = 600 at bats, or 100% of the real 600. The dashes stand for no
  // limit, as the penalty table is empty.
  EXPECT_EQ(row[7], "600");
  EXPECT_EQ(row[8], "100%");
  EXPECT_EQ(row[9], "--------------");
}

TEST_F(UsageColumnsTest, PenaltiesFromLevel119LeaveRoomToTheLimitOrMarkThePenalty) {
  SetLevel(store::League().LeagueRules.BatUsagePenalties, 0, 119);
  auto row = Row(6, batter_);
  // The limit is 120% of 600, or 720, which leaves 420 after the 300 used. At 721 the room is gone
  // and the mark also appears in column 1.
  EXPECT_EQ(row[9], "420");
  EXPECT_EQ(row[1], "");
  Player(batter_).Batting(2, 1).AB = 721;
  row = Row(6, batter_);
  EXPECT_EQ(row[9], " PEN!");
  EXPECT_EQ(row[1], "Usage!");
}

TEST_F(UsageColumnsTest, ARealUsageMinimumExemptsFromToGoAndThePaceMark) {
  store::LeagueRulesRecord& rules = store::League().LeagueRules;
  SetLevel(rules.BatUsagePenalties, 0, 99);
  Player(batter_).Batting(1, 1).AB = 500;
  Player(batter_).Batting(2, 1).AB = 400;
  auto row = Row(6, batter_);
  // 400 at bats in half a season make a pace of 800, or 160% of the real 500, past the 100% at
  // which level 99 starts.
  EXPECT_EQ(row[8], "160%U!");
  // The real 500 at bats reach this minimum, so the player is exempt: the pace is still shown, but
  // without the mark and without a limit.
  rules.UsageExceptionAB = 400;
  row = Row(6, batter_);
  EXPECT_EQ(row[9], "--------------");
  EXPECT_EQ(row[8], "160%");
}

TEST_F(UsageColumnsTest, BeforeTheFirstDecisionThePaceColumnsStayEmpty) {
  SetLevel(store::League().LeagueRules.PitchUsagePenalties, 0, 119);
  // With 0 games played there is nothing to divide by, so the pace cells stay empty, while the
  // share already used does not depend on games.
  const auto bat = Row(6, batter_, 0);
  EXPECT_EQ(bat[7], "");
  EXPECT_EQ(bat[8], "");
  EXPECT_EQ(bat[6], "50%");
  const auto pitch = Row(7, pitcher_, 0);
  for (int c : {7, 8, 14, 15}) EXPECT_EQ(pitch[static_cast<std::size_t>(c)], "") << c;
  EXPECT_EQ(pitch[4], "100");
  EXPECT_EQ(pitch[11], "20");
  // 600 outs are 200 innings; 120% of that is 240, less the 100 pitched.
  EXPECT_EQ(pitch[9], "140");
}

TEST_F(UsageColumnsTest, TheStartsPaceCarriesTheMarkByTheStartsLevel) {
  SetLevel(store::League().LeagueRules.StartUsagePenalties, 0, 119);
  const auto row = Row(7, pitcher_);
  // 20 starts in half a season make 40, or 133% of the real 30. The limit is 36 starts, which
  // leaves 16. Only the starts table has a level, so the mark comes from there.
  EXPECT_EQ(row[14], "40");
  EXPECT_EQ(row[15], "133%U!");
  EXPECT_EQ(row[16], "16");
}

TEST_F(UsageColumnsTest, CarryOverCountsTheRegularUsageOnceWithoutPlayoffGames) {
  store::League().LeagueRules.UsageCarryOver = 1;
  RosterScreen().PlayoffsUnderway = true;
  // Without playoff games the carried-over usage must stay at 300 and 20, not be counted a second
  // time as playoff usage.
  EXPECT_EQ(Row(6, batter_)[4], "300");
  EXPECT_EQ(Row(7, pitcher_)[11], "20");
  store::PlayoffsRecord& bracket = store::League().Playoffs[1];
  // The team has to stand in a bracket series for its playoff games to count. Four wins for the
  // round mean at most seven games.
  bracket.SeriesTeamA[1] = kTeam;
  bracket.RoundWins[1] = 4;
  store::Sides().SidePlayoffStats(1, batter_).PlayoffBatting[1].AB = 20;
  EXPECT_EQ(Row(6, batter_)[4], "320");
  EXPECT_EQ(RosterScreen().PlayoffMaxGames, 7);
}

TEST_F(UsageColumnsTest, TheRulesFrameStatesWhereBattingPenaltiesStart) {
  SetLevel(store::League().LeagueRules.BatUsagePenalties, 0, 119);
  Row(6, batter_);
  EXPECT_EQ(RosterViews().Frame.BattingLabel, "Batting AB/PA penalties start at 120% of total real life (AB).");
  EXPECT_EQ(RosterViews().Frame.PitchingLabel, "No pitching IP/BF usage penalties.");
  // Shown keeps the level as stored, 119, while the label names the first percentage with a
  // penalty.
  EXPECT_EQ(RosterViews().Shown.Bat, 119);
  // The team factor scales the starting point: 120 * 1.1 = 132.
  store::LeagueTeamTables().TeamUsageFactors[kTeam] = 1.1;
  Row(6, batter_);
  EXPECT_EQ(RosterViews().Frame.BattingLabel, "Batting AB/PA penalties start at 132% of total real life (AB).");
}

TEST_F(UsageColumnsTest, PlayoffLevelsAddTheRegularLevelUnderCarryOver) {
  store::LeagueRulesRecord& rules = store::League().LeagueRules;
  SetLevel(rules.BatUsagePenalties, 0, 119);
  SetLevel(rules.BatUsagePenalties, 1, 9);
  rules.UsageCarryOver = 1;
  RosterScreen().PlayoffsUnderway = true;
  Row(6, batter_);
  // Each level is raised by one before they are added: 120 + 10 = 130, not 119 + 9 + 1.
  EXPECT_EQ(RosterViews().Frame.BattingLabel, "Batting AB/PA penalties start at 130% of total real life (AB).");
}

TEST_F(UsageColumnsTest, TheStatusColumnMarksABatterPastHisLimitUnlessExempt) {
  store::LeagueRulesRecord& rules = store::League().LeagueRules;
  SetLevel(rules.BatUsagePenalties, 0, 119);
  Player(batter_).Batting(1, 1).AB = 100;
  Player(batter_).Batting(2, 1).AB = 130;
  Row(0, batter_);
  EXPECT_EQ(RosterStatusText(), "Usage!");
  // A real total equal to the minimum is enough for the exemption. The status is read again
  // without a new Row, so the rule takes effect at once.
  rules.UsageExceptionAB = 100;
  EXPECT_EQ(RosterStatusText(), "");
}

TEST_F(UsageColumnsTest, ASuspensionSeenAfterItsEndIsQuestioned) {
  Player(batter_).ReturnMonth = 5;
  Player(batter_).ReturnDay = 12;
  store::Sides().SidePlayers2(1, batter_).Suspended = 1;
  // The roster date is May 20, past the return date of May 12 while the suspension flag is still
  // set, and so the question mark follows the date.
  store::League().SelectedMonth = 5;
  store::League().SelectedDay = 20;
  Row(8, batter_);
  EXPECT_EQ(RosterStatusText(), "s-5/12?");
}

TEST_F(UsageColumnsTest, TheNextStartPassesOverDatesTheTeamHasPlayed) {
  store::League().LeagueRules.UseDailyLineups = 1;
  // Plans the pitcher for May 12 and marks the entry; it is the only start in the cleared lineups.
  store::DailyLineupSlot(store::Managers(kTeam), store::TeamLineups(kTeam), 5, 12, 1, 1) =
      static_cast<std::uint8_t>(pitcher_);
  store::DailyLineupMark(store::Managers(kTeam), store::TeamLineups(kTeam), 5, 12, 1, 1) = 1;
  Row(1, pitcher_);
  // Called for its side effect: working out the status also sets NextStartText, so the returned
  // text is not needed.
  RosterStatusText();
  EXPECT_EQ(RosterViews().NextStartText, "5/12 ");
  store::LeagueTables& league = store::League();
  // The schedule is counted from 1, and the count must cover the entry for the game to be seen.
  league.ScheduleCount = 1;
  league.Schedule[1] = {};
  league.Schedule[1].VisitorTeam = kTeam;
  league.Schedule[1].Month = 5;
  league.Schedule[1].Day = 12;
  // Status P makes the game of May 12 a played one. As no other start is planned, the text becomes
  // empty.
  store::SetStatus(league.Schedule[1], 'P');
  Row(1, pitcher_);
  RosterStatusText();
  EXPECT_EQ(RosterViews().NextStartText, "");
}

}  // namespace
}  // namespace zephra::teams
