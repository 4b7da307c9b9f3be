/*
 * Checks how a catalog of player seasons becomes the legacy rookies file. Small in-memory catalogs
 * go through RookieFileRecords and SeasonMerit, and the results are compared by order, rookie mark
 * and potential score. The fixture tests instead write a catalog to disk inside the demo league,
 * then either follow it through the rookies file into the legacy roll or drive the button command
 * with scripted answers. Both rely on the same six seasons, so a change to that list changes the
 * counts 5 and 4 in both.
 */
#include "tools/data/rookies/rookies_file.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "store/league/league_players.h"
#include "store/records/record_file.h"
#include "store/setup/folders_state.h"
#include "support/catalog_season.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"
#include "teams/legacy/legacy_rookies.h"
#include "teams/legacy/legacy_snip.h"
#include "teams/legacy/legacy_state.h"
#include "teams/legacy/rookie_table.h"
#include "tools/data/catalog/catalog_builder.h"
#include "tools/data/kit/tool_run.h"

namespace zephra::tools::data {
namespace {

namespace fs = std::filesystem;

// A season of 400 at-bats in which hits alone sets the batting average: 100 gives .250 and 210
// gives .525. With the default of 0 hits the batting earns no merit, so a test can add a single
// feat and see its effect alone.
store::PlayerRecord Season(const std::string& first, const std::string& last, int season, int age, int hits = 0) {
  store::PlayerRecord r = test::CatalogSeason(first, last, season);
  r.Age = static_cast<std::uint8_t>(age);
  r.SeasonBatting.AB = 400;
  r.SeasonBatting.H = static_cast<std::int16_t>(hits);
  r.OriginalTeam.Set("NYA");
  r.TeamMigrated = 251;  // as every catalog record carries it
  r.Team = 3;
  // Not zero and not a score any test expects, so a kept potential can be told from one the tool
  // has worked out.
  r.Potential = 7;
  return r;
}

// Folds each record into "Last:Age", with ":R" added when the roll's own IsRookieSeason accepts
// it. One vector comparison then checks which seasons were written, their order and their marks.
// Names keep their letter case, so "ABEL" stands apart from "Abel".
std::vector<std::string> Marks(const std::vector<store::PlayerRecord>& written) {
  std::vector<std::string> marks;
  for (const store::PlayerRecord& r : written) {
    marks.push_back(r.LastName.Str() + ":" + std::to_string(r.Age) + (teams::IsRookieSeason(r) ? ":R" : ""));
  }
  return marks;
}

TEST(RookieFileRecordsTest, TheFirstSeasonOfAgesFifteenToThirtyTwoIsTheRookieOne) {
  struct Case {
    const char* what;
    std::vector<store::PlayerRecord> catalog;
    std::vector<std::string> marks;
  };
  // The namesake cases turn on the gap since the last season of that name: 2001 to 2013 is 12
  // years and starts a new player, 2000 to 2009 is 9 years and continues the old one. In the
  // traded case both records are of 2000, and the mark goes to the first record alone, not to the
  // whole season.
  const Case cases[] = {
      {"ages 14 and 33 are not written",
       {Season("Al", "Young", 2000, 14), Season("Bo", "Old", 2000, 33), Season("Cy", "Mid", 2000, 15)},
       {"Mid:15:R"}},
      {"seasons at 20, 21 and 22",
       {Season("Al", "Abel", 2000, 20), Season("Al", "Abel", 2001, 21), Season("Al", "Abel", 2002, 22)},
       {"Abel:20:R", "Abel:21", "Abel:22"}},
      {"a namesake 12 years after the first's last season",
       {Season("Al", "Abel", 2000, 20), Season("Al", "Abel", 2001, 21), Season("AL", "ABEL", 2013, 24)},
       {"Abel:20:R", "Abel:21", "ABEL:24:R"}},
      {"a namesake 9 years after the first's last season is not a rookie",
       {Season("Al", "Abel", 2000, 20), Season("Al", "Abel", 2009, 24)},
       {"Abel:20:R", "Abel:24"}},
      {"traded in his first season",
       {Season("Al", "Abel", 2000, 20), Season("Al", "Abel", 2000, 20)},
       {"Abel:20:R", "Abel:20"}},
  };
  for (const Case& c : cases) {
    // Filled by reference with the number of rookies; the next test checks its value.
    int rookies = 0;
    const std::vector<store::PlayerRecord> written = RookieFileRecords(c.catalog, rookies);
    EXPECT_EQ(Marks(written), c.marks) << c.what;
  }
}

TEST(RookieFileRecordsTest, OtherHandsMakeAnotherPlayerAndMarksAreBlankedElsewhere) {
  // The left-hander stands between the two seasons of the other Abel. The season of 2002 must
  // still be joined to that of 2000, so comparing a record only with the one just before it would
  // wrongly make a third rookie.
  store::PlayerRecord lefty = Season("Al", "Abel", 2001, 21);
  lefty.Throws.Set("L");
  int rookies = 0;
  const std::vector<store::PlayerRecord> written =
      RookieFileRecords({Season("Al", "Abel", 2000, 20), lefty, Season("Al", "Abel", 2002, 22)}, rookies);
  EXPECT_EQ(rookies, 2);
  EXPECT_EQ(Marks(written), (std::vector<std::string>{"Abel:20:R", "Abel:21:R", "Abel:22"}));
  EXPECT_EQ(written[2].OriginalTeam.Str(), "") << "the catalog's abbreviation is blanked";
  EXPECT_EQ(written[2].Potential, 7) << "a later season keeps the catalog's potential";
}

TEST(RookieFileRecordsTest, ARookieScoresHisGoodAndGreatSeasonsOfTheNextFifteenYears) {
  store::PlayerRecord power = Season("Al", "Abel", 2003, 23, 160);
  power.SeasonBatting.HR = 32;
  power.SeasonBatting.AB = 480;  // a .333 season, short of great
  // The rookie season is 2000, so the seasons that count end with 2015. 2003 gives 1 (160 of 480
  // is .333, with 32 home runs) and 2010 gives 2 (210 of 400), which makes the 3 expected below.
  // Counting either 2016 or Bo's season would add another 2.
  const std::vector<store::PlayerRecord> catalog = {
      Season("Al", "Abel", 2000, 20, 100),
      power,
      Season("Al", "Abel", 2010, 30, 210),
      Season("Al", "Abel", 2016, 32, 210),  // beyond the fifteen years
      Season("Bo", "Abel", 2005, 25, 210),  // another player
  };
  int rookies = 0;
  const std::vector<store::PlayerRecord> written = RookieFileRecords(catalog, rookies);
  EXPECT_EQ(SeasonMerit(catalog[1]), 1) << "good, not great";
  EXPECT_EQ(SeasonMerit(catalog[2]), 2) << "good and great";
  // The score replaces the catalog's 7 on the rookie record.
  EXPECT_EQ(written[0].Potential, 3);
}

TEST(RookieFileRecordsTest, PitchersAndFieldersHaveGoodAndGreatSeasons) {
  struct Case {
    const char* what;
    // A plain function pointer, so the lambdas below cannot capture anything; each case sets what
    // it needs through the record alone.
    void (*set)(store::PlayerRecord&);
    int merit;
  };
  // A great season is also a good one, which is why 20 wins give 2 where 15 give 1. Innings are
  // held as outs, so 150 innings are 450. The two shortstop cases differ only in range, which puts
  // the limit at 8.
  const Case cases[] = {
      {"a quiet season", [](store::PlayerRecord&) {}, 0},
      {"15 wins", [](store::PlayerRecord& r) { r.Pitching[1].W = 15; }, 1},
      {"20 wins", [](store::PlayerRecord& r) { r.Pitching[1].W = 20; }, 2},
      {"150 innings", [](store::PlayerRecord& r) { r.Pitching[1].Outs = 450; }, 1},
      {"100 games at shortstop, range 8",
       [](store::PlayerRecord& r) {
         r.Fielding(6, 1).G = 100;
         r.Range[6] = 8;
       },
       1},
      {"100 games at shortstop, range 7",
       [](store::PlayerRecord& r) {
         r.Fielding(6, 1).G = 100;
         r.Range[6] = 7;
       },
       0},
      {"20 home runs and 20 steals",
       [](store::PlayerRecord& r) {
         r.SeasonBatting.HR = 20;
         r.BattingExtra[1].SB = 20;
       },
       2},
  };
  for (const Case& c : cases) {
    // A fresh record for each case, so that no feat carries over into the next.
    store::PlayerRecord r = Season("Al", "Abel", 2000, 25);
    c.set(r);
    EXPECT_EQ(SeasonMerit(r), c.merit) << c.what;
  }
}

// The catalog written directly, as the catalog tool leaves it: player
// seasons in season order.
void WriteCatalog(const std::vector<store::PlayerRecord>& records) {
  fs::create_directories(CatalogFile().parent_path());
  store::RecordFile catalog(CatalogFile(), store::kPlayerRecordLength);
  // Record numbers count from 1. The records are written as given, without sorting, so the caller
  // has to list them in season order.
  for (std::size_t i = 0; i < records.size(); ++i) catalog.Write(static_cast<long>(i) + 1, records[i]);
}

// The six seasons yield five written players, because Kid is 14 and falls below the lowest age.
// Four of the five are rookies: Vet in 2019, Ray and Sam in 2020 and Ned in 2021. Vet's season of
// 2020 is his second.
class LegacyRookiesFromCatalogTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    test::OpenShippedDemoLeague(drive_);
    // The roll's state is shared and reached through a function, so it is put back to its defaults
    // before each test.
    teams::Legacy() = teams::LegacyRollState{};
    // The demo league plays 2019, so the roll's rookies are 2020's.
    WriteCatalog({
        Season("Vet", "Early", 2019, 21),
        Season("Vet", "Early", 2020, 22),
        Season("Ray", "Rookie", 2020, 21),
        Season("Kid", "Tooyoung", 2020, 14),
        Season("Sam", "Second", 2020, 24),
        Season("Ned", "Next", 2021, 20),
    });
  }
  static fs::path RookieFile() { return store::Folders().ProgramFolder / teams::kRookieFile; }
};

TEST_F(LegacyRookiesFromCatalogTest, ASyntheticCatalogsRookiesFileGivesTheLegacyRollItsRookies) {
  const RookiesWritten counts = WriteLegacyRookies(ReadCatalogSeasons(CatalogFile()), RookieFile());
  EXPECT_EQ(counts.Players, 5);
  EXPECT_EQ(counts.Rookies, 4);

  // The roll is pointed at the league's own folder, so its rookies land in the player file read
  // back below. The folder has to be set before the two calls that follow.
  teams::Legacy().NewSeasonFolder = store::Folders().LeagueFolder;
  teams::LoadLegacySnip();
  teams::LegacyRookiesREAL();

  const store::RecordFile players(store::Folders().LeagueFolder / store::kPlayerFile, store::kPlayerRecordLength);
  std::set<std::string> taken;
  for (int n = 1; n <= players.CountRecordsRounded(); ++n) {
    const store::PlayerRecord p = players.Read<store::PlayerRecord>(n);
    // "R-R" is how the roll's rookies are told from the players the league already had.
    if (p.OriginalTeam.Str() != "R-R") continue;
    EXPECT_EQ(p.Team, store::kFreeAgentTeam);
    EXPECT_EQ(p.Season, 2020);
    taken.insert(p.FirstName.Str() + " " + p.LastName.Str());
  }
  // Vet is left out because his rookie season was 2019, and Ned because his is 2021.
  EXPECT_EQ(taken, (std::set<std::string>{"Ray Rookie", "Sam Second"}));
}

TEST_F(LegacyRookiesFromCatalogTest, TheButtonAsksForEachMissingSeasonAndStopsOnNo) {
  // The size is taken before the first click, and the lambda's scope closes the file again before
  // the command can write to it.
  const std::string shipped = [] {
    const store::RecordFile file(RookieFile(), store::kPlayerRecordLength);
    return std::to_string(file.ByteLength());
  }();
  talk_.Answers = {false};
  CreateLegacyRookiesCommandClick(talk_);
  EXPECT_EQ(talk_.Said.back().Text, "Create LegacyBaseballRookies.dat?");
  EXPECT_EQ(talk_.Said.back().Title, "Create LegacyBaseballRookies.dat?");

  // Yes to the file, then No to the first missing season, 1900: the command must stop there
  // without having touched the file.
  talk_.Answers = {true, false};
  CreateLegacyRookiesCommandClick(talk_);
  EXPECT_EQ(talk_.Said.back().Text, "Missing: 1900 Missing!");
  EXPECT_EQ(std::to_string(store::RecordFile(RookieFile(), store::kPlayerRecordLength).ByteLength()), shipped)
      << "the shipped file stays";

  // More answers than the 125 messages expected, so the run cannot stop for want of a Yes.
  talk_.Answers = std::deque<bool>(200, true);
  talk_.Said.clear();
  CreateLegacyRookiesCommandClick(talk_);
  // 1900..2025 less the catalog's 2019, 2020 and 2021.
  EXPECT_EQ(talk_.Said.size(), 1u + 123u + 1u);
  EXPECT_EQ(talk_.Said[1].Text, "Missing: 1900 Missing!");
  EXPECT_EQ(talk_.Said.back().Text, "Players: 5   Actual Rookies: 4");
  // Exactly five records, 6000 bytes: the shipped file is replaced, with nothing of it left behind
  // the new records.
  EXPECT_EQ(store::RecordFile(RookieFile(), store::kPlayerRecordLength).ByteLength(), 5u * 1200u);
}

}  // namespace
}  // namespace zephra::tools::data
