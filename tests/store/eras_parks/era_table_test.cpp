/*
 * Tests the era table, one record per season and league, from its packed layout on file to the
 * rates, repairs and built-in rows that a load derives in memory. Most tests write a few raw rows
 * with WriteRow, call LoadEraTable and then read EraTable or the file itself. A load may also
 * write the file and the two marker bytes, so tests that compare two loads put back the file, and
 * the markers where needed, in between. The rows and markers are shared state, and the fixture
 * sets the markers before each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>

#include "store/setup/edition.h"
#include "store/files/file_error.h"
#include "store/eras_parks/era_table_loader.h"
#include "store/basics/numbers.h"
#include "store/records/record_file.h"
#include "store/setup/setup_markers.h"
#include "store/state/state.h"
#include "support/recording/recording_dialogs.h"
#include "support/fixtures/store_test.h"
#include "support/files/raw_file.h"

namespace zephra::store {
namespace {

namespace fs = std::filesystem;

using test::ReadRaw;

class EraTableTest : public test::StoreTest {
 protected:
  // The values 99 and 191 say that the double-play estimate and the filling of later seasons are
  // already done. A test that wants either step sets its marker to 0 before loading.
  void SetUp() override {
    StoreTest::SetUp();
    Folders().ProgramFolder = folder_.Path();
    EraDoublePlayMarker() = 99;
    EraExtensionMarker() = 191;
  }

  fs::path EraPath() const { return folder_ / kEraFile; }

  // Reads the slot before filling it, so a second call on the same row changes just the fields it
  // names. The file object is gone when the method returns, before a test loads the table or reads
  // the raw bytes.
  void WriteRow(int league, int season, const std::function<void(EraRecord&)>& fill) {
    RecordFile file(EraPath(), kEraRecordLength);
    EraRecord row = file.Read<EraRecord>(EraRecordNumber(season, league));
    fill(row);
    file.Write(EraRecordNumber(season, league), row);
  }
};

// Copies the bytes instead of casting the pointer, since packed fields need not be aligned: offset
// 186 is no multiple of 8.
double Read64(const std::vector<std::uint8_t>& bytes, std::size_t offset) {
  double value;
  std::memcpy(&value, bytes.data() + offset, sizeof value);
  return value;
}

TEST_F(EraTableTest, RecordIsPackedAtItsOffsets) {
  // The last field checked below, the singles rate, starts at 186 and takes 8 bytes, which ends
  // the record at 194.
  EXPECT_EQ(PackedSize<EraRecord>(), 194u);
  EraRecord row;
  row.EraName.Set("Federal");
  row.SeasonGames = 154;
  row.HitsRate = 1.5;
  row.HomeRunRate = 2.5;
  row.ErrorRate = 3.5;
  row.EarnedRunAverage = 4.5;
  row.LeagueSlugging = 5.5;
  row.SinglesRate = 6.5;
  const std::vector<std::uint8_t> bytes = EncodeRecord(row);
  // Seven letters and 23 blanks fill the 30-byte name; the games follow as two bytes, low byte
  // first.
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 30), "Federal" + std::string(23, ' '));
  EXPECT_EQ(bytes[30] | (bytes[31] << 8), 154);
  struct Case {
    std::size_t offset;
    double value;
  };
  for (const Case c : {Case{40, 1.5}, Case{64, 2.5}, Case{128, 3.5}, Case{144, 4.5}, Case{168, 5.5}, Case{186, 6.5}}) {
    EXPECT_EQ(Read64(bytes, c.offset), c.value) << c.offset;
  }
}

TEST_F(EraTableTest, RecordNumbersRunSeasonOuterLeagueInner) {
  struct Case {
    int season;
    int league;
    long record;
  };
  // Twenty leagues to a season from 1876 on: 1877 league 1 is 1 * 20 + 1 = 21, and 2100 league 20
  // is 224 * 20 + 20 = 4500.
  for (const Case c : {Case{1876, 1, 1}, Case{1876, 20, 20}, Case{1877, 1, 21}, Case{2100, 20, 4500}}) {
    EXPECT_EQ(EraRecordNumber(c.season, c.league), c.record) << c.season << " " << c.league;
    // The hits rate carries the record number, 200.21 for record 21, so a row loaded into the
    // wrong place shows up.
    WriteRow(c.league, c.season, [&](EraRecord& r) { r.HitsRate = 200 + static_cast<double>(c.record) / 100; });
  }
  LoadEraTable();
  for (const Case c : {Case{1876, 1, 1}, Case{1876, 20, 20}, Case{1877, 1, 21}, Case{2100, 20, 4500}}) {
    EXPECT_DOUBLE_EQ(EraTable(c.league, c.season).HitsRate, 200 + static_cast<double>(c.record) / 100);
  }
  // The file has a slot for each of 225 seasons times 20 leagues, though four rows were written. A
  // slot is 300 bytes, more than the 194 of the packed record.
  EXPECT_EQ(fs::file_size(EraPath()), 4500u * 300u);
}

TEST_F(EraTableTest, LoadDerivesAverageOnBaseSluggingAndSingles) {
  struct Case {
    double hits, doubles, triples, homeRuns, walks, hitByPitch, sacrificeFlies;
    double average, onBase, slugging, singles;
  };
  // Rates are per 1000 at bats. In the first case the singles are 250 - 40 - 8 - 20 = 182, the
  // slugging (182 + 80 + 24 + 80) / 1000 = .366, and the on-base average (250 + 80 + 5) / (1000 +
  // 80 + 5 + 7) = .3068, shown as .307.
  const Case cases[] = {
      {250, 40, 8, 20, 80, 5, 7, 0.250, 0.307, 0.366, 182},
      // .2505 is a true half and rounds away from zero.
      {250.5, 0, 0, 0, 0, 0, 0, 0.251, 0.251, 0.251, 250.5},
      {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
  };
  // The three cases go to leagues 3, 4 and 5, clear of leagues 1 and 2, whose names are checked at
  // the end. The counter starts over at 3 for the reading pass.
  int league = 3;
  for (const Case& c : cases) {
    WriteRow(league++, 1990, [&](EraRecord& r) {
      r.HitsRate = c.hits;
      r.DoublesRate = c.doubles;
      r.TriplesRate = c.triples;
      r.HomeRunRate = c.homeRuns;
      r.WalkRate = c.walks;
      r.HitByPitchRate = c.hitByPitch;
      r.SacrificeFlyRate = c.sacrificeFlies;
    });
  }
  LoadEraTable();
  league = 3;
  for (const Case& c : cases) {
    const EraRecord& row = EraTable(league++, 1990);
    EXPECT_DOUBLE_EQ(row.LeagueAverage, c.average) << c.hits;
    EXPECT_DOUBLE_EQ(row.LeagueOnBase, c.onBase) << c.hits;
    EXPECT_DOUBLE_EQ(row.LeagueSlugging, c.slugging) << c.hits;
    EXPECT_DOUBLE_EQ(row.SinglesRate, c.singles) << c.hits;
  }
  EXPECT_EQ(EraTable(1, 1990).EraName.Str(), "National");
  EXPECT_EQ(EraTable(2, 1990).EraName.Str(), "American");
  EXPECT_EQ(Eras().EraLeague, 5);
}

TEST_F(EraTableTest, LoadRepairsMissingRates) {
  // An error rate of 4 counts as missing just as 0 does. 2016 can take 60 only from the already
  // repaired 2015, so the repair has to run through the seasons in rising order.
  WriteRow(3, 2014, [](EraRecord& r) { r.ErrorRate = 60; });
  WriteRow(3, 2015, [](EraRecord& r) { r.ErrorRate = 4; });
  WriteRow(3, 2016, [](EraRecord& r) { r.ErrorRate = 0; });
  // League 1's stolen bases of 150 are dropped to 0, while its strikeouts serve as the source for
  // league 4; league 2 keeps its own 130.
  WriteRow(1, 1890, [](EraRecord& r) { r.StrikeoutRate = 110; r.StolenBaseRate = 150; });
  WriteRow(2, 1890, [](EraRecord& r) { r.StrikeoutRate = 130; });
  WriteRow(4, 1890, [](EraRecord& r) { r.StrikeoutRate = 120; });
  WriteRow(1, 1950, [](EraRecord& r) { r.StolenBaseRate = 30; r.RunsPerGame = 4.5; });
  WriteRow(6, 1949, [](EraRecord& r) { r.StolenBaseRate = 20; r.RunsPerGame = 4.2; });
  // Nothing at all, or runs as low as 0.5, takes league 1's value of the same season, even though
  // this league has a usable 1949 row.
  WriteRow(6, 1950, [](EraRecord& r) { r.StolenBaseRate = 0; r.RunsPerGame = 0.5; });
  WriteRow(7, 1949, [](EraRecord& r) { r.StolenBaseRate = 25; r.RunsPerGame = 4.1; });
  // Small but present values take the other path, to the same league's season before: 0.5 stolen
  // bases become 25 and 1.5 runs become 4.1.
  WriteRow(7, 1950, [](EraRecord& r) { r.StolenBaseRate = 0.5; r.RunsPerGame = 1.5; });
  LoadEraTable();

  struct Case {
    const char* what;
    double actual;
    double expected;
  };
  const Case cases[] = {
      {"2015 error rate from 2014", EraTable(3, 2015).ErrorRate, 60},
      {"2016 error rate carried on", EraTable(3, 2016).ErrorRate, 60},
      {"early stolen bases above 100", EraTable(1, 1890).StolenBaseRate, 0},
      {"league 1 strikeouts stay", EraTable(1, 1890).StrikeoutRate, 110},
      {"league 2 strikeouts stay", EraTable(2, 1890).StrikeoutRate, 130},
      {"league 4 strikeouts from league 1", EraTable(4, 1890).StrikeoutRate, 110},
      {"no stolen bases: league 1's", EraTable(6, 1950).StolenBaseRate, 30},
      {"no runs: league 1's", EraTable(6, 1950).RunsPerGame, 4.5},
      {"few stolen bases: season before", EraTable(7, 1950).StolenBaseRate, 25},
      {"few runs: season before", EraTable(7, 1950).RunsPerGame, 4.1},
      {"1949 schedule of league 2", static_cast<double>(EraTable(2, 1949).SeasonGames), 154},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(c.actual, c.expected) << c.what;
}

TEST_F(EraTableTest, EarlyDoublePlaysAreEstimatedOnceExceptForRowsWithoutErrors) {
  EraDoublePlayMarker() = 0;
  WriteRow(1, 1940, [](EraRecord& r) { r.ErrorRate = 40; });
  WriteRow(3, 1900, [](EraRecord& r) { r.HitsRate = 260; r.StrikeoutRate = 100; r.ErrorRate = 50; r.DoublePlayRate = 1; });
  // This row has no error rate, by which the estimate would divide, so its 12 double plays have to
  // survive.
  WriteRow(4, 1900, [](EraRecord& r) { r.HitsRate = 260; r.DoublePlayRate = 12; });
  LoadEraTable();
  // 590 is what remains of 1000 after 260 hits, 100 strikeouts and 50 errors; 40 is league 1's
  // error rate in 1940 and 50 the row's own. That gives 20.06 * 2.6 / 3, about 17.39.
  const double estimate = 0.034 * 590 * (2 * 40.0 / 50 + 1) / 3;
  EXPECT_NEAR(EraTable(3, 1900).DoublePlayRate, estimate, 1e-9);
  // The rate kept beside the table is the double plays divided by the same 590 balls in play.
  EXPECT_NEAR(EraDoublePlayRates(3, 1900), estimate / 590, 1e-12);
  EXPECT_EQ(EraTable(4, 1900).DoublePlayRate, 12);
  EXPECT_EQ(EraDoublePlayMarker(), 99);

  // Once marked, and with early double plays on file, the estimate is not redone.
  WriteRow(1, 1932, [](EraRecord& r) { r.DoublePlayRate = 15; });
  // Hits, strikeouts and errors stay as written above, so the row could still be estimated and a 1
  // that survives shows that the step was skipped.
  WriteRow(3, 1900, [](EraRecord& r) { r.DoublePlayRate = 1; });
  LoadEraTable();
  EXPECT_EQ(EraTable(3, 1900).DoublePlayRate, 1);
}

TEST_F(EraTableTest, LaterSeasonsTakeLeagueOneOfTheSeasonBeforeTheEdition) {
  const int source = EditionYear - 1;
  WriteRow(1, source, [](EraRecord& r) {
    r.HitsRate = 245;
    r.HomeRunRate = 33;
    r.ErrorRate = 14;
    r.RunsPerGame = 4.4;
    r.SeasonGames = 162;
  });
  WriteRow(3, 2090, [](EraRecord& r) { r.HitsRate = 300; });
  LoadEraTable();
  // These seasons lie past 2100, the last one on file, and exist in memory alone. They are filled
  // for leagues 1 to 10, and league 11 stays at zero.
  for (const int season : {2101, 2300, 2500}) {
    for (const int league : {1, 10}) {
      EXPECT_EQ(EraTable(league, season).HitsRate, 245) << season << " " << league;
      // No doubles or triples were given, so the singles are 245 - 33 = 212; they are derived
      // after the copy.
      EXPECT_EQ(EraTable(league, season).SinglesRate, 245 - 33) << season << " " << league;
      EXPECT_EQ(EraTable(league, season).SeasonGames, 0) << "games are not copied";
    }
    EXPECT_EQ(EraTable(11, season).HitsRate, 0) << season;
  }
  EXPECT_EQ(EraTable(3, 2090).HitsRate, 300) << "the file's seasons are kept once the edition is filled";

  // With the marker cleared the fill also runs over the seasons on file, from the source season
  // on: it replaces the 300 of 2090 and leaves the season before the source alone.
  EraExtensionMarker() = 0;
  LoadEraTable();
  EXPECT_EQ(EraTable(3, 2090).HitsRate, 245);
  EXPECT_EQ(EraTable(3, source).HitsRate, 245);
  EXPECT_EQ(EraTable(3, source - 1).HitsRate, 0);
  EXPECT_EQ(EraExtensionMarker(), 191);
  // Reads the record from disk again, because the value in memory would not show that the fill was
  // saved.
  EXPECT_EQ(RecordFile(EraPath(), kEraRecordLength).Read<EraRecord>(EraRecordNumber(2090, 3)).HitsRate, 245);
}

TEST_F(EraTableTest, LeagueFiveGetsItsBuiltInSeasons) {
  // No row is written first, so what league 5 holds afterwards comes from the load itself.
  LoadEraTable();
  EXPECT_DOUBLE_EQ(EraTable(5, 1946).HitsRate, 263);
  EXPECT_DOUBLE_EQ(EraTable(5, 1948).EarnedRunAverage, 3.68);
  EXPECT_DOUBLE_EQ(EraTable(5, 1915).HitsRate, 17098 / 67.952);
  EXPECT_DOUBLE_EQ(EraTable(5, 1933).SacrificeHitRate, 174 / 61.37);
  EXPECT_DOUBLE_EQ(EraTable(5, 1941).RunsPerGame, 18039.0 / 3644);
  EXPECT_DOUBLE_EQ(EraTable(5, 1928).HitsRate, 8186 / 29.178);
  EXPECT_DOUBLE_EQ(EraTable(5, 1939).EarnedRunAverage, 1768.0 / 432);
  EXPECT_EQ(EraTable(5, 1939).SeasonGames, 70);
  // A season may be filled in part: 1920 gets its hit batsmen while its hits rate, checked below,
  // stays 0.
  EXPECT_DOUBLE_EQ(EraTable(5, 1920).HitByPitchRate, 8.6);
  EXPECT_EQ(EraTable(5, 1936).HitsRate, 0) << "seasons between the periods stay as loaded";
  EXPECT_EQ(EraTable(5, 1920).HitsRate, 0) << "known 1920s rows only replace high hit rates";
}

TEST_F(EraTableTest, OneLoadSettlesTheTableSoTheNextChangesNoRow) {
  // A first start: neither the double-play estimate nor the later seasons are done.
  EraDoublePlayMarker() = 0;
  EraExtensionMarker() = 0;
  WriteRow(1, 1940, [](EraRecord& r) { r.ErrorRate = 40; });
  WriteRow(1, 1932, [](EraRecord& r) { r.HitsRate = 280; r.StrikeoutRate = 60; r.ErrorRate = 45; });
  WriteRow(1, EditionYear - 1, [](EraRecord& r) { r.HitsRate = 245; r.HomeRunRate = 33; r.WalkRate = 85; });
  LoadEraTable();
  // Taken after the first load has saved its repairs, so the second load is compared with the
  // settled file and not with the rows written above.
  const std::string first = ReadRaw(EraPath());
  const EraRecord row1928 = EraTable(5, 1928);
  EXPECT_DOUBLE_EQ(row1928.DoublePlayRate, 572 / 29.178) << "the built-in row outlasts the estimate";
  // 8186 / 29.178 is about 280.55 hits per 1000, shown as .281; an average derived before the
  // built-in row went in would not match.
  EXPECT_DOUBLE_EQ(row1928.LeagueAverage, ShownValue(8186 / 29.178 / 1000, 3)) << "derived from the built-in rates";
  EXPECT_DOUBLE_EQ(EraTable(2, EditionYear).LeagueAverage, 0.245) << "derived from the copied rates";

  LoadEraTable();
  EXPECT_TRUE(ReadRaw(EraPath()) == first) << "a second load rewrites no row";
  // Compares memory as well as the file, since the second load could leave the file alone and
  // still derive a different row.
  EXPECT_TRUE(EncodeRecord(EraTable(5, 1928)) == EncodeRecord(row1928));
}

TEST_F(EraTableTest, AnEmptyOrMissingFileLoadsNeutralRowsWithoutFailing) {
  for (const bool exists : {false, true}) {
    // The first pass has left a full file behind; opening it with trunc cuts it to zero length,
    // and the temporary stream closes at once.
    if (exists) std::ofstream(EraPath(), std::ios::binary | std::ios::trunc);
    // Each load sets the marker, so it is cleared in both passes to send the rows of zeros through
    // the estimate too.
    EraDoublePlayMarker() = 0;
    EXPECT_NO_THROW(LoadEraTable()) << exists;
    for (int season = kFirstEraSeason; season <= kLastEraSeason; ++season) {
      for (int league = 1; league <= kEraLeagues; ++league) {
        const EraRecord& row = EraTable(league, season);
        for (const double value : {row.LeagueAverage, row.LeagueOnBase, row.LeagueSlugging, row.DoublePlayRate,
                                   row.SinglesRate, row.RunsPerGame}) {
          // A division of zero by zero would leave a NaN here, which later comparisons could pass
          // over silently.
          ASSERT_TRUE(std::isfinite(value)) << league << " " << season;
        }
      }
    }
    EXPECT_EQ(EraTable(3, 1950).LeagueOnBase, 0);
    EXPECT_EQ(EraDoublePlayRates(3, 1950), 0);
    EXPECT_EQ(fs::file_size(EraPath()), 4500u * 300u) << exists;
  }
}

TEST_F(EraTableTest, ABallInPlayDivisorOfZeroGivesNoDoublePlayRate) {
  // 600 hits, 300 strikeouts and 100 errors use up the whole 1000, so no balls in play are left to
  // divide by.
  WriteRow(3, 1990, [](EraRecord& r) { r.HitsRate = 600; r.StrikeoutRate = 300; r.ErrorRate = 100; r.DoublePlayRate = 20; });
  LoadEraTable();
  EXPECT_EQ(EraDoublePlayRates(3, 1990), 0);
}

TEST_F(EraTableTest, ASavedTableReadsBackByteForByteAndIsNotRewrittenUnchanged) {
  WriteRow(3, 1990, [](EraRecord& r) {
    r.HitsRate = 250;
    r.SpareValue1.Set("abcdefgh");
    r.SpareWord.Set("xy");
  });
  {
    // Bytes past the packed record in a slot belong to nobody and stay.
    std::fstream out(EraPath(), std::ios::binary | std::ios::in | std::ios::out);
    // Record 2283 starts at byte 2282 * 300; adding 250 lands past the 194 packed bytes but still
    // inside the 300-byte slot.
    out.seekp((EraRecordNumber(1990, 3) - 1) * 300 + 250);
    out << "tail";
  }
  // One load settles the table; from then on a load changes nothing.
  LoadEraTable();
  const std::string saved = ReadRaw(EraPath());
  EXPECT_EQ(saved.substr((EraRecordNumber(1990, 3) - 1) * 300 + 250, 4), "tail");
  EXPECT_EQ(EraTable(3, 1990).SpareValue1.Raw(), "abcdefgh");
  EXPECT_EQ(EraTable(3, 1990).SpareWord.Raw(), "xy");

  // The file is dated back a day because a rewrite right after the first save might leave a time
  // too close to tell apart.
  const auto past = fs::file_time_type::clock::now() - std::chrono::hours(24);
  fs::last_write_time(EraPath(), past);
  LoadEraTable();
  SaveEraTable();
  EXPECT_TRUE(ReadRaw(EraPath()) == saved) << "the table reads back byte for byte";
  EXPECT_EQ(fs::last_write_time(EraPath()), past) << "an unchanged table is not written again";

  // A real change must still reach the file; otherwise a save that never writes would pass the
  // checks above.
  EraTable(3, 1990).HitsRate = 251;
  SaveEraTable();
  EXPECT_EQ(RecordFile(EraPath(), kEraRecordLength).Read<EraRecord>(EraRecordNumber(1990, 3)).HitsRate, 251);
}

// Every row in memory and the derived double-play rates, as bytes.
std::vector<std::uint8_t> TableBytes() {
  // Rows go in through their packed encoding and rates as raw doubles, so two tables are equal
  // only when they agree bit for bit.
  std::vector<std::uint8_t> bytes;
  for (const EraRecord& row : Eras().Rows) {
    const std::vector<std::uint8_t> encoded = EncodeRecord(row);
    bytes.insert(bytes.end(), encoded.begin(), encoded.end());
  }
  for (const double rate : Eras().DoublePlayRates) {
    const auto* raw = reinterpret_cast<const std::uint8_t*>(&rate);
    bytes.insert(bytes.end(), raw, raw + sizeof rate);
  }
  return bytes;
}

// A load over an unchanged file takes the rows the last load derived; any
// change to the file or to the markers the derivation reads derives again,
// and either way the table ends as a fresh derivation leaves it.
TEST_F(EraTableTest, ALoadOverAnUnchangedFileEndsAsAFreshDerivation) {
  struct Case {
    const char* change;
    std::function<void()> apply;
  };
  const Case cases[] = {
      {"nothing", [] {}},
      {"a row of the file", [this] { WriteRow(3, 1900, [](EraRecord& r) { r.HitsRate = 270; r.StolenBaseRate = 0; }); }},
      {"the double-play marker", [] { EraDoublePlayMarker() = 0; }},
      {"the extension marker", [] { EraExtensionMarker() = 0; }},
  };
  for (const Case& c : cases) {
    // The reset clears what the case before left in memory, so the folder and both markers have to
    // be set again after it.
    ResetStoreState();
    Folders().ProgramFolder = folder_.Path();
    EraDoublePlayMarker() = 99;
    EraExtensionMarker() = 191;
    fs::remove(EraPath());
    WriteRow(1, 1940, [](EraRecord& r) { r.ErrorRate = 40; r.StolenBaseRate = 60; });
    WriteRow(3, 1900, [](EraRecord& r) { r.HitsRate = 260; r.StrikeoutRate = 100; r.ErrorRate = 50; });
    WriteRow(1, EditionYear - 1, [](EraRecord& r) { r.HitsRate = 245; r.HomeRunRate = 33; });
    WriteRow(2, 2090, [](EraRecord& r) { r.HitsRate = 300; });
    // The first load settles the table and writes it; the second finds
    // nothing to write, so the next may take its rows.
    for (int load = 1; load <= 2; ++load) LoadEraTable();
    // Without this the load under test would derive everything anyway, and the case would say
    // nothing about taking rows over.
    EXPECT_TRUE(Eras().Derived.Known) << c.change;
    c.apply();
    // File and markers are kept after the change but before the load, which may rewrite them; the
    // comparison load must start from the same input.
    const std::string file = ReadRaw(EraPath());
    const std::uint8_t doublePlayMarker = EraDoublePlayMarker();
    const std::uint8_t extensionMarker = EraExtensionMarker();
    // Memory that the load must overwrite.
    for (EraRecord& row : Eras().Rows) row.WalkRate = -1;
    for (double& rate : Eras().DoublePlayRates) rate = -1;
    LoadEraTable();
    const std::vector<std::uint8_t> loaded = TableBytes();
    const std::string written = ReadRaw(EraPath());

    std::ofstream(EraPath(), std::ios::binary | std::ios::trunc) << file;
    EraDoublePlayMarker() = doublePlayMarker;
    EraExtensionMarker() = extensionMarker;
    // Forces the full derivation, whose result is the measure for the load above.
    Eras().Derived.Known = false;
    for (EraRecord& row : Eras().Rows) row.WalkRate = -1;
    LoadEraTable();
    EXPECT_TRUE(TableBytes() == loaded) << c.change;
    EXPECT_TRUE(ReadRaw(EraPath()) == written) << c.change;
  }
}

// Loading some seasons alone leaves their rows, rates and records as a whole
// load of the same file does, whatever the seasons around them hold in memory.
TEST_F(EraTableTest, SomeSeasonsLoadedAloneEndAsAWholeLoadLeavesThem) {
  struct Case {
    int first;
    int last;
  };
  // The ranges cover both ends of the file, 1876 with no season before it and 2100 with none after
  // it on file, and two spans in between.
  for (const Case c : {Case{2018, 2019}, Case{1900, 1901}, Case{1876, 1876}, Case{2099, 2100}}) {
    ResetStoreState();
    Folders().ProgramFolder = folder_.Path();
    EraDoublePlayMarker() = 99;
    EraExtensionMarker() = 191;
    fs::remove(EraPath());
    WriteRow(1, 1940, [](EraRecord& r) { r.ErrorRate = 40; r.StolenBaseRate = 60; });
    WriteRow(1, EditionYear - 1, [](EraRecord& r) { r.HitsRate = 245; r.HomeRunRate = 33; });
    // Starts one season early because some repairs take their value from the season before; 1875
    // is skipped, having no record.
    for (int season = c.first - 1; season <= c.last; ++season) {
      if (season < kFirstEraSeason) continue;
      // The hits differ from season to season, 252 in 2018 and 253 in 2019, so a value taken from
      // the wrong season is noticed.
      WriteRow(1, season, [&](EraRecord& r) { r.HitsRate = 250 + season % 7; r.StolenBaseRate = 70; r.RunsPerGame = 4.5; });
    }
    for (int load = 1; load <= 3; ++load) LoadEraTable();
    // The seasons as a damaged file holds them: rates missing or out of range.
    WriteRow(3, c.first, [](EraRecord& r) { r.HitsRate = 260; r.StolenBaseRate = 0; r.ErrorRate = 2; r.RunsPerGame = 0; });
    // Strikeouts of 1200 exceed the 1000 at bats the rates are based on, and stolen bases of 150
    // are above the limit of 100 for early seasons.
    WriteRow(2, c.last, [](EraRecord& r) { r.HitsRate = 240; r.StrikeoutRate = 1200; r.StolenBaseRate = 150; });
    const std::string file = ReadRaw(EraPath());
    const auto seasonBytes = [&c] {
      std::vector<std::uint8_t> bytes;
      for (int season = c.first; season <= c.last; ++season) {
        for (int league = 1; league <= kEraLeagues; ++league) {
          const std::vector<std::uint8_t> row = EncodeRecord(EraTable(league, season));
          bytes.insert(bytes.end(), row.begin(), row.end());
        }
        // Seasons before 1880 add no double-play rates, so the 1876 case compares rows alone.
        for (int league = 1; league <= 10 && season >= 1880; ++league) {
          const auto* raw = reinterpret_cast<const std::uint8_t*>(&EraDoublePlayRates(league, season));
          bytes.insert(bytes.end(), raw, raw + sizeof(double));
        }
      }
      return bytes;
    };
    const auto seasonRecords = [&c](const std::string& bytes) {
      // For 2018 to 2019 the records are 2841 to 2880, so the slice runs from byte 852000 to
      // 864000, 40 slots of 300 bytes.
      const std::size_t from = static_cast<std::size_t>(EraRecordNumber(c.first, 1) - 1) * kEraRecordLength;
      const std::size_t to = static_cast<std::size_t>(EraRecordNumber(c.last, kEraLeagues)) * kEraRecordLength;
      return bytes.substr(from, to - from);
    };

    LoadEraSeasons(c.first, c.last);
    const std::vector<std::uint8_t> alone = seasonBytes();
    const std::string writtenAlone = seasonRecords(ReadRaw(EraPath()));

    // Puts the damaged rows back, since loading the seasons alone may have repaired them on disk.
    std::ofstream(EraPath(), std::ios::binary | std::ios::trunc) << file;
    Eras().Derived.Known = false;
    for (EraRecord& row : Eras().Rows) row.WalkRate = -1;
    LoadEraTable();
    EXPECT_TRUE(seasonBytes() == alone) << c.first;
    EXPECT_TRUE(seasonRecords(ReadRaw(EraPath())) == writtenAlone) << c.first;
  }
}

TEST_F(EraTableTest, AFailedSaveIsReportedAndTheTableStaysLoaded) {
  test::RecordingDialogs dialogs;
  // The folder does not exist, so the file cannot be created. The load reports that in one dialog
  // and goes on, while a direct save throws.
  Folders().ProgramFolder = folder_ / "missing";
  EXPECT_NO_THROW(LoadEraTable());
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].title, "Era Table");
  EXPECT_EQ(EraTable(1, 1950).EraName.Str(), "National");
  EXPECT_THROW(SaveEraTable(), FileError);
}

TEST_F(EraTableTest, OutsideSeasonsAndLeaguesReadTheNearestRow) {
  // Sets two corner rows in memory without a load: league 25 in 1800 must fall back to league 20
  // in the first season, and league 0 in 3000 to league 1 in the last.
  EraTable(20, kFirstEraSeason).HitsRate = 1;
  EraTable(1, kLastEraSeason).HitsRate = 2;
  EXPECT_EQ(EraRowClamped(25, 1800).HitsRate, 1);
  EXPECT_EQ(EraRowClamped(0, 3000).HitsRate, 2);
  // Plain access does not clamp; a season below the range throws.
  EXPECT_THROW(EraTable(1, 1875), std::out_of_range);
}

}  // namespace
}  // namespace zephra::store
