/*
 * Tells how a throw to first arrives: normal, low, wide or high. DescribeThrowQuality settles the
 * receiver's name, draws the kind and hands the last three to a teller each; PlayFinished decides
 * whether the receiver handles the throw or it is wild. Wild throws can leave marks in the play
 * state, such as an error flag on the line or SafeOnBadThrowFlag.
 */
#include <algorithm>
#include <array>
#include <string_view>

#include "engine/frame/play_cues.h"
#include "engine/frame/play_people.h"
#include "engine/game/play_lines.h"
#include "engine/outcome/matchup_players.h"
#include "engine/outs/throw_errors.h"
#include "engine/state.h"
#include "gamescreen/crowd_reactions.h"
#include "store/random.h"

namespace zephra::engine {

namespace {

constexpr int kWildThrowToFirst = 3;

bool FieldingSideIsHuman() {
  const GameState& g = Game();
  return g.Records.HumanSide == g.Counts.FieldingSide;
}

// The fielder who takes the throw at first, by his first name now and then
// when the announcer favours his side.
void NameReceiver() {
  CurrentPlay& play = Game().Play;
  play.FielderNameText = FielderName(3);
  if (FieldingSideIsHuman() && store::RandomInt(3) == 1) {
    const store::PlayerRecord* first = FielderAt(3);
    if (first != nullptr) play.FielderNameText = TrimmedText(first->FirstName.Raw());
  }
  // A covering fielder overrides the first baseman, first name or not; if both flags are set,
  // position 4 wins.
  if (play.FielderCoversBase) play.FielderNameText = FielderName(1);
  if (play.ThrowToCoverFlag) play.FielderNameText = FielderName(4);
}

std::string_view BlockingText() {
  static constexpr std::array<std::string_view, 5> kTexts = {
      " blocked it", " keeps it in front of him", " stops it with his body", " keeps it from getting by him",
      " knocks it down"};
  const int k = store::RandomInt(10);
  // Draws 5 to 10 all come to index 4, so the last text is the most frequent; a draw of 3 gives
  // index 2.
  return kTexts[static_cast<std::size_t>(std::min(k, 5) - 1)];
}

// The receiver's good play on a wide throw; "but " only when it saved the out.
void AddGrabLine(std::string_view but, std::string_view n) {
  const int k = store::RandomInt(10);
  if (k <= 2) {
    AddPlayLine({but, n, " comes up with it!"});
  } else if (k <= 4) {
    AddPlayLine({"nice grab by ", n, " to stop it"});
  } else {
    AddPlayLine({k == 5 ? "diving stop by " : "nice grab by ", n});
  }
}

void MarkWildThrow() { Game().Play.Cues.PlayThrowErrorFlags[CurrentPlayLine()] = kWildThrowToFirst; }

void SafeOnBadThrow() {
  ThrowPlay& t = Game().Play.Throw;
  t.SafeOnBadThrowFlag = true;
  t.ErrorBaseCount = 1;
}

void LowThrow(bool wild, std::string_view n) {
  CurrentPlay& play = Game().Play;
  const int k = store::RandomInt(10);
  if (k == 1) {
    ReplacePlayLine({"the throw is in the dirt"});
  } else if (k == 2) {
    ReplacePlayLine({"low throw"});
  } else {
    ReplacePlayLine({Phrase(172)});
  }
  if (!wild) {
    // Set before the bobble below, which takes the receiver's position from it.
    play.RelayPosition = play.ThrowToCoverFlag ? 4 : 3;
    AddPlayLine({"but ", n, " comes up with it"});
    if (store::RandomInt(3) == 1) {
      ReplacePlayLine({n, BlockingText()});
      SetBobble(CurrentPlayLine(), play.RelayPosition);
    }
    if (FieldingSideIsHuman() && store::RandomInt(2) == 1) AddPlayLine({"nice play ", n, "!"});
    return;
  }
  const int how = store::RandomInt(10);
  if (how <= 2) {
    AddPlayLine({n, " scoops"});
    AddPlayLine({Phrase(169)});
    MarkWildThrow();
  } else if (how <= 4) {
    AddPlayLine({n, BlockingText()});
    SetBobble(CurrentPlayLine(), kWildThrowToFirst);
    const std::string_view safe = store::RandomInt(10) <= 2 ? " is safe" : " will be safe";
    AddPlayLine({"but ", BatterName(), safe});
    play.Throw.SafeOnBadThrowFlag = true;
  } else {
    AddPlayLine({n, " ", Phrase(384)});
    MarkWildThrow();
  }
}

void WideThrow(bool wild, std::string_view n) {
  const int k = store::RandomInt(10);
  ReplacePlayLine({k <= 3 ? "the throw is wide of first" : k == 4 ? "wide throw" : "bad throw"});
  if (!wild) {
    AddGrabLine("but ", n);
    const int foot = store::RandomInt(10);
    AddPlayLine({foot <= 2 ? "and he kept a toe on the bag"
                 : foot <= 4 ? "and he kept his foot on the bag"
                             : "and he kept a foot on the bag"});
    return;
  }
  // On a draw of 2 a wild wide throw ends here with just the line about the throw: no grab is told
  // and LeftBagFlag is not set.
  if (store::RandomInt(2) != 1) return;
  AddGrabLine("", n);
  Game().Play.Throw.LeftBagFlag = true;
  const int off = store::RandomInt(10);
  AddPlayLine({off <= 2 ? "he had to leave the bag"
               : off == 3 ? "he can't hold the bag"
               : off == 4 ? "his foot came off the bag"
                          : "the throw pulled him off the bag"});
  SafeOnBadThrow();
}

void HighThrow(bool wild, std::string_view n) {
  ReplacePlayLine({Phrase(171)});
  // Both outcomes share this line; Phrase(170) follows when the throw is handled, Phrase(71) or
  // its replacement Phrase(65) when it is wild.
  AddPlayLine({n, " ", Phrase(64), ".."});
  if (!wild) {
    AddPlayLine({Phrase(170)});
    return;
  }
  AddPlayLine({Phrase(71)});
  if (store::RandomInt(2) == 1) ReplacePlayLine({Phrase(65)});
  MarkWildThrow();
}

}  // namespace

void DescribeThrowQuality() {
  GameState& g = Game();
  CurrentPlay& play = g.Play;
  ThrowPlay& t = play.Throw;
  // An unassisted out has no throw to judge, and DescribeRaceToBag sets SkipThrowTest to pass over
  // this step. Quality then keeps its earlier value.
  if (t.SkipThrowTest || play.UnassistedFlag == 1) return;
  t.Quality = ThrowArrival::Normal;
  NameReceiver();
  // OutCallMerges reads this flag, so the out call keeps a line of its own once this step has run.
  t.ThrowDescribedFlag = true;
  // The tellers begin by replacing the current line, so an empty one is added for them. A draw of
  // 1 on a throw that is not wild takes it away again.
  AddPlayLine({""});
  const bool wild = g.Scoring.PlayFinished;
  const PlayerNameText n = play.FielderNameText.View();
  // Draw 1 is a normal throw, 2 to 5 low, 6 and 7 wide, 8 to 10 high.
  const int k = store::RandomInt(10);
  if (k == 1) {
    if (wild) {
      ReplacePlayLine({"and the throw pulled ", n.View(), " off the bag"});
      SafeOnBadThrow();
    } else {
      --play.PlayLineCount;
    }
  } else if (k <= 5) {
    t.Quality = ThrowArrival::Low;
    LowThrow(wild, n.View());
  } else if (k <= 7) {
    t.Quality = ThrowArrival::Wide;
    WideThrow(wild, n.View());
  } else {
    t.Quality = ThrowArrival::High;
    HighThrow(wild, n.View());
  }
  const bool goodPlay = !wild && (t.Quality == ThrowArrival::Low || t.Quality == ThrowArrival::Wide);
  // The mark goes on the last line written, so a wide throw can end "and he kept a foot on the
  // bag!".
  if (goodPlay && FieldingSideIsHuman()) ExtendPlayLine({"!"});
  if (!wild) {
    g.Scoring.DoublePlayRecorded = false;
    return;
  }
  // Play lines count from 1. A wild throw wipes the grades of all the play's lines so far, not
  // just those added in this step.
  for (int line = 1; line <= play.PlayLineCount; ++line) play.Cues.PlayFieldingGrade[line] = 0;
  if (!g.PlayWithoutScreen) gamescreen::SetCrowdReactionByTeam();
}

}  // namespace zephra::engine
