/*
 * Tells the play-by-play of a single, with one entry point for each way the ball is hit. Each
 * begins with an opening call or line, then picks further lines by random draws, the fielder's
 * value and the phrase flags of the shared current play. Those flags keep the lines consistent:
 * once one way of missing the ball is told, the others are cleared or skipped. Order matters,
 * because the cues are set on the current line and some draws replace a line already added, so a
 * cue has to follow the line it belongs to.
 */
#include "engine/hits/single_descriptions.h"

#include <algorithm>

#include "game/helpers/play_cue_marks.h"
#include "game/helpers/play_people.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "narration/phrase_builders.h"
#include "narration/phrases/phrase_draw.h"
#include "narration/play_commentary.h"
#include "narration/state.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

bool Outfielder(int position) { return position >= 7 && position <= 9; }
// The pitcher and catcher, 1 and 2, fall in neither range.
bool Infielder(int position) { return position >= 3 && position <= 6; }

bool HomeBats() { return game::Game().Counts.BattingSide == 2; }
bool RunnerInScoringPosition() {
  const game::GameCounts& c = game::Game().Counts;
  return c.RunnerOnBase[2] != 0 || c.RunnerOnBase[3] != 0;
}

// The home crowd cheers its side's hit, louder with a runner in scoring position.
void HomeHitCrowd() {
  if (HomeBats()) game::SetLineCrowd(game::CurrentPlayLine(), game::sound::kHomeCheer, RunnerInScoringPosition() ? 1.0 : 0.8);
}

void SetFielderName() { game::Game().Play.FielderNameText = game::FielderName(game::Game().Play.FielderPosition); }

std::string_view PositionName(int position) {
  // The range test keeps the index inside 0 to 12; other positions give empty text.
  return position >= 0 && position <= 12 ? std::string_view(narration::Names().PositionNames[position]) : "";
}

void BetterPlayLine() { game::AddPlayLine({"better ", PositionName(game::Game().Play.FielderPosition), " could have made that play"}); }

// Phrase 65 ("it's over his head"), now and then phrase 258 ("off his glove").
void OverHisHead() {
  game::AddPlayLine({narration::Phrase(65)});
  if (game::OneIn(20)) game::ReplacePlayLine({narration::Phrase(258)});
}

// Turns a ball an infielder could not handle over to an outfielder. Locations 3 and 30 go to 9, 5
// and 50 to 7, 6 and 56 to either 8 or 7, and everything else to 8.
void RetrievingOutfielder() {
  game::CurrentPlay& play = game::Game().Play;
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
      play.FielderPosition = game::OneIn(2) ? 8 : 7;
      break;
    default:
      play.FielderPosition = 8;
      break;
  }
}

void CutOffInTheCorner() {
  game::CurrentPlay& play = game::Game().Play;
  constexpr int kCorners[] = {70, 78, 89, 90};
  // Skipped when a catch or hit phrase was told, since the ball has then already gone past
  // somebody.
  if (!game::OneIn(4) || play.CatchPhraseFlag == 1 || play.HitPhraseFlag == 1) return;
  // The fielder must beat a limit of 6 to 9. One valued 8 does so on two draws of four, and one
  // valued 6 or less never does.
  if (game::FieldingValue(play.FielderPosition) <= store::RandomInt(4) + 5 || !game::OneOf(play.HitLocation, kCorners)) return;
  const std::string_view name = game::FielderName(play.FielderPosition);
  game::AddPlayLine({narration::Phrase(344)});
  if (game::OneIn(2)) {
    game::AddPlayLine({name, " ", narration::Phrase(395), ".."});
    game::AddPlayLine({"he cut it off"});
    return;
  }
  // The wordings share the ten draws as 2, 1, 2 and 5.
  const int r = store::RandomInt(10);
  if (r <= 2) {
    game::AddPlayLine({"but ", name, " got to it"});
  } else if (r == 3) {
    game::AddPlayLine({name, " cuts it off"});
  } else if (r <= 5) {
    game::AddPlayLine({"cut off by ", name});
  } else {
    game::AddPlayLine({"but ", name, " cuts it off"});
  }
}

void FallsInAfterComingIn() {
  game::CurrentPlay& play = game::Game().Play;
  if (play.Calls.Outfield == game::OutfieldAlignment::NoDoubles && game::OneIn(2)) {
    game::AddPlayLine({"he'll never get there"});
    game::AddPlayLine({narration::Phrase(69)});
    return;
  }
  if (game::OneIn(3)) {
    game::AddPlayLine({narration::Phrase(137)});
    play.FallsInPhraseFlag = 1;
  }
  // The flag is set just above, but it may also be set on entry; either way the drop has been told
  // and nothing more is added.
  if (play.FallsInPhraseFlag == 1) return;
  // The second draw is made only when the first fails, so the three endings come up 3, 2 and 4
  // times in nine. Only the last one goes on to tell the base hit.
  if (game::OneIn(3)) {
    game::AddPlayLine({narration::Phrase(69)});
  } else if (game::OneIn(3)) {
    game::AddPlayLine({narration::Phrase(68)});
  } else {
    game::AddPlayLine({narration::Phrase(342)});
    play.PlayEventFlagB = 1;
    narration::DescribeBaseHit();
  }
}

// The crowd of a bloop that drops in: the home side's cheer or groan.
void BloopCrowd() {
  // The cue goes to the current line, so callers add the closing line first.
  const int line = game::CurrentPlayLine();
  if (HomeBats()) {
    game::SetLineCrowd(line, game::sound::kHomeCheer, RunnerInScoringPosition() ? 1.0 : 0.8);
  } else if (game::Game().Counts.FieldingSide == 2) {
    game::SetLineCrowd(line, game::sound::kGroan, 0.4);
  }
}

// Here v is the fielding value of the fielder coming in, worked out by the caller.
void BloopComesIn(int v) {
  game::CurrentPlay& play = game::Game().Play;
  narration::DescribeFielderComingIn();
  if (game::OneIn(2)) {
    const int r = store::RandomInt(10);
    if (play.TwoFieldersChaseFlag == 1) {
      // Draws 1 and 2 give the two drop lines, and the other eight give the last one.
      game::AddPlayLine({r == 1 ? "it drops in" : r == 2 ? "it drops in front of them" : "they can't get to it"});
    } else {
      if (r <= 3) {
        game::AddPlayLine({r == 1 ? "he can't get to it" : r == 2 ? "it drops in front of him" : "it drops in"});
      } else {
        game::AddPlayLine({narration::Phrase(358)});
      }
      // The limit is 3 to 5, so an outfielder valued 4 qualifies on two draws of three and one
      // valued 6 never does. The line replaces the one just added instead of following it.
      if (Outfielder(play.FielderPosition) && game::OneIn(2) && v <= store::RandomInt(3) + 2) {
        game::ReplacePlayLine({store::RandomInt(10) <= 3 ? "he'll never get to it" : "he won't get to it"});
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
      // For these locations the location number is also the phrase number.
      return narration::Phrase(location);
    case 2:
      return "behind home plate";
    case 30:
      return game::OneIn(3) ? narration::Phrase(36) : narration::Phrase(14);
    case 43:
      return narration::Phrase(13);
    case 50:
      return game::OneIn(3) ? narration::Phrase(37) : narration::Phrase(10);
    case 56:
      return narration::Phrase(11);
    case 64:
      return narration::Phrase(12);
    default:
      // Other locations give empty text, which the caller passes on as it is.
      return {};
  }
}

// The fielder's partner on a pop between two of them.
int PopPartner(int position, int location) {
  struct Pair {
    int Location, A, B;
  };
  // At 56, fielder 5 is paired with 6 and fielder 6 with 5. Each location PlacePop can choose is
  // listed here, so its pops always find a partner; a new location there needs a pair here.
  constexpr Pair kPairs[] = {{43, 3, 4}, {56, 5, 6}, {64, 6, 4}, {78, 7, 8}, {89, 8, 9}};
  for (const Pair& pair : kPairs) {
    if (pair.Location == location) return pair.A == position ? pair.B : pair.A;
  }
  return 0;
}

}  // namespace

void DescribeLineDriveSingle() {
  game::CurrentPlay& play = game::Game().Play;
  // Both draws must succeed, so this happens once in 100000 liners.
  if (game::OneIn(10000) && game::OneIn(10)) {
    // The draw gives 7 to 9, used as both fielder and location, and the name is stored before the
    // opening is told.
    play.FielderPosition = play.HitLocation = store::RandomInt(3) + 6;
    SetFielderName();
    narration::DescribeLineDriveStart();
    game::AddPlayLine({game::OneIn(10) ? "it hit a pigeon!" : "it hit a bird!"});
    return;
  }
  narration::DescribeLineDriveStart();
  if (play.CatchPhraseFlag == 1) {
    if (game::OneIn(2)) OverHisHead();
    // A catch phrase rules out the other two stories, so their flags are cleared before the blocks
    // below test them.
    play.HitPhraseFlag = play.NoDoublesPhraseFlag = 0;
  }
  if (play.HitPhraseFlag == 1) {
    if (game::OneIn(2)) {
      game::AddPlayLine({narration::Phrase(38)});
      if (game::OneIn(30)) game::SetBobble(game::CurrentPlayLine(), play.FielderPosition);
    }
    if (game::OneIn(50) && Outfielder(play.FielderPosition)) {
      game::AddPlayLine({narration::Phrase(33)});
      game::AddPlayLine({narration::Phrase(298)});
      game::AddPlayLine({narration::Phrase(360)});
      game::Game().Step.ErrorCodeText = std::string_view("H");
    }
    // A hit phrase likewise rules out the fielder coming in on the ball.
    play.NoDoublesPhraseFlag = 0;
  }
  if (play.NoDoublesPhraseFlag == 1) {
    FallsInAfterComingIn();
    return;
  }
  narration::DescribeBaseHit();
  const bool phrased = play.CatchPhraseFlag == 1 || play.HitPhraseFlag == 1;
  // With the bases empty, an infielder valued 4 passes the last test on three draws of six, and
  // one valued 7 or more never does.
  if (game::Game().Counts.BaseSituation == game::BaseState::Empty && play.HitPhraseFlag == 1 && Infielder(play.FielderPosition) &&
      game::OneIn(5) && game::FieldingValue(play.FielderPosition) <= store::RandomInt(6)) {
    BetterPlayLine();
  }
  // This follows the line above, which names the infielder's position, and comes before the corner
  // line, which must name the outfielder.
  if (phrased && play.FielderPosition < 7) RetrievingOutfielder();
  CutOffInTheCorner();
  // The cheer is set last so that it falls on the final line told.
  HomeHitCrowd();
}

void DescribeBloopSingle() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  narration::DescribeBlooper();
  if (HomeBats()) game::SetLineCrowd(game::CurrentPlayLine(), game::sound::kHomeCheer, 0.4);
  // The flags are cleared and drawn again below from the placement and the fielder's value.
  play.HitPhraseFlag = play.CatchPhraseFlag = play.NoDoublesPhraseFlag = 0;
  const int v = game::FieldingValue(play.FielderPosition);
  constexpr int kNearInfield[] = {1, 3, 4, 5, 6};
  constexpr int kOutfield[] = {7, 8, 9, 78, 89};
  if (game::OneOf(play.HitLocation, kNearInfield)) {
    // A fielder valued 7 fails on draws 8 to 10, so with the even draw he is beaten about 15 times
    // in 100.
    if (game::OneIn(2) && store::RandomInt(10) > v) play.CatchPhraseFlag = 1;
  } else if (game::OneOf(play.HitLocation, kOutfield)) {
    // For an outfielder valued 7 this comes to about 43 in 100; the no-doubles alignment adds one
    // more even draw.
    if (game::OneIn(3) || (game::OneIn(2) && store::RandomInt(10) > v) ||
        (play.Calls.Outfield == game::OutfieldAlignment::NoDoubles && game::OneIn(2))) {
      play.NoDoublesPhraseFlag = 1;
    }
  }
  if (game::OneIn(10)) {
    // One bloop in ten drops the stories chosen above. It may drop in instead, but only when
    // HumanSide is not the side at bat.
    play.HitPhraseFlag = play.CatchPhraseFlag = play.NoDoublesPhraseFlag = 0;
    if (g.Records.HumanSide != g.Counts.BattingSide) play.MayDropInFlag = 1;
    if (game::OneIn(5) && v > store::RandomInt(10)) play.MayDropInFlag = 0;
    // A ball at the pitcher is never told as one that may drop in.
    if (play.HitLocation == 1 || play.FielderPosition == 1) play.MayDropInFlag = 0;
  }
  if (play.MayDropInFlag == 1) {
    narration::DescribeMayDropIn();
    if (game::OneIn(3)) game::AddPlayLine({narration::Phrase(264)});
    narration::DescribeBaseHit();
    BloopCrowd();
    return;
  }
  if (play.CatchPhraseFlag == 1) {
    if (Outfielder(play.FielderPosition)) {
      narration::DescribeFielderLeaps();
    } else {
      // Infielders go back and leap on 2 draws of ten, only leap on 3, and only go back on 5.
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
    // Draws 1, 2 and 3 have their own line, and the other seven go over his head.
    if (r == 1) {
      game::AddPlayLine({"he can't get to it"});
    } else if (r == 2) {
      game::AddPlayLine({"it drops in"});
    } else if (r == 3) {
      game::AddPlayLine({"just out of reach"});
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
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  narration::DescribeGrounderStart();
  // The collision needs a ball between two infielders, and no phrase flag that has already told
  // how it got through.
  if (game::OneIn(1500) && play.HitPhraseFlag != 1 && play.CatchPhraseFlag != 1 && play.FallsInPhraseFlag != 1 &&
      (play.HitLocation == 56 || play.HitLocation == 43)) {
    const bool left = play.HitLocation == 56;
    // At 56 the pair is 5 and 6; at 43 it is 4 and 3.
    game::AddPlayLine({game::FielderName(left ? 5 : 4), " and ", game::FielderName(left ? 6 : 3), " collided!"});
    game::SetEffectSound(game::CurrentPlayLine(), game::sound::kCollision);
    game::AddPlayLine({left ? "the ball trickled into left field" : "the ball trickled into right field"});
    // The centre fielder gets the ball on an even draw, otherwise the outfielder on the side just
    // told.
    play.FielderPosition = game::OneIn(2) ? 8 : (left ? 7 : 9);
  }
  // The name is stored after the collision, which may have changed the fielder.
  SetFielderName();
  if (play.HitPhraseFlag == 1) {
    if (game::OneIn(2)) {
      game::AddPlayLine({narration::Phrase(38)});
      if (game::OneIn(10)) game::ReplacePlayLine({narration::Phrase(258)});
      if (game::OneIn(30)) game::SetBobble(game::CurrentPlayLine(), play.FielderPosition);
    }
    if (game::OneIn(20)) {
      // This replaces the current line, which is the opening itself when the even draw above added
      // nothing.
      game::ReplacePlayLine({narration::Phrase(310)});
      narration::DescribeBaseHit();
      return;
    }
  }
  narration::DescribeBaseHit();
  play.BallMarkerCaption = std::string_view("H");
  if (play.HitPhraseFlag != 1 && play.FallsInPhraseFlag != 1 && game::OneIn(4)) {
    // The hit line is rewritten through its stored number, so this has to follow DescribeBaseHit.
    if (play.HitLocation == 56) game::WritePlayLine(play.BaseHitLine, {narration::Phrase(284)});
    if (play.HitLocation == 43) game::WritePlayLine(play.BaseHitLine, {narration::Phrase(283)});
  }
  if (g.Counts.BaseSituation == game::BaseState::Empty && play.HitPhraseFlag == 1 && play.FallsInPhraseFlag != 1 &&
      Infielder(play.FielderPosition) && game::OneIn(2) && game::FieldingValue(play.FielderPosition) <= store::RandomInt(6)) {
    BetterPlayLine();
  }
  HomeHitCrowd();
  // This cannot overwrite the cheer just set: the cheer needs side 2 at bat, the groan needs it in
  // the field.
  if (g.Counts.FieldingSide == 2 && play.HitPhraseFlag == 1) game::SetLineCrowd(game::CurrentPlayLine(), game::sound::kGroan, 0.4);
}

void DescribePopSingle() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  const int position = play.FielderPosition;
  const bool outfield = Outfielder(position);
  if (outfield) {
    // Only an outfield pop draws a depth here, and that depth then picks the phrase: 25 for short,
    // 24 for medium.
    play.HitDepthDetail = game::OneIn(2) ? game::BallDepth::Medium : game::BallDepth::Short;
    const std::string_view fly = narration::Phrase(play.HitDepthDetail == game::BallDepth::Short ? 25 : 24);
    const int location = play.HitLocation;
    // This writes to the shared table, so the name stays changed after this play until something
    // sets it again.
    if (location == 78) g.Records.LocationNames[78] = narration::Phrase(16);
    if (location == 89) g.Records.LocationNames[89] = narration::Phrase(17);
    const std::string_view where =
        location >= 1 && location <= 90 ? g.Records.LocationNames[location] : std::string_view();
    game::AddPlayLine({fly, " ", where});
  } else {
    game::AddPlayLine({narration::Phrase(19)});
  }
  // While the ball is in the air the crowd reacts as if it will be caught, so the home side cheers
  // when it is in the field. The cue is turned round once the ball drops.
  game::SetLineCrowd(game::CurrentPlayLine(), g.Counts.FieldingSide == 2 ? game::sound::kHomeCheer : game::sound::kGroan, 0.4);
  if (game::OneIn(7)) {
    if (outfield) {
      game::AddPlayLine({narration::Phrase(309)});
      play.FlyPhraseFlag = 1;
    } else {
      game::AddPlayLine({narration::Phrase(292)});
      play.PlayEventFlagA = 1;
    }
  }
  if (!outfield) {
    if (game::OneIn(2)) game::AddPlayLine({"on the infield"});
    game::AddPlayLine({InfieldPopLocation(play.HitLocation)});
  }
  const game::GameCounts& c = g.Counts;
  // The extra phrase is for a home side that trails with two outs in the ninth or later, when a
  // catch would end the game.
  if (c.Inning > 8 && c.Outs == 2 && c.BattingSide == 2 && c.TeamRuns[2] < c.TeamRuns[1]) game::AddPlayLine({narration::Phrase(237)});
  const int partner = PopPartner(position, play.HitLocation);
  game::AddPlayLine({game::FielderName(position), " ", narration::Phrase(260)});
  game::AddPlayLine({"now ", game::FielderName(partner), " ", narration::Phrase(260)});
  game::AddPlayLine({narration::Phrase(263)});
  game::AddPlayLine({narration::Phrase(264), "!"});
  if (game::OneIn(25)) {
    // The collision replaces the last line instead of adding one, so the cues below still land on
    // the line that tells how the ball fell.
    game::ReplacePlayLine({game::FielderName(partner), " and ", game::FielderName(position), " collided!"});
    g.Play.CollisionFlag = true;
    game::SetEffectSound(game::CurrentPlayLine(), game::sound::kCollision);
  }
  const int last = game::CurrentPlayLine();
  game::SetLineCrowd(last, HomeBats() ? game::sound::kHomeCheer : game::sound::kGroan, 0.4);
  game::MarkStandardPlay(last);
  game::SetBallEnd(last, 1);
  // Added after the cues are set, so they stay on the line before it.
  game::AddPlayLine({narration::Phrase(306), " ", game::BatterName()});
}

void DescribeHighHopSingle() {
  game::CurrentPlay& play = game::Game().Play;
  narration::DescribeGrounderStart();
  SetFielderName();
  // The view reads the text SetFielderName has just stored, so that call has to come first.
  const std::string_view name = play.FielderNameText.View();
  const int r = store::RandomInt(10);
  // The first four wordings take one draw of ten each, the charge takes two and the last phrase
  // four.
  if (r == 1) {
    game::AddPlayLine({narration::Phrase(153), " ", name});
  } else if (r == 2) {
    game::AddPlayLine({"fielded by ", name});
  } else if (r == 3) {
    game::AddPlayLine({name, " fields it"});
  } else if (r == 4) {
    game::AddPlayLine({name, " bare hands it"});
  } else if (r <= 6) {
    game::AddPlayLine({name, " charges it"});
  } else {
    game::AddPlayLine({name, " ", narration::Phrase(70)});
  }
  play.PronounNext = 1;
  if (game::OneIn(3)) game::AddPlayLine({narration::Phrase(158)});
  const int throwLine = store::RandomInt(10);
  // Three draws of ten give the first line, six the second and one the last.
  if (throwLine <= 3) {
    game::AddPlayLine({"he won't have a play on ", game::BatterName()});
  } else if (throwLine <= 9) {
    game::AddPlayLine({"he ", narration::Phrase(160)});
  } else {
    game::AddPlayLine({narration::Phrase(381), " ", name});
  }
  play.NoThrowFlag = 1;
}

}  // namespace zephra::engine
