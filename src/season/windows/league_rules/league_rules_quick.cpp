/*
 * Applies rule presets, switches the teams' computer general managers, and shows and changes the
 * favorite and pause marks of the teams. A preset is applied to the shared league rules record,
 * saved, and then read back into the controls through the rule bindings. The two team lists draw
 * their marks from the same record. RulesTeamOrder turns a list row into a team, so FillTeamLists
 * has to run before a click on a row can be resolved, and both list widgets must exist before it
 * runs.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>

#include "narration/vocabulary/word_lists.h"
#include "platform/dialogs.h"
#include "platform/qt/controls/qt_frame_builder.h"
#include "platform/qt/qt_text.h"
#include "season/rules/quick_setup.h"
#include "season/rules/rules_bindings.h"
#include "season/rules/rules_team_lists.h"
#include "season/windows/league_rules/league_rules_lists.h"
#include "season/windows/league_rules/league_rules_window.h"
#include "store/league/open/league_opening.h"
#include "store/league/league_tables.h"

// The "Quick Setup" and "Quick Play" tabs, the computer general manager
// commands and the two team lists.
namespace zephra::season {

using platform::FrameBuilder;
using rules_lists::Fill;
using rules_lists::Numbered;

namespace {

// Presets are numbered from 1, so preset k has its name and its text at k - 1 in two arrays of the
// same order. An entry left out would be a null pointer, as the array size is fixed by
// kQuickSetupPresets.
constexpr const char* kPresetNames[kQuickSetupPresets] = {"As Played", "All Transactions", "Major Transactions",
                                                          "No Transactions", "Alternate Reality Mode"};

constexpr int kInfoMinimumWidth = 480;  // pixels: the description stays readable

// The last text also fills the frame behind the "?" button, so the alternate reality preset has to
// stay last.
constexpr const char* kPresetTexts[kQuickSetupPresets] = {
    "This mode can be used for seasons that include complete transactions. Rosters for each game will include the "
    "actual active players for that game, taking into account real life injuries, trades, signings, call-ups and "
    "demotions. Real life lineups and starting pitchers will be used.",
    "All real life transactions will be used including, when available, real life injuries, trades, signings, "
    "call-ups and demotions. The user or computer manager will set the lineups and starting pitchers for each game. "
    "Injuries that occur will last no more than three games.",
    "Only major transactions will be used. These include trades and signings, but not injuries, call-ups, or "
    "demotions. The user or computer manager will set the active roster, lineup, and starting pitcher for each game. "
    "Injuries can occur.",
    "All players who played on a team will be available at any time. The user or computer manager sets the active "
    "roster, lineup, and starting pitcher for each game. Injuries may occur.",
    "Alternate reality mode enables a new style of season replay which provides additional levels of strategic depth. "
    " In this mode, results are driven by hidden ratings, rather than by raw statistics. These ratings are based on "
    "actual statistics, but with some random variation. For example, a .300 hitter in real life will usually be rated "
    "to hit about .300, but will sometimes be better and sometimes worse. Ratings are generated each time a new season "
    "begins, so no two replays will ever be the same. This system encourages more realistic manager and general "
    "manager decisions. For example, if a real life .270 hitter hits only .240 in the first month of the season, the "
    "manager might consider moving him down in the batting order, or giving the backup more playing time. In other "
    "modes, the manager would know that the backup, who hit .260 in real life, is (all else equal) simply not as "
    "good. Ratings are generated for batting average, walks, strikeouts, home runs, doubles, triples, and "
    "durability; for both batters and pitchers.",
};

// The controls of the rules a preset sets, shown again after it.
constexpr std::string_view kPresetControls[] = {"INJURYCheck",
                                                "UseTransactionDatesCheck",
                                                "UseDailyCheck",
                                                "ComputerGMCheck",
                                                "AlternateRealityCheck",
                                                "RequireRestCheck",
                                                "OneGameInjuryCheck",
                                                "MaximumInjuryList",
                                                "DontUseAdditionalTransactionDatesCheck",
                                                "CatcherFatigueCheck"};

// Blank names get no row, so a row number may differ from the name's index in the array once a
// blank has been passed over.
QListWidget* MilestoneList(FrameBuilder& frame, const char* name, std::span<const std::string_view> names) {
  QListWidget* list = frame.MultiList(name, "Season Milestones", 6);
  for (std::string_view n : names) {
    if (!n.empty()) list->addItem(platform::ToQString(n));
  }
  return list;
}

}  // namespace

// The "?" beside the general rules shows the alternate-reality description
// in a frame centred over them; its "X" hides it again.
void BBRULESFORM::AddAlternateRealityInfo(QWidget* tab, FrameBuilder& rules) {
  // The frame is a child of the tab but belongs to no layout. It can therefore lie over the other
  // frames, and the click handler has to size and place it by hand.
  auto* info = new QGroupBox(QStringLiteral("Alternate Realiity"), tab);
  info->setObjectName("AlternateRealityFrame");
  // A child widget paints no background of its own by default, and the rules beneath would show
  // through the text.
  info->setAutoFillBackground(true);
  auto* layout = new QVBoxLayout(info);
  auto* hide = new QPushButton(QStringLiteral("X"), info);
  hide->setObjectName("AlternateRealityHideLabel");
  layout->addWidget(hide, 0, Qt::AlignRight);
  auto* text = new QLabel(platform::ToQString(kPresetTexts[kQuickSetupPresets - 1]), info);
  text->setObjectName("AlternateRealityText");
  text->setWordWrap(true);
  layout->addWidget(text);
  // Without an explicit hide, the frame would appear together with the tab, since child widgets
  // are shown with their parent.
  info->hide();
  QGroupBox* over = rules.Frame();
  QPushButton* show = rules.Button("AlternateRealityInfoLabel", "?");
  show->setMaximumWidth(show->sizeHint().height() * 2);
  // The frame is the context object of the connection, so the handler is dropped when the frame is
  // destroyed. Position and size are worked out at each click, because the tab may have been
  // resized since the last one.
  connect(show, &QPushButton::clicked, info, [info, over, tab] {
    // At least the minimum width, but never wider than the tab: a 300 pixel rules frame on a 1000
    // pixel tab gives 480, and on a 400 pixel tab 400.
    const int width = std::min(tab->width(), std::max(over->width(), kInfoMinimumWidth));
    // The width is fixed before the size is adjusted, because the height of the wrapped text
    // depends on it and the centring below uses that height.
    info->setFixedWidth(width);
    info->adjustSize();
    // Moving a child takes coordinates of its parent, so the centre of the rules frame is
    // converted to those of the tab.
    const QPoint centre = over->mapTo(tab, over->rect().center());
    // Keeps the frame inside the tab. With a tab of 1000, a width of 480 and a centre at 900, the
    // left edge would be 660 and is held at 520. The inner max keeps the upper bound from falling
    // below 0, which std::clamp doesn't allow.
    const int left = std::clamp(centre.x() - width / 2, 0, std::max(0, tab->width() - width));
    const int top = std::clamp(centre.y() - info->height() / 2, 0, std::max(0, tab->height() - info->height()));
    info->move(left, top);
    // Frames added to the tab after this one would otherwise be drawn on top of it.
    info->raise();
    info->show();
  });
  connect(hide, &QPushButton::clicked, info, &QWidget::hide);
}

QWidget* BBRULESFORM::BuildQuickSetupTab() {
  auto* tab = new QWidget();
  rules_lists::Page page(tab, 1);
  FrameBuilder setup(tab, "Quick League Setup Options");
  // The handler captures k by value, so each button keeps its own preset number, the same one
  // ApplyQuickSetup receives. The number also goes into the control names, as in
  // "QuickSetupCommand(1)".
  for (int k = 1; k <= kQuickSetupPresets; ++k) {
    const std::string index = "(" + std::to_string(k) + ")";
    QPushButton* button = setup.Button("QuickSetupCommand" + index, kPresetNames[k - 1]);
    QLabel* text = setup.Label("ModeLabel" + index, kPresetTexts[k - 1]);
    text->setWordWrap(true);
    connect(button, &QPushButton::clicked, this, [this, k] { QuickSetupCommand_Click(k); });
  }
  setup.Label("QuickSetupNote",
              "Click to select rules for a popular league setup.  Individual rules may be edited as desired.");
  page.Add(setup.Frame(), 0);
  page.Finish();
  return tab;
}

QWidget* BBRULESFORM::BuildQuickPlayTab() {
  auto* tab = new QWidget();
  rules_lists::Page page(tab, 4);
  FrameBuilder events(tab, "Now Playing Pause Settings");
  events.Label("QuickPlayNote", "Quick Play pauses apply when the LIVE tab on the Scheduled Games Screen is selected.");
  events.Check("PauseTriplePlayCheck", "Triple Play");
  events.Check("PauseEjectionCheck", "Ejection");
  events.Check("PauseInjuryCheck", "Injury");
  events.Check("PauseFightCheck", "Fight");
  events.Check("BlowoutSkipPauseCheck", "Skip Pauses In Blowouts");
  page.Add(events.Frame(), 0);

  FrameBuilder pitcher(tab, "Pitcher");
  pitcher.Check("PauseCGShutoutCheck", "CG Shutout");
  pitcher.Check("PauseNoHitterCheck", "No Hitter");
  // The dashes hold row 0 as the choice of no number, so row k stands for k; the other numbered
  // lists on this tab follow the same pattern.
  Fill(pitcher.List("PauseGamePitcherKList", "K"), Numbered("-----------------", 1, 19));
  MilestoneList(pitcher, "PitcherMilestoneList", narration::kPitcherMilestoneNames);
  page.Add(pitcher.Frame(), 1);

  FrameBuilder batter(tab, "Batter");
  Fill(batter.List("PauseGameHRList", "HR"), Numbered("-----------------", 1, 9));
  Fill(batter.List("PauseGameHitList", "Hits"), Numbered("-----------------", 1, 9));
  Fill(batter.List("PauseGameSbList", "SB"), Numbered("-----------------", 1, 9));
  Fill(batter.List("PauseHittingStreakList", "Hitting Streak Reaches"), Numbered("-----------------", 1, 99));
  batter.Check("PauseGrandSlamCheck", "Grand Slam");
  MilestoneList(batter, "BatterMilestoneList", narration::kBatterMilestoneNames);
  page.Add(batter.Frame(), 2);

  FrameBuilder innings(tab, "Inning Pauses");
  // Two choices come before the counted runs and "1 run" is written apart for its singular, so "n
  // runs" stands at row n + 1: "2 runs" at row 3, "9 runs" at row 10.
  std::vector<std::string> within = {"--------------------", "Tied", "1 run"};
  for (int n = 2; n <= 9; ++n) within.push_back(std::to_string(n) + " runs");
  const char* rows[] = {"5", "6", "7", "8", "9+"};
  // The number in the control name is the inning itself, from ScoreWithinList(5) to
  // ScoreWithinList(9), and the last of them is captioned "9+". The five lists share the same
  // items.
  for (int i = 0; i < 5; ++i) {
    Fill(innings.List("ScoreWithinList(" + std::to_string(5 + i) + ")", std::string("Inning ") + rows[i]), within);
  }
  Fill(innings.List("PauseNoHitterList", "Pause If No Hitter"), Numbered("----------------------", 1, 9));
  Fill(innings.List("GameOverScoreWithinList", "Game Over Score Within"), Numbered("-----------------", 1, 99));
  page.Add(innings.Frame(), 3);

  FrameBuilder teams(tab, "Pause Teams");
  // Kept in a member because FillTeamList fills it and TeamList_Click reads its rows.
  PauseTeamList = teams.MultiList("PauseTeamList", {}, 8);
  QPushButton* all = teams.Button("SelectAllTeamsPauseCommand", "Select All Teams");
  QPushButton* none = teams.Button("ClearPauseTeamSelectionCommand", "Clear Team Selection");
  // The first argument chooses the pause list over the favorite list, the second whether its teams
  // become marked or unmarked.
  connect(all, &QPushButton::clicked, this, [this] { SelectAllTeams_Click(true, true); });
  connect(none, &QPushButton::clicked, this, [this] { SelectAllTeams_Click(true, false); });
  page.Add(teams.Frame(), 0);
  page.Finish();
  return tab;
}

// Asks for confirmation only when the league has already started; declining leaves the rules and
// the controls as they were.
void BBRULESFORM::QuickSetupCommand_Click(int preset) {
  if (LeagueHasStarted() &&
      !platform::CurrentDialogs().AskYesNo("Your league has started play. Change league rules?",
                                           "Your league has started play. Change league rules?")) {
    return;
  }
  // The record has to change before the loop below, which takes the new control states from it.
  ApplyQuickSetup(store::League().LeagueRules, preset);
  store::SaveLeagueRules();
  // Only the controls of the preset's rules change: others keep what the
  // user has chosen and not yet saved.
  for (const RuleBinding& b : RuleBindings()) {
    // The names must cover the rules ApplyQuickSetup changes: one missing here would go on showing
    // its old value after the preset. Rainouts are refreshed for preset 1 alone, so with the other
    // presets an unsaved choice there stays.
    const bool set = std::ranges::find(kPresetControls, b.Control) != std::end(kPresetControls) ||
                     (preset == 1 && b.Control == "RainoutsCheck");
    if (!set) continue;
    // When no control has the name, the lookup gives null, both casts give null too, and the
    // binding is passed over.
    QWidget* control = findChild<QWidget*>(platform::ToQString(b.Control));
    // Only a stored 1 ticks the box; any other value clears it.
    if (auto* check = qobject_cast<QCheckBox*>(control)) check->setChecked(b.Field.Read() == 1);
    // A list's stored value is its row number, so the order of its items is part of the saved
    // data. A maximum injury length of 15 selects row 15, "15 Days", and 0 selects "No Limit".
    if (auto* list = qobject_cast<QComboBox*>(control)) list->setCurrentIndex(b.Field.Read());
  }
  platform::CurrentDialogs().ShowMessage("Rule changes complete!", "Rule changes complete!");
}

// Switching off needs nothing but the confirmation, whereas switching on also requires the
// Computer GM rule.
void BBRULESFORM::Command2_Click() {
  if (!platform::CurrentDialogs().AskYesNo("Turn OFF all team computer general managers?",
                                           "Turn OFF All Team Computer GMs?")) {
    return;
  }
  SetAllComputerGMs(false);
}

void BBRULESFORM::TurnOnAllComputerGMs_Click() {
  // Looks at the check box rather than the stored rule, so a tick that hasn't been saved yet is
  // enough.
  if (!ComputerGMCheck->isChecked()) {
    platform::CurrentDialogs().ShowMessage("Computer GM must be selected!", "Computer GM must be selected!");
    return;
  }
  if (!platform::CurrentDialogs().AskYesNo("Turn ON all teams computer general managers?",
                                           "Turn ON All Team Computer GMs?")) {
    return;
  }
  SetAllComputerGMs(true);
}

void BBRULESFORM::AboutGeneralManagerCommand_Click() {
  platform::CurrentDialogs().ShowMessage(
      "When selected, the computer general manager will activate and deactivate players throughout the season based "
      "on the team general manager settings. However, even when turned off the computer GM will "
      "deactivate\\activate players in order to comply with league roster rules.\r\n\r\nTurn on a teams general "
      "manager and set team roster composition settings via the roster screen manager menu. ",
      "Computer General Manager");
}

// Rebuilds one list from the record, with one row for each entry of RulesTeamOrder and in that
// order. It doesn't refresh the order itself, so a changed set of teams needs FillTeamLists.
void BBRULESFORM::FillTeamList(bool pause, bool withYears) {
  QListWidget* list = pause ? PauseTeamList : TeamList;
  store::LeagueRulesRecord& rules = store::League().LeagueRules;
  // Clearing and selecting rows would otherwise emit the list's signals, and a connected handler
  // could take the refill for the user's own choices.
  const QSignalBlocker block(list);
  list->clear();
  for (int team : RulesTeamOrder) {
    // Constructed with the list as parent, the item is in the list at once; selecting an item that
    // is in no list has no effect.
    auto* item = new QListWidgetItem(platform::ToQString(TeamRowText(team, withYears)), list);
    item->setSelected(TeamListFlag(rules, pause ? MarkedTeamList::Pause : MarkedTeamList::Favorite, team) != 0);
  }
}

void BBRULESFORM::FillTeamLists(bool withYears) {
  // Built once, ahead of both fills, so that the same row means the same team in either list.
  RulesTeamOrder = BuildRulesTeamOrder();
  FillTeamList(false, withYears);
  FillTeamList(true, withYears);
}

// Copies the state of one row into the record. With a RulesTeamOrder of 7, 3, 12, row 1 marks or
// unmarks team 3.
void BBRULESFORM::TeamList_Click(bool pause, int row) {
  QListWidget* list = pause ? PauseTeamList : TeamList;
  // A row of -1, Qt's value for no row, and rows past the end of the order are ignored.
  if (row < 0 || row >= static_cast<int>(RulesTeamOrder.size())) return;
  MarkTeam(store::League().LeagueRules, pause ? MarkedTeamList::Pause : MarkedTeamList::Favorite,
           RulesTeamOrder[static_cast<std::size_t>(row)], list->item(row)->isSelected());
}

// Changes the marks in the record first and then redraws the list from it, so the selection shown
// comes from the stored marks.
void BBRULESFORM::SelectAllTeams_Click(bool pause, bool marked) {
  MarkAllTeams(store::League().LeagueRules, pause ? MarkedTeamList::Pause : MarkedTeamList::Favorite, marked);
  FillTeamList(pause, false);
}

}  // namespace zephra::season
