#pragma once

#include <QWidget>
#include <string>
#include <vector>

#include "shell/opening/opening_paint.h"

class QComboBox;
class QLabel;
class QPushButton;
class QScrollBar;

namespace zephra::shell {

class OpeningGridView;

// The opening screen of the main window below its button bar: the league
// name, the standings half and the leaders half, the recent leagues. It
// draws what a paint of the core gives; the standings cells are labels
// `Slab(i)`, created as first used, each remembering what a click on it
// opens.
class OpeningScreen : public QWidget {
  Q_OBJECT

 public:
  explicit OpeningScreen(QWidget* parent);

  // The standings half's size in twips and the window's shape.
  OpeningSize LeftHalfSize() const;
  void Show(const OpeningPaint& paint);

  // What a click on a standings label opens: kind 0 a header, 1 a team.
  int SlabKind(int index) const;
  int SlabTeam(int index) const;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void LayOut();
  QLabel* Slab(int index);
  QLabel* NewLabel(QWidget* parent, const char* name);
  void RecentChosen(int index);
  void ShowGamesGrid(const OpeningPaint& paint);

  QLabel* currentLabel_;
  QWidget* newsPicture_;
  QWidget* leaderPicture_;
  QLabel* standingsCaption_;
  QLabel* leadersCaption_;
  QLabel* noTeamsLabel_;
  QLabel* playerDirLabel_;
  QLabel* copyrightLabel_;
  QScrollBar* standingsScroll_;
  QComboBox* recentList_;
  QComboBox* leaderPictureList_;
  QComboBox* standingsPictureList_;
  OpeningGridView* openingGrid_;
  QPushButton* playoffBracket_;
  std::vector<QLabel*> slabs_;
  std::vector<QLabel*> divisionLogos_;
  std::vector<QLabel*> leagueLogos_;
  std::vector<int> slabKind_;
  std::vector<int> slabTeam_;
  std::vector<std::string> recentFolders_;
  int slabsUsed_ = 0;
  bool painted_ = false;
  bool painting_ = false;
};

}  // namespace zephra::shell
