#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/step/play_next_pitch.h"
#include "engine/turns/play_box.h"
#include "game/state.h"
#include "gamescreen/windows/exhibition_from_main.h"
#include "gamescreen/windows/game_window/game_window.h"
#include "gamescreen/windows/game_window_test.h"
#include "platform/qt/qt_modal.h"
#include "platform/playback/waits.h"
#include "shell/state.h"
#include "shell/windows/main_window.h"
#include "store/setup/setup_file.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"
#include "support/windows/roster_hints_seen.h"
#include "support/windows/window_shot.h"
#include "teams/lineup_card/card_facts.h"
#include "teams/lineup_card/card_state.h"
#include "teams/roster/roster_state.h"
#include "teams/windows/roster_grid_model.h"
#include "teams/windows/roster_window.h"

// An exhibition of two people's sides opened from the main window: the home
// side's catcher is hit for, and at the next half-inning in the field the
// bench catcher is brought in on the roster screen.
namespace zephra::teams {
namespace {

constexpr int kVisitors = 1;
constexpr int kHome = 41;
constexpr int kHomeSide = 2;
constexpr int kCatcher = 2;

class RosterBenchCatcherTest : public gamescreen::ProgramGameTest {
 protected:

  // "Play Ball!" pressed on the game window of the exhibition.
  gamescreen::BBPLAYGAME* PlayBall() {
    main_.resize(1000, 700);
    main_.show();
    if (!QTest::qWaitForWindowExposed(&main_)) return nullptr;
    gamescreen::BBPLAYGAME* window = gamescreen::OpenExhibitionFromMain(main_, dialogs_, kVisitors, kHome);
    if (window == nullptr) return nullptr;
    platform::InstallWaiter(&waits_);
    window->Activate();
    QApplication::processEvents();
    window->findChild<QPushButton*>("PregameCommand")->click();
    QApplication::processEvents();
    return window;
  }

  static void Force(const char* result) {
    game::GameState& g = game::Game();
    g.ForcedResult.Visible = true;
    g.ForcedResult.FakeText = std::string_view(result);
    engine::PlayNextPitch();
  }

  // Strikeouts until `done` holds; false when it never did.
  static bool StrikeOutUntil(const auto& done) {
    for (int k = 0; k < 200 && !done(); ++k) Force("K");
    return done();
  }

  // A player of the home side on neither the card nor the mound so far,
  // a catcher or not.
  static int Bench(bool catcher) {
    for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
      const store::PlayerRecord& p = store::Sides().SidePlayers(kHomeSide, slot);
      if (!store::IsTeamPlayer(kHomeSide, slot) || p.Inactive != 0 || p.Pitching[1].G > 0) continue;
      if (InLineup(kHomeSide, slot) || game::Game().Players.GameEntryCodes(kHomeSide, slot) != 0) continue;
      if ((MostPlayedPosition(p, true) == kCatcher) == catcher) return slot;
    }
    return 0;
  }

  static int SpotOf(int slot) {
    for (int spot = 1; spot <= 9; ++spot) {
      if (game::Game().Counts.BattingOrder(kHomeSide, spot) == slot) return spot;
    }
    return 0;
  }

  // The player's row of the roster grid clicked, as a person picks him.
  static void PickInGrid(BBROSTER& roster, int slot) {
    const int row = roster.RowOfSlot(slot);
    ASSERT_GE(row, 0) << "slot " << slot << " is in the grid";
    QTableView* grid = roster.Grid();
    const QModelIndex cell = roster.GridModel().index(row, 2);
    grid->scrollTo(cell);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
    QApplication::processEvents();
    ASSERT_EQ(RosterScreen().SelectedPlayerSlot, slot);
  }

  static void DoubleClickRow(QListWidget& card, int spot) {
    const QPoint at = card.visualItemRect(card.item(spot - 1)).center();
    QTest::mouseClick(card.viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(card.viewport(), Qt::LeftButton, {}, at);
    QApplication::processEvents();
  }

  // The calls the play box offers the people clicked, the fielding side's
  // and then the batting side's, until a pitch is played or a message
  // shown; false when no pitch was played.
  bool PitchCalled(gamescreen::BBPLAYGAME& window) {
    const int pitches = game::Game().Play.PitchLogCount;
    const std::size_t shown = dialogs_.shown.size();
    engine::SetPlayBox();
    for (int call = 0; call < 2 && game::Game().Play.PitchLogCount == pitches && dialogs_.shown.size() == shown;
         ++call) {
      window.RefreshGameScreen();
      QApplication::processEvents();
      auto* first = window.findChild<QPushButton*>("Command2(1)");
      if (first == nullptr || !first->isVisible() || !first->isEnabled()) return false;
      first->click();
      QApplication::processEvents();
    }
    return game::Game().Play.PitchLogCount > pitches;
  }

  // The texts of the messages shown since `from`.
  std::vector<std::string> ShownSince(std::size_t from) const {
    std::vector<std::string> texts;
    for (std::size_t i = from; i < dialogs_.shown.size(); ++i) texts.push_back(dialogs_.shown[i].text);
    return texts;
  }

  shell::BBMAIN main_;
  platform::ZeroWaiter waits_;
};

TEST_F(RosterBenchCatcherTest, TheBenchCatcherComesInForThePinchHitterThroughTheLineupCard) {
  gamescreen::BBPLAYGAME* window = PlayBall();
  ASSERT_NE(window, nullptr);
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  const int catcher = c.Fielders(kHomeSide, kCatcher);
  const int catchersSpot = SpotOf(catcher);
  ASSERT_GE(catchersSpot, 1);
  const int hitter = Bench(false);
  const int benchCatcher = Bench(true);
  ASSERT_GT(hitter, 0);
  ASSERT_GT(benchCatcher, 0) << "the home side carries a second catcher";

  // The catcher is up: the home roster from the game window's Options menu,
  // the bench hitter picked and double-clicked into the catcher's spot.
  ASSERT_TRUE(StrikeOutUntil([&] { return c.BattingSide == kHomeSide && c.BattingSpot[kHomeSide] == catchersSpot; }));
  window->RefreshGameScreen();
  bool opened = false;
  platform::ActOnNextModal([&](QWidget* shown) {
    opened = true;
    auto& roster = *static_cast<BBROSTER*>(shown);
    PickInGrid(roster, hitter);
    dialogs_.yesNoAnswers.assign(4, true);
    DoubleClickRow(*roster.findChild<QListWidget*>("LineupList"), catchersSpot);
    EXPECT_EQ(c.BattingOrder(kHomeSide, catchersSpot), hitter);
    roster.findChild<QPushButton*>("Command1")->click();
    EXPECT_FALSE(roster.isVisible()) << "Ok goes back to the game";
    if (roster.isVisible()) roster.hide();
  });
  window->findChild<QAction*>("HOMELINEUP")->trigger();
  QApplication::processEvents();
  ASSERT_TRUE(opened);
  ASSERT_EQ(c.BattingOrderPosition(kHomeSide, catchersSpot), kPinchHitter);
  EXPECT_EQ(c.Fielders(kHomeSide, kCatcher), 0);

  // He strikes out; the side takes the field without a catcher.
  ASSERT_TRUE(StrikeOutUntil([&] { return c.FieldingSide == kHomeSide; }));
  window->RefreshGameScreen();
  ASSERT_EQ(c.BattingOrder(kHomeSide, catchersSpot), hitter);
  EXPECT_EQ(c.Fielders(kHomeSide, kCatcher), 0);
  std::size_t before = dialogs_.shown.size();
  EXPECT_FALSE(PitchCalled(*window));
  EXPECT_EQ(ShownSince(before), std::vector<std::string>{"Missing a Catcher!"});

  // The roster again: the bench catcher picked, the pinch hitter's row
  // double-clicked, "C" chosen in the position list, "Ok".
  before = dialogs_.shown.size();
  opened = false;
  std::vector<std::string> onRoster;
  platform::ActOnNextModal([&](QWidget* shown) {
    opened = true;
    auto& roster = *static_cast<BBROSTER*>(shown);
    PickInGrid(roster, benchCatcher);
    dialogs_.yesNoAnswers.assign(4, true);
    auto& card = *roster.findChild<QListWidget*>("LineupList");
    DoubleClickRow(card, catchersSpot);
    EXPECT_EQ(c.BattingOrder(kHomeSide, catchersSpot), benchCatcher);
    test::SaveWindowShots(roster, "entered");
    // The list marks the position left without a fielder.
    auto* positions = roster.findChild<QListWidget*>("PositionList");
    QListWidgetItem* catcherEntry = positions->item(kCatcher - 1);
    ASSERT_NE(catcherEntry, nullptr);
    EXPECT_EQ(catcherEntry->text(), "C?");
    QTest::mouseClick(positions->viewport(), Qt::LeftButton, {}, positions->visualItemRect(catcherEntry).center());
    QApplication::processEvents();
    EXPECT_EQ(positions->item(kCatcher - 1)->text(), "C");
    EXPECT_TRUE(card.item(catchersSpot - 1)->text().contains(" C ")) << card.item(catchersSpot - 1)->text().toStdString();
    test::SaveWindowShots(roster, "at_catcher");
    onRoster = ShownSince(before);
    roster.findChild<QPushButton*>("Command1")->click();
    EXPECT_FALSE(roster.isVisible()) << "Ok goes back to the game";
    if (roster.isVisible()) roster.hide();
  });
  window->findChild<QAction*>("HOMELINEUP")->trigger();
  QApplication::processEvents();
  ASSERT_TRUE(opened);
  EXPECT_EQ(c.Fielders(kHomeSide, kCatcher), benchCatcher);
  EXPECT_EQ(c.BattingOrderPosition(kHomeSide, catchersSpot), kCatcher);
  // Only his entry is asked; no out-of-position question, no refusal.
  const std::string name = ShownName(kHomeSide, benchCatcher);
  EXPECT_EQ(onRoster, std::vector<std::string>{"Enter " + name + " into the number " + std::to_string(catchersSpot) +
                                               " spot?"});
  const std::string line = name + " is now playing C for " + CityOf(kHomeSide);
  bool written = false;
  for (int n = 1; n <= g.Play.PlayLineCount; ++n) {
    const std::string_view shown = g.Play.PlayLines[n].View();
    written = written || shown.substr(0, shown.find_last_not_of(' ') + 1) == line;
  }
  EXPECT_TRUE(written) << line;

  // The game goes on with him behind the plate.
  before = dialogs_.shown.size();
  EXPECT_TRUE(PitchCalled(*window));
  EXPECT_EQ(ShownSince(before), std::vector<std::string>{});
  EXPECT_EQ(c.Fielders(kHomeSide, kCatcher), benchCatcher);
}

}  // namespace
}  // namespace zephra::teams
