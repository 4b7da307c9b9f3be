/*
 * Checks the pictures, captions and layout of the frame shown before a game. PreGamePitcherPicture
 * settles on a photo or a generic figure, PreGamePitcherCaption writes name, record and earned run
 * average, ShowPreGamePitcher puts both on the screen, and PlacePreGameFrame arranges the weather
 * picture and logos around them. All of them work on the shared screen table, which is cleared
 * before and after each test. For a full layout the order is size, both pitchers, then placement.
 */
#include "gamescreen/presentation/narrator/pre_game_pictures.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "game/state.h"
#include "gamescreen/photos/generic_pictures.h"
#include "gamescreen/screen_table.h"
#include "store/setup/folders_state.h"
#include "store/state/sides.h"
#include "store/state/state.h"
#include "support/files/raw_file.h"
#include "support/fixtures/store_test.h"

namespace zephra::gamescreen {
namespace {

// The visitors' starter in slot 1, the photo folder holding "AB.GIF" (a
// picture's length) and "TINY.JPG" (10 bytes).
class PreGamePicturesTest : public test::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    GameScreen().Clear();
    store::Folders().PhotoFolder = folder_.Path();
    // At 200 bytes the file is long enough to pass as a photo, while the one of 10 bytes below is
    // not.
    test::WriteRaw(folder_.Path() / "AB.GIF", std::string(200, 'g'));
    test::WriteRaw(folder_.Path() / "TINY.JPG", std::string(10, 'j'));
    // Long enough and really there, so when it is refused the reason is the name and not the file.
    test::WriteRaw(folder_.Path() / "Ann_.JPG", std::string(200, 'j'));
    store::Sides().SideTeam[1] = 1;
    game::Game().Counts.Fielders(1, 1) = 1;
    store::PlayerRecord& p = Pitcher();
    p.FirstName.Set("Al");
    p.LastName.Set("Visit");
    // Decides which generic pitcher stands in when there is no usable photo.
    p.Throws.Set("R");
  }
  void TearDown() override {
    GameScreen().Clear();
    StoreTest::TearDown();
  }
  // Returns the live record, so a test can change the photo or the throwing hand between calls.
  static store::PlayerRecord& Pitcher() { return store::Sides().SidePlayers(1, 1); }
};

// Two ways to fail are kept apart: a name that cannot be used gives the generic picture, while a
// usable name whose file is too short gives an empty file name with Generic false.
TEST_F(PreGamePicturesTest, APhotoIsShownOnlyUnderAnUsableNameElseTheGenericPitcher) {
  const std::string right = GenericPictureFile(GenericPicture::PitcherRight);
  struct Case {
    const char* photo;
    std::string file;
    bool generic;
  };
  const Case cases[] = {
      {"AB.GIF", (folder_.Path() / "AB.GIF").string(), false},
      {"B.GIF", right, true},          // five characters
      {"Ann_.JPG", right, true},       // an underscore before the extension
      {"AB.TXT", right, true},
      {"MISSING.JPG", right, true},
      {"../AB.GIF", right, true},      // never outside the photo folder
      {"TINY.JPG", "", false},         // too short to be a photo: an empty picture
  };
  for (const Case& c : cases) {
    Pitcher().PhotoFile.Set(c.photo);
    const PreGamePicture picture = PreGamePitcherPicture(1);
    EXPECT_EQ(picture.File, c.file) << c.photo;
    EXPECT_EQ(picture.Generic, c.generic) << c.photo;
  }
  // No photo name at all also leads to the generic figure, now the left-handed one.
  Pitcher().PhotoFile.Set("");
  Pitcher().Throws.Set("L");
  EXPECT_EQ(PreGamePitcherPicture(1).File, GenericPictureFile(GenericPicture::PitcherLeft));
}

TEST_F(PreGamePicturesTest, TheLabelShowsTheReplayRecordOnceHeHasPitchedInIt) {
  store::PitchingStatLine& real = Pitcher().Pitching[1];
  real.G = 30;
  real.W = 15;
  real.L = 9;
  real.ER = 60;
  real.Outs = 600;
  // The average is 60 x 27 / 600 = 2.70. The lines of a caption are separated by carriage returns.
  EXPECT_EQ(PreGamePitcherCaption(1), "Al Visit\r15-9\r2.70");
  store::PitchingStatLine& replay = Pitcher().Pitching[2];
  // A single game in the replay is enough to switch the whole caption over, even though the real
  // record is far longer: 1 x 27 / 27 = 1.00.
  replay.G = 1;
  replay.W = 1;
  replay.ER = 1;
  replay.Outs = 27;
  EXPECT_EQ(PreGamePitcherCaption(1), "Al Visit\r1-0\r1.00");
}

TEST_F(PreGamePicturesTest, AGenericPitcherIsHalfAgainAsHighAsWideAndADomeHasNoWeatherPicture) {
  ScreenTable& t = GameScreen();
  t.SetRect("PregameText", {100, 100, 3000, 600});
  t.SetRect("PreGamePitcherImage(1)", {0, 0, 400, 300});
  t.SetRect("PreGamePitcherLabel(1)", {0, 0, 800, 300});
  ShowPreGamePitcher(1);
  const ControlEntry& image = t.Get("PreGamePitcherImage(1)");
  // The text ends at 100 + 600 = 700 and the picture starts 100 below that. Its height goes from
  // 300 to 1.5 x 400 = 600, while the width is kept.
  EXPECT_EQ(image.Rect.Top, 800);
  EXPECT_EQ(image.Rect.Height, 600);
  EXPECT_TRUE(image.Visible);
  EXPECT_EQ(t.Get("PreGamePitcherLabel(1)").Caption, PreGamePitcherCaption(1));

  t.SetRect("PlayBallWeatherImage", {0, 0, 100, 250});
  // The logo at TeamImage(3) follows the visibility of TeamImage(1), so hiding the one must hide
  // the other.
  t.SetVisible("TeamImage(1)", false);
  for (const char* precipitation : {"None", "Dome"}) {
    game::Game().Weather.Precipitation = std::string_view(precipitation);
    PlacePreGameFrame();
    EXPECT_EQ(t.Get("PlayBallWeatherImage").Visible, std::string(precipitation) == "None") << precipitation;
  }
  // The width of 100 is raised to the height of 250, which makes the weather picture square.
  EXPECT_EQ(t.Get("PlayBallWeatherImage").Rect.Width, 250);
  EXPECT_FALSE(t.Get("TeamImage(3)").Visible) << "no logo under a pitcher whose team logo is hidden";
  // The middle of the text is at 100 + 1500 = 1600, and the first pitcher stands 1.1 picture
  // widths to its left: 1600 - 440 = 1160.
  EXPECT_EQ(t.Get("PreGamePitcherImage(1)").Rect.Left, 100 + 1500 - 1.1 * 400);
}

// At any window's shape the frame stands whole inside the window, and once
// both pitchers are placed every control lies inside it, clear of the others.
TEST_F(PreGamePicturesTest, TheFrameFitsTheWindowAndItsControlsLieApart) {
  store::Sides().SideTeam[2] = 2;
  game::Game().Counts.Fielders(2, 1) = 1;
  store::Sides().SidePlayers(2, 1).Throws.Set("L");
  ScreenTable& t = GameScreen();
  const char* const names[] = {"PregameText", "PregameCommand", "PreGamePitcherLabel(1)", "PreGamePitcherLabel(2)",
                               "PreGamePitcherImage(1)", "PreGamePitcherImage(2)", "TeamImage(3)", "TeamImage(4)",
                               "PlayBallWeatherImage"};
  // The comparisons are strict, so two controls that just share an edge do not count as
  // overlapping.
  const auto overlap = [](const TwipsRect& a, const TwipsRect& b) {
    return a.Left < b.Right() && b.Left < a.Right() && a.Top < b.Bottom() && b.Top < a.Bottom();
  };
  // Two ordinary shapes, then a very wide and a very tall window, so that either the height or the
  // width is what limits the frame.
  const TwipsRect windows[] = {{0, 0, 18000, 11700}, {0, 0, 15360, 11145}, {0, 0, 24000, 7000}, {0, 0, 9000, 15000}};
  for (const TwipsRect& window : windows) {
    SCOPED_TRACE(std::to_string(window.Width) + "x" + std::to_string(window.Height));
    // Comes first in each round, because the pitchers and the placement that follow build on the
    // sizes it sets for this window.
    SizePreGameFrame(window.Width, window.Height);
    for (int side = 1; side <= 2; ++side) {
      t.SetVisible("TeamImage(" + std::to_string(side) + ")", true);
      ShowPreGamePitcher(side);
    }
    // Runs after both pitchers are shown, since it arranges things around their pictures, whose
    // height may have changed.
    PlacePreGameFrame();
    const TwipsRect frame = t.Get("PregameFrame").Rect;
    EXPECT_GE(frame.Left, 0);
    EXPECT_GE(frame.Top, 0);
    EXPECT_LE(frame.Right(), window.Width);
    EXPECT_LE(frame.Bottom(), window.Height);
    EXPECT_NEAR(frame.Left + frame.Width / 2, window.Width / 2, 1) << "centred";
    for (std::size_t i = 0; i < std::size(names); ++i) {
      const TwipsRect r = t.Get(names[i]).Rect;
      EXPECT_TRUE(r.Width > 0 && r.Height > 0) << names[i];
      // The controls' positions are measured from the frame's own corner, hence the comparison
      // with 0 and the frame's width and height and not with its place in the window.
      EXPECT_TRUE(r.Left >= 0 && r.Top >= 0 && r.Right() <= frame.Width && r.Bottom() <= frame.Height)
          << names[i] << " lies outside the frame";
      // Comparing with earlier names alone tests each pair once and keeps a control from being
      // compared with itself.
      for (std::size_t j = 0; j < i; ++j) {
        EXPECT_FALSE(overlap(r, t.Get(names[j]).Rect)) << names[i] << " overlaps " << names[j];
      }
    }
    EXPECT_NEAR(t.Get("PreGamePitcherImage(2)").Rect.Height, 1.5 * t.Get("PreGamePitcherImage(2)").Rect.Width, 1e-6)
        << "the generic left-hander";
  }
}

}  // namespace
}  // namespace zephra::gamescreen
