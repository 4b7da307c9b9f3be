#pragma once

// The record book reports of the main menu: the top five holders of each
// category of a range, or the one top holder of every category's season
// and single game side by side.
namespace zephra::reports {

// `RecordReport`: replaces the report file with the record book's text of
// categories `first` to `last`, sets `ReportKind` "RECORDS". The book is
// the one of `DataRootWeb` (the data root's is the all-time book).
void RecordReport(int first, int last);

// `RecordReportTop1`: the same for the rank-1 holders of every category,
// season at column 28 and single game after it.
void RecordReportTop1();

}  // namespace zephra::reports
