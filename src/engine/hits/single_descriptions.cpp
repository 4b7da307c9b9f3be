#include "engine/hits/single_descriptions.h"

#include <algorithm>

#include "engine/frame/play_cues.h"
#include "engine/frame/play_people.h"
#include "engine/game/play_lines.h"
#include "engine/state.h"
#include "narration/phrase_builders.h"
#include "narration/play_commentary.h"
#include "narration/state.h"
#include "store/random.h"

namespace zephra::engine {

namespace {

bool Outfielder(int position) { return position >= 7 && position <= 9; }
bool Infielder(int position) { return position >= 3 && position <= 6; }

bool HomeBats() { return Game().Counts.BattingSide == 2; }
bool RunnerInScoringPosition() {
  const GameCounts& c = Game().Counts;
  return c.RunnerOnBase[2] != 0 || c.RunnerOnBase[3] != 0;
}

// The home crowd cheers its side's hit, louder with a runner in scoring position.
void HomeHitCrowd() {
  if (HomeBats()) SetLineCrowd(CurrentPlayLine(), sound::kHomeCheer, RunnerInScoringPosition() ? 1.0 : 0.8);
}

void SetFielderName() { Game().Play.FielderNameText = FielderName(Game().Play.FielderPosition); }

std::string_view PositionName(int position) {
  return position >= 0 && position <= 12 ? std::string_view(narration::Names().PositionNames[position]) : "";
}

void BetterPlayLine() { AddPlayLine({"better ", PositionName(Game().Play.FielderPosition), " could have made that play"}); }

// Phrase 65 ("it's over his head"), now and then phrase 258 ("off his glove").
void OverHisHead() {
  AddPlayLine({Phrase(65)});
  if (OneIn(20)) ReplacePlayLine({Phrase(258)});
}

void RetrievingOutfielder() {
  CurrentPlay& play = Game().Play;
  switch (play.HitLocation) {
    case 3:
    case 30:
      play.FielderPosition = 9;
      break;
    case 5:
    case 50:
      play.FielderPosition = 7;
      break;
    case 6:
    case 56:
      play.FielderPosition = OneIn(2) ? 8 : 7;
      break;
    default:
      play.FielderPosition = 8;
      break;
  }
}

void CutOffInTheCorner() {
  CurrentPlay& play = Game().Play;
  constexpr int kCorners[] = {70, 78, 89, 90};
  if (!OneIn(4) || play.CatchPhraseFlag == 1 || play.HitPhraseFlag == 1) return;
  if (FieldingValue(play.FielderPosition) <= store::RandomInt(4) + 5 || !OneOf(play.HitLocation, kCorners)) return;
  const std::string_view name = FielderName(play.FielderPosition);
  AddPlayLine({Phrase(344)});
  if (OneIn(2)) {
    AddPlayLine({name, " ", Phrase(395), ".."});
    AddPlayLine({"he cut it off"});
    return;
  }
  const int r = store::RandomInt(10);
  if (r <= 2) {
    AddPlayLine({"but ", name, " got to it"});
  } else if (r == 3) {
    AddPlayLine({name, " cuts it off"});
  } else if (r <= 5) {
    AddPlayLine({"cut off by ", name});
  } else {
    AddPlayLine({"but ", name, " cuts it off"});
  }
}

void FallsInAfterComingIn() {
  CurrentPlay& play = Game().Play;
  if (play.Calls.Outfield == OutfieldAlignment::NoDoubles && OneIn(2)) {
    AddPlayLine({"he'll never get there"});
    AddPlayLine({Phrase(69)});
    return;
  }
  if (OneIn(3)) {
    AddPlayLine({Phrase(137)});
    play.FallsInPhraseFlag = 1;
  }
  if (play.FallsInPhraseFlag == 1) return;
  if (OneIn(3)) {
    AddPlayLine({Phrase(69)});
  } else if (OneIn(3)) {
    AddPlayLine({Phrase(68)});
  } else {
    AddPlayLine({Phrase(342)});
    play.PlayEventFlagB = 1;
    narration::DescribeBaseHit();
  }
}

// The crowd of a bloop that drops in: the home side's cheer or groan.
void BloopCrowd() {
  const int line = CurrentPlayLine();
  if (HomeBats()) {
    SetLineCrowd(line, sound::kHomeCheer, RunnerInScoringPosition() ? 1.0 : 0.8);
  } else if (Game().Counts.FieldingSide == 2) {
    SetLineCrowd(line, sound::kGroan, 0.4);
  }
}

void BloopComesIn(int v) {
  CurrentPlay& play = Game().Play;
  narration::DescribeFielderComingIn();
  if (OneIn(2)) {
    const int r = store::RandomInt(10);
    if (play.TwoFieldersChaseFlag == 1) {
      AddPlayLine({r == 1 ? "it drops in" : r == 2 ? "it drops in front of them" : "they can't get to it"});
    } else {
      if (r <= 3) {
        AddPlayLine({r == 1 ? "he can't get to it" : r == 2 ? "it drops in front of him" : "it drops in"});
      } else {
        AddPlayLine({Phrase(358)});
      }
      if (Outfielder(play.FielderPosition) && OneIn(2) && v <= store::RandomInt(3) + 2) {
        ReplacePlayLine({store::RandomInt(10) <= 3 ? "he'll never get to it" : "he won't get to it"});
      }
    }
  }
  narration::DescribeBaseHit();
  BloopCrowd();
}

std::string_view InfieldPopLocation(int location) {
  switch (location) {
    case 1:
    case 3:
    case 4:
    case 5:
    case 6:
      return Phrase(location);
    case 2:
      return "behind home plate";
    case 30:
      return OneIn(3) ? Phrase(36) : Phrase(14);
    case 43:
      return Phrase(13);
    case 50:
      return OneIn(3) ? Phrase(37) : Phrase(10);
    case 56:
      return Phrase(11);
    case 64:
      return Phrase(12);
    default:
      return {};
  }
}

// The fielder's partner on a pop between two of them.
int PopPartner(int position, int location) {
  struct Pair {
    int Location, A, B;
  };
  constexpr Pair kPairs[] = {{43, 3, 4}, {56, 5, 6}, {64, 6, 4}, {78, 7, 8}, {89, 8, 9}};
  for (const Pair& pair : kPairs) {
    if (pair.Location == location) return pair.A == position ? pair.B : pair.A;
  }
  return 0;
}

}  // namespace

void DescribeLineDriveSingle() {
  CurrentPlay& play = Game().Play;
  if (OneIn(10000) && OneIn(10)) {
    play.FielderPosition = play.HitLocation = store::RandomInt(3) + 6;
    SetFielderName();
    narration::DescribeLineDriveStart();
    AddPlayLine({OneIn(10) ? "it hit a pigeon!" : "it hit a bird!"});
    return;
  }
  narration::DescribeLineDriveStart();
  if (play.CatchPhraseFlag == 1) {
    if (OneIn(2)) OverHisHead();
    play.HitPhraseFlag = play.NoDoublesPhraseFlag = 0;
  }
  if (play.HitPhraseFlag == 1) {
    if (OneIn(2)) {
      AddPlayLine({Phrase(38)});
      if (OneIn(30)) SetBobble(CurrentPlayLine(), play.FielderPosition);
    }
    if (OneIn(50) && Outfielder(play.FielderPosition)) {
      AddPlayLine({Phrase(33)});
      AddPlayLine({Phrase(298)});
      AddPlayLine({Phrase(360)});
      Game().Step.ErrorCodeText = std::string_view("H");
    }
    play.NoDoublesPhraseFlag = 0;
  }
  if (play.NoDoublesPhraseFlag == 1) {
    FallsInAfterComingIn();
    return;
  }
  narration::DescribeBaseHit();
  const bool phrased = play.CatchPhraseFlag == 1 || play.HitPhraseFlag == 1;
  if (Game().Counts.BaseSituation == BaseState::Empty && play.HitPhraseFlag == 1 && Infielder(play.FielderPosition) &&
      OneIn(5) && FieldingValue(play.FielderPosition) <= store::RandomInt(6)) {
    BetterPlayLine();
  }
  if (phrased && play.FielderPosition < 7) RetrievingOutfielder();
  CutOffInTheCorner();
  HomeHitCrowd();
}

void DescribeBloopSingle() {
  GameState& g = Game();
  CurrentPlay& play = g.Play;
  narration::DescribeBlooper();
  if (HomeBats()) SetLineCrowd(CurrentPlayLine(), sound::kHomeCheer, 0.4);
  play.HitPhraseFlag = play.CatchPhraseFlag = play.NoDoublesPhraseFlag = 0;
  const int v = FieldingValue(play.FielderPosition);
  constexpr int kNearInfield[] = {1, 3, 4, 5, 6};
  constexpr int kOutfield[] = {7, 8, 9, 78, 89};
  if (OneOf(play.HitLocation, kNearInfield)) {
    if (OneIn(2) && store::RandomInt(10) > v) play.CatchPhraseFlag = 1;
  } else if (OneOf(play.HitLocation, kOutfield)) {
    if (OneIn(3) || (OneIn(2) && store::RandomInt(10) > v) ||
        (play.Calls.Outfield == OutfieldAlignment::NoDoubles && OneIn(2))) {
      play.NoDoublesPhraseFlag = 1;
    }
  }
  if (OneIn(10)) {
    play.HitPhraseFlag = play.CatchPhraseFlag = play.NoDoublesPhraseFlag = 0;
    if (g.Records.HumanSide != g.Counts.BattingSide) play.MayDropInFlag = 1;
    if (OneIn(5) && v > store::RandomInt(10)) play.MayDropInFlag = 0;
    if (play.HitLocation == 1 || play.FielderPosition == 1) play.MayDropInFlag = 0;
  }
  if (play.MayDropInFlag == 1) {
    narration::DescribeMayDropIn();
    if (OneIn(3)) AddPlayLine({Phrase(264)});
    narration::DescribeBaseHit();
    BloopCrowd();
    return;
  }
  if (play.CatchPhraseFlag == 1) {
    if (Outfielder(play.FielderPosition)) {
      narration::DescribeFielderLeaps();
    } else {
      const int r = store::RandomInt(10);
      if (r <= 2) {
        narration::DescribeFielderGoingBack();
        narration::DescribeFielderLeaps();
      } else if (r <= 5) {
        narration::DescribeFielderLeaps();
      } else {
        narration::DescribeFielderGoingBack();
      }
    }
    const int r = store::RandomInt(10);
    if (r == 1) {
      AddPlayLine({"he can't get to it"});
    } else if (r == 2) {
      AddPlayLine({"it drops in"});
    } else if (r == 3) {
      AddPlayLine({"just out of reach"});
    } else {
      OverHisHead();
    }
    BloopCrowd();
    return;
  }
  if (play.NoDoublesPhraseFlag != 1) {
    narration::DescribeBaseHit();
    HomeHitCrowd();
    return;
  }
  BloopComesIn(v);
}

void DescribeGrounderSingle() {
  GameState& g = Game();
  CurrentPlay& play = g.Play;
  narration::DescribeGrounderStart();
  if (OneIn(1500) && play.HitPhraseFlag != 1 && play.CatchPhraseFlag != 1 && play.FallsInPhraseFlag != 1 &&
      (play.HitLocation == 56 || play.HitLocation == 43)) {
    const bool left = play.HitLocation == 56;
    AddPlayLine({FielderName(left ? 5 : 4), " and ", FielderName(left ? 6 : 3), " collided!"});
    SetEffectSound(CurrentPlayLine(), sound::kCollision);
    AddPlayLine({left ? "the ball trickled into left field" : "the ball trickled into right field"});
    play.FielderPosition = OneIn(2) ? 8 : (left ? 7 : 9);
  }
  SetFielderName();
  if (play.HitPhraseFlag == 1) {
    if (OneIn(2)) {
      AddPlayLine({Phrase(38)});
      if (OneIn(10)) ReplacePlayLine({Phrase(258)});
      if (OneIn(30)) SetBobble(CurrentPlayLine(), play.FielderPosition);
    }
    if (OneIn(20)) {
      ReplacePlayLine({Phrase(310)});
      narration::DescribeBaseHit();
      return;
    }
  }
  narration::DescribeBaseHit();
  play.BallMarkerCaption = std::string_view("H");
  if (play.HitPhraseFlag != 1 && play.FallsInPhraseFlag != 1 && OneIn(4)) {
    if (play.HitLocation == 56) WritePlayLine(play.BaseHitLine, {Phrase(284)});
    if (play.HitLocation == 43) WritePlayLine(play.BaseHitLine, {Phrase(283)});
  }
  if (g.Counts.BaseSituation == BaseState::Empty && play.HitPhraseFlag == 1 && play.FallsInPhraseFlag != 1 &&
      Infielder(play.FielderPosition) && OneIn(2) && FieldingValue(play.FielderPosition) <= store::RandomInt(6)) {
    BetterPlayLine();
  }
  HomeHitCrowd();
  if (g.Counts.FieldingSide == 2 && play.HitPhraseFlag == 1) SetLineCrowd(CurrentPlayLine(), sound::kGroan, 0.4);
}

void DescribePopSingle() {
  GameState& g = Game();
  CurrentPlay& play = g.Play;
  const int position = play.FielderPosition;
  const bool outfield = Outfielder(position);
  if (outfield) {
    play.HitDepthDetail = OneIn(2) ? BallDepth::Medium : BallDepth::Short;
    const std::string_view fly = Phrase(play.HitDepthDetail == BallDepth::Short ? 25 : 24);
    const int location = play.HitLocation;
    if (location == 78) g.Records.LocationNames[78] = Phrase(16);
    if (location == 89) g.Records.LocationNames[89] = Phrase(17);
    const std::string_view where =
        location >= 1 && location <= 90 ? g.Records.LocationNames[location] : std::string_view();
    AddPlayLine({fly, " ", where});
  } else {
    AddPlayLine({Phrase(19)});
  }
  SetLineCrowd(CurrentPlayLine(), g.Counts.FieldingSide == 2 ? sound::kHomeCheer : sound::kGroan, 0.4);
  if (OneIn(7)) {
    if (outfield) {
      AddPlayLine({Phrase(309)});
      play.FlyPhraseFlag = 1;
    } else {
      AddPlayLine({Phrase(292)});
      play.PlayEventFlagA = 1;
    }
  }
  if (!outfield) {
    if (OneIn(2)) AddPlayLine({"on the infield"});
    AddPlayLine({InfieldPopLocation(play.HitLocation)});
  }
  const GameCounts& c = g.Counts;
  if (c.Inning > 8 && c.Outs == 2 && c.BattingSide == 2 && c.TeamRuns[2] < c.TeamRuns[1]) AddPlayLine({Phrase(237)});
  const int partner = PopPartner(position, play.HitLocation);
  AddPlayLine({FielderName(position), " ", Phrase(260)});
  AddPlayLine({"now ", FielderName(partner), " ", Phrase(260)});
  AddPlayLine({Phrase(263)});
  AddPlayLine({Phrase(264), "!"});
  if (OneIn(25)) {
    ReplacePlayLine({FielderName(partner), " and ", FielderName(position), " collided!"});
    g.Play.CollisionFlag = true;
    SetEffectSound(CurrentPlayLine(), sound::kCollision);
  }
  const int last = CurrentPlayLine();
  SetLineCrowd(last, HomeBats() ? sound::kHomeCheer : sound::kGroan, 0.4);
  MarkStandardPlay(last);
  SetBallEnd(last, 1);
  AddPlayLine({Phrase(306), " ", BatterName()});
}

void DescribeHighHopSingle() {
  CurrentPlay& play = Game().Play;
  narration::DescribeGrounderStart();
  SetFielderName();
  const std::string_view name = play.FielderNameText.View();
  const int r = store::RandomInt(10);
  if (r == 1) {
    AddPlayLine({Phrase(153), " ", name});
  } else if (r == 2) {
    AddPlayLine({"fielded by ", name});
  } else if (r == 3) {
    AddPlayLine({name, " fields it"});
  } else if (r == 4) {
    AddPlayLine({name, " bare hands it"});
  } else if (r <= 6) {
    AddPlayLine({name, " charges it"});
  } else {
    AddPlayLine({name, " ", Phrase(70)});
  }
  play.PronounNext = 1;
  if (OneIn(3)) AddPlayLine({Phrase(158)});
  const int throwLine = store::RandomInt(10);
  if (throwLine <= 3) {
    AddPlayLine({"he won't have a play on ", BatterName()});
  } else if (throwLine <= 9) {
    AddPlayLine({"he ", Phrase(160)});
  } else {
    AddPlayLine({Phrase(381), " ", name});
  }
  play.NoThrowFlag = 1;
}

}  // namespace zephra::engine
