#pragma once

#include <string>
#include <vector>

// A grid of the team reports as the window, the printout, the CSV export
// and the web pages read it.
namespace zephra::reports {

// Row 0 holds the headings, with the team's city in cell 0; column 0 the
// names; the last column (width 0) the roster slot. Widths are design
// twips before the window scales them. `Footer` is the one-row totals grid.
struct TeamGrid {
  std::vector<std::vector<std::string>> Cells;
  std::vector<int> Widths;
  std::vector<std::string> Footer;

  int Rows() const { return static_cast<int>(Cells.size()); }
  int Cols() const { return static_cast<int>(Widths.size()); }
  std::string& Cell(int row, int col) { return Cells.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(col)); }
  const std::string& Cell(int row, int col) const {
    return Cells.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(col));
  }
  // The trimmed heading of a column in capitals, as the footer, sort and
  // print rules recognise it.
  std::string HeadingKey(int col) const;
  // The roster slot a row's hidden last column names; 0 for row 0 or when
  // it names none of 1..100.
  int SlotOf(int row) const;
  // Whether an earlier row repeats this one in every shown cell, the name
  // included: only the same player listed twice is dropped, two players
  // with the same line both show.
  bool RepeatsEarlierRow(const std::vector<std::string>& row) const;
};

// Sorts rows 1.. by a column, the heading row staying in place: cells that
// read as numbers compare by value, a blank cell below any number and text
// above; equal cells keep their row order.
void SortGridRows(TeamGrid& grid, int column, bool ascending);

}  // namespace zephra::reports
