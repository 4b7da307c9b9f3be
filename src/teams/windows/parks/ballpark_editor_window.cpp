/*
 * Edits the park tables of store::Ballparks() in place: the park boxes, lists and photo buttons
 * write straight to the record of CurrentPark, so Save only has to call SavePark, while leaving
 * without it relies on LoadParks to replace the tables. Choosing a park goes through ChoosePark,
 * which sets CurrentPark and the year and calls DisplayPark. DisplayPark fills the boxes with
 * filling_ set, so that their signals do not write back. List rows count from 0, pick positions
 * from 1, and ParkPickNumbers turns a position into a park number.
 */
#include "teams/windows/parks/ballpark_editor_window.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "platform/dialogs.h"
#include "platform/qt/controls/qt_control_array.h"
#include "platform/qt/controls/qt_folder_file_list.h"
#include "platform/qt/qt_modal.h"
#include "platform/qt/qt_picture_box.h"
#include "platform/qt/qt_screen_fit.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/qt_window_background.h"
#include "platform/text_helpers.h"
#include "store/eras_parks/park_loader.h"
#include "store/eras_parks/park_tables.h"
#include "store/files/file_error.h"
#include "store/setup/background_picture.h"
#include "store/setup/folders_state.h"
#include "teams/parks/park_edits.h"
#include "teams/windows/openers.h"
#include "teams/windows/parks/park_openers.h"

namespace zephra::teams {

namespace {

constexpr const char* kKindCaptions[] = {"Day: ", "Night: ", "Alternate: "};
// This is a row of the year list, not a season: the list's handler adds the row to
// kFirstFactorSeason.
constexpr int kFirstShownSeasonEntry = 133;  // 2009

// Looks the record up at each call, so handlers connected once edit whichever park is current when
// they run. The result is a reference into the shared tables.
store::ParkRecord& Current() { return store::Parks(store::Ballparks().CurrentPark); }

QPushButton* Button(QWidget* parent, const char* name, const char* caption) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  return button;
}

}  // namespace

BBPARKS::BBPARKS() {
  setObjectName("BBPARKS");
  setWindowTitle("Edit Ballparks");
  if (QApplication::activeWindow() != nullptr) setWindowIcon(QApplication::activeWindow()->windowIcon());
  platform::SetBackgroundPicture(this, store::BackgroundPicture());
  auto* layout = new QHBoxLayout(this);

  auto* left = new QVBoxLayout;
  auto* searchRow = new QHBoxLayout;
  searchRow->addWidget(new QLabel("Search", this));
  search_ = new QLineEdit(this);
  search_->setObjectName("SEARCHText");
  searchRow->addWidget(search_);
  left->addLayout(searchRow);
  parkList_ = new QListWidget(this);
  parkList_->setObjectName("PARKLIST");
  parkList_->setMinimumWidth(160);
  left->addWidget(parkList_);
  layout->addLayout(left);

  form_ = BuildParkForm(this, false);
  auto* middle = new QVBoxLayout;
  middle->addWidget(form_.Biography);
  layout->addLayout(middle);

  auto* right = new QVBoxLayout;
  // Has to run before the grid is filled: the photo and layout buttons are not kept in fields but
  // found again by object name, here and in ConnectEdits.
  BuildPictures(this);
  auto* pictures = new QGroupBox(this);
  auto* grid = new QGridLayout(pictures);
  grid->addWidget(imageFile_, 0, 0, 3, 1);
  for (int kind = 0; kind < 3; ++kind) {
    grid->addWidget(imageLabel_[kind], 2 * kind, 2);
    grid->addWidget(parkImage_[kind], 2 * kind + 1, 2);
  }
  grid->addWidget(findChild<QPushButton*>("DayPhotoCommand"), 3, 0);
  grid->addWidget(findChild<QPushButton*>("NightPhotoCommand"), 4, 0);
  grid->addWidget(findChild<QPushButton*>("AlternatePhotoCommand"), 5, 0);
  grid->addWidget(tempImage_, 0, 1, 3, 1);
  grid->addWidget(findChild<QPushButton*>("AllignCommand"), 3, 1);
  right->addWidget(pictures);

  auto* eras = new QGroupBox("Photo Era", this);
  auto* eraGrid = new QGridLayout(eras);
  constexpr const char* kEras[] = {"Default", "Era 1", "Era 2", "Era 3"};
  for (int k = 0; k < 4; ++k) {
    eraOption_[k] = new QRadioButton(kEras[k], eras);
    eraOption_[k]->setObjectName(platform::ControlName("OptionParkEra", k));
    eraGrid->addWidget(eraOption_[k], k, 0);
    // The default set has no years, so entry 0 of eraFirst_ and eraLast_ stays null and loops over
    // them start at 1.
    if (k == 0) continue;
    eraFirst_[k] = new QLineEdit(eras);
    eraFirst_[k]->setObjectName(platform::ControlName("ParkEraFirstYearText", k));
    eraLast_[k] = new QLineEdit(eras);
    eraLast_[k]->setObjectName(platform::ControlName("ParkEraLastYearText", k));
    eraFirst_[k]->setMaximumWidth(56);
    eraLast_[k]->setMaximumWidth(56);
    eraGrid->addWidget(eraFirst_[k], k, 1);
    eraGrid->addWidget(new QLabel("to", eras), k, 2);
    eraGrid->addWidget(eraLast_[k], k, 3);
  }
  // Checked before ConnectEdits, so the handler that redraws the photos does not run yet.
  eraOption_[0]->setChecked(true);
  auto* lower = new QHBoxLayout;
  lower->addWidget(eras);
  lower->addWidget(form_.StatFrame, 1);
  right->addLayout(lower);

  folderLabel_ = new QLabel(this);
  folderLabel_->setObjectName("Label34");
  folderLabel_->setWordWrap(true);
  right->addWidget(folderLabel_);
  auto* buttons = new QHBoxLayout;
  auto* save = Button(this, "SAVECommand", "&Save");
  auto* cancel = Button(this, "CANCELCommand", "&Cancel");
  buttons->addStretch();
  buttons->addWidget(save);
  buttons->addWidget(cancel);
  right->addLayout(buttons);
  layout->addLayout(right, 1);

  connect(save, &QPushButton::clicked, this, [this] { Save(); });
  connect(cancel, &QPushButton::clicked, this, [this] { Cancel(); });
  ConnectEdits();

  // The opening: park 1, the lists at their defaults, season 2009 shown.
  store::Ballparks().CurrentPark = store::kNeutralPark;
  ShowAllParks();
  // This row change runs ChoosePark(1), which makes the first park of the list current and may
  // move the year to that park's last season. The lines below set the neutral park and the opening
  // year again.
  parkList_->setCurrentRow(0);
  store::Ballparks().CurrentPark = store::kNeutralPark;
  form_.YearList->setCurrentRow(kFirstShownSeasonEntry);
  // The year handler does not run if its row was already current, so the park is drawn here in any
  // case.
  DisplayPark();
  platform::ResizeWithinScreen(*this, QSize(1180, 760));
}

void BBPARKS::BuildPictures(QWidget* parent) {
  imageFile_ = new platform::FolderFileList(parent, "*.BMP*;*.JPG*");
  imageFile_->setObjectName("ImageFile");
  imageFile_->setMaximumWidth(200);
  tempImage_ = new platform::PictureBox(parent);
  tempImage_->setObjectName("TempImage");
  tempImage_->setMinimumSize(150, 100);
  for (int kind = 0; kind < 3; ++kind) {
    parkImage_[kind] = new platform::PictureBox(parent);
    parkImage_[kind]->setObjectName(platform::ControlName("ParkImage", kind));
    parkImage_[kind]->setMinimumSize(150, 100);
    imageLabel_[kind] = new QLabel(kKindCaptions[kind], parent);
  }
  imageLabel_[0]->setObjectName("DayImageLabel");
  imageLabel_[1]->setObjectName("NightImageLabel");
  imageLabel_[2]->setObjectName("AlternateImageLabel");
  Button(parent, "DayPhotoCommand", "< Select As DAY Photo");
  Button(parent, "NightPhotoCommand", "< Select As NIGHT Photo");
  Button(parent, "AlternatePhotoCommand", "< Select As ALTERNATE Photo");
  Button(parent, "AllignCommand", "Park Layout");
}

// Connects the controls to the current record. Boxes on editingFinished store once the user leaves
// them or presses Enter; those on textChanged store at each keystroke. Because textChanged also
// fires when code calls setText, those handlers must check filling_ first.
void BBPARKS::ConnectEdits() {
  connect(parkList_, &QListWidget::currentRowChanged, this, [this](int row) {
// Row 0 is pick position 1; a row of -1 means that no row is current.
if (!filling_ && row >= 0) ChoosePark(row + 1);
  });
  connect(form_.YearList, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row < 0) return;
    parkYear_ = store::kFirstFactorSeason + row;
    DisplayPark();
  });
  // Stores a box when it is left, then chooses the park again. That redraws the boxes from the
  // record, so they show what was kept, and it also puts the photo era back to Default. The
  // storing function is captured by value because the connection outlives this method.
  const auto onLeave = [this](QLineEdit* box, auto store) {
    connect(box, &QLineEdit::editingFinished, this, [this, box, store] {
      if (filling_) return;
      store(platform::FromQString(box->text()));
      ChooseAgain();
    });
  };
  onLeave(form_.Name, [this](const std::string& text) {
    RenamePark(store::Ballparks().CurrentPark, text);
    // The list is filled again before ChooseAgain runs, so the row that it selects belongs to the
    // new order.
    ShowAllParks();
  });
  onLeave(form_.City, [this](const std::string& text) {
    Current().ParkCity.Set(text);
    ShowAllParks();
  });
  const auto boxEdit = [](ParkBox box, int index) {
    // Current() is called inside the lambda, at the time of the edit. Taking the reference while
    // connecting would tie the box to the park of that moment.
    return [box, index](const std::string& text) { StoreParkBox(Current(), box, index, text); };
  };
  onLeave(form_.FirstYear, boxEdit(ParkBox::FirstYear, 0));
  onLeave(form_.LastYear, boxEdit(ParkBox::LastYear, 0));
  onLeave(form_.Capacity, boxEdit(ParkBox::Capacity, 0));
  for (int i = 1; i <= 5; ++i) {
    onLeave(form_.Distance[i], boxEdit(ParkBox::Distance, i));
    onLeave(form_.Height[i], boxEdit(ParkBox::Height, i));
  }
  for (int m = 3; m <= 10; ++m) {
    QLineEdit* box = form_.Temperature[m];
    connect(box, &QLineEdit::textChanged, this, [this, box, m] {
      if (!filling_) StoreParkBox(Current(), ParkBox::Temperature, m, platform::FromQString(box->text()));
    });
  }
  const auto onList = [this](QComboBox* list, auto store) {
    // QComboBox sends activated only for the user's own choices, so filling these lists from code
    // needs no filling_ check.
    connect(list, &QComboBox::activated, this, [store](int index) { store(Current(), index); });
  };
  // Foul, surface, precipitation and wind are stored from 1, so the first entry, index 0, becomes
  // 1. Roof is stored from 0 and takes the index unchanged.
  onList(form_.Foul, [](store::ParkRecord& p, int i) { p.FoulTerritory = static_cast<std::uint8_t>(i + 1); });
  onList(form_.Surface, [](store::ParkRecord& p, int i) { p.Surface = static_cast<std::uint8_t>(i + 1); });
  onList(form_.Precipitation,
         [](store::ParkRecord& p, int i) { p.PrecipitationClass = static_cast<std::uint8_t>(i + 1); });
  onList(form_.Wind, [](store::ParkRecord& p, int i) { p.WindClass = static_cast<std::uint8_t>(i + 1); });
  onList(form_.Roof, [](store::ParkRecord& p, int i) { p.Roof = static_cast<std::uint8_t>(i); });

  connect(form_.Errors, &QLineEdit::editingFinished, this, [this] {
    // Errors have a single box rather than one for each hand, and use hand 1.
    if (!filling_) FactorOf(Current(), ParkFactor::Errors, 1, parkYear_) = FactorByte(platform::FromQString(form_.Errors->text()));
  });
  const auto onFactor = [this](QLineEdit* box, ParkFactor factor, int hand) {
    connect(box, &QLineEdit::textChanged, this, [this, box, factor, hand] {
      // FactorOf picks its entry by parkYear_, so an edit made while the year lies outside the
      // factor seasons is dropped.
      if (filling_ || parkYear_ < store::kFirstFactorSeason || parkYear_ > store::kLastFactorSeason) return;
      FactorOf(Current(), factor, hand, parkYear_) = FactorByte(platform::FromQString(box->text()));
    });
  };
  for (int hand = 1; hand <= 2; ++hand) {
    onFactor(form_.Hits[hand], ParkFactor::Hits, hand);
    onFactor(form_.Doubles[hand], ParkFactor::Doubles, hand);
    onFactor(form_.Triples[hand], ParkFactor::Triples, hand);
    onFactor(form_.HomeRuns[hand], ParkFactor::HomeRuns, hand);
  }
  for (int k = 1; k <= 3; ++k) {
    for (QLineEdit* box : {eraFirst_[k], eraLast_[k]}) {
      const bool first = box == eraFirst_[k];
      connect(box, &QLineEdit::textChanged, this, [this, box, first, k] {
        if (filling_) return;
        // Text that PhotoEraYear turns down is stored as 0 and the box is set to "0". That setText
        // runs this handler once more and it goes no further, since setting the same text again
        // sends no signal.
        const std::optional<int> year = PhotoEraYear(platform::FromQString(box->text()));
        (first ? Current().EraFirstYears[k] : Current().EraLastYears[k]) = static_cast<std::int16_t>(year.value_or(0));
        if (!year) box->setText("0");
      });
    }
  }
  for (int k = 0; k < 4; ++k) {
    connect(eraOption_[k], &QRadioButton::toggled, this, [this, k](bool on) {
      // Changing the era sends toggled from two buttons, the one going off and the one going on;
      // only the latter names the new era.
      if (!on) return;
      store::Ballparks().ParkImageEra = k;
      DisplayAllParkImages();
    });
  }
  connect(imageFile_, &QListWidget::currentRowChanged, this, [this] {
    tempImage_->Clear();
    const std::string name = imageFile_->SelectedName();
    if (!name.empty()) tempImage_->Load(store::Folders().BallparkFolder / name);
  });
  constexpr const char* kSelects[] = {"DayPhotoCommand", "NightPhotoCommand", "AlternatePhotoCommand"};
  for (int kind = 0; kind < 3; ++kind) {
    connect(findChild<QPushButton*>(kSelects[kind]), &QPushButton::clicked, this, [this, kind] { SelectPhoto(kind); });
  }
  connect(findChild<QPushButton*>("AllignCommand"), &QPushButton::clicked, this, [this] { ShowParkLayout(); });
  connect(search_, &QLineEdit::textChanged, this, [this] {
    const int position = SearchParkList(platform::FromQString(search_->text()));
    // Position 5 selects row 4, and the row change then chooses that park. A position of 0 leaves
    // the choice alone.
    if (position > 0) parkList_->setCurrentRow(position - 1);
  });
}

void BBPARKS::closeEvent(QCloseEvent* event) {
  // Save and Cancel use hide(), which sends no close event, so the flag tells the close box apart
  // from them.
  closedByBox_ = true;
  QWidget::closeEvent(event);
}

void BBPARKS::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The parks may have been read again since the window was last shown:
  // the list and the park shown follow them.
  ShowAllParks();
  if (parkList_->currentRow() >= 0) {
    // ShowAllParks blocks the list's signals, so no row handler has run; the park number is taken
    // from the row by hand.
    store::Ballparks().CurrentPark = store::Ballparks().ParkPickNumbers[parkList_->currentRow() + 1];
    DisplayPark();
  }
  imageFile_->SetFolder(store::Folders().BallparkFolder);
  folderLabel_->setText(platform::ToQString("Picture files located in " + store::Folders().BallparkFolder.string()));
}

void BBPARKS::ShowAllParks() {
  // Without the blocker, clear() and setCurrentRow would send row changes and choose parks while
  // the list is being filled.
  const QSignalBlocker blocker(parkList_);
  const int row = parkList_->currentRow();
  parkList_->clear();
  const store::ParkTables& parks = store::Ballparks();
  for (int position = 1; position <= store::kParkCount; ++position) {
    parkList_->addItem(platform::ToQString(parks.Parks[parks.ParkPickNumbers[position]].ParkName.Raw()));
  }
  // Restores the row number, not the park. If the order has changed, another park may stand there,
  // and ChooseAgain then moves the row to the right one.
  parkList_->setCurrentRow(row);
}

void BBPARKS::ChoosePark(int position) {
  for (platform::PictureBox* picture : parkImage_) picture->Clear();
  {
    // Blocked so that the handler does not redraw the photos while CurrentPark is still the old
    // park. ParkImageEra is set by hand below for the same reason.
    const QSignalBlocker blocker(eraOption_[0]);
    eraOption_[0]->setChecked(true);
  }
  store::Ballparks().ParkImageEra = 0;
  store::Ballparks().CurrentPark = store::Ballparks().ParkPickNumbers[position];
  DisplayPark();
  SettleParkSeasons(Current());
  // Turns the park's last season into a row: a LastYear ten years after kFirstFactorSeason gives
  // row 10. A result outside the list leaves the year as it was.
  const int entry = Current().LastYear - store::kFirstFactorSeason;
  if (entry >= 0 && entry < form_.YearList->count()) form_.YearList->setCurrentRow(entry);
  // Drawn again because the year handler stays silent when the row does not change, and the record
  // has been through SettleParkSeasons since the first drawing.
  DisplayPark();
}

void BBPARKS::ChooseAgain() {
  // The renamed park stays chosen, wherever the list put it.
  const int position = ParkListPosition(store::Ballparks().CurrentPark);
  {
    // The row is moved silently and ChoosePark is called directly. The list would send nothing if
    // the row stayed the same, and without the blocker a changed row would choose the park twice.
    const QSignalBlocker blocker(parkList_);
    parkList_->setCurrentRow(position - 1);
  }
  if (position > 0) ChoosePark(position);
}

void BBPARKS::DisplayPark() {
  store::ParkTables& parks = store::Ballparks();
  // Turns away a number outside the tables before Current() uses it.
  if (!store::IsParkNumber(parks.CurrentPark)) return;
  store::ParkRecord& park = Current();
  // Has to come before the factors are shown, so that the boxes hold the season as
  // NeutralizeSeason leaves it.
  if (parks.CurrentPark == store::kNeutralPark) NeutralizeSeason(park, parkYear_);
  // Each setText below fires textChanged. With the flag set the handlers return at once; without
  // it, showing a park would count as editing it.
  filling_ = true;
  ShowParkBiography(form_, park, true);
  ShowParkFactors(form_, park, parkYear_);
  for (int k = 1; k <= 3; ++k) {
    eraFirst_[k]->setText(QString::number(park.EraFirstYears[k]));
    eraLast_[k]->setText(QString::number(park.EraLastYears[k]));
  }
  filling_ = false;
  DisplayAllParkImages();
}

void BBPARKS::DisplayAllParkImages() {
  store::ParkTables& parks = store::Ballparks();
  for (int kind = 0; kind < 3; ++kind) DiplayKeyParkImage(kind);
  for (int kind = 0; kind < 3; ++kind) {
    const std::string name =
        store::EraPhoto(Current(), parks.ParkImageEra, static_cast<store::ParkPhotoKind>(kind)).Str();
    imageLabel_[kind]->setText(platform::ToQString(kKindCaptions[kind] + name));
  }
}

void BBPARKS::DiplayKeyParkImage(int kind) {
  parkImage_[kind]->Clear();
  const std::string name =
      store::EraPhoto(Current(), store::Ballparks().ParkImageEra, static_cast<store::ParkPhotoKind>(kind)).Str();
  // Without a photo name the box stays cleared, so no picture of the previous park remains.
  if (!name.empty()) parkImage_[kind]->Load(store::Folders().BallparkFolder / name);
}

// "Park Layout": the layout window on the park's picture as the game
// screen lays it out, its day photo first; a beep for a park without one.
void BBPARKS::ShowParkLayout() {
  for (int kind = 0; kind < 3; ++kind) {
    // A name made only of blanks trims to nothing and counts as no photo, so the next kind is
    // tried: a park with just a night photo opens at kind 1.
    const std::string name(platform::TrimmedText(
        store::EraPhoto(Current(), store::Ballparks().ParkImageEra, static_cast<store::ParkPhotoKind>(kind)).Str()));
    if (name.empty()) continue;
    OpenBBPARKALLIGNForPicture(name);
    return;
  }
  QApplication::beep();
}

void BBPARKS::SelectPhoto(int kind) {
  const std::string name = imageFile_->SelectedName();
  // Fills the slot of this kind for the era now chosen. An empty name empties the slot, and
  // DisplayPark then shows the result in the label and picture.
  store::EraPhoto(Current(), store::Ballparks().ParkImageEra, static_cast<store::ParkPhotoKind>(kind)).Set(name);
  DisplayPark();
}

void BBPARKS::Save() {
  try {
    store::SavePark();
  } catch (const store::FileError& error) {
    platform::Tell(error.what(), "File error!");
    // After a failed save the window stays open with the edits still in the tables, so Save can be
    // tried again.
    return;
  }
  hide();
}

void BBPARKS::Cancel() {
  if (!platform::Ask("Exit without saving?", "Exit without saving?")) return;
  // The edits already sit in the shared tables, so hiding the window would not undo them; they
  // have to be loaded again.
  store::LoadParks();
  hide();
}

void OpenBBPARKS() {
  // Closed by its close box, the window goes and opens afresh next time.
  static BBPARKS* window = nullptr;
  // closedByBox_ is not set back to false anywhere, so a new window is what clears it.
  if (window != nullptr && window->ClosedByBox()) {
    delete window;
    window = nullptr;
  }
  if (window == nullptr) window = new BBPARKS();
  platform::RunModal(window);
  // Runs however the window was left, so edits abandoned through the close box do not stay in the
  // tables.
  store::LoadParks();
}

}  // namespace zephra::teams
