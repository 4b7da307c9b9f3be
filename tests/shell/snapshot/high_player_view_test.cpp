/*
 * Fills the top performances table by hand, paints the panel of best single games by a player and
 * reads its blocks back as rows of captions. SetUp points the league folder at the test's own
 * folder, since painting can also write the table to a file there. Put sets one entry, PlayedGames
 * decides how many games count as played, and Paint must follow them for a change to show. The
 * table is shared state outside the fixture, reached through Table.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "postgame/leaders/leader_boards.h"
#include "season/archive/played_game_box.h"
#include "shell/snapshot/games/high_player_view.h"
#include "shell/snapshot/panel_model.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/records/record_file.h"
#include "store/setup/folders_state.h"
#include "store/setup/setup_state.h"
#include "store/team_load/played_games_cache.h"
#include "support/fixtures/store_test.h"

namespace zephra::shell {
namespace {

using store::LeaderTableEntry;

// The list whose entries show in the "Hits" block.
constexpr int kHits = 3;

class HighPlayerViewTest : public test::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    store::Folders().LeagueFolder = folder_.Path();
    const struct {
      int number;
      const char* abbreviation;
    } teams[] = {{1, "HAR"}, {2, "BAY"}, {45, "RID"}};
    for (const auto& t : teams) {
      store::Teams(t.number).Abbreviation = t.abbreviation;
      store::Teams(t.number).HomeBackColor = 0x112233;
      store::Teams(t.number).HomeForeColor = 0x445566;
    }
    Table().Marker = store::kTopPerformancesMarker;
    PlayedGames(3);
    panel_.NewsWidth = 6000;
    panel_.Width = 6000;
    panel_.Top = 300;
  }
  static store::TopPerformancesRecord& Table() { return postgame::TopPerformancesTable(); }
  // The records stay blank because the rows take their details from the table; what matters here
  // is how many games there are.
  static void PlayedGames(int count) {
    store::League().GameScores.assign(static_cast<std::size_t>(count), store::GameScoreRecord{});
    store::League().GameScoreCount = count;
    store::NoteGameScoresCurrent();
  }
  // One entry is spread over parallel arrays that share the index LeaderTableEntry gives for its
  // rank and list. Setting them together keeps the entry whole. Value, teams, month and day are
  // stored in single bytes, so they must stay below 256.
  static void Put(int list, int rank, int value, int team, int opponent, int month, int day, int game,
                  const char* name) {
    store::TopPerformancesRecord& t = Table();
    const int e = LeaderTableEntry(rank, list);
    t.Values[e] = static_cast<std::uint8_t>(value);
    t.TeamNumbers[e] = static_cast<std::uint8_t>(team);
    t.OpponentNumbers[e] = static_cast<std::uint8_t>(opponent);
    t.Months[e] = static_cast<std::uint8_t>(month);
    t.Days[e] = static_cast<std::uint8_t>(day);
    t.GameNumbers[e] = static_cast<std::int16_t>(game);
    t.RosterSlots[e] = rank;
    t.ShortNames[e] = name;
  }
  // The league choice goes in twice, as the panel's filter and as an argument, and both must come
  // from the same number.
  void Paint(int leagueChoice = 0) {
    ResetPanel(panel_);
    panel_.Leagues = LeagueFilter(leagueChoice);
    DisplaySnapShotHighPlayer(panel_, 2, leagueChoice);
  }
  // The rows of a block: value, name, team and date captions.
  std::vector<std::vector<std::string>> Rows(const std::string& caption) {
    // Finds the block by its bold caption, then takes four labels a row until the next bold one.
    // With the caption at label 1, rows start at 2 and 6. A missing caption fails the test and
    // gives no rows, since the second loop does not run when at is 0.
    int at = 0;
    for (int i = 1; i <= panel_.LabelIndex && at == 0; ++i) {
      if (panel_.Label(i).Bold && panel_.Label(i).Caption == caption) at = i;
    }
    EXPECT_NE(at, 0) << caption;
    std::vector<std::vector<std::string>> rows;
    for (int i = at + 1; at != 0 && i + 3 <= panel_.LabelIndex && !panel_.Label(i).Bold; i += 4) {
      rows.push_back({panel_.Label(i).Caption, panel_.Label(i + 1).Caption, panel_.Label(i + 2).Caption,
                      panel_.Label(i + 3).Caption});
    }
    return rows;
  }

  SnapshotPanel panel_;
};

TEST_F(HighPlayerViewTest, RowsShowTheirGameAndOpenItsBox) {
  Put(kHits, 1, 5, 1, 2, 7, 4, 3, "Quill,A");
  Put(kHits, 2, 4, 2, 1, 10, 12, 2, "Varrow,Q");
  Paint();
  const auto rows = Rows("Hits");
  ASSERT_EQ(rows.size(), 2u);
  // The date is padded to the width of "10/12", and the team after it is the opponent.
  EXPECT_EQ(rows[0], (std::vector<std::string>{"5 ", " Quill,A", "HAR", "  7/4 BAY"}));
  EXPECT_EQ(rows[1][3], "10/12 HAR");
  // The block's caption is label 1 and the first row's value label 2, so its name is label 3.
  const PanelLabel& name = panel_.Label(3);
  EXPECT_EQ(name.Kind, LinkKind::BoxScore);
  EXPECT_EQ(name.BoxFile, season::PlayedGameBoxName(3));
  EXPECT_EQ(name.Number, 1);
  EXPECT_EQ(Rows("Pitching Game Score").size(), 0u) << "a block without entries shows its heading";
}

TEST_F(HighPlayerViewTest, AnEntryOfALeagueNotShownIsSkippedWithoutTakingARowOrTheHighlight) {
  store::Setup().HighlightLeagueLeaders = 1;
  Put(kHits, 1, 6, 45, 1, 6, 1, 1, "Ridge,R");  // league 2
  // Eleven entries of the shown league follow the skipped one. Ten rows result, the length of a
  // block, so the skipped entry used none of them.
  for (int rank = 2; rank <= 12; ++rank) Put(kHits, rank, 5, 1, 2, 6, rank, rank, "Quill,A");
  Paint(1);
  const auto rows = Rows("Hits");
  EXPECT_EQ(rows.size(), 10u);
  for (const auto& row : rows) EXPECT_EQ(row[1], " Quill,A");
  EXPECT_EQ(panel_.Label(2).BackColor, kPanelWhite) << "entry 1 of the list was the skipped one";
}

TEST_F(HighPlayerViewTest, WithoutPlayedGamesOnlyTheHeadingShowsAndTheTableIsStillCleaned) {
  // Rank 1 of this list is empty, which leaves a gap for the cleaning to close.
  Put(kHits, 2, 5, 1, 2, 7, 4, 3, "Quill,A");
  PlayedGames(0);
  Paint();
  EXPECT_EQ(panel_.LabelIndex, 1);
  EXPECT_EQ(panel_.Label(1).Caption, "No Games Played");
  // Reading the file back shows that painting stored the table although it had no games to show.
  const store::TopPerformancesRecord written =
      store::RecordFile(folder_.Path() / store::kTopPerformancesFile, store::kLeaderTableRecordLength)
          .Read<store::TopPerformancesRecord>(1);
  EXPECT_EQ(written.Values[LeaderTableEntry(1, kHits)], 5) << "the entry moved up in the file";
  // The second Paint finds no gap left, so the file's write time must not move.
  const auto before = std::filesystem::last_write_time(folder_.Path() / store::kTopPerformancesFile);
  Paint();
  EXPECT_EQ(std::filesystem::last_write_time(folder_.Path() / store::kTopPerformancesFile), before)
      << "a clean table is not written again";
}

}  // namespace
}  // namespace zephra::shell
