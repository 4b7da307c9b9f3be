/*
 * Feeds hand-made season records to the career builder and checks which seasons join one career
 * and how their numbers combine. The earlier tests stay in memory, adding seasons to a
 * CareerBuilder and reading back its careers. The later ones append seasons to the encyclopedia's
 * files, run the whole build and read the career file byte by byte. Those also depend on state
 * shared outside the builder, such as the screen flags, the loaded mark of the career totals and
 * the dialogs shown, so they set it before the build and check it afterwards.
 */
#include "reports/encyclopedia/career_build.h"

#include <gtest/gtest.h>

#include "encyclopedia_test.h"
#include "reports/encyclopedia/encyclopedia_frame.h"
#include "store/records/record_codec.h"
#include "store/stats/careers/career_file.h"
#include "store/stats/careers/career_records.h"
#include "store/setup/screen_state.h"
#include "support/files/raw_file.h"
#include "support/draws/scripted_display_draws.h"

namespace zephra::reports {
namespace {

using store::PlayerRecord;

class CareerBuildTest : public EncyclopediaTest {
 protected:
  // Adds the seasons strictly in the order given, each with a blank second record. The order
  // matters to callers, because a season is matched against the careers that the earlier ones have
  // already made.
  static std::vector<store::CareerRecord> Build(const std::vector<PlayerRecord>& seasons) {
    CareerBuilder builder;
    for (const PlayerRecord& p : seasons) builder.Add(p, store::PlayerRecord2{});
    return builder.Careers();
  }
  // Takes its record by value, so a caller may pass `seasons.back()` and push the result into the
  // same vector: the copy is made before the vector can reallocate.
  static PlayerRecord PlayoffCopy(PlayerRecord p) {
    p.VelocityMarker = 251;
    p.BattingExtra[2].G = 4;
    return p;
  }
};

TEST_F(CareerBuildTest, SeasonsJoinACareerByNameKindAndBirthYear) {
  struct Case {
    const char* what;
    std::vector<PlayerRecord> seasons;
    std::vector<int> birthYears;  // of the careers built, in order
  };
  const PlayerRecord born1960 = Season("Doe", "Jo", 1990, 30);
  // A birth year is the season less the age, so 1991 at 28 gives 1963. That is within 3 years of
  // 1960 and joins, and the career then carries the newer year 1963. At 27 it gives 1964, 4 years
  // off, and starts a second career. Names match whatever their case. In the last case both ages
  // are replaced by 32, giving 1958 and then 1959, which join and leave 1959.
  const Case cases[] = {
      {"born 3 years apart", {born1960, Season("DOE", "jo", 1991, 28)}, {1963}},
      {"born 4 years apart", {born1960, Season("Doe", "Jo", 1991, 27)}, {1960, 1964}},
      {"another first name", {born1960, Season("Doe", "Al", 1991, 31)}, {1960, 1960}},
      // An age below 10 takes the career's: 1995 - 1960.
      {"no age, a career born before", {born1960, Season("Doe", "Jo", 1995, 0)}, {1960}},
      {"no age, the career born after the season", {born1960, Season("Doe", "Jo", 1955, 0)}, {1960, 0}},
      {"no age, no career", {Season("Doe", "Jo", 1995, 0)}, {0}},
      // A career without a birth year never takes a season of unknown age.
      {"no age twice", {Season("Doe", "Jo", 1995, 0), Season("Doe", "Jo", 1996, 0)}, {0, 0}},
      {"no birth year, then an age", {Season("Doe", "Jo", 1995, 0), Season("Doe", "Jo", 1996, 30)}, {1966}},
      {"ages outside 17..55 count as 32", {Season("Doe", "Jo", 1990, 60), Season("Doe", "Jo", 1991, 12)}, {1959}},
  };
  for (const Case& c : cases) {
    const std::vector<store::CareerRecord> careers = Build(c.seasons);
    std::vector<int> born;
    // Comparing the whole list checks the number of careers and their order as well as the years.
    for (const store::CareerRecord& career : careers) born.push_back(career.BirthYear);
    EXPECT_EQ(born, c.birthYears) << c.what;
  }
}

TEST_F(CareerBuildTest, PlayoffCopiesMakeACareerOfTheirOwn) {
  std::vector<PlayerRecord> seasons;
  // The age grows with the season, so all of these share the birth year 1960 and only the playoff
  // mark can keep them apart. Five regular seasons of 10 games make 50, and the copies for 1991
  // and 1993 add 4 games each to the other career, making 8.
  for (int s = 1990; s <= 1994; ++s) {
    seasons.push_back(Season("Doe", "Jo", s, s - 1960));
    if (s == 1991 || s == 1993) seasons.push_back(PlayoffCopy(seasons.back()));
  }
  const std::vector<store::CareerRecord> careers = Build(seasons);
  ASSERT_EQ(careers.size(), 2u);
  EXPECT_EQ(careers[0].PlayoffMark, 0);
  EXPECT_EQ(careers[0].Games, 50);
  EXPECT_EQ(careers[1].PlayoffMark, 251);
  EXPECT_EQ(careers[1].Games, 8);
}

TEST_F(CareerBuildTest, ATradedPlayersSeasonsAddUpButItsActivityIsTheLaterOnes) {
  PlayerRecord first = Season("Doe", "Jo", 1990, 30);
  PlayerRecord second = first;
  second.Team = 105;
  // The second club's 7 at-bats join the first's 30 to make 37. The activity kept for 1990 is
  // at-bats plus outs of the later record alone, 7 + 5 = 12, where a sum over both clubs would be
  // 42.
  second.Batting(2, 1).AB = 7;
  second.Batting(2, 2).AB = 0;
  second.Pitching[2].G = 3;
  second.Pitching[2].Outs = 5;
  const std::vector<store::CareerRecord> careers = Build({first, second});
  ASSERT_EQ(careers.size(), 1u);
  EXPECT_EQ(careers[0].AtBats, 37);
  EXPECT_EQ(careers[0].Games, 20);
  EXPECT_EQ(careers[0].Seasons[1990], 12);
}

TEST_F(CareerBuildTest, SeasonsWithoutReplayGamesOrAClubAreLeftOut) {
  // Every record made here is the same player in the same season, so accepted ones can only fold
  // into a single career. The team numbers lie on both sides of the accepted ranges: 80, 180 and
  // 240 stand among the accepted, while 81, 190 and 241 are refused.
  const auto withTeam = [](int team) {
    PlayerRecord p = Season("Doe", "Jo", 1990, 30);
    p.Team = static_cast<std::int16_t>(team);
    return p;
  };
  PlayerRecord idle = Season("Doe", "Jo", 1990, 30);
  idle.BattingExtra[2].G = 0;
  // Copied from the idle season, so it has no batting games, and one pitching game is all that
  // earns it a place.
  PlayerRecord pitcher = idle;
  pitcher.Pitching[2].G = 1;
  EXPECT_TRUE(Build({withTeam(0), withTeam(99), withTeam(81), withTeam(190), withTeam(241), idle}).empty());
  EXPECT_EQ(Build({withTeam(80), withTeam(180), withTeam(240), pitcher}).size(), 1u);
}

// Batters faced is cut back to 30000 before each later season adds to it;
// the other sums stop at their field's range.
TEST_F(CareerBuildTest, SumsStopAtTheirRange) {
  std::vector<PlayerRecord> seasons;
  // Batters faced runs 20000, 29000, 31000, and is then cut to 30000 before the last 500 makes
  // 30500. Four times 100 would be 400 but stops at 255, and four times 30000 putouts stop at
  // 32767. Season and age rise together, which keeps the birth year at 1960 and all four records
  // in one career.
  for (const int faced : {20000, 9000, 2000, 500}) {
    PlayerRecord p = Season("Doe", "Jo", 1990 + static_cast<int>(seasons.size()), 30 + static_cast<int>(seasons.size()));
    p.Pitching[2].G = 30;
    p.Pitching[2].BF = static_cast<std::int16_t>(faced);
    p.ReachedOnInterference = 100;
    p.Fielding(3, 2).G = 1;
    p.Fielding(3, 2).PO = 30000;
    seasons.push_back(p);
  }
  const std::vector<store::CareerRecord> careers = Build(seasons);
  ASSERT_EQ(careers.size(), 1u);
  EXPECT_EQ(careers[0].BattersFaced, 30500);
  EXPECT_EQ(careers[0].ReachedOnInterference, 255);
  EXPECT_EQ(careers[0].Putouts[3], 32767);
}

TEST_F(CareerBuildTest, CareersPastTheTablesEndAreCountedNotWrapped) {
  CareerBuilder builder;
  const store::PlayerRecord2 none{};
  // The loop runs one past the limit, and each name is different so that no season can join an
  // earlier career. The last name to fit is P99999, and P100000 is only counted as left out.
  for (int i = 0; i <= store::kMaxEncyclopediaCareers; ++i) builder.Add(Season("P" + std::to_string(i), "X", 1990, 30), none);
  EXPECT_EQ(builder.Careers().size(), static_cast<std::size_t>(store::kMaxEncyclopediaCareers));
  EXPECT_EQ(builder.SeasonsLeftOut(), 1);
  EXPECT_EQ(builder.Careers().back().LastName.Str(), "P99999");
}

// Turns the raw characters into unsigned bytes. A plain char may be signed, and then a value such
// as 222 would come out negative in the comparisons and in the two-byte sums.
std::vector<std::uint8_t> Bytes(const std::string& raw) { return {raw.begin(), raw.end()}; }

TEST_F(CareerBuildTest, TheCareerFileHoldsEachCareerAtItsSlotInTheFixedLayout) {
  PlayerRecord p = Season("Doe", "Jo", 1990, 30);
  p.Pitching[2].G = 2;
  p.Pitching[2].Outs = 9;
  store::PlayerRecord2 x;
  x.PoorPlays(6, 2) = 3;
  x.OutsAtPosition(6, 2) = 600;
  p.Fielding(6, 2).G = 8;
  // The entry keeps only a pointer to the second record, so `x` has to outlive the append. Null
  // stands for a season without one.
  std::vector<store::PlayerSeasonEntry> seasons{{p, &x}, {Season("Roe", "Al", 1991, 25), nullptr}};
  store::AppendPlayerSeasons(Files(), seasons);
  // All three flags are raised beforehand, so finding them lowered afterwards proves that the
  // build itself did it.
  store::Screen().RefreshBlocked = true;
  store::Screen().RefreshSkipOnce = true;
  store::CareerTotalsLoaded() = true;
  test::ScriptedDisplayDraws draws(test::ScriptedDraws::Mode::Lenient);
  draws.Int(500, 1).Int(500, 2);
  std::vector<std::string> shown;
  BuildCareerEnc([&](const std::string& text) { shown.push_back(text); });
  EXPECT_EQ(shown, (std::vector<std::string>{"Building career database, please wait..",
                                              "Building career database, please wait..33%", ""}));
  EXPECT_FALSE(store::Screen().RefreshBlocked);
  EXPECT_FALSE(store::Screen().RefreshSkipOnce);
  EXPECT_FALSE(store::CareerTotalsLoaded());
  EXPECT_EQ(store::CareerFileCurrent(1), 44);
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_EQ(dialogs_.shown[0].text, "Career Encyclopedia Updated!");

  const std::vector<std::uint8_t> file = Bytes(test::ReadRaw(Files().Career));
  // Records start 1200 bytes apart but only 1041 bytes are written for each, so the file ends
  // right after the second record's data instead of at 2400.
  ASSERT_EQ(file.size(), 1200u + 1041u);
  // Records count from 1 and offsets from 0, so record 2 at offset 312 is byte 1512 of the file.
  const auto at = [&](int record, int offset) { return file[static_cast<std::size_t>((record - 1) * 1200 + offset)]; };
  // Two-byte numbers are stored low byte first.
  const auto word = [&](int record, int offset) { return at(record, offset) | (at(record, offset + 1) << 8); };
  EXPECT_EQ(std::string(file.begin(), file.begin() + 30), "Jo             Doe            ");
  EXPECT_EQ(word(1, 45), 1960);
  EXPECT_EQ(at(1, 307), 99);
  EXPECT_EQ(std::string(file.begin() + 308, file.begin() + 311), "   ");
  EXPECT_EQ(at(1, 311), 0);
  EXPECT_EQ(at(1, 312), 222);
  EXPECT_EQ(at(1, 377), 77);
  // The activity by season is a run of two-byte numbers starting with 1870, so 1990 sits at 378 +
  // 240 = 618. It holds 30 at-bats plus 9 outs.
  EXPECT_EQ(word(1, 378 + 2 * (1990 - 1870)), 30 + 9);
  EXPECT_EQ(word(1, 97), 2);      // pitching games
  // Positions count from 1, so shortstop, position 6, is the sixth entry of each run and 5 entries
  // past its start.
  EXPECT_EQ(word(1, 161 + 2 * 5), 8);  // games at shortstop
  EXPECT_EQ(word(1, 323 + 2 * 5), 3);  // poor plays at shortstop
  // Outs take four bytes per position. Reading the low two is enough for 600.
  EXPECT_EQ(word(1, 341 + 4 * 5), 600);  // outs at shortstop
  EXPECT_EQ(at(2, 312), 222);
  EXPECT_EQ(word(2, 378 + 2 * (1991 - 1870)), 30);
  EXPECT_EQ(Encyclopedia().CareerTable.size(), 2u);

  // A second build over the same seasons must leave identical bytes, which it would not if it
  // added to the careers already on file.
  BuildCareerEnc({});
  EXPECT_EQ(Bytes(test::ReadRaw(Files().Career)), file);
}

TEST_F(CareerBuildTest, AnEmptyEncyclopediaGivesAnEmptyCareerFileThatIsCurrent) {
  // Leaves two records' worth of old content in place, so the size of 0 below shows that the build
  // discards what was there.
  test::WriteRaw(root_ / "Career-Classic", std::string(2400, 'x'));
  BuildCareerEnc({});
  EXPECT_TRUE(std::filesystem::exists(Files().Career));
  EXPECT_EQ(std::filesystem::file_size(Files().Career), 0u);
  EXPECT_EQ(store::CareerFileCurrent(1), 44);
}

// The rebuild asks under the ordinary pointer, builds under the busy one
// and tells "Career Encyclopedia Updated!" under the ordinary one again.
TEST_F(CareerBuildTest, TheBusyPointerShowsOnlyWhileTheCareersAreBuilt) {
  std::vector<store::PlayerSeasonEntry> seasons{{Season("Roe", "Al", 1991, 25), nullptr}};
  store::AppendPlayerSeasons(Files(), seasons);
  store::Folders().LeagueFolder = folder_.Path();  // the rebuild saves the league's rules
  dialogs_.yesNoAnswers = {true};
  // How many boxes had been shown when the pointer turned busy and back.
  std::vector<std::pair<bool, std::size_t>> turns;
  RebuildCareerFromMenu({}, [&](bool on) { turns.emplace_back(on, dialogs_.shown.size()); });
  // Pairing each turn with the number of boxes shown fixes the order: the question was already box
  // 1 when the pointer turned busy, and the closing message, box 2, had not appeared when it
  // turned back.
  EXPECT_EQ(turns, (std::vector<std::pair<bool, std::size_t>>{{true, 1}, {false, 1}}));
  ASSERT_EQ(dialogs_.shown.size(), 2u);
  EXPECT_EQ(dialogs_.shown[0].text, "Rebuild Career-Classic?");
  EXPECT_EQ(dialogs_.shown[1].text, "Career Encyclopedia Updated!");
  EXPECT_EQ(store::CareerFileCurrent(1), 44);
}

}  // namespace
}  // namespace zephra::reports
