/*
 * Answers the mouse on the game window: it finds the player under a label and pops up his card,
 * hides it again, lists the plays of a half-inning, and opens the roster screen from a lineup
 * header. MouseOverPlayer points the shared cursors at the player before it calls
 * DisplayMouseOverPicture, which reads him from there. Cards() remembers the last player and
 * half-inning, so repeated mouse events over the same label do not redo the work.
 * MouseOverElsewhere forgets the player, so that his card can open again.
 */
#include "gamescreen/card/mouse_overs.h"

#include <algorithm>
#include <string>

#include "game/game_view.h"
#include "game/parts/inning_ordinal.h"
#include "game/state.h"
#include "gamescreen/card/card_state.h"
#include "gamescreen/card/mouse_over_card.h"
#include "gamescreen/drawing_routines.h"
#include "gamescreen/field/drawing_state.h"
#include "gamescreen/screen_state.h"
#include "gamescreen/screen_table.h"
#include "gamescreen/statbox/stat_box_texts.h"
#include "gamescreen/drawing/screen_refresh.h"
#include "gamescreen/screen_services.h"
#include "gamescreen/substitutions/lineup_snapshot.h"
#include "gamescreen/substitutions/substitution_state.h"
#include "platform/dialogs.h"
#include "platform/text_helpers.h"
#include "store/state/cursors.h"
#include "store/league/teams/league_teams.h"
#include "store/basics/numbers.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"

namespace zephra::gamescreen {

namespace {

// Slot 0 means nobody is there. Anchor names the control the card is placed by, which need not be
// the one under the mouse.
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
      // The man on deck follows the batter, and after spot 9 comes spot 1. With side 1 at bat,
      // index 3 asks for him.
      if (onDeck) spot = spot >= 9 ? 1 : spot + 1;
      if (spot < 1 || spot > 10) return {};
      const int slot = c.BattingOrder(batting, spot);
      // Hovering over the batter also writes the game's CurrentBatter, even if no card is shown
      // afterwards.
      if (!onDeck) c.CurrentBatter = slot;
      return {batting, slot, Item("BatterLabel2", index)};
    }
    case CardAnchor::RunnerLabel:
      if (index < 1 || index > 3) return {};
      // An empty base yields slot 0, which the caller takes as nobody.
      return {batting, c.RunnerOnBase[index], Item("RunnerLabel2", index)};
    case CardAnchor::FielderLabel:
    case CardAnchor::FielderPicture:
      if (index < 1 || index > 9) return {};
      return {c.FieldingSide, c.Fielders(c.FieldingSide, index), Item("Dlab2", index)};
  }
  return {};
}

}  // namespace

void MouseOverPlayer(CardAnchor anchor, int index, bool playShowing) {
  if (playShowing) return;
  const Found found = PlayerUnder(anchor, index);
  if (found.Slot == 0) return;
  store::Cursors& cursor = store::Cursor();
  // Set before the repeat check, so the cursors point at the hovered player even when his card is
  // not drawn again.
  cursor.CurrentSide = found.Side;
  cursor.PlayerSlot = found.Slot;
  CardState& card = Cards();
  // Side and slot are compared together, since both sides use the same slot numbers.
  if (card.MouseOverSlot == found.Slot && card.MouseOverSide == found.Side) return;
  card.MouseOverSlot = found.Slot;
  card.MouseOverSide = found.Side;
  const bool fielder = anchor == CardAnchor::FielderLabel || anchor == CardAnchor::FielderPicture;
  card.SelectedFieldPosition = fielder ? index : 0;
  ScreenTable& t = GameScreen();
  const TwipsRect at = t.Get(found.Anchor).Rect;
  // The same width DisplayMouseOverPicture will use. With a window 10000 high the card is 3569
  // wide, so an anchor at 2000 and 400 wide puts the card's left at 415.5, centred under it.
  const double cardWidth = 0.83 * 0.43 * Screen().WindowHeight;
  card.CardLeft = at.Left + at.Width / 2 - cardWidth / 2;
  card.CardTop = anchor == CardAnchor::FielderPicture ? t.Get(Item("FielderImage", index)).Rect.Bottom() + 20
                                                      : at.Bottom();
  DisplayMouseOverPicture();
}

void MouseOverElsewhere(bool closesGameDay, bool parkPicture) {
  ScreenTable& t = GameScreen();
  // Over the park this box is hidden even while a pinned card keeps everything else as it is.
  if (parkPicture) t.SetVisible("BoxPicture", false);
  if (PinnedCardShowing()) return;
  t.SetVisible("CardPicture(0)", false);
  // MouseOverPlayer never gets as far as comparing slot 0, so the next player hovered over, the
  // same one included, opens a card.
  Cards().MouseOverSlot = 0;
  t.SetVisible("BoxPicture", false);
  if (closesGameDay || parkPicture) t.SetVisible("BatterDayPicture", false);
}

void MouseOverBallMarker() {
  const std::string_view description = game::TrimmedText(game::Game().Scoring.PlayDescription.View());
  GameScreen().SetToolTip("BallMarkerLabel", " " + std::string(description) + " ");
}

void BallMarkerClicked() {
  ScreenTable& t = GameScreen();
  t.SetVisible("BallMarkerShape", false);
  t.SetVisible("BallMarkerLabel", false);
  Drawing().BallMarkerCaption.clear();
}

bool BeforeFirstPlay() {
  const game::GameCounts& c = game::Game().Counts;
  // The run check catches a lead-off home run, after which inning, outs and bases look untouched.
  return c.Inning == 1 && c.Outs == 0 && c.BattingSide == 1 && c.RunnerOnBase[1] == 0 && c.RunnerOnBase[2] == 0 &&
         c.RunnerOnBase[3] == 0 && c.TeamRuns[1] == 0;
}

void MouseOverInningRuns(int label) {
  // Label 23 is side 2, column 3. Labels below 10 give side 0 and have no plays to list; they hold
  // the inning numbers read below.
  const int side = label / 10;
  const int column = label % 10;
  if (side < 1) return;
  ScreenTable& t = GameScreen();
  CardState& card = Cards();
  // The inning comes from the column's caption and not from its position, so the columns need not
  // start at inning 1.
  const int inning = static_cast<int>(store::Val(t.Get(Item("ScoreboardInningRunsLabel", column)).Caption));
  if (card.InningSummaryInning == inning && card.InningSummarySide == side) return;
  const game::GameState& g = game::Game();
  constexpr int kShownPlays = 20;
  int found = 0;
  if (side <= 2 && inning >= 1) {
    const int team = store::Sides().SideTeam[side];
    t.SetCaption("BatterDayHeader", std::string(platform::Trimmed(store::Teams(team).City.Str().substr(0, 15))) + " " +
                                        std::string(game::InningOrdinal(inning).View()) + " Inning");
    // All lines are blanked first, or a shorter half-inning would keep the tail of a longer one.
    for (int n = 1; n <= kShownPlays; ++n) {
      t.SetCaption(Item("BatterDayLabel", n), "");
      t.SetVisible(Item("BatterDayLabel", n), false);
    }
    const ControlEntry& colours = t.Get(Item("TeamHeader", side));
    t.SetColors("BatterDayHeader", colours.Fore, colours.Back);
    const TwipsRect header = t.Get("BatterDayHeader").Rect;
    double bottom = header.Bottom();
    for (int i = 1; i <= g.Play.PitchLogCount; ++i) {
      const game::PitchLogEntry& entry = g.Play.PitchLog[i];
      if (entry.Inning != inning || entry.BattingSide != side) continue;
      // Counting goes on past the 20 lines, so found may exceed them; the loop that narrows the
      // lines limits it again.
      if (++found > kShownPlays) continue;
      const std::string line = Item("BatterDayLabel", found);
      t.SetRect(line, {header.Left, bottom, header.Width, header.Height});
      t.SetCaption(line, std::string(platform::Trimmed(entry.Description.Raw())));
      t.SetVisible(line, true);
      bottom += header.Height;
    }
    t.Resize("BatterDayPicture", t.Get("BatterDayPicture").Rect.Width, bottom + 200);
  }
  if (found == 0) {
    t.SetVisible("BatterDayPicture", false);
    // Forgotten, so that hovering here again searches the log anew once plays may have been added.
    card.InningSummaryInning = 0;
    card.InningSummarySide = 0;
    return;
  }
  const GameScreenState& st = Screen();
  const double width = 0.3 * st.WindowWidth;
  const TwipsRect park = t.Get("ParkImage").Rect;
  // By default the panel's right edge lies at half the park's width. For the two scoreboard
  // pictures it is centred on the picture instead: one at 6000 and 4000 wide puts a panel 3600
  // wide at 6200.
  double left = park.Width / 2 - width;
  const int board = store::Setup().ScoreboardChoice;
  if (board == 1 || board == 2) {
    const TwipsRect under = t.Get(board == 1 ? "SmallScorePicture" : "ScorePicture").Rect;
    left = under.Left + under.Width / 2 - width / 2;
  }
  t.SetRect("BatterDayPicture", {left, park.Top + 0.15 * st.WindowHeight, width, t.Get("BatterDayPicture").Rect.Height});
  t.SetColors("BatterDayPicture", kNoColor, store::Setup().GridBackColor);
  const TwipsRect header = t.Get("BatterDayHeader").Rect;
  // Header and lines keep a margin of 90 on either side, and their tops stay as stacked above.
  t.SetRect("BatterDayHeader", {90, header.Top, width - 180, header.Height});
  for (int n = 1; n <= std::min(found, kShownPlays); ++n) {
    const std::string line = Item("BatterDayLabel", n);
    t.SetRect(line, {90, t.Get(line).Rect.Top, width - 180, t.Get(line).Rect.Height});
  }
  t.SetVisible("BatterDayHeader", true);
  t.SetVisible("BatterDayPicture", true);
  t.Raise("BatterDayPicture");
  card.InningSummaryInning = inning;
  card.InningSummarySide = side;
}

void LineupHeaderClicked(int header, bool busy) {
  if (busy || BeforeFirstPlay() || header < 1 || header > 4) {
    game::CurrentGameView().Beep();
    return;
  }
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  // Headers 3 and 4 stand for sides 1 and 2 again.
  const int side = header > 2 ? header - 2 : header;
  // The team and the log count are stored before the checks below, so they stay changed even when
  // a message ends the call.
  store::Cursor().CurrentTeam = store::Sides().SideTeam[side];
  Substitutions().RosterVisitPitchLogCount = g.Play.PitchLogCount;
  if (side == c.BattingSide) {
    for (int base = 1; base <= 3; ++base) {
      const int runner = c.RunnerOnBase[base];
      if (runner != 0 && store::Sides().UsedInGame(side, runner) == 1) {
        platform::CurrentDialogs().ShowMessage("The Injured Runner Must Be Replaced!", "Injured Runner!");
        return;
      }
    }
  }
  const bool fieldingSideHere = g.LocalInternetSide == 0 || g.LocalInternetSide == c.FieldingSide;
  // The fielding side's own header is let through, since that is where the gap is filled. An
  // opponent's gap in an internet game does not hold up this side either.
  if (side != c.FieldingSide && fieldingSideHere) {
    for (int position = 1; position <= 9; ++position) {
      if (c.Fielders(c.FieldingSide, position) != 0) continue;
      platform::CurrentDialogs().ShowMessage("The team in the field is missing fielders!",
                                             "Missing A " + std::string(ScreenServiceTable().PositionName(position)) + "!");
      return;
    }
  }
  store::Cursor().CurrentSide = side;
  // The roster screen's cancel puts back the lineups as they are now.
  SaveLineupInfoSoWeCanCancelFromRoster();
  ScreenServiceTable().ShowBBROSTER();
  RefreshGameScreen();
  game::CurrentGameView().FocusPlayList();
}

}  // namespace zephra::gamescreen
