#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "store/records/indexed_array.h"
#include "store/state/sides.h"

// What the narrator keeps for the run: the speak flags of the next text and
// the translation table. A test resets it.
namespace zephra::gamescreen {

// One respelling: a word as typed and how the narrator says it.
struct NarratorTranslation {
  std::string Word;
  std::string Spoken;
  bool operator==(const NarratorTranslation&) const = default;
};

// Batters are announced in scoresheet columns 0..19.
inline constexpr int kAnnouncedColumns = 20;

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

  // A new game clears these marks. A pitcher is announced once a game (or
  // never, once he faced a batter unannounced); a batter once per
  // scoresheet column.
  store::Array2<bool, 1, 2, 1, store::kRosterSlots> PitcherAnnounced{};
  store::Array1<store::Array2<bool, 1, 2, 1, store::kRosterSlots>, 0, kAnnouncedColumns - 1> BatterAnnounced{};
  // A pinch hitter was announced in this plate appearance; a play result
  // other than a pitch clears it.
  bool BatterSpoken = false;
  // From the start of the pre-game anthem until "Play Ball!" or the first
  // pitcher's announcement, which waits for the anthem to end.
  bool AnthemStarted = false;
  bool AnthemPlayed = false;  // the anthem was started for this game
  std::string PregameTextBuffer;  // the pre-game introduction
  // The introduction's frame was shown in this game; over the internet it
  // shows once, however often the first pitch's box or screen is drawn.
  bool PreGameIntroductionShown = false;
  std::string PitcherAnnouncementText;
  std::string BatterAnnouncementText;
};

NarratorState& Narrator();

// A new game: no pitcher or batter announced yet.
void ResetNarratorMarks();

// The batter's mark of a scoresheet column taken back: he is announced
// again the next time he comes up in it.
void ForgetBatterAnnounced(int column, int side, int slot);

}  // namespace zephra::gamescreen
