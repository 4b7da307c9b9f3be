/*
 * Runs HistoricalFranchiseCode over a table of abbreviations, cities and seasons; the expected
 * code is three characters long in each row, filled with blanks where letters run short.
 */
#include <gtest/gtest.h>

#include "narration/reference/reference_tables.h"

namespace zephra::narration {
namespace {

TEST(HistoricalFranchiseCodeTest, AMarkedCityTakesItsLettersAndMarkElseTheAbbreviation) {
  struct Case {
    const char* abbreviation;
    const char* city;
    int season;
    const char* code;
  };
  // The mark in brackets outranks the abbreviation, in either case: "St. Louis (n)" gives SLN, not
  // STL. A season out of range gives blanks even with a good abbreviation.
  const Case cases[] = {
      {"NYM", "New York (N)", 1986, "NYN"},
      {"CWS", "Chicago (A)", 1959, "CHA"},
      {"LAD", "Los Angeles(N)", 1988, "LAN"},
      {"STL", "St. Louis (n)", 1934, "SLN"},
      {"bos", "Boston", 1912, "BOS"},
      {"Brk", "Brooklyn", 1955, "BRK"},
      {"SEAT", "Seattle", 1995, "SEA"},  // cut to three letters
      {"  ", "Harbor City", 2001, "HAR"},  // no abbreviation: the city's letters
      {"KC", "Kansas City", 2015, "KC "},
      {"HAR", "Harbor City", 1870, "   "},  // before any historical data
      {"HAR", "Harbor City", 2101, "   "},
      {"", "", 1990, "   "},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HistoricalFranchiseCode(c.abbreviation, c.city, c.season), c.code) << c.city << " " << c.season;
  }
}

}  // namespace
}  // namespace zephra::narration
