#include <gtest/gtest.h>

#include <string>

#include "narration/startup_tables.h"
#include "reports/league/record_book_edit.h"
#include "store/league/record_book.h"
#include "support/fixtures/store_test.h"

namespace zephra::reports {
namespace {

using test::StoreTest;

int Stored(int book, int category, int rank) { return store::RecordBooks().RecordBook(book, category).Values[rank]; }

// Values typed into a row: rates kept x 1000, earned run averages as
// 9999 - 100 x the average, counts as typed; a value whose stored form
// passes 32000 either way is ignored; an emptied box empties the rank;
// each shows again as typed.
TEST_F(StoreTest, RecordBookValuesAreScaledStoredAndShownBack) {
  const struct {
    int category;
    int row;
    const char* typed;
    int stored;
    const char* shown;
  } cases[] = {
      {100, 1, "2.48", 9751, "2.48"},   // single-game earned run average
      {45, 7, ".412", 412, ".412"},     // season rate, rank 2
      {12, 5, "61", 61, "61"},          // count
      {12, 5, "40000", 61, "61"},       // too large: unchanged
      {45, 7, "40", 412, ".412"},       // 40000 once scaled: unchanged
      {500, 6, "400", -30001, "400"},   // a huge average still fits scaled
      {500, 6, "-300", -30001, "400"},  // 39999 scaled: unchanged
      {12, 5, "2.5", 2, "2"},           // halves to the even neighbour
      {100, 3, "3.10", 9689, "3.1"},    // an average typed, then its box emptied:
      {100, 3, "", 0, ""},              // the rank is empty, not a 0.00 mark
      {100, 3, "  ", 0, ""},
      {45, 8, "", 0, ""},
  };
  for (const auto& c : cases) {
    EditRecord(c.category, c.row, RecordField::Value, c.typed);
    const int book = c.row <= 5 ? 2 : 1;
    const int rank = c.row <= 5 ? c.row : c.row - 5;
    EXPECT_EQ(Stored(book, c.category, rank), c.stored) << c.typed;
    EXPECT_EQ(RecordRowText(c.category, c.row, RecordField::Value), c.shown) << c.typed;
  }
}

// Texts are cut to their fields; a rank without a value shows empty boxes.
TEST_F(StoreTest, RecordBookTextsAreCutAndEmptyRanksShowNothing) {
  EditRecord(7, 2, RecordField::Value, "3");
  EditRecord(7, 2, RecordField::Holder, "Bartholomew Q. Longname Jr");
  EditRecord(7, 2, RecordField::Team, "ABCD");
  EditRecord(7, 2, RecordField::Date, "06/15/2024 night");
  EXPECT_EQ(RecordRowText(7, 2, RecordField::Holder), "Bartholomew Q. Longn");
  EXPECT_EQ(RecordRowText(7, 2, RecordField::Team), "ABC");
  EXPECT_EQ(RecordRowText(7, 2, RecordField::Date), "06/15/2024 n");
  EditRecord(7, 3, RecordField::Holder, "Nobody");
  EXPECT_EQ(RecordRowText(7, 3, RecordField::Holder), "");
  EXPECT_EQ(RecordRowText(100, 4, RecordField::Value), "");
}

TEST_F(StoreTest, RecordListNamesTeamCategories) {
  narration::LoadStatNames();
  const auto entries = RecordListEntries();
  ASSERT_FALSE(entries.empty());
  for (const auto& [category, text] : entries) {
    EXPECT_EQ(text.starts_with("Team: "), category > 300) << category;
  }
}

}  // namespace
}  // namespace zephra::reports
