/*
 * Collects a season's preferences, builds the season, has it approved in the analysis window and
 * then lays it on the calendar. Values move both ways between the controls and prefs_:
 * ReadPreferences copies the controls in, and WritePreferences puts the lists back after the
 * scheduler functions have run. UpdateWarningLabel refreshes the season length and the warning,
 * and a build goes ahead only when the warning is empty. Shared flags from ScheduleFlags tell the
 * window whether defaults are due and whether the season was approved.
 */
#include "season/windows/scheduling/scheduler_window.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QEvent>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/dialogs.h"
#include "platform/qt/qt_modal.h"
#include "season/schedule_builder/schedule_flags.h"
#include "season/windows/scheduling/scheduler_approval_window.h"

namespace zephra::season {

namespace {

QComboBox* SeriesList(QWidget* parent) {
  auto* list = new QComboBox(parent);
  // The dashes take index 0, so an entry's index is the number of series it names: index 12 reads
  // 12, and 0 means none. ReadPreferences and WritePreferences use the index directly and depend
  // on this.
  list->addItem("--------------");
  for (int n = 1; n <= 30; ++n) list->addItem(QString::number(n));
  return list;
}

}  // namespace

VAVuvozadir2019::VAVuvozadir2019(QWidget* parent)
    : QDialog(parent), state_(std::make_unique<SchedulerState>()) {
  setObjectName("VAVuvozadir2019");
  setWindowTitle("Computer Scheduler");
  auto* layout = new QVBoxLayout(this);

  auto* top = new QHBoxLayout;
  Frame4 = new QGroupBox("Start Date", this);
  Frame4->setObjectName("Frame4");
  // Without tracking, move events arrive only while a button is held, and eventFilter would miss
  // the mouse crossing the frame.
  Frame4->setMouseTracking(true);
  Frame4->installEventFilter(this);
  auto* startLayout = new QVBoxLayout(Frame4);
  MonthView = new QCalendarWidget(Frame4);
  MonthView->setObjectName("MonthView");
  MonthView->setSelectedDate(QDate(QDate::currentDate().year(), 4, 1));
  startLayout->addWidget(MonthView);
  top->addWidget(Frame4);

  auto* lists = new QGridLayout;
  lists->addWidget(new QLabel("Home Series'/Team:", this), 0, 1);
  auto* divisionFrame = new QGroupBox("Preferred Divisional Games", this);
  auto* divisionLayout = new QGridLayout(divisionFrame);
  divisionLayout->addWidget(new QLabel("Divisional Home Series Per Team", divisionFrame), 0, 0, 1, 3);
  Frame5 = new QGroupBox("Preferred Interleague Games", this);
  Frame5->setObjectName("Frame5");
  auto* interLayout = new QGridLayout(Frame5);
  interLayout->addWidget(new QLabel("Interleague Home Series Per Team", Frame5), 0, 0, 1, 3);
  // The lists are keyed by series length. Length 3 sits in row 2 of the home lists, below the
  // heading, and in column 1 of the two frames.
  for (int length = 2; length <= 4; ++length) {
    lists->addWidget(new QLabel(QString("%1 game series").arg(length), this), length - 1, 0);
    lists->addWidget(TotHomeList.Add(length, SeriesList(this)), length - 1, 1);
    divisionLayout->addWidget(DivHomeList.Add(length, SeriesList(divisionFrame)), 1, length - 2);
    interLayout->addWidget(InterHomeList.Add(length, SeriesList(Frame5)), 1, length - 2);
  }
  InterleagueAvailableLabel = new QLabel("Not Available", Frame5);
  InterleagueAvailableLabel->setObjectName("InterleagueAvailableLabel");
  interLayout->addWidget(InterleagueAvailableLabel, 2, 0, 1, 3);
  lists->addWidget(divisionFrame, 4, 0, 1, 2);
  lists->addWidget(Frame5, 5, 0, 1, 2);
  top->addLayout(lists);
  layout->addLayout(top);

  auto* seasonRow = new QHBoxLayout;
  seasonRow->addWidget(new QLabel("Season Length", this));
  TotalLabel = new QLabel("0", this);
  TotalLabel->setObjectName("TotalLabel");
  seasonRow->addWidget(TotalLabel);
  seasonRow->addStretch();
  layout->addLayout(seasonRow);

  AllStarCheck = new QCheckBox("All-Star Break", this);
  AllStarCheck->setObjectName("AllStarCheck");
  ConsiderSameDivisionCheck =
      new QCheckBox("Consider teams in the same league as divisional opponents for scheduling.", this);
  ConsiderSameDivisionCheck->setObjectName("ConsiderSameDivisionCheck");
  layout->addWidget(AllStarCheck);
  layout->addWidget(ConsiderSameDivisionCheck);
  auto* hint = new QLabel(
      "For perfect divisional home-home round robins set preferences to one series less than the number of teams "
      "in the division. Example: For a 6 team division, select 5, 10, 15, etc series.",
      this);
  hint->setWordWrap(true);
  layout->addWidget(hint);
  OddLeagueSizeLabel = new QLabel("Leagues with an odd number of teams may require limited interleague play.", this);
  OddLeagueSizeLabel->setObjectName("OddLeagueSizeLabel");
  OddLeagueSizeLabel->hide();
  layout->addWidget(OddLeagueSizeLabel);
  WarningLabel = new QLabel(this);
  WarningLabel->setObjectName("WarningLabel");
  WarningLabel->setWordWrap(true);
  WarningLabel->hide();
  layout->addWidget(WarningLabel);

  auto* buttons = new QHBoxLayout;
  CreateScheduleCommand = new QPushButton("Create Schedule", this);
  CreateScheduleCommand->setObjectName("CreateScheduleCommand");
  ClearSelectionsCommand = new QPushButton("Clear Selections", this);
  ClearSelectionsCommand->setObjectName("ClearSelectionsCommand");
  CancelCommand = new QPushButton("Cancel", this);
  CancelCommand->setObjectName("CancelCommand");
  buttons->addWidget(CreateScheduleCommand);
  buttons->addWidget(ClearSelectionsCommand);
  buttons->addStretch();
  buttons->addWidget(CancelCommand);
  layout->addLayout(buttons);

  // Parented to this window, which deletes it; the one instance serves each build.
  approval_ = new BBSchedulerApproval(this);

  for (auto* array : {&TotHomeList, &DivHomeList, &InterHomeList}) {
    for (const auto& [length, list] : *array) {
      connect(list, &QComboBox::currentIndexChanged, this, [this] {
        if (!settingLists_) UpdateWarningLabel();
      });
    }
  }
  connect(ConsiderSameDivisionCheck, &QCheckBox::toggled, this, [this] { UpdateWarningLabel(); });
  connect(ClearSelectionsCommand, &QPushButton::clicked, this, [this] {
    for (auto* array : {&TotHomeList, &DivHomeList, &InterHomeList}) {
      for (const auto& [length, list] : *array) list->setCurrentIndex(0);
    }
  });
  connect(MonthView, &QCalendarWidget::clicked, this, [] { ScheduleFlags().CalendarFocusPending = 1; });
  connect(CancelCommand, &QPushButton::clicked, this, [this] {
    ScheduleFlags().CalendarFocusPending = 0;
    hide();
  });
  connect(CreateScheduleCommand, &QPushButton::clicked, this, [this] { CreateScheduleCommand_Click(); });
}

VAVuvozadir2019::~VAVuvozadir2019() = default;

// Once a date is clicked, the mouse leaving the calendar over its frame takes
// the focus from it, so the arrow keys no longer move the start date.
bool VAVuvozadir2019::eventFilter(QObject* watched, QEvent* event) {
  // One click arms one focus change: the flag is cleared at once, so later moves do nothing until
  // a date is clicked again.
  if (watched == Frame4 && event->type() == QEvent::MouseMove && ScheduleFlags().CalendarFocusPending == 1) {
    ScheduleFlags().CalendarFocusPending = 0;
    AllStarCheck->setFocus();
  }
  return QDialog::eventFilter(watched, event);
}

void VAVuvozadir2019::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Activate();
}

void VAVuvozadir2019::ReadPreferences() {
  for (int length = 2; length <= 4; ++length) {
    prefs_.TotalHome[length] = TotHomeList(length)->currentIndex();
    prefs_.DivisionHome[length] = DivHomeList(length)->currentIndex();
    prefs_.InterleagueHome[length] = InterHomeList(length)->currentIndex();
  }
  prefs_.AllStarBreak = AllStarCheck->isChecked();
  prefs_.SameLeagueAsDivision = ConsiderSameDivisionCheck->isChecked();
  // Only month and day are kept; the year chosen in the calendar isn't passed on.
  prefs_.StartMonth = MonthView->selectedDate().month();
  prefs_.StartDay = MonthView->selectedDate().day();
}

void VAVuvozadir2019::WritePreferences() {
  // Each setCurrentIndex that changes a list sends a signal. Without the flag its handler would
  // call ReadPreferences halfway and overwrite values not yet shown: with prefs_ holding 10
  // two-game and 5 three-game home series and both lists at 0, writing the 10 would read the
  // three-game list back as 0 and lose the 5.
  settingLists_ = true;
  for (int length = 2; length <= 4; ++length) {
    TotHomeList(length)->setCurrentIndex(prefs_.TotalHome[length]);
    DivHomeList(length)->setCurrentIndex(prefs_.DivisionHome[length]);
    InterHomeList(length)->setCurrentIndex(prefs_.InterleagueHome[length]);
  }
  settingLists_ = false;
  // One update at the end stands in for the suppressed ones. The check boxes and the date aren't
  // written back, so it reads them as the user left them.
  UpdateWarningLabel();
}

void VAVuvozadir2019::Activate() {
  teams_ = GatherSchedulingTeams();
  // Reading first hands ActivateScheduler the choices still in the controls from an earlier
  // showing.
  ReadPreferences();
  const bool defaults = ScheduleFlags().SchedulerDefaultsPending == 1;
  ActivateScheduler(*state_, teams_, prefs_, defaults);
  // Defaults are requested once; later showings don't ask for them until the flag is set again.
  if (defaults) ScheduleFlags().SchedulerDefaultsPending = 0;
  OddLeagueSizeLabel->setVisible(state_->OddLeagueSize);
  InterleagueAvailableLabel->setVisible(!state_->InterleagueAvailable);
  Frame5->setEnabled(state_->InterleagueAvailable);
  WritePreferences();
}

void VAVuvozadir2019::UpdateWarningLabel() {
  ReadPreferences();
  TotalLabel->setText(QString::number(SeasonLength(prefs_)));
  // The text doubles as the verdict: CreateScheduleCommand_Click refuses to build while it isn't
  // empty.
  const std::string warning = PreferenceWarning(prefs_, *state_);
  WarningLabel->setText(QString::fromLatin1(warning.c_str()));
  WarningLabel->setVisible(!warning.empty());
}

void VAVuvozadir2019::CreateScheduleCommand_Click() {
  // Needed even if the label looks current, because changing the start date or the all-star box
  // doesn't refresh prefs_ by itself.
  UpdateWarningLabel();
  if (!WarningLabel->text().isEmpty()) {
    platform::CurrentDialogs().ShowMessage(WarningLabel->text().toStdString(), "Invalid Format!");
    return;
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  BuildSeason(*state_, teams_, prefs_);
  // Override cursors stack, so each one set is restored before a window or message opens;
  // otherwise the wait cursor would stay over it.
  QApplication::restoreOverrideCursor();
  OddLeagueSizeLabel->setVisible(state_->OddLeagueSize);
  // Brings the lists into line with prefs_ after the build, so the length given to the approval
  // window matches what the lists show.
  WritePreferences();

  // The approval window only sets this to 1, so without clearing it an approval from an earlier
  // build would let this one through after Cancel.
  ScheduleFlags().ScheduleApproved = 0;
  approval_->SetSeason(state_.get(), &teams_, SeasonLength(prefs_));
  platform::RunModal(approval_);
  // Without approval this window stays open and nothing is laid on the calendar, though state_ has
  // already been through the build; another click builds again.
  if (ScheduleFlags().ScheduleApproved != 1) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool laid = BuildSchedule(*state_, prefs_.StartMonth, prefs_.StartDay);
  QApplication::restoreOverrideCursor();
  // When the season doesn't fit, the window stays open with the preferences as they are.
  if (!laid) {
    platform::CurrentDialogs().ShowMessage("The season has more games than a schedule can hold.", "Computer Scheduler");
    return;
  }
  hide();
}

}  // namespace zephra::season
