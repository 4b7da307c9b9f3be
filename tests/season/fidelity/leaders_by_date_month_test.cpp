/*
 * Autoplays thirty scheduled days of the demo league and checks two records of the same games
 * against each other. Player records are read before and after the run, and their difference must
 * equal, player by player, the totals that the by-date report gathers over the dates of the saved
 * game scores.
 */
#include <gtest/gtest.h>

#include <vector>

#include "reports/leaders_by_date/leaders_by_date.h"
#include "season/autoplay/autoplay_run.h"
#include "store/league/schedule/game_scores.h"
#include "store/league/league_tables.h"
#include "store/league/schedule/schedule.h"
#include "store/basics/random.h"
#include "store/records/players/player_record.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"
#include "support/recording/recording_dialogs.h"
#include "support/season_fidelity.h"

namespace zephra::reports {
namespace {

// A player's counters the boxes and the season lines both keep.
struct Counts {
  // Both functions below fill these by position, so a change of order here must be made in both.
  int H, HR, RBI, BB, K, Outs, EarnedRuns, Strikeouts;
  bool operator==(const Counts&) const = default;
};

// Batting and strikeouts allowed are each kept in two parts, which are added here; outs and earned
// runs are single counters.
Counts ReplayCounts(const store::PlayerRecord& p) {
  const store::BattingStatLine& l = p.Batting(2, 1);
  const store::BattingStatLine& r = p.Batting(2, 2);
  return {l.H + r.H,   l.HR + r.HR,          l.RBI + r.RBI,      l.BB + r.BB,
          l.K + r.K,   p.Pitching[2].Outs,   p.Pitching[2].ER,   p.Against(2, 1).K + p.Against(2, 2).K};
}

Counts RangeCounts(const ByDateTotals& t) {
  return {t.H, t.HR, t.RBI, t.BB, t.K, t.Outs, t.EarnedRuns, t.StrikeoutsAllowed};
}

class LeadersByDateSeededMonthTest : public test::DataTreeTest {};

// A month of the demo league autoplayed: the boxes of its games, summed
// from its first to its last game date, give every player's season line.
TEST_F(LeadersByDateSeededMonthTest, TheMonthsBoxesAddUpToThePlayerFile) {
  test::RecordingDialogs dialogs;
  test::OpenShippedDemoLeague(drive_);
  store::LoadSchedule();
  // Taken before the run so that counts already in the player file can be subtracted later.
  const std::vector<store::PlayerRecord> before = test::LeaguePlayers();
  ASSERT_GT(test::MarkFirstScheduledDays(30), 100);
  store::SeedRandom(138);
  season::StartRun();
  const std::vector<store::PlayerRecord> after = test::LeaguePlayers();

  store::LoadGameScores();
  const store::LeagueTables& league = store::League();
  ASSERT_GT(league.GameScoreCount, 100);
  // Dates are compared as month * 100 + day, so April 3 is 403; the starting values lie outside
  // any real date, and the first score replaces both.
  int first = 9999;
  int last = 0;
  for (const store::GameScoreRecord& score : league.GameScores) {
    first = std::min(first, score.Game.Month * 100 + score.Game.Day);
    last = std::max(last, score.Game.Month * 100 + score.Game.Day);
  }
  ByDateChoices choices;
  // The choices count from zero: 403 gives month 3 and day 2 for April 3.
  choices.FirstMonth = first / 100 - 1;
  choices.FirstDay = first % 100 - 1;
  choices.LastMonth = last / 100 - 1;
  choices.LastDay = last % 100 - 1;
  // Zero minimums keep players with little playing time from being dropped from the rows.
  choices.BattingMinimum = 0;
  choices.PitchingMinimum = 0;
  const std::size_t told = dialogs.shown.size();
  ASSERT_TRUE(RefreshLeadersByDate(choices));
  EXPECT_EQ(dialogs.shown.size(), told) << "the refresh tells nothing";

  const std::vector<ByDateTotals>& totals = ByDate().Totals;
  // Totals are indexed by player number from 1, leaving entry 0 over, while the player vectors
  // start at 0; hence totals[n] against after[n - 1].
  ASSERT_EQ(totals.size(), after.size() + 1);
  int seen = 0;
  for (std::size_t n = 1; n <= after.size(); ++n) {
    const Counts season = ReplayCounts(after[n - 1]);
    const Counts earlier = ReplayCounts(before[n - 1]);
    const Counts played{season.H - earlier.H,         season.HR - earlier.HR,
                        season.RBI - earlier.RBI,     season.BB - earlier.BB,
                        season.K - earlier.K,         season.Outs - earlier.Outs,
                        season.EarnedRuns - earlier.EarnedRuns, season.Strikeouts - earlier.Strikeouts};
    EXPECT_TRUE(RangeCounts(totals[n]) == played) << "player " << n;
    // Counts players with a team in the totals, so the comparison cannot pass merely because both
    // sides are zero throughout.
    seen += totals[n].Team != 0 ? 1 : 0;
  }
  EXPECT_GT(seen, 300);
  EXPECT_GT(ByDate().BattingRows.size(), 200u);
}

}  // namespace
}  // namespace zephra::reports
