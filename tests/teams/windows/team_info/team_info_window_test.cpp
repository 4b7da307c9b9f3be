/*
 * Runs the editor as a modal window over a fresh data tree and compares what its controls show
 * with what the league files hold afterwards. Nearly every test passes a callback to
 * FromTheMainWindow, which queues it, triggers the menu action and gets control back after the
 * editor has closed. Inside the callback a test works the real widgets, found by object name, and
 * reads the in-memory store through the current team. Stored() then reads a record from disk, so a
 * value that changed only in memory does not pass. Messages and questions land in the fixture's
 * dialogs_, where a test checks their text or queues the answers beforehand.
 */
#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "narration/startup_tables.h"
#include "platform/color_chooser.h"
#include "platform/qt/qt_modal.h"
#include "platform/qt/qt_picture_box.h"
#include "shell/state.h"
#include "shell/windows/main_window.h"
#include "store/state/cursors.h"
#include "store/league/teams/league_teams.h"
#include "store/records/teams/manager_record.h"
#include "store/records/record_file.h"
#include "store/records/teams/team_record.h"
#include "store/records/teams/team_sounds_record.h"
#include "store/setup/folders_state.h"
#include "store/state/sides.h"
#include "support/fixtures/data_tree_test.h"
#include "support/recording/recording_media_players.h"
#include "support/demo_league.h"
#include "support/windows/roster_hints_seen.h"
#include "support/windows/window_shot.h"
#include "teams/windows/openers.h"
#include "teams/windows/roster_window.h"
#include "teams/windows/team_info/team_info_window.h"

// The team information editor as a person reaches it: "Team Information"
// in the main window's Organize menu, and "Modify Team" on the roster, on
// the demo league.
namespace zephra::teams {
namespace {

// The low byte is red: 0x00336699 splits into blue 0x33, green 0x66 and red 0x99. The same colour
// therefore appears as #996633 in a style sheet, while the record keeps the number unchanged.
constexpr std::int32_t kPicked = 0x00336699;

// Answers every colour request with kPicked, so no real chooser opens and blocks the test. It is
// installed for exactly its own lifetime, so declare it before the editor opens and let it outlive
// the window. The destructor installs null and does not bring back an earlier chooser, so two of
// these should not be nested.
class PickingColors : public platform::ColorChooser {
 public:
  PickingColors() { platform::InstallColorChooser(this); }
  ~PickingColors() override { platform::InstallColorChooser(nullptr); }
  std::optional<std::int32_t> ChooseColor(std::int32_t, std::string_view) override { return kPicked; }
};

// Gives each test the demo league as the last one used, with the shell state reset and the name
// tables loaded before any window is built.
class TeamInfoWindowTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    shell::ResetShellState();
    narration::LoadNameTables();
    test::OpenShippedDemoLeagueAsLastUsed(drive_);
    test::MarkRosterHintsSeen();
  }
  void TearDown() override {
    // The roster can outlive its test, since a test may only hide it. It is deleted before the
    // base class takes its fixture down; with no roster there is nothing to delete.
    delete BBROSTER::Existing();
    DataTreeTest::TearDown();
  }

  // Opens the editor from "Team Information" and acts on it.
  void FromTheMainWindow(const std::function<void(QWidget*)>& act) {
    shell::BBMAIN main;
    main.show();
    bool opened = false;
    // The callback has to be queued before the menu action is triggered, because trigger() returns
    // only once the modal editor is done. This is also why opened can be checked straight after
    // it.
    platform::ActOnNextModal([&](QWidget* window) {
      opened = true;
      EXPECT_EQ(window->objectName(), "BBMODIFYTEAMINFO");
      act(window);
      // Ends the modal loop when act left the editor open. That covers a failed ASSERT inside act
      // as well, since it returns from that callback alone and not from the test. A test that
      // clicked Ok itself has already hidden the window, so Ok is not pressed twice.
      if (window->isVisible()) window->findChild<QPushButton*>("OkCommand")->click();
    });
    main.findChild<QAction*>("ModifyTeamsMenu")->trigger();
    EXPECT_TRUE(opened);
  }

  // Opens the league file anew on each call and reads one record from it, bypassing the store's
  // in-memory copy. The length must be the record length that belongs to that file.
  template <class T>
  static T Stored(const char* file, int length, int record) {
    return store::RecordFile(store::Folders().LeagueFolder / file, static_cast<std::size_t>(length)).Read<T>(record);
  }
};

TEST_F(TeamInfoWindowTest, ANewCityColourAndDHRuleReachTheLeagueFilesOnOk) {
  PickingColors colors;
  // Stays 0 unless the callback runs, so the later ASSERT_GT stops the test before it reads a
  // record for a team that was never chosen.
  int team = 0;
  FromTheMainWindow([&team](QWidget* window) {
    team = store::Cursor().CurrentTeam;
    auto* list = window->findChild<QListWidget*>("TeamList");
    ASSERT_TRUE(list->isEnabled());
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_EQ(list->item(0)->text().toStdString(), store::Teams(team).City.Str());
    EXPECT_EQ(window->windowTitle(), "Modify Team Information");
    auto* city = window->findChild<QLineEdit*>("CITYText");
    city->setText("Riverton");
    window->findChild<QPushButton*>("FOREGROUNDCommand")->click();
    EXPECT_TRUE(window->findChild<QLabel*>("BigTeamLabel")->styleSheet().contains("#996633"));
    // The row number itself is what gets stored: row 2 here must come back as DHRule 2, and from
    // the manager record, not the team record.
    window->findChild<QComboBox*>("TeamDHRuleList")->setCurrentIndex(2);
    zephra::test::SaveWindowShots(*window);
    window->findChild<QPushButton*>("OkCommand")->click();
    EXPECT_FALSE(window->isVisible());
  });
  ASSERT_GT(team, 0);
  const auto t = Stored<store::TeamRecord>(store::kTeamFile, store::kTeamRecordLength, team);
  EXPECT_EQ(t.City.Str(), "Riverton");
  EXPECT_EQ(t.HomeForeColor, kPicked);
  EXPECT_EQ(t.InLeague, 1);
  const auto m = Stored<store::ManagerRecord>(store::kManagerFile, store::kManagerRecordLength, team);
  EXPECT_EQ(m.DHRule, 2);
}

// On a screen of 1024 by 768 the editor needs no sideways scrolling: the
// Internet Coach fields and the base-league list show whole within it.
TEST_F(TeamInfoWindowTest, TheInternetCoachAndTheBaseLeaguesShowWholeAt1024) {
  FromTheMainWindow([](QWidget* window) {
    // Lets pending layout and resize events run first; the geometry read below would otherwise be
    // that of an unfinished layout.
    QApplication::processEvents();
    EXPECT_LE(window->frameGeometry().width(), 1024);
    auto* scroll = window->findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    // Compares the least width the content can take with the width on view. If the content needed
    // more, the scroll area would have to scroll sideways.
    EXPECT_LE(scroll->widget()->minimumSizeHint().width(), scroll->viewport()->width());
    const QRect seen = scroll->viewport()->rect();
    std::vector<QWidget*> controls;
    for (QLineEdit* box : window->findChild<QWidget*>("InternetCoachFrame")->findChildren<QLineEdit*>()) {
      controls.push_back(box);
    }
    controls.push_back(window->findChild<QWidget*>("LeagueList"));
    controls.push_back(window->findChild<QWidget*>("PARKLIST"));
    for (QWidget* control : controls) {
      // Puts the control into the viewport's coordinates so that the two right edges can be
      // compared. QRect::right() is left + width - 1: in a viewport 900 wide it is 899, and a
      // control at 840 with width 60 also ends at 899 and just fits.
      const QRect at(control->mapTo(scroll->viewport(), QPoint(0, 0)), control->size());
      EXPECT_LE(at.right(), seen.right()) << control->objectName().toStdString();
      // Keeps the layout from passing the edge check by squeezing a field until it is too narrow
      // to use.
      EXPECT_GE(at.width(), 60) << control->objectName().toStdString();
    }
    auto* leagues = window->findChild<QListWidget*>("LeagueList");
    for (int row = 0; row < leagues->count(); ++row) {
      // Measures each league name in the list's own font against the list's own viewport, because
      // a list can lie wholly on screen and still cut off its text.
      EXPECT_LE(leagues->fontMetrics().horizontalAdvance(leagues->item(row)->text()), leagues->viewport()->width())
          << leagues->item(row)->text().toStdString();
    }
    zephra::test::SaveWindowShots(*window, "fit");
  });
}

TEST_F(TeamInfoWindowTest, TypingChecksAndTheCloseBox) {
  FromTheMainWindow([this](QWidget* window) {
    // Taken before any typing, since the abbreviation check below expects the city as the record
    // held it, not as the field then reads.
    const std::string stored = store::Teams(store::Cursor().CurrentTeam).City.Str();
    auto* city = window->findChild<QLineEdit*>("CITYText");
    city->clear();
    QTest::keyClicks(city, "N*Y");
    // The whole text is checked after each key: "N" passes, "N*" raises the first message, and
    // "N*Y" raises the second because the star is still there. The count also shows that clearing
    // the field raised none.
    ASSERT_EQ(dialogs_.shown.size(), 2u);
    EXPECT_EQ(dialogs_.shown[0].text, "Invalid Team Name: *!");
    EXPECT_EQ(dialogs_.shown[1].text, "Invalid Team Name: *!");
    EXPECT_EQ(city->text(), "N*Y") << "the city stays as typed";
    auto* abbrev = window->findChild<QLineEdit*>("ABBREVText");
    abbrev->clear();
    QTest::keyClicks(abbrev, "/");
    EXPECT_EQ(dialogs_.shown.back().text, "Invalid abbreviation!");
    // A refused abbreviation is replaced by the first three letters of the stored city, so
    // "Riverton" would give "Riv". The "N*Y" now in the city field plays no part.
    EXPECT_EQ(abbrev->text().toStdString(), stored.substr(0, 3));
    // The editor turns the close request down and stays open, so it is the helper's click on Ok
    // that ends this test's modal loop.
    window->close();
    EXPECT_TRUE(window->isVisible()) << "only Ok closes it";
  });
}

TEST_F(TeamInfoWindowTest, SwitchingTeamsAndBackRewritesTheFirstTeamUnchanged) {
  FromTheMainWindow([](QWidget* window) {
    const int first = store::Cursor().CurrentTeam;
    const store::RecordFile file(store::Folders().LeagueFolder / store::kTeamFile, store::kTeamRecordLength);
    auto* list = window->findChild<QListWidget*>("TeamList");
    // The first switch saves the team as its load left it; no edit changes it after.
    list->setCurrentRow(1);
    EXPECT_NE(store::Cursor().CurrentTeam, first);
    EXPECT_EQ(store::Managers(first).FontStamp, 'c');
    // The baseline is taken after the first save, not before it, so that changes made by loading
    // the team do not count as differences.
    const std::vector<std::uint8_t> saved = file.ReadBytes(first, store::kTeamRecordLength);
    list->setCurrentRow(0);
    EXPECT_EQ(store::Cursor().CurrentTeam, first);
    list->setCurrentRow(1);
    // Row 0 loaded the first team again and leaving it saved it a second time. Equal bytes show
    // that a load and save round trip alters nothing in the whole record, not just in the fields a
    // test would think to name.
    EXPECT_EQ(file.ReadBytes(first, store::kTeamRecordLength), saved);
    EXPECT_EQ(file.Read<store::TeamRecord>(first).InLeague, 1);
  });
}

TEST_F(TeamInfoWindowTest, TheLogoTabRefusesALongNameAndShowsOnlyWholePictures) {
  const std::filesystem::path logos = store::Folders().LogoFolder;
  std::filesystem::create_directories(logos);
  // Writes a file of the given size filled with 'x'. The files must exist before the editor opens,
  // because the test looks them up in its list without asking for a reload.
  const auto write = [&logos](const char* name, std::size_t bytes) {
    std::ofstream(logos / name, std::ios::binary) << std::string(bytes, 'x');
  };
  // The name has 25 characters with its extension, five over the limit of 20 that the message
  // states.
  write("TwentyFiveCharacters1.jpg", 40);
  write("Short.jpg", 19);
  FromTheMainWindow([this](QWidget* window) {
    const int team = store::Cursor().CurrentTeam;
    const std::string before = store::Teams(team).LogoFile.Str();
    auto* files = window->findChild<QListWidget*>("File1");
    // Makes the item current and then sends a real mouse click, so handlers of either kind run.
    // The click goes to the viewport because that is where a list receives its mouse events, and
    // visualItemRect() is in the viewport's coordinates.
    const auto pick = [files](const char* name) {
      const auto items = files->findItems(name, Qt::MatchExactly);
      ASSERT_EQ(items.size(), 1) << name;
      files->setCurrentItem(items[0]);
      QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, files->visualItemRect(items[0]).center());
    };
    pick("TwentyFiveCharacters1.jpg");
    window->findChild<QPushButton*>("USELOGOCommand")->click();
    EXPECT_EQ(dialogs_.shown.back().text, "Maximum image name length is 20 characters.");
    EXPECT_EQ(store::Teams(team).LogoFile.Str(), before);
    pick("Short.jpg");
    EXPECT_TRUE(window->findChild<platform::PictureBox*>("Image1")->PictureFile().empty()) << "19 bytes are no picture";
    window->findChild<QPushButton*>("USELOGOCommand")->click();
    // Read while the editor is still open: the logo button writes the team record at once and does
    // not wait for Ok. The file that showed no picture is still accepted as a logo name.
    EXPECT_EQ(Stored<store::TeamRecord>(store::kTeamFile, store::kTeamRecordLength, team).LogoFile.Str(), "Short.jpg");
  });
}

// "View Available Photos" lists the photo folder under the busy pointer,
// with the loading caption and label, and gives the ordinary one back.
TEST_F(TeamInfoWindowTest, ThePhotoFolderIsListedUnderTheBusyPointer) {
  FromTheMainWindow([](QWidget* window) {
    std::filesystem::create_directories(store::Folders().PhotoFolder);
    std::ofstream(store::Folders().PhotoFolder / "Skipper.jpg", std::ios::binary) << std::string(40, 'x');
    auto* files = window->findChild<QListWidget*>("File2");
    auto* label = window->findChild<QLabel*>("LoadingImagesLabel");
    ASSERT_NE(files, nullptr);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(files->count(), 0) << "the folder is read only on request";
    // Busy pointer, label and caption as each listed photo arrives.
    std::vector<std::string> seen;
    // The busy state is gone again by the time the click returns, so it can only be observed from
    // within the loading. The slot runs directly as each row is inserted and notes the pointer,
    // label and caption of that moment.
    QObject::connect(files->model(), &QAbstractItemModel::rowsInserted, window, [&] {
      seen.push_back(std::string(QApplication::overrideCursor() != nullptr ? "busy" : "ordinary") +
                     (label->isVisible() ? ", label, " : ", no label, ") + window->windowTitle().toStdString());
    });
    auto* button = window->findChild<QPushButton*>("ViewAvailablePhotosCommand");
    ASSERT_NE(button, nullptr);
    // Needed before the click: a widget on a tab page that is not showing reports isVisible() as
    // false, so the label would be noted as missing.
    window->findChild<QTabWidget*>("SSTab1")->setCurrentIndex(1);
    QTest::mouseClick(button, Qt::LeftButton);
    // Without this the loop below would pass on an empty list, having checked nothing.
    ASSERT_FALSE(seen.empty());
    for (const std::string& s : seen) EXPECT_EQ(s, "busy, label, Loading images..");
    EXPECT_FALSE(files->findItems("Skipper.jpg", Qt::MatchExactly).isEmpty());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_FALSE(label->isVisible());
    EXPECT_FALSE(button->isVisible());
    EXPECT_EQ(window->windowTitle(), "Modify Team Information");
  });
}

TEST_F(TeamInfoWindowTest, AssigningTheTeamToAYearKeepsTheEditsNotYetSaved) {
  FromTheMainWindow([this](QWidget* window) {
    const int team = store::Cursor().CurrentTeam;
    // Changes the in-memory record only; DisplayTeam() below fills the controls from it again.
    store::Teams(team).Season = 2026;
    window->findChild<QComboBox*>("TeamDHRuleList")->setCurrentIndex(0);
    static_cast<BBMODIFYTEAMINFO*>(window)->DisplayTeam();
    auto* years = window->findChild<QListWidget*>("YEARList");
    EXPECT_EQ(years->currentItem()->text(), " 2025") << "a later season shows 2025";
    window->findChild<QLineEdit*>("CITYText")->setText("Bayside");
    // Row 0 stands for 1876, so a year's row is the year less 1876: 1957 is row 81, and 2025 is
    // row 149.
    years->setCurrentRow(1957 - 1876);
    window->findChild<QPushButton*>("USEYEARCommand")->click();
    EXPECT_EQ(dialogs_.shown.back().text, "Bayside set to 1957.");
    // The year button writes the record itself, before Ok, and takes the city from its field along
    // with the season.
    const auto t = Stored<store::TeamRecord>(store::kTeamFile, store::kTeamRecordLength, team);
    EXPECT_EQ(t.Season, 1957);
    EXPECT_EQ(t.City.Str(), "Bayside") << "the city typed before the button is kept";
    auto* search = window->findChild<QLineEdit*>("SEARCHText");
    auto* parks = window->findChild<QListWidget*>("PARKLIST");
    const int before = parks->currentRow();
    QTest::keyClicks(search, "#none");
    EXPECT_EQ(parks->currentRow(), before) << "no park's name matches";
    search->clear();
    EXPECT_EQ(parks->currentRow(), 0) << "an empty search selects park 1";
  });
}

TEST_F(TeamInfoWindowTest, TheRostersModifyTeamEditsItsTeamOnly) {
  store::Cursor().CurrentTeam = 1;
  bool edited = false;
  platform::ActOnNextModal([&edited](QWidget* roster) {
    // Queued from inside the roster's own callback, so it catches the second modal window, the
    // editor that ModifyTeamMenu opens on top of the roster. Queued outside, it would be competing
    // for the roster.
    platform::ActOnNextModal([&edited](QWidget* window) {
      edited = true;
      EXPECT_FALSE(window->findChild<QListWidget*>("TeamList")->isEnabled());
      EXPECT_EQ(store::Cursor().CurrentTeam, 1);
      EXPECT_EQ(window->findChild<QLineEdit*>("CITYText")->text().toStdString(), store::Teams(1).City.Str());
      window->findChild<QLineEdit*>("NICKNAMETEXT")->setText("Comets");
      window->findChild<QPushButton*>("OkCommand")->click();
    });
    roster->findChild<QAction*>("ModifyTeamMenu")->trigger();
    roster->findChild<QPushButton*>("Command1")->click();
    // Makes sure the roster is off the screen, so that OpenBBROSTER() can return; the object
    // itself is left for TearDown.
    if (roster->isVisible()) roster->hide();
  });
  OpenBBROSTER();
  EXPECT_TRUE(edited);
  EXPECT_EQ(Stored<store::TeamRecord>(store::kTeamFile, store::kTeamRecordLength, 1).Nickname.Str(), "Comets");
}

// Every question and message of the basis frame and of "Default Stadium
// Sounds" carries the error icon: each changes many players or sounds.
TEST_F(TeamInfoWindowTest, TheBasisAndDefaultSoundQuestionsCarryTheErrorIcon) {
  FromTheMainWindow([this](QWidget* window) {
    const int team = store::Cursor().CurrentTeam;
    const int side = store::Cursor().CurrentSide;
    // One player of another park makes the team look like a draft team.
    bool first = true;
    for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
      store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
      if (p.Team != team) continue;
      // The first player found gets park 6 and the rest park 5. One differing park is enough to
      // bring up the draft warning expected below.
      p.HomePark = first ? 6 : 5;
      first = false;
    }
    const std::string draft =
        "Warning: This team has players from multiple eras and parks and appears to be a DRAFT team!. Please confirm!";
    // Season and park are looked up on each call, because an earlier case may have changed them by
    // the time a later one runs.
    const auto season = [team] { return std::to_string(store::Teams(team).Season); };
    const auto park = [window] {
      return window->findChild<QListWidget*>("PARKLIST")->currentItem()->text().trimmed().toStdString();
    };
    const auto click = [window](const char* name) { window->findChild<QPushButton*>(name)->click(); };
    // One action with the yes or no answers it will use up, in order. A single false declines the
    // first question, so nothing further is expected; three true answers carry an action through
    // all three questions. The park message asks nothing and needs no answer.
    struct Case {
      const char* what;
      std::deque<bool> answers;
      std::function<void()> act;
      std::function<std::vector<std::string>()> titles;
    };
    const std::vector<Case> cases = {
        {"Base League click", {false},
         [window] {
           auto* leagues = window->findChild<QListWidget*>("LeagueList");
           // Picks a row other than the current one, since selecting the same row again would
           // signal no change and no question would appear.
           leagues->setCurrentRow(leagues->currentRow() == 0 ? 1 : 0);
         },
         [] { return std::vector<std::string>{"Assign all players to this original league?"}; }},
        {"players to year", {true, true, true}, [&] { click("AssignPlayersToYearCommand"); },
         [&] {
           return std::vector<std::string>{"Set " + season() + " as the real life year for all players?",
                                           "Please Confirm!", draft};
         }},
        {"players to park", {true, true, true}, [&] { click("AssignPlayersToParkCommand"); },
         [&] {
           return std::vector<std::string>{"Set " + park() + " as the real life home park for all players?",
                                           "Warning: This change is not recommended for draft teams!", draft};
         }},
        {"team to park", {}, [&] { click("USEPARKCommand"); },
         [&] {
           return std::vector<std::string>{store::Teams(team).City.Str() + " set to " + season() + " " + park() + "."};
         }},
        {"default stadium sounds", {false}, [&] { click("DefaultArenaSoundsCommand"); },
         [] { return std::vector<std::string>{"Set stadium sounds to default sounds?"}; }},
    };
    for (const Case& c : cases) {
      // Worked out before the action runs, so the expected text names the season and park that
      // were in force when the button was pressed.
      const std::vector<std::string> expected = c.titles();
      dialogs_.shown.clear();
      dialogs_.yesNoAnswers = c.answers;
      c.act();
      std::vector<std::string> titles;
      for (const auto& shown : dialogs_.shown) {
        titles.push_back(shown.title);
        EXPECT_EQ(shown.icon, platform::DialogIcon::Critical) << c.what << ": " << shown.text;
      }
      // Comparing the whole list also checks the number and order of the dialogs, so an extra or
      // missing question fails the case.
      EXPECT_EQ(titles, expected) << c.what;
    }
  });
}

TEST_F(TeamInfoWindowTest, AClickOnAStadiumSoundPlaysItAtFullVolume) {
  const std::filesystem::path sounds = store::Folders().SoundFolder;
  std::filesystem::create_directories(sounds);
  std::ofstream(sounds / "Crowd.wav", std::ios::binary) << "RIFF";
  // In place before the editor opens, so playback is recorded as a file and a volume. The sound
  // file can therefore be just four bytes long.
  test::RecordingMediaPlayers players;
  FromTheMainWindow([&players, &sounds](QWidget* window) {
    window->findChild<QTabWidget*>("SSTab1")->setCurrentIndex(5);
    auto* list = window->findChild<QListWidget*>("StadiumSoundList");
    const auto items = list->findItems("Crowd.wav", Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1);
    // Drops the calls recorded while the editor was opening, leaving the click to start from an
    // empty list.
    players.Calls.clear();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(items[0]).center());
    EXPECT_EQ(players.Volumes.at(10), 100);
    EXPECT_EQ(players.Files.at(10), (sounds / "Crowd.wav").string());
  });
}

TEST_F(TeamInfoWindowTest, TheStadiumSoundListsShowTheShownTeamsNames) {
  FromTheMainWindow([](QWidget* window) {
    const int team = store::Cursor().CurrentTeam;
    store::TeamSounds(team).Sounds(0, 0) = "Stretch.wav";
    // The second index is the number of the list that shows the name: 0 goes to SoundOptionList(0)
    // and 9 to SoundOptionList(9).
    store::TeamSounds(team).Sounds(0, 9) = "";
    static_cast<BBMODIFYTEAMINFO*>(window)->DisplayTeam();
    window->findChild<QTabWidget*>("SSTab1")->setCurrentIndex(5);
    EXPECT_EQ(window->findChild<QComboBox*>("SoundOptionList(0)")->currentText(), "Stretch.wav");
    EXPECT_EQ(window->findChild<QComboBox*>("SoundOptionList(9)")->currentText(), "") << "a blank name is no sound";
  });
}

TEST_F(TeamInfoWindowTest, AssigningAUniformWithNoFileHighlightedStoresABlankName) {
  const std::filesystem::path uniforms = store::Folders().UniformFolder;
  std::filesystem::create_directories(uniforms);
  std::ofstream(uniforms / "Road.jpg", std::ios::binary) << std::string(40, 'x');
  FromTheMainWindow([this](QWidget* window) {
    const int team = store::Cursor().CurrentTeam;
    window->findChild<QTabWidget*>("SSTab1")->setCurrentIndex(2);
    auto* files = window->findChild<QListWidget*>("UniformFileList(1)");
    auto* assign = window->findChild<QPushButton*>("AssignUniformCommand(1)");
    // Reads the manager file on every call, so each check sees what the last click on the assign
    // button wrote, with the editor still open.
    const auto stored = [team] {
      return Stored<store::ManagerRecord>(store::kManagerFile, store::kManagerRecordLength, team).UniformFiles[1].Str();
    };
    const auto items = files->findItems("Road.jpg", Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1);
    files->setCurrentItem(items[0]);
    assign->click();
    // Storing a real name first gives the blank something to replace; otherwise a field that was
    // blank from the start would pass the last check.
    ASSERT_EQ(stored(), "Road.jpg");
    // Row -1 leaves the list with no current item, though the file is still listed.
    files->setCurrentRow(-1);
    assign->click();
    EXPECT_EQ(stored(), "");
  });
}

}  // namespace
}  // namespace zephra::teams
