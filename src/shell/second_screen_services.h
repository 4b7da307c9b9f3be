#pragma once

// The second screen's reports and playoff lines come from the box score,
// log and standings routines through the table this fills
// (gamescreen/second_monitor/dual_services.h).
namespace zephra::shell {

void InstallSecondScreenServices();

}  // namespace zephra::shell
