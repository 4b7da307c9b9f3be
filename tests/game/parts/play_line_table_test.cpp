/*
 * Compares whole tables value by value after writes, assignment and blanking, to prove that
 * tracking the lines in use never shows in the contents. Written builds a table from a named set
 * of cells, and Values reads it back through const access. The tests pair every set of writes with
 * every other, then cover writes through iterators, equality and the index limits.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

#include "game/parts/lines/play_line_table.h"

namespace zephra::game {
namespace {

using Table = PlayLineTable<int, 3>;

// Every value of the table, line varying fastest, read without writing.
std::vector<int> Values(const Table& t) { return std::vector<int>(t.begin(), t.end()); }

// Writes value at each (line, column) the case names.
struct Writes {
  const char* name;
  // Pairs of line and column, both counted from 1.
  std::vector<std::pair<int, int>> cells;
};

const Writes kWrites[] = {
    {"none", {}},
    {"first line", {{1, 1}}},
    {"a later column", {{7, 3}}},
    {"last line", {{kPlayLineCapacity, 2}}},
    {"scattered", {{2, 1}, {40, 2}, {9, 3}}},
};

Table Written(const Writes& w, int value) {
  Table t;
  for (auto [line, column] : w.cells) t(line, column) = value;
  return t;
}

// Assignment moves only the lines in use: whatever either side used, the
// target ends up equal to the source on every line.
TEST(PlayLineTableTest, AssignmentLeavesTheTargetEqualToTheSourceOnEveryLine) {
  for (const Writes& from : kWrites) {
    for (const Writes& onto : kWrites) {
      // Target and source get different values, 5 and 8, so a leftover in the target can be told
      // from a copied value.
      Table target = Written(onto, 5);
      const Table source = Written(from, 8);
      target = source;
      EXPECT_EQ(Values(target), Values(source)) << from.name << " onto " << onto.name;
      EXPECT_TRUE(target == source) << from.name << " onto " << onto.name;
      target = Table{};
      EXPECT_EQ(Values(target), Values(Table{})) << "blanked after " << from.name << " onto " << onto.name;
    }
  }
}

TEST(PlayLineTableTest, WritesByLineAndByWalkingTheTableAreCarriedAndBlanked) {
  PlayLineTable<int, 1> byLine;
  byLine[60] = 4;
  PlayLineTable<int, 1> walked;
  // Filling through the iterators names no line, yet all the lines must count as used afterwards,
  // or the copy below would lose some of the 9s.
  std::fill(walked.begin(), walked.end(), 9);
  for (const PlayLineTable<int, 1>* source : {&byLine, &walked}) {
    PlayLineTable<int, 1> copy;
    copy = *source;
    EXPECT_TRUE(std::equal(copy.begin(), copy.end(), source->begin()));
    copy = {};
    EXPECT_TRUE(std::all_of(std::as_const(copy).begin(), std::as_const(copy).end(), [](int v) { return v == 0; }));
  }
  EXPECT_EQ(byLine[60], 4);
  EXPECT_EQ(byLine[59], 0);
}

TEST(PlayLineTableTest, TablesOfEqualValuesCompareEqualAndADifferenceOnAnyLineShows) {
  Table used;
  used(30, 2) = 1;
  // The line has been written but holds zero again. Equality must go by values, not by how far a
  // table was used, and must agree in both directions.
  used(30, 2) = 0;
  EXPECT_TRUE(used == Table{});
  EXPECT_TRUE(Table{} == used);
  for (int line : {1, 50, kPlayLineCapacity}) {
    Table other;
    other(line, 3) = 2;
    EXPECT_FALSE(other == used) << line;
    EXPECT_FALSE(used == other) << line;
  }
  EXPECT_THROW(used(kPlayLineCapacity + 1, 1), std::out_of_range);
  EXPECT_THROW(used(1, 4), std::out_of_range);
}

}  // namespace
}  // namespace zephra::game
