#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

// The play box of the game window: the eight call buttons `Command2(1..8)`,
// the hidden list `PLAYlist` behind them and the computer-call button. The
// buttons are written to the game screen's control table; the list is kept
// here, its entry n belonging to button n.
namespace zephra::gamescreen {

struct PlayCallState {
  std::vector<std::string> Items;
  // Button n (1..8) is a call the situation allows, whether or not this
  // machine may press it.
  std::array<bool, 9> Offered{};
  // The box is the other machine's side's, held by HoldCallsForPeer.
  bool HeldForPeer = false;
  // A call made in one step by "Q" or "C"; the first pitch's short-rest
  // question asked (once a game); the warning that the pitcher bats shown
  // for the box now offered.
  bool QuickCallMade = false;
  bool StartingPitcherAsked = false;
  bool PitcherWarningShown = false;
};

PlayCallState& PlayList();

// The defence's box for the situation of the game in progress: the four
// pitches, the pickoff with a runner on and the pitchout below three balls.
void FillDefenceBox();
// The offence's box: all eight calls listed, each button enabled as the
// runners and the outs allow.
void FillOffenceBox();

// The box shows the defence's calls (its first button reads "&1 Pitch") or
// the offence's ("&1 Hit").
bool DefenceBoxShown();
bool OffenceBoxShown();

// Button `n` (1..8) is shown and enabled.
bool CallButtonEnabled(int n);

// In an internet game the box of the other machine's side shows its calls
// but lets none be pressed: every button disabled. What the box allows
// stays known (`CallOffered`), for the host to check the remote's call.
void HoldCallsForPeer();
// Button `n` (1..8) is shown and its call allowed in the situation.
bool CallOffered(int n);

// The list entry a digit key selects: the first beginning with it, 0 none.
int ListEntryForKey(char key);

}  // namespace zephra::gamescreen
