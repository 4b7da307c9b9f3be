#pragma once

#include <QDialog>

#include "platform/qt/controls/qt_control_array.h"

class QComboBox;
class QListWidget;

namespace zephra::gamescreen {

// `BbSoundCustom` ("Custom Sound Effects"): the ten files of every sound
// effect of the custom sound table, chosen from the sound folder, tried,
// restored to the defaults and saved.
class BbSoundCustom : public QDialog {
 public:
  explicit BbSoundCustom(QWidget* parent = nullptr);

  // The ten slots of the effect shown, in the slot lists.
  void DisplaySound();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void FillFileLists();
  void EffectChosen(int row);
  void SlotChosen(int slot);
  void TestSound(int row);
  void RestoreDefaults();
  void Save();

  QListWidget* effects_;
  QListWidget* soundList_;
  platform::ControlArray<QComboBox> slots_{"SoundOptionList"};
  int selectedSoundEffect_ = 0;  // `SelectedSoundEffect`
};

}  // namespace zephra::gamescreen
