/*
 * Works the photo windows as a user would and checks the lists they show, the files they delete
 * and the player records they save. The roster's photo window opens from inside the roster window,
 * so those tests nest one modal handler in another and start the chain with OpenBBROSTER, which
 * comes last. The other windows open from the main window through FromTheMainWindow. The windows
 * share the store's current team, its side tables and the photo state, and SetUp prepares these
 * for each test.
 */
#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "narration/startup_tables.h"
#include "platform/qt/controls/qt_control_array.h"
#include "platform/qt/qt_modal.h"
#include "shell/state.h"
#include "shell/windows/main_window.h"
#include "store/state/cursors.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/records/players/player_record.h"
#include "store/records/record_file.h"
#include "store/setup/data_folders.h"
#include "store/setup/edition.h"
#include "store/setup/folders_state.h"
#include "store/state/sides.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"
#include "support/windows/roster_hints_seen.h"
#include "support/windows/window_shot.h"
#include "teams/league_tools/photos/player_photos.h"
#include "teams/windows/openers.h"
#include "teams/windows/roster_window.h"

// The photo windows as a person reaches them: the roster's "Player Photos,
// Nicknames, Uniforms" and the main window's photo import, cleaning and
// nickname entries, on the demo league.
namespace zephra::teams {
namespace {

namespace fs = std::filesystem;

// The club whose roster is opened. The side table is filtered by this number wherever a test looks
// for the club's players.
constexpr int kTeam = 1;

// The content is filler, as these tests depend on names and lengths and not on pictures. The
// stream is a temporary that closes at the end of its statement, so the file is complete when the
// function returns.
void WriteBytes(const fs::path& file, std::size_t count) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << std::string(count, 'x');
}

class PhotoWindowsTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    shell::ResetShellState();
    narration::LoadNameTables();
    test::OpenShippedDemoLeagueAsLastUsed(drive_);
    test::MarkRosterHintsSeen();
    store::League().LeagueRules.RosterWarningSeason = store::EditionYear;
    // Comes after the league is opened, since the photo files below are written to the folder that
    // is set here.
    store::SetPlayerPhotoFolder();
    // The photo folder is listed once a run and the listing is kept. One left over from an earlier
    // test would hide the files a test writes.
    Photos() = PhotoState{};
  }
  void TearDown() override {
    // The roster window can outlive its closing, so it is deleted while the data it was opened on
    // is still there. Deleting a null pointer does nothing, which covers tests that never open it.
    delete BBROSTER::Existing();
    Photos() = PhotoState{};
    DataTreeTest::TearDown();
  }

  // Triggers the main window's entry and acts on the window it opens.
  void FromTheMainWindow(const char* entry, const char* window, const std::function<void(QWidget*)>& act) {
    shell::BBMAIN main;
    main.show();
    bool opened = false;
    // The handler must be in place before the trigger, because the trigger does not return until
    // the modal window is gone. Without the flag a test would pass when no window opened, as the
    // checks inside act would never run.
    platform::ActOnNextModal([&](QWidget* w) {
      opened = true;
      EXPECT_EQ(w->objectName().toStdString(), window);
      act(w);
      if (w->isVisible()) w->hide();
    });
    main.findChild<QAction*>(entry)->trigger();
    EXPECT_TRUE(opened);
  }
};

TEST_F(PhotoWindowsTest, ThePhotosWindowSuggestsPhotosAndAssignsOneWithANickname) {
  // The roster opens for the club under this cursor, so it is set before OpenBBROSTER.
  store::Cursor().CurrentTeam = kTeam;
  std::string last;
  std::string first;
  int slot = 0;
  std::string nicknameStored;
  platform::ActOnNextModal([&](QWidget* roster) {
    // The club's first player by last name heads the list; his last name is
    // in five photos, his first name in two of them.
    int best = 0;
    // Slots count from 1, which leaves 0 to mean that nobody has been found yet. Players of other
    // clubs and those shown with neither batters nor pitchers are passed over.
    for (int s = 1; s <= store::kRosterSlots; ++s) {
      const store::PlayerRecord& p = store::Sides().SidePlayers(1, s);
      if (p.Team != kTeam || (p.DisplayWithBatters != 1 && p.DisplayWithPitchers != 1)) continue;
      if (best == 0 || p.LastName.Raw() < store::Sides().SidePlayers(1, best).LastName.Raw()) best = s;
    }
    ASSERT_GT(best, 0);
    last = store::Sides().SidePlayers(1, best).LastName.Str();
    first = store::Sides().SidePlayers(1, best).FirstName.Str();
    const fs::path folder = store::Folders().PhotoFolder;
    // With last name L and first name F, the five files L.jpg, L_F.jpg, L2.jpg, F-L.jpg and
    // L_1957.jpg are suggested. Zz.jpg and Other.bmp contain no L and stay out.
    for (const std::string& name : {last + ".jpg", last + "_" + first + ".jpg", last + "2.jpg", std::string("Zz.jpg"),
                                    first + "-" + last + ".jpg", last + "_1957.jpg", std::string("Other.bmp")}) {
      WriteBytes(folder / name, 40);
    }
    platform::ActOnNextModal([&](QWidget* photos) {
      EXPECT_EQ(photos->objectName(), "BBPHOTOS");
      auto* players = photos->findChild<QListWidget*>("PLAYERlist");
      ASSERT_GT(players->count(), 0);
      // Row 0 is the player found above, for whom the files were named. Choosing him also sets the
      // cursor's player slot, which is read next.
      players->setCurrentRow(0);
      slot = store::Cursor().PlayerSlot;
      auto* suggested = photos->findChild<QListWidget*>("SuggestedList");
      ASSERT_EQ(suggested->count(), 5);
      // Both names first, in folder order.
      const std::set<std::string> both = {suggested->item(0)->text().toStdString(), suggested->item(1)->text().toStdString()};
      EXPECT_EQ(both, (std::set<std::string>{last + "_" + first + ".jpg", first + "-" + last + ".jpg"}));
      QListWidgetItem* chosen = suggested->findItems(QString::fromStdString(first + "-" + last + ".jpg"), Qt::MatchExactly)[0];
      // The click goes to the viewport, as that is the part of a Qt item view that receives the
      // mouse and whose coordinates visualItemRect uses.
      QTest::mouseClick(suggested->viewport(), Qt::LeftButton, {}, suggested->visualItemRect(chosen).center());
      photos->findChild<QPushButton*>("USECommand")->click();
      auto* nickname = photos->findChild<QLineEdit*>("NicknameText");
      nickname->clear();
      QTest::keyClicks(nickname, "Ace");
      // Read while the window is still open: the nickname reaches the side table as it is typed,
      // with quotes put around it, so Ace is kept as 'Ace'.
      nicknameStored = store::Sides().SidePlayers2(1, slot).Nickname.Str();
      zephra::test::SaveWindowShots(*photos);
      photos->close();
      EXPECT_TRUE(photos->isVisible()) << "only Ok closes it";
      photos->findChild<QPushButton*>("Command1")->click();
    });
    roster->findChild<QAction*>("PlayerPhotosMenu")->trigger();
    roster->findChild<QPushButton*>("Command1")->click();
    if (roster->isVisible()) roster->hide();
  });
  OpenBBROSTER();
  // Still 0 if the handlers never reached the choice of a player, in which case the checks below
  // would say nothing.
  ASSERT_GT(slot, 0);
  EXPECT_EQ(nicknameStored, "'Ace'");
  // The slot is only a place in the club; the club's Roster gives the record number in the player
  // file. The read waits until the roster has closed, as that is when the photo is saved.
  const auto stored = store::RecordFile(store::Folders().LeagueFolder / store::kPlayerFile, store::kPlayerRecordLength)
                          .Read<store::PlayerRecord>(store::Teams(kTeam).Roster[slot]);
  EXPECT_EQ(stored.PhotoFile.Str(), first + "-" + last + ".jpg") << "saved with the club when the roster is left";
}

// Two players of one last name stand in the order the list's exchange sort
// leaves them: a lower name after them is swapped past the first of them.
TEST_F(PhotoWindowsTest, PlayersOfOneLastNameStandInTheOrderOfTheExchangeSort) {
  store::Cursor().CurrentTeam = kTeam;
  std::vector<std::string> rows;
  platform::ActOnNextModal([&](QWidget* roster) {
    // The # sorts ahead of letters and digits, which brings the three renamed players to the head
    // of the list.
    const struct {
      const char* last;
      const char* first;
    } names[] = {{"#B", "First"}, {"#B", "Second"}, {"#A", "Third"}};
    std::size_t next = 0;
    for (int s = 1; s <= store::kRosterSlots && next < std::size(names); ++s) {
      store::PlayerRecord& p = store::Sides().SidePlayers(1, s);
      if (p.Team != kTeam || (p.DisplayWithBatters != 1 && p.DisplayWithPitchers != 1)) continue;
      p.LastName = names[next].last;
      p.FirstName = names[next++].first;
    }
    // With fewer than three players renamed, the expected rows could not appear.
    ASSERT_EQ(next, std::size(names));
    platform::ActOnNextModal([&](QWidget* photos) {
      auto* players = photos->findChild<QListWidget*>("PLAYERlist");
      for (int i = 0; i < 3 && i < players->count(); ++i) rows.push_back(players->item(i)->text().toStdString());
      photos->findChild<QPushButton*>("Command1")->click();
    });
    roster->findChild<QAction*>("PlayerPhotosMenu")->trigger();
    roster->findChild<QPushButton*>("Command1")->click();
    if (roster->isVisible()) roster->hide();
  });
  OpenBBROSTER();
  // Start with B First, B Second, A Third. The first place is not swapped with its equal, then is
  // swapped with A, giving A Third, B Second, B First; the last two are equal and stay. A sort
  // that keeps equals in order would put First before Second.
  EXPECT_EQ(rows, (std::vector<std::string>{"#A,Third", "#B,Second", "#B,First"}));
}

// The window opens with no player chosen: the list taking the focus, as it
// does when the window shows, chooses nobody until the user picks a name.
TEST_F(PhotoWindowsTest, ThePhotosWindowOpensWithNoPlayerChosen) {
  store::Cursor().CurrentTeam = kTeam;
  platform::ActOnNextModal([&](QWidget* roster) {
    platform::ActOnNextModal([&](QWidget* photos) {
      auto* players = photos->findChild<QListWidget*>("PLAYERlist");
      auto* use = photos->findChild<QPushButton*>("USECommand");
      QFocusEvent focus(QEvent::FocusIn, Qt::TabFocusReason);
      // The event is sent by hand, so the list gets it even if the test's window never has the
      // system's focus.
      QApplication::sendEvent(players, &focus);
      // isHidden tells whether the button itself was hidden, whereas isVisible would also depend
      // on the windows around it.
      EXPECT_TRUE(use->isHidden());
      EXPECT_EQ(photos->findChild<QLabel*>("PLAYERlabel")->text().toStdString(), "");
      EXPECT_EQ(photos->findChild<QLabel*>("FileNameLabel")->text().toStdString(), "File Name:");
      ASSERT_GT(players->count(), 0);
      players->setCurrentRow(0);
      EXPECT_FALSE(use->isHidden()) << "a name picked shows it";
      EXPECT_TRUE(use->text().startsWith("Use Photo For "));
      photos->findChild<QPushButton*>("Command1")->click();
    });
    roster->findChild<QAction*>("PlayerPhotosMenu")->trigger();
    roster->findChild<QPushButton*>("Command1")->click();
    if (roster->isVisible()) roster->hide();
  });
  OpenBBROSTER();
}

// A photo is taken as the arrow keys move onto it, as a click takes it, in
// the photo columns and the suggestions alike.
TEST_F(PhotoWindowsTest, APhotoReachedByTheArrowKeysIsTaken) {
  store::Cursor().CurrentTeam = kTeam;
  // Four photos: the first of them stands in the first column.
  for (const char* name : {"Keyed1.jpg", "Keyed2.jpg", "Keyed3.jpg", "Keyed4.jpg"}) {
    WriteBytes(store::Folders().PhotoFolder / name, 40);
  }
  // Each list gets an opening of its own, so the photo taken in one cannot have enabled the button
  // for the other.
  for (const char* listName : {"PhotoList(1)", "SuggestedList"}) {
    SCOPED_TRACE(listName);
    platform::ActOnNextModal([&](QWidget* roster) {
      // Blank last names: every photo is suggested.
      for (int s = 1; s <= store::kRosterSlots; ++s) {
        store::PlayerRecord& p = store::Sides().SidePlayers(1, s);
        if (p.Team == kTeam) p.LastName = "";
      }
      platform::ActOnNextModal([&](QWidget* photos) {
        auto* players = photos->findChild<QListWidget*>("PLAYERlist");
        if (players->count() > 0) players->setCurrentRow(0);
        auto* list = photos->findChild<QListWidget*>(listName);
        auto* assignAll = photos->findChild<QPushButton*>("AssignAllCommand");
        EXPECT_GT(list->count(), 0);
        // The button serves as the sign that a photo is chosen: it must be off here and on after
        // the key.
        EXPECT_FALSE(assignAll->isEnabled());
        list->setFocus();
        // Leaves no current row, so the Down key has one to move onto. In a column with a single
        // photo already current, the key would change nothing.
        list->setCurrentRow(-1);
        list->clearSelection();
        QTest::keyClick(list, Qt::Key_Down);
        EXPECT_TRUE(assignAll->isEnabled()) << "the photo under the selection is chosen";
        photos->findChild<QPushButton*>("Command1")->click();
      });
      roster->findChild<QAction*>("PlayerPhotosMenu")->trigger();
      roster->findChild<QPushButton*>("Command1")->click();
      if (roster->isVisible()) roster->hide();
    });
    OpenBBROSTER();
  }
}

// The names the roster's photo window lists in its three columns, opened as
// a person opens it.
std::set<std::string> ListedPhotos() {
  store::Cursor().CurrentTeam = kTeam;
  // A set, since only the presence of a name counts here and not its column or row.
  std::set<std::string> listed;
  platform::ActOnNextModal([&](QWidget* roster) {
    platform::ActOnNextModal([&](QWidget* photos) {
      for (int k = 1; k <= 3; ++k) {
        const auto* list = platform::FindControl<QListWidget>(photos, "PhotoList", k);
        for (int i = 0; i < list->count(); ++i) listed.insert(list->item(i)->text().toStdString());
      }
      photos->findChild<QPushButton*>("Command1")->click();
    });
    roster->findChild<QAction*>("PlayerPhotosMenu")->trigger();
    roster->findChild<QPushButton*>("Command1")->click();
    if (roster->isVisible()) roster->hide();
  });
  OpenBBROSTER();
  return listed;
}

// The photo folder is listed once a run; showing the league rules window
// has it listed again, so a photo copied in meanwhile shows.
TEST_F(PhotoWindowsTest, ThePhotoFolderIsListedAgainAfterTheLeagueRulesWindow) {
  const fs::path folder = store::Folders().PhotoFolder;
  WriteBytes(folder / "First.jpg", 40);
  // This first call is needed before the cases: it fills the kept listing, so the files written
  // later are new to it.
  ASSERT_EQ(ListedPhotos().count("First.jpg"), 1u);
  // The case without the rules window comes first, because a new listing would pick up Kept.jpg as
  // well.
  const struct {
    const char* photo;
    bool rulesShown;
  } cases[] = {{"Kept.jpg", false}, {"Copied.jpg", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.photo);
    WriteBytes(folder / c.photo, 40);
    // The window is hidden at once with nothing changed in it, so showing it is enough to have the
    // folder listed again.
    if (c.rulesShown) FromTheMainWindow("RULESMENU", "BBRULESFORM", [](QWidget* rules) { rules->hide(); });
    EXPECT_EQ(ListedPhotos().count(c.photo), c.rulesShown ? 1u : 0u);
  }
}

// Ten and eleven bytes stand on either side of the limit: the shorter file goes and the longer one
// stays.
TEST_F(PhotoWindowsTest, CleaningDeletesTheShortPhotosAndSaysSo) {
  const fs::path photos = store::Folders().PhotoFolder;
  WriteBytes(photos / "ten.jpg", 10);
  WriteBytes(photos / "eleven.jpg", 11);
  FromTheMainWindow("CleanPhotoLogoAndBallParkFolders", "BBCleanPhotos", [this](QWidget* window) {
    int listed = 0;
    for (int k = 1; k <= 3; ++k) listed += platform::FindControl<QListWidget>(window, "PhotoList", k)->count();
    // At least two and not exactly two, as the folder may hold other photos besides these.
    EXPECT_GE(listed, 2);
    window->findChild<QPushButton*>("CleanCommand")->click();
    EXPECT_EQ(dialogs_.shown.back().text, "Folders have been cleaned!");
    EXPECT_FALSE(window->isVisible());
  });
  EXPECT_FALSE(fs::exists(photos / "ten.jpg"));
  EXPECT_TRUE(fs::exists(photos / "eleven.jpg"));
}

TEST_F(PhotoWindowsTest, TheImportTakesPhotosFromAFolderDoubleClicked) {
  const store::PlayerRecord first = store::RecordFile(store::Folders().LeagueFolder / store::kPlayerFile,
                                                      store::kPlayerRecordLength).Read<store::PlayerRecord>(1);
  // A copy of the league's own first player with another photo, so the same player stands in both
  // leagues and only the assignment differs.
  store::PlayerRecord past = first;
  past.PhotoFile = "Past.jpg";
  const fs::path source = store::Folders().LeagueFolder / "past";
  fs::create_directories(source);
  store::RecordFile(source / store::kPlayerFile, store::kPlayerRecordLength).Write(1, past);
  // Prepared before the window opens, because the import asks before it assigns anything.
  dialogs_.yesNoAnswers = {true};
  FromTheMainWindow("ImportPhotosFromOtherLeague", "BbImportPlayerPhotoAssignments", [this](QWidget* window) {
    auto* dir = window->findChild<QListWidget*>("Dir1");
    const auto items = dir->findItems("past", Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1);
    // Emitting the signal stands for the double click and makes the folder "past" the source.
    emit dir->itemDoubleClicked(items[0]);
    window->findChild<QPushButton*>("ImportCommand")->click();
    // The question and the result are the last two dialogs. The size is checked first, as size() -
    // 2 is unsigned and would wrap around with fewer than two.
    ASSERT_GE(dialogs_.shown.size(), 2u);
    EXPECT_TRUE(dialogs_.shown[dialogs_.shown.size() - 2].text.starts_with("Assign player photo assignments from:\n"));
    EXPECT_TRUE(dialogs_.shown.back().text.starts_with("Import complete. Player photos assigned: "));
  });
  // Read from the league's player file, so an assignment held only in memory would not pass.
  EXPECT_EQ(store::RecordFile(store::Folders().LeagueFolder / store::kPlayerFile, store::kPlayerRecordLength)
                .Read<store::PlayerRecord>(1)
                .PhotoFile.Str(),
            "Past.jpg");
}

// Only opens the window and reads it, so FromTheMainWindow has to hide it afterwards to end the
// modal call.
TEST_F(PhotoWindowsTest, TheNicknameEntryShowsItsNotice) {
  FromTheMainWindow("EditPlayerNicknamesMenu", "BBNicknameEdit", [](QWidget* window) {
    EXPECT_EQ(window->windowTitle(), "Edit Player Nicknames");
    EXPECT_EQ(window->findChild<QLabel*>("Label1")->text(),
              "Options to import from a league or text file, export to a text file, delete all nicknames?");
  });
}

}  // namespace
}  // namespace zephra::teams
