/*
 * Overwrites parts of the current play with what is typed in the forced-result boxes. The full
 * panel is applied in order: result, fielder, location, depth and then a double's kind, so later
 * boxes refine earlier ones. The single-box variant sets the result and nothing else.
 */
#include "engine/events/forced_result.h"

#include <array>
#include <cctype>

#include "game/state.h"
#include "store/basics/numbers.h"

namespace zephra::engine {

namespace {

template <std::size_t N>
game::FixedLine<N> UpperTrimmed(const game::FixedLine<N>& text) {
  game::FixedLine<N> upper;
  for (char ch : game::TrimmedText(text.View())) {
    const char u = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    upper += std::string_view(&u, 1);
  }
  return upper;
}

// The result becomes the box's text; a text that names no result is a code
// no resolver handles, so the pitch plays nothing.
template <std::size_t N>
void ForceResult(game::FixedLine<N>& box) {
  // The cleaned text is written back, so the box itself ends up trimmed and in capitals.
  box = UpperTrimmed(box);
  const game::ResultCode code = game::ResultCodeFromText(box.View());
  game::Game().Play.Result =
      code == game::ResultCode::None && !box.Empty() ? game::ResultCode::Unhandled : code;
}

// `setsDepth` tells whether the plain depth changes too; for "L++" it is false, so only the detail
// changes and the play keeps the depth it had.
struct DepthEntry {
  std::string_view text;
  bool setsDepth;
  game::BallDepth depth;
  game::BallDepth detail;
};

constexpr std::array<DepthEntry, 5> kDepths = {{
    {"S", true, game::BallDepth::Short, game::BallDepth::Short},
    {"M", true, game::BallDepth::Medium, game::BallDepth::Medium},
    {"L", true, game::BallDepth::Long, game::BallDepth::Long},
    {"L+", true, game::BallDepth::Long, game::BallDepth::LongPlus},
    {"L++", false, game::BallDepth::None, game::BallDepth::LongPlusPlus},
}};

struct DoubleKindEntry {
  std::string_view text;
  game::DoubleKind kind;
};

constexpr std::array<DoubleKindEntry, 4> kDoubleKinds = {{
    {"H", game::DoubleKind::Hustle},
    {"L", game::DoubleKind::LineDrive},
    {"G", game::DoubleKind::Ground},
    {"F", game::DoubleKind::Fly},
}};

}  // namespace

void ApplyForcedResult() {
  game::GameState& g = game::Game();
  game::ForcedResultPanel& panel = g.ForcedResult;
  game::CurrentPlay& play = g.Play;
  if (!panel.FakeText.Empty()) ForceResult(panel.FakeText);
  // The range is tested on the rounded number: "9.6" would otherwise make
  // fielder 10, whom no fielding table holds, and "0.4" location 0.
  const auto fielder = store::RoundHalfEven(store::Val(panel.FakeFielderText.View()));
  // The fielder also sets the location, which the location box may then replace: fielder 6 with
  // location 56 leaves position 6 and location 56.
  if (fielder >= 1 && fielder <= 9) play.FielderPosition = play.HitLocation = static_cast<int>(fielder);
  const auto location = store::RoundHalfEven(store::Val(panel.FakeLocationText.View()));
  if (location > 0) play.HitLocation = static_cast<int>(location);
  // One box serves both tables. On a double, "L" sets a long depth and also makes it a line drive;
  // "H", "G" and "F" match no depth.
  const game::FixedLine<4> depth = UpperTrimmed(panel.FakeFlyballGrounderText);
  for (const DepthEntry& d : kDepths) {
    if (depth.View() != d.text) continue;
    if (d.setsDepth) play.HitDepth = d.depth;
    play.HitDepthDetail = d.detail;
  }
  // Tests the result as it now stands, so a double that was not forced also takes its kind from
  // the box.
  if (play.Result != game::ResultCode::Double) return;
  for (const DoubleKindEntry& k : kDoubleKinds) {
    if (depth.View() == k.text) play.Double = k.kind;
  }
}

void ApplyAltForcedResult() {
  game::ForcedResultPanel& panel = game::Game().ForcedResult;
  // A box of blanks counts as empty here, leaving the result untouched.
  if (!game::TrimmedText(panel.AltFakeText.View()).empty()) ForceResult(panel.AltFakeText);
}

}  // namespace zephra::engine
