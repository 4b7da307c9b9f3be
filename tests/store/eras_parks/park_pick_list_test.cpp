/*
 * Checks that updating the park pick list for a few changed parks gives the same list as building
 * it whole. A test renames parks, calls UpdateParkList with their numbers, copies the tables, then
 * calls BuildParkList and compares. Both functions write the same shared tables in Ballparks(), so
 * the copy has to be taken between the two calls. The cases go from chosen renames through random
 * rounds to tables that were cleared first.
 */
#include "store/eras_parks/park_pick_list.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

#include "store/eras_parks/park_tables.h"
#include "support/fixtures/store_test.h"

namespace zephra::store {
namespace {

// A copy of both pick tables. names[i] and numbers[i] belong to the same entry, so equal lists
// hold the same parks in the same order; two parks that share a name still differ by number.
struct PickList {
  std::vector<std::string> names;
  std::vector<int> numbers;
  bool operator==(const PickList&) const = default;
};

PickList CurrentList() {
  const ParkTables& parks = Ballparks();
  return {{parks.ParkPickNames.begin(), parks.ParkPickNames.end()},
          {parks.ParkPickNumbers.begin(), parks.ParkPickNumbers.end()}};
}

// The first position where two lists differ, for the failure message.
std::string FirstDifference(const PickList& a, const PickList& b) {
  // Only the length of a bounds the loop. b must be as long, which holds because both are copied
  // from the same tables.
  for (std::size_t i = 0; i < a.numbers.size(); ++i) {
    if (a.names[i] != b.names[i] || a.numbers[i] != b.numbers[i]) {
      return "position " + std::to_string(i + 1) + ": " + std::to_string(a.numbers[i]) + " '" + a.names[i] +
             "' against " + std::to_string(b.numbers[i]) + " '" + b.names[i] + "'";
    }
  }
  return "none";
}

// The list updated for some parks equals the list built whole afterwards.
void ExpectUpdateEqualsRebuild(const std::vector<int>& changed, const std::string& label) {
  UpdateParkList(changed);
  const PickList updated = CurrentList();
  BuildParkList();
  const PickList rebuilt = CurrentList();
  EXPECT_TRUE(updated == rebuilt) << label << ", first difference at " << FirstDifference(updated, rebuilt);
}

// A league's parks: the neutral park, named parks with a pair of the same
// name, and empty slots both ways.
class ParkPickListTest : public test::StoreTest {
 protected:
  // Every slot gets "No Name" first, as the table of named parks overwrites only some of them. The
  // build at the end gives each update a list that matches the names to start from.
  void SetUp() override {
    StoreTest::SetUp();
    for (int park = 1; park <= kParkCount; ++park) Parks(park).ParkName.Set("No Name");
    Parks(kNeutralPark).ParkName.Set("Neutral Park");
    const std::pair<int, const char*> named[] = {
        {2, "Harbor Field"}, {3, "Mid Park"}, {4, "MID Park"},  {5, "Twin Park"},  {6, "Twin Park"},
        {7, "Aaron Field"},  {8, "Zinc Yard"}, {9, "Mill Bowl"}, {200, "Bay Park"}, {201, "River Stadium"},
        {700, "Cedar Park"}, {1000, "Lake Grounds"}};
    for (const auto& [park, name] : named) Parks(park).ParkName.Set(name);
    // An empty string is the second way for a slot to be unnamed, and this is the one slot that
    // uses it.
    Parks(750).ParkName.Set("");
    BuildParkList();
  }
};

TEST_F(ParkPickListTest, AnUpdateListsTheChangedParksAsABuildOfTheWholeListDoes) {
  struct Rename {
    int park;
    std::string name;
  };
  struct Case {
    const char* label;
    std::vector<Rename> renames;
    // The numbers handed to UpdateParkList, kept apart from the renames so that a case can report
    // a park that did not change, or the same park twice.
    std::vector<int> changed;
  };
  // The explicit length keeps the two nuls: 12 letters and spaces plus 2 makes 14. Without it the
  // string would end at the first nul.
  const std::string nuls("Harbor Field\0\0", 14);
  const std::vector<Case> cases = {
      {"nothing renamed", {}, {2, 3, 4}},
      {"renamed to sort later", {{7, "Willow Field"}}, {7}},
      {"renamed to sort earlier", {{8, "Acorn Park"}}, {8}},
      {"emptied", {{3, ""}}, {3}},
      {"named No Name", {{9, "No Name at all"}}, {9}},
      {"an empty slot named", {{500, "New Park"}}, {500}},
      {"the only unnamed slot named", {{750, "Elm Park"}}, {750}},
      {"sorts before the neutral park", {{9, "!First"}}, {9}},
      {"a prefix of the neutral park's name", {{9, "0"}}, {9}},
      {"sorts after the empty slots", {{9, "zebra"}}, {9}},
      {"a byte above every letter", {{2, "\xff Park"}}, {2}},
      {"the empty slots' own name", {{9, "ZZZZZZZZZ"}}, {9}},
      {"ties with a lower number", {{9, "Harbor Field"}}, {9}},
      {"ties with a higher number", {{2, "Twin Park"}}, {2}},
      {"ties with both of a pair", {{5, "Zinc Yard"}, {8, "Twin Park"}}, {5, 8}},
      {"trailing spaces and nuls only", {{2, "Harbor Field   "}, {5, nuls}}, {2, 5}},
      {"the neutral park renamed", {{kNeutralPark, "Zoo"}}, {kNeutralPark}},
      {"two parks swap names", {{2, "Zinc Yard"}, {8, "Harbor Field"}}, {2, 8}},
      {"several cross each other",
       {{2, "Aaa"}, {7, "Zzz"}, {3, "Twin Park"}, {1000, ""}, {201, "Bay Park"}},
       {2, 7, 3, 1000, 201}},
      {"the same park twice", {{4, "Yard"}}, {4, 4}},
      {"the first and last numbers", {{1000, "A"}, {kNeutralPark, "B"}, {999, "C"}}, {1000, kNeutralPark, 999}},
  };
  for (const Case& c : cases) {
    // Puts the names and the list back, so that no case starts from the renames of the one before.
    SetUp();
    for (const Rename& r : c.renames) Parks(r.park).ParkName.Set(r.name);
    ExpectUpdateEqualsRebuild(c.changed, c.label);
  }
}

// Renames drawn from a few names, so ties are many, each round updating the
// list the round before left.
TEST_F(ParkPickListTest, RoundsOfRenamesKeepTheListAsABuildLeavesIt) {
  const std::vector<std::string> pool = {"", "No Name", "Aaron Field", "Bay Park", "Bay Park ", "Mid Park",
                                         "MID Park", "ZZZZZZZZZ", "zz", "!", "Twin Park", "00000000000"};
  std::mt19937 random(104);
  std::uniform_int_distribution<int> anyPark(1, kParkCount);
  std::uniform_int_distribution<int> fewParks(1, 6);
  std::uniform_int_distribution<std::size_t> anyName(0, pool.size() - 1);
  for (int round = 0; round < 200; ++round) {
    std::vector<int> changed;
    for (int n = fewParks(random); n > 0; --n) {
      // When n is 3 or 6 the park comes from 1 to 12, so low numbers repeat across rounds: a draw
      // of 25 gives 1 + 25 % 12 = 2. The other draws cover all the parks.
      const int park = n % 3 == 0 ? 1 + anyPark(random) % 12 : anyPark(random);
      Parks(park).ParkName.Set(pool[anyName(random)]);
      changed.push_back(park);
    }
    UpdateParkList(changed);
    const PickList updated = CurrentList();
    BuildParkList();
    ASSERT_TRUE(updated == CurrentList()) << "round " << round << ", " << FirstDifference(updated, CurrentList());
  }
}

TEST_F(ParkPickListTest, AListNeverBuiltIsBuiltWhole) {
  // SetUp has already built the list, so both tables are cleared to get back to the state before a
  // build. The update is then told of park 9 alone and must still list every park.
  Ballparks().ParkPickNames = {};
  Ballparks().ParkPickNumbers = {};
  Parks(9).ParkName.Set("Birch Park");
  ExpectUpdateEqualsRebuild({9}, "never built");
  EXPECT_EQ(Ballparks().ParkPickNumbers[1], kNeutralPark);
  // 999 is the highest unnamed slot, since 1000 is Lake Grounds. Zinc Yard comes after it because
  // 'i' has a higher character code than 'Z'.
  EXPECT_EQ(Ballparks().ParkPickNumbers[kParkCount - 1], 999) << "empty slots near the end, in number order";
  EXPECT_EQ(Ballparks().ParkPickNumbers[kParkCount], 8) << "a small letter sorts after the empty slots' name";
}

}  // namespace
}  // namespace zephra::store
