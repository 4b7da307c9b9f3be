#pragma once

#include <vector>

#include "shell/career_totals.h"
#include "shell/news_leaders.h"

// The main window's program-wide state, one instance.
namespace zephra::shell {

struct ShellState {
  // The open league replays one real season with the players on their real
  // teams; set when the league opens.
  bool RealSeasonReplayLeague = false;
  // The career records of the career encyclopedia by player number; empty
  // until the encyclopedia is read.
  std::vector<CareerRecord> CareerTotals;
  // The league leaders of the opening screen's news; empty until the news
  // is painted.
  NewsLeaderLists NewsLeaders{};
};

ShellState& Shell();

// Puts the main window's state back to its state at start-up.
void ResetShellState();

}  // namespace zephra::shell
