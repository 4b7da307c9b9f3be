/*
 * Moves the runners and the batter after a misplayed grounder, then charges the error. One routine
 * moves people a base, or two when the throw also got past first; the other takes the batter
 * straight to second. Both start with the runner nearest home, keep track of which runs are
 * unearned and report false when a run ends the game. BaseSituation serves throughout as the
 * picture at the start of the play, while RunnerOnBase follows the moves. After that come the
 * batter's try for second and the error lines.
 */
#include <cstdlib>
#include <string_view>

#include "engine/credits/fielding_credits.h"
#include "engine/frame/play_runners.h"
#include "engine/frame/scorebook_notation.h"
#include "engine/grounders/field_positions.h"
#include "engine/grounders/ground_ball_error_steps.h"
#include "game/helpers/crowd_reactions.h"
#include "game/helpers/matchup_players.h"
#include "game/helpers/play_cue_marks.h"
#include "game/helpers/play_people.h"
#include "game/parts/number_text.h"
#include "game/parts/lines/play_lines.h"
#include "game/parts/box_score/scoresheet.h"
#include "game/state.h"
#include "narration/phrases/phrase_draw.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

int R(int n) { return store::RandomInt(n); }

constexpr int kSafeCall = 40;
constexpr int kOutCall = 50;

// Asked after runners have already moved, so it counts on BaseSituation still showing the bases as
// the play began.
bool StartedOn(int base) { return game::Occupied(game::Game().Counts.BaseSituation, base); }

void RunnerLine(const GroundErrorState& e, std::string_view name, std::string_view text) {
  // Only the line is held back here; callers move the runner either way.
  if (e.RunnerLines) game::AddPlayLine({name, text});
}

// The run from third on a grounder the infield was drawn in for, or one
// the pitcher misplayed, is unearned: that fielder would have held him.
bool FielderDrawnIn(int fielder) {
  const game::CurrentPlay& play = game::Game().Play;
  if (fielder == kPitcher) return true;
  switch (play.Calls.Infield) {
    case game::InfieldAlignment::In:
    case game::InfieldAlignment::InThird:
      return true;
    case game::InfieldAlignment::Corners:
      return fielder == kFirstBase || fielder == kThirdBase;
    default:
      return false;
  }
}

// The runner whose earned run the error cleared: the lead runner forced
// on a double-play ball or a bunt, else the batter.
int UnearnedBase() {
  const game::CurrentPlay& play = game::Game().Play;
  const game::BaseState bases = game::Game().Counts.BaseSituation;
  // Bases are numbered as they stand after a one-base move: 2 is the runner who began on first, 3
  // the one who began on second, 1 the batter. With first and second taken the answer is 3 even
  // without a double-play try.
  int base = play.GroundBall.WildThrowFlag || play.Throw.DoublePlayTried ? 2 : 1;
  if (bases == game::BaseState::FirstSecond) base = 3;
  // A bunt sets aside the choice above and starts again from the batter.
  if (play.Calls.BuntOn) {
    base = 1;
    if (bases == game::BaseState::First || bases == game::BaseState::FirstThird) base = 2;
    if (bases == game::BaseState::FirstSecond) base = 3;
  }
  return base;
}

void PlaceBatterOnFirst(int unearned) {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  BatterReachesFirst();
  // A charged pitcher without a responsible one means the runner now on second is unearned, and
  // the batter behind him becomes so too. The outs test covers an inning that should be over:
  // SetUp counted this batter as an out, so 2 became 3.
  const bool secondUnearned = c.RunnerChargedPitcher[2] != 0 && c.RunnerResponsiblePitcher[2] == 0;
  if (secondUnearned || c.OutsAfterPlay > 2) c.RunnerResponsiblePitcher[1] = 0;
  // Cleared after the moves, because the base number refers to where the runners now stand.
  c.RunnerResponsiblePitcher[unearned] = 0;
}

// The throw past first sends the batter on to second; the summary says who
// else moved.
void TellBatterOnToSecond(const GroundErrorState& e) {
  game::GameState& g = game::Game();
  game::FixedLine<120>& d = g.Scoring.PlayDescription;
  g.Scoring.PlayFinished = true;
  // The batter must already be on first and second must be clear; MoveOnOneBaseError sees to both
  // before calling this.
  AdvanceRunnerFrom(1);
  NoteRunnerMove('B', '2');
  if (g.Counts.BaseSituation != game::BaseState::Empty) {
    game::AddPlayLine({"and everyone will move up a base"});
  } else {
    game::AddPlayLine({g.Play.BatterNameText.View(), " ends up at 2nd"});
  }
  d += ", to 2nd on throwing error ";
  g.Play.SecondBaseToldFlag = 1;
  if (StartedOn(1)) {
    d += ", ";
    // The saved name is used because this runner has already left first.
    d += e.Names[1];
    d += " to 3rd";
  }
  if (StartedOn(2)) {
    d += ", ";
    d += e.Names[2];
    d += " scores";
  }
  const int line = game::CurrentPlayLine();
  game::SetBallEnd(line, 2);
  game::SetPathPoint(line, 1, 3);
  game::SetPathPoint(line, 2, 4);
  game::SetMarkerCode(line, game::marker::kStandard);
}

void DropCellTail() {
  game::ScoresheetCell* cell = game::CurrentBatterCell();
  if (cell == nullptr) return;
  // The last three characters go, the length of an entry such as "B2 ". The size is unsigned, so
  // the test keeps a shorter text from wrapping around and leaves it empty instead.
  const std::string_view text = cell->View();
  *cell = text.substr(0, text.size() >= 3 ? text.size() - 3 : 0);
}

}  // namespace

bool MoveOnOneBaseError(GroundErrorState& e) {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  const bool bunt = g.Play.Calls.BuntOn;
  const int gain = e.PastFirst ? 2 : 1;
  // The lead runner goes first, so that each base is empty before the runner behind him arrives.
  if (StartedOn(3)) {
    if (g.Play.Calls.Infield != game::InfieldAlignment::Normal && !bunt) ++c.RunnerMisplayBases[3];
    RunnerLine(e, e.Names[3], " scores");
    NoteRunnerMove('3', 'H');
    // This undoes the count raised just above: with the infield in, the runner from third gains
    // one misplay base and is then set to zero. It must happen before he scores, as his entries
    // are still in slot 3.
    if (FielderDrawnIn(e.Fielder)) {
      c.RunnerResponsiblePitcher[3] = 0;
      c.RunnerMisplayBases[3] = 0;
    }
    if (ScoreAndKeepRunnerFrom(3)) return false;
  }
  if (StartedOn(2)) {
    RunnerLine(e, e.Names[2], " goes to 3rd");
    // Misplay bases are not counted on a bunt; otherwise they grow by the number of bases this
    // runner takes, 1 or 2.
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
    // The second step starts from second base, which is free because the runner from there has
    // already scored.
    if (e.PastFirst) AdvanceRunnerFrom(2);
  }
  // Worked out after the runners have moved, to match the numbering UnearnedBase uses.
  const int unearned = UnearnedBase();
  g.Play.GroundBall.UnearnedRunnerBase = unearned;
  PlaceBatterOnFirst(unearned);
  if (e.PastFirst) {
    TellBatterOnToSecond(e);
    return true;
  }
  const std::string_view name = game::BatterName();
  game::AddPlayLine({name, e.RunnerLines ? " to first" : " is safe"});
  NoteRunnerMove('B', '1');
  return true;
}

bool MoveOnTwoBaseError(const GroundErrorState& e) {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  const game::CurrentPlay& play = g.Play;
  const bool bunt = play.Calls.BuntOn;
  // Only third needs handling: the caller cuts the error to one base if first or second was
  // occupied.
  if (StartedOn(3)) {
    if (!(bunt && play.Calls.Infield == game::InfieldAlignment::Normal)) c.RunnerMisplayBases[3] += 2;
    game::AddPlayLine({e.Names[3], " scores"});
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
  // Always unearned here, since an error alone put him on base. Both entries are set while he
  // stands on first, before he is advanced.
  c.RunnerResponsiblePitcher[1] = 0;
  ++c.RunnerMisplayBases[1];
  AdvanceRunnerFrom(1);
  const std::string_view first = game::BatterFirstName();
  const bool byFirstName = game::HumanBatting() && R(3) == 1 && !first.empty();
  const std::string_view name = byFirstName ? first : play.BatterNameText.View();
  // Draws 3, 4 and 7 to 10 share the last wording, so it comes up six times in ten.
  const int k = R(10);
  const std::string_view text = k == 1   ? " to second"
                                : k == 2 ? " coasts into to second"
                                : k == 5 ? " will go to second"
                                : k == 6 ? " makes it all the way to second"
                                         : " gets all the way to second";
  game::AddPlayLine({name, text});
  const int line = game::CurrentPlayLine();
  game::SetBallEnd(line, 2);
  game::SetPathPoint(line, 1, 3);
  game::SetPathPoint(line, 2, 4);
  game::MarkStandardPlay(line);
  NoteRunnerMove('B', '2');
  if (!bunt) {
    // Slots beyond third gain a base only if their count is above zero, so a runner whose count
    // was cleared for a drawn-in infield stays at zero.
    for (int kept = 4; kept <= game::kLastRunnerPosition; ++kept) {
      if (c.RunnerOnBase[kept] != 0 && c.RunnerMisplayBases[kept] > 0) ++c.RunnerMisplayBases[kept];
    }
  }
  return true;
}

void BatterTriesForSecond(const GroundErrorState& e) {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  const game::GameCounts& c = g.Counts;
  // Reads the current bases, not those at the start: the batter has to be on first with nobody
  // ahead of him.
  const bool open = c.RunnerOnBase[2] == 0 && c.RunnerOnBase[3] == 0 && c.RunnerOnBase[1] == c.CurrentBatter;
  // Speed is held against 6 to 10: a runner of speed 8 passes on three draws of five, after the
  // one-in-three draw and only on a Boot.
  if (R(3) != 1 || play.Error != game::ErrorKind::Boot || game::BatterSpeed() < R(5) + 5 || !open) return;
  game::ReplacePlayLine({R(10) <= 2 ? "it's on the outfield grass" : "it's into the outfield"});
  const int a = R(10);
  const int b = R(7);
  const int cDraw = R(10);
  const std::string_view name = play.BatterNameText.View();
  // Seven in ten hold at once. The speed test adds to that only for slow runners: at 6 it passes
  // on a draw of 6 or 7, making about 76 in 100 in all, while at 8 or more it never passes.
  if (a <= 7 || (cDraw <= 7 && game::BatterSpeed() <= b)) {
    const int k = R(10);
    game::AddPlayLine({name, k <= 2 ? " will hold" : k <= 4 ? " will stay put" : " will hold at first"});
    return;
  }
  game::AddPlayLine({name, R(10) <= 2 ? " is trying for second" : " is going for second"});
  // Kept because the next line becomes the current one, while the throw target below belongs to
  // this one.
  const int tryLine = game::CurrentPlayLine();
  game::AddPlayLine({"the throw to second"});
  const int line = game::CurrentPlayLine();
  game::SetBallEnd(line, 2);
  game::SetPathPoint(line, 1, 3);
  game::SetPathPoint(line, 2, 4);
  game::SetPathPoint(line, 3, 4);
  game::SetMarkerCode(line, game::marker::kThrowToFirst + 1);
  game::SetThrowTarget(tryLine, kSecondBase, 2);
  // Removes the batter's last entry before either outcome writes its own.
  DropCellTail();
  if (R(10) <= 2) {
    game::AddPlayLine({"out!"});
    game::SetExtraSound(game::CurrentPlayLine(), kOutCall);
    game::SetCrowdReaction();
    // The shortstop covers when the ball was misplayed on the right side, the second baseman
    // otherwise: an error by the third baseman writes "54 ".
    const int cover = e.Fielder == kFirstBase || e.Fielder == kSecondBase ? kShortstop : kSecondBase;
    play.RelayPosition = cover;
    RecordOutOnBase(1, cover, e.Fielder == cover ? 0 : e.Fielder);
    const char out[] = {static_cast<char>('0' + e.Fielder), static_cast<char>('0' + cover), ' '};
    AppendNotationAsIs(std::string_view(out, sizeof out));
    return;
  }
  game::AddPlayLine({"safe!"});
  game::SetExtraSound(game::CurrentPlayLine(), kSafeCall);
  game::SetCrowdReactionByTeam();
  AdvanceRunnerFrom(1);
  AppendNotationAsIs("B2 ");
}

void ChargeGroundBallError(const GroundErrorState& e) {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const std::string_view name = game::FielderName(e.Fielder);
  game::AddPlayLine({name, " ", narration::Phrase(318)});
  if (R(2) == 1) game::ReplacePlayLine({narration::Phrase(401), " ", name});
  // Comes last so that the two-error wording wins over either of the lines above.
  if (e.ErrorCount == 2) game::ReplacePlayLine({name, " will be charged with two errors on the play"});
  // Two errors always bring the remark. A single one needs a draw of one in ten and a weak glove:
  // a value of 3 passes on 3 or 4, so 5 in 100 overall.
  if (e.ErrorCount == 2 || (R(10) == 1 && game::FieldingValue(e.Fielder) <= R(4))) {
    if (R(10) <= 3) {
      game::AddPlayLine({"bad play there"});
    } else {
      game::AddPlayLine({"bad play there by ", name});
    }
  }
  // Charged before the day's total is read below, so that "today" already includes this play. A
  // missing player record counts as 0 and tells nothing.
  for (int n = 1; n <= e.ErrorCount; ++n) CreditError(e.Fielder);
  const store::PlayerRecord* fielder = game::PlayerAt(c.FieldingSide, game::FielderSlot(e.Fielder));
  const int today = fielder != nullptr ? fielder->Fielding(e.Fielder, 3).E : 0;
  if (!g.PlayoffGame && today >= 3) {
    game::AddPlayLine({game::NumberText(today).View(), " errors on the day for ", name, "!"});
    if (today >= 4) g.Records.HighlightWorthy = true;
    if (c.FieldingSide == 2) game::SetCrowdSound(game::CurrentPlayLine(), game::sound::kBlowoutGroan);
  }
  const int difference = std::abs(c.TeamRuns[1] - c.TeamRuns[2]);
  // The closer the score, the likelier the cheer: a tie or a one-run margin passes the last test
  // on any draw, three runs on one of three, four or more never.
  if (c.FieldingSide == 1 && R(2) == 1 && difference <= R(3)) game::SetCrowdSound(game::CurrentPlayLine(), game::sound::kHomeCheer);
  const int line = game::CurrentPlayLine();
  // A marker already on the last line is kept; the standard play is filled in only where none was
  // set.
  if (g.Play.Cues.PlayMarkerCode[line] == 0) {
    game::SetBallEnd(line, 1);
    game::MarkStandardPlay(line);
  }
}

}  // namespace zephra::engine
