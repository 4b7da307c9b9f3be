/*
 * Opens the league rules window on a demo league, works its controls as a user would, and compares
 * the result with the rules record. The main concern is when a change takes hold: some controls
 * write to the record at once, others wait for Save, and Cancel drops what has not reached the
 * disk. The tests hand Use a function that runs while the window is open and ends by clicking Save
 * or Cancel. Checks after Use therefore see the state the closed window left behind.
 */
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

#include "narration/startup_tables.h"
#include "platform/qt/qt_modal.h"
#include "season/windows/league_rules/league_rules_window.h"
#include "store/league/open/league_opening.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"
#include "support/recording/recording_dialogs.h"

namespace zephra::season {
namespace {

// Gives each test its own demo league, a recorder in place of the message boxes, and one window
// object that a test may open several times.
class LeagueRulesWindowTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    narration::LoadNameTables();
    test::OpenShippedDemoLeague(drive_);
  }

  // Opens the window and lets `act` use it while it is shown.
  void Use(const std::function<void(QWidget*)>& act) {
    // The function has to be queued first: Open returns after the window has closed, which is why
    // the functions passed in finish with Save or Cancel.
    platform::ActOnNextModal(act);
    window_.Open();
  }

  // EXPECT is used because ASSERT can return from void functions only, and this one returns the
  // child. The name goes into the failure message, since the type alone would not tell which
  // control is missing.
  template <class W>
  static W* Child(QWidget* window, const char* name) {
    W* child = window->findChild<W*>(name);
    EXPECT_NE(child, nullptr) << name;
    return child;
  }

  // Sends a real mouse click to the middle of the tab, so the handling of a click on the tab bar
  // runs too; setCurrentIndex would merely switch the page.
  static void ClickTab(QWidget* window, int tab) {
    QTabBar* bar = Child<QTabWidget>(window, "SSTab1")->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
  }

  // A reference into the open league, so an assignment through it changes memory at once but not
  // the disk.
  static store::LeagueRulesRecord& Rules() { return store::League().LeagueRules; }

  test::RecordingDialogs dialogs_;
  BBRULESFORM window_;
};

TEST_F(LeagueRulesWindowTest, AClickedRuleSurvivesCancelOnceATabWasClicked) {
  // Taken before the window opens, as the value Cancel must leave in place.
  const std::uint8_t rainouts = Rules().Rainouts;
  Use([](QWidget* w) {
    Child<QComboBox>(w, "MaximumInjuryList")->setCurrentIndex(7);  // written at once
    QCheckBox* rain = Child<QCheckBox>(w, "RainoutsCheck");       // written on Save only
    // Turned to its opposite, so this is a true change whatever value the demo league has.
    rain->setChecked(!rain->isChecked());
    ClickTab(w, 2);
    Child<QPushButton>(w, "CancelCommand")->click();
  });
  // Reads the league from disk again, so a change that lived in memory alone is gone. The injury
  // choice and the tab number must still be there, the rainouts change must not.
  store::OpenLeague();
  EXPECT_EQ(Rules().MaximumInjury, 7);
  EXPECT_EQ(Rules().Rainouts, rainouts);
  EXPECT_EQ(Rules().RulesTab, 2);
}

TEST_F(LeagueRulesWindowTest, AWinLocksTheAlternateRealityRatings) {
  // Set in memory without a save: a single win of one team is enough for the window to treat the
  // season as started.
  store::Teams(1).Wins = 1;
  Use([](QWidget* w) {
    QCheckBox* check = Child<QCheckBox>(w, "AlternateRealityCheck");
    EXPECT_FALSE(check->isEnabled());
    EXPECT_EQ(check->text(), "Alternate Reality Ratings (Season started!)");
    Child<QPushButton>(w, "CancelCommand")->click();
  });
}

// The "?" beside the general rules shows the alternate-reality description
// over them, inside the tab; "X" hides it.
TEST_F(LeagueRulesWindowTest, TheQuestionMarkShowsTheAlternateRealityDescription) {
  Use([](QWidget* w) {
    ClickTab(w, 1);
    QWidget* info = Child<QWidget>(w, "AlternateRealityFrame");
    EXPECT_FALSE(info->isVisible());
    Child<QPushButton>(w, "AlternateRealityInfoLabel")->click();
    EXPECT_TRUE(info->isVisible());
    EXPECT_TRUE(Child<QLabel>(w, "AlternateRealityText")->text().startsWith("Alternate reality mode enables"));
    // geometry is given in the parent's coordinates and rect is the parent's own area from 0,0, so
    // the two can be compared directly.
    EXPECT_TRUE(info->parentWidget()->rect().contains(info->geometry())) << "wholly inside the tab";
    Child<QPushButton>(w, "AlternateRealityHideLabel")->click();
    EXPECT_FALSE(info->isVisible());
    Child<QPushButton>(w, "CancelCommand")->click();
  });
}

// At 1024 by 700 no tab needs scrolling sideways: long captions break.
TEST_F(LeagueRulesWindowTest, EveryTabFitsAWindowOf1024Pixels) {
  Use([](QWidget* w) {
    w->resize(1024, 700);
    QTabWidget* tabs = Child<QTabWidget>(w, "SSTab1");
    for (int t = 0; t < tabs->count(); ++t) {
      // Each page has to be the current one when it is checked: the scroll bar of a hidden page is
      // never visible, and the check would pass without proving anything.
      tabs->setCurrentIndex(t);
      // The new size and page are laid out through events; before that the scroll bar could still
      // show its earlier state.
      QApplication::processEvents();
      auto* area = qobject_cast<QScrollArea*>(tabs->widget(t));
      ASSERT_NE(area, nullptr) << t;
      EXPECT_FALSE(area->horizontalScrollBar()->isVisible()) << tabs->tabText(t).toStdString();
    }
    Child<QPushButton>(w, "CancelCommand")->click();
  });
}

// The record counts in units of 10000. The typed 125000 is 12.5 units and is kept as 12, so the
// next showing gives 120000 and not the typed figure.
TEST_F(LeagueRulesWindowTest, SaveKeepsTheMinimumSalaryInTensOfThousands) {
  Use([](QWidget* w) {
    Child<QComboBox>(w, "SalaryValueList")->setCurrentIndex(0);
    Child<QLineEdit>(w, "OqsMinText")->setText("125000");
    Child<QComboBox>(w, "PauseGameHitList")->setCurrentIndex(4);
    Child<QPushButton>(w, "SaveCommand")->click();
  });
  EXPECT_EQ(Rules().ValueMinimum, 12);
  EXPECT_EQ(Rules().PauseGameHits, 4);
  Use([](QWidget* w) {
    EXPECT_EQ(Child<QLineEdit>(w, "OqsMinText")->text(), "120000");
    Child<QPushButton>(w, "CancelCommand")->click();
  });
}

// Rows 0 and 1 of the table start with the same penalty of 6 at 120, so a clear that reached the
// wrong row would show. Save comes after the clear, and row 0 must still have its 6.
TEST_F(LeagueRulesWindowTest, ClearGsOnThePlayoffsTabEmptiesOnlyThePlayoffRow) {
  store::Penalty(Rules().StartUsagePenalties, 0, 120) = 6;
  store::Penalty(Rules().StartUsagePenalties, 1, 120) = 6;
  store::SaveLeagueRules();
  Use([](QWidget* w) {
    EXPECT_EQ(Child<QComboBox>(w, "PitchingGSUsageList(1)")->currentIndex(), 120);
    Child<QPushButton>(w, "ClearGSCommand(1)")->click();
    // With no penalty left in the row, the list falls back from 120 to 99.
    EXPECT_EQ(Child<QComboBox>(w, "PitchingGSUsageList(1)")->currentIndex(), 99);
    Child<QPushButton>(w, "SaveCommand")->click();
  });
  EXPECT_EQ(store::Penalty(Rules().StartUsagePenalties, 0, 120), 6);
  EXPECT_EQ(store::Penalty(Rules().StartUsagePenalties, 1, 120), 0);
}

// A penalty holds from the chosen usage upward: 4 chosen at 149 gives 4 at 149 and at 300, while
// 148 keeps 0.
TEST_F(LeagueRulesWindowTest, PenaltyListsKeepTheTableRising) {
  Use([](QWidget* w) {
    // The usage is chosen before the penalty, because it tells where in the table the penalty
    // begins.
    Child<QComboBox>(w, "BatUsageList(0)")->setCurrentIndex(149);
    QComboBox* penalty = Child<QComboBox>(w, "BatPenaltyList(0)");
    penalty->setCurrentIndex(4);
    // Qt sends activated for a user's choice and not for setCurrentIndex, so the signal is sent by
    // hand to run what a user's pick would run.
    emit penalty->activated(4);
    Child<QPushButton>(w, "SaveCommand")->click();
  });
  EXPECT_EQ(store::Penalty(Rules().BatUsagePenalties, 0, 149), 4);
  EXPECT_EQ(store::Penalty(Rules().BatUsagePenalties, 0, 300), 4);
  EXPECT_EQ(store::Penalty(Rules().BatUsagePenalties, 0, 148), 0);
}

TEST_F(LeagueRulesWindowTest, QuickSetupAndTeamListsWriteAtOnce) {
  // Counts the flagged teams from 1 to 240; the comparison gives true or false, which adds 1 or 0.
  auto markedTeams = [] {
    int marked = 0;
    for (int team = 1; team <= 240; ++team) marked += Rules().PauseTeamFlags[team] != 0;
    return marked;
  };
  const int markedBefore = markedTeams();
  // The answer to the preset's question must be waiting before the button is clicked.
  dialogs_.yesNoAnswers.push_back(true);
  Use([this](QWidget* w) {
    Child<QPushButton>(w, "QuickSetupCommand(2)")->click();
    EXPECT_EQ(dialogs_.shown.back().text, "Rule changes complete!");
    EXPECT_EQ(Child<QComboBox>(w, "MaximumInjuryList")->currentIndex(), 3);
    Child<QPushButton>(w, "ClearPauseTeamSelectionCommand")->click();
    QListWidget* teams = Child<QListWidget>(w, "PauseTeamList");
    ASSERT_GT(teams->count(), 0);
    // An item view takes its mouse events on the viewport, and visualItemRect gives the row's
    // place in that same viewport.
    QTest::mouseClick(teams->viewport(), Qt::LeftButton, {}, teams->visualItemRect(teams->item(0)).center());
    Child<QPushButton>(w, "CancelCommand")->click();
  });
  // The league is not reopened here, so both checks read what the window left in memory after
  // Cancel: the preset's 3 stays, while the cleared and newly clicked team flags are gone.
  EXPECT_EQ(Rules().MaximumInjury, 3) << "a preset is on disk at once";
  EXPECT_EQ(markedTeams(), markedBefore) << "the team flags reach the disk only with the next write";
}

// What a user meets on the window's controls: each tooltip, and the
// designated-hitter boxes named after the league names of this showing.
TEST_F(LeagueRulesWindowTest, ControlsShowTheirTipsAndTheDHBoxesTheLeagueNamesOfEachShowing) {
  struct Tip {
    const char* control;
    const char* text;
  };
  // The comparison is exact, so the blanks at the start or end of a tip are part of what is
  // expected.
  const Tip tips[] = {
      {"MaxPickoffAttempList", " Unsuccessful attempts after the max result in a balk. "},
      {"MoundTripsList", " Mound Trips Allowed Per Game "},
      {"BullpenCheck", "Pitchers must warm up before entering the game to be effective"},
      {"GameEraList", "  Choose the statistical era that games will be played in. "},
      {"DeleteLastPlayCheck", "Allow the most recent play to be deleted and re-played."},
      {"TickerCheck", "Enable the out of town scoreboard."},
      {"CatcherFatigueCheck", "Catchers will fatigue after a number of consecutive games, indicated on the player form."},
      {"ExhbitiongamerosterRulesCheck", " Roster rules apply to exhibition games. "},
      {"ComputerGMCheck", "When unchecked, all roster changes must be made manually."},
      {"DontUseAdditionalTransactionDatesCheck", "Ignore call-up and send down transactions."},
      {"RequireRestCheck",
       "Players that need a rest will be penalized based on how many games they play while needing a game off."},
      {"UsageCarryOverCheck", " Available playoff usage adjusted by unused or overused regular season usage. "},
      {"SHOWSTEALCheck", "Show the chance of a successful steal."},
      {"SHOWCHANCECheck", "Show the chance of successfully advancing on base coach decisions."},
      {"ClockList", "If a decision is not made in time, the computer will choose."},
      {"BullpenAndPinchHitterScreensAnalysisCheck", "Show potential play results before each at bat."},
      {"HideRealStatsCheck", " Don't Display Real Stats "},
      {"OqsMinText", " Minimum OQS Salary/Value (rounded to nearest 10K) "},
      {"AllTimeRecordsCheck", "Apply league records to both the league folder and game folder."},
      {"LogoFileList", " Press ctrl key and begin typing name to quickly locate a file. "},
      {"ManualEntryDefaultStartGamesCheck", " If ME is allowed start games with ME checked. "},
  };
  Use([&tips](QWidget* w) {
    // Looked up as plain QWidget, since the table mixes check boxes, lists and text boxes and
    // toolTip belongs to them all.
    for (const Tip& tip : tips) EXPECT_EQ(Child<QWidget>(w, tip.control)->toolTip().toStdString(), tip.text) << tip.control;
    Child<QPushButton>(w, "CancelCommand")->click();
  });
  // Another league's names, as a league opened since the last showing gives them.
  Rules().League1Name.Set("Harbor League");
  Rules().League2Name.Set("Summit");
  // The same window object opens a second time, so the captions must be taken from the rules at
  // each showing; names read once at construction would be out of date here.
  Use([](QWidget* w) {
    EXPECT_EQ(Child<QCheckBox>(w, "USEDHcheck(1)")->text().toStdString(), "DH League-1 Harbor League");
    EXPECT_EQ(Child<QCheckBox>(w, "USEDHcheck(2)")->text().toStdString(), "DH League-2 Summit");
    Child<QPushButton>(w, "CancelCommand")->click();
  });
}

// "Delete Usage Rules" asks first, with the error icon and the question as
// its title; No keeps every table, Yes empties them and says so.
TEST_F(LeagueRulesWindowTest, DeleteUsageRulesWarnsWithTheErrorIconAndNoKeepsTheTables) {
  // One round per answer. No leaves the penalty at 6 after one box, the question; Yes brings it to
  // 0 and adds a second box with the result.
  struct Case {
    bool yes;
    int penaltyAfter;
    std::size_t boxes;
  };
  for (const Case c : {Case{false, 6, 1}, Case{true, 0, 2}}) {
    store::Penalty(Rules().BatUsagePenalties, 0, 120) = 6;
    store::SaveLeagueRules();
    // The recorder lives through both rounds, so the boxes of the first would otherwise be counted
    // in the second.
    dialogs_.shown.clear();
    dialogs_.yesNoAnswers = {c.yes};
    int penalty = -1;
    Use([&penalty](QWidget* w) {
      Child<QPushButton>(w, "Command1")->click();
      // Read while the window is still open, so the value shows what the button did and not what
      // Cancel does afterwards.
      penalty = store::Penalty(Rules().BatUsagePenalties, 0, 120);
      Child<QPushButton>(w, "CancelCommand")->click();
    });
    ASSERT_EQ(dialogs_.shown.size(), c.boxes) << c.yes;
    EXPECT_EQ(dialogs_.shown[0].kind, "yesno");
    EXPECT_EQ(dialogs_.shown[0].text, "Reset all usage rules?");
    EXPECT_EQ(dialogs_.shown[0].title, "Reset all usage rules?");
    EXPECT_EQ(dialogs_.shown[0].icon, platform::DialogIcon::Critical);
    // After No the question is the only box, so the last entry is also the first.
    EXPECT_EQ(dialogs_.shown.back().text, c.yes ? "Usage Rules Reset!" : "Reset all usage rules?");
    EXPECT_EQ(penalty, c.penaltyAfter) << c.yes;
  }
}

// Each exemption box stands in its "Batting" or "Pitching" frame inside
// "Usage Exemptions".
TEST_F(LeagueRulesWindowTest, TheExemptionBoxesStandInTheirBattingAndPitchingFrames) {
  struct Case {
    const char* box;
    const char* frame;
  };
  const Case cases[] = {{"UsageExceptionAbText", "Batting"},
                        {"UsageExceptionOPSText", "Batting"},
                        {"UsageExceptionIpText", "Pitching"},
                        {"UsageExceptionWhipText", "Pitching"}};
  Use([&cases](QWidget* w) {
    for (const Case& c : cases) {
      // The cast gives null when the direct parent is not a group box, so a box placed in some
      // deeper container fails here too.
      auto* frame = qobject_cast<QGroupBox*>(Child<QLineEdit>(w, c.box)->parentWidget());
      ASSERT_NE(frame, nullptr) << c.box;
      EXPECT_EQ(frame->title().toStdString(), c.frame) << c.box;
      auto* outer = qobject_cast<QGroupBox*>(frame->parentWidget());
      ASSERT_NE(outer, nullptr) << c.box;
      EXPECT_EQ(outer->title().toStdString(), "Usage Exemptions") << c.box;
    }
    Child<QPushButton>(w, "CancelCommand")->click();
  });
}

// The exemption boxes as the Usage tab shows them.
TEST_F(LeagueRulesWindowTest, TheUsageExemptionsShowTheirLimits) {
  // WHIP is shown with no padding: 1.25 stays "1.25" and 0 is "0". OPS, in contrast, has three
  // decimals and no leading zero, so 0.75 reads ".750".
  struct Case {
    double whip;
    const char* shown;
  };
  for (const Case c : {Case{999, "999"}, Case{1.25, "1.25"}, Case{0, "0"}}) {
    Rules().UsageExceptionWHIP = c.whip;
    Rules().UsageExceptionOPS = 0.75;
    // Opened anew in each round, since the boxes must pick up the values just put into the record.
    Use([&c](QWidget* w) {
      EXPECT_EQ(Child<QLineEdit>(w, "UsageExceptionWhipText")->text().toStdString(), c.shown);
      EXPECT_EQ(Child<QLineEdit>(w, "UsageExceptionOPSText")->text().toStdString(), ".750");
      Child<QPushButton>(w, "CancelCommand")->click();
    });
  }
}

// A preset shows its own rules again; a rule the user changed and has not
// saved keeps the user's choice, and Save writes it.
TEST_F(LeagueRulesWindowTest, APresetShowsItsRulesAndKeepsTheUsersOtherChoices) {
  dialogs_.yesNoAnswers.push_back(true);
  // Lives outside the function because the saved rule is compared with it after the window has
  // closed.
  bool chosen = false;
  Use([&chosen](QWidget* w) {
    QCheckBox* ejections = Child<QCheckBox>(w, "EjectionsCheck");
    // The opposite of the box's present state, so the choice differs from the saved rule and
    // counts as the user's own.
    chosen = !ejections->isChecked();
    ejections->setChecked(chosen);
    Child<QPushButton>(w, "QuickSetupCommand(1)")->click();
    EXPECT_EQ(ejections->isChecked(), chosen);
    EXPECT_FALSE(Child<QCheckBox>(w, "RainoutsCheck")->isChecked());
    EXPECT_TRUE(Child<QCheckBox>(w, "UseDailyCheck")->isChecked());
    EXPECT_FALSE(Child<QCheckBox>(w, "ComputerGMCheck")->isChecked());
    Child<QPushButton>(w, "SaveCommand")->click();
  });
  // Save must write both kinds together: the user's ejections choice and the rules the preset
  // brought in.
  EXPECT_EQ(Rules().Ejections, chosen ? 1 : 0);
  EXPECT_EQ(Rules().Rainouts, 0);
  EXPECT_EQ(Rules().UseDailyLineups, 1);
}

}  // namespace
}  // namespace zephra::season
