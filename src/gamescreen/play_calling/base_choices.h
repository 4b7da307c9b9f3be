#pragma once

#include <string_view>
#include <vector>

#include "game/parts/codes.h"

// The answers of the small windows that complete a call: which runners
// steal when several bases are occupied, and which base a pickoff throw goes
// to. Each window lists the entries for the base situation and writes the
// chosen answer into the calls of the pitch.
namespace zephra::gamescreen {

struct StealChoice {
  std::string_view Text;
  bool Goes[4];  // by base 1..3
  bool Delayed;  // the runner on third waits for the catcher's throw
};

// The steal window's entries, each beginning with a blank; none for a single
// runner or the bases empty.
std::vector<StealChoice> StealChoices(game::BaseState bases);

// The window opens: no delayed steal yet.
void OpenStealChoice();
// A double-click: the runners of `choice` go, only they; without an entry
// no runner goes (`RunnersGoing` cleared), so the pitch is a plain one
// rather than a steal of the lead runner.
void ChooseSteal(const StealChoice* choice);

// The pickoff window's entries: "1st Base" and the like, the occupied bases.
std::vector<std::string_view> PickoffChoices(game::BaseState bases);
// The base an entry or a key names when a runner stands on it, else 0.
int PickoffBaseOf(std::string_view entry);
int PickoffBaseForKey(char key);

}  // namespace zephra::gamescreen
