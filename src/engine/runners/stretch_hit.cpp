/*
 * Plays out a batter's try to stretch a hit by one base: single to double, double to triple, or
 * triple to home run. The three entry points at the end run the same StretchHit with a different
 * row of kStretches. It settles who fields the ball, stores a safe chance, and decides whether the
 * batter goes. If he holds, the play ends there; otherwise the throw, the outcome, the narration
 * and the scoring follow in that order. The steps pass results through the shared game state,
 * mainly RelayPosition, CutoffPosition, BaseCall and RunnerSafe in Play, so they can't be
 * reordered freely.
 */
#include <algorithm>
#include <array>
#include <string_view>

#include "engine/frame/play_runners.h"
#include "engine/frame/scorebook_notation.h"
#include "engine/hits/credit_hit.h"
#include "engine/hits/hit_context.h"
#include "engine/hits/home_run/home_run_steps.h"
#include "engine/outs/line_pop/line_out_steps.h"
#include "engine/runners/advance_frame.h"
#include "engine/runners/play_at_base.h"
#include "engine/runners/runner_advance.h"
#include "engine/runners/single_steps.h"
#include "engine/runs/score_runner.h"
#include "game/helpers/crowd_reactions.h"
#include "game/helpers/matchup_players.h"
#include "game/helpers/play_cue_marks.h"
#include "game/helpers/play_people.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "narration/phrase_builders.h"
#include "narration/phrases/phrase_draw.h"
#include "narration/play_display/play_by_play.h"
#include "narration/play_commentary.h"
#include "store/league/league_tables.h"
#include "store/basics/numbers.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

using store::RandomInt;
using Call = game::PlayAtBaseCall;

// Names the hit already made, not the one being tried for. The value is also the index into
// kStretches, so the order here and the order of the rows must match.
enum class Member { Single, Double, Triple };

// What sets the three stretches apart.
struct Stretch {
  // Marks which stretch is running; Current() reads it back to find the row.
  game::ContinuationCode Code;
  int Base;        // the batter's base
  // Where ChanceOf starts, before the random swing and the fielder's arm.
  int StartChance;
  int SendDraw;    // the computer sends at a chance of 60 + RandomInt(SendDraw)
  int AutoGoDraw;  // the offer setting sends him on RandomInt(AutoGoDraw) = 1 ...
  int LateDraw;    // ... before the last two innings, or on RandomInt(LateDraw) = 1
  // What the hit becomes when the batter is safe: the result first, then the kind to credit.
  game::ResultCode Longer;
  HitKind LongerKind;
  std::string_view From;  // the result symbol in the cell and what replaces it
  std::string_view To;
  std::string_view Question;
  std::string_view OutAt;
};

// One row per Member, in the same order. For the first row the batter stands on base 1, starts
// from a chance of 55, and the computer's threshold is 60 + RandomInt(20).
constexpr std::array<Stretch, 3> kStretches = {{
    {game::ContinuationCode::StretchSingle, 1, 55, 20, 3, 2, game::ResultCode::Double, HitKind::Double, "S", "D",
     "Try for a double with ", ", out at 2nd"},
    {game::ContinuationCode::StretchDouble, 2, 60, 15, 3, 3, game::ResultCode::Triple, HitKind::Triple, "D", "T",
     "Try for a triple with ", ", out at 3rd"},
    {game::ContinuationCode::StretchTriple, 3, 60, 15, 4, 3, game::ResultCode::HomeRun, HitKind::HomeRun, "T", "HR",
     "Try for a Home Run with ", ", out at home"},
}};

const Stretch& Of(Member m) { return kStretches[static_cast<std::size_t>(m)]; }

// Play lines are stored either way; only the refresh is skipped when playing without a screen.
void Show() {
  if (!game::Game().PlayWithoutScreen) narration::RefreshPlayByPlay();
}

int Times(int s, double factor) { return static_cast<int>(store::RoundHalfEven(s * factor)); }

// Anything other than "Y" counts as out.
bool Safe() { return game::Game().Play.RunnerSafe == std::string_view("Y"); }
void SetSafe(bool safe) { game::Game().Play.RunnerSafe = std::string_view(safe ? "Y" : "N"); }
// Keeps the notation to one character per fielder.
char Digit(int position) { return static_cast<char>('0' + position % 10); }

// The fielder who plays the ball: an infielder's ball goes on to the
// outfielder behind him.
int OutfielderOf(int position, int location) {
  // Outfielders fall through to the default and keep the ball.
  switch (position) {
    case 1:
    case 4:
      return location == 64 ? 8 : 9;
    case 3:
      return 9;
    case 5:
      return 7;
    case 6:
      return location == 64 ? 8 : 4;
    // With position 0 the location alone chooses: 50 gives the left fielder, 30 the right fielder,
    // and a location not listed the centre fielder.
    case 0:
      if (location == 5 || location == 7 || location == 50 || location == 70) return 7;
      if (location == 9 || location == 30 || location == 90) return 9;
      return 8;
    default:
      return position;
  }
}

// The arm shifts the chance by 15 - 3 * a: on a single, arm 5 leaves the starting 55 alone, while
// arm 8 lowers it to 46, before the random parts. A missing fielder counts as arm 0 and so gives
// the full 15.
int ChanceOf(Member m) {
  const store::PlayerRecord* fielder = game::FielderAt(game::Game().Play.FielderPosition);
  const int a = fielder != nullptr ? fielder->OutfieldArm : 0;
  int s = Of(m).StartChance + RandomInt(20) - RandomInt(20);
  s += 15 - 3 * a;
  // A low arm rating is likelier to pass this draw and hand the batter a large bonus. On a triple
  // a chance of 60 becomes 155, which the clamp below brings down to 90.
  if (a <= RandomInt(4)) {
    if (m == Member::Single) s = Times(s, 1.3) + 15;
    if (m == Member::Double) s += 15;
    if (m == Member::Triple) s = s * 2 + 35;
  }
  if (m != Member::Triple) s -= RandomInt(10);
  // Doubles and triples get hard limits. A single is instead redrawn around 30 or 80, so it can
  // end a little outside that range: 100 becomes 80 plus or minus a draw.
  if (m != Member::Single) return std::clamp(s, 1, 90);
  if (s < 30) s = 30 + RandomInt(15) - RandomInt(15);
  if (s > 80) s = 80 + RandomInt(15) - RandomInt(15);
  return s;
}

// ComputerSendsBatter is handed over as a callback without arguments, so it has to learn the
// stretch from ActiveContinuation. StretchHit must set that before the decision; any other code
// reads as a single.
Member Current() {
  const game::ContinuationCode code = game::Game().Play.ActiveContinuation;
  if (code == game::ContinuationCode::StretchDouble) return Member::Double;
  if (code == game::ContinuationCode::StretchTriple) return Member::Triple;
  return Member::Single;
}

// Works by successive overrides, so the order of the tests matters: a later one beats an earlier
// one.
bool ComputerSendsBatter() {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const Member m = Current();
  const int s = g.Play.Advance.SafeChance[Of(m).Base];
  const int n = c.ScheduledInnings;
  const int batting = c.TeamRuns[c.BattingSide];
  const int fielding = c.TeamRuns[c.FieldingSide];
  bool go = s >= 60 + RandomInt(Of(m).SendDraw);
  // With nine innings scheduled, a side two or more runs behind stops sending him on the chance
  // alone from the seventh on.
  if (g.Play.Advance.BattingLead <= -2 && c.Inning >= n - 2) go = false;
  // A forced go cancels the two tests above. For a triple it is final, but on a single or double
  // the cautions below can still hold the batter.
  if (g.Play.Advance.StretchForcedGo) go = true;
  if (m == Member::Triple) return go;
  if (c.Outs == 0 && c.BaseSituation == game::BaseState::Empty && s < 70 + RandomInt(20)) go = false;
  // Four runs behind is enough to hold him: at 2 to 6, 5 < 6 is true, while at 2 to 5 it is not.
  // From the next to last scheduled inning three runs are enough.
  if (batting + 3 < fielding) go = false;
  if (batting + 2 < fielding && c.Inning >= n - 1) go = false;
  if (m == Member::Double && c.Outs == 2) go = false;
  return go;
}

// The go decision; the computer decides, and sends him, when the offer
// setting's rate is reached or the ball is a home run in play.
bool DecideGo(Member m, bool outEntered, bool homerInPlay) {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  game::RunnerAdvancePlay& a = g.Play.Advance;
  const int s = a.SafeChance[Of(m).Base];
  bool computer = ComputerDecides(Asking::Offence, false);
  // Entering the out by hand forces the go but does not by itself take the decision from the
  // player.
  a.StretchForcedGo = outEntered;
  // Zero turns the automatic go off. Otherwise the setting is a threshold in tens: 6 asks for a
  // chance of about 60, give or take the two draws. With nine innings scheduled, the extra
  // LateDraw applies from the eighth.
  const int k = store::League().LeagueRules.BaseAdvancementOption;
  if (k != 0 && RandomInt(Of(m).AutoGoDraw) == 1 && s >= 10 * k + RandomInt(15) - RandomInt(15) &&
      (c.Inning <= c.ScheduledInnings - 2 || RandomInt(Of(m).LateDraw) == 1)) {
    computer = true;
    a.StretchForcedGo = true;
  }
  if (homerInPlay) {
    computer = true;
    a.StretchForcedGo = true;
  }
  // Cleared first, so an answer from an earlier question can't carry over.
  a.BaseCoachAnswer = false;
  if (computer) {
    a.BaseCoachAnswer = ComputerSendsBatter();
    return a.BaseCoachAnswer;
  }
  // The player sees the same chance the computer would weigh. The callback goes along for
  // DecideRunnerQuestion to use.
  const RunnerQuestion question{Asking::Offence, Of(m).Question, g.Play.BatterNameText.View(), "?", s, Of(m).Base};
  return DecideRunnerQuestion(question, false, &ComputerSendsBatter);
}

// Ends the play with the batter on the base he already has. A single rewrites the current line,
// while the longer hits add one and mark the throw in to the shortstop (6) or second baseman (4).
void Holds(Member m) {
  game::CurrentPlay& play = game::Game().Play;
  if (m == Member::Single) {
    game::ReplacePlayLine({play.BatterNameText.View(), " holds at first"});
    MarkRelayThrow();
  } else {
    game::AddPlayLine({"and holds"});
    const int p = play.FielderPosition;
    const int at = play.HitLocation;
    play.RelayPosition = p == 9 || (p == 8 && (at == 4 || at == 43 || at == 89)) ? 6 : 4;
    const int line = game::CurrentPlayLine();
    // The flag array is indexed by line, so a line outside 1 to kPlayLineCapacity must be skipped.
    if (line >= 1 && line <= game::kPlayLineCapacity) play.Cues.PlayMarkerFlags[line] = 1;
    game::SetMarkerCode(line, game::marker::kToFielder + play.RelayPosition);
  }
  Show();
  if (m != Member::Double) LogPlayDescription();
  if (m != Member::Single) return;
  narration::DescribeSingle();
  // Tested after DescribeSingle, so the base hit is told here only if no line is recorded for it
  // by then.
  if (play.BaseHitLine == 0) {
    narration::DescribeBaseHit();
    Show();
  }
}

void Goes(Member m) {
  if (m == Member::Single) {
    game::AddPlayLine({"he's trying for two"});
  } else if (m == Member::Triple) {
    game::AddPlayLine({"he's trying for home"});
  } else if (RandomInt(10) <= 3) {
    game::AddPlayLine({"he's ", narration::Phrase(229), "!"});
  } else {
    game::AddPlayLine({narration::Phrase(314)});
  }
  Show();
  if (m != Member::Double) LogPlayDescription();
  // Set only once the batter is going; the holding path leaves it untouched.
  game::Game().Play.Advance.ThrowDecision = true;
}

// Returns the cut-off man's position, or 0 for a direct throw. Separate draws can each bring him
// in: an extra base ball to location 90 played by the right fielder gets a second draw if the
// first fails.
int DoubleCutoff() {
  const game::CurrentPlay& play = game::Game().Play;
  const int p = play.FielderPosition;
  const int at = play.HitLocation;
  const bool extra = play.ExtraBaseHitFlag == 1;
  int cutoff = 0;
  if ((extra && p == 9 && RandomInt(2) == 1) || (extra && p == 8 && at == 89 && RandomInt(2) == 1) ||
      (at == 90 && RandomInt(2) == 1)) {
    cutoff = 4;
  }
  if (cutoff == 4 && (p == 7 || at == 78)) cutoff = 6;
  return cutoff;
}

int TripleCutoff() {
  const game::CurrentPlay& play = game::Game().Play;
  const int at = play.HitLocation;
  // An extra base ball, or one at location 70 or 90, goes through a cut-off man without fail;
  // other balls depend on the draw.
  if (play.ExtraBaseHitFlag != 1 && RandomInt(2) != 1 && at != 70 && at != 90) return 0;
  return play.FielderPosition == 7 || at == 78 ? 6 : 4;
}

// The throw to the receiver, through a cut-off man on a double or triple.
void Throw(Member m) {
  game::CurrentPlay& play = game::Game().Play;
  const int p = play.FielderPosition;
  play.FielderNameText = game::FielderName(p);
  // The base being tried for: 2, 3, or 4 for home.
  const int target = Of(m).Base + 1;
  // Zero means no cut-off man, and ThrownOut relies on that when it builds the notation.
  play.CutoffPosition = 0;
  if (m == Member::Single) {
    // RelayPosition ends up as the man who takes the throw at the base. TellPlay names him in the
    // tag and ThrownOut gives him the putout position in the notation.
    play.RelayPosition = p == 9 ? 6 : 4;
    narration::DescribeThrowFrom();
    Show();
  } else if (m == Member::Double) {
    play.RelayPosition = 5;
    play.CutoffPosition = DoubleCutoff();
    narration::DescribeThrowFrom();
    Show();
    if (play.CutoffPosition != 0) {
      DescribeRelayThrow();
      game::SetMarkerCode(game::CurrentPlayLine(), game::marker::kToFielder + play.CutoffPosition);
      Show();
    }
  } else {
    play.CutoffPosition = TripleCutoff();
    if (play.CutoffPosition == 0) {
      narration::DescribeThrowFrom();
    } else {
      game::AddPlayLine({play.FielderNameText.View(), " fires to ", game::FielderName(play.CutoffPosition)});
      game::SetMarkerCode(game::CurrentPlayLine(), game::marker::kToFielder + play.CutoffPosition);
      Show();
      DescribeRelayThrow();
    }
    play.RelayPosition = 2;
    game::SetBallEnd(game::CurrentPlayLine(), target);
    game::SetMarkerCode(game::CurrentPlayLine(), game::marker::kToFielder + 2);
    Show();
  }
  // For second and third the throw is attached to the line after the current one, which the coming
  // narration fills. For home it stays on the line just written.
  const int line = m == Member::Triple ? game::CurrentPlayLine() : game::CurrentPlayLine() + 1;
  if (m != Member::Triple) {
    game::SetBallEnd(line, target);
    game::SetMarkerCode(line, game::marker::kThrowToFirst + target - 1);
  }
  game::SetThrowTarget(line, play.RelayPosition, target);
  // Both indexes are checked because the throw table is addressed by line and fielder.
  if (line >= 1 && line <= game::kPlayLineCapacity && play.RelayPosition >= 1 && play.RelayPosition <= 9) {
    play.Cues.PlayThrowLeft(line, play.RelayPosition) -= 100;
  }
}

// The outcome and the look of the play; on a double or triple the look
// decides the outcome.
void DecideOutcome(Member m, bool homerInPlay) {
  game::CurrentPlay& play = game::Game().Play;
  const int s = play.Advance.SafeChance[Of(m).Base];
  // The first roll settles a single. On the longer hits it stands only if neither look below
  // applies: a chance of 60 is too high for Dead and too low for Easy.
  SetSafe(RandomInt(100) <= s);
  // Improves the odds of a home run in play but doesn't guarantee it, since a Dead look further
  // down still makes him out.
  if (m == Member::Triple && homerInPlay && RandomInt(10) <= 8) SetSafe(true);
  play.BaseCall = Call::Close;
  if (m == Member::Single) {
    // Here the look follows the outcome, so it never changes RunnerSafe.
    if (!Safe() && s <= 30 + RandomInt(20)) play.BaseCall = Call::Dead;
    if (Safe() && s > 70 + RandomInt(25)) play.BaseCall = Call::Easy;
    return;
  }
  if (s <= 30 + RandomInt(20)) {
    play.BaseCall = Call::Dead;
    SetSafe(false);
  }
  if (s > 70 + RandomInt(25)) {
    play.BaseCall = Call::Easy;
    SetSafe(true);
  }
}

void TellPlay(Member m) {
  game::CurrentPlay& play = game::Game().Play;
  const Call kind = play.BaseCall;
  const std::string_view batter = play.BatterNameText.View();
  if (kind == Call::Easy && RandomInt(2) == 1) {
    game::AddPlayLine({batter, " will make it easily"});
    Show();
  }
  if (kind == Call::Close && RandomInt(2) == 1) {
    game::AddPlayLine({narration::Phrase(114)});
    Show();
  }
  if (kind == Call::Dead && RandomInt(2) == 1) {
    game::AddPlayLine({narration::Phrase(115)});
    Show();
  }
  if (kind != Call::Easy && RandomInt(2) == 1) {
    // A try for home always gets the slide once the tag is told; the others need one more draw.
    if (m == Member::Triple || RandomInt(2) == 1) {
      game::AddPlayLine({batter, " slides"});
      Show();
    }
    // Throw left the thrower's name here, so it must be replaced by the receiver's before the tag
    // is described.
    play.FielderNameText = game::FielderName(play.RelayPosition);
    narration::DescribeTag();
    Show();
  }
  play.RunnerNameText = batter;
  if (kind != Call::Easy) DescribeRunnerOffBag();
}

// The off the wall wording is kept for a single stretched to a double.
std::string_view LocationText(Member m) {
  const game::CurrentPlay& play = game::Game().Play;
  if (m == Member::Single && play.BattedBallType == game::BattedBall::OffWall) return OffWallLocationText(play.HitLocation);
  return SingleLocationText(play.HitLocation);
}

// Indexed by the number of runners on base, from 0 for solo to 3 for a grand slam.
constexpr std::string_view kHomeRunTypes[] = {"solo", "two run", "three run", "grand slam"};

std::string_view Verb(Member m) {
  const game::CurrentPlay& play = game::Game().Play;
  if (m == Member::Single) {
    switch (play.BattedBallType) {
      case game::BattedBall::Liner:
        return " lined a double ";
      case game::BattedBall::Grounder:
        return " grounded a double ";
      case game::BattedBall::OffWall:
        return " doubled off the wall ";
      default:
        return " doubled ";
    }
  }
  // A deep fly double stretched is told plainly: only the liner and the
  // grounder have a verb of their own.
  if (play.Double == game::DoubleKind::LineDrive) return " lined a triple ";
  return play.Double == game::DoubleKind::Ground ? " grounded a triple " : " tripled ";
}

void MadeIt(Member m) {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  const game::GameCounts& c = g.Counts;
  game::AddPlayLine({"safe!"});
  game::SetCrowdReactionByTeam();
  // Taken right after "safe!" is added, so the sound and crowd go with that line and not with the
  // home run line that may follow.
  const int line = game::CurrentPlayLine();
  game::SetExtraSound(line, 40);
  if (m != Member::Single && c.BattingSide == 2) game::SetLineCrowd(line, game::sound::kOvation, 1);
  Show();
  if (m == Member::Triple) {
    g.Records.HighlightWorthy = true;
    game::AddPlayLine({"Inside the park Home Run!"});
    if (c.BattingSide == 2) game::SetCrowdSound(game::CurrentPlayLine(), game::sound::kOvation);
    Show();
    // StretchHit cleared this flag at the start, so it is true again only when the batter really
    // gets home.
    g.Scoring.InsideParkHomeRun = true;
  }
  const Stretch& stretch = Of(m);
  play.Result = stretch.Longer;
  // Moves the batter from the base his original hit gave him. A triple then needs
  // CurrentRunnerBase set to 4 before ScoreRunner is called.
  AdvanceRunnerFrom(stretch.Base);
  if (m == Member::Triple) {
    g.Counts.CurrentRunnerBase = 4;
    ScoreRunner();
  }
  ReplaceResultSymbol(stretch.From, stretch.To);
  game::FixedLine<120>& description = g.Scoring.PlayDescription;
  // Starts the description afresh with the longer hit, whereas ThrownOut appends to the one
  // already there.
  description = play.PlayBatterName.View();
  if (m == Member::Triple) {
    description += " hit a ";
    description += kHomeRunTypes[std::min(RunnersOnBase(), 3)];
    description += " inside the park homer ";
  } else {
    description += Verb(m);
  }
  description += LocationText(m);
  LogPlayDescription();
  CreditLongerHit(stretch.LongerKind);
  narration::RecordChangedBatterResult();
  if (m != Member::Triple) return;
  WriteHomeRunBoxNote(play.BatterNameText.View(), ", inside park");
}

void ThrownOut(Member m) {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  // Five characters hold the longest case. Right fielder to second baseman to third baseman gives
  // "/945 ", and a direct throw from right to the shortstop gives "/96 ". The length is passed
  // along, so no terminator is needed.
  char out[5] = {'/', Digit(play.FielderPosition)};
  std::size_t length = 2;
  if (m != Member::Single && play.CutoffPosition != 0) out[length++] = Digit(play.CutoffPosition);
  out[length++] = Digit(play.RelayPosition);
  out[length++] = ' ';
  AppendNotation(std::string_view(out, length));
  game::AddPlayLine({"out!"});
  game::SetCrowdReaction();
  game::SetExtraSound(game::CurrentPlayLine(), 50);
  Show();
  g.Scoring.PlayDescription += Of(m).OutAt;
  LogPlayDescription();
  ThrowOutRunner(Of(m).Base, play.RelayPosition, play.FielderPosition,
                 m == Member::Single ? 0 : play.CutoffPosition);
}

void StretchHit(Member m) {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  const Stretch& stretch = Of(m);
  // Must come before DecideGo, because Current() reads it.
  play.ActiveContinuation = stretch.Code;
  play.Continuation = game::ContinuationCode::None;
  play.Advance.BattingLead = -FieldingLead();
  // A home run turned into a triple by a fast batter is a try for home,
  // unless the out at the plate was entered by hand.
  const bool outEntered = m == Member::Triple && game::TrimmedText(g.Manual.ManualEntryResult.View()) == "3B+OUT";
  // The flag is read before the next line clears it. From here on it records only whether this try
  // succeeds.
  const bool homerInPlay = m == Member::Triple && g.Scoring.InsideParkHomeRun && !outEntered;
  g.Scoring.InsideParkHomeRun = false;
  // Must precede ChanceOf, which rates the arm of whoever holds FielderPosition.
  play.FielderPosition = OutfielderOf(play.FielderPosition, play.HitLocation);
  play.Advance.SafeChance[stretch.Base] = ChanceOf(m);
  const bool goes = DecideGo(m, outEntered, homerInPlay);
  if (!goes) {
    Holds(m);
    play.Continuation = game::ContinuationCode::None;
    return;
  }
  Goes(m);
  Throw(m);
  DecideOutcome(m, homerInPlay);
  TellPlay(m);
  if (Safe()) {
    MadeIt(m);
  } else {
    ThrownOut(m);
  }
  // Cleared again on both ways out, so nothing set during the steps above leaves a continuation
  // pending.
  play.Continuation = game::ContinuationCode::None;
}

}  // namespace

void StretchSingleToDouble() { StretchHit(Member::Single); }
void StretchDoubleToTriple() { StretchHit(Member::Double); }
void StretchTripleToHomeRun() { StretchHit(Member::Triple); }

}  // namespace zephra::engine
