/*
 * Lets the user set, team by team, who drafts and what the computer favours. Form_Activate fills
 * the team list, the selected row decides which team Team() returns, and ShowTeam copies that
 * team's stored values into the controls. Edits go the other way: sliders and the age list store
 * into the league tables and write the draft log at once, while the radio buttons and the menu go
 * through SetGeneralManagerKind and then show the team again. The showing_ flag keeps the first
 * direction from setting off the second.
 */
#include "teams/windows/draft/general_managers_window.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

#include "platform/dialogs.h"
#include "platform/qt/qt_modal.h"
#include "platform/qt/qt_text.h"
#include "store/league/draft_log_file.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "teams/draft/draft_order.h"
#include "teams/draft/general_managers.h"
#include "teams/windows/draft/draft_openers.h"
#include "teams/windows/roster_colors.h"

namespace zephra::teams {

namespace {

// The order follows the preference numbers, counted from 1: kPreferenceNames[2], "Hitting For
// Power", captions Preferences(team, 3).
constexpr const char* kPreferenceNames[] = {"Starting Pitching", "Relief Pitching", "Hitting For Power",
                                            "Hitting For Average", "Team Defense", "Team Speed"};

}  // namespace

BBDRAFTGENERALMANAGERS::BBDRAFTGENERALMANAGERS() {
  setObjectName("BBDRAFTGENERALMANAGERS");
  setWindowTitle("Zephra Baseball General Managers");
  auto* layout = new QVBoxLayout(this);
  auto* menuBar = new QMenuBar(this);
  QMenu* menu = menuBar->addMenu("&Tools");
  const auto entry = [&](const char* name, const char* caption, auto handler) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    connect(action, &QAction::triggered, this, handler);
  };
  entry("ALLCOMPUTERGM", "All Computer General Managers", [this] {
    // Changes the teams listed in teams_, not just the selected one; ShowTeam then brings the
    // radio buttons in line with the new kinds.
    for (int team : teams_) SetGeneralManagerKind(team, kComputerGeneralManager);
    ShowTeam();
  });
  entry("ALLHUMANGM", "All Human General Managers", [this] {
    for (int team : teams_) SetGeneralManagerKind(team, kHumanGeneralManager);
    ShowTeam();
  });
  entry("DEFAULTGENERALMANAGERS", "Default General Managers", [this] {
    DefaultGeneralManagers();
    ShowTeam();
  });
  layout->setMenuBar(menuBar);

  auto* body = new QHBoxLayout;
  teamList_ = new QListWidget(this);
  teamList_->setObjectName("TeamList");
  teamList_->setMinimumWidth(170);
  body->addWidget(teamList_);
  auto* right = new QVBoxLayout;
  teamLabel_ = new QLabel(this);
  teamLabel_->setObjectName("TeamLabel");
  // Without this the label would not paint the background colour that ShowTeam puts in its
  // palette.
  teamLabel_->setAutoFillBackground(true);
  teamLabel_->setAlignment(Qt::AlignCenter);
  teamLabel_->setFixedHeight(24);
  right->addWidget(teamLabel_);
  managerFrame_ = new QGroupBox("General Manager", this);
  auto* kinds = new QHBoxLayout(managerFrame_);
  for (int kind = 0; kind < 2; ++kind) {
    auto* option = new QRadioButton(kind == 0 ? "Human" : "Computer", managerFrame_);
    option->setObjectName(QString("GMOption(%1)").arg(kind + 1));
    kinds->addWidget(option);
    // Qt emits clicked for user actions but not for setChecked, so ShowTeam can set these buttons
    // without coming back here, and no showing_ test is needed. The kind passed on counts from 0,
    // the object name from 1.
    connect(option, &QRadioButton::clicked, this, [this, kind] { GMOption_Click(kind); });
    gmOption_[static_cast<std::size_t>(kind)] = option;
  }
  right->addWidget(managerFrame_);
  preferencesFrame_ = new QGroupBox("Preferences", this);
  auto* bars = new QGridLayout(preferencesFrame_);
  bars->addWidget(new QLabel("Normal", preferencesFrame_), 0, 1);
  bars->addWidget(new QLabel("High Priority", preferencesFrame_), 0, 2, Qt::AlignRight);
  for (int k = 1; k <= 6; ++k) {
    auto* bar = new QSlider(Qt::Horizontal, preferencesFrame_);
    bar->setObjectName(QString("Scroll(%1)").arg(k));
    bar->setRange(0, 10);
    bars->addWidget(new QLabel(kPreferenceNames[k - 1], preferencesFrame_), k, 0);
    bars->addWidget(bar, k, 1, 1, 2);
    connect(bar, &QSlider::valueChanged, this, [this, k](int value) {
      // valueChanged also fires when ShowTeam moves the slider. Without the showing_ test, merely
      // selecting a team would write the draft log for each slider that moved. Team() is asked at
      // the time of the change, so the value goes to the team selected then. The range of 0 to 10
      // fits the byte it is stored in.
      if (showing_ || Team() == 0) return;
      store::League().DraftPrefs.Preferences(Team(), k) = static_cast<std::uint8_t>(value);
      store::WriteDraftLog();
    });
    scroll_[static_cast<std::size_t>(k) - 1] = bar;
  }
  right->addWidget(preferencesFrame_);
  auto* age = new QHBoxLayout;
  age->addWidget(new QLabel("Draft Age", this));
  ageList_ = new QComboBox(this);
  ageList_->setObjectName("DraftAgeList");
  ageList_->addItems({"No Preference", "Lean Young", "Mostly Young!"});
  age->addWidget(ageList_);
  right->addLayout(age);
  connect(ageList_, &QComboBox::currentIndexChanged, this, [this](int index) {
    // As with the sliders, setting the index from code must store nothing. An index of -1 means
    // the combo box has no current entry, and cast to a byte it would be stored as 255.
    if (showing_ || Team() == 0 || index < 0) return;
    store::League().DraftPrefs.DraftAgePreference[Team()] = static_cast<std::uint8_t>(index);
    store::WriteDraftLog();
  });
  right->addStretch();
  auto* ok = new QPushButton("&Ok", this);
  ok->setObjectName("Command1");
  right->addWidget(ok, 0, Qt::AlignRight);
  connect(ok, &QPushButton::clicked, this, [this] { Command1_Click(); });
  body->addLayout(right);
  layout->addLayout(body);
  connect(teamList_, &QListWidget::currentRowChanged, this, [this] { ShowTeam(); });
}

void BBDRAFTGENERALMANAGERS::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Form_Activate();
}

// Returns 0 when no row is selected or the row lies outside teams_; callers take 0 as "no team"
// and do nothing.
int BBDRAFTGENERALMANAGERS::Team() const {
  const int row = teamList_->currentRow();
  return row >= 0 && row < static_cast<int>(teams_.size()) ? teams_[static_cast<std::size_t>(row)] : 0;
}

void BBDRAFTGENERALMANAGERS::Form_Activate() {
  PrepareGeneralManagers();
  // teams_ and the list must be filled from the same order, because Team() uses the list's row as
  // the index into teams_.
  teams_ = LeagueTeamOrder();
  showing_ = true;
  teamList_->clear();
  for (int team : teams_) teamList_->addItem(platform::ToQString(store::Teams(team).City.Str()));
  showing_ = false;
  // With no teams there is no row to select, so the window gives its message and hides before any
  // team is shown.
  if (teams_.empty()) {
    platform::Tell("No Teams In This League!");
    hide();
    return;
  }
  teamList_->setCurrentRow(0);
  ShowTeam();
}

void BBDRAFTGENERALMANAGERS::ShowTeam() {
  const int team = Team();
  if (team == 0) return;
  // Has to be set before the first slider or the age list changes, and cleared only after the
  // last, since their signals run inside setValue and setCurrentIndex.
  showing_ = true;
  const std::string city = store::Teams(team).City.Str();
  // Only a stored kind of 1 selects "Computer"; any other value shows as "Human".
  gmOption_[store::League().DraftLog.GMKind[team] == 1 ? 1 : 0]->setChecked(true);
  managerFrame_->setTitle(platform::ToQString(city + " General Manager"));
  preferencesFrame_->setTitle(platform::ToQString(city + " Preferences"));
  teamLabel_->setText(platform::ToQString(city));
  QPalette palette = teamLabel_->palette();
  palette.setColor(QPalette::WindowText, ColorFromBgr(store::Teams(team).HomeForeColor));
  palette.setColor(QPalette::Window, ColorFromBgr(store::Teams(team).HomeBackColor));
  teamLabel_->setPalette(palette);
  for (int k = 1; k <= 6; ++k) scroll_[static_cast<std::size_t>(k) - 1]->setValue(store::League().DraftPrefs.Preferences(team, k));
  // A stored value above 2 shows as the last entry: 7 becomes index 2, "Mostly Young!". The stored
  // 7 stays as it is until the user picks another entry, because showing_ is set here.
  ageList_->setCurrentIndex(std::min<int>(store::League().DraftPrefs.DraftAgePreference[team], 2));
  showing_ = false;
}

void BBDRAFTGENERALMANAGERS::GMOption_Click(int kind) {
  if (Team() == 0) return;
  SetGeneralManagerKind(Team(), kind);
  ShowTeam();
}

void BBDRAFTGENERALMANAGERS::Command1_Click() {
  // Writes the log even if nothing was changed. Slider and age changes were already written as
  // they were made, so closing the window without Ok does not undo them.
  store::WriteDraftLog();
  hide();
}

void OpenBBDRAFTGENERALMANAGERS() {
  static BBDRAFTGENERALMANAGERS* window = nullptr;
  if (window == nullptr) window = new BBDRAFTGENERALMANAGERS();
  platform::RunModal(window);
}

}  // namespace zephra::teams
