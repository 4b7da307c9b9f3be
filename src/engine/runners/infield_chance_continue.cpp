/*
 * Settles a ground ball that an infielder can turn into an out only by a risky play.
 * ContinueInfieldChance works out the chance, asks the defence or the computer, and makes one
 * draw: an out goes through GroundOut to the usual ground ball code, anything else is an infield
 * single. If the play was tried and failed, the throw may also go wild, which gives the batter
 * second and the runners from first and second an extra base. Runners move before the batter takes
 * his base, and SettleBases closes the single unless a run has ended the game.
 */
#include <algorithm>
#include <string_view>

#include "engine/credits/fielding_credits.h"
#include "engine/frame/play_runners.h"
#include "engine/frame/scorebook_notation.h"
#include "engine/hits/credit_hit.h"
#include "engine/hits/single_steps.h"
#include "engine/outs/infield_chance_places.h"
#include "engine/outs/out_resolvers.h"
#include "engine/runners/advance_frame.h"
#include "engine/runners/runner_advance.h"
#include "engine/runners/single_steps.h"
#include "game/helpers/matchup_players.h"
#include "game/helpers/play_cue_marks.h"
#include "game/helpers/play_people.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "narration/phrases/phrase_draw.h"
#include "narration/play_commentary.h"
#include "store/basics/numbers.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

using store::RandomInt;

constexpr int kFirstBase = 3;

// Gives 0 for a position outside 1 to 9 or one with nobody in it, so callers need no check of
// their own.
int Range() {
  const int p = game::Game().Play.FielderPosition;
  const store::PlayerRecord* fielder = p >= 1 && p <= 9 ? game::FielderAt(p) : nullptr;
  return fielder != nullptr ? fielder->Range[p] : 0;
}

int RiskyPlayChance() {
  // The whole expression is rounded: at an exact half the odd 15 decides
  // the even neighbour.
  int c = static_cast<int>(store::RoundHalfEven(15 - store::NextRandom() * 3 * (Range() - 6)));
  const int v = RandomInt(10);
  const int n = v == 1 ? 20 : v <= 6 ? 10 : 5;
  // Taking one draw from another of the same size centres the swing on zero and makes small swings
  // likelier than large ones.
  c += RandomInt(n) - RandomInt(n);
  c = std::clamp(c, 5, 35);
  // This last swing comes after the clamp, so the chance can end a little outside 5 to 35: 35 with
  // a swing of +4 gives 39.
  return c + RandomInt(5) - RandomInt(5);
}

int OccupiedBases() {
  const game::GameCounts& c = game::Game().Counts;
  int count = 0;
  for (int base = 1; base <= 3; ++base) count += c.RunnerOnBase[base] != 0 ? 1 : 0;
  return count;
}

// The rules run in order and a later one overrides an earlier one. Only loaded bases can lead to a
// try; a late lead, or a good lead with a poor chance, calls it off again. In a game of nine
// innings the rule on a late lead starts in the 7th, and from the 9th on loaded bases force the
// try whatever the score.
bool ComputerTriesRiskyPlay() {
  const game::GameCounts& c = game::Game().Counts;
  const int chance = game::Game().Play.Advance.OutChance;
  const bool loaded = OccupiedBases() == 3;
  bool tries = false;
  if (loaded && (RandomInt(2) == 1 || chance > RandomInt(20))) tries = true;
  if (c.Inning >= c.ScheduledInnings - 2 && FieldingLead() > RandomInt(2)) tries = false;
  if (OccupiedBases() >= 2 && FieldingLead() > 1 + RandomInt(3) && chance < 20 + RandomInt(10)) tries = false;
  if (loaded && c.Inning >= c.ScheduledInnings) tries = true;
  return tries;
}

// The out: the ground ball as it plays, its lines shown one by one, and
// the runner on third left to the grounder's own phase.
void GroundOut() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  const int before = play.PlayLineCount;
  ResolveGroundBall();
  const int after = play.PlayLineCount;
  for (int line = before + 1; line <= after && !g.PlayWithoutScreen; ++line) {
    // Winding the count back to each new line makes ShowPhaseLines treat it as the latest: with 4
    // lines before and 6 after, it shows 5 and then 6.
    play.PlayLineCount = line;
    ShowPhaseLines();
  }
  play.PlayLineCount = after;
  // Without a screen the ground ball ran the phase itself; otherwise it
  // waits, and runs here inside this call.
  const bool pending = play.Continuation == game::ContinuationCode::GroundBallContinue;
  play.Continuation = game::ContinuationCode::None;
  // With two or more out after the ground ball the waiting phase is dropped, not run.
  if (pending && g.Counts.Outs <= 1) {
    play.Continuation = game::ContinuationCode::GroundBallContinue;
    ContinueGroundBall();
  }
}

// Draws everybody moving up one base, with 4 for home and the batter ending at first. It does not
// look at which bases are occupied.
void PathToFirst(int line) {
  game::SetBallEnd(line, 1);
  game::SetPathPoint(line, 3, 4);
  game::SetPathPoint(line, 2, 3);
  game::SetPathPoint(line, 1, 2);
}

void NoPlay() {
  const game::CurrentPlay& play = game::Game().Play;
  game::AddPlayLine({play.FielderNameText.View(), RandomInt(10) == 1 ? " won't make a play" : " won't make a throw"});
  ShowPhaseLines();
  const int line = game::CurrentPlayLine();
  PathToFirst(line);
  game::SetMarkerCode(line, game::marker::kStandard);
}

// The throw to first that does not get the batter; true when it went wild.
bool ThrowNotInTime() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  play.RelayPosition = kFirstBase;
  play.FielderCoversBase = false;
  if (play.FielderPosition == kFirstBase) {
    // A first baseman who fielded the ball cannot throw to himself, so the pitcher (1) takes the
    // throw.
    play.RelayPosition = 1;
    play.FielderCoversBase = true;
  }
  const int v = RandomInt(10);
  if (v == 1) {
    game::AddPlayLine({"fires to first"});
  } else if (v <= 3) {
    game::AddPlayLine({"throws to first"});
  } else if (v <= 5) {
    game::AddPlayLine({"the throw to first"});
  } else if (v == 6) {
    game::AddPlayLine({"to first"});
  } else {
    std::string_view phrase = narration::Phrase(157);
    // Half the time the opening "he " is cut, three characters with its space. The min keeps a
    // phrase of two letters from being cut past its end.
    if (phrase.starts_with("he") && RandomInt(2) == 1) phrase.remove_prefix(std::min<std::size_t>(3, phrase.size()));
    game::AddPlayLine({phrase});
  }
  if (play.RelayPosition == kFirstBase && RandomInt(4) == 1) game::ReplacePlayLine({"to ", game::FielderName(kFirstBase), " at first"});
  ShowPhaseLines();
  int line = game::CurrentPlayLine();
  game::SetMarkerCode(line, game::marker::kThrowToFirst);
  PathToFirst(line);
  // One throw in ten is wild outright. Otherwise one in five gets a second test that a short range
  // fails more often: a range of 3 goes wild on draws of 3 to 9, a range of 9 only on a 9.
  const bool wild = RandomInt(10) == 1 || (RandomInt(5) == 1 && Range() <= RandomInt(9));
  g.Scoring.PlayFinished = wild;
  game::AddPlayLine({"safe!"});
  if (wild) {
    const int w = RandomInt(10);
    game::ReplacePlayLine({w <= 3   ? "the throw is wide of first!"
                     : w <= 5 ? "wild throw!"
                     : w <= 7 ? "the throw is in the dirt!"
                              : "bad throw!"});
  }
  // The call has a line of its own, so the number must be read again; the old one still points at
  // the throw.
  line = game::CurrentPlayLine();
  game::SetMarkerCode(line, game::marker::kThrowToFirst);
  ShowPhaseLines();
  return wild;
}

// The runners move up; false when a run ended the game.
bool RunnersMove(bool wild) {
  // The lead runner moves first, so each man finds the base ahead of him empty. When a run ends
  // the game the remaining runners stay where they are.
  const game::GameCounts& c = game::Game().Counts;
  if (c.RunnerOnBase[3] != 0) {
    game::AddPlayLine({game::RunnerName(3), " ", narration::Phrase(400)});
    ShowPhaseLines();
    AppendNotation(",3H ");
    if (ScoreRunnerFrom(3)) return false;
  }
  if (c.RunnerOnBase[2] != 0) {
    const game::PlayerNameText name = game::RunnerName(2);
    if (wild) {
      game::AddPlayLine({name.View(), " ", narration::Phrase(400)});
      AppendNotation(",2H ");
      if (ScoreRunnerFrom(2)) return false;
    } else {
      game::AddPlayLine({name.View(), " to third"});
      AdvanceRunnerFrom(2);
      AppendNotation(",23 ");
    }
    ShowPhaseLines();
  }
  if (c.RunnerOnBase[1] != 0) {
    game::AddPlayLine({game::RunnerName(1), wild ? " to third" : " to second"});
    AdvanceRunnerFrom(1);
    // On a wild throw the man from first is moved twice, to second and on to third. This works
    // because the runner from second has already scored above.
    if (wild) AdvanceRunnerFrom(2);
    AppendNotation(wild ? ",13 " : ",12 ");
    ShowPhaseLines();
  }
  return true;
}

// The bad throw gave the runners their bases: the earned-run review
// reads these counts.
void CountMisplayBases() {
  const game::CurrentPlay& play = game::Game().Play;
  game::GameCounts& c = game::Game().Counts;
  const game::InfieldAlignment infield = play.Calls.Infield;
  const bool playedBack = infield == game::InfieldAlignment::Normal || infield == game::InfieldAlignment::Halfway;
  for (int base = 1; base <= game::kLastRunnerPosition; ++base) {
    if (c.RunnerOnBase[base] == 0 || c.RunnerResponsiblePitcher[base] == 0) continue;
    // This runs after everybody has moved, so the bases are the new ones. First and second count
    // unless a bunt was on, third only when the infield was not playing back, and positions beyond
    // third only add to a count already begun.
    const bool counts = base <= 2   ? !play.Calls.BuntOn
                        : base == 3 ? !playedBack
                                    : c.RunnerMisplayBases[base] > 0;
    if (counts) ++c.RunnerMisplayBases[base];
  }
}

void InfieldSingle(bool risky) {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  AppendNotationAsIs("S ");
  g.Scoring.PlayDescription = play.PlayBatterName.View();
  g.Scoring.PlayDescription += play.Calls.BuntOn ? " bunted for a single" : " singled on the infield";
  play.BattedBallType = game::BattedBall::Grounder;
  // Only a risky play makes a throw, so only a risky play can go wild.
  const bool wild = risky && ThrowNotInTime();
  if (!risky) NoPlay();
  CreditHit(HitKind::Single);
  NoteTickerBatter();
  // The run ended the game, so the batter gets no base and no further lines.
  if (!RunnersMove(wild)) return;
  const std::string_view batter = play.BatterNameText.View();
  if (wild) {
    // The hit stays credited as a single; the second base comes from the error, charged to the man
    // who threw and not to the one at the bag.
    BatterTakesBase(2);
    NoteBatterError(play.FielderPosition);
    CreditError(play.FielderPosition);
    g.Scoring.ThrowPulledFlag = 1;
    CountMisplayBases();
  } else {
    BatterTakesBase(1);
  }
  if (RandomInt(10) <= 3) {
    game::AddPlayLine({"base hit for ", batter});
  } else {
    game::AddPlayLine({batter, " with an infield single"});
  }
  ShowPhaseLines();
  if (wild) {
    game::AddPlayLine({batter, " ends up at 2nd on the error"});
    const int line = game::CurrentPlayLine();
    game::SetPathPoint(line, 3, 4);
    // The wild throw's path differs from PathToFirst: the man from second goes home too, the man
    // from first reaches third and the batter second.
    game::SetPathPoint(line, 2, 4);
    game::SetPathPoint(line, 1, 3);
    game::SetBallEnd(line, 2);
    game::SetMarkerCode(line, game::marker::kStandard);
    ShowPhaseLines();
  }
  SettleBases();
}

}  // namespace

void ContinueInfieldChance() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  game::RunnerAdvancePlay& a = play.Advance;
  StartAdvancePhase(game::ContinuationCode::InfieldChanceContinue);
  play.FielderNameText = game::FielderName(play.FielderPosition);
  g.Records.HitLabelText = play.BatterNameText.View();
  // The place words bring their own preposition ("to short", "behind
  // second"), so the verb takes none.
  g.Records.HitLabelText += " grounded ";
  const std::string_view place = InfieldChancePlace(play.HitLocation);
  if (!place.empty()) play.ScratchText = place;
  g.Records.HitLabelText += play.ScratchText.View();
  // Kept in the shared state because ComputerTriesRiskyPlay takes no arguments and reads it there.
  a.OutChance = RiskyPlayChance();
  // The question shows the out chance; the frame words a defence's chance
  // as the runner's chance taken from 100.
  const RunnerQuestion question{Asking::Defence, "Attempt a Risky play?", "", "", 100 - a.OutChance, 0};
  const bool risky = DecideRunnerQuestion(question, false, &ComputerTriesRiskyPlay);
  // With no attempt there is no out to be had, so the draw below falls through to the single.
  if (!risky) a.OutChance = 0;
  if (RandomInt(100) <= a.OutChance) {
    play.Result = game::ResultCode::GroundBall;
    GroundOut();
    return;
  }
  play.Result = game::ResultCode::Single;
  narration::RecordChangedBatterResult();
  InfieldSingle(risky);
}

}  // namespace zephra::engine
