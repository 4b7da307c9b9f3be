/*
 * Drives the opening screen's snapshot panel through its Home Runs view and one team entry, then
 * checks what was painted and what clicks open. Each test emits `activated` on the
 * LeaderPictureList box and then reads the repainted panel model through Panel() or Label(). Label
 * numbers found in that model give the click points on view_, so a label has to be searched for
 * after the view is chosen.
 */
#include <QComboBox>
#include <QMouseEvent>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <cstdlib>
#include <gtest/gtest.h>

#include "shell/windows/snapshot_window_test.h"

#include "platform/qt/qt_modal.h"
#include "narration/startup_tables.h"
#include "platform/twips.h"
#include "reports/report_router.h"
#include "shell/snapshot/panel_clicks.h"
#include "reports/state.h"
#include "season/autoplay/autoplay_run.h"
#include "shell/main_window.h"
#include "shell/snapshot/panel_model.h"
#include "shell/startup.h"
#include "shell/state.h"
#include "shell/windows/main_window.h"
#include "shell/windows/opening_screen/snapshot_panel_view.h"
#include "store/basics/random.h"
#include "store/league/league_players.h"
#include "store/league/league_tables.h"
#include "store/league/schedule/schedule.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/setup/setup_file.h"
#include "store/setup/data_tree_state.h"
#include "store/setup/folders_state.h"
#include "store/setup/recent_leagues.h"
#include "store/setup/setup_state.h"
#include "store/setup/shipped_files.h"
#include "store/state/sides.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"
#include "support/source_folders.h"
#include "support/windows/window_shot.h"

namespace zephra::shell {
namespace {

using test_support::ReportCatcher;

class SnapshotMoreViewsTest : public test_support::SnapshotWindowTest {
 protected:
  void SetUp() override { SetUpWindow(QSize(1024, 768)); }
};

TEST_F(SnapshotMoreViewsTest, TheHomeRunsViewPaintsItsSevenBlocksAndAHitterOpensHisCard) {
  auto* views = Named<QComboBox>("LeaderPictureList");
  ASSERT_EQ(views->itemText(8), "Home Runs");
  emit views->activated(8);
  std::vector<std::string> captions;
  for (int i = 1; i <= kPanelLabelCount; ++i) {
    const PanelLabel& label = Panel().Labels[static_cast<std::size_t>(i)];
    // A heading must carry all three marks, so other bold cells stay out. Captions are gathered in
    // label order, so the comparison below also fixes the order of the blocks.
    if (label.Visible && label.Bold && label.BackColor == kPanelBlack) captions.push_back(label.Caption);
  }
  EXPECT_EQ(captions, (std::vector<std::string>{"Home Run Leaders", "Home Runs - Team", "HRs Allowed - Park",
                                                "Grand Slams - Player", "  Home Runs Allowed - Team",
                                                "HR's Allowed - Pitcher", "Grand Slams - Team"}));
  EXPECT_FALSE(Named<QLabel>("TeamLabel")->isVisible());
  test::SaveWindowShots(window_);

  const std::vector<int> players = PlayerLabels();
  ASSERT_FALSE(players.empty());
  // On a player label, Number is the index into LeaguePlayers, which ties the painted row to the
  // stored name.
  const int player = Panel().Labels[static_cast<std::size_t>(players.front())].Number;
  const QString last = QString::fromStdString(store::PlayerTables().LeaguePlayers(player).LastName.Str()).trimmed();
  QString shown;
  // Registered before the click because the card is modal: the action has to read its text and
  // hide it while mouseClick is still running.
  platform::ActOnNextModal([&](QWidget* card) {
    shown = card->findChild<QLabel*>("PLAYERLABEL")->text();
    card->hide();
  });
  QTest::mouseClick(view_, Qt::LeftButton, {}, Centre(players.front()));
  // Swaps in an empty action, so the lambda holding references to this test's locals does not stay
  // registered if no card opened.
  platform::ActOnNextModal({});
  EXPECT_NE(shown.indexOf(last), -1) << shown.toStdString() << " / " << last.toStdString();
}

TEST_F(SnapshotMoreViewsTest, ATeamEntryPaintsTheTeamAndItsNameOpensItsRoster) {
  auto* views = Named<QComboBox>("LeaderPictureList");
  // Entry 13 needs at least 14 entries; it is expected to show the first team of
  // SnapshotTeamList().
  ASSERT_GT(views->count(), 13);
  const int team = SnapshotTeamList().front();
  emit views->activated(13);
  auto* name = Named<QLabel>("TeamLabel");
  ASSERT_TRUE(name->isVisible());
  const std::string nickname = store::Teams(team).Nickname.Str();
  EXPECT_NE(name->text().toStdString().find(nickname), std::string::npos) << name->text().toStdString();
  bool batting = false, games = false;
  int box = 0;
  for (int i = 1; i <= kPanelLabelCount; ++i) {
    const PanelLabel& label = Panel().Labels[static_cast<std::size_t>(i)];
    if (!label.Visible) continue;
    batting = batting || label.Caption == " Batting";
    games = games || label.Caption == "Recent Games";
    if (box == 0 && label.Kind == LinkKind::BoxScore) box = i;
  }
  EXPECT_TRUE(batting);
  EXPECT_TRUE(games);
  ASSERT_NE(box, 0) << "ten days played: the team has recent games";
  // With position 0, rfind can match at the very start alone, so this is a prefix test: "BOX12"
  // gives 0 and "XBOX" gives npos.
  EXPECT_EQ(Panel().Labels[static_cast<std::size_t>(box)].BoxFile.rfind("BOX", 0), 0u);
  EXPECT_FALSE(PlayerLabels().empty());
  test::SaveWindowShots(window_);

  {
    ReportCatcher reports;
    QTest::mouseClick(view_, Qt::LeftButton, {}, Centre(box));
    EXPECT_EQ(reports.kinds, std::vector<std::string>{"BOX"});
  }
  QString opened;
  platform::ActOnNextModal([&](QWidget* w) {
    opened = w->objectName();
    w->hide();
  });
  QTest::mouseClick(Named<QLabel>("TeamLabel"), Qt::LeftButton);
  platform::ActOnNextModal({});
  EXPECT_EQ(opened, "BBROSTER");
  EXPECT_EQ(store::Sides().SideTeam[1], team);
}

// The team's tables stand row under row, each overlapping the one above
// by a few twips: no strip of the panel may show between two rows.
TEST_F(SnapshotMoreViewsTest, ATeamsTableRowsMeetWithNoStripOfPanelBetweenThem) {
  emit Named<QComboBox>("LeaderPictureList")->activated(13);
  ASSERT_TRUE(Named<QLabel>("TeamLabel")->isVisible());
  // The first label of each row of the batting, pitching and recent-games
  // tables: the player's name or the game's date.
  std::vector<int> starts;
  for (int i = 2; i <= kPanelLabelCount; ++i) {
    const LinkKind kind = Label(i).Kind;
    const bool row = kind == LinkKind::PlayerCard || kind == LinkKind::BoxScore;
    // A label opens a row when its Top differs from that of the label before it; further cells at
    // the same height are passed over.
    if (Label(i).Visible && row && Label(i - 1).Top != Label(i).Top) starts.push_back(i);
  }
  const QImage image = view_->grab().toImage();
  const auto px = [](double twips) { return static_cast<int>(twips / platform::kTwipsPerPixel + 0.5); };
  int pairs = 0;
  for (std::size_t k = 1; k < starts.size(); ++k) {
    const PanelLabel& above = Label(starts[k - 1]);
    const PanelLabel& below = Label(starts[k]);
    // Neighbours in the list may belong to different tables. A pair counts if both share a left
    // edge and overlap: below a row at Top 1000 with Height 255, one at 1240 is tested and one at
    // 1255 is skipped.
    if (below.Left != above.Left || below.Top >= above.Top + above.Height) continue;
    ++pairs;
    // Every caption here begins with a blank, so the column just inside
    // the row's left edge shows only the labels' white.
    const int x = px(above.Left) + 1;
    // Runs down to the lower row's own first pixel line, so the seam itself is covered.
    for (int y = px(above.Top); y <= px(below.Top); ++y) {
      ASSERT_EQ(image.pixel(x, y), qRgb(255, 255, 255))
          << "between \"" << above.Caption << "\" and \"" << below.Caption << "\" at y " << y;
    }
  }
  // Rows that do not overlap are skipped above, so this minimum keeps the test from passing with
  // few or no pairs compared.
  EXPECT_GE(pairs, 15) << "ten days played: the team has batters, pitchers and recent games";
}

}  // namespace
}  // namespace zephra::shell
