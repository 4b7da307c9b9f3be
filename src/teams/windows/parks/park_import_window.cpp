/*
 * Collects what to import, for which years and from which folder, and hands it to
 * ImportParkInformation. The path typed in the drive line sets the root of the folder tree through
 * ShowDrive, and Import reads the tree's current folder when its button is clicked. The window is
 * built once and only hidden, so check marks, years and folder are still there at the next
 * opening.
 */
#include "teams/windows/parks/park_import_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

#include "platform/qt/qt_modal.h"
#include "platform/qt/qt_text.h"
#include "store/basics/numbers.h"
#include "store/setup/edition.h"
#include "store/setup/folders_state.h"
#include "teams/parks/park_import.h"
#include "teams/windows/openers.h"

namespace zephra::teams {

namespace {

QCheckBox* Check(QWidget* parent, const char* name, const char* caption) {
  auto* check = new QCheckBox(caption, parent);
  check->setObjectName(name);
  return check;
}

// Turns the text into a number with Val and rounds it to a whole year. The result goes on to the
// import without a range check here.
int Year(const QLineEdit* box) {
  return static_cast<int>(store::RoundHalfEven(store::Val(platform::FromQString(box->text()))));
}

}  // namespace

BBImportParkLayouts::BBImportParkLayouts() {
  setObjectName("BBImportParkLayouts");
  setWindowTitle("Import Park Layouts");
  // Taken once, when the window is built at the first opening; later openings keep this icon.
  if (QApplication::activeWindow() != nullptr) setWindowIcon(QApplication::activeWindow()->windowIcon());
  auto* layout = new QVBoxLayout(this);
  auto* frame = new QGroupBox("Data To Import", this);
  auto* grid = new QGridLayout(frame);
  layouts_ = Check(frame, "ParkLayouts", "Park Layouts");
  photos_ = Check(frame, "ParkPhotoAssignmentsCheck", "Park Photo Assignments");
  general_ = Check(frame, "GeneralParkInformationCheck", "General Park Information");
  factors_ = Check(frame, "BallparkFactorsCheck", "Ballpark Factors From:");
  startYear_ = new QLineEdit("1876", frame);
  startYear_->setObjectName("StartYearText");
  lastYear_ = new QLineEdit(QString::number(store::EditionYear - 1), frame);
  lastYear_->setObjectName("LastYearText");
  for (QLineEdit* box : {startYear_, lastYear_}) box->setMaximumWidth(60);
  grid->addWidget(layouts_, 0, 0, 1, 4);
  grid->addWidget(photos_, 1, 0, 1, 4);
  grid->addWidget(general_, 2, 0, 1, 4);
  grid->addWidget(factors_, 3, 0);
  grid->addWidget(startYear_, 3, 1);
  grid->addWidget(new QLabel("to", frame), 3, 2);
  grid->addWidget(lastYear_, 3, 3);
  grid->setColumnStretch(4, 1);
  layout->addWidget(frame);

  auto* hint = new QLabel("Double-click a folder to import park layout settings from a previous game edition.", this);
  hint->setWordWrap(true);
  layout->addWidget(hint);
  drive_ = new QLineEdit(platform::ToQString(store::Folders().DataDrive.string()), this);
  drive_->setObjectName("Drive1");
  layout->addWidget(drive_);
  folders_ = new QFileSystemModel(this);
  // Folders alone are listed, without the "." and ".." entries, so a row in the tree is a folder
  // that can be imported from.
  folders_->setFilter(QDir::Dirs | QDir::NoDotAndDotDot);
  dir_ = new QTreeView(this);
  dir_->setObjectName("Dir1");
  dir_->setModel(folders_);
  // Column 0 is the name; the model's further columns, such as size and date, are hidden.
  for (int column = 1; column < folders_->columnCount(); ++column) dir_->hideColumn(column);
  layout->addWidget(dir_, 1);
  // The folder list shows the folders of the drive typed above it.
  connect(drive_, &QLineEdit::editingFinished, this, [this] { ShowDrive(); });
  // editingFinished comes only after the user has been in the box, so the first root has to be set
  // here.
  ShowDrive();

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  auto* import = new QPushButton("Import", this);
  import->setObjectName("Command2");
  auto* cancel = new QPushButton("Cancel", this);
  cancel->setObjectName("Command1");
  buttons->addWidget(import);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  connect(import, &QPushButton::clicked, this, [this] { Import(); });
  connect(cancel, &QPushButton::clicked, this, &QWidget::hide);
  resize(460, 560);
}

// setRootPath makes the model watch the path and returns its index, which the view needs to show
// that folder's contents as the top level. For a path that does not exist the index is invalid,
// and the view falls back to the model's own top level.
void BBImportParkLayouts::ShowDrive() {
  const QModelIndex root = folders_->setRootPath(drive_->text());
  dir_->setRootIndex(root);
}

void BBImportParkLayouts::Import() {
  ParkImportChoice choice;
  choice.Layouts = layouts_->isChecked();
  choice.Photos = photos_->isChecked();
  choice.General = general_->isChecked();
  choice.Factors = factors_->isChecked();
  choice.StartYear = Year(startYear_);
  choice.LastYear = Year(lastYear_);
  const QModelIndex chosen = dir_->currentIndex();
  // With no folder current in the tree, the typed path itself is the source: "D:/" with nothing
  // selected imports from "D:/".
  const QString folder = chosen.isValid() ? folders_->filePath(chosen) : drive_->text();
  // The window hides only when the import returns true; otherwise it stays open with the choices
  // as they were.
  if (ImportParkInformation(choice, platform::FromQString(folder))) hide();
}

// Created at the first call, when QApplication exists, and reused after that.
void OpenBBImportParkLayouts() {
  static BBImportParkLayouts* window = nullptr;
  if (window == nullptr) window = new BBImportParkLayouts();
  platform::RunModal(window);
}

}  // namespace zephra::teams
