#include "engine/hits/poor_play.h"
#include "engine/hits/single_steps.h"
#include "game/helpers/play_cue_marks.h"
#include "game/helpers/play_people.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "store/basics/random.h"
#include "store/state/sides.h"

namespace zephra::engine {

namespace {

// The odds of the two tests: a poor play, or failing that a weak one.
struct GradeOdds {
  int Missed;        // 1 in n that an infielder away from the ball missed it
  int NoDoublesOne;  // 1 in n for the fielder coming in on a sinking ball
  int CentreOne;     // 1 in n that the centre fielder is graded there too
};

constexpr GradeOdds kPoorPlay = {6, 3, 3};
constexpr GradeOdds kWeakPlay = {4, 2, 2};

bool Clumsy(int value) { return value <= store::RandomInt(10); }

bool MarkPlay(const GradeOdds& odds, int p, int v) {
  const game::CurrentPlay& play = game::Game().Play;
  const bool missed = game::OneIn(odds.Missed) && Clumsy(v) && p < 7 && p != play.HitLocation;
  bool mark = missed || play.HitPhraseFlag == 1 || play.CatchPhraseFlag == 1;
  if (!mark && play.NoDoublesPhraseFlag == 1 &&
      (game::OneIn(3) || play.Calls.Outfield != game::OutfieldAlignment::NoDoubles) && game::OneIn(odds.NoDoublesOne) &&
      (game::OneIn(odds.CentreOne) || p != 8) && Clumsy(v)) {
    mark = true;
  }
  if (play.FielderPosition == 3 && store::RandomInt(100) <= 40) mark = false;
  if (play.Calls.BuntOn && p < 3 && game::OneIn(4) && Clumsy(v)) mark = true;
  return mark;
}

void ChargePoorPlay(int p, int slot) {
  RecordPoorPlay(p, slot);
  if (!(game::OneIn(3) && Clumsy(game::FieldingValue(p)))) return;
  const int r = store::RandomInt(10);
  const std::string_view verdict =
      r <= 3 ? " couldn't make the play" : r <= 6 ? " should have made the play" : " failed to make the play";
  game::AddPlayLine({game::FielderName(p), verdict});
}

void LowerGreatPlays(int p, int slot) {
  if (game::Game().PlayoffGame) return;
  for (int set = 2; set <= 3; ++set) {
    std::uint8_t& great = store::Sides().SidePlayers(game::Game().Counts.FieldingSide, slot).Fielding(p, set).Great;
    if (great > 0) --great;
  }
}

}  // namespace

void GradeFielderOnSingle() {
  const game::GameState& g = game::Game();
  if (game::OneIn(10) && g.Outcome.SinglesWidth > 200 + 200 * store::NextRandom()) return;
  const int p = g.Play.PlayFielderPosition;
  const int v = game::FieldingValue(p);
  const int slot = game::FielderSlot(p);
  bool poor = MarkPlay(kPoorPlay, p, v);
  if (poor && (slot == 0 || !InFieldingBattingOrder(slot))) poor = false;
  if (poor && p > 0 && p < 10) {
    ChargePoorPlay(p, slot);
    return;
  }
  if (poor) return;
  if (MarkPlay(kWeakPlay, p, v) && p > 0 && p < 10 && slot != 0) LowerGreatPlays(p, slot);
}

}  // namespace zephra::engine
