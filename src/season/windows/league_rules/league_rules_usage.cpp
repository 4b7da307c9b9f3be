/*
 * Builds the usage tab of the rules window and moves its values between the controls and the
 * league's rules record. Batting, pitching and starts each have a penalty table, with row 0 for
 * the regular season and row 1 for the playoffs. Choosing a usage level shows its stored penalty,
 * and choosing a penalty stores it for the level then selected. Edits reach the record in memory
 * at once, before Save is pressed. The filling_ flag keeps texts set by the program from being
 * stored as if typed.
 */
#include <QCheckBox>
#include <cctype>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "platform/dialogs.h"
#include "platform/qt/controls/qt_frame_builder.h"
#include "season/rules/rules_text_fields.h"
#include "season/rules/usage_penalties.h"
#include "season/windows/league_rules/league_rules_lists.h"
#include "season/windows/league_rules/league_rules_window.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"

// The "Usage" tab: rest rules, warnings, exemptions and the penalty tables.
namespace zephra::season {

using platform::FrameBuilder;
using rules_lists::Fill;

namespace {

struct PenaltyFrame {
  const char* caption;
  const char* usageList;
  const char* penaltyList;
  const char* wording;
  const char* clearName;
  const char* clearCaption;
};

// The position is the table number used by TableOf, UsageList and PenaltyList: 0 batting, 1
// pitching, 2 starts. Reordering the rows here would put a caption over another table's values.
constexpr PenaltyFrame kPenaltyFrames[3] = {
    {"Batting AB/PA*", "BatUsageList", "BatPenaltyList", "Reduce Hits And Walks By", "ClearABPACommand", "Clear AB/PA"},
    {"Pitching IP/BF*", "PitchingUsageList", "PitchingPenaltyList", "Increase Hits And Walks By", "ClearIPBFCommand",
     "Clear IP/BF"},
    {"Pitching Starts*", "PitchingGSUsageList", "PitchingGSPenaltyList", "Increase Hits And Walks By", "ClearGSCommand",
     "Clear GS"},
};

// The exemption boxes: name, caption, range, whole number.
struct Exemption {
  const char* name;
  const char* caption;
  double low, high;
  bool whole;
};
// The position is the box number. StoreExemption picks the field by it, BuildUsageTab takes 0 and
// 1 as batting and 2 and 3 as pitching, and Activate fills the boxes in the same order.
constexpr Exemption kExemptions[4] = {
    {"UsageExceptionAbText", "Min AB/ PA", 0, 999, true},
    {"UsageExceptionOPSText", "OPS Below*", 0, 1.999, false},
    {"UsageExceptionIpText", "Min IP/ BF", 0, 999, true},
    {"UsageExceptionWhipText", "WHIP Above*", 0, 99, false},
};

// Gives a reference into the live rules record, so writing through it changes the league's rules.
// Numbers other than 0 and 1 give the starts table.
store::UsagePenaltyTable& TableOf(int table) {
  store::LeagueRulesRecord& r = store::League().LeagueRules;
  return table == 0 ? r.BatUsagePenalties : table == 1 ? r.PitchUsagePenalties : r.StartUsagePenalties;
}

// Forms names such as BatUsageList(1), the spelling that the window's lock list looks up.
std::string Indexed(const char* name, int row) { return std::string(name) + "(" + std::to_string(row) + ")"; }

}  // namespace

QWidget* BBRULESFORM::BuildPenaltyFrames(int row) {
  auto* page = new QWidget();
  rules_lists::Page columns(page, 3);
  std::vector<std::string> usage;
  // The list index is one less than the percentage: index 0 reads "Over 1%", index 109 reads "Over
  // 110%".
  for (int p = 1; p <= 300; ++p) usage.push_back("Over " + std::to_string(p) + "% Of Real");
  for (int t = 0; t < 3; ++t) {
    const PenaltyFrame& f = kPenaltyFrames[t];
    FrameBuilder frame(page, f.caption);
    // Index 0 is "No Penalty" and index k stands for 5 * k percent, so index 3 reads 15%. The
    // index itself is what gets stored, so the order must not change.
    std::vector<std::string> penalties = {"No Penalty"};
    for (int k = 1; k <= kLastPenalty; ++k) penalties.push_back(std::string(f.wording) + " " + std::to_string(5 * k) + "%");
    UsageList[t][row] = frame.List(Indexed(f.usageList, row));
    Fill(UsageList[t][row], usage);
    PenaltyList[t][row] = frame.List(Indexed(f.penaltyList, row));
    Fill(PenaltyList[t][row], penalties);
    QPushButton* clear = frame.Button(Indexed(f.clearName, row), f.clearCaption);
    // Connected after both lists are filled, since the handler reads the pair. The usage list
    // answers to index changes by program or user, the penalty list only to a user's choice, so
    // showing a stored penalty does not store it again.
    connect(UsageList[t][row], &QComboBox::currentIndexChanged, this, [this, t, row] { UsageList_Click(t, row); });
    connect(PenaltyList[t][row], &QComboBox::activated, this, [this, t, row] { PenaltyList_Click(t, row); });
    connect(clear, &QPushButton::clicked, this, [this, t, row] { ClearPenaltyCommand_Click(t, row); });
    columns.Add(frame.Frame(), t);
  }
  columns.Finish();
  return page;
}

QWidget* BBRULESFORM::BuildUsageTab() {
  auto* tab = new QWidget();
  rules_lists::Page page(tab, 2);
  FrameBuilder rules(tab, "Usage Rules");
  rules.Check("RequireRestCheck", "Require realistic rest days for position players.");
  rules.Check("LeftRightCheck", "Apply usage rules to left/right batter splits.");
  rules.Check("UsageCarryOverCheck", "Carry over regular season usage to playoffs.");
  QPushButton* reset = rules.Button("Command1", "Delete Usage Rules");
  connect(reset, &QPushButton::clicked, this, [this] { Command1_Click(); });
  Fill(rules.List("AbPaList", "Batting Usage  Based On"), {"At Bats(AB)", "Plate Appearances(PA)"});
  Fill(rules.List("IpBFlist", "Pitching Usage Based On"), {"Innings(IP)", "Batters Faced(BF)"});
  UsageNoteLabel = rules.Label("UsageNoteLabel", "Note:");
  UsageNoteLabel->setWordWrap(true);
  page.Add(rules.Frame(), 0);

  FrameBuilder warnings(tab, "Display Usage Warnings");
  warnings.Check("WarningCatcherCheck", "Catching streak warnings.");
  warnings.Check("WarningRestCheck", "Required rest warnings.");
  warnings.Check("WarningExceededRealLifeCheck", "Player has exceeded real life usage.");
  warnings.Check("WarningHighCheck", "Player is on pace to exceed real life usage.");
  warnings.Check("UsageAlertCheck", "Alert before at bat when batter or pitcher is subject to usage penalties.");
  page.Add(warnings.Frame(), 1);

  FrameBuilder exemptions(tab, "Usage Exemptions");
  exemptions.Label("ExemptionHeading", "Players are exempt from usage penalties if:");
  // The batting limits stand in a frame of their own, the pitching limits in another.
  for (int group = 0; group < 2; ++group) {
    FrameBuilder kind(exemptions.Frame(), group == 0 ? "Batting" : "Pitching");
    for (int i = 2 * group; i < 2 * group + 2; ++i) {
      ExemptionText[i] = new QLineEdit(kind.Frame());
      ExemptionText[i]->setObjectName(kExemptions[i].name);
      kind.Add(new QLabel(kExemptions[i].caption, kind.Frame()));
      kind.Add(ExemptionText[i]);
      connect(ExemptionText[i], &QLineEdit::textChanged, this, [this, i] { StoreExemption(i); });
    }
    exemptions.Add(kind.Frame());
  }
  exemptions.Label("ExemptionNote", "*Applies only if total and left/right splits meet limit.");
  page.Add(exemptions.Frame(), 1);
  page.Finish();

  UsageTabs = new QTabWidget(tab);
  UsageTabs->setObjectName("UsageTabs");
  UsageTabs->addTab(BuildPenaltyFrames(0), "Regular Season");
  UsageTabs->addTab(BuildPenaltyFrames(1), "Playoffs");
  page.AddWide(UsageTabs);
  page.AddWide(new QLabel("*Different penalties may be set for each level of usage.", tab));
  return tab;
}

// Runs at each text change, so half-typed input arrives here too. A text that ExemptionFromText
// gives no value for leaves the stored limit as it was.
void BBRULESFORM::StoreExemption(int box) {
  if (filling_) return;
  const Exemption& e = kExemptions[box];
  const std::string text = ExemptionText[box]->text().toStdString();
  const std::optional<double> value = ExemptionFromText(text, e.low, e.high, e.whole);
  if (!value) return;
  store::LeagueRulesRecord& r = store::League().LeagueRules;
  switch (box) {
    case 0: r.UsageExceptionAB = static_cast<std::int16_t>(*value); break;
    case 1: r.UsageExceptionOPS = *value; break;
    case 2: r.UsageExceptionIP = static_cast<std::int16_t>(*value); break;
    default: r.UsageExceptionWHIP = *value; break;
  }
}

// Shows the penalty stored for the chosen level. Without a level there is nothing to look up, and
// a stored number past the end of the penalty list leaves the shown choice alone.
void BBRULESFORM::UsageList_Click(int table, int row) {
  const int level = UsageList[table][row]->currentIndex();
  if (level < 0) return;
  const int penalty = store::Penalty(TableOf(table), row, level);
  if (penalty < PenaltyList[table][row]->count()) PenaltyList[table][row]->setCurrentIndex(penalty);
}

// Stores the list index as the penalty of the selected level. With level index 109 and penalty
// index 2, use over 110% costs 10%.
void BBRULESFORM::PenaltyList_Click(int table, int row) {
  const int level = UsageList[table][row]->currentIndex();
  if (level < 0) return;
  SetUsagePenalty(TableOf(table), row, level, PenaltyList[table][row]->currentIndex());
}

// When the row has nothing to list, the usage choice is cleared, and PenaltyList_Click then stores
// nothing until a level is chosen.
void BBRULESFORM::ShowPenaltyPair(int table, int row, int emptyLevel) {
  const ShownPenalty shown = ShowPenaltyRow(TableOf(table), row, emptyLevel);
  if (!shown.Listed) {
    UsageList[table][row]->setCurrentIndex(-1);
    return;
  }
  // This change can also run UsageList_Click, which moves the penalty list. The penalty is set
  // after it so that the one picked here stands.
  UsageList[table][row]->setCurrentIndex(shown.Level);
  PenaltyList[table][row]->setCurrentIndex(shown.Penalty);
}

void BBRULESFORM::DisplayPenaltyLists() {
  for (int row = 0; row <= 1; ++row) {
    for (int table = 0; table < 3; ++table) ShowPenaltyPair(table, row, kEmptyRowLevel);
  }
}

void BBRULESFORM::ClearPenaltyCommand_Click(int table, int row) {
  ClearPenaltyRow(TableOf(table), row);
  for (int r = 0; r <= 1; ++r) ShowPenaltyPair(table, r, table == 2 ? 0 : kEmptyRowLevel);
  DisplayPenaltyLists();
}

void BBRULESFORM::Command1_Click() {
  constexpr const char* kQuestion = "Reset all usage rules?";
  if (!platform::Ask(kQuestion, kQuestion, platform::DialogIcon::Critical)) return;
  // Clearing a box that holds text fires textChanged. With the flag up StoreExemption ignores it,
  // and ClearUsageRules decides what the record holds.
  filling_ = true;
  for (QLineEdit* box : ExemptionText) box->clear();
  filling_ = false;
  ClearUsageRules(store::League().LeagueRules);
  DisplayPenaltyLists();
  platform::CurrentDialogs().ShowMessage("Usage Rules Reset!", "Usage Rules Reset!");
}

// Lists the league's teams whose usage factor is above 1, as in "BOS, DET", and hides the label
// when there are none. A factor of exactly 1 is no increase.
void BBRULESFORM::ShowUsageNote() {
  std::string teams;
  for (int team : store::kTeamNumbers) {
    if (store::Teams(team).InLeague != 1 || store::LeagueTeamTables().TeamUsageFactors[team] <= 1) continue;
    std::string code = store::Teams(team).Abbreviation.Str();
    for (char& c : code) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    teams += (teams.empty() ? "" : ", ") + code;
  }
  UsageNoteLabel->setVisible(!teams.empty());
  UsageNoteLabel->setText(QString::fromStdString(
      "The following teams receive increased usage due to shorter real life seasons: " + teams));
}

}  // namespace zephra::season
