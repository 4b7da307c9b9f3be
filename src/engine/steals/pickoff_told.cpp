/*
 * Tells a pickoff that puts the runner out, as lines added to the shared play text. TellPickoff
 * runs the steps in order: the throw over, the draw for whether the runner breaks for the next
 * base, then the call, which tags him at the bag or relays the ball ahead of him. The Pickoff
 * record carries the result between the steps and back to the caller: Broke must be set before
 * TellCall reads it, and Tagger is changed only when he broke. Marks and sounds go to the line
 * that is current at that moment, so the order of adding and marking matters.
 */
#include <string_view>

#include "engine/credits/fielding_credits.h"
#include "engine/steals/pickoff_play.h"
#include "engine/steals/steal_steps.h"
#include "game/helpers/crowd_reactions.h"
#include "game/helpers/matchup_players.h"
#include "game/helpers/play_cue_marks.h"
#include "game/helpers/play_people.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "narration/phrase_builders.h"
#include "narration/phrases/phrase_draw.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

constexpr int kCatcher = 2;

int Draw(int n) { return store::RandomInt(n); }
bool ManualEntry() { return game::Game().Manual.ManualEntryOn; }

void TellThrowOver(const Pickoff& p) {
  const std::string_view w = BaseWord(p.Base);
  const int v = Draw(10);
  const std::string_view verb = v <= 3 ? " throws to " : v == 4 ? " throws quickly to " : " fires to ";
  const int d = Draw(10);
  if (d <= 2) {
    game::AddPlayLine({"quick throw to ", w});
  } else if (d == 3) {
    game::AddPlayLine({"quick move to ", w});
  } else {
    game::AddPlayLine({game::PitcherName(), verb, w});
  }
  MarkThrow(100 + p.Base, p.Base, p.Cover, p.Base);
}

// He breaks when he was going already, or on one draw in three if his running rating reaches 5
// plus a draw of up to 5: a rating of 7 passes only when that draw is 1 or 2. Manual entry keeps
// him at his base in either case.
bool RunnerBreaks(const Pickoff& p, std::string_view runner) {
  game::GameState& g = game::Game();
  const store::PlayerRecord* r = game::RunnerAt(p.Base);
  const int coin = Draw(3);
  const int quick = Draw(5);
  const bool breaks = (r != nullptr && r->BaseRun >= 5 + quick && coin == 1) || RunnerGoing(p.Base);
  if (!breaks || ManualEntry()) return false;
  const int d = Draw(10);
  game::AddPlayLine({runner, d <= 3 ? " is running!" : d == 4 ? " is going!" : " took off!"});
  const int line = game::CurrentPlayLine();
  game::SetPathPoint(line, p.Base, p.Base + 1);
  g.Play.Steal.RunnerTargetBase[p.Base] = p.Base + 1;
  game::SetMarkerCode(line, game::marker::kStandard);
  return true;
}

void TellCall(Pickoff& p, std::string_view runner) {
  game::GameState& g = game::Game();
  const std::string_view cover = game::FielderName(p.Cover);
  const bool call = Draw(3) == 1;
  if (call || p.Broke) {
    TellPickedOff(LineWrite::Add);
    // The number is taken before the next line is added, so the marks stay on the pickoff line.
    const int line = game::CurrentPlayLine();
    game::SetMarkerCode(line, 100 + p.Base);
    game::SetEffectSound(line, 3);
    if (p.Broke) game::SetPathPoint(line, p.Base, p.Base + 1);
    if (Draw(10) <= 3) {
      game::AddPlayLine({cover, " tags ", runner, " for the out"});
    } else {
      game::AddPlayLine({"out!"});
    }
    if (!p.Broke) return;
    g.Scoring.AssistPosition = p.Cover;
    CreditAssist();
    // The tag is made at the base ahead: position 6 for a runner from first, 5 for one from
    // second, the catcher for one from third.
    p.Tagger = p.Base == 1 ? 6 : p.Base == 2 ? 5 : kCatcher;
    const std::string_view tagger = game::FielderName(p.Tagger);
    // Exactly one line was added by either branch of the draw above, and this relay line takes its
    // place; the tag at the next base then follows it.
    game::ReplacePlayLine({cover, " throws to ", tagger});
    game::SetMarkerCode(game::CurrentPlayLine(), 101 + p.Base);
    game::AddPlayLine({tagger, " tags ", runner, " for the out"});
    return;
  }
  if (Draw(2) == 1) game::AddPlayLine({runner, " ", narration::Phrase(300), ".."});
  const int d = Draw(10);
  if (d == 1) {
    game::AddPlayLine({cover, " tags ", runner, " for the out!"});
  } else if (d <= 3) {
    game::AddPlayLine({runner, " ", narration::Phrase(295)});
  } else if (d <= 7) {
    g.Play.FielderNameText = cover;
    narration::DescribeTag();
    game::AddPlayLine({"out!"});
  } else if (d == 8) {
    game::AddPlayLine({"and ", runner, " is called out! "});
  } else if (d == 9) {
    game::AddPlayLine({"and ", runner, " is out! "});
  } else {
    game::AddPlayLine({"out!"});
  }
}

}  // namespace

void TellPickoff(Pickoff& p) {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  g.Play.RunnerNameText = game::RunnerName(p.Base);
  // A copy of its own, so the views handed to the steps below stay valid if one of them rewrites
  // the shared name.
  const game::FixedLine<15> runner = g.Play.RunnerNameText;
  TellThrowOver(p);
  if (PickoffThrowsPileUp()) TellManyThrows();
  p.Broke = RunnerBreaks(p, runner.View());
  TellCall(p, runner.View());
  const int line = game::CurrentPlayLine();
  game::SetExtraSound(line, 50);
  if (!g.PlayWithoutScreen) {
    game::SetCrowdReaction();
    if (c.FieldingSide == 2) game::SetCrowdVolume(line, 1);
  }
  if (Draw(3) == 1 && !p.Broke) game::AddPlayLine({runner.View(), " ", narration::Phrase(315)});
  const int coin = Draw(2);
  const int mark = Draw(2);
  const store::PlayerRecord* pitcher = game::PlayerAt(c.FieldingSide, c.CurrentPitcher);
  // The mark is 1 or 2, so the pitcher's hold rating must be at least 9 or 10.
  if (coin == 1 && pitcher != nullptr && pitcher->HoldRunners >= 8 + mark)
    game::AddPlayLine({game::PitcherName(), " ", narration::Phrase(317)});
}

}  // namespace zephra::engine
