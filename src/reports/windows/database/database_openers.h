#pragma once

// The player database window as its openers reach it.
namespace zephra::reports {

// `BBVIEWDATABASE`, modal, on the players in memory.
void OpenBBVIEWDATABASE();

}  // namespace zephra::reports
