#include <array>
#include <string_view>

#include "engine/frame/play_cues.h"
#include "engine/frame/play_people.h"
#include "engine/game/play_lines.h"
#include "engine/grounders/field_positions.h"
#include "engine/grounders/ground_ball_error_steps.h"
#include "engine/state.h"
#include "store/random.h"

namespace zephra::engine {

namespace {

int R(int n) { return store::RandomInt(n); }

// The chance in 100 that a fielder's misplay gives two bases, by position.
int TwoBaseChance(int fielder) {
  switch (fielder) {
    case kFirstBase: return 11;
    case kSecondBase: return 7;
    case kThirdBase: return 15;
    case kShortstop: return 12;
    default: return 1;
  }
}

int InningErrorsOfFielders() {
  const GameCounts& c = Game().Counts;
  return c.InningErrors(c.FieldingSide, LineScoreColumn(c.Inning));
}

void DrawExtent(GroundErrorState& e) {
  const GameState& g = Game();
  if (R(100) > TwoBaseChance(e.Fielder)) return;
  e.Extent = 2;
  const bool fromSecond = Occupied(g.Counts.BaseSituation, 2) && R(3) == 1;
  if (fromSecond || InningErrorsOfFielders() > 1 || (g.Play.Error == ErrorKind::Bobble && R(2) == 1)) e.Extent = 1;
}

// The misplay named with the fielder: a boot (left) or a bobble (right),
// by a 1..10 draw; a draw of 5 on a bobble is the ball off his chest.
void TellNamedMisplay(GroundErrorState& e, std::string_view name) {
  const CurrentPlay& play = Game().Play;
  const bool bobble = play.Error == ErrorKind::Bobble;
  const int k = R(10);
  if (!bobble) {
    if (k <= 2) {
      AddPlayLine({"off ", name, "'s glove"});
    } else if (k == 3) {
      AddPlayLine({name, " kicked it"});
    } else if (k <= 5) {
      AddPlayLine({"under the glove of ", name});
    } else if (k <= 7) {
      AddPlayLine({"under ", name, "'s glove"});
    } else {
      AddPlayLine({"booted by ", name});
    }
  } else {
    constexpr std::array<std::string_view, 10> kBobbles = {
        " muffed it", " fumbles it", " bobbles it", " bobbles it", "",
        " fumbled it", " bobbled it", " bobbled it", " bobbled it", " bobbled it"};
    if (k == 5) {
      AddPlayLine({"off the chest of ", name});
      constexpr int kHurtBy[] = {kPitcher, kFirstBase, kThirdBase};
      if (IsLong(play.HitDepth) && OneOf(e.Fielder, kHurtBy) && R(100) == 1) {
        ReplacePlayLine({"ouch, hit ", name, " in a bad spot!"});
      }
    } else {
      AddPlayLine({name, kBobbles[static_cast<std::size_t>(k - 1)]});
    }
  }
  if (e.Fielder == kCatcher) {
    constexpr std::array<std::string_view, 10> kCatcherMisplays = {
        " kicked it", " kicked it", "", " dropped it", " muffed it", " fumbled it",
        " bobbled it", " bobbled it", " bobbled it", " bobbled it"};
    const int c = R(10);
    if (c == 3) {
      ReplacePlayLine({"booted by ", name});
    } else {
      ReplacePlayLine({name, kCatcherMisplays[static_cast<std::size_t>(c - 1)]});
    }
    SetBobble(CurrentPlayLine(), e.Fielder);
  }
  if (bobble) {
    SetBobble(CurrentPlayLine(), e.Fielder);
    if (R(5) == 1) AddPlayLine({"scrambles"});
  }
}

// The misplay told with "he", the fielder named on an earlier line.
void TellPronounMisplay(GroundErrorState& e) {
  const CurrentPlay& play = Game().Play;
  const int k = R(10);
  if (play.Error == ErrorKind::Bobble) {
    if (k <= 2) {
      AddPlayLine({"he muffed it"});
    } else if (k == 3) {
      AddPlayLine({"he fumbled it"});
    } else if (k <= 5) {
      AddPlayLine({Phrase(45)});
    } else if (k == 6) {
      AddPlayLine({"he can't come up with it"});
    } else {
      AddPlayLine({"he bobbled it"});
    }
    SetBobble(CurrentPlayLine(), e.Fielder);
    return;
  }
  constexpr std::array<std::string_view, 4> kBoots = {"off his glove", "under his glove", "off the heel of his glove",
                                                      "he boots it"};
  if (k <= 4) {
    AddPlayLine({kBoots[static_cast<std::size_t>(k - 1)]});
  } else if (k <= 6) {
    AddPlayLine({"he ", Phrase(312)});
  } else if (k <= 8) {
    AddPlayLine({k == 7 ? "it's under his glove" : "it's off his glove"});
    if (R(10) == 1 && !play.Calls.BuntOn) e.Extent = 2;
  } else {
    AddPlayLine({Phrase(313)});
  }
  if (e.Fielder == kCatcher) ReplacePlayLine({"he bobbled it"});
}

void TellNoPlay(GroundErrorState& e) {
  if (Game().Play.Error != ErrorKind::Bobble || R(6) != 1) return;
  e.NoPlay = true;
  const int k = R(10);
  AddPlayLine({k == 1 ? "and he has no play" : k == 2 ? "and he won't have a play" : Phrase(311)});
  if (R(5) != 1) return;
  const int m = R(10);
  AddPlayLine({m == 1   ? "he let the ball play him"
               : m == 2 ? "he can't find the handle"
               : m == 3 ? "it kicked off his glove"
                        : "he let that ball play him"});
}

// After a bobble the infielder throws late to first, and now and then the
// throw gets by the first baseman too.
void TellThrowPastFirst(GroundErrorState& e) {
  const GameState& g = Game();
  const GameCounts& c = g.Counts;
  const bool lastHomeHalfWithRunnerOnThird =
      c.BattingSide == 2 && Occupied(c.BaseSituation, 3) && c.Inning >= c.ScheduledInnings;
  const bool tries = InningErrorsOfFielders() < 2 && !g.GameOver && !g.Play.Calls.BuntOn && e.Fielder >= kSecondBase &&
                     e.Fielder <= kShortstop && e.Extent == 1 && !e.NoPlay && g.Play.Error == ErrorKind::Bobble &&
                     R(30) == 1 && !lastHomeHalfWithRunnerOnThird;
  if (!tries) return;
  AddPlayLine({Phrase(157)});
  SetMarkerCode(CurrentPlayLine(), marker::kThrowToFirst);
  const bool wide = FieldingPercentage(e.Fielder) < 0.851 + 0.151 * store::NextRandom();
  if (!wide && R(4) != 1) return;
  e.PastFirst = true;
  e.ErrorCount = 2;
  AddPlayLine({"and the throw went past first!"});
}

}  // namespace

void TellFieldingError(GroundErrorState& e) {
  CurrentPlay& play = Game().Play;
  DrawExtent(e);
  if (play.PronounNext == 1) {
    TellPronounMisplay(e);
  } else {
    TellNamedMisplay(e, FielderName(e.Fielder));
    play.PronounNext = 1;
  }
  TellNoPlay(e);
  TellThrowPastFirst(e);
  const int line = CurrentPlayLine();
  if (play.Error == ErrorKind::Boot) play.Cues.PlayThrowErrorFlags[line] = e.Fielder;
  SetBallEnd(line, 1);
  for (int point = 1; point <= 3; ++point) SetPathPoint(line, point, point + 1);
  MarkStandardPlay(line);
  SetLineCrowd(line, Game().Counts.BattingSide == 2 ? sound::kHomeCheer : sound::kGroan, 0.4);
  if (e.Fielder <= kCatcher) e.Extent = 1;
}

}  // namespace zephra::engine
