/*
 * Supplies wording and small decisions that go with a single: the ticker note, the description,
 * the no-hitter line and the outfielder who gets the ball. The public functions do not call one
 * another; they read the shared game state and leave their results in it. NoteTickerBatter depends
 * on nothing particular to singles, and the triple uses it too.
 */
#include <string_view>

#include "engine/hits/hit_context.h"
#include "engine/hits/single_steps.h"
#include "game/helpers/matchup_players.h"
#include "game/helpers/play_people.h"
#include "game/parts/number_text.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "narration/phrases/phrase_draw.h"

namespace zephra::engine {

namespace {

// The batter's game line: his two stat-set-3 lines added.
store::BattingStatLine GameLine() {
  const game::GameCounts& c = game::Game().Counts;
  store::BattingStatLine sum;
  const store::PlayerRecord* batter = game::PlayerAt(c.BattingSide, c.CurrentBatter);
  if (batter == nullptr) return sum;
  for (int hand = 1; hand <= 2; ++hand) {
    const store::BattingStatLine& line = batter->Batting(3, hand);
    // Adding two 16-bit values gives an int, so the sum is cast back to the field's width.
    sum.AB = static_cast<std::int16_t>(sum.AB + line.AB);
    sum.H = static_cast<std::int16_t>(sum.H + line.H);
  }
  return sum;
}

}  // namespace

void NoteTickerBatter() {
  game::GameState& g = game::Game();
  if (g.PlayoffGame) return;
  const store::BattingStatLine line = GameLine();
  // Three hits is the least that earns a note: 3 hits in 4 at-bats reads as the name followed by "
  // 3/4".
  if (line.H <= 2) return;
  game::FixedLine<60>& note = g.Runs.TickerBatterText;
  note = game::BatterName();
  note += " ";
  note += game::NumberText(line.H).View();
  note += "/";
  note += game::NumberText(line.AB).View();
}

void DescribeSingleLocation() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  const bool offWall = play.BattedBallType == game::BattedBall::OffWall;
  const std::string_view location =
      offWall ? OffWallLocationText(play.HitLocation) : SingleLocationText(play.HitLocation);
  play.Single.HitLocationText = location;
  // This verb stays for kinds not tested below, so a ball off the wall reads " singled " plus its
  // wall location.
  std::string_view verb = " singled ";
  if (play.BattedBallType == game::BattedBall::Liner) verb = " lined a single ";
  if (play.BattedBallType == game::BattedBall::Grounder || play.BattedBallType == game::BattedBall::GrounderThrowRare) {
    verb = " grounded a single ";
  }
  g.Scoring.PlayDescription = play.PlayBatterName.View();
  g.Scoring.PlayDescription += verb;
  g.Scoring.PlayDescription += location;
  g.Records.HitLabelText = g.Scoring.PlayDescription.View();
}

void NoteNoHitterBroken() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  // The hit must already be in TeamHits when this runs, since a count of exactly 1 marks it as the
  // first. The line needs the fifth inning or later and a single pitcher used; from the ninth on,
  // the game is also flagged for the highlights.
  if (c.Inning <= 4 || g.PitchersUsedCount[c.FieldingSide] != 1 || c.TeamHits[c.BattingSide] != 1) return;
  game::AddPlayLine({narration::Phrase(361)});
  if (c.Inning > 8) g.Records.HighlightWorthy = true;
}

void SendBallToOutfielder() {
  game::CurrentPlay& play = game::Game().Play;
  switch (play.HitLocation) {
    case 1:
    case 64:
      play.FielderPosition = 8;
      break;
    case 3:
    case 4:
    case 30:
    case 43:
      play.FielderPosition = 9;
      break;
    case 5:
    case 6:
    case 50:
    case 56:
      play.FielderPosition = 7;
      break;
    // Other locations keep the fielder already chosen.
    default:
      break;
  }
}

}  // namespace zephra::engine
