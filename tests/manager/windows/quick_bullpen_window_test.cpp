/*
 * Drives the quick bullpen, quick fielder and player card windows with mouse events and button
 * clicks on a drawn game window, then checks the widgets and the game, setup and file state behind
 * them. The windows are modal, so a test hands ActOnNextModal a callback first and only then
 * triggers the opening; the callback does the work inside the window and ends it. Windows opened
 * from another window nest these callbacks in the same way. Forced strikeouts move the game to the
 * half inning a test needs, and the relievers' rows are found by reading the grids rather than by
 * fixed positions.
 */
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/step/play_next_pitch.h"
#include "game/state.h"
#include "gamescreen/windows/game_window_test.h"
#include "platform/qt/qt_modal.h"
#include "postgame/state.h"
#include "postgame/text_box_score.h"
#include "store/files/file_names.h"
#include "store/league/league_tables.h"
#include "store/records/league/setup_record.h"
#include "store/records/record_file.h"
#include "store/setup/edition.h"
#include "store/setup/folders_state.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"

namespace zephra::manager {
namespace {

// Sides count from 1, so 1 is the visitors and 2 the home side, both as an array index and in
// names such as "LineupList(2)".
constexpr int kHomeSide = 2;
// Grid columns count from 0, unlike sides, slots and innings.
constexpr int kWarmColumn = 16;
constexpr int kNameColumn = 2;

// A demo game with the home side managed by a person and the bullpen rule on.
class QuickBullpenWindowTest : public gamescreen::GameWindowTest {
 protected:
  void SetUp() override {
    SetUpTwoPeoplesDemoGame();
    // This follows the demo set-up so that it has the last word; only side 1 is changed, and side
    // 2 keeps the manager it was given.
    game::Game().SideManagerType[1] = game::ManagerType::Computer;
    store::League().LeagueRules.BullpenWarmUp = 1;
    store::Setup().PlaySpeed = 0;
    // A fixed seed gives each test the same run of random numbers.
    store::SeedRandom(7);
  }

  // Strikeouts until the half inning asked for begins.
  static void StrikeOutUntil(int inning, int battingSide) {
    // Each forced "K" is one out, so going from the top of the first to the top of the second
    // takes six pitches. The limit of 20 ends the loop when the inning does not advance, and the
    // assertions then report it. If the game already stands at the wanted half inning, no pitch is
    // played. ForcedResult.Visible stays on afterwards, which later single pitches rely on.
    game::GameState& g = game::Game();
    g.ForcedResult.Visible = true;
    for (int i = 0; i < 20 && !(g.Counts.Inning == inning && g.Counts.BattingSide == battingSide); ++i) {
      g.ForcedResult.FakeText = std::string_view("K");
      engine::PlayNextPitch();
    }
    ASSERT_EQ(g.Counts.Inning, inning);
    ASSERT_EQ(g.Counts.BattingSide, battingSide);
  }

  // The row of a reliever who is no starter, in either grid.
  struct Cell {
    // The defaults mean "not found"; check grid for null before using row.
    QTableWidget* grid = nullptr;
    int row = -1;
    int slot = 0;
  };
  // With slot 0 it returns the first row whose name lacks the " (sp)" ending; with another slot it
  // looks for that player wherever he now stands, starter or not. BullpenList(2) is searched
  // before BullpenList(1), and a grid that does not exist is passed over by the null test in the
  // loop condition.
  static Cell Reliever(QWidget* bullpen, int slot = 0) {
    for (const char* name : {"BullpenList(2)", "BullpenList(1)"}) {
      auto* grid = bullpen->findChild<QTableWidget*>(name);
      for (int row = 0; grid != nullptr && row < grid->rowCount(); ++row) {
        // Column 0 holds the player's slot as text, which ties a row to the game state whatever
        // the sort order.
        const int rowSlot = grid->item(row, 0)->text().toInt();
        const bool starter = grid->item(row, kNameColumn)->text().endsWith(" (sp)");
        if ((slot == 0 && !starter) || rowSlot == slot) return {grid, row, rowSlot};
      }
    }
    return {};
  }

  // A plain click comes before the double-click, as it does with a real mouse. The events go to
  // the viewport because visualItemRect gives viewport coordinates; sent to the grid itself they
  // would be off by the headers. The cell must have been found.
  static void DoubleClick(const Cell& cell, int column) {
    QTableWidget* grid = cell.grid;
    const QRect rect = grid->visualItemRect(grid->item(cell.row, column));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, rect.center());
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, rect.center());
  }

  // A failed assertion here leaves only this helper, and the caller carries on with its next
  // statement.
  static void Click(QWidget* window, const char* name) {
    auto* button = window->findChild<QPushButton*>(name);
    ASSERT_NE(button, nullptr) << name;
    button->click();
  }

  // The callback takes the window while it is open, so act may read widgets only during the call.
  // The opened flag turns a window that never came up into a failure; without it the checks inside
  // act would be skipped silently.
  static void OpenHomeBullpen(gamescreen::BBPLAYGAME& window, std::function<void(QWidget*)> act) {
    bool opened = false;
    // This must come before the trigger below, since a modal window holds control until it is
    // closed.
    platform::ActOnNextModal([&](QWidget* bullpen) {
      opened = true;
      EXPECT_EQ(bullpen->objectName(), "BBQUICKBULLPEN");
      act(bullpen);
    });
    window.findChild<QAction*>("HomeBullpenMenu")->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(opened);
  }
};

TEST_F(QuickBullpenWindowTest, AWarmedRelieverComesInAfterAMoundTripAndAFielderClickOpensTheQuickFielder) {
  gamescreen::BBPLAYGAME& window = Drawn();
  store::Setup().DisplayVideoChalkboard = 0;
  store::Setup().PlaySpeed = 0;
  StrikeOutUntil(1, 1);
  game::GameState& g = game::Game();
  // Slot of the pitcher at position 1 before any change, kept to show that a different man comes
  // in.
  const int starter = g.Counts.Fielders(kHomeSide, 1);

  // Stays 0 unless the callback gets as far as finding a reliever, which the assertion after the
  // window closes relies on.
  int reliever = 0;
  OpenHomeBullpen(window, [&](QWidget* bullpen) {
    const Cell cell = Reliever(bullpen);
    ASSERT_NE(cell.grid, nullptr);
    reliever = cell.slot;
    // The answer has to be waiting before the double-click, because a question is put while that
    // click is being handled.
    dialogs_.yesNoAnswers = {true};
    DoubleClick(cell, kWarmColumn);
    // The row is looked up again by slot, as the earlier row number need not hold once the window
    // has refilled its grid.
    EXPECT_EQ(Reliever(bullpen, reliever).grid->item(Reliever(bullpen, reliever).row, kWarmColumn)->text(), "Warming");
    // A click on the games heading sorts the grid on games, as numbers.
    QTableWidget* grid = cell.grid;
    QHeaderView* header = grid->horizontalHeader();
    constexpr int kGamesColumn = 3;
    // The middle of the section is clicked, away from its edges, where a press can start a column
    // resize instead of a sort.
    const QPoint heading(header->sectionViewportPosition(kGamesColumn) + header->sectionSize(kGamesColumn) / 2,
                         header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, heading);
    // Neighbours are compared as integers: sorted as text, "10" would come before "9" and fail
    // here. Equal values are allowed.
    for (int row = 1; row < grid->rowCount(); ++row) {
      EXPECT_LE(grid->item(row - 1, kGamesColumn)->text().toInt(), grid->item(row, kGamesColumn)->text().toInt()) << row;
    }
    Click(bullpen, "Command1");
  });
  ASSERT_NE(reliever, 0);
  // Read from the game state after the window has closed, so the warming is shown to outlast the
  // window.
  EXPECT_EQ(g.Players.BullpenStatus(kHomeSide, reliever), 1);

  // Three strikeouts for each side bring the visitors up again, with the home side back in the
  // field.
  StrikeOutUntil(2, 1);
  const std::string last = store::Sides().SidePlayers(kHomeSide, reliever).LastName.Str();
  OpenHomeBullpen(window, [&](QWidget* bullpen) {
    Click(bullpen, "MoundTripCommand");
    EXPECT_EQ(g.Rules.MoundTripCount, 1);
    // The relief question, then the double-switch box when the pitcher bats.
    platform::ActOnNextModal([&](QWidget* question) {
      EXPECT_EQ(question->objectName(), "BBReliefPitcherQuestion");
      // rfind with position 0 tests only the start of the text, so this means "begins with Enter".
      EXPECT_EQ(question->findChild<QLabel*>("Label1")->text().toStdString().rfind("Enter ", 0), 0u);
      platform::ActOnNextModal([&](QWidget* box) {
        ASSERT_EQ(box->objectName(), "BBDoubleSwitchQuickBox");
        // The button number comes from the lineup state; a spot of 9 would give
        // "SwitchCommand(9)". The temporary string lives until Click returns, so the pointer stays
        // valid.
        Click(box, ("SwitchCommand(" + std::to_string(g.Lineup.DesignatedHitterSpot[kHomeSide]) + ")").c_str());
      });
      Click(question, "OkCommand");
    });
    dialogs_.yesNoAnswers = {true, true};
    // The name column is what brings the reliever in; the same gesture on the warm column started
    // his warm-up.
    DoubleClick(Reliever(bullpen, reliever), kNameColumn);
    // When no double-switch box comes up, its callback is still waiting; an empty one takes its
    // place so that it cannot act on a later window.
    platform::ActOnNextModal({});
  });
  EXPECT_EQ(g.Counts.Fielders(kHomeSide, 1), reliever);
  EXPECT_NE(reliever, starter);
  // The trip counted above is cleared by the pitching change.
  EXPECT_EQ(g.Rules.MoundTripCount, 0);

  bool named = false;
  auto* plays = window.findChild<QListWidget*>("PBPlist");
  // A missing list leaves named false, so it shows up as a failed check rather than a crash.
  for (int i = 0; plays != nullptr && i < plays->count(); ++i) {
    named = named || (plays->item(i)->text().contains(QString::fromStdString(last)) &&
                      plays->item(i)->text().contains("is now pitching for"));
  }
  EXPECT_TRUE(named);
  bool logged = false;
  // The log counts from 1 through PitchLogCount inclusive, and the description must match as a
  // whole, not just contain the name.
  for (int i = 1; i <= g.Play.PitchLogCount; ++i) {
    logged = logged || (g.Play.PitchLog[i].Inning == 199 && g.Play.PitchLog[i].Description.Str() == ">" + last + " pitching");
  }
  EXPECT_TRUE(logged);
  // Once he has pitched, the box score lists him.
  g.ForcedResult.FakeText = std::string_view("K");
  engine::PlayNextPitch();
  // The box score is built from the state at the call, so it has to follow the pitch he threw.
  postgame::BuildTextBoxScore();
  bool listed = false;
  for (const std::string& line : postgame::TextBox().Lines) listed = listed || line.find(last) != std::string::npos;
  EXPECT_TRUE(listed) << last;

  bool fielderOpened = false;
  platform::ActOnNextModal([&](QWidget* fielder) {
    fielderOpened = true;
    EXPECT_EQ(fielder->objectName(), "BBQUICKFIELDER");
    EXPECT_EQ(fielder->findChild<QLabel*>("POLabel")->text(), " Left Fielder ");
    Click(fielder, "Command1");
  });
  // Label 7 is the left fielder's, matching the position number and the text checked in the
  // callback.
  QTest::mouseClick(window.findChild<QWidget*>("Dlab(7)"), Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_TRUE(fielderOpened);
}

// "Display All Bench Players" opens as the setup file holds it, and a click
// on it is written there at once, so the next opening shows it the same.
TEST_F(QuickBullpenWindowTest, TheQuickFielderKeepsDisplayAllBenchPlayersInTheSetupFile) {
  gamescreen::BBPLAYGAME& window = Drawn();
  // Past the game's first moment, with the person's side in the field.
  game::GameState& g = game::Game();
  g.ForcedResult.Visible = true;
  g.ForcedResult.FakeText = std::string_view("K");
  engine::PlayNextPitch();
  ASSERT_EQ(g.Counts.Outs, 1);
  ASSERT_EQ(g.Counts.FieldingSide, kHomeSide);
  // Reads record 1 from disk on each call, so it sees what was written and not the setup held in
  // memory.
  const auto stored = [] {
    store::SetupRecord saved;
    store::RecordFile(store::ResolveFileName(store::Folders().DataRoot, store::kSetupFile), store::kSetupRecordLength)
        .Read(1, saved);
    return saved.QuickFielderShowBench;
  };
  struct Case {
    std::uint8_t held;
    bool shownTicked;
    std::uint8_t afterClick;
  };
  // The first case goes from 1 to 0 and the second from 0 to 1, so both directions of the tick are
  // written and read back.
  for (const Case& c : {Case{1, true, 0}, Case{0, false, 1}}) {
    // Only memory is changed here; a matching value in the file after the click therefore comes
    // from the click.
    store::Setup().QuickFielderShowBench = c.held;
    bool opened = false;
    platform::ActOnNextModal([&](QWidget* fielder) {
      opened = true;
      auto* box = fielder->findChild<QCheckBox*>("DisplayAllFieldersCheck");
      ASSERT_NE(box, nullptr);
      EXPECT_EQ(box->isChecked(), c.shownTicked) << int(c.held);
      // The click lands near the left edge, on the tick mark, because a check box ignores clicks
      // beyond its mark and label.
      QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
      EXPECT_EQ(store::Setup().QuickFielderShowBench, c.afterClick);
      EXPECT_EQ(stored(), c.afterClick);
      Click(fielder, "Command1");
    });
    QTest::mouseClick(window.findChild<QWidget*>("Dlab(7)"), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(opened);
  }
  // The tick left by the last click is what the next opening shows.
  platform::ActOnNextModal([&](QWidget* fielder) {
    EXPECT_TRUE(fielder->findChild<QCheckBox*>("DisplayAllFieldersCheck")->isChecked());
    Click(fielder, "Command1");
  });
  QTest::mouseClick(window.findChild<QWidget*>("Dlab(7)"), Qt::LeftButton);
  QApplication::processEvents();
}

// The warm-up tip comes once for this edition, and the setup file keeps
// that it came, so a later start of the program does not bring it again.
TEST_F(QuickBullpenWindowTest, TheWarmUpTipComesOncePerEditionAndTheSetupFileKeepsIt) {
  gamescreen::BBPLAYGAME& window = Drawn();
  // Counts over all dialogs shown in this test, so the numbers in the cases are running totals,
  // not tips per opening.
  const auto tips = [this] {
    int n = 0;
    for (const auto& shown : dialogs_.shown) n += shown.title == "Did You Know?" ? 1 : 0;
    return n;
  };
  struct Case {
    std::int16_t seen;
    int tipsAfter;
  };
  // An older edition brings the tip, making the total 1; the current one adds none, so it stays 1.
  // The first case needs EditionYear to differ from 2025.
  for (const Case& c : {Case{2025, 1}, Case{static_cast<std::int16_t>(store::EditionYear), 1}}) {
    store::Setup().QuickBullpenEditionSeen = c.seen;
    OpenHomeBullpen(window, [&](QWidget* bullpen) { Click(bullpen, "Command1"); });
    EXPECT_EQ(tips(), c.tipsAfter) << c.seen;
    EXPECT_EQ(store::Setup().QuickBullpenEditionSeen, store::EditionYear);
  }
  store::SetupRecord saved;
  store::RecordFile(store::ResolveFileName(store::Folders().DataRoot, store::kSetupFile), store::kSetupRecordLength)
      .Read(1, saved);
  EXPECT_EQ(saved.QuickBullpenEditionSeen, store::EditionYear);
}

// The cards opened from the window show the player clicked: a batter of
// either lineup by a double-click, a reliever by a press on his row and
// "View Highlighted Player" (on his pitching tab). Once a lineup's card is
// closed the window is filled again, the key batter's panel with it.
TEST_F(QuickBullpenWindowTest, TheCardsOpenedFromTheWindowShowThePlayerClicked) {
  gamescreen::BBPLAYGAME& window = Drawn();
  game::GameState& g = game::Game();
  struct Route {
    const char* name;
    std::function<std::pair<int, int>(QWidget*)> click;  // the side and slot shown
    int tab;                                              // the card's tab, -1 any
  };
  // The inner function keeps its own copy of side, since the parameter is gone when the route
  // runs; g refers to the game state itself.
  const auto lineup = [&g](int side) {
    return [&g, side](QWidget* bullpen) {
      auto* list = bullpen->findChild<QListWidget*>(QString("LineupList(%1)").arg(side));
      const QRect rect = list->visualItemRect(list->item(0));
      QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
      QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, rect.center());
      // Row 0 of the list is place 1 in the batting order, so this is the slot whose card should
      // open.
      return std::pair{side, g.Counts.BattingOrder(side, 1)};
    };
  };
  const std::vector<Route> routes = {
      {"visitors' leadoff", lineup(1), -1},
      {"home leadoff", lineup(2), -1},
      {"reliever",
       [](QWidget* bullpen) {
         const Cell cell = Reliever(bullpen);
         const QRect rect = cell.grid->visualItemRect(cell.grid->item(cell.row, kNameColumn));
         QTest::mouseClick(cell.grid->viewport(), Qt::LeftButton, {}, rect.center());
         Click(bullpen, "ViewPlayerCommand");
         return std::pair{kHomeSide, cell.slot};
       },
       1},
  };
  for (const Route& route : routes) {
    OpenHomeBullpen(window, [&](QWidget* bullpen) {
      QString shownTitle;
      // Starts at -2, a value no route uses, so a card that never opened cannot pass for a tab.
      int shownTab = -2;
      // Set before the route's click, since the card opens on top of the bullpen window and must
      // be closed for that click to finish.
      platform::ActOnNextModal([&](QWidget* card) {
        EXPECT_EQ(card->objectName(), "BBPLAYER");
        shownTitle = card->windowTitle();
        shownTab = card->findChild<QTabWidget*>("SSTab1")->currentIndex();
        card->close();
      });
      const auto [side, slot] = route.click(bullpen);
      QApplication::processEvents();
      const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
      EXPECT_EQ(shownTitle.toStdString(), p.FirstName.Str() + " " + p.LastName.Str() + " Statistics and Ratings")
          << route.name;
      if (route.tab >= 0) {
        EXPECT_EQ(shownTab, route.tab) << route.name;
      }
      auto* panel = bullpen->findChild<QTableWidget*>("BatterGrid");
      // Looked at after the card has closed; an unfilled panel has no item here.
      ASSERT_NE(panel->item(1, 0), nullptr) << route.name;
      EXPECT_EQ(panel->item(1, 0)->text(), "vs Lefty");
      Click(bullpen, "Command1");
    });
  }
}

}  // namespace
}  // namespace zephra::manager
