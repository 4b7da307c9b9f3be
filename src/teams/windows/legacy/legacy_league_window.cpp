/*
 * Gathers the choices for rolling a league into its next season and hands them to the roll through
 * the shared Legacy() state. Each showing runs Form_Activate, which sets the rookie choices and
 * the red season warning from the answer of CheckLegacyRoll. RollCommand_Click copies the controls
 * into Legacy() before it calls RollLegacyLeague, and opens the dashboard only when that returns
 * true. One window is reused, so the controls keep their state between showings unless the checks
 * change them.
 */
#include "teams/windows/legacy/legacy_league_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/dialogs.h"
#include "platform/qt/qt_modal.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/qt_window_background.h"
#include "store/files/file_error.h"
#include "store/setup/background_picture.h"
#include "teams/legacy/legacy_roll.h"
#include "teams/legacy/legacy_snip.h"
#include "teams/legacy/legacy_state.h"
#include "teams/windows/openers.h"
#include "platform/qt/qt_busy_pointer.h"

namespace zephra::teams {

namespace {

constexpr char kDescription[] =
    "The Legacy Roll Tool creates a new league folder for the next season. Existing players are aged one year "
    "forward, players are removed based on your preferences, rookies are created, a new draft order is set up, "
    "and a new schedule is generated. After rolling to a new league, click Reports\\Legacy from the opening "
    "screen or GM Dashboard to view new rookies and retired players.";

// Used as an index into the rounds list. The placeholder sits at index 0, so index 10 is the entry
// that reads "10".
constexpr int kDefaultRounds = 10;

}  // namespace

BBLegacyLeague::BBLegacyLeague() {
  setObjectName("BBLegacyLeague");
  setWindowTitle("Legacy Roll Tool");
  auto* layout = new QVBoxLayout(this);

  auto* description = new QLabel(kDescription, this);
  description->setObjectName("DescriptionLabel");
  description->setWordWrap(true);
  layout->addWidget(description);

  auto* preferences = new QGroupBox("Legacy Roll Preferences", this);
  preferences->setObjectName("Frame1");
  auto* preferencesLayout = new QVBoxLayout(preferences);
  retire_ = new QCheckBox("Retire Aging Rostered Players (Older free agents retire by default).", preferences);
  retire_->setObjectName("RetirePlayersCheck");
  retire_->setChecked(true);
  preferencesLayout->addWidget(retire_);
  layout->addWidget(preferences);

  auto* rookies = new QGroupBox("Rookie Free Agents", this);
  rookies->setObjectName("Frame2");
  auto* rookiesLayout = new QVBoxLayout(rookies);
  fictional_ = new QRadioButton("Create Fictional Rookies", rookies);
  fictional_->setObjectName("RookieOption(0)");
  real_ = new QRadioButton("Add Real Rookies From", rookies);
  real_->setObjectName("RookieOption(1)");
  real_->setChecked(true);
  auto* estimate = new QLabel("Estimated Rookies:", rookies);
  estimate->setObjectName("RookieEstimateLabel");
  rookiesLayout->addWidget(fictional_);
  rookiesLayout->addWidget(real_);
  rookiesLayout->addWidget(estimate);
  auto* roundsRow = new QHBoxLayout;
  auto* roundsLabel = new QLabel("Rookie Free Agent Draft Rounds:", rookies);
  roundsLabel->setObjectName("Label4");
  rounds_ = new QComboBox(rookies);
  rounds_->setObjectName("DraftRoundsList");
  // The placeholder takes index 0, which makes each later index equal to its number of rounds.
  // RollCommand_Click relies on this when it stores the index as DraftRounds; with the placeholder
  // chosen it stores 0.
  rounds_->addItem("---------");
  for (int n = 1; n <= 40; ++n) rounds_->addItem(QString::number(n));
  rounds_->setCurrentIndex(kDefaultRounds);
  roundsRow->addWidget(roundsLabel);
  roundsRow->addWidget(rounds_);
  roundsRow->addStretch();
  rookiesLayout->addLayout(roundsRow);
  layout->addWidget(rookies);

  notFinished_ = new QLabel("Current Season Not Complete!", this);
  notFinished_->setObjectName("SeasonNotFinishedLabel");
  notFinished_->setStyleSheet("color: red; font-weight: bold;");
  notFinished_->hide();
  layout->addWidget(notFinished_);

  auto* buttons = new QHBoxLayout;
  auto* roll = new QPushButton("Roll To New Year!", this);
  roll->setObjectName("RollCommand");
  auto* exit = new QPushButton("Cancel", this);
  exit->setObjectName("ExitCommand");
  buttons->addWidget(roll);
  buttons->addStretch();
  buttons->addWidget(exit);
  layout->addLayout(buttons);
  connect(roll, &QPushButton::clicked, this, [this] { RollCommand_Click(); });
  connect(exit, &QPushButton::clicked, this, [this] { ExitCommand_Click(); });
  if (QApplication::activeWindow() != nullptr) setWindowIcon(QApplication::activeWindow()->windowIcon());
  platform::SetBackgroundPicture(this, store::BackgroundPicture());
  resize(560, 420);
}

void BBLegacyLeague::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  Form_Activate();
}

void BBLegacyLeague::Form_Activate() {
  LegacyRollChecks checks;
  try {
    checks = CheckLegacyRoll();
  } catch (const store::FileError& error) {
    // When the checks cannot read a file, the controls keep what they showed before and the window
    // stays open.
    platform::Tell(error.what(), "File error!");
    return;
  }
  real_->setToolTip(platform::ToQString(checks.RealRookiesTip));
  real_->setEnabled(checks.RealRookiesAvailable);
  // The two radio buttons share a parent and exclude each other, so this also unchecks the real
  // rookies. Otherwise that button could be disabled yet still checked, and RollCommand_Click
  // would read it as the choice.
  if (!checks.RealRookiesAvailable) fictional_->setChecked(true);
  // The tooltip and the enabled state are set above this return, so they hold for a missing
  // historical file too.
  if (checks.HistoricalFileMissing) return;
  real_->setText(platform::ToQString(checks.RealRookiesCaption));
  notFinished_->setVisible(checks.SeasonNotFinished);
}

void BBLegacyLeague::ExitCommand_Click() { hide(); }

void BBLegacyLeague::RollCommand_Click() {
  LegacyRollState& state = Legacy();
  state.RetireRostered = retire_->isChecked();
  state.RealRookies = real_->isChecked();
  state.DraftRounds = rounds_->currentIndex();
  bool rolled = false;
  {
    // The questions come first: the busy pointer shows for the roll's work.
    platform::ShownBusyPointer busy;
    try {
      // The warning label is also the record of the unfinished season. isVisible() is true only
      // while the window itself is shown, so it has to be read before hide().
      rolled = RollLegacyLeague(notFinished_->isVisible(), busy.Switch());
    } catch (const store::FileError& error) {
      // Turned off by hand, because busy is still in scope while Tell shows its message.
      busy.Set(false);
      ReleaseLegacySnip();
      platform::Tell(error.what(), "File error!");
      return;
    }
  }
  // A roll that returns false leaves the window open with its choices as they stand.
  if (!rolled) return;
  hide();
  OpenBbGeneralManagerDashboard();
}

void OpenBBLegacyLeague() {
  static BBLegacyLeague* window = nullptr;
  // Built on first use and kept; later showings refresh it through showEvent.
  if (window == nullptr) window = new BBLegacyLeague();
  platform::RunModal(window);
}

}  // namespace zephra::teams
