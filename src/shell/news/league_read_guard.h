#pragma once

#include <functional>
#include <string>

// A league the program cannot read stops the step that met the fault, not
// the program: the user is told which league and what failed, and the
// opening screen shows no league, only the ways to another one, until a
// league is chosen or the league's files change.
namespace zephra::shell {

// Runs a step that reads the active league. Any exception it throws is
// caught: the opening screen's tables of the league are dropped, the league
// is remembered as unread as its files stand, and the user is told under
// the title "League". True when the step ran through.
bool ReadLeagueGuarded(const std::function<void()>& step);

// Whether the active league is the one last found unread, its files as
// they were then.
bool ActiveLeagueUnread();

// What the user was told of the league last found unread.
const std::string& UnreadLeagueText();

// The league is read afresh at the next load: it was read through, or the
// user chose a league.
void ForgetUnreadLeague();

}  // namespace zephra::shell
