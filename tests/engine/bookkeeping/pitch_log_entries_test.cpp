/*
 * Checks the pitch log: the layout of an entry, what a new entry holds, and when an advance opens
 * another entry instead of reusing the last. The log and its count live in the shared current
 * play, and the entry at the count is the open one. The tests prepare that entry and the count,
 * call the advance and see whether the count moved.
 */
#include <gtest/gtest.h>

#include "engine/services.h"
#include "game/state.h"
#include "support/files/field_offsets.h"
#include "support/fixtures/scoring_test.h"

namespace zephra::engine {
namespace {

class PitchLogTest : public test::ScoringTest {
 protected:
  static game::CurrentPlay& Play() { return game::Game().Play; }
  // Entries are numbered from 1, so the log's count is also the number of its open entry.
  static game::PitchLogEntry& Entry(int n) { return Play().PitchLog[n]; }
};

TEST_F(PitchLogTest, AnEntryHoldsItsFieldsAtTheirOffsets) {
  game::PitchLogEntry e;
  const test::FieldOffsets offsets = test::OffsetsOf(e);
  // The offsets fix the widths too: the bases have 3 bytes, from 10 up to 13, and the description
  // 120, from 13 up to 133.
  const test::FieldAt layout[] = {
      {"inning", &e.Inning, 2},       {"balls", &e.Balls, 3},          {"strikes", &e.Strikes, 4},
      {"outs", &e.Outs, 5},           {"batter", &e.BatterSlot, 6},    {"side", &e.BattingSide, 7},
      {"visitors", &e.Side1Runs, 8},  {"home", &e.Side2Runs, 9},       {"bases", &e.Bases, 10},
      {"description", &e.Description, 13}, {"spare", &e.Spare, 133},
  };
  for (const test::FieldAt& f : layout) EXPECT_EQ(offsets.Of(f.field), f.offset) << f.name;
}

TEST_F(PitchLogTest, AnAdvanceOpensAnEntryWithTheSituationAndNoDescription) {
  game::GameCounts& c = Counts();
  c.Inning = 4;
  c.Outs = 2;
  c.Balls = 1;
  // A strike count below zero is logged as 0.
  c.Strikes = -1;
  c.TeamRuns[1] = 3;
  c.TeamRuns[2] = 5;
  Play().Result = game::ResultCode::Single;
  AdvancePitchLog();
  ASSERT_EQ(Play().PitchLogCount, 1);
  const game::PitchLogEntry& e = Entry(1);
  EXPECT_EQ(e.Inning, 4);
  EXPECT_EQ(e.Outs, 2);
  EXPECT_EQ(e.Balls, 1);
  EXPECT_EQ(e.Strikes, 0);
  EXPECT_EQ(e.BatterSlot, kBatter);
  EXPECT_EQ(e.BattingSide, 1);
  EXPECT_EQ(e.Side1Runs, 3);
  EXPECT_EQ(e.Side2Runs, 5);
  EXPECT_EQ(e.Bases.Str(), "-");
  EXPECT_EQ(e.Description.Str(), "N/A");
  EXPECT_EQ(game::Game().Scoring.PlayDescription, std::string_view("------S-----"));

  c.BaseSituation = game::BaseState::FirstThird;
  // Recording writes into the entry at the count without moving it, so the count is set by hand to
  // aim at entry 2.
  Play().PitchLogCount = 2;
  RecordPitchLog();
  EXPECT_EQ(Entry(2).Bases.Str(), "13");
  // The same entry is written again, so the blanks must cover the whole field or the old "13"
  // would show through.
  c.BaseSituation = game::BaseState::Empty;
  RecordPitchLog();
  EXPECT_EQ(Entry(2).Bases.Raw(), "   ");
}

TEST_F(PitchLogTest, TwoAdvancesWithNoPlayLeaveOneOpenEntry) {
  AdvancePitchLog();
  AdvancePitchLog();
  EXPECT_EQ(Play().PitchLogCount, 1);

  // A placeholder description is dropped too; a described play is kept.
  Entry(1).Description = "------S-----";
  AdvancePitchLog();
  EXPECT_EQ(Play().PitchLogCount, 1);
  Entry(1).Description = "Average singled";
  AdvancePitchLog();
  EXPECT_EQ(Play().PitchLogCount, 2);
  EXPECT_EQ(Entry(1).Description.Str(), "Average singled");
}

// The open entry is taken over when its description, without the field's
// padding at either end, is "N/A", starts with "-----" or is empty; any
// other text keeps it.
TEST_F(PitchLogTest, TheOpenEntryIsTakenOverByItsDescriptionWithoutPadding) {
  struct Case {
    std::string_view description;
    bool zeroBytes;  // a field never written: zero bytes, not blanks
    int countAfter;
  };
  // The dash rule needs five in a row at the start: "----S" has four and is kept, while the
  // indented "------S-----" is taken over. "N/A" must be the whole text, so "N/Ab" opens a second
  // entry.
  for (const Case& c : {Case{"N/A", false, 1}, Case{"   N/A", false, 1}, Case{"N/Ab", false, 2}, Case{"N/A x", false, 2},
                        Case{"x N/A", false, 2}, Case{"  ------S-----", false, 1}, Case{"----S", false, 2},
                        Case{"", false, 1}, Case{"", true, 1}}) {
    Entry(1) = game::PitchLogEntry{};
    if (!c.zeroBytes) Entry(1).Description = c.description;
    Play().PitchLogCount = 1;
    AdvancePitchLog();
    EXPECT_EQ(Play().PitchLogCount, c.countAfter) << "'" << c.description << "'";
  }
}

TEST_F(PitchLogTest, SeparatorAndNoteEntriesStayWhenTheNextEntryOpens) {
  Entry(1).Description = "Average walked";
  // This entry has no description but is not the last one, so the advance, which looks at the open
  // entry alone, must pass it by.
  Entry(2).Inning = 99;
  Entry(3).Inning = 199;
  Entry(3).Description = "2-Home";
  Play().PitchLogCount = 3;
  AdvancePitchLog();
  EXPECT_EQ(Play().PitchLogCount, 4);
  EXPECT_EQ(Entry(2).Inning, 99);
  EXPECT_EQ(Entry(3).Inning, 199);
  EXPECT_EQ(Entry(3).Description.Str(), "2-Home");
}

TEST_F(PitchLogTest, AnEmptyEntryIsTakenOverUnlessThePlayIsBeingUndone) {
  const auto setUp = [] {
    Entry(1).Description = "Average walked";
    Entry(2) = game::PitchLogEntry{};
    Entry(3) = game::PitchLogEntry{};
    Play().PitchLogCount = 2;
    game::Game().Scoring.PlayDescription = "kept";
  };
  setUp();
  AdvancePitchLog();
  EXPECT_EQ(Play().PitchLogCount, 2);
  EXPECT_EQ(Entry(2).Description.Str(), "N/A");

  // The first advance wrote "N/A" into entry 2, so the log is built again before the undo case.
  setUp();
  // While a play is being undone, the count moves on even from an empty entry, and the new one
  // gets its situation but neither "N/A" nor a fresh play description.
  game::Game().DeletingLastPlay = true;
  AdvancePitchLog();
  EXPECT_EQ(Play().PitchLogCount, 3);
  EXPECT_EQ(Entry(3).Inning, 1);
  EXPECT_EQ(Entry(3).Description.Str(), "");
  EXPECT_EQ(game::Game().Scoring.PlayDescription, std::string_view("kept"));
}

TEST_F(PitchLogTest, NothingIsLoggedForAPitchoutWithNobodyGoingOrAPlayAlreadyLogged) {
  Play().Calls.Strategy = game::PitchStrategy::Pitchout;
  AdvancePitchLog();
  EXPECT_EQ(Play().PitchLogCount, 0);
  // Each reason to skip is cleared before the next is set, so that every advance is stopped by one
  // cause alone.
  Play().Calls.Strategy = game::PitchStrategy::Normal;
  Play().PitchLogSkipFlag = 1;
  AdvancePitchLog();
  Play().PitchLogSkipFlag = 0;
  Play().StealCalledOff = 1;
  AdvancePitchLog();
  EXPECT_EQ(Play().PitchLogCount, 0);
}

TEST_F(PitchLogTest, AFullLogStopsAtItsLastEntry) {
  Play().PitchLogCount = game::kPitchLogCapacity;
  Entry(game::kPitchLogCapacity).Description = "the last play logged";
  // An inning found nowhere else in the log, so a situation written over the last entry would be
  // noticed. That entry holds a real play, and opening another would run past the capacity.
  Counts().Inning = 30;
  AdvancePitchLog();
  EXPECT_EQ(Play().PitchLogCount, game::kPitchLogCapacity);
  EXPECT_EQ(Entry(game::kPitchLogCapacity).Description.Str(), "the last play logged");
  EXPECT_NE(Entry(game::kPitchLogCapacity).Inning, 30);
}

}  // namespace
}  // namespace zephra::engine
