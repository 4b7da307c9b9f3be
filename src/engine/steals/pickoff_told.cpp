#include <string_view>

#include "engine/credits/fielding_credits.h"
#include "engine/frame/play_cues.h"
#include "engine/frame/play_people.h"
#include "engine/game/play_lines.h"
#include "engine/outcome/matchup_players.h"
#include "engine/state.h"
#include "engine/steals/pickoff_play.h"
#include "engine/steals/steal_steps.h"
#include "gamescreen/crowd_reactions.h"
#include "narration/phrase_builders.h"
#include "store/random.h"

namespace zephra::engine {

namespace {

constexpr int kCatcher = 2;

int Draw(int n) { return store::RandomInt(n); }
bool ManualEntry() { return Game().Manual.ManualEntryOn; }

void TellThrowOver(const Pickoff& p) {
  const std::string_view w = BaseWord(p.Base);
  const int v = Draw(10);
  const std::string_view verb = v <= 3 ? " throws to " : v == 4 ? " throws quickly to " : " fires to ";
  const int d = Draw(10);
  if (d <= 2) {
    AddPlayLine({"quick throw to ", w});
  } else if (d == 3) {
    AddPlayLine({"quick move to ", w});
  } else {
    AddPlayLine({PitcherName(), verb, w});
  }
  MarkThrow(100 + p.Base, p.Base, p.Cover, p.Base);
}

bool RunnerBreaks(const Pickoff& p, std::string_view runner) {
  GameState& g = Game();
  const store::PlayerRecord* r = RunnerAt(p.Base);
  const int coin = Draw(3);
  const int quick = Draw(5);
  const bool breaks = (r != nullptr && r->BaseRun >= 5 + quick && coin == 1) || RunnerGoing(p.Base);
  if (!breaks || ManualEntry()) return false;
  const int d = Draw(10);
  AddPlayLine({runner, d <= 3 ? " is running!" : d == 4 ? " is going!" : " took off!"});
  const int line = CurrentPlayLine();
  SetPathPoint(line, p.Base, p.Base + 1);
  g.Play.Steal.RunnerTargetBase[p.Base] = p.Base + 1;
  SetMarkerCode(line, marker::kStandard);
  return true;
}

void TellCall(Pickoff& p, std::string_view runner) {
  GameState& g = Game();
  const std::string_view cover = FielderName(p.Cover);
  const bool call = Draw(3) == 1;
  if (call || p.Broke) {
    TellPickedOff(LineWrite::Add);
    const int line = CurrentPlayLine();
    SetMarkerCode(line, 100 + p.Base);
    SetEffectSound(line, 3);
    if (p.Broke) SetPathPoint(line, p.Base, p.Base + 1);
    if (Draw(10) <= 3) {
      AddPlayLine({cover, " tags ", runner, " for the out"});
    } else {
      AddPlayLine({"out!"});
    }
    if (!p.Broke) return;
    g.Scoring.AssistPosition = p.Cover;
    CreditAssist();
    p.Tagger = p.Base == 1 ? 6 : p.Base == 2 ? 5 : kCatcher;
    const std::string_view tagger = FielderName(p.Tagger);
    ReplacePlayLine({cover, " throws to ", tagger});
    SetMarkerCode(CurrentPlayLine(), 101 + p.Base);
    AddPlayLine({tagger, " tags ", runner, " for the out"});
    return;
  }
  if (Draw(2) == 1) AddPlayLine({runner, " ", Phrase(300), ".."});
  const int d = Draw(10);
  if (d == 1) {
    AddPlayLine({cover, " tags ", runner, " for the out!"});
  } else if (d <= 3) {
    AddPlayLine({runner, " ", Phrase(295)});
  } else if (d <= 7) {
    g.Play.FielderNameText = cover;
    narration::DescribeTag();
    AddPlayLine({"out!"});
  } else if (d == 8) {
    AddPlayLine({"and ", runner, " is called out! "});
  } else if (d == 9) {
    AddPlayLine({"and ", runner, " is out! "});
  } else {
    AddPlayLine({"out!"});
  }
}

}  // namespace

void TellPickoff(Pickoff& p) {
  GameState& g = Game();
  const GameCounts& c = g.Counts;
  g.Play.RunnerNameText = RunnerName(p.Base);
  const FixedLine<15> runner = g.Play.RunnerNameText;
  TellThrowOver(p);
  if (PickoffThrowsPileUp()) TellManyThrows();
  p.Broke = RunnerBreaks(p, runner.View());
  TellCall(p, runner.View());
  const int line = CurrentPlayLine();
  SetExtraSound(line, 50);
  if (!g.PlayWithoutScreen) {
    gamescreen::SetCrowdReaction();
    if (c.FieldingSide == 2) SetCrowdVolume(line, 1);
  }
  if (Draw(3) == 1 && !p.Broke) AddPlayLine({runner.View(), " ", Phrase(315)});
  const int coin = Draw(2);
  const int mark = Draw(2);
  const store::PlayerRecord* pitcher = PlayerAt(c.FieldingSide, c.CurrentPitcher);
  if (coin == 1 && pitcher != nullptr && pitcher->HoldRunners >= 8 + mark)
    AddPlayLine({PitcherName(), " ", Phrase(317)});
}

}  // namespace zephra::engine
