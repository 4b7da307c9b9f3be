/*
 * Sums the source's team seasons into league rows and checks the era table filled from them. Known
 * seasons are compared with sums worked out by hand, seasons after the source's last full one with
 * that season's row, and a saved table with what loads back from its file. Each test fills the
 * table itself.
 */
#include <gtest/gtest.h>

#include "support/source_folders.h"
#include "generator/era_rows.h"
#include "store/eras_parks/era_table_loader.h"
#include "store/eras_parks/era_tables.h"
#include "store/basics/numbers.h"
#include "store/records/record_codec.h"
#include "store/state/state.h"
#include "support/fixtures/store_test.h"

namespace zephra::generator {
namespace {

class EraRowsTest : public test::StoreTest {
 protected:
  static const std::vector<LeagueSeasonTotals>& Seasons() {
    // The source file is read and summed once, on the first call, and all tests share the result
    // without changing it.
    static const std::vector<LeagueSeasonTotals> seasons = SumLeagueSeasons(
        ReadTeamsCsv(zephra::test::SourceFolder() / "data/sources/baseballdatabank/Teams.csv"));
    return seasons;
  }
};

TEST_F(EraRowsTest, RowsMeetTheSourceSums) {
  FillEraTable(Seasons());
  const store::EraRecord& al1927 = store::EraTable(2, 1927);
  EXPECT_EQ(al1927.EraName.Str(), "American");
  EXPECT_EQ(al1927.SeasonGames, 155);
  // Rates are per thousand at-bats: 12024 hits in 42117 at-bats give about 285.49.
  EXPECT_NEAR(al1927.HitsRate, 1000.0 * 12024 / 42117, 1e-9);
  EXPECT_NEAR(al1927.HomeRunRate, 1000.0 * 439 / 42117, 1e-9);
  EXPECT_EQ(al1927.HitByPitchRate, 0.0);  // not in the source for 1927
  EXPECT_EQ(store::EraTable(3, 1914).EraName.Str(), "Federal League");
  EXPECT_EQ(store::EraTable(4, 1884).EraName.Str(), "Union Association");
  EXPECT_GT(store::EraTable(1, 1876).RunsPerGame, 5.0);
}

TEST_F(EraRowsTest, LaterSeasonsRepeatTheLastFullSeason) {
  FillEraTable(Seasons());
  for (int league : {1, 2}) {
    const store::EraRecord& last = store::EraTable(league, kLastFullSeason);
    EXPECT_EQ(last.SeasonGames, 162);
    for (int season : {2020, 2026, 2100}) {
      // The encoded records are compared, so every saved field of the repeated season has to
      // match, not only its rates.
      EXPECT_EQ(store::EncodeRecord(store::EraTable(league, season)), store::EncodeRecord(last)) << season;
    }
  }
}

TEST_F(EraRowsTest, TheSavedFileLoadsBackWithItsDerivedAverage) {
  store::Folders().ProgramFolder = folder_.Path();
  FillEraTable(Seasons());
  store::SaveEraTable();
  // The reset drops the filled table, so the values checked below can come only from the file. The
  // program folder is set again afterwards, before the load that needs it.
  store::ResetStoreState();
  store::Folders().ProgramFolder = folder_.Path();
  store::LoadEraTable();
  // The average is worked out again on loading and has three decimals: 12024 / 42117 is 0.28549,
  // which becomes 0.285.
  EXPECT_DOUBLE_EQ(store::EraTable(2, 1927).LeagueAverage, 0.285);
  EXPECT_NEAR(store::EraTable(2, 1927).HomeRunRate, 10.42, 0.01);
  EXPECT_NEAR(store::EraTable(1, 2019).LeagueAverage, 0.251, 0.002);
}

}  // namespace
}  // namespace zephra::generator
