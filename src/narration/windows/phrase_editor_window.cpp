/*
 * Builds and runs the dialog that edits play-by-play phrases. Typing in a variant box goes
 * straight into the shared phrase table, so Save writes out what is already there and Cancel has
 * to load the phrases again. The selected phrase id ties the id list to the boxes, and `filling_`
 * keeps refills from being taken for user actions. After a file is saved under a name, switched or
 * deleted, the lists and boxes are all rebuilt through `AfterFileChange`.
 */
#include "narration/windows/phrase_editor_window.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "narration/phrases/phrase_editor.h"
#include "narration/phrases/phrase_file.h"
#include "narration/phrases/phrase_table.h"
#include "narration/startup_tables.h"
#include "narration/state.h"
#include "platform/dialogs.h"
#include "platform/qt/controls/qt_fixed_font.h"
#include "platform/qt/qt_modal.h"
#include "platform/qt/qt_text.h"
#include "store/state/state.h"

namespace zephra::narration {

namespace {

// The share of the plays each variant box is drawn for, by group.
constexpr const char* kUsageLabels[][2] = {
    {"Label6", "31% Usage"}, {"Label7", "13% Usage"}, {"Label8", "1% Usage"}};

QPushButton* Button(QWidget* parent, const char* name, const char* caption) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  return button;
}

QLabel* Label(QWidget* parent, const char* name, const char* caption) {
  auto* label = new QLabel(caption, parent);
  label->setObjectName(name);
  return label;
}

}  // namespace

BBDESCRIPTIONS::BBDESCRIPTIONS(QWidget* parent) : QDialog(parent) {
  setObjectName("BBDESCRIPTIONS");
  setWindowTitle("Play By Play Descriptions");
  resize(1000, 640);

  idList_ = new QListWidget(this);
  idList_->setObjectName("PBPlist");
  idList_->setFont(platform::FixedPitchFont(9));
  // Clearing the list reports row -1, and a refill moves the current row; neither is a choice by
  // the user. Row 0 is phrase id 1.
  connect(idList_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (filling_ || row < 0) return;
    saveAsFrame_->hide();
    selectedId_ = row + 1;
    DisplayPBP();
  });

  frame_ = new QGroupBox(this);
  frame_->setObjectName("PBPframe");
  auto* variants = new QGridLayout(frame_);
  for (int k = 1; k <= kPhraseVariants; ++k) {
    auto* box = texts_.Add(k, new QLineEdit(frame_));
    box->setMaxLength(kPhraseWidth);
    // Leaves a free row above each group for its usage label: box 1 goes to row 1, boxes 2..6 to
    // rows 3..7 and boxes 7..10 to rows 9..12, with the labels in rows 0, 2 and 8.
    variants->addWidget(box, k + (k > 1 ? 1 : 0) + (k > 6 ? 1 : 0), 0);
    // `textEdited` is emitted for typing but not for `setText`. The table gets the trimmed text
    // while the box keeps what was typed until the next `DisplayPBP`.
    connect(box, &QLineEdit::textEdited, this, [this, k](const QString& text) {
      if (filling_) return;
      saveAsFrame_->hide();
      Phrases().Table.Set(selectedId_, k, TrimmedText(platform::FromQString(text)));
    });
  }
  // The usage labels head their groups: variant 1, variants 2..6, 7..10.
  variants->addWidget(Label(frame_, kUsageLabels[0][0], kUsageLabels[0][1]), 0, 0);
  variants->addWidget(Label(frame_, kUsageLabels[1][0], kUsageLabels[1][1]), 2, 0);
  variants->addWidget(Label(frame_, kUsageLabels[2][0], kUsageLabels[2][1]), 8, 0);
  // Row 13, the first below the last box, takes the spare height, so the boxes stay together at
  // the top.
  variants->setRowStretch(kPhraseVariants + 3, 1);

  searchText_ = new QLineEdit(this);
  searchText_->setObjectName("SearchText");
  auto* searchCommand = Button(this, "SearchCommand", "Search PBP");
  connect(searchCommand, &QPushButton::clicked, this, &BBDESCRIPTIONS::Search);
  searchList_ = new QListWidget(this);
  searchList_->setObjectName("SearchList");
  searchList_->setFont(platform::FixedPitchFont(9));

  fileList_ = new QListWidget(this);
  fileList_->setObjectName("PbpFileList");
  connect(fileList_, &QListWidget::itemDoubleClicked, this, &BBDESCRIPTIONS::ChangeFile);
  location_ = Label(this, "Label4", "File Location:");
  location_->setWordWrap(true);

  auto* save = Button(this, "SAVECommand", "&Save");
  connect(save, &QPushButton::clicked, this, [this] {
    saveAsFrame_->hide();
    SavePlayPhrase();
    hide();
  });
  auto* cancel = Button(this, "CANCELCommand", "&Cancel");
  // Escape and the title bar's close button also end in `reject`, so they discard edits just as
  // Cancel does.
  connect(cancel, &QPushButton::clicked, this, &BBDESCRIPTIONS::reject);
  auto* saveAs = Button(this, "SaveAsCommand", "Save As");
  connect(saveAs, &QPushButton::clicked, this, [this] { saveAsFrame_->show(); });
  auto* remove = Button(this, "DeleteCommand", "Delete");
  connect(remove, &QPushButton::clicked, this, &BBDESCRIPTIONS::Delete);

  // Handlers connected earlier already use this frame. They read the member only when they run, so
  // it has to exist before the first signal arrives, which is after construction.
  saveAsFrame_ = new QGroupBox("Save As Name", this);
  saveAsFrame_->setObjectName("SaveAsFrame");
  auto* saveAsRow = new QHBoxLayout(saveAsFrame_);
  saveAsText_ = new QLineEdit("NewPbpFile", saveAsFrame_);
  saveAsText_->setObjectName("SaveAsText");
  saveAsRow->addWidget(saveAsText_);
  saveAsRow->addWidget(Label(saveAsFrame_, "Label5", ".BBp"));
  auto* smallSave = Button(saveAsFrame_, "SmallSaveAsCommandCommand", "Save");
  connect(smallSave, &QPushButton::clicked, this, &BBDESCRIPTIONS::SaveAs);
  saveAsRow->addWidget(smallSave);
  auto* close = Button(saveAsFrame_, "Label3", "X");
  close->setFlat(true);
  connect(close, &QPushButton::clicked, saveAsFrame_, &QWidget::hide);
  saveAsRow->addWidget(close);

  auto* right = new QVBoxLayout;
  auto* searchRow = new QHBoxLayout;
  searchRow->addWidget(searchText_);
  searchRow->addWidget(searchCommand);
  right->addLayout(searchRow);
  right->addWidget(searchList_, 2);
  right->addWidget(Label(this, "Label2", "Double-click to change play-by-play file."));
  right->addWidget(fileList_, 1);
  right->addWidget(location_);
  // The save-as frame sits over the file list, above the Cancel button.
  right->addWidget(saveAsFrame_);
  auto* buttons = new QHBoxLayout;
  for (QPushButton* b : {save, cancel, saveAs, remove}) buttons->addWidget(b);
  right->addLayout(buttons);

  auto* layout = new QHBoxLayout(this);
  layout->addWidget(idList_, 2);
  layout->addWidget(frame_, 3);
  layout->addLayout(right, 3);
}

// The order matters: `FillIdList` selects the row of `selectedId_`, so the id is set first, and
// since the row signal is ignored during the fill, `DisplayPBP` must be called afterwards.
void BBDESCRIPTIONS::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  location_->setText(platform::ToQString("Play-By-Play File Location: " + store::Folders().ProgramFolder.string()));
  saveAsFrame_->hide();
  PreparePhraseEditor();
  FillFileList();
  selectedId_ = 1;
  FillIdList(kPhraseIdsInUse - 2);
  DisplayPBP();
}

void BBDESCRIPTIONS::DisplayPBP() {
  filling_ = true;
  const PhraseTable& table = Phrases().Table;
  // The title shows variant 1 as it was when the phrase was displayed; typing in box 1 does not
  // update it.
  frame_->setTitle(platform::ToQString("'" + std::string(table.Text(selectedId_, 1)) + "'"));
  for (const auto& [k, box] : texts_) box->setText(platform::ToQString(table.Text(selectedId_, k)));
  filling_ = false;
}

// Hiding alone would keep the edits in the table. The base `reject` is not called, so no
// `rejected` signal is emitted and the dialog's result code says nothing about the user's choice.
void BBDESCRIPTIONS::reject() {
  LoadPlayPhrases();
  hide();
}

void BBDESCRIPTIONS::FillIdList(int lastId) {
  filling_ = true;
  idList_->clear();
  for (const std::string& entry : PhraseIdList(lastId)) idList_->addItem(platform::ToQString(entry));
  // Keeps the selected id across a refill, so a file change leaves the user on the same phrase
  // number.
  idList_->setCurrentRow(selectedId_ - 1);
  filling_ = false;
}

// The phrase files of the program folder, the one in use selected.
void BBDESCRIPTIONS::FillFileList() {
  fileList_->clear();
  const std::string inUse = PhraseFileInUse();
  for (const std::string& name : ListPhraseFiles()) {
    fileList_->addItem(platform::ToQString(name));
    // The first file is selected as a fallback, because no row is current yet; the file in use
    // then takes over when its name comes up. If it is not listed, the first stays selected.
    if (name == inUse || fileList_->currentRow() < 0) fileList_->setCurrentRow(fileList_->count() - 1);
  }
}

void BBDESCRIPTIONS::Search() {
  searchList_->clear();
  for (const std::string& entry : SearchPhrases(platform::FromQString(searchText_->text()))) {
    searchList_->addItem(platform::ToQString(entry));
  }
}

void BBDESCRIPTIONS::SaveAs() {
  const std::string fileName = SaveAsFileName(platform::FromQString(saveAsText_->text()));
  // An unusable name only beeps and leaves the name frame open for another try.
  if (fileName.empty()) {
    QApplication::beep();
    return;
  }
  saveAsFrame_->hide();
  const QListWidgetItem* selected = fileList_->currentItem();
  // The second argument is the file selected in the list, which need not be the one in use. Its
  // text is copied here, before `AfterFileChange` clears the list and destroys the item.
  SavePhrasesAs(fileName, selected != nullptr ? platform::FromQString(selected->text()) : PhraseFileInUse());
  AfterFileChange(kPhraseIdsInUse - 2);
}

void BBDESCRIPTIONS::ChangeFile() {
  saveAsFrame_->hide();
  // Runs before the question, so the edits are saved even when the user answers No.
  SavePlayPhrase();
  const QListWidgetItem* chosen = fileList_->currentItem();
  if (chosen == nullptr) return;
  // A copy, because refilling the file list destroys the chosen item.
  const std::string name = platform::FromQString(chosen->text());
  const std::string question = "Change play-by-play file to " + name + "?";
  if (!platform::CurrentDialogs().AskYesNo(question, question)) return;
  UsePhraseFile(name);
  AfterFileChange(kPhraseIdsInUse - 2);
}

void BBDESCRIPTIONS::Delete() {
  // Deletes the file in use, whatever row is selected in the file list.
  const std::string name = PhraseFileInUse();
  if (IsStandardPhraseFile(name)) {
    constexpr const char* kRefusal = "You may not delete the standard play-by-play file!";
    platform::CurrentDialogs().ShowMessage(kRefusal, kRefusal);
    return;
  }
  const std::string question = "Delete " + name + "?";
  if (!platform::CurrentDialogs().AskYesNo(question, question)) return;
  // When the deletion fails, the window stays as it was.
  if (!DeletePhraseFileInUse()) return;
  AfterFileChange(kPhraseIdsInUse);
}

// `FillIdList` suppresses the row signal, so the boxes need their own refresh. The file list comes
// last and selects the file now in use.
void BBDESCRIPTIONS::AfterFileChange(int lastId) {
  FillIdList(lastId);
  DisplayPBP();
  FillFileList();
}

void OpenBBDESCRIPTIONS() {
  // Each opening builds a new window on the stack, which takes its child controls with it when the
  // modal run returns.
  BBDESCRIPTIONS window;
  platform::RunModal(&window);
}

}  // namespace zephra::narration
