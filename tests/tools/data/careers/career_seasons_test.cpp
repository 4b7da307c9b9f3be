/*
 * Builds a person's career season by season from raw yearly rows and checks the corrections made
 * on the way. Rows are filed in the inputs under the person's key, while catalog records are found
 * by season and last name, so IndexCatalog has to run after the catalog changes and before a
 * career is built. The tests fill the inputs by hand, except the last, which reads them from
 * files. Era and park tables are global, so a test that depends on their values sets them itself.
 */
#include <gtest/gtest.h>

#include <string>

#include "store/eras_parks/era_tables.h"
#include "store/eras_parks/park_tables.h"
#include "support/catalog_season.h"
#include "tools/data/careers/career_inputs.h"
#include "tools/data/careers/career_seasons.h"
#include "tools/data/kit/tool_run.h"
#include "tools/data/seasons/season_tool_test.h"

namespace zephra::tools::data {
namespace {

// The last season a career is built to, and the one whose rows are taken from the catalog instead
// of the yearly files.
constexpr int kLast = 2025;

class CareerSeasonsTest : public SeasonToolTest {
 protected:
  void SetUp() override {
    SeasonToolTest::SetUp();
    person_.Key = "doejo01";
    person_.First = "John";
    person_.Last = "Doe";
    person_.Bats = "R";
    person_.Throws = "R";
  }

  // A batting row of 100 games with every count not named left at its default, so at bats and
  // plate appearances come out equal.
  static BattingRow Batting(double ab, double h, double hr = 0) {
    BattingRow b;
    b.G = 100;
    b.AB = ab;
    b.H = h;
    b.HR = hr;
    return b;
  }

  // A catalog record of the person's last name that puts him in park `park` in season s.
  void InPark(int s, int park) {
    // The name is in capitals while the person is "Doe", because the index is keyed by the
    // capitalised last name. The index is rebuilt after each record, so the method can be called
    // several times before Built.
    store::PlayerRecord r;
    r.Season = static_cast<std::int16_t>(s);
    r.LastName.Set("DOE");
    r.HomePark = static_cast<std::int16_t>(park);
    inputs_.Catalog.push_back(r);
    IndexCatalog(inputs_);
  }

  // Builds from the inputs as they stand at the call; rows added later need another call.
  CareerSeasons Built() {
    CareerSeasons career;
    BuildCareerSeasons(inputs_, person_, kLast, career);
    return career;
  }

  PersonLine person_;
  CareerInputs inputs_;
};

TEST_F(CareerSeasonsTest, PeopleRowsTakeTheirHandsAndJoinedInitials) {
  struct Case {
    const char *first, *bats, *throws, *newFirst, *newBats, *newThrows;
  };
  // The space between two initials is dropped, but "J. Bo" keeps his because Bo is a name. A
  // batting hand of B becomes S, and an unknown X becomes R; a throwing hand that is empty or S
  // also becomes R.
  const Case cases[] = {{"A. J.", "B", "", "A.J.", "S", "R"},
                        {"A.J.", "L", "L", "A.J.", "L", "L"},
                        {"Al", "X", "S", "Al", "R", "R"},
                        {"J. Bo", "S", "R", "J. Bo", "S", "R"}};
  for (const Case& c : cases) {
    PersonLine p;
    p.First = c.first;
    p.Bats = c.bats;
    p.Throws = c.throws;
    NormalisePerson(p);
    EXPECT_EQ(p.First, c.newFirst) << c.first;
    EXPECT_EQ(p.Bats, c.newBats) << c.first;
    EXPECT_EQ(p.Throws, c.newThrows) << c.first;
  }
  PersonLine debut;
  // The year is the part after the second slash, and an empty debut gives 0 instead of failing.
  debut.Debut = "4/10/1972";
  EXPECT_EQ(DebutYear(debut), 1972);
  debut.Debut = "";
  EXPECT_EQ(DebutYear(debut), 0);
}

// The left-hand factor comes first and the right-hand one second. The batter's own is averaged
// with a neutral 100: L with 120 gives (120 + 100) / 200 = 1.1, and R with 90 gives (90 + 100) /
// 200 = 0.95.
TEST_F(CareerSeasonsTest, ParkFactorsFollowTheHand) {
  EXPECT_DOUBLE_EQ(BatterParkFactor("L", 120, 100), 1.1);
  EXPECT_DOUBLE_EQ(BatterParkFactor("R", 120, 90), 0.95);
  EXPECT_DOUBLE_EQ(BatterParkFactor("S", 100, 100), 1.0);
  EXPECT_DOUBLE_EQ(PitcherParkFactor("L", 100, 100), 1.0);
  EXPECT_DOUBLE_EQ(PitcherParkFactor("R", 100, 100), 1.0);
}

TEST_F(CareerSeasonsTest, ALeftHandedBattersHomeRunsAreCorrectedForHisPark) {
  person_.Bats = "L";
  store::ParkRecord& park = store::Parks(5);
  // All four tables are set to neutral for both hands first, so that the home run factor raised
  // below is the only correction at work. It turns 22 into 20 and leaves the 150 hits alone.
  for (auto* table : {&park.HitFactors, &park.DoubleFactors, &park.TripleFactors, &park.HomeRunFactors}) {
    (*table)(1975, 1) = 100;
    (*table)(1975, 2) = 100;
  }
  park.HomeRunFactors(1975, 1) = 120;
  InPark(1975, 5);
  inputs_.Batting["doejo01"].push_back({1975, "AL", Batting(500, 150, 22)});
  const CareerSeasons career = Built();
  EXPECT_EQ(career.Season(1975).SeasonBatting.HR, 20) << "22 / 1.1";
  EXPECT_EQ(career.Season(1975).SeasonBatting.H, 150);
  EXPECT_EQ(career.League[1975], 2);
  EXPECT_EQ(career.Totals.PlateAppearances, 500);
}

// Both seasons get the same league rates and the same batting row, so only the year differs. With
// 250 hits and 100 strikeouts per thousand, the league strikes out in 100 of 750 hitless at bats;
// his 400 - 100 = 300 then give 40. For 1920 nothing is estimated and the count stays 0.
TEST_F(CareerSeasonsTest, EarlyStrikeoutsAreEstimatedFromTheLeague) {
  for (const int s : {1910, 1920}) {
    store::EraRecord& era = store::EraTable(1, s);
    era.HitsRate = 250;
    era.StrikeoutRate = 100;
    InPark(s, 1);
    inputs_.Batting["doejo01"].push_back({s, "NL", Batting(400, 100)});
  }
  // The seasons are placed in park 1, and its factors could change his hits and with them the 300
  // in the estimate. Setting every factor to 100 rules that out.
  for (store::ParkRecord& park : store::Ballparks().Parks) {
    for (auto* table : {&park.HitFactors, &park.DoubleFactors, &park.TripleFactors, &park.HomeRunFactors}) {
      for (std::uint8_t& f : *table) f = 100;
    }
  }
  const CareerSeasons career = Built();
  EXPECT_EQ(career.Season(1910).SeasonBatting.K, 40) << "Int(100 / 750 x 300 + 0.5)";
  EXPECT_EQ(career.Season(1920).SeasonBatting.K, 0);
}

TEST_F(CareerSeasonsTest, EarlyOutfieldCountsAreSharedByGamesAndLaterOnesAreNot) {
  // With 100 games in left and 50 in centre, left takes two thirds and centre one third: 300
  // putouts become 200 and 100, left gets 8 of the 12 assists and centre 2 of the 6 errors. Right
  // field has no games and gets nothing. The same row in 1960 is not shared out at all.
  FieldingRow of{"OF", 150, 300, 12, 6, 2, 0};
  inputs_.Fielding["doejo01"].push_back({1940, "NL", of});
  inputs_.Fielding["doejo01"].push_back({1960, "NL", of});
  inputs_.OutfieldGames["doejo01"].push_back({1940, 100, 50, 0});
  inputs_.OutfieldGames["doejo01"].push_back({1960, 100, 50, 0});
  const CareerSeasons career = Built();
  const store::PlayerRecord& s1940 = career.Season(1940);
  EXPECT_EQ(s1940.Fielding(7, 1).G, 100);
  EXPECT_EQ(s1940.Fielding(7, 1).PO, 200);
  EXPECT_EQ(s1940.Fielding(8, 1).PO, 100);
  EXPECT_EQ(s1940.Fielding(7, 1).A, 8);
  EXPECT_EQ(s1940.Fielding(8, 1).E, 2);
  EXPECT_EQ(s1940.Fielding(9, 1).PO, 0);
  const store::PlayerRecord& s1960 = career.Season(1960);
  EXPECT_EQ(career.Outfield[1960].PO, 0) << "a 1960 OF row adds nothing";
  EXPECT_EQ(s1960.Fielding(7, 1).G, 0);
  EXPECT_EQ(s1960.Fielding(7, 1).PO, 0);
}

TEST_F(CareerSeasonsTest, TheLastSeasonComesFromTheCatalogAndOnlyABattersFirstClubCounts) {
  person_.Key = "smithal01";
  person_.First = "Al";
  person_.Last = "Smith";
  // Agrees with the catalog records below: age 30 in 2025 gives 1995.
  person_.BirthYear = 1995;
  inputs_.People = {person_};
  // Makes one club's record for the last season. Outs are three per pitching game, and games are
  // stored in a single byte, so they must stay at 255 or below.
  const auto record = [](const char* last, const char* first, int ab, int pitchingGames) {
    store::PlayerRecord r = test::CatalogSeason(first, last, kLast);
    r.Age = 30;
    r.BattingExtra[1].G = 50;
    r.SeasonBatting.AB = static_cast<std::int16_t>(ab);
    r.Pitching[1].G = static_cast<std::uint8_t>(pitchingGames);
    r.Pitching[1].Outs = static_cast<std::int16_t>(pitchingGames * 3);
    r.Fielding(1, 1).G = static_cast<std::uint8_t>(pitchingGames);
    return r;
  };
  inputs_.Catalog = {record("Smith Jr.", "Al", 200, 10), record("Smith", "Al", 100, 20), record("Newman", "Bo", 50, 0)};
  // Turns the catalog's last season into yearly rows. Both Smith records, one with "Jr.", go to
  // the known person; Newman matches nobody, so he becomes a new person whose key is his padded
  // names, age and hands.
  AddLastSeason(inputs_, kLast);
  IndexCatalog(inputs_);
  ASSERT_EQ(inputs_.People.size(), 2u);
  EXPECT_EQ(inputs_.People[1].Key, "Newman         Bo              30RR");
  EXPECT_EQ(inputs_.People[1].BirthYear, 1995);
  EXPECT_EQ(inputs_.Batting["smithal01"].size(), 2u);
  // The season's records are marked by their first and last positions in the catalog, counted from
  // 1.
  EXPECT_EQ(inputs_.CatalogFirst[kLast], 1);
  EXPECT_EQ(inputs_.CatalogLast[kLast], 3);

  const CareerSeasons career = Built();
  // Batting takes the first club's 200 and leaves out the second's 100, while pitching adds the
  // two: 10 + 20 games, and 30 + 60 = 90 outs.
  EXPECT_EQ(career.Season(kLast).SeasonBatting.AB, 200) << "only the first club's row";
  EXPECT_EQ(career.Season(kLast).Pitching[1].G, 30) << "both clubs' pitching";
  EXPECT_EQ(career.Season(kLast).Fielding(1, 1).G, 30);
  EXPECT_EQ(career.Totals.Outs, 90);
  EXPECT_EQ(career.League[kLast], 4) << "rows from the catalog carry no league";
}

// Puts mostly different numbers side by side in each file, so that reading a neighbouring column
// would give a wrong value. The people row also shows that quotes are removed and that the hands
// and initials are already normalised when read.
TEST_F(CareerSeasonsTest, TheSixFilesAndTheCatalogAreReadByTheirColumns) {
  const std::filesystem::path input = folder_.Path() / "input";
  const std::string header24 = "h,h,h,h,h,h,h,h,h,h,h,h,h,h,h,h,h,h,h,h,h,h,h,h\n";
  WriteText(input / "people.csv", header24 + "doejo01,1950,1,2,D.R.,,Bani,,,,,,,\"A. J.\",Doe,John Doe,180,72,B,,4/10/1972,f,r,b\n");
  WriteText(input / "batting.csv",
            "h,h,h,h,h,h,h,h,h,h,h,h,h,h,h,h,h,h,h,h,h,h\n"
            "doejo01,1975,1,T,AL,150,500,80,140,30,5,20,90,12,4,60,70,3,2,1,6,11\n");
  std::string header30;
  for (int i = 0; i < 30; ++i) header30 += i == 0 ? "h" : ",h";
  WriteText(input / "pitching.csv", header30 + "\n" +
                                        "doejo01,1976,1,T,NL,10,8,30,25,5,2,1,600,180,70,15,50,120,x,x,3,6,4,1,800,2,80,7,5,9\n");
  WriteText(input / "fielding.csv", "h,h,h,h,h,h,h,h,h,h,h,h,h,h,h,h,h,h\n"
                                    "doejo01,1975,1,T,AL,C,120,x,x,600,50,8,6,12,x,x,x,x\n");
  WriteText(input / "FieldingOfSplit.csv", "h,h,h,h,h,h,h,h,h,h,h,h,h,h,h,h,h,h\n"
                                           "doejo01,1975,1,T,AL,RF,20,x,x,30,2,1,0,0,x,x,x,x\n");
  WriteText(input / "fieldingOF.csv", "h,h,h,h,h,h\ndoejo01,1950,1,10,20,30\n");
  const std::filesystem::path catalog = folder_.Path() / "catalog";
  store::PlayerRecord record;
  record.Season = 1975;
  record.LastName.Set("Doe");
  record.HomePark = 3;
  store::RecordFile(catalog, store::kPlayerRecordLength).Write(1, record);

  CareerInputs in = ReadCareerInputs(input, catalog);
  // Reading alone does not fill the park lookup; this call does, and the "DOE" check near the end
  // relies on it.
  IndexCatalog(in);
  ASSERT_EQ(in.People.size(), 1u);
  const PersonLine& p = in.People[0];
  EXPECT_EQ(p.Key, "doejo01");
  EXPECT_EQ(p.BirthYear, 1950);
  EXPECT_EQ(p.BirthCountry, "D.R.");
  EXPECT_EQ(p.First, "A.J.");
  EXPECT_EQ(p.Last, "Doe");
  EXPECT_EQ(p.Given, "John Doe");
  EXPECT_EQ(p.Weight, 180);
  EXPECT_EQ(p.Height, 72);
  EXPECT_EQ(p.Bats, "S");
  EXPECT_EQ(p.Throws, "R");
  EXPECT_EQ(DebutYear(p), 1972);
  const SeasonRow<BattingRow>& b = in.Batting.at("doejo01").at(0);
  EXPECT_EQ(b.Season, 1975);
  EXPECT_EQ(b.League, "AL");
  EXPECT_EQ(b.Stats.AB, 500);
  EXPECT_EQ(b.Stats.GIDP, 11);
  const SeasonRow<PitchingRow>& pit = in.Pitching.at("doejo01").at(0);
  EXPECT_EQ(pit.Stats.Outs, 600);
  EXPECT_EQ(pit.Stats.IBB, 3);
  EXPECT_EQ(pit.Stats.GIDP, 9);
  EXPECT_EQ(in.Fielding.at("doejo01").at(0).Stats.PB, 12);
  EXPECT_EQ(in.OutfieldSplit.at("doejo01").at(0).Stats.Position, "RF");
  EXPECT_EQ(in.OutfieldGames.at("doejo01").at(0).RightField, 30);
  EXPECT_EQ(in.FirstParkBySeasonName.at(CatalogParkKey(1975, "DOE")), 3);
  EXPECT_THROW(ReadCareerInputs(input, folder_.Path() / "none"), ToolStop) << "a missing catalog";
}

}  // namespace
}  // namespace zephra::tools::data
