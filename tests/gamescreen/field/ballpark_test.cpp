/*
 * Checks how DisplayBallpark lays out the field: the fielders' boxes and name frames, the fence
 * markers and the base spots. A drawing turns the park record's percentages into positions on the
 * ParkImage rectangle, adds offsets for the alignment, the outs and the batter, and writes the
 * results to the screen table, where the tests read them. It also leaves state behind for later
 * drawings and other code, such as the marker spots, the batter's hand and the chosen layout.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/helpers/marker_spots.h"
#include "game/state.h"
#include "gamescreen/drawing_routines.h"
#include "gamescreen/field/alignment_offsets.h"
#include "gamescreen/field/drawing_state.h"
#include "gamescreen/screen_reset.h"
#include "gamescreen/screen_state.h"
#include "gamescreen/screen_table.h"
#include "store/eras_parks/default_park_layout.h"
#include "store/eras_parks/park_layouts.h"
#include "store/eras_parks/park_tables.h"
#include "store/setup/setup_file.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"
#include "support/fixtures/data_tree_test.h"

namespace zephra::gamescreen {
namespace {

using game::InfieldAlignment;
using game::OutfieldAlignment;

constexpr int kBatter = 11;
constexpr int kPitcher = 21;

class BallparkTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    store::LoadSetupFile();
    ResetScreenState();
    ResetDrawingState();
    GameScreen().Clear();
    // The spots outlive a drawing, so they are emptied here for each test to begin with a first
    // drawing.
    game::MarkerSpots() = {};
    store::Sides().SideTeam[1] = 3;
    store::Sides().SideTeam[2] = 4;
    store::Ballparks().CurrentPark = 5;
    store::ParkRecord& park = store::Parks(5);
    for (int p = 1; p <= 9; ++p) {
      park.FielderLabelLeft[p] = static_cast<std::uint8_t>(10 * p);
      park.FielderLabelTop[p] = static_cast<std::uint8_t>(20 + 5 * p);
    }
    for (int base = 1; base <= 3; ++base) {
      park.RunnerLabelLeft[base] = static_cast<std::uint8_t>(25 + 20 * base);
      park.RunnerLabelTop[base] = 60;
    }
    for (int i = 1; i <= 5; ++i) {
      // These run from 30 to 110. They are percentages of the picture's width, so the last marker
      // starts out beyond its right edge.
      park.FenceBottomLabelLeft[i] = static_cast<std::uint8_t>(10 + 20 * i);
      park.FenceBottomLabelTop[i] = 30;
      park.FenceTopLabelTop[i] = 24;
      park.WallDistances[i] = static_cast<std::int16_t>(330 + 20 * i);
    }
    park.LayoutOptions[2] = 2;
    game::GameState& g = game::Game();
    g.Counts.BattingSide = 1;
    g.Counts.FieldingSide = 2;
    g.Counts.CurrentBatter = kBatter;
    g.Counts.CurrentPitcher = kPitcher;
    store::Sides().SidePlayers(2, kPitcher).Throws.Set("R");
    Screen().WindowWidth = 14400;
    // At this size one per cent is 144 twips across and 108 down.
    GameScreen().SetRect("ParkImage", {0, 0, 14400, 10800});
  }

  static void Batter(const char* bats, int type) {
    store::Sides().SidePlayers(1, kBatter).Bats.Set(bats);
    store::Sides().SidePlayers(1, kBatter).BatterType = static_cast<std::uint8_t>(type);
  }

  static TwipsRect Box(int position) { return GameScreen().Get(Item("DlabPicture", position)).Rect; }
};

TEST_F(BallparkTest, NormalInfieldStandsNearerHomeWithOneOut) {
  for (int diamond : {0, 1}) {
    store::Setup().DiamondSize = static_cast<std::uint8_t>(diamond);
    // The larger diamond stretches the offsets by 1.33, so the step is 50 twips at size 0 and 66.5
    // at size 1.
    const double c = diamond == 1 ? 1.33 : 1;
    double tops[3][10] = {};
    for (int outs = 0; outs <= 2; ++outs) {
      game::Game().Counts.Outs = outs;
      DisplayBallpark();
      for (int p = 1; p <= 9; ++p) tops[outs][p] = Box(p).Top;
    }
    for (int p = 1; p <= 9; ++p) {
      // Tops grow downwards, towards home plate, so a larger top is nearer to the batter. The step
      // belongs to one out alone: with two the boxes are back where they stood with none.
      EXPECT_NEAR(tops[1][p] - tops[0][p], 50 * c, 1e-6) << diamond << " " << p;
      EXPECT_NEAR(tops[2][p], tops[0][p], 1e-6) << diamond << " " << p;
    }
  }
}

TEST_F(BallparkTest, ADeadPullHitterShiftsTheFieldTowardHisSide) {
  game::Game().Counts.Outs = 1;
  store::Setup().DiamondSize = 1;
  Batter("L", 0);
  game::Game().Counts.CurrentBatter = 0;  // no batter: no shift
  DisplayBallpark();
  // The copies are packed, so index and position differ: still[3] is position 4 and still[4] is
  // position 6.
  const TwipsRect still[] = {Box(1), Box(2), Box(3), Box(4), Box(6)};
  game::Game().Counts.CurrentBatter = kBatter;
  Batter("L", 2);
  DisplayBallpark();
  // A left-handed pull hitter moves the middle infielders 1200 * 1.33 = 1596 twips to the right;
  // the right-handed one below moves the shortstop 600 * 1.33 = 798 to the left.
  EXPECT_NEAR(Box(4).Left - still[3].Left, 1200 * 1.33, 1e-6);
  EXPECT_NEAR(Box(6).Left - still[4].Left, 1200 * 1.33, 1e-6);
  EXPECT_NEAR(Box(4).Top - still[3].Top, 100 * 1.33, 1e-6);
  EXPECT_EQ(Box(1), still[0]);
  EXPECT_EQ(Box(2), still[1]);
  Batter("R", 2);
  DisplayBallpark();
  EXPECT_EQ(Box(3), still[2]) << "a right-handed pull hitter leaves first base alone";
  EXPECT_NEAR(Box(6).Left - still[4].Left, -600 * 1.33, 1e-6);
}

TEST_F(BallparkTest, ASwitchHitterBatsAwayFromThePitchersHand) {
  struct Case {
    const char* bats;
    const char* throws;
    int batterHand;
  };
  // 1 is a left-handed batter and 2 a right-handed one. S and B both mark a switch hitter, who
  // takes the side opposite the pitcher's throwing hand; the last two batters keep their side
  // against a pitcher of the same hand.
  const Case cases[] = {{"S", "L", 2}, {"S", "R", 1}, {"B", "L", 2}, {"L", "L", 1}, {"R", "R", 2}};
  for (const Case& c : cases) {
    Batter(c.bats, 0);
    store::Sides().SidePlayers(2, kPitcher).Throws.Set(c.throws);
    DisplayBallpark();
    EXPECT_EQ(Drawing().BatterHand, c.batterHand) << c.bats << " vs " << c.throws;
  }
}

TEST_F(BallparkTest, AlignmentTable) {
  struct Case {
    InfieldAlignment infield;
    OutfieldAlignment outfield;
    int position;
    double right;
    double down;
  };
  // The offsets are those before the diamond's scale, with right and down positive. Infield and
  // outfield calls add up: for the first baseman under Halfway and NoDoubles, -600 + 300 leaves
  // him 300 to the left. InThird does not move him.
  const Case cases[] = {
      {InfieldAlignment::In, OutfieldAlignment::Normal, 3, -1600, 850},
      {InfieldAlignment::In, OutfieldAlignment::Normal, 6, 0, 600},
      {InfieldAlignment::Guard, OutfieldAlignment::Normal, 5, -800, 200},
      {InfieldAlignment::InThird, OutfieldAlignment::Normal, 3, 0, 0},
      {InfieldAlignment::Corners, OutfieldAlignment::Normal, 5, 1000, 800},
      {InfieldAlignment::Halfway, OutfieldAlignment::In, 8, 0, 500},
      {InfieldAlignment::Halfway, OutfieldAlignment::NoDoubles, 9, 150, -350},
      {InfieldAlignment::Halfway, OutfieldAlignment::NoDoubles, 3, -600 + 300, 300},
      {InfieldAlignment::In, OutfieldAlignment::In, 1, 0, 0},
  };
  for (const Case& c : cases) {
    const LabelOffset offset = AlignmentOffset(c.infield, c.outfield, 1, c.position);
    EXPECT_EQ(offset.Right, c.right) << c.position;
    EXPECT_EQ(offset.Down, c.down) << c.position;
  }
  EXPECT_EQ(BatterOffset(2, 2, 3).Right, 0);
  EXPECT_EQ(BatterOffset(1, 2, 1).Right, 0) << "the pitcher never moves";
  EXPECT_EQ(BatterOffset(1, 3, 4).Right, 0) << "an unknown batting type moves nobody";
}

TEST_F(BallparkTest, FenceMarkersShowTheWallsWithTheFoulLinesPulledFair) {
  store::Setup().GameDisplayOptionFenceDistanceMarkers = 1;
  DisplayBallpark();
  const double lefts[] = {0, 30, 50, 70, 90, 110};
  for (int i = 1; i <= 5; ++i) {
    const ControlEntry& marker = GameScreen().Get(Item("WallMarkerLabel", i));
    EXPECT_TRUE(marker.Visible);
    const std::string feet = std::to_string(330 + 20 * i);
    EXPECT_EQ(marker.Caption, " " + feet + " ");
    EXPECT_EQ(marker.ToolTip, " " + feet + " feet to the wall. ");
    // The two foul-line markers are pulled 150 twips towards the middle: the first to 30 * 144 +
    // 150 = 4470, the fifth to 110 * 144 - 150 = 15690.
    const double shift = i == 1 ? 150 : i == 5 ? -150 : 0;
    EXPECT_NEAR(marker.Rect.Left, lefts[i] * 144 + shift, 0.5) << i;
    EXPECT_LE(marker.FontSize, 8);
  }
  store::Setup().GameDisplayOptionFenceDistanceMarkers = 0;
  DisplayBallpark();
  for (int i = 1; i <= 5; ++i) EXPECT_FALSE(GameScreen().Get(Item("WallMarkerLabel", i)).Visible);
}

TEST_F(BallparkTest, BaseSpotsOfAGamesFirstDrawingSurviveAResize) {
  DisplayBallpark();
  // A copy and not a reference, so it still holds the first drawing's spots when the field is
  // drawn again.
  const game::MarkerSpotTable first = game::MarkerSpots();
  EXPECT_NE(first.MarkerSpotLeft[1], 0);
  EXPECT_EQ(first.MarkerSpotTop[1], 60 * 108 - 100) << "first base's spot is raised by 100";
  EXPECT_EQ(Drawing().SavedBaseSpotLeft[2], first.MarkerSpotLeft[2]);
  GameScreen().SetRect("ParkImage", {0, 0, 10000, 7500});
  DisplayBallpark();
  for (int spot = 1; spot <= 4; ++spot) {
    EXPECT_EQ(game::MarkerSpots().MarkerSpotLeft[spot], first.MarkerSpotLeft[spot]) << spot;
    EXPECT_EQ(game::MarkerSpots().MarkerSpotTop[spot], first.MarkerSpotTop[spot]) << spot;
  }
  // A new game draws its own.
  ResetGameScreen();
  // The picture has the smaller size again, so spots worked out anew from its width cannot match
  // those of the first drawing.
  GameScreen().SetRect("ParkImage", {0, 0, 10000, 7500});
  DisplayBallpark();
  EXPECT_NE(game::MarkerSpots().MarkerSpotLeft[2], first.MarkerSpotLeft[2]);
}

TEST_F(BallparkTest, ANeverSetLayoutEntryTakesTheDefaultLayout) {
  store::ParkLayoutTables& layouts = store::ParkLayouts();
  layouts.Loaded = true;
  layouts.ParkLayoutCount = 5;
  for (int p = 1; p <= 9; ++p) layouts.ParkLayoutTable[1].FielderLabelTop[p] = static_cast<std::uint8_t>(30 + p);
  layouts.ParkLayoutTable[5].PictureName.Set("Mine.jpg");
  layouts.ParkLayoutTable[5].FielderLabelTop[1] = 40;
  // The same top for positions 1 and 9 stands for an entry never set. Position 9 then takes the
  // default layout's 30 + 9 = 39, while the picture name already entered is kept.
  layouts.ParkLayoutTable[5].FielderLabelTop[9] = 40;
  DisplayBallpark();
  EXPECT_EQ(store::LayoutChoice().CurrentParkLayout, 5);
  EXPECT_EQ(layouts.ParkLayoutTable[5].FielderLabelTop[9], 39);
  EXPECT_EQ(layouts.ParkLayoutTable[5].PictureName.Str(), "Mine.jpg");
}

// Every frame round a fielder's, runner's, batter's or on-deck hitter's name
// takes the outline chosen as the player label border style, whichever the
// labels' width: "None" is a rectangle (drawn in its fill colour).
TEST_F(BallparkTest, EveryLabelFrameTakesTheOutlineChosenInThePreferences) {
  struct Case {
    int choice;
    FrameOutline outline;
  };
  // Choice 3 gives the rectangle as 0 does, and the repeated 1 shows that a redraw changes the
  // outline back.
  const Case cases[] = {{0, FrameOutline::Rectangle},
                        {1, FrameOutline::RoundedRectangle},
                        {2, FrameOutline::Oval},
                        {3, FrameOutline::Rectangle},
                        {1, FrameOutline::RoundedRectangle}};
  struct Frames {
    const char* name;
    int first, last;
  };
  constexpr Frames kFrames[] = {{"DlabShape", 1, 9}, {"RunnerLabelShape", 1, 3}, {"BatterLabelShape", 1, 4}};
  for (const Case& c : cases) {
    store::Setup().PlayerBorderStyleChoice = static_cast<std::uint8_t>(c.choice);
    DisplayBallpark();
    int framed = 0;
    for (const Frames& frames : kFrames) {
      for (int i = frames.first; i <= frames.last; ++i, ++framed) {
        EXPECT_EQ(GameScreen().Get(Item(frames.name, i)).Shape, c.outline) << c.choice << " " << Item(frames.name, i);
      }
    }
    // 9 + 3 + 4 frames, so the loops above did reach each of them.
    EXPECT_EQ(framed, 16);
  }
}

// A picture with no layout of its own leaves the park's spots at their
// placeholders, every fielder at one height: the default layout's spots
// are drawn instead. Each fielder's number box, name frame and label stand
// at his spot (its percentages of the picture, moved by the alignment), at
// either size of the picture and in either label layout.
TEST_F(BallparkTest, APictureWithoutALayoutOfItsOwnDrawsEachFielderAtTheDefaultLayoutsSpot) {
  store::ParkRecord& park = store::Parks(5);
  for (int p = 1; p <= 9; ++p) {
    park.FielderLabelLeft[p] = static_cast<std::uint8_t>(10 * p);
    park.FielderLabelTop[p] = 50;
  }
  constexpr std::uint8_t kLeft[10] = {0, 50, 50, 66, 58, 34, 42, 22, 50, 78};
  constexpr std::uint8_t kTop[10] = {0, 62, 88, 62, 50, 62, 50, 30, 20, 30};
  store::ParkLayoutTables& layouts = store::ParkLayouts();
  layouts.Loaded = true;
  layouts.ParkLayoutCount = 1;
  layouts.ParkLayoutTable[1].PictureName.Set("Park1.jpg");
  for (int p = 1; p <= 9; ++p) {
    layouts.ParkLayoutTable[1].FielderLabelLeft[p] = kLeft[p];
    layouts.ParkLayoutTable[1].FielderLabelTop[p] = kTop[p];
  }
  // The picture's name differs from the single layout's Park1.jpg, so it has no entry of its own
  // and the default's spots apply.
  store::Ballparks().ParkImageFile = "Generic.jpg";
  game::Game().Counts.CurrentBatter = 0;  // no batter: only the alignment moves them
  struct Size {
    double width, height;  // of the park picture, twips
  };
  // Both sizes are pixels times 15. Their proportions differ, so the two percentages must each be
  // taken of their own side of the picture.
  for (const Size size : {Size{1024 * 15, 768 * 15}, Size{1280 * 15, 1000 * 15}}) {
    for (int style : {0, 1}) {
      SCOPED_TRACE(std::to_string(size.width) + " wide, label layout " + std::to_string(style));
      store::Setup().FielderLabelStyle = static_cast<std::uint8_t>(style);
      GameScreen().SetRect("ParkImage", {0, 0, size.width, size.height});
      DisplayBallpark();
      const game::GameState& g = game::Game();
      for (int p = 1; p <= 9; ++p) {
        const TwipsRect box = Box(p);
        const TwipsRect frame = GameScreen().Get(Item("DlabShape", p)).Rect;
        const TwipsRect name = GameScreen().Get(Item("Dlab2", p)).Rect;
        const LabelOffset align = AlignmentOffset(g.Play.Calls.Infield, g.Play.Calls.Outfield, 0, p);
        const double c = store::Setup().DiamondSize == 1 ? 1.33 : 1;  // the layout's scale
        const double x = kLeft[p] / 100.0 * size.width + align.Right * c;
        // The box is centred on the spot's height and then lowered by 100. For the right fielder
        // at the first size, 30 per cent of 11520 is 3456; half the box's height comes off, then
        // 100 and his alignment are added.
        const double y = kTop[p] / 100.0 * size.height - box.Height / 2 + 100 + align.Down * c;
        // Label layout 0 puts the box's left edge 410 before the spot; layout 1 puts it half a box
        // past it.
        EXPECT_NEAR(box.Left, style == 1 ? x + box.Width / 2 : x - 410, 1e-6) << p;
        EXPECT_NEAR(box.Top, y, 1e-6) << p;
        EXPECT_NEAR(frame.Top, box.Top, 1e-6) << p;
        // In layout 1 the frame is centred 137 to the right of the box's left edge; in layout 0
        // the two left edges coincide.
        EXPECT_NEAR(frame.Left, style == 1 ? box.Left - frame.Width / 2 + 137 : box.Left, 1e-6) << p;
        EXPECT_NEAR(name.Left, frame.Left, 1e-6) << p;
      }
    }
  }
  // The default's spots are written into the park record itself, replacing the 50 set above.
  EXPECT_EQ(park.FielderLabelTop[9], 30);
}

}  // namespace
}  // namespace zephra::gamescreen
