/*
 * Edits the table that gives each sound effect ten sound files, one per slot. Choosing an effect
 * sets selectedSoundEffect_, and DisplaySound then shows that effect's stored names in the ten
 * slot lists. A choice in a slot list goes straight into the settings in memory, and "Save" writes
 * them to the file. The lists of files are read from the sound folder at every show.
 */
#include "gamescreen/windows/settings/sound_custom_window.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <string>

#include "gamescreen/preferences/preference_windows.h"
#include "gamescreen/presentation/sounds/sound_files.h"
#include "store/setup/sound_defaults.h"
#include "platform/dialogs.h"
#include "platform/files/folder_files.h"
#include "platform/playback/media_players.h"
#include "platform/qt/qt_modal.h"
#include "platform/qt/qt_text.h"
#include "store/files/file_error.h"
#include "store/setup/folders_state.h"
#include "store/setup/setup_file.h"
#include "store/setup/setup_state.h"

namespace zephra::gamescreen {

namespace {

// Slots run from 0 to 9, both as indexes of the slot lists and in the sound table.
constexpr int kSlots = 10;
// The longest name the table takes, counted in bytes of the converted text: 40 still fits, 41
// doesn't.
constexpr std::size_t kNameWidth = 40;
// The first line of every list: 99 "-", which empties a slot.
const std::string kEmptyLine(99, '-');
constexpr char kTooLong[] = "Sound files must be 40 characters or less!";
constexpr char kTitle[] = "Custom Sound Effects";
// The preview plays on the walk-up music's player.
constexpr int kPreviewPlayer = 10;

std::string Text(const QString& text) { return platform::FromQString(text); }

}  // namespace

BbSoundCustom::BbSoundCustom(QWidget* parent) : QDialog(parent) {
  setObjectName("BbSoundCustom");
  setWindowTitle(kTitle);
  auto* columns = new QHBoxLayout(this);

  effects_ = new QListWidget(this);
  effects_->setObjectName("SoundEffectList");
  // The rows follow the order of SoundEffects(), and EffectChosen relies on it to turn a row back
  // into an effect.
  for (const store::SoundEffect& effect : store::SoundEffects()) effects_->addItem(platform::ToQString(effect.Name));
  effects_->setMinimumWidth(230);
  columns->addWidget(effects_);
  connect(effects_, &QListWidget::currentRowChanged, this, [this](int row) { EffectChosen(row); });

  auto* slotColumn = new QVBoxLayout;
  for (int slot = 0; slot < kSlots; ++slot) {
    auto* list = slots_.Add(slot, new QComboBox(this));
    list->setEditable(true);
    // The lists can be edited so that they can show a stored name that has no row of its own.
    // NoInsert keeps typed text from becoming a new row.
    list->setInsertPolicy(QComboBox::NoInsert);
    list->setMinimumWidth(260);
    slotColumn->addWidget(list);
    // textActivated answers to the user's choice only, not to text set by DisplaySound, so showing
    // an effect doesn't store its names again. The slot is captured by value because the loop
    // variable is gone when the handler runs.
    connect(list, &QComboBox::textActivated, this, [this, slot] { SlotChosen(slot); });
  }
  auto* note = new QLabel(this);
  note->setObjectName("NoteLabel");
  note->setWordWrap(true);
  note->setText(platform::ToQString(
      "Note: Each slot represents random 10% usage.\nSound files are in " + store::Folders().SoundFolder.string() +
      "\nA club's fight songs are assigned on its team information form.\n"
      "File names must have fewer than 40 characters."));
  slotColumn->addWidget(note);
  slotColumn->addStretch();
  columns->addLayout(slotColumn);

  auto* right = new QVBoxLayout;
  auto* frame = new QGroupBox("Sound Files (Double-click to test)", this);
  auto* frameLayout = new QVBoxLayout(frame);
  soundList_ = new QListWidget(frame);
  soundList_->setObjectName("SoundList");
  soundList_->setMinimumWidth(260);
  frameLayout->addWidget(soundList_);
  connect(soundList_, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { TestSound(soundList_->row(item)); });
  right->addWidget(frame);
  auto* restore = new QPushButton("Restore Default Sounds", this);
  restore->setObjectName("RestoreDefaultsCommand");
  connect(restore, &QPushButton::clicked, this, [this] { RestoreDefaults(); });
  auto* save = new QPushButton("Save", this);
  save->setObjectName("OkCommand");
  connect(save, &QPushButton::clicked, this, [this] { Save(); });
  right->addWidget(restore);
  right->addWidget(save);
  columns->addLayout(right);
  // Room for the note under the ten slot lists.
  resize(900, 600);
}

void BbSoundCustom::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FillFileLists();
}

// Every file of the sound folder goes to the slot lists; only the names
// short enough to store go to the test list.
void BbSoundCustom::FillFileLists() {
  soundList_->clear();
  soundList_->addItem(platform::ToQString(kEmptyLine));
  for (const auto& [slot, list] : slots_) {
    // The signals are held back while a list is emptied and refilled, so that no intermediate
    // state looks like a change.
    const QSignalBlocker quiet(list);
    list->clear();
    list->addItem(platform::ToQString(kEmptyLine));
  }
  for (const std::string& name : platform::FolderFiles(store::Folders().SoundFolder, "*")) {
    const QString shown = platform::ToQString(name);
    // A 40-character name goes to the test list and a 41-character one doesn't, though the slot
    // lists get both.
    if (name.size() <= kNameWidth) soundList_->addItem(shown);
    for (const auto& [slot, list] : slots_) {
      const QSignalBlocker quiet(list);
      list->addItem(shown);
    }
  }
  // A combo box makes the first row it gets current, so after the refill each slot would show the
  // line of dashes. This puts the stored names back.
  DisplaySound();
}

void BbSoundCustom::DisplaySound() {
  for (const auto& [slot, list] : slots_) {
    const QSignalBlocker quiet(list);
    // The row is dropped first, then the name is set as plain text. A stored name therefore shows
    // even when the folder no longer has such a file.
    list->setCurrentIndex(-1);
    list->setEditText(platform::ToQString(CustomSound(selectedSoundEffect_, slot)));
  }
}

void BbSoundCustom::EffectChosen(int row) {
  const auto effects = store::SoundEffects();
  // The row is -1 when nothing is selected, and the effect chosen before then stays. What is kept
  // is the effect's own number, not the row, since the table is indexed by it. Until the first
  // choice it is 0.
  if (row >= 0 && row < static_cast<int>(effects.size())) selectedSoundEffect_ = effects[static_cast<std::size_t>(row)].Effect;
  DisplaySound();
}

// The length checked is the test list's selection, so its first line (99
// "-") refuses a slot while a slot list's own first line empties it.
void BbSoundCustom::SlotChosen(int slot) {
  const QListWidgetItem* selected = soundList_->currentItem();
  if (selected != nullptr && Text(selected->text()).size() > kNameWidth) {
    platform::CurrentDialogs().ShowMessage(kTooLong, kTitle);
    return;
  }
  // The text is trimmed before it is cut, so leading blanks don't use up the 40 places. The line
  // of 99 dashes arrives in the table as 40 dashes.
  const std::string chosen(platform::Trimmed(Text(slots_(slot)->currentText())));
  store::SoundSettings().SoundEffectFiles(selectedSoundEffect_, slot).Set(chosen.substr(0, kNameWidth));
}

void BbSoundCustom::TestSound(int row) {
  // Row 0 is the line of dashes, which names no file, and a negative row means no item.
  if (row <= 0) return;
  const std::string name = Text(soundList_->item(row)->text());
  if (name.size() > kNameWidth) {
    platform::CurrentDialogs().ShowMessage(kTooLong, kTitle);
    return;
  }
  // The volume is set before the start, so the preview is at 100 from its first moment whatever
  // the player was used for earlier.
  platform::CurrentMediaPlayers().SetVolume(kPreviewPlayer, 100);
  StartFolderFile(kPreviewPlayer, name);
}

// The defaults take effect in memory at once; the file keeps the old table
// until "Save" or the next save of the settings.
void BbSoundCustom::RestoreDefaults() {
  // The question comes first because the choices made in memory are replaced for every effect, not
  // just for the one shown.
  if (!platform::CurrentDialogs().AskYesNo("Restore Default Sounds?", kTitle)) return;
  store::DefaultSounds();
  DisplaySound();
}

void BbSoundCustom::Save() {
  // The preview stops even if the save then fails.
  platform::CurrentMediaPlayers().SetFile(kPreviewPlayer, "");
  try {
    store::SaveSoundSettings();
  } catch (const store::FileError& error) {
    // After a failed write the window stays open with the choices still in memory, so "Save" can
    // be tried again.
    platform::CurrentDialogs().ShowMessage(error.what(), kTitle);
    return;
  }
  hide();
}

// Leaving the window without "Save" doesn't take back the choices, because SlotChosen has already
// put them in the settings in memory.
void ShowBbSoundCustom() {
  BbSoundCustom window;
  platform::RunModal(&window);
}

}  // namespace zephra::gamescreen
