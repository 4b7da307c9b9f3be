#pragma once

#include <string>
#include <vector>

#include "encyclopedia_test.h"
#include "reports/encyclopedia/records/record_book.h"
#include "store/eras_parks/era_tables.h"
#include "store/basics/grid_table.h"

namespace zephra::reports {

// An encyclopedia whose seasons of league 1, 1990 are 162 games long.
class RecordBookTest : public EncyclopediaTest {
 protected:
  void SetUp() override {
    EncyclopediaTest::SetUp();
    store::EraTable(1, 1990).SeasonGames = 162;
  }

  // The rows listed under a category's heading: the cells of columns 0..3.
  static std::vector<std::vector<std::string>> Under(const store::GridTable& grid, const std::string& category) {
    std::vector<std::vector<std::string>> rows;
    int r = 1;
    while (r < grid.Rows() && grid.Cell(r, 1).rfind(category + " -", 0) != 0 &&
           grid.Cell(r, 1).rfind(category + "(Min", 0) != 0) {
      ++r;
    }
    for (++r; r < grid.Rows() && !grid.Cell(r, 0).empty(); ++r) {
      std::vector<std::string> cells;
      for (int c = 0; c < grid.Cols() && c < 4; ++c) cells.push_back(grid.Cell(r, c));
      rows.push_back(cells);
    }
    return rows;
  }

  // The category names shown as headings, in order.
  static std::vector<std::string> Headings(const store::GridTable& grid) {
    std::vector<std::string> names;
    for (int r = 1; r < grid.Rows(); ++r) {
      const std::string& cell = grid.Cell(r, 1);
      if (cell.size() > 99 && cell.ends_with(std::string(99, '-'))) names.push_back(cell.substr(0, cell.size() - 100));
    }
    return names;
  }
};

}  // namespace zephra::reports
