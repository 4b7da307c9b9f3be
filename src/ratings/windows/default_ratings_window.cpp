/*
 * Builds the window that picks rating steps and runs them. Its constructor makes one check box for
 * each entry of kDefaultRatingSteps and keeps it at the same index, so Ticks can hand
 * GenerateDefaultRatings its flags in step order. The opener reuses one window, which generating
 * and cancelling only hide.
 */
#include "ratings/windows/default_ratings_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "platform/dialogs.h"
#include "platform/qt/qt_modal.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/qt_title_room.h"
#include "ratings/windows/openers.h"
#include "store/files/file_error.h"

namespace zephra::ratings {

namespace {

// Check boxes per column: the eighth visible box has placed 7, so it goes to row 0 of column 1.
constexpr int kBoxRows = 7;

}  // namespace

BBDEFAULTRATINGSFORM::BBDEFAULTRATINGSFORM() {
  setObjectName("BBDEFAULTRATINGSFORM");
  setWindowTitle("Generate Default Ratings");
  auto* layout = new QVBoxLayout(this);
  auto* frame = new QGroupBox("Select Ratings To Generate", this);
  auto* grid = new QGridLayout(frame);
  // The visible boxes fill the columns in order; the hidden ones take no cell.
  int placed = 0;
  for (std::size_t i = 0; i < kDefaultRatingSteps.size(); ++i) {
    const DefaultRatingStep& step = kDefaultRatingSteps[i];
    auto* box = new QCheckBox(platform::ToQString(step.Caption), frame);
    box->setObjectName(platform::ToQString(step.CheckName));
    // Stored before the visibility test because Ticks reads every entry, hidden boxes included. A
    // hidden box starts unticked and the user cannot reach it, so its step reports false.
    boxes_[i] = box;
    if (!step.Visible) {
      box->hide();
      continue;
    }
    grid->addWidget(box, placed % kBoxRows, placed / kBoxRows);
    ++placed;
  }
  layout->addWidget(frame);
  auto* buttons = new QHBoxLayout;
  auto* generate = new QPushButton("&Generate Ratings", this);
  generate->setObjectName("GENERATECommand");
  auto* cancel = new QPushButton("&Cancel", this);
  cancel->setObjectName("CANCELCommand");
  buttons->addWidget(generate);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  connect(generate, &QPushButton::clicked, this, [this] { GENERATECommand_Click(); });
  connect(cancel, &QPushButton::clicked, this, [this] { CANCELCOMMAND_Click(); });
  connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
          [this] { CANCELCOMMAND_Click(); });
  if (QApplication::activeWindow() != nullptr) setWindowIcon(QApplication::activeWindow()->windowIcon());
}

DefaultRatingTicks BBDEFAULTRATINGSFORM::Ticks() const {
  DefaultRatingTicks ticks{};
  for (std::size_t i = 0; i < boxes_.size(); ++i) ticks[i] = boxes_[i]->isChecked();
  return ticks;
}

void BBDEFAULTRATINGSFORM::GENERATECommand_Click() {
  if (!platform::Ask("Generate Default Ratings?", "Warning:All changes are permanent!")) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  try {
    GenerateDefaultRatings(Ticks());
  } catch (const store::FileError& error) {
    // Override cursors stack, so this path must undo its own push before the message appears. The
    // window stays open with its ticks, ready for another try.
    QApplication::restoreOverrideCursor();
    platform::Tell(error.what(), "File error!");
    return;
  }
  QApplication::restoreOverrideCursor();
  hide();
}

void BBDEFAULTRATINGSFORM::CANCELCOMMAND_Click() { hide(); }

void BBDEFAULTRATINGSFORM::showEvent(QShowEvent* event) {
  platform::WidenForTitle(*this);
  QWidget::showEvent(event);
}

void OpenBBDEFAULTRATINGSFORM() {
  static BBDEFAULTRATINGSFORM* window = nullptr;
  // Built on the first call, since a widget needs the running QApplication, and then kept with its
  // ticks.
  if (window == nullptr) window = new BBDEFAULTRATINGSFORM();
  platform::RunModal(window);
}

}  // namespace zephra::ratings
