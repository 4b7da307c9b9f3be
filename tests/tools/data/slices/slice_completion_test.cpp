/*
 * Checks the steps that finish a picked career peak as a player record: choosing its club from
 * catalog records, applying corrections keyed by name, estimating missing figures and dividing the
 * batting and pitching lines by hand. Most tests call one helper with numbers that can be worked
 * by hand, and the last runs CompleteSlice and looks at several results together. The club tests
 * share a fixture holding the inputs, the career seasons, the picks and the person. There the
 * catalog has to be indexed after its records are added and before a club is asked for.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/catalog_season.h"
#include "tools/data/slices/slice_completion.h"
#include "tools/data/slices/slice_tables.h"
#include "tools/data/slices/slice_team.h"

namespace zephra::tools::data {
namespace {

// Clubs are matched with blanks trimmed and case ignored, so " nya " joins "NYA" for 1000 + 2000 =
// 3000 against 2000 for CHN. Kept apart, the two would leave CHN and "nya" tied at 2000.
TEST(SliceTeamTest, HighestTallyWinsAndTheLaterClubWinsATie) {
  std::vector<ClubTally> tallies;
  AddToTally(tallies, "NYA", 1000);
  AddToTally(tallies, "CHN", 2000);
  AddToTally(tallies, " nya ", 2000);
  EXPECT_EQ(TallyWinner(tallies), "NYA");
  std::vector<ClubTally> tie;
  AddToTally(tie, "BOS", 500);
  AddToTally(tie, "CHN", 500);
  EXPECT_EQ(TallyWinner(tie), "CHN");
  EXPECT_EQ(TallyWinner({}), "");
  std::vector<ClubTally> mixed;
  AddToTally(mixed, " Nya", 100);
  AddToTally(mixed, "NYA", 100);
  EXPECT_EQ(TallyWinner(mixed), "Nya") << "a club keeps its text as first met";
}

// Only certain clubs change their text, which is why tests below expect "Phi", "Cle" or "Pit" for
// capitals in the catalog while NYA and BOS come back unchanged.
TEST(SliceTeamTest, FewClubsHaveTheirMixedCaseText) {
  EXPECT_EQ(SliceClubText("PHI"), "Phi");
  EXPECT_EQ(SliceClubText("HOU"), "Hou");
  EXPECT_EQ(SliceClubText("NYA"), "NYA");
}

class SliceClubTest : public ::testing::Test {
 protected:
  SliceClubTest() {
    person_.First = "Joe";
    person_.Last = "Club";
    person_.Bats = "R";
    person_.Throws = "R";
  }

  // The pick makes a season eligible and its at bats become the weight its club receives, so a
  // test has to set both for the season to count in the tally.
  void Season(int s, int atBats) {
    peak_.Picked[s] = true;
    career_.Season(s).SeasonBatting.AB = static_cast<std::int16_t>(atBats);
  }

  // The default hand agrees with person_, so a record matches on hands unless a test passes
  // another value.
  void Catalog(int s, const std::string& first, const std::string& last, const std::string& club,
               const std::string& bats = "R") {
    store::PlayerRecord r = test::CatalogSeason(first, last, s, bats);
    r.OriginalTeam.Set(club);
    inputs_.Catalog.push_back(r);
  }

  // The index is rebuilt at each call because a test may add records between two calls. Without
  // that, the later records would not be looked up.
  std::string Club() {
    IndexCatalog(inputs_);
    return SliceClub(inputs_, career_, peak_, person_);
  }

  CareerInputs inputs_;
  CareerSeasons career_;
  SlicePeak peak_;
  PersonLine person_;
};

// The two NYA seasons add up to 3000 and beat the 2000 of CHN, although 1952 is the largest single
// season. The 1951 record also shows that names match regardless of case.
TEST_F(SliceClubTest, PlayingTimeOfEachSeasonDecidesTheClub) {
  Season(1950, 1500);
  Season(1951, 1500);
  Season(1952, 2000);
  Catalog(1950, "Joe", "Club", "NYA");
  Catalog(1951, "JOE", "club", "NYA");
  Catalog(1952, "Joe", "Club", "CHN");
  EXPECT_EQ(Club(), "NYA");
}

TEST_F(SliceClubTest, TiedTalliesGoToTheClubMetLater) {
  Season(1960, 500);
  Season(1961, 500);
  Catalog(1960, "Joe", "Club", "PHI");
  Catalog(1961, "Joe", "Club", "BOS");
  EXPECT_EQ(Club(), "BOS");
}

// Each season looks for its own record from the strictest match to the loosest, and stops at the
// first pass that finds one. A season settled late does not loosen the search for the others.
TEST_F(SliceClubTest, ALaterPassRunsOnlyWhenTheEarlierFoundNothing) {
  Season(1970, 400);
  Season(1971, 400);
  // 1970: the exact name with other bats is the second pass's.
  Catalog(1970, "Joe", "Club", "DET", "L");
  // 1971: no exact name; the same last name and hands.
  Catalog(1971, "Jim", "Club", "CLE");
  // This looser match must stay unused, since the 1971 season is already settled by the record
  // with the same last name.
  Catalog(1971, "Joseph", "Clubb", "PIT");
  // DET and CLE each hold 400, so the later one wins the tie.
  EXPECT_EQ(Club(), "Cle");
  Season(1972, 900);
  Catalog(1972, "Jo", "Clu", "x");  // a one-letter club does not count
  Catalog(1972, "Jos", "Clubber", "PIT");
  // The 900 at bats of 1972 go to PIT through the loosest match and outweigh the 400 of each
  // earlier club.
  EXPECT_EQ(Club(), "Pit");
}

TEST_F(SliceClubTest, AKeyedPersonWithoutCatalogRecordsHasHisTablesClub) {
  person_.First = "Ed";
  person_.Last = "Delahanty";
  Season(1895, 500);
  Catalog(1895, "Other", "Player", "BOS");
  EXPECT_EQ(Club(), "Phi");
}

// A season with no playing time counts only for the keyed table, which runs
// when no pass found a record of that season, whether or not it counted.
TEST_F(SliceClubTest, TheKeyedTableRunsOnlyForASeasonWhoseRecordsWereNotFound) {
  // Each case varies two things, the playing time and whether the catalog holds a record of his,
  // because the table depends on the second and not on the first.
  struct Case {
    const char* name;
    int atBats;
    const char* catalogClub;  // nullptr: no catalog record of his
    const char* club;
  };
  for (const Case& k : {Case{"no playing time, no record", 0, nullptr, "Phi"},
                        Case{"a found record that cannot count", 500, "x", ""},
                        Case{"no playing time, a found record", 0, "BOS", ""}}) {
    // The fixture lives through the whole loop, so picks, seasons and catalog records of the
    // previous case are cleared here. A record left over would count as found and keep the keyed
    // table from running.
    inputs_ = CareerInputs();
    career_ = CareerSeasons();
    peak_ = SlicePeak();
    person_.First = "Ed";
    person_.Last = "Delahanty";
    Season(1895, k.atBats);
    Catalog(1895, "Other", "Player", "CHN");
    // The unrelated CHN record is there in every case, so the catalog is never empty, and CHN must
    // never be the answer.
    if (k.catalogClub != nullptr) Catalog(1895, "Ed", "Delahanty", k.catalogClub);
    EXPECT_EQ(Club(), k.club) << k.name;
  }
}

// Tables of invented keys: the built-in tables name no one.
constexpr HitterFix kHitters[] = {{"Ada Quill", 3, 1, 0, 0, 1}, {"Bo Varrow", -3, -5, 0, 0, -7}};
constexpr PitcherFactor kPitchers[] = {{"Cy Tamsin", 0.95}, {"Del Orne", 1.025}};
constexpr ShortstopRating kShortstops[] = {{"Ed Pell", 10}, {"Fil Rhee", 6}};

TEST(SliceTablesTest, PitchersFactorScalesWhatHeAllowed) {
  store::PlayerRecord r;
  r.SeasonAgainst.H = 200;
  r.SeasonAgainst.BB = 50;
  r.Pitching[1].ER = 80;
  r.Pitching[1].R = 90;
  ApplyPitcherFactor(kPitchers, "Cy Tamsin", r);
  EXPECT_EQ(r.SeasonAgainst.H, 190);
  EXPECT_EQ(r.SeasonAgainst.BB, 48);  // 47.5, halves to even
  EXPECT_EQ(r.Pitching[1].ER, 76);
  EXPECT_EQ(r.Pitching[1].R, 86);     // 85.5
  // A name without an entry leaves the record alone: the hits stay at the 190 of the first call
  // and are not scaled again.
  ApplyPitcherFactor(kPitchers, "Nobody Special", r);
  EXPECT_EQ(r.SeasonAgainst.H, 190);
  EXPECT_EQ(PitcherFactorFor(kPitchers, "Del Orne"), 1.025);
}

// Fixes are signed amounts added to the season: 40 - 3 = 37 homers, 150 - 5 = 145 hits and 100 - 7
// = 93 walks.
TEST(SliceTablesTest, HitterFixesChangeTheRealSeason) {
  store::PlayerRecord r;
  r.SeasonBatting.HR = 40;
  r.SeasonBatting.H = 150;
  r.SeasonBatting.BB = 100;
  ApplyHitterFixes(kHitters, "Bo Varrow", r);
  EXPECT_EQ(r.SeasonBatting.HR, 37);
  EXPECT_EQ(r.SeasonBatting.H, 145);
  EXPECT_EQ(r.SeasonBatting.BB, 93);
  // The fixed pitching line depends on being first in the table, so the second hitter gets none of
  // it. Reordering the table would hand it to someone else.
  EXPECT_EQ(r.Pitching[1].G, 0);
  EXPECT_EQ(ShortstopRatingFor(kShortstops, "Ed Pell"), 10);
  EXPECT_EQ(ShortstopRatingFor(kShortstops, "Fil Rhee"), 6);
  store::PlayerRecord first;
  ApplyHitterFixes(kHitters, "Ada Quill", first);
  EXPECT_EQ(first.Pitching[1].G, 24) << "the table's first hitter gets the fixed pitching line";
  EXPECT_EQ(first.Pitching[1].Outs, 510);
}

// For the early season caught stealing is steals divided by a success rate, less the steals. The
// 1951 season ignores its 30 steals and rounds the average passed in, 7.5 to 8.
TEST(SliceCompletionTest, EarlyStealsGiveCaughtStealingAndLaterOnesTheAverage) {
  EXPECT_EQ(SliceCaughtStealing(1930, 30, 0), 12);
  EXPECT_EQ(SliceCaughtStealing(1930, 0, 0), 0);
  EXPECT_EQ(SliceCaughtStealing(1930, 3, 0), 2);  // 3 / 0.6 - 3
  EXPECT_EQ(SliceCaughtStealing(1951, 30, 7.5), 8);
}

// A birth year of 0 means unknown and gives age 0, not 1930.
TEST(SliceCompletionTest, AgeFromTheBirthYear) {
  EXPECT_EQ(SliceAge(1930, 1900), 30);
  EXPECT_EQ(SliceAge(1930, 0), 0);
}

// The limit covers both names and the underscore: 12 + 1 + 13 = 26, which drops the final "z". The
// extension comes on top, making 30.
TEST(SliceCompletionTest, PhotoNameKeepsTwentySixCharactersAndIsAPlainName) {
  const std::string photo = SlicePhotoName("Abcdefghijkl", "Mnopqrstuvwxyz");
  EXPECT_EQ(photo, "Abcdefghijkl_Mnopqrstuvwxy.jpg");
  EXPECT_EQ(photo.size(), 30u);
  // Names holding path characters must still give one file name, with no slash that would point
  // into another folder.
  const std::string outside = SlicePhotoName("..", "a/b");
  EXPECT_EQ(outside.find('/'), std::string::npos);
  EXPECT_EQ(outside.substr(outside.size() - 4), ".jpg");
}

TEST(SliceCompletionTest, PlatoonShares) {
  struct Case {
    int Season;
    const char* Hand;
    double PerGame;
    bool Pitcher;
    // P is the share of at bats and Q the share of hits that go to the first hand, as the two
    // tests below work out.
    double P, Q;
  };
  const Case cases[] = {{2003, "R", 4, false, 0.415, 0.428}, {1969, "S", 4, false, 0.319, 0.323},
                        {2003, "L", 4, false, 0.345, 0.332}, {2003, "L", 1, false, 0.32, 0.302},
                        {2003, "R", 2.5, false, 0.42, 0.438}, {2003, "L", 0, true, 0.31, 0.285},
                        {2003, "R", 0, true, 0.34, 0.35}};
  for (const Case& c : cases) {
    const PlatoonShares s = c.Pitcher ? PitchingShares(c.Season, c.Hand) : BattingShares(c.Season, c.Hand, c.PerGame);
    EXPECT_NEAR(s.P, c.P, 1e-9) << c.Season << c.Hand << c.PerGame;
    EXPECT_NEAR(s.Q, c.Q, 1e-9) << c.Season << c.Hand << c.PerGame;
  }
}

// 601 at bats in 149 games is just over 4 a game, which selects the 0.415 and 0.428 shares. The
// first hand is cut to a whole number and the second gets the rest, 601 - 249 = 352, so nothing is
// lost to rounding.
TEST(SliceCompletionTest, BattingLineDividesIntoTheHandsAndSumsBack) {
  store::PlayerRecord r;
  r.Season = 2003;
  r.Bats.Set("R");
  r.BattingExtra[1].G = 149;
  r.SeasonBatting.AB = 601;
  r.SeasonBatting.H = 180;
  r.SeasonBatting.HR = 30;
  r.SeasonBatting.BB = 70;
  r.SeasonBatting.K = 100;
  r.SeasonBatting.IBB = 9;
  SplitSliceBatting(r);
  EXPECT_EQ(r.Batting(1, 1).AB, 249);  // Int(601 * 0.415)
  EXPECT_EQ(r.Batting(1, 1).H, 77);    // Int(180 * 0.428)
  EXPECT_EQ(r.Batting(1, 1).K, 41);
  EXPECT_EQ(r.Batting(1, 1).AB + r.Batting(1, 2).AB, 601);
  EXPECT_EQ(r.Batting(1, 1).HR + r.Batting(1, 2).HR, 30);
  // Intentional walks are not divided; both hands stay at 0 although the season has 9.
  EXPECT_EQ(r.Batting(1, 1).IBB + r.Batting(1, 2).IBB, 0);
}

// Batters faced are worked out first because the at bats come from them, and only then can the
// line be divided. 600 outs are 200 innings.
TEST(SliceCompletionTest, LineAgainstGetsBattersFacedAndDivides) {
  store::PlayerRecord r;
  r.Season = 2003;
  r.Throws.Set("L");
  r.Pitching[1].Outs = 600;
  r.SeasonAgainst.H = 180;
  r.SeasonAgainst.BB = 60;
  r.SeasonAgainst.HBP = 5;
  SplitSliceAgainst(r);
  EXPECT_EQ(r.Pitching[1].BF, 785);       // 200 * 2.7 + 180 + 60 + 5
  EXPECT_EQ(r.SeasonAgainst.AB, 720);     // 785 - 5 - 60
  EXPECT_EQ(r.Against(1, 1).AB, 223);     // Int(720 * 0.31)
  EXPECT_EQ(r.Against(1, 1).H, 51);       // Int(180 * 0.285)
  EXPECT_EQ(r.Against(1, 2).H, 129);
}

TEST(SliceCompletionTest, ExtendedRecordFromThePersonsRow) {
  PersonLine person;
  person.Weight = 190;
  person.Height = 74;
  person.BirthCountry = "USA";
  person.BirthState = "NY";
  store::PlayerRecord2 x;
  FillSliceExtended(person, x);
  // 74 inches are 6 * 12 + 2.
  EXPECT_EQ(x.HeightFeet, 6);
  EXPECT_EQ(x.HeightInches, 2);
  EXPECT_EQ(x.Weight, 190);
  EXPECT_EQ(x.Field4603, 99);
  EXPECT_EQ(x.Field4604.Str(), "NY");
  // The state is still "NY" here, but a birth outside the USA replaces it with "XX". The same
  // record is filled twice, so the old value has to be overwritten.
  person.BirthCountry = "Cuba";
  FillSliceExtended(person, x);
  EXPECT_EQ(x.Field4604.Str(), "XX");
}

TEST(SliceCompletionTest, CompletedSliceIsAFreeAgentOfItsClubAllYear) {
  CareerInputs inputs;
  CareerSeasons career;
  SlicePeak peak;
  PersonLine person;
  person.First = "Ada";
  person.Last = "Quill";
  person.Bats = "L";
  person.Throws = "L";
  person.BirthYear = 1895;
  // This refers to the slice inside peak, which CompleteSlice changes in place, so the checks
  // below read the finished record.
  store::PlayerRecord& r = peak.Slice;
  r.Season = 1925;
  r.Bats.Set("L");
  r.Throws.Set("L");
  r.SeasonBatting.AB = 550;
  r.SeasonBatting.HR = 40;
  r.BattingExtra[1].G = 150;
  r.BattingExtra[1].SB = 10;
  store::PlayerRecord2 x;
  CompleteSlice(inputs, career, person, peak, x);
  EXPECT_EQ(r.Team, 99);
  EXPECT_EQ(r.OriginalTeamMarker, 99);
  EXPECT_EQ(r.Age, 30);
  EXPECT_EQ(r.BattingExtra[1].CS, 5);  // 10 / 0.66 - 10
  EXPECT_EQ(r.SeasonBatting.HR, 40) << "the built-in tables name no one";
  EXPECT_EQ(r.DisplayWithBatters, 1);
  EXPECT_EQ(r.PhotoFile.Str(), "Ada_Quill.jpg");
  EXPECT_EQ(r.AvailableToMonth, 12);
  EXPECT_EQ(r.AvailableToDay, 31);
  EXPECT_EQ(r.HomePark, 1);
}

}  // namespace
}  // namespace zephra::tools::data
