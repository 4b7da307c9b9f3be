/*
 * Tells a boot or a bobble and settles how many bases it gives. TellFieldingError first draws the
 * extent, then names the misplay with the fielder's name or with "he", then may add that he has no
 * play or that his late throw got past first. These steps pass their results through
 * GroundErrorState, and their order counts: a misplay line can still raise the extent, and the
 * throw is tried only if the extent is one base and he was not left without a play. Sounds and
 * ball path go on the last line told.
 */
#include <array>
#include <string_view>

#include "engine/grounders/field_positions.h"
#include "engine/grounders/ground_ball_error_steps.h"
#include "game/helpers/play_cue_marks.h"
#include "game/helpers/play_people.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "narration/phrases/phrase_draw.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

int R(int n) { return store::RandomInt(n); }

// The chance in 100 that a fielder's misplay gives two bases, by position.
int TwoBaseChance(int fielder) {
  // Held against a draw of 1 to 100, so a third baseman gets past the first test 15 times in 100;
  // DrawExtent can still cut the result back to one base.
  switch (fielder) {
    case kFirstBase: return 11;
    case kSecondBase: return 7;
    case kThirdBase: return 15;
    case kShortstop: return 12;
    default: return 1;
  }
}

int InningErrorsOfFielders() {
  const game::GameCounts& c = game::Game().Counts;
  return c.InningErrors(c.FieldingSide, game::LineScoreColumn(c.Inning));
}

void DrawExtent(GroundErrorState& e) {
  const game::GameState& g = game::Game();
  // Returning here keeps the Extent of 1 that GroundErrorState starts with.
  if (R(100) > TwoBaseChance(e.Fielder)) return;
  e.Extent = 2;
  const bool fromSecond = game::Occupied(g.Counts.BaseSituation, 2) && R(3) == 1;
  // Any one of these takes the second base away again. A shortstop's bobble with second empty and
  // at most one error in the inning keeps it 6 times in 100: 12 for the position, halved for the
  // bobble.
  if (fromSecond || InningErrorsOfFielders() > 1 || (g.Play.Error == game::ErrorKind::Bobble && R(2) == 1)) e.Extent = 1;
}

// The misplay named with the fielder: a boot (left) or a bobble (right),
// by a 1..10 draw; a draw of 5 on a bobble is the ball off his chest.
void TellNamedMisplay(GroundErrorState& e, std::string_view name) {
  const game::CurrentPlay& play = game::Game().Play;
  const bool bobble = play.Error == game::ErrorKind::Bobble;
  const int k = R(10);
  if (!bobble) {
    if (k <= 2) {
      game::AddPlayLine({"off ", name, "'s glove"});
    } else if (k == 3) {
      game::AddPlayLine({name, " kicked it"});
    } else if (k <= 5) {
      game::AddPlayLine({"under the glove of ", name});
    } else if (k <= 7) {
      game::AddPlayLine({"under ", name, "'s glove"});
    } else {
      game::AddPlayLine({"booted by ", name});
    }
  } else {
    // Indexed by k - 1. The fifth slot is blank because a draw of 5 takes the chest line instead,
    // and repeats give "bobbled it" four draws in ten.
    constexpr std::array<std::string_view, 10> kBobbles = {
        " muffed it", " fumbles it", " bobbles it", " bobbles it", "",
        " fumbled it", " bobbled it", " bobbled it", " bobbled it", " bobbled it"};
    if (k == 5) {
      game::AddPlayLine({"off the chest of ", name});
      constexpr int kHurtBy[] = {kPitcher, kFirstBase, kThirdBase};
      // Needs a long-hit ball at the pitcher, first or third baseman and a draw of one in 100, on
      // top of the one in ten for the chest line, which it replaces.
      if (game::IsLong(play.HitDepth) && game::OneOf(e.Fielder, kHurtBy) && R(100) == 1) {
        game::ReplacePlayLine({"ouch, hit ", name, " in a bad spot!"});
      }
    } else {
      game::AddPlayLine({name, kBobbles[static_cast<std::size_t>(k - 1)]});
    }
  }
  // For a catcher the line chosen above is overwritten, whether boot or bobble, and gets the
  // bobble cue either way.
  if (e.Fielder == kCatcher) {
    // The third slot is blank because a draw of 3 is worded as "booted by" instead.
    constexpr std::array<std::string_view, 10> kCatcherMisplays = {
        " kicked it", " kicked it", "", " dropped it", " muffed it", " fumbled it",
        " bobbled it", " bobbled it", " bobbled it", " bobbled it"};
    const int c = R(10);
    if (c == 3) {
      game::ReplacePlayLine({"booted by ", name});
    } else {
      game::ReplacePlayLine({name, kCatcherMisplays[static_cast<std::size_t>(c - 1)]});
    }
    game::SetBobble(game::CurrentPlayLine(), e.Fielder);
  }
  if (bobble) {
    // The cue is set before "scrambles" is added, since CurrentPlayLine would then point at that
    // line and not at the misplay.
    game::SetBobble(game::CurrentPlayLine(), e.Fielder);
    if (R(5) == 1) game::AddPlayLine({"scrambles"});
  }
}

// The misplay told with "he", the fielder named on an earlier line.
void TellPronounMisplay(GroundErrorState& e) {
  const game::CurrentPlay& play = game::Game().Play;
  const int k = R(10);
  if (play.Error == game::ErrorKind::Bobble) {
    if (k <= 2) {
      game::AddPlayLine({"he muffed it"});
    } else if (k == 3) {
      game::AddPlayLine({"he fumbled it"});
    } else if (k <= 5) {
      game::AddPlayLine({narration::Phrase(45)});
    } else if (k == 6) {
      game::AddPlayLine({"he can't come up with it"});
    } else {
      game::AddPlayLine({"he bobbled it"});
    }
    game::SetBobble(game::CurrentPlayLine(), e.Fielder);
    return;
  }
  // Draws 1 to 4 index this array by k - 1; larger draws are worded below.
  constexpr std::array<std::string_view, 4> kBoots = {"off his glove", "under his glove", "off the heel of his glove",
                                                      "he boots it"};
  if (k <= 4) {
    game::AddPlayLine({kBoots[static_cast<std::size_t>(k - 1)]});
  } else if (k <= 6) {
    game::AddPlayLine({"he ", narration::Phrase(312)});
  } else if (k <= 8) {
    game::AddPlayLine({k == 7 ? "it's under his glove" : "it's off his glove"});
    // A second way to two bases, apart from DrawExtent: draws 7 and 8, then one in ten, so 2 in
    // 100 of these boots. The limits applied later can still bring it back to 1.
    if (R(10) == 1 && !play.Calls.BuntOn) e.Extent = 2;
  } else {
    game::AddPlayLine({narration::Phrase(313)});
  }
  if (e.Fielder == kCatcher) game::ReplacePlayLine({"he bobbled it"});
}

void TellNoPlay(GroundErrorState& e) {
  if (game::Game().Play.Error != game::ErrorKind::Bobble || R(6) != 1) return;
  // More than wording: NoPlay stops TellThrowPastFirst from letting him throw.
  e.NoPlay = true;
  const int k = R(10);
  game::AddPlayLine({k == 1 ? "and he has no play" : k == 2 ? "and he won't have a play" : narration::Phrase(311)});
  if (R(5) != 1) return;
  const int m = R(10);
  game::AddPlayLine({m == 1   ? "he let the ball play him"
               : m == 2 ? "he can't find the handle"
               : m == 3 ? "it kicked off his glove"
                        : "he let that ball play him"});
}

// After a bobble the infielder throws late to first, and now and then the
// throw gets by the first baseman too.
void TellThrowPastFirst(GroundErrorState& e) {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  // In this spot the run from third can end the game, so no late throw is told.
  const bool lastHomeHalfWithRunnerOnThird =
      c.BattingSide == 2 && game::Occupied(c.BaseSituation, 3) && c.Inning >= c.ScheduledInnings;
  // The extent must be 1 because a throw past first adds its own second base to the runners' move.
  // The one-in-30 draw is made only if the tests before it pass.
  const bool tries = InningErrorsOfFielders() < 2 && !g.GameOver && !g.Play.Calls.BuntOn && e.Fielder >= kSecondBase &&
                     e.Fielder <= kShortstop && e.Extent == 1 && !e.NoPlay && g.Play.Error == game::ErrorKind::Bobble &&
                     R(30) == 1 && !lastHomeHalfWithRunnerOnThird;
  if (!tries) return;
  game::AddPlayLine({narration::Phrase(157)});
  game::SetMarkerCode(game::CurrentPlayLine(), game::marker::kThrowToFirst);
  // The bar moves with the draw: at 0.5 it is 0.9265, so a .920 fielder throws wide and a .950
  // fielder does not.
  const bool wide = game::FieldingPercentage(e.Fielder) < 0.851 + 0.151 * store::NextRandom();
  // A throw that isn't wide still gets past first one time in four; otherwise the late throw stays
  // told and nothing more comes of it.
  if (!wide && R(4) != 1) return;
  // PastFirst moves the runners two bases and the batter to second, while ErrorCount charges this
  // same fielder twice.
  e.PastFirst = true;
  e.ErrorCount = 2;
  game::AddPlayLine({"and the throw went past first!"});
}

}  // namespace

void TellFieldingError(GroundErrorState& e) {
  game::CurrentPlay& play = game::Game().Play;
  // Drawn before the telling, which may raise the extent and whose throw past first depends on it.
  DrawExtent(e);
  if (play.PronounNext == 1) {
    TellPronounMisplay(e);
  } else {
    TellNamedMisplay(e, game::FielderName(e.Fielder));
    play.PronounNext = 1;
  }
  TellNoPlay(e);
  TellThrowPastFirst(e);
  // Taken after all the telling, so the cues below land on the last line, be it the misplay, the
  // missing play or the throw.
  const int line = game::CurrentPlayLine();
  if (play.Error == game::ErrorKind::Boot) play.Cues.PlayChasePosition[line] = e.Fielder;
  game::SetBallEnd(line, 1);
  for (int point = 1; point <= 3; ++point) game::SetPathPoint(line, point, point + 1);
  game::MarkStandardPlay(line);
  game::SetLineCrowd(line, game::Game().Counts.BattingSide == 2 ? game::sound::kHomeCheer : game::sound::kGroan, 0.4);
  // Pitcher and catcher errors give one base whatever was drawn or told above, so this has to come
  // last.
  if (e.Fielder <= kCatcher) e.Extent = 1;
}

}  // namespace zephra::engine
