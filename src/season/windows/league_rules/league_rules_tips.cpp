/*
 * Pairs control names with help sentences in a fixed table and hands each sentence to the control
 * found under that name. Adding a tip means adding a row. The search covers the window's whole
 * tree of children, so the tabs must already stand inside the window when it runs.
 */
#include "season/windows/league_rules/league_rules_tips.h"

#include <QWidget>

namespace zephra::season::rules_lists {

namespace {

struct Tip {
  // Compared with the Qt object name letter for letter, odd spellings and capitals included. A
  // name changed on one side only loses its tip without any message.
  const char* Control;
  const char* Text;
};

constexpr Tip kTips[] = {
    {"MaxPickoffAttempList", " Unsuccessful attempts after the max result in a balk. "},
    {"MoundTripsList", " Mound Trips Allowed Per Game "},
    {"BullpenCheck", "Pitchers must warm up before entering the game to be effective"},
    {"GameEraList", "  Choose the statistical era that games will be played in. "},
    {"DeleteLastPlayCheck", "Allow the most recent play to be deleted and re-played."},
    {"TickerCheck", "Enable the out of town scoreboard."},
    {"CatcherFatigueCheck", "Catchers will fatigue after a number of consecutive games, indicated on the player form."},
    {"ExhbitiongamerosterRulesCheck", " Roster rules apply to exhibition games. "},
    {"ComputerGMCheck", "When unchecked, all roster changes must be made manually."},
    {"DontUseAdditionalTransactionDatesCheck", "Ignore call-up and send down transactions."},
    {"RequireRestCheck",
     "Players that need a rest will be penalized based on how many games they play while needing a game off."},
    {"UsageCarryOverCheck", " Available playoff usage adjusted by unused or overused regular season usage. "},
    {"SHOWSTEALCheck", "Show the chance of a successful steal."},
    {"SHOWCHANCECheck", "Show the chance of successfully advancing on base coach decisions."},
    {"ClockList", "If a decision is not made in time, the computer will choose."},
    {"BullpenAndPinchHitterScreensAnalysisCheck", "Show potential play results before each at bat."},
    {"HideRealStatsCheck", " Don't Display Real Stats "},
    {"OqsMinText", " Minimum OQS Salary/Value (rounded to nearest 10K) "},
    {"AllTimeRecordsCheck", "Apply league records to both the league folder and game folder."},
    {"LogoFileList", " Press ctrl key and begin typing name to quickly locate a file. "},
    {"ManualEntryDefaultStartGamesCheck", " If ME is allowed start games with ME checked. "},
};

}  // namespace

void SetRuleTips(QWidget* window) {
  for (const Tip& tip : kTips) {
    // A name without a matching control is passed over, so a row does no harm while its control is
    // absent from the window.
    if (QWidget* control = window->findChild<QWidget*>(tip.Control)) control->setToolTip(tip.Text);
  }
}

}  // namespace zephra::season::rules_lists
