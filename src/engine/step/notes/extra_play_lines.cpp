/*
 * Appends up to three optional remarks to a finished play: a no-hitter, a trailing side down to
 * its last out, and a home run that levelled the score. Each function reads the state as the play
 * left it, returns without a trace when a condition fails, and otherwise adds one line. The
 * no-hitter depends on the record alone, while the other two also need a lucky random draw. The
 * last-out remark compares the present outs with those in the current pitch-log entry, so that
 * entry must still hold the earlier count.
 */
#include "engine/step/notes/extra_play_lines.h"

#include <array>
#include <string_view>

#include "engine/step/notes/pitch_log_description.h"
#include "game/helpers/game_lines.h"
#include "game/parts/lines/play_lines.h"
#include "game/parts/player_names.h"
#include "game/state.h"
#include "narration/side_names.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

// Nine innings of three outs with nobody reaching: 9 x 3 = 27.
constexpr int kPerfectGameBatters = 27;

// The same five results make DescribePlayInPitchLog return at once, so keep the two lists in step.
bool NoOutcomeOnPitch(game::ResultCode r) {
  constexpr std::array kPitchOnly = {game::ResultCode::Foul, game::ResultCode::Ball, game::ResultCode::Strike, game::ResultCode::Time,
                                     game::ResultCode::HiddenFailed};
  for (const game::ResultCode code : kPitchOnly) {
    if (code == r) return true;
  }
  return false;
}

// The outs the current pitch-log entry recorded before the play.
int LoggedOuts() {
  // Without an entry, -1 matches no real out count, so AddLastOutLine treats the outs as changed.
  const game::PitchLogEntry* entry = CurrentPitchLogEntry();
  return entry != nullptr ? entry->Outs : -1;
}

}  // namespace

// The pitcher of the play is the loser when the home side walks off: the
// line names the pitcher in line for the win.
void AddNoHitterLine() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  // A game that ended before its scheduled innings earns no line, even if no hit was allowed.
  if (!g.GameOver || c.Inning < c.ScheduledInnings || g.Play.NoHitterTold) return;
  const int side = g.Record.WinningPitcherSide;
  const int slot = g.Record.WinningPitcherSlot;
  // The side and slot checks come before any lookup by them; the count of one pitcher rules out a
  // shared no-hitter.
  if (side < 1 || side > 2 || slot < 1 || slot > store::kRosterSlots || g.PitchersUsedCount[side] != 1) return;
  const store::BattingStatLine against = game::GameBattingAgainst(side, slot);
  if (against.H != 0) return;
  const std::string_view name = game::PlayerLastName(side, slot);
  // The count must be exactly 27: a pitcher who faced 28 without a hit, walk, hit batter or team
  // error still gets the no-hitter wording.
  const bool perfect = against.BB == 0 && against.HBP == 0 && c.TeamErrors[side] == 0 &&
                       store::Sides().SidePlayers(side, slot).Pitching[3].BF == kPerfectGameBatters;
  game::AddPlayLine({perfect ? "perfect game for " : "no-hitter for ", name, "!!"});
  g.Play.NoHitterTold = true;
  // CompletePlayRecord saves the highlight when it finds this flag set.
  g.Records.HighlightWorthy = true;
}

void AddLastOutLine() {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const game::CurrentPlay& play = g.Play;
  // The outs must have just become two: with 1 logged and 2 now the line may appear, with 2 logged
  // it would repeat on a later play of the same inning. A tied batting side gets nothing.
  if (NoOutcomeOnPitch(play.Result) || store::RandomInt(3) != 1 || play.PlayLineCount >= 12 ||
      play.Continuation != game::ContinuationCode::None || c.Outs != 2 || LoggedOuts() == c.Outs || c.Inning <= 8 ||
      c.TeamRuns[c.BattingSide] >= c.TeamRuns[c.FieldingSide]) {
    return;
  }
  const std::string_view ending = store::RandomInt(10) <= 3 ? " is down to its final out" : " is down to its last out";
  game::AddPlayLine({"and ", narration::SideCity(c.BattingSide), ending});
}

void AddTieLine() {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const game::CurrentPlay& play = g.Play;
  // A home run scores at least the batter, so level scores after it mean this hit did the tying.
  if (play.Result != game::ResultCode::HomeRun || play.ExtraBase.HomeRunCommentAdded || store::RandomInt(2) != 1 ||
      c.TeamRuns[1] != c.TeamRuns[2] || play.PlayLineCount >= 15) {
    return;
  }
  // Early low-scoring ties are mostly passed over. If the draw gives 2 the limit is 4, so 3-3 in
  // the second inning stays silent and 5-5 is told. The draw is made in later innings too, as it
  // stands left of the inning test.
  if (c.TeamRuns[c.BattingSide] <= store::RandomInt(4) + 2 && c.Inning <= 3) return;
  constexpr std::array<std::string_view, 11> kLines = {"",
                                                       "and just like that we're tied",
                                                       "and just like that we're tied",
                                                       "tie game",
                                                       "that ties things up",
                                                       "that ties it up",
                                                       "that ties it up",
                                                       "that ties it up",
                                                       "and just like that the game is tied",
                                                       "and just like that the game is tied",
                                                       "and just like that the game is tied"};
  // Entry 0 is a filler so that draws index from 1; repeated entries make a wording more likely.
  const int r = store::RandomInt(10);
  game::AddPlayLine({kLines[static_cast<std::size_t>(r >= 1 && r <= 10 ? r : 10)], c.Inning > 8 ? "!" : ""});
}

}  // namespace zephra::engine
