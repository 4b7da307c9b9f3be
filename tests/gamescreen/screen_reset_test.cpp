/*
 * Exercises park picture loading and the whole-screen reset through shared state. The fixture
 * clears the screen state and reloads the setup before a test runs; the test then dirties the
 * screen table, the ballpark record or the substitution state and calls LoadParkImage or
 * ResetGameScreen. Results are read back from the same shared objects, so anything a reset forgets
 * shows up as a leftover value.
 */
#include "gamescreen/screen_reset.h"

#include <gtest/gtest.h>

#include <string>

#include "gamescreen/game_screen_entry.h"
#include "gamescreen/screen_state.h"
#include "gamescreen/screen_table.h"
#include "gamescreen/substitutions/substitution_state.h"
#include "store/eras_parks/park_tables.h"
#include "store/setup/folders_state.h"
#include "store/setup/setup_file.h"
#include "store/setup/setup_state.h"
#include "support/fixtures/data_tree_test.h"
#include "support/files/raw_file.h"

namespace zephra::gamescreen {
namespace {

class ScreenResetTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    ResetScreenState();
    store::LoadSetupFile();
    // Set after the setup file is loaded, since loading could replace a name set earlier.
    store::Setup().DefaultParkPhoto.Set("Default.jpg");
  }

  // Fills the file with the letter p, so its length is what the tests vary, and returns the full
  // path, the form in which the table holds a loaded picture.
  static std::string Picture(const std::string& name, std::size_t bytes) {
    const std::filesystem::path path = store::Folders().BallparkFolder / name;
    test::WriteRaw(path, std::string(bytes, 'p'));
    return path.string();
  }
};

TEST_F(ScreenResetTest, ShortOrMissingParkPicturesGiveWayToTheDefault) {
  const std::string fallback = Picture("Default.jpg", 400);
  struct Case {
    const char* name;
    int bytes;  // -1: no such file
    bool loaded;
  };
  // The limit lies between 49 bytes, refused, and 50, accepted. The last two rows write no file:
  // "../Default.jpg" points one folder above the Default.jpg written here, so it counts as missing
  // too.
  for (const Case c : {Case{"Park49.jpg", 49, false}, Case{"Park50.jpg", 50, true}, Case{"Gone.jpg", -1, false},
                       Case{"../Default.jpg", -1, false}}) {
    std::string path;
    if (c.bytes >= 0) path = Picture(c.name, static_cast<std::size_t>(c.bytes));
    store::Ballparks().ParkImageFile = c.name;
    LoadParkImage();
    // The fallback also rewrites the file name in the ballpark record, not just the picture on
    // screen.
    EXPECT_EQ(store::Ballparks().ParkImageFile, c.loaded ? c.name : "Default.jpg") << c.name;
    EXPECT_EQ(GameScreen().Get("ParkImage").Picture, c.loaded ? path : fallback) << c.name;
  }
}

TEST_F(ScreenResetTest, WithoutADefaultPhotoTheBackgroundShows) {
  Picture("Park10.jpg", 10);
  store::Ballparks().ParkImageFile = "Park10.jpg";
  // Neither the 10-byte picture nor a default can be used, so this earlier picture has to be
  // cleared rather than left standing.
  GameScreen().SetPicture("ParkImage", "old.jpg");
  LoadParkImage();
  EXPECT_EQ(GameScreen().Get("ParkImage").Picture, "");
}

TEST_F(ScreenResetTest, ResetHidesTheLastGameAndThePictureCoversTheWindow) {
  ScreenTable& t = GameScreen();
  // Must be set before the reset, which stretches the park picture from 0,0 to these sizes.
  Screen().WindowWidth = 18000;
  Screen().WindowHeight = 9000;
  const char* shown[] = {"PlayCallPicture", "PbpPicture", "TeamBox(1)", "ScorePicture", "SpectatorPauseCommand",
                         "FielderImage(4)", "Dlab2(9)", "RunnerLabelPicture(3)", "BatterLabel(2)", "PregameFrame"};
  // Shown first, so that the checks after the reset prove it hid them and not that they were
  // hidden from the start.
  for (const char* name : shown) t.SetVisible(name, true);
  t.SetCaption("PregameText", "Welcome");
  ResetGameScreen();
  for (const char* name : shown) EXPECT_FALSE(t.Get(name).Visible) << name;
  EXPECT_EQ(t.Get("ParkImage").Rect, (TwipsRect{0, 0, 18000, 9000}));
  EXPECT_EQ(t.Get("BBPLAYGAME").Caption, "Zephra Baseball");
  EXPECT_EQ(t.Get("PregameText").Caption, "");
  EXPECT_EQ(t.Get("TickerOnOffLabel").Caption, " Ticker ");
}

TEST_F(ScreenResetTest, ANewGameKeepsNoSnapshotOrReliefQuestionOfTheLastOne) {
  SubstitutionState& subs = Substitutions();
  // Values other than zero, false or empty, so that each field's return to its blank state is
  // visible below.
  subs.Snapshot.Side = 2;
  subs.Snapshot.BattingOrder[1] = 7;
  subs.ReliefCandidateSlot = 14;
  subs.ReliefConfirmed = true;
  subs.ScratchText = "Bring in the left-hander?";
  ResetGameScreen();
  EXPECT_EQ(Substitutions().Snapshot.Side, 0);
  EXPECT_EQ(Substitutions().Snapshot.BattingOrder[1], 0);
  EXPECT_EQ(Substitutions().ReliefCandidateSlot, 0);
  EXPECT_FALSE(Substitutions().ReliefConfirmed);
  EXPECT_EQ(Substitutions().ScratchText, "");
}

}  // namespace
}  // namespace zephra::gamescreen
