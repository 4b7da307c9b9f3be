/*
 * Tells how a line drive or a blooper is caught, and credits the fielder for range or a great
 * play. The two entry points at the end read the fielder and hit location from the shared play,
 * and the phrase flags there decide which helper speaks: HitPhraseFlag stands for a dive,
 * CatchPhraseFlag for a leap, and NoDoublesPhraseFlag for a fly-style catch. Helpers that return
 * false have already told the catch, and their caller then stops. Grades and crowd sounds attach
 * to the current line, so they are set after the line they belong to.
 */
#include <string_view>

#include "engine/credits/fielding_credits.h"
#include "engine/frame/play_cues.h"
#include "engine/frame/play_people.h"
#include "engine/game/play_lines.h"
#include "engine/outs/line_out_steps.h"
#include "engine/state.h"
#include "narration/phrase_builders.h"
#include "store/league/league_tables.h"
#include "store/random.h"

namespace zephra::engine {

namespace {

// The crowd's cheer for a sliding catch by a home fielder.
constexpr int kSlidingCatchCheer = 63;

// Draws run from 1 to n, so R(10) <= 2 holds two times in ten.
int R(int n) { return store::RandomInt(n); }

int Position() { return Game().Play.FielderPosition; }
int Value() { return FieldingValue(Position()); }
bool HomeFields() { return Game().Counts.FieldingSide == 2; }
bool HumanFieldsOrNobody() { return Game().Records.HumanSide == 0 || HumanFielding(); }

bool GreatCatchFlags() {
  const CurrentPlay& play = Game().Play;
  return play.HitPhraseFlag == 1 || play.CatchPhraseFlag == 1;
}

void ClearPhraseFlags() {
  CurrentPlay& play = Game().Play;
  play.HitPhraseFlag = play.CatchPhraseFlag = play.NoDoublesPhraseFlag = 0;
}

// The check keeps a line that already ends in an exclamation mark from getting a second one.
void Exclaim() {
  if (!PlayLineText(CurrentPlayLine()).ends_with("!")) ExtendPlayLine({"!"});
}

// Lines count from 1; when the current line is outside 1 to kPlayLineCapacity the grade is
// dropped.
void SetGrade(int grade) {
  CurrentPlay& play = Game().Play;
  const int line = CurrentPlayLine();
  if (line >= 1 && line <= kPlayLineCapacity) play.Cues.PlayFieldingGrade[line] = grade;
}

// A diving or leaping catch told in one line in place of the two.
void OneCatchLine() {
  CurrentPlay& play = Game().Play;
  const std::string_view how = play.CatchPhraseFlag == 1 ? "leaping" : "diving";
  const std::string_view name = play.FielderNameText.View();
  // Stepping the count back makes the previous line the current one, so the replacement below
  // covers both. With a single line there is nothing to step back to, and that line is replaced.
  if (play.PlayLineCount >= 2) --play.PlayLineCount;
  const int k = R(10);
  if (k <= 2 || k == 7) {
    ReplacePlayLine({how, " catch by ", name, "!"});
  } else if (k <= 5) {
    ReplacePlayLine({name, " makes a ", how, " grab!"});
  } else if (k == 6) {
    ReplacePlayLine({name, " with a ", how, " catch!"});
  } else {
    ReplacePlayLine({name, " makes a ", how, " catch!"});
  }
  if (R(10) == 1) narration::ColorGreatPlayReaction();
}

void TellGreatCatch() {
  CurrentPlay& play = Game().Play;
  narration::DescribeCatchForOut();
  Exclaim();
  const bool shorten = R(10) <= 8;
  // Infielders get the short form 80 times in 100, outfielders 40, since they must also win the
  // R(2) draw.
  if (shorten && (R(2) == 1 || Position() <= 6)) OneCatchLine();
  if (R(200) == 1 && play.HitPhraseFlag == 1) {
    AddPlayLine({Phrase(298)});
    AddPlayLine({Phrase(360)});
    AddPlayLine({"now the ump gives him the catch"});
  }
  if (R(10) == 1 && HumanFieldsOrNobody()) narration::DescribeNicePlayByAge();
  if (HomeFields()) SetCrowdSound(CurrentPlayLine(), sound::kHomeCheer);
}

// Gives words for locations 1 and 3 to 6 only; TellPlainLiner has already turned aside 2 and 7 to
// 9 before it calls here.
std::string_view RightAtFielder(int location) {
  switch (location) {
    case 1: return "right at the pitcher";
    case 3: return Phrase(287);
    case 4: return Phrase(288);
    case 5: return Phrase(290);
    case 6: return Phrase(289);
    default: return "";
  }
}

// A plain liner: hit at the fielder, or at his feet. Returns false when the
// description ends with the catch.
bool TellPlainLiner() {
  CurrentPlay& play = Game().Play;
  const std::string_view name = play.FielderNameText.View();
  const int location = play.HitLocation;
  // The early return also makes the caller skip range credit and crowd sound.
  if (R(500) == 1 && location >= 3 && location <= 6) {
    AddPlayLine({R(10) <= 2 ? "at the feet of " : "right at the feet of ", name});
    narration::DescribeFlyCatch();
    return false;
  }
  // The fielder is named here only when the ball was hit straight at his position. Setting
  // PronounNext after naming him lets later lines avoid repeating the name. A catcher's ball with
  // k of 2 matches no branch and adds no line.
  if (R(3) == 1 && location == Position()) {
    const int k = R(3);
    if (k == 1) {
      AddPlayLine({Phrase(261), " ", name});
      play.PronounNext = 1;
    } else if (k == 2 && location >= 7 && location <= 9) {
      AddPlayLine({"but ", Phrase(261), " ", name});
      play.PronounNext = 1;
    } else if (k == 2 && location != 2) {
      AddPlayLine({RightAtFielder(location)});
    } else if (k == 3) {
      AddPlayLine({"but ", Phrase(261), " ", name});
      play.PronounNext = 1;
    }
  }
  if (play.FlyDescribedFlag != 1 && Position() > 6 && location == Position() && R(5) == 1) {
    // The name is used only if no earlier line gave it; otherwise a phrase without a name is told.
    if (play.PronounNext == 0) {
      AddPlayLine({name, R(10) == 1 ? " was positioned perfectly" : " had him played perfectly"});
      play.PronounNext = 1;
    } else {
      AddPlayLine({Phrase(343)});
    }
  }
  narration::DescribeFlyCatch();
  return true;
}

// A great play earns its own credit and a grade, never range credit as well. A plain catch earns
// range credit only when the ball was not hit at the fielder's position, such as a shortstop
// taking one at 56. The grade is the position, or 100 more for the best: with a value of 7, a
// center fielder gets 108 in 14 of 100 great plays and 8 in the others.
void CreditRangeOrGreatPlay(bool great) {
  const CurrentPlay& play = Game().Play;
  const int position = Position();
  if (!great && position != play.HitLocation) CreditRangePlay(position);
  if (!great) return;
  CreditGreatPlay(position);
  const bool best = R(10) <= Value() && R(5) == 1;
  SetGrade(best ? position + 100 : position);
}

void CrowdOnTheLiner() {
  const GameState& g = Game();
  const int line = CurrentPlayLine();
  if (HomeFields()) {
    SetCrowdSound(line, sound::kHomeCheer);
    return;
  }
  SetCrowdSound(line, sound::kGroan);
  // For visiting fielders the groan's volume is set to 0.4 after a great catch or a robbed home
  // run.
  if (GreatCatchFlags() || g.Play.HomeRunRobbedFlag) SetCrowdVolume(line, 0.4);
}

// The blooper may drop in: the fielder calls for it, or slides for a great catch.
// Returns false when the description ends there.
bool TellMayDropIn(bool& great) {
  GameState& g = Game();
  CurrentPlay& play = g.Play;
  const int position = Position();
  play.MayDropInFlag = 0;
  if (R(20) == 1 && g.Records.HumanSide != g.Counts.BattingSide) {
    play.MayDropInFlag = 1;
    // The phrase flags are cleared before the infielder checks below, so they stay cleared even
    // when the ball is then ruled out as one that may drop.
    ClearPhraseFlags();
    if (position <= 6 && R(3) == 3) play.MayDropInFlag = 0;
    if (position == 1) play.MayDropInFlag = 0;
  }
  if (play.MayDropInFlag != 1) return true;
  narration::DescribeMayDropIn();
  const bool luck = R(10) == 1;
  const int seventh = R(7);
  // The seventh draw adds 3, giving 4 to 10, so a fielder valued 3 or less can succeed only by
  // luck. A value of 7 passes on draws 1 to 4, and then still needs the one-in-three draw.
  const bool sure = seventh + 3 <= Value() && R(3) == 1;
  great = luck || sure;
  const std::string_view name = play.FielderNameText.View();
  if (!great) {
    ReplacePlayLine({name, " ", Phrase(260)});
    narration::DescribeFlyCatch();
    return false;
  }
  CreditGreatPlay(position);
  const bool best = R(10) <= Value() && R(10) == 1;
  SetGrade(best ? position + 100 : position);
  if (position > 6) {
    AddPlayLine({play.PronounNext == 1 ? std::string_view("he") : name, " ", Phrase(227)});
    narration::DescribeCatchForOut();
    if (HomeFields()) SetCrowdSound(CurrentPlayLine(), kSlidingCatchCheer);
    if (R(10) == 1 && HumanFieldsOrNobody()) {
      narration::DescribeNicePlayByAge();
      return false;
    }
    return true;
  }
  // Locations below 11 are the fielders' own spots; the larger numbers are gaps and lines, and
  // they get the fly-style wording.
  if (play.HitLocation < 11) {
    narration::DescribeCatchForOut();
  } else {
    narration::DescribeFlyCatch();
  }
  return true;
}

// Where the blooper goes decides the kind of catch it may take.
void ChooseBlooperCatch() {
  CurrentPlay& play = Game().Play;
  const int location = play.HitLocation;
  if (location == 1 || (location >= 3 && location <= 6)) {
    const int seventh = R(7);
    if (seventh + 3 <= Value() && R(10) == 1) play.CatchPhraseFlag = 1;
  } else if ((location >= 7 && location <= 9) || location == 78 || location == 89) {
    play.NoDoublesPhraseFlag = 1;
    const int seventh = R(7);
    if (seventh + 3 <= Value() && R(10) == 1) play.HitPhraseFlag = 1;
  } else if (location == 30 || location == 43 || location == 50 || location == 56 || location == 64) {
    play.HitPhraseFlag = 1;
  }
  if (Position() > 6) {
    // Either draw wipes all three flags. With the league option on, an outfielder keeps them 15
    // times in 100: 0.75 times 0.20.
    if (R(100) <= 25) ClearPhraseFlags();
    if (store::League().LeagueRules.DiveAndRiskyPlayOptions == 1 && R(100) <= 80) ClearPhraseFlags();
  }
}

}  // namespace

void DescribeLineOutCatch() {
  GameState& g = Game();
  CurrentPlay& play = g.Play;
  // Reset before the line drive is described and read after it, so a value left by an earlier play
  // cannot count.
  play.DeepLinerFlag = false;
  narration::DescribeLineDriveStart();
  play.FielderNameText = FielderName(Position());
  if (play.DeepLinerFlag) play.NoDoublesPhraseFlag = 0;
  const bool plain = play.HitPhraseFlag == 0 && play.CatchPhraseFlag == 0 && play.NoDoublesPhraseFlag == 0;
  if (R(50) == 1 && plain && play.DeepLinerFlag) {
    // Raising the flag here sends the play through TellGreatCatch below and on to great-play
    // credit.
    play.CatchPhraseFlag = 1;
    narration::DescribeFielderLeaps();
  }
  if (GreatCatchFlags()) TellGreatCatch();
  if (play.NoDoublesPhraseFlag == 1) {
    narration::DescribeFlyCatch();
    MarkPlayLine();
  }
  // TellPlainLiner runs only if all three flags are zero, because the tests before it cut the
  // condition short.
  if (play.HitPhraseFlag == 0 && play.CatchPhraseFlag == 0 && play.NoDoublesPhraseFlag == 0 && !TellPlainLiner()) {
    return;
  }
  CreditRangeOrGreatPlay(GreatCatchFlags());
  CrowdOnTheLiner();
}

void DescribeLineOutBlooper() {
  CurrentPlay& play = Game().Play;
  narration::DescribeBlooper();
  // Clearing after DescribeBlooper means that ChooseBlooperCatch alone sets the flags used from
  // here on.
  ClearPhraseFlags();
  play.FielderNameText = FielderName(Position());
  ChooseBlooperCatch();
  if (play.NoDoublesPhraseFlag == 1) narration::DescribeFielderComingIn();
  bool great = false;
  if (!TellMayDropIn(great)) return;
  if (!great && !GreatCatchFlags() && Position() != play.HitLocation) CreditRangePlay(Position());
  if (play.HitPhraseFlag == 1) {
    narration::DescribeFielderDives();
    narration::DescribeFlyCatch();
    ExtendPlayLine({"!"});
  }
  if (play.CatchPhraseFlag == 1) {
    const int k = R(10);
    if (k <= 5) narration::DescribeFielderGoingBack();
    // A k of 1 tells both going back and leaping, 2 to 5 only going back, and 6 to 10 only the
    // leap.
    if (k == 1 || k > 5) narration::DescribeFielderLeaps();
    narration::DescribeCatchForOut();
    ExtendPlayLine({"!"});
    if (R(100) == 1) ReplacePlayLine({"and makes the catch over his shoulder!"});
  }
  // A catch already told as great skips this ending. The fielder is named here unless the
  // coming-in line was told.
  if (!great && !GreatCatchFlags()) {
    if (play.NoDoublesPhraseFlag != 1) {
      AddPlayLine({Phrase(261), " ", play.FielderNameText.View()});
      play.PronounNext = 1;
    }
    narration::DescribeFlyCatch();
  }
}

}  // namespace zephra::engine
