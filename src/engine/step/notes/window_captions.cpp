#include "engine/step/play_notes.h"
#include "game/game_view.h"
#include "game/helpers/matchup_players.h"
#include "game/state.h"
#include "store/setup/setup_state.h"

namespace zephra::engine {

namespace {

// A caption of two parts kept in place: the step allocates nothing.
game::FixedLine<24> Caption(std::string_view head, std::string_view word) {
  game::FixedLine<24> caption(head);
  caption += word;
  return caption;
}

// The small diamond has room for short captions only.
game::FixedLine<24> InfieldCaption(game::InfieldAlignment infield, bool small) {
  if (!small) return Caption("Infield: ", Text(infield));
  return infield == game::InfieldAlignment::Normal ? Caption("IF: ", Text(infield)) : Caption("", Text(infield));
}

game::FixedLine<24> OutfieldCaption(game::OutfieldAlignment outfield, bool small) {
  if (!small) return Caption("Outfield: ", Text(outfield));
  switch (outfield) {
    case game::OutfieldAlignment::Normal: return Caption("OF: ", "Norm");
    case game::OutfieldAlignment::NoDoubles: return Caption("OF: ", "ND");
    default: return Caption("OF: ", Text(outfield));
  }
}

}  // namespace

// The outfield alignment matters only late in the game: its button shows
// from the inning before the last scheduled one.
void CaptionAlignmentButtons() {
  const game::GameState& g = game::Game();
  const game::PitchCalls& k = g.Play.Calls;
  const bool small = store::Setup().DiamondSize == 1;
  game::GameView& view = game::CurrentGameView();
  view.ShowAlignmentCaptions(InfieldCaption(k.Infield, small).View(), OutfieldCaption(k.Outfield, small).View());
  const bool shifted = k.Outfield == game::OutfieldAlignment::In || k.Outfield == game::OutfieldAlignment::NoDoubles;
  view.ShowOutfieldAlignment(g.Counts.Inning >= g.Counts.ScheduledInnings - 1, !shifted);
}

void ShowPitcherBattingLabel() { game::CurrentGameView().ShowPitcherBatting(game::BatterFieldPosition() == 1); }

}  // namespace zephra::engine
