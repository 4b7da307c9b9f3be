/*
 * Turns a button press, a key, or the quick and computer commands into the next step of the game.
 * A button reaches PickCall through CallButtonClicked and a digit key through PlayListKey, so both
 * pass the same checks on the list and the button. PickCall stores the chosen text in
 * `Turns.PlayCall` and then runs PlayCalled, which acts on that text. The functions share the play
 * list, where entry n belongs to button n. ComputerCall stores no text: it gives the side to the
 * computer manager and has the play box set again.
 */
#include "gamescreen/play_calling/call_picks.h"

#include <cctype>
#include <string>
#include <string_view>

#include "game/game_view.h"
#include "game/helpers/game_lines.h"
#include "game/helpers/play_list_focus.h"
#include "game/state.h"
#include "gamescreen/play_calling/alignments.h"
#include "gamescreen/play_calling/call_checks.h"
#include "gamescreen/play_calling/play_call_box.h"
#include "gamescreen/play_calling/play_called.h"
#include "gamescreen/screen_commands.h"
#include "gamescreen/screen_services.h"
#include "gamescreen/screen_table.h"
#include "platform/dialogs.h"
#include "platform/text_helpers.h"
#include "store/state/cursors.h"
#include "store/formulas/fatigue/side_fatigue_tables.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"

namespace zephra::gamescreen {

namespace {

void Beep() { game::CurrentGameView().Beep(); }

void Hide(std::initializer_list<const char*> names) {
  for (const char* name : names) GameScreen().SetVisible(name, false);
}

// CallButtonEnabled answers false for all eight buttons after this, so PickCall meets a second
// press with a beep. `Offered` keeps its values.
void DisableCalls() {
  ScreenTable& t = GameScreen();
  for (int n = 1; n <= 8; ++n) t.SetEnabled(Item("Command2", n), false);
  t.SetEnabled("CpuCommand", false);
  game::CurrentGameView().DisableCalls();
}

// A slot outside the roster, such as 0 for an empty base, gives an empty name instead of a bad
// index.
std::string LastName(int side, int slot) {
  if (slot < 1 || slot > store::kRosterSlots) return {};
  return std::string(game::TrimmedText(store::Sides().SidePlayers(side, slot).LastName.Raw()));
}

// A number as the text form that puts a blank before a positive one.
std::string Signed(int value) { return value >= 0 ? " " + std::to_string(value) : std::to_string(value); }

// A squeeze with a poor bunter or a slow runner is asked again; then the
// person picks its kind. False when no kind was picked.
bool SqueezeChosen() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const int batting = c.BattingSide;
  const int runner = c.RunnerOnBase[3];
  // The rating is held 100 too high: a stored 103 reads as 3. Without a valid batter it becomes
  // -100, which the test below counts as risky.
  const int b = c.CurrentBatter >= 1 && c.CurrentBatter <= store::kRosterSlots
                    ? store::Sides().SidePlayers(batting, c.CurrentBatter).BuntSac - 100
                    : -100;
  const int r = runner >= 1 && runner <= store::kRosterSlots ? store::Sides().SidePlayers(batting, runner).BaseRun : 0;
  // The better the bunter, the slower the runner may be. Bunt 3 passes with run 4 but not with run
  // 3; bunt 2 needs run 6; bunt 1 is risky with any runner.
  const bool risky = b <= 1 || r < 2 || (r < 4 && b <= 3) || (r < 6 && b <= 2);
  if (risky) {
    const std::string text = "Continue with risky play call?\r\n\r\n" + LastName(batting, c.CurrentBatter) +
                             " Bunt:" + Signed(b) + "\r\n" + LastName(batting, runner) + " Run:" + Signed(r) + "\r\n";
    if (!platform::CurrentDialogs().AskYesNo(text, "Continue with risky play call?")) return false;
  }
  // The choice window's answer is read back from this field, so it is cleared first; otherwise the
  // kind of an earlier squeeze would pass for a new pick.
  g.Play.Calls.Squeeze = game::SqueezeKind::None;
  ScreenServiceTable().ShowBBSqueezeChoice();
  return g.Play.Calls.Squeeze != game::SqueezeKind::None;
}

bool CallsRefused() {
  const game::GameState& g = game::Game();
  if (!g.GameOver && !PeersTurn()) return false;
  Beep();
  return true;
}

// The first pitch of the game: a computer starter on short rest may be
// refused, and the person then picks the pitcher on the roster screen.
bool ShortRestAccepted() {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  // True while side 1's first batting spot is still up in the first inning, with nobody out and no
  // run in.
  const bool firstBatter = c.Inning == 1 && c.BattingSide == 1 && c.Outs == 0 && c.BattingSpot[1] == 1 &&
                           c.InningRuns(1, game::LineScoreColumn(1)) == 0;
  if (PlayList().StartingPitcherAsked || !firstBatter) return true;
  // Set before the tests below, so the matter is closed after one look even when no question is
  // shown. MarkGameSetUp clears it for the next game.
  PlayList().StartingPitcherAsked = true;
  const bool computer1 = g.SideManagerType[1] == game::ManagerType::Computer;
  const bool computer2 = g.SideManagerType[2] == game::ManagerType::Computer;
  // The question needs exactly one computer manager; with two or none the starter stands.
  if (computer1 == computer2) return true;
  const int side = computer1 ? 1 : 2;
  const int pitcher = c.Fielders(side, 1);
  if (pitcher < 1 || pitcher > store::kRosterSlots || store::FatigueTables().EstimatedPitchCountFlag(side, pitcher) != 1) {
    return true;
  }
  const std::string question =
      "Allow " + LastName(side, pitcher) + " to pitch on short rest? Click NO to change the pitcher.";
  if (platform::CurrentDialogs().AskYesNo(question, "Allow computer starting pitcher selection?")) return true;
  // On "No" the side passes to the person and the pitcher is taken out of the game's records.
  // Fielding position 1 and his batting spot become 0, which is how an unfilled place is marked.
  g.SideManagerType[side] = game::ManagerType::Human;
  g.GameUnderWay = false;
  store::Cursor().CurrentSide = side;
  store::Cursor().CurrentTeam = store::Sides().SideTeam[side];
  g.PitchersUsedCount[side] = 0;
  c.Fielders(side, 1) = 0;
  g.Players.GameEntryCodes(side, pitcher) = 0;
  for (int spot = 1; spot <= game::kLineupSpots; ++spot) {
    if (c.BattingOrder(side, spot) != pitcher) continue;
    c.BattingOrder(side, spot) = 0;
    // The lineup can run past the ninth spot, but the player count is cleared for spots 1 to 9
    // alone.
    if (spot <= 9) g.Lineup.SpotPlayerCount(side, spot) = 0;
    c.BattingOrderPosition(side, spot) = 0;
  }
  ScreenServiceTable().ShowBBROSTER();
  return false;
}

}  // namespace

void PickCall(int entry) {
  Hide({"CardPicture(1)", "BoxScorePicture", "PregameFrame"});
  if (CallsRefused()) return;
  const std::vector<std::string>& items = PlayList().Items;
  // An entry can be listed while its button is disabled. With the bases empty the offence's list
  // still holds "5 Steal", so key 5 finds entry 5 and is stopped here.
  if (entry < 1 || entry > static_cast<int>(items.size()) || !CallButtonEnabled(entry)) {
    Beep();
    return;
  }
  if (!BatterSelected() || !NoInjuredRunner() || !NoInjuredRunnerNamed() || !PitcherWarningPassed()) return;
  if (!FieldFilled() || !DefensiveLineupComplete()) return;
  game::GameState& g = game::Game();
  // The text is taken out now because PlayCalled empties the list that `items` refers to.
  g.Turns.PlayCall = platform::RightTrimmed(items[entry - 1]);
  // A hit-and-run call sets its own flag without clearing the run-and-hit one, so both are cleared
  // here before either can be set.
  g.Play.Calls.HitAndRunOn = g.Play.Calls.RunAndHitOn = false;
  // A squeeze that is declined returns before DisableCalls, so the buttons stay live for another
  // pick.
  if (g.Turns.PlayCall == std::string_view("8 Squeeze") && !SqueezeChosen()) return;
  DisableCalls();
  PlayCalled();
}

void CallButtonClicked(int n) {
  game::GameState& g = game::Game();
  Hide({"BallMarkerShape", "BallMarkerLabel", "MilestoneBanner"});
  GameScreen().SetCaption("BallMarkerLabel", "");
  // This comes before the other checks because a "No" replaces the starter: the press is dropped
  // and the call must be made again with the new pitcher.
  if (!ShortRestAccepted()) return;
  Hide({"CardPicture(1)", "BoxScorePicture", "TickerPicture"});
  if (PeersTurn()) {
    Beep();
    return;
  }
  Hide({"BatterDayPicture"});
  if (!PitcherWarningPassed()) return;
  if (!PlayList().Items.empty()) {
    PickCall(n);
    game::FocusPlayList();
    return;
  }
  // With an empty list the button's number does not matter: the press means a plain swing or a
  // plain pitch, by the side whose call is awaited.
  g.Turns.PlayCall = std::string_view(g.Step.Calling == game::CallingSide::Offense ? "1 Hit" : "1 Pitch");
  PlayCalled();
}

void QuickPitchHit() {
  game::GameState& g = game::Game();
  if (PeersTurn()) {
    Beep();
    return;
  }
  Hide({"PregameFrame", "CardPicture(1)"});
  if (!NoInjuredRunner() || !NoInjuredFielder() || !BatterSelected() || !PitcherWarningPassed()) return;
  if (!FieldFilled() || !DefensiveLineupComplete()) return;
  PlayList().QuickCallMade = true;
  // "1 Hit" goes down PlayCalled's offence path, which sets no pitch strategy, so the normal pitch
  // has to be set here. Otherwise the strategy of an earlier call would stay in force.
  g.Play.Calls.Strategy = game::PitchStrategy::Normal;
  g.Turns.PlayCall = std::string_view("1 Hit");
  PlayCalled();
}

void ComputerCall() {
  game::GameState& g = game::Game();
  if (PeersTurn()) {
    Beep();
    return;
  }
  store::Setup().ComputerGameMode = 0;
  Hide({"CardPicture(1)", "BoxScorePicture", "PregameFrame"});
  DisableCalls();
  // The caption of the first button tells whose call it is: "&1 Pitch" gives the fielding side and
  // "&1 Hit" the batting side. Another caption leaves 0, and no manager is changed.
  int side = 0;
  if (DefenceBoxShown()) side = g.Counts.FieldingSide;
  if (OffenceBoxShown()) side = g.Counts.BattingSide;
  if (side < 1 || side > 2) return;
  PlayList().QuickCallMade = true;
  g.SideManagerType[side] = game::ManagerType::Computer;
  g.Step.ComputerCallOnce[side] = true;
  ScreenServiceTable().SetPlayBox();
}

ListKeyAction PlayListKey(char key) {
  game::GameState& g = game::Game();
  if (PeersTurn()) {
    Beep();
    return ListKeyAction::None;
  }
  Hide({"PregameFrame"});
  // Letters work in either case. The cast to unsigned char is needed because toupper is undefined
  // for negative values other than EOF.
  key = static_cast<char>(std::toupper(static_cast<unsigned char>(key)));
  switch (key) {
    case 'I':
      if (OffenceBoxShown()) {
        Beep();
      } else {
        InfieldLabelClicked();
      }
      break;
    case 'S':
      SitAllCommandChosen();
      break;
    case 'P':
      return ListKeyAction::ScoreSheet;
    case 'V':
      if (GameScreen().Get("VideoReplayCommand").Enabled) PlayVideoReplay();
      break;
    case 'R':
      DisplayReplayFrame();
      break;
    case 'G':
      return ListKeyAction::OpenPreferences;
    case 'B':
      return ListKeyAction::BoxScore;
    case 'C':
    case ' ':
      // In an internet game neither machine can hand its call to the computer with this key.
      if (g.IsInternetHost || g.IsInternetClient) {
        Beep();
      } else if (GameScreen().Get("CpuCommand").Enabled) {
        ComputerCall();
      }
      break;
    case 'Q':
      if (!BatterSelected() || !NoInjuredRunner() || !FieldFilled(true)) break;
      if (GameScreen().Get("QuickPitchHitCommand").Enabled) {
        g.Play.Calls.Strategy = game::PitchStrategy::Normal;
        g.Turns.PlayCall = std::string_view("1 Hit");
        PlayCalled();
      }
      break;
    default:
      // The first character of an entry is its key: '3' in the defence's box picks "3 Aggressive".
      // A key that begins no entry gives 0 and is ignored without a beep.
      if (const int entry = ListEntryForKey(key); entry != 0) PickCall(entry);
      break;
  }
  return ListKeyAction::None;
}

}  // namespace zephra::gamescreen
