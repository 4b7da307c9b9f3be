/*
 * Shows the league's news for one day and answers the clicks on it. Opening reads the players and
 * runs the window modally; its show event loads the news and schedule, picks the first day and
 * fills the lists. DisplayNews keeps what it built in `lists_`, and the box score click and the
 * printed page both work from that copy, so it must run before either.
 */
#include "shell/windows/news_window.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <span>

#include "game/state.h"
#include "platform/dialogs.h"
#include "platform/qt/qt_modal.h"
#include "platform/qt/qt_text.h"
#include "reports/report_router.h"
#include "reports/state.h"
#include "store/files/file_error.h"
#include "store/league/league_tables.h"
#include "store/league/news.h"
#include "store/league/schedule/schedule.h"
#include "store/basics/report_file.h"
#include "store/files/file_names.h"
#include "store/setup/folders_state.h"

namespace zephra::shell {

namespace {

std::span<const store::ScheduleRecord> Games() {
  const store::LeagueTables& league = store::League();
  // The games start at slot 1: a count of 3 gives slots 1 to 3. A negative count is taken as 0,
  // since the cast would turn it into a huge length. The span points into the league table and
  // copies nothing.
  return {&league.Schedule[1], static_cast<std::size_t>(std::max(league.ScheduleCount, 0))};
}

QListWidget* NewList(QWidget* parent, const char* name) {
  auto* list = new QListWidget(parent);
  list->setObjectName(name);
  return list;
}

void Fill(QListWidget* list, const std::vector<std::string>& lines) {
  list->clear();
  for (const std::string& line : lines) list->addItem(platform::ToQString(line));
}

QWidget* Labelled(QWidget* parent, const char* caption, QListWidget* list) {
  auto* box = new QWidget(parent);
  auto* layout = new QVBoxLayout(box);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(new QLabel(caption, box));
  // Adding the list to this layout makes `box` its parent in place of the frame it was created in.
  layout->addWidget(list);
  return box;
}

}  // namespace

BBNEWS::BBNEWS(std::vector<store::PlayerRecord> players, QWidget* parent)
    : QDialog(parent), players_(std::move(players)) {
  setObjectName("BBNEWS");
  setWindowTitle("League News");
  // Without tracking, moves arrive only while a button is held, and mouseMoveEvent could not act
  // on a plain move.
  setMouseTracking(true);
  auto* layout = new QGridLayout(this);
  monthView_ = new QCalendarWidget(this);
  monthView_->setObjectName("MonthView");
  layout->addWidget(monthView_, 0, 0);

  transactionFrame_ = new QGroupBox(this);
  transactionFrame_->setObjectName("TransactionFrame");
  auto* transactions = new QHBoxLayout(transactionFrame_);
  activeList_ = NewList(transactionFrame_, "ActiveList");
  inactiveList_ = NewList(transactionFrame_, "InactiveList");
  transactions->addWidget(Labelled(transactionFrame_, "Active", activeList_));
  transactions->addWidget(Labelled(transactionFrame_, "Inactive", inactiveList_));
  layout->addWidget(transactionFrame_, 0, 1);

  dailyNewsFrame_ = new QGroupBox(this);
  dailyNewsFrame_->setObjectName("DailyNewsFrame");
  auto* daily = new QVBoxLayout(dailyNewsFrame_);
  headLineList_ = NewList(dailyNewsFrame_, "HeadLineList");
  headLineList_->setFont(QFont("Courier New", 9));
  scheduledList_ = NewList(dailyNewsFrame_, "ScheduledList");
  // The stretch factors share the height 3 to 2: 500 pixels split into 300 and 200 where the
  // minimum sizes allow.
  daily->addWidget(Labelled(dailyNewsFrame_, "Headlines - Click to view box score.", headLineList_), 3);
  daily->addWidget(Labelled(dailyNewsFrame_, "Scheduled Games", scheduledList_), 2);
  layout->addWidget(dailyNewsFrame_, 1, 0, 1, 2);

  auto* buttons = new QHBoxLayout;
  auto* viewPrint = new QPushButton("View/Print", this);
  viewPrint->setObjectName("Command2");
  auto* ok = new QPushButton("Ok", this);
  ok->setObjectName("Command1");
  buttons->addStretch();
  buttons->addWidget(viewPrint);
  buttons->addWidget(ok);
  layout->addLayout(buttons, 2, 0, 1, 2);

  // `clicked` comes from the user's click and not from setSelectedDate, which is why showEvent
  // calls DisplayNews itself.
  connect(monthView_, &QCalendarWidget::clicked, this, [this] {
    newsFocusPending_ = true;
    DisplayNews();
  });
  connect(headLineList_, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { HeadLineListClick(headLineList_->row(item)); });
  connect(viewPrint, &QPushButton::clicked, this, [this] { ViewPrint(); });
  connect(ok, &QPushButton::clicked, this, [this] {
    newsFocusPending_ = false;
    hide();
  });
  resize(900, 620);
}

void BBNEWS::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (parentWidget() != nullptr) setWindowIcon(parentWidget()->windowIcon());
  store::LoadNews();
  store::LoadSchedule();
  // Games() is called after LoadSchedule so that the span has the loaded count.
  const NewsDay day = NewsOpeningDay(Games());
  // A day without a year takes the year of the date the calendar already has.
  const int year = day.Year > 0 ? day.Year : monthView_->selectedDate().year();
  // Must come before DisplayNews, which reads its date from the calendar.
  monthView_->setSelectedDate(QDate(year, day.Month, day.Day));
  game::Game().CurrentMonth = day.Month;
  game::Game().CurrentDay = day.Day;
  DisplayNews();
}

void BBNEWS::DisplayNews() {
  const QDate date = monthView_->selectedDate();
  lists_ = BuildNewsLists(date.month(), date.day(), players_, Games());
  transactionFrame_->setTitle(platform::ToQString(lists_.TransactionCaption));
  Fill(activeList_, lists_.Active);
  Fill(inactiveList_, lists_.Inactive);
  dailyNewsFrame_->setTitle(platform::ToQString(lists_.NewsCaption));
  Fill(headLineList_, lists_.Headlines);
  Fill(scheduledList_, lists_.Scheduled);
}

void BBNEWS::mouseMoveEvent(QMouseEvent* event) {
  QDialog::mouseMoveEvent(event);
  if (!newsFocusPending_) return;
  newsFocusPending_ = false;
  // The focus leaves the calendar at the first mouse move after a date click, once per click.
  scheduledList_->setFocus();
}

void BBNEWS::HeadLineListClick(int row) {
  // The row indexes HeadlineGames, so a row without a game there is ignored, as are clicks while
  // the page is being printed.
  if (newsPrinting_ || row < 0 || row >= static_cast<int>(lists_.HeadlineGames.size())) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  try {
    // The callback takes the wait pointer off and is handed over for the opener to call; the catch
    // does so for a file error.
    OpenHeadlineBox(lists_.HeadlineGames[static_cast<std::size_t>(row)], [] { QApplication::restoreOverrideCursor(); });
  } catch (const store::FileError& error) {
    QApplication::restoreOverrideCursor();
    platform::CurrentDialogs().ShowMessage(error.what(), "League News");
  }
}

void BBNEWS::ViewPrint() {
  newsPrinting_ = true;
  const QDate date = monthView_->selectedDate();
  try {
    std::string text;
    for (const std::string& line : NewsPrintLines(date.month(), date.day(), lists_)) text += line + "\r\n";
    // The file is written first: if that throws, no report is noted or shown, and the user gets
    // the message instead.
    store::WriteFileAtomically(store::ResolveFileName(store::Folders().LeagueFolder, store::kReportFile), text);
    store::NoteReportWritten();
    // Set before the viewer call, which takes no arguments.
    reports::Report().ReportKind = "NEWS";
    reports::StatReportXXX();
  } catch (const store::FileError& error) {
    platform::CurrentDialogs().ShowMessage(error.what(), "League News");
  }
  newsPrinting_ = false;
}

void OpenBBNEWS() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  BBNEWS news(NewsPlayers());
  // Restored before the modal run, as an override cursor would cover the open window too.
  QApplication::restoreOverrideCursor();
  platform::RunModal(&news);
  // Runs once the window has closed. OpeningGridView::ClickRow ignores clicks while this flag is
  // set, so clearing it lets them through.
  game::Game().GameInProgress = false;
}

}  // namespace zephra::shell
