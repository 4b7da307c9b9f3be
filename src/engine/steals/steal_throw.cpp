/*
 * Tells the catcher's throw against a steal and the call at the base, in lines of play text with
 * markers, sounds and path points. TellStealThrow drives it: the throw line first, then the chance
 * of a wild throw, then the markers, and at the end either the wild throw's lines or the safe or
 * out call. The helpers pass little to each other directly; they share the current play in the
 * game state, so their order matters. Whether the runner is safe is mostly decided beforehand and
 * read through RunnerSafe(), and the percentage of his base only shapes how close the call sounds.
 */
#include <array>
#include <string_view>

#include "engine/credits/fielding_credits.h"
#include "engine/steals/steal_steps.h"
#include "game/helpers/crowd_reactions.h"
#include "game/helpers/matchup_players.h"
#include "game/helpers/play_cue_marks.h"
#include "game/helpers/play_people.h"
#include "game/parts/number_text.h"
#include "game/parts/lines/play_lines.h"
#include "game/parts/player_names.h"
#include "game/state.h"
#include "narration/phrase_builders.h"
#include "narration/phrases/phrase_draw.h"
#include "store/formulas/side_fielding_tables.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

constexpr int kCatcher = 2;

// Draws run from 1 to n, which is why tables below are indexed with d - 1 and why a test such as
// Draw(3) == 1 holds one time in three.
int Draw(int n) { return store::RandomInt(n); }
int Percent(int base) { return game::Game().Records.BasePercent[base]; }
bool NoThrow() { return game::Game().Play.Calls.NoThrowOn; }
// The steal borrows PlayFinished as its wild-throw flag: TellStealThrow clears it, ThrowMayGoWild
// sets it, and the later steps read it here. A new step that writes PlayFinished in between would
// change which lines are told.
bool Wild() { return game::Game().Scoring.PlayFinished; }

// "fires to 2nd", "guns to 2nd", "throws to 2nd" or the phrase of that base.
void ThrowVerbLine(std::string_view thrower, int base) {
  // `base` is where the runner started, so the throw goes to the base after it; the callers pass
  // only 1 or 2.
  const std::string_view to = base == 1 ? "2nd" : "3rd";
  const int d = Draw(10);
  // Draws 1 to 3 pick one of the three fixed verbs, so 30 in 100 throws use them and the rest take
  // a phrase of that base.
  if (d <= 3) {
    constexpr std::array<std::string_view, 3> kVerbs = {" fires to ", " guns to ", " throws to "};
    game::ReplacePlayLine({thrower, kVerbs[static_cast<std::size_t>(d - 1)], to});
  } else {
    game::ReplacePlayLine({thrower, " ", narration::Phrase(base == 1 ? 320 : 321)});
  }
}

// The runner from third breaks on the throw to a trailing runner, and the
// throw comes back home.
void ThrowBehindRunnerFromThird() {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const std::string_view catcher = game::CatcherName();
  const bool first = RunnerGoing(1);
  const bool second = RunnerGoing(2);
  if (first) ThrowVerbLine(catcher, 1);
  // When both trailing runners go, this replaces the line about second base, so only the throw to
  // third stays. The same happens to the two "fires home" lines below, where the one for the
  // runner from first wins.
  if (second) ThrowVerbLine(catcher, 2);
  if (first || second) game::OpenPlayLine();
  constexpr std::array<std::string_view, 4> kBreaks = {" is trying for the plate!", " is going for home!",
                                                       " is running home!", " is going for home"};
  const int d = Draw(10);
  const std::string_view runner = game::PlayerFirstName(c.BattingSide, c.RunnerOnBase[3]);
  game::ReplacePlayLine({runner, d <= 4 ? kBreaks[static_cast<std::size_t>(d - 1)] : " is breaking for the plate!"});
  if (first || second) game::OpenPlayLine();
  if (second) game::ReplacePlayLine({game::FielderName(5), " fires home"});
  // The man who returns the ball is the one who took the throw at second: the shortstop when
  // BatterHand is 2, otherwise the second baseman.
  if (first) game::ReplacePlayLine({game::FielderName(g.Outcome.BatterHand == 2 ? 6 : 4), " fires home"});
  // Leaves a fresh line, because TellThrow goes on with ReplacePlayLine and would otherwise
  // overwrite the throw home.
  game::OpenPlayLine();
}

void TellThrow() {
  const game::GameState& g = game::Game();
  const int t = StealTarget();
  game::OpenPlayLine();
  // Drawn before the side is tested, so the number of random draws does not depend on who is
  // fielding.
  const int first = Draw(4);
  std::string_view catcher = game::CatcherName();
  // In one of four throws the catcher of the human side is called by his first name.
  if (g.Counts.FieldingSide == g.Records.HumanSide && first == 1)
    catcher = game::PlayerFirstName(g.Counts.FieldingSide, game::FielderSlot(kCatcher));
  if (t <= 2) {
    ThrowVerbLine(catcher, t);
    return;
  }
  // Only a steal of home gets here, since throws to second and third have returned above.
  if (g.Turns.RunnerFromThirdBreaks) ThrowBehindRunnerFromThird();
  game::ReplacePlayLine({narration::Phrase(319)});
}

// The catcher's chance in 1000 of throwing the ball away.
int WildThrowChance() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const int slot = game::FielderSlot(kCatcher);
  const store::PlayerRecord* catcher = game::FielderAt(kCatcher);
  // Each thousandth below a perfect fielding percentage adds 15. A catcher at 1.000 starts at 15 *
  // 1 + 3 = 18, one at .998 at 15 * 3 + 3 = 48, and one at .990 at 168, which the cap below cuts
  // to 100.
  double w = 15 * ((1 - game::FieldingPercentage(kCatcher)) * 1000 + 1) + 3;
  if (slot != 0 && store::Sides().PlayerFatigue(c.FieldingSide, slot) == 1) w *= 1.5;
  // Errors per chance; the added 1.0 makes the division a floating one and keeps it defined for a
  // catcher without any chances.
  const auto rate = [](const store::FieldingStatLine& l) { return l.E / (l.E + l.PO + l.A + 1.0); };
  if (catcher != nullptr) {
    const double real = rate(catcher->Fielding(kCatcher, 1));
    const double replay = rate(catcher->Fielding(kCatcher, 2));
    // The two rates are compared only when both are above zero, so the ratio never divides by zero
    // and an errorless record leaves w alone.
    if (catcher->Fielding(kCatcher, 1).E != 0 && real > 0 && replay > 0) {
      const double r = replay / real;
      // Pulls the replay's error rate toward the real one: too many errors so far lower the
      // chance, too few raise it. The random margin leaves small differences without effect; a
      // ratio of 1.2, for instance, is above 1 + 0.1 * 0.5 = 1.05 and gives w * 0.75.
      if (r > 1 + 0.1 * store::NextRandom()) {
        w *= 0.75;
      } else if (r < 1 - 0.1 * store::NextRandom()) {
        w *= 1.5;
      }
    }
  }
  if (Draw(3) == 1 && w < 10) w = 10;
  const int games = Draw(10);
  // A catcher with ten or more games in stat set 1 is always held to 50, one with four games in
  // four of ten draws; the others can reach 100.
  if (w > 50 && catcher != nullptr && catcher->Fielding(kCatcher, 1).G >= games) w = 50;
  if (w > 100) w = 100;
  // From here on the later rule wins: no throw or more than one runner gives zero, a visible
  // forced result overrides that, and a manual entry overrides both. These steps must stay after
  // the caps, or a forced 1000 would be cut to 100.
  if (NoThrow() || game::RunnerCount(c.BaseSituation) > 1) w = 0;
  if (!g.PlayWithoutScreen && g.ForcedResult.Visible) w = g.ForcedResult.ForcedErrorChecked ? 1000 : 0;
  if (g.Manual.ManualEntryOn) {
    w = 0;
    if (g.Manual.ManualEntryResult == std::string_view("K+SB+E")) {
      w = 1000;
      // The error goes to the fielder named in the entry, replacing the catcher that
      // ThrowMayGoWild has put there.
      g.Play.FielderPosition = g.Manual.ManualEntryFielder;
    }
  }
  return static_cast<int>(w);
}

void ThrowMayGoWild() {
  game::GameState& g = game::Game();
  // Set before the chance is worked out, because a manual entry may put another fielder here and
  // CreditError charges whoever is left in the field.
  g.Play.FielderPosition = kCatcher;
  const int w = WildThrowChance();
  // The draw is at least 1, so a chance of 0 never goes wild, and it is at most 1000, so a chance
  // of 1000 always does.
  if (Draw(1000) > w) return;
  g.Scoring.PlayFinished = true;
  CreditError(g.Play.FielderPosition);
  for (int base = 1; base <= 3; ++base) {
    // Every man on base, not only the one stealing, is given one more base for the error.
    if (g.Counts.RunnerOnBase[base] != 0) ++g.Counts.RunnerMisplayBases[base];
  }
}

void SetMarkers() {
  game::GameState& g = game::Game();
  const int t = StealTarget();
  // The runner's path point moves by 50 when he is safe and by 251 to 350 when he is out.
  const int offset = RunnerSafe() ? 50 : 250 + Draw(100);
  if (t <= 2) {
    const int line = game::CurrentPlayLine();
    // For a runner from first, t = 1 gives the marker one past kThrowToFirst, spot 2 and path
    // point 1. RelayPosition must already hold the covering fielder.
    MarkThrow(game::marker::kThrowToFirst + t, t + 1, g.Play.RelayPosition, t);
    g.Play.Cues.PlayPathLeft(line, t) += offset;
    // Replaces the code MarkThrow has just written, so it has to follow that call.
    if (Wild()) game::SetMarkerCode(line, t == 1 ? 108 : 107);
  }
  // Without a throw nothing can be wild; clearing the flag sends TellStealThrow on to the ordinary
  // safe or out call.
  if (NoThrow()) g.Scoring.PlayFinished = false;
}

void TellWildThrow() {
  game::GameState& g = game::Game();
  if (Draw(2) == 1) {
    const int kind = Draw(3);
    game::AddPlayLine({narration::Phrase(170 + kind)});
    // FielderNameText holds the covering fielder here, put there by TellStealThrow just before the
    // call.
    game::AddPlayLine({narration::Phrase(175), " ", g.Play.FielderNameText.View(), "!"});
  } else {
    // Repeated entries are weights: "and the throw went into " comes up four times in ten, "the
    // throw went into " once.
    constexpr std::array<std::string_view, 10> kInto = {
        "the throw is into ",       "the throw is into ",      "the throw went into ",     "the throw sailed into ",
        "the throw sailed into ",   "the throw goes into to ", "and the throw went into ", "and the throw went into ",
        "and the throw went into ", "and the throw went into "};
    const std::string_view into = kInto[static_cast<std::size_t>(Draw(10) - 1)];
    // A ball thrown past second rolls into center field, one past third into left.
    game::AddPlayLine({into, StealTarget() == 1 ? "center" : "left", " field!"});
  }
  const int slot = game::FielderSlot(kCatcher);
  if (slot != 0 && store::Sides().PlayerFatigue(g.Counts.FieldingSide, slot) == 1) {
    game::AddPlayLine({game::CatcherName(), " looks a little tired"});
    const store::PlayerRecord* catcher = game::FielderAt(kCatcher);
    game::AddPlayLine({"he's caught ", game::NumberText(catcher->ConsecutiveGamesCaught).View(), " straight games"});
  }
}

// A squeeze against a pitchout with the bases loaded: only the runner's speed decides.
void SqueezeIntoPitchout() {
  game::GameState& g = game::Game();
  const game::PitchCalls& k = g.Play.Calls;
  if (g.Counts.BaseSituation != game::BaseState::Loaded || !k.SqueezeOn || k.Strategy != game::PitchStrategy::Pitchout) return;
  const store::PlayerRecord* runner = game::RunnerAt(3);
  // Replaces the earlier verdict. A BaseRun of 60 makes him safe in 60 of 100 draws; with no
  // runner record the limit is 0, which no draw reaches, so he is out.
  SetRunnerSafe(Draw(100) <= (runner != nullptr ? runner->BaseRun : 0));
  g.Play.RunnerNameText = game::RunnerName(3);
}

void SlideLine(std::string_view runner) {
  game::GameState& g = game::Game();
  game::AddPlayLine({runner, " ", narration::Phrase(Draw(2) == 1 ? 227 : 322)});
  // Reads the runner from the base he left, so the line must be told before the runners are moved.
  g.Play.SlidingRunnerSlot = g.Counts.RunnerOnBase[StealTarget()];
  g.Play.SlideKind = StealTarget();
}

// The ball beats, or nearly beats, the runner: the fielder's lines.
void CloseTagLines(std::string_view cover, bool always) {
  // These lines come up once in 30 calls and not on a play at the plate. With `always` set, as for
  // an out, the follow-up lines are certain; for a safe runner they need a further draw of one in
  // five.
  const int rare = Draw(30);
  if (rare != 1 || StealTarget() >= 3) return;
  if (Draw(10) <= 3) {
    game::AddPlayLine({narration::Phrase(172)});
    if (always || Draw(5) == 1) game::AddPlayLine({cover, " ", narration::Phrase(168)});
  } else {
    game::AddPlayLine({narration::Phrase(171)});
    if (always || Draw(5) == 1) {
      game::AddPlayLine({cover, " ", narration::Phrase(64), ".."});
      game::AddPlayLine({narration::Phrase(170)});
    }
  }
}

// "he is.." "safe!" and its kin; `call` is "safe!" or "out", `phrase` the
// runner's own line of the call.
void CallLines(std::string_view runner, std::string_view call, int phrase) {
  const int d = Draw(10);
  if (d <= 2) {
    game::AddPlayLine({"he is.."});
    game::AddPlayLine({call});
  } else if (d <= 5) {
    game::AddPlayLine({runner, " ", narration::Phrase(phrase)});
  } else if (d == 6) {
    game::AddPlayLine({".."});
    game::AddPlayLine({call});
  } else {
    game::AddPlayLine({call});
  }
}

bool TellSafe(std::string_view runner, std::string_view cover) {
  game::GameState& g = game::Game();
  const int t = StealTarget();
  bool close = false;
  // The threshold runs from 41 to 90: a runner at 40 percent or less always gets the close
  // version, one at 90 or more never, and one at 70 in 20 of 50 draws.
  if (Percent(t) < 40 + Draw(50)) {
    if (Draw(2) == 1) {
      game::AddPlayLine({narration::Phrase(114)});
      // Only the phrase of a close play sets the flag that OfferReview needs; a slide alone does
      // not do so for a safe runner.
      close = true;
    }
    if (Draw(2) == 1) SlideLine(runner);
    CloseTagLines(cover, false);
    game::SetEffectSound(game::CurrentPlayLine(), 3);
    g.Play.FielderNameText = cover;
    if (Draw(5) == 1) narration::DescribeTag();
    CallLines(runner, "safe!", 294);
  } else {
    game::SetEffectSound(game::CurrentPlayLine(), 3);
    if (Draw(10) <= 5) {
      const int d = Draw(10);
      game::AddPlayLine({d == 1 ? "he's safe" : d == 2 ? "he's in there" : "safe"});
      const int margin = Draw(50);
      const bool easily = Draw(2) == 1;
      // Rewrites the line just added instead of adding another. At 80 percent the margin passes
      // for 29 of 50 draws, and the second draw then halves that.
      if (Percent(t) > 50 + margin && easily) game::ReplacePlayLine({"he's in there easily"});
    } else {
      game::AddPlayLine({narration::Phrase(113)});
      game::AddPlayLine({"safe"});
    }
  }
  game::SetCrowdReactionByTeam();
  game::SetExtraSound(game::CurrentPlayLine(), 40);
  return close;
}

// An out that was no close play; false as no close play is marked.
bool PlainOut(std::string_view runner, std::string_view cover) {
  game::GameState& g = game::Game();
  const int t = StealTarget();
  // Both draws are made against the same low percentage, so only a runner below 20 can be mocked,
  // here before the call and again after it.
  const bool easyOut = Draw(3) == 1 && Percent(t) < 20;
  if (easyOut) game::AddPlayLine({narration::Phrase(115)});
  game::SetEffectSound(game::CurrentPlayLine(), 3);
  g.Play.FielderNameText = cover;
  if (Draw(5) == 1) narration::DescribeTag();
  game::AddPlayLine({Draw(10) == 1 ? "he's out" : "out"});
  if (Draw(3) == 1 && Percent(t) < 20) {
    const int d = Draw(10);
    game::AddPlayLine({d == 1 ? "by a mile" : d == 2 ? "not even close" : "he never had a chance"});
  }
  // The remarks about a strange decision need the odd-start flag and a lone runner on first.
  if (!g.Records.RunnerOddStart || g.Counts.BaseSituation != game::BaseState::First) return false;
  const int d = Draw(10);
  if (d <= 2) {
    game::AddPlayLine({"odd decision by ", runner});
  } else if (d <= 4) {
    game::AddPlayLine({"not sure what ", runner, " was thinking"});
  } else if (d <= 8) {
    game::AddPlayLine({runner, " may have missed a sign"});
  } else {
    game::AddPlayLine({"strange decision by ", runner});
  }
  return false;
}

bool TellOut(std::string_view runner, std::string_view cover) {
  game::GameState& g = game::Game();
  const int t = StealTarget();
  bool close = false;
  // The mirror of TellSafe: the better the runner's chance, the closer his out is told. The
  // threshold runs from 31 to 100, so at 31 percent or less the out is always plain, and at 60 it
  // is close in 29 of 70 draws.
  if (30 + Draw(70) < Percent(t)) {
    if (Draw(2) == 1) {
      close = true;
      game::AddPlayLine({narration::Phrase(114)});
    }
    if (Draw(2) == 1) {
      // For an out the slide alone also counts as a close play.
      close = true;
      SlideLine(runner);
    }
    CloseTagLines(cover, true);
    game::SetEffectSound(game::CurrentPlayLine(), 3);
    g.Play.FielderNameText = cover;
    narration::DescribeTag();
    CallLines(runner, "out", 295);
  } else {
    close = PlainOut(runner, cover);
  }
  game::SetExtraSound(game::CurrentPlayLine(), 50);
  if (!g.PlayWithoutScreen) game::SetCrowdReaction();
  return close;
}

void OfferReview(bool close) {
  game::GameState& g = game::Game();
  const bool review = Draw(3) == 1;
  // Only a close call at second on a real, accurate throw can be reviewed, and then in one of
  // three cases. Otherwise ReviewPlayCode is left as it was.
  if (StealTarget() != 1 || NoThrow() || !close || Wild() || !review) return;
  g.Play.ReviewPlayCode = RunnerSafe() ? std::string_view("STEAL-SAFE") : std::string_view("STEAL-OUT");
}

}  // namespace

void TellStealThrow() {
  game::GameState& g = game::Game();
  const int t = StealTarget();
  TellThrow();
  g.Play.RelayPosition = StealCover(t);
  // Must come before ThrowMayGoWild, since a value left from earlier play would read as a wild
  // throw.
  g.Scoring.PlayFinished = false;
  if (t <= 2) {
    ThrowMayGoWild();
  } else {
    // A throw home gets no wild-throw roll, so the fielder is set here instead.
    g.Play.FielderPosition = kCatcher;
  }
  SetMarkers();
  const std::string_view cover = game::FielderName(g.Play.RelayPosition);
  if (Wild()) {
    g.Play.FielderNameText = cover;
    TellWildThrow();
  }
  // Has to run before the call is told, because it can change the RunnerSafe() result that picks
  // between TellSafe and TellOut.
  SqueezeIntoPitchout();
  bool close = false;
  if (!Wild()) {
    g.Play.RunnerNameText = game::RunnerName(t);
    // A copy of its own, so the view handed to the telling functions does not depend on the play's
    // name field staying unchanged.
    const game::FixedLine<15> runner = g.Play.RunnerNameText;
    close = RunnerSafe() ? TellSafe(runner.View(), cover) : TellOut(runner.View(), cover);
  }
  OfferReview(close);
}

}  // namespace zephra::engine
