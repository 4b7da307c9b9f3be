/*
 * Checks that the window draws the field and both scoreboards from the game state. The fixture
 * forces a strikeout and a walk, which gives one out, a runner on first and the visitors still
 * batting, then picks the settings that decide what is drawn. Each test draws the window once and
 * compares label texts, visibility and style colours with the team and player records. Settings
 * must therefore be in place before Drawn() is called.
 */
#include <QApplication>
#include <QLabel>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <string>

#include "engine/step/play_next_pitch.h"
#include "game/state.h"
#include "gamescreen/field/drawing_state.h"
#include "gamescreen/screen_state.h"
#include "gamescreen/screen_table.h"
#include "gamescreen/windows/game_window/game_window.h"
#include "gamescreen/windows/game_window_test.h"
#include "platform/qt/services/qt_color_chooser.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"
#include "support/demo_league.h"

namespace zephra::gamescreen {
namespace {

// Team numbers, used with store::Teams. Fielders and SidePlayers take a side instead, 1 for the
// visitors and 2 for the home team.
constexpr int kVisitors = 1;
constexpr int kHome = 41;

// A demo game two batters in, the second walked, drawn by the game window.
class FieldDrawingWindowTest : public GameWindowTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    ResetScreenState();
    ResetDrawingState();
    GameScreen().Clear();
    test::SetUpDemoGame(drive_, kVisitors, kHome, game::ManagerType::Human);
    game::GameState& g = game::Game();
    g.ForcedResult.Visible = true;
    for (const char* result : {"K", "W"}) {
      g.ForcedResult.FakeText = std::string_view(result);
      engine::PlayNextPitch();
    }
    // Set after the two pitches and before drawing; this is what the "H" in the hold label stands
    // for.
    g.Play.Calls.FirstBaseHoldMode = game::FirstBaseHold::Holding;
    store::SetupRecord& prefs = store::Setup();
    // 2 selects the large board and 1 the small one; the small board's test overrides this before
    // it draws.
    prefs.ScoreboardChoice = 2;
    prefs.FieldersLabelLastName = 1;
    prefs.GameWindowEditionSeen = 2026;
    prefs.GameScreenEditionSeen = 2026;
    // The runners show their jump grades rather than their chances.
    store::League().LeagueRules.ShowStealSuccess = 0;
    // The preferences were confirmed before the game began.
    Screen().PregameSetupDone = true;
  }


  static QLabel* Label(QWidget& window, const QString& name) {
    auto* label = window.findChild<QLabel*>(name);
    EXPECT_NE(label, nullptr) << name.toStdString();
    return label;
  }

  // A missing label has already been recorded as a failure, so an empty text is returned and the
  // test can go on.
  static QString Text(QWidget& window, const QString& name) {
    QLabel* label = Label(window, name);
    return label == nullptr ? QString() : label->text();
  }

  // Turns a stored colour into the "#rrggbb" form, so it can be searched for in a style sheet's
  // text.
  static QString Colour(std::int32_t value) { return platform::ToQColor(value).name(); }
};

TEST_F(FieldDrawingWindowTest, TheFieldersRunnerAndLargeBoardShowTheGame) {
  const game::GameState& g = game::Game();
  ASSERT_EQ(g.Counts.Outs, 1);
  // Holds the runner's slot on side 1, with 0 for an empty base. The slot leads to his name
  // further down.
  const int runner = g.Counts.RunnerOnBase[1];
  ASSERT_NE(runner, 0) << "the walk puts the batter on first";
  BBPLAYGAME& window = Drawn();

  const store::TeamRecord& home = store::Teams(kHome);
  for (int p = 1; p <= 9; ++p) {
    const QString name = QString("Dlab2(%1)").arg(p);
    QLabel* label = Label(window, name);
    ASSERT_NE(label, nullptr);
    // The visitors bat, so the nine fielders come from side 2. The label index is the position,
    // and the lookup gives the slot of the man playing it.
    const int slot = g.Counts.Fielders(2, p);
    // Only the first 12 characters are compared. The cut can fall just after a space, which is why
    // the name is trimmed before the search.
    const QString player = QString::fromStdString(store::Sides().SidePlayers(2, slot).ShortName.Str().substr(0, 12));
    EXPECT_TRUE(label->isVisible()) << p;
    EXPECT_TRUE(label->text().contains(player.trimmed())) << p << " " << label->text().toStdString();
    EXPECT_TRUE(label->styleSheet().contains("color: " + Colour(home.HomeForeColor))) << p;
    EXPECT_TRUE(label->styleSheet().contains("background-color: " + Colour(home.HomeBackColor))) << p;
  }

  const QString runnerText = Text(window, "RunnerLabel2(1)");
  const QString runnerName = QString::fromStdString(store::Sides().SidePlayers(1, runner).ShortName.Str());
  EXPECT_TRUE(runnerText.contains(runnerName)) << runnerText.toStdString();
  // The label must end in a space, J, one digit and a space, as in " J7 ". That is the jump grade
  // shown while ShowStealSuccess is 0.
  EXPECT_TRUE(QRegularExpression(" J[0-9] $").match(runnerText).hasMatch()) << runnerText.toStdString();
  EXPECT_TRUE(Label(window, "RunnerLabel2(1)")->isVisible());
  EXPECT_EQ(Text(window, "HoldLabel"), "H");
  EXPECT_TRUE(Label(window, "HoldLabel")->isVisible());
  EXPECT_FALSE(Label(window, "RunnerLabel2(2)")->isVisible());

  EXPECT_TRUE(window.findChild<QWidget*>("ScorePicture")->isVisible());
  // This 1 cannot be a run, as the visitors' total below is 0: the cell holds the inning's number.
  // In the totals, index 0 is the heading, 1 the visitors and 2 the home team.
  EXPECT_EQ(Text(window, "ScoreboardInningRunsLabel(1)"), "1");
  EXPECT_EQ(Text(window, "ScoreboardInningRunsLabel(11)"), "") << "the visitors are still batting";
  EXPECT_EQ(Text(window, "ScoreboardTotalRunsLabel(0)"), "R");
  EXPECT_EQ(Text(window, "ScoreboardTotalRunsLabel(1)"), "0");
  EXPECT_EQ(Text(window, "ScoreboardTotalHitsLabel(1)"), "0");
  EXPECT_EQ(Text(window, "ScoreboardTotalErrorsLabel(2)"), "0");
  EXPECT_EQ(Text(window, "ScoreboardTeamLabel(3)"), " Top 1st");
  // One out: the first out light red, the second and the count dark.
  const auto light = [&](int i) { return window.findChild<QWidget*>(QString("ScoreboardLight(%1)").arg(i))->styleSheet(); };
  EXPECT_TRUE(light(6).contains(Colour(kRed)));
  EXPECT_TRUE(light(7).contains(Colour(kBlack)));
  EXPECT_TRUE(light(1).contains(Colour(kBlack)));
}

TEST_F(FieldDrawingWindowTest, TheSmallBoardShowsAbbreviationsRunsAndCount) {
  // Replaces the fixture's choice before the window is drawn, so the small board appears and the
  // large one stays hidden.
  store::Setup().ScoreboardChoice = 1;
  BBPLAYGAME& window = Drawn();
  EXPECT_TRUE(window.findChild<QWidget*>("SmallScorePicture")->isVisible());
  EXPECT_FALSE(window.findChild<QWidget*>("ScorePicture")->isVisible());
  const QString visitors = QString::fromStdString(store::Teams(kVisitors).Abbreviation.Str()).toUpper();
  EXPECT_EQ(Text(window, "SmallScoreboarTeamLabel(1)"), visitors);
  EXPECT_EQ(Text(window, "SmallScoreBoardRunsLabel(1)"), "0");
  EXPECT_EQ(Text(window, "SmallScoreBoardRunsLabel(2)"), "0");
  // One label holds three lines: the half inning, the outs and the count. The count reads 0-0
  // because the walk ended the last batter's turn and a new one is up.
  EXPECT_EQ(Text(window, "SmallScoreboardOutsCountLabel"), "Top 1st\n1 Out\n  0-0");
}

}  // namespace
}  // namespace zephra::gamescreen
