/*
 * Puts made-up played games into a league folder, exports the chosen ones to a .BBX file and
 * compares that file byte for byte with the games' own box files. `Play` fills the score table and
 * writes the box files, the marks pick the games, and `ExportGames` or `BeginExport` copies them
 * out. Marks, score table and exchange state are shared beyond the fixture, so a test calls `Play`
 * first, then marks, then exports. What the user would be told collects in `talk_.Said`. Further
 * tests cover the list rows, the date-range choice and the click on a mark.
 */
#include "exchange/files/export/game_export.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "exchange/files/exchange_files_state.h"
#include "exchange/files/export/export_marks.h"
#include "platform/talk.h"
#include "postgame/box_file/box_file_io.h"
#include "store/files/file_names.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/setup/folders_state.h"
#include "support/files/raw_file.h"
#include "support/fixtures/store_test.h"

namespace zephra::exchange::files {
namespace {

namespace fs = std::filesystem;

struct Played {
  int Month;
  int Day;
  const char* Box;  // the box-score name of the played game
};

class GameExportTest : public test::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    ResetExchangeFileState();
    store::Folders().LeagueFolder = folder_.Path();
    // Team 1 visits team 41 in the games `Play` makes; the two cities turn up in the missing-box
    // message and in the list's score text.
    store::Teams(1).City = "Rivertown";
    store::Teams(41).City = "Lakeview";
    out_ = folder_.Path() / "out";
    fs::create_directory(out_);
  }

  // Played games 1..n; a game with a box name gets a box file of its own
  // date (`boxMonth` overrides it) whose text names the game.
  void Play(const std::vector<Played>& games, int boxMonth = 0) {
    // Calls add up: the numbering goes on from the games already in the table, so a call with
    // three games and then one with a single game make that last one game 4.
    store::LeagueTables& league = store::League();
    for (const Played& game : games) {
      store::GameScoreRecord score;
      score.Game.VisitorTeam = 1;
      score.Game.HomeTeam = 41;
      score.Game.Month = static_cast<std::uint8_t>(game.Month);
      score.Game.Day = static_cast<std::uint8_t>(game.Day);
      score.Game.Year = 2025;
      score.Game.BoxFile = game.Box;
      league.GameScores.push_back(score);
      // Taken after the push, so game numbers start at 1 while the vector starts at 0: game 2 is
      // `GameScores[1]`.
      const int number = static_cast<int>(league.GameScores.size());
      // A name that does not begin with BOX, such as the empty one, leaves the game in the table
      // with no file behind it.
      if (std::string(game.Box).starts_with("BOX")) {
        postgame::BoxScoreState box;
        box.CurrentBoxScore.Header.Month = static_cast<std::uint8_t>(boxMonth != 0 ? boxMonth : game.Month);
        box.CurrentBoxScore.Header.Day = static_cast<std::uint8_t>(game.Day);
        box.CurrentBoxScore.Complete = 1;
        box.CurrentBoxScore.GameTitle = "game " + std::to_string(number);
        box.CurrentBoxPitchLog[2].Count = static_cast<std::int16_t>(number);
        postgame::WriteBoxFile(folder_.Path() / (std::string(game.Box) + ".BOX"), box);
      }
    }
    league.GameScoreCount = static_cast<int>(league.GameScores.size());
    // Marks set before this call are lost, so a test sets its marks after its last `Play`.
    ClearExportMarks();
  }

  std::string Box(const char* name) const { return test::ReadRaw(folder_.Path() / (std::string(name) + ".BOX")); }

  platform::ScriptedTalk talk_;
  fs::path out_;
};

TEST_F(GameExportTest, ChosenGamesGoInDateOrderAndThenPlayedOrder) {
  std::vector<Played> games(9, Played{6, 1, "BOX"});
  for (int g = 1; g <= 9; ++g) games[static_cast<std::size_t>(g - 1)].Box = "";
  games[3] = {5, 3, "BOX4"};
  games[6] = {5, 3, "BOX7"};
  games[8] = {4, 30, "BOX9"};
  Play(games);
  // Marked as 7, 9, 4 so that the marking order cannot pass for the expected one. Game 9 is of
  // April 30 and goes first; games 4 and 7 share May 3 and follow by number.
  for (int game : {7, 9, 4}) SetExportMark(game, kChosen);

  const ExportResult result = ExportGames(store::Folders().LeagueFolder, talk_, out_, "  East Sam 04-17-2025 ");
  EXPECT_EQ(result.Written, 3);
  EXPECT_TRUE(result.GameChosen);
  // The blanks around the typed name are dropped and the extension is added.
  const fs::path path = out_ / "East Sam 04-17-2025.BBX";
  EXPECT_EQ(ExchangeFiles().ExportFilePath, path);
  const std::string file = test::ReadRaw(path);
  EXPECT_EQ(ExportFileGameCount(file.size()), 3);
  const std::vector<const char*> order{"BOX9", "BOX4", "BOX7"};
  for (std::size_t k = 0; k < order.size(); ++k) {
    const std::string box = Box(order[k]);
    // A box longer than its slot would run into the next game: the three slots start at 0, 180000
    // and 360000.
    ASSERT_LE(box.size(), kExportGameLength);
    // Records 6k-5..6k hold the box's six records unchanged.
    EXPECT_EQ(file.substr(k * kExportGameLength, box.size()), box) << "game " << k + 1;
  }
  // The last game ends where its box ends.
  EXPECT_EQ(file.size(), 2 * kExportGameLength + Box("BOX7").size());
  for (int game : {4, 7, 9}) EXPECT_EQ(ExportMark(game), kExported);
  EXPECT_TRUE(talk_.Said.empty());
}

TEST_F(GameExportTest, TheGameCountAbsorbsAShortLastRecord) {
  struct Case {
    std::uint64_t length;
    int games;
  };
  // 150100 bytes count as one game and 330001 as two, though neither is a whole multiple of
  // 180000.
  for (const Case c : {Case{0, 0}, Case{5 * 30000 + 100, 1}, Case{kExportGameLength, 1},
                       Case{kExportGameLength + 5 * 30000 + 1, 2}, Case{3 * kExportGameLength, 3}}) {
    EXPECT_EQ(ExportFileGameCount(c.length), c.games) << c.length;
  }
}

TEST_F(GameExportTest, TheDefaultNameIsFolderScreenNameAndDate) {
  // Blanks around the screen name are dropped, and month and day are padded to two digits, so 4
  // and 17 give 04-17.
  EXPECT_EQ(DefaultExportName("East", "Sam  ", 2025, 4, 17), "East Sam 04-17-2025");
  EXPECT_EQ(DefaultExportName("West", " MyName", 2026, 12, 3), "West MyName 12-03-2026");
}

TEST_F(GameExportTest, AGameWithoutABoxOrWithAnInvalidBoxDateIsListedOnceAndKeepsItsMark) {
  Play({{5, 1, "BOX1"}, {5, 2, ""}, {5, 3, "BOX3"}});
  // Month 13 goes into the box header alone. The score record still says May 4, so game 4 is held
  // back by the date in its box, not by its own.
  Play({{5, 4, "BOX4"}}, 13);
  for (int game = 1; game <= 4; ++game) SetExportMark(game, kChosen);
  const ExportResult result = ExportGames(store::Folders().LeagueFolder, talk_, out_, "x");
  EXPECT_EQ(result.Written, 2);
  // Both games share one message, each on a line closed by a carriage return, instead of one
  // message per game.
  ASSERT_EQ(talk_.Said.size(), 1u);
  EXPECT_EQ(talk_.Said[0].Title, "Games Missing Box Files Not Exported!");
  EXPECT_EQ(talk_.Said[0].Text, "Game: 2 Rivertown @ Lakeview\rGame: 4 Rivertown @ Lakeview\r");
  // A game that was not written stays chosen, so it is still picked for the next export once its
  // box is there.
  EXPECT_EQ(ExportMark(2), kChosen);
  EXPECT_EQ(ExportMark(4), kChosen);
  EXPECT_EQ(ExportMark(3), kExported);
}

TEST_F(GameExportTest, AChosenGameWhoseBoxFileIsGoneIsListedAndNothingIsSaidExported) {
  Play({{5, 1, "BOX1"}});
  // The score record still names BOX1, so the loss shows when the export looks for the file, not
  // from an empty name as with game 2 above.
  fs::remove(store::ResolveFileName(store::Folders().LeagueFolder, "BOX1.BOX"));
  SetExportMark(1, kChosen);
  EXPECT_FALSE(BeginExport(store::Folders().LeagueFolder, talk_, out_, "a")) << "the window stays open";
  // A single message also proves that no "Export Games Complete!" followed the list of missing
  // boxes.
  ASSERT_EQ(talk_.Said.size(), 1u);
  EXPECT_EQ(talk_.Said[0].Title, "Games Missing Box Files Not Exported!");
  EXPECT_EQ(ExportMark(1), kChosen);
  EXPECT_FALSE(fs::exists(out_ / "a.BBX"));
}

TEST_F(GameExportTest, BeginExportTellsEachOutcome) {
  Play({{5, 1, "BOX1"}, {5, 2, "BOX2"}});
  // `choose` marks game 2 before the call and `closes` is the expected return value. An empty
  // `text` leaves the message text unchecked, while the title is compared in each case.
  struct Case {
    const char* name;
    fs::path folder;
    bool choose;
    bool closes;
    std::string text;
    std::string title;
  };
  const fs::path missing = folder_.Path() / "no such folder";
  const Case cases[] = {
      {"  ", out_, true, false, "You must specify an export file name!", "You must specify an export file name!"},
      {"a", out_, false, false, "You have not selected any games to export!",
       "You have not selected any games to export!"},
      {"a", out_, true, true, "Games Exported To:" + (out_ / "a.BBX").string(), "Export Games Complete!"},
      {"a", missing, true, false, "", "Export Games"},
  };
  for (const Case& c : cases) {
    // Messages and marks carry over between cases. Without the clearing, the count of one would
    // fail from the second case on, and game 2 would stay chosen in the case that chooses nothing.
    talk_.Said.clear();
    ClearExportMarks();
    if (c.choose) SetExportMark(2, kChosen);
    EXPECT_EQ(BeginExport(store::Folders().LeagueFolder, talk_, c.folder, c.name), c.closes) << c.title;
    ASSERT_EQ(talk_.Said.size(), 1u) << c.title;
    if (!c.text.empty()) {
      EXPECT_EQ(talk_.Said[0].Text, c.text);
    }
    EXPECT_EQ(talk_.Said[0].Title, c.title);
    // Only a written game is marked done.
    EXPECT_EQ(ExportMark(2), c.closes ? kExported : (c.choose ? kChosen : kNotChosen)) << c.title;
  }
  // The export reports the missing folder and does not create it.
  EXPECT_FALSE(fs::exists(missing));
}

TEST_F(GameExportTest, ATypedPathStaysAFileNameInTheChosenFolder) {
  Play({{5, 1, "BOX1"}});
  SetExportMark(1, kChosen);
  // The directory part of a typed name must not steer the output: the file lands directly in
  // `out_`, not in a folder beside it.
  ASSERT_EQ(ExportGames(store::Folders().LeagueFolder, talk_, out_, "../up/name").Written, 1);
  EXPECT_EQ(ExchangeFiles().ExportFilePath.parent_path(), out_);
  EXPECT_TRUE(fs::exists(ExchangeFiles().ExportFilePath));
  // The first export turned the mark to exported, so the game is chosen anew. With that done, the
  // refusal of ".." comes from the name and not from an empty choice.
  SetExportMark(1, kChosen);
  EXPECT_FALSE(ExportGames(store::Folders().LeagueFolder, talk_, out_, "..").NameGiven);
}

TEST_F(GameExportTest, ASecondExportUnderTheSameNameHoldsOnlyTheGamesChosenAgain) {
  Play({{5, 1, "BOX1"}, {5, 2, "BOX2"}});
  ChooseAllListed();
  ASSERT_EQ(ExportGames(store::Folders().LeagueFolder, talk_, out_, "a").Written, 2);
  SetExportMark(1, kChosen);
  ASSERT_EQ(ExportGames(store::Folders().LeagueFolder, talk_, out_, "a").Written, 1);
  const std::string file = test::ReadRaw(out_ / "a.BBX");
  // The file is replaced, not appended to or overwritten in part: the 2-game file shrinks to the
  // one box, with no bytes of BOX2 left behind it.
  EXPECT_EQ(file, Box("BOX1"));
  EXPECT_FALSE(fs::exists(out_ / "a.BBX.tmp"));
}

TEST_F(GameExportTest, TheListShowsTheGamesLastFirstWithTheirMarks) {
  Play({{4, 30, "BOX1"}, {5, 3, "BOX2"}, {5, 4, "BOX3"}});
  store::League().GameScores[1].Game.Runs[1] = 3;
  store::League().GameScores[1].Game.Runs[2] = 5;
  store::League().GameScores[1].Game.PlayedDate = "05-03-2025";
  // A game without a home team drops out of the list, so three played games give two rows, with
  // game 2 on top.
  store::League().GameScores[2].Game.HomeTeam = 0;
  SetExportMark(1, kChosen);
  SetExportMark(2, kExported);
  const std::vector<ExportRow> rows = ExportRows();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].Game, 2);
  EXPECT_EQ(rows[0].Mark, "Done");
  EXPECT_EQ(rows[0].Score, "Rivertown 3  Lakeview 5 ");
  // `Date` is built from the game's month, day and year without padding, whereas `Played` repeats
  // the stored text as it is.
  EXPECT_EQ(rows[0].Date, "5/3/2025");
  EXPECT_EQ(rows[0].Played, "05-03-2025");
  EXPECT_EQ(rows[1].Mark, "Export Now");
}

TEST_F(GameExportTest, TheRangeButtonsMarkByTheGamesDates) {
  Play({{3, 31, "BOX1"}, {4, 1, "BOX2"}, {4, 30, "BOX3"}, {5, 1, "BOX4"}});
  struct Case {
    bool select;
    DateRange range;
    std::vector<int> marksBefore;
    std::vector<int> marksAfter;
  };
  // Both ends of a range belong to it: April 1 and April 30 are marked in the first case. Choosing
  // also clears what lies outside, so {2, 0, 0, 1} becomes {0, 1, 1, 0}. Unchoosing touches just
  // the range, so {1, 1, 2, 1} becomes {1, 0, 0, 1} and the outer marks stay.
  const Case cases[] = {
      {true, {4, 1, 4, 30}, {2, 0, 0, 1}, {0, 1, 1, 0}},
      {false, {4, 1, 4, 30}, {1, 1, 2, 1}, {1, 0, 0, 1}},
      // The start after the end: everything cleared, nothing marked.
      {true, {5, 1, 4, 1}, {1, 2, 1, 1}, {0, 0, 0, 0}},
      {true, {3, 31, 5, 1}, {0, 0, 0, 0}, {1, 1, 1, 1}},
  };
  for (const Case& c : cases) {
    for (int game = 1; game <= 4; ++game) SetExportMark(game, c.marksBefore[static_cast<std::size_t>(game - 1)]);
    c.select ? ChooseRange(c.range) : UnchooseRange(c.range);
    std::vector<int> marks;
    for (int game = 1; game <= 4; ++game) marks.push_back(ExportMark(game));
    EXPECT_EQ(marks, c.marksAfter);
  }
}

TEST_F(GameExportTest, AClickTogglesAChoiceAndRefusesAnExportedGame) {
  Play({{4, 1, "BOX1"}});
  EXPECT_EQ(ClickMark(talk_, 1), ClickResult::Chosen);
  EXPECT_EQ(ClickMark(talk_, 1), ClickResult::Unchosen);
  SetExportMark(1, kExported);
  EXPECT_EQ(ClickMark(talk_, 1), ClickResult::AlreadyExported);
  EXPECT_EQ(ExportMark(1), kExported);
  // The two toggling clicks said nothing; the one message belongs to the refused third click.
  ASSERT_EQ(talk_.Said.size(), 1u);
  EXPECT_EQ(talk_.Said[0].Text, "This game has already been exported!");
  EXPECT_EQ(talk_.Said[0].Title, "This game has already been exported!");
}

}  // namespace
}  // namespace zephra::exchange::files
