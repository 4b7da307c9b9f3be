/*
 * Decides whether the defence tries to double off a runner after a caught liner or blooper, and
 * plays the attempt through. ChooseDoubledOffBase yields a base from 1 to 3, or 0 for no attempt;
 * TryLinedDoublePlay takes such a base, settles the out, tells the throw or the fielder's own
 * step, and books the credits. Both work on the shared play state, so fielder position, hit
 * location, runners and pitch calls must be set before either runs.
 */
#include <array>
#include <string_view>

#include "engine/credits/fielding_credits.h"
#include "engine/frame/scorebook_notation.h"
#include "engine/outs/line_pop/line_out_steps.h"
#include "engine/runs/runner_positions.h"
#include "game/helpers/matchup_players.h"
#include "game/helpers/play_cue_marks.h"
#include "game/helpers/play_people.h"
#include "game/parts/lines/animation_marks.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

constexpr std::array<std::string_view, 4> kBaseWords = {"", "1st", "2nd", "3rd"};

int R(int n) { return store::RandomInt(n); }

bool On(int base) { return game::Game().Counts.RunnerOnBase[base] > 0; }

bool Hitting() {
  const game::PitchCalls& calls = game::Game().Play.Calls;
  return calls.HitAndRunOn || calls.RunAndHitOn;
}

// The runners' habits and where the liner went, a later rule overriding an
// earlier one.
int FirstPass() {
  const game::CurrentPlay& play = game::Game().Play;
  const int position = play.FielderPosition;
  const int location = play.HitLocation;
  // The fallback may name an empty base; ChooseDoubledOffBase weeds that out at the end.
  int base = R(3);
  if (R(10) <= 4 && On(3)) base = 3;
  if (R(10) <= 9 && On(1)) base = 1;
  if (R(10) <= 7 && On(2)) base = 2;
  if (Hitting() && position <= 6 && On(1)) base = 1;
  if (R(10) <= 7 && position == 5 && location == 50 && On(3)) base = 3;
  if (position == 6 && location == 56 && On(3)) base = 3;
  if (position == 6 && location == 64 && On(2)) base = 2;
  if (position == 3 && (location == 30 || location == 3) && On(1)) base = 1;
  if (position == 5 && location == 56 && base == 3) base = 2;
  if (R(2) == 1 && position < 7 && On(1)) base = 1;
  if (R(10) <= 3 && On(2)) base = 2;
  // Repeated after the random rules so that it wins: with runners on 1st and 3rd and the shortstop
  // at 56, the draw for 1st may set base to 1, and this puts it back to 3. The next line does the
  // same for a first baseman with a runner on 1st.
  if (On(3) && position == 6 && location == 56) base = 3;
  if (On(1) && position == 3) base = 1;
  return base;
}

// A caught blooper: the outfielder throws behind the runner on his side.
int BlooperBase(int base) {
  const int position = game::Game().Play.FielderPosition;
  if (R(10) <= 7) {
    if (position == 7) {
      if (On(3)) {
        base = 3;
      } else if (On(2)) {
        base = 2;
      }
    } else if (position == 8) {
      if (R(5) == 1 && On(2)) base = 2;
    } else if (On(1)) {
      base = 1;
    } else if (On(2)) {
      base = 2;
    }
  }
  if (R(10) == 1) base = 1;
  if (R(3) == 1 && position > 7) {
    if (R(2) == 1 && On(1)) base = 1;
    if (On(2)) base = 2;
  }
  return base;
}

int LowestOccupiedBase() {
  for (int base = 1; base <= 3; ++base) {
    if (On(base)) return base;
  }
  return 0;
}

// A long throw across the diamond behind a runner who did not stray far
// seldom gets him: from the left side to first, from the right side to third.
int LongThrowBase(int base) {
  const int position = game::Game().Play.FielderPosition;
  // Returning 0 calls the throw off: 99 in 100 times for the third baseman to first, 95 for the
  // shortstop. With a hit-and-run or run-and-hit on, the caller skips this check.
  if (base == 1 && ((position == 5 && R(100) <= 99) || (position == 6 && R(100) <= 95))) return 0;
  if (base == 3 && ((position == 3 && R(100) <= 99) || (position == 4 && R(100) <= 95))) return 0;
  return base;
}

// Whether the runner is doubled off; every rule is drawn, in order.
bool DoubledOff(int base) {
  const game::CurrentPlay& play = game::Game().Play;
  const int position = play.FielderPosition;
  const int location = play.HitLocation;
  bool out = false;
  // No rule sets out back to false, so the chances add up. A shortstop at 64 with no runners sent
  // gets the half chance below and then eight in ten, which leaves the runner 0.5 x 0.2, or one
  // chance in ten.
  if (R(100) <= 95 && Hitting()) out = true;
  const bool halfDraw = R(2) == 1;
  if (R(10) <= 8 && position == 3 && (location == 30 || (location == 3 && halfDraw))) out = true;
  if (R(2) == 1 && position == 4 && base == 1) out = true;
  if (R(2) == 1 && position == 6) out = true;
  if (R(4) == 1 && position > 6 && (play.HitPhraseFlag == 1 || play.CatchPhraseFlag == 1)) out = true;
  if (R(10) <= 8 && position == location && position < 7 && base == 1) out = true;
  if (position <= 6) {
    if (R(10) <= 8) out = true;
  } else {
    if (R(25) == 1) out = true;
    if (position == 7 && R(6) == 1 && base == 3) out = true;
    if (position == 8 && R(12) == 1 && base == 2) out = true;
    if (position == 9 && R(6) == 1 && base == 1) out = true;
  }
  return out;
}

int CoveringFielder(int base) {
  const game::CurrentPlay& play = game::Game().Play;
  if (base == 1) return 3;
  if (base == 3) return 5;
  // BatterHand picks the shortstop or the second baseman for second base, except that a shortstop
  // at 56 or a second baseman at 43 has the other one cover. A shortstop who catches at 64 with
  // BatterHand 1 is thus his own cover, and TryLinedDoublePlay then skips the throw.
  int cover = game::Game().Outcome.BatterHand == 1 ? 6 : 4;
  if (play.FielderPosition == 6 && play.HitLocation == 56) cover = 4;
  if (play.FielderPosition == 4 && play.HitLocation == 43) cover = 6;
  return cover;
}

bool AlongTheBase() {
  const game::CurrentPlay& play = game::Game().Play;
  switch (play.FielderPosition) {
    case 3: return play.HitLocation == 30;
    case 4:
    case 6: return play.HitLocation == 64;
    case 5: return play.HitLocation == 50;
    default: return false;
  }
}

// The catcher of the liner covers the base himself: he dives or steps on it.
bool CoverHimself(int base) {
  const std::string_view word = kBaseWords[static_cast<std::size_t>(base)];
  const bool step = R(2) == 1 && AlongTheBase();
  if (!step) {
    game::AddPlayLine({"dives to ", word});
    // A failed dive does not spare the runner, as the caller keeps an out that DoubledOff has
    // already drawn. A step on the base makes the out every time.
    return R(3) <= 2;
  }
  game::AddPlayLine({"steps on ", word});
  if (R(5) == 1) game::ReplacePlayLine({"tags ", game::RunnerName(base)});
  return true;
}

void ThrowTo(int base, int cover) {
  game::CurrentPlay& play = game::Game().Play;
  const int k = R(10);
  game::AddPlayLine({k <= 2 ? "fires to " : k <= 5 ? "to " : "throws to ", kBaseWords[static_cast<std::size_t>(base)]});
  const int line = game::CurrentPlayLine();
  game::SetThrowTarget(line, cover, base);
  if (line >= 1 && line <= game::kPlayLineCapacity) play.Cues.PlayThrowLeft(line, cover) -= 100;
  // The throw markers must run in base order: base 1 gives kThrowToFirst itself, base 3 the code
  // two above it.
  game::SetMarkerCode(line, game::marker::kThrowToFirst - 1 + base);
}

void TellDoubledOff(int base) {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  const std::string_view name = game::RunnerName(base);
  play.RunnerNameText = name;
  const int k = R(10);
  if (k <= 2) {
    game::AddPlayLine({"and they got ", name, "!"});
  } else if (k <= 4) {
    if (Hitting()) {
      game::AddPlayLine({"to get ", name, "!"});
    } else {
      game::AddPlayLine({"and they caught ", name, " napping!"});
    }
  } else if (k == 5) {
    game::AddPlayLine({"to get ", name, "!"});
  } else {
    game::AddPlayLine({"to double up ", name, "!"});
  }
  const int position = play.FielderPosition;
  if (position > 6) {
    const bool half = R(2) == 1;
    const int fifth = R(5);
    const store::PlayerRecord* fielder = game::FielderAt(position);
    // The arm must reach a mark drawn from 6 to 10, so an arm rated 5 or less never gets this
    // line. With no fielder record the earlier wording stands.
    if (half && fielder != nullptr && fielder->OutfieldArm >= fifth + 5) {
      const int how = R(10);
      game::ReplacePlayLine({game::FielderName(position), how <= 2 ? " throws him out" : how <= 4 ? " got him" : " guns him down"});
    }
  }
  game::FixedLine<120>& description = g.Scoring.PlayDescription;
  description += ", ";
  description += name;
  description += " caught off ";
  description += kBaseWords[static_cast<std::size_t>(base)];
}

void CreditDoubledOff(int base, int cover) {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  const int position = g.Play.FielderPosition;
  ++c.Outs;
  ++c.OutsAfterPlay;
  ++c.TeamDoublePlays[c.FieldingSide];
  CreditPitcherOut();
  // A fielder who covers the base himself gets the putout and one double play, with no assist;
  // otherwise thrower and cover are each credited with the double play.
  if (position != cover) {
    g.Scoring.AssistPosition = position;
    CreditAssist();
    CreditDoublePlay(position);
  }
  g.Scoring.PutoutPosition = cover;
  CreditPutout();
  CreditDoublePlay(cover);
  AppendNotation("/dp ");
  c.CurrentRunnerBase = base;
  ClearBase();
}

}  // namespace

int ChooseDoubledOffBase(bool blooper, bool infieldBlooper) {
  const game::CurrentPlay& play = game::Game().Play;
  int base = FirstPass();
  if (blooper && play.FielderPosition > 6) base = BlooperBase(base);
  if (Hitting() && R(10) <= 7) base = LowestOccupiedBase();
  // Without a runner sent, six in ten liners bring no attempt; the next rule can still restore it
  // for a first baseman at 30 with a runner on first.
  if (!Hitting() && R(10) <= 6) base = 0;
  if (On(1) && play.FielderPosition == 3 && play.HitLocation == 30) base = 1;
  if (infieldBlooper && !Hitting() && R(100) <= 99) base = 0;
  // The range test comes first because On indexes the runner table with base.
  if (base < 1 || base > 3 || !On(base)) return 0;
  return Hitting() ? base : LongThrowBase(base);
}

void TryLinedDoublePlay(int base, bool blooper) {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  const game::GameCounts& c = g.Counts;
  const int position = play.FielderPosition;
  play.Continuation = game::ContinuationCode::None;
  // The out is drawn before the telling starts; after this, only CoverHimself can change it, and
  // only from safe to out.
  bool out = DoubledOff(base);
  play.Throw.ThrowBaseWord = kBaseWords[static_cast<std::size_t>(base)];
  play.FielderNameText = game::FielderName(position);
  const int cover = CoveringFielder(base);
  play.RelayPosition = cover;
  if (play.NoDoublesPhraseFlag == 1 && blooper && position > 6 && R(100) == 1 &&
      ((position == 7 && base == 3) || (position == 8 && base == 2) || (position == 9 && base == 1))) {
    game::AddPlayLine({"he's racing to the infield!"});
  }
  if (cover == position) {
    if (CoverHimself(base)) out = true;
  } else {
    ThrowTo(base, cover);
  }
  if (!out) {
    game::AddPlayLine({game::RunnerName(base), R(10) <= 2 ? " dove back in" : " got back in time"});
    return;
  }
  if (c.CurrentBatter >= 1 && c.CurrentBatter <= game::kBatterNoteSlots) {
    g.Notes.BatterPlayNote(c.BattingSide, game::LineScoreColumn(c.Inning))[c.CurrentBatter] = game::BatterPlay::LinedIntoDoublePlay;
  }
  game::MarkPlayLine();
  // The notation gains "u " for an unassisted play or the covering fielder's digit, such as "4 ",
  // and CreditDoubledOff then adds "/dp ".
  if (cover == position) {
    AppendNotation("u ");
  } else {
    const char digit[] = {static_cast<char>('0' + cover), ' '};
    AppendNotation(std::string_view(digit, sizeof digit));
  }
  game::PlayAnimationMarks().RunnerCaughtOffBase = true;
  // Told before it is credited, because crediting ends in ClearBase and the telling still looks
  // the runner up by his base.
  TellDoubledOff(base);
  CreditDoubledOff(base, cover);
}

}  // namespace zephra::engine
