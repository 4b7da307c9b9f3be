/*
 * Runs a tool passed in as a function and turns its two expected exceptions into one message box
 * and a false result. A count of nested runs decides when the hourglass goes on and off, and the
 * talk wrapper reads the same count to lift the hourglass while a box is open.
 */
#include "tools/data/kit/tool_run.h"

#include "store/files/file_error.h"
#include "tools/data/kit/tool_progress.h"

namespace zephra::tools::data {

namespace {

constexpr std::string_view kStoppedTitle = "Tool Stopped";

int runsUnderWay = 0;

// The hourglass for the length of the outermost run, however it ends.
class BusyPointer {
 public:
  BusyPointer() {
    if (runsUnderWay++ == 0) Progress().Busy(true);
  }
  ~BusyPointer() {
    // With one run inside another the count goes 1, 2, 1, 0: the pointer changes only at the first
    // and last step.
    if (--runsUnderWay == 0) Progress().Busy(false);
  }
  BusyPointer(const BusyPointer&) = delete;
  BusyPointer& operator=(const BusyPointer&) = delete;
};

// The normal pointer while a box waits for the user, inside a run.
class PointerLifted {
 public:
  // Remembered for the destructor, so a box shown outside a run does not switch the hourglass on.
  PointerLifted() : lifted_(runsUnderWay > 0) {
    if (lifted_) Progress().Busy(false);
  }
  ~PointerLifted() {
    if (lifted_) Progress().Busy(true);
  }
  PointerLifted(const PointerLifted&) = delete;
  PointerLifted& operator=(const PointerLifted&) = delete;

 private:
  bool lifted_;
};

}  // namespace

void StopAtRow(const CsvRows& rows, std::string_view problem) {
  throw ToolStop(std::string(problem) + " (row " + std::to_string(rows.RowNumber()) + " of " + rows.Source() + ")");
}

void StopUnread(const std::filesystem::path& file) { throw ToolStop(file.string() + " could not be read!"); }

bool RunTool(platform::Talk& talk, const std::function<void()>& tool) {
  std::string stopped;
  {
    // This block ends before the message below is shown, so the outermost run's hourglass is
    // already off by then. Other exceptions go on to the caller.
    const BusyPointer busy;
    try {
      tool();
      return true;
    } catch (const ToolStop& stop) {
      stopped = stop.what();
    } catch (const store::FileError& error) {
      stopped = error.what();
    }
  }
  talk.Message(stopped, kStoppedTitle);
  return false;
}

void TellDone(platform::Talk& talk, std::string_view text) { talk.Message(text); }

void ToolTalk::Message(std::string_view text, std::string_view title) {
  const PointerLifted lifted;
  boxes_.Message(text, title);
}

bool ToolTalk::YesNo(std::string_view text, std::string_view title) {
  const PointerLifted lifted;
  return boxes_.YesNo(text, title);
}

void ToolTalk::MessageWith(platform::DialogIcon icon, std::string_view text, std::string_view title) {
  const PointerLifted lifted;
  boxes_.MessageWith(icon, text, title);
}

bool ToolTalk::YesNoWith(platform::DialogIcon icon, std::string_view text, std::string_view title) {
  const PointerLifted lifted;
  return boxes_.YesNoWith(icon, text, title);
}

}  // namespace zephra::tools::data
