/*
 * Writes the play text for force throws to second, third and home. Each function puts a drawn
 * wording on the current line and then lets special cases overwrite it, so the last matching case
 * wins and the order of the checks matters. One pair of functions names the receiver through
 * TellForceTo, another names the thrower through TellThrowBy, and throws home have their own
 * wordings. TellThrowBy depends on the store cursor, which has to point at the thrower when it is
 * called.
 */
#include <string_view>

#include "engine/outs/throws/throw_phrase_texts.h"
#include "engine/outs/throws/throw_phrases.h"
#include "game/helpers/matchup_players.h"
#include "game/helpers/play_cue_marks.h"
#include "game/helpers/play_people.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "narration/phrases/phrase_draw.h"
#include "store/state/cursors.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

constexpr int kUpTheMiddle = 64;

bool TwoOut() { return game::Game().Counts.Outs == 2; }

// " for one" while the force is not the third out.
std::string_view ForOne() { return TwoOut() ? "" : " for one"; }

// The force at a base named by the receiver R: `word` "second" or "third",
// `ordinal` "2nd" or "3rd"; the sixth text is `fires`.
void TellForceTo(std::string_view word, std::string_view ordinal, std::string_view fires) {
  // `RelayPosition` must already hold the receiver, since texts 2, 4 and 7 name him. With one out,
  // draw 5 for second reads "throws to second for one"; with two out it reads "throws to second".
  const std::string_view r = game::FielderName(game::Game().Play.RelayPosition);
  const std::string_view one = ForOne();
  switch (store::RandomInt(10)) {
    case 1: game::ReplacePlayLine({"to ", word, one}); break;
    case 2: game::ReplacePlayLine({"to ", r, one}); break;
    case 3: game::ReplacePlayLine({"to ", ordinal, one}); break;
    case 4: game::ReplacePlayLine({"throws to ", r, one}); break;
    case 5: game::ReplacePlayLine({"throws to ", word, one}); break;
    case 6: game::ReplacePlayLine({fires, one}); break;
    case 7: game::ReplacePlayLine({"to ", r, " at ", word, one}); break;
    default: game::ReplacePlayLine({narration::Phrase(165), " ", ordinal, one}); break;
  }
}

// A throw from the outfield cuts down the runner in the text.
void TellOutfieldThrow(std::string_view thrower, std::string_view ordinal, int runnerBase) {
  // `runnerBase` is where the runner started, one base short of the throw's target: a force at
  // second names the runner from first. The first text takes over the current line and the second
  // opens a new one.
  game::ReplacePlayLine({thrower, " fires to ", ordinal, "!"});
  game::AddPlayLine({"and ", StartingRunnerName(runnerBase), " is out!"});
}

std::string_view ThrowerName() {
  // Reads whichever player the cursor points at on the fielding side; an empty slot gives an empty
  // name.
  const store::PlayerRecord* thrower = game::PlayerAt(game::Game().Counts.FieldingSide, store::Cursor().PlayerSlot);
  return thrower != nullptr ? game::TrimmedText(thrower->LastName.Raw()) : std::string_view();
}

// The force told by the thrower: `word` "second" or "third"; `twoOutFires`
// the sixth text with two out.
void TellThrowBy(std::string_view word, std::string_view twoOutFires) {
  game::CurrentPlay& play = game::Game().Play;
  const std::string_view r = game::FielderName(play.RelayPosition);
  // Comes from the play and not from `word`, so the caller must have set `ThrowBaseWord` for the
  // "tosses to" texts.
  const std::string_view base = play.Throw.ThrowBaseWord.View();
  const int k = store::RandomInt(10);
  if (!TwoOut()) {
    const game::PlayerNameText named = ThrowerName();
    // When a pronoun is due the name is left out, and the blank goes with it: "Smith throws to
    // second for one" or "throws to second for one", without a leading blank.
    const std::string_view t = play.PronounNext == 1 ? std::string_view() : named.View();
    const std::string_view gap = t.empty() ? "" : " ";
    if (k == 1 || k == 5) {
      game::ReplacePlayLine({t, gap, "throws to ", word, " for one"});
    } else if (k == 2) {
      game::ReplacePlayLine({t, gap, "to ", r, " for one"});
    } else if (k == 3) {
      game::ReplacePlayLine({t, gap, "to ", word, " for one"});
    } else if (k == 4) {
      game::ReplacePlayLine({t, gap, "throws to ", r, " for one"});
    } else if (k == 6) {
      game::ReplacePlayLine({t, gap, "fires to ", word, " for one"});
    } else {
      // Draws 7 to 10, four in ten. This text leaves out "for one" even though the inning goes on.
      game::ReplacePlayLine({t, gap, "tosses to ", base});
    }
  } else {
    if (k == 1 || k == 5) {
      game::ReplacePlayLine({"throws to ", word});
    } else if (k == 2) {
      game::ReplacePlayLine({"to ", r});
    } else if (k == 3) {
      game::ReplacePlayLine({"to ", word});
    } else if (k == 4) {
      game::ReplacePlayLine({"throws to ", r});
    } else if (k == 6) {
      game::ReplacePlayLine({twoOutFires});
    } else {
      game::ReplacePlayLine({"tosses to ", base});
    }
    game::MarkPlayLine();
  }
  // Moved to the man who fielded the ball only after ThrowerName has read the cursor; done
  // earlier, it could put the wrong name in the line.
  store::Cursor().PlayerSlot = game::FielderSlot(play.FielderPosition);
}

bool OutAtHome() {
  const game::CurrentPlay& play = game::Game().Play;
  // Counts as an out unless a play at home is flagged and the runner is not marked "N".
  return !play.Throw.PlayAtHomeFlag || play.RunnerSafe == std::string_view("N");
}

}  // namespace

void DescribeForceAtSecond() {
  const game::CurrentPlay& play = game::Game().Play;
  const bool middle = play.HitLocation == kUpTheMiddle;
  if (TwoOut()) {
    TellForceTo("second", "2nd", middle ? "throws to second" : "fires to second");
  } else {
    // Everything in this branch can say "for one", so it is kept to fewer than two out.
    TellForceTo("second", "2nd", middle ? "to second" : "fires to second");
    const bool middleInfielder = play.FielderPosition == 4 || play.FielderPosition == 6;
    // The two checks after this one ask for position 4 or 6, so they cannot overwrite the center
    // fielder's two lines.
    if (play.FielderPosition == 8) TellOutfieldThrow(game::FielderName(8), "2nd", 1);
    if (middleInfielder && middle) {
      if (store::RandomInt(2) == 1) game::ReplacePlayLine({narration::Phrase(166), " 2nd for one"});
      if (store::RandomInt(5000) == 1) {
        // The rare text has a form without the name, two times in ten, and one with it.
        if (store::RandomInt(10) <= 2) {
          game::ReplacePlayLine({"behind his back to 2nd for one"});
        } else {
          game::ReplacePlayLine({play.FielderNameText.View(), " behind his back to 2nd for one"});
        }
      }
    }
    // Checked last, so on a bunt it replaces whatever was drawn above.
    if (middleInfielder && play.Calls.BuntOn) game::ReplacePlayLine({narration::Phrase(165), " 2nd for one"});
  }
  // Marks the line that is current after all the rewriting, which for a center fielder's throw is
  // the added one.
  game::MarkPlayLine();
}

void DescribeRelayToThird() {
  game::CurrentPlay& play = game::Game().Play;
  // The outfield text is complete in itself, so the receiver's wordings are skipped.
  if (play.PlayFielderPosition == 7) {
    TellOutfieldThrow(game::FielderName(play.FielderPosition), "3rd", 2);
    return;
  }
  if (play.RelayPosition == 0) play.RelayPosition = 3;
  TellForceTo("third", "3rd", "fires to third");
}

void DescribeThrowToSecond() {
  const game::CurrentPlay& play = game::Game().Play;
  if (play.Throw.SkipThrowPhrases) return;
  // The second argument matters only with two out; before that, draw 6 reads "fires to second for
  // one".
  TellThrowBy("second", play.HitLocation == kUpTheMiddle ? "throws to second" : "fires to second");
}

void DescribeThrowToThird() {
  const game::CurrentPlay& play = game::Game().Play;
  // Tested before `SkipThrowPhrases`, so a left fielder's throw is told even when the phrases are
  // switched off.
  if (play.PlayFielderPosition == 7) {
    TellOutfieldThrow("he", "3rd", 2);
    return;
  }
  if (play.Throw.SkipThrowPhrases) return;
  TellThrowBy("third", "fires to third");
}

void DescribeThrowHome() {
  const game::CurrentPlay& play = game::Game().Play;
  const std::string_view c = game::FielderName(2);
  switch (store::RandomInt(10)) {
    case 1:
    case 3: game::ReplacePlayLine({"to the plate"}); break;
    case 2: game::ReplacePlayLine({"to ", c}); break;
    case 4: game::ReplacePlayLine({"throws to ", c}); break;
    case 5: game::ReplacePlayLine({"throws home"}); break;
    case 6: game::ReplacePlayLine({"fires home"}); break;
    case 7: game::ReplacePlayLine({"to ", c, " at home"}); break;
    default: game::ReplacePlayLine({narration::Phrase(165), " home"}); break;
  }
  // A catcher who fielded the ball needs no throw, so his step or tag replaces the text drawn
  // above.
  if (play.FielderPosition == 2) game::ReplacePlayLine({store::RandomInt(10) <= 3 ? "tags the plate" : "steps on the plate"});
  // Has to follow the last replacement, which would otherwise wipe out the added words.
  if (OutAtHome()) game::ExtendPlayLine({" for one"});
}

void DescribeFielderThrowHome() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  if (play.Throw.SkipThrowPhrases) return;
  store::Cursor().PlayerSlot = game::FielderSlot(play.FielderPosition);
  play.FielderNameText = game::FielderName(play.FielderPosition);
  const std::string_view n = play.FielderNameText.View();
  // Taken before any text is replaced, because the choice to drop the name rests on what the line
  // says now.
  const std::string_view current = game::PlayLineText(game::CurrentPlayLine());
  // The name is dropped when a pronoun is due and the line opens or closes with it. The empty test
  // is needed because every text starts with an empty string.
  const bool named = play.PronounNext == 1 && !n.empty() && (current.starts_with(n) || current.ends_with(n));
  const std::string_view t = named ? std::string_view() : n;
  const std::string_view gap = t.empty() ? "" : " ";
  const std::string_view c = game::FielderName(2);
  switch (store::RandomInt(10)) {
    case 1:
    case 5: game::ReplacePlayLine({t, gap, "throws home"}); break;
    case 2: game::ReplacePlayLine({t, gap, "to ", c}); break;
    case 3: game::ReplacePlayLine({t, gap, "to the plate"}); break;
    case 4: game::ReplacePlayLine({t, gap, "throws to ", c}); break;
    case 6: game::ReplacePlayLine({t, gap, "fires home"}); break;
    default:
      // Draws 7 to 10 follow the target base; a target other than 2, 3 or 4 leaves the line as it
      // was.
      switch (g.Step.ThrowTargetBase) {
        case 2: game::ReplacePlayLine({t, gap, "throws to 2nd"}); break;
        case 3: game::ReplacePlayLine({t, gap, "throws to 3rd"}); break;
        case 4: game::ReplacePlayLine({t, gap, "throws home"}); break;
        default: break;
      }
      break;
  }
  if (play.FielderPosition == 2) {
    game::ReplacePlayLine({t, gap, store::RandomInt(10) <= 3 ? "tags the plate" : "steps on the plate"});
  }
  if (OutAtHome()) game::ExtendPlayLine({" for one"});
}

}  // namespace zephra::engine
