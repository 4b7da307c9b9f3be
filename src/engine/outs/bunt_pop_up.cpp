/*
 * Plays out a bunt popped up that falls in for a single. ResolveBuntPopUp writes the description
 * and credits, draws the chaser, tells the missed catch and the play at first, then advances the
 * runners and puts the batter on first. The telling steps choose wording and do not change the
 * outcome: the batter is safe on every path. They pass state through the current play, where
 * RelayPosition tells who covers first. A run that ends the game stops the play before the batter
 * is placed.
 */
#include <array>
#include <string_view>

#include "engine/credits/at_bat_credits.h"
#include "engine/frame/play_runners.h"
#include "engine/frame/scorebook_notation.h"
#include "engine/grounders/field_positions.h"
#include "engine/hits/credit_hit.h"
#include "engine/outs/out_resolvers.h"
#include "game/helpers/crowd_reactions.h"
#include "game/helpers/marker_spots.h"
#include "game/helpers/play_cue_marks.h"
#include "game/helpers/play_people.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "narration/phrase_builders.h"
#include "narration/phrases/phrase_draw.h"
#include "store/league/league_tables.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

constexpr int kSafeCall = 40;
constexpr int kThrowToFirstMarker = 101;
constexpr int kRunnersMoveMarker = 199;

// Who goes after the pop-up, by a 1..10 draw.
constexpr std::array<int, 10> kChasers = {kCatcher,    kCatcher,   kCatcher,   kThirdBase, kThirdBase,
                                          kThirdBase,  kPitcher,   kFirstBase, kFirstBase, kFirstBase};

// A dive is told in 1 case of 3, but the miss closes the telling every time, because the play is
// already a hit.
void TellThePopUp(std::string_view fielder) {
  const game::CurrentPlay& play = game::Game().Play;
  const int k = store::RandomInt(10);
  game::AddPlayLine({k <= 2 ? "it's popped up!" : k <= 4 ? "popped up!" : "he pops it up!"});
  game::AddPlayLine({fielder, play.FielderPosition == kCatcher ? " chasing.." : " charging.."});
  if (store::RandomInt(3) == 1) game::AddPlayLine({"he dives"});
  game::AddPlayLine({"he can't make the catch"});
}

// The throw to first, to the pitcher or the second baseman when one
// covers; `lead` opens the covering forms ("he " or nothing).
void TellTheThrow(std::string_view lead) {
  game::CurrentPlay& play = game::Game().Play;
  const std::string_view verb = play.Calls.BuntOn ? "throws to " : "flips to ";
  // The general throw line goes in first, and a covering form then replaces it, so with no cover
  // it stands as it is.
  game::AddPlayLine({narration::Phrase(159)});
  if (play.RelayPosition == kPitcher) {
    game::ReplacePlayLine({lead, verb, game::FielderName(kPitcher), " covering"});
    play.FielderCoversBase = true;
  } else if (play.RelayPosition == kSecondBase) {
    game::ReplacePlayLine({lead, verb, game::FielderName(kSecondBase), " covering"});
    play.ThrowToCoverFlag = true;
  }
  // Drawn before the place and depth are tested, so one number is used up whether or not the throw
  // can be long. A long throw replaces the covering line too, though the cover flags stay set.
  const bool longThrow = store::RandomInt(2) == 1;
  if (play.HitLocation == 50 && play.HitDepth != game::BallDepth::Short && longThrow) game::ReplacePlayLine({narration::Phrase(248)});
  // The spot and marker belong to the line as finally worded, so the number is read after the
  // replacements.
  const int line = game::CurrentPlayLine();
  const game::MarkerSpotTable& spots = game::MarkerSpots();
  play.Cues.PlayThrowLeft(line, kFirstBase) = spots.MarkerSpotLeft[1] - 100;
  play.Cues.PlayThrowTop(line, kFirstBase) = spots.MarkerSpotTop[1];
  game::SetMarkerCode(line, kThrowToFirstMarker);
}

// The batter is too quick for any throw.
void TellBeatsAnyThrow(std::string_view fielder) {
  // Opens with a general phrase, which half the time gives way to one ending in the batter's last
  // name. Then 1 case in 3 is told without a throw, and the rest tell a throw that comes too late.
  game::CurrentPlay& play = game::Game().Play;
  game::AddPlayLine({narration::Phrase(113)});
  if (store::RandomInt(2) == 1) game::ReplacePlayLine({narration::Phrase(154), " ", game::BatterLastName()});
  if (store::RandomInt(3) == 1) {
    game::AddPlayLine({fielder, " ", narration::Phrase(160)});
    play.NoThrowFlag = 1;
    return;
  }
  // An empty lead makes the covering line start with the verb itself, such as "throws to ".
  TellTheThrow("");
  game::AddPlayLine({narration::Phrase(162)});
}

// Words the safe call by a 1 to 10 draw. Draws 1 and 2 split it over two lines, 3 to 5 take
// special wordings, and 6 to 10 share the plain one.
void TellTheCall() {
  const std::string_view batter = game::Game().Play.BatterNameText.View();
  const int k = store::RandomInt(10);
  if (k <= 2) {
    game::AddPlayLine({"he is.."});
    game::AddPlayLine({narration::Phrase(164)});
    game::SetExtraSound(game::CurrentPlayLine(), kSafeCall);
    const bool review = store::League().LeagueRules.AllowReplayReviews == 1;
    // The out call that is taken back is told only in a league without replay reviews. The draw is
    // made first either way, so the setting does not change how many numbers are used.
    if (store::RandomInt(30) == 1 && !review) {
      // The sound comes off before the line turns into "out!" and goes on again with "safe".
      game::SetExtraSound(game::CurrentPlayLine(), 0);
      game::ReplacePlayLine({"out!"});
      game::AddPlayLine({"no"});
      game::AddPlayLine({"safe"});
      game::SetExtraSound(game::CurrentPlayLine(), kSafeCall);
      game::AddPlayLine({"that's a bad call"});
    }
    return;
  }
  switch (k) {
    case 3: game::AddPlayLine({batter, " ", narration::Phrase(161)}); break;
    case 4: game::AddPlayLine({narration::Phrase(162)}); break;
    case 5: game::AddPlayLine({batter, " ", narration::Phrase(294)}); break;
    default: game::AddPlayLine({narration::Phrase(164)}); break;
  }
  game::SetExtraSound(game::CurrentPlayLine(), kSafeCall);
}

// Chooses among three tellings: no play at all in 1 case of 3, a batter too quick to throw out, or
// a throw and a call. The first two return before the crowd reacts.
void TellThePlayAtFirst(std::string_view fielder) {
  if (store::RandomInt(3) == 1) {
    game::AddPlayLine({"he won't have a play"});
    return;
  }
  const bool quick = store::RandomInt(3) == 1;
  // Speed must beat 7, 8 or 9. A batter of speed 8 passes on a draw of 1 alone, so after the two 1
  // in 3 steps he gets this telling in 2/3 times 1/3 times 1/3, or 2 in 27; speed 7 never does.
  if (quick && game::BatterSpeed() > store::RandomInt(3) + 6) {
    TellBeatsAnyThrow(fielder);
    return;
  }
  TellTheThrow("he ");
  if (store::RandomInt(5) == 1) {
    game::AddPlayLine({narration::Phrase(114)});
    if (store::RandomInt(2) == 1) game::ReplacePlayLine({narration::Phrase(156)});
  }
  TellTheCall();
  game::SetCrowdReactionByTeam();
  game::SetExtraSound(game::CurrentPlayLine(), kSafeCall);
}

// Every runner is forced up a base. False when the run ended the game.
bool MoveTheRunners() {
  const game::GameCounts& c = game::Game().Counts;
  // The man on third goes first, and a run that ends the game leaves the others in place.
  if (c.RunnerOnBase[3] != 0) {
    game::AddPlayLine({game::RunnerName(3), " scores"});
    NoteRunnerMove('3', 'H');
    if (ScoreRunnerFrom(3)) return false;
  }
  struct Move {
    int From;
    std::string_view Words;
  };
  // Second base is listed before first, so it is empty when the man from first arrives.
  for (const Move& move : {Move{2, " goes to third"}, Move{1, " goes to 2nd"}}) {
    if (c.RunnerOnBase[move.From] == 0) continue;
    game::AddPlayLine({game::RunnerName(move.From), move.Words});
    // The second character is one base further: From 2 gives '2' and '3', From 1 gives '1' and
    // '2'.
    NoteRunnerMove(static_cast<char>('0' + move.From), static_cast<char>('1' + move.From));
    const int line = game::CurrentPlayLine();
    game::SetPathPoint(line, move.From, move.From + 1);
    // A marker already on the line is kept.
    if (game::Game().Play.Cues.PlayMarkerCode[line] == 0) game::SetMarkerCode(line, kRunnersMoveMarker);
    AdvanceRunnerFrom(move.From);
  }
  return true;
}

}  // namespace

void ResolveBuntPopUp() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  g.Scoring.PlayDescription = play.PlayBatterName.View();
  g.Scoring.PlayDescription += " popped a bunt single";
  CreditAtBat();
  AppendNotation("S ");
  // The popped single credits as the single off a runner does: no bunt hit
  // and no two-out game hit; its at-bat is already counted.
  CreditHit(HitKind::SingleOffRunner);
  // The draw runs from 1 to 10 and the table from 0, hence the minus one. The position is stored
  // first, as the pop-up telling reads it to choose between chasing and charging.
  play.FielderPosition = kChasers[static_cast<std::size_t>(store::RandomInt(10) - 1)];
  const std::string_view fielder = game::FielderName(play.FielderPosition);
  TellThePopUp(fielder);
  TellThePlayAtFirst(fielder);
  if (!MoveTheRunners()) return;
  // First base has been cleared by now, since every runner moved up one base.
  BatterReachesFirst();
  narration::DescribeBaseHit();
  SettleBases();
}

}  // namespace zephra::engine
