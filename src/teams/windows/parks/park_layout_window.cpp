/*
 * Lets the user drag labels over a ballpark picture and keeps each position as a percent of the
 * picture in that picture's layout record. Form_Activate or ChoosePicture sets CurrentParkLayout,
 * the shared index of the record being edited, with 0 for none. DisplayKeyPark then moves the
 * labels to the record's spots, the event filter and Drop move them on screen, and SaveKeyPark
 * writes them back to the record and its file. SpotsOf ties labels to record fields for both
 * directions. The three openers at the end share one window.
 */
#include "teams/windows/parks/park_layout_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "narration/vocabulary/word_lists.h"
#include "platform/dialogs.h"
#include "platform/qt/controls/qt_control_array.h"
#include "platform/qt/controls/qt_folder_file_list.h"
#include "platform/qt/qt_modal.h"
#include "platform/qt/qt_picture_box.h"
#include "platform/qt/qt_text.h"
#include "platform/twips.h"
#include "store/eras_parks/default_park_layout.h"
#include "store/eras_parks/park_layouts.h"
#include "store/eras_parks/park_loader.h"
#include "store/eras_parks/park_tables.h"
#include "store/files/file_error.h"
#include "store/state/game_facts.h"
#include "store/setup/folders_state.h"
#include "teams/parks/park_layout_edits.h"
#include "teams/windows/parks/park_openers.h"

namespace zephra::teams {

namespace {

// The picture's size on screen; labels are placed in percent of it.
constexpr QSize kPictureSize(660, 440);
// The index of a choice is what the layout record stores, so the order here gives saved layouts
// their meaning.
constexpr const char* kSizeChoices[] = {"Much Smaller", "Smaller", "No Change", "Larger", "Much Larger!"};
constexpr const char* kFences[] = {"LF", "LCF", "CF", "RCF", "RF"};
constexpr char kFullTitle[] = "Park Layouts";
constexpr char kFull[] = "The park layout file holds 1000 layouts: no room for another!";

int ToTwips(int pixels) { return pixels * platform::kTwipsPerPixel; }
// The division drops any fraction of a pixel; whole pixels sent through ToTwips come back
// unchanged.
int ToPixels(int twips) { return twips / platform::kTwipsPerPixel; }

// Entries count from 1. The index 0, meaning no layout, and anything beyond the table give null,
// which callers must check; otherwise the pointer leads into the shared table, so writes change
// the layout itself.
store::ParkLayoutRecord* CurrentLayout() {
  const int entry = store::LayoutChoice().CurrentParkLayout;
  if (entry < 1 || entry > store::kParkLayoutSlots) return nullptr;
  return &store::ParkLayouts().ParkLayoutTable[entry];
}

QPushButton* Button(QWidget* parent, const char* name, const char* caption) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  return button;
}

}  // namespace

BBPARKALLIGN::BBPARKALLIGN() {
  setObjectName("BBPARKALLIGN");
  auto* layout = new QHBoxLayout(this);
  area_ = new QWidget(this);
  area_->setObjectName("LabelArea");
  // The area is 40 pixels wider and 30 higher than the picture. Labels are its children and would
  // be clipped at its edge, so this margin keeps those at the right or bottom of the picture
  // readable.
  area_->setFixedSize(kPictureSize + QSize(40, 30));
  // Created before the labels, as later siblings are stacked above earlier ones; the picture would
  // otherwise cover them.
  parkImage_ = new platform::PictureBox(area_);
  parkImage_->setObjectName("ParkImage");
  parkImage_->SetStretched(true);
  parkImage_->setGeometry(QRect(QPoint(0, 0), kPictureSize));
  layout->addWidget(area_, 0, Qt::AlignTop);

  // The labels in the order of SpotsOf.
  for (int i = 1; i <= 5; ++i) NewLabel(platform::ControlName("FenceTopLabel", i), QString("+") + kFences[i - 1], "Fence Top");
  for (int i = 1; i <= 5; ++i) {
    NewLabel(platform::ControlName("FenceBottomLabel", i), QString("-") + kFences[i - 1], "Fence Bottom");
  }
  for (int i = 1; i <= 9; ++i) {
    // The abbreviation is passed with its length, so it needs no terminating zero. Position 1 is
    // the first used.
    QLabel* fielder = NewLabel(platform::ControlName("Dlab", i), QString::fromLatin1(narration::kPositionAbbreviations[i].data(),
                                                                        static_cast<int>(narration::kPositionAbbreviations[i].size())));
    fielder->setFixedSize(32, ToPixels(304));
  }
  for (int i = 1; i <= 3; ++i) NewLabel(platform::ControlName("Baserunner", i), QString::number(i));
  NewLabel(platform::ControlName("OnDeck", 1), "On Deck Road");
  NewLabel(platform::ControlName("OnDeck", 2), "On Deck Home");
  NewLabel(platform::ControlName("BatterLabel", 1), "LHB");
  NewLabel(platform::ControlName("BatterLabel", 2), "RHB");
  NewLabel("GrandStandLF", "GS-LF", " Left Field Grandstand ");
  NewLabel("GrandStandRF", "GS-RF", " Right Field Grandstand ");
  NewLabel("GrandStand1B", "GS-1B", " First Base Grandstand ");
  NewLabel("GrandStand3B", "GS-3B", " Third Base Grandstand ");
  NewLabel("GrandStandBackstop", "GS-C", " Backstop Grandstand ");
  // Kept apart from the other labels because Drop passes a flag for it and ResetScoreboard moves
  // it alone.
  scoreboard_ = NewLabel("ScorePictureLabel", "SCOREBOARD", " Scoreboard Location ");

  auto* side = new QVBoxLayout;
  imageFile_ = new platform::FolderFileList(this, "*.BMP*;*.JPG*");
  imageFile_->setObjectName("ImageFile");
  side->addWidget(imageFile_, 1);
  auto* sizes = new QGroupBox("Adjustments To Game Preferences", this);
  auto* form = new QFormLayout(sizes);
  constexpr std::pair<const char*, const char*> kLists[] = {
      {"PlayByPlayBoxSizeList", "Play-By-Play Box(Full Screen)"},
      {"MainBatterAndPitcherPhotoList", "Main Batter and Pitcher Photo"},
      {"PlayingFieldPlayerPhotoSizeList", "Playing Field Player Photo"},
      {"BatterPitcherSizeList", "Batter/Pitcher Stat Displays"}};
  // The order of these four lists is not that of the stored options; DisplayKeyPark and
  // SaveKeyPark hold the mapping, and both must change with it.
  for (std::size_t i = 0; i < sizeLists_.size(); ++i) {
    sizeLists_[i] = new QComboBox(sizes);
    sizeLists_[i]->setObjectName(kLists[i].first);
    for (const char* choice : kSizeChoices) sizeLists_[i]->addItem(choice);
    // Nothing is selected until a layout is displayed, and SaveKeyPark relies on this to skip a
    // save before then.
    sizeLists_[i]->setCurrentIndex(-1);
    form->addRow(new QLabel(kLists[i].second, sizes));
    form->addRow(sizeLists_[i]);
  }
  side->addWidget(sizes);
  auto* resetLabels = Button(this, "ResetLabelsCommand", "Reset Labels");
  auto* resetScoreboard = Button(this, "ResetScoreboardCommand", "Reset Scoreboard");
  auto* save = Button(this, "SaveCommand", "&Save");
  auto* cancel = Button(this, "Command1", "&Cancel");
  for (QPushButton* button : {resetLabels, resetScoreboard, save, cancel}) side->addWidget(button);
  layout->addLayout(side);

  connect(imageFile_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row >= 0) ChoosePicture();
  });
  connect(resetLabels, &QPushButton::clicked, this, [this] { ResetLabels(); });
  connect(resetScoreboard, &QPushButton::clicked, this, [this] { ResetScoreboard(); });
  connect(save, &QPushButton::clicked, this, [this] {
    SaveKeyPark();
    hide();
  });
  // Dropped labels live only on screen until SaveKeyPark, so hiding gives up the moves on the
  // current picture. Pictures left earlier through the list were saved when the next one was
  // chosen.
  connect(cancel, &QPushButton::clicked, this, &QWidget::hide);
}

// Appends the label to labels_, whose order is all that links it to its record fields in SpotsOf.
// The event filter installed here makes it draggable, and its object name matters too, as the
// filter looks for "OnDeck".
QLabel* BBPARKALLIGN::NewLabel(const QString& name, const QString& caption, const char* tip) {
  auto* label = new QLabel(caption, area_);
  label->setObjectName(name);
  label->setStyleSheet("QLabel { background: #ffffc0; color: black; border: 1px solid black; padding: 0 2px; }");
  label->setAlignment(Qt::AlignCenter);
  if (tip != nullptr) label->setToolTip(tip);
  label->adjustSize();
  label->setCursor(Qt::OpenHandCursor);
  label->installEventFilter(this);
  labels_.push_back(label);
  return label;
}

// Pairs the labels, in creation order, with their left and top fields: 5 + 5 + 9 + 3 + 2 + 2 + 5 +
// 1 = 32. A new label needs its place in the same position here, or the ones after it take each
// other's spots. The pointers lead into `r` and are good only while it lives. In DerivedPositions
// each left is followed by its top: 159 and 160 for left field, up to 167 and 168 for the
// backstop.
std::vector<BBPARKALLIGN::Spot> BBPARKALLIGN::SpotsOf(store::ParkLayoutRecord& r) const {
  std::vector<Spot> spots;
  std::size_t next = 0;
  const auto add = [&](std::uint8_t& left, std::uint8_t& top) { spots.push_back({labels_[next++], &left, &top}); };
  for (int i = 1; i <= 5; ++i) add(r.FenceTopLabelLeft[i], r.FenceTopLabelTop[i]);
  for (int i = 1; i <= 5; ++i) add(r.FenceBottomLabelLeft[i], r.FenceBottomLabelTop[i]);
  for (int i = 1; i <= 9; ++i) add(r.FielderLabelLeft[i], r.FielderLabelTop[i]);
  for (int i = 1; i <= 3; ++i) add(r.RunnerLabelLeft[i], r.RunnerLabelTop[i]);
  for (int i = 1; i <= 2; ++i) add(r.OnDeckLabelLeft[i], r.OnDeckLabelTop[i]);
  for (int i = 1; i <= 2; ++i) add(r.BatterLabelLeft[i], r.BatterLabelTop[i]);
  // Left field, right field, first base, third base, backstop.
  for (int offset = 159; offset <= 167; offset += 2) add(r.DerivedPositions[offset], r.DerivedPositions[offset + 1]);
  add(r.SpotPositions[1], r.SpotPositions[2]);
  return spots;
}

void BBPARKALLIGN::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  Form_Activate();
}

// Refuses the close request with a beep, so the window is left through Save or Cancel, which hide
// it without a close event.
void BBPARKALLIGN::closeEvent(QCloseEvent* event) {
  event->ignore();
  QApplication::beep();
}

// Picks one of three modes at each showing: the picture of the running game, one picture asked
// for, or the whole folder. A game in progress goes before a requested picture.
void BBPARKALLIGN::Form_Activate() {
  if (QApplication::activeWindow() != nullptr) setWindowIcon(QApplication::activeWindow()->windowIcon());
  imageFile_->SetFolder(store::Folders().BallparkFolder);
  const bool inGame = store::CurrentGameFacts().GameInProgress;
  if (inGame || !onePicture_.empty()) {
    // The game's picture only, in the entry the game found for it; or the
    // one picture asked for, in its own entry.
    store::ParkLayoutChoice& choice = store::LayoutChoice();
    // During a game the entry already chosen is used and the table is not read again. Otherwise
    // the table is loaded first, so that the entry found belongs to it.
    if (!inGame) {
      store::LoadParkLayouts();
      choice.CurrentParkLayout = FindParkLayout(onePicture_);
    }
    // Entry 0 means that the picture has no layout yet. If no new one can be had, the user is told
    // and 0 remains, which makes DisplayKeyPark show the picture without labels.
    if (choice.CurrentParkLayout == 0) {
      const std::optional<int> entry = NewParkLayout();
      if (!entry) platform::Tell(kFull, kFullTitle);
      choice.CurrentParkLayout = entry.value_or(0);
    }
    LayoutPictureName = inGame ? store::Ballparks().ParkImageFile : onePicture_;
    DisplayKeyPark();
    // Choosing another row would run ChoosePicture and switch to a different entry, so the list is
    // locked in these modes.
    imageFile_->setEnabled(false);
    return;
  }
  store::LoadParkLayouts();
  // A layout left by "Cancel" is not saved by the first picture's choice.
  store::LayoutChoice().CurrentParkLayout = 0;
  imageFile_->setEnabled(true);
  if (imageFile_->count() > 0) {
    // Selecting row 0 emits nothing if it is current already. Going through -1, which the handler
    // ignores, makes the next line a real change, so the first picture is displayed.
    imageFile_->setCurrentRow(-1);
    imageFile_->setCurrentRow(0);
  }
}

void BBPARKALLIGN::ChoosePicture() {
  // The picture being left is saved first, while LayoutPictureName still holds its name:
  // SaveKeyPark writes that name into the record, and after the next line the old positions would
  // be filed under the new picture.
  if (store::LayoutChoice().CurrentParkLayout > 0) SaveKeyPark();
  LayoutPictureName = imageFile_->SelectedName();
  const std::optional<int> entry = ParkLayoutOfPicture(LayoutPictureName);
  if (!entry) platform::Tell(kFull, kFullTitle);
  store::LayoutChoice().CurrentParkLayout = entry.value_or(0);
  DisplayKeyPark();
}

void BBPARKALLIGN::DisplayKeyPark() {
  setWindowTitle(platform::ToQString(LayoutPictureName));
  // Cleared first, so that no earlier picture stays behind when the name is empty.
  parkImage_->Clear();
  if (!LayoutPictureName.empty()) parkImage_->Load(store::Folders().BallparkFolder / LayoutPictureName);
  store::ParkLayoutRecord* layout = CurrentLayout();
  for (QLabel* label : labels_) label->setVisible(layout != nullptr);
  if (layout == nullptr) return;
  for (const Spot& spot : SpotsOf(*layout)) {
    // Percent to pixels, multiplied before the whole-number division: a left of 50 gives 50 * 660
    // / 100 = 330, a top of 25 gives 110. Fractions are dropped, so a left of 1 is pixel 6.
    spot.Label->move(*spot.Left * kPictureSize.width() / 100, *spot.Top * kPictureSize.height() / 100);
  }
  // The first list belongs to option 1, the second to option 3, the third to option 2 and the
  // fourth to ExtraOption; SaveKeyPark uses the same crossing.
  sizeLists_[0]->setCurrentIndex(layout->LayoutOptions[1]);
  sizeLists_[1]->setCurrentIndex(layout->LayoutOptions[3]);
  sizeLists_[2]->setCurrentIndex(layout->LayoutOptions[2]);
  sizeLists_[3]->setCurrentIndex(layout->ExtraOption);
}

// Copies name, sizes and label positions from the screen into the current record, then writes it
// out. Without a current record, or with no choice in the second size list, it does nothing.
void BBPARKALLIGN::SaveKeyPark() {
  store::ParkLayoutRecord* layout = CurrentLayout();
  if (layout == nullptr || sizeLists_[1]->currentIndex() < 0) return;
  layout->PictureName.Set(LayoutPictureName);
  layout->LayoutOptions[3] = static_cast<std::uint8_t>(sizeLists_[1]->currentIndex());
  // An empty list has index -1, which would become 255 in a byte; it is stored as 0, the first
  // choice.
  layout->LayoutOptions[2] = static_cast<std::uint8_t>(std::max(sizeLists_[2]->currentIndex(), 0));
  layout->LayoutOptions[1] = static_cast<std::uint8_t>(std::max(sizeLists_[0]->currentIndex(), 0));
  layout->ExtraOption = static_cast<std::uint8_t>(std::max(sizeLists_[3]->currentIndex(), 0));
  for (const Spot& spot : SpotsOf(*layout)) {
    QLabel* label = spot.Label;
    // A label dragged past the left or top edge is brought back to 0, since the fields are
    // unsigned and cannot hold a negative percent.
    label->move(std::max(label->x(), 0), std::max(label->y(), 0));
    *spot.Left = PercentOfPicture(label->x(), kPictureSize.width());
    *spot.Top = PercentOfPicture(label->y(), kPictureSize.height());
  }
  try {
    // A file error is told here and goes no further, so the callers carry on: ChoosePicture turns
    // to the next picture, and the Save button hides the window.
    SaveParkLayout(store::LayoutChoice().CurrentParkLayout);
  } catch (const store::FileError& error) {
    platform::Tell(error.what(), "File error!");
  }
}

// Does the dragging for the labels in area_ and passes other objects and events on. Returning true
// ends the handling, so the label itself does not see the press, move or release. Moves arrive
// while a button is held, as mouse tracking is off by default.
bool BBPARKALLIGN::eventFilter(QObject* watched, QEvent* event) {
  auto* label = qobject_cast<QLabel*>(watched);
  if (label == nullptr || label->parentWidget() != area_) return QWidget::eventFilter(watched, event);
  if (event->type() == QEvent::MouseButtonPress) {
    const bool onDeck = label->objectName().startsWith("OnDeck");
    // Remembers where inside the label it was gripped, so that it does not jump under the pointer.
    // The two on-deck labels use a zero offset instead: their top left corner goes to the pointer.
    dragOffset_ = onDeck ? QPoint() : static_cast<QMouseEvent*>(event)->position().toPoint();
    label->raise();
    return true;
  }
  if (event->type() == QEvent::MouseMove) {
    // The event's position is relative to the label, which itself moves, so it is first mapped to
    // the area. A label at (100, 50) gripped at (10, 5), with the pointer now at (30, 5) in it,
    // gives (130, 55) less (10, 5), thus (120, 50).
    label->move(label->mapTo(area_, static_cast<QMouseEvent*>(event)->position().toPoint()) - dragOffset_);
    return true;
  }
  if (event->type() == QEvent::MouseButtonRelease) {
    // Where the press point now is, in the area's coordinates.
    const QPoint at = label->mapTo(area_, static_cast<QMouseEvent*>(event)->position().toPoint());
    Drop(label, at);
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

// Settles the final place in twips, the unit DroppedLabelTop works in. The left edge is the
// release point less the grip; the top goes through DroppedLabelTop, which is told whether this is
// the scoreboard. The record is not touched until SaveKeyPark.
void BBPARKALLIGN::Drop(QLabel* label, QPoint at) {
  const int left = ToTwips(at.x()) - ToTwips(dragOffset_.x());
  const int top = DroppedLabelTop(ToTwips(at.y()), ToTwips(dragOffset_.y()), label == scoreboard_);
  label->move(ToPixels(left), ToPixels(top));
}

void BBPARKALLIGN::ResetLabels() {
  constexpr char kQuestion[] = "Reset Player Labels And Field Markers";
  // The stop icon: Yes throws away every spot placed on this picture.
  if (!platform::Ask(kQuestion, kQuestion, platform::DialogIcon::Critical)) return;
  store::LoadDefaultParkLayout();
  // Puts the labels back from the current record, so moves that were not yet saved disappear from
  // the screen.
  DisplayKeyPark();
}

void BBPARKALLIGN::ResetScoreboard() {
  // Centred at the top edge: a label 100 wide goes to 330 - 50 = 280. Only the label moves; the
  // record follows at the next SaveKeyPark.
  scoreboard_->move(kPictureSize.width() / 2 - scoreboard_->width() / 2, 0);
}

namespace {

// One window for all three openers, so isVisible in two of them also notices that another opener
// has it on screen.
BBPARKALLIGN& LayoutWindow() {
  static BBPARKALLIGN* window = nullptr;
  if (window == nullptr) window = new BBPARKALLIGN();
  return *window;
}

}  // namespace

void OpenBBPARKALLIGN() {
  platform::RunModal(&LayoutWindow());
  // The parks are read again after the window has closed; the two other openers leave them as
  // loaded.
  store::LoadParks();
}

// The picture is set before RunModal, because showing the window runs Form_Activate, which reads
// it. It is taken back afterwards, so the next plain opening lists the whole folder. If the window
// is already up, the call does nothing.
void OpenBBPARKALLIGNForPicture(const std::string& picture) {
  BBPARKALLIGN& window = LayoutWindow();
  if (window.isVisible()) return;
  window.ShowOnly(picture);
  platform::RunModal(&window);
  window.ShowOnly({});
}

// False means that the window was already on screen and nothing was opened; true comes after
// RunModal has returned.
bool OpenBBPARKALLIGNForGame() {
  BBPARKALLIGN& window = LayoutWindow();
  if (window.isVisible()) return false;
  platform::RunModal(&window);
  return true;
}

}  // namespace zephra::teams
