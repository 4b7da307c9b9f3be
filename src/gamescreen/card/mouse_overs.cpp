#include "gamescreen/card/mouse_overs.h"

#include <string>

#include "game/state.h"
#include "gamescreen/card/card_state.h"
#include "gamescreen/drawing_routines.h"
#include "gamescreen/screen_state.h"
#include "gamescreen/screen_table.h"
#include "store/cursors.h"

namespace zephra::gamescreen {

namespace {

struct Found {
  int Side = 0;
  int Slot = 0;
  std::string Anchor;
};

Found PlayerUnder(CardAnchor anchor, int index) {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  const int batting = c.BattingSide;
  switch (anchor) {
    case CardAnchor::BatterLabel: {
      int spot = c.BattingSpot[batting];
      const bool onDeck = index == batting + 2;
      if (onDeck) spot = spot >= 9 ? 1 : spot + 1;
      if (spot < 1 || spot > 10) return {};
      const int slot = c.BattingOrder(batting, spot);
      if (!onDeck) c.CurrentBatter = slot;
      return {batting, slot, Item("BatterLabel2", index)};
    }
    case CardAnchor::RunnerLabel:
      if (index < 1 || index > 3) return {};
      return {batting, c.RunnerOnBase[index], Item("RunnerLabel2", index)};
    case CardAnchor::FielderLabel:
    case CardAnchor::FielderPicture:
      if (index < 1 || index > 9) return {};
      return {c.FieldingSide, c.Fielders(c.FieldingSide, index), Item("Dlab2", index)};
  }
  return {};
}

bool Pinned() {
  ScreenTable& t = GameScreen();
  return t.Has("MouseOverLabelX") && t.Get("MouseOverLabelX").Visible;
}

}  // namespace

void MouseOverPlayer(CardAnchor anchor, int index, bool playShowing) {
  if (playShowing) return;
  const Found found = PlayerUnder(anchor, index);
  if (found.Slot == 0) return;
  store::Cursors& cursor = store::Cursor();
  cursor.CurrentSide = found.Side;
  cursor.PlayerSlot = found.Slot;
  CardState& card = Cards();
  if (card.MouseOverSlot == found.Slot && card.MouseOverSide == found.Side) return;
  card.MouseOverSlot = found.Slot;
  card.MouseOverSide = found.Side;
  const bool fielder = anchor == CardAnchor::FielderLabel || anchor == CardAnchor::FielderPicture;
  card.SelectedFieldPosition = fielder ? index : 0;
  ScreenTable& t = GameScreen();
  const TwipsRect at = t.Get(found.Anchor).Rect;
  const double cardWidth = 0.83 * 0.43 * Screen().WindowHeight;
  card.CardLeft = at.Left + at.Width / 2 - cardWidth / 2;
  card.CardTop = anchor == CardAnchor::FielderPicture ? t.Get(Item("FielderImage", index)).Rect.Bottom() + 20
                                                      : at.Bottom();
  DisplayMouseOverPicture();
}

void MouseOverElsewhere(bool closesGameDay, bool parkPicture) {
  ScreenTable& t = GameScreen();
  if (parkPicture) t.SetVisible("BoxPicture", false);
  if (Pinned()) return;
  t.SetVisible("CardPicture(0)", false);
  Cards().MouseOverSlot = 0;
  t.SetVisible("BoxPicture", false);
  if (closesGameDay || parkPicture) t.SetVisible("BatterDayPicture", false);
}

bool BeforeFirstPlay() {
  const game::GameCounts& c = game::Game().Counts;
  return c.Inning == 1 && c.Outs == 0 && c.BattingSide == 1 && c.RunnerOnBase[1] == 0 && c.RunnerOnBase[2] == 0 &&
         c.RunnerOnBase[3] == 0 && c.TeamRuns[1] == 0;
}

}  // namespace zephra::gamescreen
