/*
 * Turns a throw to first into play-by-play lines, a throw quality and the flags that later steps
 * read. DescribeThrowQuality names the receiver, opens an empty play line, draws the kind of throw
 * and passes on to the low, wide or high routine, which replaces that empty line and may add more.
 * Scoring.PlayFinished, read once as `wild`, splits each routine into a version where the receiver
 * handles the throw and one where it may cost the out. The text helpers and the cue marks work on
 * the current line, so a mark must follow the line it belongs to.
 */
#include <algorithm>
#include <array>
#include <string_view>

#include "engine/outs/throws/throw_errors.h"
#include "game/helpers/crowd_reactions.h"
#include "game/helpers/matchup_players.h"
#include "game/helpers/play_cue_marks.h"
#include "game/helpers/play_people.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "narration/phrases/phrase_draw.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

// Fielding position 3, the first baseman; it serves both as the chase position on a wild throw and
// as the bobble position.
constexpr int kWildThrowToFirst = 3;

bool FieldingSideIsHuman() {
  const game::GameState& g = game::Game();
  return g.Records.HumanSide == g.Counts.FieldingSide;
}

// The fielder who takes the throw at first, by his first name now and then
// when the announcer favours his side.
void NameReceiver() {
  game::CurrentPlay& play = game::Game().Play;
  // Later assignments win: the name starts as position 3, gives way to position 1 when
  // FielderCoversBase is set, and to position 4 when ThrowToCoverFlag is set, even if both flags
  // are on.
  play.FielderNameText = game::FielderName(3);
  if (FieldingSideIsHuman() && store::RandomInt(3) == 1) {
    const store::PlayerRecord* first = game::FielderAt(3);
    // The first name is used only when a record exists; otherwise the name set above stays.
    if (first != nullptr) play.FielderNameText = game::TrimmedText(first->FirstName.Raw());
  }
  if (play.FielderCoversBase) play.FielderNameText = game::FielderName(1);
  if (play.ThrowToCoverFlag) play.FielderNameText = game::FielderName(4);
}

std::string_view BlockingText() {
  static constexpr std::array<std::string_view, 5> kTexts = {
      " blocked it", " keeps it in front of him", " stops it with his body", " keeps it from getting by him",
      " knocks it down"};
  const int k = store::RandomInt(10);
  // The draw must be at least 1, or the index would fall below zero. Draws 1 to 4 pick the first
  // four texts and every draw from 5 up picks the last, so a 7 becomes index 4, " knocks it down".
  return kTexts[static_cast<std::size_t>(std::min(k, 5) - 1)];
}

// The receiver's good play on a wide throw; "but " only when it saved the out.
void AddGrabLine(std::string_view but, std::string_view n) {
  const int k = store::RandomInt(10);
  // The prefix `but` goes only into the first wording; the "nice grab" and "diving stop" lines
  // read the same whether or not the out was saved.
  if (k <= 2) {
    game::AddPlayLine({but, n, " comes up with it!"});
  } else if (k <= 4) {
    game::AddPlayLine({"nice grab by ", n, " to stop it"});
  } else {
    game::AddPlayLine({k == 5 ? "diving stop by " : "nice grab by ", n});
  }
}

// Marks whichever line is current, so it must run after the line that tells of the miss has been
// added.
void MarkWildThrow() { game::Game().Play.Cues.PlayChasePosition[game::CurrentPlayLine()] = kWildThrowToFirst; }

void SafeOnBadThrow() {
  game::ThrowPlay& t = game::Game().Play.Throw;
  t.SafeOnBadThrowFlag = true;
  t.ErrorBaseCount = 1;
}

void LowThrow(bool wild, std::string_view n) {
  game::CurrentPlay& play = game::Game().Play;
  const int k = store::RandomInt(10);
  if (k == 1) {
    // The wording replaces the empty line opened by DescribeThrowQuality instead of adding a
    // second one.
    game::ReplacePlayLine({"the throw is in the dirt"});
  } else if (k == 2) {
    game::ReplacePlayLine({"low throw"});
  } else {
    game::ReplacePlayLine({narration::Phrase(172)});
  }
  if (!wild) {
    // Set before the bobble below, which passes this position on.
    play.RelayPosition = play.ThrowToCoverFlag ? 4 : 3;
    game::AddPlayLine({"but ", n, " comes up with it"});
    if (store::RandomInt(3) == 1) {
      // Replaces the "comes up with it" line just added, so the play tells either of a clean
      // pickup or of a blocked ball, not both.
      game::ReplacePlayLine({n, BlockingText()});
      game::SetBobble(game::CurrentPlayLine(), play.RelayPosition);
    }
    if (FieldingSideIsHuman() && store::RandomInt(2) == 1) game::AddPlayLine({"nice play ", n, "!"});
    return;
  }
  const int how = store::RandomInt(10);
  if (how <= 2) {
    game::AddPlayLine({n, " scoops"});
    game::AddPlayLine({narration::Phrase(169)});
    MarkWildThrow();
  } else if (how <= 4) {
    game::AddPlayLine({n, BlockingText()});
    game::SetBobble(game::CurrentPlayLine(), kWildThrowToFirst);
    const std::string_view safe = store::RandomInt(10) <= 2 ? " is safe" : " will be safe";
    game::AddPlayLine({"but ", game::BatterName(), safe});
    // Sets the flag directly and leaves ErrorBaseCount as it was, unlike SafeOnBadThrow, which
    // also sets it to 1.
    play.Throw.SafeOnBadThrowFlag = true;
  } else {
    game::AddPlayLine({n, " ", narration::Phrase(384)});
    MarkWildThrow();
  }
}

void WideThrow(bool wild, std::string_view n) {
  const int k = store::RandomInt(10);
  game::ReplacePlayLine({k <= 3 ? "the throw is wide of first" : k == 4 ? "wide throw" : "bad throw"});
  if (!wild) {
    AddGrabLine("but ", n);
    const int foot = store::RandomInt(10);
    game::AddPlayLine({foot <= 2 ? "and he kept a toe on the bag"
                 : foot <= 4 ? "and he kept his foot on the bag"
                             : "and he kept a foot on the bag"});
    return;
  }
  // On the other draw the bad-throw line stands alone and no flag is set.
  if (store::RandomInt(2) != 1) return;
  AddGrabLine("", n);
  // The receiver stops the ball but comes off the bag, so the batter is safe through
  // SafeOnBadThrow and no chase position is marked.
  game::Game().Play.Throw.LeftBagFlag = true;
  const int off = store::RandomInt(10);
  game::AddPlayLine({off <= 2 ? "he had to leave the bag"
               : off == 3 ? "he can't hold the bag"
               : off == 4 ? "his foot came off the bag"
                          : "the throw pulled him off the bag"});
  SafeOnBadThrow();
}

void HighThrow(bool wild, std::string_view n) {
  game::ReplacePlayLine({narration::Phrase(171)});
  game::AddPlayLine({n, " ", narration::Phrase(64), ".."});
  if (!wild) {
    game::AddPlayLine({narration::Phrase(170)});
    return;
  }
  game::AddPlayLine({narration::Phrase(71)});
  // Swaps the wording of the line just added; the line number stays the same, so the mark below
  // still lands on it.
  if (store::RandomInt(2) == 1) game::ReplacePlayLine({narration::Phrase(65)});
  MarkWildThrow();
}

}  // namespace

void DescribeThrowQuality() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  game::ThrowPlay& t = play.Throw;
  // Leaves before anything is written, so Quality, the receiver's name and the play lines keep
  // their earlier values.
  if (t.SkipThrowTest || play.UnassistedFlag == 1) return;
  t.Quality = game::ThrowArrival::Normal;
  NameReceiver();
  t.ThrowDescribedFlag = true;
  // Every branch below must either replace this empty line or drop it again.
  game::AddPlayLine({""});
  const bool wild = g.Scoring.PlayFinished;
  const game::PlayerNameText n = play.FielderNameText.View();
  const int k = store::RandomInt(10);
  // A draw of 1 keeps the quality Normal; 2 to 5 is low, 6 and 7 wide, and anything above high.
  if (k == 1) {
    if (wild) {
      game::ReplacePlayLine({"and the throw pulled ", n.View(), " off the bag"});
      SafeOnBadThrow();
    } else {
      // An ordinary throw that was handled needs no words, so the count is lowered and the empty
      // line disappears.
      --play.PlayLineCount;
    }
  } else if (k <= 5) {
    t.Quality = game::ThrowArrival::Low;
    LowThrow(wild, n.View());
  } else if (k <= 7) {
    t.Quality = game::ThrowArrival::Wide;
    WideThrow(wild, n.View());
  } else {
    t.Quality = game::ThrowArrival::High;
    HighThrow(wild, n.View());
  }
  // A handled high throw gets no exclamation mark, nor does a normal one, whose line has just been
  // dropped.
  const bool goodPlay = !wild && (t.Quality == game::ThrowArrival::Low || t.Quality == game::ThrowArrival::Wide);
  if (goodPlay && FieldingSideIsHuman()) game::ExtendPlayLine({"!"});
  if (!wild) {
    g.Scoring.DoublePlayRecorded = false;
    return;
  }
  // Play lines count from 1. The grades of all lines so far are cleared, including those written
  // before this step.
  for (int line = 1; line <= play.PlayLineCount; ++line) play.Cues.PlayFieldingGrade[line] = 0;
  if (!g.PlayWithoutScreen) game::SetCrowdReactionByTeam();
}

}  // namespace zephra::engine
