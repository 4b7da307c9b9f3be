/*
 * Words the throws to second, third and home. Each describer draws one of several texts and
 * rewrites the current play line; later conditions may rewrite it again, and the last one wins.
 * Texts for second and third can add "for one" while the force is not the third out, and those for
 * home add it when OutAtHome holds. TellThrowBy and DescribeFielderThrowHome also move the shared
 * player cursor, so they affect whatever reads it next.
 */
#include <string_view>

#include "engine/frame/play_cues.h"
#include "engine/frame/play_people.h"
#include "engine/game/play_lines.h"
#include "engine/outcome/matchup_players.h"
#include "engine/outs/throw_phrase_texts.h"
#include "engine/outs/throw_phrases.h"
#include "engine/state.h"
#include "store/cursors.h"
#include "store/random.h"

namespace zephra::engine {

namespace {

constexpr int kUpTheMiddle = 64;

bool TwoOut() { return Game().Counts.Outs == 2; }

// " for one" while the force is not the third out.
std::string_view ForOne() { return TwoOut() ? "" : " for one"; }

// The force at a base named by the receiver R: `word` "second" or "third",
// `ordinal` "2nd" or "3rd"; the sixth text is `fires`.
void TellForceTo(std::string_view word, std::string_view ordinal, std::string_view fires) {
  const std::string_view r = FielderName(Game().Play.RelayPosition);
  const std::string_view one = ForOne();
  switch (store::RandomInt(10)) {
    case 1: ReplacePlayLine({"to ", word, one}); break;
    case 2: ReplacePlayLine({"to ", r, one}); break;
    case 3: ReplacePlayLine({"to ", ordinal, one}); break;
    case 4: ReplacePlayLine({"throws to ", r, one}); break;
    case 5: ReplacePlayLine({"throws to ", word, one}); break;
    case 6: ReplacePlayLine({fires, one}); break;
    case 7: ReplacePlayLine({"to ", r, " at ", word, one}); break;
    // Draws 8 to 10 land here, so this text comes up about three times in ten.
    default: ReplacePlayLine({Phrase(165), " ", ordinal, one}); break;
  }
}

// A throw from the outfield cuts down the runner in the text.
void TellOutfieldThrow(std::string_view thrower, std::string_view ordinal, int runnerBase) {
  ReplacePlayLine({thrower, " fires to ", ordinal, "!"});
  AddPlayLine({"and ", StartingRunnerName(runnerBase), " is out!"});
}

// Names whoever the shared cursor points at, so TellThrowBy has to call this before it moves the
// cursor to the current fielder.
std::string_view ThrowerName() {
  const store::PlayerRecord* thrower = PlayerAt(Game().Counts.FieldingSide, store::Cursor().PlayerSlot);
  return thrower != nullptr ? TrimmedText(thrower->LastName.Raw()) : std::string_view();
}

// The force told by the thrower: `word` "second" or "third"; `twoOutFires`
// the sixth text with two out.
void TellThrowBy(std::string_view word, std::string_view twoOutFires) {
  CurrentPlay& play = Game().Play;
  const std::string_view r = FielderName(play.RelayPosition);
  const std::string_view base = play.Throw.ThrowBaseWord.View();
  const int k = store::RandomInt(10);
  if (!TwoOut()) {
    // The view t can point into this text, so it has to stay alive for the whole branch.
    const PlayerNameText named = ThrowerName();
    const std::string_view t = play.PronounNext == 1 ? std::string_view() : named.View();
    // With no name the space goes too: "Smith throws to second for one" becomes "throws to second
    // for one".
    const std::string_view gap = t.empty() ? "" : " ";
    if (k == 1 || k == 5) {
      ReplacePlayLine({t, gap, "throws to ", word, " for one"});
    } else if (k == 2) {
      ReplacePlayLine({t, gap, "to ", r, " for one"});
    } else if (k == 3) {
      ReplacePlayLine({t, gap, "to ", word, " for one"});
    } else if (k == 4) {
      ReplacePlayLine({t, gap, "throws to ", r, " for one"});
    } else if (k == 6) {
      ReplacePlayLine({t, gap, "fires to ", word, " for one"});
    } else {
      ReplacePlayLine({t, gap, "tosses to ", base});
    }
  } else {
    if (k == 1 || k == 5) {
      ReplacePlayLine({"throws to ", word});
    } else if (k == 2) {
      ReplacePlayLine({"to ", r});
    } else if (k == 3) {
      ReplacePlayLine({"to ", word});
    } else if (k == 4) {
      ReplacePlayLine({"throws to ", r});
    } else if (k == 6) {
      ReplacePlayLine({twoOutFires});
    } else {
      ReplacePlayLine({"tosses to ", base});
    }
    MarkPlayLine();
  }
  store::Cursor().PlayerSlot = FielderSlot(play.FielderPosition);
}

// Counts as an out when no play at home was flagged, or when one was and RunnerSafe is "N".
bool OutAtHome() {
  const CurrentPlay& play = Game().Play;
  return !play.Throw.PlayAtHomeFlag || play.RunnerSafe == std::string_view("N");
}

}  // namespace

void DescribeForceAtSecond() {
  const CurrentPlay& play = Game().Play;
  const bool middle = play.HitLocation == kUpTheMiddle;
  if (TwoOut()) {
    TellForceTo("second", "2nd", middle ? "throws to second" : "fires to second");
  } else {
    TellForceTo("second", "2nd", middle ? "to second" : "fires to second");
    const bool middleInfielder = play.FielderPosition == 4 || play.FielderPosition == 6;
    // The tests from here on replace the text just drawn, the last match winning. Position 8
    // cannot meet the middle infielder tests, so its two lines stand.
    if (play.FielderPosition == 8) TellOutfieldThrow(FielderName(8), "2nd", 1);
    if (middleInfielder && middle) {
      if (store::RandomInt(2) == 1) ReplacePlayLine({Phrase(166), " 2nd for one"});
      if (store::RandomInt(5000) == 1) {
        if (store::RandomInt(10) <= 2) {
          ReplacePlayLine({"behind his back to 2nd for one"});
        } else {
          ReplacePlayLine({play.FielderNameText.View(), " behind his back to 2nd for one"});
        }
      }
    }
    if (middleInfielder && play.Calls.BuntOn) ReplacePlayLine({Phrase(165), " 2nd for one"});
  }
  MarkPlayLine();
}

void DescribeRelayToThird() {
  CurrentPlay& play = Game().Play;
  if (play.PlayFielderPosition == 7) {
    TellOutfieldThrow(FielderName(play.FielderPosition), "3rd", 2);
    return;
  }
  // TellForceTo names the receiver from RelayPosition, so 0 is turned into 3 first. The change
  // stays in the play state for later steps.
  if (play.RelayPosition == 0) play.RelayPosition = 3;
  TellForceTo("third", "3rd", "fires to third");
}

void DescribeThrowToSecond() {
  const CurrentPlay& play = Game().Play;
  if (play.Throw.SkipThrowPhrases) return;
  TellThrowBy("second", play.HitLocation == kUpTheMiddle ? "throws to second" : "fires to second");
}

void DescribeThrowToThird() {
  const CurrentPlay& play = Game().Play;
  // Tested before SkipThrowPhrases, so the outfield throw is told even when the other throw
  // phrases are to be skipped.
  if (play.PlayFielderPosition == 7) {
    TellOutfieldThrow("he", "3rd", 2);
    return;
  }
  if (play.Throw.SkipThrowPhrases) return;
  TellThrowBy("third", "fires to third");
}

void DescribeThrowHome() {
  const CurrentPlay& play = Game().Play;
  const std::string_view c = FielderName(2);
  switch (store::RandomInt(10)) {
    case 1:
    case 3: ReplacePlayLine({"to the plate"}); break;
    case 2: ReplacePlayLine({"to ", c}); break;
    case 4: ReplacePlayLine({"throws to ", c}); break;
    case 5: ReplacePlayLine({"throws home"}); break;
    case 6: ReplacePlayLine({"fires home"}); break;
    case 7: ReplacePlayLine({"to ", c, " at home"}); break;
    default: ReplacePlayLine({Phrase(165), " home"}); break;
  }
  // Position 2 makes the play at the plate himself, so the throw text drawn above is replaced.
  if (play.FielderPosition == 2) ReplacePlayLine({store::RandomInt(10) <= 3 ? "tags the plate" : "steps on the plate"});
  // Appended after the last replacement, since a later ReplacePlayLine would lose it.
  if (OutAtHome()) ExtendPlayLine({" for one"});
}

void DescribeFielderThrowHome() {
  GameState& g = Game();
  CurrentPlay& play = g.Play;
  if (play.Throw.SkipThrowPhrases) return;
  store::Cursor().PlayerSlot = FielderSlot(play.FielderPosition);
  play.FielderNameText = FielderName(play.FielderPosition);
  const std::string_view n = play.FielderNameText.View();
  const std::string_view current = PlayLineText(CurrentPlayLine());
  // The name is left out only when PronounNext is 1 and the current line opens or ends with it. An
  // empty name is excluded because every text starts with the empty string.
  const bool named = play.PronounNext == 1 && !n.empty() && (current.starts_with(n) || current.ends_with(n));
  const std::string_view t = named ? std::string_view() : n;
  const std::string_view gap = t.empty() ? "" : " ";
  const std::string_view c = FielderName(2);
  switch (store::RandomInt(10)) {
    case 1:
    case 5: ReplacePlayLine({t, gap, "throws home"}); break;
    case 2: ReplacePlayLine({t, gap, "to ", c}); break;
    case 3: ReplacePlayLine({t, gap, "to the plate"}); break;
    case 4: ReplacePlayLine({t, gap, "throws to ", c}); break;
    case 6: ReplacePlayLine({t, gap, "fires home"}); break;
    default:
      // Draws 7 to 10 follow the target base. With a target other than 2, 3 or 4 the line keeps
      // its present text.
      switch (g.Step.ThrowTargetBase) {
        case 2: ReplacePlayLine({t, gap, "throws to 2nd"}); break;
        case 3: ReplacePlayLine({t, gap, "throws to 3rd"}); break;
        case 4: ReplacePlayLine({t, gap, "throws home"}); break;
        default: break;
      }
      break;
  }
  if (play.FielderPosition == 2) {
    ReplacePlayLine({t, gap, store::RandomInt(10) <= 3 ? "tags the plate" : "steps on the plate"});
  }
  if (OutAtHome()) ExtendPlayLine({" for one"});
}

}  // namespace zephra::engine
