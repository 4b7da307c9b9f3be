/*
 * Loads and saves a small stored team twice and checks which corrections are estimated, which are
 * marked as done and which leave later edits alone. One player has a negative strikeout count,
 * another belongs to 1920 and has a lopsided split, and an invented row sets an end date once. The
 * marks are written to the extended player file and the manager file, so they carry over from one
 * load to the next.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "loading/team_load.h"
#include "ratings/corrections/correction_tables.h"
#include "ratings/value/run_weights.h"
#include "store/league/teams/league_teams.h"
#include "store/records/players/player_record.h"
#include "store/records/players/player_record2.h"
#include "store/records/record_file.h"
#include "store/records/teams/manager_record.h"
#include "store/state/sides.h"
#include "store/state/state.h"
#include "support/fixtures/ratings_test.h"
#include "support/stored_team_load.h"
#include "support/test_league.h"

namespace zephra::ratings {
namespace {

using store::PlayerRecord;
using store::RecordFile;

constexpr int kTeam = 5;
constexpr int kSide = 1;
constexpr int kPlayers = 6;
constexpr int kBroken = 2;  // a batter whose rows cannot be used
constexpr int kEarly = 3;   // a player of 1920

const char* const kLeagueFiles[] = {store::kTeamFile,       store::kTeamSoundsFile,   store::kPlayerFile,
                                    store::kPlayerFile2,    store::kPlayerFile3,      store::kPitchCountFile,
                                    store::kPlayoffStatsFile, store::kManagerFile};

// A team whose players come with unusable or missing splits, loaded and
// saved as the program does, with invented correction rows.
class CorrectionLoadTest : public test::RatingsTest {
 protected:
  void SetUp() override {
    RatingsTest::SetUp();
    SetWARValues();
    store::Folders().LeagueFolder = folder_.Path();
    test::WriteTestTeam(folder_.Path(), kTeam, 1, kPlayers);
    Edit(kBroken, [](PlayerRecord& p) {
      p.FirstName = "Ada";
      p.LastName = "Quill";
      // The season total of 95 equals -5 + 100, so only the division between the rows is unusable,
      // not their sum.
      p.Batting(1, 1).K = -5;
      p.Batting(1, 2).K = 100;
      p.SeasonBatting.K = 95;
    });
    Edit(kEarly, [](PlayerRecord& p) {
      p.Season = 1920;
      // These rows are possible in themselves, with 3 hits in 10 at-bats and 79 in 292. It is the
      // season of 1920 that brings them under the early estimate, not a broken value.
      p.Batting(1, 1).AB = 10;
      p.Batting(1, 1).H = 3;
      p.Batting(1, 2).AB = 292;
      p.Batting(1, 2).H = 79;
    });
    PlayerCorrectionTables tables;
    CorrectionRow dates;
    dates.Form = KeyForm::JoinedCapital;
    // First and last name joined in capitals, matching Ada Quill, the player with the broken rows.
    dates.Key = "ADAQUILL";
    // Without this flag the row would be free to set the date again at each load and undo a user's
    // change.
    dates.OnceOnly = true;
    dates.Values = {{Of(PlayerField::AvailableToMonth), Write::Set, 8}, {Of(PlayerField::AvailableToDay), Write::Set, 31}};
    tables.MainSecondBlock = {dates};
    UseCorrectionTables(std::move(tables), {});
  }

  template <class Change>
  void Edit(int number, Change edit) {
    test::EditStoredPlayer(folder_.Path(), number, edit);
  }
  PlayerRecord Stored(int number) const { return test::StoredPlayer(folder_.Path(), number); }
  static void LoadAndSave() { test::LoadAndSaveTeam(kTeam, kSide); }
  std::map<std::string, std::vector<std::uint8_t>> Files() const { return test::FileBytes(folder_.Path(), kLeagueFiles); }
};

TEST_F(CorrectionLoadTest, TheFirstPassEstimatesAndMarksAndTheSecondChangesNoByte) {
  LoadAndSave();
  const PlayerRecord broken = Stored(kBroken);
  // Bats "R", 301 at-bats in 120 games (2.5 a game): at-bat share .32.
  EXPECT_EQ(broken.Batting(1, 1).K, 30);
  EXPECT_EQ(broken.Batting(1, 2).K, 65);
  EXPECT_EQ(broken.AvailableToMonth, 8) << "the once-only row applied";
  const PlayerRecord early = Stored(kEarly);
  // The estimate moves at-bats between the rows, but 10 + 292 = 302 must be kept.
  EXPECT_EQ(early.Batting(1, 1).AB + early.Batting(1, 2).AB, 302);
  // The row began with 10. Even a share of .22 would give it 66 of the 302, so 60 separates a
  // divided row from an untouched one.
  EXPECT_GT(early.Batting(1, 1).AB, 60) << "the 1920 player's rows are divided by the shares";
  RecordFile players2(folder_.Path() / store::kPlayerFile2, store::kPlayerRecord2Length);
  for (int number = 1; number <= kPlayers; ++number) {
    // The mark is set on all six players, including those no invented row names.
    EXPECT_EQ(players2.Read<store::PlayerRecord2>(number).CorrectionsAppliedMark, 99) << number;
  }
  RecordFile managers(folder_.Path() / store::kManagerFile, store::kManagerRecordLength);
  // This stamp belongs to the club, not to a player, so the early pass is settled for the whole
  // team at once.
  EXPECT_EQ(managers.Read<store::ManagerRecord>(kTeam).EarlySplitEstimateStamp, 22);

  const auto once = Files();
  LoadAndSave();
  EXPECT_EQ(Files(), once);
}

TEST_F(CorrectionLoadTest, TheEarlySeasonPassRunsOncePerClub) {
  LoadAndSave();
  // The user divides the 1920 player's rows his own way, and moves the
  // date the once-only row set.
  Edit(kEarly, [](PlayerRecord& p) {
    // 100 + 202 keeps the sum of 302, so nothing about the new rows is invalid, and a repeated
    // pass would show as a changed left row.
    p.Batting(1, 1).AB = 100;
    p.Batting(1, 2).AB = 202;
  });
  // Month 9 is later than the 8 the row sets, so a row applied a second time would be noticed.
  Edit(kBroken, [](PlayerRecord& p) { p.AvailableToMonth = 9; });
  LoadAndSave();
  EXPECT_EQ(Stored(kEarly).Batting(1, 1).AB, 100);
  EXPECT_EQ(Stored(kBroken).AvailableToMonth, 9);
}

}  // namespace
}  // namespace zephra::ratings
