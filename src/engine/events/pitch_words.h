#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "engine/game/fixed_line.h"
#include "engine/game/play_lines.h"
#include "engine/state.h"
#include "narration/state.h"
#include "store/random.h"

// What the resolvers of balls, strikes, walks and strikeouts share to tell
// their pitch: fixed texts only, so nothing allocates per pitch.
namespace zephra::engine {

inline bool OneIn(int n) { return store::RandomInt(n) == 1; }

// Phrase `id` in a drawn variant.
inline std::string_view PhraseText(int id) {
  return narration::Phrases().Table.Text(id, store::PickPhraseVariant());
}

// An entry of a list drawn uniformly.
template <std::size_t N>
std::string_view Pick(const std::array<std::string_view, N>& list) {
  return list[static_cast<std::size_t>(store::RandomInt(static_cast<int>(N)) - 1)];
}

inline std::string_view BatterName() { return Game().Play.BatterNameText.View(); }
inline std::string_view PitcherName() { return Game().Play.PitcherNameText.View(); }
inline std::string_view CatcherName() { return Game().Play.CatcherNameText.View(); }

// A player's right-trimmed last or first name; empty for a slot outside the roster.
std::string_view LastNameAt(int side, int slot);
std::string_view FirstNameAt(int side, int slot);

// The last name of the batting side's runner on a base.
std::string_view RunnerNameOn(int base);
// Moves the runner on a base (0 the batter) up one base.
void AdvanceRunnerFrom(int base);

// The fielding side's catcher's roster slot, 0 when none.
int CatcherSlot();
// The catcher's fielding value at catcher, 0 when none.
int CatcherRating();

// "one", "two" or "three" for the pitch count words.
std::string_view CountWord(int n);

// Sound cues of a play line; a line past the play's capacity is skipped.
void SetEffectSound(int line, int code);
void SetExtraSound(int line, int code);
void SetCrowdSound(int line, int code);
void SetMarkerCode(int line, int code);

// Appends scorebook notation to the batter's cell.
void Notate(std::string_view notation);

}  // namespace zephra::engine
