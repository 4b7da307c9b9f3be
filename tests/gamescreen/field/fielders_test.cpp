/*
 * Puts a game on the field, draws it with DisplayFielders and reads the result back from the
 * GameScreen control table: captions, tooltips, colours and visibility. The fixture sets the
 * second inning with side 2 fielding, a shortstop and a pitcher in place and the label options at
 * zero, so a test turns on just what it checks. Game state, setup, league rules and sides are
 * shared globals; a value changed between two draws stays in force for the later draws of that
 * test. Controls are found by position number, as in Dlab2(6).
 */
#include <gtest/gtest.h>

#include <string>

#include "game/state.h"
#include "gamescreen/drawing_routines.h"
#include "gamescreen/field/drawing_state.h"
#include "gamescreen/screen_state.h"
#include "gamescreen/screen_table.h"
#include "store/formulas/side_fielding_tables.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/setup/folders_state.h"
#include "store/setup/setup_file.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"
#include "gamescreen/drawing_test.h"
#include "support/fixtures/data_tree_test.h"
#include "support/files/raw_file.h"

namespace zephra::gamescreen {
namespace {

constexpr int kShortstop = 6;
constexpr int kSlot = 14;
constexpr int kPitcherSlot = 15;

class FieldersTest : public test::DrawingTest {
 protected:
  void SetUp() override {
    DrawingTest::SetUp();
    // The multipliers give every club and role a colour of its own, so one taken from the wrong
    // record fails the comparison. Team 4 has home text 0x000004 and home fill 0x000400, team 3
    // has 0x000003 and 0x000300.
    for (int team : {3, 4}) {
      store::TeamRecord& club = store::Teams(team);
      club.HomeForeColor = 0x000001 * team;
      club.HomeBackColor = 0x000100 * team;
      club.RoadForeColor = 0x010000 * team;
      club.RoadBackColor = 0x010101 * team;
      store::Managers(team).ThirdColor = 0x111111 * team;
    }
    game::GameState& g = game::Game();
    g.GameUnderWay = true;
    g.Counts.Inning = 2;
    g.Counts.BattingSide = 1;
    g.Counts.FieldingSide = 2;
    g.Counts.Fielders(2, kShortstop) = kSlot;
    g.Counts.Fielders(2, 1) = kPitcherSlot;
    // The batting side needs a pitcher as well: with this entry at 0 in the first inning,
    // DisplayFielders draws nothing.
    g.Counts.Fielders(1, 1) = 1;
    store::PlayerRecord& player = store::Sides().SidePlayers(2, kSlot);
    player.ShortName.Set("Ortiz");
    player.Uniform = 34;
    // These two values exercise the label's arithmetic: 0.9765 is shown as .977, with three
    // decimals and no leading zero, and an injury lowers the range from 8 to 8 x 0.75 = 6.
    store::FieldingTables().FieldingValues(2, kSlot)[kShortstop] = 8;
    store::FieldingTables().FieldingPctByPosition(2, kSlot)[kShortstop] = 0.9765;
    store::PlayerRecord& pitcher = store::Sides().SidePlayers(2, kPitcherSlot);
    pitcher.ShortName.Set("Lowe");
    pitcher.Throws.Set("L");
    pitcher.HoldRunners = 4;
    store::SetupRecord& prefs = store::Setup();
    prefs.FieldersLabelPosition = 0;
    prefs.FieldersLabelLastName = 0;
    prefs.FieldersLabelFieldingRange = 0;
    prefs.FieldersLabelFieldingPct = 0;
    prefs.FieldersLabelThrowingArm = 0;
    prefs.FieldersLabelUniformNumber = 0;
  }

  // Returns a copy of the caption, so a later draw cannot change a text already taken.
  static std::string Name(int p) { return GameScreen().Get(Item("Dlab2", p)).Caption; }
};

TEST_F(FieldersTest, TheLabelsShowTheChosenItems) {
  struct Case {
    const char* name;
    int position, lastName, range, pct, uniform;
    bool hurt;
    bool hidden;  // the rules hide real statistics
    const char* label;
  };
  // Position and uniform each give the bare position number when chosen alone; the abbreviation SS
  // and the uniform number 34 appear once the name is shown too. The full order is uniform,
  // position, name, range, percentage. Hidden statistics drop the range, the percentage and the
  // Inj mark, even for a hurt player.
  const Case cases[] = {
      {"position only", 1, 0, 0, 0, 0, false, false, "6"},
      {"uniform only", 0, 0, 0, 0, 1, false, false, "6"},
      {"position and name", 1, 1, 0, 0, 0, false, false, "SS Ortiz"},
      {"everything", 1, 1, 1, 1, 1, false, false, "34 SS Ortiz 8 .977"},
      {"hurt", 1, 1, 1, 0, 0, true, false, "SS Ortiz 6 Inj"},
      {"hidden statistics", 1, 1, 1, 1, 0, true, true, "SS Ortiz"},
  };
  for (const Case& c : cases) {
    store::SetupRecord& prefs = store::Setup();
    prefs.FieldersLabelPosition = static_cast<std::uint8_t>(c.position);
    prefs.FieldersLabelLastName = static_cast<std::int16_t>(c.lastName);
    prefs.FieldersLabelFieldingRange = static_cast<std::int16_t>(c.range);
    prefs.FieldersLabelFieldingPct = static_cast<std::int16_t>(c.pct);
    prefs.FieldersLabelUniformNumber = static_cast<std::int16_t>(c.uniform);
    // Both flags are written on every row, also when they are zero, so no row inherits an injury
    // or a rule from the one before.
    game::Game().Players.PlayingHurt(2, kSlot) = c.hurt ? 1 : 0;
    store::League().LeagueRules.HideRealStats = c.hidden ? 1 : 0;
    DisplayFielders();
    EXPECT_EQ(Name(kShortstop), c.label) << c.name;
  }
  // The last row left the player hurt and the statistics hidden, so the tooltip still warns of the
  // injury where the label no longer does. The trailing blank is part of the text.
  EXPECT_EQ(GameScreen().Get("Dlab(6)").ToolTip, "Ortiz 6 Playing at reduce effectiveness! ");
}

TEST_F(FieldersTest, ThePitchersLabelShowsHisHandAndHold) {
  store::Setup().FieldersLabelLastName = 1;
  game::GameState& g = game::Game();
  g.PitchByPitchMode = 1;
  g.Counts.Balls = 2;
  g.Counts.Strikes = 1;
  DisplayFielders();
  EXPECT_EQ(Name(1), "(L) Lowe H4");
  EXPECT_EQ(GameScreen().Get("ExtraPitcherLabel").Caption, "2-1");
  // Showing steal success takes the hold rating H4 off the label, while the hand and the name
  // stay.
  store::League().LeagueRules.ShowStealSuccess = 1;
  DisplayFielders();
  EXPECT_EQ(Name(1), "(L) Lowe");
  store::League().LeagueRules.HideRealStats = 1;
  DisplayFielders();
  EXPECT_FALSE(GameScreen().Get("ExtraPitcherLabel").Visible);
}

TEST_F(FieldersTest, TheFieldingTeamsColoursFollowWhereItPlays) {
  DisplayFielders();
  const ControlEntry& home = GameScreen().Get("Dlab2(6)");
  EXPECT_EQ(home.Fore, store::Teams(4).HomeForeColor);
  EXPECT_EQ(home.Back, store::Teams(4).HomeBackColor);
  EXPECT_EQ(GameScreen().Get("DlabShape(6)").Fore, store::Managers(4).ThirdColor);
  EXPECT_TRUE(home.Visible);

  game::GameState& g = game::Game();
  g.Counts.FieldingSide = 1;
  g.Counts.BattingSide = 2;
  // Side 1 has no shortstop from the fixture. Its slot 14 carries no name either, which does not
  // matter here because this half compares colours alone.
  g.Counts.Fielders(1, kShortstop) = kSlot;
  DisplayFielders();
  const ControlEntry& road = GameScreen().Get("Dlab2(6)");
  EXPECT_EQ(road.Fore, store::Teams(3).RoadForeColor);
  EXPECT_EQ(road.Back, store::Teams(3).RoadBackColor);
  // The frame's foreground differs by venue: the home club uses the manager's third colour, the
  // visitors repeat their road text colour.
  EXPECT_EQ(GameScreen().Get("DlabShape(6)").Fore, store::Teams(3).RoadForeColor);
}

// A name label over a rounded or oval frame lets the frame's fill show round
// it; over a rectangle it takes the fill itself.
TEST_F(FieldersTest, ANameLabelLetsARoundedOrOvalFrameShowRoundIt) {
  struct Case {
    int choice;
    bool labelFilled;
  };
  for (const Case c : {Case{0, true}, Case{1, false}, Case{2, false}, Case{3, true}}) {
    store::Setup().PlayerBorderStyleChoice = static_cast<std::uint8_t>(c.choice);
    DisplayFielders();
    const std::int32_t fill = GameScreen().Get("DlabShape(6)").Back;
    EXPECT_EQ(fill, store::Teams(4).HomeBackColor) << c.choice;
    EXPECT_EQ(GameScreen().Get("Dlab2(6)").Back, c.labelFilled ? fill : kNoColor) << c.choice;
    EXPECT_EQ(GameScreen().Get("Dlab2(6)").Fore, store::Teams(4).HomeForeColor) << c.choice;
  }
}

// The pitcher's icon follows his own photo: the right fielder's photo,
// loaded after his, does not bring up the pitcher's empty icon.
TEST_F(FieldersTest, ThePitchersIconFollowsHisOwnPhotoNotTheRightFielders) {
  constexpr int kRightFielderSlot = 16;
  game::Game().Counts.Fielders(2, 9) = kRightFielderSlot;
  std::filesystem::create_directories(store::Folders().PhotoFolder);
  // The bytes are no real image, so the icon's visibility cannot depend on decoding the picture.
  test::WriteRaw(store::Folders().PhotoFolder / "Rightfielder.jpg", std::string(100, 'x'));
  store::Sides().SidePlayers(2, kRightFielderSlot).PhotoFile.Set("Rightfielder.jpg");
  store::SetupRecord& prefs = store::Setup();
  prefs.ChalkboardSize = 0;
  prefs.PlayerPhotoLabelsWithPhoto = 0;
  prefs.PlayerPhotoUniformInsteadOfPhoto = 0;
  prefs.PlayerPhotoFielders = 1;
  prefs.PlayerPhotoPitcher = 1;
  struct Case {
    int genericPhotos;  // `PlayerPhotosOn`
    bool pitcherIcon;
  };
  // The pitcher has no photo file, so his icon appears only when generic photos are on. The right
  // fielder's icon is shown in both rows.
  for (const Case& c : {Case{0, false}, Case{1, true}}) {
    prefs.PlayerPhotosOn = static_cast<std::uint8_t>(c.genericPhotos);
    DisplayFielders();
    EXPECT_TRUE(GameScreen().Get("FielderImage(9)").Visible) << c.genericPhotos;
    EXPECT_EQ(GameScreen().Get("FielderImage(1)").Visible, c.pitcherIcon) << c.genericPhotos;
  }
}

TEST_F(FieldersTest, NothingIsDrawnBeforeBothSidesHaveAPitcherOrWithoutAScreen) {
  game::GameState& g = game::Game();
  g.Counts.Inning = 1;
  g.Counts.BattingSpot[1] = 1;
  g.Counts.Fielders(1, 1) = 0;
  DisplayFielders();
  EXPECT_FALSE(GameScreen().Has("Dlab2(6)"));
  g.Counts.Fielders(1, 1) = 1;
  // With the pitcher back in place, the missing screen alone must stop the draw. Has still being
  // false covers both calls, as neither may have created the control.
  g.PlayWithoutScreen = true;
  DisplayFielders();
  EXPECT_FALSE(GameScreen().Has("Dlab2(6)"));
}

}  // namespace
}  // namespace zephra::gamescreen
