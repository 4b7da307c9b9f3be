#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>
#include <vector>

#include "game/parts/league_files/film_page_table.h"

namespace zephra::game {
namespace {

constexpr int kPages = 20;
using Table = FilmPageTable<int, kPages>;

// Every page of the table, read without writing.
std::vector<int> Pages(const Table& t) {
  std::vector<int> pages;
  for (int n = 1; n <= kPages; ++n) pages.push_back(t[n]);
  return pages;
}

Table Written(const std::vector<int>& pages, int value) {
  Table t;
  for (int n : pages) t[n] = value;
  return t;
}

const std::vector<std::vector<int>> kWrites = {{}, {1}, {kPages}, {3, 15, 7}};

// Copies move only the pages in use: whatever either side used, the target
// ends up equal to the source on every page, and blanking leaves none behind.
TEST(FilmPageTableTest, ACopyEqualsItsSourceOnEveryPageAndClearingBlanksThemAll) {
  for (const std::vector<int>& from : kWrites) {
    for (const std::vector<int>& onto : kWrites) {
      const Table source = Written(from, 8);
      Table target = Written(onto, 5);
      target = source;
      EXPECT_EQ(Pages(target), Pages(source));
      EXPECT_EQ(Pages(Table(source)), Pages(source));
      target.Clear();
      EXPECT_EQ(Pages(target), Pages(Table{}));
      target[2] = 1;
      EXPECT_EQ(std::as_const(target)[2], 1);
    }
  }
}

TEST(FilmPageTableTest, AMoveCarriesThePagesAndLeavesTheSourceBlank) {
  Table source = Written({4, 9}, 6);
  Table moved = std::move(source);
  EXPECT_EQ(std::as_const(moved)[9], 6);
  EXPECT_EQ(Pages(source), Pages(Table{}));  // NOLINT(bugprone-use-after-move): the moved-from state is part of the contract
  moved.Clear();
  Table again;
  again = std::move(moved);
  again[1] = 2;
  EXPECT_EQ(Pages(again), Pages(Written({1}, 2)));
  EXPECT_THROW(std::as_const(again)[kPages + 1], std::out_of_range);
  EXPECT_THROW(again[0], std::out_of_range);
}

}  // namespace
}  // namespace zephra::game
