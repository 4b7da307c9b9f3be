/*
 * Words the results of a ball in play: the base hit, the single, the out count and a remark on the
 * pitcher. DescribeBaseHit adds a line and records where it stands, and DescribeSingle, called
 * after it, may reword that line while it is still the last. DescribeOutCount writes the count and
 * then lets two further steps overwrite it, so the most specific wording wins. Flags on the play
 * keep a hit or an out from being told twice.
 */
#include <string_view>

#include "game/helpers/crowd_reactions.h"
#include "game/helpers/play_cue_marks.h"
#include "game/helpers/play_people.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "narration/ball_in_play/phrase_frame.h"
#include "narration/ball_in_play/play_marks.h"
#include "narration/phrase_builders.h"
#include "narration/phrases/phrase_draw.h"

namespace zephra::narration {

namespace {

using game::AddPlayLine;
using game::ReplacePlayLine;

constexpr Wording kOutWords[] = {{2, "away"}, {4, "down"}, {10, "out"}};
constexpr Wording kOffDay[] = {{2, " looks off today"},        {4, " isn't sharp today"},
                               {5, " not looking good today"}, {6, " not looking sharp today"},
                               {10, " doesn't look sharp today"}};

// The base-hit line of a draw of 20; false when it is the plain phrase that
// does not name the batter.
bool BaseHitLine(std::string_view name) {
  // Draws 16 to 20, one in four, give the plain phrase and the false result, after which
  // DescribeSingle leaves the line alone.
  const int d = Draw(20);
  if (d == 1 || d == 4 || d == 5) {
    AddPlayLine({"base hit for ", name});
  } else if (d == 2 || d == 6 || d == 7) {
    AddPlayLine({name, " with a base hit"});
  } else if (d == 3) {
    AddPlayLine({"that will be a base hit for ", name});
  } else if (d == 8) {
    AddPlayLine({name, " with a hit"});
  } else if (d == 9) {
    AddPlayLine({name, " has himself a hit"});
  } else if (d == 10) {
    AddPlayLine({"that's a hit for ", name});
  } else if (d <= 13) {
    AddPlayLine({Phrase(155), " ", name});
  } else if (d <= 15) {
    AddPlayLine({name, " ", Phrase(355)});
  } else {
    AddPlayLine({Phrase(69)});
    return false;
  }
  return true;
}

void SingleLine(std::string_view name) {
  switch (Draw(10)) {
    case 1: ReplacePlayLine({"single for ", name}); break;
    case 2: ReplacePlayLine({"it's a single for ", name}); break;
    case 3: ReplacePlayLine({name, " with a single"}); break;
    case 4: ReplacePlayLine({"and ", name, " is on with a single"}); break;
    case 5: ReplacePlayLine({"that's a single for ", name}); break;
    // Draws 6 to 10 all land here, so this wording makes up half the singles.
    default: ReplacePlayLine({"and ", name, " is aboard with a single"}); break;
  }
}

constexpr std::string_view kOutNumbers[] = {"one ", "two ", "three "};
constexpr std::string_view kOrdinalOuts[] = {"first out", "second out", "third out"};

bool CountedOut(int outs) { return outs >= 1 && outs <= 3; }

// The plain out-count line: the count's phrase, or its number and a word.
void OutCountLine(int outs) {
  const bool counted = CountedOut(outs);
  if (counted) {
    // The count picks the phrase: one out gives 303, three give 305.
    AddPlayLine({Phrase(302 + outs)});
    const std::size_t k = static_cast<std::size_t>(outs - 1);
    // An ordinal becomes a count: with two outs, "second out" turns into "two out".
    if (CurrentLineTrimmed() == kOrdinalOuts[k]) ReplacePlayLine({kOutNumbers[k], "out"});
  } else {
    // A count outside 1 to 3 has no words, but a line is still opened so that the later
    // replacements have one of their own to write on.
    game::OpenPlayLine();
  }
  if (Draw(10) <= 8) {
    const std::string_view word = Pick(kOutWords, Draw(10));
    if (counted) ReplacePlayLine({kOutNumbers[static_cast<std::size_t>(outs - 1)], word});
  }
}

// The batter named in the out line, one time in five.
void NameTheRetiredBatter() {
  const game::GameState& g = game::Game();
  const bool chosen = Draw(5) == 1;
  // The line before the count, looked at so that "retired" is not said twice running.
  const std::string_view before = game::TrimmedText(game::PlayLineText(g.Play.PlayLineCount - 1));
  const bool plain = g.Counts.BaseSituation == game::BaseState::Empty || g.Play.Result == game::ResultCode::PopOut;
  if (!chosen || before.ends_with("retired") || !plain) return;
  const std::string_view name = BatterNameForm(2);
  const int d = Draw(10);
  if (d <= 2) {
    ReplacePlayLine({"and ", name, " is retired"});
  } else if (d == 3) {
    ReplacePlayLine({"to retire ", name});
  } else {
    ReplacePlayLine({"and ", name, " is out"});
  }
}

void ThirdOutLine() {
  const game::GameCounts& c = game::Game().Counts;
  if (Draw(3) != 1 || c.Outs != 3) return;
  const int d = Draw(10);
  if (d == 1) {
    ReplacePlayLine({"to end the inning"});
  } else if (d == 2) {
    ReplacePlayLine({"to retire the side"});
  } else {
    ReplacePlayLine({Phrase(107)});
  }
  // From 4 to 6 runs must have scored in the inning before its end is called "finally".
  const int least = Draw(3) + 3;
  // An unexpected side falls back to 1, which keeps the runs lookup within the two teams.
  const int side = c.BattingSide >= 1 && c.BattingSide <= 2 ? c.BattingSide : 1;
  if (Draw(5) == 1 && c.InningRuns(side, game::LineScoreColumn(c.Inning)) >= least) {
    ReplacePlayLine({"to finally end the inning"});
  }
  // Comes last and overrides the wordings above once the scheduled innings are reached with the
  // score uneven, as in the 9th of 9 at 4 to 2.
  if (c.Inning >= c.ScheduledInnings && c.TeamRuns[1] != c.TeamRuns[2]) ReplacePlayLine({"to retire the side"});
}

}  // namespace

void DescribeBaseHit() {
  game::CurrentPlay& play = game::Game().Play;
  if (play.FallsInPhraseFlag == 1) return;
  PlayMarks().BaseHitLineFlag = BaseHitLine(BatterNameForm(3));
  play.FallsInPhraseFlag = 1;
  // The line number lets DescribeSingle see whether another line has been added since.
  if (PlayMarks().BaseHitLineFlag) play.BaseHitLine = play.PlayLineCount;
  // The batter named just before is not named again.
  const std::string_view batter = play.BatterNameText.View();
  if (Draw(2) == 1 && play.BatterPronounNext) ReplacePlayLine({Phrase(69)});
  if (StoredLineBegins(play.PlayLineCount - 2, batter)) ReplacePlayLine({Phrase(69)});
  if (StoredLineBegins(play.PlayLineCount - 1, batter)) ReplacePlayLine({Phrase(69)});
}

void DescribeSingle() {
  // The name is drawn before the test, so the draw is used even when no line is changed.
  const std::string_view name = BatterNameForm(5);
  const game::CurrentPlay& play = game::Game().Play;
  if (!PlayMarks().BaseHitLineFlag || play.BaseHitLine != play.PlayLineCount) return;
  if (Draw(3) == 1) SingleLine(name);
}

void DescribeOutCount() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  if (play.OutCallMerged || play.UnassistedFlag == 1) return;
  const std::string_view current = CurrentLineTrimmed();
  play.ScratchText = current;
  // The out has been told already, as in "and he is out!", so no count is added and OutCallMerged
  // stays as it was.
  if (current.ends_with("out") || current.ends_with("out!")) return;
  OutCountLine(g.Counts.Outs);
  NameTheRetiredBatter();
  ThirdOutLine();
  // Makes a second call in the same play return at once.
  play.OutCallMerged = true;
  if (ScreenShown()) game::SetCrowdReaction();
}

void DescribePitcherOffDay() { AddPlayLine({game::PitcherName(), Pick(kOffDay, Draw(10))}); }

}  // namespace zephra::narration
