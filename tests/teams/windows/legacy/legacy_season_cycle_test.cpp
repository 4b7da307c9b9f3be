/*
 * Plays a league's year step by step, comparing each stage with values captured before it, and
 * finally compares two such years file by file. PlayTheYear fixes the order: season, playoffs,
 * printed box, captures, roll, CheckTheRoll, draft, CheckTheDraft, Trade, closing snapshots. The
 * order matters because the steps share the store's global tables, cursor and setup, which after
 * the roll hold the new league, and because the draft and trade alter the players that
 * CheckTheRoll examines. Windows are driven through OnWindow, with handlers nested where one
 * window opens another.
 */
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "game/state.h"
#include "narration/startup_tables.h"
#include "platform/qt/qt_modal.h"
#include "platform/qt/services/qt_printer.h"
#include "reports/state.h"
#include "reports/windows/stat_report_window.h"
#include "season/autoplay/autoplay_run.h"
#include "season/playoffs/playoff_bracket.h"
#include "season/playoffs/playoff_games.h"
#include "shell/main_window.h"
#include "shell/state.h"
#include "shell/windows/main_window.h"
#include "store/state/cursors.h"
#include "store/league/draft_log_file.h"
#include "store/league/league_players.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_team_loader.h"
#include "store/league/teams/league_teams.h"
#include "store/league/schedule/schedule.h"
#include "store/basics/random.h"
#include "store/records/league/draft_log_record.h"
#include "store/records/players/player_record.h"
#include "store/records/record_file.h"
#include "store/records/league/schedule_record.h"
#include "store/setup/data_folders.h"
#include "store/setup/data_tree_state.h"
#include "store/setup/folders_state.h"
#include "store/setup/recent_leagues.h"
#include "store/setup/setup_state.h"
#include "store/setup/shipped_files.h"
#include "store/state/sides.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"
#include "support/fixed_clock.h"
#include "support/files/raw_file.h"
#include "support/windows/roster_hints_seen.h"
#include "teams/draft/pool/pool_list.h"
#include "teams/legacy/legacy_marks.h"
#include "teams/windows/openers.h"
#include "teams/windows/roster_grid_model.h"
#include "teams/windows/roster_window.h"

// A league's whole year through its windows: the demo league's season and
// playoffs played, a box of it printed, the roll to the next season from the
// bar's "Legacy" with real rookies and a draft of ten rounds, the computer
// general managers' draft and a trade in the new league. Twice with one seed
// into the same folders, every file of both leagues the same.
namespace zephra::teams {
namespace {

namespace fs = std::filesystem;

// Both runs seed the random numbers with this one value; with different seeds the played games and
// the shuffled schedule would not match.
constexpr std::uint32_t kSeed = 128;
// Chosen in the roll window, then expected in the draft log, in the number of picks and in the
// draft's closing message.
constexpr int kRounds = 10;

// A file's length and a 64-bit FNV-1a digest of its bytes: two seasons of
// box files are too many bytes to hold several copies of.
struct FileDigest {
  std::size_t Length = 0;
  std::uint64_t Hash = 0;
  bool operator==(const FileDigest&) const = default;
};

using Snapshot = std::map<std::string, FileDigest>;

// Each byte is XORed in before the multiplication, the order that makes this FNV-1a. The product
// overflows on purpose: unsigned arithmetic wraps modulo 2^64. Empty input gives length 0 and the
// starting value.
FileDigest DigestOf(const std::string& bytes) {
  std::uint64_t hash = 14695981039346656037ULL;
  for (const char c : bytes) {
    // Without the cast a byte of 0x80 or more would be sign-extended where char is signed and
    // would flip the upper 56 bits of the hash as well.
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ULL;
  }
  return {bytes.size(), hash};
}

// Keys are paths relative to `folder`, so snapshots of the same league from two runs line up by
// name. Subfolders are entered, but only regular files are recorded, so an empty folder leaves no
// trace.
Snapshot TakeSnapshot(const fs::path& folder) {
  Snapshot files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) files[fs::relative(entry.path(), folder).string()] = DigestOf(test::ReadRaw(entry.path()));
  }
  return files;
}

// The vector counts from 0 and player numbers from 1: element 0 is player 1, which is why the
// checks print n + 1.
std::vector<store::PlayerRecord> Players(const fs::path& folder) {
  store::RecordFile file(folder / store::kPlayerFile, store::kPlayerRecordLength);
  std::vector<store::PlayerRecord> players;
  file.ReadAll(file.CountRecordsRounded(), players);
  return players;
}

// The open league's schedule as it is on disk.
std::vector<store::ScheduleRecord> LoadedGames() {
  store::LoadSchedule();
  const store::LeagueTables& league = store::League();
  std::vector<store::ScheduleRecord> games;
  // The schedule table counts from 1, so game 1 becomes element 0 of the result. The games are
  // copied, and so outlast the next load of the table.
  for (int n = 1; n <= league.ScheduleCount; ++n) games.push_back(league.Schedule[n]);
  return games;
}

template <class T>
T* Find(QWidget* window, const char* name) {
  // A missing control is reported by name and null is returned. An ASSERT is not possible here,
  // because it can only be used in functions that return void.
  T* control = window->findChild<T*>(name);
  EXPECT_NE(control, nullptr) << name;
  return control;
}

class LegacySeasonCycleTest : public test::DataTreeTest {
 protected:
  // Digests of the league that was rolled and of the one made from it, both taken at the end of
  // the year, after the draft and the trade.
  struct Run {
    Snapshot Old;
    Snapshot New;
  };

  // Runs `act` on the window that `open` shows modally.
  static void OnWindow(const char* name, const std::function<void()>& open, const std::function<void(QWidget*)>& act) {
    bool opened = false;
    // Registered before open(), which returns only when the window is done. `act` may call
    // OnWindow or ActOnNextModal again for a window opened from this one, as the trade does.
    platform::ActOnNextModal([&](QWidget* shown) {
      opened = true;
      EXPECT_EQ(shown->objectName(), name);
      act(shown);
      if (shown->isVisible()) shown->hide();
    });
    open();
    EXPECT_TRUE(opened) << name;
  }

  // The league's teams in team-number order.
  static std::vector<int> LeagueTeams() {
    // The front of this list is the team used for the printed box and the trade, so both runs pick
    // the same one.
    std::vector<int> teams;
    for (int t : store::kTeamNumbers) {
      if (store::Teams(t).InLeague == 1) teams.push_back(t);
    }
    return teams;
  }

  // The two best teams of each league meet in the semi-finals, best of
  // three; returns the four.
  static std::set<int> SeedThePlayoffs() {
    // Indexed by league number 1 and 2; element 0 stays empty.
    std::vector<int> best[3];
    for (int t : LeagueTeams()) best[store::TeamLeagueByNumber(t)].push_back(t);
    store::PlayoffsRecord& b = season::CurrentPlayoffs();
    // Places in Seeds by league and rank, row 0 being filler: the best team of league 1 goes to
    // seed 1 and its second to 2, those of league 2 to 9 and 10.
    const int seeds[3][2] = {{0, 0}, {1, 2}, {9, 10}};
    std::set<int> chosen;
    for (int league = 1; league <= 2; ++league) {
      std::vector<int>& teams = best[league];
      // Most wins first. The sort is stable, so of two teams level on wins the one earlier in
      // team-number order stays ahead, and the choice does not hang on how the library orders
      // ties.
      std::stable_sort(teams.begin(), teams.end(), [](int a, int c) { return store::Teams(a).Wins > store::Teams(c).Wins; });
      for (int k = 0; k < 2; ++k) {
        // at() throws if a league has fewer than two teams, rather than reading past the end.
        b.Seeds[seeds[league][k]] = static_cast<std::uint8_t>(teams.at(static_cast<std::size_t>(k)));
        chosen.insert(teams.at(static_cast<std::size_t>(k)));
      }
    }
    // Two wins take a series in every round, which makes it best of three.
    for (int round = 1; round <= 4; ++round) b.RoundWins[round] = 2;
    season::SetPairings();
    return chosen;
  }

  // The whole cycle in a fresh copy of the demo league under the test's drive.
  Run PlayTheYear(const fs::path& pdf) {
    // The second run must use the same paths as the first, because the text reports contain the
    // new league's full path; the first run's files are therefore removed first.
    fs::remove_all(drive_);
    // The program's state is global and still holds the first run's league, so it is reset before
    // the demo league is opened again.
    test::ResetProgramState();
    shell::ResetShellState();
    ResetPoolList();
    narration::LoadNameTables();
    // A fixed file time, 24 * 365 * 50 = 438,000 hours after the clock's epoch, instead of the
    // present moment, so that both runs pass the same value.
    test::OpenShippedDemoLeague(drive_, fs::file_time_type{} + std::chrono::hours(24 * 365 * 50));
    const fs::path old = store::Folders().DataRoot / "Seasons" / store::kDemoLeagueName;
    const fs::path next = old.parent_path() / (old.filename().string() + "-002");
    // The demo league is put first among the recent leagues and saved before the main window is
    // built.
    store::DataTree().RecentLeagues[1] = store::WithTrailingSeparator(old).string();
    store::SaveRecentLeagues();
    test::MarkRosterHintsSeen();
    store::SeedRandom(kSeed);
    // The main window stands behind every step, as in the program.
    shell::BBMAIN main;
    main.show();
    shell::ActivateBBMAIN();

    // The season, then the playoffs, without a screen.
    store::LoadSchedule();
    store::League().LeagueRules.AutoplayDisplayChoice = 0;
    store::Setup().ComputerGameMode = 0;
    // Asks for the whole schedule to be marked before the run starts. The floor of 1000 keeps a
    // nearly empty season from passing as a played one.
    EXPECT_GT(test::MarkFirstScheduledGames(store::League().ScheduleCount), 1000);
    season::StartRun();
    // Seeding reads the teams' wins, so it has to wait until the season has been played.
    const std::set<int> playoffTeams = SeedThePlayoffs();
    dialogs_.yesNoAnswers = {true};
    season::QuickPlayBracket();
    EXPECT_EQ(dialogs_.shown.back().text, "Bracket Complete!");
    EXPECT_NE(season::SeriesWinner(season::CurrentPlayoffs(), 15), 0);
    game::Game().GameInProgress = false;

    // A box of the season on its tabbed page, printed to a file.
    PrintABox(pdf);

    // Taken after the games and the printing, so that any later difference in the old folder comes
    // from the roll.
    const Snapshot before = TakeSnapshot(old);
    const std::vector<store::PlayerRecord> oldPlayers = Players(old);
    const std::vector<store::ScheduleRecord> oldGames = LoadedGames();
    // Copied out because store::Teams holds the new league after the roll, with wins back at 0;
    // the draft order is checked against these numbers.
    std::map<int, int> wins;
    for (int t : LeagueTeams()) wins[t] = store::Teams(t).Wins;

    // The roll from the bar's "Legacy": real rookies, ten rounds.
    dialogs_.shown.clear();
    dialogs_.yesNoAnswers = {true, true, true};
    bool dashboard = false;
    OnWindow("BBLegacyLeague", [&] { main.findChild<QAbstractButton*>("MainCommand(13)")->click(); },
             [&](QWidget* w) {
               auto* real = Find<QRadioButton>(w, "RookieOption(1)");
               ASSERT_TRUE(real->isEnabled());
               real->click();
               auto* rounds = Find<QComboBox>(w, "DraftRoundsList");
               // The entry is found by its text, "10", so the test does not depend on its position
               // in the list.
               rounds->setCurrentIndex(rounds->findText(QString::number(kRounds)));
               // The dashboard opens during the RollCommand click below, so its handler must
               // already be waiting.
               platform::ActOnNextModal([&](QWidget* shown) {
                 dashboard = shown->objectName() == "BbGeneralManagerDashboard";
                 shown->hide();
               });
               Find<QPushButton>(w, "RollCommand")->click();
             });
    EXPECT_TRUE(dashboard);
    EXPECT_EQ(dialogs_.shown.back().text, "Your New Season Is Ready! \n\n" + next.string() + "/");
    // Has to come before the draft, which moves rookies from the pool to teams and would upset the
    // rookie count.
    CheckTheRoll(old, next, before, oldPlayers, oldGames, wins, playoffTeams);

    // The new league's draft by the computer general managers, then a trade.
    OnWindow("BBDRAFTGENERALMANAGERS", [&] { main.findChild<QAction*>("ModifyGeneralManagersMenu")->trigger(); },
             [](QWidget* w) {
               Find<QAction>(w, "ALLCOMPUTERGM")->trigger();
               Find<QAbstractButton>(w, "Command1")->click();
             });
    OnWindow("BBDRAFT", [&] { main.findChild<QAbstractButton*>("MainCommand(4)")->click(); }, [&](QWidget* w) {
      Find<QAbstractButton>(w, "DraftOption(2)")->click();
      Find<QAbstractButton>(w, "PauseOption(3)")->click();
      Find<QAbstractButton>(w, "ContinueCommand")->click();
      // The draft runs inside the ContinueCommand click, so its closing message is already the
      // last one shown.
      EXPECT_EQ(dialogs_.shown.back().text,
                "Round-By-Round Draft Is Complete (" + std::to_string(kRounds) + " Rounds)!");
      Find<QAbstractButton>(w, "Command1")->click();
    });
    CheckTheDraft();
    Trade();

    return Run{TakeSnapshot(old), TakeSnapshot(next)};
  }

  void PrintABox(const fs::path& pdf) {
    platform::QtPrinter printer(platform::QtPrinter::Target::PdfFile, pdf);
    platform::InstallPrinter(&printer);
    reports::StatReportWindowDisplay display;
    store::Setup().BoxStyleChoice = 1;
    store::Setup().BoxReportStyleChoice = 0;
    // The roster window is opened for the cursor's team, so this is set first.
    store::Cursor().CurrentTeam = LeagueTeams().front();
    bool shown = false;
    OnWindow("BBROSTER", [] { OpenBBROSTER(); }, [&](QWidget* roster) {
      static_cast<BBROSTER*>(roster)->SelectTab("Box");
      auto* list = Find<QListWidget>(roster, "BoxList");
      // An ASSERT inside the lambda leaves only the lambda; OnWindow then hides the window and the
      // clean-up below still runs.
      ASSERT_GT(list->count(), 100);
      platform::ActOnNextModal([&](QWidget* report) {
        // Read while the report is open, before it is printed and hidden.
        shown = reports::Report().TabbedBoxShown;
        Find<QAction>(report, "STATPRINT")->trigger();
        report->hide();
      });
      list->setCurrentRow(0);
      // The signal is emitted directly instead of sending mouse events, and the report opens and
      // closes inside this emit.
      emit list->itemDoubleClicked(list->item(0));
      roster->close();
    });
    // Closing the window does not destroy it. It is deleted here so that the roster opened later
    // for the trade does not meet this one.
    delete BBROSTER::Existing();
    // The printer is a local object installed by pointer, so it must be taken out before this
    // function returns.
    platform::InstallPrinter(nullptr);
    EXPECT_TRUE(shown) << "the box opens on its tabbed page";
    EXPECT_TRUE(test::ReadRaw(pdf).starts_with("%PDF-"));
  }

  void CheckTheRoll(const fs::path& old, const fs::path& next, const Snapshot& before,
                    const std::vector<store::PlayerRecord>& oldPlayers, const std::vector<store::ScheduleRecord>& oldGames,
                    const std::map<int, int>& wins, const std::set<int>& playoffTeams) {
    // The old league is as it was but for its marks in the rules.
    const Snapshot after = TakeSnapshot(old);
    // The two loops work in opposite directions: this one finds changed files, with at() throwing
    // for one that has vanished, and the next finds files that were added. The rules file is left
    // out because the roll writes its mark there.
    for (const auto& [name, bytes] : before) {
      if (name != store::kRulesFile) {
        EXPECT_TRUE(after.at(name) == bytes) << name;
      }
    }
    for (const auto& entry : after) EXPECT_TRUE(before.contains(entry.first)) << entry.first << " is new";
    auto oldRules = store::RecordFile(old / store::kRulesFile, store::kRulesRecordLength).Read<store::LeagueRulesRecord>(1);
    EXPECT_EQ(LegacyRolledMark(oldRules), 123);
    const auto rules = store::RecordFile(next / store::kRulesFile, store::kRulesRecordLength).Read<store::LeagueRulesRecord>(1);
    EXPECT_EQ(rules.LegacySeasonNumber, 2);

    // Both text reports name the new league.
    const std::string retirements = test::ReadRaw(next / "Retirements.txt");
    const std::string rookieText = test::ReadRaw(next / "Rookies.txt");
    // The rest of the first line of both reports: the fixed clock's date, the new folder with a
    // slash added, and a CR LF line end.
    const std::string named = " 01-15-2026 " + next.string() + "/\r\n";
    EXPECT_TRUE(retirements.starts_with("Retirements:" + named)) << retirements.substr(0, 120);
    EXPECT_TRUE(rookieText.starts_with("Rookies:" + named)) << rookieText.substr(0, 120);

    // Each rostered player is a year older, or retired to team 0 and listed.
    const std::vector<store::PlayerRecord> players = Players(next);
    // Old and new records are compared by position, so the new file may be longer than the old one
    // but not shorter.
    ASSERT_GE(players.size(), oldPlayers.size());
    int aged = 0;
    int retired = 0;
    for (std::size_t n = 0; n < oldPlayers.size(); ++n) {
      const store::PlayerRecord& was = oldPlayers[n];
      const store::PlayerRecord& is = players[n];
      // Passed over are records without a team or a last name, and those already marked "R" before
      // the roll: with that mark there from the start, it could not show below that the record was
      // given to a rookie.
      if (was.Team == 0 || was.LastName.Str().empty() || was.OriginalTeam.Str() == "R") continue;
      // A retired player's record may have gone to a rookie since.
      if (is.Team == 0 || is.OriginalTeam.Str() == "R") {
        ++retired;
        // The player is looked for under his old name, as "Last,First", since the record may by
        // now hold someone else.
        EXPECT_NE(retirements.find(was.LastName.Str() + "," + was.FirstName.Str()), std::string::npos) << n + 1;
      } else {
        ++aged;
        EXPECT_EQ(is.Age, was.Age + 1) << n + 1;
        EXPECT_EQ(is.Season, was.Season + 1) << n + 1;
      }
      // Replay statistics start again.
      EXPECT_EQ(is.BattingExtra[2].G + is.Pitching[2].G, 0) << n + 1;
      EXPECT_EQ(is.Batting(2, 1).AB + is.Batting(2, 2).AB, 0) << n + 1;
    }
    // These floors keep the loop from passing when it skipped nearly every record.
    EXPECT_GT(aged, 300);
    EXPECT_GT(retired, 0);

    // Real rookies of 2020 in the pool and in "Rookies.txt".
    int rookies = 0;
    for (const store::PlayerRecord& p : players) {
      // The roll's rookies are the free agents marked "R"; other free agents are passed over.
      if (p.Team != store::kFreeAgentTeam || p.OriginalTeam.Str() != "R") continue;
      ++rookies;
      EXPECT_EQ(p.Season, 2020);
      EXPECT_NE(rookieText.find(p.LastName.Str()), std::string::npos) << p.LastName.Str();
    }
    EXPECT_GE(rookies, 160);

    // Results start again; the schedule is all unplayed and shuffled.
    store::LoadLeagueTeams();
    for (int t : LeagueTeams()) {
      EXPECT_EQ(store::Teams(t).Wins + store::Teams(t).Losses, 0) << t;
    }
    const std::vector<store::ScheduleRecord> games = LoadedGames();
    // Games are compared by index below, which needs schedules of equal length.
    ASSERT_EQ(games.size(), oldGames.size());
    int moved = 0;
    for (std::size_t n = 0; n < games.size(); ++n) {
      // An entry without a visiting team holds no game.
      if (games[n].VisitorTeam == 0) continue;
      EXPECT_TRUE(store::HasStatus(games[n], 'U')) << n + 1;
      // Adds 1 when either side of the game differs from the old schedule. More than half of all
      // entries must differ: with 2000 entries, at least 1001.
      moved += games[n].VisitorTeam != oldGames[n].VisitorTeam || games[n].HomeTeam != oldGames[n].HomeTeam;
    }
    EXPECT_GT(moved, static_cast<int>(games.size()) / 2);

    // Ten rounds by wins, fewest first, the playoff teams after the rest.
    const auto log = store::RecordFile(next / store::kDraftLogFile, store::kDraftLogRecordLength).Read<store::DraftLogRecord>(1);
    EXPECT_EQ(log.Rounds, kRounds);
    // `wins` has one entry for each team in the league, so its size is the number of picks in a
    // round.
    const int teams = static_cast<int>(wins.size());
    for (int round = 1; round <= kRounds; ++round) {
      // A set drops repeats, so a size equal to the number of positions means that every pick in
      // the round belongs to a different team, and none to team 0.
      std::set<int> drafting;
      for (int position = 1; position <= teams; ++position) drafting.insert(log.DraftOrder(round, position));
      EXPECT_EQ(static_cast<int>(drafting.size()), teams) << round;
      EXPECT_FALSE(drafting.contains(0)) << round;
    }
    // Neighbouring picks of round one are compared. After a playoff team the next must be one too,
    // which puts all of them at the end. Among the others wins may not fall: 60, 65, 65 passes,
    // 65, 60 does not. The order of the playoff teams among themselves is not checked.
    for (int position = 1; position < teams; ++position) {
      const int a = log.DraftOrder(1, position);
      const int b = log.DraftOrder(1, position + 1);
      const bool aPlayoff = playoffTeams.contains(a);
      const bool bPlayoff = playoffTeams.contains(b);
      EXPECT_TRUE(!aPlayoff || bPlayoff) << "pick " << position;
      if (aPlayoff == bPlayoff && !aPlayoff) {
        EXPECT_LE(wins.at(a), wins.at(b)) << "pick " << position;
      }
    }
  }

  // Every pick made, each drafted player on his team.
  static void CheckTheDraft() {
    // Reads the log again before the league's draft tables are compared with the players' records.
    store::ReadDraftLog();
    const store::LeagueTables& league = store::League();
    const int teams = static_cast<int>(LeagueTeams().size());
    std::set<int> drafted;
    for (int round = 1; round <= kRounds; ++round) {
      for (int position = 1; position <= teams; ++position) {
        const int player = league.DraftPrefs.DraftPicks(round, position);
        // Player numbers start at 1, so 0 here would be a pick not made, and it must not reach
        // ReadPlayer.
        ASSERT_GT(player, 0) << round << "/" << position;
        drafted.insert(player);
        EXPECT_EQ(store::ReadPlayer(player).Team, league.DraftLog.DraftOrder(round, position));
      }
    }
    // The set holds each player once, so a full count also proves that nobody was drafted twice.
    EXPECT_EQ(static_cast<int>(drafted.size()), kRounds * teams);
  }

  // The first team's second listed player traded to the next city listed.
  void Trade() {
    store::Cursor().CurrentTeam = LeagueTeams().front();
    int receiving = 0;
    std::string moved;
    OnWindow("BBROSTER", [] { OpenBBROSTER(); }, [&](QWidget* window) {
      auto* roster = static_cast<BBROSTER*>(window);
      auto* grid = Find<QTableView>(window, "RosterGrid");
      roster->SelectTab("Batters");
      ASSERT_GT(grid->model()->rowCount(), 3);
      grid->setCurrentIndex(grid->model()->index(1, 2));
      // The grid's row is turned into a roster slot by the model, as the rows need not follow the
      // order of the slots.
      const int slot = roster->GridModel().SlotAt(1);
      const store::PlayerRecord& player = store::Sides().SidePlayers(1, slot);
      // The name is copied before the trade, because `player` refers to the shared side tables; it
      // is what finds him again in the player file.
      moved = player.LastName.Str() + "," + player.FirstName.Str();
      dialogs_.yesNoAnswers = {true, false};
      OnWindow("BBTRADEPLAYER", [&] { window->findChild<QAction*>("TRADEPLAYER")->trigger(); }, [&](QWidget* trade) {
        auto* teams = Find<QListWidget>(trade, "TEAMlist");
        ASSERT_GT(teams->count(), 1);
        for (int t : LeagueTeams()) {
          // The list shows only city names, so the team number is found by comparing row 1 with
          // the city of each league team other than the current one.
          if (t != store::Cursor().CurrentTeam && teams->item(1)->text() == QString::fromStdString(store::Teams(t).City.Str())) {
            receiving = t;
          }
        }
        teams->setCurrentRow(1);
        Find<QPushButton>(trade, "TradeCommand")->click();
      });
      window->close();
    });
    delete BBROSTER::Existing();
    // Still 0 if no league team matched the listed city; the counts below would then mean nothing.
    ASSERT_NE(receiving, 0);
    // He plays for the receiving team; a record he leaves behind keeps his
    // lines for his old team (its number + 100).
    std::map<int, int> teams;
    // Counts the records that carry his name by team. A team missing from the map reads as 0, so
    // his old team passes when no record of him is left under its own number.
    for (const store::PlayerRecord& p : Players(store::Folders().LeagueFolder)) {
      if (p.LastName.Str() + "," + p.FirstName.Str() == moved) ++teams[p.Team];
    }
    EXPECT_EQ(teams[receiving], 1) << moved;
    EXPECT_EQ(teams[LeagueTeams().front()], 0) << moved;
  }

  // Both years run on the same fixed date, which the roll writes into its text reports.
  const test::FixedClock clock_{2026, 1, 15};
};

TEST_F(LegacySeasonCycleTest, AYearPlayedRolledDraftedAndTradedTwiceLeavesTheSameFiles) {
  // The two PDFs are kept beside each other under different names; the comparison covers only the
  // two league folders.
  const Run first = PlayTheYear(folder_.Path() / "box1.pdf");
  const Run second = PlayTheYear(folder_.Path() / "box2.pdf");
  for (const auto& [label, a, b] : {std::tuple{"old", &first.Old, &second.Old}, std::tuple{"new", &first.New, &second.New}}) {
    ASSERT_FALSE(a->empty()) << label;
    // Equal sizes, together with every name of `a` being found in `b`, mean that both runs left
    // exactly the same set of files.
    EXPECT_EQ(a->size(), b->size()) << label;
    for (const auto& [name, digest] : *a) {
      const auto other = b->find(name);
      ASSERT_NE(other, b->end()) << label << " " << name;
      EXPECT_TRUE(other->second == digest) << label << " league's " << name << " differs";
    }
  }
}

}  // namespace
}  // namespace zephra::teams
