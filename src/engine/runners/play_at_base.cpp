#include "engine/runners/play_at_base.h"

#include <cctype>

#include "engine/frame/play_cues.h"
#include "engine/frame/play_people.h"
#include "engine/frame/play_runners.h"
#include "engine/frame/scorebook_notation.h"
#include "engine/game/play_lines.h"
#include "engine/outcome/matchup_players.h"
#include "engine/outs/line_out_steps.h"
#include "engine/review/replay_review.h"
#include "engine/runners/advance_frame.h"
#include "engine/state.h"
#include "gamescreen/crowd_reactions.h"
#include "narration/phrase_builders.h"
#include "narration/play_by_play.h"
#include "narration/play_commentary.h"
#include "store/league/league_tables.h"
#include "store/league/league_teams.h"
#include "store/league/team_numbers.h"
#include "store/random.h"
#include "store/setup/setup_state.h"
#include "store/sides.h"

namespace zephra::engine {

namespace {

using store::RandomInt;
using Call = PlayAtBaseCall;

void Show() {
  if (!Game().PlayWithoutScreen) narration::RefreshPlayByPlay();
}

bool Safe() { return Game().Play.RunnerSafe == std::string_view("Y"); }

// The runner going to the target base.
int RunnerBase() { return Game().Play.Advance.PlayAtBaseTarget - 1; }

std::string_view Runner() { return Game().Play.RunnerNameText.View(); }

// Rules A1..A11, each a later one overriding an earlier one.
Call ChooseKind() {
  const RunnerAdvancePlay& a = Game().Play.Advance;
  const int c = a.PlayAtBaseChance;
  const bool safe = Safe();
  Call kind = Call::Normal;
  if (c > RandomInt(20) + 80) kind = Call::Easy;
  if (!safe) {
    if (c < RandomInt(20) + 20 && OneIn(4)) kind = Call::Dead;
    if (c < RandomInt(20) && OneIn(2)) kind = Call::Dead;
  }
  if (RandomInt(10) + 25 <= c && c <= RandomInt(20) + 65 && OneIn(2)) kind = Call::Close;
  if (RandomInt(20) + 30 < c && c < RandomInt(20) + 50 && OneIn(2)) kind = Call::Close;
  if (safe && c < RandomInt(30) && OneIn(100)) kind = Call::Dead;
  if (!safe && kind == Call::Easy) kind = Call::Close;
  if (OneIn(4) && RandomInt(15) + 15 < c && c < RandomInt(30) + 60) kind = Call::Normal;
  if (!safe) {
    if (c < RandomInt(40) && OneIn(2)) kind = Call::Dead;
    if (c < RandomInt(20) && OneIn(2)) kind = Call::Dead;
  } else {
    if (c >= RandomInt(30) + 70) kind = Call::Easy;
    if (c >= RandomInt(50) + 30 && OneIn(10)) kind = Call::Easy;
    if (OneIn(1000)) kind = Call::Dead;
  }
  if (OneIn(20)) kind = Call::Close;
  if (a.AppealPlay && kind == Call::Dead) kind = Call::Close;
  if (kind != Call::Easy && kind != Call::Dead && RandomInt(20) < c && c < RandomInt(20) + 70 && OneIn(2)) {
    kind = Call::Close;
  }
  return kind;
}

bool RainOnTheField() {
  std::string_view text = TrimmedText(Game().Weather.Precipitation.View());
  constexpr std::string_view kNone = "NONE";
  if (text.size() != kNone.size()) return true;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (std::toupper(static_cast<unsigned char>(text[i])) != kNone[i]) return true;
  }
  return false;
}

void LeadIn(Call kind) {
  const GameState& g = Game();
  if (kind == Call::Close) {
    AddPlayLine({Phrase(114)});
    const int human = g.Records.HumanSide;
    if (OneIn(5) && (human == g.Counts.FieldingSide || human == 0)) narration::DescribeChanceToGetRunner();
    Show();
  }
  if (kind == Call::Dead) {
    if (RainOnTheField() && OneIn(100)) {
      const int v = RandomInt(10);
      AddPlayLine({Runner(), v <= 2 ? " tripped and fell!" : v == 3 ? " fell down!" : " slipped and fell!"});
    }
    AddPlayLine({Phrase(115)});
    Show();
  }
}

int ThrowerArm() {
  const store::PlayerRecord* thrower = FielderAt(Game().Play.FielderPosition);
  return thrower != nullptr ? thrower->OutfieldArm : 0;
}

// The bad throw's lines; false when the call follows at once.
bool TellBadThrow() {
  const GameState& g = Game();
  const bool finished = g.Scoring.PlayFinished;
  const std::string_view relay = FielderName(g.Play.RelayPosition);
  if (finished) {
    AddPlayLine({Phrase(173)});
  } else {
    AddPlayLine({Phrase(RandomInt(10) <= 3 ? 171 : 173)});
  }
  if (g.Play.RelayPosition == 2 && OneIn(2)) {
    ReplacePlayLine({Phrase(234)});
    if (!Safe()) return false;
  }
  Show();
  if (finished) {
    const int v = RandomInt(10);
    if (v <= 2) {
      AddPlayLine({"and it skips past ", relay});
    } else if (v == 3) {
      AddPlayLine({"and it's over the head of ", relay, "!"});
    } else if (v == 4) {
      AddPlayLine({"and it gets past ", relay});
    } else {
      AddPlayLine({"and it gets away from ", relay});
    }
    Show();
  }
  if (Safe() && !finished) {
    ReplacePlayLine({Phrase(171)});
    AddPlayLine({relay, " pulls it down"});
    Show();
  }
  return true;
}

void SlideAndTag() {
  GameState& g = Game();
  const GameCounts& c = g.Counts;
  RunnerAdvancePlay& a = g.Play.Advance;
  AddPlayLine({Runner(), " slides"});
  if (a.PlayAtBaseTarget == 4) {
    const int v = RandomInt(10);
    constexpr std::string_view kHome[] = {" dives for the plate", " dives for home", " slides home",
                                          " dives for home", " lowers his shoulder"};
    ReplacePlayLine({Runner(), v <= 5 ? kHome[v - 1] : " slides for the plate"});
    g.Play.SlidingRunnerSlot = c.RunnerOnBase[3];
    g.Play.SlideKind = 3;
  } else if (a.PlayAtBaseTarget == 3) {
    const int v = RandomInt(10);
    ReplacePlayLine({Runner(), v == 1 ? " dives for 3rd" : v == 2 ? " dives into 3rd" : " slides into 3rd"});
    g.Play.SlidingRunnerSlot = c.RunnerOnBase[2];
    g.Play.SlideKind = 2;
  }
  if (OneIn(10)) {
    if (OneIn(10)) {
      ReplacePlayLine({Runner(), " with a head first slide"});
    } else {
      ReplacePlayLine({Runner(), " ", Phrase(227)});
    }
  }
  Show();
  if (g.Play.RelayPosition == 2 && OneIn(3)) {
    const bool safe = Safe();
    const bool blocks = (!safe && FieldingValue(2) < RandomInt(10)) ||
                        (safe && OneIn(20) && FieldingValue(2) < RandomInt(10));
    const int lead = g.Play.DecisionBase;
    if (blocks && !(a.SafeChance[lead >= 1 && lead <= 3 ? lead : 3] > RandomInt(30) + 70) && lead == 3) {
      a.CatcherBlocked = true;
      a.ThrowBehindAllowed = 0;
      AddPlayLine({CatcherName(), " ", Phrase(235)});
      Show();
    }
  }
  g.Play.FielderNameText = FielderName(g.Play.RelayPosition);
  narration::DescribeTag();
  Show();
}

// Colour before the call; true when the runner missed the base.
bool BeforeTheCall(Call kind) {
  RunnerAdvancePlay& a = Game().Play.Advance;
  const bool normalOrClose = kind == Call::Normal || kind == Call::Close;
  if (normalOrClose && OneIn(20)) {
    a.ThrowBehindAllowed = 0;
    AddPlayLine({Phrase(233)});
    Show();
  }
  if (kind == Call::Close && OneIn(3)) {
    const int v = RandomInt(10);
    AddPlayLine({v == 1 ? "he's.." : v == 2 ? ".." : "he is.."});
    Show();
  }
  bool missed = false;
  if (kind != Call::Easy && kind != Call::Dead && OneIn(1000)) {
    missed = !Safe() || OneIn(3);
    if (missed) {
      AddPlayLine({Runner(), a.ThrowTargetBase == 4 ? " missed the plate!" : " missed the bag!"});
      Show();
    }
  }
  if (!missed && normalOrClose) DescribeRunnerOffBag();
  return missed;
}

void UmpireRemark(std::string_view last) {
  const int v = RandomInt(10);
  constexpr std::string_view kRemarks[] = {"questionable call there", "I'm not sure about the call",
                                           "I don't like that call"};
  AddPlayLine({v <= 3 ? kRemarks[v - 1] : last});
  Show();
}

void CallSafe(Call kind, bool missed) {
  GameState& g = Game();
  RunnerAdvancePlay& a = g.Play.Advance;
  AddPlayLine({"safe!"});
  SetExtraSound(CurrentPlayLine(), 40);
  if (!g.PlayWithoutScreen) gamescreen::SetCrowdReactionByTeam();
  if (kind == Call::Close && OneIn(7)) ReplacePlayLine({"safe on a close play!"});
  if (missed) {
    if (RandomInt(10) <= 2) {
      ReplacePlayLine({"he dives back"});
      Show();
      AddPlayLine({"and he's safe!"});
    } else {
      ReplacePlayLine({"but he's safe!"});
    }
  }
  if (HumanFields() && kind == Call::Close && OneIn(3) && !a.NoPlayRemarkMade) {
    Show();
    UmpireRemark("he looked out from up here");
  }
  if (kind == Call::Easy) {
    if (a.PlayAtBaseTarget == 4) {
      const int v = RandomInt(10);
      ReplacePlayLine({Runner(), v == 1 ? " scores standing" : v == 2 ? " is in standing" : " scores easily"});
      Show();
      NoteRunnerMove('3', 'H');
    } else if (a.PlayAtBaseTarget == 3) {
      ReplacePlayLine({Runner(), OneIn(10) ? " is in at 3rd" : " is in easily at 3rd"});
      NoteRunnerMove('2', '3');
      Show();
    }
    return;
  }
  if (a.ThrowTargetBase == 3 && (kind == Call::Dead || OneIn(20) || a.CatcherBlocked)) {
    const int v = RandomInt(10);
    AddPlayLine({Runner(), v == 1   ? " got a piece of the plate"
                           : v == 2 ? " got the plate"
                           : v == 3 ? " caught the plate"
                                    : " got a hand in"});
    if (HumanBats()) ExtendPlayLine({"!"});
    Show();
  }
}

void CallOut(Call kind, bool missed) {
  GameState& g = Game();
  const GameCounts& c = g.Counts;
  const RunnerAdvancePlay& a = g.Play.Advance;
  AddPlayLine({"out!"});
  if (!g.PlayWithoutScreen) gamescreen::SetCrowdReaction();
  SetExtraSound(CurrentPlayLine(), 50);
  if (kind == Call::Close && OneIn(7)) ReplacePlayLine({"he's out on a close play!"});
  if (a.AppealPlay) ReplacePlayLine({"safe"});
  if (missed && !a.AppealPlay && OneIn(3)) {
    ReplacePlayLine({"he dives back"});
    AddPlayLine({"and he's out!"});
  }
  Show();
  if (HumanBats() && kind == Call::Close && !a.AppealPlay && OneIn(3)) UmpireRemark("he looked safe from up here");
  if (a.BadThrowAtBase && !a.AppealPlay) {
    const std::string_view relay = FielderName(g.Play.RelayPosition);
    if (RandomInt(10) <= 3) {
      AddPlayLine({relay, " with a nice play"});
    } else {
      AddPlayLine({"nice play by ", relay});
    }
    if (HumanFields()) ExtendPlayLine({"!"});
    Show();
  }
  // The out is counted after the play is told: this one is the third.
  if (c.Outs >= 2 && c.BattingSide == 2 && c.Inning >= c.ScheduledInnings && c.TeamRuns[1] > c.TeamRuns[2]) {
    AddPlayLine({"and that will end it!"});
    Show();
  }
}

void FlashSpeed(Call kind) {
  const RunnerAdvancePlay& a = Game().Play.Advance;
  if (!Safe() || a.BadThrowAtBase || kind != Call::Close || a.AppealPlay || !OneIn(3)) return;
  const store::PlayerRecord* runner = RunnerBase() >= 1 && RunnerBase() <= 3 ? RunnerAt(RunnerBase()) : nullptr;
  if (runner == nullptr || runner->BaseRun < RandomInt(2) + 8) return;
  const int v = RandomInt(10);
  if (v <= 2) {
    AddPlayLine({Runner(), " flashes his speed!"});
  } else if (v <= 4) {
    AddPlayLine({"great speed from ", Runner(), "!"});
  } else {
    AddPlayLine({"great hustle by ", Runner(), "!"});
  }
  Show();
}

std::string_view FieldingCity() {
  const int team = store::Sides().SideTeam[Game().Counts.FieldingSide];
  return store::IsTeamNumber(team) ? TrimmedText(store::Teams(team).City.Raw()) : std::string_view();
}

void MarkerAndAppeal() {
  GameState& g = Game();
  const RunnerAdvancePlay& a = g.Play.Advance;
  const bool shownSafe = Safe() != a.AppealPlay;
  g.Play.BallMarkerCaption = std::string_view(shownSafe ? "SAFE" : "OUT");
  if (g.Play.Result == ResultCode::Foul) g.Play.BallMarkerCaption = std::string_view("FOUL");
  if (!a.AppealPlay) return;
  AddPlayLine({FieldingCity(), " is appealing"});
  Show();
  AddPlayLine({"they're saying ", Runner(), " left early"});
  Show();
  AddPlayLine({PitcherName(), " throws to third"});
  Show();
  AddPlayLine({Safe() ? "he's safe" : "and he's out!"});
  Show();
}

bool Reviewable(ResultCode code) {
  return code == ResultCode::FlyOut || code == ResultCode::Single || code == ResultCode::Double ||
         code == ResultCode::Triple;
}

void MarkForReview(Call kind) {
  GameState& g = Game();
  PlayValues& play = g.Play;
  const RunnerAdvancePlay& a = play.Advance;
  if (a.AppealPlay || !play.ReviewPlayCode.Empty() || store::League().LeagueRules.AllowReplayReviews != 1 ||
      kind != Call::Close || !OneIn(3) || !Reviewable(play.ChanceResult)) {
    return;
  }
  const bool safe = Safe();
  play.ReviewPlayCode = std::string_view(safe ? "BASEPLAY-SAFE-" : "BASEPLAY-OUT-");
  const char digit[] = {static_cast<char>('0' + a.ThrowTargetBase % 10)};
  play.ReviewPlayCode += std::string_view(digit, 1);
  play.ReviewPlayerSlot = safe ? g.Counts.FieldingSide : g.Counts.BattingSide;
  if (play.ReviewPlayerSlot != 0) {
    DecideReplayChallenge();
    if (play.ReviewOffered) OfferReplayChallenge();
  }
  play.ReviewPlayCode.Clear();
  play.ReviewPlayerSlot = 0;
}

}  // namespace

void ResolvePlayAtBase() {
  GameState& g = Game();
  RunnerAdvancePlay& a = g.Play.Advance;
  g.Play.RunnerNameText = RunnerName(RunnerBase());
  const Call kind = ChooseKind();
  g.Play.BaseCall = kind;
  LeadIn(kind);
  a.BadThrowAtBase = false;
  if (!Safe() && OneIn(100) && ThrowerArm() < RandomInt(10)) a.BadThrowAtBase = true;
  if (g.Scoring.PlayFinished) a.BadThrowAtBase = true;
  if (kind == Call::Dead) a.BadThrowAtBase = false;
  bool missed = false;
  if (!a.BadThrowAtBase || TellBadThrow()) {
    if (g.Scoring.PlayFinished) {
      LogPlayDescription();
      AddPlayLine({Runner(), RandomInt(10) <= 2 ? " is safe" : " will be safe"});
      Show();
      return;
    }
    if (kind != Call::Easy) SlideAndTag();
    missed = BeforeTheCall(kind);
    if (Safe()) CallSafe(kind, missed);
  }
  if (!Safe()) CallOut(kind, missed);
  FlashSpeed(kind);
  MarkerAndAppeal();
  MarkForReview(kind);
  if (store::Setup().InningRecapOn != 0 && g.Counts.Outs > 1 && !Safe() && !a.PostPlayCommentsDone) {
    narration::ColorPostPlayComments();
    a.PostPlayCommentsDone = true;
  }
}

void DescribeRunnerOffBag() {
  const GameState& g = Game();
  const RunnerAdvancePlay& a = g.Play.Advance;
  if (!OneIn(30)) return;
  const ResultCode code = g.Play.Result;
  const bool hit = code == ResultCode::Single || code == ResultCode::Double || code == ResultCode::Triple;
  const int x = hit ? 75 : 25;
  if (Safe() && RandomInt(100) <= x) return;
  if (Safe() && RandomInt(100) <= 50) {
    AddPlayLine({"safe!"});
    Show();
  }
  std::string_view place = OneIn(3) ? "the base" : "the bag";
  const bool outAtHome = (code == ResultCode::FlyOut || code == ResultCode::GroundBall) && a.PlayAtBaseTarget == 4;
  if (code == ResultCode::Triple || outAtHome) place = "the plate";
  const int v = RandomInt(10);
  const bool slidPast = v >= 3 || a.PlayAtBaseTarget == 4 || a.ThrowTargetBase == 4;
  if (slidPast) {
    AddPlayLine({Runner(), " slid past ", place, "!"});
  } else {
    AddPlayLine({Runner(), v == 1 ? " is off " : " bounced off ", place, "!"});
  }
  Show();
  if (!Safe() && RandomInt(100) <= 75) return;
  AddPlayLine({"dives back.."});
  Show();
}

void ThrowIntoStands() {
  GameState& g = Game();
  const GameCounts& c = g.Counts;
  const int p = g.Play.FielderPosition;
  ChargeFieldingError();
  const std::string_view fielder = g.Play.FielderNameText.View();
  AddPlayLine({fielder, " threw it into the stands!"});
  Show();
  int runners = 0;
  for (int base = 1; base <= 3; ++base) runners += c.RunnerOnBase[base] != 0 ? 1 : 0;
  if (runners >= 2) {
    AddPlayLine({"everybody gets a base"});
    Show();
  }
  const char error[] = {',', 'E', static_cast<char>('0' + p), ' '};
  AppendNotation(std::string_view(error, sizeof error));
  if (c.RunnerOnBase[3] != 0) {
    AddPlayLine({RunnerName(3), " scores"});
    NoteRunnerMove('3', 'H');
    Show();
    if (ScoreRunnerFrom(3)) return;
  }
  if (c.RunnerOnBase[2] != 0) {
    AddPlayLine({RunnerName(2), " to third"});
    NoteRunnerMove('2', '3');
    Show();
    AdvanceRunnerFrom(2);
  }
  if (c.RunnerOnBase[1] != 0) {
    AddPlayLine({RunnerName(1), " to second"});
    NoteRunnerMove('1', '2');
    Show();
    AdvanceRunnerFrom(1);
  }
  AddPlayLine({fielder, " lost track of the outs!"});
  Show();
  if (c.FieldingSide == 2) SetCrowdSound(CurrentPlayLine(), sound::kBlowoutGroan);
}

}  // namespace zephra::engine
