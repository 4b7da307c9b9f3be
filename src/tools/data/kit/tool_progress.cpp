/*
 * Keeps one program-wide pointer to the progress port, starting at a do-nothing object, so tools
 * need no null check; the caller still owns what it installs.
 */
#include "tools/data/kit/tool_progress.h"

namespace zephra::tools::data {

namespace {

class SilentProgress : public ToolProgress {
 public:
  void Busy(bool) override {}
  void Show(std::string_view, std::string_view) override {}
  void Yield() override {}
};

SilentProgress silent;
ToolProgress* installed = &silent;

}  // namespace

ToolProgress& Progress() { return *installed; }
void InstallProgress(ToolProgress* progress) { installed = progress != nullptr ? progress : &silent; }

}  // namespace zephra::tools::data
