#pragma once

#include <QWidget>

class QCheckBox;
class QListWidget;

namespace zephra::teams {

// `BBEDITDISPLAY`, "Edit Display Selections": whether each listed player
// shows with the batters and with the pitchers of the roster's views.
class BBEDITDISPLAY : public QWidget {
 public:
  BBEDITDISPLAY();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void ShowFlags();
  void StoreFlags();

  QListWidget* list_ = nullptr;
  QCheckBox* batters_ = nullptr;
  QCheckBox* pitchers_ = nullptr;
  int slot_ = 0;  // the current player, 0 none listed
};

}  // namespace zephra::teams
