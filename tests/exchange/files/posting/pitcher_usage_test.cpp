/*
 * Checks how a box score changes the usage kept for a side's players: recent pitch counts, the
 * pitch calendar, the injury return date, runs of days played and games caught, missed games and
 * the inactive flag. The tests fill a box and a list of dated games, post them for side 1 and read
 * the player back from the shared side store. PostUsageBeforeEntries covers the whole side and
 * goes first, because it ages the counts that PostEntryUsage then fills for one entry. The box's
 * date is judged against the team's other games in the league's score list.
 */
#include "exchange/files/posting/pitcher_usage.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "exchange/files/exchange_files_state.h"
#include "store/league/league_tables.h"
#include "store/setup/folders_state.h"
#include "store/state/sides.h"
#include "support/fixtures/store_test.h"

namespace zephra::exchange::files {
namespace {

constexpr int kTeam = 5;
constexpr int kSlot = 3;
constexpr int kEntry = 1;

class PitcherUsageTest : public test::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    ResetExchangeFileState();
    store::Folders().LeagueFolder = folder_.Path();
    store::Sides().SideTeam[1] = kTeam;
    for (int slot = 1; slot <= 30; ++slot) Player(slot).Team = kTeam;
    // The counts are read back at indexes 1 to 4, newest first. Four different values make it
    // visible how far a posting moved them.
    Player(kSlot).RecentPitchCounts = {40, 10, 20, 30};
    box_.Header.SideTeam[1] = kTeam;
    box_.Header.SideTeam[2] = 41;
  }

  static store::PlayerRecord& Player(int slot) { return store::Sides().SidePlayers(1, slot); }

  // The team's earlier games on these dates (month, day), then the imported one.
  void Games(const std::vector<std::array<int, 2>>& earlier, int month, int day) {
    store::LeagueTables& league = store::League();
    league.GameScores.clear();
    for (const std::array<int, 2>& date : earlier) Add(date[0], date[1]);
    // The imported game is in the score list itself, so posting has to tell it from the team's
    // earlier games.
    Add(month, day);
    // The table carries its own count beside the vector, and the two have to agree.
    league.GameScoreCount = static_cast<int>(league.GameScores.size());
    box_.Header.Month = static_cast<std::uint8_t>(month);
    box_.Header.Day = static_cast<std::uint8_t>(day);
  }

  static void Add(int month, int day) {
    store::GameScoreRecord score;
    score.Game.VisitorTeam = 41;
    score.Game.HomeTeam = kTeam;
    score.Game.Month = static_cast<std::uint8_t>(month);
    score.Game.Day = static_cast<std::uint8_t>(day);
    store::League().GameScores.push_back(score);
  }

  void Post(int pitches, bool playoff = false) {
    box_.Game.EntryPitches[kEntry] = static_cast<std::int16_t>(pitches);
    // The side-wide step shifts the old counts and frees index 1, then the entry step writes the
    // new count there. In the other order the new count would be shifted along with the old ones.
    PostUsageBeforeEntries(1, box_);
    PostEntryUsage(1, kSlot, kEntry, box_, playoff);
  }

  postgame::BoxScoreRecord box_;
};

TEST_F(PitcherUsageTest, RecentUsageShiftsForEachDayWithoutAGameAndForTheGameDay) {
  using Recent = std::array<int, 4>;
  struct Case {
    const char* name;
    std::vector<std::array<int, 2>> earlier;
    int month;
    int day;
    int pitches;
    bool playoff;
    Recent recent;
  };
  // All cases start from 40, 10, 20, 30. A game on the 13th after one on the 10th shifts three
  // times, for two empty days and the game day, so 40 ends at index 4 and 95 enters at index 1. A
  // date before the team's latest game leaves the counts alone, and since dates carry no year,
  // January 1 falls before December 31. A regular game with 250 pitches still shifts but stores 0,
  // while a playoff game stores the 250.
  const Case cases[] = {
      {"two rest days", {{5, 10}}, 5, 13, 95, false, {95, 0, 0, 40}},
      {"the next day", {{5, 10}}, 5, 11, 95, false, {95, 40, 10, 20}},
      {"five days on", {{5, 1}}, 5, 6, 95, false, {95, 0, 0, 0}},
      {"a game before the latest", {{5, 8}, {5, 10}}, 5, 9, 95, false, {40, 10, 20, 30}},
      {"the same day, no game in the four before", {{5, 10}}, 5, 10, 95, false, {0, 0, 0, 0}},
      {"over February's end", {{2, 28}}, 3, 1, 95, false, {95, 40, 10, 20}},
      {"January 1 after December 31", {{12, 31}}, 1, 1, 95, false, {40, 10, 20, 30}},
      {"250 pitches", {{5, 10}}, 5, 11, 250, false, {0, 40, 10, 20}},
      {"250 pitches in a playoff", {{5, 10}}, 5, 11, 250, true, {250, 40, 10, 20}},
      {"no earlier game", {}, 5, 11, 95, false, {95, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    // Posting changes the stored counts, so the fixture is set up again to give each case the same
    // starting values.
    SetUp();
    Games(c.earlier, c.month, c.day);
    Post(c.pitches, c.playoff);
    const auto& recent = Player(kSlot).RecentPitchCounts;
    EXPECT_EQ((Recent{recent[1], recent[2], recent[3], recent[4]}), c.recent) << c.name;
  }
}

TEST_F(PitcherUsageTest, AnEarlierDatedGameKeepsTheInjuryButFillsTheCalendar) {
  // The 9th lies before the team's game on the 10th, so this box is too old to replace the June 2
  // return date.
  Games({{5, 8}, {5, 10}}, 5, 9);
  Player(kSlot).ReturnMonth = 6;
  Player(kSlot).ReturnDay = 2;
  box_.Game.InjuryMonth[kEntry] = 0;
  box_.Game.InjuryDay[kEntry] = 0;
  // The 240 already on this day and the 30 posted below would make 270, but the day's total stops
  // at 255.
  store::AddPitches(store::Sides().SidePitchCounts(1, kSlot), 5, 9, 240);
  Post(30);
  EXPECT_EQ(Player(kSlot).ReturnMonth, 6);
  EXPECT_EQ(Player(kSlot).ReturnDay, 2);
  EXPECT_EQ(store::PitchesOn(store::Sides().SidePitchCounts(1, kSlot), 5, 9), 255);
  EXPECT_EQ(store::Sides().SidePitchCounts(1, kSlot).ClearedStamp, 99);

  // A later game takes the box's date, 0 and 0 clearing the injury.
  Games({{5, 8}, {5, 10}}, 5, 12);
  Post(30);
  EXPECT_EQ(Player(kSlot).ReturnMonth, 0);
  EXPECT_EQ(Player(kSlot).ReturnDay, 0);
}

TEST_F(PitcherUsageTest, GamesCaughtCountOnlyGamesAtCatcher) {
  struct Case {
    int games, putouts, assists, errors;
    int after;
  };
  // From a run of 3, a game with putouts gives 4, a game without a single chance gives 1, and an
  // empty line gives 0. An assist carries the run to 4 even where the games cell is 0.
  for (const Case c : {Case{1, 7, 0, 0, 4}, Case{1, 0, 0, 0, 1}, Case{0, 0, 0, 0, 0}, Case{0, 0, 1, 0, 4}}) {
    Games({{5, 10}}, 5, 11);
    Player(kSlot).ConsecutiveGamesCaught = 3;
    // This is a reference into the box, so emptying it also removes the previous case's numbers.
    postgame::BoxFieldingEntry& catcher = box_.Game.Fielding(kEntry, 2);
    catcher = {};
    catcher.G = static_cast<std::uint8_t>(c.games);
    catcher.PO = static_cast<std::uint8_t>(c.putouts);
    catcher.A = static_cast<std::uint8_t>(c.assists);
    catcher.E = static_cast<std::uint8_t>(c.errors);
    PostEntryUsage(1, kSlot, kEntry, box_, false);
    EXPECT_EQ(Player(kSlot).ConsecutiveGamesCaught, c.after) << c.games << " " << c.putouts << " " << c.assists;
  }
}

// A day counts as a game played here counts it: a place in the batting
// order with a game in the field or more than one plate appearance. A
// pitcher listed in the box without a place (a designated-hitter game) and
// a pinch hitter up once played no day in a row.
TEST_F(PitcherUsageTest, DaysPlayedFollowTheTeamsPreviousDayAndTheAppearances) {
  struct Case {
    std::array<int, 2> earlier;
    bool appeared;
    int entryCode;  // the slot's place in the batting order, 0 none
    int fielded;    // games at position 3
    int atBats;
    int after;
  };
  // From a run of 3, a counted day after a game on the 10th gives 4. After a game on the 9th it
  // restarts at 1, and a day that does not count gives 0 whatever the earlier date.
  const Case cases[] = {
      {{5, 10}, true, 21, 1, 4, 4},  // played the day before too
      {{5, 9}, true, 21, 1, 4, 1},   // a day without a game between
      {{5, 10}, false, 0, 0, 0, 0},  // not in the box
      {{5, 10}, true, 0, 1, 0, 0},   // pitched, never batted
      {{5, 9}, true, 0, 1, 0, 0},
      {{5, 10}, true, 42, 0, 1, 0},  // pinch hitter up once
      {{5, 10}, true, 42, 0, 2, 4},  // up twice without a game in the field
  };
  for (const Case& c : cases) {
    Games({c.earlier}, 5, 11);
    Player(kSlot).ConsecutiveDaysPlayed = 3;
    Player(kSlot).ConsecutiveGamesCaught = 2;
    box_.Game.GameEntryCodes(kSlot, 1) = static_cast<std::uint8_t>(c.entryCode);
    box_.Game.Fielding(kEntry, 3).G = static_cast<std::uint8_t>(c.fielded);
    box_.Game.Batting(kEntry, 2).AB = static_cast<std::uint8_t>(c.atBats);
    // Marks are indexed by roster slot and slots by box entry, so both have to point at the same
    // player.
    AppearanceMarks marks{};
    marks[kSlot] = c.appeared;
    EntrySlots slots{};
    if (c.appeared) slots[kEntry] = kSlot;
    PostDaysPlayed(1, box_, marks, slots);
    EXPECT_EQ(Player(kSlot).ConsecutiveDaysPlayed, c.after) << c.earlier[1] << " " << c.entryCode << " " << c.atBats;
    // A player outside the box has no entry to post, so this side-wide step is where his catching
    // run ends. For one who appeared it stays at 2.
    EXPECT_EQ(Player(kSlot).ConsecutiveGamesCaught, c.appeared ? 2 : 0);
  }
  // The box still holds the last case, two at-bats on the day after a game, so this day counts.
  // The run nevertheless stays at 250 instead of reaching 251.
  Games({{5, 10}}, 5, 11);
  Player(kSlot).ConsecutiveDaysPlayed = 250;
  AppearanceMarks marks{};
  marks[kSlot] = true;
  EntrySlots slots{};
  slots[kEntry] = kSlot;
  PostDaysPlayed(1, box_, marks, slots);
  EXPECT_EQ(Player(kSlot).ConsecutiveDaysPlayed, 250);
}

TEST_F(PitcherUsageTest, MissedGamesAndInjuryKindsComeFromTheirMarkedBlocks) {
  Games({}, 5, 11);
  box_.MissedInjured(kSlot, 1) = 1;
  box_.MissedSuspended(4, 1) = 1;
  box_.Suspensions(kSlot, 1) = 7;
  // Neither marker is set yet, so the filled cells must be passed over.
  PostUsageBeforeEntries(1, box_);
  EXPECT_EQ(store::Sides().SidePlayers2(1, kSlot).GamesMissedInjured, 0);
  EXPECT_EQ(store::Sides().SidePlayers2(1, kSlot).InjuryType, 0);
  box_.MissedGamesMarker = 99;
  // This marker opens the block whose cell supplies InjuryType, here 7.
  box_.SuspensionMarker = 99;
  Player(4).Team = 105;  // a former-team record takes no slot cells
  box_.MissedInjured(4, 1) = 1;
  PostUsageBeforeEntries(1, box_);
  EXPECT_EQ(store::Sides().SidePlayers2(1, kSlot).GamesMissedInjured, 1);
  EXPECT_EQ(store::Sides().SidePlayers2(1, kSlot).InjuryType, 7);
  EXPECT_EQ(store::Sides().SidePlayers2(1, 4).GamesMissedSuspended, 0);
  EXPECT_EQ(store::Sides().SidePlayers2(1, 4).GamesMissedInjured, 0);
}

TEST_F(PitcherUsageTest, APlayerOverHisCheckedTargetGoesInactive) {
  struct Case {
    int outs, atBats;
    bool inningsCheck, atBatsCheck;
    int inactive;
  };
  // The target is in innings and the total in outs: 100 innings are 300 outs, so 300 stays active
  // and 301 does not. At-bats are summed over both splits, 401 being 200 and 201, and compared
  // with 400. With its check switched off, a total over the target changes nothing.
  for (const Case c : {Case{300, 0, true, false, 0}, Case{301, 0, true, false, 1}, Case{301, 0, false, false, 0},
                       Case{0, 401, false, true, 1}, Case{0, 400, false, true, 0}}) {
    store::PlayerRecord& p = Player(kSlot);
    p.Inactive = 0;
    p.TargetInnings = 100;
    p.TargetAtBats = 400;
    p.Pitching[2].Outs = static_cast<std::int16_t>(c.outs);
    p.Batting(2, 1).AB = static_cast<std::int16_t>(c.atBats / 2);
    p.Batting(2, 2).AB = static_cast<std::int16_t>(c.atBats - c.atBats / 2);
    store::Sides().SidePlayers2(1, kSlot).DeactivateOverTargetIP = c.inningsCheck ? 1 : 0;
    store::Sides().SidePlayers2(1, kSlot).DeactivateOverTargetAB = c.atBatsCheck ? 1 : 0;
    ApplyUsageTargets(1);
    EXPECT_EQ(p.Inactive, c.inactive) << c.outs << " " << c.atBats;
  }
}

}  // namespace
}  // namespace zephra::exchange::files
