/*
 * Answers clicks on the game window's menus and labels by checking whose turn it is or what kind
 * of game is on, then acting, or beeping or telling the user why not. The highlight functions
 * share one flag that lives as long as the program, so ForgetMenuHighlight has to be called for
 * every new play or saving stays blocked.
 */
#include "gamescreen/replay/game_tools.h"

#include <cstdint>

#include "game/game_view.h"
#include "game/state.h"
#include "gamescreen/card/card_state.h"
#include "gamescreen/substitutions/game_clicks.h"
#include "gamescreen/substitutions/substitution_guards.h"
#include "platform/dialogs.h"
#include "store/state/game_facts.h"
#include "store/setup/setup_file.h"
#include "store/setup/setup_state.h"

namespace zephra::gamescreen {

namespace {

void Beep() { game::CurrentGameView().Beep(); }

using platform::Tell;

bool InternetGame() {
  const game::GameState& g = game::Game();
  return g.IsInternetHost || g.IsInternetClient;
}

// The menu saved the play now shown.
bool& SavedByMenu() {
  static bool saved = false;
  return saved;
}

}  // namespace

// The engine clears `HighlightWorthy` once it saves, so the mark alone
// cannot tell a play already saved from the menu: the menu keeps its own
// until the next play.
void SaveHighlightFromMenu(void (*saveHighlight)()) {
  if (TurnLightRed()) return Beep();
  game::GameRecords& records = game::Game().Records;
  if (records.HighlightWorthy || SavedByMenu()) return Tell("This highlight has been saved!");
  // Marked before the call because the engine clears the mark when it saves; set afterwards, it
  // would stay on.
  records.HighlightWorthy = true;
  saveHighlight();
  // Set only once saveHighlight has returned, so an exception from it leaves the menu free to try
  // again.
  SavedByMenu() = true;
  Tell("Highlight saved!");
}

void ForgetMenuHighlight() { SavedByMenu() = false; }

void SwitchAnalysisDisplay() {
  std::uint8_t& kind = store::Setup().AnalysisDisplayType;
  // Swaps 0 and 1. A kind of 2 or more is kept, yet the setup file is still written.
  if (kind <= 1) kind = static_cast<std::uint8_t>(1 - kind);
  store::SaveSetupFile();
}

bool RulesMayOpen() {
  if (!InternetGame() && !TurnLightRed()) return true;
  Beep();
  return false;
}

bool InformationMayOpen() {
  if (!TurnLightRed()) return true;
  Beep();
  return false;
}

bool TeamLogsMayOpen() {
  if (!game::Game().IsInternetClient) return true;
  platform::CurrentDialogs().ShowMessage("Not available for remote player!", "");
  return false;
}

void TeamLogsClosed() { store::CurrentGameFacts().GameInProgress = true; }

void StatBoxNameClicked(int label) {
  const game::GameCounts& c = game::Game().Counts;
  // Even labels mean the batter, odd ones the pitcher, and the side follows from the same test.
  const bool batter = label % 2 == 0;
  const int side = batter ? c.BattingSide : c.FieldingSide;
  const int slot = batter ? c.CurrentBatter : c.CurrentPitcher;
  // Slot 0 means that nobody is in that place yet.
  if (slot <= 0) return;
  PlayerWindowRequest request;
  request.ViewPlayerKind = batter ? 'B' : 'P';
  OpenPlayerWindow(side, slot, request);
}

bool CardNameClicked() {
  if (TurnLightRed()) {
    Beep();
    return false;
  }
  const CardState& card = Cards();
  if (card.CardSide <= 0 || card.CardSlot <= 0) return false;
  PlayerWindowRequest request;
  // Any kind of card other than "PITCHER" opens the batter's view.
  request.ViewPlayerKind = card.CardKind == "PITCHER" ? 'P' : 'B';
  OpenPlayerWindow(card.CardSide, card.CardSlot, request);
  return true;
}

}  // namespace zephra::gamescreen
