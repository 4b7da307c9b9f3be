#include "tools/data/kit/tool_run.h"

#include "store/files/file_error.h"
#include "tools/data/kit/tool_progress.h"

namespace zephra::tools::data {

namespace {

constexpr std::string_view kStoppedTitle = "Tool Stopped";

// The hourglass for the length of a run, however it ends.
class BusyPointer {
 public:
  BusyPointer() { Progress().Busy(true); }
  ~BusyPointer() { Progress().Busy(false); }
  BusyPointer(const BusyPointer&) = delete;
  BusyPointer& operator=(const BusyPointer&) = delete;
};

}  // namespace

void StopAtRow(const CsvRows& rows, std::string_view problem) {
  throw ToolStop(std::string(problem) + " (row " + std::to_string(rows.RowNumber()) + " of " + rows.Source() + ")");
}

void StopUnread(const std::filesystem::path& file) { throw ToolStop(file.string() + " could not be read!"); }

bool RunTool(platform::Talk& talk, const std::function<void()>& tool) {
  std::string stopped;
  {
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

}  // namespace zephra::tools::data
