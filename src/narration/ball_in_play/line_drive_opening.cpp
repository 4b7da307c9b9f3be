/*
 * Tells the start of a line drive: the crowd's sound, the opening words and whether the fielder
 * dives, leaps or comes in. DescribeLineDriveStart stores the fielder's name and value, has an
 * Approach chosen and perhaps cancelled, and copies it into the play's phrase flags. It then opens
 * the line, has LinerForm word it, and hands over to the fielder describers the flags call for.
 * Wordings are layered through ReplacePlayLine, so the last one chosen stands. Many draws are made
 * before it is known whether they matter, so moving one shifts the random sequence for what
 * follows.
 */
#include <array>
#include <string_view>

#include "game/helpers/play_cue_marks.h"
#include "game/helpers/play_people.h"
#include "game/parts/lines/animation_marks.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "narration/ball_in_play/ball_in_play_line.h"
#include "narration/ball_in_play/phrase_frame.h"
#include "narration/ball_in_play/play_marks.h"
#include "narration/phrase_builders.h"
#include "narration/phrases/phrase_draw.h"
#include "store/state/cursors.h"
#include "store/league/league_tables.h"
#include "store/basics/random.h"

namespace zephra::narration {

namespace {

using game::AddPlayLine;
using game::BallDepth;
using game::DoubleKind;
using game::ReplacePlayLine;
using game::ResultCode;

// The chance in percent, by fielding position, that the dive, leap or
// coming-in line chosen for a liner is not told after all.
constexpr std::array<int, 10> kApproachCancelPercent = {0, 10, 10, 25, 40, 50, 10, 15, 20, 0};

// Position 0 or a value above 9 counts as no outfielder.
bool Outfielder(int position) { return position >= 7 && position <= 9; }

// The crowd on the line after the swing: a groan when the visitors hit one,
// an ovation when the home side drives one to the outfield or out.
void CrowdOfNextLine() {
  const game::GameState& g = game::Game();
  const game::CurrentPlay& play = g.Play;
  const ResultCode r = play.Result;
  const int position = BallFielderPosition();
  const bool homeBats = g.Counts.BattingSide == 2;
  const bool extraBases = r == ResultCode::Double || r == ResultCode::Triple || r == ResultCode::HomeRun;
  const bool pastOutfielder = r == ResultCode::LineOut && position > 6 && position != play.HitLocation;
  // A visitors' single gets no sound. A line out counts only when an outfielder's position differs
  // from the hit location.
  if (!extraBases && !pastOutfielder && !(r == ResultCode::Single && homeBats)) return;
  const int next = play.PlayLineCount + 1;
  if (!homeBats) {
    game::SetCrowdSound(next, game::sound::kGroan);
  } else if (position > 6 || r == ResultCode::HomeRun) {
    game::SetCrowdSound(next, game::sound::kOvation);
  }
}

// ChooseApproach leaves at most one of the three set, so the caller's sum of them is 0 or 1.
struct Approach {
  bool dive = false, leap = false, comingIn = false;
};

void FlyOutApproach(Approach& a, int value) {
  const game::CurrentPlay& play = BallPlay();
  const BallDepth depth = play.HitDepthDetail;
  if (depth != BallDepth::Long && depth != BallDepth::LongPlus) return;
  // Both draws are made even when the ball went straight to the fielder. For one hit away from
  // him, a value of 7 passes on 1 to 7 of the second draw, so the approach comes up 7 times in
  // 100.
  const bool chance = Draw(10) == 1;
  const int judged = Draw(10);
  const bool reached = play.HitLocation != BallFielderPosition() && chance && value >= judged;
  if (depth == BallDepth::Long) a.dive = reached;
  if (depth == BallDepth::LongPlus) a.leap = reached;
}

// An infielder may leap for a ball hit at him, and anyone may dive for one hit elsewhere. An
// outfielder with the ball hit right at him gets neither.
void LineOutApproach(Approach& a, int value) {
  const game::CurrentPlay& play = BallPlay();
  const int position = BallFielderPosition();
  const bool atHim = position == play.HitLocation;
  if (atHim && position <= 6) {
    const bool tenth = Draw(10) == 1;
    const bool fifth = Draw(5) == 1;
    const int judged = Draw(10);
    if (tenth || (fifth && value >= judged)) a.leap = true;
  } else if (!atHim && Draw(3) == 1) {
    a.dive = true;
  }
  // A pitcher who does not dive gets a further chance to leap, and here a low value helps: 4
  // passes on 5 to 10, so 1/3 of 6/10, or one in five.
  if (position == 1 && !a.dive) {
    const bool third = Draw(3) == 1;
    const int judged = Draw(10);
    if (third && value < judged) a.leap = true;
  }
  if (!Outfielder(position)) return;
  if (Draw(100) <= 30) a.dive = a.leap = false;
  // Drawn whether or not the league option is on, so the option does not change how many draws are
  // used. With it on, a dive survives 70% of 70%, or 49%.
  const bool again = Draw(100) <= 30;
  if (store::League().LeagueRules.DiveAndRiskyPlayOptions == 1 && again) a.dive = a.leap = false;
}

void SingleApproach(Approach& a, int value) {
  const int position = BallFielderPosition();
  const bool fifth = Draw(5) == 1;
  const bool half = Outfielder(position) && Draw(2) == 1;
  // An infielder gets past this one time in five. An outfielder has a second chance of one in two,
  // which makes it 1 - 4/5 * 1/2, or 60%.
  if (!fifth && !half) return;
  if (Outfielder(position)) {
    a.dive = false;
    const bool often = Draw(100) <= 40;
    const bool third = Draw(3) == 1;
    const int judged = Draw(10);
    if (often || (third && value < judged)) a.comingIn = true;
  } else if (position == BallPlay().HitLocation) {
    const bool tenth = Draw(10) == 1;
    const bool third = Draw(3) == 1;
    const int judged = Draw(10);
    if (tenth || (third && value < judged)) a.leap = true;
  } else {
    // With a value of 6 the last pair succeeds 1/3 * 4/10 of the time, and the three chances
    // together give a dive in about 49% of the singles that get this far.
    const bool third = Draw(3) == 1;
    const bool eighth = Draw(8) == 1;
    const bool another = Draw(3) == 1;
    const int judged = Draw(10);
    if (third || eighth || (another && value < judged)) a.dive = true;
  }
}

void ExtraBaseApproach(Approach& a, int value) {
  const int position = BallFielderPosition();
  // Coming in is the starting choice for a ball hit right at an outfielder; a dive drawn below
  // takes its place.
  if (Outfielder(position) && position == BallPlay().HitLocation) a.comingIn = true;
  if (Draw(3) != 1) return;
  const bool fourth = Draw(4) == 1;
  const bool fifth = Draw(5) == 1;
  const int judged = Draw(10);
  if (fourth || (fifth && value < judged)) {
    a.dive = true;
    a.leap = a.comingIn = false;
  }
}

void HomeRunApproach(Approach& a, int value) {
  const bool tenth = Draw(10) == 1;
  const bool third = Draw(3) == 1;
  const int judged = Draw(10);
  // Equality counts here, unlike in the single and extra-base tests: a value of 7 passes on 7 to
  // 10. With the one-in-ten chance that makes a leap on 22% of homers.
  if (tenth || (third && value <= judged)) {
    a.leap = true;
    a.dive = a.comingIn = false;
  }
}

Approach ChooseApproach(int value) {
  Approach a;
  switch (BallPlay().Result) {
    case ResultCode::FlyOut:
    case ResultCode::FlyOutError: FlyOutApproach(a, value); break;
    case ResultCode::LineOut: LineOutApproach(a, value); break;
    case ResultCode::Single: SingleApproach(a, value); break;
    case ResultCode::Double:
    case ResultCode::Triple: ExtraBaseApproach(a, value); break;
    case ResultCode::HomeRun: HomeRunApproach(a, value); break;
    // Other results keep the empty Approach, so no dive, leap or coming-in is told for them.
    default: break;
  }
  return a;
}

// Not every approach chosen is told: a right fielder keeps his, a third
// baseman loses his half the time, a pitcher nearly always.
void CancelApproach(Approach& a) {
  const game::CurrentPlay& play = BallPlay();
  const int position = BallFielderPosition();
  if (play.Result == ResultCode::Double && play.Double == DoubleKind::Hustle) a.dive = a.leap = false;
  // The range check keeps an odd position from indexing outside the table; it gets 0 percent,
  // which cancels nothing.
  const int percent = position >= 1 && position <= 9 ? kApproachCancelPercent[static_cast<std::size_t>(position)] : 0;
  if (Draw(100) <= percent) a = Approach{};
  // A pitcher's dive or leap must pass both this and the 10 percent above, so it is kept 90% of
  // 20%, or 18% of the time.
  if (position == 1 && Draw(5) < 5) a.dive = a.leap = false;
  if (play.Result == ResultCode::Single && a.comingIn) a.dive = false;
}

constexpr Wording kLiners[] = {{1, "hard line drive"},  {2, "it's roped hard"},   {3, "line shot"},
                               {4, "there's a shot"},   {5, "it's ripped"},       {6, "it's lashed"},
                               {7, "it's drilled"},     {8, "it's a rifle shot"}, {9, "it's a bullet"},
                               {10, "it's a screamer"}, {11, "hard smash"},       {12, "hard liner"},
                               {13, "laced"},           {14, "lashed"},           {20, "lined"}};

// The liner's first word; `plain` when it is the plain "lined".
std::string_view Opening(bool& plain) {
  const int d = Draw(10);
  // `plain` records the branch, not the word: a draw of 15 to 20 from kLiners also gives "lined"
  // but leaves it false.
  plain = d <= 2;
  if (plain) return "lined";
  if (d <= 4) return Phrase(370);
  if (d <= 7) return Pick(kLiners, Draw(20));
  return Phrase(40);
}

constexpr Wording kBatterLines[] = {{1, " hits a liner"}, {2, " lines it"}, {5, " lines one"}};
constexpr Wording kFirstNameLines[] = {
    {1, " hits a liner"}, {2, " lines it"}, {4, " hits a line shot"}, {5, " lines one"}};

void NamedLiner(std::string_view word) {
  const game::CurrentPlay& play = BallPlay();
  const std::string_view batter = play.BatterNameText.View();
  const int d = Draw(10);
  // Draws 3 and 4 are taken here, so kBatterLines sees just 1, 2 and 5.
  if (d == 3) {
    ReplacePlayLine({"lined by ", batter});
  } else if (d == 4) {
    ReplacePlayLine({"line shot by ", batter});
  } else if (d <= 5) {
    ReplacePlayLine({word, Pick(kBatterLines, d)});
  } else {
    ReplacePlayLine({word, " ", Phrase(256)});
  }
  // Drawn even when the computer bats. When it comes up for a human manager, the line just written
  // is replaced by one with the batter's first name.
  const bool fifth = Draw(5) == 1;
  if (!game::HumanBats() || !fifth) return;
  const std::string_view first = game::BatterFirstName();
  const int k = Draw(10);
  if (k == 3) {
    ReplacePlayLine({"lined by ", first});
  } else if (k <= 5) {
    ReplacePlayLine({first, Pick(kFirstNameLines, k)});
  } else {
    ReplacePlayLine({first, " ", Phrase(256)});
  }
}

constexpr Wording kSingleVerbs[] = {{1, "drills"}, {2, "rips"}, {10, "lines"}};
constexpr Wording kSingleNouns[] = {{3, "a single"}, {10, "a base hit"}};

void PlainLiner(std::string_view word, std::string_view opening, std::string_view where, int approaches) {
  game::CurrentPlay& play = BallPlay();
  ReplacePlayLine({opening, " ", where});
  const bool third = Draw(3) == 1;
  const bool mostly = Draw(10) <= 7;
  // The batter is named less often when a pronoun is due: one time in three, against 1 - 2/3 *
  // 3/10, or 80%, otherwise.
  if (third || (mostly && !play.BatterPronounNext)) ReplacePlayLine({word, " ", Phrase(256), " ", where});
  const bool half = Draw(2) == 1;
  if (play.Result != ResultCode::Single || approaches != 0 || !half) return;
  const std::string_view verb = Pick(kSingleVerbs, Draw(10));
  const std::string_view noun = Pick(kSingleNouns, Draw(10));
  // The hit has now been told, and DescribeBaseHit returns at once on this flag instead of telling
  // it again.
  play.FallsInPhraseFlag = 1;
  ReplacePlayLine({word, " ", verb, " ", noun, " ", where});
}

void LinerForm(std::string_view batter, std::string_view opening, int approaches) {
  const game::GameState& g = game::Game();
  const game::CurrentPlay& play = g.Play;
  const int location = play.HitLocation;
  // A location outside 1 to 90 gives an empty text, so the table is not read out of range.
  const std::string_view where =
      location >= 1 && location <= 90 ? g.Records.LocationNames[location] : std::string_view();
  const std::string_view word = play.BatterPronounNext ? std::string_view("he") : batter;
  // Forms 1 to 3 come up once in twenty each; the other 17 draws go to PlainLiner.
  const int form = Draw(20);
  const int position = BallFielderPosition();
  if (form == 1) {
    NamedLiner(word);
    AddPlayLine({where});
  } else if (form == 2) {
    // A line out to an infielder stays on one line; other liners break off with dots and give the
    // place on a line of its own.
    if (play.Result != ResultCode::LineOut || Outfielder(position)) {
      ReplacePlayLine({opening, ".."});
      AddPlayLine({where});
    } else {
      ReplacePlayLine({opening, " ", where});
    }
  } else if (form == 3) {
    ReplacePlayLine({opening, " ", where});
    if (position == location) {
      ReplacePlayLine({opening, Draw(10) == 1 ? " towards " : " to ", BallFielderName()});
      // The fielder has just been named, so FielderSubject now gives "he".
      BallPlay().PronounNext = 1;
    }
  } else {
    PlainLiner(word, opening, where, approaches);
  }
}

constexpr Wording kWellHit[] = {
    {1, "well hit"}, {2, "it's well hit"}, {3, "this ball is well hit"}, {4, "this one is well hit"}};

// An outfielder goes back on a liner hit over him.
void GoingBack(const Approach& a) {
  const game::CurrentPlay& play = BallPlay();
  const ResultCode r = play.Result;
  const bool fly = play.Double == DoubleKind::Fly;
  if (!Outfielder(BallFielderPosition()) || r == ResultCode::Single || r == ResultCode::LineOut) return;
  if ((a.dive || a.comingIn) && r != ResultCode::HomeRun) return;
  // Doubles other than the Fly kind and triples of the Fly kind skip the well-hit line but can
  // still reach the choice below.
  if (!(r == ResultCode::Double && !fly) && !(r == ResultCode::Triple && fly)) {
    const int d = Draw(10);
    AddPlayLine({d <= 4 ? Pick(kWellHit, d) : Phrase(56)});
  }
  bool back = false;
  if (r == ResultCode::Double || r == ResultCode::Triple) {
    back = Draw(2) == 1 && fly;
  } else if (r == ResultCode::FlyOut || r == ResultCode::HomeRun) {
    back = Draw(2) == 1;
    // A second chance for homers: together with the even draw above, the fielder goes back on 1 -
    // 1/2 * 1/10, or 95% of them.
    if (r == ResultCode::HomeRun && Draw(10) <= 9) back = true;
  }
  if (back) DescribeFielderGoingBack();
}

}  // namespace

void DescribeLineDriveStart() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  CrowdOfNextLine();
  play.CatchPhraseFlag = play.HitPhraseFlag = play.NoDoublesPhraseFlag = play.MayDropInFlag = 0;
  const std::string_view batter = BatterNameForm(5);
  const int position = BallFielderPosition();
  store::Cursor().PlayerSlot = game::FielderSlot(position);
  // Must be set before LinerForm, which may put this name in the line.
  play.FielderNameText = game::FielderName(position);
  PlayMarks().FielderRangeValue = game::FieldingValue(position);
  Approach a = ChooseApproach(PlayMarks().FielderRangeValue);
  CancelApproach(a);
  play.HitPhraseFlag = a.dive ? 1 : 0;
  play.CatchPhraseFlag = a.leap ? 1 : 0;
  play.NoDoublesPhraseFlag = a.comingIn ? 1 : 0;
  // PlainLiner words a single as a base hit only when this is 0, so that wording does not precede
  // a dive, leap or coming-in.
  const int approaches = play.HitPhraseFlag + play.CatchPhraseFlag + play.NoDoublesPhraseFlag;
  bool plain = false;
  std::string_view opening = Opening(plain);
  if (Outfielder(position) && play.HitDepthDetail != BallDepth::Short && Draw(4) == 1) {
    opening = Phrase(252);
    play.DeepLinerFlag = true;
    // The plain word has been replaced, so a line out must not set the animation's variant flag
    // below.
    plain = false;
  }
  // The animation shows a line out told so as a higher, slower drive.
  if (plain && play.Result == ResultCode::LineOut) game::PlayAnimationMarks().LineOutVariantFlag = true;
  OpenOnBallInPlayLine();
  LinerForm(batter, opening, approaches);
  const int line = game::CurrentPlayLine();
  // The test spares an ovation already set for this line. The level is 0.22 plus a quarter of the
  // random number: 0.4 gives 0.32.
  if (position != play.HitLocation && g.Counts.BattingSide == 2 &&
      play.PlayCrowdSounds[line] != game::sound::kOvation) {
    game::SetLineCrowd(line, game::sound::kHomeCheer, 0.22 + 0.25 * store::NextRandom());
  }
  GoingBack(a);
  if (play.Result == ResultCode::HomeRun && g.Counts.BattingSide == 2) {
    game::SetCrowdSound(play.BallInPlayLine, game::sound::kOvation);
  }
  // These read the play's flags rather than `a`, so a change made to the flags by an earlier
  // describer takes effect.
  if (play.NoDoublesPhraseFlag == 1) DescribeFielderComingIn();
  if (play.HitPhraseFlag == 1) DescribeFielderDives();
  if (play.CatchPhraseFlag == 1) DescribeFielderLeaps();
}

}  // namespace zephra::narration
