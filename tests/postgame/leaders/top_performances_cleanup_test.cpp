/*
 * Checks CleanTopPerformances, which drops repeated games from a top-performance list and closes
 * the gaps. Put fills single ranks, the clean runs on the whole table, and Values reads a list
 * back from rank 1, where trailing zeros are emptied ranks.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "postgame/leaders/top_performances_cleanup.h"
#include "store/records/record_codec.h"

namespace zephra::postgame {
namespace {

using store::LeaderTableEntry;

// The defaults describe one game, so {5} and {5} would be repeats. Tests override fields by
// position, which makes the declaration order part of their meaning.
struct Entry {
  int value;
  int team = 1, opponent = 2, game = 7, slot = 3, month = 5, day = 4;
  const char* name = "Quill,A";
  const char* abbreviation = "HAR";
};

// Takes the list before the rank, the reverse of LeaderTableEntry.
void Put(store::TopPerformancesRecord& t, int list, int rank, const Entry& in) {
  const int e = LeaderTableEntry(rank, list);
  t.Values[e] = static_cast<std::uint8_t>(in.value);
  t.TeamNumbers[e] = static_cast<std::uint8_t>(in.team);
  t.OpponentNumbers[e] = static_cast<std::uint8_t>(in.opponent);
  t.GameNumbers[e] = static_cast<std::int16_t>(in.game);
  t.RosterSlots[e] = in.slot;
  t.Months[e] = static_cast<std::uint8_t>(in.month);
  t.Days[e] = static_cast<std::uint8_t>(in.day);
  t.ShortNames[e] = in.name;
  t.Teams[e] = in.abbreviation;
  t.Field962[e] = 42;  // the spare byte stays where it is
}

std::vector<int> Values(const store::TopPerformancesRecord& t, int list, int ranks) {
  std::vector<int> v;
  for (int r = 1; r <= ranks; ++r) v.push_back(t.Values[LeaderTableEntry(r, list)]);
  return v;
}

TEST(TopPerformancesCleanupTest, ARepeatedGameLeavesOnlyTheUpperEntryAndTheRestMoveUp) {
  auto t = std::make_unique<store::TopPerformancesRecord>();
  Put(*t, 3, 1, {5});
  // Value, teams, game, slot and date match rank 1, which is enough for a repeat although name and
  // abbreviation differ. Ranks 3 and 4 differ from it and from each other, so 5, 5, 4, 4 becomes
  // 5, 4, 4, 0.
  Put(*t, 3, 2, {5, 1, 2, 7, 3, 5, 4, "Other,B", "XYZ"});  // the same game, another name
  Put(*t, 3, 3, {4, 1, 2, 8});                            // another game
  Put(*t, 3, 4, {4, 1, 2, 8, 9});                         // another roster slot
  CleanTopPerformances(*t);
  EXPECT_EQ(Values(*t, 3, 5), (std::vector<int>{5, 4, 4, 0, 0}));
  EXPECT_EQ(t->ShortNames[LeaderTableEntry(1, 3)].Str(), "Quill,A");
  EXPECT_EQ(t->RosterSlots[LeaderTableEntry(3, 3)], 9);
  EXPECT_EQ(t->Field962[LeaderTableEntry(2, 3)], 42) << "the spare byte is not moved";
}

TEST(TopPerformancesCleanupTest, AnEmptyFirstEntryTakesTheFilledOnesBelowAndASecondCleanChangesNothing) {
  auto t = std::make_unique<store::TopPerformancesRecord>();
  // Rank 1 stays empty, and the differing teams keep the three entries from counting as repeats.
  Put(*t, 25, 2, {12, 4});
  Put(*t, 25, 3, {11, 5});
  Put(*t, 25, 4, {9, 6});
  CleanTopPerformances(*t);
  EXPECT_EQ(Values(*t, 25, 5), (std::vector<int>{12, 11, 9, 0, 0}));
  EXPECT_EQ(t->TeamNumbers[LeaderTableEntry(3, 25)], 6);
  // Copied after the first clean, so the encoded records compare the whole table and not just list
  // 25.
  const auto cleaned = std::make_unique<store::TopPerformancesRecord>(*t);
  CleanTopPerformances(*t);
  EXPECT_TRUE(store::EncodeRecord(*t) == store::EncodeRecord(*cleaned));
}

}  // namespace
}  // namespace zephra::postgame
