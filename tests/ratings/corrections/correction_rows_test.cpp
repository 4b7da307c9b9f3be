/*
 * Runs ApplyPlayerDataCorrections on one player and checks which correction rows match him and
 * what they write. The fixture points the store's cursors at a side, a slot and a club and fills
 * in both records. A test builds correction tables by hand, installs them through
 * UseCorrectionTables, runs the pass and reads the same record back. The pass edits the store in
 * place, so a loop over cases must put back the fields an earlier round changed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ratings/corrections/correction_tables.h"
#include "ratings/stat_corrections.h"
#include "store/league/teams/league_teams.h"
#include "store/records/players/player_record.h"
#include "store/state/sides.h"
#include "store/state/state.h"
#include "support/allocation_counter.h"
#include "support/fixtures/store_test.h"

namespace zephra::ratings {
namespace {

using store::PlayerRecord;

// The cursors and the accessors below must name the same side and slot. If they drifted apart, the
// pass would correct one record while the tests read another.
constexpr int kSide = 1;
constexpr int kSlot = 4;
constexpr int kClub = 12;

// Builds a row without conditions, so the key alone decides. The player starts with R, and another
// letter afterwards shows which row wrote.
CorrectionRow BatsRow(KeyForm form, std::string key, std::string bats) {
  CorrectionRow row;
  row.Form = form;
  row.Key = std::move(key);
  row.Texts = {{TextField::Bats, std::move(bats)}};
  return row;
}

class CorrectionRowsTest : public test::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    store::Cursor().CurrentSide = kSide;
    store::Cursor().PlayerSlot = kSlot;
    store::Cursor().CurrentTeam = kClub;
    store::Teams(kClub).City = "Lakeport";
    store::Teams(kClub).Season = 1974;
    Player().FirstName = "Ada";
    Player().LastName = "Quill";
    Player().ShortName = "Quill";
    Player().Bats = "R";
    Player().Season = 1974;
  }
  PlayerRecord& Player() { return store::Sides().SidePlayers(kSide, kSlot); }
  store::PlayerRecord2& Extended() { return store::Sides().SidePlayers2(kSide, kSlot); }
  // Takes the tables by value, so a test can move in a set it needs once or pass the same set
  // again on each round of a loop.
  void Correct(PlayerCorrectionTables tables) {
    UseCorrectionTables(std::move(tables), {});
    ApplyPlayerDataCorrections();
  }
};

struct KeyCase {
  std::string name;
  KeyForm form;
  std::string key;
  std::string storedFirst;
  std::string storedLast;
  bool matches;
};

// The capital forms ignore letter case on both sides: stored "aDA" and "QUILL" match ADAQUILL, and
// so does a key written AdaQuill. Joined, Spaced and FirstName compare letters exactly. Blanks at
// the end of a stored name are dropped before joining, while the blank between the names counts in
// the spaced forms.
TEST_F(CorrectionRowsTest, EachKeyFormComparesItsOwnWay) {
  const std::vector<KeyCase> cases = {
      {"joined capital", KeyForm::JoinedCapital, "ADAQUILL", "Ada", "Quill", true},
      {"joined capital, any case", KeyForm::JoinedCapital, "ADAQUILL", "aDA", "QUILL", true},
      {"joined capital, trailing blanks", KeyForm::JoinedCapital, "ADAQUILL", "Ada   ", "Quill      ", true},
      {"joined capital, other letters", KeyForm::JoinedCapital, "ADAQUILL", "Ida", "Quill", false},
      {"spaced capital", KeyForm::SpacedCapital, "ADA QUILL", "ada", "quill", true},
      {"spaced capital needs the blank", KeyForm::SpacedCapital, "ADAQUILL", "Ada", "Quill", false},
      {"joined", KeyForm::Joined, "AdaQuill", "Ada", "Quill  ", true},
      {"joined, exact letters", KeyForm::Joined, "AdaQuill", "ADA", "QUILL", false},
      {"spaced", KeyForm::Spaced, "Ada Quill", "Ada", "Quill", true},
      {"spaced, exact letters", KeyForm::Spaced, "Ada Quill", "Ada", "quill", false},
      {"first name in capitals", KeyForm::FirstNameCapital, "ADA", "ada", "Quill", true},
      {"first name", KeyForm::FirstName, "Ada", "ADA", "Quill", false},
      {"last name", KeyForm::LastName, "Quill", "Ida", "Quill", true},
      {"short name", KeyForm::ShortName, "Quill", "Ida", "Penn", true},
      {"club city", KeyForm::City, "Lakeport", "Ida", "Penn", true},
      {"a capital key given in small letters", KeyForm::JoinedCapital, "AdaQuill", "Ada", "Quill", true},
  };
  for (const KeyCase& c : cases) {
    Player().FirstName = c.storedFirst;
    Player().LastName = c.storedLast;
    // The short name stays Quill even where a case stores Penn as last name, so the short-name
    // case can match through this field alone.
    Player().ShortName = "Quill";
    Player().Bats = "R";
    PlayerCorrectionTables tables;
    tables.MainFirstBlock = {BatsRow(c.form, c.key, "L")};
    Correct(std::move(tables));
    EXPECT_EQ(Player().Bats.Str(), c.matches ? "L" : "R") << c.name;
  }
}

// Blocks run in the order entry rows, first main block, second main block, and the keys follow a
// changed name. The entry row turns Adda into Ada, so ADAQUILL matches next and writes S. If the
// old key were still in use, the last row would overwrite that S with L.
TEST_F(CorrectionRowsTest, ANameFixedByOneRowIsSeenByTheNext) {
  Player().FirstName = "Adda";
  PlayerCorrectionTables tables;
  CorrectionRow rename;
  rename.Form = KeyForm::Joined;
  rename.Key = "AddaQuill";
  rename.Texts = {{TextField::FirstName, "Ada"}};
  tables.EntryRows = {rename};
  tables.MainFirstBlock = {BatsRow(KeyForm::JoinedCapital, "ADAQUILL", "S")};
  tables.MainSecondBlock = {BatsRow(KeyForm::Spaced, "Adda Quill", "L")};
  Correct(std::move(tables));
  EXPECT_EQ(Player().FirstName.Str(), "Ada");
  EXPECT_EQ(Player().Bats.Str(), "S") << "the old name no longer matches";
}

// The pass does not stop at its first match, and conditions read values as they stand at that
// moment. From range 2, the floor row gives 5, the cap row leaves it, and the third row finds 5
// and sets the arm to 9. Against the starting 2 its condition would fail.
TEST_F(CorrectionRowsTest, EveryRowIsTestedAndALaterOneSeesWhatAnEarlierWrote) {
  PlayerCorrectionTables tables;
  CorrectionRow floor;
  floor.Form = KeyForm::Joined;
  floor.Key = "AdaQuill";
  floor.Values = {{RangeAt(6), Write::Floor, 5}};
  CorrectionRow cap = floor;
  cap.Values = {{RangeAt(6), Write::Cap, 7}};
  CorrectionRow afterFloor = floor;
  afterFloor.Conditions = {{RangeAt(6), Compare::AtLeast, 5}};
  afterFloor.Values = {{Of(PlayerField::CatcherArm), Write::Set, 9}};
  tables.MainSecondBlock = {floor, cap, afterFloor};
  for (const std::vector<int>& c : std::vector<std::vector<int>>{{2, 5}, {6, 6}, {9, 7}}) {
    Player().Range[6] = static_cast<std::uint8_t>(c[0]);
    Player().CatcherArm = 0;
    Correct(tables);
    EXPECT_EQ(Player().Range[6], c[1]) << c[0];
    EXPECT_EQ(Player().CatcherArm, 9) << c[0];
  }
}

struct ConditionCase {
  std::string name;
  Condition condition;
  bool holds;
};

// The key matches in each case, so the condition alone decides. Values on the limit show which
// comparisons include it: age 34 passes AtMost 34 but fails Below 34. The intentional walks are
// not set here and read as 0.
TEST_F(CorrectionRowsTest, ConditionsTestThePlayersCurrentValues) {
  Player().Age = 34;
  Player().Pitching[1].G = 11;
  Player().BattingExtra[1].G = 140;
  Player().Fielding(6, 1).G = 6;
  const std::vector<ConditionCase> cases = {
      {"season equal", {Of(PlayerField::Season), Compare::Equal, 1974}, true},
      {"season before", {Of(PlayerField::Season), Compare::Below, 1974}, false},
      {"season after", {Of(PlayerField::Season), Compare::Above, 1973}, true},
      {"age at most", {Of(PlayerField::Age), Compare::AtMost, 34}, true},
      {"age below", {Of(PlayerField::Age), Compare::Below, 34}, false},
      {"pitching games equal", {Of(PitchingField::Games), Compare::Equal, 11}, true},
      {"pitching games greater", {Of(PitchingField::Games), Compare::Above, 100}, false},
      {"batting games equal", {Of(ExtraField::Games), Compare::Equal, 140}, true},
      {"fielding games greater", {Of(6, FieldingField::Games), Compare::Above, 5}, true},
      {"another counter 0", {Of(Line::BattingTotals, Counter::IntentionalWalks), Compare::Equal, 0}, true},
  };
  for (const ConditionCase& c : cases) {
    Player().Bats = "R";
    PlayerCorrectionTables tables;
    CorrectionRow row = BatsRow(KeyForm::Joined, "AdaQuill", "L");
    row.Conditions = {c.condition};
    tables.EntryRows = {row};
    Correct(std::move(tables));
    EXPECT_EQ(Player().Bats.Str(), c.holds ? "L" : "R") << c.name;
  }
}

// A once-only row is skipped when the extended record's mark is 99. Marks 0 and 98 let it through,
// so a mark that is merely nonzero does not stop it.
TEST_F(CorrectionRowsTest, OnceOnlyRowsWaitForTheMark) {
  PlayerCorrectionTables tables;
  CorrectionRow dates;
  dates.Form = KeyForm::JoinedCapital;
  dates.Key = "ADAQUILL";
  dates.OnceOnly = true;
  dates.Values = {{Of(PlayerField::AvailableFromMonth), Write::Set, 1},
                  {Of(PlayerField::AvailableFromDay), Write::Set, 1},
                  {Of(PlayerField::InactiveStartMonth), Write::Set, 6}};
  tables.EntryRows = {dates};
  // The same row stands in two blocks, so dates left alone at mark 99 show that both blocks
  // respect it.
  tables.MainSecondBlock = {dates};
  for (const int mark : {0, 98, 99}) {
    Player().AvailableFromMonth = 5;
    Player().AvailableFromDay = 20;
    Player().InactiveFromMonth[1] = 0;
    Extended().CorrectionsAppliedMark = static_cast<std::uint8_t>(mark);
    Correct(tables);
    EXPECT_EQ(Player().AvailableFromMonth, mark == 99 ? 5 : 1) << mark;
    EXPECT_EQ(Player().AvailableFromDay, mark == 99 ? 20 : 1) << mark;
    EXPECT_EQ(Player().InactiveFromMonth[1], mark == 99 ? 0 : 6) << mark;
  }
}

// Totals are summed after the row's values are written: at-bats 200 + 400 = 600, walks 20 + 30 =
// 50. Batters faced follow from them and the hit batsmen, 600 + 50 + 3 = 653. Intentional walks
// and runs batted in are not among the recomputed counters, so 4 and 50 survive although the split
// lines hold 0.
TEST_F(CorrectionRowsTest, ARowOfRowsAgainstRecomputesTheTotalsAndTheBattersFaced) {
  Player().Pitching[1].G = 11;
  Player().SeasonAgainst.IBB = 4;
  Player().SeasonAgainst.RBI = 50;
  PlayerCorrectionTables tables;
  CorrectionRow row;
  row.Form = KeyForm::JoinedCapital;
  row.Key = "ADAQUILL";
  row.City = "Lakeport";
  row.Values = {{Of(Line::AgainstLeft, Counter::AtBats), Write::Set, 200},
                {Of(Line::AgainstRight, Counter::AtBats), Write::Set, 400},
                {Of(Line::AgainstLeft, Counter::Walks), Write::Set, 20},
                {Of(Line::AgainstRight, Counter::Walks), Write::Set, 30},
                {Of(Line::AgainstRight, Counter::HitByPitch), Write::Set, 3},
                {Of(PitchingField::Saves), Write::Set, 12}};
  row.RecomputeAgainst = kAllTenCounters;
  row.BattersFacedFromAgainst = true;
  // The copy has the same key but a city other than the club's. It stands after the first row, so
  // if City were ignored its 40 saves would replace the 12.
  CorrectionRow otherCity = row;
  otherCity.City = "Hillsdale";
  otherCity.Values = {{Of(PitchingField::Saves), Write::Set, 40}};
  tables.EntryRows = {row, otherCity};
  Correct(std::move(tables));
  EXPECT_EQ(Player().SeasonAgainst.AB, 600);
  EXPECT_EQ(Player().SeasonAgainst.BB, 50);
  EXPECT_EQ(Player().SeasonAgainst.IBB, 4) << "left as it was";
  EXPECT_EQ(Player().SeasonAgainst.RBI, 50) << "left as it was";
  EXPECT_EQ(Player().Pitching[1].BF, 653);
  EXPECT_EQ(Player().Pitching[1].Sv, 12);
}

// A City row can write to the club record instead of the player's. It needs the club's season to
// equal TeamSeason and the team cursor to name a club: at cursor 0, club 12 still has the right
// city and season, yet stays unchanged.
TEST_F(CorrectionRowsTest, TheClubRowNeedsAClubOfTheLeague) {
  PlayerCorrectionTables tables;
  CorrectionRow club;
  club.Form = KeyForm::City;
  club.Key = "Lakeport";
  club.TeamSeason = 1974;
  club.Texts = {{TextField::ClubManagerName, "Quen Varrow"}};
  tables.MainFirstBlock = {club};
  Correct(tables);
  EXPECT_EQ(store::Teams(kClub).ManagerName.Str(), "Quen Varrow");
  store::Teams(kClub).ManagerName = "";
  store::Teams(kClub).Season = 1975;
  Correct(tables);
  EXPECT_EQ(store::Teams(kClub).ManagerName.Str(), "") << "another season";
  store::Teams(kClub).Season = 1974;
  store::Cursor().CurrentTeam = 0;
  Correct(tables);
  EXPECT_EQ(store::Teams(kClub).ManagerName.Str(), "") << "a developer tool's player";
}

// For a 1979 player with games pitched, the list replaces the shutouts: Ada Quill gets 3 from the
// first entry, not 1 from the second. A name that is not listed drops to 0 instead of keeping 7.
// Without games pitched, or in 1980, the 7 stays.
TEST_F(CorrectionRowsTest, TheFirstEqualNameOfTheShutoutListWins) {
  PlayerCorrectionTables tables;
  tables.Shutouts1979 = {{"Ida Penn", 5}, {"Ada Quill", 3}, {"Ada Quill", 1}};
  struct Case {
    std::string first;
    int season, games, shutoutsBefore, shutoutsAfter;
  };
  for (const Case& c : std::vector<Case>{{"Ada", 1979, 30, 7, 3},
                                          {"Quen", 1979, 30, 7, 0},
                                          {"Ada", 1979, 0, 7, 7},
                                          {"Ada", 1980, 30, 7, 7}}) {
    Player().FirstName = c.first;
    Player().Season = static_cast<std::int16_t>(c.season);
    Player().Pitching[1].G = static_cast<std::uint8_t>(c.games);
    Player().Pitching[1].ShO = static_cast<std::uint8_t>(c.shutoutsBefore);
    Correct(tables);
    EXPECT_EQ(Player().Pitching[1].ShO, c.shutoutsAfter) << c.first << " " << c.season << " " << c.games;
  }
}

// The split lines are set to 0 and the totals are then summed from them, so 100 at-bats become 0.
// Runs batted in are neither written nor recomputed, and their total keeps the 10 it began with.
TEST_F(CorrectionRowsTest, ANamesakesBattingIsClearedAndItsTotalsRecomputed) {
  Player().Pitching[1].G = 11;
  Player().Batting(1, 1) = {40, 1, 0, 2, 9, 3, 10, 4, 0, 1, 0, 0};
  Player().Batting(1, 2) = {60, 2, 1, 3, 15, 5, 12, 6, 1, 0, 1, 1};
  Player().SeasonBatting = {100, 3, 1, 5, 24, 8, 22, 10, 1, 1, 1, 1};
  Player().Fielding(6, 1).G = 30;
  Player().Range[6] = 4;
  PlayerCorrectionTables tables;
  CorrectionRow namesake;
  namesake.Form = KeyForm::JoinedCapital;
  namesake.Key = "ADAQUILL";
  namesake.Conditions = {{Of(PlayerField::Season), Compare::Equal, 1974}, {Of(PitchingField::Games), Compare::Equal, 11}};
  for (int position = 2; position <= 9; ++position) {
    namesake.Values.push_back({Of(position, FieldingField::Games), Write::Set, 0});
    namesake.Values.push_back({RangeAt(position), Write::Set, 0});
  }
  for (const Line line : {Line::BattingLeft, Line::BattingRight}) {
    // The cast relies on the recomputed counters having the enumerator values from 0 to
    // kRecomputedCounters - 1.
    for (int c = 0; c < kRecomputedCounters; ++c) namesake.Values.push_back({Of(line, static_cast<Counter>(c)), Write::Set, 0});
  }
  namesake.RecomputeBatting = kAllTenCounters;
  tables.EntryFirstRows = {namesake};
  Correct(std::move(tables));
  EXPECT_EQ(Player().SeasonBatting.AB, 0);
  EXPECT_EQ(Player().SeasonBatting.H, 0);
  EXPECT_EQ(Player().SeasonBatting.RBI, 10) << "left as it was";
  EXPECT_EQ(Player().Fielding(6, 1).G, 0);
  EXPECT_EQ(Player().Range[6], 0);
}

// Misses and a hit are both measured: 200 rows fail on their key, and the one for Ada Quill writes
// its values and recomputes the totals.
TEST_F(CorrectionRowsTest, TestingTheRowsAllocatesNothing) {
  PlayerCorrectionTables tables;
  for (int n = 0; n < 200; ++n) {
    const KeyForm form = static_cast<KeyForm>(n % 9);
    CorrectionRow row = BatsRow(form, "Ivo Zarn" + std::to_string(n), "L");
    row.Conditions = {{Of(PlayerField::Season), Compare::Equal, 1974}};
    (n % 2 == 0 ? tables.MainFirstBlock : tables.EntryRows).push_back(row);
  }
  CorrectionRow matching = BatsRow(KeyForm::Spaced, "Ada Quill", "S");
  matching.Values = {{Of(Line::BattingLeft, Counter::Hits), Write::Set, 30}};
  matching.RecomputeBatting = kAllTenCounters;
  tables.MainSecondBlock = {matching};
  tables.Shutouts1979 = {{"Ida Penn", 2}};
  UseCorrectionTables(std::move(tables), {});
  Player().Durability = 4;
  // The tables are installed before this count, since filling them may allocate. Keep other work
  // out from between the two counts, or its allocations would be charged to the pass.
  const long before = test::AllocationCount();
  ApplyPlayerDataCorrections();
  EXPECT_EQ(test::AllocationCount(), before);
  EXPECT_EQ(Player().Bats.Str(), "S");
  EXPECT_EQ(Player().SeasonBatting.H, 30);
}

}  // namespace
}  // namespace zephra::ratings
