/*
 * Builds the small dialogs that name a schedule, move a game to another park and import a
 * schedule, and hands their input to the schedule builder's functions. Constructors lay out the
 * widgets and connect clicks to the handlers through lambdas. The dialogs hide themselves rather
 * than being deleted, so what was set earlier (rename flag, game number, folder) lasts until it is
 * set again; Prepare and SetGame therefore belong before a showing. Both imports share
 * ScheduleFileChooser and take folder and file name from its file list.
 */
#include "season/windows/scheduling/schedule_dialogs.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <filesystem>

#include "platform/dialogs.h"
#include "platform/qt/controls/qt_folder_file_list.h"
#include "season/schedule_builder/schedule_csv.h"
#include "season/schedule_builder/schedule_edits.h"
#include "season/schedule_builder/schedule_file_dialogs.h"
#include "season/schedule_builder/schedule_template.h"
#include "store/eras_parks/park_loader.h"

namespace zephra::season {

namespace {

// The parent owns the button, so callers may keep or drop the raw pointer without deleting it. The
// object name is what findChild and style sheets go by.
QPushButton* Button(const char* name, const char* caption, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  return button;
}

// Gives one byte per character in Latin-1, the counterpart of the fromLatin1 calls that turn
// stored text back into a QString.
std::string Std(const QString& text) { return text.toLatin1().toStdString(); }

// Return in a chooser's folder box confirms the folder only: no button of
// its dialog is pressed by it.
void NoButtonTakesReturn(std::initializer_list<QPushButton*> buttons) {
  // A QPushButton inside a QDialog is auto-default unless told otherwise, and Return in a line
  // edit would then click one of them.
  for (QPushButton* button : buttons) button->setAutoDefault(false);
}

}  // namespace

BBNEWSCHEDULE::BBNEWSCHEDULE(QWidget* parent) : QDialog(parent) {
  setObjectName("BBNEWSCHEDULE");
  setWindowTitle("New Schedule");
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel("Schedule Name", this));
  auto* row = new QHBoxLayout;
  Text1 = new QLineEdit("ScheduleName", this);
  Text1->setObjectName("Text1");
  row->addWidget(Text1);
  // The extension is a label beside the box, so the user types the bare name.
  row->addWidget(new QLabel(".skd", this));
  layout->addLayout(row);
  auto* buttons = new QHBoxLayout;
  QPushButton* ok = Button("Command1", "&Ok", this);
  QPushButton* cancel = Button("Command2", "&Cancel", this);
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  connect(ok, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(cancel, &QPushButton::clicked, this, [this] { hide(); });
}

// Call this before each showing: the dialog is reused, and without it the flag and the text of the
// previous use would still be in force.
void BBNEWSCHEDULE::Prepare(bool rename, const QString& text) {
  rename_ = rename;
  Text1->setText(text);
}

// An empty result from ScheduleNameFromText means the text was not accepted. The dialog then stays
// open with the text still in the box to be corrected; an accepted name is applied before the
// dialog hides.
void BBNEWSCHEDULE::Command1_Click() {
  const std::string name = ScheduleNameFromText(Std(Text1->text()));
  if (name.empty()) {
    platform::CurrentDialogs().ShowMessage(
        "A schedule name is a plain file name of at most 26 characters; it becomes the name followed by \".skd\".",
        "New Schedule");
    return;
  }
  ApplyScheduleName(rename_, name);
  hide();
}

BBchangeSKEDpark::BBchangeSKEDpark(QWidget* parent) : QDialog(parent) {
  setObjectName("BBchangeSKEDpark");
  setWindowTitle("Modify Game Location");
  auto* layout = new QVBoxLayout(this);
  Label1 = new QLabel(this);
  Label1->setObjectName("Label1");
  layout->addWidget(Label1);
  ParkList = new QListWidget(this);
  ParkList->setObjectName("ParkList");
  layout->addWidget(ParkList, 1);
  layout->addWidget(new QLabel("Double-click to change the location for this game.k.", this));
  QPushButton* cancel = Button("Command1", "&Cancel", this);
  layout->addWidget(cancel);
  connect(cancel, &QPushButton::clicked, this, [this] { hide(); });
  connect(ParkList, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { PARKList_DblClick(ParkList->row(item)); });
  resize(400, 500);
}

// Refills the list at every showing. ParkList and parks_ are cleared and filled together, one
// entry each per choice, so row 4 of the list stands for parks_[4]. Sorting or filtering just one
// of them would assign the wrong park.
void BBchangeSKEDpark::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  store::LoadParks();
  Label1->setText("Select a new park for this game");
  ParkList->clear();
  parks_.clear();
  for (const auto& [name, park] : ParkChoices()) {
    ParkList->addItem(QString::fromLatin1(name.c_str()));
    parks_.push_back(park);
  }
}

void BBchangeSKEDpark::PARKList_DblClick(int row) {
  const std::string question = "Warning:Are you sure you want to change the park for this game?";
  // The range check comes first, so a row outside the list asks no question. The dialog hides
  // whether the answer is yes or no; SetGame must have named the game beforehand.
  if (row >= 0 && row < static_cast<int>(parks_.size()) && platform::CurrentDialogs().AskYesNo(question, question)) {
    SetGamePark(game_, parks_[row]);
  }
  hide();
}

ScheduleFileChooser::ScheduleFileChooser(QWidget* parent, const char* pattern) : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  Dir1 = new QLineEdit(this);
  Dir1->setObjectName("Dir1");
  File1 = new platform::FolderFileList(this, pattern);
  File1->setObjectName("File1");
  layout->addWidget(Dir1);
  layout->addWidget(File1, 1);
  // editingFinished comes on Return and also when the box loses focus. The error_code overload
  // reports an unreadable path as "not a directory" instead of throwing. After a refusal the file
  // list stays on its former folder while the box keeps the typed text.
  connect(Dir1, &QLineEdit::editingFinished, this, [this] {
    const std::filesystem::path folder(Std(Dir1->text()));
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
      platform::CurrentDialogs().ShowMessage("Device Unavailable!", "Device Unavailable!");
      return;
    }
    File1->SetFolder(folder);
  });
}

// Setting the text from code does not emit editingFinished, so the file list has to be given the
// folder separately. The directory check of the typed path is not run here.
void ScheduleFileChooser::SetFolder(const QString& folder) {
  Dir1->setText(folder);
  File1->SetFolder(std::filesystem::path(Std(folder)));
}

// Answers from the file list, not from the box, so text that was typed but refused is not
// returned.
QString ScheduleFileChooser::Folder() const { return QString::fromLatin1(File1->Folder().string().c_str()); }

BBImportCSVschedule::BBImportCSVschedule(QWidget* parent) : QDialog(parent) {
  setObjectName("BBImportCSVschedule");
  setWindowTitle("Import CSV or TXT Baseball Schedule");
  auto* layout = new QVBoxLayout(this);
  chooser_ = new ScheduleFileChooser(this, "*");
  layout->addWidget(chooser_, 1);
  layout->addWidget(new QLabel("Required File Format:", this));
  layout->addWidget(new QLabel(" Month, Day,D/N, Visitor, Home", this));
  layout->addWidget(new QLabel("File Format Notes:", this));
  auto* note = new QLabel(
      "Note: Month may be a number (1-12), full name (April) or three letter abbreviation (Apr). Team name must be "
      "the full city name used in your game folder.",
      this);
  note->setWordWrap(true);
  layout->addWidget(note);
  auto* buttons = new QHBoxLayout;
  QPushButton* import = Button("IMPORTCommand", "Import", this);
  QPushButton* save = Button("SAVECommand", "Save", this);
  QPushButton* cancel = Button("CANCELCOMMAND", "Cancel", this);
  NoButtonTakesReturn({import, save, cancel});
  buttons->addWidget(import);
  buttons->addWidget(save);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  connect(import, &QPushButton::clicked, this, [this] { IMPORTCommand_Click(); });
  connect(save, &QPushButton::clicked, this, [this] { hide(); });
  connect(cancel, &QPushButton::clicked, this, [this] { hide(); });
  resize(500, 500);
}

// Goes from the selected name through a confirmation to the file's bytes and the importer. Each
// early return leaves the schedule untouched, and the dialog stays open afterwards, so another
// file can be tried.
void BBImportCSVschedule::IMPORTCommand_Click() {
  platform::Dialogs& dialogs = platform::CurrentDialogs();
  const std::string name = chooser_->Files()->SelectedName();
  if (name.empty()) {
    dialogs.ShowMessage("Please select a file to import.", "Import");
    return;
  }
  const std::string folder = chooser_->Files()->Folder().string();
  const std::string question = "Import " + name + " from " + folder + "?";
  if (!dialogs.AskYesNo(question, question)) return;
  QFile file(QString::fromStdString((chooser_->Files()->Folder() / name).string()));
  if (!file.open(QIODevice::ReadOnly)) {
    dialogs.ShowMessage(name + " cannot be read.", "Import");
    return;
  }
  const QByteArray bytes = file.readAll();
  // The view points into bytes without copying, so bytes must live until the call returns. Passing
  // the size explicitly keeps a zero byte in the file from ending the text early.
  const CsvImportResult result =
      ImportCsvSchedule(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                        GatherSchedulingTeams());
  dialogs.ShowMessage(result.Message, result.Message);
}

BBSCHEDULEtemplate::BBSCHEDULEtemplate(QWidget* parent) : QDialog(parent) {
  setObjectName("BBSCHEDULEtemplate");
  setWindowTitle("Import Schedule Template");
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel("Schedule Templates Available", this));
  chooser_ = new ScheduleFileChooser(this, "*");
  layout->addWidget(chooser_, 1);
  auto* buttons = new QHBoxLayout;
  QPushButton* save = Button("Command2", "&Save", this);
  QPushButton* cancel = Button("Command1", "&Cancel", this);
  NoButtonTakesReturn({save, cancel});
  buttons->addWidget(save);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  connect(save, &QPushButton::clicked, this, [this] { hide(); });
  connect(cancel, &QPushButton::clicked, this, [this] { hide(); });
  // itemClicked also fires for a file that is already selected, so a declined or failed import can
  // be tried again by clicking the same file.
  connect(chooser_->Files(), &QListWidget::itemClicked, this, [this] { File1_Click(); });
  resize(500, 500);
}

void BBSCHEDULEtemplate::File1_Click() {
  platform::Dialogs& dialogs = platform::CurrentDialogs();
  const std::string name = chooser_->Files()->SelectedName();
  // No selected name means there is nothing to import, so the click passes without a message.
  if (name.empty()) return;
  const std::filesystem::path folder = chooser_->Files()->Folder();
  const std::string question = "Import schedule " + name + " from " + folder.string() + "\\?";
  if (!platform::Ask(question, question, platform::DialogIcon::Critical)) return;
  const TemplateImportResult result = ImportScheduleTemplate(folder / name, GatherSchedulingTeams());
  dialogs.ShowMessage(result.Message, result.Message);
  // The dialog hides after a successful import; after a failed one it stays open for another
  // choice.
  if (result.Imported) hide();
}

}  // namespace zephra::season
