/*
 * Drives the roster window through its own controls on the demo league and checks what the team
 * pages show, keep and send. Setup opens the league, marks the hints as seen and puts the cursor
 * on team 1; a test then hands its checks to a helper that queues them for the next modal window,
 * opens the roster and closes it again. Reports land in a recorder that lives as long as the
 * fixture, and message boxes in the base fixture's list. Setup, league, sides and cursors are
 * shared program state, so a test puts its settings in place before the roster opens and looks at
 * what remains after it closes.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <QLabel>
#include <QListWidget>
#include <QTabBar>
#include <QTableWidget>
#include <filesystem>

#include "game/state.h"
#include "loading/team_load.h"
#include "narration/startup_tables.h"
#include "platform/libraries/libzip_zip.h"
#include "platform/qt/qt_modal.h"
#include "reports/report_router.h"
#include "reports/state.h"
#include "store/state/cursors.h"
#include "store/league/address_book.h"
#include "store/league/open/league_opening.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/basics/report_file.h"
#include "store/setup/edition.h"
#include "store/setup/folders_state.h"
#include "store/setup/setup_file.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"
#include "support/fixed_clock.h"
#include "support/recording/recording_mailer.h"
#include "support/windows/roster_hints_seen.h"
#include "teams/roster/roster_state.h"
#include "teams/windows/openers.h"
#include "teams/windows/roster_colors.h"
#include "teams/windows/roster_window.h"

namespace zephra::teams {
namespace {

// Keeps the kind and first line of every report shown.
class RecordingReports : public reports::ReportDisplay {
 public:
  // The display is one program-wide slot: the object puts itself in on construction and empties
  // the slot on destruction, so nothing is left pointing at a dead recorder. Two of these alive at
  // once would displace each other.
  RecordingReports() { reports::InstallReportDisplay(this); }
  ~RecordingReports() override { reports::InstallReportDisplay(nullptr); }
  void ShowReportModal() override {
    std::vector<std::string> lines;
    // Reports are read back from one shared file in the league folder, so the first line has to be
    // taken here, while the report is being shown; the next report may replace the file. A file
    // without lines is recorded with an empty first line.
    store::AppendTextFileLines(store::Folders().LeagueFolder / store::kReportFile, lines);
    shown.push_back({reports::Report().ReportKind, lines.empty() ? "" : lines.front()});
  }
  std::vector<std::pair<std::string, std::string>> shown;
};

// Setup runs from the base fixture's data tree to the league and then to the settings, and
// teardown goes the other way. The recorder is a member, so it is installed before SetUp and
// outlasts TearDown.
class RosterTeamPagesTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    narration::LoadNameTables();
    test::OpenShippedDemoLeague(drive_);
    store::SetupRecord& setup = store::Setup();
    test::MarkRosterHintsSeen();
    setup.ReportStyleChoice = 0;
    // Set after the league is opened, so whatever opening leaves in the game state and the cursor
    // is overwritten: no game is in progress and the roster starts on team 1.
    game::Game().GameInProgress = false;
    store::Cursor().CurrentTeam = 1;
  }
  void TearDown() override {
    // The window object outlives its closing, so it is deleted here, before the base fixture takes
    // down the data it shows. The next test then builds a new one. Deleting a null pointer does
    // nothing, which covers a test that has no window left.
    delete BBROSTER::Existing();
    DataTreeTest::TearDown();
  }
  // Looks through the whole tree of child widgets for the object name and type. A miss is recorded
  // as a failure under that name and null is returned, so a caller that goes on to use the pointer
  // depends on the control being there.
  template <class T>
  static T* Find(QWidget* window, const char* name) {
    T* control = window->findChild<T*>(name);
    EXPECT_NE(control, nullptr) << name;
    return control;
  }
  // Opens the roster on team 1 and runs `check` on it before closing it.
  void WithRoster(const std::function<void(BBROSTER&)>& check) {
    // Shows that the queued action really ran; without it a roster that never opened would let a
    // test pass with none of its checks made. An ASSERT that fails inside `check` returns from
    // that lambda alone, so the flag is still set and the window still closes.
    bool checked = false;
    // Queued before the opener is called, because the opener comes back only once the window has
    // been dealt with. The lambda holds references to locals, which are alive for that whole time.
    platform::ActOnNextModal([&](QWidget* window) {
      check(*static_cast<BBROSTER*>(window));
      checked = true;
      window->close();
    });
    OpenBBROSTER();
    EXPECT_TRUE(checked);
  }
  RecordingReports reports_;
};

TEST_F(RosterTeamPagesTest, HeaderTabsAndGamesShowTheTeam) {
  store::LeagueTables& league = store::League();
  // The schedule counts from 1, so one game sits at index 1. Team 1 is the visitor at team 2,
  // which gives the "@" in the game list, and month 6 with day 3 is printed as "Jun  3".
  league.ScheduleCount = 1;
  league.Schedule[1].VisitorTeam = 1;
  league.Schedule[1].HomeTeam = 2;
  league.Schedule[1].Month = 6;
  league.Schedule[1].Day = 3;
  store::SetStatus(league.Schedule[1], 'U');
  WithRoster([&](BBROSTER& roster) {
    const store::TeamRecord& team = store::Teams(1);
    const QString title = Find<QLabel>(&roster, "TEAMLabel")->text();
    EXPECT_TRUE(title.startsWith(QString::number(team.Season) + " " + QString::fromStdString(team.City.Str())))
        << title.toStdString();
    EXPECT_TRUE(roster.windowTitle().startsWith(QString::fromStdString(team.City.Str()) + " Roster       Manager: "));

    roster.SelectTab("Team");
    auto* batting = Find<QTableWidget>(&roster, "TeamTabBattingLeadersGrid");
    ASSERT_NE(batting->item(0, 2), nullptr);
    EXPECT_TRUE(batting->item(0, 2)->text().endsWith(" Batting Leaders"));
    EXPECT_EQ(batting->item(1, 0)->text(), "Avg");
    EXPECT_EQ(Find<QTableWidget>(&roster, "TeamTabTeamGrid")->item(0, 0)->text(), "Team Stats");

    roster.SelectTab("Box");
    EXPECT_TRUE(Find<QLabel>(&roster, "HeaderLabel")->text().startsWith("  Date    Opponent"));
    auto* games = Find<QListWidget>(&roster, "BoxList");
    // One scheduled game gives two rows: a dashed rule at row 0 and the game at row 1.
    ASSERT_EQ(games->count(), 2);
    EXPECT_TRUE(games->item(1)->text().startsWith("  Jun  3 @"));
    EXPECT_TRUE(games->item(0)->text().startsWith("-----"));
    // A rule or an unplayed game opens nothing.
    emit games->itemDoubleClicked(games->item(0));
    emit games->itemDoubleClicked(games->item(1));
    EXPECT_TRUE(reports_.shown.empty());

    roster.SelectTab("Team History");
    // With no seasons to list, the grid has no rows at all and the all-time record label stays
    // hidden instead of showing an empty record.
    EXPECT_EQ(Find<QTableWidget>(&roster, "HistoryGrid")->rowCount(), 0);
    EXPECT_FALSE(Find<QLabel>(&roster, "AllTimeRecordLabel")->isVisible());
  });
}

// The Team History tab's seasons list opens on the setup's choice, which
// the player card shares, and a choice made there is kept in the setup file.
TEST_F(RosterTeamPagesTest, TheHistorySeasonsListKeepsTheSetupsChoice) {
  store::Setup().PlayerCardHistorySeasonsChoice = 1;
  // Written to the file as well as to memory, so the window finds choice 1 whichever of the two it
  // reads.
  store::SaveSetupFile();
  WithRoster([&](BBROSTER& roster) {
    roster.SelectTab("Team History");
    auto* seasons = Find<QComboBox>(&roster, "HistorySeasons");
    EXPECT_EQ(seasons->currentText().toStdString(), "Previous Seasons!");
    // Changing the index from code does not raise `activated`, which Qt keeps for a user's choice,
    // so the signal is emitted by hand to run the window's handler.
    seasons->setCurrentIndex(0);
    emit seasons->activated(0);
  });
  // Reloading replaces the record in memory, so the 0 checked below must have come from the file.
  store::LoadSetupFile();
  EXPECT_EQ(store::Setup().PlayerCardHistorySeasonsChoice, 0);
}

// "Photos" and "Display All Players" show the setup's display options, which
// the grid already follows.
TEST_F(RosterTeamPagesTest, TheDisplayOptionBoxesShowTheSetupsChoices) {
  struct Case {
    int photos;
    int all;
    bool photosChecked;
    bool allChecked;
  };
  // Any of the photo values 1 and 2 ticks the box and shows the photo panel, and 0 clears both.
  // The third case pairs photos 2 with display option 0, so the two boxes are also seen to differ
  // from each other.
  for (const Case& c : {Case{1, 1, true, true}, Case{0, 0, false, false}, Case{2, 0, true, false}}) {
    store::Setup().RosterPhotos = static_cast<std::uint8_t>(c.photos);
    store::Setup().RosterDisplayOption = static_cast<std::uint8_t>(c.all);
    store::Setup().RosterTab = 0;
    store::SaveSetupFile();
    WithRoster([&](BBROSTER& roster) {
      EXPECT_EQ(Find<QCheckBox>(&roster, "PhotosCheck")->isChecked(), c.photosChecked) << c.photos;
      EXPECT_EQ(Find<QCheckBox>(&roster, "DisplayCheck")->isChecked(), c.allChecked) << c.all;
      EXPECT_EQ(Find<QWidget>(&roster, "PlayerPhotoBox")->isVisible(), c.photosChecked) << c.photos;
    });
  }
}

// The Team History tab's choices outlive the window: the seasons choice is
// the program's (the player card's history follows it), the encyclopedia
// the league's as well (the League Rules window shows it from there).
TEST_F(RosterTeamPagesTest, TheHistoryChoicesAreKeptForTheProgramAndTheLeague) {
  // Picks a number other than the league's present one, so the checks cannot pass on an unchanged
  // value: 2 becomes 3, anything else becomes 2. The list counts its rows from 0 and the
  // encyclopedias from 1, hence `chosen - 1` below; encyclopedia 3 is row 2.
  const int chosen = store::League().LeagueRules.LeagueEncyclopedia == 2 ? 3 : 2;
  WithRoster([&](BBROSTER& roster) {
    roster.SelectTab("Team History");
    auto* seasons = Find<QComboBox>(&roster, "HistorySeasons");
    seasons->setCurrentIndex(1);
    emit seasons->activated(1);
    auto* encyclopedias = Find<QComboBox>(&roster, "EncyclopediaList");
    encyclopedias->setCurrentIndex(chosen - 1);
    emit encyclopedias->activated(chosen - 1);
  });
  EXPECT_EQ(store::League().LeagueRules.LeagueEncyclopedia, chosen) << "the league's encyclopedia";
  // The league's value above is read from memory; the two setup values are read after a reload,
  // which shows that they reached the file.
  store::LoadSetupFile();
  EXPECT_EQ(store::Setup().PlayerCardHistorySeasonsChoice, 1) << "previous seasons only, saved";
  EXPECT_EQ(store::Setup().CurrentEncyclopedia, chosen);
}

// A box score viewed from "Team Versus Team Game Logs" loads its clubs into
// the sides; back on the roster, the team shown is its own again, with the
// changes made before the logs opened.
TEST_F(RosterTeamPagesTest, TeamVersusTeamGameLogsGiveTheRosterItsTeamBack) {
  WithRoster([&](BBROSTER& roster) {
    // Finds the first occupied slot of side 1. Slots run from 1 to kRosterSlots inclusive, so a
    // search without a hit ends one past the limit and the ASSERT stops it before that number is
    // used as an index.
    int slot = 1;
    while (slot <= store::kRosterSlots && !store::IsTeamPlayer(1, slot)) ++slot;
    ASSERT_LE(slot, store::kRosterSlots);
    // A mark that exists just in memory at this point. It can survive the reload below only if the
    // roster saves the team before the logs open.
    store::Sides().SidePlayers(1, slot).MopUp = 5;
    // This action is queued from inside the roster's own, so it goes to the logs window that the
    // menu opens on top of the roster.
    platform::ActOnNextModal([](QWidget* logs) {
      // What a box score of the logs does to the sides.
      store::Sides().SideTeam[1] = 41;
      loading::LoadTeam(41, 1);
      logs->close();
    });
    Find<QAction>(&roster, "BbTeamVsTeamMenu")->trigger();
    // Side 1 has gone from team 1 to 41 and must be back at 1, as must the cursor. The player's
    // own Team field is checked too, since a corrected team number over the other club's players
    // would pass the first two checks.
    EXPECT_EQ(store::Sides().SideTeam[1], 1);
    EXPECT_EQ(store::Cursor().CurrentTeam, 1);
    EXPECT_EQ(store::Sides().SidePlayers(1, slot).Team, 1);
    EXPECT_EQ(store::Sides().SidePlayers(1, slot).MopUp, 5) << "the change made before was saved";
  });
}

// The club's colours on the lineup pages' nickname captions, the grid's
// headings and the accent band; the Team tab's count line keeps the
// pitcher limit.
TEST_F(RosterTeamPagesTest, TheClubsColoursAndTheTeamTabsPitcherLimit) {
  store::LeagueRulesRecord& rules = store::League().LeagueRules;
  // Opening-day and September values are set alike, so the limit in the count line does not hang
  // on which of the two applies on the roster's date.
  rules.RosterLimitChoice = rules.SeptemberRosterLimitChoice = 11;
  rules.PitcherMaxOpeningDay = rules.PitcherMaxSeptember = 7;
  rules.MidSeasonMonth = 0;
  store::SaveLeagueRules();
  WithRoster([&](BBROSTER& roster) {
    // The club as the window loaded it.
    const store::TeamRecord& team = store::Teams(1);
    // Colours are compared by name, in the form "#rrggbb", because the same text can be looked for
    // inside the style sheets further down.
    const QString text = ColorFromBgr(team.HomeForeColor).name();
    const QString back = ColorFromBgr(team.HomeBackColor).name();
    // A third colour outside 0 to 0xFFFFFF cannot be a colour and falls back to 0, black: -1 gives
    // "#000000", while 0xFFFFFF is still used as it is.
    const std::int32_t third = store::Managers(1).ThirdColor;
    const QString accentColour = ColorFromBgr(third >= 0 && third <= 0xFFFFFF ? third : 0).name();
    // With equal text and background colours the checks could not tell the two apart if they were
    // swapped, so such a club ends the test here.
    ASSERT_NE(text, back);
    const QString nickname = QString::fromStdString(team.Nickname.Str());
    ASSERT_FALSE(nickname.isEmpty());
    struct Caption {
      const char* name;
      QString text;
    };
    for (const Caption& c : {Caption{"DailyLineupsTeamLabel", nickname + " Daily Lineups"},
                             Caption{"PresetLineupsTeamLabel", nickname + " Lineups"}}) {
      auto* label = Find<QLabel>(&roster, c.name);
      ASSERT_NE(label, nullptr);
      EXPECT_EQ(label->text(), c.text);
      EXPECT_EQ(label->palette().color(QPalette::WindowText).name(), text) << c.name;
      EXPECT_EQ(label->palette().color(QPalette::Window).name(), back) << c.name;
    }
    // The captions above carry their colours in the palette; the grid heading and the accent band
    // carry them in style sheets, so here the test searches for the fragments that set them.
    const QString heading = Find<QWidget>(&roster, "RosterGridHeader")->styleSheet();
    EXPECT_TRUE(heading.contains("background: " + back) && heading.contains("color: " + text)) << heading.toStdString();
    const QString accent = Find<QWidget>(&roster, "AccentShape")->styleSheet();
    EXPECT_TRUE(accent.contains("background: " + back) && accent.contains("solid " + accentColour)) << accent.toStdString();

    roster.SelectTab("Team");
    const QString line = Find<QLabel>(&roster, "PlayerLabel")->text();
    // The same club and rules give two forms of the line: the Team tab adds the pitcher limit in
    // brackets, and the Batters tab stops after the roster limit.
    EXPECT_TRUE(line.endsWith(" - Limit 25( 11) ")) << line.toStdString();
    roster.SelectTab("Batters");
    EXPECT_TRUE(Find<QLabel>(&roster, "PlayerLabel")->text().endsWith(" - Limit 25 "));
  });
}

// Triggers seven menu actions in a row and compares the whole record at once, so a missing, extra
// or misplaced report fails as surely as a wrong first line. The expected list is in the order of
// the triggers.
TEST_F(RosterTeamPagesTest, ReportsMenuShowsTheRosterAndLineupReports) {
  WithRoster([&](BBROSTER& roster) {
    const std::string city = store::Teams(1).City.Str();
    roster.SelectTab("Batters");
    for (const char* name : {"VIEWROSTERMENU", "ViewTransactions", "InjuryHistoryMenu", "ViewPrintPreSetCommand",
                             "DailyReportCommand", "ViewStartsByPositionCommand", "StartsByPositionMenu"}) {
      Find<QAction>(&roster, name)->trigger();
    }
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"ROSTER", city},
        {"ROSTER", city + " transactions"},
        {"LEAGUE", city + " Injury History"},
        {"LEAGUE", city + " Saved Lineups"},
        {"DAILY", city + " Daily Lineups"},
        {"DATA", city + " Scheduled Daily Starts By Position"},
        {"LEAGUE", city + " Starts By Position"},
    };
    EXPECT_EQ(reports_.shown, expected);
  });
}

// With nobody to mail to the menu says so; otherwise a double click on a
// member mails him the file and closes the list.
TEST_F(RosterTeamPagesTest, EmailManagerMailsTheFileToTheChosenMember) {
  platform::LibzipZip zip;
  // The zip service is installed by pointer to a local object, so it has to be taken out again
  // before this function ends.
  platform::InstallZip(&zip);
  test::RecordingMailer mailer;
  // An empty book is saved first, so the first use of the menu finds no one, in memory or on disk.
  store::AddressBooks() = {};
  store::SaveAddressBook();
  WithRoster([&](BBROSTER& roster) {
    Find<QAction>(&roster, "EMAILMANAGERMENU")->trigger();
    EXPECT_EQ(dialogs_.shown.back().text, "Your Address Book Is Empty!");

    // Member 3 as the address book window keeps it: its entry.
    store::AddressBookTeamEntry& entry = store::AddressBooks().AddressBookTeams[3];
    entry.InUse = 1;
    entry.MemberName = "Ann Reader";
    entry.EmailAddress = "ann@example.org";
    store::SaveAddressBook();
    QStringList names;
    platform::ActOnNextModal([&](QWidget* window) {
      EXPECT_EQ(window->windowTitle(), "Email Manager");
      auto* list = Find<QListWidget>(window, "List1");
      for (int row = 0; row < list->count(); ++row) names << list->item(row)->text();
      // The double click is what sends the file and closes the list, so no close is needed here.
      // The count is tested first because an empty list has no item 0 to hand over.
      if (list->count() > 0) emit list->itemDoubleClicked(list->item(0));
    });
    Find<QAction>(&roster, "EMAILMANAGERMENU")->trigger();
  });
  // Taken out ahead of the ASSERT below, which may return early and would otherwise leave the
  // pointer to a destroyed object installed.
  platform::InstallZip(nullptr);
  ASSERT_EQ(mailer.sent.size(), 1u);
  EXPECT_EQ(mailer.sent[0].Recipients, std::vector<std::string>{"ann@example.org"});
  EXPECT_EQ(dialogs_.shown.back().text, store::Teams(1).City.Str() + " gameplan sent to Ann Reader");
}

// The menu opens the list only for a member whose name is longer than two
// characters; the list then shows every member in use with a name and an
// address, short names too.
TEST_F(RosterTeamPagesTest, EmailManagerListsEveryNamedMemberOnceTheMenuOpensIt) {
  const struct Case {
    std::vector<const char*> names;  // members 3, 4, ... in use with an address
    // "Bo" alone has two characters, not more than two, so the list does not open. In the second
    // case "Ann Reader" opens it; "Bo" and "A" are then listed as well, and the blank name is left
    // out.
    QStringList listed;              // empty: the menu says the book is empty
  } kCases[] = {
      {{"Bo"}, {}},
      {{"Ann Reader", "Bo", "A", " "}, {"Ann Reader", "Bo", "A"}},
  };
  for (const Case& c : kCases) {
    store::AddressBooks() = {};
    store::SaveAddressBook();
    store::LoadAddressBook(store::Teams(1).Season, store::Teams(1).InLeague == 1);
    for (std::size_t i = 0; i < c.names.size(); ++i) {
      // Members start at entry 3, so the second case fills entries 3 to 6, with the blank name in
      // the last of them.
      store::AddressBookTeamEntry& entry = store::AddressBooks().AddressBookTeams[3 + static_cast<int>(i)];
      entry.InUse = 1;
      entry.MemberName = c.names[i];
      entry.EmailAddress = "member" + std::to_string(i) + "@example.org";
    }
    store::SaveAddressBook();
    // Messages of the case before are dropped, so the last one shown below belongs to this case.
    dialogs_.shown.clear();
    QStringList names;
    bool opened = false;
    WithRoster([&](BBROSTER& roster) {
      platform::ActOnNextModal([&](QWidget* window) {
        opened = true;
        auto* list = Find<QListWidget>(window, "List1");
        for (int row = 0; row < list->count(); ++row) names << list->item(row)->text();
        // Hiding ends the list without a double click, so this test mails nothing.
        window->hide();
      });
      Find<QAction>(&roster, "EMAILMANAGERMENU")->trigger();
      // When the menu just shows its message, the action queued above is still waiting. An empty
      // one takes its place, so it cannot fire on a later window after the locals it refers to are
      // gone.
      platform::ActOnNextModal({});
    });
    EXPECT_EQ(names, c.listed) << c.names.front();
    EXPECT_EQ(opened, !c.listed.isEmpty()) << c.names.front();
    if (c.listed.isEmpty()) {
      ASSERT_FALSE(dialogs_.shown.empty());
      EXPECT_EQ(dialogs_.shown.back().text, "Your Address Book Is Empty!");
    }
  }
}

// A strip photo and its label open the player card of their place.
TEST_F(RosterTeamPagesTest, AStripPhotoOpensItsPlayersCard) {
  store::Setup().RosterPhotos = 1;
  WithRoster([&](BBROSTER& roster) {
    roster.SelectTab("Batters");
    // The strip needs width to show its second place; the events are run so that the new layout is
    // in force before visibility is checked and the mouse is clicked.
    roster.resize(1400, 900);
    QApplication::processEvents();
    for (const char* name : {"PlayerImage(2)", "PlayerImageLabel(2)"}) {
      auto* place = Find<QLabel>(&roster, name);
      ASSERT_TRUE(place->isVisible()) << name;
      // The label carries the roster slot of the player it shows as a property. A property that
      // was never set reads as 0, and slots start at 1, so the ASSERT catches an unfilled place.
      const int slot = place->property("stripSlot").toInt();
      ASSERT_GE(slot, 1);
      const store::PlayerRecord& p = store::Sides().SidePlayers(store::Cursor().CurrentSide, slot);
      QString shown;
      platform::ActOnNextModal([&](QWidget* card) {
        shown = card->findChild<QLabel*>("PLAYERLABEL")->text();
        card->hide();
      });
      QTest::mouseClick(place, Qt::LeftButton);
      // If no card opened, `shown` is still empty and the name is not found. Blanks around the
      // last name are trimmed, so padding cannot spoil the search.
      EXPECT_NE(shown.indexOf(QString::fromStdString(p.LastName.Str()).trimmed()), -1) << name;
      EXPECT_EQ(RosterScreen().SelectedPlayerSlot, slot);
      // The clicked player stays selected in the grid, while the cursor's player slot is back at 0
      // once the card is gone.
      EXPECT_EQ(store::Cursor().PlayerSlot, 0);
    }
  });
}

// A strip photo keeps the place's height and its own proportions (no wider
// than its label); without one the generic picture has the league's shape.
TEST_F(RosterTeamPagesTest, AStripPhotoKeepsItsOwnProportions) {
  struct Case {
    const char* file;
    QSize size;
    int width;  // at the strip's height of 60
  };
  // Width is 60 times the picture's width over its height: 30 by 60 gives 30, and 50 by 50 gives
  // 60. 200 by 50 would give 240 and is held to the label's 80. The empty name stands for no photo
  // and gets the generic picture, 40 wide, a shape of 2 to 3.
  const Case cases[] = {
      {"TallPhoto.jpg", {30, 60}, 30},
      {"SquarePhoto.jpg", {50, 50}, 60},
      {"WidePhoto.jpg", {200, 50}, 80},
      {"", {}, 40},
  };
  store::Setup().RosterPhotos = 1;
  WithRoster([&](BBROSTER& roster) {
    roster.SelectTab("Batters");
    roster.resize(1400, 900);
    QApplication::processEvents();
    auto* place = Find<QLabel>(&roster, "PlayerImage(1)");
    const int slot = place->property("stripSlot").toInt();
    ASSERT_GE(slot, 1);
    store::PlayerRecord& p = store::Sides().SidePlayers(store::Cursor().CurrentSide, slot);
    for (const Case& c : cases) {
      SCOPED_TRACE(c.file);
      if (*c.file != 0) {
        std::filesystem::create_directories(store::Folders().PhotoFolder);
        QImage image(c.size, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        ASSERT_TRUE(image.save(QString::fromStdString((store::Folders().PhotoFolder / c.file).string()), "JPG"));
      }
      p.PhotoFile.Set(c.file);
      // Leaving the tab and coming back makes the strip take up the photo name just set in the
      // player's record.
      roster.SelectTab("Pitchers");
      roster.SelectTab("Batters");
      QApplication::processEvents();
      // The refill must leave the same player in this place, or the width measured would belong to
      // someone whose photo was not changed.
      ASSERT_EQ(place->property("stripSlot").toInt(), slot);
      EXPECT_EQ(place->height(), 60);
      EXPECT_EQ(place->width(), c.width);
    }
  });
}

// Runs the export twice, first cancelled and then into the league folder. The clock is pinned
// because the file name ends in the day's date.
TEST_F(RosterTeamPagesTest, ExportManagerWritesTheFileIntoTheChosenFolder) {
  test::FixedClock clock(2026, 5, 17);
  std::filesystem::path folder;
  WithRoster([&](BBROSTER& roster) {
    // Copied out of the lambda because the folder is searched after the roster has closed.
    folder = store::Folders().LeagueFolder;
    // The Export Manager window chooses the folder: "Cancel", then the league folder.
    for (const char* button : {"CancelCommand", "ExportToLeagueCommand"}) {
      platform::ActOnNextModal([button](QWidget* window) {
        EXPECT_EQ(window->objectName(), "BBExportManager");
        window->findChild<QPushButton*>(button)->click();
      });
      Find<QAction>(&roster, "ExportMAnagerMenu")->trigger();
      if (std::string(button) == "CancelCommand") {
        EXPECT_EQ(dialogs_.shown.back().text, "Export Canceled!");
      }
    }
    EXPECT_EQ(dialogs_.shown.back().title, "Manager Saved!");
  });
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (!entry.path().filename().string().ends_with(".man")) continue;
    ++files;
    EXPECT_EQ(entry.file_size(), 40000u);
    EXPECT_TRUE(entry.path().filename().string().ends_with(" Manager 05-17-2026.man"));
  }
  // Exactly one file shows both halves: the cancelled run wrote none, and the other wrote its own.
  EXPECT_EQ(files, 1);
}

}  // namespace
}  // namespace zephra::teams
