#pragma once

#include <QWidget>

class QLineEdit;
class QTreeWidget;

namespace zephra::teams {

// `BBMODEL`, "Zephra Baseball Model League": a new league for the next
// season on the model of an old one, with the players of another folder.
class BBMODEL : public QWidget {
 public:
  BBMODEL();

  void Form_Activate();
  // Builds the new league and opens it; refusals leave the window open.
  void ModelLeague();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QTreeWidget* oldDir_ = nullptr;
  QTreeWidget* fromDir_ = nullptr;
  QTreeWidget* newDir_ = nullptr;
  QLineEdit* oldText_ = nullptr;
  QLineEdit* sourceText_ = nullptr;
  QLineEdit* newText_ = nullptr;
};

}  // namespace zephra::teams
