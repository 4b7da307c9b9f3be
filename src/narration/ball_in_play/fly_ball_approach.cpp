/*
 * Decides how a fielder goes after a fly ball and tells it step by step. The Decide functions draw
 * against the result, depth, location and fielding value and leave their choices as flags on the
 * current play and the play marks; the Tell functions turn those flags into lines, and some clear
 * or raise flags for later steps. Order therefore matters: the dive, leap and coming-in flags must
 * be settled before the drift and chase are told, the track before the railing, and the under-it
 * flag before the wall crash.
 */
#include <string_view>

#include "game/helpers/play_cue_marks.h"
#include "game/helpers/play_people.h"
#include "game/parts/lines/play_cues.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "narration/ball_in_play/fly_ball_steps.h"
#include "narration/ball_in_play/phrase_frame.h"
#include "narration/ball_in_play/play_marks.h"
#include "narration/phrase_builders.h"
#include "narration/phrases/phrase_draw.h"
#include "narration/pre_pitch/pitch_scene.h"
#include "store/state/cursors.h"

namespace zephra::narration {

namespace {

using game::AddPlayLine;
using game::BallDepth;
using game::ReplacePlayLine;
using game::ResultCode;

constexpr Wording kTrack[] = {
    {1, "on the warning track"}, {2, "the warning track"}, {3, "the track"}, {4, "at the track"}, {10, "on the track"}};
// Ends at 4, so it may be picked from only with draws of 1 to 4.
constexpr Wording kCrash[] = {{3, "he crashed into the wall!"}, {4, "he ran into the wall!"}};

bool ExtraBaseHit(ResultCode r) {
  return r == ResultCode::Double || r == ResultCode::Triple || r == ResultCode::HomeRun;
}

int FielderValue() { return game::FieldingValue(BallFielderPosition()); }

// The side a fielder drifts to is fixed where the ball comes off a line or
// sits in a gap beside him; true for his right.
bool DriftsRight(bool right) {
  const int position = BallFielderPosition();
  const int location = BallPlay().HitLocation;
  struct Fixed {
    int position, location;
    bool right;
  };
  // Left and right are those of a fielder facing the plate: a ball at 78 is to the left of
  // position 7 and to the right of position 8. Other pairs keep the side passed in.
  constexpr Fixed kFixed[] = {{7, 70, true}, {7, 78, false}, {8, 78, true}, {8, 89, false}, {9, 89, true}, {9, 90, false}};
  for (const Fixed& f : kFixed) {
    if (f.position == position && f.location == location) return f.right;
  }
  return right;
}

}  // namespace

void DecideComingIn() {
  game::CurrentPlay& play = BallPlay();
  play.NoDoublesPhraseFlag = 0;
  if (play.HitDepthDetail != BallDepth::Short) return;
  if (Chance(3)) {
    play.NoDoublesPhraseFlag = 1;
    if (Chance(2)) play.TwoFieldersChaseFlag = 1;
  }
  const bool half = Chance(2);
  // The bar lies between 6 and 10, so a fielder valued 5 or less never passes it. One valued 8
  // passes on 6, 7 and 8, three times in five, and the half chance brings that to 3 in 10. Passing
  // makes him come in alone, even if two fielders were chosen above.
  const int least = 5 + Draw(5);
  if (half && FielderValue() >= least) {
    play.NoDoublesPhraseFlag = 1;
    play.TwoFieldersChaseFlag = 0;
  }
}

void DecideGapChase() {
  game::CurrentPlay& play = BallPlay();
  BallPlayMarks& marks = PlayMarks();
  marks.DriftDue = 0;
  if (play.HitLocation != 78 && play.HitLocation != 89) return;
  const bool flyOut = play.Result == ResultCode::FlyOut;
  const int d = Draw(10);
  if (d <= 3) {
    marks.DriftDue = 1;
  } else if (d <= 6 || (d <= 8 && !flyOut)) {
    // A fly out is chased on draws 4 to 6, other results on 4 to 8; 9 and 10 leave neither a drift
    // nor a chase. Two fielders go on half of the chased fly outs, but on three quarters of the
    // rest, because those get a second even draw.
    marks.ChaseDue = 1;
    if (Chance(2)) play.TwoFieldersChaseFlag = 1;
    if (!flyOut && Chance(2)) play.TwoFieldersChaseFlag = 1;
  }
}

// HitPhraseFlag stands for the dive and CatchPhraseFlag for the leap, as TellReachDiveOrLeap reads
// them. Each depth clears at least one of the two, so both are never set on return.
void DecideDiveOrLeap() {
  game::CurrentPlay& play = BallPlay();
  const int position = play.FielderPosition;
  store::Cursor().PlayerSlot = game::FielderSlot(position);
  const int value = FielderValue();
  const bool extraBases = ExtraBaseHit(play.Result);
  switch (play.HitDepthDetail) {
    case BallDepth::LongPlus: {
      play.HitPhraseFlag = 0;
      if (extraBases) {
        const bool fifth = Chance(5);
        const int d = Draw(10);
        // On extra bases a low value makes the leap likelier: value 3 passes on draws 3 to 10,
        // value 8 only on 8 to 10, each then cut to 1 in 5. On an out, below, a high value helps
        // and has to beat or equal two draws.
        if (fifth && value <= d) play.CatchPhraseFlag = 1;
      } else {
        const bool third = Chance(3);
        const int a = Draw(10);
        const int b = Draw(10);
        if (third && value >= a && value >= b) play.CatchPhraseFlag = 1;
      }
      break;
    }
    case BallDepth::LongPlusPlus:
      play.HitPhraseFlag = 0;
      play.CatchPhraseFlag = 0;
      break;
    default: {
      play.CatchPhraseFlag = 0;
      const bool shortFly = play.HitDepthDetail == BallDepth::Short;
      // A medium or long fly is dived for only away from the fielder.
      if (!shortFly && play.HitLocation == position) break;
      // A weaker fielder dives at a hit, a better one at an out.
      const bool hit = extraBases || (shortFly && play.Result == ResultCode::Single);
      const bool tenth = Chance(10);
      const int d = Draw(10);
      if (tenth && (hit ? value <= d : value >= d)) play.HitPhraseFlag = 1;
      break;
    }
  }
  // Position 9 loses a chosen dive or leap 35 times in 100.
  if (position == 9 && Draw(100) <= 35) play.HitPhraseFlag = play.CatchPhraseFlag = 0;
  if (play.Result == ResultCode::Double && play.Double == game::DoubleKind::Hustle) play.CatchPhraseFlag = 0;
  // A dive or leap belongs to one fielder, so it calls off the chase by two.
  if (play.HitPhraseFlag == 1 || play.CatchPhraseFlag == 1) play.TwoFieldersChaseFlag = 0;
}

void TellDrift(bool playableTold) {
  game::CurrentPlay& play = BallPlay();
  BallPlayMarks& marks = PlayMarks();
  // A drift gives way to stronger movement or to a playable phrase already told. The mark is
  // cleared as well as skipped, so it does not linger for a later reader.
  if (play.NoDoublesPhraseFlag == 1 || play.HitPhraseFlag == 1 || marks.ChaseDue == 1 || playableTold ||
      VeryLongFly(play.HitDepthDetail)) {
    marks.DriftDue = 0;
  }
  if (marks.DriftDue != 1) return;
  const bool right = DriftsRight(Chance(2));
  const std::string_view name = BallFielderName();
  const int d = Draw(10);
  if (d == 1) {
    AddPlayLine({name, right ? " moves to his right" : " moves to his left"});
  } else if (d == 2) {
    AddPlayLine({name, right ? " drifts to his right" : " drifts to his left"});
  } else {
    AddPlayLine({name, " ", Phrase(right ? 131 : 130)});
  }
  play.PronounNext = 1;
}

void TellGoingBack() {
  const BallDepth depth = BallPlay().HitDepthDetail;
  if (!game::IsLong(depth)) return;
  // Going back takes the place of the gap chase; with the mark left at 1, TellChaseOrUnderIt would
  // tell a chase too.
  PlayMarks().ChaseDue = 0;
  // The longest drives are mostly watched, not chased.
  if (depth != BallDepth::LongPlusPlus || Chance(5)) DescribeFielderGoingBack();
  if (depth != BallDepth::Long) AddPlayLine({".."});
}

void TellTrackAndWall() {
  game::CurrentPlay& play = BallPlay();
  if (game::IsLong(play.HitDepthDetail) && Chance(3)) {
    play.TrackPhraseFlag = 1;
    if (Chance(2)) {
      AddPlayLine({Phrase(46)});
    } else {
      AddPlayLine({Pick(kTrack, Draw(10))});
    }
    // If the fielder has not been named yet, the line just added is replaced by one with his name,
    // whichever wording was drawn.
    if (play.PronounNext == 0) ReplacePlayLine({BallFielderName(), " ", Phrase(46)});
  }
  if (VeryLongFly(play.HitDepthDetail) && Chance(3)) {
    play.WallPhraseFlag = 1;
    AddPlayLine({Draw(10) == 1 ? std::string_view("at the wall") : Phrase(134)});
  }
}

void TellRailing() {
  game::CurrentPlay& play = BallPlay();
  if (play.HitLocation != 70 && play.HitLocation != 90) return;
  // Reads TrackPhraseFlag, so it has to follow TellTrackAndWall. The reach-in below is drawn only
  // after a railing line: 1 in 5 times 1 in 15, or 1 in 75 of the flies that qualify.
  if (ExtraBaseHit(play.Result) || play.TrackPhraseFlag == 1 || play.FlyDescribedFlag == 1 || !Chance(5)) return;
  AddPlayLine({Phrase(41)});
  if (Chance(15)) play.ReachInPhraseFlag = 1;
}

void TellChaseOrUnderIt() {
  game::CurrentPlay& play = BallPlay();
  const ResultCode r = play.Result;
  // Assumed at first and then withdrawn if another action, a result or the depth rules it out.
  // Coming in rules it out only half the time, so both can be told.
  play.UnderItPhraseFlag = 1;
  const bool half = Chance(2);
  if (play.ChasePhraseFlag == 1 || play.CatchPhraseFlag == 1 || play.HitPhraseFlag == 1 ||
      play.ReachInPhraseFlag == 1 || ExtraBaseHit(r) || r == ResultCode::Foul || r == ResultCode::FlyOutError ||
      VeryLongFly(play.HitDepthDetail) || (play.NoDoublesPhraseFlag == 1 && half)) {
    play.UnderItPhraseFlag = 0;
  }
  if (r == ResultCode::Foul) {
    play.TwoFieldersChaseFlag = 0;
    // On a foul, a dive silences the coming-in line further down.
    if (play.HitPhraseFlag == 1) play.NoDoublesPhraseFlag = 0;
  }
  if (PlayMarks().ChaseDue == 1) {
    play.ChasePhraseFlag = 1;
    play.UnderItPhraseFlag = 0;
    if (play.TwoFieldersChaseFlag == 0) {
      DescribeSingleFielderChase();
    } else {
      DescribeTwoFieldersChase();
    }
  }
  if (play.NoDoublesPhraseFlag == 1) DescribeFielderComingIn();
  if (play.UnderItPhraseFlag != 1) return;
  const int d = Draw(10);
  if (play.PronounNext == 1) {
    AddPlayLine({d <= 2 ? std::string_view("he's under it") : Phrase(132)});
    return;
  }
  const std::string_view name = BallFielderName();
  if (d == 1) {
    AddPlayLine({name, " is under it"});
  } else if (d == 2) {
    AddPlayLine({name, " under it"});
  } else {
    AddPlayLine({name, " ", Phrase(35)});
  }
  play.PronounNext = 1;
}

void TellReachDiveOrLeap() {
  const game::CurrentPlay& play = BallPlay();
  if (play.ReachInPhraseFlag == 1) DescribeFielderReachesIn();
  if (play.HitPhraseFlag == 1) DescribeFielderDives();
  if (play.CatchPhraseFlag == 1) DescribeFielderLeaps();
}

void TellWallCrash() {
  game::CurrentPlay& play = BallPlay();
  const ResultCode r = play.Result;
  const bool fifth = Chance(5);
  const bool approached = play.CatchPhraseFlag == 1 || play.HitPhraseFlag == 1 || play.UnderItPhraseFlag == 1 ||
                          play.ReachInPhraseFlag == 1 || play.TwoFieldersChaseFlag == 1;
  // A home run is robbed at the wall rarely, and never over the longest drives.
  const bool deep = play.HitDepthDetail == BallDepth::LongPlus ||
                    (play.HitDepthDetail == BallDepth::LongPlusPlus && r != ResultCode::HomeRun);
  if (play.FielderPosition < 7 || approached || (r == ResultCode::HomeRun && !fifth) || !deep) return;
  play.WallCatchChance = 0;
  const int value = FielderValue();
  const bool flyOut = r == ResultCode::FlyOut;
  const bool rare = Chance(15);
  const int rareLeast = 3 + Draw(7);
  const bool out = Chance(5);
  const int outLeast = 6 + Draw(4);
  const bool fluke = Chance(100);
  const int flukeLeast = Draw(10);
  // Three separate ways to crash, the last two for fly outs only. For a value of 8 the bars pass
  // on 5 of 7, 2 of 4 and 8 of 10 draws, so the second way, 1 in 5 times a half, gives the most at
  // 1 in 10. A value of 3 can crash only by the fluke.
  const bool crash = (rare && value >= rareLeast) || (flyOut && out && value >= outLeast) ||
                     (flyOut && fluke && value >= flukeLeast);
  if (!crash) return;
  play.WallCatchChance = 1;
  play.WallCrashPlayerSlot = game::FielderSlot(play.FielderPosition);
  const int d = Draw(10);
  const std::string_view name = BallFielderName();
  if (d <= 4) {
    AddPlayLine({Pick(kCrash, d)});
  } else if (d == 5) {
    AddPlayLine({name, " hit the wall!"});
  } else {
    AddPlayLine({name, " crashed into the wall!"});
  }
  // Goes on the crash line just added, so it has to come after the wording is chosen.
  game::SetEffectSound(game::CurrentPlayLine(), game::sound::kCollision);
}

}  // namespace zephra::narration
