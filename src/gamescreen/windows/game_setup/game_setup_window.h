#pragma once

#include <QDialog>
#include <array>

#include "gamescreen/preferences/preference_bindings.h"
#include "platform/qt/controls/qt_bound_controls.h"
#include "platform/qt/controls/qt_control_array.h"
#include "store/records/league/park_record.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace zephra::platform {
class FolderFileList;
class PictureBox;
}  // namespace zephra::platform

namespace zephra::gamescreen {

class ParkChoiceFrames;

// `BBGAMESETUP`, "Game Preferences": how games are shown, heard, narrated,
// managed and reported, and before a game who manages each side, the park
// picture and the weather. It stays loaded between uses and is filled from
// the settings each time it is shown; its OK button `Command1` hides it.
class BBGAMESETUP : public QDialog {
  Q_OBJECT

 public:
  explicit BBGAMESETUP(QWidget* parent = nullptr);

  // Fills every control from its setting (runs each time the window shows).
  void Activate();
  // Stores the controls into the setup record, then saves and reloads the
  // setup file. False when storing stopped short: too many chalkboard icon
  // parts (the chalkboard tab is shown) or no visitors' scoreboard name.
  // While a game is loaded in its first inning without its first fielders
  // it stores nothing: the OK button stores the window then.
  bool SaveSettings();
  // Saves the settings, then redraws the fielder, photo and chalkboard samples.
  void DisplaySampleFielders();
  // Shows the logo of the club of `side`, or hides it.
  void DisplayTeamImage(int side);
  void DisplayPark(store::ParkPhotoKind kind);
  void DisplayDefaultPark();
  void DisplayPossibleDefaultPark();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void reject() override;

 private:
  // The tab pages and the frames below them (their own file).
  void BuildTabs();
  QWidget* GameScreenPage();
  QWidget* VideoAndFieldPage();
  QWidget* PlayByPlayPage();
  QWidget* NarratorAndSoundPage();
  QWidget* BoxScorePage();
  QWidget* OpeningScreenPage();
  QWidget* ManagerFrames();
  QWidget* ColorButton(std::string_view name, std::string_view caption, QLabel* swatch = nullptr);
  void FillLists();
  void BindSettings();
  void ConnectHandlers();
  platform::BoundControls& Group(StorePhase phase);
  QWidget* Control(std::string_view name) const;

  void ShowSettings();
  void ShowSamples();
  void ShowManagers();
  void ShowBattingNote();
  void ShowScreenNameColor();
  void SelectPhraseFile();
  bool RefuseClose();
  bool FirstInningWithoutFielders() const;
  // `SaveSettings` whatever the game stands at.
  bool StoreSettings();
  void ChooseColor(const ColorBinding& binding);
  void OnManagerChoice(int side);
  void OnStandingsMagic();
  void OnOpeningFont();
  void OnPhraseFile();
  void OnDefaultAll();
  void OnOk();

  bool loading_ = false;
  std::array<platform::BoundControls, 8> groups_;
  QTabWidget* tabs_ = nullptr;
  ParkChoiceFrames* parks_ = nullptr;
  QLineEdit* screenName_ = nullptr;
  QLabel* battingNote_ = nullptr;
  QLabel* pbpSample_ = nullptr;
  QLabel* scoreboardSample_ = nullptr;
  QLabel* photoSample_ = nullptr;
  QLabel* chalkboardSample_ = nullptr;
  QComboBox* gameEras_ = nullptr;
  QComboBox* voices_ = nullptr;
  QCheckBox* bothOffenses_ = nullptr;
  QCheckBox* bothDefenses_ = nullptr;
  QCheckBox* compatibilityMode_ = nullptr;
  platform::FolderFileList* phraseFiles_ = nullptr;
  QLabel* gameFolder_ = nullptr;
  QPushButton* okButton_ = nullptr;
  platform::ControlArray<QLabel> samplePlayerLabels_{"SamplePlayerLabel"};
  platform::ControlArray<QLabel> reportSwatches_{"ShapeCommand"};
  platform::ControlArray<QGroupBox> managerFrames_{"MANAGERFrame"};
  platform::ControlArray<QRadioButton> humanOptions_{"HUMANOption"};
  platform::ControlArray<QRadioButton> computerOptions_{"COMPUTEROption"};
  platform::ControlArray<QLabel> teamLabels_{"TeamLabel"};
  platform::ControlArray<platform::PictureBox> teamImages_{"TeamImage"};
};

}  // namespace zephra::gamescreen
