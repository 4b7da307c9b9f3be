#include <array>
#include <string_view>

#include "engine/credits/at_bat_credits.h"
#include "engine/credits/fielding_credits.h"
#include "engine/frame/play_cues.h"
#include "engine/frame/play_people.h"
#include "engine/frame/play_runners.h"
#include "engine/frame/scorebook_notation.h"
#include "engine/game/play_lines.h"
#include "engine/grounders/field_positions.h"
#include "engine/grounders/grounder_resolvers.h"
#include "engine/grounders/grounder_steps.h"
#include "engine/runs/runner_positions.h"
#include "engine/state.h"
#include "gamescreen/crowd_reactions.h"
#include "gamescreen/marker_spots.h"
#include "narration/play_commentary.h"
#include "store/random.h"

namespace zephra::engine {

namespace {

constexpr int kSafeCall = 40;
constexpr int kOutCall = 50;
constexpr int kThrowToFirstMarker = 101;
constexpr int kBatterSafeMarker = 199;

constexpr std::array<std::string_view, 7> kPlaces = {
    "", "to the pitcher", "to the catcher", "to first", "to second", "to third", "to short"};

char Digit(int position) { return static_cast<char>('0' + position); }

void AddToDescription(std::string_view name, std::string_view what) {
  PlayScoring& s = Game().Scoring;
  s.PlayDescription += ", ";
  s.PlayDescription += name;
  s.PlayDescription += what;
}

int ChooseFielder() {
  const GameCounts& c = Game().Counts;
  int fielder = kThirdBase;
  if (c.BaseSituation == BaseState::Second) {
    const int k = store::RandomInt(10);
    fielder = k == 1 ? kSecondBase : k <= 5 ? kShortstop : kThirdBase;
  } else if (store::RandomInt(3) == 1) {
    fielder = kShortstop;
  }
  // The draw that once sent the rundown to second with runners on second
  // and third is kept so every later draw comes as it did.
  if (c.BaseSituation == BaseState::SecondThird) store::RandomInt(5);
  if (store::RandomInt(20) == 1) fielder = store::RandomInt(3) + 3;
  if (store::RandomInt(3) == 1) fielder = kPitcher;
  return fielder;
}

void TellTheGrounder() {
  GameState& g = Game();
  CurrentPlay& play = g.Play;
  play.HitLocation = play.FielderPosition;
  const char cell[] = {'G', Digit(play.FielderPosition), ' '};
  AppendNotationAsIs(std::string_view(cell, sizeof cell));
  play.HitDepth = BallDepth::Long;
  if (store::RandomInt(3) == 1) play.HitDepth = BallDepth::LongPlus;
  if (store::RandomInt(10) == 1) play.HitDepth = BallDepth::Medium;
  narration::DescribeGrounderStart();
  play.ScratchText = kPlaces[static_cast<std::size_t>(play.FielderPosition)];
  g.Scoring.PlayDescription = play.PlayBatterName.View();
  g.Scoring.PlayDescription += " grounded ";
  g.Scoring.PlayDescription += play.ScratchText.View();
}

void TellCaughtOff() {
  CurrentPlay& play = Game().Play;
  const int base = play.GroundBall.RundownBase;
  play.RunnerNameText = RunnerName(base);
  const std::string_view name = play.RunnerNameText.View();
  const std::string_view word = base == 2 ? "2nd" : "3rd";
  switch (store::RandomInt(10)) {
    case 1: AddPlayLine({"they've got ", name, " caught off ", word, "!"}); break;
    case 2: AddPlayLine({name, " is caught off ", word, "!"}); break;
    case 3: AddPlayLine({"they have ", name, " in a rundown!"}); break;
    default: AddPlayLine({"they've got ", name, " in a rundown!"}); break;
  }
}

// The runner gets back to his base: one time in `backOneIn`, or a fast
// runner one time in five.
bool RunnerGetsBack(int base, int backOneIn) {
  const bool back = store::RandomInt(backOneIn) == 1;
  const bool quick = store::RandomInt(5) == 1;
  const bool fast = RunnerSpeed(base) >= store::RandomInt(5) + 5;
  return back || (quick && fast);
}

void TellTheChase(int chaser, int receiver, int marker) {
  CurrentPlay& play = Game().Play;
  const std::string_view name = FielderName(chaser);
  if (store::RandomInt(3) == 1) AddPlayLine({name, " is chasing ", play.RunnerNameText.View()});
  AddPlayLine({name, " throws to ", FielderName(receiver)});
  SetMarkerCode(CurrentPlayLine(), marker);
  play.RelayPosition = receiver;
  play.GroundBall.RundownChaserPosition = chaser;
}

void RundownOut(int base, int tagger, int assist) {
  GameState& g = Game();
  ++g.Counts.Outs;
  ++g.Counts.OutsAfterPlay;
  CrowdAfterOut();
  AddToDescription(g.Play.RunnerNameText.View(), " out in rundown");
  CreditPitcherOut();
  g.Scoring.PutoutPosition = tagger;
  CreditPutout();
  g.Scoring.AssistPosition = assist;
  CreditAssist();
  g.Counts.CurrentRunnerBase = base;
  ClearBase();
}

// The unassisted tag may be followed by the throw to first for two.
void ThrowToFirstAfterTag(int fielder) {
  GameState& g = Game();
  GameCounts& c = g.Counts;
  AddPlayLine({"he throws to first"});
  SetMarkerCode(CurrentPlayLine(), kThrowToFirstMarker);
  if (store::RandomInt(2) != 1) {
    AddPlayLine({"safe"});
    gamescreen::SetCrowdReactionByTeam();
    SetExtraSound(CurrentPlayLine(), kSafeCall);
    BatterReachesFirst();
    return;
  }
  if (store::RandomInt(5) == 1) {
    AddPlayLine({Phrase(138)});
    SetExtraSound(CurrentPlayLine(), kOutCall);
  }
  AddPlayLine({Phrase(139)});
  ++c.Outs;
  ++c.OutsAfterPlay;
  gamescreen::SetCrowdReaction();
  AddToDescription(g.Play.BatterNameText.View(), " out at 1st");
  const char cell[] = {Digit(fielder), '3', '/', 'd', 'p', ' '};
  AppendNotation(std::string_view(cell, sizeof cell));
  CreditPitcherOut();
  g.Scoring.AssistPosition = fielder;
  CreditAssist();
  CreditDoublePlay(fielder);
  g.Scoring.PutoutPosition = kFirstBase;
  CreditPutout();
  CreditDoublePlay(kFirstBase);
  ++c.TeamDoublePlays[c.FieldingSide];
}

void UnassistedTag(int fielder) {
  GameState& g = Game();
  const std::string_view name = g.Play.RunnerNameText.View();
  AppendNotation("u ");
  AddToDescription(name, " tagged out");
  ++g.Counts.Outs;
  ++g.Counts.OutsAfterPlay;
  if (store::RandomInt(10) == 1) {
    ReplacePlayLine({"they've got ", name, " caught off 2nd!"});
  } else {
    ReplacePlayLine({name, " is caught off 2nd!"});
  }
  AddPlayLine({FielderName(fielder), " tags him"});
  CrowdAfterOut();
  CreditPitcherOut();
  g.Scoring.PutoutPosition = fielder;
  CreditPutout();
  g.Counts.CurrentRunnerBase = 2;
  ClearBase();
  SetMarkerCode(CurrentPlayLine(), fielder * 10 + 302);
  if (store::RandomInt(2) == 1) {
    PlaceBatterSafeAtFirst();
    return;
  }
  ThrowToFirstAfterTag(fielder);
}

// A spot of the park picture part of the way from one spot to another.
struct Point {
  int Left;
  int Top;
};

Point Toward(int from, int to, double share) {
  const gamescreen::MarkerSpotTable& spots = gamescreen::MarkerSpots();
  const auto mix = [share](int a, int b) { return static_cast<int>(a * (1 - share) + b * share); };
  return {mix(spots.MarkerSpotLeft[from], spots.MarkerSpotLeft[to]),
          mix(spots.MarkerSpotTop[from], spots.MarkerSpotTop[to])};
}

}  // namespace

void ResolveRundown() {
  GameState& g = Game();
  CurrentPlay& play = g.Play;
  const BaseState bases = g.Counts.BaseSituation;
  CreditAtBat();
  play.GroundBall.RundownBase = bases == BaseState::Second ? 2 : 3;
  play.FielderPosition = ChooseFielder();
  TellTheGrounder();
  TellCaughtOff();
  if (bases == BaseState::Second) {
    RundownAtSecond();
  } else {
    RundownAtThird();
  }
}

void RundownAtSecond() {
  CurrentPlay& play = Game().Play;
  const int chaser = play.FielderPosition;
  const bool tagged = store::RandomInt(2) == 1;
  if ((chaser == kShortstop || chaser == kThirdBase) && tagged) {
    UnassistedTag(chaser);
    return;
  }
  const int receiver = chaser == kSecondBase ? kShortstop : kSecondBase;
  TellTheChase(chaser, receiver, receiver + 400);
  const int before = CurrentPlayLine() - 1;
  if (before >= 1 && play.Cues.PlayMarkerCode[before] == 0) {
    SetMarkerCode(before, receiver + 90);
    SetThrowTarget(before, receiver, 2);
    SetThrowTarget(before, chaser == kThirdBase ? kShortstop : kThirdBase, 3);
  }
  const bool back = RunnerGetsBack(2, 10);
  play.RunnerSafe = std::string_view(back ? "Y" : "N");
  const std::string_view name = play.RunnerNameText.View();
  if (back) {
    AddPlayLine({name, " is safe at 2nd!"});
    NoteRunnerMove('2', '2');
    AddToDescription(name, " safe in rundown");
    SetMarkerCode(CurrentPlayLine(), receiver * 10 + 302);
  } else {
    AddPlayLine({FielderName(receiver), " ", Phrase(232)});
    SetMarkerCode(CurrentPlayLine(), receiver * 10 + 302);
    AddPlayLine({name, " is out"});
    const char cell[] = {Digit(chaser), Digit(receiver), 'u', ' '};
    AppendNotation(std::string_view(cell, sizeof cell));
    RundownOut(2, receiver, chaser);
  }
  PlaceBatterSafeAtFirst();
}

void RundownAtThird() {
  CurrentPlay& play = Game().Play;
  play.RunnerNameText = RunnerName(3);
  const int chaser = play.FielderPosition;
  const Point path = Toward(3, 4, 0.3);
  const int current = CurrentPlayLine();
  play.Cues.PlayPathLeft(current, 3) = path.Left;
  play.Cues.PlayPathTop(current, 3) = path.Top;
  TellTheChase(chaser, kCatcher, 402);
  AppendNotation("2 ");
  const int before = CurrentPlayLine() - 1;
  if (before >= 1 && play.Cues.PlayMarkerCode[before] == 0) {
    SetMarkerCode(before, 92);
    const Point target = Toward(3, 4, 0.5);
    play.Cues.PlayThrowLeft(before, kCatcher) = target.Left;
    play.Cues.PlayThrowTop(before, kCatcher) = target.Top;
  }
  const bool back = RunnerGetsBack(3, 20);
  play.RunnerSafe = std::string_view(back ? "Y" : "N");
  const std::string_view name = play.RunnerNameText.View();
  if (back) {
    AddPlayLine({name, " is safe at 3rd!"});
    AddToDescription(name, " safe in rundown");
    NoteRunnerMove('3', '3');
    SetMarkerCode(CurrentPlayLine(), 323);
  } else {
    AppendNotation("2u ");
    AddPlayLine({FielderName(kCatcher), " ", Phrase(232)});
    SetMarkerCode(CurrentPlayLine(), 323);
    AddPlayLine({name, " is out"});
    RundownOut(3, kCatcher, chaser);
  }
  PlaceBatterSafeAtFirst();
}

void PlaceBatterSafeAtFirst() {
  AddPlayLine({Game().Play.BatterNameText.View(), " is safe at first"});
  BatterReachesFirst();
  NoteRunnerMove('B', '1');
  const int line = CurrentPlayLine();
  SetBallEnd(line, 1);
  SetMarkerCode(line, kBatterSafeMarker);
}

}  // namespace zephra::engine
