/*
 * Builds the texts and finds the pictures for the base coach's question from the game state and
 * the league tables. One call assembles the question lines: it settles the deciding side first,
 * since the question and the manager's name depend on it, then fills the fielder's and the
 * runner's parts. Those two parts set their shown flags apart from their texts, so a line can be
 * shown and still be empty. The double-play, clock and picture functions work on their own.
 */
#include "manager/dialogs/base_coach_lines.h"

#include <cmath>

#include "game/state.h"
#include "gamescreen/photos/picture_lookup.h"
#include "manager/dialogs/dialog_facts.h"
#include "platform/text_helpers.h"
#include "store/formulas/side_fielding_tables.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/basics/numbers.h"
#include "store/setup/folders_state.h"
#include "store/state/sides.h"

namespace zephra::manager::dialogs {

namespace {

constexpr int kCatcher = 2;

std::string Trimmed(std::string_view raw) { return std::string(platform::TrimmedText(raw)); }

const store::TeamRecord& TeamOf(int side) { return store::Teams(store::Sides().SideTeam[side]); }

bool ChancePlay() {
  const game::ResultCode code = game::Game().Play.ChanceResult;
  return code == game::ResultCode::InfieldChance || code == game::ResultCode::OutfieldChance;
}

void FielderLine(BaseCoachLines& lines) {
  const game::GameState& g = game::Game();
  const int position = g.Play.FielderPosition;
  const int fielding = g.Counts.FieldingSide;
  lines.ArmShown = position == kCatcher || (position >= 7 && position <= 9);
  // With the real figures hidden, the line stays marked as shown but its text is empty.
  if (!lines.ArmShown || HideReal()) return;
  const int slot = g.Counts.Fielders(fielding, position);
  if (!ValidSlot(slot)) return;
  const store::PlayerRecord& p = Man(fielding, slot);
  const int arm = position == kCatcher ? p.CatcherArm : p.OutfieldArm;
  const double pct = store::FieldingTables().FieldingPctByPosition(fielding, slot)[position];
  lines.Arm = " " + FirstAndLast(fielding, slot) + " (" + std::to_string(arm) + ")  " +
              store::FormatNumber(pct, "#.000") + " ";
}

void RunnerLine(BaseCoachLines& lines) {
  const game::GameState& g = game::Game();
  const int batting = g.Counts.BattingSide;
  const int slot = g.Play.Advance.DecisionRunnerSlot;
  // Set before the slot is tested, so an invalid slot on any other play leaves the line shown but
  // empty.
  lines.RunnerShown = !ChancePlay();
  if (!ValidSlot(slot)) return;
  lines.Runner = " " + FirstAndLast(batting, slot);
  // On a play by the catcher the runner's rating is left out even when real figures may be seen.
  if (g.Play.FielderPosition == kCatcher) {
    lines.Runner += " ";
  } else if (!HideReal()) {
    lines.Runner += " (" + std::to_string(Man(batting, slot).BaseRun) + ") ";
  }
}

}  // namespace

BaseCoachLines BaseCoachQuestionLines() {
  game::GameState& g = game::Game();
  int& deciding = g.Play.Advance.DecidingSide;
  // `deciding` refers to the game state, so the default is stored there and not just used here.
  if (deciding < 1 || deciding > 2) deciding = g.Counts.BattingSide;
  BaseCoachLines lines;
  lines.DecidingSide = deciding;
  lines.Hit = Trimmed(g.Records.HitLabelText.View()) + ".";
  FielderLine(lines);
  RunnerLine(lines);
  lines.Question = City(deciding) + ": " + Trimmed(g.Play.Advance.BaseCoachQuestion.View());
  lines.Manager = " " + Trimmed(TeamOf(deciding).ManagerName.Raw()) + " ";
  // The two added blanks alone make a size of 2, so anything longer holds a name.
  lines.ManagerShown = lines.Manager.size() > 2;
  return lines;
}

DoublePlayLine DoublePlayText(double chance, bool infieldChance, int outs) {
  DoublePlayLine line;
  if (chance == -99) return line;
  // Rounded half up, so 44.5 reads 45. The text is filled in even with two outs; only the shown
  // flag changes.
  line.Text = "DP% " + std::to_string(static_cast<long>(std::floor(chance + 0.5)));
  line.Tip = infieldChance ? " Double Play Chance. " : " Double Play Chance If Not Throwing Home. ";
  line.Shown = outs < 2;
  return line;
}

// Rule 3 gives 15 seconds and rule 5 the longest clock, 25; any value outside 1 to 5 gives 0.
int ClockSeconds(int clockRule) { return clockRule >= 1 && clockRule <= 5 ? clockRule * 5 : 0; }

// Pads below ten only and has no minutes, which suits a clock that starts at 25 or less.
std::string ClockText(int seconds) { return std::string(seconds <= 9 ? ":0" : ":") + std::to_string(seconds); }

std::optional<std::filesystem::path> CoachPhoto(int side) {
  const int team = store::Sides().SideTeam[side];
  return gamescreen::FindPicture(store::Folders().PhotoFolder, store::Managers(team).ManagerPhoto.Raw(),
                                 gamescreen::PictureKind::PlayerPhoto);
}

std::optional<std::filesystem::path> TeamLogo(int side) {
  return gamescreen::FindPicture(store::Folders().LogoFolder, TeamOf(side).LogoFile.Raw(),
                                 gamescreen::PictureKind::Logo);
}

}  // namespace zephra::manager::dialogs
