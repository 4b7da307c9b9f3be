/*
 * Carries out a steal attempt once the throw is decided: it moves or retires the runners and
 * writes the scorebook, play lines and credits. ApplyStealOutcome first lets Settle fix whether
 * the runner is safe and the throw wild, then calls RunnersMoveUp or RunnerCaught, and afterwards
 * gives the extra base of a wild throw. Bases in these functions are the ones runners start from,
 * so `t` is the thrown-at runner's old base and `t + 1` the one he tries for. Runners are moved
 * lead man first, because each move needs the base ahead to be free. A true result from a moving
 * function means a run ended the game, and the remaining steps are skipped.
 */
#include <string_view>

#include "engine/credits/fielding_credits.h"
#include "engine/frame/play_runners.h"
#include "engine/frame/scorebook_notation.h"
#include "engine/runs/runner_positions.h"
#include "engine/steals/steal_credits.h"
#include "engine/steals/steal_steps.h"
#include "game/helpers/play_cue_marks.h"
#include "game/helpers/play_people.h"
#include "game/parts/box_score/game_notes.h"
#include "game/parts/number_text.h"
#include "game/parts/lines/play_lines.h"
#include "game/parts/player_names.h"
#include "game/state.h"
#include "narration/phrases/phrase_draw.h"
#include "store/basics/random.h"
#include "store/state/sides.h"

namespace zephra::engine {

namespace {

constexpr int kCatcher = 2;

int Draw(int n) { return store::RandomInt(n); }
bool Indifference() { return game::Game().Play.Steal.Indifference; }
// Within this file the PlayFinished flag stands for a throw that got away: Settle sets it for the
// entry "SB+E", and it brings on the catcher's error and the extra base.
bool Wild() { return game::Game().Scoring.PlayFinished; }
bool BallFour() { return game::Game().Counts.Balls >= game::Game().Counts.BallsForWalk; }
std::string_view Entered() { return game::Game().Manual.ManualEntryResult.View(); }
bool ManualEntry() { return game::Game().Manual.ManualEntryOn; }

std::string_view NameOn(int base) {
  const game::GameCounts& c = game::Game().Counts;
  return game::PlayerLastName(c.BattingSide, c.RunnerOnBase[base]);
}

// The scorebook's "SB2 " or, with indifference, "DI2 ", kept as written
// after what the cell holds.
void NoteTakenBase(int base) {
  const char taken = base == 2 ? '2' : base == 3 ? '3' : 'h';
  // Four characters with no terminating zero, so the view is given its length explicitly. Base 4
  // without indifference gives "SBh ".
  const char fragment[] = {Indifference() ? 'D' : 'S', Indifference() ? 'I' : 'B', taken, ' '};
  AppendNotationAsIs(std::string_view(fragment, sizeof fragment));
}

void Describe(std::string_view name, std::string_view what) {
  game::FixedLine<120>& description = game::Game().Scoring.PlayDescription;
  if (!description.Empty()) description += ", ";
  description += name;
  description += what;
}

// A trailing runner on `base` who went with the throw elsewhere.
void TrailingRunnerTakes(int base, bool describeIndifference) {
  const game::GameCounts& c = game::Game().Counts;
  // Call this before the runner is advanced, since his slot and name are read from the base he is
  // leaving.
  NoteTakenBase(base + 1);
  if (!Indifference()) {
    // CreditSteal also writes the description and sets the stolen-base marks, so the indifference
    // path below has to do that itself.
    CreditSteal(c.RunnerOnBase[base], base + 1, false);
    return;
  }
  if (!describeIndifference) return;
  Describe(NameOn(base), base == 1 ? " to second on indifference" : " to third on indifference");
  if (base == 1) game::Game().Play.Steal.StoleSecondMark = true;
  if (base == 2) game::Game().Play.Steal.StoleThirdMark = true;
}

void NoteStolenHome(int slot) {
  game::GameState& g = game::Game();
  const int note = game::AddGameNote(g.Counts.Inning, slot, g.Counts.BattingSide);
  // A returned index of 0 means there is no note to write the text into.
  if (note != 0) g.Notes.GameNoteTexts[note] = std::string_view("stole home");
}

// The thrown-at runner is safe: every runner going moves up. True when a
// run ended the game.
bool RunnersMoveUp(int t) {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  // The thrown-at runner's fragment comes first, ahead of those trailing or leading him. With t =
  // 1 and the man on third going too, the cell receives "SB2 " and then "SBh ".
  NoteTakenBase(t + 1);
  if (t == 1) {
    if (RunnerGoing(3) && c.RunnerOnBase[3] != 0) {
      const int slot = c.RunnerOnBase[3];
      NoteTakenBase(4);
      if (!Indifference()) {
        CreditSteal(slot, 4, false);
        NoteStolenHome(slot);
      }
      // The name has to be read before the run is scored, while third base still holds him.
      game::AddPlayLine({NameOn(3), " scores!"});
      if (ScoreFromThirdWithoutRbi()) return true;
    }
    if (RunnerGoing(2) && c.RunnerOnBase[2] != 0) {
      TrailingRunnerTakes(2, false);
      AdvanceRunnerFrom(2);
    }
    // When first base already holds the current batter, he is not the man who stole and stays
    // where he is.
    if (c.RunnerOnBase[1] != c.CurrentBatter) AdvanceRunnerFrom(1);
    return false;
  }
  if (t == 2) {
    // Second is vacated first so that the man from first has somewhere to go.
    AdvanceRunnerFrom(2);
    if (RunnerGoing(1) && c.RunnerOnBase[1] != 0) TrailingRunnerTakes(1, true);
    if (!BallFour() && c.RunnerOnBase[1] != 0) AdvanceRunnerFrom(1);
    return false;
  }
  if (ScoreFromThirdWithoutRbi()) return true;
  if (RunnerGoing(2) && c.RunnerOnBase[2] != 0) {
    TrailingRunnerTakes(2, true);
    AdvanceRunnerFrom(2);
  }
  // On ball four the man on first is not moved here, even when he was going.
  if (RunnerGoing(1) && !BallFour() && c.RunnerOnBase[1] != 0) {
    TrailingRunnerTakes(1, true);
    AdvanceRunnerFrom(1);
  }
  return false;
}

// The thrown-at runner caught stealing.
void RunnerCaught(int t, int slot) {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  // The out is counted first because ReannounceBatterAfterThirdOut acts only once the outs stand
  // at three.
  ++c.Outs;
  ReannounceBatterAfterThirdOut();
  // Looks for a man on the base directly behind, such as first base when t = 2. This is worked out
  // while the caught runner is still on his base, before ClearBase and the later moves change the
  // picture.
  const bool forceBehind = (t == 2 && c.RunnerOnBase[1] != 0) || (t == 3 && c.RunnerOnBase[2] != 0);
  if (c.RunnerResponsiblePitcher[t] != 0 || forceBehind) ++c.OutsAfterPlay;
  CreditCaughtStealing(slot, t + 1);
  // At second and third the catcher threw, so he gets an assist. At home there is none, which
  // agrees with the unassisted "CSh(2u)" written below.
  if (t != 3) {
    g.Scoring.AssistPosition = kCatcher;
    CreditAssist();
  }
  // CreditPutout takes no argument; the position it credits is passed through the shared scoring
  // state and must be set first.
  g.Scoring.PutoutPosition = g.Play.RelayPosition;
  CreditPutout();
  CreditPitcherOut();
  Describe(game::PlayerLastName(c.BattingSide, slot), t == 1   ? " caught stealing 2nd"
                                                : t == 2 ? " caught stealing 3rd"
                                                         : " caught stealing home");
  // ClearBase likewise takes its base from shared state, so this assignment has to precede it.
  c.CurrentRunnerBase = t;
  ClearBase();
  // A third out ends the advance of the trailing runners, so these moves depend on the out counted
  // above.
  if (c.Outs < 3 && t == 2 && RunnerGoing(1) && !BallFour() && c.RunnerOnBase[1] != 0) {
    Describe(NameOn(1), " to 2nd");
    AdvanceRunnerFrom(1);
  }
  if (c.Outs < 3 && t == 3) {
    if (RunnerGoing(2) && c.RunnerOnBase[2] != 0) {
      Describe(NameOn(2), " to 3rd");
      AdvanceRunnerFrom(2);
    }
    // The man from first moves only if second is empty, which the step above may just have brought
    // about.
    if (RunnerGoing(1) && c.RunnerOnBase[1] != 0 && c.RunnerOnBase[2] == 0) {
      Describe(NameOn(1), " to 2nd");
      ++g.BoxTables.GameStealsOfSecond(c.BattingSide, c.RunnerOnBase[1]);
      AdvanceRunnerFrom(1);
    }
  }
  if (t == 3) {
    AppendNotationAsIs("CSh(2u) ");
  } else {
    // Catcher to the man who took the throw: with t = 1 and relay position 6 this gives "CS2(26)
    // ". A position is one digit, so adding it to '0' is enough.
    const char fragment[] = {'C', 'S', t == 1 ? '2' : '3', '(', '2', static_cast<char>('0' + g.Play.RelayPosition),
                             ')', ' '};
    AppendNotationAsIs(std::string_view(fragment, sizeof fragment));
  }
  // The batter struck out on the same pitch, so this out completes a double play, credited to the
  // man who took the throw, to the catcher and to the team.
  if (g.Play.Steal.StrikeThreeOnSteal) {
    game::AddPlayLine({Draw(10) == 1 ? "strike em' out throw em' out DP!" : "double play!"});
    CreditDoublePlay(g.Play.RelayPosition);
    CreditDoublePlay(kCatcher);
    ++c.TeamDoublePlays[c.FieldingSide];
  }
  g.Play.RunnerNameText = game::PlayerLastName(c.BattingSide, slot);
  // Has to follow CreditCaughtStealing, whose raised counts it prints.
  NoteCaughtStealing(slot);
}

// Every runner moves up one base, lead runner first, each move in the
// scorebook; `told` adds the line of a runner safe at second or third.
// True when a run ended the game.
bool EveryRunnerMovesUp(bool told) {
  game::GameCounts& c = game::Game().Counts;
  for (int base = 3; base >= 1; --base) {
    if (c.RunnerOnBase[base] == 0) continue;
    // The name is copied before the move, because NameOn looks up whoever is on the base at that
    // moment. With men on first and third the notation becomes ",3H " and then ",12 ".
    const game::FixedLine<15> name = NameOn(base);
    if (base == 3) {
      game::AddPlayLine({name.View(), " scores"});
      AppendNotation(",3H ");
      if (ScoreFromThirdWithoutRbi()) return true;
      continue;
    }
    AdvanceRunnerFrom(base);
    if (told) game::AddPlayLine({name.View(), base == 2 ? " is safe at third" : " is safe at second"});
    AppendNotation(base == 2 ? ",23 " : ",12 ");
  }
  return false;
}

// The extra base the wild throw gives; true when a run ended the game.
bool ExtraBaseOnWildThrow(int t) {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  for (int base = 3; base >= 1; --base) {
    if (c.RunnerOnBase[base] == 0) continue;
    const game::FixedLine<15> name = NameOn(base);
    if (base == 3) {
      game::AddPlayLine({name.View(), " will score!"});
      if (ScoreFromThirdWithoutRbi()) return true;
      g.Scoring.PlayDescription += ", scores on error";
      continue;
    }
    AdvanceRunnerFrom(base);
    // With t = 1 the man on second is normally the one who has just stolen it, and he is told as
    // going on to third. For other targets a move from second to third is made without a line.
    if (base == 2 && t == 1) {
      game::AddPlayLine({name.View(), " ends up at third!"});
      AppendNotation(",23 ");
      g.Scoring.PlayDescription += ", to third on error";
      const int line = game::CurrentPlayLine();
      // A marker the line already carries is kept.
      if (g.Play.Cues.PlayMarkerCode[line] == 0) game::SetMarkerCode(line, game::marker::kThrowToFirst + 2);
    } else if (base == 1) {
      game::AddPlayLine({name.View(), " is safe at second"});
      AppendNotation(",12 ");
    }
  }
  return false;
}

void Milestones(int slot) {
  game::GameState& g = game::Game();
  const int side = g.Counts.BattingSide;
  const store::PlayerRecord& runner = store::Sides().SidePlayers(side, slot);
  // Drawn for either side, though the first name is used only for the human side's runner.
  const bool first = Draw(3) == 1;
  const std::string_view name =
      side == g.Records.HumanSide && first ? game::PlayerFirstName(side, slot) : game::PlayerLastName(side, slot);
  // Set 3 holds the day's count and set 2 the season's. Both include this steal, since CreditSteal
  // has run by now.
  const int today = runner.BattingExtra[3].SB;
  if (today >= 3) {
    game::AddPlayLine({game::NumberText(today).View(), " steals today for ", name, "!"});
    if (today >= 4) g.Records.HighlightWorthy = true;
  }
  if (g.PlayoffGame) return;
  const int season = runner.BattingExtra[2].SB;
  const game::NumberText s(season);
  switch (Draw(10)) {
    case 1:
    case 2:
      game::AddPlayLine({"steal number ", s.View(), " for ", name});
      break;
    case 3:
      game::AddPlayLine({"that's ", s.View(), " for ", name, " on the year"});
      break;
    case 4:
      game::AddPlayLine({name, " gets number ", s.View()});
      break;
    case 5:
      game::AddPlayLine({s.View(), " on the season for ", name});
      break;
    case 6:
      game::AddPlayLine({s.View(), " steals for ", name});
      break;
    case 7:
      game::AddPlayLine({name, " gets #", s.View()});
      break;
    default:
      game::AddPlayLine({"number ", s.View(), " for ", name, " on the year"});
  }
  // The draw above has already added a line, so the first-steal wording replaces it rather than
  // adding a second.
  if (season == 1) {
    const int d = Draw(10);
    if (d <= 2) {
      game::ReplacePlayLine({"that's his first steal"});
    } else if (d == 3) {
      game::ReplacePlayLine({"first stolen base for ", name});
    } else if (d == 4) {
      game::ReplacePlayLine({"number one for ", name});
    } else {
      game::ReplacePlayLine({"first steal for ", name});
    }
  }
  // Steals 50, 60, 70, 80 and 90 and those from 100 on get the exclamation mark, and from 70 they
  // are highlights too. So 60 gets the mark alone, 70 gets both and 75 neither.
  const bool round = season >= 50 && season <= 90 && season % 10 == 0;
  if (round || season >= 100) game::ExtendPlayLine({"!"});
  if (season >= 70 && (round || season >= 100)) g.Records.HighlightWorthy = true;
}

void Settle() {
  game::GameState& g = game::Game();
  // The order settles conflicts: no throw cancels a wild one, a wild throw makes the runner safe,
  // and a manual entry is applied last and overrides both.
  if (g.Play.Calls.NoThrowOn) g.Scoring.PlayFinished = false;
  if (Wild()) SetRunnerSafe(true);
  if (!ManualEntry()) return;
  // Only the start of the entry is compared, so "SB+E" counts as safe, while "K+CS" begins with
  // neither prefix and leaves the runner's result as it stood.
  if (Entered().starts_with("SB")) SetRunnerSafe(true);
  if (Entered().starts_with("CS")) SetRunnerSafe(false);
  g.Scoring.PlayFinished = Entered() == "SB+E";
}

}  // namespace

void ApplyStealOutcome() {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  const int t = StealTarget();
  // Kept now because the steps below empty or refill the base, while the credits, the milestones
  // and the final text still need this man.
  const int slot = c.RunnerOnBase[t];
  Settle();
  if (RunnerSafe()) {
    const bool over = RunnersMoveUp(t);
    // Credited before the game-over return, so a winning steal still counts. Coming after the
    // trailing runners' credits, it also leaves the thrown-at runner as the last one named in the
    // play state.
    if (!Indifference()) CreditSteal(slot, t + 1, true);
    if (over) return;
  } else {
    RunnerCaught(t, slot);
  }
  if (Wild()) AppendNotation("/e2 ");
  if (ManualEntry() && Entered() == "K+SB+E" && EveryRunnerMovesUp(true)) return;
  // The entry can state where the runner ended. With t = 1 and a final base of 2 he stopped at
  // second, so the error is noted but nobody moves further.
  const bool noExtraBase = ManualEntry() && Entered() == "SB+E" && g.Manual.ManualRunnerFinalBase[t] == t + 1;
  if (Wild() && !noExtraBase && ExtraBaseOnWildThrow(t)) return;
  if (Wild()) {
    game::AddPlayLine({game::CatcherName(), " ", narration::Phrase(318)});
    if (Draw(2) == 1) game::ReplacePlayLine({narration::Phrase(401), " ", game::CatcherName()});
  }
  if (RunnerSafe() && !Wild() && !Indifference()) Milestones(slot);
  if (g.Records.RunnerOwnStart) game::AddPlayLine({g.Play.RunnerNameText.View(), " took off on his own"});
  if (Indifference()) game::AddPlayLine({"defensive indifference"});
  c.PickoffThrowCount = 0;
  if (ManualEntry() && Entered() == "K+CS") {
    // The strikeout and the caught stealing are retold as one sentence: the description is
    // overwritten and the line count set back to 0, so this becomes the play's first line.
    g.Scoring.PlayDescription = g.Play.BatterNameText.View();
    g.Scoring.PlayDescription += " struck out, ";
    g.Scoring.PlayDescription += game::PlayerLastName(c.BattingSide, slot);
    g.Scoring.PlayDescription += " caught stealing";
    g.Play.PlayLineCount = 0;
    game::AddPlayLine({g.Scoring.PlayDescription.View()});
  }
  SettleBases();
}

}  // namespace zephra::engine
