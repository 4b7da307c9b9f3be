/*
 * Writes the throw to first, the out call, the dropped throw and the relays. DescribeThrowToFirst
 * either folds the throw into the fielding line or adds a line and lets flourishes overwrite it.
 * It leaves flags on the play that DescribeOutAtFirst reads to decide whether the out call can
 * join the throw's line, so the throw has to be told before the out. The relay functions stand
 * apart from those flags and place their own cue.
 */
#include <string_view>

#include "engine/outs/out_calls.h"
#include "engine/outs/throws/throw_phrase_texts.h"
#include "engine/outs/throws/throw_phrases.h"
#include "game/helpers/crowd_reactions.h"
#include "game/helpers/play_cue_marks.h"
#include "game/helpers/play_people.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "narration/phrases/phrase_draw.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

// Serves both as a hit location in TellThrowManner and as a position number in
// DescribeRelayToFirst.
constexpr int kSecondBase = 4;
// The last infield position: it is compared with `>`, so 7 to 9 count as outfielders.
constexpr int kOutfield = 6;

bool NoOpeningFlourish() {
  const game::CurrentPlay& play = game::Game().Play;
  return play.HitPhraseFlag == 0 && play.CatchPhraseFlag == 0 && play.BuntPhraseFlag == 0;
}

// The fielder named on the line just written throws from where he stands:
// "Smith fires to first".
bool JoinFieldingLine() {
  const game::GameCounts& c = game::Game().Counts;
  game::CurrentPlay& play = game::Game().Play;
  // Joining is for plays without other runners to tell about, or with two out.
  const bool quiet = c.Outs > 1 || c.BaseSituation == game::BaseState::Empty;
  if (!(quiet && play.FielderPosition == play.HitLocation && NoOpeningFlourish() && store::RandomInt(10) <= 8)) {
    return false;
  }
  play.FielderNameText = game::FielderName(play.FielderPosition);
  const std::string_view name = play.FielderNameText.View();
  const int line = game::CurrentPlayLine();
  const std::string_view field = play.PlayLines[line].View();
  // The new text opens with the name, so the old line must have carried it at one end. An empty
  // name would match every line and is turned away first.
  if (name.empty() || !(field.starts_with(name) || field.ends_with(name))) return false;
  static constexpr std::string_view kTexts[] = {" fires to first", " up with it and throws to first",
                                                " fields and throws to first", " scoops and throws to first"};
  const int k = store::RandomInt(10);
  // Draws 1 to 4 pick from the table and 5 to 10 take the plain text: 2 gives "Smith up with it
  // and throws to first".
  game::ReplacePlayLine({name, k <= 4 ? kTexts[k - 1] : " throws to first"});
  game::SetMarkerCode(line, game::marker::kThrowToFirst);
  return true;
}

void AddThrowLine() {
  const int k = store::RandomInt(10);
  if (k == 1) {
    game::AddPlayLine({"fires to first"});
  } else if (k <= 3) {
    game::AddPlayLine({"throws to first"});
  } else if (k <= 5) {
    game::AddPlayLine({"the throw to first"});
  } else if (k == 6) {
    game::AddPlayLine({"to first"});
  } else {
    // Draws 7 to 10, four in ten.
    game::AddPlayLine({WithoutHeNowAndThen(narration::Phrase(157))});
  }
}

bool AcrossTheDiamond() {
  const game::CurrentPlay& play = game::Game().Play;
  const int location = play.HitLocation;
  const game::BallDepth depth = play.HitDepth;
  bool across = false;
  if (depth == game::BallDepth::Long) {
    if (location == 50 || location == 5) across = store::RandomInt(2) == 1;
    // A long ball at 56 is certain, while 50 and 5 depend on an even draw.
    if (location == 56) across = true;
  } else if (depth == game::BallDepth::Medium && (location == 50 || location == 56)) {
    across = store::RandomInt(2) == 1;
  }
  // A hit phrase overrides the depth rules: 50 is then across the diamond at any depth and other
  // locations are not.
  if (play.HitPhraseFlag == 1) across = location == 50;
  return across;
}

void TellAcrossTheDiamond() {
  // Keeps the from-the-knees text from replacing this one and keeps the out call on a line of its
  // own.
  game::Game().Play.Throw.AcrossDiamondFlag = true;
  const int k = store::RandomInt(10);
  if (k == 1 || k == 4) {
    game::ReplacePlayLine({"throws across the diamond"});
  } else if (k == 2 || k == 5) {
    game::ReplacePlayLine({"throws across the infield"});
  } else if (k == 3) {
    game::ReplacePlayLine({"the throw across to first"});
  } else if (k == 6) {
    game::ReplacePlayLine({"the throw across"});
  } else {
    game::ReplacePlayLine({narration::Phrase(248)});
  }
  if (store::RandomInt(2) == 1) game::AddPlayLine({".."});
}

void TellSidearm() {
  const int k = store::RandomInt(10);
  if (k == 1) {
    game::ReplacePlayLine({"sidearms it to first"});
  } else if (k == 2) {
    game::ReplacePlayLine({"submarine throw to first"});
  } else if (k == 3) {
    game::ReplacePlayLine({"sidearms it to ", game::FielderName(3)});
  } else {
    game::ReplacePlayLine({narration::Phrase(293)});
  }
}

// The throw's flourishes: across the diamond, sidearm, from the knees, on
// the run, or the fielder's name when the runner broke for home.
void TellThrowManner() {
  game::CurrentPlay& play = game::Game().Play;
  if (AcrossTheDiamond()) TellAcrossTheDiamond();
  // Cannot clash with the text above, which needs location 5, 50 or 56.
  if (play.HitPhraseFlag != 1 && play.HitLocation == kSecondBase && store::RandomInt(10) == 1) TellSidearm();
  // The better the fielder, the likelier the flourish: after the one-in-three draw, a value of 7
  // passes on draws 1 to 7.
  if (play.HitPhraseFlag == 1 && !play.Throw.AcrossDiamondFlag && store::RandomInt(3) == 1 &&
      game::FieldingValue(play.FielderPosition) >= store::RandomInt(10)) {
    if (store::RandomInt(10) <= 3) {
      game::ReplacePlayLine({"to first from his knees"});
    } else {
      game::ReplacePlayLine({WithoutHeNowAndThen(narration::Phrase(357))});
    }
  }
  if (play.BuntPhraseFlag == 1 && play.HitDepth == game::BallDepth::Short && store::RandomInt(5) == 1) {
    if (store::RandomInt(10) == 1) {
      game::ReplacePlayLine({"to first on the run"});
    } else {
      game::ReplacePlayLine({WithoutHeNowAndThen(narration::Phrase(375))});
    }
  }
  // Comes last, so this text with the fielder's name replaces any flourish on the current line.
  if (play.Throw.RunnerGoesOnGrounder == std::string_view("Y")) {
    play.FielderNameText = game::FielderName(play.FielderPosition);
    game::ReplacePlayLine({play.FielderNameText.View(), store::RandomInt(10) <= 3 ? " fires to first" : " throws to first"});
  }
}

bool OutCallMerges() {
  const game::CurrentPlay& play = game::Game().Play;
  // The draw stands at the end of the condition, so it is made only when every flag allows the
  // merge; it then succeeds nine times in ten.
  const game::ThrowPlay& t = play.Throw;
  return play.HitPhraseFlag != 1 && !t.ThrowDescribedFlag && !t.AcrossDiamondFlag && !play.OutCallMerged &&
         t.ThrowToFirstDescribed && play.PlayFielderPosition < 7 && store::RandomInt(10) <= 9;
}

}  // namespace

// A line that repeats the previous line's opening name is kept as it is.
void DescribeThrowToFirst() {
  game::CurrentPlay& play = game::Game().Play;
  if (play.Throw.SkipThrowPhrases) return;
  // Set before the join is tried, so that an out call can merge into a joined line as well.
  play.Throw.ThrowToFirstDescribed = true;
  // A joined line has its marker already and gets neither the throw's target nor a flourish.
  if (JoinFieldingLine()) return;
  AddThrowLine();
  if (play.RelayPosition == 3 && store::RandomInt(4) == 1) game::ReplacePlayLine({"to ", game::FielderName(3), " at first"});
  // Tells the out at once. DescribeOutAtFirst returns for an outfielder, so it is not told twice.
  if (play.FielderPosition > kOutfield) {
    game::ReplacePlayLine({game::FielderName(play.FielderPosition), " fires to first!"});
    game::AddPlayLine({"and ", game::BatterName(), " is out!"});
  }
  // Placed before the flourishes, because TellAcrossTheDiamond may add a line and the cue would
  // then land on that one.
  CueThrowToFirst(game::CurrentPlayLine());
  TellThrowManner();
}

void DescribeOutAtFirst() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  if (play.FielderPosition > kOutfield) return;
  // An unassisted out is told here only if DescribeRaceToBag, or another step, has set
  // `SkipThrowTest`.
  if (play.UnassistedFlag == 1 && !play.Throw.SkipThrowTest) return;
  // An empty line for the out call to replace, so that the throw's text stays intact.
  game::AddPlayLine({""});
  ReplaceWithOutCall();
  if (OutCallMerges()) {
    // Takes the out call's line back, which makes the throw's line current again. With one out
    // before the play, the merged text is asked for out number 2.
    --play.PlayLineCount;
    play.OutCallMerged = true;
    std::string_view last = game::PlayLineText(game::CurrentPlayLine());
    if (last.empty()) last = "fires to first";
    const game::PlayLine merged = MergedOutCall(last, g.Counts.Outs + 1, OutCallDraws::WhenItApplies);
    game::ReplacePlayLine({merged.View()});
  }
  game::SetCrowdReaction();
  game::MarkPlayLine();
}

void DescribeDroppedThrow() {
  game::CurrentPlay& play = game::Game().Play;
  // The name comes from `FielderNameText` while the bobble goes to `RelayPosition`, so both must
  // stand for the receiver before the call.
  const game::PlayerNameText name = play.FielderNameText.View();
  game::AddPlayLine({name.View(), " ", narration::Phrase(281)});
  game::SetBobble(game::CurrentPlayLine(), play.RelayPosition);
  if (store::RandomInt(20) != 1) return;
  // One time in twenty the drop is held back: its line turns into an out call and the next line
  // takes it back with "but".
  ReplaceWithOutCall();
  game::AddPlayLine({"but ", name.View(), " ", narration::Phrase(281), "!"});
}

void DescribeRaceToBag() {
  // Makes TestThrowingError return without a draw, so this must run before the test.
  game::Game().Play.Throw.SkipThrowTest = true;
  game::AddPlayLine({narration::Phrase(297)});
}

void DescribeTossToFirst() {
  const int k = store::RandomInt(10);
  if (k == 1) {
    game::ReplacePlayLine({"to first"});
  } else if (k <= 4) {
    // DescribeRelayToFirst adds a line of its own. Stepping back one first makes its text take the
    // current line's place.
    --game::Game().Play.PlayLineCount;
    DescribeRelayToFirst();
  } else {
    game::ReplacePlayLine({narration::Phrase(140)});
  }
}

void DescribeRelayToFirst() {
  const game::CurrentPlay& play = game::Game().Play;
  const int k = store::RandomInt(10);
  if (k == 1) {
    game::AddPlayLine({"to first"});
  } else if (k <= 3) {
    game::AddPlayLine({"on to first"});
  } else if (k <= 5) {
    game::AddPlayLine({"over to first"});
  } else if (k == 6) {
    game::AddPlayLine({"relay to first"});
  } else {
    game::AddPlayLine({WithoutHeNowAndThen(narration::Phrase(157))});
  }
  // Each check from here on overwrites the one before: a covering fielder beats the first
  // baseman's name, and "back to first" beats them all when position 3 fielded the ball.
  if (store::RandomInt(3) == 1) game::ReplacePlayLine({"to ", game::FielderName(3), " at first"});
  if (play.FielderCoversBase) game::ReplacePlayLine({"to ", game::FielderName(1), " at first"});
  if (play.ThrowToCoverFlag) game::ReplacePlayLine({"to ", game::FielderName(kSecondBase), " at first"});
  if (play.FielderPosition == 3) game::ReplacePlayLine({"back to first"});
  CueThrowToFirst(game::CurrentPlayLine());
}

}  // namespace zephra::engine
