/*
 * Turns clicks on the game window into the quick substitution windows, the player window or the
 * roster screen. A handler checks its row, base or position and its guards, puts the side and the
 * chosen player or position into the shared cursor and substitution state, opens the window
 * through a service table and redraws afterwards. The on-deck card, a right click on a fielder and
 * a lineup row all end in `ShowPlayer`. The roster entry also saves the lineup first, so that the
 * roster's changes can be cancelled.
 */
#include "gamescreen/substitutions/game_clicks.h"

#include <string>

#include "game/game_view.h"
#include "game/helpers/game_flags.h"
#include "game/state.h"
#include "gamescreen/lineups/lineup_panel_state.h"
#include "gamescreen/play_calling/play_call_box.h"
#include "gamescreen/plays/post_play_card.h"
#include "gamescreen/drawing/screen_arrangement.h"
#include "gamescreen/screen_services.h"
#include "gamescreen/screen_state.h"
#include "gamescreen/screen_table.h"
#include "gamescreen/substitutions/lineup_snapshot.h"
#include "gamescreen/substitutions/substitution_guards.h"
#include "gamescreen/substitutions/substitution_services.h"
#include "gamescreen/substitutions/substitution_state.h"
#include "platform/dialogs.h"
#include "store/state/cursors.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"

namespace zephra::gamescreen {

namespace {

void Beep() { game::CurrentGameView().Beep(); }

void Redraw() {
  game::GameView& view = game::CurrentGameView();
  view.DisplayBallpark();
  view.RefreshGameScreen();
}

void ActOn(int side) {
  // Side and team are set together, so that the windows do not read one side with the other's
  // team.
  store::Cursors& cursor = store::Cursor();
  cursor.CurrentSide = side;
  cursor.CurrentTeam = store::Sides().SideTeam[side];
}

bool HumanSubsOnly() { return store::Setup().HumanSubsOnly == 1; }

using game::Computer;

// The player window for `slot` of `side`, the stat set kept around it.
void ShowPlayer(int side, int slot, PlayerWindowRequest request) {
  ActOn(side);
  request.SelectedPlayerSlot = slot;
  Substitutions().PlayerWindow = request;
  // Set before the window opens, so it already stands when the game window becomes active again.
  Screen().SkipNextActivation = true;
  store::Cursors& cursor = store::Cursor();
  // The player window may switch the stat set; the value from before is put back once it returns.
  const int statSet = cursor.StatSet;
  SubstitutionServiceTable().ShowBBPLAYER();
  cursor.StatSet = statSet;
  PlayerWindowRequest& shown = Substitutions().PlayerWindow;
  // Only the page flags are dropped; the rest of the request, such as the selected slot, stays as
  // it was.
  shown.BattingPage = shown.PitchingPage = false;
  Redraw();
}

void ShowQuickPinchHitter() {
  ActOn(game::Game().Counts.BattingSide);
  SubstitutionServiceTable().ShowBBQuickPinchHitter();
  Redraw();
}

// The first position of the fielding side left empty, 0 when all are filled.
int EmptyPosition() {
  const game::GameCounts& c = game::Game().Counts;
  for (int position = 1; position <= 9; ++position) {
    // The lowest empty position wins: with 4 and 7 open the answer is 4, and the message names
    // only that one.
    if (c.Fielders(c.FieldingSide, position) == 0) return position;
  }
  return 0;
}

bool FieldersMissing(int side) {
  const game::GameState& g = game::Game();
  const int fielding = g.Counts.FieldingSide;
  // The fielding side's own roster normally opens in spite of a gap, since that is where the gap
  // is filled. With shortstop empty and side 2 in the field, side 1's roster is refused and side
  // 2's opens, unless side 2 is the computer's under `HumanSubsOnly`.
  const bool look = side != fielding || (side == 2 && Computer(fielding) && HumanSubsOnly());
  // A gap in a side managed on the other machine does not hold up this one.
  const bool remote = g.LocalInternetSide > 0 && g.LocalInternetSide != fielding;
  const int position = look && !remote ? EmptyPosition() : 0;
  if (position == 0) return false;
  const std::string title = std::string("Missing A ") + ScreenServiceTable().PositionName(position) + "!";
  platform::CurrentDialogs().ShowMessage("The team in the field is missing fielders!", title);
  return true;
}

bool InjuredRunnerLeft(int side) {
  const game::GameState& g = game::Game();
  // Outside an internet game either side is concerned; inside one, only the side with the call.
  const bool concerned = g.Turns.SideToCall == side || g.LocalInternetSide == 0;
  if (!concerned || (Computer(side) && !HumanSubsOnly())) return false;
  const game::GameCounts& c = g.Counts;
  for (int base = 1; base <= 3; ++base) {
    const int runner = c.RunnerOnBase[base];
    // `side` only settles who is asked. Runners belong to the batting side, so their record is
    // looked up there.
    if (runner >= 1 && runner <= store::kRosterSlots && store::Sides().UsedInGame(c.BattingSide, runner) == 1) {
      platform::CurrentDialogs().ShowMessage("The Injured Runner Must Be Replaced!", "Injured Runner!");
      return true;
    }
  }
  return false;
}

}  // namespace

void BatterLabelClick() {
  // The designated hitter's rule is asked only after the click itself has been allowed.
  if (!BatterClickAllowed(true) || !DesignatedHitterMayLeave()) return;
  ShowQuickPinchHitter();
}

void OnDeckLabelClick() {
  if (!BatterClickAllowed(false)) return;
  const game::GameCounts& c = game::Game().Counts;
  const int side = c.BattingSide;
  // The order wraps round: after spot 4 comes 5, after spot 9 comes 1.
  const int spot = c.BattingSpot[side] >= 9 ? 1 : c.BattingSpot[side] + 1;
  ShowPlayer(side, c.BattingOrder(side, spot), {});
}

void BatterImageClick() {
  if (!BatterClickAllowed(true)) return;
  ShowQuickPinchHitter();
}

void RunnerLabelClick(int base) {
  if (base < 1 || base > 3 || !RunnerClickAllowed()) return;
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  const int side = c.BattingSide;
  ActOn(side);
  c.CurrentRunnerBase = base;
  const int runner = c.RunnerOnBase[base];
  // The runner's batting spot is noted only while his `UsedInGame` is 0; otherwise, or with the
  // base empty, `PinchRunnerSpot` keeps its earlier value.
  if (runner >= 1 && runner <= store::kRosterSlots && store::Sides().UsedInGame(side, runner) == 0) {
    for (int spot = 1; spot <= 9; ++spot) {
      if (c.BattingOrder(side, spot) == runner) g.Lineup.PinchRunnerSpot = spot;
    }
  }
  ClosePostPlayCard();
  GameScreen().SetVisible("BoxPicture", false);
  SubstitutionServiceTable().ShowBBQuickPinchRunner();
  Redraw();
}

void FielderLeftClick(int position) {
  if (position < 1 || position > 9 || !FielderClickAllowed()) return;
  const game::GameCounts& c = game::Game().Counts;
  SubstitutionState& s = Substitutions();
  if (position == 1) {
    int side = c.FieldingSide;
    // With the offence's box up, the mound opens the batting side's bullpen when a person manages
    // the defence. Against a computer defence it opens the fielding side's under `HumanSubsOnly`,
    // and only beeps without it.
    if (OffenceBoxShown()) {
      side = c.BattingSide;
      if (Computer(c.FieldingSide)) {
        if (!HumanSubsOnly()) {
          Beep();
          return;
        }
        side = c.FieldingSide;
      }
    }
    s.BullpenSide = side;
    store::Cursor().CurrentSide = side;
    SubstitutionServiceTable().ShowBBQUICKBULLPEN();
  } else {
    s.SelectedFieldPosition = position;
    SubstitutionServiceTable().ShowBBQUICKFIELDER();
  }
  game::CurrentGameView().RefreshGameScreen();
}

void FielderRightClick(int position) {
  if (position < 1 || position > 9 || !FielderClickAllowed()) return;
  const game::GameCounts& c = game::Game().Counts;
  const int slot = c.Fielders(c.FieldingSide, position);
  // An empty position opens no window; the screen is still refreshed.
  if (slot != 0) {
    PlayerWindowRequest request;
    request.ViewPlayerKind = position == 1 ? 'P' : 'B';
    request.PitchingPage = position == 1;
    request.BattingPage = position != 1;
    ShowPlayer(c.FieldingSide, slot, request);
  }
  game::CurrentGameView().RefreshGameScreen();
}

bool FielderPictureOpensPhotosMenu() { return store::Setup().PlayerPhotoLabelsWithPhoto == 1; }

void FielderFrameClick() { FielderClickAllowed(); }

void TeamLineupLeftClick(int row) {
  if (row < 1 || row > 2 * kLineupRows) return;
  const int slot = LineupPanels().LabelSlot[row];
  if (TurnLightRed() || slot == 0) {
    Beep();
    return;
  }
  const int side = row <= kLineupRows ? 1 : 2;
  // Rows run on from side 1's panel into side 2's: row `kLineupRows` + 3 is row 3 of side 2.
  const int inPanel = row - kLineupRows * (side - 1);
  PlayerWindowRequest request;
  const LineupList list = LineupPanels().Mode[side];
  if (list == LineupList::Lineup || list == LineupList::NameOnly) {
    // In these two lists the first nine rows are the batting order and the last row is the
    // pitcher; rows between ask for neither page.
    request.BattingPage = inPanel <= 9;
    request.PitchingPage = inPanel == kLineupRows;
  } else {
    const game::GameCounts& c = game::Game().Counts;
    // The bench and bullpen lists force the pitching view only for the man now on the mound.
    request.PitchingForced = side == c.FieldingSide && slot == c.Fielders(side, 1);
  }
  ShowPlayer(side, slot, request);
}

void OpenPlayerWindow(int side, int slot, PlayerWindowRequest request) { ShowPlayer(side, slot, request); }

void RosterMenuClick(int side) {
  if (side < 1 || side > 2) return;
  if (TurnLightRed() || OpeningMoment()) {
    Beep();
    return;
  }
  // Must come before the save, which takes its side from the cursor.
  ActOn(side);
  SaveLineupInfoSoWeCanCancelFromRoster();
  // Kept apart from the snapshot, for the cancel to put the pitch log back. Both are renewed even
  // when a check below turns the visit away.
  Substitutions().RosterVisitPitchLogCount = game::Game().Play.PitchLogCount;
  // The checks run in order and stop at the first failure, so one message at most appears.
  if (FieldersMissing(side) || InjuredRunnerLeft(side)) return;
  ScreenServiceTable().ShowBBROSTER();
  ArrangeGameScreen();
  Redraw();
  game::CurrentGameView().FocusPlayList();
}

}  // namespace zephra::gamescreen
