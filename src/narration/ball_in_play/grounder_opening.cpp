/*
 * Tells the first lines of a ground ball, from the way it is hit to the fielder's first move.
 * DescribeGrounderStart settles the depth and the location text, picks an opening by depth, and
 * then either finishes early on a bunt or a high chopper or goes on to deflection, dive, main
 * wording and fielding lines. Random draws choose among wordings, and later choices often
 * overwrite the line an earlier one wrote. Flags on the play and in PlayMarks carry what was told
 * to later steps, so the order of the calls matters.
 */
#include <string_view>

#include "game/helpers/matchup_players.h"
#include "game/helpers/play_cue_marks.h"
#include "game/helpers/play_people.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "narration/ball_in_play/ball_in_play_line.h"
#include "narration/ball_in_play/phrase_frame.h"
#include "narration/ball_in_play/play_marks.h"
#include "narration/phrase_builders.h"
#include "narration/phrases/phrase_draw.h"
#include "narration/play_commentary.h"
#include "store/state/cursors.h"

namespace zephra::narration {

namespace {

using game::AddPlayLine;
using game::BallDepth;
using game::ReplacePlayLine;
using game::ResultCode;

constexpr double kHomeCheerVolume = 0.5;
constexpr int kRareBadHop = 300;

// The depths of a hard grounder; IsLong also takes the longest.
bool Hard(BallDepth depth) { return depth == BallDepth::Long || depth == BallDepth::LongPlus; }

// The base an infielder stands at, for " at first" and the like.
std::string_view BaseWord(int position) {
  switch (position) {
    case 3: return "first";
    case 4: return "second";
    case 5: return "third";
    case 6: return "short";
    default: return {};
  }
}

// The infield location codes with a phrase of their own, which each
// grounder draws afresh.
struct LocationPhrase {
  int location, phrase;
};
// Location 56, for example, draws phrase 11. Location 2 is absent because GrounderLocationText
// gives it a fixed text.
constexpr LocationPhrase kLocationPhrases[] = {{1, 1}, {3, 3},   {4, 4},   {5, 5},   {6, 6},   {7, 7},  {8, 8},
                                               {9, 9}, {50, 10}, {56, 11}, {64, 12}, {43, 13}, {30, 14}};

int LocationPhraseId(int location) {
  for (const LocationPhrase& p : kLocationPhrases) {
    if (p.location == location) return p.phrase;
  }
  // Zero stands for no phrase, and the caller tests for it before drawing.
  return 0;
}

// The place of the ball: its location text, drawn afresh, or the right side
// for a ball pulled behind the runner. The text is kept for the pitch.
std::string_view GrounderLocationText() {
  game::GameState& g = game::Game();
  const int location = g.Play.HitLocation;
  // Guards the table lookups below; a code out of range gives an empty place.
  if (location < 1 || location > 90) return {};
  auto& names = g.Records.LocationNames;
  if (LocationPhraseId(location) != 0) {
    names[location] = Phrase(LocationPhraseId(location));
  } else if (location == 2) {
    names[location] = "in front of the plate";
  }
  // Comes last so that it wins over the text just drawn. The table belongs to the game's records,
  // so the new text stays there after this call.
  if (g.Play.GroundBall.HitBehindRunnerFlag) names[location] = "to the right side";
  return names[location];
}

// The numbers are upper bounds of a draw from 1 to 10. SoftOpening uses its phrase for a 1, so the
// first entry answers only to a 2, and 8 to 10 reach the last one.
constexpr Wording kChoppers[] = {{2, "high chopper"}, {3, "high chop"},   {4, "high bounding ball"},
                                 {5, "high hopper"},  {6, "slow tapper"}, {7, "swinging bunt"},
                                 {10, "high chopper"}};
constexpr Wording kWeakOpenings[] = {
    {1, "there's a dribbler"}, {2, "it's a slow roller"}, {3, "here's a weak grounder"}};
constexpr Wording kToTheCatcher[] = {
    {2, "swinging bunt"}, {4, "roller"}, {6, "chopped"}, {7, "slow roller"}, {10, "dribbler"}};
constexpr Wording kHardOpenings[] = {{1, "there's a hard hit grounder"},
                                     {2, "it's a hard hit grounder"},
                                     {3, "hot smash on the ground"},
                                     {10, "here's a hard hit grounder"}};
constexpr Wording kPlainOpenings[] = {{1, "there's a grounder"}, {2, "it's a grounder"}, {10, "here's a grounder"}};

// Starts from a plain phrase and lets each later test overwrite it: chopper, then weak grounder,
// then a ball to the catcher. The flags set on the way tell later steps which kind of ball was
// described.
std::string_view SoftOpening() {
  game::CurrentPlay& play = BallPlay();
  BallPlayMarks& marks = PlayMarks();
  std::string_view text = Phrase(22);
  // A high-hop single gets the chopper wording whatever the draw, though the weak opening below
  // may still replace it.
  const bool highHop = play.BattedBallType == game::BattedBall::HighHop && play.Result == ResultCode::Single;
  if (Draw(4) == 1 || highHop) {
    marks.HighChopperFlag = 1;
    const int d = Draw(10);
    text = d == 1 ? Phrase(373) : Pick(kChoppers, d);
  }
  if (Draw(5) == 1) {
    // The chopper wording has been replaced, so its flag has to go too; DescribeGrounderStart
    // would otherwise end the telling early on it.
    marks.HighChopperFlag = 0;
    play.WeakGrounderFlag = 1;
    const int d = Draw(10);
    text = d <= 3 ? Pick(kWeakOpenings, d) : Phrase(371);
  }
  if (BallFielderPosition() == 2) {
    play.WeakGrounderFlag = 1;
    text = Pick(kToTheCatcher, Draw(10));
  }
  return text;
}

std::string_view HardOpening() {
  std::string_view text = BallFielderPosition() == 1 ? std::string_view("hit hard on the ground") : Phrase(20);
  // The later test wins. The table below is used 1 time in 5, this phrase 4 times in 15, and the
  // default stands the other 8 in 15.
  if (Draw(3) == 1) text = Phrase(372);
  if (Draw(5) == 1) text = Pick(kHardOpenings, Draw(10));
  return text;
}

std::string_view PlainOpening() {
  std::string_view text = Phrase(21);
  if (Draw(3) == 1) text = Phrase(374);
  if (Draw(5) == 1) text = Pick(kPlainOpenings, Draw(10));
  return text;
}

std::string_view Opening() {
  // DescribeGrounderStart has already made the depth Short for bunts and balls to the catcher, so
  // those get the soft wordings.
  const BallDepth depth = BallPlay().HitDepth;
  if (depth == BallDepth::Short) return SoftOpening();
  return Hard(depth) ? HardOpening() : PlainOpening();
}

constexpr Wording kLaidDown[] = {{3, "he lays it down"}, {5, "he gets it down"}, {10, "bunted on the ground"}};

// A bunt's course: to the corner infielders and the middle it is mostly
// laid down towards a side.
void BuntCourse(std::string_view where) {
  game::CurrentPlay& play = BallPlay();
  const int position = BallFielderPosition();
  // Other positions leave the test before the draw is made. For positions 3 to 6, a draw of 4 to
  // 10 goes on to the laid-down wording.
  if (position < 3 || position > 6 || Draw(10) <= 3) {
    AddPlayLine({"bunted ", where});
    return;
  }
  play.GroundBall.BuntLaidDownFlag = true;
  AddPlayLine({Pick(kLaidDown, Draw(10))});
  const bool rightSide = position <= 4;
  // The line is named only when the location is the one on the fielder's own side. A ball to first
  // or second at 30 says "first base line" half the time and "right side" otherwise.
  const bool alongTheLine = Draw(2) == 1 && play.HitLocation == (rightSide ? 30 : 50);
  if (rightSide) {
    AddPlayLine({alongTheLine ? "first base line" : "right side"});
  } else {
    AddPlayLine({alongTheLine ? "third base line" : "left side"});
  }
  PlayMarks().BuntToLeftSide = rightSide ? 0 : 1;
}

// Whether the ball is deflected off the pitcher; never on a bunt, a soft
// grounder or a ball the pitcher fields himself.
bool DeflectedOffPitcher() {
  // The first two tests can set the result and the rest can only clear it, so the exclusions have
  // to stay below them. In most tests the draw stands first and is made whatever the play is.
  const game::CurrentPlay& play = BallPlay();
  const ResultCode r = play.Result;
  const BallDepth depth = play.HitDepth;
  const int position = BallFielderPosition();
  const int location = play.HitLocation;
  bool deflected = false;
  if (Draw(25) == 1 && (location == 1 || location == 4 || location == 6 || location == 64)) deflected = true;
  if (Draw(200) == 1 && r == ResultCode::Single && position != 1 && position != 2) deflected = true;
  if (r == ResultCode::BadBunt || r == ResultCode::GoodBunt) deflected = false;
  if (Draw(3) != 1 && r == ResultCode::BangBang) deflected = false;
  // After this only singles can still be deflected at Medium depth, so the halving below for that
  // depth matters to them alone.
  if (!game::IsLong(depth) && r != ResultCode::Single) deflected = false;
  if (depth == BallDepth::Short) deflected = false;
  if (Draw(2) == 1 && depth == BallDepth::Medium) deflected = false;
  if (position == 1 || r == ResultCode::HitRunner) deflected = false;
  return deflected;
}

void BrokenBat() {
  if (Draw(500) != 1) return;
  AddPlayLine({Phrase(388)});
  // The flying bat is told for 1 broken bat in 5, and a hand other than 1 or 2 adds no line.
  if (Draw(5) != 1) return;
  const int hand = game::Game().Outcome.BatterHand;
  if (hand == 1) AddPlayLine({"the bat flies towards first"});
  if (hand == 2) AddPlayLine({"the bat flies towards third"});
}

// Whether the fielder is to dive: never on a soft grounder or a misplayed one.
bool DiveDecision() {
  game::CurrentPlay& play = BallPlay();
  const ResultCode r = play.Result;
  const int position = BallFielderPosition();
  // Points the shared player cursor at the fielder, and it is left there when the function
  // returns.
  store::Cursor().PlayerSlot = game::FielderSlot(position);
  const int value = game::FieldingValue(position);
  bool dive = false;
  // A ball hit right at the fielder's position needs no dive, so none of these draws are made for
  // it.
  if (play.HitLocation != position) {
    if (r == ResultCode::GoodBunt || r == ResultCode::BadBunt) {
      const bool chance = Draw(5) == 1;
      const int judged = Draw(10);
      // On a bunt only the catcher may dive. A fielding value of 7 passes for judged draws of 1 to
      // 7.
      dive = position == 2 && chance && value >= judged;
    } else if (r == ResultCode::GroundBall || r == ResultCode::BangBang) {
      const bool chance = Draw(3) == 1;
      const int judged = Draw(10);
      dive = chance && value >= judged;
    } else {
      const bool half = Draw(100) <= 50;
      const bool chance = Draw(4) == 1;
      const int judged = Draw(10);
      dive = position > 0 && half && chance && value <= judged;
    }
    if (Draw(10) <= 9 && play.GroundBall.PitcherDeflectionFlag) dive = false;
  }
  // The cuts from here on thin out dives already granted. For the third baseman 60% pass this one
  // and 70% of those pass his own below, leaving 42%; for first and second it is 60% of 80%, or
  // 48%.
  if (Draw(100) <= 40) dive = false;
  if (play.HitDepth == BallDepth::Short || r == ResultCode::GroundBallError) dive = false;
  if ((position == 3 || position == 4) && Draw(100) <= 20) dive = false;
  if (position == 5 && Draw(100) <= 30) dive = false;
  return dive;
}

constexpr Wording kPronounGrounded[] = {
    {1, "it's hit on the ground "}, {2, "it's grounded "}, {10, "hit on the ground "}};

void WordedByVerb(std::string_view where) {
  const game::CurrentPlay& play = BallPlay();
  std::string_view verb;
  switch (play.HitDepth) {
    case BallDepth::Short: verb = Phrase(93); break;
    case BallDepth::Medium: verb = Phrase(94); break;
    default: verb = Phrase(95); break;
  }
  if (!play.BatterPronounNext) {
    // The current line is the one being replaced, so this looks at the line before it and avoids
    // two in a row that begin with "he".
    ReplacePlayLine({BatterNameForm(3), " ", verb, " ", where});
  } else if (StoredLineBegins(play.PlayLineCount - 1, "he")) {
    ReplacePlayLine({Pick(kPronounGrounded, Draw(10)), where});
  } else {
    ReplacePlayLine({"he ", verb, " ", where});
  }
}

constexpr Wording kRightSide[] = {{1, "right side"}, {2, "off to the right side"}, {10, "right side of the infield"}};
constexpr Wording kLeftSide[] = {{1, "left side"}, {2, "off to the left side"}, {10, "left side of the infield"}};

void WordedBySide(std::string_view opening) {
  const int location = BallPlay().HitLocation;
  const bool right = game::OneOf(location, {3, 4, 9, 30, 43});
  const bool left = game::OneOf(location, {5, 6, 7, 50, 56});
  // Tested before the sides, because these codes are in neither list.
  if (game::OneOf(location, {1, 8, 64})) {
    ReplacePlayLine({"up the middle"});
    return;
  }
  if (!right && !left) return;
  const int d = Draw(10);
  // Draws 1 and 2 split the telling over two lines, 4 says "off to", and the other seven say "to".
  if (d <= 2) {
    ReplacePlayLine({opening});
    AddPlayLine({Pick(right ? kRightSide : kLeftSide, Draw(10))});
  } else if (d == 4) {
    ReplacePlayLine({opening, right ? " off to the right side" : " off to the left side"});
  } else {
    ReplacePlayLine({opening, right ? " to the right side" : " to the left side"});
  }
}

constexpr Wording kSingleNouns[] = {{3, "a single"}, {10, "a base hit"}};

// The batter grounds a single: the opening tells the hit itself.
void GroundsASingle(std::string_view batter, std::string_view where) {
  const BallDepth depth = BallPlay().HitDepth;
  std::string_view verb = "grounds";
  const bool smashed = Draw(10) == 1;
  if (game::IsLong(depth) && smashed) {
    verb = "smashes";
    if (Draw(3) == 1) verb = "smacks";
  }
  const bool tenth = Draw(10) == 1;
  const bool fifth = Draw(5) == 1;
  // Comes after the harder verbs so that a Short ball always rolls. At Medium depth both draws
  // must succeed, which is 1 time in 50.
  if (depth == BallDepth::Short || (depth == BallDepth::Medium && tenth && fifth)) verb = "rolls";
  const std::string_view noun = Pick(kSingleNouns, Draw(10));
  // Marks that the hit has been told already, since this line names the single itself.
  BallPlay().FallsInPhraseFlag = 1;
  ReplacePlayLine({batter, " ", verb, " ", noun, " ", where});
}

// The plain forms; true when a worded form took their place.
bool PlainForm(std::string_view opening, std::string_view where) {
  const game::GameState& g = game::Game();
  const game::CurrentPlay& play = g.Play;
  const ResultCode r = play.Result;
  const BallDepth depth = play.HitDepth;
  const int location = play.HitLocation;
  const int position = BallFielderPosition();
  // This is the default line. Each test below may replace it, so where several match, the last one
  // is heard.
  ReplacePlayLine({opening, " ", where});
  const std::string_view batter = play.BatterPronounNext ? std::string_view("he") : game::BatterLastName();
  const bool quarter = Draw(4) == 1;
  const bool mostly = Draw(10) <= 7;
  // A batter still called by name gets this form 77.5% of the time: a quarter outright, plus 70%
  // of the remaining three quarters. With "he" it is only the quarter.
  if (quarter || (mostly && !play.BatterPronounNext)) ReplacePlayLine({batter, " ", Phrase(94), " ", where});
  if (Draw(2) == 1 && r == ResultCode::Single) {
    GroundsASingle(batter, where);
    // The value does not matter for a single, as DescribeGrounderStart returns on that result
    // before it uses it.
    return false;
  }
  const bool routine = Draw(2) == 1;
  if (r != ResultCode::Single && depth == BallDepth::Medium && routine && location >= 3 && location <= 6) {
    ReplacePlayLine({Phrase(291), " ", where});
  }
  const store::PlayerRecord* hitter = game::PlayerAt(g.Counts.BattingSide, g.Counts.CurrentBatter);
  // The blank matches neither 'L' nor 'R', so a batter with no record skips both end-of-the-bat
  // lines.
  const char bats = hitter != nullptr ? game::Letter(hitter->Bats) : ' ';
  const bool endOfBatLeft = Draw(5) == 1;
  if (location == 50 && depth == BallDepth::Short && endOfBatLeft && bats == 'L') {
    ReplacePlayLine({Draw(3) == 1 ? "it's a nubber towards 3rd" : "off the end of the bat towards 3rd"});
  }
  const bool endOfBatRight = Draw(5) == 1;
  if (location == 30 && depth == BallDepth::Short && endOfBatRight && bats == 'R') {
    ReplacePlayLine({Draw(3) == 1 ? "it's a nubber towards 1st" : "off the end of the bat towards 1st"});
  }
  const int hand = g.Outcome.BatterHand;
  const bool deadPull = hitter != nullptr && hitter->BatterType == 2;
  // Hand 1 pulls the ball to second and hand 2 to short. The shift line needs the fielder on that
  // side.
  const bool pulled = (hand == 1 && position == 4) || (hand == 2 && position == 6);
  const bool shifted = Draw(2) == 1;
  if (deadPull && shifted && pulled && depth != BallDepth::Short) {
    ReplacePlayLine({play.BatterNameText.View(),
                     position == 4 ? " grounds into the shift at second" : " grounds into the shift at short"});
  }
  const bool gotTheBatOnIt = Draw(20) == 1;
  if (depth != BallDepth::Long && gotTheBatOnIt) {
    ReplacePlayLine({batter, " ", Phrase(307)});
    AddPlayLine({opening, " ", where});
    // The telling now fills two lines, and true keeps RightAtHim from replacing just the second of
    // them.
    return true;
  }
  return false;
}

// The forms of the main opening; true when a worded one was used.
bool MainForm(std::string_view opening, std::string_view where) {
  // The three worded forms come up once in 20 each, and the plain form takes the other 17.
  const int form = Draw(20);
  if (form == 1) {
    WordedByVerb(where);
  } else if (form == 2) {
    ReplacePlayLine({opening, ".."});
    AddPlayLine({where});
  } else if (form == 3) {
    WordedBySide(opening);
  } else {
    return PlainForm(opening, where);
  }
  return true;
}

constexpr Wording kDeflections[] = {{1, "off the glove of "}, {5, "off the leg of "}};

void DeflectionLine() {
  const game::CurrentPlay& play = BallPlay();
  const std::string_view pitcher = play.PitcherNameText.View();
  const int d = Draw(10);
  if (d == 2) {
    AddPlayLine({"off ", pitcher, "'s glove"});
  } else if (d == 3) {
    AddPlayLine({"deflected off ", pitcher, "'s glove"});
  } else if (d <= 5) {
    // Draws 2 and 3 are taken above, so only 1 reaches the glove wording and only 4 or 5 the leg.
    AddPlayLine({Pick(kDeflections, d), pitcher});
  } else {
    AddPlayLine({Phrase(253)});
  }
  // On a single the line just added is always reworded, ending on the leg or the foot with even
  // chances. On other results the drawn wording stands.
  if (play.Result != ResultCode::Single) return;
  ReplacePlayLine({"off the leg of ", pitcher});
  if (Draw(2) == 1) ReplacePlayLine({"off the foot of ", pitcher});
}

constexpr Wording kSoftCourse[] = {{2, "slow roller to "}, {4, "dribbler to "}, {10, "roller to "}};
constexpr Wording kHardCourse[] = {
    {2, "hard on the ground to "}, {4, "sharply hit grounder to "}, {10, "hard grounder to "}};

// The ball hit right at an infielder; nothing is told of one hit very hard.
void RightAtHim() {
  game::CurrentPlay& play = BallPlay();
  const std::string_view name = BallFielderName();
  const std::string_view base = BaseWord(BallFielderPosition());
  // Set before the depth is looked at, so they hold even when no line is written.
  play.GrounderPhraseDone = 1;
  play.PronounNext = 1;
  switch (play.HitDepth) {
    case BallDepth::Short:
      play.WeakGrounderFlag = 1;
      ReplacePlayLine({Pick(kSoftCourse, Draw(10)), name, " at ", base});
      break;
    case BallDepth::Medium: {
      const int d = Draw(10);
      if (d <= 2) {
        ReplacePlayLine({"on the ground to ", name, " at ", base});
      } else if (d <= 4) {
        ReplacePlayLine({"grounder to ", name, " at ", base});
      } else if (d <= 6) {
        ReplacePlayLine({"to ", name, " on the ground at ", base});
      } else {
        ReplacePlayLine({"grounded to ", name, " at ", base});
      }
      break;
    }
    case BallDepth::Long: ReplacePlayLine({Pick(kHardCourse, Draw(10)), name, " at ", base}); break;
    default: break;
  }
}

void Hops() {
  game::CurrentPlay& play = BallPlay();
  BallPlayMarks& marks = PlayMarks();
  const std::string_view name = BallFielderName();
  play.GrounderPhraseDone = 1;
  const int d = Draw(10);
  switch (d) {
    case 1: ReplacePlayLine({"one hop to ", name}); break;
    case 2: ReplacePlayLine({"two hops to ", name}); break;
    case 3: ReplacePlayLine({"easy hop to ", name}); break;
    case 4: ReplacePlayLine({"one bounce to ", name}); break;
    case 5: ReplacePlayLine({"one bouncer to ", name}); break;
    case 6: ReplacePlayLine({"one bounce out to ", name}); break;
    case 7: ReplacePlayLine({"to ", name, " on one hop"}); break;
    case 8: ReplacePlayLine({"to ", name, " on one bounce"}); break;
    default: ReplacePlayLine({Phrase(255), " to ", name}); break;
  }
  // The count follows the wording just told. Draws 3, 9 and 10 name no number and leave the count
  // as it was.
  if (d == 2) {
    marks.GrounderHopCount = 2;
  } else if (d == 1 || (d >= 4 && d <= 8)) {
    marks.GrounderHopCount = 1;
  }
  // A fielder with no base of his own is not placed at one.
  const std::string_view base = BaseWord(BallFielderPosition());
  if (!base.empty()) game::ExtendPlayLine({" at ", base});
  play.PronounNext = 1;
}

constexpr Wording kBadHops[] = {{3, "off his shoe!"}, {10, "bad hop!"}};
constexpr Wording kBadHopInto[] = {{3, "'s throwing hand!"}, {5, "'s bare hand!"}, {10, "'s glove!"}};

// A bad hop needs the 1 in 300 draw, a ball hit right at second, third or short, and no dive or
// catch phrase told before. The draw is made first, whatever the play.
bool BadHop(bool noApproach, bool atHim) {
  game::CurrentPlay& play = BallPlay();
  const int position = BallFielderPosition();
  const bool rare = Draw(kRareBadHop) == 1;
  if (!rare || !noApproach || !atHim || position < 4 || position > 6) return false;
  AddPlayLine({Pick(kBadHops, Draw(10))});
  AddPlayLine({"but into ", BallFielderName(), Pick(kBadHopInto, Draw(10))});
  play.PronounNext = 1;
  return true;
}

// What follows the opening on a ball an infielder may field: right at him,
// the hops, or a bad hop and his charge; false when the play's own
// resolver takes over at once.
bool FieldingLines(bool worded, bool deflected) {
  game::CurrentPlay& play = BallPlay();
  const ResultCode r = play.Result;
  const BallDepth depth = play.HitDepth;
  const int position = BallFielderPosition();
  const bool atHim = position == play.HitLocation;
  // DiveDecision's result is in HitPhraseFlag, so a fielder already sent diving gets neither hops
  // nor a bad hop.
  const bool noApproach = play.HitPhraseFlag == 0 && play.CatchPhraseFlag == 0;
  const bool plain = !worded && !deflected;
  // Replacing the opening is allowed only when it is a single plain line with no deflection line
  // after it.
  if (Draw(2) == 1 && plain && !play.Calls.BuntOn && position > 2 && atHim) {
    RightAtHim();
    return true;
  }
  const bool third = Draw(3) == 1;
  const bool rare = Draw(30) == 1;
  const bool hard = plain && play.HitLocation > 2 && depth == BallDepth::Long && third;
  // A Long ball comes here 1 time in 3 and a Medium one 1 in 30.
  if (noApproach && atHim && (hard || (depth == BallDepth::Medium && rare))) {
    Hops();
    return true;
  }
  const bool badHop = BadHop(noApproach, atHim);
  if (r == ResultCode::HitRunner) return false;
  PlayMarks().FielderChargesFlag = 0;
  // Only a Short ball hit right at him brings the charge, and not after a bad hop, which has
  // already told where the ball went.
  if (Draw(4) == 1 && play.HitLocation > 2 && atHim && depth == BallDepth::Short && !badHop) {
    PlayMarks().FielderChargesFlag = 1;
    play.HitPhraseFlag = 0;
    if (Draw(10) == 1) {
      AddPlayLine({BallFielderName(), " charges"});
    } else {
      AddPlayLine({BallFielderName(), " ", Phrase(103)});
    }
    play.PronounNext = 1;
  }
  // A BangBang play may still get the bad hop or the charge above, but the last-out line is
  // withheld.
  return r != ResultCode::BangBang;
}

// With two out in the ninth or later and the home side behind, a grounder at
// a fielder may end the game. The ninth counts whatever the game's length.
void LastOutLine() {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const game::CurrentPlay& play = g.Play;
  const bool grounder = play.Result == ResultCode::GroundBall || play.Result == ResultCode::GroundBallError;
  const bool homeBehind = c.BattingSide == 2 && c.TeamRuns[2] < c.TeamRuns[1];
  if (c.Inning >= 9 && c.Outs == 2 && homeBehind && grounder && BallFielderPosition() == play.HitLocation &&
      PlayMarks().FielderChargesFlag != 1) {
    AddPlayLine({Phrase(237)});
  }
}

}  // namespace

void DescribeGrounderStart() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  BallPlayMarks& marks = PlayMarks();
  // Cleared at the start because bunts and choppers return before DiveDecision sets it.
  play.HitPhraseFlag = 0;
  if (BallFielderPosition() == 2) play.HitDepth = BallDepth::Short;
  play.FielderNameText = game::FielderName(BallFielderPosition());
  std::string_view where = GrounderLocationText();
  // Has to come before Opening and DeflectedOffPitcher, which both go by the depth.
  if (play.Calls.BuntOn) play.HitDepth = BallDepth::Short;
  marks.HighChopperFlag = 0;
  const std::string_view opening = Opening();
  if (play.Calls.BuntOn) {
    BuntCourse(where);
    return;
  }
  play.GroundBall.PitcherDeflectionFlag = DeflectedOffPitcher();
  const bool deflected = play.GroundBall.PitcherDeflectionFlag;
  // Phrase 1 is the one location 1 draws, so a deflected ball is placed by the pitcher rather than
  // by its own location.
  if (deflected) where = Phrase(1);
  const bool highHopSingle = play.Result == ResultCode::Single && play.BattedBallType == game::BattedBall::HighHop;
  if (highHopSingle) marks.HighHopSingleFlag = 1;
  // A chopper's whole opening is this one line; the bat, dive and fielding steps are skipped.
  if (highHopSingle || marks.HighChopperFlag == 1) {
    AddPlayLine({opening, " ", where});
    return;
  }
  BrokenBat();
  // Decided before the main wording is written, though the dive itself is told after it.
  play.HitPhraseFlag = DiveDecision() ? 1 : 0;
  OpenOnBallInPlayLine();
  const bool worded = MainForm(opening, where);
  if (deflected) DeflectionLine();
  if (BallFielderPosition() != play.HitLocation && g.Counts.BattingSide == 2) {
    game::SetLineCrowd(game::CurrentPlayLine(), game::sound::kHomeCheer, kHomeCheerVolume);
  }
  // Location codes below 10 are the same as fielder positions, so a ball with no fielder is given
  // to the man at that spot. Two-digit codes name lines and gaps and cannot be used this way.
  if (BallFielderPosition() == 0 && play.HitLocation < 10) play.FielderPosition = play.HitLocation;
  if (play.HitPhraseFlag == 1) DescribeFielderDives();
  const ResultCode r = play.Result;
  // Fouls, singles and doubles stop here, so the fielding lines are told only for the other
  // results.
  if (r == ResultCode::Foul || r == ResultCode::Double || r == ResultCode::Single) return;
  if (!FieldingLines(worded, deflected)) return;
  LastOutLine();
}

}  // namespace zephra::narration
