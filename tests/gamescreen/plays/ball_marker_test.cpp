/*
 * Stages a play result and checks the tag DisplayBallMarker puts on the park picture: its text,
 * its colours, where it stands and whether it shows at all. Statistics, distances and preferences
 * are written to the game and store records before the tag is drawn. Drawing().BallMarkerShown
 * keeps a second tag from the same pitch, so tests that draw several in a loop clear it before
 * each one. The numbers in the tags come from season records or, in a playoff game, from playoff
 * lines.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/parts/game_start_snapshot.h"
#include "gamescreen/drawing_routines.h"
#include "platform/playback/waits.h"
#include "play_tags_fixture.h"
#include "support/draws/scripted_draws.h"

namespace zephra::gamescreen {
namespace {

using game::ResultCode;

class BallMarkerTest : public test::PlayTagsFixture {
 protected:
  void SetUp() override {
    PlayTagsFixture::SetUp();
    // With this choice on, the tags do not depend on the choices for single kinds of result.
    store::Setup().PostPlayPopupAllPlayResults = 1;
    game::Game().Play.HitLocation = 8;
  }
  static std::string Tag() { return GameScreen().Get("BallMarkerLabel").Caption; }
  static bool TagShown() { return GameScreen().Get("BallMarkerLabel").Visible; }
};

TEST_F(BallMarkerTest, BangWithoutASingleOrGrounderDrawsNothingAndLeavesTheTagFree) {
  for (ResultCode result : {ResultCode::FlyOut, ResultCode::Strikeout}) {
    Drawing().BallMarkerShown = false;
    Play(result, "BANG");
    DisplayBallMarker();
    EXPECT_FALSE(TagShown());
    // The flag stays clear, so a later result of the same pitch can still draw its tag.
    EXPECT_FALSE(Drawing().BallMarkerShown);
  }
  Play(ResultCode::Single, "BANG");
  DisplayBallMarker();
  EXPECT_EQ(Tag(), "  SAFE  ");
  const game::MarkerSpotTable& spots = game::MarkerSpots();
  EXPECT_GT(GameScreen().Get("BallMarkerLabel").Rect.Left, spots.MarkerSpotLeft[1] + 200);
  EXPECT_TRUE(Drawing().BallMarkerShown);
}

TEST_F(BallMarkerTest, HomeRunShowsItsCountAndADistanceBeyondTwoHundredFeet) {
  // The count is the sum of both records: 5 + 7 = 12.
  Batter().Batting(2, 1).HR = 5;
  Batter().Batting(2, 2).HR = 7;
  const struct {
    int Feet;
    bool Inside;
    const char* Tag;
  } cases[] = {{436, false, "HR #12\r436 Ft"}, {200, false, "HR #12"}, {380, true, "HR #12"}};
  // A distance of exactly 200 is left out, as the limit must be passed, and 380 is left out
  // because that home run stayed inside the park. The carriage return starts the tag's second
  // line.
  for (const auto& c : cases) {
    Drawing().BallMarkerShown = false;
    game::Game().Scoring.HitDistance = c.Feet;
    game::Game().Scoring.InsideParkHomeRun = c.Inside;
    Play(ResultCode::HomeRun, "HR");
    DisplayBallMarker();
    EXPECT_EQ(Tag(), c.Tag) << c.Feet;
    EXPECT_TRUE(TagShown());
  }
}

TEST_F(BallMarkerTest, ExhibitionTriplesKeepTheirCountDoublesAndHomeRunsLoseIt) {
  game::Game().GameType = game::GameKind::Exhibition;
  Batter().Batting(2, 1).Triples = 7;
  // A count that is not zero, so "2B" without a number shows that it was withheld and not merely
  // missing.
  Batter().Batting(2, 1).Doubles = 20;
  const struct {
    ResultCode Result;
    const char* Caption;
    int Feet;
    const char* Tag;
  } cases[] = {{ResultCode::Triple, "T", 0, "  3B #7  "},
               {ResultCode::Double, "D", 0, "  2B  "},
               {ResultCode::HomeRun, "HR", 0, "HR"},
               // Without its count a home run still tells how far it went.
               {ResultCode::HomeRun, "HR", 436, "HR\r436 Ft"}};
  for (const auto& c : cases) {
    Drawing().BallMarkerShown = false;
    game::Game().Scoring.HitDistance = c.Feet;
    Play(c.Result, c.Caption);
    DisplayBallMarker();
    EXPECT_EQ(Tag(), c.Tag);
  }
}

// The tag of a home run is lifted a fixed distance above the fence; on a
// picture whose fence runs close to its top it stays on the picture.
TEST_F(BallMarkerTest, AHomeRunOverAFenceNearThePicturesTopStillShowsItsTag) {
  // The picture begins at 400 and the fence top is set to 500 below, which leaves only 100 units
  // of picture above the fence.
  GameScreen().SetRect("ParkImage", {0, 400, 9000, 7000});
  for (int at : {8, 9, 70}) {
    SCOPED_TRACE(at);
    game::Game().Play.HitLocation = at;
    // The whole range is filled, so the fence is equally high at each of the locations tried.
    for (int code = 1; code <= 90; ++code) {
      Drawing().FenceBottomTop[code] = 600;
      Drawing().FenceTopTop[code] = 500;
    }
    Drawing().BallMarkerShown = false;
    Play(ResultCode::HomeRun, "HR");
    DisplayBallMarker();
    EXPECT_TRUE(TagShown());
    // The tag's top edge must lie at least 60 units below the picture's own.
    EXPECT_GE(GameScreen().Get("BallMarkerLabel").Rect.Top, 400 + 60);
  }
}

TEST_F(BallMarkerTest, PlacementJitterTakesNoDrawOfTheGame) {
  Play(ResultCode::HomeRun, "HR");
  game::Game().Scoring.HitDistance = 470;
  {
    // Nothing is scripted, and the scope covers only the display. Jitter taken from the game's own
    // draws would shift the random sequence and so change later plays.
    test::ScriptedDraws none;
    DisplayBallMarker();
  }
  EXPECT_TRUE(TagShown());
}

TEST_F(BallMarkerTest, OnlyOneTagAPitch) {
  Play(ResultCode::Strikeout, "K");
  DisplayBallMarker();
  const std::string first = Tag();
  // BallMarkerShown is not cleared between the two plays, so the walk finds it set and the
  // strikeout's tag stays.
  Play(ResultCode::Walk, "W");
  DisplayBallMarker();
  EXPECT_EQ(Tag(), first);
}

TEST_F(BallMarkerTest, TheUsersChoicesHideKinds) {
  store::SetupRecord& prefs = store::Setup();
  // The general choice would show these kinds anyway, so it is turned off to let the single
  // choices decide.
  prefs.PostPlayPopupAllPlayResults = 0;
  Pitcher().Against(3, 1).K = 4;
  const struct {
    ResultCode Result;
    const char* Caption;
    // Points into the live setup record, so the loop can switch just the preference that belongs
    // to the row.
    std::uint8_t* Choice;
    const char* Tag;
  } cases[] = {
      {ResultCode::Single, "S", &prefs.PostPlayPopupAllHits, "  1B  "},
      {ResultCode::Strikeout, "K", &prefs.PostPlayPopupStrikeouts, "  K #4  "},
      {ResultCode::Ball, "BALL", &prefs.PostPlayPopupBallStrike, "  BALL  "},
  };
  for (const auto& c : cases) {
    for (int chosen = 0; chosen <= 1; ++chosen) {
      *c.Choice = static_cast<std::uint8_t>(chosen);
      Drawing().BallMarkerShown = false;
      // A tag drawn for the previous row would otherwise still be visible and fail the check for a
      // hidden one.
      GameScreen().SetVisible("BallMarkerLabel", false);
      Play(c.Result, c.Caption);
      DisplayBallMarker();
      EXPECT_EQ(TagShown(), chosen == 1) << c.Caption;
      if (chosen == 1) {
        EXPECT_EQ(Tag(), c.Tag);
      }
      // A tag hidden by choice still uses up the pitch, unlike the undrawn "BANG", which leaves
      // the flag clear.
      EXPECT_TRUE(Drawing().BallMarkerShown);
    }
  }
}

TEST_F(BallMarkerTest, ErrorsNameTheFieldersSeasonErrors) {
  game::Game().Counts.Fielders(kFielding, 6) = 12;
  store::Sides().SidePlayers(kFielding, 12).Fielding(6, 2).E = 9;
  game::Game().Play.FielderPosition = 6;
  Play(ResultCode::GroundBallError, "GBE");
  DisplayBallMarker();
  EXPECT_EQ(Tag(), "  ERROR #9  ");
  // The fielder is found through the lineup: position 6 leads to slot 12, whose errors the tag
  // shows.
  EXPECT_EQ(game::Game().Play.ErrorFielderSlot, 12);
  EXPECT_EQ(GameScreen().Get("BallMarkerShape").Back, kRed);
}

TEST_F(BallMarkerTest, APlayoffGamesTagsCountItsPlayoffLines) {
  game::Game().PlayoffGame = true;
  // Stat sets 2 and 3 still hold the season; a playoff game credits only the playoff lines.
  Pitcher().Against(3, 1).K = 4;
  Pitcher().Against(3, 1).BB = 3;
  store::BattingStatLine& against = store::Sides().SidePlayoffStats(kFielding, kPitcher).PlayoffAgainst[1];
  against.K = 9;
  against.BB = 5;
  // The tag shows what was added since the game began: 9 - 7 = 2 strikeouts and 5 - 4 = 1 walk.
  // The season's 4 and 3 would give other tags, so a wrong source is noticed.
  store::BattingStatLine& atStart = game::GameStart().PlayoffAgainstAtGameStart(kFielding, kPitcher)[1];
  atStart.K = 7;
  atStart.BB = 4;
  game::Game().Counts.Fielders(kFielding, 6) = 12;
  store::Sides().SidePlayers(kFielding, 12).Fielding(6, 2).E = 9;
  // Playoff errors are shown as they stand, with nothing taken off; the season's 9 for the same
  // fielder must not appear.
  store::Sides().SidePlayoffStats(kFielding, 12).PlayoffFielding[6].E = 3;
  game::Game().Play.FielderPosition = 6;
  const struct {
    ResultCode Result;
    const char* Caption;
    const char* Tag;
  } cases[] = {
      {ResultCode::Strikeout, "K", "  K #2  "},
      {ResultCode::Walk, "W", "  BB #1  "},
      {ResultCode::GroundBallError, "GBE", "  ERROR #3  "},
  };
  for (const auto& c : cases) {
    Drawing().BallMarkerShown = false;
    // Cleared with the shown flag, so that no slot is carried over from the row before.
    game::Game().Play.ErrorFielderSlot = 0;
    Play(c.Result, c.Caption);
    DisplayBallMarker();
    EXPECT_EQ(Tag(), c.Tag) << c.Caption;
  }
}

TEST_F(BallMarkerTest, HitsWearTheBattingClubsColours) {
  store::Teams(41).HomeForeColor = 0x112233;
  store::Teams(41).HomeBackColor = 0x445566;
  Play(ResultCode::Single, "S");
  DisplayBallMarker();
  // The club's two colours go to different controls: the fore colour to the label, the back colour
  // to the shape.
  EXPECT_EQ(GameScreen().Get("BallMarkerLabel").Fore, 0x112233);
  EXPECT_EQ(GameScreen().Get("BallMarkerShape").Back, 0x445566);
}

TEST_F(BallMarkerTest, TheHalfInningsLastOutHoldsTheScreen) {
  // The waiter's total is not reset here, so only its growth during the display is measured.
  const double before = platform::DefaultWaiter().SecondsAsked;
  game::Game().Counts.Outs = 3;
  Play(ResultCode::FlyOut, "FO");
  DisplayBallMarker();
  EXPECT_NEAR(platform::DefaultWaiter().SecondsAsked - before, 0.75, 1e-9);
}

TEST_F(BallMarkerTest, ASpotOffThePictureShowsNoTagButCountsAsShown) {
  game::Game().Play.HitLocation = 33;
  Play(ResultCode::Single, "S");
  DisplayBallMarker();
  EXPECT_FALSE(TagShown());
  // The pitch counts as having had its tag although nothing is seen, so a later result in it draws
  // none.
  EXPECT_TRUE(Drawing().BallMarkerShown);
}

}  // namespace
}  // namespace zephra::gamescreen
