#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/step/play_next_pitch.h"
#include "game/state.h"
#include "gamescreen/screen_state.h"
#include "gamescreen/windows/game_window/game_window.h"
#include "gamescreen/game_screen_entry.h"
#include "gamescreen/windows/demo_game_on_window.h"
#include "narration/startup_tables.h"
#include "narration/vocabulary/word_lists.h"
#include "platform/qt/qt_modal.h"
#include "platform/playback/waits.h"
#include "reports/windows/stat_report_window.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"
#include "store/state/cursors.h"
#include "store/league/teams/league_teams.h"
#include "support/box_page_rows.h"
#include "support/fixtures/data_tree_test.h"
#include "support/recording/recording_dialogs.h"
#include "support/windows/roster_hints_seen.h"
#include "support/windows/window_shot.h"
#include "teams/lineup_card/card_facts.h"
#include "teams/lineup_card/card_state.h"
#include "teams/roster/roster_state.h"
#include "teams/windows/roster_grid_model.h"
#include "teams/windows/roster_window.h"

namespace zephra::teams {
namespace {

// A demo game between two people's sides in the game window, before its
// first pitch.
class RosterLineupGameTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    gamescreen::SetUpDemoGameForWindow(drive_, 1, 41);
    game::Game().GameUnderWay = false;
    game::Game().GameOver = false;
    test::MarkRosterHintsSeen();
  }
  void TearDown() override {
    delete BBROSTER::Existing();
    delete gamescreen::BBPLAYGAME::Instance();
    DataTreeTest::TearDown();
  }

  static void Force(const char* result) {
    game::GameState& g = game::Game();
    g.ForcedResult.Visible = true;
    g.ForcedResult.FakeText = std::string_view(result);
    engine::PlayNextPitch();
  }

  // The next roster shown: `act` works on it, then "Ok" leaves it.
  template <class Act>
  void OnNextRoster(bool& seen, Act act) {
    platform::ActOnNextModal([this, &seen, act](QWidget* window) {
      act(static_cast<BBROSTER*>(window), window->findChild<QListWidget*>("LineupList"));
      seen = true;
      window->findChild<QPushButton*>("Command1")->click();
      underWayAfterOk_ = game::Game().GameUnderWay;
      if (window->isVisible()) {
        ADD_FAILURE() << "the roster stayed open";
        window->hide();
      }
    });
  }

  // Two people's game started from the game window: the roster it opens
  // gets both computer lineups, then `act` on the visitors' card.
  template <class Act>
  gamescreen::BBPLAYGAME& Started(bool& seen, Act act) {
    platform::ActOnNextModal([this, &seen, act](QWidget* window) {
      for (int side = 1; side <= 2; ++side) {
        window->findChild<QRadioButton*>(QString("HUMANOption(%1)").arg(side))->setChecked(true);
      }
      window->findChild<QPushButton*>("Command1")->click();
      OnNextRoster(seen, [this, act](BBROSTER* roster, QListWidget* card) {
        dialogs_.yesNoAnswers.assign(12, true);
        for (int side : {1, 2, 1}) {
          store::Cursor().CurrentSide = side;
          store::Cursor().CurrentTeam = store::Sides().SideTeam[side];
          roster->findChild<QPushButton*>("ComputerCommand")->click();
        }
        roster->DisplayLineupCard();
        act(roster, card);
      });
    });
    gamescreen::ShowGameScreen();
    gamescreen::BBPLAYGAME* window = gamescreen::BBPLAYGAME::Instance();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
    // Its pauses take no time: the lineup is what is tested, not the pace.
    platform::InstallWaiter(&waits_);
    window->Activate();
    window->findChild<QPushButton*>("PregameCommand")->click();
    QApplication::processEvents();
    return *window;
  }

  bool underWayAfterOk_ = false;
  platform::ZeroWaiter waits_;

  // A player of the side who has not been in the game (on the card, on the
  // mound or entered and gone), other than `besides`.
  static int BenchPlayer(int side, int besides = 0) {
    for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
      const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
      if (slot == besides || !store::IsTeamPlayer(side, slot) || p.Inactive != 0 || p.Pitching[1].G > 0) continue;
      bool onCard = false;
      for (int row = 1; row <= game::kLineupSpots; ++row) onCard = onCard || game::Game().Counts.BattingOrder(side, row) == slot;
      if (!onCard && store::Sides().UsedInGame(side, slot) == 0 && game::Game().Players.GameEntryCodes(side, slot) == 0) {
        return slot;
      }
    }
    return 0;
  }
};

TEST_F(RosterLineupGameTest, ADraggedCardStartsTheGameAndABenchPlayerEnteredInTheFourthBats) {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  bool seen = false;
  gamescreen::BBPLAYGAME& game = Started(seen, [&](BBROSTER*, QListWidget* card) {
    ASSERT_NE(card, nullptr);
    const int third = c.BattingOrder(1, 3);
    const int seventh = c.BattingOrder(1, 7);
    const int thirdsPosition = c.BattingOrderPosition(1, 3);
    const int seventhsPosition = c.BattingOrderPosition(1, 7);
    const QPoint from = card->visualItemRect(card->item(2)).center();
    const QPoint to = card->visualItemRect(card->item(6)).center();
    QTest::mousePress(card->viewport(), Qt::LeftButton, {}, from);
    QTest::mouseMove(card->viewport(), to);
    QTest::mouseRelease(card->viewport(), Qt::LeftButton, {}, to);
    QApplication::processEvents();
    EXPECT_EQ(c.BattingOrder(1, 3), seventh);
    EXPECT_EQ(c.BattingOrder(1, 7), third);
    // The two trade their positions as well: spot 3 first, then spot 7.
    auto* positions = card->window()->findChild<QListWidget*>("PositionList");
    for (const auto& [row, position] : {std::pair{2, thirdsPosition}, std::pair{6, seventhsPosition}}) {
      QTest::mouseClick(card->viewport(), Qt::LeftButton, {}, card->visualItemRect(card->item(row)).center());
      QApplication::processEvents();
      emit positions->itemClicked(positions->item(position - 1));
    }
    EXPECT_EQ(c.BattingOrderPosition(1, 3), thirdsPosition);
    EXPECT_EQ(c.BattingOrderPosition(1, 7), seventhsPosition);
  });
  ASSERT_TRUE(seen) << "the game window opened the roster";
  EXPECT_TRUE(underWayAfterOk_) << "Ok started the game";

  // The home side's manager makes the changes an injury forces, so the
  // visitors are met in the fourth with a full field.
  g.SideManagerType[2] = game::ManagerType::Computer;
  for (int k = 0; k < 40 && !(c.Inning == 4 && c.BattingSide == 1); ++k) Force("K");
  ASSERT_EQ(c.Inning, 4);
  ASSERT_EQ(c.BattingSide, 1);
  const int spot = c.BattingSpot[1];
  const int hitter = BenchPlayer(1);
  ASSERT_GT(hitter, 0);
  seen = false;
  OnNextRoster(seen, [&](BBROSTER* roster, QListWidget* card) {
    const int row = roster->RowOfSlot(hitter);
    ASSERT_GE(row, 0);
    roster->Grid()->setCurrentIndex(roster->GridModel().index(row, 1));
    ASSERT_EQ(RosterScreen().SelectedPlayerSlot, hitter);
    emit card->itemDoubleClicked(card->item(spot - 1));
    EXPECT_EQ(c.BattingOrder(1, spot), hitter);
  });
  dialogs_.yesNoAnswers.assign(8, true);
  game.findChild<QAction*>("VISITORLINEUP")->trigger();
  QApplication::processEvents();
  ASSERT_TRUE(seen) << "the roster opened in the fourth";
  const store::PlayerRecord& p = store::Sides().SidePlayers(1, hitter);
  Force("K");
  // The play lines hold the plate appearance just played.
  bool named = false;
  for (int n = 1; n <= g.Play.PlayLineCount; ++n) {
    named = named || std::string(g.Play.PlayLines[n].View()).find(p.ShortName.Str()) != std::string::npos;
  }
  EXPECT_TRUE(named) << "the play-by-play of his plate appearance names him";
  EXPECT_EQ(p.Batting(3, 1).AB + p.Batting(3, 2).AB, 1) << "the box score counts it";
}

// Clicks card row `row` as a person does.
void ClickRow(QListWidget* card, int row) {
  QTest::mouseClick(card->viewport(), Qt::LeftButton, {}, card->visualItemRect(card->item(row)).center());
  QApplication::processEvents();
}

// In an internet game the opponent's card, opened from the game window's
// lineup menu of the other side, takes no click: the user is told, and no
// spot of his own card is chosen.
TEST_F(RosterLineupGameTest, InAnInternetGameAClickOnTheOpponentsCardIsRefused) {
  game::GameState& g = game::Game();
  bool seen = false;
  gamescreen::BBPLAYGAME& game = Started(seen, [](BBROSTER*, QListWidget*) {});
  ASSERT_TRUE(seen);
  ASSERT_TRUE(underWayAfterOk_);
  Force("K");
  // This machine hosts the game and manages the visitors.
  g.LocalInternetSide = 1;
  g.IsInternetHost = true;
  const game::GameCounts before = g.Counts;
  int chosen = -1;
  seen = false;
  platform::ActOnNextModal([&](QWidget* window) {
    seen = true;
    auto* card = window->findChild<QListWidget*>("LineupList");
    const std::string batter = store::Sides().SidePlayers(2, g.Counts.BattingOrder(2, 7)).ShortName.Str();
    EXPECT_NE(card->item(6)->text().toStdString().find(batter), std::string::npos) << "the opponent's card is shown";
    chosen = RosterScreen().SelectedLineupRow;
    dialogs_.shown.clear();

    ClickRow(card, 6);

    window->hide();
  });
  game.findChild<QAction*>("HOMELINEUP")->trigger();
  QApplication::processEvents();
  g.LocalInternetSide = 0;
  g.IsInternetHost = false;
  ASSERT_TRUE(seen) << "the game window opened the roster";
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_EQ(dialogs_.shown[0].text, "You may not change your opponents lineup!");
  EXPECT_EQ(dialogs_.shown[0].title, "You may not change your opponents lineup!");
  EXPECT_EQ(RosterScreen().SelectedLineupRow, chosen) << "no spot of the user's own card is chosen";
  EXPECT_EQ(g.Counts.BattingOrder, before.BattingOrder);
  EXPECT_EQ(g.Counts.BattingOrderPosition, before.BattingOrderPosition);
}

// "Cancel Changes" puts back the side's designated hitter with its card:
// the pitcher brought into the batting order takes the designated hitter
// away, and the cancel brings him back.
TEST_F(RosterLineupGameTest, CancelChangesPutsTheDesignatedHitterBack) {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  g.Lineup.UseDHThisGame = true;
  for (int side = 1; side <= 2; ++side) {
    g.Rules.SideUsesDH[side] = true;
    g.Lineup.DesignatedHitterSpot[side] = kPitcherRow;
  }
  bool seen = false;
  gamescreen::BBPLAYGAME& game = Started(seen, [](BBROSTER*, QListWidget*) {});
  ASSERT_TRUE(seen);
  ASSERT_TRUE(underWayAfterOk_);
  // The visitors take the field in the second.
  for (int k = 0; k < 20 && !(c.Inning == 2 && c.BattingSide == 2); ++k) Force("K");
  ASSERT_EQ(c.Inning, 2);
  ASSERT_EQ(c.FieldingSide, 1);
  int designatedHitter = 0;
  for (int spot = 1; spot <= 9; ++spot) {
    if (c.BattingOrderPosition(1, spot) == kDesignatedHitter) designatedHitter = spot;
  }
  ASSERT_NE(designatedHitter, 0) << "the visitors bat a designated hitter";
  const int changed = designatedHitter == 5 ? 6 : 5;
  const game::GameCounts before = c;
  seen = false;
  OnNextRoster(seen, [&](BBROSTER* roster, QListWidget* card) {
    auto* positions = roster->findChild<QListWidget*>("PositionList");
    ASSERT_NE(positions, nullptr);
    ASSERT_EQ(positions->count(), 10) << "the card lists the designated hitter's place";
    ClickRow(card, changed - 1);
    emit positions->itemClicked(positions->item(0));  // "P"
    QApplication::processEvents();
    ASSERT_FALSE(g.Rules.SideUsesDH[1]) << "the pitcher bats: no designated hitter";
    EXPECT_EQ(positions->count(), 9);

    QTest::mouseClick(roster->findChild<QPushButton*>("CancelChangesCommand"), Qt::LeftButton);
    QApplication::processEvents();

    EXPECT_TRUE(g.Rules.SideUsesDH[1]);
    EXPECT_EQ(positions->count(), 10);
    EXPECT_EQ(c.BattingOrder, before.BattingOrder);
    EXPECT_EQ(c.BattingOrderPosition, before.BattingOrderPosition);
    EXPECT_EQ(c.Fielders, before.Fielders);
  });
  dialogs_.yesNoAnswers.assign(12, true);
  game.findChild<QAction*>("VISITORLINEUP")->trigger();
  QApplication::processEvents();
  ASSERT_TRUE(seen) << "the game window opened the roster";
  EXPECT_TRUE(g.Rules.SideUsesDH[1]) << "the game goes on with the designated hitter";
}

// Picks `slot` in the roster grid and double-clicks card row `spot`, as a
// person enters a bench player.
void EnterFromGrid(BBROSTER* roster, QListWidget* card, int slot, int spot) {
  const int row = roster->RowOfSlot(slot);
  ASSERT_GE(row, 0);
  roster->Grid()->setCurrentIndex(roster->GridModel().index(row, 1));
  ASSERT_EQ(RosterScreen().SelectedPlayerSlot, slot);
  emit card->itemDoubleClicked(card->item(spot - 1));
  QApplication::processEvents();
}

// The Misc tab's rows of a team's own notes: the text of each row whose key
// is the team's abbreviation.
std::vector<std::string> TeamNoteRows(const reports::BoxPage& page, int team) {
  const std::string abbreviation = test::TrimmedCaption(store::Teams(team).Abbreviation.Str());
  std::vector<std::string> notes;
  for (const auto& [top, row] : test::BoxRows(page, 0)) {
    if (row.size() == 2 && test::TrimmedCaption(row[0]->Caption) == abbreviation) {
      notes.push_back(test::TrimmedCaption(row[1]->Caption));
    }
  }
  return notes;
}

// The user's own moves through the lineup card in the sixth: a pinch hitter
// ("Enter ... into the number n spot?") and a pinch runner ("Enter ... to
// run at first?"); in the bottom half both are put in the field and a bench
// player replaces a fielder. The box opened from the game window notes each
// in its Misc tab as the computer's moves are noted, and the pinch hitter's
// code reads PH and his new position.
TEST_F(RosterLineupGameTest, TheBoxNotesThePinchHitterRunnerAndMovesTheUserMadeOnTheCard) {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  store::Setup().SubDescriptions = 1;
  reports::StatReportWindowDisplay display;
  bool seen = false;
  gamescreen::BBPLAYGAME& game = Started(seen, [](BBROSTER*, QListWidget*) {});
  ASSERT_TRUE(seen);
  ASSERT_TRUE(underWayAfterOk_);
  g.SideManagerType[2] = game::ManagerType::Computer;
  for (int k = 0; k < 60 && !(c.Inning == 6 && c.BattingSide == 1); ++k) Force("K");
  ASSERT_EQ(c.Inning, 6);
  ASSERT_EQ(c.BattingSide, 1);
  Force("W");
  const int hitterSpot = c.BattingSpot[1];
  const int runnerSpot = hitterSpot == 1 ? 9 : hitterSpot - 1;
  const int runner = c.BattingOrder(1, runnerSpot);
  const int batter = c.BattingOrder(1, hitterSpot);
  ASSERT_EQ(c.RunnerOnBase[1], runner);
  const int pinchHitter = BenchPlayer(1);
  const int pinchRunner = BenchPlayer(1, pinchHitter);
  ASSERT_GT(pinchHitter, 0);
  ASSERT_GT(pinchRunner, 0);
  // Spot by spot, the position each of the user's men takes in the bottom half.
  std::map<int, int> positions = {{hitterSpot, c.BattingOrderPosition(1, hitterSpot)},
                                  {runnerSpot, c.BattingOrderPosition(1, runnerSpot)}};
  for (const auto& [spot, position] : positions) ASSERT_NE(position, 1) << "spot " << spot << " is the pitcher's";

  seen = false;
  OnNextRoster(seen, [&](BBROSTER* roster, QListWidget* card) {
    dialogs_.shown.clear();
    EnterFromGrid(roster, card, pinchHitter, hitterSpot);
    EnterFromGrid(roster, card, pinchRunner, runnerSpot);
    ASSERT_GE(dialogs_.shown.size(), 2u);
    EXPECT_EQ(dialogs_.shown[0].text, "Enter " + ShownName(1, pinchHitter) + " into the number " +
                                          std::to_string(hitterSpot) + " spot?");
    EXPECT_EQ(dialogs_.shown[1].text, "Enter " + ShownName(1, pinchRunner) + " to run at first?");
    EXPECT_EQ(c.BattingOrderPosition(1, hitterSpot), 11);
    EXPECT_EQ(c.BattingOrderPosition(1, runnerSpot), 12);
  });
  dialogs_.yesNoAnswers.assign(8, true);
  game.findChild<QAction*>("VISITORLINEUP")->trigger();
  QApplication::processEvents();
  ASSERT_TRUE(seen) << "the roster opened in the sixth";
  for (int k = 0; k < 5 && c.BattingSide == 1; ++k) Force("K");
  ASSERT_EQ(c.Inning, 6);
  ASSERT_EQ(c.BattingSide, 2);

  // The bottom half: a bench player for a fielder of another spot, then each
  // man takes his position.
  int replacedSpot = 0;
  for (int spot = 1; spot <= 9 && replacedSpot == 0; ++spot) {
    if (!positions.contains(spot) && c.BattingOrderPosition(1, spot) != 1) replacedSpot = spot;
  }
  ASSERT_NE(replacedSpot, 0);
  positions[replacedSpot] = c.BattingOrderPosition(1, replacedSpot);
  const int replacement = BenchPlayer(1, pinchRunner);
  ASSERT_GT(replacement, 0);
  seen = false;
  OnNextRoster(seen, [&](BBROSTER* roster, QListWidget* card) {
    EnterFromGrid(roster, card, replacement, replacedSpot);
    ASSERT_EQ(c.BattingOrder(1, replacedSpot), replacement);
    auto* list = roster->findChild<QListWidget*>("PositionList");
    for (const auto& [spot, position] : positions) {
      ClickRow(card, spot - 1);
      emit list->itemClicked(list->item(position - 1));
      QApplication::processEvents();
      EXPECT_EQ(c.BattingOrderPosition(1, spot), position);
    }
  });
  dialogs_.yesNoAnswers.assign(12, true);
  game.findChild<QAction*>("VISITORLINEUP")->trigger();
  QApplication::processEvents();
  ASSERT_TRUE(seen) << "the roster opened in the bottom of the sixth";
  Force("K");

  const store::LoadedSides& sides = store::Sides();
  auto shortName = [&](int slot) { return test::TrimmedCaption(sides.SidePlayers(1, slot).ShortName.Str()); };
  auto abbreviation = [](int position) {
    return std::string(narration::kPositionAbbreviations[static_cast<std::size_t>(position)]);
  };
  std::vector<std::string> expected = {
      test::TrimmedCaption(sides.SidePlayers(1, pinchHitter).LastName.Str()) + " hit for " + shortName(batter) +
          " in the 6th",
      shortName(pinchRunner) + " ran for " + shortName(runner) + " in the 6th",
  };
  for (const auto& [spot, position] : positions) {
    expected.push_back(shortName(c.BattingOrder(1, spot)) + " moved to " + abbreviation(position) + " in the 6th");
  }
  EXPECT_EQ(g.Lineup.SubstituteCodes(1, pinchHitter).View(), "PH-" + abbreviation(positions[hitterSpot]));
  EXPECT_EQ(g.Lineup.SubstituteCodes(1, pinchRunner).View(), "PR-" + abbreviation(positions[runnerSpot]));
  EXPECT_EQ(g.Lineup.SubstituteCodes(1, replacement).View(), abbreviation(positions[replacedSpot]));

  bool boxSeen = false;
  platform::ActOnNextModal([&](QWidget* shown) {
    boxSeen = true;
    ASSERT_EQ(shown->objectName(), "BBSTATREPORT");
    auto& window = *static_cast<reports::BBSTATREPORT*>(shown);
    window.resize(1024, 740);
    QApplication::processEvents();
    QTest::mouseClick(test::BoxTabButton(window, 4), Qt::LeftButton);
    test::SaveWindowShots(window, "misc");
    EXPECT_EQ(TeamNoteRows(window.Page(), sides.SideTeam[1]), expected);
    shown->hide();
  });
  game.findChild<QAction*>("BOXSCOREMENU")->trigger();
  QApplication::processEvents();
  EXPECT_TRUE(boxSeen) << "the game window's Box opened the box score";
}

// A pinch hitter put in on the card and taken back with "Cancel Changes"
// leaves nothing behind: the man at the plate is no pinch hitter, and the
// one sent in after him is noted as hitting for the batter he replaced.
TEST_F(RosterLineupGameTest, ACancelledPinchHitterLeavesNoEntryBehind) {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  bool seen = false;
  gamescreen::BBPLAYGAME& game = Started(seen, [](BBROSTER*, QListWidget*) {});
  ASSERT_TRUE(seen);
  ASSERT_TRUE(underWayAfterOk_);
  g.SideManagerType[2] = game::ManagerType::Computer;
  for (int k = 0; k < 40 && !(c.Inning == 4 && c.BattingSide == 1); ++k) Force("K");
  ASSERT_EQ(c.Inning, 4);
  const int spot = c.BattingSpot[1];
  const int batter = c.BattingOrder(1, spot);
  const int count = g.Lineup.SpotPlayerCount(1, spot);
  const int cancelled = BenchPlayer(1);
  const int sentIn = BenchPlayer(1, cancelled);
  ASSERT_GT(cancelled, 0);
  ASSERT_GT(sentIn, 0);
  seen = false;
  OnNextRoster(seen, [&](BBROSTER* roster, QListWidget* card) {
    EnterFromGrid(roster, card, cancelled, spot);
    ASSERT_EQ(c.BattingOrder(1, spot), cancelled);
    QTest::mouseClick(roster->findChild<QPushButton*>("CancelChangesCommand"), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(c.BattingOrder(1, spot), batter);
    EXPECT_FALSE(g.PlateAppearance.PinchHitterIn);
    EXPECT_EQ(g.Lineup.SpotPlayerCount(1, spot), count);
    EXPECT_EQ(g.Players.GameEntryCodes(1, cancelled), 0);
    EnterFromGrid(roster, card, sentIn, spot);
  });
  dialogs_.yesNoAnswers.assign(8, true);
  game.findChild<QAction*>("VISITORLINEUP")->trigger();
  QApplication::processEvents();
  ASSERT_TRUE(seen) << "the roster opened in the fourth";
  Force("K");
  const game::GameRecords& r = g.Records;
  ASSERT_GE(r.SubstitutionNoteCount[1], 1);
  const store::LoadedSides& sides = store::Sides();
  EXPECT_EQ(game::TrimmedText(r.SubstitutionNotes(1, r.SubstitutionNoteCount[1]).View()),
            test::TrimmedCaption(sides.SidePlayers(1, sentIn).LastName.Str()) + " hit for " +
                test::TrimmedCaption(sides.SidePlayers(1, batter).ShortName.Str()) + " in the 4th");
  EXPECT_TRUE(g.Lineup.SubstituteCodes(1, cancelled).Empty());
}

}  // namespace
}  // namespace zephra::teams
