/*
 * Tests the pieces the snapshot views share: photo and logo choice, the labels of a player's
 * entry, block frames, and the final pass over a finished panel. An entry is built in a fixed
 * order, with rank, name and team first, then the value label, then the step that colours and
 * links those four and picks the photo. The pictures are real files in the test folder whose byte
 * counts sit on either side of a size limit. The panel tests at the end need no store and work on
 * a SnapshotPanel of their own.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "shell/snapshot/panel_model.h"
#include "shell/snapshot/slot_helpers.h"
#include "store/league/league_players.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/setup/folders_state.h"
#include "store/setup/setup_state.h"
#include "store/stats/teams/combo_tables.h"
#include "support/fixtures/store_test.h"

namespace zephra::shell {
namespace {

class SlotHelpersTest : public test::StoreTest {
 protected:
  // Photos and logos share one folder, so File serves both. Player 1 of team 5 is the subject of
  // the entries, and the first picture slot is current until a test chooses another.
  void SetUp() override {
    StoreTest::SetUp();
    store::Folders().PhotoFolder = folder_.Path();
    store::Folders().LogoFolder = folder_.Path();
    store::PlayerTables().Players.resize(3);
    store::PlayerTables().LeaguePlayerCount = 3;
    store::PlayerRecord& p = store::PlayerTables().LeaguePlayers(1);
    p.FirstName = "John";
    p.LastName = "Smith";
    p.Team = 5;
    p.Bats = "L";
    p.Batting(1, 1).AB = 300;
    store::Teams(5).Abbreviation = "HAR";
    store::Teams(5).City = "Harbor";
    store::Teams(5).HomeBackColor = 0x112233;
    store::Teams(5).HomeForeColor = 0x445566;
    panel_.NewsWidth = 6000;
    panel_.Width = 6000;
    panel_.ScratchLeft = 141;
    panel_.ImageIndex = 1;
  }
  // Opening the stream truncates an existing file, so a later case can make the same picture
  // smaller. The temporary stream closes at the end of the statement, before any size is read.
  void File(const std::string& name, std::size_t bytes) {
    std::ofstream(folder_ / name, std::ios::binary) << std::string(bytes, 'x');
  }
  // One entry of player 1 with its value label, as a view writes it.
  void Entry(int rank) {
    panel_.PlayerSlot = 1;
    panel_.RowCount = rank;
    DisplayOpeningSnapShotPlayerAndTeam(panel_);
    ChainedLabel(panel_, 300).Caption = "12 ";
    DisplaySnapShotImageAndColor(panel_);
  }
  SnapshotPanel panel_;
};

// A block leader's entry asks a name starting with no letter for a value
// of 1 or more; the batting and pitching views ask for a digit 1-9.
TEST_F(SlotHelpersTest, APhotoNameIsOnePlainPictureNameStartingWithALetterOrANumber) {
  struct Case {
    const char* stored;
    bool usable;
    bool leaderView;
  };
  const Case cases[] = {{"12.jpg", true, true},       {"Smith.JPEG", true, true},  {"0a.jpg", false, false},
                        {"_abc.jpg", false, false},   {"ab/cd.jpg", false, false}, {"ab\\cd.jpg", false, false},
                        {"a..b.jpg", false, false},   {"abcd.png", false, false},  {" Smith.jpg", false, false},
                        {"A.jpg", false, false},      {"007.jpg", true, false},    {"9Ball.jpg", true, true}};
  for (const Case& c : cases) {
    EXPECT_EQ(IsUsablePhotoName(c.stored), c.usable) << c.stored;
    EXPECT_EQ(IsLeaderViewPhotoName(c.stored), c.leaderView) << c.stored;
  }
}

// The file exists and its 500 bytes are well over the size limit, so the name alone rules it out.
// The player's record then holds a name built from last and first name, and the slot falls back to
// a generic photo.
TEST_F(SlotHelpersTest, AnUnusablePhotoIsRenamedInMemoryAndNoFileIsTried) {
  File("A.jpg", 500);
  store::PlayerTables().LeaguePlayers(1).PhotoFile = "A.jpg";
  Entry(1);
  EXPECT_EQ(store::PlayerTables().LeaguePlayers(1).PhotoFile.Str(), "Smith_John.jpg");
  const PanelPicture& photo = panel_.Pictures[1];
  EXPECT_TRUE(photo.File.empty());
  // The first slot always shows a generic photo: a left-handed batter.
  EXPECT_TRUE(photo.Visible);
  EXPECT_EQ(photo.Generic, GenericPhoto::BatterLeft);
  EXPECT_EQ(photo.Tip, " John Smith ");
}

// Twenty bytes is the smallest accepted size. At 19 the file is refused, and what follows depends
// on the slot: slot 1 stays visible with a generic photo, slot 2 is hidden.
TEST_F(SlotHelpersTest, ALeadersPhotoNeedsTwentyBytesAndLaterSlotsShowNoGenericPhoto) {
  store::PlayerTables().LeaguePlayers(1).PhotoFile = "Smith.jpg";
  struct Case {
    std::size_t bytes;
    int slot;
    bool file;
    bool visible;
  };
  const Case cases[] = {{20, 2, true, true}, {19, 2, false, false}, {19, 1, false, true}};
  for (const Case& c : cases) {
    File("Smith.jpg", c.bytes);
    // The reset comes before the slot number is chosen, so that clearing the panel cannot undo the
    // choice, and it removes the labels of the previous case.
    ResetPanel(panel_);
    panel_.ImageIndex = c.slot;
    Entry(1);
    const PanelPicture& photo = panel_.Pictures[static_cast<std::size_t>(c.slot)];
    EXPECT_EQ(!photo.File.empty(), c.file) << c.bytes << " " << c.slot;
    EXPECT_EQ(photo.Visible, c.visible) << c.bytes << " " << c.slot;
  }
}

// Rank 2 separates the two effects: a favourite team's colours apply at any rank, while the photo
// is reserved for rank 1.
TEST_F(SlotHelpersTest, AnEntryWritesRankNameAndTeamChainedAndLinksItsFourLabels) {
  store::League().LeagueRules.FavoriteTeamFlags[5] = 1;
  Entry(2);
  ASSERT_EQ(panel_.LabelIndex, 4);
  EXPECT_EQ(panel_.Label(1).Caption, " 2");
  EXPECT_EQ(panel_.Label(1).Alignment, LabelAlignment::Right);
  EXPECT_EQ(panel_.Label(2).Caption, "   Smith");
  EXPECT_EQ(panel_.Label(3).Caption, "HAR ");
  // Chained labels overlap by 7, so a label's left edge depends on the final width of the one
  // before it.
  EXPECT_DOUBLE_EQ(panel_.Label(2).Left, panel_.Label(1).Left + panel_.Label(1).Width - 7);
  // The first row is placed relative to label 0, which acts as the anchor above it. Rows step by
  // the label height less 9.
  EXPECT_DOUBLE_EQ(panel_.Label(1).Top, panel_.Label(0).Top + kPanelLabelHeight - 9);
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(panel_.Label(i).Kind, LinkKind::PlayerCard) << i;
    EXPECT_EQ(panel_.Label(i).Number, 1) << i;
    EXPECT_EQ(panel_.Label(i).BackColor, 0x112233) << i;  // a favourite team
  }
  // Not the leader: no photo.
  EXPECT_FALSE(panel_.Pictures[1].Visible);
}

// The text is looked up by player number, here index 1, and takes precedence over the abbreviation
// of team 5. Rank 1 with leader highlighting on would normally bring in the team's colours, so the
// unchanged grey shows that a combined line is exempt.
TEST_F(SlotHelpersTest, ACombinedLineShowsItsTeamsAndKeepsItsColours) {
  store::Combos().ComboTeamTexts = {"", "HAR-BAY"};
  store::Setup().HighlightLeagueLeaders = 1;
  store::PlayerTables().LeaguePlayers(1).Team = 5;
  panel_.PlayerSlot = 1;
  panel_.RowCount = 1;
  DisplayOpeningSnapShotPlayerAndTeam(panel_);
  // The marker colour goes on between the two calls, which is why this test spells out the steps
  // instead of using Entry.
  for (int i = 1; i <= 3; ++i) panel_.Label(i).BackColor = 0x777777;
  ChainedLabel(panel_, 300).BackColor = 0x777777;
  DisplaySnapShotImageAndColor(panel_);
  EXPECT_EQ(panel_.Label(3).Caption, "HAR-BAY ");
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(panel_.Label(i).BackColor, 0x777777) << i;
}

// Two limits apply in turn: the team's own logo needs 50 bytes, the picture named after the city
// 26. With 49 and 25 bytes both fail and the slot is hidden. In the last case the logo is large
// enough, but a stored name with a folder in it is passed over and the city picture is shown.
TEST_F(SlotHelpersTest, ATeamBlocksLogoFallsBackToTheCityPicture) {
  struct Case {
    const char* logo;
    std::size_t logoBytes;
    std::size_t cityBytes;
    const char* shown;  // nullptr: hidden
  };
  const Case cases[] = {{"Logo.jpg", 50, 26, "Logo.jpg"},
                        {"Logo.jpg", 49, 26, "Harbor.jpg"},
                        {"Logo.jpg", 49, 25, nullptr},
                        {"sub\\Logo.jpg", 500, 26, "Harbor.jpg"}};
  for (const Case& c : cases) {
    File("Logo.jpg", c.logoBytes);
    File("Harbor.jpg", c.cityBytes);
    store::Teams(5).LogoFile = c.logo;
    panel_.TeamNumber = 5;
    panel_.LabelIndex = 1;
    DisplaySnapShotTeamPhoto(panel_);
    const PanelPicture& logo = panel_.Pictures[1];
    EXPECT_EQ(logo.Visible, c.shown != nullptr) << c.logo << " " << c.logoBytes;
    if (c.shown) {
      EXPECT_EQ(logo.File, (folder_ / c.shown).string()) << c.logo;
    }
  }
}

// The limits here differ from those of a team block: 10 bytes are too few for the logo and 11
// enough, while the manager's photo is refused at 49 and shown at 50.
TEST_F(SlotHelpersTest, TheTeamViewLogoIsTriedAboveTenBytesAndTheManagerPhotoFromFifty) {
  store::Teams(5).LogoFile = "Harbor.jpg";
  store::Managers(5).ManagerPhoto = "Boss.jpg";
  struct Case {
    std::size_t logoBytes;
    std::size_t managerBytes;
    bool logo;
    bool manager;
  };
  const Case cases[] = {{10, 50, false, true}, {11, 49, true, false}};
  for (const Case& c : cases) {
    File("Harbor.jpg", c.logoBytes);
    File("Boss.jpg", c.managerBytes);
    DisplayLogo(panel_, 5);
    DisplayCoachImage(panel_, 5);
    EXPECT_EQ(panel_.TeamImage.Visible, c.logo) << c.logoBytes;
    EXPECT_EQ(panel_.CoachImage.Visible, c.manager) << c.managerBytes;
  }
  store::Managers(5).ManagerPhoto = "..\\Boss.jpg";
  DisplayCoachImage(panel_, 5);
  EXPECT_FALSE(panel_.CoachImage.Visible);
}

// The frame takes its corner from the label that is current at START and its extent from the one
// current at STOP, so START must follow the header and STOP the last row. The width is therefore
// 500, not the header's 1800. The height is one row step, label height less 9, plus one full
// label.
TEST_F(SlotHelpersTest, ABlocksFrameRunsFromItsFirstLabelToItsLast) {
  PanelLabel& header = panel_.Next();
  header.Left = 141;
  header.Top = 100;
  header.Width = 1800;
  SetLeaderBorderSTART(panel_);
  NewRowLabel(panel_, 500);
  SetLeaderBorderSTOP(panel_);
  const PanelFrame& frame = panel_.Frames[1];
  EXPECT_TRUE(frame.Visible);
  EXPECT_DOUBLE_EQ(frame.Left, 141);
  EXPECT_DOUBLE_EQ(frame.Top, 100);
  EXPECT_DOUBLE_EQ(frame.Width, 500);
  EXPECT_DOUBLE_EQ(frame.Height, kPanelLabelHeight * 2 - 9);
}

// Next keeps handing out labels past the thousandth, so a view needs no check of its own;
// FinishPanel brings the index and the list back to size.
TEST(SnapshotPanelTest, AViewOfMoreThanAThousandLabelsShowsTheFirstThousand) {
  SnapshotPanel panel;
  for (int i = 0; i < 1003; ++i) panel.Next().Caption = "x";
  panel.ImageIndex = 2;
  // Lies beyond the current picture index of 2, like a picture left over from an earlier view, so
  // finishing the panel must hide it.
  panel.Pictures[3].Visible = true;
  FinishPanel(panel);
  EXPECT_EQ(panel.LabelIndex, 1000);
  EXPECT_TRUE(panel.Labels[1000].Visible);
  EXPECT_EQ(panel.Labels.size(), static_cast<std::size_t>(kPanelLabelCount + 1));
  EXPECT_FALSE(panel.Pictures[3].Visible);
  ResetPanel(panel);
  EXPECT_EQ(panel.LabelIndex, 0);
  EXPECT_TRUE(panel.Labels[5].Caption.empty());
}

// The first picture is twice as tall as the limit of 2.9 label heights, which gives a factor of
// one half for both pictures. The second goes from 400 to 200 high and its foot stays at 100 + 400
// = 500, so its top moves down to 300.
TEST(SnapshotPanelTest, ATallFirstPictureShrinksEveryPictureOnItsFoot) {
  SnapshotPanel panel;
  panel.ImageIndex = 2;
  const auto shown = [](double left, double top, double width, double height) {
    PanelPicture picture;
    picture.Left = left;
    picture.Top = top;
    picture.Width = width;
    picture.Height = height;
    picture.Visible = true;
    return picture;
  };
  panel.Pictures[1] = shown(0, 0, 500, 2 * 2.9 * kPanelLabelHeight);
  panel.Pictures[2] = shown(0, 100, 200, 400);
  FinishPanel(panel);
  EXPECT_DOUBLE_EQ(panel.Pictures[1].Height, 2.9 * kPanelLabelHeight);
  EXPECT_DOUBLE_EQ(panel.Pictures[1].Width, 250);
  EXPECT_DOUBLE_EQ(panel.Pictures[2].Top + panel.Pictures[2].Height, 500);
}

// The first picture near the panel's top shrinks on its foot before the
// height cap; the others follow it by the same factor.
TEST(SnapshotPanelTest, AFirstPictureNearThePanelsTopShrinksOnItsFoot) {
  const struct {
    const char* name;
    double top, height;
    bool visible;
    double expectedHeight;
  } cases[] = {
      {"30 twips from the top loses 80", 30, 600, true, 520},
      {"at 49 twips", 49, 600, true, 501},
      {"at 50 twips it stands", 50, 600, true, 600},
      {"near the top and tall: the cap follows", 10, 2 * 2.9 * kPanelLabelHeight, true, 2.9 * kPanelLabelHeight},
      {"near the top but hidden", 30, 600, false, 600},
      {"too small to lose that much", 30, 70, true, 70},
  };
  for (const auto& c : cases) {
    SnapshotPanel panel;
    panel.ImageIndex = 2;
    PanelPicture& first = panel.Pictures[1];
    first.Left = 0;
    first.Top = c.top;
    first.Width = 400;
    first.Height = c.height;
    first.Visible = c.visible;
    PanelPicture& second = panel.Pictures[2];
    second.Top = 1000;
    second.Width = 300;
    second.Height = 600;
    second.Visible = true;
    FinishPanel(panel);
    EXPECT_DOUBLE_EQ(panel.Pictures[1].Height, c.expectedHeight) << c.name;
    // With a top of 30 and a height of 600 the foot stays at 630 while the top moves to 110. The
    // second picture's foot stays at 1600 in the same way.
    EXPECT_DOUBLE_EQ(panel.Pictures[1].Top + panel.Pictures[1].Height, c.top + c.height) << c.name;
    EXPECT_DOUBLE_EQ(panel.Pictures[1].Width, 400 * c.expectedHeight / c.height) << c.name;
    EXPECT_DOUBLE_EQ(panel.Pictures[2].Top + panel.Pictures[2].Height, 1600) << c.name;
    EXPECT_DOUBLE_EQ(panel.Pictures[2].Height, 600 * c.expectedHeight / c.height) << c.name;
  }
}

// Views count from 0, so in a list of 15 the last valid choice is 14. A larger saved number gives
// 0, the first view.
TEST(SnapshotPanelTest, ASavedViewBeyondTheListFallsBackToSnapshot) {
  EXPECT_EQ(ChosenView(20, 15), 0);
  EXPECT_EQ(ChosenView(14, 15), 14);
}

// The choice survives when the team belongs to the chosen league, and 0 (both leagues) is never
// narrowed. Extra teams follow their own league: 210 is at home in the first and 230 in the
// second.
TEST(SnapshotPanelTest, ChoosingATeamOfTheOtherLeagueShowsBothLeagues) {
  struct Case {
    int choice;
    int team;
    int result;
  };
  const Case cases[] = {{1, 45, 0}, {1, 210, 1}, {2, 210, 0}, {2, 230, 2}, {0, 45, 0}, {1, 40, 1}};
  for (const Case& c : cases) EXPECT_EQ(LeagueChoiceForTeam(c.choice, c.team), c.result) << c.choice << " " << c.team;
}

// With the first league chosen, 701 passes and 702 does not, just as 210 passes and 225 does not;
// 777 belongs to both leagues and passes.
TEST(SnapshotPanelTest, TheLeagueFilterKeepsTheChosenLeagueAndBothLeaguesLines) {
  SnapshotPanel panel;
  panel.Leagues = LeagueFilter(1);
  struct Case {
    int team;
    bool kept;
  };
  const Case cases[] = {{5, true}, {45, false}, {210, true}, {225, false}, {701, true}, {702, false}, {777, true}};
  for (const Case& c : cases) EXPECT_EQ(PanelKeeps(panel, c.team), c.kept) << c.team;
}

}  // namespace
}  // namespace zephra::shell
