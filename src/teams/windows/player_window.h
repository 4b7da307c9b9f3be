#pragma once

// The player window `BBPLAYER`, modal, for the game screen's request
// (`gamescreen::Substitutions().PlayerWindow`) on `CurrentSide`.
namespace zephra::teams {

void ShowBBPLAYER();

}  // namespace zephra::teams
