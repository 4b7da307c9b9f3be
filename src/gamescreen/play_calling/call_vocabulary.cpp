/*
 * Reads a call text into a kind and its details by exact comparison, first with a table of fixed
 * texts and then with the two forms that end in base digits. PlayCalled chooses its action from
 * the kind, and DefenceCall tells which side a kind belongs to. A text that fits nothing keeps the
 * kind None.
 */
#include "gamescreen/play_calling/call_vocabulary.h"

#include "game/helpers/game_lines.h"
#include "platform/text_helpers.h"

namespace zephra::gamescreen {

namespace {

using game::PitchStrategy;

struct Word {
  std::string_view Text;
  CallKind Kind;
  PitchStrategy Strategy = PitchStrategy::Normal;
};

// Two texts may share a meaning, as "2 Around" and "2 Pitch Around" do. Rows without a strategy
// take the normal one.
constexpr Word kWords[] = {
    {"1 Pitch", CallKind::Pitch, PitchStrategy::Normal},
    {"2 Around", CallKind::Pitch, PitchStrategy::Around},
    {"2 Pitch Around", CallKind::Pitch, PitchStrategy::Around},
    {"3 Aggressive", CallKind::Pitch, PitchStrategy::Aggressive},
    {"3 Pitch To Contact", CallKind::Pitch, PitchStrategy::Aggressive},
    {"6 PitchOut", CallKind::Pitch, PitchStrategy::Pitchout},
    {"4 Int BB", CallKind::IntentionalWalk},
    {"5 PickOff", CallKind::Pickoff},
    {"1 Hit", CallKind::Hit},
    {"2 Hit + Run", CallKind::HitAndRun},
    {"6 Run + Hit", CallKind::RunAndHit},
    {"3 Bunt-Sac", CallKind::BuntSacrifice},
    {"7 Bunt-Hit", CallKind::BuntForHit},
    {"4 Take Pitch", CallKind::TakePitch},
    {"8 Squeeze", CallKind::Squeeze},
    {"5 Steal", CallKind::Steal},
};

constexpr std::string_view kPickoffTo = "5 PickOff-";
constexpr std::string_view kStealOf = "5 Steal-";
// The runners a remote's steal may name.
constexpr std::string_view kStealBases[] = {"1", "2", "3", "12", "13", "23", "123"};

using platform::RightTrimmed;

}  // namespace

CallWords ReadCall(std::string_view text) {
  text = RightTrimmed(text);
  CallWords call;
  for (const Word& word : kWords) {
    if (text != word.Text) continue;
    call.Kind = word.Kind;
    call.Strategy = word.Strategy;
    return call;
  }
  // Exactly one character may follow the prefix: "5 PickOff-2" gives base 2, while "5 PickOff-4"
  // and "5 PickOff-12" stay None.
  if (text.starts_with(kPickoffTo) && text.size() == kPickoffTo.size() + 1) {
    const char base = text.back();
    if (base >= '1' && base <= '3') {
      call.Kind = CallKind::PickoffTo;
      call.PickoffBase = base - '0';
    }
    return call;
  }
  if (text.starts_with(kStealOf)) {
    const std::string_view bases = text.substr(kStealOf.size());
    // Only the listed digit groups count, in rising order: "5 Steal-13" marks bases 1 and 3, while
    // "31" or "11" leaves None. This also keeps the index into `Bases` within 1 to 3.
    for (std::string_view allowed : kStealBases) {
      if (bases != allowed) continue;
      call.Kind = CallKind::StealOf;
      for (char digit : bases) call.Bases[digit - '0'] = true;
    }
  }
  return call;
}

bool DefenceCall(CallKind kind) {
  return kind == CallKind::Pitch || kind == CallKind::IntentionalWalk || kind == CallKind::Pickoff ||
         kind == CallKind::PickoffTo;
}

}  // namespace zephra::gamescreen
