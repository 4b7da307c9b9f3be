/*
 * Translates between the ten rows of an editor and the ranks of two stored record books, in both
 * directions. Reading and editing share the row mapping and the category kinds, so a change to the
 * scaling on one side needs its inverse on the other. A stored value of 0 marks an empty rank.
 */
#include "reports/league/record_book_edit.h"

#include <cmath>
#include <cstdlib>

#include "narration/state.h"
#include "platform/text_helpers.h"
#include "store/league/record_book.h"
#include "store/basics/numbers.h"

namespace zephra::reports {

namespace {

// Lies within the signed 16-bit range (up to 32767), so the cast that ends EditRecord cannot wrap.
constexpr long long kValueLimit = 32000;

store::RecordBookEntry& EntryOf(int category, int row) {
  // Row 7, for example, is rank 2 of book 1, while row 5 is rank 5 of book 2.
  return store::RecordBooks().RecordBook(row <= 5 ? 2 : 1, category);
}
int RankOf(int row) { return row <= 5 ? row : row - 5; }

// A decimal without trailing zeros: 2.48, 3, 12.5.
std::string PlainNumber(double value) {
  // The fixed decimals guarantee a point, which stops the stripping of zeros: 10.00 becomes "10."
  // and then "10", never "1".
  std::string text = store::FormatNumber(value, "0.00");
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  return text;
}

}  // namespace

RecordValueKind RecordCategoryKind(int category) {
  if ((category >= 40 && category <= 60) || (category >= 340 && category <= 360)) return RecordValueKind::Rate;
  if (category == 100 || category == 500) return RecordValueKind::EarnedRunAverage;
  return RecordValueKind::Count;
}

std::vector<std::pair<int, std::string>> RecordListEntries() {
  std::vector<std::pair<int, std::string>> entries;
  const auto& names = narration::Names().RecordCategoryNames;
  for (int category = 1; category <= store::kRecordBookCategories && category <= 595; ++category) {
    if (names[category].empty()) continue;
    entries.emplace_back(category, category > 300 ? "Team: " + names[category] : names[category]);
  }
  return entries;
}

std::string RecordRowText(int category, int row, RecordField field) {
  if (category < 1 || category > store::kRecordBookCategories || row < 1 || row > 10) return {};
  const store::RecordBookEntry& e = EntryOf(category, row);
  const int rank = RankOf(row);
  const int value = e.Values[rank];
  // An empty rank hides its holder, teams and date as well, though those texts may still be
  // stored.
  if (value == 0) return {};
  switch (field) {
    case RecordField::Value:
      switch (RecordCategoryKind(category)) {
        case RecordValueKind::Rate: return store::FormatNumber(value / 1000.0, "#.000");
        // A stored 9751 shows as (9999 - 9751) / 100 = 2.48.
        case RecordValueKind::EarnedRunAverage: return PlainNumber((9999 - value) / 100.0);
        case RecordValueKind::Count: return std::to_string(value);
      }
      return {};
    case RecordField::Holder: return e.Holders[rank].Str();
    case RecordField::Team: return e.TeamAbbreviations[rank].Str();
    case RecordField::Opponent: return e.OpponentAbbreviations[rank].Str();
    case RecordField::Date: return e.Dates[rank].Str();
  }
  return {};
}

void EditRecord(int category, int row, RecordField field, std::string_view text) {
  if (category < 1 || category > store::kRecordBookCategories || row < 1 || row > 10) return;
  store::RecordBookEntry& e = EntryOf(category, row);
  const int rank = RankOf(row);
  switch (field) {
    // Text edits are stored even while the rank's value is 0; RecordRowText shows them once a
    // value is set.
    case RecordField::Holder: e.Holders[rank].Set(text.substr(0, 20)); return;
    case RecordField::Team: e.TeamAbbreviations[rank].Set(text.substr(0, 3)); return;
    case RecordField::Opponent: e.OpponentAbbreviations[rank].Set(text.substr(0, 3)); return;
    case RecordField::Date: e.Dates[rank].Set(text.substr(0, 12)); return;
    case RecordField::Value: break;
  }
  // An emptied box empties the rank; read as 0 it would store an earned
  // run average of 0.00, a mark no later season could beat.
  if (platform::Trimmed(text).empty()) {
    e.Values[rank] = 0;
    return;
  }
  const double typed = store::Val(text);
  double scaled = typed;
  if (RecordCategoryKind(category) == RecordValueKind::Rate) scaled = typed * 1000;
  if (RecordCategoryKind(category) == RecordValueKind::EarnedRunAverage) scaled = 9999 - 100 * typed;
  // The bound applies to what is stored: a scaled rate or average must fit too.
  if (!std::isfinite(scaled) || std::fabs(scaled) > kValueLimit) return;
  const long long stored = store::RoundHalfEven(scaled);
  if (std::llabs(stored) > kValueLimit) return;
  e.Values[rank] = static_cast<std::int16_t>(stored);
}

}  // namespace zephra::reports
