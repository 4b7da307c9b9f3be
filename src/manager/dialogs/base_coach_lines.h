#pragma once

#include <filesystem>
#include <optional>
#include <string>

// What the base coach's window shows of the pending runner question: the
// question with the deciding club, the play, the runner and the fielder,
// the manager, the double-play chance, the clock and the pictures.
namespace zephra::manager::dialogs {

struct BaseCoachLines {
  int DecidingSide = 0;
  std::string Question;  // "<city>: <question>"
  std::string Hit;       // the play's line and "."
  std::string Arm;       // the fielder, his arm and fielding percentage
  bool ArmShown = false;
  std::string Runner;
  bool RunnerShown = false;
  std::string Manager;
  bool ManagerShown = false;
};
// The pending question of the game state; a deciding side of 0 becomes the
// batting side.
BaseCoachLines BaseCoachQuestionLines();

struct DoublePlayLine {
  bool Shown = false;
  std::string Text;  // "DP% 45"
  std::string Tip;
};
// -99: no double play possible. `infieldChance`: the play is an infield
// chance. `outs`: the outs before the play.
DoublePlayLine DoublePlayText(double chance, bool infieldChance, int outs);

// The seconds the clock starts from for the league's clock rule (0 "None").
int ClockSeconds(int clockRule);
// ":25", ":09" ... ":01".
std::string ClockText(int seconds);

// The deciding club's manager photo and logo, when usable.
std::optional<std::filesystem::path> CoachPhoto(int side);
std::optional<std::filesystem::path> TeamLogo(int side);

}  // namespace zephra::manager::dialogs
