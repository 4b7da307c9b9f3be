/*
 * Turns a caught liner or blooper into commentary lines, with the matching fielding credits,
 * grades and crowd sounds. A hard liner takes its phrase flags as the line drive's description
 * leaves them, while a blooper clears them and chooses its own from the hit location. Those shared
 * flags then steer the helpers and decide between range and great-play credit. Much of the wording
 * hangs on random draws, and many draws happen only if an earlier condition held, so reordering
 * conditions changes the sequence of random numbers.
 */
#include <string_view>

#include "engine/credits/fielding_credits.h"
#include "engine/outs/line_pop/line_out_steps.h"
#include "game/helpers/play_cue_marks.h"
#include "game/helpers/play_people.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "narration/phrase_builders.h"
#include "narration/phrases/phrase_draw.h"
#include "store/league/league_tables.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

// The crowd's cheer for a sliding catch by a home fielder.
constexpr int kSlidingCatchCheer = 63;

int R(int n) { return store::RandomInt(n); }

// Read from the shared play on each call, so the helpers always see the current fielder.
int Position() { return game::Game().Play.FielderPosition; }
int Value() { return game::FieldingValue(Position()); }
bool HomeFields() { return game::Game().Counts.FieldingSide == 2; }
bool HumanFieldsOrNobody() { return game::Game().Records.HumanSide == 0 || game::HumanFielding(); }

// Covers the dive and the leap only; NoDoublesPhraseFlag does not make a catch great.
bool GreatCatchFlags() {
  const game::CurrentPlay& play = game::Game().Play;
  return play.HitPhraseFlag == 1 || play.CatchPhraseFlag == 1;
}

void ClearPhraseFlags() {
  game::CurrentPlay& play = game::Game().Play;
  play.HitPhraseFlag = play.CatchPhraseFlag = play.NoDoublesPhraseFlag = 0;
}

void Exclaim() {
  // Some catch wording may already end in an exclamation mark, and a second is not wanted.
  if (!game::PlayLineText(game::CurrentPlayLine()).ends_with("!")) game::ExtendPlayLine({"!"});
}

void SetGrade(int grade) {
  game::CurrentPlay& play = game::Game().Play;
  // The grade goes to the line that is current now, so call this right after adding the line it
  // should mark.
  const int line = game::CurrentPlayLine();
  if (line >= 1 && line <= game::kPlayLineCapacity) play.Cues.PlayFieldingGrade[line] = grade;
}

// A diving or leaping catch told in one line in place of the two.
void OneCatchLine() {
  game::CurrentPlay& play = game::Game().Play;
  // With no leap flag set the catch is called diving, so callers must have one of the two
  // great-catch flags raised.
  const std::string_view how = play.CatchPhraseFlag == 1 ? "leaping" : "diving";
  const std::string_view name = play.FielderNameText.View();
  // Drops the newest line so that the one before it is overwritten, merging the move and the catch
  // into one. The first line is never dropped.
  if (play.PlayLineCount >= 2) --play.PlayLineCount;
  const int k = R(10);
  // Out of ten draws, 1, 2 and 7 give the first wording, 3 to 5 the grab, 6 the third, and 8 to 10
  // the last.
  if (k <= 2 || k == 7) {
    game::ReplacePlayLine({how, " catch by ", name, "!"});
  } else if (k <= 5) {
    game::ReplacePlayLine({name, " makes a ", how, " grab!"});
  } else if (k == 6) {
    game::ReplacePlayLine({name, " with a ", how, " catch!"});
  } else {
    game::ReplacePlayLine({name, " makes a ", how, " catch!"});
  }
  if (R(10) == 1) narration::ColorGreatPlayReaction();
}

void TellGreatCatch() {
  game::CurrentPlay& play = game::Game().Play;
  narration::DescribeCatchForOut();
  Exclaim();
  const bool shorten = R(10) <= 8;
  if (shorten && (R(2) == 1 || Position() <= 6)) OneCatchLine();
  // Only a dive can lead to this exchange with the umpire, and only one time in two hundred.
  if (R(200) == 1 && play.HitPhraseFlag == 1) {
    game::AddPlayLine({narration::Phrase(298)});
    game::AddPlayLine({narration::Phrase(360)});
    game::AddPlayLine({"now the ump gives him the catch"});
  }
  if (R(10) == 1 && HumanFieldsOrNobody()) narration::DescribeNicePlayByAge();
  // Set last, so the cheer falls on the final line of the great catch rather than on one that is
  // followed by more.
  if (HomeFields()) game::SetCrowdSound(game::CurrentPlayLine(), game::sound::kHomeCheer);
}

std::string_view RightAtFielder(int location) {
  switch (location) {
    case 1: return "right at the pitcher";
    case 3: return narration::Phrase(287);
    case 4: return narration::Phrase(288);
    case 5: return narration::Phrase(290);
    case 6: return narration::Phrase(289);
    default: return "";
  }
}

// A plain liner: hit at the fielder, or at his feet. Returns false when the
// description ends with the catch.
bool TellPlainLiner() {
  game::CurrentPlay& play = game::Game().Play;
  const std::string_view name = play.FielderNameText.View();
  const int location = play.HitLocation;
  if (R(500) == 1 && location >= 3 && location <= 6) {
    game::AddPlayLine({R(10) <= 2 ? "at the feet of " : "right at the feet of ", name});
    narration::DescribeFlyCatch();
    return false;
  }
  // Needs the ball to be at the fielder's own position, so gaps such as 78 never take these lines.
  // The order of the branches matters: outfield spots must be taken out before RightAtFielder,
  // which has no words for them.
  if (R(3) == 1 && location == Position()) {
    const int k = R(3);
    if (k == 1) {
      game::AddPlayLine({narration::Phrase(261), " ", name});
      play.PronounNext = 1;
    } else if (k == 2 && location >= 7 && location <= 9) {
      game::AddPlayLine({"but ", narration::Phrase(261), " ", name});
      play.PronounNext = 1;
    } else if (k == 2 && location != 2) {
      game::AddPlayLine({RightAtFielder(location)});
    } else if (k == 3) {
      game::AddPlayLine({"but ", narration::Phrase(261), " ", name});
      play.PronounNext = 1;
    }
  }
  // Said only of an outfielder who did not have to move, and only if the fly has not been
  // described already.
  if (play.FlyDescribedFlag != 1 && Position() > 6 && location == Position() && R(5) == 1) {
    if (play.PronounNext == 0) {
      game::AddPlayLine({name, R(10) == 1 ? " was positioned perfectly" : " had him played perfectly"});
      play.PronounNext = 1;
    } else {
      game::AddPlayLine({narration::Phrase(343)});
    }
  }
  narration::DescribeFlyCatch();
  return true;
}

void CreditRangeOrGreatPlay(bool great) {
  const game::CurrentPlay& play = game::Game().Play;
  const int position = Position();
  // A ball away from his position shows range: a center fielder at 78 earns the credit, at 8 he
  // does not.
  if (!great && position != play.HitLocation) CreditRangePlay(position);
  if (!great) return;
  CreditGreatPlay(position);
  // The top grade needs a draw within the fielder's value and a one-in-five draw, so a value of 10
  // reaches it in one great play out of five.
  const bool best = R(10) <= Value() && R(5) == 1;
  SetGrade(best ? position + 100 : position);
}

void CrowdOnTheLiner() {
  const game::GameState& g = game::Game();
  const int line = game::CurrentPlayLine();
  // The home side is 2. Its fielders get a cheer at the default volume and leave here, so the
  // lines below serve visiting fielders only.
  if (HomeFields()) {
    game::SetCrowdSound(line, game::sound::kHomeCheer);
    return;
  }
  game::SetCrowdSound(line, game::sound::kGroan);
  if (GreatCatchFlags() || g.Play.HomeRunRobbedFlag) game::SetCrowdVolume(line, 0.4);
}

// The blooper may drop in: the fielder calls for it, or slides for a great catch.
// Returns false when the description ends there.
bool TellMayDropIn(bool& great) {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  const int position = Position();
  play.MayDropInFlag = 0;
  // Happens one time in twenty, and not at all while the human's side is batting.
  if (R(20) == 1 && g.Records.HumanSide != g.Counts.BattingSide) {
    play.MayDropInFlag = 1;
    ClearPhraseFlags();
    // Infielders lose the drop-in one time in three, and the pitcher loses it every time.
    if (position <= 6 && R(3) == 3) play.MayDropInFlag = 0;
    if (position == 1) play.MayDropInFlag = 0;
  }
  if (play.MayDropInFlag != 1) return true;
  narration::DescribeMayDropIn();
  const bool luck = R(10) == 1;
  const int seventh = R(7);
  // With a value of 5 the sum passes on draws 1 and 2 of seven, then on one in three of those, or
  // about 10 in 100. The luck draw adds its own one in ten.
  const bool sure = seventh + 3 <= Value() && R(3) == 1;
  great = luck || sure;
  const std::string_view name = play.FielderNameText.View();
  if (!great) {
    game::ReplacePlayLine({name, " ", narration::Phrase(260)});
    narration::DescribeFlyCatch();
    return false;
  }
  CreditGreatPlay(position);
  const bool best = R(10) <= Value() && R(10) == 1;
  SetGrade(best ? position + 100 : position);
  if (position > 6) {
    // The pronoun replaces the name if the fielder was the last one named.
    game::AddPlayLine({play.PronounNext == 1 ? std::string_view("he") : name, " ", narration::Phrase(227)});
    narration::DescribeCatchForOut();
    if (HomeFields()) game::SetCrowdSound(game::CurrentPlayLine(), kSlidingCatchCheer);
    if (R(10) == 1 && HumanFieldsOrNobody()) {
      narration::DescribeNicePlayByAge();
      return false;
    }
    return true;
  }
  if (play.HitLocation < 11) {
    narration::DescribeCatchForOut();
  } else {
    narration::DescribeFlyCatch();
  }
  // The caller goes on with great set, which keeps it from adding range credit or the plain
  // ending.
  return true;
}

// Where the blooper goes decides the kind of catch it may take.
void ChooseBlooperCatch() {
  game::CurrentPlay& play = game::Game().Play;
  const int location = play.HitLocation;
  if (location == 1 || (location >= 3 && location <= 6)) {
    const int seventh = R(7);
    // The seventh is drawn whatever the value, but the one-in-ten draw only if the value is
    // enough. A value of 6 passes on 1 to 3, so a leap comes about 4 times in 100.
    if (seventh + 3 <= Value() && R(10) == 1) play.CatchPhraseFlag = 1;
  } else if ((location >= 7 && location <= 9) || location == 78 || location == 89) {
    // Marks a ball the outfielder must come in for, whether or not he also dives.
    play.NoDoublesPhraseFlag = 1;
    const int seventh = R(7);
    if (seventh + 3 <= Value() && R(10) == 1) play.HitPhraseFlag = 1;
  } else if (location == 30 || location == 43 || location == 50 || location == 56 || location == 64) {
    play.HitPhraseFlag = 1;
  }
  // Goes by the fielder, not the location, so an infielder always keeps the flags chosen above.
  if (Position() > 6) {
    if (R(100) <= 25) ClearPhraseFlags();
    if (store::League().LeagueRules.DiveAndRiskyPlayOptions == 1 && R(100) <= 80) ClearPhraseFlags();
  }
}

}  // namespace

void DescribeLineOutCatch() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  play.DeepLinerFlag = false;
  narration::DescribeLineDriveStart();
  play.FielderNameText = game::FielderName(Position());
  // A deep liner drops the fly-style wording, which can leave the play plain and so open to the
  // leap below.
  if (play.DeepLinerFlag) play.NoDoublesPhraseFlag = 0;
  const bool plain = play.HitPhraseFlag == 0 && play.CatchPhraseFlag == 0 && play.NoDoublesPhraseFlag == 0;
  if (R(50) == 1 && plain && play.DeepLinerFlag) {
    play.CatchPhraseFlag = 1;
    narration::DescribeFielderLeaps();
  }
  // Runs after the leap above may have raised its flag, so that catch gets the great wording too.
  if (GreatCatchFlags()) TellGreatCatch();
  if (play.NoDoublesPhraseFlag == 1) {
    narration::DescribeFlyCatch();
    game::MarkPlayLine();
  }
  if (play.HitPhraseFlag == 0 && play.CatchPhraseFlag == 0 && play.NoDoublesPhraseFlag == 0 && !TellPlainLiner()) {
    return;
  }
  // The flags are read again here, since the leap may have been added after the line drive was
  // described.
  CreditRangeOrGreatPlay(GreatCatchFlags());
  CrowdOnTheLiner();
}

void DescribeLineOutBlooper() {
  game::CurrentPlay& play = game::Game().Play;
  narration::DescribeBlooper();
  ClearPhraseFlags();
  play.FielderNameText = game::FielderName(Position());
  // Must follow both the clearing of the flags and the final choice of fielder, as it reads his
  // position and value.
  ChooseBlooperCatch();
  if (play.NoDoublesPhraseFlag == 1) narration::DescribeFielderComingIn();
  bool great = false;
  if (!TellMayDropIn(great)) return;
  // Range credit is for ordinary catches only, and only when the ball was away from the fielder's
  // position.
  if (!great && !GreatCatchFlags() && Position() != play.HitLocation) CreditRangePlay(Position());
  if (play.HitPhraseFlag == 1) {
    narration::DescribeFielderDives();
    narration::DescribeFlyCatch();
    game::ExtendPlayLine({"!"});
  }
  if (play.CatchPhraseFlag == 1) {
    const int k = R(10);
    if (k <= 5) narration::DescribeFielderGoingBack();
    if (k == 1 || k > 5) narration::DescribeFielderLeaps();
    narration::DescribeCatchForOut();
    game::ExtendPlayLine({"!"});
    // Replaces the line just finished, about one leap in a hundred.
    if (R(100) == 1) game::ReplacePlayLine({"and makes the catch over his shoulder!"});
  }
  if (!great && !GreatCatchFlags()) {
    // A fielder told as coming in already has his line, so the naming line is left out and only
    // the catch follows.
    if (play.NoDoublesPhraseFlag != 1) {
      game::AddPlayLine({narration::Phrase(261), " ", play.FielderNameText.View()});
      play.PronounNext = 1;
    }
    narration::DescribeFlyCatch();
  }
}

}  // namespace zephra::engine
