/*
 * Answers two play-menu clicks, one by opening a season window, the other with a notice.
 */
#include "platform/dialogs.h"
#include "season/windows/openers.h"
#include "shell/windows/play_menu.h"

namespace zephra::shell {

void ScheduledGameClick() { season::OpenBBAUTOPLAY(); }
void PlayoffGameClick() { platform::TellNotBuilt("BBPLAYOFFS"); }  // the playoffs window

}  // namespace zephra::shell
