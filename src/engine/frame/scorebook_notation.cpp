/*
 * Builds short notation fragments and writes them into the current batter's scoresheet cell. The
 * Note functions compose a fragment, and most hand it to AppendNotation, while the Replace
 * functions and NoteEnteredOut read the cell's present text first. When there is no current cell,
 * nothing is written.
 */
#include "engine/frame/scorebook_notation.h"

#include "game/parts/box_score/scoresheet.h"
#include "platform/text_helpers.h"

namespace zephra::engine {

namespace {

// A position outside 0 to 9 has no single digit and is written as '?'.
char Digit(int position) { return position >= 0 && position <= 9 ? static_cast<char>('0' + position) : '?'; }

bool IsFieldingLetter(char c) { return c == 'G' || c == 'B' || c == 'L' || c == 'P' || c == 'F'; }

using platform::RightTrimmed;

}  // namespace

void AppendNotation(std::string_view fragment) {
  if (game::ScoresheetCell* cell = game::CurrentBatterCell()) game::AppendAfterTrim(*cell, fragment);
}

void AppendNotationAsIs(std::string_view fragment) {
  if (game::ScoresheetCell* cell = game::CurrentBatterCell()) *cell += fragment;
}

void NoteRunnerMove(char from, char to) {
  const char fragment[] = {',', from, to, ' '};
  // The array has no terminating zero, so its size is passed as the exact length.
  AppendNotation(std::string_view(fragment, sizeof fragment));
}

void NoteBatterError(int position) {
  const char fragment[] = {'+', 'e', Digit(position), ' '};
  AppendNotation(std::string_view(fragment, sizeof fragment));
}

void NoteOut(std::string_view fielders) {
  game::ScoresheetCell fragment(",");
  fragment += fielders;
  fragment += " ";
  AppendNotation(fragment.View());
}

void NoteUnassistedOut(int position) {
  const char fragment[] = {',', Digit(position), 'u', ' '};
  AppendNotation(std::string_view(fragment, sizeof fragment));
}

void NoteEnteredOut(std::string_view typed) {
  game::ScoresheetCell* cell = game::CurrentBatterCell();
  if (cell == nullptr || typed.empty()) return;
  const bool unassisted = typed.size() >= 2 && (typed[1] == 'U' || typed[1] == 'u');
  const std::string_view text = RightTrimmed(cell->View());
  const char last = text.empty() ? ' ' : text.back();
  game::ScoresheetCell fragment;
  // With a cell ending in "G6", typed "63" adds just "3 " and gives "G63 ". An unassisted entry
  // such as "6U" is excluded here because its digit names the man making the out, not an assist
  // already written.
  if (!unassisted && typed.size() >= 2 && last == typed[0]) {
    // The assist digit already ends the cell: only the putout follows it.
    fragment += typed.substr(1);
  } else {
    if (!IsFieldingLetter(last)) fragment += ",";
    fragment += typed;
  }
  fragment += " ";
  game::AppendAfterTrim(*cell, fragment.View());
}

void ReplaceResultSymbol(std::string_view from, std::string_view to) {
  game::ScoresheetCell* cell = game::CurrentBatterCell();
  if (cell == nullptr) return;
  // The view points into the cell itself, so the new text is built in a separate cell before being
  // assigned back.
  const std::string_view text = cell->View();
  const std::size_t at = text.find(from);
  if (at == std::string_view::npos) return;
  game::ScoresheetCell rewritten(text.substr(0, at));
  rewritten += to;
  rewritten += text.substr(at + from.size());
  *cell = rewritten;
}

}  // namespace zephra::engine

namespace zephra::engine {

void ReplaceNotationEnd(std::size_t count, std::string_view fragment) {
  game::ScoresheetCell* cell = game::CurrentBatterCell();
  if (cell == nullptr) return;
  std::string_view text = RightTrimmed(cell->View());
  // The count is capped at the text's length, because removing more than a view holds is
  // undefined. For example, "S,23 " with count 3 and fragment ",2H " becomes "S,2H ".
  text.remove_suffix(count < text.size() ? count : text.size());
  game::ScoresheetCell rewritten(text);
  rewritten += fragment;
  *cell = rewritten.View();
}

}  // namespace zephra::engine
