/*
 * Rates the tiny league's players a second time from their statistics and expects the very ratings
 * the generator wrote. The league's era rows are put in the era table before the rating runs, and
 * the written players are copied first because the rating changes the table in place.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ratings/defaults/default_routine.h"
#include "store/eras_parks/era_tables.h"
#include "store/league/league_players.h"
#include "store/league/teams/league_team_loader.h"
#include "store/records/record_file.h"
#include "support/fixtures/tiny_league_test.h"

namespace zephra::generator {
namespace {

class DemoRatingsTest : public test::TinyLeagueTest {};

TEST_F(DemoRatingsTest, EveryRatingIsTheOneItsStatisticsGive) {
  store::LoadLeagueTeams();
  // EraTable gives a reference to the stored row, so these assignments replace the rows for the
  // league's season.
  store::EraTable(1, shape_.Season) = shape_.League1Era;
  store::EraTable(2, shape_.Season) = shape_.League2Era;
  store::ReadLeaguePlayers();
  const std::vector<store::PlayerRecord> written = store::PlayerTables().Players;
  ASSERT_EQ(written.size(), 4u * 27u);

  ratings::RateLeaguePlayers(ratings::AllDefaultRatingSteps());
  // Comparing the encoded records covers every field that is saved, not only the ratings; the
  // message gives the record's number counted from 1.
  for (std::size_t i = 0; i < written.size(); ++i) {
    EXPECT_EQ(store::EncodeRecord(store::PlayerTables().Players[i]), store::EncodeRecord(written[i])) << i + 1;
  }

  // The ratings differ as the statistics do.
  int fastest = 0, slowest = 10, strongestArm = 0, groundBallPitchers = 0;
  for (const store::PlayerRecord& p : written) {
    fastest = std::max<int>(fastest, p.BaseRun);
    slowest = std::min<int>(slowest, p.BaseRun);
    strongestArm = std::max<int>(strongestArm, p.OutfieldArm);
    // Types 101 to 104 count as ground-ball pitchers; 100 and 105 fall outside.
    groundBallPitchers += p.PitcherType >= 101 && p.PitcherType <= 104;
  }
  EXPECT_GT(fastest, slowest);
  EXPECT_GT(strongestArm, 0);
  EXPECT_GT(groundBallPitchers, 0);
}

}  // namespace
}  // namespace zephra::generator
