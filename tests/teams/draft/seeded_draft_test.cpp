/*
 * Runs whole computer drafts against league files on disk and checks that they can be repeated and
 * resumed. WriteLeague puts the league and its draft order on disk, OpenFromFiles rebuilds the
 * program state from those files, and ContinueDraft then makes the picks. That order is needed,
 * because OpenFromFiles drops what is in memory and finds only what was written before.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "store/league/draft_log_file.h"
#include "store/league/league_tables.h"
#include "store/league/teams/team_files.h"
#include "store/basics/random.h"
#include "store/setup/folders_state.h"
#include "generator/demo_league.h"
#include "support/uniform_eras.h"
#include "support/files/raw_file.h"
#include "support/draft_fixture.h"
#include "teams/draft/pool/draft_pool.h"
#include "teams/draft/draft_progress.h"
#include "teams/state.h"

namespace zephra::teams {
namespace {

constexpr int kTeams = 16;
constexpr int kRounds = 10;
constexpr std::uint64_t kSeed = 4711;

// Sixteen computer general managers draft ten rounds from a pool of 200.
class SeededDraftTest : public test::DraftTest {
 protected:
  // A fresh run on the league in `folder`: its teams, its draft log and the
  // pool read from the files alone.
  static void OpenFromFiles(const std::filesystem::path& folder) {
    // The reset comes first so that nothing of an earlier run survives, and each run is seeded
    // anew so that two runs draw the same random numbers. The folder must be set before the team
    // and log reads, which take no path.
    test::ResetProgramState();
    test::FillEraAndParks(generator::ModernEraRow());
    store::SeedRandom(kSeed);
    store::Folders().LeagueFolder = folder;
    test::SetOpenLeagueDraftLimits();
    for (int team = 1; team <= kTeams; ++team) store::ReadTeamRecord(team);
    store::ReadDraftLog();
    store::StartDraftPreferences();
    LoadAgents();
  }

  // Writes the league and its draft order into `folder`.
  static void WriteLeague(const std::filesystem::path& folder, int pauseMode) {
    std::filesystem::create_directories(folder);
    store::Folders().LeagueFolder = folder;
    test::WriteDraftLeague(folder, kTeams, 15, 200);
    store::ReadDraftLog();
    test::SetRoundByRoundDraft(kTeams, kRounds, pauseMode);
    store::WriteDraftLog();
  }

  // Runs "Continue Draft" until a message ends the run.
  void RunToTheEnd() {
    // Only a message added after this count ends the loop, so the closing message of an earlier
    // run does not stop the next one. The cap of 3 * 10 = 30 calls ends a draft that never reports
    // anything.
    const std::size_t shown = dialogs_.shown.size();
    for (int call = 0; call < 3 * kRounds && dialogs_.shown.size() == shown; ++call) ContinueDraft();
  }

  static std::string Files(const std::filesystem::path& folder) {
    return test::ReadRaw(folder / store::kDraftLogFile) + test::ReadRaw(folder / store::kPlayerFile);
  }

  std::string DraftOnce(const std::filesystem::path& folder) {
    WriteLeague(folder, 3);
    OpenFromFiles(folder);
    RunToTheEnd();
    return Files(folder);
  }
};

TEST_F(SeededDraftTest, TheSameSeedDraftsTheSameFiles) {
  const std::string first = DraftOnce(folder_ / "first");
  EXPECT_EQ(dialogs_.shown.back().text, "Round-By-Round Draft Is Complete (10 Rounds)!");
  EXPECT_EQ(PicksMade(), kTeams * kRounds);
  std::set<int> drafted;
  // Entries of 0 are skipped and the set drops duplicates, so a size of 16 * 10 = 160 proves that
  // no player was drafted twice.
  for (const std::int16_t pick : store::League().DraftPrefs.DraftPicks) {
    if (pick != 0) drafted.insert(pick);
  }
  EXPECT_EQ(drafted.size(), static_cast<std::size_t>(kTeams * kRounds));
  EXPECT_EQ(first, DraftOnce(folder_ / "second"));
}

TEST_F(SeededDraftTest, AStoppedDraftResumesFromTheFilesAtTheFirstOpenPick) {
  const std::filesystem::path folder = folder_ / "league";
  WriteLeague(folder, 2);
  OpenFromFiles(folder);
  for (int round = 1; round <= 4; ++round) ContinueDraft();
  ASSERT_EQ(PicksMade(), 4 * kTeams);
  // Copied by value, because OpenFromFiles resets the table and a reference would compare it with
  // itself.
  const auto afterFour = store::League().DraftPrefs.DraftPicks;

  OpenFromFiles(folder);
  EXPECT_EQ(store::League().DraftPrefs.DraftPicks, afterFour);
  RunToTheEnd();

  EXPECT_EQ(PicksMade(), kTeams * kRounds);
  for (int round = 1; round <= 4; ++round) {
    for (int position = 1; position <= kTeams; ++position) {
      EXPECT_EQ(Pick(round, position), afterFour(round, position)) << round << "/" << position;
    }
  }
  EXPECT_EQ(dialogs_.shown.back().text, "Round-By-Round Draft Is Complete (10 Rounds)!");
}

}  // namespace
}  // namespace zephra::teams
