/*
 * Lets the user change one player's details in a modal form. `Activate` takes the side and slot
 * from the cursor, `ShowPlayer` turns the stored record into a `PlayerForm`, and `WriteForm` puts
 * that on the controls. Saving goes the opposite way: `ReadForm` lays the controls' contents over
 * the form last shown, and `SavePlayer` receives the result. Lists exchange row numbers rather
 * than values, so the order in which rows are built is part of the data's meaning. A photo picked
 * from the folder waits in `shown_` and is passed on with the rest of the form.
 */
#include "teams/windows/player_edit/player_edit_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <filesystem>
#include <system_error>

#include "gamescreen/windows/settings/plate_music_window.h"
#include "narration/vocabulary/word_lists.h"
#include "platform/dialogs.h"
#include "platform/qt/controls/qt_control_array.h"
#include "platform/qt/controls/qt_folder_file_list.h"
#include "platform/qt/qt_modal.h"
#include "platform/qt/qt_picture_box.h"
#include "platform/qt/qt_screen_fit.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/qt_window_background.h"
#include "platform/desktop/web_pages.h"
#include "store/state/cursors.h"
#include "store/league/league_tables.h"
#include "store/setup/background_picture.h"
#include "store/setup/folders_state.h"
#include "store/setup/picture_names.h"
#include "store/state/sides.h"
#include "teams/windows/player_edit/player_stat_editor_window.h"
#include "teams/windows/roster_window.h"

namespace zephra::teams {

namespace fs = std::filesystem;

namespace {

constexpr QSize kDesignSize(1100, 820);
constexpr char kPictures[] = "*.jpg;*.jpeg;*.wmf;*.bmp;*.gif";

// `Q` takes the program's text to Qt and `S` brings a box's text back, so both directions go
// through the platform's conversion.
QString Q(std::string_view text) { return platform::ToQString(text); }
std::string S(const QLineEdit* box) { return platform::FromQString(box->text()); }

// The limit counts characters and does not check what they are, so boxes for numbers, such as the
// uniform or weight, pass on their text as typed.
QLineEdit* Box(QWidget* parent, const QString& name, int limit) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(name);
  box->setMaxLength(limit);
  return box;
}

QComboBox* List(QWidget* parent, const QString& name, const QStringList& rows) {
  auto* list = new QComboBox(parent);
  list->setObjectName(name);
  list->addItems(rows);
  return list;
}

// Both ends are included, and row r stands for `first` + r. The years 1876 to 2050 make 175 rows,
// with 2001 at row 125; changing a list's first number would shift the meaning of every row.
QStringList Numbers(int first, int last) {
  QStringList rows;
  for (int n = first; n <= last; ++n) rows << QString::number(n);
  return rows;
}

// "None" takes row 0 and moves each month down by one, so a row from a list with it does not mean
// the same month in a list without it.
QStringList Months(bool none) {
  QStringList rows;
  if (none) rows << "None";
  for (const std::string_view month : narration::kMonthAbbreviations) rows << Q(month);
  return rows;
}

// Day 1 is row 0 without "None" and row 1 with it. All 31 days are offered whatever month is
// chosen.
QStringList Days(bool none) {
  QStringList rows = Numbers(1, 31);
  if (none) rows.prepend("None");
  return rows;
}

// Fills two neighbouring cells, caption then control, so a second pair on the same row starts at
// column 2. The layout gives both widgets the parent they need.
void Add(QGridLayout* grid, int row, int column, const char* caption, QWidget* control) {
  grid->addWidget(new QLabel(caption), row, column);
  grid->addWidget(control, row, column + 1);
}

// A list with no row for the stored value shows empty.
void Select(QComboBox* list, int row) { list->setCurrentIndex(row < list->count() ? row : -1); }

}  // namespace

BBModifyPlayer::BBModifyPlayer(QWidget* parent) : QDialog(parent) {
  setObjectName("BBModifyPlayer");
  platform::SetBackgroundPicture(this, store::BackgroundPicture());
  auto* outer = new QVBoxLayout(this);
  auto* columns = new QHBoxLayout;
  outer->addLayout(columns, 1);
  const auto section = [this](const char* caption, const char* name) {
    auto* frame = new QGroupBox(caption, this);
    frame->setObjectName(name);
    return frame;
  };
  QGroupBox* general = section("General Information", "GeneralFrame");
  QGroupBox* offense = section("Offense", "OffenseFrame");
  QGroupBox* pitching = section("Pitching", "PitchingFrame");
  QGroupBox* fielding = section("Fielding", "FieldingFrame");
  auto* left = new QVBoxLayout;
  left->addWidget(general);
  auto* middle = new QVBoxLayout;
  middle->addWidget(offense);
  middle->addWidget(pitching);
  middle->addWidget(fielding);
  auto* right = new QVBoxLayout;
  columns->addLayout(left, 3);
  columns->addLayout(middle, 2);
  columns->addLayout(right, 3);
  // Each grid is created on its frame before it is passed on, because the builders get the frame
  // back through `grid->parentWidget()`.
  BuildGeneral(new QGridLayout(general));
  BuildOffense(new QGridLayout(offense));
  BuildPitching(new QGridLayout(pitching));
  BuildFielding(new QGridLayout(fielding));
  QGroupBox* availability = section("Roster Availability", "AvailabilityFrame");
  auto* availabilityGrid = new QGridLayout(availability);
  BuildAvailability(availabilityGrid);
  auto* photo = new QWidget(this);
  auto* photoGrid = new QGridLayout(photo);
  BuildPhoto(photoGrid);
  right->addWidget(photo, 1);
  right->addWidget(availability);

  auto* buttons = new QHBoxLayout;
  const auto button = [this, buttons](const char* name, const char* caption) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(name);
    buttons->addWidget(b);
    return b;
  };
  QPushButton* save = button("SaveCommand", "Save");
  QPushButton* cancel = button("CancelCommand", "Cancel");
  QPushButton* stats = button("ModifyStatsCommand", "Modify Real Stats");
  QPushButton* music = button("PlateMusicCommand", "Plate Music");
  outer->addLayout(buttons);
  // The form is saved while it is still open, and then hidden.
  connect(save, &QPushButton::clicked, this, [this] {
    SaveStats();
    hide();
  });
  // Leaves without saving what is on the controls. Edits already saved on the way to the real
  // stats are not undone.
  connect(cancel, &QPushButton::clicked, this, [this] { hide(); });
  connect(stats, &QPushButton::clicked, this, [this] { ModifyRealStats(); });
  connect(music, &QPushButton::clicked, this, [this] { PlateMusic(); });
  platform::ResizeWithinScreen(*this, kDesignSize);
}

// Creates the controls first and then places them, with `row++` moving down one line at a time, so
// a field can be inserted without renumbering those below it.
void BBModifyPlayer::BuildGeneral(QGridLayout* grid) {
  QWidget* frame = grid->parentWidget();
  lastName_ = Box(frame, "LastNameText", 15);
  firstName_ = Box(frame, "FirstNameText", 15);
  shortName_ = Box(frame, "ShortNameText", 15);
  nickname_ = Box(frame, "NicknameText", 25);
  uniform_ = Box(frame, "UniformText", 2);
  bats_ = List(frame, "BatsList", {"Left", "Right", "Switch"});
  throws_ = List(frame, "ThrowsList", {"Left", "Right"});
  // The age list starts at 1, so an age of 25 is row 24.
  age_ = List(frame, "AgeList", Numbers(1, 99));
  year_ = List(frame, "YearList", Numbers(1876, 2050));
  originalTeam_ = Box(frame, "OriginalTeamText", 3);
  originalTeam_->setToolTip(" Original Team ");
  salary_ = Box(frame, "SalaryText", 9);
  oqsValue_ = Box(frame, "OQSValueText", 9);
  // The user can see this value but not type it, and `ReadForm` does not read the box; the form
  // keeps the value it was shown with.
  oqsValue_->setReadOnly(true);
  notes_ = Box(frame, "NotesText", 100);
  heightFeet_ = Box(frame, "HeightFeetText", 1);
  heightInches_ = Box(frame, "HeightInchesText", 2);
  weight_ = Box(frame, "WeightText", 3);
  int row = 0;
  Add(grid, row++, 0, "Last Name", lastName_);
  Add(grid, row++, 0, "First Name", firstName_);
  Add(grid, row++, 0, "Short Name", shortName_);
  Add(grid, row++, 0, "Nickname", nickname_);
  Add(grid, row++, 0, "Uniform", uniform_);
  Add(grid, row++, 0, "Bats", bats_);
  Add(grid, row++, 0, "Throws", throws_);
  Add(grid, row++, 0, "Age", age_);
  Add(grid, row++, 0, "Year", year_);
  Add(grid, row++, 0, "Original Team", originalTeam_);
  Add(grid, row++, 0, "Salary", salary_);
  Add(grid, row++, 0, "OQS Value", oqsValue_);
  auto* height = new QHBoxLayout;
  height->addWidget(heightFeet_);
  height->addWidget(heightInches_);
  // The caption does not advance `row`; the layout on the next line does, which puts feet and
  // inches beside it.
  grid->addWidget(new QLabel("Height"), row, 0);
  grid->addLayout(height, row++, 1);
  Add(grid, row++, 0, "Weight", weight_);
  grid->addWidget(new QLabel("Player Notes (100 Characters)"), row++, 0, 1, 2);
  grid->addWidget(notes_, row++, 0, 1, 2);
  auto* display = new QGroupBox("Display With:", frame);
  auto* displayRow = new QHBoxLayout(display);
  withBatters_ = new QCheckBox("Batters", display);
  withBatters_->setObjectName("DisplayWithBattersCheck");
  withPitchers_ = new QCheckBox("Pitchers", display);
  withPitchers_->setObjectName("DisplayWithPitchersCheck");
  displayRow->addWidget(withBatters_);
  displayRow->addWidget(withPitchers_);
  grid->addWidget(display, row++, 0, 1, 2);
}

void BBModifyPlayer::BuildOffense(QGridLayout* grid) {
  QWidget* frame = grid->parentWidget();
  // Starting at 0 makes the row number equal to the rating in every list that uses these rows.
  const QStringList ratings = Numbers(0, 10);
  // The form stores the row, not the caption, so these captions and those of the next list must
  // keep their order.
  batterType_ = List(frame, "BatterTypeList", {"Spray", "Pull", "Dead Pull"});
  batGb_ = List(frame, "BatGbList", {"Neutral", "GB+", "GB", "Fly", "Fly+"});
  baseRun_ = List(frame, "BaseRunList", ratings);
  sbJump_ = List(frame, "SBjumpList", ratings);
  buntSac_ = List(frame, "BuntSacList", ratings);
  buntHit_ = List(frame, "BuntHitList", ratings);
  hitAndRun_ = List(frame, "HitAndRunList", ratings);
  Add(grid, 0, 0, "Batter Type", batterType_);
  // Has no caption of its own and spans the two columns where the rows below have their second
  // pair.
  grid->addWidget(batGb_, 0, 2, 1, 2);
  Add(grid, 1, 0, "Base Run", baseRun_);
  Add(grid, 1, 2, "SB Jump", sbJump_);
  Add(grid, 2, 0, "Bunt-Sac", buntSac_);
  Add(grid, 2, 2, "Bunt-Hit", buntHit_);
  Add(grid, 3, 0, "Hit and Run", hitAndRun_);
}

void BBModifyPlayer::BuildPitching(QGridLayout* grid) {
  QWidget* frame = grid->parentWidget();
  QStringList pitches;
  for (const std::string_view name : narration::kPitchTypeNames) {
    // Names of three characters or fewer are left out, so a row in this list is a place among the
    // longer names and not an index into `kPitchTypeNames`.
    if (name.size() > 3) pitches << Q(name);
  }
  // Row 0 is a speed of 50, so 95 is row 45.
  fastball_ = List(frame, "FastballSpeedList", Numbers(50, 110));
  specialty_ = List(frame, "PitchSpecialtyList", pitches);
  pitcherType_ = List(frame, "PitcherTypeList",
                      {"Standard", "GB+++", "GB++", "GB+", "GB", "Fly", "Fly+", "Fly++", "Fly+++"});
  hold_ = List(frame, "HoldList", Numbers(0, 10));
  clutch_ = List(frame, "ClutchList", Numbers(0, 10));
  // Kept as a member and placed without `Add`, because `DisplayModifyPlayer` changes its text and
  // colour for each player.
  clutchLabel_ = new QLabel("Clutch", frame);
  clutchLabel_->setObjectName("ClutchLabel");
  Add(grid, 0, 0, "Fastball", fastball_);
  Add(grid, 0, 2, "Specialty", specialty_);
  Add(grid, 1, 0, "Pitcher Type", pitcherType_);
  Add(grid, 1, 2, "Hold", hold_);
  grid->addWidget(clutchLabel_, 2, 0);
  grid->addWidget(clutch_, 2, 1);
  // `activated` is sent only when the user picks a row, not when `WriteForm` sets one. The flag
  // therefore tells a chosen value from one that was merely displayed, even if the user picks the
  // same row again.
  connect(clutch_, &QComboBox::activated, this, [this] { clutchChanged_ = true; });
}

void BBModifyPlayer::BuildFielding(QGridLayout* grid) {
  QWidget* frame = grid->parentWidget();
  const QStringList ratings = Numbers(0, 10);
  for (int k = 1; k <= 9; ++k) {
    // Positions and control names count from 1, while `range_` counts from 0, hence the k - 1 in
    // each access to it.
    auto* label = new QLabel(k == 1 ? QString("Range - P") : Q(narration::kPositionAbbreviations[static_cast<std::size_t>(k)]), frame);
    label->setObjectName(platform::ControlName("RangeLabel", k));
    range_[static_cast<std::size_t>(k - 1)] = List(frame, platform::ControlName("RangeList", k), ratings);
    // Nine lists go into two pairs of columns, five rows in the first and four in the second. For
    // k = 7 that is row 1, with the label in column 2 and the list in column 3. Row 5 is the first
    // one free for the lists below.
    grid->addWidget(label, (k - 1) % 5, (k - 1) / 5 * 2);
    grid->addWidget(range_[static_cast<std::size_t>(k - 1)], (k - 1) % 5, (k - 1) / 5 * 2 + 1);
  }
  dpPivot_ = List(frame, "DPpivotList", ratings);
  pbRate_ = List(frame, "PBrateList", ratings);
  cArm_ = List(frame, "CarmList", ratings);
  ofArm_ = List(frame, "OfArmList", ratings);
  Add(grid, 5, 0, "DP Pivot", dpPivot_);
  Add(grid, 5, 2, "PB Rate", pbRate_);
  Add(grid, 6, 0, "C Arm", cArm_);
  Add(grid, 6, 2, "OF Arm", ofArm_);
}

void BBModifyPlayer::BuildAvailability(QGridLayout* grid) {
  QWidget* frame = grid->parentWidget();
  const char* names[] = {"StartMonthList", "StartDayList", "EndMonthList", "EndDayList"};
  for (std::size_t i = 0; i < 4; ++i) {
    // Even places hold months and odd places days, in the order start month, start day, end month,
    // end day. `AvailabilityRows` uses the same order. These lists have no "None", so both dates
    // always offer a real month and day.
    availability_[i] = List(frame, names[i], i % 2 == 0 ? Months(false) : Days(false));
  }
  grid->addWidget(new QLabel("Start"), 0, 0);
  grid->addWidget(availability_[0], 0, 1);
  grid->addWidget(availability_[1], 0, 2);
  grid->addWidget(new QLabel("End"), 0, 3);
  grid->addWidget(availability_[2], 0, 4);
  grid->addWidget(availability_[3], 0, 5);
  grid->addWidget(new QLabel("Additional Inactive Periods"), 1, 0, 1, 6);
  const char* periodNames[] = {"InactiveStartMonth", "InactiveStartDay", "InactiveStopMonth", "InactiveStopDay"};
  for (int k = 1; k <= 5; ++k) {
    std::array<QComboBox*, 4>& period = inactive_[static_cast<std::size_t>(k - 1)];
    for (std::size_t i = 0; i < 4; ++i) {
      // Unlike the main dates, each of the five periods can be left unset, so its lists begin with
      // "None" and their rows are one higher for the same date.
      period[i] = List(frame, platform::ControlName(periodNames[i], k), i % 2 == 0 ? Months(true) : Days(true));
    }
    // Grid rows 0 and 1 hold the main dates and the heading, so period 1 starts on row 2.
    grid->addWidget(period[0], 1 + k, 1);
    grid->addWidget(period[1], 1 + k, 2);
    grid->addWidget(new QLabel("to"), 1 + k, 3);
    grid->addWidget(period[2], 1 + k, 4);
    grid->addWidget(period[3], 1 + k, 5);
  }
}

void BBModifyPlayer::BuildPhoto(QGridLayout* grid) {
  QWidget* frame = grid->parentWidget();
  playerImage_ = new platform::PictureBox(frame);
  playerImage_->setObjectName("PlayerImage");
  playerImage_->setMinimumSize(150, 170);
  imageList_ = new platform::FolderFileList(frame, kPictures);
  imageList_->setObjectName("ImageList");
  // The enabled state also records whether the photos have been listed: `ViewAvailablePhotos` sets
  // it and `Activate` reads it to decide if the button is still needed.
  imageList_->setEnabled(false);
  viewPhotos_ = new QPushButton("View Available Photos", frame);
  viewPhotos_->setObjectName("ViewAvailablePhotosCommand");
  restorePhoto_ = new QPushButton("Restore Original Photo", frame);
  restorePhoto_->setObjectName("RestoreOriginalPhotoCommand");
  webSearch_ = new QPushButton(frame);
  webSearch_->setObjectName("InternetPhotoSearch");
  grid->addWidget(playerImage_, 0, 0);
  grid->addWidget(viewPhotos_, 1, 0);
  grid->addWidget(imageList_, 2, 0);
  grid->addWidget(restorePhoto_, 3, 0);
  grid->addWidget(webSearch_, 4, 0);
  connect(viewPhotos_, &QPushButton::clicked, this, [this] { ViewAvailablePhotos(); });
  connect(imageList_, &QListWidget::itemClicked, this, [this] { PhotoClicked(); });
  connect(restorePhoto_, &QPushButton::clicked, this, [this] { RestoreOriginalPhoto(); });
  connect(webSearch_, &QPushButton::clicked, this, [this] { SearchTheWeb(); });
}

void BBModifyPlayer::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Activate();
}

// Runs at each showing and again after the stat editor or the music window returns. It reloads the
// player from the stored record, so whatever stood on the controls and was not saved is replaced.
void BBModifyPlayer::Activate() {
  // `Existing` may be null when no roster window has been made, so it is tested before the
  // visibility.
  const bool fromRoster = BBROSTER::Existing() != nullptr && BBROSTER::Existing()->isVisible();
  // The button is offered only until the list has been opened. Without a visible roster the photo
  // controls are turned off, although the current photo is still shown.
  viewPhotos_->setVisible(fromRoster && !imageList_->isEnabled());
  if (!fromRoster) imageList_->setEnabled(false);
  restorePhoto_->setEnabled(fromRoster);
  webSearch_->setEnabled(fromRoster);
  store::Cursors& cursor = store::Cursor();
  // Side 3 is replaced by side 1 in the shared cursor itself, so code that reads the cursor later
  // sees the change too.
  if (cursor.CurrentSide == 3) cursor.CurrentSide = 1;
  // The side and slot are copied so that showing and saving use the same player, even if the
  // cursor moves before the next activation.
  side_ = cursor.CurrentSide;
  slot_ = cursor.PlayerSlot;
  DisplayModifyPlayer();
}

void BBModifyPlayer::DisplayModifyPlayer() {
  // A side or slot outside the table leaves the form as it is. `SaveStats` and
  // `RestoreOriginalPhoto` make the same test before they touch the record.
  if (!store::PerSlot<store::PlayerRecord>::Contains(side_, slot_)) return;
  // Replaces the whole form, including a photo choice that was still pending. `ReadForm` later
  // starts from this copy.
  shown_ = ShowPlayer(side_, slot_);
  clutchChanged_ = false;
  const store::PlayerRecord& p = store::Sides().SidePlayers(side_, slot_);
  setWindowTitle(Q("Modify " + p.FirstName.Str() + " " + p.LastName.Str()));
  webSearch_->setText(Q("Search the web for photos of " + p.LastName.Str()));
  WriteForm(shown_);
  ShowPhoto(p.PhotoFile.Str());
  // The caption turns red when the stored clutch value differs from the suggested one. An empty
  // style sheet removes the red left by an earlier player.
  const bool suggested = p.ClutchPitching == shown_.SuggestedClutch;
  clutchLabel_->setText(Q(ClutchCaption(side_, slot_, shown_.SuggestedClutch)));
  clutchLabel_->setStyleSheet(suggested ? QString() : QString("QLabel { color: red; }"));
}

void BBModifyPlayer::WriteForm(const PlayerForm& form) {
  lastName_->setText(Q(form.LastName));
  firstName_->setText(Q(form.FirstName));
  shortName_->setText(Q(form.ShortName));
  nickname_->setText(Q(form.Nickname));
  uniform_->setText(Q(form.Uniform));
  originalTeam_->setText(Q(form.OriginalTeam));
  salary_->setText(Q(form.Salary));
  oqsValue_->setText(Q(form.OQSValue));
  notes_->setText(Q(form.Notes));
  heightFeet_->setText(Q(form.HeightFeet));
  heightInches_->setText(Q(form.HeightInches));
  weight_->setText(Q(form.Weight));
  // Pairs each list with its row so that one loop can set them all. `Select` shows a list empty
  // when the row is past its end.
  const std::pair<QComboBox*, int> rows[] = {
      {bats_, form.BatsRow},         {throws_, form.ThrowsRow},         {age_, form.AgeRow},
      {year_, form.YearRow},         {batterType_, form.BatterTypeRow}, {batGb_, form.BatGbRow},
      {baseRun_, form.BaseRunRow},   {sbJump_, form.SBJumpRow},         {buntSac_, form.BuntSacRow},
      {buntHit_, form.BuntHitRow},   {hitAndRun_, form.HitAndRunRow},   {fastball_, form.FastballRow},
      {specialty_, form.SpecialtyRow}, {pitcherType_, form.PitcherTypeRow}, {hold_, form.HoldRow},
      {clutch_, form.ClutchRow},     {dpPivot_, form.DPPivotRow},       {pbRate_, form.PBRateRow},
      {cArm_, form.CArmRow},         {ofArm_, form.OFArmRow}};
  for (const auto& [list, row] : rows) Select(list, row);
  // Disabled lists still show their rows, and `ReadForm` reads them like the others.
  for (QComboBox* list : {fastball_, specialty_, pitcherType_, hold_, clutch_}) list->setEnabled(form.PitchingEnabled);
  for (std::size_t k = 0; k < range_.size(); ++k) Select(range_[k], form.RangeRows[k]);
  for (std::size_t i = 0; i < 4; ++i) Select(availability_[i], form.AvailabilityRows[i]);
  for (std::size_t k = 0; k < inactive_.size(); ++k) {
    for (std::size_t i = 0; i < 4; ++i) Select(inactive_[k][i], form.InactiveRows[k][i]);
  }
  withBatters_->setChecked(form.ShowWithBatters);
  withPitchers_->setChecked(form.ShowWithPitchers);
}

PlayerForm BBModifyPlayer::ReadForm() const {
  // Starting from the shown form carries over what no control supplies, such as the pending photo
  // and the suggested clutch value.
  PlayerForm form = shown_;
  form.LastName = S(lastName_);
  form.FirstName = S(firstName_);
  form.ShortName = S(shortName_);
  form.Nickname = S(nickname_);
  form.Uniform = S(uniform_);
  form.OriginalTeam = S(originalTeam_);
  form.Salary = S(salary_);
  form.Notes = S(notes_);
  form.HeightFeet = S(heightFeet_);
  form.HeightInches = S(heightInches_);
  form.Weight = S(weight_);
  // This array and `lists` below are matched by position, so a new field must go into both at the
  // same place. A mismatch would still compile and put one list's row into another field.
  int* const rows[] = {&form.BatsRow,      &form.ThrowsRow,    &form.AgeRow,         &form.YearRow,
                       &form.BatterTypeRow, &form.BatGbRow,    &form.BaseRunRow,     &form.SBJumpRow,
                       &form.BuntSacRow,   &form.BuntHitRow,   &form.HitAndRunRow,   &form.FastballRow,
                       &form.SpecialtyRow, &form.PitcherTypeRow, &form.HoldRow,      &form.ClutchRow,
                       &form.DPPivotRow,   &form.PBRateRow,    &form.CArmRow,        &form.OFArmRow};
  const QComboBox* const lists[] = {bats_,     throws_,  age_,     year_,      batterType_, batGb_,      baseRun_,
                                    sbJump_,   buntSac_, buntHit_, hitAndRun_, fastball_,   specialty_, pitcherType_,
                                    hold_,     clutch_,  dpPivot_, pbRate_,    cArm_,       ofArm_};
  // A list that is showing empty gives -1 here, not the row it was asked to show.
  for (std::size_t i = 0; i < std::size(lists); ++i) *rows[i] = lists[i]->currentIndex();
  form.ClutchChanged = clutchChanged_;
  for (std::size_t k = 0; k < range_.size(); ++k) form.RangeRows[k] = range_[k]->currentIndex();
  for (std::size_t i = 0; i < 4; ++i) form.AvailabilityRows[i] = availability_[i]->currentIndex();
  for (std::size_t k = 0; k < inactive_.size(); ++k) {
    for (std::size_t i = 0; i < 4; ++i) form.InactiveRows[k][i] = inactive_[k][i]->currentIndex();
  }
  form.ShowWithBatters = withBatters_->isChecked();
  form.ShowWithPitchers = withPitchers_->isChecked();
  return form;
}

void BBModifyPlayer::SaveStats() {
  if (!store::PerSlot<store::PlayerRecord>::Contains(side_, slot_)) return;
  SavePlayer(side_, slot_, ReadForm());
}

void BBModifyPlayer::ModifyRealStats() {
  // Tested before anything is saved, so a refusal leaves both the record and the form untouched.
  if (store::League().LeagueRules.HideRealStats == 1) {
    platform::Tell("Not available for leagues hiding real stats!", "Invalid Choice!");
    return;
  }
  // The form is saved first because `Activate` reloads it from the record after the editor
  // returns; edits still on the controls would be lost otherwise.
  SaveStats();
  store::Cursor().StatSet = 1;
  OpenBbPlayerStatEditor();
  Activate();
}

void BBModifyPlayer::PlateMusic() {
  gamescreen::ShowBBPlateMusic(side_, slot_);
  Activate();
}

void BBModifyPlayer::ViewAvailablePhotos() {
  // The folder is read only when the user asks for it, under a wait cursor, instead of each time
  // the form opens.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  imageList_->setEnabled(true);
  imageList_->SetFolder(store::Folders().PhotoFolder);
  viewPhotos_->hide();
  QApplication::restoreOverrideCursor();
}

void BBModifyPlayer::PhotoClicked() {
  // Only the form remembers the choice at this point; the player's record still has its old photo,
  // so cancelling drops the new one.
  shown_.PendingPhoto = imageList_->SelectedName();
  ShowPhoto(shown_.PendingPhoto);
}

void BBModifyPlayer::RestoreOriginalPhoto() {
  if (!store::PerSlot<store::PlayerRecord>::Contains(side_, slot_)) return;
  // An empty name means no change is waiting. The picture then shown is the one in the record.
  shown_.PendingPhoto.clear();
  ShowPhoto(store::Sides().SidePlayers(side_, slot_).PhotoFile.Str());
}

void BBModifyPlayer::ShowPhoto(const std::string& name) {
  // Cleared first, so a name that fails the tests below leaves an empty box and not the previous
  // player's photo.
  playerImage_->Clear();
  std::error_code error;
  const fs::path file = store::Folders().PhotoFolder / name;
  // The name is checked before the disk is touched, and the `error_code` form reports a missing or
  // unreadable path as false instead of throwing.
  if (store::IsPictureName(name) && fs::is_regular_file(file, error)) playerImage_->Load(file);
}

void BBModifyPlayer::SearchTheWeb() {
  // Searches with the names now in the boxes, so a corrected spelling counts before it is saved.
  // The button's caption keeps the stored last name until the next activation.
  if (!platform::CurrentWebBrowser().OpenPage(PhotoSearchAddress(S(firstName_), S(lastName_)))) {
    platform::Tell("Unable To Find Find Page!");
  }
}

void OpenBBModifyPlayer() {
  // The window lives only for this call, so each opening starts with new controls and the photo
  // list closed.
  BBModifyPlayer window;
  platform::RunModal(&window);
}

}  // namespace zephra::teams
