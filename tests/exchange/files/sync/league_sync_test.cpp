/*
 * The tests run SynchronizeLeague on copies of the demo league and check what it leaves in the
 * league tables, the box files and the playoff bracket. Nearly all of that state is global:
 * opening a copy makes store::League() and store::Folders() refer to it, so each result has to be
 * read before the next copy is opened. A test opens a copy, plays its first scheduled games, may
 * pass them between copies through Export and Import, and then synchronises. The tests on refusal
 * and on a failing disk compare the season lines before and after, to show that nothing was reset.
 */
#include "exchange/files/sync/league_sync.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exchange/files/exchange_files_state.h"
#include "exchange/files/export/export_marks.h"
#include "exchange/files/export/game_export.h"
#include "exchange/files/import/game_import.h"
#include "postgame/box_file/box_file_io.h"
#include "store/league/league_players.h"
#include "store/league/league_tables.h"
#include "store/league/schedule/game_scores.h"
#include "store/league/schedule/playoffs.h"
#include "store/league/schedule/schedule.h"
#include "store/league/teams/league_teams.h"
#include "store/setup/folders_state.h"
#include "store/setup/setup_state.h"
#include "support/files/games_league_copy.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"
#include "support/files/failing_disk.h"
#include "support/league_lines.h"
#include "support/files/raw_file.h"

namespace zephra::exchange::files {
namespace {

namespace fs = std::filesystem;

constexpr std::uint64_t kSeed = 515;

class LeagueSyncTest : public test::DataTreeTest {
 protected:
  void OpenCopy(const fs::path& drive) { test::OpenDemoLeagueForItsGames(drive); }

  // The first scheduled games played between computer managers.
  void PlayFirstGames(int count) {
    // A failed assertion returns from this helper only. The games are then not played, but the
    // calling test carries on, which is why some tests assert the game count again.
    ASSERT_EQ(test::MarkFirstScheduledGames(count), count);
    test::PlayMarkedGames(kSeed);
  }

  // The played games of the dates chosen, exported to a file of the outbox.
  fs::path Export(const std::string& name, bool (*take)(int date)) {
    // The marks outlast an export, so without this the games of an earlier call would slip into
    // the next file.
    ClearExportMarks();
    for (int game = 1; game <= store::League().GameScoreCount; ++game) {
      const store::ScheduleRecord& g = store::League().GameScores[static_cast<std::size_t>(game - 1)].Game;
      // Month and day make one number that sorts by date within a year: 5 April gives 405, 12
      // October gives 1012. Marks go by game number, counted from 1, while GameScores counts from
      // 0.
      if (take(g.Month * 100 + g.Day)) SetExportMark(game, kChosen);
    }
    const fs::path outbox = folder_.Path() / "outbox";
    fs::create_directories(outbox);
    EXPECT_GT(ExportGames(LeagueFolder(), talk_, outbox, name).Written, 0);
    return outbox / (name + ".BBX");
  }

  int Import(const fs::path& file) {
    const fs::path files[] = {file};
    return ImportGames(LeagueFolder(), talk_, files).Imported;
  }

  // The dates stand in posted order, unsorted, so a caller can tell from them whether the games
  // are numbered by date.
  static std::vector<int> PlayedDates() {
    std::vector<int> dates;
    for (int n = 1; n <= store::League().GameScoreCount; ++n) {
      const store::ScheduleRecord& g = store::League().GameScores[static_cast<std::size_t>(n - 1)].Game;
      dates.push_back(g.Month * 100 + g.Day);
    }
    return dates;
  }
};

// Export takes a plain function pointer, and a lambda that captures cannot become one. The split
// date therefore lives outside the test, where the lambdas can read it without a capture.
int gSplitDate = 0;

TEST_F(LeagueSyncTest, GamesImportedOutOfDateOrderArePostedAgainInDateOrder) {
  OpenCopy(drive_ / "a");
  PlayFirstGames(24);
  const std::vector<int> dates = PlayedDates();
  ASSERT_GE(dates.size(), 24u);
  gSplitDate = dates.back();
  // With a single date every game would satisfy the late filter and the early file would have
  // nothing to hold.
  ASSERT_LT(dates.front(), gSplitDate) << "the games span one day only";
  const fs::path all = Export("all", [](int) { return true; });
  // The two filters split the games without gap or overlap: a game on the split date itself goes
  // to the late file. The sum of both imports can therefore be checked against the full count.
  const fs::path late = Export("late", [](int date) { return date >= gSplitDate; });
  const fs::path early = Export("early", [](int date) { return date < gSplitDate; });

  // The league of another member: the later games arrived first.
  OpenCopy(drive_ / "b");
  const int lateGames = Import(late);
  const int earlyGames = Import(early);
  ASSERT_EQ(lateGames + earlyGames, static_cast<int>(dates.size()));
  // This confirms the starting point: the first posted game comes from the late file and the last
  // from the early one, so the order really is wrong before synchronising.
  ASSERT_GT(PlayedDates().front(), PlayedDates().back());
  // Another member's export lying in the program folder is left alone.
  const fs::path other = store::Folders().ProgramFolder / "Other.BBX";
  test::WriteRaw(other, test::ReadRaw(all));
  // Messages from the exports and imports are dropped, so that the last one read below comes from
  // the synchronisation.
  talk_.Said.clear();
  std::vector<std::string> steps;
  EXPECT_EQ(SynchronizeLeague(LeagueFolder(), talk_, {[&steps](const std::string& text) { steps.push_back(text); }}),
            SyncOutcome::Complete);
  EXPECT_EQ(steps, (std::vector<std::string>{"Exporting games...", "Reseting statistics...", "Importing games...",
                                             ""}));
  ASSERT_FALSE(talk_.Said.empty());
  EXPECT_EQ(talk_.Said.back().Text, "Synchronize complete!");
  EXPECT_FALSE(fs::exists(SyncFilePath()));
  EXPECT_EQ(test::ReadRaw(other), test::ReadRaw(all));
  // Two failed reads could compare equal as empty strings; this rules that out.
  EXPECT_FALSE(test::ReadRaw(other).empty());
  const std::vector<int> synced = PlayedDates();
  ASSERT_EQ(synced.size(), dates.size());
  // Equal neighbours pass, since several games share a date.
  EXPECT_TRUE(std::ranges::is_sorted(synced));
  for (int n = 1; n <= static_cast<int>(synced.size()); ++n) {
    postgame::BoxScoreState box;
    ASSERT_TRUE(postgame::ReadBoxFile(store::Folders().LeagueFolder / ("BOX" + std::to_string(n) + ".BOX"), box));
    // A box file is tied to its game by number alone, so BOXn must carry the date of the nth
    // posted game. Renumbering the games without their boxes would fail here.
    EXPECT_EQ(box.CurrentBoxScore.Header.Month * 100 + box.CurrentBoxScore.Header.Day, synced[static_cast<std::size_t>(n - 1)])
        << "BOX" << n;
  }
  // The lines describe the league now open, so they are kept before copy c replaces it.
  const std::string afterSync = test::LeagueSeasonLines();

  // The same games imported in date order into a fresh copy.
  OpenCopy(drive_ / "c");
  // This copy is never synchronised. It supplies the expected result: posting in date order from
  // the start must give the same season as posting out of order and synchronising afterwards.
  ASSERT_EQ(Import(all), static_cast<int>(dates.size()));
  EXPECT_EQ(test::LeagueSeasonLines(), afterSync);
}

TEST_F(LeagueSyncTest, ASynchronisedLeagueKeepsItsPlayoffSeriesAsTheyWere) {
  OpenCopy(drive_);
  PlayFirstGames(3);
  store::LeagueTables& league = store::League();
  ASSERT_GE(league.GameScoreCount, 3);
  // Games 2 and 3 become playoff games of a series of their teams.
  store::PlayoffsRecord& bracket = league.Playoffs[1];
  // GameScores counts from 0, so index 1 is game 2, whose box file is BOX2.
  const store::ScheduleRecord& second = league.GameScores[1].Game;
  bracket.SeriesTeamA[3] = second.VisitorTeam;
  bracket.SeriesTeamB[3] = second.HomeTeam;
  bracket.RoundWins[1] = 4;
  // Runs[1] belongs to the visitors and Runs[2] to the home team. A score of 3 to 5 picks the home
  // team, and the win goes to SeriesWinsB, because the home team was entered as team B.
  const int winner = second.Runs[2] > second.Runs[1] ? second.HomeTeam : second.VisitorTeam;
  (winner == second.VisitorTeam ? bracket.SeriesWinsA[3] : bracket.SeriesWinsB[3]) = 1;
  const int entry = store::GameEntry(3, 1);
  bracket.GameResults[entry] = store::Teams(second.VisitorTeam).City.Str() + " " + std::to_string(second.Runs[1]) +
                               " " + store::Teams(second.HomeTeam).City.Str() + " " + std::to_string(second.Runs[2]);
  bracket.GameBoxFiles[entry] = "BOX2";
  bracket.PlayedMonth[entry] = second.Month;
  bracket.PlayedDay[entry] = second.Day;
  store::SavePlayoffs();
  postgame::BoxScoreState box;
  const fs::path box2 = store::Folders().LeagueFolder / "BOX2.BOX";
  ASSERT_TRUE(postgame::ReadBoxFile(box2, box));
  // The box needs the playoff flag as well as the bracket entry, since the games pass through
  // their box files when they are exported and imported again.
  box.CurrentBoxScore.PlayoffGame = "Y";
  postgame::WriteBoxFile(box2, box);
  // This has to be a copy. The names bracket and after both refer to league.Playoffs[1], so a
  // reference would compare the record with itself.
  const store::PlayoffsRecord before = bracket;

  ASSERT_EQ(SynchronizeLeague(LeagueFolder(), talk_), SyncOutcome::Complete);
  // Reading the bracket again makes the checks see what was saved rather than what was left in
  // memory.
  store::LoadPlayoffs();
  const store::PlayoffsRecord& after = league.Playoffs[1];
  EXPECT_EQ(after.SeriesTeamA[3], before.SeriesTeamA[3]);
  EXPECT_EQ(after.SeriesTeamB[3], before.SeriesTeamB[3]);
  EXPECT_EQ(after.SeriesWinsA[3], before.SeriesWinsA[3]);
  EXPECT_EQ(after.SeriesWinsB[3], before.SeriesWinsB[3]);
  EXPECT_EQ(after.GameResults[entry], before.GameResults[entry]);
  EXPECT_EQ(after.GameResults[store::GameEntry(3, 2)].Str(), "");
  // The series' game names the box under its new number.
  int renumbered = 0;
  // The game may have moved to another number in date order, so it is searched for by its playoff
  // mark. Zero means that none was found.
  for (int n = 1; n <= league.GameScoreCount; ++n) {
    if (store::IsPlayoffGame(league.GameScores[static_cast<std::size_t>(n - 1)])) renumbered = n;
  }
  ASSERT_GT(renumbered, 0);
  EXPECT_EQ(after.GameBoxFiles[entry].Str(), "BOX" + std::to_string(renumbered));
}

TEST_F(LeagueSyncTest, GamesWithoutABoxAreDroppedOnlyWhenTheUserAgrees) {
  OpenCopy(drive_);
  PlayFirstGames(3);
  fs::remove(store::Folders().LeagueFolder / "BOX2.BOX");
  const std::string before = test::LeagueSeasonLines();
  talk_.Said.clear();
  // The answers are queued before the call: false refuses to go on without the missing box, and
  // the second run below answers true.
  talk_.Answers = {false};
  EXPECT_EQ(SynchronizeLeague(LeagueFolder(), talk_), SyncOutcome::Declined);
  EXPECT_EQ(test::LeagueSeasonLines(), before);
  EXPECT_EQ(store::League().GameScoreCount, 3);
  EXPECT_FALSE(fs::exists(SyncFilePath()));
  ASSERT_FALSE(talk_.Said.empty());
  EXPECT_EQ(talk_.Said[0].Title, "Games Missing Box Files Not Exported!");

  talk_.Answers = {true};
  EXPECT_EQ(SynchronizeLeague(LeagueFolder(), talk_), SyncOutcome::Complete);
  // The count is read back from the league's files: of three games, the one without a box is gone.
  store::LoadGameScores();
  EXPECT_EQ(store::League().GameScoreCount, 2);
}

}  // namespace
}  // namespace zephra::exchange::files

namespace zephra::exchange::files {
namespace {

TEST_F(LeagueSyncTest, TheBusyPointerRunsFromTheFirstTextAndIsGoneBeforeTheClosingMessage) {
  OpenCopy(drive_);
  PlayFirstGames(3);
  talk_.Said.clear();
  std::vector<std::string> steps;
  SyncHooks hooks;
  // Both hooks add to one list, which records how texts and pointer changes interleave. Separate
  // lists would lose that order.
  hooks.Progress = [&steps](const std::string& text) { steps.push_back(text); };
  hooks.Busy = [&](bool on) {
    steps.push_back(on ? "busy" : "ordinary pointer");
    // Checked at both pointer changes, so the closing message can only come after the pointer is
    // back to normal.
    EXPECT_TRUE(talk_.Said.empty()) << "the pointer changed after a message";
  };
  ASSERT_EQ(SynchronizeLeague(LeagueFolder(), talk_, hooks), SyncOutcome::Complete);
  EXPECT_EQ(steps, (std::vector<std::string>{"Exporting games...", "busy", "Reseting statistics...",
                                             "Importing games...", "", "ordinary pointer"}));
  ASSERT_EQ(talk_.Said.size(), 1u);
  EXPECT_EQ(talk_.Said.back().Text, "Synchronize complete!");
  EXPECT_EQ(talk_.Said.back().Title, "Synchronize complete!");
}

TEST_F(LeagueSyncTest, AnExportThatCannotBeWrittenResetsNothing) {
  OpenCopy(drive_);
  PlayFirstGames(3);
  const std::string before = test::LeagueSeasonLines();
  // The outcome is declared outside the block so that the failing disk is gone before the checks
  // read files. It starts as Complete, a value the check below rejects.
  SyncOutcome outcome = SyncOutcome::Complete;
  {
    test::FailingDisk disk(1, test::FailingDisk::Mode::Full);
    outcome = SynchronizeLeague(LeagueFolder(), talk_);
  }
  EXPECT_EQ(outcome, SyncOutcome::ExportFailed);
  EXPECT_EQ(test::LeagueSeasonLines(), before);
  store::LoadGameScores();
  EXPECT_EQ(store::League().GameScoreCount, 3);
  // The last box is still there, so the games can still be read after the failed export.
  EXPECT_TRUE(fs::exists(store::Folders().LeagueFolder / "BOX3.BOX"));
  EXPECT_FALSE(fs::exists(SyncFilePath()));
}

}  // namespace
}  // namespace zephra::exchange::files
