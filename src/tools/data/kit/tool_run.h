#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "tools/data/kit/csv_rows.h"

// A tool's run from its button's click to its closing message. Where the
// data leave a tool no sound way on, it stops alone, with a message naming
// the file and row, and the program goes on; each tool checks its data
// before its first write, so a stop leaves the league as it was.
namespace zephra::tools::data {

class ToolStop : public std::runtime_error {
 public:
  explicit ToolStop(const std::string& message) : std::runtime_error(message) {}
};

// Stops the running tool at the current row of rows: "<problem> (row N of <file>)".
[[noreturn]] void StopAtRow(const CsvRows& rows, std::string_view problem);

// Runs a tool under the hourglass pointer. A ToolStop or a failed write
// (store::FileError) ends it with its message, titled "Tool Stopped".
// True when the tool ran to its end.
bool RunTool(const std::function<void()>& tool);

// The Yes/No question a tool asks before it changes data. Several tools ask
// with the critical-error icon; the dialogs show every question alike.
bool Confirm(std::string_view text, std::string_view title);
bool Confirm(std::string_view text);

// The closing OK box, most often "DONE!".
void TellDone(std::string_view text = "DONE!");

}  // namespace zephra::tools::data
