/*
 * Resolves the hidden ball trick, in which a fielder holding the ball tags a runner off his base.
 * The base and the fielder's position are read from the current play, and both outcomes do nothing
 * unless these lie in 1 to 3 and 1 to 9. The successful one writes the notation, tells the play,
 * credits the runner and records the out, while the failed one only tells it.
 */
#include <array>
#include <string_view>

#include "engine/credits/byte_counters.h"
#include "engine/events/pitch_resolvers.h"
#include "engine/frame/play_cues.h"
#include "engine/frame/play_runners.h"
#include "engine/frame/scorebook_notation.h"
#include "engine/game/play_lines.h"
#include "engine/outcome/matchup_players.h"
#include "engine/state.h"
#include "store/cursors.h"

namespace zephra::engine {

namespace {

std::string_view ShortNameOf(const store::PlayerRecord* player) {
  return player != nullptr ? TrimmedText(player->ShortName.Raw()) : std::string_view();
}

int Base() { return Game().Play.HiddenBallBase; }
int Position() { return Game().Play.FielderPosition; }

// The fielder with the ball and the runner he tags, by their short names.
void NameThem() {
  // Both names are stored in the play, and `Describe` and the failed-tag line read them from
  // there, so this has to run first.
  CurrentPlay& play = Game().Play;
  play.FielderNameText = ShortNameOf(FielderAt(Position()));
  play.RunnerNameText = ShortNameOf(RunnerAt(Base()));
  AddPlayLine({play.FielderNameText.View(), " just tagged ", play.RunnerNameText.View(), "!"});
}

void Describe(std::string_view what) {
  GameState& g = Game();
  CurrentPlay& play = g.Play;
  g.Scoring.PlayDescription = play.RunnerNameText.View();
  g.Scoring.PlayDescription += what;
  // The pitch log counts from 1, and an entry outside its capacity is skipped.
  if (play.PitchLogCount >= 1 && play.PitchLogCount <= kPitchLogCapacity) {
    play.PitchLog[play.PitchLogCount].Description = g.Scoring.PlayDescription.View();
  }
}

// The runner's time caught stealing.
void CreditCaughtStealing() {
  const GameState& g = Game();
  const GameCounts& c = g.Counts;
  // Looks the runner up by the base he stands on, so it must run before the out is recorded. Slot
  // 0 is an empty base and earns no credit.
  const int slot = c.RunnerOnBase[Base()];
  if (!store::PerSlot<int>::Contains(c.BattingSide, slot) || slot == 0) return;
  if (g.PlayoffGame) {
    RaiseByteTo255(store::Sides().SidePlayoffStats(c.BattingSide, slot).PlayoffBattingExtra.CS);
    return;
  }
  store::PlayerRecord& runner = store::Sides().SidePlayers(c.BattingSide, slot);
  // Outside the playoffs, sets 2 and 3 are both raised; a playoff game has returned above with its
  // own tally.
  for (int set = 2; set <= 3; ++set) RaiseByteTo255(runner.BattingExtra[set].CS);
}

}  // namespace

void ResolveHiddenBallTrick() {
  GameState& g = Game();
  const int base = Base();
  const int position = Position();
  if (base < 1 || base > 3 || position < 1 || position > 9) return;
  // Base 2 and the second baseman, position 4, give "CS2(4u) ". The range test above keeps both
  // numbers to one digit, which this layout needs.
  const std::array<char, 8> cell = {'C', 'S', static_cast<char>('0' + base), '(', static_cast<char>('0' + position),
                                    'u', ')', ' '};
  AppendNotation(std::string_view(cell.data(), cell.size()));
  NameThem();
  AddPlayLine({"and he's out!"});
  AddPlayLine({"the old hidden ball trick!"});
  // Goes on the line just added, with a different sound depending on which side is batting.
  SetCrowdSound(CurrentPlayLine(), g.Counts.BattingSide == 2 ? 70 : 61);
  static constexpr std::array<std::string_view, 3> kOutAt = {" tagged out at 1st", " tagged out at 2nd",
                                                             " tagged out at 3rd"};
  Describe(kOutAt[static_cast<std::size_t>(base - 1)]);
  CreditCaughtStealing();
  RecordOutOnBase(base, position, 0);
  SettleBases();
}

void ResolveHiddenBallTrickFailed() {
  GameState& g = Game();
  if (Base() < 1 || Base() > 3 || Position() < 1 || Position() > 9) return;
  // Points the shared cursor at the fielder before the lines are told. Nothing here counts an out,
  // writes notation or moves a runner.
  store::Cursor().PlayerSlot = g.Counts.Fielders(g.Counts.FieldingSide, Position());
  NameThem();
  AddPlayLine({"but he's safe"});
  AddPlayLine({g.Play.FielderNameText.View(), " tried old hidden ball trick"});
  Describe(" tagged, safe");
}

}  // namespace zephra::engine
