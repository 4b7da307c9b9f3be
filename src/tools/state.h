#pragma once

// What the tools area keeps for the run.
namespace zephra::tools {

struct ImportWindowState {
  bool NegroLeagueDataFormShown = false;
};

ImportWindowState& ImportWindows();

}  // namespace zephra::tools
