/*
 * Tells a play at a base whose outcome has already been decided and stored in RunnerSafe.
 * ResolvePlayAtBase first draws a kind of call from the runner's chance and that outcome, and the
 * kind steers the rest: the lead-in, the slide and tag, the call and a possible replay challenge.
 * The steps share the game state and the newest play line, which is often replaced before it is
 * shown, so their order matters. ThrowIntoStands stands apart from this path: it charges an error
 * and moves the runners itself.
 */
#include "engine/runners/play_at_base.h"

#include <cctype>

#include "engine/frame/play_runners.h"
#include "engine/frame/scorebook_notation.h"
#include "engine/outs/line_pop/line_out_steps.h"
#include "engine/review/replay_review.h"
#include "engine/runners/advance_frame.h"
#include "game/helpers/crowd_reactions.h"
#include "game/helpers/matchup_players.h"
#include "game/helpers/play_cue_marks.h"
#include "game/helpers/play_people.h"
#include "game/helpers/review_base.h"
#include "game/parts/lines/play_lines.h"
#include "game/game_view.h"
#include "game/state.h"
#include "narration/phrase_builders.h"
#include "narration/phrases/phrase_draw.h"
#include "narration/play_display/play_by_play.h"
#include "narration/play_commentary.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/basics/random.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"

namespace zephra::engine {

namespace {

using store::RandomInt;
using Call = game::PlayAtBaseCall;

// Lines are still added when the game is played without a screen; just the refresh is skipped.
void Show() {
  if (!game::Game().PlayWithoutScreen) narration::RefreshPlayByPlay();
}

// Anything but Y, an empty text included, counts as out.
bool Safe() { return game::Game().Play.RunnerSafe == std::string_view("Y"); }

// The runner going to the target base.
int RunnerBase() { return game::Game().Play.Advance.PlayAtBaseTarget - 1; }

// Needs RunnerNameText filled in first, which ResolvePlayAtBase does before it tells any line.
std::string_view Runner() { return game::Game().Play.RunnerNameText.View(); }

// Rules A1..A11, each a later one overriding an earlier one.
Call ChooseKind() {
  // Each RandomInt call is a fresh roll, and the && chains stop at the first failed test, so
  // reordering their terms changes how many rolls are drawn.
  const game::RunnerAdvancePlay& a = game::Game().Play.Advance;
  const int c = a.PlayAtBaseChance;
  const bool safe = Safe();
  Call kind = Call::Normal;
  // The higher the chance, the likelier an easy play: a chance of 90 needs a roll of at most 9,
  // since it has to beat the roll plus 80.
  if (c > RandomInt(20) + 80) kind = Call::Easy;
  if (!safe) {
    if (c < RandomInt(20) + 20 && game::OneIn(4)) kind = Call::Dead;
    if (c < RandomInt(20) && game::OneIn(2)) kind = Call::Dead;
  }
  // The middle of the range leans towards a close play. A chance of 50 passes both limits on any
  // roll, so in this rule the one-in-two draw alone decides.
  if (RandomInt(10) + 25 <= c && c <= RandomInt(20) + 65 && game::OneIn(2)) kind = Call::Close;
  if (RandomInt(20) + 30 < c && c < RandomInt(20) + 50 && game::OneIn(2)) kind = Call::Close;
  if (safe && c < RandomInt(30) && game::OneIn(100)) kind = Call::Dead;
  // An out is never easy. The later rules that set Easy apply to a safe runner alone, so from here
  // on Easy implies safe and CallOut is not given it.
  if (!safe && kind == Call::Easy) kind = Call::Close;
  if (game::OneIn(4) && RandomInt(15) + 15 < c && c < RandomInt(30) + 60) kind = Call::Normal;
  if (!safe) {
    if (c < RandomInt(40) && game::OneIn(2)) kind = Call::Dead;
    if (c < RandomInt(20) && game::OneIn(2)) kind = Call::Dead;
  } else {
    // A safe runner with a chance of 100 meets this on any roll; at 80 the roll has to be 10 or
    // less.
    if (c >= RandomInt(30) + 70) kind = Call::Easy;
    if (c >= RandomInt(50) + 30 && game::OneIn(10)) kind = Call::Easy;
    if (game::OneIn(1000)) kind = Call::Dead;
  }
  if (game::OneIn(20)) kind = Call::Close;
  // No later rule sets Dead again, so an appeal never reaches the telling as a dead play.
  if (a.AppealPlay && kind == Call::Dead) kind = Call::Close;
  if (kind != Call::Easy && kind != Call::Dead && RandomInt(20) < c && c < RandomInt(20) + 70 && game::OneIn(2)) {
    kind = Call::Close;
  }
  return kind;
}

// Any text other than NONE, whatever its letter case, counts as rain, and so does an empty one.
bool RainOnTheField() {
  std::string_view text = game::TrimmedText(game::Game().Weather.Precipitation.View());
  constexpr std::string_view kNone = "NONE";
  // Equal lengths let the loop below index kNone without running past its end.
  if (text.size() != kNone.size()) return true;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The cast is needed because toupper is undefined for negative char values other than EOF.
    if (std::toupper(static_cast<unsigned char>(text[i])) != kNone[i]) return true;
  }
  return false;
}

// Normal and Easy plays get no lead-in at all.
void LeadIn(Call kind) {
  const game::GameState& g = game::Game();
  if (kind == Call::Close) {
    game::AddPlayLine({narration::Phrase(114)});
    const int human = g.Records.HumanSide;
    if (game::OneIn(5) && (human == g.Counts.FieldingSide || human == 0)) narration::DescribeChanceToGetRunner();
    Show();
  }
  if (kind == Call::Dead) {
    if (RainOnTheField() && game::OneIn(100)) {
      const int v = RandomInt(10);
      game::AddPlayLine({Runner(), v <= 2 ? " tripped and fell!" : v == 3 ? " fell down!" : " slipped and fell!"});
    }
    game::AddPlayLine({narration::Phrase(115)});
    Show();
  }
}

// A missing fielder counts as arm 0, the value most open to a bad throw in ResolvePlayAtBase.
int ThrowerArm() {
  const store::PlayerRecord* thrower = game::FielderAt(game::Game().Play.FielderPosition);
  return thrower != nullptr ? thrower->OutfieldArm : 0;
}

// The bad throw's lines; false when the call follows at once.
bool TellBadThrow() {
  const game::GameState& g = game::Game();
  const bool finished = g.Scoring.PlayFinished;
  const std::string_view relay = game::FielderName(g.Play.RelayPosition);
  if (finished) {
    game::AddPlayLine({narration::Phrase(173)});
  } else {
    game::AddPlayLine({narration::Phrase(RandomInt(10) <= 3 ? 171 : 173)});
  }
  if (g.Play.RelayPosition == 2 && game::OneIn(2)) {
    game::ReplacePlayLine({narration::Phrase(234)});
    // An out leaves here with its line not yet shown. The caller then skips the slide and tag, and
    // CallOut shows this line together with the call.
    if (!Safe()) return false;
  }
  Show();
  // The ball gets away from the relay man just when the play is already finished; otherwise he can
  // still make the out, and CallOut credits him with a nice play.
  if (finished) {
    const int v = RandomInt(10);
    if (v <= 2) {
      game::AddPlayLine({"and it skips past ", relay});
    } else if (v == 3) {
      game::AddPlayLine({"and it's over the head of ", relay, "!"});
    } else if (v == 4) {
      game::AddPlayLine({"and it gets past ", relay});
    } else {
      game::AddPlayLine({"and it gets away from ", relay});
    }
    Show();
  }
  if (Safe() && !finished) {
    game::ReplacePlayLine({narration::Phrase(171)});
    game::AddPlayLine({relay, " pulls it down"});
    Show();
  }
  return true;
}

void SlideAndTag() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  game::RunnerAdvancePlay& a = g.Play.Advance;
  // This line stands for a play at second. For third and home it is replaced below, and the
  // sliding runner and slide kind are set in those two cases alone.
  game::AddPlayLine({Runner(), " slides"});
  if (a.PlayAtBaseTarget == 4) {
    const int v = RandomInt(10);
    constexpr std::string_view kHome[] = {" dives for the plate", " dives for home", " slides home",
                                          " dives for home", " lowers his shoulder"};
    // Rolls start at 1, so v - 1 is a valid index: a roll of 3 gives " slides home". The dive for
    // home is in the table twice and so comes up twice as often as another entry.
    game::ReplacePlayLine({Runner(), v <= 5 ? kHome[v - 1] : " slides for the plate"});
    g.Play.SlidingRunnerSlot = c.RunnerOnBase[3];
    g.Play.SlideKind = 3;
  } else if (a.PlayAtBaseTarget == 3) {
    const int v = RandomInt(10);
    game::ReplacePlayLine({Runner(), v == 1 ? " dives for 3rd" : v == 2 ? " dives into 3rd" : " slides into 3rd"});
    g.Play.SlidingRunnerSlot = c.RunnerOnBase[2];
    g.Play.SlideKind = 2;
  }
  // One slide in ten gets new wording, and one in ten of those, one in a hundred overall, takes
  // the fixed head first line.
  if (game::OneIn(10)) {
    if (game::OneIn(10)) {
      game::ReplacePlayLine({Runner(), " with a head first slide"});
    } else {
      game::ReplacePlayLine({Runner(), " ", narration::Phrase(227)});
    }
  }
  Show();
  if (g.Play.RelayPosition == 2 && game::OneIn(3)) {
    const bool safe = Safe();
    // The catcher may block when a roll beats his fielding value: a value of 7 needs a roll of 8
    // or more. With the runner safe, a one-in-20 draw has to succeed as well.
    const bool blocks = (!safe && game::FieldingValue(2) < RandomInt(10)) ||
                        (safe && game::OneIn(20) && game::FieldingValue(2) < RandomInt(10));
    const int lead = g.Play.DecisionBase;
    // The index falls back to 3 because SafeChance is read before lead == 3 is tested. A good
    // chance rules the block out: at 85 it stands only on a roll of 15 or more, since 85 must not
    // exceed the roll plus 70.
    if (blocks && !(a.SafeChance[lead >= 1 && lead <= 3 ? lead : 3] > RandomInt(30) + 70) && lead == 3) {
      a.CatcherBlocked = true;
      a.ThrowBehindAllowed = 0;
      game::AddPlayLine({game::CatcherName(), " ", narration::Phrase(235)});
      Show();
    }
  }
  // The name of the man taking the throw replaces whatever FielderNameText held, and has to be in
  // place before the tag is described.
  g.Play.FielderNameText = game::FielderName(g.Play.RelayPosition);
  narration::DescribeTag();
  Show();
}

// Colour before the call; true when the runner missed the base.
bool BeforeTheCall(Call kind) {
  game::RunnerAdvancePlay& a = game::Game().Play.Advance;
  const bool normalOrClose = kind == Call::Normal || kind == Call::Close;
  if (normalOrClose && game::OneIn(20)) {
    a.ThrowBehindAllowed = 0;
    game::AddPlayLine({narration::Phrase(233)});
    Show();
  }
  if (kind == Call::Close && game::OneIn(3)) {
    const int v = RandomInt(10);
    game::AddPlayLine({v == 1 ? "he's.." : v == 2 ? ".." : "he is.."});
    Show();
  }
  bool missed = false;
  if (kind != Call::Easy && kind != Call::Dead && game::OneIn(1000)) {
    // After the one-in-1000 draw, an out runner is always told as missing the base, a safe one a
    // third of the time.
    missed = !Safe() || game::OneIn(3);
    if (missed) {
      game::AddPlayLine({Runner(), a.ThrowTargetBase == 4 ? " missed the plate!" : " missed the bag!"});
      Show();
    }
  }
  // A runner who missed the base is not also told as coming off it.
  if (!missed && normalOrClose) DescribeRunnerOffBag();
  return missed;
}

void UmpireRemark(std::string_view last) {
  const int v = RandomInt(10);
  constexpr std::string_view kRemarks[] = {"questionable call there", "I'm not sure about the call",
                                           "I don't like that call"};
  // Rolls of 1 to 3 pick a fixed remark; the others use the caller's own wording.
  game::AddPlayLine({v <= 3 ? kRemarks[v - 1] : last});
  Show();
}

void CallSafe(Call kind, bool missed) {
  game::GameState& g = game::Game();
  game::RunnerAdvancePlay& a = g.Play.Advance;
  game::AddPlayLine({"safe!"});
  game::SetExtraSound(game::CurrentPlayLine(), 40);
  if (!g.PlayWithoutScreen) game::SetCrowdReactionByTeam();
  // The plain call has not been shown yet, so replacing it leaves a single version. The
  // missed-base wording comes later and wins over this one.
  if (kind == Call::Close && game::OneIn(7)) game::ReplacePlayLine({"safe on a close play!"});
  if (missed) {
    if (RandomInt(10) <= 2) {
      game::ReplacePlayLine({"he dives back"});
      Show();
      game::AddPlayLine({"and he's safe!"});
    } else {
      game::ReplacePlayLine({"but he's safe!"});
    }
  }
  if (game::HumanFields() && kind == Call::Close && game::OneIn(3) && !a.NoPlayRemarkMade) {
    Show();
    UmpireRemark("he looked out from up here");
  }
  if (kind == Call::Easy) {
    if (a.PlayAtBaseTarget == 4) {
      const int v = RandomInt(10);
      game::ReplacePlayLine({Runner(), v == 1 ? " scores standing" : v == 2 ? " is in standing" : " scores easily"});
      Show();
      // The run is written to the scorebook here. EasyRunHomeNoted reports this case, so that a
      // caller can avoid writing the move twice.
      NoteRunnerMove('3', 'H');
    } else if (a.PlayAtBaseTarget == 3) {
      game::ReplacePlayLine({Runner(), game::OneIn(10) ? " is in at 3rd" : " is in easily at 3rd"});
      NoteRunnerMove('2', '3');
      Show();
    }
    return;
  }
  if (a.ThrowTargetBase == 3 && (kind == Call::Dead || game::OneIn(20) || a.CatcherBlocked)) {
    const int v = RandomInt(10);
    game::AddPlayLine({Runner(), v == 1   ? " got a piece of the plate"
                           : v == 2 ? " got the plate"
                           : v == 3 ? " caught the plate"
                                    : " got a hand in"});
    if (game::HumanBats()) game::ExtendPlayLine({"!"});
    Show();
  }
}

void CallOut(Call kind, bool missed) {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const game::RunnerAdvancePlay& a = g.Play.Advance;
  game::AddPlayLine({"out!"});
  if (!g.PlayWithoutScreen) game::SetCrowdReaction();
  game::SetExtraSound(game::CurrentPlayLine(), 50);
  if (kind == Call::Close && game::OneIn(7)) game::ReplacePlayLine({"he's out on a close play!"});
  // On an appeal the runner first looks safe; the out itself is told in MarkerAndAppeal.
  if (a.AppealPlay) game::ReplacePlayLine({"safe"});
  if (missed && !a.AppealPlay && game::OneIn(3)) {
    game::ReplacePlayLine({"he dives back"});
    game::AddPlayLine({"and he's out!"});
  }
  Show();
  if (game::HumanBats() && kind == Call::Close && !a.AppealPlay && game::OneIn(3)) UmpireRemark("he looked safe from up here");
  // The out was made in spite of a bad throw, so the praise goes to the man who took it and not to
  // the thrower.
  if (a.BadThrowAtBase && !a.AppealPlay) {
    const std::string_view relay = game::FielderName(g.Play.RelayPosition);
    if (RandomInt(10) <= 3) {
      game::AddPlayLine({relay, " with a nice play"});
    } else {
      game::AddPlayLine({"nice play by ", relay});
    }
    if (game::HumanFields()) game::ExtendPlayLine({"!"});
    Show();
  }
  // The out is counted after the play is told: this one is the third.
  if (c.Outs >= 2 && c.BattingSide == 2 && c.Inning >= c.ScheduledInnings && c.TeamRuns[1] > c.TeamRuns[2]) {
    // The home side is batting in the last scheduled inning or later and trails, so a third out
    // finishes the game. With nine innings scheduled, 4-3 for the visitors in the ninth qualifies
    // and 4-4 does not.
    game::AddPlayLine({"and that will end it!"});
    Show();
  }
}

void FlashSpeed(Call kind) {
  const game::RunnerAdvancePlay& a = game::Game().Play.Advance;
  if (!Safe() || a.BadThrowAtBase || kind != Call::Close || a.AppealPlay || !game::OneIn(3)) return;
  // RunnerAt is asked for bases 1 to 3 alone; a base outside that range and a missing runner both
  // end the method on the next line.
  const store::PlayerRecord* runner = RunnerBase() >= 1 && RunnerBase() <= 3 ? game::RunnerAt(RunnerBase()) : nullptr;
  // BaseRun has to reach the roll plus 8, so a 10 passes on either roll and a 9 on a roll of 1
  // alone.
  if (runner == nullptr || runner->BaseRun < RandomInt(2) + 8) return;
  const int v = RandomInt(10);
  if (v <= 2) {
    game::AddPlayLine({Runner(), " flashes his speed!"});
  } else if (v <= 4) {
    game::AddPlayLine({"great speed from ", Runner(), "!"});
  } else {
    game::AddPlayLine({"great hustle by ", Runner(), "!"});
  }
  Show();
}

std::string_view FieldingCity() {
  // A number that is no team's gives an empty city, and the appeal line then starts with its
  // leading space.
  const int team = store::Sides().SideTeam[game::Game().Counts.FieldingSide];
  return store::IsTeamNumber(team) ? game::TrimmedText(store::Teams(team).City.Raw()) : std::string_view();
}

void MarkerAndAppeal() {
  game::GameState& g = game::Game();
  const game::RunnerAdvancePlay& a = g.Play.Advance;
  // Without an appeal this is simply Safe(). For a runner out on appeal it is true, so the marker
  // agrees with the "safe" told so far, and the ruling follows in the lines below.
  const bool shownSafe = Safe() != a.AppealPlay;
  g.Play.BallMarkerCaption = std::string_view(shownSafe ? "SAFE" : "OUT");
  // A foul overrides either caption.
  if (g.Play.Result == game::ResultCode::Foul) g.Play.BallMarkerCaption = std::string_view("FOUL");
  game::CurrentGameView().DisplayBallMarker(g.Play.BallMarkerCaption.View());
  if (!a.AppealPlay) return;
  game::AddPlayLine({FieldingCity(), " is appealing"});
  Show();
  game::AddPlayLine({"they're saying ", Runner(), " left early"});
  Show();
  game::AddPlayLine({game::PitcherName(), " throws to third"});
  Show();
  game::AddPlayLine({Safe() ? "he's safe" : "and he's out!"});
  Show();
}

bool Reviewable(game::ResultCode code) {
  return code == game::ResultCode::FlyOut || code == game::ResultCode::Single || code == game::ResultCode::Double ||
         code == game::ResultCode::Triple;
}

void MarkForReview(Call kind) {
  game::GameState& g = game::Game();
  game::PlayValues& play = g.Play;
  const game::RunnerAdvancePlay& a = play.Advance;
  // A code that is already set blocks a second mark, and an appeal play is never marked.
  if (a.AppealPlay || !play.ReviewPlayCode.Empty() || store::League().LeagueRules.AllowReplayReviews != 1 ||
      kind != Call::Close || !game::OneIn(3) || !Reviewable(play.ChanceResult)) {
    return;
  }
  const bool safe = Safe();
  // The code and the review's lines name the base the runner was played at;
  // the throw's own target is not kept up to date on every throw.
  const int base = a.PlayAtBaseTarget;
  // A runner called out at home gives BASEPLAY-OUT-4. The digit is passed with length 1 because
  // its array has no terminating zero.
  play.ReviewPlayCode = std::string_view(safe ? "BASEPLAY-SAFE-" : "BASEPLAY-OUT-");
  const char digit[] = {static_cast<char>('0' + base % 10)};
  play.ReviewPlayCode += std::string_view(digit, 1);
  play.ReviewBaseText = game::ReviewBaseName(base);
  // The challenge belongs to the side the call went against: the fielders on a safe call, the
  // batters on an out. A slot of 0 skips it.
  play.ReviewPlayerSlot = safe ? g.Counts.FieldingSide : g.Counts.BattingSide;
  if (play.ReviewPlayerSlot != 0) {
    DecideReplayChallenge();
    if (play.ReviewOffered) OfferReplayChallenge();
  }
  // The code is cleared again, or the emptiness test above would keep the next close play from
  // being marked.
  play.ReviewPlayCode.Clear();
  play.ReviewPlayerSlot = 0;
}

}  // namespace

void ResolvePlayAtBase() {
  game::GameState& g = game::Game();
  game::RunnerAdvancePlay& a = g.Play.Advance;
  // The runner is looked up one base short of the target, on third for a play at home. This has to
  // come first, as the telling reads his name from this field.
  g.Play.RunnerNameText = game::RunnerName(RunnerBase());
  // The kind is drawn once and kept, since a second draw could come out differently.
  // EasyRunHomeNoted reads the stored value afterwards.
  const Call kind = ChooseKind();
  g.Play.BaseCall = kind;
  LeadIn(kind);
  a.BadThrowAtBase = false;
  // After the one-in-100 draw the arm has to be lower than the roll: an arm of 7 needs an 8 or
  // more. A finished play then forces a bad throw and a dead play cancels it, so these three tests
  // must keep their order.
  if (!Safe() && game::OneIn(100) && ThrowerArm() < RandomInt(10)) a.BadThrowAtBase = true;
  if (g.Scoring.PlayFinished) a.BadThrowAtBase = true;
  if (kind == Call::Dead) a.BadThrowAtBase = false;
  bool missed = false;
  if (!a.BadThrowAtBase || TellBadThrow()) {
    // With the play already finished he is simply told as safe, and no slide, call, marker or
    // review follows.
    if (g.Scoring.PlayFinished) {
      LogPlayDescription();
      game::AddPlayLine({Runner(), RandomInt(10) <= 2 ? " is safe" : " will be safe"});
      Show();
      return;
    }
    if (kind != Call::Easy) SlideAndTag();
    missed = BeforeTheCall(kind);
    if (Safe()) CallSafe(kind, missed);
  }
  // This stands outside the block above so that an out is still called when TellBadThrow cut the
  // slide short. It returns false for outs alone, so no safe call is lost.
  if (!Safe()) CallOut(kind, missed);
  FlashSpeed(kind);
  MarkerAndAppeal();
  MarkForReview(kind);
  // This play's out is not counted yet, so Outs above 1 means it is the third. The flag keeps the
  // comments from being told again.
  if (store::Setup().InningRecapOn != 0 && g.Counts.Outs > 1 && !Safe() && !a.PostPlayCommentsDone) {
    narration::ColorPostPlayComments();
    a.PostPlayCommentsDone = true;
  }
}

bool EasyRunHomeNoted() {
  // These tests match the path on which CallSafe writes the run: easy, at home, safe, and not
  // ended early by a finished play.
  const game::GameState& g = game::Game();
  return g.Play.BaseCall == Call::Easy && g.Play.Advance.PlayAtBaseTarget == 4 && Safe() && !g.Scoring.PlayFinished;
}

void DescribeRunnerOffBag() {
  const game::GameState& g = game::Game();
  const game::RunnerAdvancePlay& a = g.Play.Advance;
  // Twenty-nine calls in thirty add nothing.
  if (!game::OneIn(30)) return;
  const game::ResultCode code = g.Play.Result;
  const bool hit = code == game::ResultCode::Single || code == game::ResultCode::Double || code == game::ResultCode::Triple;
  // The value is the percentage of safe runners turned away below: on a hit about one in four goes
  // on, on other results about three in four.
  const int x = hit ? 75 : 25;
  if (Safe() && RandomInt(100) <= x) return;
  if (Safe() && RandomInt(100) <= 50) {
    game::AddPlayLine({"safe!"});
    Show();
  }
  std::string_view place = game::OneIn(3) ? "the base" : "the bag";
  const bool outAtHome = (code == game::ResultCode::FlyOut || code == game::ResultCode::GroundBall) && a.PlayAtBaseTarget == 4;
  if (code == game::ResultCode::Triple || outAtHome) place = "the plate";
  const int v = RandomInt(10);
  // If either target is home he slides past whatever the roll. Otherwise a 1 leaves him off the
  // bag, a 2 bounces him off it and a higher roll slides him past.
  const bool slidPast = v >= 3 || a.PlayAtBaseTarget == 4 || a.ThrowTargetBase == 4;
  if (slidPast) {
    game::AddPlayLine({Runner(), " slid past ", place, "!"});
  } else {
    game::AddPlayLine({Runner(), v == 1 ? " is off " : " bounced off ", place, "!"});
  }
  Show();
  // An out runner dives back about one time in four, while a safe one does so whenever the telling
  // gets this far.
  if (!Safe() && RandomInt(100) <= 75) return;
  game::AddPlayLine({"dives back.."});
  Show();
}

void ThrowIntoStands() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const int p = g.Play.FielderPosition;
  ChargeFieldingError();
  // This is a view of FielderNameText and is used down to the last line, so nothing in between may
  // rewrite that field.
  const std::string_view fielder = g.Play.FielderNameText.View();
  game::AddPlayLine({fielder, " threw it into the stands!"});
  Show();
  int runners = 0;
  for (int base = 1; base <= 3; ++base) runners += c.RunnerOnBase[base] != 0 ? 1 : 0;
  if (runners >= 2) {
    game::AddPlayLine({"everybody gets a base"});
    Show();
  }
  // The position becomes a single digit: 8 gives ",E8 ".
  const char error[] = {',', 'E', static_cast<char>('0' + p), ' '};
  AppendNotation(std::string_view(error, sizeof error));
  // The lead runner goes first, so the base ahead is empty when the next man moves up. Each line
  // is written before the move, while RunnerName still finds the man on his old base. A true
  // return from the run leaves the others where they are and skips the closing line.
  if (c.RunnerOnBase[3] != 0) {
    game::AddPlayLine({game::RunnerName(3), " scores"});
    NoteRunnerMove('3', 'H');
    Show();
    if (ScoreRunnerFrom(3)) return;
  }
  if (c.RunnerOnBase[2] != 0) {
    game::AddPlayLine({game::RunnerName(2), " to third"});
    NoteRunnerMove('2', '3');
    Show();
    AdvanceRunnerFrom(2);
  }
  if (c.RunnerOnBase[1] != 0) {
    game::AddPlayLine({game::RunnerName(1), " to second"});
    NoteRunnerMove('1', '2');
    Show();
    AdvanceRunnerFrom(1);
  }
  game::AddPlayLine({fielder, " lost track of the outs!"});
  Show();
  if (c.FieldingSide == 2) game::SetCrowdSound(game::CurrentPlayLine(), game::sound::kBlowoutGroan);
}

}  // namespace zephra::engine
