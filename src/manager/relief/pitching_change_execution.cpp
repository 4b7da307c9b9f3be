#include "manager/relief/pitching_change_execution.h"

#include <string>

#include "game/game_view.h"
#include "game/helpers/matchup_players.h"
#include "game/parts/lines/play_lines.h"
#include "game/services.h"
#include "game/state.h"
#include "manager/game_decisions.h"
#include "manager/state.h"
#include "narration/play_display/play_by_play.h"
#include "narration/state.h"
#include "platform/dialogs.h"
#include "platform/text_helpers.h"
#include "store/state/state.h"

namespace zephra::manager {

namespace {

constexpr int kPitchingChangeEntryCode = 91;

// The computer changes pitchers without a screen, for a computer-run side
// the set-up does not reserve to the person, and for a person's side it
// manages when there is no internet game.
bool ComputerMayChange(const game::GameState& g, int side) {
  if (g.PlayWithoutScreen) return true;
  const store::SetupRecord& setup = store::Setup();
  if (setup.HumanSubsOnly == 1) return false;
  if (g.SideManagerType[side] == game::ManagerType::Computer) return true;
  return setup.ComputerManagesBothDefenses == 1 && g.LocalInternetSide == 0;
}

// The line shows once, as the line of a new player.
void ShowSubstitutionLine() {
  game::GameRecords& records = game::Game().Records;
  records.SubstitutionPending = true;
  narration::RefreshPlayByPlay();
  records.SubstitutionPending = false;
}

// "<first> <last> is now pitching for <city>", a blank line before it.
std::string Announce(int side, const store::PlayerRecord& p) {
  const store::TeamRecord& team = store::Teams(store::Sides().SideTeam[side]);
  using platform::RightTrimmedText;
  std::string text(RightTrimmedText(p.FirstName.Raw()));
  text.append(" ").append(RightTrimmedText(p.LastName.Raw())).append(" is now pitching for ").append(RightTrimmedText(team.City.Raw()));
  game::CurrentPlay& play = game::Game().Play;
  if (play.PlayLineCount + 2 <= game::kPlayLineCapacity) {
    ++play.PlayLineCount;
    play.PlayLines[play.PlayLineCount] = game::PlayLine();
    game::AddPlayLine({text});
    ShowSubstitutionLine();
  }
  return text;
}

// "making his 5th appearance of the season" for a man with four games.
void AnnounceAppearance(const store::PlayerRecord& p) {
  const int appearance = p.Pitching[2].G + 1;
  const auto& ordinals = narration::Names().OrdinalTexts;
  const std::string_view ordinal = appearance >= 1 && appearance <= 999 ? std::string_view(ordinals[appearance]) : "";
  const int before = game::Game().Play.PlayLineCount;
  game::AddPlayLine({"making his ", ordinal, " appearance of the season"});
  if (game::Game().Play.PlayLineCount > before) ShowSubstitutionLine();
}

}  // namespace

std::string TellNewPitcher(int side, int slot) {
  const game::GameState& g = game::Game();
  const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
  std::string text = Announce(side, p);
  if (!g.PlayoffGame && g.GameType != game::GameKind::Exhibition && g.PitchesThrown(side, slot) == 0) {
    AnnounceAppearance(p);
  }
  return text;
}

void CarryOutPitchingChange() {
  game::GameState& g = game::Game();
  const int side = g.Counts.FieldingSide;
  store::Cursors& cursor = store::Cursor();
  if (!ComputerMayChange(g, side)) {
    cursor.CurrentTeam = store::Sides().SideTeam[side];
    return;
  }
  const int outgoing = g.Counts.Fielders(side, 1);
  ReliefTables& relief = Relief();
  relief.ReliefChangeAccepted = true;
  cursor.CurrentSide = side;
  ChooseReliefPitcher();
  const int incoming = g.Counts.Fielders(side, 1);
  const bool made = relief.ReliefChangeAccepted && incoming != outgoing;
  // A new pitcher: the pitch-by-pitch choice is made again for him.
  if (made) g.Turns.PlayModeDecided = false;
  if (made && !g.PlayWithoutScreen) {
    g.Records.PendingEntryCode = kPitchingChangeEntryCode;
    if (!g.IsInternetClient) {
      // The runners' chances are of the new battery, whether or not a
      // window has drawn the change and moved the cursor to him already:
      // a steal of home reads the hand he throws with.
      g.Counts.CurrentPitcher = incoming;
      const char throws = game::Letter(store::Sides().SidePlayers(side, incoming).Throws);
      if (throws == 'L' || throws == 'R') g.Outcome.PitcherHand = throws == 'L' ? 1 : 2;
      game::Services().CalcStealChances();
      cursor.CurrentSide = side;
      const std::string text = TellNewPitcher(side, incoming);
      // "Message Box Notification Of Computer Lineup Changes."
      const bool notify = store::Setup().LineupChangeMessages == 1;
      if (notify && g.SideManagerType[g.Counts.BattingSide] == game::ManagerType::Human) {
        platform::CurrentDialogs().ShowMessage(text, "Pitching Change!");
      }
    }
    game::CurrentGameView().RefreshGameScreen();
  }
  cursor.CurrentSide = side;
}

}  // namespace zephra::manager
