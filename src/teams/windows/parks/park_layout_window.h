#pragma once

#include <QWidget>

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class QComboBox;
class QLabel;

namespace zephra::platform {
class FolderFileList;
class PictureBox;
}  // namespace zephra::platform

namespace zephra::store {
struct ParkLayoutRecord;
}

namespace zephra::teams {

// `BBPARKALLIGN`: one park picture with a label per position, dragged onto
// its spot, and the game screen's size choices for that picture.
class BBPARKALLIGN : public QWidget {
 public:
  BBPARKALLIGN();

  void DisplayKeyPark();
  void SaveKeyPark();
  void Form_Activate();
  // The picture the window shows alone, as the game's shows its park's;
  // empty: the user picks any picture of the folder.
  void ShowOnly(std::string picture) { onePicture_ = std::move(picture); }

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // A label and the two bytes of the record that hold its spot.
  struct Spot {
    QLabel* Label;
    std::uint8_t* Left;
    std::uint8_t* Top;
  };
  std::vector<Spot> SpotsOf(store::ParkLayoutRecord& layout) const;
  QLabel* NewLabel(const QString& name, const QString& caption, const char* tip = nullptr);
  void ChoosePicture();
  void Drop(QLabel* label, QPoint atInArea);
  void ResetLabels();
  void ResetScoreboard();

  QWidget* area_ = nullptr;
  platform::PictureBox* parkImage_ = nullptr;
  platform::FolderFileList* imageFile_ = nullptr;
  std::vector<QLabel*> labels_;  // in the order SpotsOf gives them
  QLabel* scoreboard_ = nullptr;
  std::array<QComboBox*, 4> sizeLists_{};  // play-by-play, main photo, field photo, stat displays
  std::string LayoutPictureName;
  std::string onePicture_;
  QPoint dragOffset_;  // the press point inside the label being dragged
};

}  // namespace zephra::teams
