/*
 * Resolves the hidden ball trick, with one entry point for the runner tagged out and one for the
 * runner who gets back. Both read the base from HiddenBallBase and the fielder from
 * FielderPosition, which must be set beforehand, and both return without changing anything if
 * either is out of range. NameThem has to run before Describe, which starts the description with
 * the runner's name stored there.
 */
#include <array>
#include <string_view>

#include "engine/credits/byte_counters.h"
#include "engine/events/pitch_calls/pitch_resolvers.h"
#include "engine/frame/play_runners.h"
#include "engine/frame/scorebook_notation.h"
#include "game/helpers/matchup_players.h"
#include "game/helpers/play_cue_marks.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "store/state/cursors.h"

namespace zephra::engine {

namespace {

std::string_view ShortNameOf(const store::PlayerRecord* player) {
  return player != nullptr ? game::TrimmedText(player->ShortName.Raw()) : std::string_view();
}

int Base() { return game::Game().Play.HiddenBallBase; }
int Position() { return game::Game().Play.FielderPosition; }

// The fielder with the ball and the runner he tags, by their short names.
void NameThem() {
  game::CurrentPlay& play = game::Game().Play;
  play.FielderNameText = ShortNameOf(game::FielderAt(Position()));
  play.RunnerNameText = ShortNameOf(game::RunnerAt(Base()));
  game::AddPlayLine({play.FielderNameText.View(), " just tagged ", play.RunnerNameText.View(), "!"});
}

void Describe(std::string_view what) {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  g.Scoring.PlayDescription = play.RunnerNameText.View();
  g.Scoring.PlayDescription += what;
  // Entries count from 1, so the description is copied only when the count points at one.
  if (play.PitchLogCount >= 1 && play.PitchLogCount <= game::kPitchLogCapacity) {
    play.PitchLog[play.PitchLogCount].Description = g.Scoring.PlayDescription.View();
  }
}

// The runner's time caught stealing.
void CreditCaughtStealing() {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const int slot = c.RunnerOnBase[Base()];
  // The range is checked before the table is used, and slot 0 means that no runner stands there.
  if (!store::PerSlot<int>::Contains(c.BattingSide, slot) || slot == 0) return;
  // A playoff game raises only the playoff line; any other game raises sets 2 and 3, each stopping
  // at 255.
  if (g.PlayoffGame) {
    RaiseByteTo255(store::Sides().SidePlayoffStats(c.BattingSide, slot).PlayoffBattingExtra.CS);
    return;
  }
  store::PlayerRecord& runner = store::Sides().SidePlayers(c.BattingSide, slot);
  for (int set = 2; set <= 3; ++set) RaiseByteTo255(runner.BattingExtra[set].CS);
}

}  // namespace

void ResolveHiddenBallTrick() {
  game::GameState& g = game::Game();
  const int base = Base();
  const int position = Position();
  if (base < 1 || base > 3 || position < 1 || position > 9) return;
  // Base 2 and fielder 4 give "CS2(4u) ". The check above keeps both numbers to a single digit,
  // which this fixed layout of eight characters needs.
  const std::array<char, 8> cell = {'C', 'S', static_cast<char>('0' + base), '(', static_cast<char>('0' + position),
                                    'u', ')', ' '};
  AppendNotation(std::string_view(cell.data(), cell.size()));
  NameThem();
  game::AddPlayLine({"and he's out!"});
  game::AddPlayLine({"the old hidden ball trick!"});
  game::SetCrowdSound(game::CurrentPlayLine(), g.Counts.BattingSide == 2 ? 70 : 61);
  static constexpr std::array<std::string_view, 3> kOutAt = {" tagged out at 1st", " tagged out at 2nd",
                                                             " tagged out at 3rd"};
  Describe(kOutAt[static_cast<std::size_t>(base - 1)]);
  // Finds the runner through the base he stands on, so it comes before the out is recorded.
  CreditCaughtStealing();
  RecordOutOnBase(base, position, 0);
  SettleBases();
}

// The runner keeps his base: nothing is credited, no notation is written and no out is recorded,
// only the lines and the description.
void ResolveHiddenBallTrickFailed() {
  game::GameState& g = game::Game();
  if (Base() < 1 || Base() > 3 || Position() < 1 || Position() > 9) return;
  store::Cursor().PlayerSlot = g.Counts.Fielders(g.Counts.FieldingSide, Position());
  NameThem();
  game::AddPlayLine({"but he's safe"});
  game::AddPlayLine({g.Play.FielderNameText.View(), " tried old hidden ball trick"});
  Describe(" tagged, safe");
}

}  // namespace zephra::engine
