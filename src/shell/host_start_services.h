#pragma once

// An internet host's game start sends through the exchange's senders and
// shows its state on the main window, through the table this fills
// (gamescreen/play_calling/internet_host_start.h).
namespace zephra::shell {

void InstallHostStartServices();

}  // namespace zephra::shell
