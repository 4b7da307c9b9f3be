/*
 * Drives the statistics editor through the windows that lead to it, then checks the boxes on
 * screen against the stored player records. Each test queues a callback with ActOnNextModal before
 * it triggers the window, because the opening call returns only once that window is closed; a
 * window opened from another gets a callback nested in the first. OnRoster carries this for the
 * roster's menus and hands the test the opened window and the player's slot. Results are looked
 * for in two places: the loaded sides, through store::Sides(), and the player file, through
 * Stored(). What the callbacks find leaves them through captured locals.
 */
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "narration/startup_tables.h"
#include "game/state.h"
#include "platform/qt/qt_modal.h"
#include "shell/state.h"
#include "shell/windows/main_window.h"
#include "store/state/cursors.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/records/players/player_record.h"
#include "store/records/record_file.h"
#include "store/setup/edition.h"
#include "store/setup/folders_state.h"
#include "store/state/sides.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"
#include "support/windows/roster_hints_seen.h"
#include "support/windows/window_shot.h"
#include "teams/roster/roster_state.h"
#include "teams/roster/roster_tabs.h"
#include "teams/windows/openers.h"
#include "teams/windows/player_edit/player_stat_editor_window.h"
#include "teams/windows/roster_grid_model.h"
#include "teams/windows/roster_window.h"

// The player statistics editor as a person reaches it: the roster's "Edit
// Player Statistics" and the player editor's "Modify Real Stats" on a
// highlighted player of team 1 of the demo league.
namespace zephra::teams {
namespace {

// A team number, for the cursor and store::Teams(); the literal 1 in SidePlayers(1, slot) is a
// side, which is another numbering.
constexpr int kTeam = 1;

class PlayerStatEditorWindowTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    shell::ResetShellState();
    narration::LoadNameTables();
    test::OpenShippedDemoLeague(drive_);
    test::MarkRosterHintsSeen();
    // OpenBBROSTER() takes no argument, so the cursor is what tells the roster which team to show.
    store::Cursor().CurrentTeam = kTeam;
    store::League().LeagueRules.RosterWarningSeason = store::EditionYear;
  }
  void TearDown() override {
    // The windows are reached through Existing() and can outlive the test that opened them, so
    // they are deleted while the base fixture is still up.
    delete BbPlayerStatEditor::Existing();
    delete BBROSTER::Existing();
    DataTreeTest::TearDown();
  }

  // On the roster, the first player of `tab` highlighted and `entry` of its
  // menus taken; `act` works the window that opens. Leaves the roster by "Ok".
  void OnRoster(int tab, const char* entry, const std::function<void(QWidget*, int)>& act) {
    platform::ActOnNextModal([&](QWidget* window) {
      auto* roster = static_cast<BBROSTER*>(window);
      roster->SelectTab(kRosterTabCaptions[tab]);
      // Grid rows count from 0 and slots from 1, so slot 0 means no player. A failed ASSERT in a
      // lambda leaves only the lambda, and the test itself runs on.
      const int slot = roster->GridModel().SlotAt(0);
      ASSERT_GT(slot, 0);
      roster->Grid()->setCurrentIndex(roster->GridModel().index(0, 1));
      bool opened = false;
      platform::ActOnNextModal([&](QWidget* opened_window) {
        opened = true;
        act(opened_window, slot);
        // A window that a failed check left open is hidden here, so that trigger() below can
        // return and the failure is reported instead of the test hanging.
        if (opened_window->isVisible()) opened_window->hide();
      });
      roster->findChild<QAction*>(entry)->trigger();
      EXPECT_TRUE(opened) << entry;
      roster->findChild<QPushButton*>("Command1")->click();
      if (roster->isVisible()) roster->hide();
    });
    OpenBBROSTER();
  }

  // The check is an EXPECT because gtest's fatal ASSERT forms compile only in functions that
  // return void.
  static QLineEdit* Box(QWidget* w, const char* name) {
    auto* box = w->findChild<QLineEdit*>(name);
    EXPECT_NE(box, nullptr) << name;
    return box;
  }
  // Selecting first makes the first key replace the old text. The keys go in one by one, so the
  // editor sees "4", "45" and "450" as it would from a keyboard.
  static void Type(QWidget* w, const char* name, const char* text) {
    QLineEdit* box = Box(w, name);
    box->selectAll();
    QTest::keyClicks(box, text);
  }
  // Reads the file afresh, so it sees only what was really saved. `number` is the player's record
  // number in that file, not his roster slot.
  static store::PlayerRecord Stored(int number) {
    return store::RecordFile(store::Folders().LeagueFolder / store::kPlayerFile, store::kPlayerRecordLength)
        .Read<store::PlayerRecord>(number);
  }
};

TEST_F(PlayerStatEditorWindowTest, AnAtBatTotalSavedFromTheRosterReachesThePlayerFile) {
  int number = 0;
  OnRoster(kBattersTab, "EditPlayerRealMene", [&](QWidget* editor, int slot) {
    EXPECT_EQ(editor->objectName(), "BbPlayerStatEditor");
    const store::PlayerRecord& p = store::Sides().SidePlayers(1, slot);
    // The roster turns the slot into the record number, kept for reading the file once the windows
    // are closed.
    number = store::Teams(kTeam).Roster[slot];
    EXPECT_EQ(editor->windowTitle().toStdString(), "Statistics Editor - " + p.FirstName.Str() + " " +
                                                       p.LastName.Str() + "       Bats: " + p.Bats.Str() +
                                                       "  Throws: " + p.Throws.Str());
    // The first index picks the statistics set, 1 being the real one, and the second one of its
    // two splits. The box must show the sum of both splits.
    EXPECT_EQ(Box(editor, "BatTotText(1)")->text().toInt(), p.Batting(1, 1).AB + p.Batting(1, 2).AB);
    EXPECT_TRUE(editor->findChild<QGroupBox*>("AttributeFrame")->isEnabled());
    EXPECT_TRUE(editor->findChild<QGroupBox*>("AdjustRealStatsFrame")->isEnabled());
    EXPECT_FALSE(Box(editor, "SbVsPitcherText")->isVisible()) << "steals show for the replay set only";
    EXPECT_TRUE(editor->findChild<QLabel*>("StatTypeLabel")->text().startsWith("  Real Statistics"));
    Type(editor, "BatTotText(1)", "450");
    const int left = Box(editor, "BatVsLeftText(1)")->text().toInt();
    // Only the sum is pinned: 200 and 250 would pass, and so would 180 and 270. The way the total
    // is divided is left to the editor.
    EXPECT_EQ(left + Box(editor, "BatVsRightText(1)")->text().toInt(), 450) << "divided as it is typed";
    EXPECT_TRUE(editor->findChild<QLabel*>("BattingAvgLabel")->text().startsWith("Avg "));
    // Taken before the save, which closes the window.
    zephra::test::SaveWindowShots(*editor);
    editor->findChild<QPushButton*>("SaveCommand")->click();
    // If the window stays open, the last message shown is printed as the likely reason; the list
    // may be empty then, hence the test before back().
    EXPECT_FALSE(editor->isVisible()) << (dialogs_.shown.empty() ? "" : dialogs_.shown.back().text);
  });
  ASSERT_GT(number, 0);
  const store::PlayerRecord stored = Stored(number);
  EXPECT_EQ(stored.Batting(1, 1).AB + stored.Batting(1, 2).AB, 450);
  // Saving the real set must also bring the season lines into step with the sum of its two splits.
  EXPECT_EQ(stored.SeasonBatting.AB, 450);
  EXPECT_EQ(stored.SeasonBatting.H, stored.Batting(1, 1).H + stored.Batting(1, 2).H);
  EXPECT_EQ(stored.SeasonAgainst.AB, stored.Against(1, 1).AB + stored.Against(1, 2).AB);
  // Batters faced is derived from what opponents did in both splits. With 300 AB, 30 BB, 2 HBP, 3
  // SH and 5 SF in one (340) and 225 in the other, BF must be 565.
  int faced = 0;
  for (int split = 1; split <= 2; ++split) {
    const store::BattingStatLine& a = stored.Against(1, split);
    faced += a.AB + a.BB + a.HBP + a.SH + a.SF;
  }
  EXPECT_EQ(stored.Pitching[1].BF, faced);
}

// Enter in a box runs none of the editor's buttons: the boxes keep what
// they show and nothing is asked or saved.
TEST_F(PlayerStatEditorWindowTest, EnterInABoxLeavesEveryBoxAsItWas) {
  OnRoster(kBattersTab, "EditPlayerRealMene", [&](QWidget* editor, int) {
    // Joins the name and text of every line edit into one string, so a change in any box shows up,
    // not only in the one that got the key.
    const auto texts = [editor] {
      std::string all;
      for (const QLineEdit* box : editor->findChildren<QLineEdit*>()) {
        all += (box->objectName() + "=" + box->text() + " ").toStdString();
      }
      return all;
    };
    const auto before = texts();
    for (const char* name : {"BatMiscText(1)", "BatTotText(1)", "PitchMiscText(1)", "ProjectionText"}) {
      SCOPED_TRACE(name);
      QLineEdit* box = Box(editor, name);
      box->setFocus();
      // Qt dialogs normally pass Enter in a line edit on to a default button, which is what must
      // not happen here.
      QTest::keyClick(box, Qt::Key_Return);
      EXPECT_TRUE(editor->isVisible());
      EXPECT_EQ(texts(), before);
      // The streamed text is evaluated only when the check fails, so front() is not called on an
      // empty list.
      EXPECT_TRUE(dialogs_.shown.empty()) << dialogs_.shown.front().text;
    }
  });
}

TEST_F(PlayerStatEditorWindowTest, CancelAnsweredYesLeavesTheRecordAsItWas) {
  int number = 0;
  store::PlayerRecord before;
  OnRoster(kPitchersTab, "EditPlayerReplayMenu", [&](QWidget* editor, int slot) {
    number = store::Teams(kTeam).Roster[slot];
    // A copy, taken before anything is typed; a reference would follow later changes and make the
    // comparisons below meaningless.
    before = store::Sides().SidePlayers(1, slot);
    EXPECT_FALSE(editor->findChild<QGroupBox*>("AttributeFrame")->isEnabled());
    EXPECT_FALSE(editor->findChild<QGroupBox*>("AdjustRealStatsFrame")->isEnabled());
    EXPECT_TRUE(Box(editor, "SbVsPitcherText")->isVisible());
    EXPECT_TRUE(editor->findChild<QLabel*>("StatTypeLabel")->text().startsWith("  Replay Statistics"));
    Type(editor, "PitchMiscText(1)", "77");
    Type(editor, "BatTotText(1)", "300");
    zephra::test::SaveWindowShots(*editor, "replay");
    // The answers given to the coming yes/no questions: No for the first Cancel, then Yes for the
    // second.
    dialogs_.yesNoAnswers = {false};
    editor->findChild<QPushButton*>("CancelCommand")->click();
    EXPECT_TRUE(editor->isVisible()) << "No keeps it open";
    dialogs_.yesNoAnswers = {true};
    editor->findChild<QPushButton*>("CancelCommand")->click();
    EXPECT_FALSE(editor->isVisible());
    ASSERT_FALSE(dialogs_.shown.empty());
    EXPECT_EQ(dialogs_.shown.back().text, "Exit without saving?");
    EXPECT_EQ(dialogs_.shown.back().title, "Exit without saving?");
    const store::PlayerRecord& now = store::Sides().SidePlayers(1, slot);
    // Set 2 is the replay set, the one typed into. One batting split is checked here in memory and
    // the other below in the file, since a typed total is divided over both.
    EXPECT_EQ(now.Pitching[2], before.Pitching[2]);
    EXPECT_EQ(now.Batting(2, 1), before.Batting(2, 1));
  });
  ASSERT_GT(number, 0);
  const store::PlayerRecord stored = Stored(number);
  EXPECT_EQ(stored.Pitching[2], before.Pitching[2]);
  EXPECT_EQ(stored.Batting(2, 2), before.Batting(2, 2));
}

TEST_F(PlayerStatEditorWindowTest, ThePlayerEditorShowsWhatTheStatisticsEditorSaved) {
  OnRoster(kBattersTab, "ModifyPlayerMenu", [&](QWidget* playerEditor, int slot) {
    ASSERT_EQ(playerEditor->objectName(), "BBModifyPlayer");
    bool edited = false;
    // The third window deep: roster, player editor, statistics editor. It is queued before the
    // click below, which returns once the innermost window is closed.
    platform::ActOnNextModal([&](QWidget* editor) {
      edited = true;
      EXPECT_EQ(editor->objectName(), "BbPlayerStatEditor");
      EXPECT_TRUE(editor->findChild<QGroupBox*>("AttributeFrame")->isEnabled()) << "the real set";
      Type(editor, "BaseRunText", "9");
      editor->findChild<QPushButton*>("SaveCommand")->click();
      EXPECT_FALSE(editor->isVisible());
    });
    playerEditor->findChild<QPushButton*>("ModifyStatsCommand")->click();
    EXPECT_TRUE(edited);
    EXPECT_EQ(store::Sides().SidePlayers(1, slot).BaseRun, 9);
    // The player editor was open all along, so its list must have been refreshed after the
    // statistics editor saved.
    EXPECT_EQ(playerEditor->findChild<QComboBox*>("BaseRunList")->currentText(), "9");
    playerEditor->findChild<QPushButton*>("CancelCommand")->click();
  });
}

TEST_F(PlayerStatEditorWindowTest, ModifyRealStatsOfTheTransactionsListEditsTheRealSet) {
  game::Game().GameInProgress = false;
  shell::BBMAIN main;
  main.show();
  int slot = 0;
  bool listed = false;
  platform::ActOnNextModal([&](QWidget* transactions) {
    listed = true;
    ASSERT_EQ(transactions->objectName(), "BBTransactions");
    auto* players = transactions->findChild<QListWidget*>("PlayerList");
    ASSERT_GT(players->count(), 2);
    players->setCurrentRow(1);
    // setCurrentRow() does not emit itemClicked, so the signal is sent by hand to run the window's
    // click handling; the slot is then read from the cursor.
    emit players->itemClicked(players->item(1));
    slot = store::Cursor().PlayerSlot;
    // The cursor is pointed at the replay set on purpose: the editor can show the real statistics
    // only if the button chooses that set itself.
    store::Cursor().StatSet = 2;
    bool edited = false;
    platform::ActOnNextModal([&](QWidget* editor) {
      edited = true;
      EXPECT_EQ(editor->objectName(), "BbPlayerStatEditor");
      EXPECT_TRUE(editor->findChild<QLabel*>("StatTypeLabel")->text().startsWith("  Real Statistics"));
      Type(editor, "BatMiscText(3)", "33");
      editor->findChild<QPushButton*>("SaveCommand")->click();
      EXPECT_FALSE(editor->isVisible());
    });
    transactions->findChild<QPushButton*>("ModifyREALStatsCommand")->click();
    EXPECT_TRUE(edited);
    transactions->findChild<QPushButton*>("OkCommand")->click();
    if (transactions->isVisible()) transactions->hide();
  });
  main.findChild<QAction*>("MasterTransactions")->trigger();
  ASSERT_TRUE(listed);
  ASSERT_GE(slot, 1);
  // Index 1 is the real set, so the 33 typed must have landed there although the cursor had been
  // set to 2.
  EXPECT_EQ(store::Sides().SidePlayers(1, slot).BattingExtra[1].SB, 33);
}

}  // namespace
}  // namespace zephra::teams
