/*
 * Builds the plate appearance's pitch sequence one pitch at a time, in the game's step state. Each
 * call picks a piece that starts with a dash, appends it and then drops a dash at the front, so
 * the first ball gives "B" and a strike after it "B-S".
 */
#include "narration/pitch_sequence.h"

#include <array>
#include <string_view>

#include "game/state.h"

namespace zephra::narration {

namespace {

struct SequenceLetter {
  game::ResultCode Result;
  std::string_view Appended;
};

// Strike is not listed because its letter also depends on whether the pitch was fouled.
constexpr std::array<SequenceLetter, 5> kLetters = {{
    {game::ResultCode::Ball, "-B"},
    {game::ResultCode::WildPitch, "-B"},
    {game::ResultCode::PassedBall, "-B"},
    {game::ResultCode::Pitchout, "-B"},
    {game::ResultCode::Foul, "-F"},
}};

// The first letter of each pitch kind's name, in the kinds' order; none for
// a pitch of no kind.
constexpr std::string_view kKindLetters[] = {"", "F", "C", "C", "K", "S", "S", "S", "C", "S", "S", "F"};
// This checks only the number of letters; their order must follow PitchKind by hand, since the
// kind is the index.
static_assert(std::size(kKindLetters) == static_cast<std::size_t>(game::PitchKind::Forkball) + 1);

}  // namespace

void ExtendPitchSequence() {
  game::GameState& g = game::Game();
  const game::CurrentPlay& play = g.Play;
  auto& sequence = g.Step.PitchSequenceText;
  std::string_view appended;
  for (const SequenceLetter& letter : kLetters) {
    if (letter.Result == play.Result) appended = letter.Appended;
  }
  if (play.Result == game::ResultCode::Strike) appended = play.Foul.PitchFouled ? "-F" : "-S";
  if (play.Result == game::ResultCode::Steal) {
    sequence += "-";
    sequence += kKindLetters[static_cast<std::size_t>(g.Step.PitchType)];
  } else if (appended.empty() && g.IsInternetClient) {
    // A result without a letter empties the sequence on an internet client; elsewhere it appends
    // nothing and the sequence stays.
    sequence.Clear();
  } else {
    sequence += appended;
  }
  if (sequence.View().starts_with("-")) sequence = game::FixedLine<80>(sequence.View().substr(1));
}

}  // namespace zephra::narration
