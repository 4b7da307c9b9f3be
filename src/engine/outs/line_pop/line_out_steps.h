#pragma once

#include <string_view>

// The steps of ResolveLineOut and of the pop-ups, in the files of their
// themes. They share the play's state.
namespace zephra::engine {

// "to the pitcher" .. "to right": where a ball caught by a position went.
std::string_view CaughtDirection(int position);

// The play's description stored in the current pitch-log entry.
void LogPlayDescription();

// The catch of a plain line out: the opening, a diving or leaping catch,
// the fielder's range and great-play credits and the crowd.
void DescribeLineOutCatch();

// The catch of a blooper the fielder comes in on or dives for.
void DescribeLineOutBlooper();

// The base of the runner the defence tries to double off after the catch
// (0 none); `blooper` for a caught blooper, `infieldBlooper` when an
// infielder caught it.
int ChooseDoubledOffBase(bool blooper, bool infieldBlooper);

// The throw behind the runner on `base` after the catch: he is doubled off
// or gets back.
void TryLinedDoublePlay(int base, bool blooper);

// A line out or pop out entered by hand with every runner's final base;
// `lined` for the line out.
void ResolveEnteredCaughtBall(bool lined);

}  // namespace zephra::engine
