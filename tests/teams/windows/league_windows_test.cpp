/*
 * Drives the main window's league operations from menu entry to result: a test triggers an action,
 * fills the dialog through its named controls, then checks folders, record files and the store's
 * shared tables. The tests open their dialogs through FromTheMenu, whose handler runs while the
 * modal window is open, so expectations about the window belong inside the handler and those about
 * its results after it. Message boxes go through the fixture's dialogs_, which gives the yes/no
 * answers queued beforehand and keeps what was shown for LastMessage and Troubles. The demo league
 * is opened first in SetUp, and operations that make a league replace it as the active one.
 */
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "narration/startup_tables.h"
#include "platform/qt/qt_modal.h"
#include "shell/opening/season_switch.h"
#include "shell/state.h"
#include "shell/windows/main_window.h"
#include "store/league/league_players.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/files/read_only_folder.h"
#include "store/records/league/league_rules_record.h"
#include "store/records/players/player_record.h"
#include "store/records/record_file.h"
#include "store/records/teams/team_record.h"
#include "store/setup/data_folders.h"
#include "store/setup/data_tree_state.h"
#include "store/setup/folders_state.h"
#include "store/setup/recent_leagues.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"
#include "support/files/raw_file.h"

// The league operations' windows, each opened from its entry of the main
// window's menus and driven by its controls' names.
namespace zephra::teams {
namespace {

namespace fs = std::filesystem;

class LeagueWindowsTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    shell::ResetShellState();
    narration::LoadNameTables();
    test::OpenShippedDemoLeagueAsLastUsed(drive_);
    // Read last, from the folders as they stand once the demo league is in place under drive_.
    seasons_ = store::Folders().DataRoot / "Seasons";
  }

  // Opens the window of the main menu's `entry` and acts on it.
  void FromTheMenu(const char* entry, const char* window, const std::function<void(QWidget*)>& act) {
    // Every call builds its own main window, so two calls in one test share only the state kept
    // outside it, such as the active league.
    shell::BBMAIN main;
    main.show();
    bool opened = false;
    // The handler has to be registered before trigger(), because the modal window opens and closes
    // inside that call; for the same reason its references to locals stay valid.
    platform::ActOnNextModal([&](QWidget* shown) {
      opened = true;
      EXPECT_EQ(shown->objectName(), window);
      act(shown);
      // A window that refused its input is still open here. Hiding it ends its modal state so that
      // trigger() can return.
      if (shown->isVisible()) shown->hide();
    });
    main.findChild<QAction*>(entry)->trigger();
    // Without this check an entry that opens nothing would pass, since none of the expectations in
    // `act` would have run.
    EXPECT_TRUE(opened) << entry;
  }

  static void Click(QWidget* window, const char* name) { window->findChild<QPushButton*>(name)->click(); }
  // setText replaces whatever the field held, such as a proposed name, and raises textChanged but
  // not textEdited.
  static void Type(QWidget* window, const char* name, const QString& text) {
    window->findChild<QLineEdit*>(name)->setText(text);
  }
  // The item of the folder list `name` whose folder is `folder`.
  static void Highlight(QWidget* window, const char* name, const fs::path& folder) {
    auto* tree = window->findChild<QTreeWidget*>(name);
    // The iterator visits nested items too. Items are matched by the path in their user data, not
    // by the text shown, and fs::path treats "Seasons/A" and "Seasons/A/" as different, so callers
    // pass folders without a trailing separator.
    for (QTreeWidgetItemIterator it(tree); *it != nullptr; ++it) {
      if (fs::path((*it)->data(0, Qt::UserRole).toString().toStdString()) == folder) {
        tree->setCurrentItem(*it);
        return;
      }
    }
    ADD_FAILURE() << folder << " is not listed";
  }

  // Gives an empty text when no message has been shown yet.
  std::string LastMessage() const { return dialogs_.shown.empty() ? "" : dialogs_.shown.back().text; }

  // Every message shown since `from` that says the league is damaged or
  // cannot be written.
  std::string Troubles(std::size_t from) const {
    // Callers take dialogs_.shown.size() before a step and pass it as `from`, so earlier messages
    // do not count. An empty result means no trouble; the search is case-sensitive.
    std::string troubles;
    for (std::size_t i = from; i < dialogs_.shown.size(); ++i) {
      const std::string& text = dialogs_.shown[i].text;
      if (text.find("damaged") != std::string::npos || text.find("read-only") != std::string::npos) {
        troubles += text + "\n";
      }
    }
    return troubles;
  }

  // The folder in which these tests expect new leagues and look for old ones.
  fs::path seasons_;
};

TEST_F(LeagueWindowsTest, ABlankLeagueOpensAndTakesBlankTeams) {
  const fs::path made = seasons_ / "2026 Replay";
  FromTheMenu("CreateBlankLeague", "BBblankLeague", [&](QWidget* window) {
    EXPECT_EQ(window->windowTitle(), "Create A Blank League");
    // Only the bare name is typed; the window itself places the folder under Seasons.
    Type(window, "Text1", "2026 Replay");
    Click(window, "Command2");
    EXPECT_FALSE(window->isVisible());
  });
  EXPECT_TRUE(fs::is_directory(made));
  // The separator is put on both sides, so the comparison does not depend on whether LeagueFolder
  // already ends in one. The entry in the recent leagues is expected to carry it.
  EXPECT_EQ(store::WithTrailingSeparator(store::Folders().LeagueFolder), store::WithTrailingSeparator(made));
  EXPECT_EQ(store::DataTree().RecentLeagues[1], store::WithTrailingSeparator(made).string());

  // The same name again now meets the folder made above.
  FromTheMenu("CreateBlankLeague", "BBblankLeague", [&](QWidget* window) {
    Type(window, "Text1", "2026 Replay");
    Click(window, "Command2");
    EXPECT_EQ(LastMessage(), made.string() + " already exists!");
    EXPECT_EQ(dialogs_.shown.back().title, "Folder already exists!");
    EXPECT_TRUE(window->isVisible()) << "the window stays open for another name";
  });

  FromTheMenu("CreateNewBlankTeamsMenu", "BBCreateNewBlankTeams", [&](QWidget* window) {
    EXPECT_EQ(window->findChild<QListWidget*>("LeaguesList")->currentItem()->text(), "2 Leagues");
    EXPECT_EQ(window->findChild<QListWidget*>("TeamsList")->currentItem()->text(), "8 Teams/Division");
    EXPECT_EQ(window->findChild<QListWidget*>("YearList")->currentItem()->text(), "2017");
    // The defaults are checked first, then the first row is taken in three of the lists. YearList
    // is left alone, so its 2017 is the season expected in the team record below.
    for (const char* list : {"LeaguesList", "DivisionsList", "TeamsList"}) {
      window->findChild<QListWidget*>(list)->setCurrentRow(0);
    }
    Click(window, "CreateCommand");
    EXPECT_FALSE(window->isVisible());
  });
  // Team 1 is read from the file itself and then from the loaded tables, so both the written
  // record and the opened league are covered. Records are numbered from 1.
  const store::TeamRecord team = store::RecordFile(made / store::kTeamFile, store::kTeamRecordLength).Read<store::TeamRecord>(1);
  EXPECT_EQ(team.City.Str(), "Team1");
  EXPECT_EQ(team.Abbreviation.Str(), "T1");
  EXPECT_EQ(team.Season, 2017);
  EXPECT_EQ(store::Teams(1).City.Str(), "Team1");
  EXPECT_EQ(store::Teams(2).InLeague, 0);
}

TEST_F(LeagueWindowsTest, OnlyALeagueFolderOfSeasonsIsDeleted) {
  const fs::path old = seasons_ / "Old Season";
  fs::create_directories(old);
  // One byte under this name is enough for the window to take the folder as a season folder; it
  // needs no readable team record.
  test::WriteRaw(old / "Teamdata", "x");
  FromTheMenu("DeleteLeagueFoldersMenu", "BBDeleteLeagueFolders", [&](QWidget* window) {
    // Seasons is listed in the tree but is no league itself, so the click ends in a message and
    // deletes nothing.
    Highlight(window, "Dir1", seasons_);
    Click(window, "DeleteCommand");
    EXPECT_EQ(LastMessage(), "Double-Click A Valid Season Folder!");
    Highlight(window, "Dir1", old);
    // The answers are queued before the click because the questions come up inside it.
    dialogs_.yesNoAnswers = {true, true};
    Click(window, "DeleteCommand");
    EXPECT_FALSE(fs::exists(old));
    auto* tree = window->findChild<QTreeWidget*>("Dir1");
    EXPECT_EQ(tree->findItems("Old Season", Qt::MatchExactly | Qt::MatchRecursive).size(), 0) << "the list is refreshed";
    Click(window, "ExitCommand");
    EXPECT_FALSE(window->isVisible());
  });
}

TEST_F(LeagueWindowsTest, FreeAgentsOfARangeOfSeasonsAreDeleted) {
  store::ReadLeaguePlayers();
  const int count = store::PlayerTables().LeaguePlayerCount;
  ASSERT_GT(count, 2);
  // The last player on file is turned into a free agent of 1950, a season early enough that he
  // alone is counted in the message.
  store::PlayerRecord old = store::ReadPlayer(count);
  old.Team = store::kFreeAgentTeam;
  old.Season = 1950;
  store::WritePlayer(count, old);
  FromTheMenu("DeleteMultipleFreeAgentsMenu", "BbDeleteBulkFreeAgents", [&](QWidget* window) {
    EXPECT_EQ(window->windowTitle(), "Delete  Free Agents");
    Type(window, "LastYearText", "1950");
    dialogs_.yesNoAnswers = {true, true};
    Click(window, "DeleteYearCommand");
    EXPECT_EQ(LastMessage(), "1 Free Agents Deleted!");
    Click(window, "CancelCommand");
    EXPECT_FALSE(window->isVisible());
  });
  // Deleting leaves the record in its place under the same number and only takes it out of the
  // free agents, with team 0.
  EXPECT_EQ(store::ReadPlayer(count).Team, 0);
}

TEST_F(LeagueWindowsTest, AModelLeagueOfTheSameSeasonKeepsEveryRosterAndOpens) {
  // Kept from before the window opens, since modelling makes the new folder the active league and
  // the old files are still read through this path below.
  const fs::path oldFolder = store::WithTrailingSeparator(store::Folders().LeagueFolder);
  const fs::path made = seasons_ / "New Folder";
  FromTheMenu("MODELLEAGUEMENU", "BBMODEL", [&](QWidget* window) {
    EXPECT_EQ(window->findChild<QLineEdit*>("OldText")->text().toStdString(), oldFolder.string());
    EXPECT_EQ(window->findChild<QLineEdit*>("NewText")->text().toStdString(), made.string());
    // oldFolder ends in a separator, so parent_path() only drops that: "Seasons/Demo League/"
    // becomes "Seasons/Demo League", the form the tree uses.
    Highlight(window, "FromDir", oldFolder.parent_path());
    EXPECT_EQ(window->findChild<QLineEdit*>("SourceText")->text().toStdString(), oldFolder.parent_path().string());
    Click(window, "ModelCommand");
    EXPECT_FALSE(window->isVisible());
  });
  EXPECT_EQ(store::WithTrailingSeparator(store::Folders().LeagueFolder), store::WithTrailingSeparator(made));
  EXPECT_EQ(store::DataTree().RecentLeagues[1], store::WithTrailingSeparator(made).string());
  store::RecordFile oldTeams(oldFolder / store::kTeamFile, store::kTeamRecordLength);
  store::RecordFile oldPlayers(oldFolder / store::kPlayerFile, store::kPlayerRecordLength);
  const int oldCount = oldPlayers.CountRecordsRounded();
  int rostered = 0;
  for (int t = 1; t <= store::kMaxTeamNumber; ++t) {
    const store::TeamRecord old = oldTeams.Read<store::TeamRecord>(t);
    // Not every number up to kMaxTeamNumber is a team's, and a team may be outside the league;
    // both are passed over.
    if (!store::IsTeamNumber(t) || old.InLeague != 1) continue;
    EXPECT_EQ(store::Teams(t).Season, old.Season + 1) << t;
    for (int slot = 1; slot <= 100; ++slot) {
      // Slots count from 1, and 0 is an empty slot. A player number from the new roster is looked
      // up in the old player file, so the check holds only if modelling kept both his number and
      // his team. The ASSERT keeps that read within the old file.
      const int n = store::Teams(t).Roster[slot];
      if (n == 0) continue;
      ++rostered;
      ASSERT_LE(n, oldCount);
      EXPECT_EQ(oldPlayers.Read<store::PlayerRecord>(n).Team, t) << "player " << n << " stays with his team";
    }
  }
  // Guards against a pass in which no roster slot was ever compared.
  EXPECT_GT(rostered, 0);
}

// Each road of the menus that makes a league leaves it open whole and
// writable, and it opens so again from the recent leagues.
TEST_F(LeagueWindowsTest, EveryLeagueMadeFromTheMenusOpensWholeAndWritable) {
  const fs::path demo = store::WithTrailingSeparator(store::Folders().LeagueFolder);
  // `act` is handed the window and the demo league's folder, which only the model road uses. Roads
  // that type a full path capture `this` to reach seasons_.
  struct Road {
    const char* entry;
    const char* window;
    const char* made;  // the new league's folder in Seasons
    std::function<void(QWidget*, const fs::path&)> act;
  };
  const Road roads[] = {
      {"CreateBlankLeague", "BBblankLeague", "My Blank League",
       [](QWidget* w, const fs::path&) {
         Type(w, "Text1", "My Blank League");
         Click(w, "Command2");
       }},
      {"CreateNewDraftLeagueMenu", "BBCreateNewDraftLeague", "Draft League",
       [](QWidget* w, const fs::path&) {
         Type(w, "LeagueFolderLabel", "Draft League");
         w->findChild<QRadioButton*>("TeamOption(2)")->click();
         Click(w, "CreateCommand");
       }},
      {"MODELLEAGUEMENU", "BBMODEL", "New Folder",
       [](QWidget* w, const fs::path& from) {
         Highlight(w, "FromDir", from.parent_path());
         Click(w, "ModelCommand");
       }},
      {"CreateAllStarTeamsMenu", "BBCreateAllStarTeams", "All Stars",
       [this](QWidget* w, const fs::path&) {
         Type(w, "Text1", QString::fromStdString((seasons_ / "All Stars").string()));
         Click(w, "Command2");
       }},
      {"COPYDATABASEMENU", "BBCOPYDATABASE", "Demo Copy",
       [this](QWidget* w, const fs::path&) {
         Type(w, "Text1", QString::fromStdString((seasons_ / "Demo Copy").string()));
         Click(w, "Command2");
       }},
  };
  for (const Road& road : roads) {
    SCOPED_TRACE(road.entry);
    // The road before left its own league open, so each one starts again from the demo league.
    // `before` is taken after that, so only this road's messages are judged.
    ASSERT_TRUE(shell::ChooseLeague(demo.string()));
    const std::size_t before = dialogs_.shown.size();
    FromTheMenu(road.entry, road.window, [&](QWidget* window) { road.act(window, demo); });
    const fs::path made = store::WithTrailingSeparator(seasons_ / road.made);
    // An ASSERT, because the checks below would otherwise judge a league that is not the open one.
    ASSERT_EQ(store::WithTrailingSeparator(store::Folders().LeagueFolder), made);
    EXPECT_EQ(Troubles(before), "");
    EXPECT_FALSE(store::KeptReadOnly(made));
    EXPECT_EQ(store::RecordFile(made / store::kRulesFile, store::kRulesRecordLength)
                  .Read<store::LeagueRulesRecord>(1)
                  .RosterLimitMarker,
              151)
        << "the rules with their defaults are in the folder";
    EXPECT_TRUE(fs::exists(made / store::kPlayerFile));

    // Going back to the demo league first makes the second call a real reopening of the new one.
    ASSERT_TRUE(shell::ChooseLeague(demo.string()));
    ASSERT_TRUE(shell::ChooseLeague(made.string()));
    EXPECT_EQ(Troubles(before), "") << "opened again";
    EXPECT_FALSE(store::KeptReadOnly(made));
  }
}

}  // namespace
}  // namespace zephra::teams
