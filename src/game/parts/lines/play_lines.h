#pragma once

#include <initializer_list>
#include <string_view>

namespace zephra::game {

// The play-by-play lines of the current pitch. A line is a fixed field of
// 60 characters: the parts are joined, cut at 60 characters and padded
// with blanks.

// Adds a line made of the parts in order; a line past the play's capacity
// is dropped.
void AddPlayLine(std::initializer_list<std::string_view> parts);

// Adds an empty line, then a line made of the parts: a block of summary
// lines set apart from the play.
void AddBlankThenPlayLine(std::initializer_list<std::string_view> parts);

// Opens the next line blank, for a later write over it; a line past the
// play's capacity is not opened.
void OpenPlayLine();
// Opens blank lines up to line `line` (at most the capacity).
void OpenPlayLinesTo(int line);

// Writes the parts over the last line added (the first line when none).
void ReplacePlayLine(std::initializer_list<std::string_view> parts);

// Writes the parts over line `line` (1..the lines added); nothing for any other.
void WritePlayLine(int line, std::initializer_list<std::string_view> parts);

// Appends the parts to the last line's text trimmed on the right, in place.
void ExtendPlayLine(std::initializer_list<std::string_view> parts);

// The text of line `line` without its padding; empty outside 1..capacity.
std::string_view PlayLineText(int line);

}  // namespace zephra::game
