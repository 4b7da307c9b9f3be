/*
 * Opens the quick windows through plain functions and hooks three decision windows into the roster
 * screen's service table. Sides, positions and question texts come from shared state at the moment
 * of the call, so a caller sets them first. The questions' answers go back into such state too,
 * not through return values.
 */
#include "manager/windows/quick_windows.h"

#include "game/state.h"
#include "gamescreen/substitutions/substitution_state.h"
#include "manager/windows/double_switch_window.h"
#include "manager/windows/pitcher_spot_window.h"
#include "manager/windows/quick_bullpen_window.h"
#include "manager/windows/quick_fielder_window.h"
#include "manager/windows/quick_pinch_hitter_window.h"
#include "manager/windows/quick_pinch_runner_window.h"
#include "manager/windows/relief_question_window.h"
#include "store/state/cursors.h"
#include "teams/lineup_card/card_services.h"
#include "teams/lineup_card/card_state.h"
#include "teams/roster/roster_state.h"

namespace zephra::manager {

void ShowBBQuickPinchHitter() { BBQuickPinchHitter::Open(); }

void ShowBBQuickPinchRunner() { BBQuickPinchRunner::Open(); }

void ShowBBQUICKBULLPEN() { BBQUICKBULLPEN::Open(gamescreen::Substitutions().BullpenSide); }

void ShowBBQUICKFIELDER() {
  BBQUICKFIELDER::Replace(game::Game().Counts.FieldingSide, gamescreen::Substitutions().SelectedFieldPosition);
}

void ShowBBReliefPitcherQuestion() {
  gamescreen::SubstitutionState& s = gamescreen::Substitutions();
  s.ReliefConfirmed = BBReliefPitcherQuestion::Ask(s.ScratchText);
}

void InstallRosterDecisionWindows() {
  teams::CardServices& t = teams::CardServiceTable();
  // These entries capture nothing and look up the card each time they run, so installing them once
  // is enough.
  t.ShowBBReliefPitcherQuestion = [] {
    teams::CardState& card = teams::Card();
    card.ReliefQuestionAnswer = BBReliefPitcherQuestion::Ask(card.ReliefQuestionText) ? 1 : 0;
  };
  t.ShowBBDoubleSwitchQuickBox = [] {
    teams::CardState& card = teams::Card();
    const dialogs::SwitchChoice choice = BBDoubleSwitchQuickBox::Choose(
        card.ReliefQuestionSide, card.ReliefQuestionPitcher, card.DoubleSwitchPosition, false);
    // A spot of 0 means that none was chosen and is stored as kDoubleSwitchCancelled; a spot of 5
    // is stored as 5.
    card.DoubleSwitchSpotChoice = choice.Spot != 0 ? choice.Spot : teams::kDoubleSwitchCancelled;
  };
  t.ShowBbFindNewPitcherSpot = [] {
    teams::Card().PitcherSpotChoice =
        BbFindNewPitcherSpot::Choose(store::Cursor().CurrentSide, teams::RosterScreen().SelectedLineupRow);
  };
}

}  // namespace zephra::manager
