/*
 * Words the moment a fielder picks up a batted ball. DescribeFieldsBall gives a charging fielder
 * one short line and stops; otherwise it compares the hit location with the fielder's position and
 * takes the path for a ball at him or away from him. PronounNext on the current play links the
 * steps: once a line has named the fielder it is set to 1, and later lines can leave his name out.
 * Most wording is put on the current line with ReplacePlayLine, so a line has to be open before
 * those helpers run.
 */
#include <string_view>

#include "game/helpers/play_cue_marks.h"
#include "game/helpers/play_people.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "narration/ball_in_play/phrase_frame.h"
#include "narration/ball_in_play/play_marks.h"
#include "narration/phrase_builders.h"
#include "narration/phrases/phrase_draw.h"

namespace zephra::narration {

namespace {

using game::AddPlayLine;
using game::ReplacePlayLine;

bool FieldingAlreadyTold() { return BallPlay().GrounderPhraseDone == 1; }

enum class Direction { Left, Right, In };

// The fielder and location pairs of a ball to his right.
struct Pair {
  int position, location;
};
// Position and location have to match together: location 50 is to the right of position 5, but for
// position 6 it counts as Left. Positions 2 and 7 to 9 have no pair, so they never give Right.
constexpr Pair kToHisRight[] = {{1, 15}, {3, 43}, {4, 64}, {5, 50}, {6, 56}};

Direction DirectionToBall() {
  const game::CurrentPlay& play = BallPlay();
  // Tested before the table, so a bunt is In even at a listed pair such as 5 and 50.
  if (play.Calls.BuntOn) return Direction::In;
  for (const Pair& p : kToHisRight) {
    if (p.position == BallFielderPosition() && p.location == play.HitLocation) return Direction::Right;
  }
  return Direction::Left;
}

// The numbers are the highest draw for each wording: draws 4 to 10 give "gloves it". The last
// number has to reach the size of the draw.
constexpr Wording kBuntFielding[] = {
    {1, "bare hands it"}, {2, "fields it"}, {3, "bare hand pick-up"}, {10, "gloves it"}};
constexpr Wording kPronounFielding[] = {{2, "he fields it"}, {3, "gloves it"}, {4, "scoops it"}, {10, "fields it"}};
constexpr Wording kRecovers[] = {{1, "recovers it"},    {2, "keeps it in front of him"}, {3, "recovers nicely"},
                                 {4, "picked it up"},   {10, "picks it up"}};

// The plain pick-up of a ball hit at him.
void FieldsItLine() {
  game::CurrentPlay& play = BallPlay();
  // One draw serves both forms: a 3 gives "gloves it" if the fielder was already named, and
  // "fielded by" with his name if not.
  const int d = Draw(10);
  if (play.PronounNext == 1) {
    ReplacePlayLine({Pick(kPronounFielding, d)});
    return;
  }
  if (d <= 2) {
    ReplacePlayLine({Phrase(153), " ", BallFielderName()});
  } else if (d == 3) {
    ReplacePlayLine({"fielded by ", BallFielderName()});
  } else if (d == 4) {
    ReplacePlayLine({BallFielderName(), " fields it"});
  } else {
    ReplacePlayLine({BallFielderName(), " ", Phrase(70)});
  }
  play.PronounNext = 1;
}

void KnocksItDown() {
  game::CurrentPlay& play = BallPlay();
  // If the pick-up was told earlier, a new line keeps it from being overwritten; otherwise this
  // wording replaces the one FieldsItLine has just written.
  if (FieldingAlreadyTold()) game::OpenPlayLine();
  if (play.PronounNext == 1) {
    ReplacePlayLine({"he knocks it down"});
    return;
  }
  if (Draw(10) == 1) {
    ReplacePlayLine({BallFielderName(), " knocks it down"});
  } else {
    ReplacePlayLine({BallFielderName(), " ", Phrase(359)});
  }
  play.PronounNext = 1;
}

void MisplayLine(int draw) {
  const std::string_view f = BallFielderName();
  switch (draw) {
    case 1: ReplacePlayLine({"off ", f, "'s glove"}); break;
    case 2: ReplacePlayLine({"booted by ", f}); break;
    case 3: ReplacePlayLine({f, " kicked it"}); break;
    case 4: ReplacePlayLine({f, " muffed it"}); break;
    case 5: ReplacePlayLine({f, " fumbles it"}); break;
    case 6: ReplacePlayLine({f, " bobbles it"}); break;
    case 7: ReplacePlayLine({"off the chest of ", f}); break;
    // Draws 8 to 10 all land here, which makes this the likeliest wording.
    default: ReplacePlayLine({f, " boots it"}); break;
  }
}

// The grounder misplayed, and the fielder picking it up again.
void Misplays() {
  if (FieldingAlreadyTold()) game::OpenPlayLine();
  PlayMarks().GrounderBobbleFlag = true;
  MisplayLine(Draw(10));
  // The bobble is attached while the misplay is still the current line, before the recovery lines
  // are added.
  game::SetBobble(game::CurrentPlayLine(), BallFielderPosition());
  const int p = BallFielderPosition();
  if (Draw(10) == 1 && (p == 1 || p == 3 || p == 5)) {
    ReplacePlayLine({"ouch, hit ", BallFielderName(), " in a bad spot!"});
  }
  if (Draw(5) == 1) AddPlayLine({"scrambles"});
  AddPlayLine({Pick(kRecovers, Draw(10))});
}

void HitAtHim() {
  const game::CurrentPlay& play = BallPlay();
  if (!FieldingAlreadyTold()) FieldsItLine();
  const bool knocked = Draw(30) == 1;
  const bool charged = PlayMarks().FielderChargesFlag == 1;
  if (knocked && !charged && play.HitDepth == game::BallDepth::Long && !play.Calls.BuntOn) {
    KnocksItDown();
  }
  // Drawn apart from the knock-down, so one ball can be knocked down and then misplayed as well.
  const bool misplayed = Draw(100) == 1;
  if (misplayed && !charged && play.HitDepth != game::BallDepth::Short &&
      play.ChanceResult != game::ResultCode::BangBang) {
    Misplays();
  }
}

void SideStep(std::string_view toHis, int phrase) {
  game::CurrentPlay& play = BallPlay();
  if (play.PronounNext == 1) {
    ReplacePlayLine({Phrase(phrase)});
  } else if (Draw(10) == 1) {
    // toHis brings its own leading space, while the phrase form below needs one put in.
    ReplacePlayLine({BallFielderName(), toHis});
  } else {
    ReplacePlayLine({BallFielderName(), " ", Phrase(phrase)});
  }
}

void AwayFromHim() {
  game::CurrentPlay& play = BallPlay();
  const Direction direction = DirectionToBall();
  if (direction == Direction::In) {
    ReplacePlayLine({BallFielderName(), " comes in for it"});
  } else if (direction == Direction::Left) {
    SideStep(" to his left", 245);
  } else {
    SideStep(" to his right", 246);
  }
  play.PronounNext = 1;
  AddPlayLine({Draw(10) == 1 ? std::string_view("he fields it") : Phrase(70)});
  const bool backhand = Draw(3) == 1;
  // Right is possible only for positions 1 and 3 to 6, so a backhand is left to 4, 5 and 6. It
  // replaces the pick-up line added above, not the side-step line before it.
  if (!backhand || direction != Direction::Right || BallFielderPosition() <= 3 || play.HitPhraseFlag == 1) return;
  const int d = Draw(10);
  const std::string_view wording = d == 1 ? "backhands it" : d == 2 ? "backhand play" : Phrase(247);
  ReplacePlayLine({wording});
  if (Draw(2) == 1 && BallFielderPosition() == 5 && play.HitLocation == 50) {
    play.ScratchText = BallFielderName();
    ReplacePlayLine({"backhands it behind the bag"});
  }
}

}  // namespace

void DescribeFieldsBall() {
  game::CurrentPlay& play = BallPlay();
  if (PlayMarks().FielderChargesFlag == 1) {
    play.HitPhraseFlag = 0;
    AddPlayLine({Pick(kBuntFielding, Draw(10))});
    return;
  }
  if (!FieldingAlreadyTold()) game::OpenPlayLine();
  if (play.HitLocation == BallFielderPosition()) {
    HitAtHim();
  } else {
    AwayFromHim();
  }
}

}  // namespace zephra::narration
