#pragma once

#include <cstddef>
#include <string_view>

// The scorebook notation of the current batter's cell. Each fragment is
// appended after the cell's text trimmed on the right and ends with one
// blank: the result symbol ("S "), runner moves (",23 ", ",3H ", ",B2 "),
// an error that gives the batter a base ("+e8 ") and outs (",63 ", ",3u ").
namespace zephra::engine {

// Appends a fragment as it stands (a result symbol such as "S ").
void AppendNotation(std::string_view fragment);

// Appends a fragment after the cell's text as it stands, its closing blank
// kept: steals and runners caught follow one another ("SB2 SBh ").
void AppendNotationAsIs(std::string_view fragment);

// "," + from + to + " ": from is a base digit or 'B' for the batter, to a
// base digit, 'H' for home, or 'h' for a runner caught off third who scores.
void NoteRunnerMove(char from, char to);

// "+e" + position + " ".
void NoteBatterError(int position);

// An out: "," + the fielders' digits + " ".
void NoteOut(std::string_view fielders);

// An unassisted out: "," + position + "u ".
void NoteUnassistedOut(int position);

// An out entered by hand: the two characters typed in a runner's fielding
// box, assist then putout ("U" second for unassisted), as typed. No comma
// follows a fielding letter ending the cell, and only the putout digit
// follows the assist digit already ending it.
void NoteEnteredOut(std::string_view typed);

// Drops the last `count` characters of the cell's text trimmed on the
// right and appends the fragment: a runner's move rewritten after a throw.
void ReplaceNotationEnd(std::size_t count, std::string_view fragment);

// Rewrites the cell's first result symbol: a single that became a double.
void ReplaceResultSymbol(std::string_view from, std::string_view to);

}  // namespace zephra::engine
