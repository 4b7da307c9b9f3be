#include "engine/events/forced_result.h"

#include <array>
#include <cctype>

#include "engine/state.h"
#include "store/numbers.h"

namespace zephra::engine {

namespace {

template <std::size_t N>
FixedLine<N> UpperTrimmed(const FixedLine<N>& text) {
  FixedLine<N> upper;
  for (char ch : TrimmedText(text.View())) {
    const char u = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    upper += std::string_view(&u, 1);
  }
  return upper;
}

// A forced text that names no result leaves the result as it is.
template <std::size_t N>
void ForceResult(FixedLine<N>& box) {
  box = UpperTrimmed(box);
  const ResultCode code = ResultCodeFromText(box.View());
  if (code != ResultCode::None) Game().Play.Result = code;
}

struct DepthEntry {
  std::string_view text;
  bool setsDepth;
  BallDepth depth;
  BallDepth detail;
};

constexpr std::array<DepthEntry, 5> kDepths = {{
    {"S", true, BallDepth::Short, BallDepth::Short},
    {"M", true, BallDepth::Medium, BallDepth::Medium},
    {"L", true, BallDepth::Long, BallDepth::Long},
    {"L+", true, BallDepth::Long, BallDepth::LongPlus},
    {"L++", false, BallDepth::None, BallDepth::LongPlusPlus},
}};

struct DoubleKindEntry {
  std::string_view text;
  DoubleKind kind;
};

constexpr std::array<DoubleKindEntry, 4> kDoubleKinds = {{
    {"H", DoubleKind::Hustle},
    {"L", DoubleKind::LineDrive},
    {"G", DoubleKind::Ground},
    {"F", DoubleKind::Fly},
}};

}  // namespace

void ApplyForcedResult() {
  GameState& g = Game();
  ForcedResultPanel& panel = g.ForcedResult;
  CurrentPlay& play = g.Play;
  if (!panel.FakeText.Empty()) ForceResult(panel.FakeText);
  // Entries are taken only where they round to a fielder 1..9 and a location above 0.
  const auto fielder = store::RoundHalfEven(store::Val(panel.FakeFielderText.View()));
  if (fielder >= 1 && fielder <= 9) play.FielderPosition = play.HitLocation = static_cast<int>(fielder);
  const auto location = store::RoundHalfEven(store::Val(panel.FakeLocationText.View()));
  if (location > 0) play.HitLocation = static_cast<int>(location);
  const FixedLine<4> depth = UpperTrimmed(panel.FakeFlyballGrounderText);
  for (const DepthEntry& d : kDepths) {
    if (depth.View() != d.text) continue;
    if (d.setsDepth) play.HitDepth = d.depth;
    play.HitDepthDetail = d.detail;
  }
  if (play.Result != ResultCode::Double) return;
  for (const DoubleKindEntry& k : kDoubleKinds) {
    if (depth.View() == k.text) play.Double = k.kind;
  }
}

void ApplyAltForcedResult() {
  ForcedResultPanel& panel = Game().ForcedResult;
  if (!TrimmedText(panel.AltFakeText.View()).empty()) ForceResult(panel.AltFakeText);
}

}  // namespace zephra::engine
