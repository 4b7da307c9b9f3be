/*
 * Checks the rules that work on stored preferences: range repair, readable colours, chalkboard
 * limits, sample captions, side managers and the reset. Most tests write fields of the shared
 * setup record or game state, call a rule that takes no record, and read the result back through
 * the same reference. The colour test is different and passes a record of its own. Steps inside a
 * test often build on what the step before left behind, so their order matters.
 */
#include "gamescreen/preferences/preference_rules.h"

#include <gtest/gtest.h>

#include "game/run_flags.h"
#include "game/state.h"
#include "store/league/league_tables.h"
#include "store/setup/folders_state.h"
#include "store/setup/setup_file.h"
#include "store/setup/setup_state.h"
#include "support/fixtures/data_tree_test.h"
#include "support/files/raw_file.h"

namespace zephra::gamescreen {
namespace {


class PreferenceRulesTest : public test::DataTreeTest {
 protected:
  // The base fixture has to be set up first; the setup file is then loaded on top of it, so each
  // test begins with a loaded record.
  void SetUp() override {
    DataTreeTest::SetUp();
    store::LoadSetupFile();
  }
};

TEST_F(PreferenceRulesTest, OutOfRangeChoicesAreRepairedAsTheWindowOpens) {
  store::SetupRecord& r = store::Setup();
  // Several of these lie just past the limit: 200 and 20 are kept further down, while 201 and 21
  // are not. A bad value goes to the field's own default and not to the nearest limit, so 201
  // becomes 30 and 21 becomes 5.
  r.ChalkBoardScale = 201;
  r.PlaySpeed = 21;
  r.FontChoice = 5;
  r.PlayByPlayFontSize = 0;
  r.HomeRunHitOff = 2;
  r.StolenBasesOff = 2;
  r.HomeRunsAllowed = 2;
  r.LineupChangeMessages = 3;
  r.HomeRunFireworks = -1;
  // With 2 passed to the repair, choice 2 is reset and choice 1 is kept, as fits a zero-based
  // choice among two voices.
  r.VoiceChoice = 2;
  // Both pairs hold equal colours, which would hide the text. The play-by-play pair is repaired to
  // 0 on 16777215 (0xFFFFFF), the scoreboard pair to the reverse.
  r.PlayByPlayTextColor = 255;
  r.PlayByPlayBackColor = 255;
  r.ScoreboardTextColor = 7;
  r.ScoreboardBackColor = 7;
  RepairPreferenceRanges(2);
  EXPECT_EQ(r.ChalkBoardScale, 30);
  EXPECT_EQ(r.PlaySpeed, 5);
  EXPECT_EQ(r.FontChoice, 0);
  EXPECT_EQ(r.PlayByPlayFontSize, 5);
  EXPECT_EQ(r.HomeRunHitOff, 0);
  EXPECT_EQ(r.StolenBasesOff, 0);
  // Not every default is 0: this field and LineupChangeMessages both fall back to 1.
  EXPECT_EQ(r.HomeRunsAllowed, 1);
  EXPECT_EQ(r.LineupChangeMessages, 1);
  EXPECT_EQ(r.HomeRunFireworks, 0);
  EXPECT_EQ(r.VoiceChoice, 0);
  EXPECT_EQ(r.PlayByPlayTextColor, 0);
  EXPECT_EQ(r.PlayByPlayBackColor, 16777215);
  EXPECT_EQ(r.ScoreboardTextColor, 16777215);
  EXPECT_EQ(r.ScoreboardBackColor, 0);

  // Values in range stay.
  r.ChalkBoardScale = 200;
  r.PlaySpeed = 20;
  r.VoiceChoice = 1;
  // The second pass starts from what the first one left, so the background is already white here
  // and only the negative text colour needs repair.
  r.PlayByPlayTextColor = -5;
  RepairPreferenceRanges(2);
  EXPECT_EQ(r.ChalkBoardScale, 200);
  EXPECT_EQ(r.PlaySpeed, 20);
  EXPECT_EQ(r.VoiceChoice, 1);
  EXPECT_EQ(r.PlayByPlayTextColor, 0);
}

// The play-by-play lines are never drawn in their own background colour:
// the stored pair shows unless it cannot be read.
TEST_F(PreferenceRulesTest, PlayByPlayLinesShowInReadableColours) {
  struct Case {
    std::int32_t text, back, shownText, shownBack;
  };
  constexpr std::int32_t kWhite = 0xFFFFFF;
  // The pair is judged and replaced as a whole. A usable pair passes unchanged; equal colours, or
  // a negative value on either side, give black on white even when the other colour was usable, as
  // 0xFFFF00 is in the fourth row.
  for (const Case& k : {Case{0x0000FF, 0xFFFF00, 0x0000FF, 0xFFFF00}, Case{0, 0, 0, kWhite},
                        Case{0x00FF00, 0x00FF00, 0, kWhite}, Case{-1, 0xFFFF00, 0, kWhite}, Case{0, -1, 0, kWhite}}) {
    store::SetupRecord r;
    r.PlayByPlayTextColor = k.text;
    r.PlayByPlayBackColor = k.back;
    const LineColors shown = PlayByPlayColors(r);
    EXPECT_EQ(shown.Text, k.shownText) << k.text << " on " << k.back;
    EXPECT_EQ(shown.Back, k.shownBack) << k.text << " on " << k.back;
  }
}

TEST_F(PreferenceRulesTest, ChalkboardAllowsTwoPartsAndOneShape) {
  struct Case {
    int position, initials, rating, uniform, circle, square;
    bool over;
  };
  // Parts and shapes are limited separately. The first row has three marks in total, two parts and
  // a circle, and still passes; three parts are too many, and so are two shapes with no part at
  // all.
  const Case cases[] = {
      {1, 1, 0, 0, 1, 0, false}, {1, 1, 1, 0, 0, 0, true}, {0, 1, 1, 1, 0, 0, true},
      {0, 0, 0, 0, 1, 1, true},  {0, 0, 1, 0, 0, 1, false}, {1, 1, 1, 1, 0, 0, true},
  };
  store::SetupRecord& r = store::Setup();
  for (const Case& c : cases) {
    // All six flags are written for each row, so nothing carries over from the row before.
    r.ChalkBoardIconPosition = static_cast<std::uint8_t>(c.position);
    r.ChalkBoardIconInitials = static_cast<std::uint8_t>(c.initials);
    r.ChalkBoardIconRating = static_cast<std::uint8_t>(c.rating);
    r.ChalkBoardIconUniformNumber = static_cast<std::uint8_t>(c.uniform);
    r.ChalkBoardIconCircle = static_cast<std::uint8_t>(c.circle);
    r.ChalkBoardIconSquare = static_cast<std::uint8_t>(c.square);
    // The message runs the flags together, so the second row reports itself as 111000.
    EXPECT_EQ(ChalkboardIconsOverLimit(), c.over)
        << c.position << c.initials << c.rating << c.uniform << c.circle << c.square;
  }
}

// Brackets the threshold: 3 stays quiet, 4 shows the note, and 6 shows that it stays on above
// that.
TEST_F(PreferenceRulesTest, BattingLineNoteShowsFromFourBoxes) {
  EXPECT_FALSE(TooManyBattingCategories(3));
  EXPECT_TRUE(TooManyBattingCategories(4));
  EXPECT_TRUE(TooManyBattingCategories(6));
}

TEST_F(PreferenceRulesTest, ScreenNameReadsAsDefaultInAnyCase) {
  // Case and outer spaces are ignored, but the whole name has to match: "MyName2" is not taken for
  // the default.
  EXPECT_TRUE(IsDefaultScreenName("myname "));
  EXPECT_TRUE(IsDefaultScreenName(" MYNAME"));
  EXPECT_FALSE(IsDefaultScreenName("MyName2"));
  EXPECT_FALSE(IsDefaultScreenName(""));
  EXPECT_EQ(ScreenNameToStore("  Casey  "), "Casey");
  // Storing trims the ends and then keeps at most 20 characters, so the 26 letters stop at T.
  EXPECT_EQ(ScreenNameToStore("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), "ABCDEFGHIJKLMNOPQRST");
}

TEST_F(PreferenceRulesTest, SamplesNameTheChosenParts) {
  store::SetupRecord& r = store::Setup();
  r.FieldersLabelPosition = 1;
  r.FieldersLabelLastName = 1;
  r.FieldersLabelFieldingRange = 0;
  r.FieldersLabelFieldingPct = 1;
  r.FieldersLabelThrowingArm = 1;
  r.FieldersLabelUniformNumber = 0;
  // The spaces are part of the expected text. Range and uniform number are switched off and leave
  // no placeholder behind.
  EXPECT_EQ(SampleFielderCaption(), " SS Smith  .985  a10 ");
  r.FontChoice = 3;
  EXPECT_EQ(SampleFielderPoints(), 12);

  r.PlayerPhotoBatter = 1;
  r.PlayerPhotoPitcher = 0;
  r.PlayerPhotoFielders = 1;
  r.PlayerPhotoBaseRunners = 0;
  // Each chosen part adds a line with its own newline, also after the last one. With none chosen,
  // a fixed text without a closing newline takes its place.
  EXPECT_EQ(SamplePhotoCaption(), "Batter\nFielders\n");
  r.PlayerPhotoBatter = 0;
  r.PlayerPhotoFielders = 0;
  EXPECT_EQ(SamplePhotoCaption(), "Photo Icons:\nNone");

  r.ChalkBoardIconPosition = 1;
  r.ChalkBoardIconInitials = 0;
  r.ChalkBoardIconRating = 1;
  r.ChalkBoardIconUniformNumber = 0;
  EXPECT_EQ(SampleChalkboardCaption(), "SS-10");
}

TEST_F(PreferenceRulesTest, TwoComputerManagersOpenAsHumanOutsideAnAutoplayFirstPitch) {
  game::GameState& g = game::Game();
  g.GameInProgress = true;
  g.SideManagerType[1] = game::ManagerType::Computer;
  g.SideManagerType[2] = game::ManagerType::Computer;
  PrepareSideManagers();
  EXPECT_EQ(g.SideManagerType[1], game::ManagerType::Human);
  EXPECT_EQ(g.SideManagerType[2], game::ManagerType::Human);

  // One computer side stays.
  g.SideManagerType[2] = game::ManagerType::Computer;
  PrepareSideManagers();
  EXPECT_EQ(g.SideManagerType[2], game::ManagerType::Computer);

  // At the first pitch of a game played from the schedule, its marks win.
  store::LeagueTables& league = store::League();
  // Schedule entries are used from 1. The entry, the current game number and the autoplay flag are
  // all set before the call, because the exception concerns a scheduled game under autoplay.
  league.ScheduleCount = 1;
  league.Schedule[1].ManagerType[1].Set("C");
  league.Schedule[1].ManagerType[2].Set("C");
  g.CurrentScheduleGame = 1;
  game::Run().AutoPlayActive = true;
  g.SideManagerType[1] = game::ManagerType::Computer;
  PrepareSideManagers();
  EXPECT_EQ(g.SideManagerType[1], game::ManagerType::Computer);
  EXPECT_EQ(g.SideManagerType[2], game::ManagerType::Computer);

  // Past the first out it does not.
  g.Counts.Outs = 1;
  PrepareSideManagers();
  EXPECT_EQ(g.SideManagerType[1], game::ManagerType::Human);
}

TEST_F(PreferenceRulesTest, ResettingGamePreferencesKeepsOtherWindowsSettings) {
  store::SetupRecord& r = store::Setup();
  // Taken by value, so the later check compares with the folder as it was before the reset.
  const auto leagueFolder = store::Folders().LeagueFolder;
  // Each value differs from what is expected after the reset, or could not be there by default, so
  // a field that was wrongly kept or wrongly cleared shows.
  r.ScoreboardChoice = 0;
  r.ChalkBoardIconSquare = 1;
  r.ReportTextColor1 = 255;
  r.ScreenName.Set("Casey");
  r.EncyclopediaNames[1].Set("Dead Ball Era");
  r.LeaderReportNames[0].Set("Mine");
  r.LeadersBatChoice = 9;
  ASSERT_EQ(ResetGamePreferences(), PreferencesReset::Saved);
  EXPECT_EQ(r.ScoreboardChoice, 2);
  EXPECT_EQ(r.ChalkBoardIconSquare, 0);
  EXPECT_EQ(r.ReportTextColor1, 0);
  EXPECT_EQ(r.ScreenName.Str(), "MyName");
  EXPECT_EQ(r.EncyclopediaNames[1].Str(), "Dead Ball Era");
  EXPECT_EQ(r.LeaderReportNames[0].Str(), "Mine");
  EXPECT_EQ(r.LeadersBatChoice, 9);
  EXPECT_EQ(store::Folders().LeagueFolder, leagueFolder);
  // Reads the file itself, since the checks on r would pass even if the reset had changed only
  // memory. The offset is fixed, so a change to the file layout ahead of it breaks the next line
  // even when the reset is right.
  const std::string saved = test::ReadRaw(DataRoot() / "BaseballSetup.dat");
  EXPECT_EQ(static_cast<unsigned char>(saved[16463]), 2);
}

}  // namespace
}  // namespace zephra::gamescreen
