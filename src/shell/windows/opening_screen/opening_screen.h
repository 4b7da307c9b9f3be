#pragma once

#include <QWidget>
#include <array>
#include <string>
#include <vector>

#include "shell/opening/opening_paint.h"

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QScrollBar;

namespace zephra::shell {

class OpeningGridView;
class SnapshotPanelView;

// The opening screen of the main window below its button bar: the league
// name with its badges, the standings half and the leaders half with their
// frames, the maker's logo between the league logos, the recent leagues.
// It draws what a paint of the core gives; the standings cells are labels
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
  void mouseMoveEvent(QMouseEvent* event) override;
  // Clicks on the standings, their caption, the league name and the
  // hide-real-stats badge; the pointer over the pickers.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  static constexpr int kDivisions = 12;

  void BuildHeading();
  void LayOut();
  // The badges, the maker's logo with its frame and the league logos, from
  // the heading's places; part of the layout.
  void LayOutHeading();
  // What only a full paint shows: the league's name, folder, badges and
  // logos, the lists, the standings and the games grid.
  void ShowLeague(const OpeningPaint& paint);
  void ShowHeading(const OpeningPaint& paint);
  void ShowStandings(const StandingsPaint& standings, const std::vector<StandingsLogo>& logos);
  QLabel* Slab(int index);
  QLabel* NewLabel(QWidget* parent, const QString& name);
  QLabel* NewBadge(const QString& name, const char* text);
  QFrame* NewFrame(QWidget* parent, const QString& name);
  void RecentChosen(int index);
  void ShowGamesGrid(const OpeningPaint& paint);
  // The right half's two lists; a paint refilling them is no choice.
  void BuildPanelLists();
  void FillLeagueList();
  // The quick pickers `OpeningPicture`, hidden by the paint.
  void BuildPickers();
  void ShowPickers();
  void FillSeasonPickerText();

  QLabel* currentLabel_;
  QFrame* currentLabelShape_;
  QWidget* newsPicture_;
  QWidget* leaderPicture_;
  QLabel* standingsCaption_;
  QLabel* leadersCaption_;
  // The team view's name bar and streak line, over the panel.
  QLabel* teamLabel_;
  QLabel* streakLabel_;
  QLabel* noTeamsLabel_;
  QLabel* playerDirLabel_;
  QString playerDirText_;  // the league folder's whole text
  QLabel* copyrightLabel_;
  QLabel* oqsImage_;
  std::array<QLabel*, 2> legacyLabels_{};
  QLabel* userCreatedLabel_;
  QLabel* hideRealStatsLabel_;
  QLabel* alternateRealityLabel_;
  QLabel* projectionLabel_;
  QPushButton* playoffBracket_;
  // `MainMenuShape(1)`..(4): the maker's logo, the edition label, the halves.
  std::array<QFrame*, 4> shapes_{};
  QScrollBar* standingsScroll_;
  QLabel* recentLeaguesLabel_;
  QComboBox* recentList_;
  QComboBox* leaderPictureList_;
  QComboBox* standingsPictureList_;
  QComboBox* openingLeagueList_;
  SnapshotPanelView* snapshotView_;
  OpeningGridView* openingGrid_;
  QFrame* openingPicture_;
  QComboBox* openingTeamList_;
  QComboBox* openingPlayerList_;
  QComboBox* openingSeasonList_;
  std::vector<QLabel*> slabs_;
  std::vector<QLabel*> divisionLogos_;
  std::vector<QFrame*> standingsBorders_;
  std::array<QLabel*, 2> leagueLogos_{};
  std::vector<int> slabKind_;
  std::vector<int> slabTeam_;
  std::vector<std::string> recentFolders_;
  int slabsUsed_ = 0;
  bool painted_ = false;
  bool painting_ = false;
  bool listClickGuard_ = false;
};

}  // namespace zephra::shell
