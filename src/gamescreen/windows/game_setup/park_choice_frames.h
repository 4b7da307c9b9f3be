#pragma once

#include <QWidget>
#include <array>

#include "platform/qt/controls/qt_control_array.h"
#include "store/records/league/park_record.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace zephra::platform {
class FolderFileList;
class PictureBox;
}  // namespace zephra::platform

namespace zephra::gamescreen {

// The park and weather frames of the game preferences: the park's day,
// night and alternate pictures, a new picture for the game's park, the
// default park photo, the park's factors and the coming game's weather.
class ParkChoiceFrames : public QWidget {
 public:
  explicit ParkChoiceFrames(QWidget* parent = nullptr);

  // Fills the frames for the game loaded, or for none.
  void Activate();

  // Shows the current park's picture of `kind` in its preview; a picture
  // that cannot be loaded leaves the preview as it was.
  void DisplayPark(store::ParkPhotoKind kind);
  void DisplayDefaultPark();
  void DisplayPossibleDefaultPark();

  // The picture kind chosen for the game.
  store::ParkPhotoKind ChosenKind() const;

  // Puts the new-picture chooser away, the park image frame it covers back.
  void HideNewImageFrame();

 private:
  void BuildParkImage();
  void BuildNewImage();
  void BuildDefaultPhoto();
  void BuildParkEffect();
  void BuildWeather();
  void ShowParkEffect();
  void ShowWeather();
  void SelectKind(store::ParkPhotoKind kind);
  void ClearPreviews();
  void FindNewImage();
  void PreviewNewImage();
  void UseImageAs(store::ParkPhotoKind kind);
  void HideNewImage();
  void AssignDefaultPhoto();

  bool filling_ = false;
  QGroupBox* parkImageFrame_ = nullptr;
  QGroupBox* newImageFrame_ = nullptr;
  QGroupBox* defaultPhotoFrame_ = nullptr;
  QGroupBox* parkEffectFrame_ = nullptr;
  QGroupBox* weatherFrame_ = nullptr;
  std::array<QRadioButton*, 3> kindOptions_{};  // day, night, alternate
  platform::ControlArray<platform::PictureBox> parkImages_{"ParkImage"};
  QPushButton* findNewImage_ = nullptr;
  platform::FolderFileList* alternateImageFile_ = nullptr;
  platform::PictureBox* extraImage_ = nullptr;
  QPushButton* useAsDay_ = nullptr;
  QPushButton* useAsNight_ = nullptr;
  QPushButton* useAsAlternate_ = nullptr;
  platform::FolderFileList* possibleImageFile_ = nullptr;
  platform::PictureBox* possibleDefaultImage_ = nullptr;
  QPushButton* assignDefault_ = nullptr;
  QLabel* defaultPhotoLabel_ = nullptr;
  platform::PictureBox* defaultImage_ = nullptr;
  QLineEdit* infieldErrors_ = nullptr;
  platform::ControlArray<QLineEdit> hits_{"HText"};
  platform::ControlArray<QLineEdit> doubles_{"DText"};
  platform::ControlArray<QLineEdit> triples_{"TText"};
  platform::ControlArray<QLineEdit> homeRuns_{"HRText"};
  QComboBox* temperatures_ = nullptr;
  QComboBox* windSpeeds_ = nullptr;
  QComboBox* winds_ = nullptr;
  QComboBox* precipitations_ = nullptr;
};

}  // namespace zephra::gamescreen
