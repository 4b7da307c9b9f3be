/*
 * Checks that a league's players are added to the current encyclopedia and that cached career
 * state can be dropped. The first test writes players and their extended records to a league
 * folder under the same numbers, runs the copy and compares both encyclopedia files entry by
 * entry. The second sets the flags by hand and expects them cleared.
 */
#include "reports/encyclopedia/tools/league_copy.h"

#include <gtest/gtest.h>

#include "encyclopedia_test.h"
#include "store/league/teams/league_teams.h"
#include "store/records/players/player_record2.h"
#include "store/setup/screen_state.h"
#include "store/stats/careers/career_records.h"
#include "store/stats/careers/encyclopedia_files.h"

namespace zephra::reports {
namespace {

class LeagueCopyTest : public EncyclopediaTest {};

TEST_F(LeagueCopyTest, TheResetToolsAppendEveryLeaguePlayerWithHisTeamsAbbreviation) {
  // A season already on file shows that the league's players go after it, as records 2 to 4, and
  // that their extended records land on those same numbers although this season brings none.
  Append({Season("Old", "Olaf", 1950, 30)});
  store::CareerFileCurrent(1) = 44;
  const std::filesystem::path league = folder_.Path() / "league";
  std::filesystem::create_directories(league);
  store::Folders().LeagueFolder = league;
  store::Teams(1).Abbreviation = "AAA";
  store::Teams(205).Abbreviation = "EXT";
  store::RecordFile players(league / store::kPlayerFile, store::kPlayerRecordLength);
  store::RecordFile extended(league / store::kPlayerFile2, store::kPlayerRecord2Length);
  // Only team 1 yields an abbreviation. Teams 99 and 205 give three blanks, even though 205 has
  // "EXT" set.
  const int teams[] = {1, 99, 205};
  for (int n = 1; n <= 3; ++n) {
    store::PlayerRecord p = Season("P" + std::to_string(n), "X", 2001, 30);
    p.Team = static_cast<std::int16_t>(teams[n - 1]);
    // Must not survive the copy, not even where there is no abbreviation to replace it.
    p.FranchiseCode = "OLD";
    players.Write(n, p);
    store::PlayerRecord2 x;
    x.Nickname = "N" + std::to_string(n);
    extended.Write(n, x);
  }
  AddLeagueToEncyclopedia();
  const std::vector<store::PlayerRecord> seasons = PlayerSeasons();
  ASSERT_EQ(seasons.size(), 4u);
  const std::vector<store::PlayerRecord2> extensions =
      Records<store::PlayerRecord2>(Files().Extension, store::kPlayerRecord2Length);
  const char* codes[] = {"AAA", "   ", "   "};
  for (std::size_t i = 1; i < 4; ++i) {
    EXPECT_EQ(seasons[i].LastName.Str(), "P" + std::to_string(i)) << i;
    EXPECT_EQ(seasons[i].FranchiseCode.Raw(), codes[i - 1]) << i;
    EXPECT_EQ(extensions[i].Nickname.Str(), "N" + std::to_string(i)) << i;
  }
  // The added seasons are not in the career file, so its mark of 44 must be gone.
  EXPECT_EQ(store::CareerFileCurrent(1), 0);
}

TEST_F(LeagueCopyTest, ForgettingTheCachesMakesTheOpeningScreenReloadItsCareers) {
  store::CareerTotalsLoaded() = true;
  store::Screen().RefreshSkipOnce = true;
  store::Screen().RefreshBlocked = true;
  // Counting first gives the next call something to drop; on untouched state the last check could
  // pass by itself.
  store::CountEncyclopediaSeasons();
  store::ForgetEncyclopediaCaches();
  EXPECT_FALSE(store::CareerTotalsLoaded());
  EXPECT_FALSE(store::Screen().RefreshSkipOnce);
  EXPECT_FALSE(store::Screen().RefreshBlocked);
  EXPECT_FALSE(store::EncSeasonCounts().Loaded);
}

}  // namespace
}  // namespace zephra::reports
