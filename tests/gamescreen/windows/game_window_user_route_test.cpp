#include <QAction>
#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>

#include "game/state.h"
#include "gamescreen/screen_table.h"
#include "gamescreen/windows/exhibition_from_main.h"
#include "gamescreen/windows/game_window/game_window.h"
#include "gamescreen/windows/game_window_test.h"
#include "platform/qt/services/qt_dialogs.h"
#include "platform/qt/qt_modal.h"
#include "shell/state.h"
#include "shell/windows/main_window.h"
#include "store/eras_parks/park_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/setup/setup_file.h"
#include "store/setup/setup_state.h"
#include "store/setup/shipped_files.h"
#include "store/state/sides.h"
#include "support/windows/roster_hints_seen.h"
#include "support/windows/shown_boxes.h"
#include "support/source_folders.h"
#include "support/windows/text_shown_whole.h"
#include "support/windows/window_shot.h"
#include "teams/windows/roster_window.h"

// The game window of an exhibition opened from the main window as a person
// opens it, and what its menus, boxes and keyboard then do.
namespace zephra::gamescreen {
namespace {

constexpr int kVisitors = 1;
constexpr int kHome = 41;

class GameWindowUserRouteTest : public ProgramGameTest {
 protected:
  void PrepareLeague() override { store::InstallShippedPictures(zephra::test::ShippedDataFolder() / "pictures"); }

  // The game window at a screen's size, "Play Ball!" pressed, the visitors'
  // first call ready.
  BBPLAYGAME* PlayBall() { return PlayBallFromMain(main_, dialogs_, kVisitors, kHome); }

  static QString City(int team) { return QString::fromStdString(store::Teams(team).City.Str()); }

  shell::BBMAIN main_;
};

// Options lists one roster and one bullpen entry per club, each named after it.
TEST_F(GameWindowUserRouteTest, EachRosterAndBullpenEntryNamesItsClub) {
  BBPLAYGAME* window = PlayBall();
  ASSERT_NE(window, nullptr);
  const auto caption = [window](const char* name) { return window->findChild<QAction*>(name)->text(); };
  EXPECT_EQ(caption("VISITORLINEUP"), City(kVisitors) + " Roster");
  EXPECT_EQ(caption("HOMELINEUP"), City(kHome) + " Roster");
  EXPECT_EQ(caption("VisitorBullpenMenu"), City(kVisitors) + " Bullpen");
  EXPECT_EQ(caption("HomeBullpenMenu"), City(kHome) + " Bullpen");
  // Every entry of the menu reads differently from the others.
  QStringList shown;
  for (QAction* action : window->findChild<QMenu*>("PlayGameOption")->actions()) {
    if (!action->isSeparator()) shown.push_back(action->text().trimmed());
  }
  EXPECT_EQ(shown.removeDuplicates(), 0) << shown.join(", ").toStdString();
}

// The name line of each stat box starts right of its photo and shows its
// whole text, first letters included.
TEST_F(GameWindowUserRouteTest, StatBoxNameLinesShowTheWholeNameBesideThePhoto) {
  BBPLAYGAME* window = PlayBall();
  ASSERT_NE(window, nullptr);
  test::SaveWindowShots(*window);
  for (int box = 0; box <= 1; ++box) {
    SCOPED_TRACE(box);
    auto* line = window->findChild<QLabel*>(QString("PlayerStatBoxNameLabel(%1)").arg(box));
    auto* photo = window->findChild<QWidget*>(QString("PlayerStatBoxImage(%1)").arg(box));
    ASSERT_TRUE(line->isVisible());
    ASSERT_TRUE(photo->isVisible()) << "the demo league's boxes show their photos";
    EXPECT_GT(line->geometry().left(), photo->geometry().right()) << line->text().toStdString();
    EXPECT_LE(QFontMetrics(line->font()).horizontalAdvance(line->text().trimmed()), line->width())
        << line->text().toStdString();
    EXPECT_TRUE(line->text().contains(QString::fromStdString(box == 0 ? "(" : "P")));
  }
}

// On a screen of 1024 by 768 the lineup panels, the stat boxes and the
// scoreboard's club names show each line within its box, in a smaller size
// of their font that a person can still read; a line that loses its end
// there shows whole in its tool tip.
TEST_F(GameWindowUserRouteTest, TheLineupAndStatBoxLinesShowWholeAt1024) {
  BBPLAYGAME* window = PlayBall();
  ASSERT_NE(window, nullptr);
  test::SaveWindowShots(*window);
  int checked = 0;
  for (QLabel* label : window->findChildren<QLabel*>()) {
    const QString name = label->objectName();
    bool boxed = false;
    for (const char* array : {"TeamLineup(", "TeamHeader(", "LineupFooter(", "BenchFooter(", "BullpenFooter(",
                              "PlayerStatBoxLabel(", "PlayerStatBoxNameLabel(", "ScoreboardTeamLabel("}) {
      boxed = boxed || name.startsWith(array);
    }
    if (!boxed || !label->isVisibleTo(window) || label->text().trimmed().isEmpty()) continue;
    // What shows of the label: its box cuts it at the box's edge.
    const int cut = std::max(0, label->geometry().right() - label->parentWidget()->rect().right());
    for (QString line : label->text().split('\n')) {
      while (line.endsWith(' ')) line.chop(1);
      EXPECT_LE(label->fontMetrics().horizontalAdvance(line), label->contentsRect().width() - cut)
          << name.toStdString() << ": " << line.toStdString();
      if (line.contains(QChar(0x2026))) {
        EXPECT_TRUE(label->toolTip().contains(line.left(line.indexOf(QChar(0x2026)))))
            << name.toStdString() << ": " << line.toStdString() << " / " << label->toolTip().toStdString();
      }
    }
    EXPECT_GE(QFontInfo(label->font()).pixelSize(), 7) << name.toStdString() << " is too small to read";
    ++checked;
  }
  EXPECT_GT(checked, 20);
}

// On a screen of 1024 by 768, a dozen calls into the game: each
// play-by-play line shows within the box and clear of the pitch's badge
// over its top right, whole or shortened with the whole line as its tip,
// and the badge (the pitch's speed and kind) shows every letter.
TEST_F(GameWindowUserRouteTest, ThePlayByPlayLinesAndThePitchBadgeShowWholeAt1024) {
  store::Setup().GameDisplayOptionPitchType = 1;
  store::SaveSetupFile();
  BBPLAYGAME* window = PlayBall();
  ASSERT_NE(window, nullptr);
  auto* call = window->findChild<QPushButton*>("Command2(1)");
  for (int pitch = 0; pitch < 12; ++pitch) {
    call->click();
    ASSERT_TRUE(QTest::qWaitFor([call] { return call->isVisible() && call->isEnabled(); }, 5000));
  }
  test::SaveWindowShots(*window);
  auto* badge = window->findChild<QLabel*>("PitchSpeedIcon");
  ASSERT_TRUE(badge->isVisibleTo(window));
  int checked = 0;
  for (int row = 1; row <= 30; ++row) {
    auto* label = window->findChild<QLabel*>(QString("PBPLabel(%1)").arg(row));
    if (label == nullptr || !label->isVisibleTo(window) || label->text().trimmed().isEmpty()) continue;
    QString shown = label->text();
    while (shown.endsWith(' ')) shown.chop(1);
    // What shows of the label: the box cuts it at the box's edge, the
    // badge over its right end where the badge begins.
    const int cut = std::max(0, label->geometry().right() - label->parentWidget()->rect().right());
    int room = label->contentsRect().width() - cut;
    if (badge->geometry().intersects(label->geometry())) room = std::min(room, badge->x() - label->x());
    EXPECT_TRUE(test::ShowsWholeOrTipped(*label, shown, " " + label->toolTip().trimmed(), room));
    EXPECT_GE(QFontInfo(label->font()).pixelSize(), 7) << shown.toStdString() << " is too small to read";
    ++checked;
  }
  EXPECT_GE(checked, 6);
  const QString reading = badge->text().trimmed();
  EXPECT_TRUE(reading.contains('-')) << "the speed and the pitch's kind: " << reading.toStdString();
  EXPECT_LE(badge->fontMetrics().horizontalAdvance(badge->text()), badge->contentsRect().width())
      << "\"" << badge->text().toStdString() << "\" with its blanks";
}

// The on-deck batter's tag stands clear of the stat boxes, so their last
// column ("OPS", "WHIP") is not covered where the park puts the on-deck
// circle beside them.
TEST_F(GameWindowUserRouteTest, TheOnDeckTagLeavesTheStatBoxesClear) {
  BBPLAYGAME* window = PlayBall();
  ASSERT_NE(window, nullptr);
  test::SaveWindowShots(*window);
  int shown = 0;
  for (const char* tag : {"BatterLabel2(3)", "BatterLabel2(4)", "BatterLabelShape(3)", "BatterLabelShape(4)"}) {
    auto* onDeck = window->findChild<QWidget*>(tag);
    if (onDeck == nullptr || !onDeck->isVisibleTo(window)) continue;
    ++shown;
    for (const char* box : {"PlayerStatBoxPicture(0)", "PlayerStatBoxPicture(1)"}) {
      auto* statBox = window->findChild<QWidget*>(box);
      if (statBox == nullptr || !statBox->isVisibleTo(window)) continue;
      EXPECT_FALSE(onDeck->geometry().intersects(statBox->geometry()))
          << tag << " at " << onDeck->geometry().left() << "," << onDeck->geometry().top() << " over " << box
          << " ending at " << statBox->geometry().right();
    }
  }
  EXPECT_GE(shown, 1) << "the on-deck batter is shown in the default preferences";
}

// The box above the play-by-play shows the inning and the outs, whole, in
// the font it is drawn with, also on a desktop whose own font is large.
TEST_F(GameWindowUserRouteTest, TheInningAndOutBoxShowsTheOuts) {
  ASSERT_NE(store::Setup().InningPlusOutBox, 0) << "on in the default preferences";
  const QFont desktop = QApplication::font();
  QFont large = desktop;
  large.setPointSizeF(12);
  QApplication::setFont(large);
  struct Restore {
    QFont font;
    ~Restore() { QApplication::setFont(font); }
  } restore{desktop};
  BBPLAYGAME* window = PlayBall();
  ASSERT_NE(window, nullptr);
  window->RefreshGameScreen();
  auto* box = window->findChild<QLabel*>("ExtraInningOutLabel");
  ASSERT_TRUE(box->isVisible());
  EXPECT_EQ(box->text().trimmed(), "Inning: 1   Out: 0");
  EXPECT_LE(QFontMetrics(box->font()).horizontalAdvance(box->text().trimmed()), box->width());
}

// "Park Layout" of the Display menu and of the Quick menu opens the layout
// window on the game's park picture; a fielder's label moved there and
// saved moves him on the game screen.
TEST_F(GameWindowUserRouteTest, ParkLayoutOfBothMenusEditsTheGamesPicture) {
  BBPLAYGAME* window = PlayBall();
  ASSERT_NE(window, nullptr);
  const std::string picture = store::Ballparks().ParkImageFile;
  ASSERT_FALSE(picture.empty());
  const TwipsRect before = GameScreen().Get("Dlab(8)").Rect;
  for (const char* entry : {"BallParkLayout", "BallParkLayoutMenu2"}) {
    SCOPED_TRACE(entry);
    bool opened = false;
    platform::ActOnNextModal([&](QWidget* layout) {
      opened = true;
      EXPECT_EQ(layout->objectName(), "BBPARKALLIGN");
      EXPECT_EQ(layout->windowTitle().toStdString(), picture);
      EXPECT_FALSE(layout->findChild<QListWidget*>("ImageFile")->isEnabled()) << "the game's picture only";
      if (std::string_view(entry) == "BallParkLayout") {
        auto* centre = layout->findChild<QLabel*>("Dlab(8)");
        QTest::mousePress(centre, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseRelease(centre, Qt::LeftButton, {}, QPoint(5 - 80, 5));
      }
      layout->findChild<QPushButton*>("SaveCommand")->click();
    });
    window->findChild<QAction*>(entry)->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(opened);
  }
  EXPECT_LT(GameScreen().Get("Dlab(8)").Rect.Left, before.Left - 60 * 15) << "the centre fielder moved left";
  EXPECT_EQ(store::Ballparks().ParkImageFile, picture);
}

// A message box shown from the game window stands over it, and once it is
// gone the game window has the keyboard again, its play list the focus; so
// after a modal window opened from its menu.
TEST_F(GameWindowUserRouteTest, TheWindowHasTheKeyboardAgainAfterAMessageOrAWindowCloses) {
  BBPLAYGAME* window = PlayBall();
  ASSERT_NE(window, nullptr);
  platform::QtDialogs boxes(&main_);
  platform::InstallDialogs(&boxes);
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  QWidget* boxParent = nullptr;
  QTimer::singleShot(0, [&boxParent] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    boxParent = box->parentWidget();
    box->accept();
  });
  // Three chalkboard items are one too many: the game window tells so.
  store::Setup().ChalkBoardIconPosition = 1;
  store::Setup().ChalkBoardIconRating = 1;
  store::Setup().ChalkBoardIconInitials = 0;
  store::Setup().ChalkBoardIconUniformNumber = 0;
  window->findChild<QAction*>("DisplayChalkboardLabelsMenu(3)")->trigger();
  platform::InstallDialogs(&dialogs_);
  EXPECT_EQ(boxParent, window);
  EXPECT_TRUE(QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }, 2000));
  ASSERT_NE(QApplication::focusWidget(), nullptr);
  EXPECT_EQ(QApplication::focusWidget()->objectName(), "PLAYlist");

  platform::ActOnNextModal([](QWidget* rules) {
    EXPECT_EQ(rules->objectName(), "BBRULESFORM");
    rules->hide();
  });
  window->findChild<QAction*>("RulesMenu")->trigger();
  EXPECT_TRUE(QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }, 2000));
  ASSERT_NE(QApplication::focusWidget(), nullptr);
  EXPECT_EQ(QApplication::focusWidget()->objectName(), "PLAYlist");
}

// The batting side's box is up (the defence has called "1 Pitch") and its
// call is refused: the box says why, and once it is gone and the game
// window is active again, the box is still the batting side's and no pitch
// was thrown; the call goes through once the cause is mended. So for each
// refusal of a call.
TEST_F(GameWindowUserRouteTest, ARefusedCallLeavesTheBattingSidesBoxAsItWas) {
  BBPLAYGAME* window = PlayBall();
  ASSERT_NE(window, nullptr);
  auto* first = window->findChild<QPushButton*>("Command2(1)");
  game::GameCounts& c = game::Game().Counts;
  const int batting = c.BattingSide;
  const int fielding = c.FieldingSide;
  const int spot = c.BattingSpot[batting];
  const int batter = c.BattingOrder(batting, spot);
  const int hurtRunner = c.BattingOrder(batting, spot + 1);
  const int catcher = c.Fielders(fielding, 2);
  const int position = c.BattingOrderPosition(batting, spot);
  struct Case {
    const char* text;
    const char* title;
    std::function<void()> refuse;
    std::function<void()> mend;
  };
  const Case cases[] = {
      {"A Batter Must Be Selected!", "Warning!", [&] { c.BattingOrder(batting, spot) = 0; },
       [&] { c.BattingOrder(batting, spot) = batter; }},
      {"The Injured Runner Must Be Replaced!", "Injured Runner!",
       [&] {
         c.RunnerOnBase[1] = hurtRunner;
         store::Sides().UsedInGame(batting, hurtRunner) = 1;
       },
       [&] {
         c.RunnerOnBase[1] = 0;
         store::Sides().UsedInGame(batting, hurtRunner) = 0;
       }},
      {"Missing a Catcher!", "Warning!", [&] { c.Fielders(fielding, 2) = 0; },
       [&] { c.Fielders(fielding, 2) = catcher; }},
      {"My Pitcher Is About To Hit!", "Warning!",
       [&] {
         store::Setup().WarnMeBeforeMyPitcherBats = 1;
         c.BattingOrderPosition(batting, spot) = 1;
       },
       [&] {
         store::Setup().WarnMeBeforeMyPitcherBats = 0;
         c.BattingOrderPosition(batting, spot) = position;
       }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.text);
    ASSERT_TRUE(QTest::qWaitFor([first] { return first->isVisible() && first->isEnabled(); }, 5000));
    if (first->text() == "&1 Pitch") first->click();
    ASSERT_EQ(first->text().toStdString(), "&1 Hit") << "the defence has called";
    const int pitches = game::Game().Play.PitchLogCount;
    k.refuse();
    {
      test::ShownBoxes boxes;
      window->activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(window));
      first->click();
      ASSERT_TRUE(QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }, 2000));
      QTest::qWait(50);
      ASSERT_EQ(boxes.shown.size(), 1U);
      EXPECT_EQ(boxes.shown.front().text.toStdString(), k.text);
      EXPECT_EQ(boxes.shown.front().title.toStdString(), k.title);
    }
    EXPECT_EQ(first->text().toStdString(), "&1 Hit") << "the box is still the batting side's";
    EXPECT_TRUE(first->isEnabled());
    EXPECT_EQ(game::Game().Step.Calling, game::CallingSide::Defense);
    EXPECT_EQ(game::Game().Play.PitchLogCount, pitches) << "no pitch was thrown";
    k.mend();
  }
  // The causes mended, the batting side's call is taken.
  const int pitches = game::Game().Play.PitchLogCount;
  first->click();
  EXPECT_GT(game::Game().Play.PitchLogCount, pitches);
}

// A question that leads on to a window is no refusal: the risky squeeze is
// asked about, then its choice window is closed without a kind, and as the
// game window is active again its box is built anew, the defence's.
TEST_F(GameWindowUserRouteTest, AWindowOpenedAfterAQuestionRebuildsTheBoxAsItCloses) {
  BBPLAYGAME* window = PlayBall();
  ASSERT_NE(window, nullptr);
  auto* first = window->findChild<QPushButton*>("Command2(1)");
  auto* squeeze = window->findChild<QPushButton*>("Command2(8)");
  SetUpRiskySqueeze();
  ASSERT_EQ(first->text().toStdString(), "&1 Pitch");
  first->click();
  ASSERT_EQ(first->text().toStdString(), "&1 Hit");
  ASSERT_TRUE(squeeze->isEnabled());
  const int pitches = game::Game().Play.PitchLogCount;
  bool choiceShown = false;
  {
    test::ShownBoxes boxes;
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    platform::ActOnNextModal([&choiceShown](QWidget* choice) {
      choiceShown = choice->objectName() == "BBSqueezeChoice";
      choice->hide();
    });
    squeeze->click();
    // The window manager hands the keyboard back once the choice is gone.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }, 2000));
    QTest::qWait(50);
    ASSERT_EQ(boxes.shown.size(), 1U);
    EXPECT_EQ(boxes.shown.front().title.toStdString(), "Continue with risky play call?");
  }
  EXPECT_TRUE(choiceShown);
  EXPECT_EQ(first->text().toStdString(), "&1 Pitch") << "the defence calls again";
  EXPECT_EQ(game::Game().Play.PitchLogCount, pitches) << "no pitch was thrown";
}

// What a person sees of a window's menus: each entry's caption, whether it
// shows and whether it carries a check.
std::map<std::string, std::string> MenuEntries(const QWidget& window) {
  std::map<std::string, std::string> entries;
  for (const QAction* action : window.findChildren<QAction*>()) {
    if (action->objectName().isEmpty() || action->isSeparator()) continue;
    entries[action->objectName().toStdString()] = action->text().toStdString() +
                                                  (action->isVisible() ? "" : " (hidden)") +
                                                  (action->isCheckable() ? " (check)" : "");
  }
  return entries;
}

// The game window closed after one internet game, the next game opens a
// window built anew: its menus read as the first one's, "Chat" among them
// and offered, none left blank or turned into a check entry by what the
// first game set.
TEST_F(GameWindowUserRouteTest, TheNextGamesWindowHasTheMenusOfTheFirst) {
  BBPLAYGAME* first = PlayBall();
  ASSERT_NE(first, nullptr);
  game::Game().LocalInternetSide = kVisitors;
  first->Activate();
  const std::map<std::string, std::string> menus = MenuEntries(*first);
  ASSERT_EQ(menus.at("CHATMENU"), "Chat");
  dialogs_.yesNoAnswers.push_back(true);  // "End The Game In Progress?"
  first->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_EQ(BBPLAYGAME::Instance(), nullptr) << "the closed window is gone";

  BBPLAYGAME* next = PlayBall();
  ASSERT_NE(next, nullptr);
  game::Game().LocalInternetSide = kVisitors;
  next->Activate();
  test::SaveWindowShots(*next, "next_game");
  EXPECT_EQ(MenuEntries(*next), menus);
  EXPECT_TRUE(next->findChild<QAction*>("CHATMENU")->isEnabled());
}

}  // namespace
}  // namespace zephra::gamescreen
