/*
 * Builds the pages' widgets once, in the constructor, and ties their clicks to the settings
 * functions. A press in a grid hands the side in CurrentSide, the picked player and the cell to an
 * edit function, and a Changed result leads to Repaint. Side and pick are read at the moment of
 * the press, so a change of side needs no new widgets. The preferred relievers go another way,
 * through ReliefCellClicked, which repaints their own grid alone. Nothing is painted while
 * building; the contents come from DisplayManagerSettings.
 */
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "platform/qt/qt_text.h"
#include "store/state/cursors.h"
#include "teams/manager_settings/grid_cells.h"
#include "teams/manager_settings/preferred_relievers.h"
#include "teams/manager_settings/settings_groups.h"
#include "teams/manager_settings/settings_panels.h"
#include "teams/windows/roster_manager/roster_manager_grid.h"
#include "teams/windows/roster_manager/roster_manager_panels.h"

// The controls of the four manager pages and what each event calls.
namespace zephra::teams {

namespace {

// Column shares of the grid's width; both sets add up to 1. Of 400 pixels the bullpen parts come
// to 20, 140, 48, 140 and 52.
const std::vector<double> kBullpenParts = {0.05, 0.35, 0.12, 0.35, 0.13};
const std::vector<double> kStarterParts = {0.25, 0.55, 0.20};

QListWidget* List(const char* name, QWidget* parent) {
  auto* list = new QListWidget(parent);
  list->setObjectName(name);
  return list;
}

// The width is fixed here because the picture code reads it to work out the height. Scaled
// contents stretch the pixmap over the whole label, so a height out of proportion would distort
// the photo.
QLabel* Picture(const QString& name, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setFixedWidth(60);
  label->setScaledContents(true);
  return label;
}

QPushButton* Button(const char* name, const char* caption, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  return button;
}

}  // namespace

// The pages belong to `owner` until AddPagesTo hands them to the tab widget. They are created
// first because the build functions put their layouts on them.
RosterManagerPanels::RosterManagerPanels(QWidget* owner)
    : bullpen_(new QWidget(owner)), rotation_(new QWidget(owner)), depth_(new QWidget(owner)), pinch_(new QWidget(owner)) {
  BuildBullpenPage();
  BuildRotationPage();
  BuildDepthPage();
  BuildPinchPage();
}

void RosterManagerPanels::AddPagesTo(QTabWidget* tabs) {
  tabs->addTab(bullpen_, "Bullpen");
  tabs->addTab(rotation_, "Rotation");
  tabs->addTab(depth_, "Depth");
  tabs->addTab(pinch_, "Pinch Hitters");
}

// The group is captured by value, since the clicks come after this function has returned. With the
// page as context object the connections end when the page is destroyed, but the lambdas use
// `this`, so the panels object has to live as long as the pages can be clicked.
QWidget* RosterManagerPanels::ButtonRow(QWidget* page, const char* generate, const char* clear, SettingsGroup group) {
  auto* row = new QWidget(page);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  QPushButton* generateButton = Button(generate, "Computer Generate", row);
  QPushButton* clearButton = Button(clear, "Clear", row);
  layout->addWidget(generateButton);
  layout->addWidget(clearButton);
  layout->addStretch();
  QObject::connect(generateButton, &QPushButton::clicked, page, [this, group] { Generate(group); });
  QObject::connect(clearButton, &QPushButton::clicked, page, [this, group] { Clear(group); });
  return row;
}

void RosterManagerPanels::BuildBullpenPage() {
  auto* layout = new QVBoxLayout(bullpen_);
  // Makes one of three grids that differ only in name and kind and adds it below the earlier ones,
  // so the order of the calls is the order on the page.
  const auto bullpenGrid = [this, layout](const char* name, BullpenGrid kind) {
    auto* grid = new RosterManagerGrid(name, kBullpenParts, bullpen_);
    grid->Pressed = [this, kind](int row, int column, MouseButton button) {
      const CellResult result = MouseDownBullpenGrid(store::Cursor().CurrentSide, kind, Picked(), row, column, button);
      // With KeepPick the player stays picked after the repaint and can be placed again without a
      // new pick.
      if (result.Changed) Repaint(result.KeepPick);
    };
    layout->addWidget(grid);
    return grid;
  };
  closerGrid_ = bullpenGrid("CloserGrid", BullpenGrid::Closer);
  setupGrid_ = bullpenGrid("SetupGrid", BullpenGrid::Setup);
  miscGrid_ = bullpenGrid("MiscGrid", BullpenGrid::Misc);
  layout->addWidget(ButtonRow(bullpen_, "Command2", "Command3", SettingsGroup::Bullpen));

  auto* frame = new QGroupBox("Preferred Relief Pitchers", bullpen_);
  frame->setObjectName("Frame1");
  auto* frameLayout = new QHBoxLayout(frame);
  scoreList_ = List("ScoreList", frame);
  // The row numbers of this list and the next are passed on as the score and inning choice, so the
  // items have to keep the order of the name tables.
  for (std::string_view name : kScoreClassNames) scoreList_->addItem(platform::ToQString(name));
  inningList_ = List("InningList", frame);
  for (std::string_view name : kInningClassNames) inningList_->addItem(platform::ToQString(name));
  reliefGrid_ = new RosterManagerGrid("PitcherXChoiceGrid", {0.35, 0.67}, frame);
  // Row 0 is already a choice here, not a heading. The press handler drops the column, so a click
  // on the title counts like one on the name.
  reliefGrid_->SetHeadingRow(false);
  reliefGrid_->Pressed = [this](int row, int, MouseButton) { ReliefCellClicked(row); };
  QPushButton* clearChoices = Button("Command10", "Clear Preferred Choices", frame);
  frameLayout->addWidget(scoreList_);
  frameLayout->addWidget(inningList_);
  auto* choiceColumn = new QVBoxLayout;
  choiceColumn->addWidget(reliefGrid_);
  choiceColumn->addWidget(clearChoices);
  frameLayout->addLayout(choiceColumn);
  layout->addWidget(frame);
  QObject::connect(scoreList_, &QListWidget::itemClicked, bullpen_, [this] { DisplayReliefChoices(); });
  QObject::connect(inningList_, &QListWidget::itemClicked, bullpen_, [this] { DisplayReliefChoices(); });
  QObject::connect(clearChoices, &QPushButton::clicked, bullpen_, [this] { ClearReliefChoices(); });
}

void RosterManagerPanels::BuildRotationPage() {
  auto* layout = new QVBoxLayout(rotation_);
  rotationGrid_ = new RosterManagerGrid("RotationGrid", kStarterParts, rotation_);
  rotationGrid_->SetHeadingRow(false);
  // Every starter in sight: the page scrolls rather than the rotation.
  rotationGrid_->KeepRowsWhole();
  rotationGrid_->Pressed = [this](int row, int column, MouseButton) {
    if (ClickRotationGrid(store::Cursor().CurrentSide, Picked(), row, column).Changed) Repaint(false);
  };
  spotGrid_ = new RosterManagerGrid("SpotGrid", kStarterParts, rotation_);
  spotGrid_->SetHeadingRow(false);
  spotGrid_->Pressed = [this](int row, int column, MouseButton) {
    if (ClickSpotGrid(store::Cursor().CurrentSide, Picked(), row, column).Changed) Repaint(false);
  };
  auto* pictures = new QHBoxLayout;
  // Numbered from 1 to match RotationSlots; element 0 of the array stays null.
  for (int k = 1; k <= 7; ++k) {
    starterImages_[static_cast<std::size_t>(k)] = Picture(QString("StarterImage(%1)").arg(k), rotation_);
    pictures->addWidget(starterImages_[static_cast<std::size_t>(k)]);
  }
  pictures->addStretch();
  layout->addWidget(rotationGrid_);
  layout->addLayout(pictures);
  layout->addWidget(spotGrid_);
  layout->addWidget(ButtonRow(rotation_, "Command9", "Command8", SettingsGroup::Rotation));
}

void RosterManagerPanels::BuildDepthPage() {
  auto* layout = new QVBoxLayout(depth_);
  auto* top = new QHBoxLayout;
  depthList_ = List("DepthList", depth_);
  for (std::string_view item : kDepthListItems) depthList_->addItem(platform::ToQString(item));
  // Chosen before the signal is connected below; otherwise the handler could run while pinchGrid_
  // is still null.
  depthList_->setCurrentRow(0);
  onlyPositionCheck_ = new QCheckBox(depth_);
  onlyPositionCheck_->setObjectName("DisplayOnlyPositionCheck");
  depthImages_[1] = Picture("DepthChartImage(1)", depth_);
  depthImages_[2] = Picture("DepthChartImage(2)", depth_);
  top->addWidget(depthList_);
  top->addWidget(depthImages_[1]);
  top->addWidget(depthImages_[2]);
  depthGrid_ = new RosterManagerGrid("DepthGrid", {0.05, 0.24, 0.13, 0.10, 0.24, 0.13, 0.10}, depth_);
  depthGrid_->Pressed = [this](int row, int column, MouseButton button) {
    // The list begins at position 2: row 0 gives 2, row 3 gives 5.
    const int position = depthList_->currentRow() + 2;
    const CellResult result =
        MouseDownDepthGrid(store::Cursor().CurrentSide, position, Picked(), row, column, button);
    if (result.Changed) Repaint(result.KeepPick);
  };
  layout->addLayout(top);
  layout->addWidget(onlyPositionCheck_);
  layout->addWidget(depthGrid_);
  layout->addWidget(ButtonRow(depth_, "Command4", "Command5", SettingsGroup::DepthCharts));
  const auto filterChanged = [this] {
    if (RosterGridChanged) RosterGridChanged(depthList_->currentRow(), onlyPositionCheck_->isChecked());
  };
  // The roster grid is filtered first, then the pages are painted for the new position. That
  // painting also drops the pick, because it runs DisplayReliefChoices. The check box below calls
  // the filter alone.
  QObject::connect(depthList_, &QListWidget::currentRowChanged, depth_, [this, filterChanged] {
    filterChanged();
    DisplayManagerSettings();
  });
  QObject::connect(onlyPositionCheck_, &QCheckBox::clicked, depth_, filterChanged);
}

void RosterManagerPanels::BuildPinchPage() {
  auto* layout = new QVBoxLayout(pinch_);
  pinchGrid_ = new RosterManagerGrid("PinchGrid", {0.05, 0.32, 0.15, 0.32, 0.17}, pinch_);
  // The mouse button is not passed on, and a change always ends the pick.
  pinchGrid_->Pressed = [this](int row, int column, MouseButton) {
    if (ClickPinchGrid(store::Cursor().CurrentSide, Picked(), row, column).Changed) Repaint(false);
  };
  layout->addWidget(pinchGrid_);
  layout->addWidget(ButtonRow(pinch_, "Command6", "Command7", SettingsGroup::PinchHitters));
}

}  // namespace zephra::teams
