#include "narration/pitch_sequence.h"

#include <array>
#include <string_view>

#include "engine/state.h"

namespace zephra::narration {

namespace {

struct SequenceLetter {
  engine::ResultCode Result;
  std::string_view Appended;
};

constexpr std::array<SequenceLetter, 5> kLetters = {{
    {engine::ResultCode::Ball, "-B"},
    {engine::ResultCode::WildPitch, "-B"},
    {engine::ResultCode::PassedBall, "-B"},
    {engine::ResultCode::Pitchout, "-B"},
    {engine::ResultCode::Foul, "-F"},
}};

// The first letter of each pitch kind's name, in the kinds' order; none for
// a pitch of no kind.
constexpr std::string_view kKindLetters[] = {"", "F", "C", "C", "K", "S", "S", "S", "C", "S", "S", "F"};
static_assert(std::size(kKindLetters) == static_cast<std::size_t>(engine::PitchKind::Forkball) + 1);

}  // namespace

void ExtendPitchSequence() {
  engine::GameState& g = engine::Game();
  const engine::CurrentPlay& play = g.Play;
  auto& sequence = g.Step.PitchSequenceText;
  std::string_view appended;
  for (const SequenceLetter& letter : kLetters) {
    if (letter.Result == play.Result) appended = letter.Appended;
  }
  if (play.Result == engine::ResultCode::Strike) appended = play.Foul.PitchFouled ? "-F" : "-S";
  if (play.Result == engine::ResultCode::Steal) {
    sequence += "-";
    sequence += kKindLetters[static_cast<std::size_t>(g.Step.PitchType)];
  } else if (appended.empty() && g.IsInternetClient) {
    sequence.Clear();
  } else {
    sequence += appended;
  }
  if (sequence.View().starts_with("-")) sequence = engine::FixedLine<80>(sequence.View().substr(1));
}

}  // namespace zephra::narration
