#pragma once

#include <QWidget>
#include <array>
#include <functional>

class QCheckBox;
class QLabel;
class QListWidget;
class QTabWidget;

namespace zephra::teams {

class RosterManagerGrid;
enum class SettingsGroup;

// The manager pages of the roster window's second tab strip: "Bullpen"
// (closers, set-up men, long relief and mop-up, the preferred relievers),
// "Rotation" (starters, spot starters and their pictures), "Depth" (the
// position depth charts and the first choices' pictures) and "Pinch
// Hitters". They act on the side in `CurrentSide`; a player is picked in
// the roster window's grid first, then placed with a click into a cell.
class RosterManagerPanels {
 public:
  explicit RosterManagerPanels(QWidget* owner);

  QWidget* BullpenPage() const { return bullpen_; }
  QWidget* RotationPage() const { return rotation_; }
  QWidget* DepthPage() const { return depth_; }
  QWidget* PinchPage() const { return pinch_; }
  // Adds the four pages with their captions.
  void AddPagesTo(QTabWidget* tabs);

  // `DisplayManagerSettings`: paints every grid and picture for the side.
  void DisplayManagerSettings();
  // `DisplayReliefChoices`: paints the preferred relievers of the chosen
  // score and inning.
  void DisplayReliefChoices();

  // The roster window's pick (`SelectedPlayerSlot`, 0 = none).
  std::function<int()> SelectedPlayerSlot;
  std::function<void(int)> SetSelectedPlayerSlot;
  // Repaints the roster grid with the depth list's entry and the "Only
  // Display" box, which filter it.
  std::function<void(int depthListIndex, bool onlyPosition)> RosterGridChanged;

 private:
  void BuildBullpenPage();
  void BuildRotationPage();
  void BuildDepthPage();
  void BuildPinchPage();
  QWidget* ButtonRow(QWidget* page, const char* generate, const char* clear, SettingsGroup group);
  void Generate(SettingsGroup group);
  void Clear(SettingsGroup group);
  void Repaint(bool keepPick);
  void ReliefCellClicked(int row);
  void ClearReliefChoices();
  void ShowPictures(const std::array<int, 3>& depthTop, const std::array<int, 8>& rotation);
  int Picked() const;

  QWidget* bullpen_;
  QWidget* rotation_;
  QWidget* depth_;
  QWidget* pinch_;
  RosterManagerGrid* closerGrid_ = nullptr;
  RosterManagerGrid* setupGrid_ = nullptr;
  RosterManagerGrid* miscGrid_ = nullptr;
  RosterManagerGrid* reliefGrid_ = nullptr;
  RosterManagerGrid* rotationGrid_ = nullptr;
  RosterManagerGrid* spotGrid_ = nullptr;
  RosterManagerGrid* depthGrid_ = nullptr;
  RosterManagerGrid* pinchGrid_ = nullptr;
  QListWidget* scoreList_ = nullptr;
  QListWidget* inningList_ = nullptr;
  QListWidget* depthList_ = nullptr;
  QCheckBox* onlyPositionCheck_ = nullptr;
  std::array<QLabel*, 8> starterImages_{};
  std::array<QLabel*, 3> depthImages_{};
};

}  // namespace zephra::teams
