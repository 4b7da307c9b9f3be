#pragma once

// The main window's services that later work fills in.
namespace zephra::shell {

// `BBMAIN.LoadCareerTot`: the career totals the snapshot panel shows.
void LoadCareerTot();

}  // namespace zephra::shell
