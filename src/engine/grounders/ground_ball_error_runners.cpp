#include <cstdlib>
#include <string_view>

#include "engine/credits/fielding_credits.h"
#include "engine/frame/play_cues.h"
#include "engine/frame/play_people.h"
#include "engine/frame/play_runners.h"
#include "engine/frame/scorebook_notation.h"
#include "engine/game/number_text.h"
#include "engine/game/play_lines.h"
#include "engine/game/scoresheet.h"
#include "engine/grounders/field_positions.h"
#include "engine/grounders/ground_ball_error_steps.h"
#include "engine/outcome/matchup_players.h"
#include "engine/state.h"
#include "gamescreen/crowd_reactions.h"
#include "store/random.h"

namespace zephra::engine {

namespace {

int R(int n) { return store::RandomInt(n); }

constexpr int kSafeCall = 40;
constexpr int kOutCall = 50;

bool StartedOn(int base) { return Occupied(Game().Counts.BaseSituation, base); }

void RunnerLine(const GroundErrorState& e, std::string_view name, std::string_view text) {
  if (e.RunnerLines) AddPlayLine({name, text});
}

// The run from third on a grounder the infield was drawn in for is
// unearned: a drawn-in fielder would have held him.
bool FielderDrawnIn(int fielder) {
  const CurrentPlay& play = Game().Play;
  switch (play.Calls.Infield) {
    case InfieldAlignment::In:
    case InfieldAlignment::InThird:
      return true;
    case InfieldAlignment::Corners:
      return fielder == kFirstBase || fielder == kThirdBase;
    default:
      return fielder == kPitcher;
  }
}

// The runner whose earned run the error cleared: the lead runner forced
// on a double-play ball or a bunt, else the batter.
int UnearnedBase() {
  const CurrentPlay& play = Game().Play;
  const BaseState bases = Game().Counts.BaseSituation;
  int base = play.GroundBall.WildThrowFlag || play.Throw.DoublePlayTried ? 2 : 1;
  if (bases == BaseState::FirstSecond) base = 3;
  if (play.Calls.BuntOn) {
    base = 1;
    if (bases == BaseState::First || bases == BaseState::FirstThird) base = 2;
    if (bases == BaseState::FirstSecond) base = 3;
  }
  return base;
}

void PlaceBatterOnFirst(int unearned) {
  GameState& g = Game();
  GameCounts& c = g.Counts;
  BatterReachesFirst();
  const bool secondUnearned = c.RunnerChargedPitcher[2] != 0 && c.RunnerResponsiblePitcher[2] == 0;
  if (secondUnearned || c.OutsAfterPlay > 2) c.RunnerResponsiblePitcher[1] = 0;
  c.RunnerResponsiblePitcher[unearned] = 0;
}

// The throw past first sends the batter on to second; the summary says who
// else moved.
void TellBatterOnToSecond(const GroundErrorState& e) {
  GameState& g = Game();
  FixedLine<120>& d = g.Scoring.PlayDescription;
  g.Scoring.PlayFinished = true;
  AdvanceRunnerFrom(1);
  NoteRunnerMove('B', '2');
  if (g.Counts.BaseSituation != BaseState::Empty) {
    AddPlayLine({"and everyone will move up a base"});
  } else {
    AddPlayLine({g.Play.BatterNameText.View(), " ends up at 2nd"});
  }
  d += ", to 2nd on throwing error ";
  g.Play.SecondBaseToldFlag = 1;
  if (StartedOn(1)) {
    d += ", ";
    d += e.Names[1];
    d += " to 3rd";
  }
  if (StartedOn(2)) {
    d += ", ";
    d += e.Names[2];
    d += " scores";
  }
  const int line = CurrentPlayLine();
  SetBallEnd(line, 2);
  SetPathPoint(line, 1, 3);
  SetPathPoint(line, 2, 4);
  SetMarkerCode(line, marker::kStandard);
}

void DropCellTail() {
  ScoresheetCell* cell = CurrentBatterCell();
  if (cell == nullptr) return;
  const std::string_view text = cell->View();
  *cell = text.substr(0, text.size() >= 3 ? text.size() - 3 : 0);
}

}  // namespace

bool MoveOnOneBaseError(GroundErrorState& e) {
  GameState& g = Game();
  GameCounts& c = g.Counts;
  const bool bunt = g.Play.Calls.BuntOn;
  const int gain = e.PastFirst ? 2 : 1;
  if (StartedOn(3)) {
    if (g.Play.Calls.Infield != InfieldAlignment::Normal && !bunt) ++c.RunnerMisplayBases[3];
    RunnerLine(e, e.Names[3], " scores");
    NoteRunnerMove('3', 'H');
    if (FielderDrawnIn(e.Fielder)) {
      c.RunnerResponsiblePitcher[3] = 0;
      c.RunnerMisplayBases[3] = 0;
    }
    if (ScoreAndKeepRunnerFrom(3)) return false;
  }
  if (StartedOn(2)) {
    RunnerLine(e, e.Names[2], " goes to 3rd");
    if (!bunt) c.RunnerMisplayBases[2] += gain;
    if (e.PastFirst) {
      NoteRunnerMove('2', 'h');
      if (ScoreAndKeepRunnerFrom(2)) return false;
    } else {
      NoteRunnerMove('2', '3');
      AdvanceRunnerFrom(2);
    }
  }
  if (StartedOn(1)) {
    RunnerLine(e, e.Names[1], " goes to 2nd");
    if (!bunt) c.RunnerMisplayBases[1] += gain;
    NoteRunnerMove('1', e.PastFirst ? '3' : '2');
    AdvanceRunnerFrom(1);
    if (e.PastFirst) AdvanceRunnerFrom(2);
  }
  const int unearned = UnearnedBase();
  g.Play.GroundBall.UnearnedRunnerBase = unearned;
  PlaceBatterOnFirst(unearned);
  if (e.PastFirst) {
    TellBatterOnToSecond(e);
    return true;
  }
  const std::string_view name = BatterName();
  AddPlayLine({name, e.RunnerLines ? " to first" : " is safe"});
  NoteRunnerMove('B', '1');
  return true;
}

bool MoveOnTwoBaseError(const GroundErrorState& e) {
  GameState& g = Game();
  GameCounts& c = g.Counts;
  const CurrentPlay& play = g.Play;
  const bool bunt = play.Calls.BuntOn;
  if (StartedOn(3)) {
    if (!(bunt && play.Calls.Infield == InfieldAlignment::Normal)) c.RunnerMisplayBases[3] += 2;
    AddPlayLine({e.Names[3], " scores"});
    NoteRunnerMove('3', 'H');
    // A fielder drawn in would have held him however far the ball got away.
    if (FielderDrawnIn(e.Fielder)) {
      c.RunnerResponsiblePitcher[3] = 0;
      c.RunnerMisplayBases[3] = 0;
    }
    if (ScoreAndKeepRunnerFrom(3)) return false;
  }
  if (bunt) g.Play.GroundBall.UnearnedRunnerBase = 1;
  // The batter's error base travels with him from first to second.
  BatterReachesFirst();
  c.RunnerResponsiblePitcher[1] = 0;
  ++c.RunnerMisplayBases[1];
  AdvanceRunnerFrom(1);
  const std::string_view first = BatterFirstName();
  const bool byFirstName = HumanBatting() && R(3) == 1 && !first.empty();
  const std::string_view name = byFirstName ? first : play.BatterNameText.View();
  const int k = R(10);
  const std::string_view text = k == 1   ? " to second"
                                : k == 2 ? " coasts into to second"
                                : k == 5 ? " will go to second"
                                : k == 6 ? " makes it all the way to second"
                                         : " gets all the way to second";
  AddPlayLine({name, text});
  const int line = CurrentPlayLine();
  SetBallEnd(line, 2);
  SetPathPoint(line, 1, 3);
  SetPathPoint(line, 2, 4);
  MarkStandardPlay(line);
  NoteRunnerMove('B', '2');
  if (!bunt) {
    for (int kept = 4; kept <= kLastRunnerPosition; ++kept) {
      if (c.RunnerOnBase[kept] != 0 && c.RunnerMisplayBases[kept] > 0) ++c.RunnerMisplayBases[kept];
    }
  }
  return true;
}

void BatterTriesForSecond(const GroundErrorState& e) {
  GameState& g = Game();
  CurrentPlay& play = g.Play;
  const GameCounts& c = g.Counts;
  const bool open = c.RunnerOnBase[2] == 0 && c.RunnerOnBase[3] == 0 && c.RunnerOnBase[1] == c.CurrentBatter;
  if (R(3) != 1 || play.Error != ErrorKind::Boot || BatterSpeed() < R(5) + 5 || !open) return;
  ReplacePlayLine({R(10) <= 2 ? "it's on the outfield grass" : "it's into the outfield"});
  const int a = R(10);
  const int b = R(7);
  const int cDraw = R(10);
  const std::string_view name = play.BatterNameText.View();
  if (a <= 7 || (cDraw <= 7 && BatterSpeed() <= b)) {
    const int k = R(10);
    AddPlayLine({name, k <= 2 ? " will hold" : k <= 4 ? " will stay put" : " will hold at first"});
    return;
  }
  AddPlayLine({name, R(10) <= 2 ? " is trying for second" : " is going for second"});
  const int tryLine = CurrentPlayLine();
  AddPlayLine({"the throw to second"});
  const int line = CurrentPlayLine();
  SetBallEnd(line, 2);
  SetPathPoint(line, 1, 3);
  SetPathPoint(line, 2, 4);
  SetPathPoint(line, 3, 4);
  SetMarkerCode(line, marker::kThrowToFirst + 1);
  SetThrowTarget(tryLine, kSecondBase, 2);
  DropCellTail();
  if (R(10) <= 2) {
    AddPlayLine({"out!"});
    SetExtraSound(CurrentPlayLine(), kOutCall);
    gamescreen::SetCrowdReaction();
    const int cover = e.Fielder == kFirstBase || e.Fielder == kSecondBase ? kShortstop : kSecondBase;
    play.RelayPosition = cover;
    RecordOutOnBase(1, cover, e.Fielder == cover ? 0 : e.Fielder);
    const char out[] = {static_cast<char>('0' + e.Fielder), static_cast<char>('0' + cover), ' '};
    AppendNotationAsIs(std::string_view(out, sizeof out));
    return;
  }
  AddPlayLine({"safe!"});
  SetExtraSound(CurrentPlayLine(), kSafeCall);
  gamescreen::SetCrowdReactionByTeam();
  AdvanceRunnerFrom(1);
  AppendNotationAsIs("B2 ");
}

void ChargeGroundBallError(const GroundErrorState& e) {
  GameState& g = Game();
  const GameCounts& c = g.Counts;
  const std::string_view name = FielderName(e.Fielder);
  AddPlayLine({name, " ", Phrase(318)});
  if (R(2) == 1) ReplacePlayLine({Phrase(401), " ", name});
  if (e.ErrorCount == 2) ReplacePlayLine({name, " will be charged with two errors on the play"});
  if (e.ErrorCount == 2 || (R(10) == 1 && FieldingValue(e.Fielder) <= R(4))) {
    if (R(10) <= 3) {
      AddPlayLine({"bad play there"});
    } else {
      AddPlayLine({"bad play there by ", name});
    }
  }
  for (int n = 1; n <= e.ErrorCount; ++n) CreditError(e.Fielder);
  const store::PlayerRecord* fielder = PlayerAt(c.FieldingSide, FielderSlot(e.Fielder));
  const int today = fielder != nullptr ? fielder->Fielding(e.Fielder, 3).E : 0;
  if (!g.PlayoffGame && today >= 3) {
    AddPlayLine({NumberText(today).View(), " errors on the day for ", name, "!"});
    if (today >= 4) g.Records.HighlightWorthy = true;
    if (c.FieldingSide == 2) SetCrowdSound(CurrentPlayLine(), sound::kBlowoutGroan);
  }
  const int difference = std::abs(c.TeamRuns[1] - c.TeamRuns[2]);
  if (c.FieldingSide == 1 && R(2) == 1 && difference <= R(3)) SetCrowdSound(CurrentPlayLine(), sound::kHomeCheer);
  const int line = CurrentPlayLine();
  if (g.Play.Cues.PlayMarkerCode[line] == 0) {
    SetBallEnd(line, 1);
    MarkStandardPlay(line);
  }
}

}  // namespace zephra::engine
