/*
 * Edits the narrator's respellings one word at a time. A change to the name looks up its saved
 * translation and puts it in the second field, and that change in turn enables testing and saving.
 * The handlers only switch buttons on, while showEvent and a successful Save switch them off after
 * clearing the fields. The window is left by hiding it, because closeEvent and reject refuse to
 * close it.
 */
#include "gamescreen/windows/settings/translation_editor_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <string>

#include "gamescreen/sounds/game_sounds.h"
#include "gamescreen/presentation/narrator/narrator_translations.h"
#include "platform/qt/qt_modal.h"
#include "platform/qt/qt_text.h"
#include "platform/text_helpers.h"
#include "store/files/file_error.h"
#include "store/files/file_error_report.h"

namespace zephra::gamescreen {

namespace {

std::string Trimmed(const QLineEdit* box) { return std::string(platform::Trimmed(platform::FromQString(box->text()))); }

}  // namespace

BBTranslationEditor::BBTranslationEditor(QWidget* parent) : QDialog(parent) {
  setObjectName("BBTranslationEditor");
  setWindowTitle("Narrator Translation Editor");
  // Without an active window there is no icon to copy, and the default one stays.
  if (QApplication::activeWindow() != nullptr) setWindowIcon(QApplication::activeWindow()->windowIcon());
  auto* layout = new QVBoxLayout(this);
  auto* fields = new QGridLayout;
  const auto box = [this, fields](int row, const char* labelName, const char* caption, const char* name) {
    auto* label = new QLabel(caption, this);
    label->setObjectName(labelName);
    auto* edit = new QLineEdit(this);
    edit->setObjectName(name);
    label->setBuddy(edit);
    fields->addWidget(label, row, 0);
    fields->addWidget(edit, row, 1);
    return edit;
  };
  name_ = box(0, "Label1", "Player, Team or Word to Translate", "NameText");
  translation_ = box(1, "Label2", "Translation", "TranslationText");
  fields->setColumnStretch(1, 1);
  layout->addLayout(fields);
  auto* note = new QLabel("Note: Text Is Not Case Sensitive.", this);
  note->setObjectName("Label3");
  layout->addWidget(note);

  auto* buttons = new QHBoxLayout;
  const auto button = [this, buttons](const char* name, const char* caption) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(name);
    // Buttons in a QDialog are auto-default unless told otherwise, and Enter in a text field would
    // then press one of them.
    b->setAutoDefault(false);
    buttons->addWidget(b);
    return b;
  };
  nameSpeech_ = button("NameSpeechCommand", "Test Current Pronunciation");
  testTranslation_ = button("TestTranslationCommand", "Test Translation");
  save_ = button("SaveTranslationCommand", "Save");
  QPushButton* exit = button("ExitCommand", "Exit");
  layout->addLayout(buttons);
  saveLabel_ = new QLabel(this);
  saveLabel_->setObjectName("TranslationSaveLabel");
  layout->addWidget(saveLabel_);
  layout->addStretch();

  // textChanged also fires for changes made by the code, so filling or clearing a field runs its
  // handler. NameChanged counts on this to enable the buttons for a translation it has found.
  connect(name_, &QLineEdit::textChanged, this, [this] { NameChanged(); });
  connect(translation_, &QLineEdit::textChanged, this, [this] { TranslationChanged(); });
  connect(nameSpeech_, &QPushButton::clicked, this, [this] { TestCurrentPronunciation(); });
  connect(testTranslation_, &QPushButton::clicked, this, [this] { TestTranslation(); });
  connect(save_, &QPushButton::clicked, this, [this] { Save(); });
  connect(exit, &QPushButton::clicked, this, [this] { hide(); });
  resize(560, sizeHint().height());
}

void BBTranslationEditor::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The fields are cleared before the buttons are disabled, because clearing runs the change
  // handlers and those can enable buttons.
  name_->clear();
  translation_->clear();
  saveLabel_->clear();
  nameSpeech_->setEnabled(false);
  testTranslation_->setEnabled(false);
  save_->setEnabled(false);
}

void BBTranslationEditor::closeEvent(QCloseEvent* event) {
  // "Exit" hides the window without a close event, so this refusal meets the close box and not the
  // button.
  if (isVisible()) {
    QApplication::beep();
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}

// Escape would close it as the close box does.
void BBTranslationEditor::reject() { QApplication::beep(); }

void BBTranslationEditor::NameChanged() {
  // The translation goes first, so the one that belonged to the previous text can't be saved under
  // the new name. The lookup runs at each change: a longer name that isn't in the table leaves the
  // field empty even if its beginning had an entry.
  translation_->clear();
  const std::string name = Trimmed(name_);
  const std::string spoken = LastTranslationOf(name);
  if (!spoken.empty()) translation_->setText(platform::ToQString(spoken));
  if (!name.empty()) {
    nameSpeech_->setEnabled(true);
    saveLabel_->clear();
  }
}

void BBTranslationEditor::TranslationChanged() {
  if (Trimmed(translation_).empty()) return;
  // Saving needs both texts, while testing needs only the translation. NameChanged empties this
  // field, so a name typed afterwards doesn't complete a pair and needs no such check there.
  if (!Trimmed(name_).empty()) save_->setEnabled(true);
  testTranslation_->setEnabled(true);
  saveLabel_->clear();
}

void BBTranslationEditor::TestCurrentPronunciation() {
  const std::string name = Trimmed(name_);
  // The button stays enabled when the name is emptied again, so the text is checked once more
  // here.
  if (name.empty()) {
    QApplication::beep();
    return;
  }
  const std::string spoken = LastTranslationOf(name);
  // A word without a saved translation is spoken as it is written.
  SpeakText(spoken.empty() ? name : spoken);
}

void BBTranslationEditor::TestTranslation() {
  // Blanks alone count as no translation, but what is spoken is the text as typed, with any blanks
  // around it.
  if (Trimmed(translation_).empty()) {
    QApplication::beep();
    return;
  }
  SpeakText(platform::FromQString(translation_->text()));
}

void BBTranslationEditor::Save() {
  std::string message;
  try {
    message = SaveNarratorTranslation(Trimmed(name_), platform::FromQString(translation_->text()));
  } catch (const store::FileError& failure) {
    // The fields keep their text after a failed write, so the entry can be saved again without
    // retyping.
    store::ShowFileError(failure, "Narrator Translation Editor");
    return;
  }
  // An empty message means there is nothing to report as saved, so the fields stay for the user to
  // correct.
  if (message.empty()) {
    QApplication::beep();
    return;
  }
  // The message outlasts the two clears below, because with empty text neither handler touches the
  // label. It goes away when the next name is typed.
  saveLabel_->setText(platform::ToQString(message));
  name_->clear();
  translation_->clear();
  save_->setEnabled(false);
  testTranslation_->setEnabled(false);
  nameSpeech_->setEnabled(false);
}

// Each call starts with a new, empty window, and entries saved earlier come back only through the
// lookup by name.
void ShowBBTranslationEditor() {
  BBTranslationEditor window;
  platform::RunModal(&window);
}

}  // namespace zephra::gamescreen
