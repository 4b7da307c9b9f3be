/*
 * Takes six games from one copy of the demo league into another, then offers the second copy its
 * own export and expects a refusal for each game. Copy "a" plays the games, and the box files of
 * the last three are rewritten as playoff games before the export. Copy "b" gets a matching
 * playoff series, imports the lot and exports it again. Snapshots of the playoff lines and the
 * league's files, taken between that export and the second import, show whether the refused import
 * wrote anything.
 */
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
#include "store/league/schedule/playoffs.h"
#include "store/league/schedule/schedule.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/records/record_codec.h"
#include "store/setup/folders_state.h"
#include "store/setup/setup_state.h"
#include "support/files/games_league_copy.h"
#include "support/demo_league.h"
#include "support/files/league_changes.h"
#include "support/files/raw_file.h"
#include "support/fixtures/data_tree_test.h"

namespace zephra::exchange::files {
namespace {

namespace fs = std::filesystem;

constexpr std::uint64_t kSeed = 235;
constexpr int kLeagueGames = 3;
constexpr int kPlayoffGames = 3;

// A league's own export offered to it again: every game is one it holds.
class OwnExportImportTest : public test::DataTreeTest {
 protected:
  void OpenCopy(const fs::path& drive) { test::OpenDemoLeagueForItsGames(drive); }

  // Every played game of the open league, exported to the outbox.
  fs::path ExportAll(const std::string& name) {
    // Marks from an earlier export are dropped first, since the test exports from two leagues in
    // one run.
    ClearExportMarks();
    for (int game = 1; game <= store::League().GameScoreCount; ++game) SetExportMark(game, kChosen);
    const fs::path outbox = folder_.Path() / "outbox";
    fs::create_directories(outbox);
    // EXPECT and not ASSERT, because a fatal assertion can't be used in a function that returns a
    // value.
    EXPECT_EQ(ExportGames(LeagueFolder(), talk_, outbox, name).Written, store::League().GameScoreCount);
    return outbox / (name + ".BBX");
  }

  // The playoff lines of every club's players, as bytes.
  static std::string PlayoffLines() {
    // Teams, slots and hands are walked in a fixed order, so two results can be compared as plain
    // strings.
    std::string lines;
    for (int team : store::kTeamNumbers) {
      const store::TeamRecord& t = store::Teams(team);
      if (t.City.Str().empty()) continue;
      for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
        if (t.Roster[slot] <= 0) continue;
        const store::PlayerRecord p = store::ReadPlayer(t.Roster[slot]);
        for (int hand = 1; hand <= 2; ++hand) {
          // Index 3 selects the playoff lines. The braced list keeps both encoded vectors alive
          // until the loop ends.
          for (const auto& line : {store::EncodeRecord(p.Batting(3, hand)), store::EncodeRecord(p.Against(3, hand))}) {
            lines.append(line.begin(), line.end());
          }
        }
        const std::vector<std::uint8_t> pitching = store::EncodeRecord(p.Pitching[3]);
        lines.append(pitching.begin(), pitching.end());
      }
    }
    return lines;
  }
};

TEST_F(OwnExportImportTest, EveryGameIsRefusedInOneBoxAndNoPlayoffLineChanges) {
  // A season of another member: league games, and playoff games of October.
  OpenCopy(drive_ / "a");
  ASSERT_EQ(test::MarkFirstScheduledGames(kLeagueGames + kPlayoffGames), kLeagueGames + kPlayoffGames);
  test::PlayMarkedGames(kSeed);
  ASSERT_EQ(store::League().GameScoreCount, kLeagueGames + kPlayoffGames);
  int playoffVisitors = 0;
  int playoffHome = 0;
  // Games 4, 5 and 6 become playoff games of October 4, 5 and 6, since the day is the game's
  // number. This has to precede the export, which is expected to carry the changed boxes.
  for (int n = kLeagueGames + 1; n <= kLeagueGames + kPlayoffGames; ++n) {
    const fs::path file = store::Folders().LeagueFolder / ("BOX" + std::to_string(n) + ".BOX");
    postgame::BoxScoreState box;
    ASSERT_TRUE(postgame::ReadBoxFile(file, box));
    box.CurrentBoxScore.PlayoffGame = "Y";
    box.CurrentBoxScore.Header.Month = 10;
    box.CurrentBoxScore.Header.Day = static_cast<std::uint8_t>(n);
    postgame::WriteBoxFile(file, box);
    // Overwritten on each pass, so after the loop these hold the teams of game 6.
    playoffVisitors = box.CurrentBoxScore.Header.SideTeam[1];
    playoffHome = box.CurrentBoxScore.Header.SideTeam[2];
  }
  const fs::path season = ExportAll("season");

  // This league takes them: the last playoff game's teams meet in a series.
  OpenCopy(drive_ / "b");
  // The series needs its two teams before the import, so that the win of game 6 has a place to be
  // counted.
  store::PlayoffsRecord& bracket = store::League().Playoffs[1];
  bracket.SeriesTeamA[1] = static_cast<std::int16_t>(playoffVisitors);
  bracket.SeriesTeamB[1] = static_cast<std::int16_t>(playoffHome);
  bracket.RoundWins[1] = 4;
  store::SavePlayoffs();
  const std::string noPlayoffLines = PlayoffLines();
  const fs::path seasonFiles[] = {season};
  ASSERT_EQ(ImportGames(LeagueFolder(), talk_, seasonFiles).Imported, kLeagueGames + kPlayoffGames);
  // Proves that the first import did write playoff lines; without this, finding them unchanged
  // after the second import would mean nothing.
  ASSERT_NE(PlayoffLines(), noPlayoffLines);
  ASSERT_EQ(store::League().Playoffs[1].SeriesWinsA[1] + store::League().Playoffs[1].SeriesWinsB[1], 1);

  // Its own export, offered to it again.
  const fs::path own = ExportAll("own");
  // Read after the export, so that a difference found later can come from the second import alone.
  const test::LeagueFiles before = test::ReadLeagueFiles(store::Folders().LeagueFolder);
  const std::string playoffLines = PlayoffLines();
  // Drops what was said during the first import, so that the count of one box below covers the
  // second import alone.
  talk_.Said.clear();
  const fs::path ownFiles[] = {own};
  const ImportOutcome outcome = ImportGames(LeagueFolder(), talk_, ownFiles);
  EXPECT_EQ(outcome.Imported, 0);
  EXPECT_EQ(outcome.Refused, kLeagueGames + kPlayoffGames);
  EXPECT_EQ(PlayoffLines(), playoffLines);
  EXPECT_EQ(test::LeagueChanges(before, test::ReadLeagueFiles(store::Folders().LeagueFolder)),
            std::set<std::string>{});
  EXPECT_EQ(store::League().GameScoreCount, kLeagueGames + kPlayoffGames);
  // A file from which no game was taken stays where it is.
  EXPECT_TRUE(fs::exists(own));
  // One box lists them all.
  ASSERT_EQ(talk_.Said.size(), 1u);
  EXPECT_EQ(talk_.Said[0].Title, "Game Will Not Be Imported!");
  const std::string& text = talk_.Said[0].Text;
  // Searching backwards from position 0 tests that the text starts this way. The 6 is kLeagueGames
  // + kPlayoffGames written out, so changing either constant means changing this text and the
  // October 6 below.
  EXPECT_EQ(text.rfind("Not imported (6):\r\rGame Already Played: ", 0), 0u) << text;
  int listed = 0;
  // The pattern begins with the blank line before an entry, which the first entry also has after
  // the heading, so the loop counts six.
  for (std::size_t at = text.find("\r\rGame Already Played: "); at != std::string::npos;
       at = text.find("\r\rGame Already Played: ", at + 1)) {
    ++listed;
  }
  EXPECT_EQ(listed, kLeagueGames + kPlayoffGames);
  EXPECT_NE(text.find("Game Already Played: October 6, "), std::string::npos) << text;
}

}  // namespace
}  // namespace zephra::exchange::files
