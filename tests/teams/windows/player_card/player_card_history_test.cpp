/*
 * Tests the card's history tab, the small edit windows opened from its header labels, and the
 * projection frame. OnACard opens the roster, double-clicks its first row and hands the test the
 * card together with the player's slot, so that a test can compare the window with the record in
 * side 1. The history test writes its own season file and then makes the card read it; the other
 * two change the loaded record through the controls and read it back. Setup values and cached
 * history names are global, which is why SetUp sets them before a card is opened.
 */
#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "game/state.h"
#include "narration/startup_tables.h"
#include "platform/files/folders.h"
#include "platform/qt/qt_modal.h"
#include "platform/qt/qt_text.h"
#include "shell/state.h"
#include "shell/windows/main_window.h"
#include "store/state/cursors.h"
#include "store/eras_parks/park_tables.h"
#include "store/files/file_names.h"
#include "store/records/record_file.h"
#include "store/basics/report_file.h"
#include "store/setup/edition.h"
#include "store/setup/folders_state.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"
#include "support/windows/roster_screen_league.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"
#include "support/windows/roster_hints_seen.h"
#include "teams/card/card_state.h"
#include "teams/card/history/history_names.h"
#include "teams/windows/openers.h"
#include "teams/windows/player_card/player_card_window.h"
#include "teams/windows/roster_grid_model.h"
#include "teams/windows/roster_window.h"

namespace zephra::teams {
namespace {

constexpr int kHistoryTab = 7;
// Serves both as the encyclopedia's name in the setup record and as the file name under the data
// root; the two must agree for the card to find the season.
constexpr char kSeasonFile[] = "Card Seasons";

// Looks a control up by object name and type. A missing one is reported by name and returned as
// null; EXPECT is used because ASSERT cannot stand in a function that returns a value.
template <class T>
T* Find(QWidget* window, const char* name) {
  T* control = window->findChild<T*>(name);
  EXPECT_NE(control, nullptr) << name;
  return control;
}

// A QLabel has no click() of its own, so a real mouse event is sent to its centre.
void Click(QWidget* label) {
  QTest::mouseClick(label, Qt::LeftButton);
}

class PlayerCardHistoryTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    test::OpenDemoLeagueForTheRosterScreen(drive_);
    store::Cursor().CurrentTeam = 1;
    ResetPlayerCard();
    ForgetHistoryNameCache();
    store::Setup().PlayerCardEditionSeen = static_cast<std::int16_t>(store::EditionYear);  // no career hint
    store::Setup().ReportStyleChoice = 0;  // reports in the report window
  }
  void TearDown() override {
    delete BBPLAYER::Existing();
    delete BBROSTER::Existing();
    DataTreeTest::TearDown();
  }

  // The card of the roster's first player, opened from the roster screen.
  void OnACard(const std::function<void(QWidget* card, int slot)>& act) {
    bool checked = false;
    platform::ActOnNextModal([&](QWidget* roster) {
      auto* grid = roster->findChild<QTableView*>("RosterGrid");
      // A grid row is not a slot number: the model tells which slot of the side is shown in row 0,
      // the row double-clicked below.
      const int slot = static_cast<BBROSTER*>(roster)->GridModel().SlotAt(0);
      platform::ActOnNextModal([&](QWidget* card) {
        act(card, slot);
        checked = true;
        card->close();
      });
      emit grid->doubleClicked(grid->model()->index(0, 2));
      roster->close();
    });
    OpenBBROSTER();
    // Fails the test if the card did not open or `act` did not return, since otherwise none of its
    // checks would have counted.
    ASSERT_TRUE(checked);
  }
};

TEST_F(PlayerCardHistoryTest, HistoryTabListsTheEncyclopediaSeasonsAndPrintsThem) {
  OnACard([&](QWidget* card, int slot) {
    // A copy, so the past season built from it leaves the loaded player as he is.
    store::PlayerRecord p = store::Sides().SidePlayers(1, slot);
    store::Setup().EncyclopediaNames[1] = kSeasonFile;
    store::Setup().CurrentEncyclopedia = 1;
    store::PlayerRecord past = p;
    past.Season = static_cast<std::int16_t>(p.Season - 1);
    // Age is an unsigned byte: 27 becomes 26, but 0 stays 0, because 0 - 1 would wrap round to
    // 255.
    past.Age = static_cast<std::uint8_t>(p.Age > 0 ? p.Age - 1 : 0);
    past.Team = 3;
    past.TeamMigrated = 251;
    past.VelocityMarker = 0;
    past.BattingExtra[1].G = past.BattingExtra[2].G = 40;
    past.FranchiseCode = "OLD";
    // The file holds this single record, which is the one the label counts as "Records Found: 1".
    store::RecordFile(store::Folders().DataRoot / kSeasonFile, store::kPlayerRecordLength).Write(1, past);
    // The card was already open when the name and the file were set up, so names cached before
    // that have to be dropped for the tab to see them.
    ForgetHistoryNameCache();
    auto* kinds = Find<QComboBox>(card, "EncyclopediaZlist");
    Find<QTabWidget>(card, "SSTab1")->setCurrentIndex(kHistoryTab);
    // Emitted by hand because setCurrentIndex on a combo box does not send activated, the signal
    // for a choice made by the user.
    emit kinds->activated(0);  // "Real History"
    EXPECT_EQ(Find<QLabel>(card, "HistoryLabel")->text(), "Records Found: 1");
    auto* batting = Find<QTableWidget>(card, "EncGridBatting");
    ASSERT_EQ(batting->rowCount(), 4);  // headings, the past season, this season, totals
    EXPECT_EQ(batting->item(1, 0)->text(), QString::number(past.Season));
    EXPECT_EQ(batting->item(1, 1)->text(), "OLD");
    EXPECT_EQ(store::Setup().PlayerCardEncyclopediaZChoice, 0);
    emit kinds->activated(1);
    // Row 2 is this season, below the headings and the past season, and here it is labelled "YTD"
    // instead of by its year.
    EXPECT_EQ(batting->item(2, 0)->text(), "YTD");
    auto* positions = Find<QTabBar>(card, "FieldingHistoryTab");
    Find<QTabWidget>(card, "EncyclopediaTab")->setCurrentIndex(2);
    positions->setCurrentIndex(1);
    // Column 10 of the fielding grid depends on the position tab: it has a width on tab 1 and is
    // hidden, with width 0, on tab 5.
    EXPECT_GT(Find<QTableWidget>(card, "EncGridFielding")->columnWidth(10), 0);
    positions->setCurrentIndex(5);
    EXPECT_EQ(Find<QTableWidget>(card, "EncGridFielding")->columnWidth(10), 0);
    Find<QPushButton>(card, "ViewPrintHistoryCommand")->click();
    EXPECT_TRUE(std::filesystem::exists(store::ResolveFileName(store::Folders().LeagueFolder, store::kReportFile)));
    // Printing must leave the card where it was: the history tab, the inner tab 2 and position 5,
    // all chosen above.
    EXPECT_EQ(Find<QTabWidget>(card, "SSTab1")->currentIndex(), kHistoryTab);
    EXPECT_EQ(Find<QTabWidget>(card, "EncyclopediaTab")->currentIndex(), 2);
    EXPECT_EQ(positions->currentIndex(), 5);
  });
  // A message box raised anywhere along the way counts as a failure and is reported with its text.
  for (const auto& shown : dialogs_.shown) ADD_FAILURE() << shown.title << ": " << shown.text;
}

TEST_F(PlayerCardHistoryTest, HeaderLabelsOpenTheirEditWindows) {
  OnACard([&](QWidget* card, int slot) {
    // A reference this time, so what the edit windows save into the record can be read through `p`
    // at once.
    store::PlayerRecord& p = store::Sides().SidePlayers(1, slot);
    int chosenPark = 0;
    // The yes for the question asked on the way has to be ready before the click that leads to it.
    dialogs_.yesNoAnswers = {true};
    platform::ActOnNextModal([&](QWidget* window) {
      EXPECT_EQ(window->objectName(), "BBChangePlayerHomePark");
      auto* parks = Find<QListWidget>(window, "PARKList");
      ASSERT_GT(parks->count(), 3);
      const QString name = parks->item(3)->text();
      // The double-click both chooses the park and closes the window, so the handler does not
      // close it itself.
      emit parks->itemDoubleClicked(parks->item(3));
      EXPECT_FALSE(window->isVisible());
      chosenPark = p.HomePark;
      // HomePark is a number into the park table, so the name is looked up there and compared with
      // the row chosen. Both are trimmed because padding does not matter.
      EXPECT_EQ(platform::ToQString(store::Parks(chosenPark).ParkName.Str()).trimmed(), name.trimmed());
    });
    Click(Find<QLabel>(card, "PARKlabel"));
    // Still 0 if the park window did not open or no park was stored.
    EXPECT_NE(chosenPark, 0);

    platform::ActOnNextModal([&](QWidget* window) {
      EXPECT_EQ(window->objectName(), "BBEditInjuryStatus");
      Find<QComboBox>(window, "ReturnMonthList")->setCurrentIndex(2);
      // Index 31 asks for a day that February lacks; the record ends up with 29, the most this
      // month can have. Index 2 gives month 2, so list indexes equal month numbers.
      Find<QComboBox>(window, "ReturnDayList")->setCurrentIndex(31);
      Find<QPushButton>(window, "Command1")->click();
    });
    Click(Find<QLabel>(card, "InjuryOutLabel"));
    EXPECT_EQ(p.ReturnMonth, 2);
    EXPECT_EQ(p.ReturnDay, 29);

    platform::ActOnNextModal([&](QWidget* window) {
      EXPECT_EQ(window->objectName(), "BbChangeOriginalTeamForm");
      Find<QLineEdit>(window, "Text1")->setText("xyzw");
      Find<QPushButton>(window, "SaveCommand")->click();
    });
    Click(Find<QLabel>(card, "OriginalTeamLabel"));
    // Four letters go in and three are kept: "xyzw" is stored as "xyz".
    EXPECT_EQ(std::string(p.OriginalTeam.Raw()), "xyz");
  });
}

TEST_F(PlayerCardHistoryTest, ProjectionFrameOpensOnlyInDeveloperMode) {
  OnACard([&](QWidget* card, int slot) {
    store::PlayerRecord& p = store::Sides().SidePlayers(1, slot);
    auto* frame = Find<QFrame>(card, "ProjectionAdjustmentFrame");
    auto* open = Find<QPushButton>(card, "AltLProjectionCommand");
    EXPECT_FALSE(frame->isVisible());
    open->click();
    EXPECT_FALSE(frame->isVisible());
    // The existence of this folder is what turns developer mode on. It is tested at the click, so
    // the same open card that refused before now shows the frame.
    std::filesystem::create_directories(platform::DeveloperRoot());
    open->click();
    ASSERT_TRUE(frame->isVisible());
    // Fixed figures replace the player's own so that the result is known: one click on the button
    // takes 20 home runs to 22.
    p.SeasonBatting.HR = 20;
    p.SeasonBatting.AB = 400;
    p.SeasonBatting.H = 100;
    Find<QPushButton>(card, "ProjectionAdjustmentCommand(1)")->click();
    EXPECT_EQ(p.SeasonBatting.HR, 22);
    // Searched from the frame, not from the card, so a Label2 elsewhere on the card cannot be
    // picked.
    Click(Find<QLabel>(frame, "Label2"));
    EXPECT_FALSE(frame->isVisible());
  });
}

}  // namespace
}  // namespace zephra::teams
