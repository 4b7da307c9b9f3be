/*
 * Builds the park and weather frames and carries the user's choices in them to the park and
 * weather functions. The constructor creates the controls and their connections once; Activate
 * then refills them from the current game, park and ballpark folder. While it does so, filling_
 * keeps the weather and file list handlers from taking the program's own changes for the user's.
 * The park image frame and the new image frame share one place, so showing one goes with hiding
 * the other. Picture kinds double as indexes into the previews and the radio buttons.
 */
#include "gamescreen/windows/game_setup/park_choice_frames.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "game/state.h"
#include "gamescreen/preferences/park_choices.h"
#include "gamescreen/preferences/preference_lists.h"
#include "platform/dialogs.h"
#include "platform/qt/controls/qt_bound_controls.h"
#include "platform/qt/controls/qt_folder_file_list.h"
#include "platform/qt/qt_picture_box.h"
#include "platform/qt/qt_text.h"
#include "store/eras_parks/park_loader.h"
#include "store/eras_parks/park_tables.h"
#include "store/setup/folders_state.h"

namespace zephra::gamescreen {

namespace {

using store::ParkPhotoKind;
using platform::ToQString;

// The previews keep the shape of a park picture.
constexpr QSize kPreviewSize(200, 130);

constexpr ParkPhotoKind kKinds[] = {ParkPhotoKind::Day, ParkPhotoKind::Night, ParkPhotoKind::Alternate};

// The result indexes both parkImages_ and kindOptions_, so Day, Night and Alternate have to keep
// the values 0, 1 and 2, the order in which BuildParkImage creates the controls.
int Index(ParkPhotoKind kind) { return static_cast<int>(kind); }

// Makes a read-only box: the park's factors are shown here but cannot be edited. The name may be
// empty, as it is for the boxes handed to a control array.
QLineEdit* FactorBox(QWidget* parent, const QString& name) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(name);
  box->setReadOnly(true);
  box->setMaximumWidth(60);
  return box;
}

// The name serves twice, as the object name and as the key by which PreferenceListItems finds the
// items, so renaming a list here also changes what it is filled with.
QComboBox* WeatherList(QWidget* parent, std::string_view name) {
  auto* list = new QComboBox(parent);
  list->setObjectName(ToQString(name));
  platform::FillList(list, PreferenceListItems(name));
  return list;
}

// Selects the item whose text is `text`; none when no item has it.
void SelectText(QComboBox* list, const QString& text) {
  // With signals blocked, showing a stored value does not run the handler that would store it as a
  // new choice. A text that is not found gives index -1, which leaves the list without a
  // selection.
  const QSignalBlocker blocker(list);
  list->setCurrentIndex(list->findText(text));
}

}  // namespace

// The frames are built first because the layouts below take their pointers.
ParkChoiceFrames::ParkChoiceFrames(QWidget* parent) : QWidget(parent) {
  setObjectName("ParkChoiceFrames");
  BuildParkImage();
  BuildNewImage();
  BuildDefaultPhoto();
  BuildParkEffect();
  BuildWeather();
  auto* columns = new QHBoxLayout(this);
  auto* left = new QVBoxLayout;
  // The new-image frame takes the park image frame's place while it is up.
  left->addWidget(parkImageFrame_);
  left->addWidget(newImageFrame_);
  left->addWidget(defaultPhotoFrame_);
  left->addStretch(1);
  auto* right = new QVBoxLayout;
  right->addWidget(parkEffectFrame_);
  right->addWidget(weatherFrame_);
  right->addStretch(1);
  columns->addLayout(left, 2);
  columns->addLayout(right, 1);
  // The constructor starts with the chooser put away; FindNewImage swaps it in and
  // HideNewImageFrame swaps it out.
  newImageFrame_->hide();
}

void ParkChoiceFrames::BuildParkImage() {
  parkImageFrame_ = new QGroupBox("Park Image", this);
  parkImageFrame_->setObjectName("ParkImageFrame");
  auto* grid = new QGridLayout(parkImageFrame_);
  constexpr const char* kOptionNames[] = {"DayOption", "NightOption", "AlternateOption"};
  constexpr const char* kCaptions[] = {"Day", "Night", "Alternate"};
  for (int k = 0; k < 3; ++k) {
    auto* option = new QRadioButton(kCaptions[k], parkImageFrame_);
    option->setObjectName(kOptionNames[k]);
    // The radio button and the preview of a kind get the same index k, which is what lets a kind
    // be turned into either control by its number alone.
    kindOptions_[static_cast<std::size_t>(k)] = option;
    auto* picture = parkImages_.Add(k, new platform::PictureBox(parkImageFrame_));
    picture->setFixedSize(kPreviewSize);
    grid->addWidget(option, 0, k);
    grid->addWidget(picture, 1, k);
  }
  // Radio buttons with the same parent exclude each other, so checking one is enough to uncheck
  // the others, here and in SelectKind.
  kindOptions_[0]->setChecked(true);
  findNewImage_ = new QPushButton("Find New Park Image For This Game Only", parkImageFrame_);
  findNewImage_->setObjectName("FineNewAlternateImageCommand");
  grid->addWidget(findNewImage_, 2, 0, 1, 3);
  connect(findNewImage_, &QPushButton::clicked, this, [this] { FindNewImage(); });
}

void ParkChoiceFrames::BuildNewImage() {
  newImageFrame_ = new QGroupBox("Choose New Park Image For This Game", this);
  newImageFrame_->setObjectName("NewParkImageFrame");
  auto* grid = new QGridLayout(newImageFrame_);
  alternateImageFile_ = new platform::FolderFileList(newImageFrame_);
  alternateImageFile_->setObjectName("AlternateImageFile");
  extraImage_ = new platform::PictureBox(newImageFrame_);
  extraImage_->setObjectName("ExtraImage");
  extraImage_->setFixedSize(kPreviewSize);
  useAsDay_ = new QPushButton("<Use Image As DAY Image", newImageFrame_);
  useAsDay_->setObjectName("UseAboveAsStandardCommand");
  useAsNight_ = new QPushButton("<Use Image As NIGHT Image", newImageFrame_);
  useAsNight_->setObjectName("Command7");
  useAsAlternate_ = new QPushButton("<Use Image As ALTERNATE Image", newImageFrame_);
  useAsAlternate_->setObjectName("UseAboveAsAlternateCommand");
  auto* hide = new QPushButton("Hide", newImageFrame_);
  hide->setObjectName("HideCommand");
  // The file list spans five rows, 0 to 4, beside the preview in row 0 and the four buttons in
  // rows 1 to 4. Another button needs a larger span.
  grid->addWidget(alternateImageFile_, 0, 0, 5, 1);
  grid->addWidget(extraImage_, 0, 1);
  grid->addWidget(useAsDay_, 1, 1);
  grid->addWidget(useAsNight_, 2, 1);
  grid->addWidget(useAsAlternate_, 3, 1);
  grid->addWidget(hide, 4, 1);
  // Moving through the list only previews a picture. Nothing is assigned to the park until one of
  // the three buttons calls UseImageAs with its kind.
  connect(alternateImageFile_, &QListWidget::currentRowChanged, this, [this] { PreviewNewImage(); });
  connect(useAsDay_, &QPushButton::clicked, this, [this] { UseImageAs(ParkPhotoKind::Day); });
  connect(useAsNight_, &QPushButton::clicked, this, [this] { UseImageAs(ParkPhotoKind::Night); });
  connect(useAsAlternate_, &QPushButton::clicked, this, [this] { UseImageAs(ParkPhotoKind::Alternate); });
  connect(hide, &QPushButton::clicked, this, [this] { HideNewImage(); });
}

void ParkChoiceFrames::BuildDefaultPhoto() {
  defaultPhotoFrame_ = new QGroupBox("Default Park Photo", this);
  defaultPhotoFrame_->setObjectName("DefaultParkPhotoFrame");
  auto* grid = new QGridLayout(defaultPhotoFrame_);
  auto* caption = new QLabel("Available Park Photos (Click to view):", defaultPhotoFrame_);
  possibleImageFile_ = new platform::FolderFileList(defaultPhotoFrame_);
  possibleImageFile_->setObjectName("PossibleImageFile");
  possibleDefaultImage_ = new platform::PictureBox(defaultPhotoFrame_);
  possibleDefaultImage_->setObjectName("PossibleDefaultParkImage");
  possibleDefaultImage_->setFixedSize(kPreviewSize);
  assignDefault_ = new QPushButton("Assign As New Park Image", defaultPhotoFrame_);
  assignDefault_->setObjectName("AssignNewDefaultParkImageCommand");
  defaultPhotoLabel_ = new QLabel("Default Park Photo:", defaultPhotoFrame_);
  defaultPhotoLabel_->setObjectName("DefaultParkPhotoLabel");
  defaultImage_ = new platform::PictureBox(defaultPhotoFrame_);
  defaultImage_->setObjectName("DefaultParkImage");
  defaultImage_->setFixedSize(kPreviewSize);
  grid->addWidget(caption, 0, 0, 1, 2);
  grid->addWidget(possibleImageFile_, 1, 0);
  grid->addWidget(possibleDefaultImage_, 1, 1);
  grid->addWidget(assignDefault_, 2, 0, 1, 2);
  grid->addWidget(defaultPhotoLabel_, 3, 0, Qt::AlignTop);
  grid->addWidget(defaultImage_, 3, 1);
  connect(possibleImageFile_, &QListWidget::currentRowChanged, this, [this] {
    // Refilling the list in Activate can change the current row. Without this check that would
    // enable the assign button and load a picture before the user has picked one.
    if (filling_) return;
    assignDefault_->setEnabled(true);
    DisplayPossibleDefaultPark();
  });
  connect(assignDefault_, &QPushButton::clicked, this, [this] { AssignDefaultPhoto(); });
}

void ParkChoiceFrames::BuildParkEffect() {
  parkEffectFrame_ = new QGroupBox("Park Effect", this);
  parkEffectFrame_->setObjectName("ParkEffectFrame");
  auto* grid = new QGridLayout(parkEffectFrame_);
  grid->addWidget(new QLabel("LHB", parkEffectFrame_), 0, 1);
  grid->addWidget(new QLabel("RHB", parkEffectFrame_), 0, 2);
  grid->addWidget(new QLabel("Infield Errors", parkEffectFrame_), 1, 0);
  infieldErrors_ = FactorBox(parkEffectFrame_, "EText");
  grid->addWidget(infieldErrors_, 1, 1);
  struct Row {
    const char* caption;
    platform::ControlArray<QLineEdit>* boxes;
  };
  // Each row pairs a caption with the control array that receives its two boxes. Rows 0 and 1 of
  // the grid hold the headings and the infield errors, so hits land in row 2 and home runs in row
  // 5.
  const Row rows[] = {{"Hits", &hits_}, {"2B", &doubles_}, {"3B", &triples_}, {"HR", &homeRuns_}};
  int row = 2;
  for (const Row& r : rows) {
    grid->addWidget(new QLabel(r.caption, parkEffectFrame_), row, 0);
    // The hand is both the array index and the grid column: 1 stands under LHB and 2 under RHB.
    // ShowParkEffect reads the factors by the same numbers.
    for (int hand = 1; hand <= 2; ++hand) {
      QLineEdit* box = r.boxes->Add(hand, FactorBox(parkEffectFrame_, {}));
      grid->addWidget(box, row, hand);
    }
    ++row;
  }
}

void ParkChoiceFrames::BuildWeather() {
  weatherFrame_ = new QGroupBox("Todays Weather", this);
  weatherFrame_->setObjectName("WeatherFrame");
  auto* grid = new QGridLayout(weatherFrame_);
  // The lists are filled before the handlers are connected below. During construction filling_ is
  // still false, so with the order reversed, filling could be taken for a choice.
  temperatures_ = WeatherList(weatherFrame_, "TempList");
  windSpeeds_ = WeatherList(weatherFrame_, "WindSpeedList");
  winds_ = WeatherList(weatherFrame_, "WindList");
  precipitations_ = WeatherList(weatherFrame_, "PrecipList");
  const std::pair<const char*, QComboBox*> rows[] = {
      {"Temperature", temperatures_}, {"Wind Speed", windSpeeds_}, {"Wind", winds_}, {"Precipitation", precipitations_}};
  int row = 0;
  for (const auto& [caption, list] : rows) {
    grid->addWidget(new QLabel(caption, weatherFrame_), row, 0);
    grid->addWidget(list, row, 1);
    ++row;
  }
  // An index of -1 means that nothing is selected and is ignored. Temperature and wind speed are
  // passed on by their row, so the order of their items matters; wind and precipitation are passed
  // on by their trimmed text.
  connect(temperatures_, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (!filling_ && index >= 0) ChooseTemperature(index);
  });
  connect(windSpeeds_, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (!filling_ && index >= 0) ChooseWindSpeed(index);
  });
  connect(winds_, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (!filling_ && index >= 0) ChooseWind(platform::FromQString(winds_->currentText().trimmed()));
  });
  connect(precipitations_, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (!filling_ && index >= 0) ChoosePrecipitation(platform::FromQString(precipitations_->currentText().trimmed()));
  });
}

// Runs in full for each showing, with or without a game. Without one, the park image frame is
// disabled, the previews stay empty and the weather lists are not refreshed; the default photo
// part is filled either way.
void ParkChoiceFrames::Activate() {
  // Set until the last line of the method. A return added in between would leave it set, and the
  // weather and file list handlers would then ignore the user.
  filling_ = true;
  const game::GameState& g = game::Game();
  EnsureCurrentPark();
  ShowParkEffect();
  useAsDay_->setEnabled(false);
  useAsAlternate_->setEnabled(false);
  extraImage_->Clear();
  parkImageFrame_->setTitle("Park Image");
  parkImageFrame_->setEnabled(g.GameInProgress);
  weatherFrame_->setEnabled(WeatherChoicesOpen());
  if (g.GameInProgress) ShowWeather();
  const std::filesystem::path& folder = store::Folders().BallparkFolder;
  alternateImageFile_->SetFolder(folder);
  possibleImageFile_->SetFolder(folder);
  // Disabled until a row is picked: the handler in BuildDefaultPhoto enables the button again once
  // filling_ is off.
  assignDefault_->setEnabled(false);
  assignDefault_->setText("Assign As New Default Park Image");
  DisplayDefaultPark();
  // This clears the previews and reloads at most the chosen one, so it has to come before the loop
  // below that loads all three.
  HideNewImage();
  ClearPreviews();
  if (g.GameInProgress) {
    parkImageFrame_->setEnabled(true);
    // The configuration for the home team's season is selected before the pictures are looked up,
    // and the kind stored with the ballparks then replaces whichever radio button was checked
    // before.
    store::SelectParkConfiguration(HomeSeason());
    for (ParkPhotoKind kind : kKinds) DisplayPark(kind);
    SelectKind(store::Ballparks().ParkImageKind);
  }
  filling_ = false;
}

void ParkChoiceFrames::ShowParkEffect() {
  const std::optional<ParkEffect> effect = CurrentParkEffect();
  // Without an effect the whole frame disappears and the method stops, so the boxes keep their
  // former text unseen.
  parkEffectFrame_->setVisible(effect.has_value());
  if (!effect) return;
  parkEffectFrame_->setTitle(ToQString(effect->Caption));
  infieldErrors_->setText(QString::number(effect->InfieldErrors));
  for (int hand = 1; hand <= 2; ++hand) {
    hits_(hand)->setText(QString::number(effect->Hits[hand]));
    doubles_(hand)->setText(QString::number(effect->Doubles[hand]));
    triples_(hand)->setText(QString::number(effect->Triples[hand]));
    homeRuns_(hand)->setText(QString::number(effect->HomeRuns[hand]));
  }
}

void ParkChoiceFrames::ShowWeather() {
  const game::GameWeather& w = game::Game().Weather;
  // The text is built to match a list item exactly, unit included: a temperature of 72 looks for
  // "72 degrees", and a wind speed of 10 for "10 mph". A change of wording in the lists has to be
  // made here too.
  SelectText(temperatures_, QString::number(w.Temperature) + " degrees");
  SelectText(precipitations_, ToQString(w.Precipitation.View()));
  SelectText(windSpeeds_, QString::number(w.WindSpeed) + " mph");
  SelectText(winds_, ToQString(game::Text(w.Wind)));
}

void ParkChoiceFrames::DisplayPark(ParkPhotoKind kind) {
  // The preview is not cleared first, unlike in the two default photo methods below. A caller that
  // wants an empty preview when there is no file calls ClearPreviews beforehand.
  if (const std::optional<std::filesystem::path> file = ParkPictureFile(kind)) parkImages_(Index(kind))->Load(*file);
}

void ParkChoiceFrames::DisplayDefaultPark() {
  defaultPhotoLabel_->setText("Default Park Photo:\n" + ToQString(DefaultParkPhotoName()));
  // Cleared before the lookup, so a default photo without a file shows an empty box and not the
  // picture of the previous park.
  defaultImage_->Clear();
  if (const std::optional<std::filesystem::path> file = DefaultParkPhotoFile()) defaultImage_->Load(*file);
}

void ParkChoiceFrames::DisplayPossibleDefaultPark() {
  possibleDefaultImage_->Clear();
  if (const std::optional<std::filesystem::path> file = BallparkPicture(possibleImageFile_->SelectedName())) {
    possibleDefaultImage_->Load(*file);
  }
}

// Day is the fallback: it is returned whenever neither of the other two buttons is checked.
ParkPhotoKind ParkChoiceFrames::ChosenKind() const {
  if (kindOptions_[2]->isChecked()) return ParkPhotoKind::Alternate;
  if (kindOptions_[1]->isChecked()) return ParkPhotoKind::Night;
  return ParkPhotoKind::Day;
}

void ParkChoiceFrames::SelectKind(ParkPhotoKind kind) { kindOptions_[static_cast<std::size_t>(Index(kind))]->setChecked(true); }

void ParkChoiceFrames::ClearPreviews() {
  for (const auto& [kind, picture] : parkImages_) picture->Clear();
}

void ParkChoiceFrames::FindNewImage() {
  // CurrentPark is used as an index on the next line, so the current park is settled first.
  EnsureCurrentPark();
  const std::string parkName = store::Parks(store::Ballparks().CurrentPark).ParkName.Str();
  newImageFrame_->setTitle("Choose New Images For " + ToQString(parkName));
  parkImageFrame_->hide();
  newImageFrame_->show();
  newImageFrame_->raise();
}

void ParkChoiceFrames::PreviewNewImage() {
  if (filling_) return;
  extraImage_->Clear();
  if (const std::optional<std::filesystem::path> file = BallparkPicture(alternateImageFile_->SelectedName())) {
    extraImage_->Load(*file);
  }
  useAsDay_->setEnabled(true);
  useAsAlternate_->setEnabled(true);
}

// Puts the selected file in place for one kind, then redraws that kind's preview. Without a
// selection nothing happens.
void ParkChoiceFrames::UseImageAs(ParkPhotoKind kind) {
  const std::string file = alternateImageFile_->SelectedName();
  if (file.empty()) return;
  // The namespace is needed: inside the class the plain name finds this method, which hides the
  // free function that takes the file.
  gamescreen::UseImageAs(kind, file);
  DisplayPark(kind);
  // The question comes after the change has been made. A No therefore leaves the picture in use
  // and merely skips saving it.
  if (platform::CurrentDialogs().AskYesNo("Would you like this change to be permanent?", "Park Image")) {
    SaveParkChange();
  }
}

void ParkChoiceFrames::HideNewImageFrame() {
  newImageFrame_->hide();
  parkImageFrame_->show();
}

// Does more than HideNewImageFrame, which only swaps the frames: it also empties all three
// previews and, with a game in progress, loads the chosen kind again. With Night checked, for
// example, only the night preview is reloaded.
void ParkChoiceFrames::HideNewImage() {
  HideNewImageFrame();
  ClearPreviews();
  if (game::Game().GameInProgress) {
    parkImageFrame_->setEnabled(true);
    const ParkPhotoKind kind = ChosenKind();
    DisplayPark(kind);
    SelectKind(kind);
  }
}

void ParkChoiceFrames::AssignDefaultPhoto() {
  const std::string file = possibleImageFile_->SelectedName();
  if (file.empty()) return;
  AssignDefaultParkPhoto(file);
  // Reads the name and the picture back through the same lookup Activate uses, so the frame shows
  // what was really assigned.
  DisplayDefaultPark();
}

}  // namespace zephra::gamescreen
