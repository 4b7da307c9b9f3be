#pragma once

#include <string>
#include <vector>

// What the narrator keeps for the run: the speak flags of the next text and
// the translation table. A test resets it.
namespace zephra::gamescreen {

// One respelling: a word as typed and how the narrator says it.
struct NarratorTranslation {
  std::string Word;
  std::string Spoken;
  bool operator==(const NarratorTranslation&) const = default;
};

struct NarratorState {
  // 0 speak and wait, 1 speak in the background, 2 drop what is queued and
  // wait; every caller sets it before speaking.
  int NarratorSpeakFlags = 0;
  // In the order the entries were added; the same word may stand twice only
  // in a file edited by hand.
  std::vector<NarratorTranslation> Translations;
  // The pinch runner's announcement was spoken; a play result other than a
  // pitch clears it.
  bool PinchRunnerSpoken = false;
};

NarratorState& Narrator();

}  // namespace zephra::gamescreen
