#pragma once

#include <cstddef>
#include <string_view>

#include "game/parts/current_play.h"
#include "narration/pre_pitch/pitch_scene.h"

// What the phrase builders of a ball in play share: the names they call
// players by and the lines they read back. Every helper that draws makes
// its draw on every call, whatever it returns.
namespace zephra::narration {

// One wording of a draw: it takes every draw up to `upTo` that an earlier
// entry does not.
struct Wording {
  int upTo;
  std::string_view text;
};

// The wording of a draw; the last entry takes every draw above the others.
template <std::size_t N>
std::string_view Pick(const Wording (&table)[N], int draw) {
  for (const Wording& w : table) {
    if (draw <= w.upTo) return w.text;
  }
  return table[N - 1].text;
}

// The play being told, its fielder's position and his name (FielderNameText).
game::CurrentPlay& BallPlay();
int BallFielderPosition();
std::string_view BallFielderName();

// The batter's name, or his first name when the human manager bats and a
// draw of n gives 1.
std::string_view BatterNameForm(int n);

// Line `line` as stored, 60 characters with their padding; empty for a line
// outside the play.
std::string_view StoredPlayLine(int line);
// Whether stored line `line` begins, or ends, with `text`.
bool StoredLineBegins(int line, std::string_view text);
bool StoredLineEnds(int line, std::string_view text);

// The last line added, trimmed at both ends.
std::string_view CurrentLineTrimmed();
// Appends "!" to the last line unless it already ends with one.
void Exclaim();

// The fielder a phrase is about, or "he" once a fielder was named.
std::string_view FielderSubject();

// Whether the crowd reacts to a line: a screen is drawn.
bool ScreenShown();

}  // namespace zephra::narration
