#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/talk.h"
#include "tools/data/kit/csv_rows.h"

// A tool's run from its button's click to its closing message. A tool
// reads and writes the league folder its caller hands it, whose team table
// and rules the caller has loaded (the tools form hands the open league),
// and says and asks everything through the caller's `platform::Talk`. A
// tool that works on files of its own (the program folder, the developer
// folder's inputs and collections, new season folders) takes no league.
// Where the data leave a tool no sound way on, it stops alone, with a
// message naming the file and row, and the program goes on; each tool
// checks its data before its first write, so a stop leaves the league as it
// was.
namespace zephra::tools::data {

class ToolStop : public std::runtime_error {
 public:
  explicit ToolStop(const std::string& message) : std::runtime_error(message) {}
};

// Stops the running tool at the current row of rows: "<problem> (row N of <file>)".
[[noreturn]] void StopAtRow(const CsvRows& rows, std::string_view problem);

// Stops the running tool on an input it cannot read, naming its whole path:
// "<path> could not be read!".
[[noreturn]] void StopUnread(const std::filesystem::path& file);

// Runs a tool under the hourglass pointer. A ToolStop or a failed write
// (store::FileError) ends it with its message to `talk`, titled "Tool
// Stopped". True when the tool ran to its end. A run inside a run keeps the
// pointer until the outer one ends.
bool RunTool(platform::Talk& talk, const std::function<void()>& tool);

// The talk a window hands its tools: each question and message comes with
// the normal pointer, as the user is asked, not kept waiting; the hourglass
// returns when the tool works on.
class ToolTalk : public platform::Talk {
 public:
  explicit ToolTalk(platform::Talk& boxes) : boxes_(boxes) {}
  using Talk::Message;
  using Talk::YesNo;
  void Message(std::string_view text, std::string_view title) override;
  bool YesNo(std::string_view text, std::string_view title) override;
  void MessageWith(platform::DialogIcon icon, std::string_view text, std::string_view title) override;
  bool YesNoWith(platform::DialogIcon icon, std::string_view text, std::string_view title) override;

 private:
  platform::Talk& boxes_;
};

// The closing OK box, most often "DONE!".
void TellDone(platform::Talk& talk, std::string_view text = "DONE!");

}  // namespace zephra::tools::data
