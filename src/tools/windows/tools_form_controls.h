#pragma once

#include <filesystem>
#include <span>
#include <string_view>

#include "platform/talk.h"

// The tools form's controls: its tabs, frames, labels and every button with
// its caption, where it lies and what a click does.
namespace zephra::tools {

// What a button's click runs.
enum class ToolAction {
  None,       // a button without a handler: a click changes nothing
  ImportSpreadsheet,
  AltZ,
  NegroLeagueForm,    // opens `BbNegroLeagueDataForm`; leaving it closes the tools form
  SchedulerPresets,   // the computer scheduler, its home-game lists preset
  Tool,               // the button's `Run`, as a tool run
  ToolThenSchedules,  // the button's `Run`, then the schedule window to choose among the league's schedules
};

// A button's tool, run on the open league's folder; it says and asks
// through `talk`.
using ToolRun = void (*)(const std::filesystem::path& league, platform::Talk& talk);

struct ToolButton {
  std::string_view Name;
  std::string_view Caption;
  int Tab;                   // 1..12
  std::string_view Frame;    // the frame (or picture box) holding it, "" for the tab itself
  ToolAction Action;
  ToolRun Run = nullptr;     // the tool of a `Tool` button
};

struct ToolFrame {
  std::string_view Name;
  std::string_view Caption;
  int Tab;
};

struct ToolLabel {
  std::string_view Name;
  std::string_view Text;
  int Tab;  // 0 below the tabs
  std::string_view Frame;
};

inline constexpr int kToolTabs = 12;
inline constexpr int kFrontTab = 7;

std::span<const std::string_view> ToolTabCaptions();
std::span<const ToolFrame> ToolFrames();
std::span<const ToolLabel> ToolLabels();
std::span<const ToolButton> ToolButtons();

}  // namespace zephra::tools
