#pragma once

#include <QDialog>
#include <vector>

namespace zephra::platform {
class DriveFolderList;
}

namespace zephra::exchange {

// "Export Players": the season folder to send the player database's found
// players to, as free agents.
class BbExportDataBasePlayers : public QDialog {
 public:
  explicit BbExportDataBasePlayers(QWidget* parent = nullptr);

  // League player numbers of the found players, in listing order.
  void SetPlayers(std::vector<int> players) { players_ = std::move(players); }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Export();

  platform::DriveFolderList* folders_ = nullptr;
  std::vector<int> players_;
};

}  // namespace zephra::exchange
