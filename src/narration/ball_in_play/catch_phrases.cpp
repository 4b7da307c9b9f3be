/*
 * Writes the lines for a caught fly, with their bobbles and sounds, and the praise or disbelief
 * that may follow. DescribeFlyCatch picks one of three voices: LateJumpCatch once the fielder's
 * jump has been judged, NamedCatch while he still has to be named, and PronounCatch after that.
 * DescribeCatchForOut is a separate way to tell a catch, with its own bobbles. Inside a voice a
 * plain line comes first and later draws may replace it, so the order of the steps decides which
 * wording wins.
 */
#include <algorithm>
#include <string_view>

#include "game/helpers/crowd_reactions.h"
#include "game/helpers/matchup_players.h"
#include "game/helpers/play_cue_marks.h"
#include "game/helpers/play_people.h"
#include "game/parts/number_text.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "narration/ball_in_play/phrase_frame.h"
#include "narration/ball_in_play/play_marks.h"
#include "narration/phrase_builders.h"
#include "narration/phrases/phrase_draw.h"
#include "narration/state.h"
#include "store/state/cursors.h"

namespace zephra::narration {

namespace {

using game::AddPlayLine;
using game::CurrentPlayLine;
using game::ReplacePlayLine;
using game::ResultCode;

// The sound of the ball in the glove, and the home crowd's cheer for a catch.
constexpr int kCatchSound = 3;
constexpr int kHomeCatchCheer = 63;

// The two fielders known for catching a fly at the belt, by first and last
// name written together.
constexpr std::string_view kBasketCatchers[] = {"ArchieBellweather", "DukeMarrowfield"};

// Compares against the joined name without building it: the start and end must match, and the size
// check makes the two parts meet with no gap or overlap. A missing fielder matches nothing.
bool BasketCatcher() {
  const store::PlayerRecord* fielder = game::FielderAt(BallFielderPosition());
  const std::string_view first = FirstNameOf(fielder);
  const std::string_view last = LastNameOf(fielder);
  return std::ranges::any_of(kBasketCatchers, [&](std::string_view key) {
    return fielder != nullptr && key.size() == first.size() + last.size() && key.starts_with(first) &&
           key.ends_with(last);
  });
}

void CrowdReacts() {
  if (ScreenShown()) game::SetCrowdReaction();
}

// A fly caught after the fielder was judged on his jump.
void LateJumpCatch() {
  switch (Draw(10)) {
    case 1: AddPlayLine({"he makes the catch"}); break;
    case 2: AddPlayLine({"he hauls it in"}); break;
    case 3: AddPlayLine({"he pulls it in"}); break;
    case 4: AddPlayLine({"he makes the play"}); break;
    case 5: AddPlayLine({"he catches it at his belt"}); break;
    case 6: AddPlayLine({"he catches it at his waist"}); break;
    default: AddPlayLine({"he makes the catch"}); break;
  }
  // DescribeNicePlayByAge finds its fielder through this cursor slot.
  store::Cursor().PlayerSlot = game::FielderSlot(BallFielderPosition());
  const bool chosen = Draw(3) == 1;
  // The bar runs from 5 to 10: a fielder valued 4 never gets the showier catches below, and one
  // valued 7 clears it half the time, after the one-in-three draw.
  const int least = Draw(6) + 4;
  if (!chosen || game::FieldingValue(BallFielderPosition()) < least) return;
  switch (Draw(10)) {
    case 1: ReplacePlayLine({"he makes the catch at his knees"}); break;
    case 2: ReplacePlayLine({"he makes the catch at his ankle"}); break;
    case 3: ReplacePlayLine({"he slides under it for the out"}); break;
    default: ReplacePlayLine({"he makes a sliding catch"}); break;
  }
}

// The basket catch of a sure-handed fielder one time in a thousand, or of a
// fielder known for it.
bool BasketCatch(bool wallResets) {
  // A fielder on the list gets his basket catch one time in twenty. With `wallResets` a catch at
  // the wall cancels either kind; NamedCatch asks for that, PronounCatch does not.
  const bool rare = Draw(1000) == 1;
  const int least = Draw(10);
  bool basket = rare && game::FieldingValue(BallFielderPosition()) >= least;
  if (Draw(20) == 1 && BasketCatcher()) basket = true;
  if (wallResets && BallPlay().WallCatchChance == 1) basket = false;
  return basket;
}

void NamedCatch() {
  const game::CurrentPlay& play = BallPlay();
  const std::string_view f = BallFielderName();
  const int d = Draw(10);
  if (d == 1) {
    ReplacePlayLine({"and ", f, " catches it"});
    const bool corn = Draw(10) == 1;
    // Needs a ball hit to the fielder's own spot and not a liner.
    if (corn && play.HitLocation == BallFielderPosition() && play.Result != ResultCode::LineOut) {
      ReplacePlayLine({"can of corn for ", f});
    }
  } else if (d == 2) {
    ReplacePlayLine({"and ", f, " hauls it in"});
  } else if (d == 3) {
    ReplacePlayLine({"and ", f, " pulls it in"});
  } else {
    ReplacePlayLine({"and ", f, " makes the catch"});
    if (Draw(3) == 1) ReplacePlayLine({"and ", f, " will make the catch"});
    // Placed after the two plain wordings so that a collision in DescribeTwoFieldersChase is
    // answered here.
    if (play.CollisionFlag) ReplacePlayLine({"but ", f, " held on!"});
  }
  // Overrides every wording above, and the `true` passed next keeps a basket catch from overriding
  // it in turn.
  if (play.WallCatchChance == 1) ReplacePlayLine({"and ", f, " makes the catch!"});
  if (BasketCatch(true)) {
    ReplacePlayLine({"and ", f, Draw(10) <= 2 ? " catches it at his belt" : " makes a basket catch"});
  }
}

void PronounCatch() {
  game::CurrentPlay& play = BallPlay();
  const int d = Draw(10);
  if (d == 1) {
    ReplacePlayLine({"and catches it"});
  } else if (d == 2) {
    ReplacePlayLine({"and he puts it away"});
  } else if (d <= 5) {
    ReplacePlayLine({"and makes the catch"});
  } else {
    ReplacePlayLine({Phrase(352)});
  }
  if (Draw(10) == 1) {
    ReplacePlayLine({Phrase(402)});
    // Records that the out is already told in this line, as DescribeCatchForOut does for its own
    // "for the out" wording.
    play.OutCallMerged = true;
  }
  // The phrase may already end in "!", so the mark is added only when it is missing.
  if (play.WallCatchChance == 1 && !CurrentLineTrimmed().ends_with("!")) {
    game::ExtendPlayLine({"!"});
    const bool chosen = Draw(2) == 1;
    // The bar is 7 to 10: a range of 8 clears it with 7 or 8, half the time, and with the even
    // draw before it gets "wow!" one time in four.
    const int least = Draw(4) + 6;
    const store::PlayerRecord* fielder = game::FielderAt(BallFielderPosition());
    if (chosen && fielder != nullptr && fielder->Range[BallFielderPosition()] >= least) AddPlayLine({"wow!"});
  }
  if (BasketCatch(false)) ReplacePlayLine({Draw(10) <= 2 ? "and catches it at his belt" : "and makes a basket catch"});
}

// A routine fly caught by a fielder of no great range is the count of his
// putouts today once he has a few.
void PutoutMilestone() {
  const game::GameState& g = game::Game();
  const game::CurrentPlay& play = g.Play;
  const store::PlayerRecord* fielder = game::FielderAt(BallFielderPosition());
  if (fielder == nullptr || play.Result != ResultCode::FlyOut || play.HitLocation != BallFielderPosition() ||
      play.HitDepthDetail == game::BallDepth::LongPlus || play.HitPhraseFlag == 1 || play.CatchPhraseFlag == 1 ||
      g.Counts.RunnerOnBase[1] != 0 || g.Counts.RunnerOnBase[2] != 0) {
    return;
  }
  // The catch being told is counted on top of the recorded putouts.
  const int putouts = fielder->Fielding(BallFielderPosition(), 3).PO + 1;
  const int early = Draw(2);
  // The count must be high for the inning. In the ninth the limit is 5.4 plus 1 or 2, so 7 putouts
  // pass against 6.4 but not against 7.4, and 8 pass either way.
  if (putouts < 5 || putouts <= early + 0.6 * g.Counts.Inning) return;
  const bool chosen = Draw(2) == 1;
  const int many = Draw(3) + 7;
  // `many` is 8 to 10, so ten putouts are told without the even draw, while seven depend on it.
  if (!chosen && putouts < many) return;
  const std::string_view verb = Draw(10) <= 3 ? "and has his " : "and makes his ";
  // The clamp keeps the index inside 1 to 999.
  ReplacePlayLine({verb, Names().OrdinalTexts[std::clamp(putouts, 1, 999)], " putout of the game"});
}

constexpr Wording kYoungster[] = {{1, "nice play by the youngster!"}, {2, "nice play by the kid!"},
                                  {3, "great catch by the youngster!"}, {4, "great catch by the kid!"},
                                  {5, "great play by the kid!"},       {10, "nice catch by the youngster!"}};
constexpr Wording kVeteran[] = {{1, "nice play by the veteran!"},    {2, "nice play by the vet!"},
                                {4, "great catch by the veteran!"}, {5, "great play by the veteran!"},
                                {10, "nice catch by the veteran!"}};

void PrimeOfCareerPraise(std::string_view name, int draw) {
  if (draw <= 2) {
    AddPlayLine({"nice play by the ", name, "!"});
  } else if (draw <= 4) {
    AddPlayLine({"great catch by ", name, "!"});
  } else if (draw <= 8) {
    AddPlayLine({"great play by ", name, "!"});
  } else {
    AddPlayLine({"nice catch by ", name, "!"});
  }
}

}  // namespace

void DescribeCatchForOut() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  const int position = BallFielderPosition();
  bool bobbled = false;
  if (Draw(50) == 1 && (play.CatchPhraseFlag == 1 || play.HitPhraseFlag == 1)) {
    const int sure = Draw(5);
    const int steady = Draw(9);
    // A better fielder is more likely to bobble and still hold on: a value of 10 beats every
    // `steady` draw of 1 to 9, a value of 1 beats none and is left with the one-in-five draw.
    if (game::FieldingValue(position) > steady || sure == 1) {
      AddPlayLine({Phrase(174)});
      game::SetBobble(CurrentPlayLine(), position);
      bobbled = true;
    }
  }
  const int d = Draw(10);
  AddPlayLine({d == 1 ? std::string_view("and he makes the catch") : Phrase(d == 2 ? 33 : 34)});
  game::SetEffectSound(CurrentPlayLine(), kCatchSound);
  // The human manager's own fielders get the exclamation even on a line that has one.
  if (bobbled || game::HumanFields()) game::ExtendPlayLine({"!"});
  // A second chance of a bobble, this time on the catch line itself: one in thirty, or one in five
  // at the wall.
  if (play.Result == ResultCode::FlyOut && play.CatchPhraseFlag == 1) {
    const bool juggled = Draw(30) == 1;
    const bool atWall = Draw(5) == 1 && play.WallCatchChance == 1;
    if (juggled || atWall) game::SetBobble(CurrentPlayLine(), position);
  }
  if (play.WallCatchChance == 1) Exclaim();
  if (Draw(10) == 1 && play.ReachInPhraseFlag == 1) {
    ReplacePlayLine({"and puts it away for the out"});
    play.OutCallMerged = true;
  }
  if (g.Counts.FieldingSide == 2) game::SetCrowdSound(CurrentPlayLine(), kHomeCatchCheer);
  game::MarkPlayLine();
  CrowdReacts();
}

void DescribeFlyCatch() {
  game::CurrentPlay& play = BallPlay();
  // The line is not open yet, so the sound goes to the next number: with 6 lines it is set on 7,
  // which either branch below then adds.
  game::SetEffectSound(play.PlayLineCount + 1, kCatchSound);
  if (PlayMarks().LateJumpChecked) {
    LateJumpCatch();
    CrowdReacts();
    return;
  }
  // NamedCatch and PronounCatch only replace the current line, so an empty one has to be open for
  // them; without it they would overwrite the line before.
  game::OpenPlayLine();
  if (play.PronounNext == 0) {
    NamedCatch();
  } else {
    PronounCatch();
  }
  game::MarkPlayLine();
  PutoutMilestone();
  CrowdReacts();
}

// The cursor's PlayerSlot must already point at the fielder. A missing record counts as age 0 and
// number 0, which gives the youngster wording and rules out the uniform line.
void DescribeNicePlayByAge() {
  game::GameState& g = game::Game();
  const store::PlayerRecord* fielder = game::PlayerAt(g.Counts.FieldingSide, store::Cursor().PlayerSlot);
  game::FixedLine<31> name(FirstNameOf(fielder));
  name += " ";
  name += LastNameOf(fielder);
  g.Play.FielderNameText = name.View();
  const int age = fielder != nullptr ? fielder->Age : 0;
  const int d = Draw(10);
  if (age <= 25) {
    AddPlayLine({Pick(kYoungster, d)});
  } else if (age <= 30) {
    PrimeOfCareerPraise(name.View(), d);
  } else {
    AddPlayLine({Pick(kVeteran, d)});
  }
  const int number = fielder != nullptr ? fielder->Uniform : 0;
  if (Draw(3) == 1 && number >= 1 && number <= 99) {
    ReplacePlayLine({"great catch by number", " ", game::NumberText(number).View(), "!"});
  }
}

void ColorGreatPlayReaction() {
  game::CurrentPlay& play = BallPlay();
  play.ScratchText = game::FielderName(BallFielderPosition());
  // This view looks into ScratchText, which must not change until the line is added.
  const std::string_view fielder = play.ScratchText.View();
  const std::string_view batter = play.BatterNameText.View();
  switch (Draw(10)) {
    case 1: AddPlayLine({batter, " can't believe the play by ", fielder}); break;
    case 2: AddPlayLine({fielder, " has ", batter, " shaking his head"}); break;
    case 3: AddPlayLine({batter, " can't believe ", fielder, " made that play"}); break;
    default: AddPlayLine({batter, " can't believe ", fielder, " caught that"}); break;
  }
}

}  // namespace zephra::narration
