#pragma once

#include <string>
#include <string_view>

// What a running tool shows on the tools form: the hourglass pointer, a
// progress line written into a label or into the caption of the tool's own
// button, and the event loop let through between records of a long loop.
namespace zephra::tools::data {

class ToolProgress {
 public:
  virtual ~ToolProgress() = default;
  virtual void Busy(bool busy) = 0;
  // Writes text into the form's control named `control` ("ClassicLabel",
  // "BaseballHistorProgressLabel" or a button's name), or into the form's
  // caption when `control` is the form's own name.
  virtual void Show(std::string_view control, std::string_view text) = 0;
  virtual void Yield() = 0;
  // The text of the form's text box named `control` ("ClassicYearText");
  // "" where the form has none.
  virtual std::string BoxText(std::string_view /*control*/) const { return {}; }
};

// The installed port; until one is installed (or after nullptr) a silent one.
ToolProgress& Progress();
void InstallProgress(ToolProgress* progress);

}  // namespace zephra::tools::data
