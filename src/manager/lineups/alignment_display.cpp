#include "manager/lineups/alignment_display.h"

#include <array>
#include <string_view>

#include "engine/game_view.h"
#include "engine/state.h"
#include "store/state.h"

namespace zephra::manager {

namespace {

// A caption of two words kept on the stack: the show allocates nothing.
class Caption {
 public:
  Caption(std::string_view head, std::string_view word) {
    for (const std::string_view part : {head, word}) {
      for (const char ch : part) {
        if (size_ < chars_.size()) chars_[size_++] = ch;
      }
    }
  }
  std::string_view View() const { return {chars_.data(), size_}; }

 private:
  std::array<char, 32> chars_{};
  std::size_t size_ = 0;
};

bool Shown() { return !engine::Game().PlayWithoutScreen; }

}  // namespace

void ShowHoldMode(engine::FirstBaseHold hold) {
  if (!Shown()) return;
  engine::GameView& view = engine::CurrentGameView();
  view.ShowFirstBaseHold(hold);
  const engine::GameState& g = engine::Game();
  const bool personPlays = g.SideManagerType[1] == engine::ManagerType::Human || g.SideManagerType[2] == engine::ManagerType::Human;
  if (personPlays) view.ShowHoldTip(hold == engine::FirstBaseHold::Holding ? "Holding the runner" : "Playing behind the runner");
}

void ShowOutfieldWord(engine::OutfieldAlignment outfield) {
  if (!Shown() || outfield == engine::OutfieldAlignment::Normal) return;
  engine::CurrentGameView().ShowExtraOutfieldCaption(Caption("Outfield: ", engine::Text(outfield)).View());
}

void ShowInfieldWord(engine::InfieldAlignment infield, bool changed) {
  if (!Shown()) return;
  engine::GameView& view = engine::CurrentGameView();
  const std::string_view word = engine::Text(infield);
  const std::string_view head = store::Setup().DiamondSize == 1 ? "IF: " : "Infield: ";
  view.ShowInfieldAlignment(Caption(head, word).View(), Caption("Infield: ", word).View(),
                            infield != engine::InfieldAlignment::Normal);
  view.ShowOutfieldAlignment(false, false);
  if (changed && engine::Game().ZoomTarget == std::string_view("N")) {
    view.DisplayBallpark();
    view.RefreshGameScreen();
  }
}

}  // namespace zephra::manager
