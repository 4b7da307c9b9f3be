/*
 * Two modal dialogs work as a pair: one lists the film files and loads the one clicked, the other
 * pages through the loaded film and can turn it into a report. No film is passed between them; the
 * loaded film and its current page live in shared post-game state, so loading has to succeed
 * before the viewer opens. Both refresh in their show events, and the functions at the end create
 * a new dialog for each opening.
 */
#include "gamescreen/windows/game_over/game_films_window.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include "platform/qt/controls/qt_fixed_font.h"
#include "platform/qt/qt_modal.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/qt_window_background.h"
#include "postgame/state.h"
#include "postgame/viewers/film_viewer.h"
#include "reports/report_router.h"
#include "reports/state.h"
#include "store/setup/background_picture.h"

namespace zephra::gamescreen {

namespace {

QPushButton* Button(QWidget* parent, const char* name, const char* caption) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  return button;
}

}  // namespace

BBGameFilmViewer::BBGameFilmViewer(QWidget* parent) : QDialog(parent) {
  setObjectName("BBGameFilmViewer");
  platform::SetBackgroundPicture(this, store::BackgroundPicture());
  setWindowTitle("Baseball Game Film");
  resize(620, 760);
  auto* layout = new QVBoxLayout(this);
  grid_ = new QTableWidget(game::kFilmPlayLines + 1, 1, this);
  grid_->setObjectName("FilmGrid");
  grid_->setFont(platform::FixedPitchFont(10));
  grid_->horizontalHeader()->hide();
  grid_->verticalHeader()->hide();
  grid_->horizontalHeader()->setStretchLastSection(true);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  layout->addWidget(grid_, 1);
  scroll_ = new QScrollBar(Qt::Horizontal, this);
  scroll_->setObjectName("FilmScroll");
  // Runs when the user moves the bar. The page is stored as well as drawn, so a later showing can
  // return to it.
  connect(scroll_, &QScrollBar::valueChanged, this, [this](int page) {
    postgame::Film().PageShown = page;
    DisplayPBP(page);
  });
  layout->addWidget(scroll_);
  auto* buttons = new QHBoxLayout;
  viewPrint_ = Button(this, "ViewPrintCommand", "View/Print/Export");
  connect(viewPrint_, &QPushButton::clicked, this, [this] {
    // The bar's maximum serves as the page count of the report. It is at least 1, even for a film
    // with no pages, because of the range set in showEvent.
    postgame::WriteFilmReport(scroll_->maximum());
    reports::Report().ReportKind = "GAMEFILM";
    reports::StatReportXXX();
  });
  auto* cancel = Button(this, "CancelCommand", "Cancel");
  connect(cancel, &QPushButton::clicked, this, &QWidget::hide);
  buttons->addWidget(viewPrint_);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
}

void BBGameFilmViewer::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Switched off while a report is already open. This is checked only at showing, not while the
  // viewer stays up.
  viewPrint_->setEnabled(!reports::Report().StatReportOpen);
  // A new bar stands at 0, so raising the minimum to 1 would move it and fire the handler above.
  // That would write 1 over the remembered page before it is read two lines below.
  const QSignalBlocker quiet(scroll_);
  scroll_->setRange(1, std::max(1, postgame::ViewedFilmPageCount()));
  const int page = postgame::ClampFilmPageShown();
  scroll_->setValue(page);
  // Needed because the blocked bar did not trigger any drawing.
  DisplayPBP(page);
}

void BBGameFilmViewer::DisplayPBP(int page) {
  // Drops the old cells but keeps the row count, so a short page does not show the tail of a
  // longer one.
  grid_->clearContents();
  const std::vector<std::string> rows = postgame::FilmPageRows(page);
  // Rows beyond the grid's height are dropped, and the grid takes ownership of each new item.
  for (int r = 0; r < static_cast<int>(rows.size()) && r < grid_->rowCount(); ++r) {
    grid_->setItem(r, 0, new QTableWidgetItem(platform::ToQString(rows[static_cast<std::size_t>(r)])));
  }
}

BBGameFilms::BBGameFilms(QWidget* parent) : QDialog(parent) {
  setObjectName("BBGameFilms");
  platform::SetBackgroundPicture(this, store::BackgroundPicture());
  setWindowTitle("Baseball Game Films");
  resize(520, 480);
  auto* layout = new QVBoxLayout(this);
  auto* click = new QLabel("Click To View Game Film.", this);
  click->setObjectName("Label1");
  layout->addWidget(click);
  files_ = new QListWidget(this);
  files_->setObjectName("File1");
  layout->addWidget(files_, 1);
  auto* rules = new QLabel("See league rules to specify which games should be saved.", this);
  rules->setObjectName("Label2");
  layout->addWidget(rules);
  auto* cancel = Button(this, "CancelCommand", "Cancel");
  connect(cancel, &QPushButton::clicked, this, &QWidget::hide);
  layout->addWidget(cancel);
  connect(files_, &QListWidget::itemClicked, this, [](const QListWidgetItem* item) {
    // A film that fails to load leaves the user in the list. The viewer opens on top of the list,
    // which is still there when the viewer is left.
    if (!postgame::LoadFilmForViewing(platform::FromQString(item->text()))) return;
    ShowBBGameFilmViewer();
  });
}

void BBGameFilms::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Emptied first, or a second showing of the same dialog would list every file twice.
  files_->clear();
  for (const std::string& name : postgame::ListFilmFiles()) files_->addItem(platform::ToQString(name));
}

void OpenBBGameFilms() {
  // Lives on the stack, so the dialog and its list are gone once the modal run returns.
  BBGameFilms window;
  platform::RunModal(&window);
}

void ShowBBGameFilmViewer() {
  BBGameFilmViewer viewer;
  platform::RunModal(&viewer);
}

}  // namespace zephra::gamescreen
