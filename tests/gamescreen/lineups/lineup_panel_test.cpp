/*
 * Draws the lineup panels from prepared game, roster and setup state and reads the result back
 * from the control table as captions, colours, borders and visibility. SetUp builds a home side
 * with nine batters, a pitcher, one bench player and one reliever. Tests then change a setting or
 * record and either call Draw or click a footer, which switches the list and redraws by itself.
 * Changes to the state show only after the next such call.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/state.h"
#include "gamescreen/drawing_routines.h"
#include "gamescreen/lineups/lineup_panel.h"
#include "gamescreen/screen_services.h"
#include "gamescreen/screen_state.h"
#include "gamescreen/screen_table.h"
#include "lineup_fixture.h"
#include "store/state/cursors.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/setup/setup_state.h"

namespace zephra::gamescreen {
namespace {

// Both sides with a lineup: the visitors (team 3) and the home side (41)
// with the fixture's players, the game past its first batter.
class LineupPanelTest : public test::LineupFixture {
 protected:
  void SetUp() override {
    LineupFixture::SetUp();
    ResetScreenState();
    NamePositions();
    store::Sides().SideTeam[1] = 3;
    store::Teams(kTeam).City = "Riverton";
    game::GameCounts& c = game::Game().Counts;
    c.Inning = 3;
    for (int spot = 1; spot <= 9; ++spot) {
      Batter(spot, "Hitter" + std::to_string(spot), 300);
      c.BattingOrder(kSide, spot) = spot;
      // Spot 1 gets position 2 (C), spot 4 position 5 (3B), and spot 9 wraps to 1, so the nine
      // spots cover positions 1 to 9 once each.
      c.BattingOrderPosition(kSide, spot) = spot == 9 ? 1 : spot + 1;
    }
    // Renames the batter the loop put in slot 9, so the starter both bats ninth and fills row 10
    // as the pitcher.
    Pitcher(9, "Starter", 30, 30);
    c.Fielders(kSide, 1) = 9;
    c.Fielders(1, 1) = 1;
    store::Sides().SidePlayers(1, 1).Throws = "R";
    Batter(20, "Benchman", 120, "L");
    Pitcher(30, "Closer", 60, 0, "L");
    c.BattingSpot[kSide] = 4;
    GameScreen().SetRect(Item("TeamBox", kSide), {0, 0, 3600, 4200});
  }

  // DisplayTeamLineups takes the side whose rows it draws from the cursor, so the cursor is set
  // first.
  void Draw() {
    store::Cursor().CurrentSide = kSide;
    DisplayTeamLineups();
  }

  // Rows 1 to 9 are the batting order and row 10 the pitcher; on the bench and bullpen lists the
  // rows simply count the listed players.
  static std::string Row(int row) { return GameScreen().Get(Item("TeamLineup", LineupRow(kSide, row))).Caption; }
};

TEST_F(LineupPanelTest, FootersSwitchBetweenBattingOrderBenchAndBullpen) {
  Draw();
  EXPECT_EQ(Row(1).substr(0, 18), " 1 R Hitter1 C    ");
  EXPECT_EQ(LineupPanels().LabelSlot[LineupRow(kSide, 10)], 9);
  // The players in the batting order are not on the bench, so slot 20 stands there alone. The rows
  // after him must lose both the caption and the LabelSlot the batting order left, or a row would
  // still point at a batter; 0 means no player.
  LineupFooterClicked(kSide, LineupList::Bench);
  EXPECT_EQ(Row(1).substr(0, 21), " L Benchman    SS-0  ");
  EXPECT_EQ(Row(2), "");
  EXPECT_EQ(LineupPanels().LabelSlot[LineupRow(kSide, 1)], 20);
  EXPECT_EQ(LineupPanels().LabelSlot[LineupRow(kSide, 2)], 0);
  EXPECT_EQ(GameScreen().Get(Item("TeamHeader", kSide)).Caption, std::string(18, ' ') + "     OPS   vsL   vsR");
  LineupFooterClicked(kSide, LineupList::Bullpen);
  EXPECT_EQ(Row(1).substr(0, 18), " L Closer         ");
  EXPECT_EQ(LineupPanels().LabelSlot[LineupRow(kSide, 1)], 30);
  LineupFooterClicked(kSide, LineupList::Lineup);
  EXPECT_EQ(Row(4).substr(0, 18), " 4 R Hitter4 3B   ");
  EXPECT_EQ(LineupPanels().Mode[kSide], LineupList::Lineup);
}

TEST_F(LineupPanelTest, NameOnlyModeShowsNamesSpotsAndPositions) {
  store::Setup().DiamondSize = 1;
  store::Setup().LineupDisplayTypeLarge = 6;
  store::Setup().FullScreenLineupDisplayChoice = 3;
  // The pitches are set to show that this mode leaves them out: row 10 ends at the name, without
  // "PC 40".
  game::Game().PitchesThrown(kSide, 9) = 40;
  Draw();
  EXPECT_EQ(Text(LineupPanels().Mode[kSide]), "LU");
  EXPECT_EQ(Row(2), " 2 R Hitter2 1B");
  EXPECT_EQ(Row(10), " P R Starter");
  EXPECT_EQ(GameScreen().Get(Item("TeamHeader", kSide)).Caption, std::string(18, ' '));
}

TEST_F(LineupPanelTest, PitcherRowShowsPitchesAndSeasonLine) {
  game::Game().PitchesThrown(kSide, 9) = 40;
  Player(9).Pitching[1].W = 12;
  Player(9).Pitching[1].L = 7;
  Draw();
  EXPECT_EQ(Row(10).substr(0, 18), " P R Starter PC 40");
  EXPECT_NE(Row(10).find(" 12-7"), std::string::npos) << Row(10);
}

TEST_F(LineupPanelTest, PlayingHurtMarksTheNameAndKeepsTheColumns) {
  game::Game().Players.PlayingHurt(kSide, 3) = 1;
  Player(3).LastName = "Longername";
  Draw();
  // Name and position share 13 characters. The mark takes two, so the ten-letter name loses its
  // last letter, and "i-Longernam" with a space leaves room for just the "2" of "2B". The cut
  // keeps the row as long as an unmarked one, so the statistics stay in line.
  EXPECT_EQ(Row(3).substr(0, 19), " 3 R i-Longernam 2 ");
  EXPECT_EQ(Row(3).size(), Row(2).size());
}

TEST_F(LineupPanelTest, FullScreenSettingPicksThePanels) {
  struct Case {
    int Choice;
    game::ManagerType Visitors, Home;
    bool VisitorsShown, HomeShown;
  };
  using game::ManagerType;
  // Choice 3 shows both panels even when computers manage both sides, while choice 4 shows only
  // the sides a person manages, which is why it is tried with two computers and with one.
  const Case cases[] = {
      {0, ManagerType::Human, ManagerType::Human, false, false},
      {1, ManagerType::Human, ManagerType::Human, true, false},  // visitors bat
      {2, ManagerType::Human, ManagerType::Human, false, true},
      {3, ManagerType::Computer, ManagerType::Computer, true, true},
      {4, ManagerType::Computer, ManagerType::Computer, false, false},
      {4, ManagerType::Computer, ManagerType::Human, false, true},
  };
  store::Setup().DiamondSize = 1;
  for (const Case& c : cases) {
    store::Setup().FullScreenLineupDisplayChoice = static_cast<std::uint8_t>(c.Choice);
    game::Game().SideManagerType[1] = c.Visitors;
    game::Game().SideManagerType[2] = c.Home;
    Draw();
    EXPECT_EQ(GameScreen().Get("TeamBox(1)").Visible, c.VisitorsShown) << "choice " << c.Choice;
    EXPECT_EQ(GameScreen().Get("TeamBox(2)").Visible, c.HomeShown) << "choice " << c.Choice;
  }
}

TEST_F(LineupPanelTest, BeforeTheFirstBatterWithoutPitchersBothPanelsHide) {
  game::GameCounts& c = game::Game().Counts;
  c.Inning = 1;
  c.BattingSide = 1;
  c.BattingSpot[1] = 1;
  // Only the visitors lose their pitcher; the home side still has slot 9 at position 1. One
  // missing pitcher before the first batter is thus enough to hide both panels.
  c.Fielders(1, 1) = 0;
  // Made visible first, so that the check below proves the drawing hid it.
  GameScreen().SetVisible("TeamBox(1)", true);
  Draw();
  EXPECT_FALSE(GameScreen().Get("TeamBox(1)").Visible);
  EXPECT_FALSE(GameScreen().Get("TeamBox(2)").Visible);
  EXPECT_EQ(Row(1), "");
}

TEST_F(LineupPanelTest, CurrentBatterRowIsBoldAndTheCursorsComeBack) {
  // A slot none of the rows uses, so a cursor left on a drawn player would show up in the last
  // check.
  store::Cursor().PlayerSlot = 77;
  Draw();
  EXPECT_TRUE(GameScreen().Get(Item("TeamLineup", LineupRow(kSide, 4))).Bold);
  EXPECT_FALSE(GameScreen().Get(Item("TeamLineup", LineupRow(kSide, 3))).Bold);
  EXPECT_EQ(store::Cursor().PlayerSlot, 77);
}

TEST_F(LineupPanelTest, BlackDesignShowsTheBenchBlackOnWhite) {
  store::Setup().LineupDesignChoice = 3;
  LineupFooterClicked(kSide, LineupList::Bench);
  const ControlEntry& row = GameScreen().Get(Item("TeamLineup", LineupRow(kSide, 1)));
  EXPECT_EQ(row.Fore, kBlack);
  EXPECT_EQ(row.Back, kWhite);
  EXPECT_EQ(GameScreen().Get(Item("TeamLineup", LineupRow(kSide, 2))).Fore, kWhite);
}

// Under "Hide Real Stats" every batting-order mode that reads the real
// season reads the replay season instead.
TEST_F(LineupPanelTest, HiddenRealStatsShowTheReplaySeasonInEveryRealMode) {
  struct Case {
    int Layout;
    int Mode;
  };
  // Layout 0 takes its mode from the small display setting and layout 1 from the large one, so
  // each pair also says which setting the loop writes.
  const Case cases[] = {{0, 0}, {0, 2}, {0, 3}, {1, 7}, {1, 8}, {1, 9}};
  store::PlayerRecord& p = Player(2);
  // The first index of Batting is the stat set, 1 real and 2 replay, the second the hand. Both
  // sets have 300 at-bats, but the real one has 150 hits (.500) and no home run, the replay one 60
  // hits (.200) and 8 home runs, so the rows can differ in each mode.
  for (int hand = 1; hand <= 2; ++hand) {
    p.Batting(1, hand).H = 75;
    p.Batting(1, hand).Doubles = 20;
    p.Batting(1, hand).BB = 10;
    p.Batting(2, hand).AB = 150;
    p.Batting(2, hand).H = 30;
    p.Batting(2, hand).HR = 4;
    p.Batting(2, hand).BB = 5;
  }
  // The real season's totals stand apart from its split lines.
  const auto seasonOf = [](store::PlayerRecord& player, int set) {
    // The copy supplies the fields not summed below, which therefore hold the first hand's value
    // only. At-bats, for instance, become 150 + 150 = 300. A test that sets another counting field
    // has to add its sum here.
    player.SeasonBatting = player.Batting(set, 1);
    player.SeasonBatting.AB = static_cast<std::int16_t>(player.Batting(set, 1).AB + player.Batting(set, 2).AB);
    player.SeasonBatting.H = static_cast<std::int16_t>(player.Batting(set, 1).H + player.Batting(set, 2).H);
    player.SeasonBatting.Doubles =
        static_cast<std::uint8_t>(player.Batting(set, 1).Doubles + player.Batting(set, 2).Doubles);
    player.SeasonBatting.HR = static_cast<std::uint8_t>(player.Batting(set, 1).HR + player.Batting(set, 2).HR);
    player.SeasonBatting.BB = static_cast<std::int16_t>(player.Batting(set, 1).BB + player.Batting(set, 2).BB);
  };
  seasonOf(p, 1);
  store::PlayerRecord replayAsReal = p;
  // Builds the expected player: his real set holds the replay numbers, so drawing him with nothing
  // hidden gives the row the rule must produce. The season totals are summed after this loop
  // because they are taken from set 1.
  for (int hand = 1; hand <= 2; ++hand) replayAsReal.Batting(1, hand) = p.Batting(2, hand);
  seasonOf(replayAsReal, 1);
  replayAsReal.BattingExtra[1] = p.BattingExtra[2];
  const store::PlayerRecord asStored = p;
  for (const Case& c : cases) {
    store::Setup().DiamondSize = static_cast<std::uint8_t>(c.Layout);
    store::Setup().FullScreenLineupDisplayChoice = 3;
    (c.Layout == 1 ? store::Setup().LineupDisplayTypeLarge : store::Setup().LineupDisplayTypeSmall) =
        static_cast<std::uint8_t>(c.Mode);
    // The previous round ended with the rule on, and the two reference rows need it off.
    store::League().LeagueRules.HideRealStats = 0;
    p = asStored;
    Draw();
    const std::string real = Row(2);
    // p refers to the roster record itself, so this assignment changes what the next Draw reads.
    p = replayAsReal;
    Draw();
    const std::string replay = Row(2);
    // If both seasons gave the same row, the final comparison would pass even with the rule
    // ignored.
    ASSERT_NE(real, replay) << "mode " << c.Mode;
    p = asStored;
    store::League().LeagueRules.HideRealStats = 1;
    Draw();
    EXPECT_EQ(Row(2), replay) << "mode " << c.Mode;
  }
}

TEST_F(LineupPanelTest, TheCurrentBatterRowIsFramedInTheBattingOrderOnly) {
  const auto framed = [](int row) { return GameScreen().Get(Item("TeamLineup", LineupRow(kSide, row))).Border; };
  Draw();
  EXPECT_TRUE(framed(4));
  EXPECT_FALSE(framed(3));
  LineupFooterClicked(kSide, LineupList::Bench);
  EXPECT_FALSE(framed(4));
  // The design changed to team colours during the game: no row keeps a frame.
  LineupFooterClicked(kSide, LineupList::Lineup);
  // Asserted so that the loop below shows a frame being removed, not one that was never there.
  ASSERT_TRUE(framed(4));
  store::Setup().LineupDesignChoice = 4;
  Draw();
  for (int row = 1; row <= 10; ++row) EXPECT_FALSE(framed(row)) << "row " << row;
}

// The refresh draws one panel after the other: the second leaves the
// first's current batter marked, in the design's way.
TEST_F(LineupPanelTest, DrawingThePanelOfTheOtherSideKeepsThisSidesCurrentBatterMarked) {
  // The sides are 1 and 2, so 3 less one side gives the other.
  const int other = 3 - kSide;
  const store::TeamRecord& club = store::Teams(store::Sides().SideTeam[kSide]);
  struct Case {
    int design;
    bool framed;
    std::int32_t fore, back;  // of the current row
  };
  // Design 0 marks the current row with a frame and black text; design 4 has no frame and uses the
  // club's home colours, since kSide is the home side.
  const Case cases[] = {{0, true, kBlack, kNoColor}, {4, false, club.HomeForeColor, club.HomeBackColor}};
  for (const Case& c : cases) {
    store::Setup().LineupDesignChoice = static_cast<std::uint8_t>(c.design);
    Draw();
    store::Cursor().CurrentSide = other;
    DisplayTeamLineups();
    const ControlEntry& current = GameScreen().Get(Item("TeamLineup", LineupRow(kSide, 4)));
    EXPECT_TRUE(current.Bold) << "design " << c.design;
    EXPECT_EQ(current.Border, c.framed) << "design " << c.design;
    EXPECT_EQ(current.Fore, c.fore) << "design " << c.design;
    EXPECT_EQ(current.Back, c.back) << "design " << c.design;
    EXPECT_FALSE(GameScreen().Get(Item("TeamLineup", LineupRow(kSide, 3))).Bold) << "design " << c.design;
  }
}

}  // namespace
}  // namespace zephra::gamescreen
