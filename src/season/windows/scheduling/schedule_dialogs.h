#pragma once

#include <QDialog>

class QLineEdit;
class QListWidget;
class QLabel;

namespace zephra::platform {
class FolderFileList;
}

namespace zephra::season {

// `BBNEWSCHEDULE`, "New Schedule": names the league's schedule file, new
// and empty or a copy of the current one.
class BBNEWSCHEDULE : public QDialog {
 public:
  explicit BBNEWSCHEDULE(QWidget* parent = nullptr);
  // "NEW" or "MODIFY" with the text the name box starts with.
  void Prepare(bool rename, const QString& text);
  void Command1_Click();

 private:
  bool rename_ = false;
  QLineEdit* Text1 = nullptr;
};

// `BBchangeSKEDpark`, "Modify Game Location": a park for one game.
class BBchangeSKEDpark : public QDialog {
 public:
  explicit BBchangeSKEDpark(QWidget* parent = nullptr);
  void SetGame(int game) { game_ = game; }
  void PARKList_DblClick(int row);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  int game_ = 0;
  std::vector<int> parks_;
  QLabel* Label1 = nullptr;
  QListWidget* ParkList = nullptr;
};

// A folder box and the files of that folder, the one chooser the two
// schedule imports share.
class ScheduleFileChooser : public QWidget {
 public:
  explicit ScheduleFileChooser(QWidget* parent, const char* pattern);
  void SetFolder(const QString& folder);
  platform::FolderFileList* Files() const { return File1; }
  QString Folder() const;

 private:
  QLineEdit* Dir1 = nullptr;
  platform::FolderFileList* File1 = nullptr;
};

// `BBImportCSVschedule`, "Import CSV or TXT Baseball Schedule".
class BBImportCSVschedule : public QDialog {
 public:
  explicit BBImportCSVschedule(QWidget* parent = nullptr);
  void IMPORTCommand_Click();
  ScheduleFileChooser* Chooser() const { return chooser_; }

 private:
  ScheduleFileChooser* chooser_ = nullptr;
};

// `BBSCHEDULEtemplate`, "Import Schedule Template": a click on a file imports it.
class BBSCHEDULEtemplate : public QDialog {
 public:
  explicit BBSCHEDULEtemplate(QWidget* parent = nullptr);
  void File1_Click();
  ScheduleFileChooser* Chooser() const { return chooser_; }

 private:
  ScheduleFileChooser* chooser_ = nullptr;
};

}  // namespace zephra::season
