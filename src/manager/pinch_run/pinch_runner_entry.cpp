/*
 * Carries out a pinch-running change: it may ask a person first, then updates the batting order,
 * the field, the entry codes and the base, and last tells the change. PutInPinchRunner returns
 * false for an invalid base or a refusal, in both cases before any lineup change. The telling is
 * skipped on an internet client, which only gets the new state.
 */
#include "manager/pinch_run/pinch_runner_entry.h"

#include <string>

#include "game/parts/fixed_line.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "manager/pinch_run/pinch_run.h"
#include "manager/state.h"
#include "manager/substitution_notes.h"
#include "narration/play_display/play_by_play.h"
#include "platform/dialogs.h"
#include "store/state/state.h"

namespace zephra::manager {

namespace {

// These codes share BattingOrderPosition with the field positions 1 to 9, so they must stay
// outside that range.
constexpr int kDesignatedHitter = 10;
constexpr int kPinchRunner = 12;

std::string_view BaseWord(int base) {
  constexpr std::string_view kWords[] = {"", "1st", "2nd", "3rd"};
  return base >= 1 && base <= 3 ? kWords[base] : "";
}

// The question comes up only when the computer manages this side against a human opponent, with a
// screen, and the runner has not been marked as used.
bool Asks(int side, int base) {
  const game::GameState& g = game::Game();
  const int runner = g.Counts.RunnerOnBase[base];
  return g.ZoomTarget == std::string_view("N") && store::Setup().PinchRunner == 1 &&
         g.SideManagerType[3 - side] == game::ManagerType::Human &&
         g.SideManagerType[side] == game::ManagerType::Computer && !g.PlayWithoutScreen && runner != 0 &&
         store::Sides().UsedInGame(side, runner) == 0;
}

}  // namespace

bool PutInPinchRunner(int side, int spot, int slot) {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  const int base = c.CurrentRunnerBase;
  if (base < 1 || base > 3) return false;
  const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
  const std::string_view where = BaseWord(base);
  // Set first so that a change nobody is asked about counts as accepted.
  Relief().ReliefChangeAccepted = true;
  if (Asks(side, base)) {
    std::string doing = "pinch run at ";
    doing.append(where);
    if (!PersonAllows(p, doing)) {
      Relief().ReliefChangeAccepted = false;
      return false;
    }
  }
  store::Sides().SidePlayers(side, slot).BattingExtra[3].G = 1;
  c.BattingOrder(side, spot) = slot;
  // Copied before the spot may be overwritten below, because the substitution code still depends
  // on the old position.
  const int position = c.BattingOrderPosition(side, spot);
  if (position == kDesignatedHitter) {
    c.Fielders(side, kDesignatedHitter) = slot;
  } else if (position >= 2 && position <= 9 && p.Fielding(position, 1).G > 2) {
    c.Fielders(side, position) = slot;
  } else {
    // Without more than two games at the position he gets only the runner's code, and the field
    // entry keeps the man he replaced.
    c.BattingOrderPosition(side, spot) = kPinchRunner;
  }
  const int count = ++g.Lineup.SpotPlayerCount(side, spot);
  // The count is raised first, so the second man in spot 3 gets 3 * 20 + 2 = 62.
  g.Players.GameEntryCodes(side, slot) = spot * 20 + count;
  g.Lineup.SubstituteCodes(side, slot) = std::string_view(position == kDesignatedHitter ? "PR-DH" : "PR");
  c.RunnerOnBase[base] = slot;
  if (g.IsInternetClient) return true;
  const std::string_view first = RightTrimmedText(p.FirstName.Raw());
  const std::string_view last = RightTrimmedText(p.LastName.Raw());
  game::AddPlayLine({first, " ", last, " is the new runner at ", where});
  // The flag is up only while the display refreshes, so later refreshes do not see a pending
  // substitution.
  g.Records.SubstitutionPending = true;
  narration::RefreshPlayByPlay();
  g.Records.SubstitutionPending = false;
  const int other = 3 - side;
  const bool computerSide = g.SideManagerType[side] == game::ManagerType::Computer;
  const bool bothOffences = store::Setup().ComputerManagesBothOffenses == 1 && g.LocalInternetSide == 0;
  if (g.SideManagerType[other] == game::ManagerType::Human && (computerSide || bothOffences) && !g.PlayWithoutScreen) {
    std::string text(first);
    text.append(" ").append(last).append(" is the new runner at ").append(where);
    platform::CurrentDialogs().ShowMessage(text, "New Runner!");
  }
  // Built in place: a computer game sends pinch runners without a screen.
  game::FixedLine<24> note("pinch runner at ");
  note += where;
  NoteSubstitution(side, slot, note.View());
  return true;
}

}  // namespace zephra::manager
