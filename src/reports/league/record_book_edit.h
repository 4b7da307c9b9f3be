#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The record book editor `BBEditRecords` without its window: the named
// categories, a category's ten rows as text, and the edits typed into them.
// Rows 1..5 are the single-game marks (book 2) ranks 1..5, rows 6..10 the
// season marks (book 1).
namespace zephra::reports {

enum class RecordValueKind { Count, Rate, EarnedRunAverage };

// Rates (40..60, 340..360) are kept as the rate x 1000; earned run
// averages (100, 500) as 9999 - 100 x the average, so larger is better.
RecordValueKind RecordCategoryKind(int category);

// `RecordList`: each named category in order with its text ("Team: " and
// the name above 300).
std::vector<std::pair<int, std::string>> RecordListEntries();

enum class RecordField { Value, Holder, Team, Opponent, Date };

// What row 1..10 of `category` shows in `field`; every field empty for a
// rank whose value is 0.
std::string RecordRowText(int category, int row, RecordField field);

// A typed change, stored at once in the book in memory. Texts are cut or
// padded to their field. A value is scaled and rounded half to even; one
// whose stored form lies beyond +-32000 is ignored; an empty value empties
// the rank.
void EditRecord(int category, int row, RecordField field, std::string_view text);

}  // namespace zephra::reports
