/*
 * Tells what the fielders do while a ball is on its way: chasing, coming in, going back, reaching,
 * leaping or diving, and how a blooper opens. The functions work on one current play and hand over
 * through its flags: PronounNext at 1 lets the next line leave out the fielder's name,
 * TwoFieldersChaseFlag brings in paired names, and CollisionFlag stops the coming-in line.
 * PlayMarks() carries the leap and late-jump marks, the latter also steering DescribeFlyCatch.
 * Many lines are added in a plain form and then replaced, so later steps take precedence.
 */
#include <span>
#include <string_view>

#include "game/helpers/matchup_players.h"
#include "game/helpers/play_cue_marks.h"
#include "game/helpers/play_people.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "narration/ball_in_play/phrase_frame.h"
#include "narration/ball_in_play/play_marks.h"
#include "narration/phrase_builders.h"
#include "narration/phrases/phrase_draw.h"
#include "store/state/cursors.h"

namespace zephra::narration {

namespace {

using game::AddPlayLine;
using game::ExtendPlayLine;
using game::ReplacePlayLine;
using game::ResultCode;

constexpr int kCollisionSound = 37;

void MaybeTrail(int n) {
  if (Draw(n) == 1) ExtendPlayLine({".."});
}

// The two fielders who go for a ball at a location between them.
struct Chasers {
  int location, first, second;
};
// The order matters: GapChasersText skips the first three rows to keep only 78 and 89. A
// location's two digits are the positions of its two fielders, so 78 pairs 7 and 8.
constexpr Chasers kChasers[] = {{43, 4, 3}, {56, 5, 6}, {64, 6, 4}, {78, 7, 8}, {89, 8, 9}};

// The two names joined by " and " at a location between two fielders;
// the fielder's own name at any other.
game::FixedLine<40> ChasersText(std::span<const Chasers> pairs) {
  // The text is returned by value, so a caller must keep it in a local for as long as it uses its
  // View().
  const int location = BallPlay().HitLocation;
  for (const Chasers& c : pairs) {
    if (c.location != location) continue;
    game::FixedLine<40> text(game::FielderName(c.first));
    text += " and ";
    text += game::FielderName(c.second);
    return text;
  }
  return game::FixedLine<40>(BallFielderName());
}

// Only the outfield gaps pair the coming-in line's fielders.
game::FixedLine<40> GapChasersText() { return ChasersText(std::span(kChasers).subspan(3)); }
game::FixedLine<40> AnyChasersText() { return ChasersText(kChasers); }

// The fielder the line is about, named afresh.
void NameFielder() {
  game::CurrentPlay& play = BallPlay();
  store::Cursor().PlayerSlot = game::FielderSlot(BallFielderPosition());
  play.FielderNameText = game::FielderName(BallFielderPosition());
}

// Used for draws of 1 to 6 only; the caller turns 7 to 10 into Phrase(268).
constexpr Wording kSinking[] = {{1, "sinking.."}, {2, "dropping.."}, {3, "falling.."}, {4, "it's sinking.."},
                                {5, "it's dropping.."}, {6, "it's falling.."}};

void ComingInLine(std::string_view subject) {
  const std::string_view name = BallFielderName();
  // Draws 11 to 14 share the default phrase. The forms that end in the name use the single
  // fielder, so a pair passed as `subject` is reduced to one man there.
  switch (Draw(14)) {
    case 1: ReplacePlayLine({subject, " hustling in"}); break;
    case 2: ReplacePlayLine({subject, " coming in fast"}); break;
    case 3: ReplacePlayLine({subject, " coming in"}); break;
    case 4: ReplacePlayLine({subject, " coming on quickly"}); break;
    case 5: ReplacePlayLine({"coming on quickly is ", name}); break;
    case 6: ReplacePlayLine({"racing in is ", name}); break;
    case 7: ReplacePlayLine({"here comes ", name}); break;
    case 8: ReplacePlayLine({"charging it is ", name}); break;
    case 9: ReplacePlayLine({subject, " on his horse"}); break;
    case 10: ReplacePlayLine({subject, " coming on"}); break;
    default: ReplacePlayLine({subject, " ", Phrase(49)}); break;
  }
}

void GoingBackLine(bool named) {
  const std::string_view name = BallFielderName();
  const int d = Draw(10);
  if (!named) {
    ReplacePlayLine({d == 1 ? std::string_view("going back") : Phrase(48)});
    return;
  }
  switch (d) {
    case 1: ReplacePlayLine({name, " drifting back"}); break;
    case 2: ReplacePlayLine({name, " back pedaling"}); break;
    case 3: ReplacePlayLine({name, " backing up"}); break;
    case 4: ReplacePlayLine({name, " chasing back"}); break;
    case 5: ReplacePlayLine({name, " goes back"}); break;
    case 6: ReplacePlayLine({"chasing back is ", name}); break;
    case 7: ReplacePlayLine({"back goes ", name}); break;
    case 8: ReplacePlayLine({name, " drifting back"}); break;
    default: ReplacePlayLine({name, " ", Phrase(48)}); break;
  }
}

// The leading blank joins the text to the name. FasterBack handles a draw of 6 itself, so the last
// entry serves 7 to 10.
constexpr Wording kFasterNamed[] = {{1, " chasing back"}, {2, " back pedaling"}, {3, " racing back"},
                                    {4, " backing up"},   {5, " going back quickly"}, {10, " racing back"}};
constexpr Wording kFasterPronoun[] = {
    {1, "chasing back"}, {2, "back pedaling"}, {3, "racing back"}, {4, "backing up"}, {5, "going back quickly"}};
constexpr Wording kDrifting[] = {{1, " drifting back"}, {2, " back pedaling"}, {4, " backing up"},
                                 {5, " going back"},    {10, " drifting back"}};

void FasterBack(bool named) {
  const std::string_view name = BallFielderName();
  const int d = Draw(10);
  if (!named) {
    // The pronoun table ends at 5, so higher draws must not reach Pick and take the common phrase
    // instead.
    ReplacePlayLine({d <= 5 ? Pick(kFasterPronoun, d) : Phrase(48)});
  } else if (d == 6) {
    ReplacePlayLine({"racing back is ", name});
  } else {
    ReplacePlayLine({name, Pick(kFasterNamed, d)});
  }
}

// The second fielder near a ball that may drop in, by its location; the
// catcher for a ball at the mound and the pitcher for one at the plate.
int SecondFielder(int location) {
  switch (location) {
    case 3:
    case 30:
    case 43: return 9;
    // The center fielder, 8, goes two times in three; location 6 shares him with left field in the
    // same way.
    case 4: return Draw(3) < 3 ? 8 : 9;
    case 5:
    case 50: return 7;
    case 6:
    case 56: return Draw(3) < 3 ? 8 : 7;
    case 7:
    case 78: return 6;
    case 8: return Draw(2) == 1 ? 4 : 6;
    case 9:
    case 89:
    case 90: return 4;
    case 64: return 8;
    case 70: return 5;
    case 1: return 2;
    default: return 1;
  }
}

constexpr Wording kTrouble[] = {{1, "could be trouble"}, {2, "it may drop in"}, {3, "it may fall in"},
                                {4, "this one could be trouble"}, {5, "that could be trouble"}};

// Covers draws of 1 to 14 out of 20; the remaining six go to Phrase(251).
constexpr Wording kBlooperTexts[] = {{2, "blooped"},           {3, "it's a blooper"},        {4, "lifted in the air"},
                                     {5, "lofted in the air"}, {6, "it's looped"},           {7, "blooper"},
                                     {8, "it's a little blooper"}, {9, "lined softly"},      {10, "broken-bat looper"},
                                     {11, "broken-bat blooper"},   {12, "it's a dying quail"}, {13, "soft line drive"},
                                     {14, "soft liner"}};

// Empty for a location with no short outfield area, which tells DescribeBlooper to keep the
// location's own text.
std::string_view ShortArea(int location) {
  switch (location) {
    case 7:
    case 70: return "short left field";
    case 8:
    case 78:
    case 89: return "short center field";
    case 9:
    case 90: return "short right field";
    default: return {};
  }
}

std::string_view LocationText(int location) {
  const auto& names = game::Game().Records.LocationNames;
  // The range check comes before the index, so a location outside 1 to 90 gives empty text.
  return location >= 1 && location <= 90 ? names[location] : std::string_view();
}

}  // namespace

void DescribeSingleFielderChase() {
  game::CurrentPlay& play = BallPlay();
  AddPlayLine({BallFielderName(), " ", Phrase(31)});
  // The fielder has now been named, so the lines that follow may drop his name.
  play.PronounNext = 1;
  play.ChasePhraseFlag = 1;
}

void DescribeTwoFieldersChase() {
  game::CurrentPlay& play = BallPlay();
  // PronounNext is left alone here, since after two names a bare "he" would not say which fielder
  // is meant.
  const game::FixedLine<40> names = AnyChasersText();
  AddPlayLine({names.View(), Draw(10) <= 3 ? " giving chase.." : " going for it.."});
  play.ChasePhraseFlag = 1;
  const bool rare = Draw(40) == 1;
  const bool likely = Draw(10) == 1;
  // A fly out has a collision one time in forty; any other result also one time in ten, about 12
  // in 100 together.
  if (!rare && !(likely && play.Result != ResultCode::FlyOut)) return;
  AddPlayLine({"and they collided!"});
  game::SetEffectSound(game::CurrentPlayLine(), kCollisionSound);
  // NamedCatch reads this flag for its "held on!" line, and DescribeFielderComingIn returns at
  // once when it is set.
  play.CollisionFlag = true;
  play.UnderItPhraseFlag = 0;
}

void DescribeFielderReachesIn() {
  game::CurrentPlay& play = BallPlay();
  if (play.PronounNext == 1) {
    AddPlayLine({Phrase(39)});
    return;
  }
  const int d = Draw(10);
  if (d == 1) {
    AddPlayLine({BallFielderName(), " leans in"});
  } else if (d == 2) {
    AddPlayLine({BallFielderName(), " reaches in"});
  } else {
    AddPlayLine({BallFielderName(), " ", Phrase(39)});
  }
  play.PronounNext = 1;
}

void DescribeFielderLeaps() {
  game::CurrentPlay& play = BallPlay();
  if (play.WallCatchChance == 1) {
    // No leap is told for a catch at the wall; with both flags at 0, DescribeCatchForOut also
    // skips its early bobble.
    play.CatchPhraseFlag = play.HitPhraseFlag = 0;
    return;
  }
  // Keeps a second call from telling the leap again.
  if (PlayMarks().LeapDescribed) return;
  PlayMarks().LeapDescribed = true;
  play.ScratchText = FielderSubject();
  const std::string_view subject = play.ScratchText.View();
  const int d = Draw(10);
  if (d == 1) {
    AddPlayLine({subject, " leaps"});
  } else if (d == 2) {
    AddPlayLine({subject, " goes up"});
  } else if (d == 3) {
    AddPlayLine({subject, " jumps"});
  } else {
    AddPlayLine({subject, " ", Phrase(64)});
  }
  MaybeTrail(3);
  if (Draw(4) == 1 && (play.Result == ResultCode::FlyOut || play.Result == ResultCode::HomeRun)) AddPlayLine({".."});
  play.PronounNext = 1;
}

void DescribeFielderDives() {
  game::CurrentPlay& play = BallPlay();
  // For a bunt that was charged, Charges has already written the fielder's approach.
  if (PlayMarks().FielderChargesFlag == 1) return;
  NameFielder();
  const std::string_view first = FirstNameOf(game::FielderAt(BallFielderPosition()));
  // The short name has to be stored before FielderSubject() is taken, and the check against
  // `first` further down then skips the line-side wordings for it.
  if (game::HumanFields() && Draw(5) == 1) play.FielderNameText = first;
  play.ScratchText = FielderSubject();
  const std::string_view subject = play.ScratchText.View();
  const int d = Draw(10);
  if (play.PronounNext == 1) {
    AddPlayLine({d == 1 ? std::string_view("dives") : d == 2 ? std::string_view("dives for it") : Phrase(32)});
  } else if (d == 1) {
    AddPlayLine({BallFielderName(), " dives"});
  } else if (d == 2) {
    AddPlayLine({BallFielderName(), " dives for it"});
  } else {
    AddPlayLine({BallFielderName(), " ", Phrase(32)});
  }
  MaybeTrail(3);
  const int position = BallFielderPosition();
  if ((position == 3 || position == 5) && (play.HitLocation == 30 || play.HitLocation == 50) && Draw(2) == 1 &&
      BallFielderName() != first) {
    const int k = Draw(10);
    if (k <= 2) {
      ReplacePlayLine({"diving towards the line is ", subject});
    } else if (k == 3) {
      ReplacePlayLine({subject, " dives near the line"});
    } else {
      ReplacePlayLine({subject, " dives towards the line"});
    }
  }
  // On a bunt the catcher's dive is always reworded: two draws in ten jump, four dive and four
  // pounce.
  if (position == 2 && (play.Result == ResultCode::GoodBunt || play.Result == ResultCode::BadBunt)) {
    const int k = Draw(10);
    ReplacePlayLine({subject, k <= 2 ? " jumps on it" : k <= 6 ? " dives on it" : " pounces on it"});
  }
  play.PronounNext = 1;
}

void DescribeFielderComingIn() {
  game::CurrentPlay& play = BallPlay();
  // After a collision nobody is coming in any more, and on a fly out an outfield that already
  // plays in has no run to describe.
  if (play.CollisionFlag ||
      (play.Result == ResultCode::FlyOut && play.Calls.Outfield == game::OutfieldAlignment::In)) {
    return;
  }
  if (Draw(5) == 1) {
    play.NoDoublesPhraseFlag = 1;
    const int d = Draw(10);
    AddPlayLine({d <= 6 ? Pick(kSinking, d) : Phrase(268)});
  }
  NameFielder();
  PlayMarks().FielderRangeValue = game::FieldingValue(BallFielderPosition());
  const bool two = play.TwoFieldersChaseFlag == 1;
  const game::FixedLine<40> subject = two ? GapChasersText() : game::FixedLine<40>(BallFielderName());
  // A plain line goes in first so that the rewordings below have a line of their own to replace.
  AddPlayLine({subject.View(), " ", Phrase(49)});
  const bool third = Draw(3) == 1;
  // Locations 1 to 9 are reworded every time, the others one time in three.
  if (play.HitLocation < 10 || third) {
    play.NoDoublesPhraseFlag = 1;
    if (play.PronounNext == 1) {
      const int d = Draw(10);
      ReplacePlayLine({d == 1 ? std::string_view("coming on") : Phrase(49)});
    } else {
      ComingInLine(subject.View());
    }
    MaybeTrail(2);
  }
  if (Draw(10) == 1 && !two) {
    const int judged = Draw(10);
    // A single always gets the fault. Otherwise the value must be below the draw of 1 to 10: a
    // fielder valued 8 is faulted on 9 or 10, one valued 10 never.
    if (play.Result == ResultCode::Single || PlayMarks().FielderRangeValue < judged) {
      const int d = Draw(10);
      AddPlayLine({d == 1 ? "he misjudged that one a little" : d == 2 ? "he got a late break on the ball"
                                                                      : "he got a late jump on it"});
    }
    // Set even when no fault was told: it bars the praise below and sends DescribeFlyCatch to
    // LateJumpCatch.
    PlayMarks().LateJumpChecked = true;
  }
  const bool good = Draw(3) == 1;
  // The bar is 8, 9 or 10, so a value of 7 is never praised and a value of 10 always clears it.
  const int least = 7 + Draw(3);
  if (!PlayMarks().LateJumpChecked && play.HitLocation < 10 && good && PlayMarks().FielderRangeValue >= least) {
    AddPlayLine({Draw(10) == 1 ? "he got a good jump on it" : "he's got good range.."});
  }
  // After a pair the next line still has to name the man who makes the play.
  if (!two) play.PronounNext = 1;
}

void DescribeFielderGoingBack() {
  game::CurrentPlay& play = BallPlay();
  play.FlyDescribedFlag = 1;
  // Taken before PronounNext changes, so GoingBackLine and FasterBack agree on whether to name
  // him.
  const bool named = play.PronounNext == 0;
  play.ScratchText = named ? BallFielderName() : std::string_view("he's");
  // The helpers below only replace, so they need an open line; otherwise they would overwrite the
  // previous one.
  game::OpenPlayLine();
  GoingBackLine(named);
  const bool third = Draw(3) == 1;
  const bool deep = play.HitDepthDetail == game::BallDepth::LongPlus && third;
  // Doubles and home runs always get the faster wording, and a LongPlus ball one time in three.
  if (play.Result == ResultCode::Double || play.Result == ResultCode::HomeRun || deep) FasterBack(named);
  const bool drift = Draw(3) == 1;
  if (play.HitDepthDetail == game::BallDepth::Long && play.TwoFieldersChaseFlag == 0 && drift) {
    play.PronounNext = 1;
    ReplacePlayLine({BallFielderName(), Pick(kDrifting, Draw(10))});
  }
  // A pair overrides every wording above and, unlike a single fielder, leaves PronounNext as it
  // was.
  if (play.TwoFieldersChaseFlag == 1) {
    const game::FixedLine<40> subject = AnyChasersText();
    ReplacePlayLine({subject.View(), Draw(10) == 1 ? " chasing back" : " going back"});
  } else {
    play.PronounNext = 1;
  }
  MaybeTrail(3);
}

void DescribeMayDropIn() {
  const game::CurrentPlay& play = BallPlay();
  // An outfielder as the second man comes in, Phrase(49), while the ball's own fielder goes back,
  // Phrase(48); an infielder, the pitcher or the catcher reverses the two. At location 7 the
  // second man is 6, so he goes back and the left fielder comes in. The draw below only decides
  // who is told first.
  const int second = SecondFielder(play.HitLocation);
  const std::string_view other = game::FielderName(second);
  const bool outfieldPartner = second >= 7;
  const bool outfielder = BallFielderPosition() >= 7;
  game::OpenPlayLine();
  if (Draw(2) == 1) {
    ReplacePlayLine({other, " ", Phrase(outfieldPartner ? 49 : 48)});
    AddPlayLine({BallFielderName(), " ", Phrase(outfieldPartner ? 48 : 49)});
    if (outfieldPartner && outfielder) ReplacePlayLine({BallFielderName(), " ", Phrase(48)});
  } else {
    ReplacePlayLine({BallFielderName(), " ", Phrase(outfieldPartner ? 48 : 49)});
    if (outfieldPartner && outfielder) ReplacePlayLine({BallFielderName(), " ", Phrase(48)});
    AddPlayLine({other, " ", Phrase(outfieldPartner ? 49 : 48)});
  }
  MaybeTrail(2);
  if (Draw(3) == 1) {
    const int d = Draw(10);
    AddPlayLine({d <= 5 ? Pick(kTrouble, d) : Phrase(263)});
  }
}

void DescribeBlooper() {
  game::CurrentPlay& play = BallPlay();
  const std::string_view batter =
      game::HumanBats() && Draw(5) == 1 ? game::BatterFirstName() : play.BatterNameText.View();
  const int d = Draw(20);
  const std::string_view blooper = d <= 14 ? Pick(kBlooperTexts, d) : Phrase(251);
  game::OpenPlayLine();
  // Mostly the blooper takes the place of the swing line and names the batter again.
  if (Draw(10) <= 7 && play.PlayLineCount >= 2) {
    --play.PlayLineCount;
    play.BatterPronounNext = false;
  }
  const std::string_view where = LocationText(play.HitLocation);
  const int form = Draw(10);
  // Eight times in ten the location shares the line with the hit; forms 1 and 2 give it a line of
  // its own.
  if (form >= 3) {
    // Stepping back cleared this flag, so the drawn `blooper` text appears only when the flag is
    // still set; otherwise the batter is named with Phrase(257).
    if (play.BatterPronounNext) {
      ReplacePlayLine({blooper, " ", where});
    } else {
      ReplacePlayLine({batter, " ", Phrase(257), " ", where});
    }
    return;
  }
  if (form == 1) {
    const std::string_view hits = Phrase(257);
    ReplacePlayLine({play.BatterPronounNext ? std::string_view("he") : batter, " ", hits});
  } else if (play.BatterPronounNext) {
    ReplacePlayLine({blooper});
  } else {
    ReplacePlayLine({batter, " ", Phrase(257)});
  }
  AddPlayLine({where});
  const std::string_view area = ShortArea(play.HitLocation);
  // Half the time the broader area replaces the location just written, provided there is one.
  if (Draw(2) == 1 && !area.empty()) ReplacePlayLine({area});
}

}  // namespace zephra::narration
