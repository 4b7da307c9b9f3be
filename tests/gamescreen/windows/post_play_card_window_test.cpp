#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "game/state.h"
#include "gamescreen/windows/exhibition_from_main.h"
#include "gamescreen/windows/game_window/game_window.h"
#include "gamescreen/windows/game_window_test.h"
#include "shell/windows/main_window.h"
#include "store/setup/edition.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"

// The card a home run brings up in a game opened from the main window, and
// its close mark.
namespace zephra::gamescreen {
namespace {

constexpr int kVisitors = 1;
constexpr int kHome = 41;

class PostPlayCardWindowTest : public ProgramGameTest {
 protected:
  void ChooseSettings(store::SetupRecord& prefs) override {
    prefs.PostPlayPlayerCardHomeRuns = 1;
    prefs.PostPlayPlayerCardPopupCloseChoice = 0;  // "Click To Close"
    prefs.GameDisplayOptionMouseOverPlayerDisplay = 1;
    prefs.MouseOverPictureEditionSeen = store::EditionYear;
  }

  // One pitch called from both sides' boxes, the defence's "1 Pitch" and
  // the batter's "1 Hit", its result forced.
  static void Pitch(BBPLAYGAME& window, const char* result) {
    game::GameState& g = game::Game();
    g.ForcedResult.Visible = true;
    g.ForcedResult.FakeText = std::string_view(result);
    auto* call = window.findChild<QPushButton*>("Command2(1)");
    const auto ready = [call] { return call->isVisible() && call->isEnabled(); };
    ASSERT_TRUE(QTest::qWaitFor(ready, 5000));
    if (call->text() == "&1 Pitch") call->click();
    ASSERT_TRUE(QTest::qWaitFor(ready, 5000));
    ASSERT_EQ(call->text().toStdString(), "&1 Hit");
    call->click();
    QApplication::processEvents();
    g.ForcedResult = {};
    ASSERT_TRUE(QTest::qWaitFor(ready, 5000));
  }

  static QString LastName(int side, int slot) {
    return QString::fromStdString(store::Sides().SidePlayers(side, slot).LastName.Str());
  }

  shell::BBMAIN main_;
};

// A home run's card shows its "X" at the right end of the card's bottom
// banner, in front of the card: a click where the person sees it closes the
// card, and the next home run brings up its own, which closes the same way.
// A card left up goes, its "X" with it, as the next play begins.
TEST_F(PostPlayCardWindowTest, EachHomeRunsCardClosesByItsCloseMark) {
  BBPLAYGAME* window = PlayBallFromMain(main_, dialogs_, kVisitors, kHome);
  ASSERT_NE(window, nullptr);
  auto* card = window->findChild<QWidget*>("CardPicture(0)");
  auto* mark = window->findChild<QLabel*>("MouseOverLabelX");
  ASSERT_NE(card, nullptr);
  ASSERT_NE(mark, nullptr);
  QWidget* field = card->parentWidget();
  // Where a control shows on the field.
  const auto onField = [field](const QWidget* control) {
    return QRect(control->mapTo(field, QPoint(0, 0)), control->size());
  };
  for (int homeRun = 1; homeRun <= 3; ++homeRun) {
    SCOPED_TRACE(homeRun);
    const game::GameCounts& c = game::Game().Counts;
    const QString hitter = LastName(c.BattingSide, c.BattingOrder(c.BattingSide, c.BattingSpot[c.BattingSide]));
    Pitch(*window, "HR");
    ASSERT_TRUE(card->isVisible()) << "no card for the home run";
    EXPECT_TRUE(window->findChild<QLabel*>("CardPlayerLabel(0)")->text().contains(hitter));
    ASSERT_TRUE(mark->isVisible());
    EXPECT_EQ(mark->text(), "X");
    if (homeRun == 3) {
      Pitch(*window, "BALL");
      EXPECT_FALSE(card->isVisible());
      EXPECT_FALSE(mark->isVisible()) << "the X is left on the field without its card";
      continue;
    }
    const QRect shown = onField(mark);
    const QPoint centre = shown.center();
    EXPECT_TRUE(onField(window->findChild<QWidget*>("CardTeamLabel(0)")).contains(centre))
        << "the X lies off the bottom banner";
    EXPECT_FALSE(onField(window->findChild<QWidget*>("CardPlayerLabel(0)")).intersects(shown))
        << "the X lies on the name banner";
    // What a click there reaches: the mark, not the name banner under it
    // (which would open the player's window instead).
    QWidget* reached = field->childAt(centre);
    ASSERT_EQ(reached, mark) << "the X is covered by "
                             << (reached == nullptr ? std::string("nothing") : reached->objectName().toStdString());
    QTest::mouseClick(mark, Qt::LeftButton, {}, mark->rect().center());
    QApplication::processEvents();
    EXPECT_FALSE(card->isVisible());
    EXPECT_FALSE(mark->isVisible());
  }
}

}  // namespace
}  // namespace zephra::gamescreen
