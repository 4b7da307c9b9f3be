#pragma once

#include <span>

#include "exchange/internet/play_layout.h"

// "PLAYBYPLAY": the play the host has shown, with its lines, cues and
// codes, for the remote to show the same way. The animation points travel
// as spot codes so that each machine puts them on its own picture.
namespace zephra::exchange {

// The longest the host waits for the peer to take or show a play.
inline constexpr double kPlayWaitSeconds = 120;

// 1..4 when `top` is the top of spot 1..4 (the bases and home) of this
// machine's picture, the first such spot; 0 otherwise.
int SpotCode(int top);
// Where code `code` 1..4 puts a point on this machine's picture; false for
// code 0 (the point keeps its value).
bool SpotOf(int code, int& left, int& top);

// Host: the play is sent (true when it left this machine) and the host
// waits until the socket has sent it; after showing it, until the remote
// has shown it. A message that never left is not waited for.
bool SendPlayByPlay();
void AwaitPlaySent();
void AwaitPlayViewed();
// Host: the newest play line goes to the remote, which shows it before the
// host goes on.
void ShowLineToRemote();

// Remote: the play taken into the game state; false when the message is
// short, or from another edition (nothing taken, the user told, the game
// screen closed).
// "PLAYBYPLAY" then shows it as the host did.
bool TakePlayByPlay(std::span<const char> message);

// The remote's cut-off man for the play as applied: 4 the second baseman,
// 6 the shortstop, 0 none.
int RemoteCutoffPosition();

}  // namespace zephra::exchange
