/*
 * Passes the chosen hold, outfield and infield alignment to the current game view as captions.
 * Each show function returns at once when the game is played without a screen, so callers need not
 * check. Nothing here changes the alignment itself.
 */
#include "manager/lineups/alignment_display.h"

#include <array>
#include <string_view>

#include "game/game_view.h"
#include "game/state.h"
#include "store/state/state.h"

namespace zephra::manager {

namespace {

// A caption of two words kept on the stack: the show allocates nothing.
class Caption {
 public:
  Caption(std::string_view head, std::string_view word) {
    for (const std::string_view part : {head, word}) {
      for (const char ch : part) {
        // Characters beyond the 32nd are dropped, so a long word is cut short and never overruns
        // the buffer.
        if (size_ < chars_.size()) chars_[size_++] = ch;
      }
    }
  }
  // The view points into this object. The temporaries below live until the end of the call they
  // are passed to, so a receiver that keeps the text has to copy it.
  std::string_view View() const { return {chars_.data(), size_}; }

 private:
  std::array<char, 32> chars_{};
  std::size_t size_ = 0;
};

bool Shown() { return !game::Game().PlayWithoutScreen; }

}  // namespace

void ShowHoldMode(game::FirstBaseHold hold) {
  if (!Shown()) return;
  game::GameView& view = game::CurrentGameView();
  view.ShowFirstBaseHold(hold);
  const game::GameState& g = game::Game();
  const bool personPlays = g.SideManagerType[1] == game::ManagerType::Human || g.SideManagerType[2] == game::ManagerType::Human;
  if (personPlays) view.ShowHoldTip(hold == game::FirstBaseHold::Holding ? "Holding the runner" : "Playing behind the runner");
}

void ShowOutfieldWord(game::OutfieldAlignment outfield) {
  if (!Shown() || outfield == game::OutfieldAlignment::Normal) return;
  game::CurrentGameView().ShowExtraOutfieldCaption(Caption("Outfield: ", game::Text(outfield)).View());
}

void ShowInfieldWord(game::InfieldAlignment infield, bool changed) {
  if (!Shown()) return;
  game::GameView& view = game::CurrentGameView();
  const std::string_view word = game::Text(infield);
  // The short head goes only into the first caption; the second always has the long one.
  const std::string_view head = store::Setup().DiamondSize == 1 ? "IF: " : "Infield: ";
  view.ShowInfieldAlignment(Caption(head, word).View(), Caption("Infield: ", word).View(),
                            infield != game::InfieldAlignment::Normal);
  view.ShowOutfieldAlignment(false, false);
  // A redraw is requested only for a real change, and only at this zoom setting.
  if (changed && game::Game().ZoomTarget == std::string_view("N")) {
    view.DisplayBallpark();
    view.RefreshGameScreen();
  }
}

}  // namespace zephra::manager
