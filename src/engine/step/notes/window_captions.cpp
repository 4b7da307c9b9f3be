#include "engine/game_view.h"
#include "engine/outcome/matchup_players.h"
#include "engine/state.h"
#include "engine/step/play_notes.h"
#include "store/setup/setup_state.h"

namespace zephra::engine {

namespace {

// A caption of two parts kept in place: the step allocates nothing.
FixedLine<24> Caption(std::string_view head, std::string_view word) {
  FixedLine<24> caption(head);
  caption += word;
  return caption;
}

// The small diamond has room for short captions only.
FixedLine<24> InfieldCaption(InfieldAlignment infield, bool small) {
  if (!small) return Caption("Infield: ", Text(infield));
  return infield == InfieldAlignment::Normal ? Caption("IF: ", Text(infield)) : Caption("", Text(infield));
}

FixedLine<24> OutfieldCaption(OutfieldAlignment outfield, bool small) {
  if (!small) return Caption("Outfield: ", Text(outfield));
  switch (outfield) {
    case OutfieldAlignment::Normal: return Caption("OF: ", "Norm");
    case OutfieldAlignment::NoDoubles: return Caption("OF: ", "ND");
    default: return Caption("OF: ", Text(outfield));
  }
}

}  // namespace

// The outfield alignment matters only late in the game: its button shows
// from the inning before the last scheduled one.
void CaptionAlignmentButtons() {
  const GameState& g = Game();
  const PitchCalls& k = g.Play.Calls;
  const bool small = store::Setup().DiamondSize == 1;
  GameView& view = CurrentGameView();
  view.ShowAlignmentCaptions(InfieldCaption(k.Infield, small).View(), OutfieldCaption(k.Outfield, small).View());
  const bool shifted = k.Outfield == OutfieldAlignment::In || k.Outfield == OutfieldAlignment::NoDoubles;
  view.ShowOutfieldAlignment(g.Counts.Inning >= g.Counts.ScheduledInnings - 1, !shifted);
}

void ShowPitcherBattingLabel() { CurrentGameView().ShowPitcherBatting(BatterFieldPosition() == 1); }

}  // namespace zephra::engine
