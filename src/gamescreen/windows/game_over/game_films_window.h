#pragma once

#include <QDialog>

class QListWidget;
class QPushButton;
class QScrollBar;
class QTableWidget;

namespace zephra::gamescreen {

// `BBGameFilmViewer` ("Baseball Game Film"): the loaded film a page at a
// time, and the whole film as a report.
class BBGameFilmViewer : public QDialog {
  Q_OBJECT

 public:
  explicit BBGameFilmViewer(QWidget* parent = nullptr);

  // Shows page p of the film.
  void DisplayPBP(int page);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QTableWidget* grid_;
  QScrollBar* scroll_;
  QPushButton* viewPrint_;
};

// `BBGameFilms` ("Baseball Game Films"): the league folder's films; a click
// loads one and opens the viewer.
class BBGameFilms : public QDialog {
  Q_OBJECT

 public:
  explicit BBGameFilms(QWidget* parent = nullptr);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QListWidget* files_;
};

// Opens the film list modally.
void OpenBBGameFilms();
// Opens the viewer modally on the film already loaded for viewing.
void ShowBBGameFilmViewer();

}  // namespace zephra::gamescreen
