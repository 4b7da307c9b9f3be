#pragma once

// The record book report of the main menu.
namespace zephra::reports {

// `RecordReport`: replaces the report file with the record book's text of
// records `first` to `last`, sets `ReportKind` "RECORDS".
void RecordReport(int first, int last);

}  // namespace zephra::reports
