/*
 * Tells the throw to first, from the fielder's release to the out call. DescribeThrowToFirst
 * either folds the throw into the fielding line or adds a line that the flourishes may rewrite;
 * DescribeOutAtFirst can then merge the out call into that line. Flags in the play's Throw state
 * tie the two together: ThrowToFirstDescribed allows the merge and AcrossDiamondFlag prevents it.
 * Relay, toss, race and dropped throw have entry points of their own.
 */
#include <string_view>

#include "engine/frame/play_cues.h"
#include "engine/frame/play_people.h"
#include "engine/game/play_lines.h"
#include "engine/outs/out_calls.h"
#include "engine/outs/throw_phrase_texts.h"
#include "engine/outs/throw_phrases.h"
#include "engine/state.h"
#include "gamescreen/crowd_reactions.h"
#include "store/random.h"

namespace zephra::engine {

namespace {

// Serves as a hit location in TellThrowManner and as a fielder position in DescribeRelayToFirst.
constexpr int kSecondBase = 4;
constexpr int kOutfield = 6;

bool NoOpeningFlourish() {
  const CurrentPlay& play = Game().Play;
  return play.HitPhraseFlag == 0 && play.CatchPhraseFlag == 0 && play.BuntPhraseFlag == 0;
}

// The fielder named on the line just written throws from where he stands:
// "Smith fires to first".
bool JoinFieldingLine() {
  const GameCounts& c = Game().Counts;
  CurrentPlay& play = Game().Play;
  // Quiet means two are out or nobody is on base, so no other runner competes for the telling.
  const bool quiet = c.Outs > 1 || c.BaseSituation == BaseState::Empty;
  if (!(quiet && play.FielderPosition == play.HitLocation && NoOpeningFlourish() && store::RandomInt(10) <= 8)) {
    return false;
  }
  play.FielderNameText = FielderName(play.FielderPosition);
  const std::string_view name = play.FielderNameText.View();
  const int line = CurrentPlayLine();
  const std::string_view field = play.PlayLines[line].View();
  // Joining throws away the line's old text, so it is done only when that line opens or ends with
  // this fielder's name.
  if (name.empty() || !(field.starts_with(name) || field.ends_with(name))) return false;
  static constexpr std::string_view kTexts[] = {" fires to first", " up with it and throws to first",
                                                " fields and throws to first", " scoops and throws to first"};
  const int k = store::RandomInt(10);
  // Draws 1 to 4 take indexes 0 to 3; the test on k keeps 5 to 10 from reading past the table.
  ReplacePlayLine({name, k <= 4 ? kTexts[k - 1] : " throws to first"});
  // DescribeThrowToFirst returns at once after a join and skips CueThrowToFirst, so the marker is
  // set here.
  SetMarkerCode(line, marker::kThrowToFirst);
  return true;
}

void AddThrowLine() {
  const int k = store::RandomInt(10);
  if (k == 1) {
    AddPlayLine({"fires to first"});
  } else if (k <= 3) {
    AddPlayLine({"throws to first"});
  } else if (k <= 5) {
    AddPlayLine({"the throw to first"});
  } else if (k == 6) {
    AddPlayLine({"to first"});
  } else {
    AddPlayLine({WithoutHeNowAndThen(Phrase(157))});
  }
}

bool AcrossTheDiamond() {
  const CurrentPlay& play = Game().Play;
  const int location = play.HitLocation;
  const BallDepth depth = play.HitDepth;
  bool across = false;
  if (depth == BallDepth::Long) {
    if (location == 50 || location == 5) across = store::RandomInt(2) == 1;
    if (location == 56) across = true;
  } else if (depth == BallDepth::Medium && (location == 50 || location == 56)) {
    across = store::RandomInt(2) == 1;
  }
  // Overrides the depth result either way: after a hit phrase only location 50 counts, so a long
  // ball to 56 turns false.
  if (play.HitPhraseFlag == 1) across = location == 50;
  return across;
}

void TellAcrossTheDiamond() {
  // TellThrowManner tests this flag to leave out the throw from the knees, and OutCallMerges to
  // keep the out call on its own line.
  Game().Play.Throw.AcrossDiamondFlag = true;
  const int k = store::RandomInt(10);
  if (k == 1 || k == 4) {
    ReplacePlayLine({"throws across the diamond"});
  } else if (k == 2 || k == 5) {
    ReplacePlayLine({"throws across the infield"});
  } else if (k == 3) {
    ReplacePlayLine({"the throw across to first"});
  } else if (k == 6) {
    ReplacePlayLine({"the throw across"});
  } else {
    ReplacePlayLine({Phrase(248)});
  }
  if (store::RandomInt(2) == 1) AddPlayLine({".."});
}

void TellSidearm() {
  const int k = store::RandomInt(10);
  if (k == 1) {
    ReplacePlayLine({"sidearms it to first"});
  } else if (k == 2) {
    ReplacePlayLine({"submarine throw to first"});
  } else if (k == 3) {
    ReplacePlayLine({"sidearms it to ", FielderName(3)});
  } else {
    ReplacePlayLine({Phrase(293)});
  }
}

// The throw's flourishes: across the diamond, sidearm, from the knees, on
// the run, or the fielder's name when the runner broke for home.
void TellThrowManner() {
  CurrentPlay& play = Game().Play;
  if (AcrossTheDiamond()) TellAcrossTheDiamond();
  if (play.HitPhraseFlag != 1 && play.HitLocation == kSecondBase && store::RandomInt(10) == 1) TellSidearm();
  // The fielding value is set against a draw from 10: a value of 7 passes on 1 to 7, so better
  // fielders get this text more often.
  if (play.HitPhraseFlag == 1 && !play.Throw.AcrossDiamondFlag && store::RandomInt(3) == 1 &&
      FieldingValue(play.FielderPosition) >= store::RandomInt(10)) {
    if (store::RandomInt(10) <= 3) {
      ReplacePlayLine({"to first from his knees"});
    } else {
      ReplacePlayLine({WithoutHeNowAndThen(Phrase(357))});
    }
  }
  if (play.BuntPhraseFlag == 1 && play.HitDepth == BallDepth::Short && store::RandomInt(5) == 1) {
    if (store::RandomInt(10) == 1) {
      ReplacePlayLine({"to first on the run"});
    } else {
      ReplacePlayLine({WithoutHeNowAndThen(Phrase(375))});
    }
  }
  if (play.Throw.RunnerGoesOnGrounder == std::string_view("Y")) {
    play.FielderNameText = FielderName(play.FielderPosition);
    ReplacePlayLine({play.FielderNameText.View(), store::RandomInt(10) <= 3 ? " fires to first" : " throws to first"});
  }
}

bool OutCallMerges() {
  const CurrentPlay& play = Game().Play;
  const ThrowPlay& t = play.Throw;
  // ThrowDescribedFlag is set by DescribeThrowQuality, so a throw whose arrival was told on its
  // own keeps a separate out call.
  return play.HitPhraseFlag != 1 && !t.ThrowDescribedFlag && !t.AcrossDiamondFlag && !play.OutCallMerged &&
         t.ThrowToFirstDescribed && play.PlayFielderPosition < 7 && store::RandomInt(10) <= 9;
}

}  // namespace

// A line that repeats the previous line's opening name is kept as it is.
void DescribeThrowToFirst() {
  CurrentPlay& play = Game().Play;
  if (play.Throw.SkipThrowPhrases) return;
  play.Throw.ThrowToFirstDescribed = true;
  if (JoinFieldingLine()) return;
  AddThrowLine();
  if (play.RelayPosition == 3 && store::RandomInt(4) == 1) ReplacePlayLine({"to ", FielderName(3), " at first"});
  // An outfielder's throw gets its out line here, since DescribeOutAtFirst returns at once for
  // these positions.
  if (play.FielderPosition > kOutfield) {
    ReplacePlayLine({FielderName(play.FielderPosition), " fires to first!"});
    AddPlayLine({"and ", BatterName(), " is out!"});
  }
  CueThrowToFirst(CurrentPlayLine());
  TellThrowManner();
}

void DescribeOutAtFirst() {
  GameState& g = Game();
  CurrentPlay& play = g.Play;
  if (play.FielderPosition > kOutfield) return;
  if (play.UnassistedFlag == 1 && !play.Throw.SkipThrowTest) return;
  // ReplaceWithOutCall rewrites the current line, so an empty one is added to receive it. A merge
  // drops that line again by lowering PlayLineCount, and rewrites the throw line instead.
  AddPlayLine({""});
  ReplaceWithOutCall();
  if (OutCallMerges()) {
    --play.PlayLineCount;
    play.OutCallMerged = true;
    std::string_view last = PlayLineText(CurrentPlayLine());
    if (last.empty()) last = "fires to first";
    const PlayLine merged = MergedOutCall(last, g.Counts.Outs + 1, OutCallDraws::WhenItApplies);
    ReplacePlayLine({merged.View()});
  }
  gamescreen::SetCrowdReaction();
  MarkPlayLine();
}

void DescribeDroppedThrow() {
  CurrentPlay& play = Game().Play;
  const PlayerNameText name = play.FielderNameText.View();
  AddPlayLine({name.View(), " ", Phrase(281)});
  SetBobble(CurrentPlayLine(), play.RelayPosition);
  // On a draw of 1 in 20 the dropped-throw line is rewritten as an out call, and the drop is told
  // after it with "but".
  if (store::RandomInt(20) != 1) return;
  ReplaceWithOutCall();
  AddPlayLine({"but ", name.View(), " ", Phrase(281), "!"});
}

void DescribeRaceToBag() {
  // Makes DescribeThrowQuality return at once, and lets DescribeOutAtFirst tell the out even when
  // UnassistedFlag is 1.
  Game().Play.Throw.SkipThrowTest = true;
  AddPlayLine({Phrase(297)});
}

void DescribeTossToFirst() {
  const int k = store::RandomInt(10);
  if (k == 1) {
    ReplacePlayLine({"to first"});
  } else if (k <= 4) {
    // Takes back the current line, since DescribeRelayToFirst adds one of its own.
    --Game().Play.PlayLineCount;
    DescribeRelayToFirst();
  } else {
    ReplacePlayLine({Phrase(140)});
  }
}

void DescribeRelayToFirst() {
  const CurrentPlay& play = Game().Play;
  const int k = store::RandomInt(10);
  if (k == 1) {
    AddPlayLine({"to first"});
  } else if (k <= 3) {
    AddPlayLine({"on to first"});
  } else if (k <= 5) {
    AddPlayLine({"over to first"});
  } else if (k == 6) {
    AddPlayLine({"relay to first"});
  } else {
    AddPlayLine({WithoutHeNowAndThen(Phrase(157))});
  }
  // From here each match replaces the one before: a fielder at 3 ends as "back to first" even with
  // a cover flag set.
  if (store::RandomInt(3) == 1) ReplacePlayLine({"to ", FielderName(3), " at first"});
  if (play.FielderCoversBase) ReplacePlayLine({"to ", FielderName(1), " at first"});
  if (play.ThrowToCoverFlag) ReplacePlayLine({"to ", FielderName(kSecondBase), " at first"});
  if (play.FielderPosition == 3) ReplacePlayLine({"back to first"});
  CueThrowToFirst(CurrentPlayLine());
}

}  // namespace zephra::engine
