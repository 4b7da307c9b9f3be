#pragma once

#include <QDialog>
#include <memory>

#include "platform/qt/controls/qt_control_array.h"
#include "reports/box_page/box_labels.h"
#include "reports/report_router.h"

class QAction;
class QComboBox;
class QFont;
class QFrame;
class QLabel;
class QMenuBar;
class QPushButton;
class QScrollBar;
class QTableWidget;
class QLineEdit;

namespace zephra::reports {

class BoxPageView;
struct BoxHeaderPhotos;

// `BBSTATREPORT`: the report of the report file as rows of fixed-pitch
// text under a header by kind, scrolled by its bar and the mouse wheel. Any
// click on a row or the background closes it; the close box closes it too,
// with the advice to close it that way once per version. A box score in the
// "Complete Tabbed Box" style is the box page instead: a header with the
// line score, a page of labels drawn by tab, and the tab row.
class BBSTATREPORT : public QDialog {
  Q_OBJECT

 public:
  explicit BBSTATREPORT(QWidget* parent = nullptr);
  ~BBSTATREPORT() override;

  // Refills the window from the report file and draws it from the top.
  void ActivateBbStatReport();
  // Draws the rows from `ReportLines`, `ReportTopLine` and `ReportKind`.
  void ShowReport();
  // Clears the report state and hides the window.
  void HideStatReport();
  void SetWheelFocus();
  // True once the close box closed the window: its owner makes a new one.
  bool ClosedByCloseBox() const { return closedByCloseBox_; }

  // The box page: its frame, a tab drawn, the tab row's and the header's
  // buttons and the "Box Score Font Size" menu.
  void SetupBoxScore2014();
  void DisplayBoxScore2014();
  void BoxButton_Click(int index);
  void PreviousGameCommand_Click();
  void NextGameCommand_Click();
  void BoxFontSubMenu_Click(int index);
  // A click on label `index` of the page: a play's label opens the game's
  // film at that play.
  void BoxLabel_Click(int index);
  const BoxPage& Page() const { return boxPage_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildMenus();
  void CaptionFontMenus();
  void ChooseFontSize(int item);
  void ChoosePrinterFontSize(int item);
  // Logo 1 of a one-team report: the club's logo, or hidden.
  void ShowTeamReportLogo(int team);
  void LayOutHeader();
  void DrawRows();
  int WidestRow(const QFont& font) const;
  int PlaceSidewaysBar(int hidden);
  void ScrollTo(int value);
  void WheelListClick(int index);
  int WidthTwips() const;
  int HeightTwips() const;
  int ScrollBarTwips() const;
  void BuildBoxControls();
  void OpenBox();
  void ShowLogo(int side);
  void ShowBoxPhotos();
  BoxColors PitcherColors(int side) const;
  void HideBoxControls();
  void DisplayBoxButtons();
  void PlaceTeamLabels();
  void ScrollBox(int value);
  void StepGame(bool previous);

  platform::ControlArray<QLabel> StatLabel{"StatLabel"};
  platform::ControlArray<QLabel> TeamImage{"TeamImage"};
  platform::ControlArray<QLabel> TeamLabel{"TeamLabel"};
  platform::ControlArray<QLabel> PitcherImage{"PitcherImage"};
  platform::ControlArray<QLabel> PitcherLabel{"PitcherLabel"};
  platform::ControlArray<QLabel> PlayerImage{"PlayerImage"};
  platform::ControlArray<QLabel> PlayerImageLabel{"PlayerImageLabel"};
  platform::ControlArray<QAction> FontSizeSetting{"FontSizeSetting"};
  platform::ControlArray<QAction> PrinterFontSizeSetting{"PrinterFontSizeSetting"};
  QScrollBar* VScroll1 = nullptr;
  QScrollBar* HScroll1 = nullptr;
  QComboBox* WheelList = nullptr;
  QLabel* HeadlineLabel = nullptr;
  QFrame* HeadlineUnderline = nullptr;
  QFrame* HeaderShape = nullptr;
  QPushButton* ExitCommand = nullptr;
  QWidget* canvas_ = nullptr;
  QMenuBar* menuBar_ = nullptr;
  QAction* BoxInformationMenu = nullptr;
  platform::ControlArray<QLabel> BoxButton{"BoxButton"};
  platform::ControlArray<QAction> BoxFontSubMenu{"BoxFontSubMenu"};
  QTableWidget* ScoreGrid = nullptr;
  QLabel* BoxDateLabel = nullptr;
  QPushButton* PreviousGameCommand = nullptr;
  QPushButton* NextGameCommand = nullptr;
  QWidget* BackgroundPicture = nullptr;
  BoxPageView* BoxPicture = nullptr;
  QFrame* SearchFrame = nullptr;
  QLineEdit* SearchText = nullptr;
  BoxPage boxPage_;
  std::unique_ptr<BoxHeaderPhotos> boxPhotos_;
  int boxTab_ = 1;
  bool pitchersHidden_ = false;  // by the film tab, whose search box stands there
  bool closedByCloseBox_ = false;
  bool scrolling_ = false;
};

// The report window as the router's display: shown modally, kept hidden
// between reports, and made anew after its close box destroyed it.
class StatReportWindowDisplay : public ReportDisplay {
 public:
  StatReportWindowDisplay();
  ~StatReportWindowDisplay() override;
  void ShowReportModal() override;
  // The window, made when there is none.
  BBSTATREPORT& Window();

 private:
  std::unique_ptr<BBSTATREPORT> window_;
};

}  // namespace zephra::reports
