/*
 * Turns the state of the current play and the display options into captions and icon places for
 * the window. Nothing here draws or changes the game: an empty caption or a spot with both numbers
 * 0 says that there is nothing to show.
 */
#include "narration/play_display/play_badges.h"

#include <array>
#include <string_view>

#include "game/helpers/game_flags.h"
#include "game/parts/fixed_line.h"
#include "game/parts/lines/play_cues.h"
#include "game/parts/lines/play_line_marks.h"
#include "game/state.h"
#include "store/setup/setup_state.h"

namespace zephra::narration {

namespace {

using game::PitchKind;

// Indexed by the value of PitchKind, so a new kind needs its word at the same place; the assertion
// below checks only the length.
constexpr std::array<std::string_view, 12> kKindWords = {"Fastball", "Fastball", "Change", "Curve",
                                                         "Knuckle",  "Spit",     "Screw",  "Slider",
                                                         "Cutter",   "Splitter", "Sinker", "Forkball"};
static_assert(kKindWords.size() == static_cast<std::size_t>(PitchKind::Forkball) + 1);

constexpr int kCatcher = 2;
constexpr int kBatterMark = 100;

// The marks are arrays read by line number, so the icon functions ask this before they index them.
bool IsLine(int line) { return line >= 1 && line <= game::kPlayLineCapacity; }

// A fielder's mark 1..9; the batter's stands over the catcher.
IconSpot FielderSpot(int mark) {
  IconSpot spot;
  // Any other mark leaves both numbers 0, which means no icon.
  if (mark >= 1 && mark <= 9) spot.Position = mark;
  if (mark == kBatterMark) spot.Position = kCatcher;
  return spot;
}

}  // namespace

std::string PitchKindWord(PitchKind kind) { return std::string(kKindWords[static_cast<std::size_t>(kind)]); }

std::string PitchBadgeCaption() {
  const store::SetupRecord& prefs = store::Setup();
  const game::StepState& step = game::Game().Step;
  const bool speed = prefs.GameDisplayOptionPitchSpeed == 1;
  const bool type = prefs.GameDisplayOptionPitchType == 1;
  if (!speed && !type) return {};
  std::string caption;
  if (speed) caption = std::to_string(step.PitchSpeed);
  // The dash stands only between two shown parts: 92 and a slider give " 92-Slider ", the speed
  // alone " 92 ".
  if (speed && type) caption += "-";
  if (type) caption += PitchKindWord(step.PitchType);
  return " " + caption + " ";
}

bool StatsHiddenDuringVideo() {
  const store::SetupRecord& prefs = store::Setup();
  return prefs.DisplayVideoChalkboard == 1 && prefs.HideStatsDuringVideo != 0 && !game::PlayEnteredInFull();
}

IconSpot EjectionIconSpot(int line) {
  if (store::Setup().GameDisplayOptionEjectionIcon != 1 || !IsLine(line)) return {};
  return FielderSpot(game::LineMarks().PlayEjectionMark[line]);
}

IconSpot InjuryIconSpot(int line) {
  if (store::Setup().GameDisplayOptionInjuryIcon != 1 || !IsLine(line)) return {};
  const int mark = game::Game().Play.Cues.PlayInjuryMarks[line];
  IconSpot spot = FielderSpot(mark);
  // Marks 101 to 103 are runners: 102 gives base 2. FielderSpot leaves these marks without a
  // position, so position and base are never both set.
  if (mark >= kBatterMark + 1 && mark <= kBatterMark + 3) spot.Base = mark - kBatterMark;
  return spot;
}

std::string ErrorLightCaption() {
  const std::string_view code = game::TrimmedText(game::Game().Step.ErrorCodeText.View());
  if (code.empty()) return {};
  if (code == "WP") return "WP";
  return " " + std::string(code) + " ";
}

}  // namespace zephra::narration
