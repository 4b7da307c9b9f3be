/*
 * Two copies of the demo league are played separately, exchange their export files and
 * synchronise, and are then compared game by game, box by box and by their season lines. The
 * helpers act on whichever copy is open in the global store, so State has to be taken before the
 * other copy is opened. Two further checks guard against both copies being wrong in the same way:
 * the season totals must equal the sums of the box files, and the season lines must match a
 * recorded digest.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "exchange/files/exchange_files_state.h"
#include "exchange/files/export/export_marks.h"
#include "exchange/files/export/game_export.h"
#include "exchange/files/import/game_import.h"
#include "exchange/files/sync/league_sync.h"
#include "postgame/box_file/box_file_io.h"
#include "store/league/league_players.h"
#include "store/league/league_tables.h"
#include "store/league/schedule/schedule.h"
#include "store/league/teams/league_teams.h"
#include "store/records/record_codec.h"
#include "store/setup/folders_state.h"
#include "store/setup/setup_state.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"
#include "support/league_lines.h"
#include "support/files/raw_file.h"

// Two members of one league play different days on their own copies, send
// each other their games and synchronise: both copies then hold one league.
namespace zephra::exchange::files {
namespace {

namespace fs = std::filesystem;

// The two copies' shared season, as a 64-bit digest of its season lines.
// It moves whenever a game plays differently or the posting of a line
// changes; change it only on purpose. To re-record it, run
//   ZEPHRA_PRINT_GOLDEN=1 build/tests/zephra_core_tests --gtest_filter='TwoCopiesSyncTest.*'
constexpr std::uint64_t kGoldenSeasonDigest = 9280725490661923604u;

// A 64-bit FNV-1a hash: each byte is XORed in before the multiplication, which wraps modulo 2^64,
// so the order of the bytes counts. Reading them as unsigned char keeps bytes above 127 from being
// sign-extended where char is signed, which would change the digest between platforms.
std::uint64_t Digest(const std::string& bytes) {
  std::uint64_t h = 14695981039346656037ull;
  for (const unsigned char c : bytes) h = (h ^ c) * 1099511628211ull;
  return h;
}

// What one copy holds after synchronising, in plain values that stay valid once another copy is
// opened.
struct CopyState {
  std::vector<std::string> Games;  // date, teams and score of each posted game
  std::vector<std::string> Boxes;  // record 1 of BOX1.. in order, as bytes, without the time written
  std::string SeasonLines;
};

class TwoCopiesSyncTest : public test::DataTreeTest {
 protected:
  // Both ways of opening a copy end here, so each copy plays under the same settings. It runs
  // after the league is open because it changes that league's tables.
  static void Prepare() {
    store::LoadSchedule();
    store::League().LeagueRules.AutoplayDisplayChoice = 0;
    store::Setup().ComputerGameMode = 0;
  }
  // Starts from the shipped league with no games carried over. The program and exchange states are
  // global and are reset first, so nothing from the other copy leaks into this one.
  void OpenFresh(const fs::path& drive) {
    test::ResetProgramState();
    ResetExchangeFileState();
    test::OpenShippedDemoLeague(drive);
    Prepare();
  }
  // Opens a copy that already exists on the drive and keeps the games played there, where
  // OpenFresh would begin again.
  void Reopen(const fs::path& drive) {
    test::ResetProgramState();
    ResetExchangeFileState();
    test::OpenDemoLeagueCopy(drive);
    Prepare();
  }

  fs::path ExportAll(const std::string& name) {
    ClearExportMarks();
    for (int game = 1; game <= store::League().GameScoreCount; ++game) SetExportMark(game, kChosen);
    // The outbox lies outside both league copies and is named after the export, so either copy can
    // import from it.
    const fs::path outbox = folder_.Path() / ("outbox-" + name);
    fs::create_directories(outbox);
    EXPECT_GT(ExportGames(LeagueFolder(), talk_, outbox, name).Written, 0);
    return outbox / (name + ".BBX");
  }

  // The import alone would leave the other member's games numbered after the copy's own;
  // synchronising puts them in date order. A failed assertion here returns only from this helper.
  void ImportAndSynchronise(const fs::path& file) {
    const fs::path files[] = {file};
    EXPECT_GT(ImportGames(LeagueFolder(), talk_, files).Imported, 0);
    ASSERT_EQ(SynchronizeLeague(LeagueFolder(), talk_), SyncOutcome::Complete);
  }

  static CopyState State() {
    CopyState s;
    const store::LeagueTables& league = store::League();
    for (int n = 1; n <= league.GameScoreCount; ++n) {
      const store::ScheduleRecord& g = league.GameScores[static_cast<std::size_t>(n - 1)].Game;
      s.Games.push_back(std::to_string(g.Month) + "/" + std::to_string(g.Day) + " " + std::to_string(g.VisitorTeam) +
                        "-" + std::to_string(g.HomeTeam) + " " + std::to_string(g.Runs[1]) + ":" +
                        std::to_string(g.Runs[2]));
      postgame::BoxScoreState box;
      EXPECT_TRUE(postgame::ReadBoxFile(store::Folders().LeagueFolder / ("BOX" + std::to_string(n) + ".BOX"), box));
      box.CurrentBoxScore.Header.SavedDate.Set("");  // the computer's clock when written
      // Encoding the whole record compares every stored field at once, including ones added later.
      const std::vector<std::uint8_t> bytes = store::EncodeRecord(box.CurrentBoxScore);
      s.Boxes.emplace_back(bytes.begin(), bytes.end());
    }
    s.SeasonLines = test::LeagueSeasonLines();
    return s;
  }
};

// Each player's replay batting and pitching, summed over the box files.
struct Sums {
  int AB = 0, H = 0, HR = 0, BB = 0, K = 0, Outs = 0, BattersFaced = 0;
  bool operator==(const Sums&) const = default;
};

// GoogleTest uses this operator to print both sides when a comparison of sums fails.
std::ostream& operator<<(std::ostream& out, const Sums& s) {
  return out << "AB " << s.AB << " H " << s.H << " HR " << s.HR << " BB " << s.BB << " K " << s.K << " outs "
             << s.Outs << " BF " << s.BattersFaced;
}

// Adds up the boxes of the open copy by player number. The map creates a zeroed entry at first
// sight, and later games add to it.
std::map<int, Sums> BoxSums() {
  std::map<int, Sums> sums;
  for (int n = 1; n <= store::League().GameScoreCount; ++n) {
    postgame::BoxScoreState state;
    EXPECT_TRUE(postgame::ReadBoxFile(store::Folders().LeagueFolder / ("BOX" + std::to_string(n) + ".BOX"), state));
    const postgame::BoxGameLines& g = state.CurrentBoxScore.Game;
    for (int e = 1; e <= postgame::kBoxEntries; ++e) {
      // Unused entries of a box have no positive player number and must not become a player in the
      // map.
      if (g.PlayerNumbers[e] <= 0) continue;
      Sums& s = sums[g.PlayerNumbers[e]];
      // Batting is kept in two lines by hand, so 3 at bats in one and 1 in the other count as 4.
      // Pitching has a single line per entry.
      for (int hand = 1; hand <= 2; ++hand) {
        const postgame::BoxStatLine& b = g.Batting(e, hand);
        s.AB += b.AB;
        s.H += b.H;
        s.HR += b.HR;
        s.BB += b.BB;
        s.K += b.K;
      }
      s.Outs += g.Pitching[e].Outs;
      s.BattersFaced += g.Pitching[e].BF;
    }
  }
  return sums;
}

// Gathers the same figures from the player's season record, taking index 2 of the batting and
// pitching lines, so that the result can be compared directly with BoxSums.
Sums SeasonSums(const store::PlayerRecord& p) {
  Sums s;
  for (int hand = 1; hand <= 2; ++hand) {
    const store::BattingStatLine& b = p.Batting(2, hand);
    s.AB += b.AB;
    s.H += b.H;
    s.HR += b.HR;
    s.BB += b.BB;
    s.K += b.K;
  }
  s.Outs = p.Pitching[2].Outs;
  s.BattersFaced = p.Pitching[2].BF;
  return s;
}

TEST_F(TwoCopiesSyncTest, CopiesThatPlayedDifferentDaysHoldOneLeagueAfterEachImportsTheOthersGames) {
  const fs::path a = drive_ / "a";
  const fs::path b = drive_ / "b";
  OpenFresh(a);
  ASSERT_GT(test::MarkScheduledDay(1), 0);
  test::PlayMarkedGames(301);
  const int firstDay = store::League().GameScoreCount;
  const fs::path fromA = ExportAll("first-day");

  OpenFresh(b);
  ASSERT_GT(test::MarkScheduledDay(2), 0);
  test::PlayMarkedGames(302);
  const int secondDay = store::League().GameScoreCount;
  // The export is made before the import, so the file holds only the second day. Made afterwards,
  // it would also carry copy A's own games back to it.
  const fs::path fromB = ExportAll("second-day");
  ImportAndSynchronise(fromA);
  const CopyState atB = State();

  Reopen(a);
  ImportAndSynchronise(fromB);
  const CopyState atA = State();

  // Neither day may be lost or posted twice: the total must be exactly the sum of both.
  ASSERT_EQ(static_cast<int>(atA.Games.size()), firstDay + secondDay);
  EXPECT_EQ(atA.Games, atB.Games);
  ASSERT_EQ(atA.Boxes.size(), atB.Boxes.size());
  // The comparison is wrapped in EXPECT_TRUE so that a mismatch reports the box number instead of
  // dumping raw bytes.
  for (std::size_t n = 0; n < atA.Boxes.size(); ++n) EXPECT_TRUE(atA.Boxes[n] == atB.Boxes[n]) << "BOX" << n + 1;
  EXPECT_TRUE(atA.SeasonLines == atB.SeasonLines);

  // Copy A is still open, so these are its boxes. Only players who appear in a box are checked.
  const std::map<int, Sums> boxes = BoxSums();
  ASSERT_FALSE(boxes.empty());
  for (const auto& [number, sums] : boxes) EXPECT_EQ(SeasonSums(store::ReadPlayer(number)), sums) << "player " << number;

  const std::uint64_t digest = Digest(atA.SeasonLines);
  // Printed before the check, so a new value can be copied even though the old one fails. The
  // trailing u makes it ready to paste.
  if (std::getenv("ZEPHRA_PRINT_GOLDEN") != nullptr) std::cout << "season digest " << digest << "u\n";
  EXPECT_EQ(digest, kGoldenSeasonDigest);
}

}  // namespace
}  // namespace zephra::exchange::files
