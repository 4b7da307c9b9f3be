#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "game/state.h"
#include "narration/startup_tables.h"
#include "platform/qt/qt_modal.h"
#include "postgame/box_file/box_score_file.h"
#include "postgame/box_file/box_score_text.h"
#include "postgame/state.h"
#include "season/autoplay/autoplay_run.h"
#include "shell/state.h"
#include "shell/windows/main_window.h"
#include "store/state/cursors.h"
#include "store/league/schedule/game_scores.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/league/schedule/schedule.h"
#include "store/basics/random.h"
#include "store/records/players/player_record.h"
#include "store/records/record_file.h"
#include "store/records/league/schedule_record.h"
#include "store/setup/data_folders.h"
#include "store/setup/data_tree_state.h"
#include "store/setup/folders_state.h"
#include "store/setup/recent_leagues.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"
#include "support/fixed_clock.h"
#include "support/files/raw_file.h"
#include "support/windows/roster_hints_seen.h"
#include "support/source_folders.h"
#include "teams/roster/roster_tabs.h"
#include "teams/windows/openers.h"
#include "teams/windows/roster_grid_model.h"
#include "teams/windows/roster_window.h"

// A week of the demo league autoplayed, then a team and two of its players
// edited through their windows, the team's next home game played, and the
// league published as a web site: the edits show in the game's box score and
// on the site, markup in a city stays text, every link names a written page.
// Twice with one seed, the two sites the same to the byte.
namespace zephra::teams {
namespace {

namespace fs = std::filesystem;

constexpr std::uint32_t kSeed = 150;
constexpr const char* kCity = "Bay & <Port>";
constexpr const char* kCityOnPage = "Bay &amp; &lt;Port&gt;";
constexpr const char* kLastName = "Quillfeather";
constexpr const char* kShortName = "Quillfthr";

template <class T>
T* Find(QWidget* window, const char* name) {
  T* control = window->findChild<T*>(name);
  EXPECT_NE(control, nullptr) << name;
  return control;
}

using Site = std::map<std::string, std::string>;

Site ReadSite(const fs::path& folder) {
  Site pages;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.is_regular_file()) pages[entry.path().filename().string()] = test::ReadRaw(entry.path());
  }
  return pages;
}

class EditedTeamWebsiteTest : public test::DataTreeTest {
 protected:
  // Runs `act` on the window that `open` shows modally.
  static void OnWindow(const char* name, const std::function<void()>& open, const std::function<void(QWidget*)>& act) {
    bool opened = false;
    platform::ActOnNextModal([&](QWidget* shown) {
      opened = true;
      EXPECT_EQ(shown->objectName(), name);
      act(shown);
      if (shown->isVisible()) shown->hide();
    });
    open();
    EXPECT_TRUE(opened) << name;
  }

  // The first unplayed game, in schedule order, at the park of a team of
  // league 1 against a league-1 visitor, when that league's pitchers bat;
  // its schedule record number, 0 for none.
  static int NextLeagueOneHomeGame() {
    const store::LeagueTables& league = store::League();
    if (league.LeagueRules.UseDHByLeague[1] == 1) return 0;
    for (int n = 1; n <= league.ScheduleCount; ++n) {
      const store::ScheduleRecord& game = league.Schedule[n];
      if (game.VisitorTeam == 0 || !store::HasStatus(game, 'U')) continue;
      if (store::TeamLeagueByNumber(game.HomeTeam) == 1 && store::TeamLeagueByNumber(game.VisitorTeam) == 1) return n;
    }
    return 0;
  }

  // Unplayed games in schedule order up to and including record `last`.
  static int UnplayedThrough(int last) {
    int count = 0;
    for (int n = 1; n <= last; ++n) {
      const store::ScheduleRecord& game = store::League().Schedule[n];
      count += game.VisitorTeam != 0 && store::HasStatus(game, 'U');
    }
    return count;
  }

  // Plays the marked games without a screen.
  static void Autoplay() {
    store::League().LeagueRules.AutoplayDisplayChoice = 0;
    store::Setup().ComputerGameMode = 0;
    season::StartRun();
    game::Game().GameInProgress = false;
  }

  // The team's two batters with the most replay at-bats, by player number.
  struct Regulars {
    int Renamed = 0;
    int Resting = 0;
    std::string RestingShortName;
  };

  // The whole story in a fresh copy of the demo league; returns the site.
  Site PlayEditAndPublish() {
    fs::remove_all(drive_);
    test::ResetProgramState();
    shell::ResetShellState();
    narration::LoadNameTables();
    test::OpenShippedDemoLeague(drive_, fs::file_time_type{} + std::chrono::hours(24 * 365 * 50));
    store::DataTree().RecentLeagues[1] = store::WithTrailingSeparator(store::Folders().LeagueFolder).string();
    store::SaveRecentLeagues();
    test::MarkRosterHintsSeen();
    store::SeedRandom(kSeed);
    shell::BBMAIN main;
    main.show();
    shell::ActivateBBMAIN();

    // The first week.
    store::LoadSchedule();
    EXPECT_GT(test::MarkFirstScheduledDays(7), 20);
    Autoplay();

    store::LoadSchedule();
    const int record = NextLeagueOneHomeGame();
    if (record == 0) {
      ADD_FAILURE() << "no league-1 home game without the designated hitter";
      return {};
    }
    const store::ScheduleRecord next = store::League().Schedule[record];
    const int team = next.HomeTeam;

    // The team's city and its park's designated-hitter rule.
    OnWindow("BBMODIFYTEAMINFO", [&] { main.findChild<QAction*>("ModifyTeamsMenu")->trigger(); }, [&](QWidget* w) {
      auto* list = Find<QListWidget>(w, "TeamList");
      const auto items = list->findItems(QString::fromStdString(store::Teams(team).City.Str()), Qt::MatchExactly);
      ASSERT_EQ(items.size(), 1);
      list->setCurrentItem(items[0]);
      ASSERT_EQ(store::Cursor().CurrentTeam, team);
      auto* city = Find<QLineEdit>(w, "CITYText");
      city->clear();
      QTest::keyClicks(city, kCity);
      auto* dh = Find<QComboBox>(w, "TeamDHRuleList");
      dh->setCurrentIndex(dh->findText("Use DH"));
      Find<QPushButton>(w, "OkCommand")->click();
      EXPECT_FALSE(w->isVisible());
    });
    EXPECT_EQ(store::Teams(team).City.Str(), kCity);

    // Two regulars: one renamed, one resting over the game's date.
    Regulars regulars;
    store::Cursor().CurrentTeam = team;
    dialogs_.yesNoAnswers = {true};  // the first roster change's warning
    OnWindow("BBROSTER", [] { OpenBBROSTER(); }, [&](QWidget* window) {
      auto* roster = static_cast<BBROSTER*>(window);
      roster->SelectTab(kRosterTabCaptions[kBattersTab]);
      std::vector<std::pair<int, int>> byAtBats;  // (at-bats, grid row)
      for (int row = 0; row < roster->GridModel().rowCount(); ++row) {
        const int slot = roster->GridModel().SlotAt(row);
        if (slot <= 0) continue;
        const store::PlayerRecord& p = store::Sides().SidePlayers(1, slot);
        byAtBats.emplace_back(p.Batting(2, 1).AB + p.Batting(2, 2).AB, row);
      }
      std::stable_sort(byAtBats.begin(), byAtBats.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
      ASSERT_GE(byAtBats.size(), 2u);
      ASSERT_GT(byAtBats[1].first, 0);
      const auto edit = [&](int row, const std::function<void(QWidget*)>& act) {
        roster->Grid()->setCurrentIndex(roster->GridModel().index(row, 1));
        OnWindow("BBModifyPlayer", [&] { window->findChild<QAction*>("ModifyPlayerMenu")->trigger(); }, [&](QWidget* e) {
          act(e);
          Find<QPushButton>(e, "SaveCommand")->click();
          EXPECT_FALSE(e->isVisible());
        });
      };
      const int renamedSlot = roster->GridModel().SlotAt(byAtBats[0].second);
      const int restingSlot = roster->GridModel().SlotAt(byAtBats[1].second);
      regulars.Renamed = store::Teams(team).Roster[renamedSlot];
      regulars.Resting = store::Teams(team).Roster[restingSlot];
      regulars.RestingShortName = store::Sides().SidePlayers(1, restingSlot).ShortName.Str();
      edit(byAtBats[0].second, [](QWidget* e) {
        Find<QLineEdit>(e, "LastNameText")->setText(kLastName);
        Find<QLineEdit>(e, "ShortNameText")->setText(kShortName);
      });
      edit(byAtBats[1].second, [&](QWidget* e) {
        Find<QComboBox>(e, "InactiveStartMonth(1)")->setCurrentIndex(next.Month);
        Find<QComboBox>(e, "InactiveStartDay(1)")->setCurrentIndex(next.Day);
        Find<QComboBox>(e, "InactiveStopMonth(1)")->setCurrentIndex(next.Month);
        Find<QComboBox>(e, "InactiveStopDay(1)")->setCurrentIndex(next.Day);
      });
      Find<QPushButton>(window, "Command1")->click();
    });
    delete BBROSTER::Existing();
    const store::RecordFile players(store::Folders().LeagueFolder / store::kPlayerFile, store::kPlayerRecordLength);
    const auto renamed = players.Read<store::PlayerRecord>(regulars.Renamed);
    EXPECT_EQ(renamed.LastName.Str(), kLastName);
    EXPECT_EQ(renamed.ShortName.Str(), kShortName);
    const auto resting = players.Read<store::PlayerRecord>(regulars.Resting);
    EXPECT_EQ(resting.InactiveFromMonth[1], next.Month);
    EXPECT_EQ(resting.InactiveToDay[1], next.Day);

    // Through the home game.
    store::LoadSchedule();
    EXPECT_EQ(test::MarkFirstScheduledGames(UnplayedThrough(record)), UnplayedThrough(record));
    Autoplay();
    store::LoadSchedule();
    const store::ScheduleRecord played = store::League().Schedule[record];
    EXPECT_FALSE(store::HasStatus(played, 'U')) << "the home game was played";
    CheckTheBox(played, kShortName, regulars.RestingShortName);

    // The site, every report and every game.
    dialogs_.shown.clear();
    OnWindow("BBCREATEWEBSITE", [&] { main.findChild<QAction*>("CREATEWEBSITE")->trigger(); }, [](QWidget* w) {
      for (QCheckBox* check : w->findChildren<QCheckBox*>()) check->setChecked(true);
      auto* games = Find<QComboBox>(w, "GameList");
      games->setCurrentIndex(games->findText("All Games"));
      Find<QPushButton>(w, "Command1")->click();
    });
    EXPECT_FALSE(dialogs_.shown.empty() || !dialogs_.shown.back().text.starts_with("Website finished!"));
    const fs::path folder = store::Folders().LeagueFolder / "WEBSITE";
    const Site site = ReadSite(folder);
    EXPECT_NE(site.at("index.htm").find(kCityOnPage), std::string::npos);
    const std::string teamPage = "teampage" + std::to_string(team) + ".htm";
    EXPECT_TRUE(site.contains(teamPage) && site.at(teamPage).find(kCityOnPage) != std::string::npos) << teamPage;
    for (const auto& [name, bytes] : site) {
      EXPECT_EQ(bytes.find(kCity), std::string::npos) << name << " shows the city as markup";
    }
    // A box page for every game played.
    store::LoadGameScores();
    const store::LeagueTables& league = store::League();
    int games = 0;
    for (int n = 1; n <= league.GameScoreCount; ++n) {
      if (store::HasStatus(league.GameScores[static_cast<std::size_t>(n - 1)].Game, 'U')) continue;
      ++games;
      EXPECT_TRUE(site.contains("box" + std::to_string(n) + ".htm")) << n;
    }
    EXPECT_GT(games, 20);
    // Every link names a written page, and the pages hold only the site's tags.
    const auto quoted = [](const fs::path& path) { return "'" + path.string() + "'"; };
    const std::string check = "python3 " + quoted(test::SourceFolder() / "tests/reports/website/check_site.py") + " " +
                              quoted(folder) + " >" + quoted(folder_.Path() / "check.txt") + " 2>&1";
    EXPECT_EQ(std::system(check.c_str()), 0) << test::ReadRaw(folder_.Path() / "check.txt");
    return site;
  }

  // The game's box score: the new city, a designated hitter for the home
  // side, in its batting column the renamed player by his new short name and
  // not the resting one.
  static void CheckTheBox(const store::ScheduleRecord& game, const std::string& renamed, const std::string& resting) {
    postgame::BoxScoreState& box = postgame::Box();
    box.BoxFileName = std::string(game.BoxFile.Str());
    box.GameYear = game.ResultFormatYear;
    ASSERT_TRUE(postgame::LoadBoxScore()) << box.BoxFileName;
    const postgame::BoxScoreText& text = box.CurrentBoxScoreText;
    std::vector<std::string> lines;
    for (int i = 1; i <= text.LineCount; ++i) lines.push_back(text.Lines[i].Str());
    std::string all;
    for (const std::string& line : lines) all += line + "\n";
    // The home side's batters are the right-hand column under its city.
    std::size_t column = std::string::npos;
    std::size_t header = 0;
    for (std::size_t i = 0; i < lines.size() && column == std::string::npos; ++i) {
      if (lines[i].find(" AB ") == std::string::npos) continue;
      column = lines[i].find(kCity, 5);
      header = i;
    }
    ASSERT_NE(column, std::string::npos) << all;
    bool designatedHitter = false;
    bool renamedPlays = false;
    bool restingPlays = false;
    for (std::size_t i = header + 1; i < lines.size() && lines[i].size() > column; ++i) {
      const std::string batter = lines[i].substr(column);
      const auto named = [&](const std::string& name) {
        return batter.starts_with(name + " ") || batter.starts_with(" " + name + " ");
      };
      designatedHitter = designatedHitter || batter.find(" DH ") != std::string::npos;
      renamedPlays = renamedPlays || named(renamed);
      restingPlays = restingPlays || named(resting);
    }
    EXPECT_TRUE(designatedHitter) << all;
    EXPECT_TRUE(renamedPlays) << all;
    // The visitors may have a player of his name.
    EXPECT_FALSE(restingPlays) << all;
  }

  const test::FixedClock clock_{2026, 1, 15};
};

TEST_F(EditedTeamWebsiteTest, EditsReachTheBoxScoreAndTheSiteTheSameTwice) {
  const Site first = PlayEditAndPublish();
  const Site second = PlayEditAndPublish();
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(first.size(), second.size());
  for (const auto& [name, bytes] : first) {
    const auto other = second.find(name);
    ASSERT_NE(other, second.end()) << name;
    EXPECT_TRUE(other->second == bytes) << name << " differs between the runs";
  }
}

}  // namespace
}  // namespace zephra::teams
