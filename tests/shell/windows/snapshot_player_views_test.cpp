/*
 * Checks the Batting, Pitching and Leaders views of the snapshot panel: their headings, painted
 * text, photos, row clicks, and how the league and standings choices affect them. Apart from the
 * broken-photo test, the tests walk kViews and select each view with Choose. Cells are reached by
 * fixed offsets from a heading found with CaptionAt, so a change in the number of labels per row
 * or heading breaks those lookups. One window serves a whole test, so loops put back the league or
 * standings before the next view.
 */
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

#include "shell/windows/snapshot_window_test.h"

#include <fstream>
#include <string>
#include <vector>

#include "narration/startup_tables.h"
#include "platform/qt/qt_generic_photos.h"
#include "platform/qt/qt_modal.h"
#include "platform/twips.h"
#include "season/autoplay/autoplay_run.h"
#include "shell/main_window.h"
#include "shell/snapshot/panel_model.h"
#include "shell/snapshot/slot_helpers.h"
#include "shell/state.h"
#include "shell/windows/main_window.h"
#include "shell/windows/opening_screen/snapshot_panel_view.h"
#include "store/basics/random.h"
#include "store/league/league_players.h"
#include "store/league/league_tables.h"
#include "store/league/schedule/schedule.h"
#include "store/league/teams/team_numbers.h"
#include "store/setup/data_tree_state.h"
#include "store/setup/folders_state.h"
#include "store/setup/recent_leagues.h"
#include "store/setup/setup_file.h"
#include "store/setup/setup_state.h"
#include "store/setup/shipped_files.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"
#include "support/source_folders.h"
#include "support/windows/window_shot.h"

namespace zephra::shell {
namespace {


// The opening screen of the demo league after ten autoplayed days, with
// the player views chosen in its view list.
class SnapshotPlayerViewsTest : public test_support::SnapshotWindowTest {};

// The order of captions matters: the first one is the heading from which the tests count their way
// to a cell.
struct ViewCase {
  const char* view;
  std::vector<const char*> captions;
};

const ViewCase kViews[] = {
    {"Batting", {"Batting Leaders", "Home Runs", "Runs Batted In", "Stolen Bases"}},
    {"Pitching", {"Pitching Leaders", "Wins", "Saves", "Strikeouts", "No-Hitters"}},
    {"Leaders",
     {"Batting Leaders", "Home Runs", "Runs Batted In", "OPS", "Pitching Leaders", "Wins", "Saves", "Strikeouts"}},
};

TEST_F(SnapshotPlayerViewsTest, EachPlayerViewPaintsItsBlocksAndLeaders) {
  for (const ViewCase& c : kViews) {
    Choose(c.view);
    for (const char* caption : c.captions) EXPECT_GT(CaptionAt(caption), 0) << c.view << " " << caption;
    const std::vector<int> players = PlayerLabels();
    ASSERT_GT(players.size(), 40u) << c.view;
    EXPECT_TRUE(DrawnAt(players.front())) << c.view;
    // The first row starts 17 labels after the heading, so offset 20 is its fourth label.
    EXPECT_TRUE(DrawnAt(CaptionAt(c.captions.front()) + 20)) << c.view << ": a statistic of the first row";
    EXPECT_TRUE(view_->findChildren<QLabel*>().isEmpty());
    test::SaveWindowShots(window_, c.view);
  }
  // The choice is kept for the next start.
  store::LoadSetupFile();
  // The last case chosen was Leaders, so 1 is that view's position in the list.
  EXPECT_EQ(store::Setup().MainLeaderPictureChoice, 1);
}

// The share of the photo's pixels on screen that match the generic figure.
double GenericShare(SnapshotPanelView& view, const PanelPicture& photo) {
  const double px = platform::kTwipsPerPixel;
  const QRect rect(static_cast<int>(photo.Left / px + 0.5), static_cast<int>(photo.Top / px + 0.5),
                   static_cast<int>(photo.Width / px + 0.5), static_cast<int>(photo.Height / px + 0.5));
  // Indexed by photo.Generic minus 1, so the order here has to follow the shell's own GenericPhoto
  // values after None.
  constexpr platform::GenericPhoto kFigures[] = {platform::GenericPhoto::LeftBatter, platform::GenericPhoto::RightBatter,
                                                 platform::GenericPhoto::LeftPitcher, platform::GenericPhoto::RightPitcher};
  // Without a figure there is nothing to match, and an empty rectangle would make the final
  // division one by zero. The 0 returned fails the caller's threshold.
  if (photo.Generic == GenericPhoto::None || rect.isEmpty()) return 0;
  // Rendered at the photo's size on screen, so the two images can be compared point by point.
  const QImage figure =
      platform::GenericPhotoPicture(kFigures[static_cast<int>(photo.Generic) - 1], rect.size()).toImage();
  const QImage shown = view.grab().toImage().copy(rect);
  int same = 0;
  for (int x = 0; x < rect.width(); ++x) {
    for (int y = 0; y < rect.height(); ++y) same += shown.pixel(x, y) == figure.pixel(x, y) ? 1 : 0;
  }
  // For a photo of 50 by 60 pixels, 2850 exact matches out of 3000 give 0.95.
  return static_cast<double>(same) / (rect.width() * rect.height());
}

// A leader's photo file that passes the name test and holds 20 bytes but is
// no picture: the batting view shows the generic figure in its place.
TEST_F(SnapshotPlayerViewsTest, ALeadersPhotoThatIsNoPictureShowsTheGenericFigure) {
  store::Setup().PlayerPhotosOn = 1;
  Choose("Batting");
  const int leader = Label(CaptionAt("Batting Leaders") + 17).Number;
  ASSERT_GT(leader, 0);
  const std::string name = store::PlayerTables().LeaguePlayers(leader).PhotoFile.Str();
  ASSERT_TRUE(IsLeaderViewPhotoName(name)) << name;
  // The temporary stream is closed at the end of this statement, so the content is written out
  // before the view is painted again.
  std::ofstream(store::Folders().PhotoFolder / name, std::ios::binary) << std::string(200, 'x');
  // Leaving the view and coming back makes the panel paint the leader's photo anew, now from the
  // file just written.
  Choose("Pitching");
  Choose("Batting");
  // The file belongs to this player, so the photo check means something only if he still leads.
  ASSERT_EQ(Label(CaptionAt("Batting Leaders") + 17).Number, leader);
  const PanelPicture& photo = Panel().Pictures[1];
  EXPECT_TRUE(photo.Visible);
  EXPECT_FALSE(photo.File.empty()) << "the file is tried";
  EXPECT_GT(GenericShare(*view_, photo), 0.9);
  test::SaveWindowShots(window_, "broken leader photo");
}

TEST_F(SnapshotPlayerViewsTest, AClickOnAStatisticOfATableRowOpensThatPlayersCard) {
  for (const ViewCase& c : kViews) {
    Choose(c.view);
    // The second row's home-run cell, or its innings.
    const int cell = CaptionAt(c.captions.front()) + 16 + 18 + 10;
    ASSERT_EQ(Label(cell).Kind, LinkKind::PlayerCard) << c.view;
    const int player = Label(cell).Number;
    const QString last =
        QString::fromStdString(store::PlayerTables().LeaguePlayers(player).LastName.Str()).trimmed();
    QString shown;
    platform::ActOnNextModal([&](QWidget* card) {
      shown = card->findChild<QLabel*>("PLAYERLABEL")->text();
      card->hide();
    });
    QTest::mouseClick(view_, Qt::LeftButton, {}, PixelsOf(cell).center());
    platform::ActOnNextModal({});
    EXPECT_NE(shown.indexOf(last), -1) << c.view << ": " << shown.toStdString() << " / " << last.toStdString();
  }
}

TEST_F(SnapshotPlayerViewsTest, TheLeagueListNarrowsEveryPlayerView) {
  auto leagueOf = [](int label) {
    const int team = store::PlayerTables().LeaguePlayers(Label(label).Number).Team;
    // Team 777 is kept from the league lookup and counted as 0, which the check below accepts
    // under either league.
    return team == 777 ? 0 : store::TeamLeagueByNumber(team);
  };
  for (const ViewCase& c : kViews) {
    // The case before left the list on league 2, so both leagues are restored before the control
    // check.
    emit Named<QComboBox>("OpeningLeagueList")->activated(0);
    Choose(c.view);
    bool both[3] = {};
    for (const int label : PlayerLabels()) both[leagueOf(label)] = true;
    EXPECT_TRUE(both[1] && both[2]) << c.view << ": both leagues at first";
    for (const int league : {1, 2}) {
      emit Named<QComboBox>("OpeningLeagueList")->activated(league);
      EXPECT_EQ(Named<QComboBox>("LeaderPictureList")->currentText(), c.view);
      const std::vector<int> players = PlayerLabels();
      // Keeps the loop below from passing on a panel that the filter has emptied.
      ASSERT_GT(players.size(), 40u) << c.view << " " << league;
      for (const int label : players) {
        const int shown = leagueOf(label);
        EXPECT_TRUE(shown == 0 || shown == league) << c.view << " " << league << ": " << Label(label).Caption;
      }
      if (league == 2) test::SaveWindowShots(window_, std::string(c.view) + "_league2");
    }
  }
}

TEST_F(SnapshotPlayerViewsTest, TheRealStandingsLeaveTheReplayLeadersAsTheyWere) {
  auto shown = [] {
    std::vector<int> players;
    // Takes the player labels of the whole panel in order, so a changed rank shows as well as a
    // changed player.
    for (const int label : PlayerLabels()) players.push_back(Label(label).Number);
    return players;
  };
  for (const ViewCase& c : kViews) {
    Choose(c.view);
    const std::vector<int> replay = shown();
    auto* standings = Named<QLabel>("RealLifeStandingsLabel");
    QTest::mouseClick(standings, Qt::LeftButton);
    ASSERT_EQ(standings->text(), " Real Standings ");
    EXPECT_EQ(shown(), replay) << c.view;
    // Clicks back, because the next case expects a single click to lead to the real standings
    // again.
    QTest::mouseClick(standings, Qt::LeftButton);
  }
}

}  // namespace
}  // namespace zephra::shell
