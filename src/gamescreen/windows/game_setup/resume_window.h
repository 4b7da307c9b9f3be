#pragma once

#include <QDialog>

class QListWidget;

namespace zephra::gamescreen {

// `BBRESUMEGAME`, "Resume Game": the saved games of the league, one to
// resume by a double-click, or some or all of them to delete. A usable
// pick is left in `BoxFileName` and the window hides; its caller resumes.
class BBRESUMEGAME : public QDialog {
  Q_OBJECT

 public:
  explicit BBRESUMEGAME(QWidget* parent = nullptr);

  // Fills the list (and the file list) from the league folder.
  void BuildList1();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void Pick(const QString& name);
  void DeleteOneFile();
  void DeleteSelectedClick();
  void ClearAllClick();
  void ExitClick();

  QListWidget* list_;
  QListWidget* files_;
};

}  // namespace zephra::gamescreen
