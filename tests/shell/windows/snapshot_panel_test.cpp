/*
 * Checks the opening screen's snapshot panel at 1024 by 768: painted pixels, photo and column
 * layout, league and caption switches, and the windows or reports that clicks open. Tests act
 * through combo box signals or mouse clicks, then read the outcome from the shared panel model,
 * the widgets, grabbed images or the stored state. A label's number joins the model to the screen,
 * since Centre and TextRect give its place in view_. A switch of view repaints the model, so
 * labels are searched for after it. One test also resets the program state and builds a second
 * window to imitate a restart.
 */
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <cstdlib>
#include <gtest/gtest.h>

#include "shell/windows/snapshot_window_test.h"

#include "platform/qt/qt_modal.h"
#include "narration/startup_tables.h"
#include "platform/text_helpers.h"
#include "platform/twips.h"
#include "reports/report_router.h"
#include "reports/state.h"
#include "season/autoplay/autoplay_run.h"
#include "season/playoffs/playoff_bracket.h"
#include "season/playoffs/playoff_games.h"
#include "shell/main_window.h"
#include "shell/snapshot/panel_model.h"
#include "shell/startup.h"
#include "shell/state.h"
#include "shell/windows/main_window.h"
#include "shell/windows/opening_screen/games_grid_view.h"
#include "shell/windows/opening_screen/snapshot_panel_view.h"
#include "store/basics/random.h"
#include "store/league/league_players.h"
#include "store/league/league_tables.h"
#include "store/league/schedule/schedule.h"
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

// Rounds twips to the nearest pixel for values of zero or more: 2.5 pixels' worth gives 3. The
// cast drops the fraction, hence the added half.
int Px(double twips) { return static_cast<int>(twips / platform::kTwipsPerPixel + 0.5); }

class SnapshotPanelTest : public test_support::SnapshotWindowTest {
 protected:
  // Overrides the base SetUp, so SetUpWindow has to be called here; the size fixes the layout that
  // the photo and column checks measure.
  void SetUp() override { SetUpWindow(QSize(1024, 768)); }
};

TEST_F(SnapshotPanelTest, TheSnapshotPaintsItsLeadersInOneWidget) {
  const std::vector<int> players = PlayerLabels();
  ASSERT_GT(players.size(), 5u);
  EXPECT_TRUE(view_->isVisible());
  EXPECT_TRUE(view_->findChildren<QLabel*>().isEmpty()) << "no widget per label";
  // The label under a leader's name is that label, and the widget drew its text there.
  EXPECT_EQ(view_->LabelAt(Centre(players.front())), players.front());
  const QImage image = view_->grab().toImage();
  const PanelLabel& first = Panel().Labels[static_cast<std::size_t>(players.front())];
  const double px = platform::kTwipsPerPixel;
  // Clipped to the grabbed image because pixel() must not be asked for a point outside it; the
  // assertion that follows catches a label lying wholly off the view.
  const QRect rect = QRect(static_cast<int>(first.Left / px), static_cast<int>(first.Top / px),
                           static_cast<int>(first.Width / px), static_cast<int>(first.Height / px)) &
                     image.rect();
  ASSERT_FALSE(rect.isEmpty());
  bool dark = false;
  for (int x = rect.left(); x <= rect.right(); ++x) {
    // One pixel darker than grey 100, on the scale of 0 to 255, is enough to count as drawn text.
    for (int y = rect.top(); y <= rect.bottom(); ++y) dark = dark || qGray(image.pixel(x, y)) < 100;
  }
  EXPECT_TRUE(dark) << "the leader's text is drawn";
  test::SaveWindowShots(window_);
}

// On a screen of 1024 by 768 each leader block's photo stands over its
// first row, and no caption or name it touches loses its first letters:
// the text starts past the photo.
TEST_F(SnapshotPanelTest, NoCaptionOrNameLiesUnderALeadersPhoto) {
  const std::vector<QRect> photos = view_->PictureRects();
  ASSERT_FALSE(photos.empty());
  const SnapshotPanel& panel = Panel();
  int beside = 0;
  for (int i = 1; i < static_cast<int>(panel.Labels.size()) && i <= kPanelLabelCount; ++i) {
    const PanelLabel& label = panel.Labels[static_cast<std::size_t>(i)];
    if (!label.Visible || platform::Trimmed(label.Caption).empty()) continue;
    const QRect text = view_->TextRect(i);
    for (const QRect& photo : photos) {
      // Tests the label's whole box, not just its text; a photo that does not reach the box has no
      // bearing on this label.
      if (!photo.intersects(QRect(Px(label.Left), Px(label.Top), Px(label.Width), Px(label.Height)))) continue;
      // A rank the photo hides whole is meant to be under it.
      if (photo.right() >= text.right()) continue;
      // With a photo ending at x 60, a text spanning 70 to 150 passes, one spanning 50 to 150
      // fails, and one ending at 40 was skipped above.
      EXPECT_FALSE(photo.intersects(text)) << label.Caption;
      // Counts the comparisons made, so the test cannot pass merely because no photo meets a
      // label.
      ++beside;
    }
  }
  EXPECT_GT(beside, 0) << "the photos touch their captions and first names";
}

// The Recent Games list on a screen of 1024 by 768: each entry stays within
// its column, clear of the next one's text.
TEST_F(SnapshotPanelTest, RecentGamesColumnsStayApart) {
  auto* grid = window_.findChild<OpeningGridView*>("OpeningGrid");
  ASSERT_NE(grid, nullptr);
  ASSERT_TRUE(grid->isVisible());
  const GamesGrid& games = grid->Grid();
  ASSERT_GT(games.Rows.size(), 4u);
  for (std::size_t row = 2; row < games.Rows.size(); ++row) {
    for (std::size_t c = 0; c < games.Rows[row].size(); ++c) {
      const std::string& entry = games.Rows[row][c];
      // An entry that is empty or holds nothing but dashes and blanks gives npos and is skipped,
      // and so is a column the grid hides.
      if (entry.find_first_not_of("- ") == std::string::npos || grid->isColumnHidden(static_cast<int>(c))) continue;
      EXPECT_LT(grid->fontMetrics().horizontalAdvance(QString::fromStdString(entry)),
                grid->columnWidth(static_cast<int>(c)))
          << row << " " << c << ": " << entry;
    }
  }
}

TEST_F(SnapshotPanelTest, OneLeagueHidesTheOthersPlayersAndBothChoicesSurviveARestart) {
  auto* leagues = Named<QComboBox>("OpeningLeagueList");
  ASSERT_EQ(leagues->count(), 3);
  EXPECT_EQ(leagues->itemText(0), "Both Leagues");
  ASSERT_TRUE(leagues->itemText(1).startsWith("1-"));
  auto leagueOf = [](int label) {
    const int player = Panel().Labels[static_cast<std::size_t>(label)].Number;
    return store::TeamLeagueByNumber(store::PlayerTables().LeaguePlayers(player).Team);
  };
  bool leagueTwo = false;
  // A control for the league filter: without a league 2 player at the start, the check after the
  // switch would prove nothing.
  for (const int label : PlayerLabels()) leagueTwo = leagueTwo || leagueOf(label) == 2;
  EXPECT_TRUE(leagueTwo) << "both leagues show at first";

  // Emitting `activated` runs the connected handlers but does not move the box's index by itself,
  // so the currentIndex checks below show that the window set it.
  emit leagues->activated(1);
  ASSERT_FALSE(PlayerLabels().empty());
  for (const int label : PlayerLabels()) EXPECT_EQ(leagueOf(label), 1) << Panel().Labels[label].Caption;
  EXPECT_EQ(Named<QComboBox>("OpeningLeagueList")->currentIndex(), 1);

  auto* views = Named<QComboBox>("LeaderPictureList");
  emit views->activated(1);
  EXPECT_EQ(views->currentIndex(), 1);

  // The program run again from its start finds both choices.
  window_.hide();
  // State is reset before the second BBMAIN is built, so that the choices found afterwards come
  // from what the first run stored.
  test::ResetProgramState();
  ResetShellState();
  // Set before the second window starts up and removed straight after RunStartup, so later tests
  // in this process do not inherit it.
  setenv("ZEPHRA_SHIPPED_DATA", zephra::test::ShippedDataFolder().c_str(), 1);
  BBMAIN again;
  again.SetProgramEnd([] {});
  RunStartup();
  unsetenv("ZEPHRA_SHIPPED_DATA");
  again.resize(1024, 768);
  again.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&again));
  ActivateBBMAIN();
  EXPECT_EQ(again.findChild<QComboBox*>("OpeningLeagueList")->currentIndex(), 1);
  EXPECT_EQ(again.findChild<QComboBox*>("LeaderPictureList")->currentIndex(), 1);
  EXPECT_EQ(store::Setup().MainOpeningLeagueChoice, 1);
}

// What the closed list shows, drawn beside a plain list holding only `text`.
bool ListShows(QComboBox* list, const QString& text) {
  // The comparison is pixel for pixel, so the plain list takes the same parent, geometry, palette
  // and font; a difference in one of them could pass for a different text.
  QComboBox plain(list->parentWidget());
  plain.setGeometry(list->geometry());
  plain.setPalette(list->palette());
  plain.setFont(list->font());
  plain.addItem(text);
  plain.show();
  return list->grab().toImage() == plain.grab().toImage();
}

TEST_F(SnapshotPanelTest, AChosenLeagueShowsItsNameWithoutItsNumber) {
  auto* leagues = Named<QComboBox>("OpeningLeagueList");
  const std::string names[] = {std::string(platform::TrimmedText(store::League().LeagueRules.League1Name.Raw())),
                               std::string(platform::TrimmedText(store::League().LeagueRules.League2Name.Raw()))};
  ASSERT_FALSE(names[0].empty());
  EXPECT_TRUE(ListShows(leagues, "Both Leagues"));
  for (const int index : {1, 2}) {
    emit leagues->activated(index);
    leagues = Named<QComboBox>("OpeningLeagueList");
    ASSERT_EQ(leagues->currentIndex(), index);
    const QString name = QString::fromStdString(names[index - 1]);
    // For index 1 and a league named East, the entry reads "1-East" while the closed list draws
    // "East".
    EXPECT_EQ(leagues->itemText(index), QString::number(index) + "-" + name) << "the entry keeps its number";
    EXPECT_TRUE(ListShows(leagues, name)) << index;
    // The counter-check shows that the picture comparison can tell the two texts apart.
    EXPECT_FALSE(ListShows(leagues, leagues->itemText(index))) << index;
  }
}

TEST_F(SnapshotPanelTest, AClickOnATeamRowOpensItsRoster) {
  int row = 0;
  // The search stops at the first visible team row; 0 can mean none because the labels searched
  // start at 1.
  for (int i = 1; i <= kPanelLabelCount && row == 0; ++i) {
    const PanelLabel& label = Panel().Labels[static_cast<std::size_t>(i)];
    if (label.Visible && label.Kind == LinkKind::TeamRoster) row = i;
  }
  ASSERT_NE(row, 0);
  const int team = Panel().Labels[static_cast<std::size_t>(row)].Number;
  QString opened;
  // The action has to be in place before the click: it runs while the modal window is up and hides
  // it so that mouseClick can return.
  platform::ActOnNextModal([&](QWidget* w) {
    opened = w->objectName();
    w->hide();
  });
  QTest::mouseClick(view_, Qt::LeftButton, {}, Centre(row));
  platform::ActOnNextModal({});
  EXPECT_EQ(opened, "BBROSTER");
  EXPECT_EQ(store::Sides().SideTeam[1], team);
}

TEST_F(SnapshotPanelTest, TheCaptionSwapsRealAndReplayLeaders) {
  auto* caption = Named<QLabel>("RealLifeLeadersLabel");
  const QString before = caption->text();
  QTest::mouseClick(caption, Qt::LeftButton);
  const QString after = caption->text();
  EXPECT_NE(before, after);
  EXPECT_TRUE(before == " Real Leaders " || after == " Real Leaders ") << before.toStdString() << after.toStdString();
  QTest::mouseClick(caption, Qt::LeftButton);
  EXPECT_EQ(caption->text(), before);
}

// The leader lists keep the replay's order while the left half shows the
// real standings (the drawn lists change at every paint and are left out).
TEST_F(SnapshotPanelTest, TheRealStandingsLeaveTheSnapshotsLeadersAsTheyWere) {
  // Gathers player numbers block by block in label order, so comparing two results tests both who
  // is listed and in which rank.
  auto shown = [] {
    std::vector<int> players;
    for (const char* header :
         {"Batting Leaders", "Home Runs", "Runs Batted In", "Stolen Bases", "ERA", "Wins", "Saves", "Strikeouts"}) {
      const int at = CaptionAt(header);
      EXPECT_GT(at, 0) << header;
      // A block runs from its heading to the next bold label. If the heading is not found, `at` is
      // not above 0 and the loop is skipped.
      for (int i = at + 1; at > 0 && i <= kPanelLabelCount && !Label(i).Bold; ++i) {
        if (Label(i).Visible && Label(i).Kind == LinkKind::PlayerCard) players.push_back(Label(i).Number);
      }
      // A 0 closes each block, so a player shifting from the end of one list to the start of the
      // next still changes the result.
      players.push_back(0);
    }
    return players;
  };
  const std::vector<int> replay = shown();
  // Eight of the entries are the closing zeros, so more than 100 means that at least 93 leaders
  // are compared.
  ASSERT_GT(replay.size(), 100u);
  auto* standings = Named<QLabel>("RealLifeStandingsLabel");
  QTest::mouseClick(standings, Qt::LeftButton);
  ASSERT_EQ(standings->text(), " Real Standings ");
  EXPECT_EQ(shown(), replay);
  test::SaveWindowShots(window_, "real standings");
  QTest::mouseClick(standings, Qt::LeftButton);
}

TEST_F(SnapshotPanelTest, AClickOnALeaderOpensHisCard) {
  const std::vector<int> players = PlayerLabels();
  ASSERT_FALSE(players.empty());
  const int player = Panel().Labels[static_cast<std::size_t>(players.front())].Number;
  // Trimmed so that padding blanks in the stored name cannot keep it from being found inside the
  // card's text.
  const QString last = QString::fromStdString(store::PlayerTables().LeaguePlayers(player).LastName.Str()).trimmed();
  QString shown;
  platform::ActOnNextModal([&](QWidget* card) {
    shown = card->findChild<QLabel*>("PLAYERLABEL")->text();
    card->hide();
  });
  QTest::mouseClick(view_, Qt::LeftButton, {}, Centre(players.front()));
  platform::ActOnNextModal({});
  EXPECT_NE(shown.indexOf(last), -1) << shown.toStdString() << " / " << last.toStdString();
}

TEST_F(SnapshotPanelTest, TheHighTeamViewsRowOpensItsGamesBox) {
  auto* views = Named<QComboBox>("LeaderPictureList");
  ASSERT_EQ(views->itemText(10), "High - Team");
  emit views->activated(10);
  int row = 0;
  for (int i = 1; i <= kPanelLabelCount && row == 0; ++i) {
    const PanelLabel& label = Panel().Labels[static_cast<std::size_t>(i)];
    if (label.Visible && label.Kind == LinkKind::BoxScore) row = i;
  }
  ASSERT_NE(row, 0);
  EXPECT_EQ(Panel().Labels[1].Caption, "Runs - One Team");
  for (const PanelPicture& picture : Panel().Pictures) EXPECT_FALSE(picture.Visible) << "no photo of the last view";
  test::SaveWindowShots(window_);
  // Made before the click and alive to the end of the test, so the report that the click asks for
  // is recorded here.
  ReportCatcher reports;
  QTest::mouseClick(view_, Qt::LeftButton, {}, Centre(row));
  EXPECT_EQ(reports.kinds, std::vector<std::string>{"BOX"});
}

TEST_F(SnapshotPanelTest, TheHighPlayerViewsRowOpensItsGamesBox) {
  auto* views = Named<QComboBox>("LeaderPictureList");
  ASSERT_EQ(views->itemText(9), "High - Player");
  emit views->activated(9);
  // Label 1 carries the view's first heading, so this confirms the switch before a row is searched
  // for.
  EXPECT_EQ(Panel().Labels[1].Caption, "Hits");
  int row = 0;
  for (int i = 1; i <= kPanelLabelCount && row == 0; ++i) {
    const PanelLabel& label = Panel().Labels[static_cast<std::size_t>(i)];
    if (label.Visible && label.Kind == LinkKind::BoxScore) row = i;
  }
  ASSERT_NE(row, 0);
  test::SaveWindowShots(window_);
  ReportCatcher reports;
  QTest::mouseClick(view_, Qt::LeftButton, {}, Centre(row));
  EXPECT_EQ(reports.kinds, std::vector<std::string>{"BOX"});
}

TEST_F(SnapshotPanelTest, ThePlayoffsViewShowsItsThirteenBlocksAndALeaderOpensHisCard) {
  // Four clubs play a bracket of short series to a champion.
  std::vector<int> clubs;
  for (const int team : store::kTeamNumbers) {
    if (store::Teams(team).InLeague == 1 && clubs.size() < 4) clubs.push_back(team);
  }
  ASSERT_EQ(clubs.size(), 4u);
  store::PlayoffsRecord& bracket = season::CurrentPlayoffs();
  const int seeds[] = {1, 2, 9, 10};
  // The clubs land on seeds 1, 2, 9 and 10, so clubs[2] becomes Seeds[9]. Seeds and round wins
  // have to be in place before SetPairings.
  for (int i = 0; i < 4; ++i) bracket.Seeds[seeds[i]] = static_cast<std::uint8_t>(clubs[static_cast<std::size_t>(i)]);
  for (int round = 1; round <= 4; ++round) bracket.RoundWins[round] = 2;
  season::SetPairings();
  // The answer is queued before QuickPlayBracket runs, so a yes/no question asked during play
  // finds its reply ready.
  dialogs_.yesNoAnswers = {true};
  season::QuickPlayBracket();
  // Activated again after the games, so the opening screen can take in the finished bracket before
  // the view is chosen.
  ActivateBBMAIN();

  auto* views = Named<QComboBox>("LeaderPictureList");
  ASSERT_EQ(views->itemText(11), "Playoffs");
  emit views->activated(11);
  std::vector<std::string> captions;
  for (int i = 1; i <= kPanelLabelCount; ++i) {
    const PanelLabel& label = Panel().Labels[static_cast<std::size_t>(i)];
    // Bold alone marks a heading here. The count, the first and the last are checked, not the
    // names between them.
    if (label.Visible && label.Bold) captions.push_back(label.Caption);
  }
  ASSERT_EQ(captions.size(), 13u);
  EXPECT_EQ(captions.front(), "Playoff Batting Leaders");
  EXPECT_EQ(captions.back(), "Playoff Team Fielding");
  test::SaveWindowShots(window_);

  const std::vector<int> players = PlayerLabels();
  ASSERT_FALSE(players.empty());
  const int player = Panel().Labels[static_cast<std::size_t>(players.front())].Number;
  const QString last = QString::fromStdString(store::PlayerTables().LeaguePlayers(player).LastName.Str()).trimmed();
  QString shown;
  platform::ActOnNextModal([&](QWidget* card) {
    shown = card->findChild<QLabel*>("PLAYERLABEL")->text();
    card->hide();
  });
  QTest::mouseClick(view_, Qt::LeftButton, {}, Centre(players.front()));
  platform::ActOnNextModal({});
  EXPECT_NE(shown.indexOf(last), -1) << shown.toStdString() << " / " << last.toStdString();
}

}  // namespace
}  // namespace zephra::shell
