/*
 * Checks the one-time correction of the era table that loading the setup file performs. The tests
 * fill the table in memory, write a setup file with a chosen marker byte and load it, since the
 * load is what starts the correction. Afterwards they look at the table, at the saved era file and
 * at the marker, which becomes 99 once the corrected table has been stored.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "store/records/league/era_record.h"
#include "store/records/record_file.h"
#include "store/setup/setup_file.h"
#include "store/state/state.h"
#include "support/fixtures/data_tree_test.h"
#include "support/files/raw_file.h"

namespace zephra::store {
namespace {

namespace fs = std::filesystem;

// At 99 the load leaves the era table alone; at 0 it looks at the table and may correct it.
constexpr std::size_t kMarkerOffset = 17167;

struct Rates {
  double hits, doubles, triples, homeRuns, walks, strikeouts, stolenBases, errors;
};

// The strikeout rate of 163 is the one that matters: a 2017 row of league 1 holding 163 is
// corrected, and one holding 163.5 is not.
constexpr Rates kPlaceholder{240, 45, 5, 30, 85, 163, 20, 15};
// These fractions are all exact in binary, so comparing with EXPECT_EQ still works after a trip
// through the file, in float or in double.
constexpr Rates k2016{255.5, 48.25, 4.75, 33, 83.5, 214.125, 17.5, 16.25};

void Fill(EraRecord& row, const Rates& r) {
  row.HitsRate = r.hits;
  row.DoublesRate = r.doubles;
  row.TriplesRate = r.triples;
  row.HomeRunRate = r.homeRuns;
  row.WalkRate = r.walks;
  row.StrikeoutRate = r.strikeouts;
  row.StolenBaseRate = r.stolenBases;
  row.ErrorRate = r.errors;
}

void ExpectRates(const EraRecord& row, const Rates& r, const std::string& where) {
  EXPECT_EQ(row.HitsRate, r.hits) << where;
  EXPECT_EQ(row.DoublesRate, r.doubles) << where;
  EXPECT_EQ(row.TriplesRate, r.triples) << where;
  EXPECT_EQ(row.HomeRunRate, r.homeRuns) << where;
  EXPECT_EQ(row.WalkRate, r.walks) << where;
  EXPECT_EQ(row.StrikeoutRate, r.strikeouts) << where;
  EXPECT_EQ(row.StolenBaseRate, r.stolenBases) << where;
  EXPECT_EQ(row.ErrorRate, r.errors) << where;
}

using test::ReadRaw;

class SetupEraCorrectionTest : public test::DataTreeTest {
 protected:
  // The era file is saved under the program folder, so that folder must point into the test's own
  // tree before a setup file is loaded.
  void SetUp() override {
    DataTreeTest::SetUp();
    program_ = folder_ / "program";
    fs::create_directories(program_);
    Folders().ProgramFolder = program_;
  }

  // An era table as loaded from a file whose seasons from 2017 on hold
  // placeholder rates, with league 1's 2017 strikeout rate as given.
  static void LoadEraRows(double strikeouts2017) {
    // The rows reach past the corrected span on purpose: season 2016, season 2051 and league 6 are
    // there to show where the correction stops.
    for (int season = 2016; season <= 2051; ++season) {
      for (int league = 1; league <= 6; ++league) {
        EraRecord& row = EraTable(league, season);
        Fill(row, kPlaceholder);
        row.HitByPitchRate = 9;
        row.RunsPerGame = 4.5;
      }
    }
    Fill(EraTable(1, 2016), k2016);
    EraTable(1, 2017).StrikeoutRate = strikeouts2017;
  }

  // Loads a setup record whose correction marker holds the given value and
  // gives the marker as saved.
  int LoadWithMarker(int marker) {
    // The stream below is a temporary, so it is flushed and closed at the end of its statement,
    // before LoadSetupFile opens the file.
    std::string bytes(32500, '\0');
    bytes[kMarkerOffset] = static_cast<char>(marker);
    fs::create_directories(DataRoot());
    std::ofstream(DataRoot() / "BaseballSetup.dat", std::ios::binary) << bytes;
    LoadSetupFile();
    return static_cast<unsigned char>(ReadRaw(DataRoot() / "BaseballSetup.dat")[kMarkerOffset]);
  }

  fs::path EraPath() const { return program_ / kEraFile; }

  fs::path program_;
};

TEST_F(SetupEraCorrectionTest, PlaceholderSeasonsTakeLeagueOnesRatesOf2016OnceAndAreSaved) {
  LoadEraRows(163);
  EXPECT_EQ(LoadWithMarker(0), 99);

  for (int season : {2017, 2030, 2050}) {
    for (int league : {1, 3, 5}) {
      const std::string where = std::to_string(league) + "/" + std::to_string(season);
      ExpectRates(EraTable(league, season), k2016, where);
      EXPECT_EQ(EraTable(league, season).HitByPitchRate, 9) << where << ": other rates stay";
      EXPECT_EQ(EraTable(league, season).RunsPerGame, 4.5) << where;
    }
  }
  ExpectRates(EraTable(6, 2030), kPlaceholder, "league 6");
  ExpectRates(EraTable(2, 2051), kPlaceholder, "after 2050");
  ExpectRates(EraTable(2, 2016), kPlaceholder, "2016 of league 2");

  // The era file is where the table is loaded from next time.
  RecordFile era(EraPath(), kEraRecordLength);
  // EraRecordNumber takes the season first and the league second, the reverse of EraTable.
  ExpectRates(era.Read<EraRecord>(EraRecordNumber(2030, 4)), k2016, "saved 4/2030");
  ExpectRates(era.Read<EraRecord>(EraRecordNumber(2030, 6)), kPlaceholder, "saved 6/2030");

  // A later load of the placeholder rates is not corrected again.
  LoadEraRows(163);
  EXPECT_EQ(LoadWithMarker(99), 99);
  ExpectRates(EraTable(3, 2030), kPlaceholder, "second time");
}

TEST_F(SetupEraCorrectionTest, OtherTablesAreLeftAlone) {
  const struct {
    const char* name;
    int marker;
    // With the marker at 0, this rate alone decides: neither 163.5 nor 0 equals the placeholder
    // 163, so the marker stays 0.
    double strikeouts2017;
  } cases[] = {
      {"already corrected", 99, 163},
      {"real 2017 rates", 0, 163.5},
      {"no era table loaded", 0, 0},
  };
  for (const auto& c : cases) {
    LoadEraRows(c.strikeouts2017);
    EXPECT_EQ(LoadWithMarker(c.marker), c.marker) << c.name;
    ExpectRates(EraTable(3, 2030), kPlaceholder, c.name);
    EXPECT_FALSE(fs::exists(EraPath())) << c.name << ": the era file is not written";
  }
}

TEST_F(SetupEraCorrectionTest, AFailedSaveIsReportedAndTriedAgainNextTime) {
  LoadEraRows(163);
  // This folder does not exist, so the era file cannot be written. The marker must then stay 0,
  // because a 99 would make the next load skip the correction.
  Folders().ProgramFolder = folder_ / "missing";
  EXPECT_EQ(LoadWithMarker(0), 0);
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_EQ(dialogs_.shown[0].title, "Era Table");

  LoadEraRows(163);
  Folders().ProgramFolder = program_;
  EXPECT_EQ(LoadWithMarker(0), 99);
  ExpectRates(RecordFile(EraPath(), kEraRecordLength).Read<EraRecord>(EraRecordNumber(2017, 1)), k2016, "saved");
}

}  // namespace
}  // namespace zephra::store
