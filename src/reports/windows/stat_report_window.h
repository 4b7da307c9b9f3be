#pragma once

#include <QDialog>
#include <memory>

#include "platform/qt/qt_control_array.h"
#include "reports/report_router.h"

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QMenuBar;
class QPushButton;
class QScrollBar;

namespace zephra::reports {

// `BBSTATREPORT`: the report of the report file as rows of fixed-pitch
// text under a header by kind, scrolled by its bar and the mouse wheel. Any
// click on a row or the background closes it; the close box closes it too,
// with the advice to close it that way once per version.
class BBSTATREPORT : public QDialog {
  Q_OBJECT

 public:
  explicit BBSTATREPORT(QWidget* parent = nullptr);

  // Refills the window from the report file and draws it from the top.
  void ActivateBbStatReport();
  // Draws the rows from `ReportLines`, `ReportTopLine` and `ReportKind`.
  void ShowReport();
  // Clears the report state and hides the window.
  void HideStatReport();
  void SetWheelFocus();
  // True once the close box closed the window: its owner makes a new one.
  bool ClosedByCloseBox() const { return closedByCloseBox_; }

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
  void LayOutHeader();
  void DrawRows();
  void ScrollTo(int value);
  void WheelListClick(int index);
  int WidthTwips() const;
  int HeightTwips() const;
  int ScrollBarTwips() const;

  platform::ControlArray<QLabel> StatLabel{"StatLabel"};
  platform::ControlArray<QLabel> TeamImage{"TeamImage"};
  platform::ControlArray<QLabel> TeamLabel{"TeamLabel"};
  platform::ControlArray<QAction> FontSizeSetting{"FontSizeSetting"};
  platform::ControlArray<QAction> PrinterFontSizeSetting{"PrinterFontSizeSetting"};
  QScrollBar* VScroll1 = nullptr;
  QComboBox* WheelList = nullptr;
  QLabel* HeadlineLabel = nullptr;
  QFrame* HeadlineUnderline = nullptr;
  QFrame* HeaderShape = nullptr;
  QPushButton* ExitCommand = nullptr;
  QWidget* canvas_ = nullptr;
  QMenuBar* menuBar_ = nullptr;
  QAction* BoxInformationMenu = nullptr;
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
