/*
 * Builds box scores for games of the demo league's schedule, joins them into .BBX files and
 * imports these into that league. `BoxOf` makes a box, `WriteExport` turns boxes into a file in
 * the inbox, and `ImportGames` posts them; the tests then look at the score table, the schedule,
 * the written box files, the messages and whether the export file is still there. A game that is
 * imported gets the next game number, while a refused one must leave no trace in the league.
 * Further tests cover a full disk, playoff games and files cut short.
 */
#include "exchange/files/import/game_import.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exchange/files/export/game_export.h"
#include "exchange/files/import/exported_game_reader.h"
#include "postgame/box_file/box_file_io.h"
#include "postgame/state.h"
#include "store/files/file_layer.h"
#include "store/league/league_tables.h"
#include "store/league/schedule/playoffs.h"
#include "store/league/schedule/schedule.h"
#include "store/league/teams/league_teams.h"
#include "store/setup/folders_state.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"
#include "support/files/failing_disk.h"
#include "support/files/raw_file.h"

namespace zephra::exchange::files {
namespace {

namespace fs = std::filesystem;

// Export files of boxes built here for games of the demo league's schedule.
class GameImportTest : public test::DataTreeTest {
 protected:
  // The schedule must be loaded before a test calls `BoxOf` or `Unplayed`, since both read it from
  // memory.
  void SetUp() override {
    DataTreeTest::SetUp();
    test::OpenShippedDemoLeague(drive_);
    store::LoadSchedule();
    inbox_ = folder_.Path() / "inbox";
    fs::create_directories(inbox_);
  }

  // A box of scheduled game n, the visitors winning 3-1, no player entries.
  static postgame::BoxScoreState BoxOf(int n) {
    // `n` is used as a direct index into the schedule, whose games start at 1. Index 1 of the side
    // arrays is the visitors and index 2 the home team.
    const store::ScheduleRecord& e = store::League().Schedule[n];
    postgame::BoxScoreState box;
    postgame::BoxHeader& h = box.CurrentBoxScore.Header;
    h.SideTeam[1] = e.VisitorTeam;
    h.SideTeam[2] = e.HomeTeam;
    h.TeamRuns[1] = 3;
    h.TeamRuns[2] = 1;
    h.Month = e.Month;
    h.Day = e.Day;
    // Ties the box to its schedule entry; a game imported as a playoff game ends up with 0 here
    // instead.
    h.ScheduleGame = static_cast<std::int16_t>(n);
    // Both slots are nonzero so that the import takes the decisions as given; a 0 would be filled
    // in from the pitchers used.
    h.WinningPitcherSlot = 1;
    h.LosingPitcherSlot = 1;
    box.CurrentBoxScore.Game.Inning = 9;
    box.CurrentBoxScore.PlayoffGame = "N";
    box.CurrentBoxScore.Complete = 1;
    return box;
  }

  // The first unplayed scheduled games.
  static std::vector<int> Unplayed(int count) {
    // May return fewer games than asked for, or none, when the schedule runs out. Tests that index
    // several results therefore check the size first.
    std::vector<int> games;
    const store::LeagueTables& league = store::League();
    for (int n = 1; n <= league.ScheduleCount && static_cast<int>(games.size()) < count; ++n) {
      // Entries without a visiting team hold no game and are passed over.
      if (league.Schedule[n].VisitorTeam != 0 && store::HasStatus(league.Schedule[n], 'U')) games.push_back(n);
    }
    return games;
  }

  // Boxes are laid end to end without padding, so this relies on each box file filling its 180000
  // bytes: the second game then starts at 180000 and the third at 360000. The helper file one.BOX
  // is rewritten for each box and lies outside the inbox.
  fs::path WriteExport(const std::string& name, const std::vector<postgame::BoxScoreState>& boxes) {
    std::string bytes;
    for (const postgame::BoxScoreState& box : boxes) {
      const fs::path one = folder_.Path() / "one.BOX";
      postgame::WriteBoxFile(one, box);
      bytes += test::ReadRaw(one);
    }
    const fs::path file = inbox_ / name;
    test::WriteRaw(file, bytes);
    return file;
  }

  // `number` is the game's place in the score table, not its schedule number. With `before` games
  // posted, the first import is read back as `before + 1`.
  static postgame::BoxScoreState ReadImportedBox(int number) {
    postgame::BoxScoreState box;
    postgame::ReadBoxFile(store::Folders().LeagueFolder / ("BOX" + std::to_string(number) + ".BOX"), box);
    return box;
  }

  std::vector<std::string> TitlesShown() const {
    std::vector<std::string> titles;
    for (const auto& shown : talk_.Said) titles.push_back(shown.Title);
    return titles;
  }

  fs::path inbox_;
};

TEST_F(GameImportTest, NothingMarkedIsToldAndImportsNothing) {
  const ImportOutcome outcome = ImportGames(LeagueFolder(), talk_, {});
  EXPECT_FALSE(outcome.Processed);
  ASSERT_EQ(talk_.Said.size(), 1u);
  EXPECT_EQ(talk_.Said[0].Text, "There are no games marked for import!");
}

TEST_F(GameImportTest, AnAlreadyPlayedGameIsRefusedTheOthersImportedAndTheFileKept) {
  const std::vector<int> games = Unplayed(3);
  ASSERT_EQ(games.size(), 3u);
  const fs::path file = WriteExport("three.BBX", {BoxOf(games[0]), BoxOf(games[1]), BoxOf(games[2])});
  store::ScheduleRecord& second = store::League().Schedule[games[1]];
  // Only the middle game is made unimportable, to show that a refusal does not stop the games
  // after it.
  store::SetStatus(second, 'P');
  // No twin entry of that date and teams is left to take it.
  for (int n = 1; n <= store::League().ScheduleCount; ++n) {
    store::ScheduleRecord& e = store::League().Schedule[n];
    if (n != games[1] && e.Month == second.Month && e.Day == second.Day && e.VisitorTeam == second.VisitorTeam &&
        e.HomeTeam == second.HomeTeam) {
      store::SetStatus(e, 'P');
    }
  }
  const int before = store::League().GameScoreCount;
  const fs::path files[] = {file};
  const ImportOutcome outcome = ImportGames(LeagueFolder(), talk_, files);
  EXPECT_EQ(outcome.Imported, 2);
  EXPECT_EQ(outcome.Refused, 1);
  // One refused game is enough to keep the whole file, the two imported games included.
  EXPECT_TRUE(fs::exists(file));
  ASSERT_EQ(store::League().GameScoreCount, before + 2);
  EXPECT_TRUE(store::HasStatus(store::League().Schedule[games[0]], 'P'));
  EXPECT_TRUE(store::HasStatus(store::League().Schedule[games[2]], 'P'));
  // The refused game uses up no number: the third game of the file becomes `before + 2`, not
  // `before + 3`.
  EXPECT_EQ(store::League().Schedule[games[2]].BoxFile.Str(), "BOX" + std::to_string(before + 2));
  ASSERT_EQ(talk_.Said.size(), 1u);
  EXPECT_EQ(talk_.Said[0].Title, "Game Will Not Be Imported!");
  const std::string& text = talk_.Said[0].Text;
  // `rfind` with position 0 can match at the very start alone, so this checks the beginning of the
  // text.
  EXPECT_EQ(text.rfind("Game Already Played: ", 0), 0u) << text;
  EXPECT_NE(text.find("\rGame Results: "), std::string::npos) << text;
  EXPECT_EQ(ImportCompleteText(outcome), "Import Complete!\r2 games imported, 1 not imported.");
  // The imported games' box files carry their new numbers.
  EXPECT_EQ(ReadImportedBox(before + 1).CurrentBoxScore.Header.ScheduleGame, games[0]);
}

TEST_F(GameImportTest, AFileWhoseGamesAllImportIsDeleted) {
  const std::vector<int> games = Unplayed(1);
  const fs::path file = WriteExport("one.BBX", {BoxOf(games[0])});
  const fs::path other = inbox_ / "other.BBX";
  // Not passed to the import, so it must survive: deletion follows the list of files handed over,
  // not the contents of the folder.
  test::WriteRaw(other, "x");
  const fs::path files[] = {file};
  EXPECT_EQ(ImportGames(LeagueFolder(), talk_, files).Imported, 1);
  EXPECT_FALSE(fs::exists(file));
  EXPECT_TRUE(fs::exists(other));
}

TEST_F(GameImportTest, ABoxWithBadTeamsIsRefusedBeforeAnythingIsWritten) {
  const std::vector<int> games = Unplayed(1);
  postgame::BoxScoreState bad = BoxOf(games[0]);
  // Team 0 stands for no team, which makes the box unusable while the rest of it stays valid.
  bad.CurrentBoxScore.Header.SideTeam[2] = 0;
  const fs::path file = WriteExport("bad.BBX", {bad});
  const int before = store::League().GameScoreCount;
  // A news file that does not exist counts as 0 bytes, so the comparison below also holds when
  // there was none before and none after.
  const auto newsSize = store::Files().FileSize(store::Folders().LeagueFolder / "BBnews").value_or(0);
  const fs::path files[] = {file};
  const ImportOutcome outcome = ImportGames(LeagueFolder(), talk_, files);
  EXPECT_EQ(outcome.Refused, 1);
  EXPECT_EQ(store::League().GameScoreCount, before);
  EXPECT_TRUE(store::HasStatus(store::League().Schedule[games[0]], 'U'));
  // The number that the game would have received must have no box file either.
  EXPECT_FALSE(fs::exists(store::Folders().LeagueFolder / ("BOX" + std::to_string(before + 1) + ".BOX")));
  EXPECT_EQ(store::Files().FileSize(store::Folders().LeagueFolder / "BBnews").value_or(0), newsSize);
  EXPECT_TRUE(fs::exists(file));
  EXPECT_EQ(TitlesShown(), std::vector<std::string>{"Game Will Not Be Imported!"});
}

TEST_F(GameImportTest, AFullDiskLeavesTheLeagueAsItWasAndKeepsTheFile) {
  const std::vector<int> games = Unplayed(2);
  const fs::path file = WriteExport("two.BBX", {BoxOf(games[0]), BoxOf(games[1])});
  const fs::path league = store::Folders().LeagueFolder;
  // Whole contents are kept, not just sizes, so that a write which left the length unchanged would
  // show too.
  const std::string scores = test::ReadRaw(league / "BBSCORES");
  const std::string news = test::ReadRaw(league / "BBnews");
  const int before = store::League().GameScoreCount;
  // Declared outside the block because the failing disk must be gone before the files are read and
  // the schedule is reloaded, while the outcome is still needed.
  ImportOutcome outcome;
  {
    test::FailingDisk disk(1, test::FailingDisk::Mode::Full);
    const fs::path files[] = {file};
    outcome = ImportGames(LeagueFolder(), talk_, files);
  }
  EXPECT_TRUE(outcome.Failed);
  EXPECT_TRUE(fs::exists(file));
  EXPECT_EQ(outcome.Kept, std::vector<fs::path>{file});
  EXPECT_EQ(test::ReadRaw(league / "BBSCORES"), scores);
  EXPECT_EQ(test::ReadRaw(league / "BBnews"), news);
  EXPECT_FALSE(fs::exists(league / ("BOX" + std::to_string(before + 1) + ".BOX")));
  EXPECT_EQ(store::League().GameScoreCount, before);
  EXPECT_TRUE(store::HasStatus(store::League().Schedule[games[0]], 'U'));
  // Until here the status came from memory. Loading the schedule again shows that the entry on
  // disk was left unplayed as well.
  store::LoadSchedule();
  EXPECT_TRUE(store::HasStatus(store::League().Schedule[games[0]], 'U'));
}

TEST_F(GameImportTest, TheDefenceMarkerIsSetForBoxesSavedFromDecember2019) {
  const std::vector<int> games = Unplayed(2);
  postgame::BoxScoreState december = BoxOf(games[0]);
  december.CurrentBoxScore.Header.SavedDate = "12-01-2019";
  postgame::BoxScoreState november = BoxOf(games[1]);
  november.CurrentBoxScore.Header.SavedDate = "11-30-2019";
  // A preset value tells the two outcomes apart: the box saved on November 30 keeps its 7, while
  // the one saved on December 1 gets 123.
  november.CurrentBoxScore.DefenceMarker = 7;
  const int before = store::League().GameScoreCount;
  const fs::path files[] = {WriteExport("dates.BBX", {december, november})};
  ASSERT_EQ(ImportGames(LeagueFolder(), talk_, files).Imported, 2);
  EXPECT_EQ(ReadImportedBox(before + 1).CurrentBoxScore.DefenceMarker, 123);
  EXPECT_EQ(ReadImportedBox(before + 2).CurrentBoxScore.DefenceMarker, 7);
}

TEST_F(GameImportTest, AMissingDecisionTakesItsSidesFirstPitcherAndAValidOneStays) {
  const std::vector<int> games = Unplayed(1);
  postgame::BoxScoreState box = BoxOf(games[0]);
  // Slot 0 means that no decision was recorded. The visitors won 3-1, so the winner is taken from
  // side 1.
  box.CurrentBoxScore.Header.WinningPitcherSlot = 0;
  box.CurrentBoxScore.Header.LosingPitcherSlot = 4;
  // Two different values show which entry was used: the result must be 7 and not 9.
  box.CurrentBoxScore.Game.PitchersUsed(1, 1) = 7;
  box.CurrentBoxScore.Game.PitchersUsed(1, 2) = 9;
  const int before = store::League().GameScoreCount;
  const fs::path files[] = {WriteExport("decisions.BBX", {box})};
  ASSERT_EQ(ImportGames(LeagueFolder(), talk_, files).Imported, 1);
  // Binding the reference to a part of the returned box keeps the whole temporary alive until the
  // end of the test.
  const postgame::BoxHeader& h = ReadImportedBox(before + 1).CurrentBoxScore.Header;
  EXPECT_EQ(h.WinningPitcherSlot, 7);
  // A nonzero slot stays as it was, although 4 is not among the pitchers set above.
  EXPECT_EQ(h.LosingPitcherSlot, 4);
}

TEST_F(GameImportTest, AGameOnOrAfterTheFirstPlayoffDateIsAPlayoffGameWithNoScheduleEntry) {
  const std::vector<int> games = Unplayed(1);
  store::LeagueTables& league = store::League();
  postgame::BoxScoreState box = BoxOf(games[0]);
  const int visitors = box.CurrentBoxScore.Header.SideTeam[1];
  const int home = box.CurrentBoxScore.Header.SideTeam[2];
  // The playoffs under way: a series of the two teams with a win, its game
  // of October 3 played.
  store::PlayoffsRecord& bracket = league.Playoffs[1];
  // The visitors are put in as the series' first team with three wins of the four that the round
  // asks for, so one more win by them decides it.
  bracket.SeriesTeamA[5] = static_cast<std::int16_t>(visitors);
  bracket.SeriesTeamB[5] = static_cast<std::int16_t>(home);
  bracket.SeriesWinsA[5] = 3;
  bracket.RoundWins[1] = 4;
  // Saved so that the bracket in the league folder agrees with the one in memory before the import
  // works on it.
  store::SavePlayoffs();
  postgame::BoxScoreState first = BoxOf(games[0]);
  first.CurrentBoxScore.PlayoffGame = "Y";
  first.CurrentBoxScore.Header.Month = 10;
  first.CurrentBoxScore.Header.Day = 3;
  const fs::path firstFile[] = {WriteExport("first.BBX", {first})};
  ASSERT_EQ(ImportGames(LeagueFolder(), talk_, firstFile).Imported, 1);
  // That game was the fourth win of the series' first team: it moves on.
  EXPECT_EQ(league.Playoffs[1].SeriesTeamA[11], visitors);
  EXPECT_EQ(league.Playoffs[1].SeriesWinsA[5], 4);
  // Three wins came before this game, so it is game 4 of series 5, and its entry takes the name of
  // the box just imported.
  EXPECT_EQ(league.Playoffs[1].GameBoxFiles[store::GameEntry(5, 4)].Str(),
            "BOX" + std::to_string(league.GameScoreCount));

  // This box still says "N" for a playoff game and still carries its schedule number. October 5
  // lies after the playoff game of October 3, and the date alone must turn it into a playoff game.
  box.CurrentBoxScore.Header.Month = 10;
  box.CurrentBoxScore.Header.Day = 5;
  const int before = league.GameScoreCount;
  const fs::path files[] = {WriteExport("late.BBX", {box})};
  ASSERT_EQ(ImportGames(LeagueFolder(), talk_, files).Imported, 1);
  ASSERT_EQ(league.GameScoreCount, before + 1);
  EXPECT_EQ(league.GameScores[static_cast<std::size_t>(before)].Game.PlayoffMark.Str(), "P");
  const postgame::BoxScoreRecord imported = ReadImportedBox(before + 1).CurrentBoxScore;
  EXPECT_EQ(imported.PlayoffGame.Str(), "Y");
  EXPECT_EQ(imported.Header.ScheduleGame, 0);
  // The regular-season entry that the box named is left unplayed, since a playoff game does not
  // use it up.
  EXPECT_TRUE(store::HasStatus(league.Schedule[games[0]], 'U'));
}

// An export file cut in the middle of its last game: the games before it
// import, the cut one is refused by name before anything of it is written,
// and it counts among those not imported.
TEST_F(GameImportTest, AGameCutShortIsRefusedByNameAndTheGamesBeforeItImport) {
  const std::vector<int> games = Unplayed(3);
  ASSERT_EQ(games.size(), 3u);
  const fs::path file = WriteExport("cut.BBX", {BoxOf(games[0]), BoxOf(games[1]), BoxOf(games[2])});
  // Half of the third game's 180,000 bytes: three whole records of it.
  std::string bytes = test::ReadRaw(file);
  // Two whole games and half of the third: 360000 + 90000 = 450000 bytes.
  bytes.resize(2 * kExportGameLength + kExportGameLength / 2);
  test::WriteRaw(file, bytes);
  // The cut game still counts, so the import comes to it and can refuse it instead of passing over
  // it in silence.
  ASSERT_EQ(ExportedGameCount(file), 3);
  const int before = store::League().GameScoreCount;
  const fs::path files[] = {file};
  const ImportOutcome outcome = ImportGames(LeagueFolder(), talk_, files);
  EXPECT_EQ(outcome.Imported, 2);
  EXPECT_EQ(outcome.Refused, 1);
  EXPECT_EQ(ImportCompleteText(outcome), "Import Complete!\r2 games imported, 1 not imported.");
  EXPECT_EQ(store::League().GameScoreCount, before + 2);
  EXPECT_TRUE(store::HasStatus(store::League().Schedule[games[1]], 'P'));
  EXPECT_FALSE(store::HasStatus(store::League().Schedule[games[2]], 'P'));
  EXPECT_FALSE(fs::exists(store::Folders().LeagueFolder / ("BOX" + std::to_string(before + 3) + ".BOX")));
  ASSERT_EQ(talk_.Said.size(), 1u);
  EXPECT_EQ(talk_.Said[0].Title, "Game Will Not Be Imported!");
  // The part that is there includes the box header, so the message can give date and teams. The
  // next test cuts earlier, and there the text names just the game's place in the file.
  const store::ScheduleRecord& cut = store::League().Schedule[games[2]];
  EXPECT_EQ(talk_.Said[0].Text, "Game 3 of cut.BBX (" + std::to_string(cut.Month) + "/" + std::to_string(cut.Day) +
                                        ", " + store::Teams(cut.VisitorTeam).City.Str() + " at " +
                                        store::Teams(cut.HomeTeam).City.Str() +
                                        ") is cut short: the file holds 90000 of its 180000 bytes. It is not imported.");
  // Shows that the test for a whole game goes by each game's own bytes: the cut in game 3 does not
  // spoil game 2.
  EXPECT_TRUE(ExportedGameWhole(file, 2));
  EXPECT_FALSE(ExportedGameWhole(file, 3));
  // Kept with its refused game, as a file with any game refused is.
  EXPECT_TRUE(fs::exists(file));
}

// Files whose length is no whole number of games, as a copy stopped part
// way leaves them: a game cut anywhere, within its first tenth too, is
// named; a file holding no game is called so; each file is kept and nothing
// of what it does not hold whole is posted.
TEST_F(GameImportTest, ACutOrEmptyFileIsNamedAndKept) {
  const std::vector<int> games = Unplayed(2);
  ASSERT_EQ(games.size(), 2u);
  // Serves as a store of bytes: each case writes the first `length` of them under its own name,
  // and two.BBX itself is not imported.
  const std::string two = test::ReadRaw(WriteExport("two.BBX", {BoxOf(games[0]), BoxOf(games[1])}));
  struct Case {
    const char* name;
    std::size_t length;
    int imported;
    int refused;
    std::string told;
  };
  // In second.BBX, 10000 bytes follow the first 180000, so game 1 imports and game 2 is refused.
  // The files of 0 and 5 bytes hold no game at all; they count 0 refused, but are still reported
  // and kept.
  const std::vector<Case> cases = {
      {"second.BBX", kExportGameLength + 10000, 1, 1,
       "Game 2 of second.BBX is cut short: the file holds 10000 of its 180000 bytes. It is not imported."},
      {"empty.BBX", 0, 0, 0, "empty.BBX holds no game (0 bytes). It is not imported."},
      {"five.BBX", 5, 0, 0, "five.BBX holds no game (5 bytes). It is not imported."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path file = inbox_ / c.name;
    test::WriteRaw(file, two.substr(0, c.length));
    // Read again for each case, because the first one adds a game to the table.
    const int before = store::League().GameScoreCount;
    talk_.Said.clear();
    const fs::path files[] = {file};
    const ImportOutcome outcome = ImportGames(LeagueFolder(), talk_, files);
    EXPECT_EQ(outcome.Imported, c.imported);
    EXPECT_EQ(outcome.Refused, c.refused);
    EXPECT_EQ(store::League().GameScoreCount, before + c.imported);
    ASSERT_EQ(talk_.Said.size(), 1u);
    EXPECT_EQ(talk_.Said[0].Title, "Game Will Not Be Imported!");
    EXPECT_EQ(talk_.Said[0].Text, c.told);
    EXPECT_TRUE(fs::exists(file));
    // The kept file has its full length, so the imported first game was not cut out of it.
    EXPECT_EQ(test::ReadRaw(file).size(), c.length);
    EXPECT_EQ(outcome.Kept, std::vector<fs::path>{file});
  }
  // The outcome over all cases: the first game was posted from second.BBX, and the second one, of
  // which just the beginning was there, was not.
  EXPECT_TRUE(store::HasStatus(store::League().Schedule[games[0]], 'P'));
  EXPECT_FALSE(store::HasStatus(store::League().Schedule[games[1]], 'P'));
}

TEST_F(GameImportTest, AShortFileReadsNoGameAndAnExportedGameReadsBackWhole) {
  const std::vector<int> games = Unplayed(1);
  const postgame::BoxScoreState box = BoxOf(games[0]);
  const fs::path file = WriteExport("whole.BBX", {box});
  EXPECT_EQ(ExportedGameCount(file), 1);
  postgame::BoxScoreState back;
  ASSERT_TRUE(ReadExportedGame(file, 1, back));
  // Compares the entire score record, so a field lost on the way through the file would show, not
  // just a wrong header.
  EXPECT_EQ(back.CurrentBoxScore, box.CurrentBoxScore);
  // Asking for a game past the end of the file returns false.
  EXPECT_FALSE(ReadExportedGame(file, 2, back));
  // A file of 20,000 bytes counts one game but does not hold its first
  // record; one of 10,000 counts none.
  const fs::path shortFile = inbox_ / "short.BBX";
  // A tenth of a game is 18000 bytes: 20000 lies above it and counts as one game, 10000 lies below
  // and counts as none. Being counted does not make a game readable, since a record takes 30000
  // bytes.
  test::WriteRaw(shortFile, std::string(20000, '\0'));
  EXPECT_EQ(ExportedGameCount(shortFile), 1);
  EXPECT_FALSE(ReadExportedGame(shortFile, 1, back));
  test::WriteRaw(shortFile, std::string(10000, '\0'));
  EXPECT_EQ(ExportedGameCount(shortFile), 0);
}

}  // namespace
}  // namespace zephra::exchange::files
