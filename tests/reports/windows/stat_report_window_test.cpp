#include "reports/windows/stat_report_window.h"

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

#include "platform/qt/qt_modal.h"
#include "reports/report_router.h"
#include "reports/state.h"
#include "store/basics/report_file.h"
#include "store/league/teams/league_teams.h"
#include "store/setup/folders_state.h"
#include "store/setup/setup_file.h"
#include "store/setup/setup_state.h"
#include "support/fixtures/data_tree_test.h"
#include "support/files/raw_file.h"

namespace zephra::reports {
namespace {

class StatReportWindowTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    // Every showing reloads the settings, which set the league folder: the
    // report goes where they leave it.
    store::LoadSetupFile();
  }

  // Binary mode keeps the "\r\n" endings exactly as the test wrote them. The stream is a
  // temporary, so the file is flushed and closed before NoteReportWritten is called.
  void WriteReport(const std::string& kind, const std::string& text) {
    std::ofstream(store::Folders().LeagueFolder / "ZVQ.txt", std::ios::binary) << text;
    store::NoteReportWritten();
    Report().ReportKind = kind;
  }

  // The text names its own line, counted from 1, so a row's content tells which line the window
  // put there.
  static std::string Numbered(int lines) {
    std::string text;
    for (int i = 1; i <= lines; ++i) text += "line " + std::to_string(i) + "\r\n";
    return text;
  }

  // A missing label is reported with its row number, but the null is still returned and the
  // callers use it directly.
  static QLabel* Row(const QWidget& window, int row) {
    QLabel* label = window.findChild<QLabel*>(QString("StatLabel(%1)").arg(row));
    EXPECT_NE(label, nullptr) << row;
    return label;
  }
  // Row texts carry a leading blank, so they are trimmed before being compared with report lines.
  static std::string RowLine(const QWidget& window, int row) {
    return Row(window, row)->text().trimmed().toStdString();
  }
  // isVisible() is false for a child of a hidden window, so this count means something only after
  // Open.
  static int VisibleRows(const QWidget& window) {
    int rows = 0;
    for (int row = 1; row <= 299; ++row) rows += Row(window, row)->isVisible() ? 1 : 0;
    return rows;
  }
  // A failed ASSERT here leaves only this helper, and the calling test goes on.
  static void Open(BBSTATREPORT& window) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  }
  std::string SavedSetup() const { return test::ReadRaw(DataRoot() / "BaseballSetup.dat"); }
};

TEST_F(StatReportWindowTest, RowsShowTheReportFromTheTopWithItsHeadingsAndARowClickCloses) {
  WriteReport("STANDINGS", "League Standings\r\n.hidden\r\nTeam  W  L  GB  EI\r\nBoston 5 3\r\n");
  BBSTATREPORT window;
  Open(window);
  EXPECT_EQ(window.windowTitle(), "Zephra Baseball Stat Report");
  EXPECT_EQ(RowLine(window, 1), "");
  EXPECT_EQ(RowLine(window, 2), "League Standings");
  EXPECT_TRUE(Row(window, 2)->property("heading").toBool());
  EXPECT_EQ(RowLine(window, 3), "");
  EXPECT_EQ(RowLine(window, 4), "Team  W  L  GB  EI");
  EXPECT_TRUE(Row(window, 4)->property("heading").toBool());
  EXPECT_EQ(RowLine(window, 5), "Boston 5 3");
  EXPECT_FALSE(Row(window, 5)->property("heading").toBool());
  EXPECT_EQ(Row(window, 5)->font().pointSizeF(), 14);
  const int height = window.findChild<QWidget*>("ReportCanvas")->height() * 15;
  // For a canvas 480 pixels high, height is 7200; 7201 / 7200.0 * 29 truncates to 29, and the
  // added row makes 30.
  EXPECT_EQ(VisibleRows(window), static_cast<int>((height + 1) / 7200.0 * 29) + 1);
  // The bar runs from 0 to the number of lines, and the hidden line counts: four lines give 4.
  EXPECT_EQ(window.findChild<QScrollBar*>("VScroll1")->maximum(), 4);

  QTest::mouseClick(Row(window, 5), Qt::LeftButton);
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(Report().ReportKind, "");
  EXPECT_EQ(Report().ReportLineCount, 0);
}

// The pixel rows a text leaves ink on: pixels unlike the top left one,
// which lies under the row's leading blank.
int InkRows(const QImage& image) {
  const QRgb back = image.pixel(0, 0);
  int rows = 0;
  for (int y = 0; y < image.height(); ++y) {
    bool ink = false;
    // The scan stops at the first differing pixel, so a pixel row counts once however much ink it
    // holds.
    for (int x = 0; x < image.width() && !ink; ++x) ink = image.pixel(x, y) != back;
    rows += ink ? 1 : 0;
  }
  return rows;
}

// A rule made of underscores, as the highlights and the league report
// close with, shows whole at every font size: its glyphs hang below the
// letters' line.
TEST_F(StatReportWindowTest, ARuleOfUnderscoresShowsWholeInItsRow) {
  const std::string rule(40, '_');
  for (const int size : {6, 12, 20}) {
    store::Setup().ReportFontSize = static_cast<std::uint8_t>(size);
    // The size has to reach the setup file, because showing the window reloads the settings and
    // would replace a value set only in memory.
    store::SaveSetupFile();
    WriteReport("DATA", "Report\r\n" + rule + "\r\nline\r\n");
    BBSTATREPORT window;
    Open(window);
    QLabel* row = Row(window, 3);
    ASSERT_EQ(row->text().trimmed().toStdString(), rule);
    // The reference picture is four font heights tall with the baseline at two, so nothing of the
    // glyphs is cut off above or below. Its ink rows are what the label must show in full.
    QImage free(row->width(), 4 * row->fontMetrics().height(), QImage::Format_RGB32);
    free.fill(Qt::white);
    QPainter painter(&free);
    painter.setFont(row->font());
    painter.setPen(Qt::black);
    painter.drawText(0, 2 * row->fontMetrics().height(), row->text());
    painter.end();
    // Without this check, a reference that drew nothing could match an equally blank label, 0
    // against 0.
    ASSERT_GT(InkRows(free), 0);
    EXPECT_EQ(InkRows(row->grab().toImage()), InkRows(free)) << size;
    EXPECT_LE(row->y() + row->height(), Row(window, 4)->y()) << "rows do not overlap";
  }
}

TEST_F(StatReportWindowTest, TheRouterShowsTheWindowModallyAndReturnsOnceItCloses) {
  WriteReport("DATA", "Report\r\nTotal 12\r\n");
  store::Setup().ReportStyleChoice = 0;
  StatReportWindowDisplay display;
  std::string second;
  bool totalIsHeading = false;
  // Registered before StatReportXXX, which returns only after this handler's click on the canvas
  // has closed the window. Row 3 holds the report's second line.
  platform::ActOnNextModal([&](QWidget* window) {
    second = RowLine(*window, 3);
    totalIsHeading = Row(*window, 3)->property("heading").toBool();
    QTest::mouseClick(window->findChild<QWidget*>("ReportCanvas"), Qt::LeftButton, {}, QPoint(5, 5));
  });
  StatReportXXX();
  EXPECT_EQ(second, "Total 12");
  EXPECT_TRUE(totalIsHeading);
  // The kind survives the trip through the router, whereas the directly shown window in the first
  // test ends with an empty kind.
  EXPECT_EQ(Report().ReportKind, "DATA");
  EXPECT_FALSE(display.Window().isVisible());
}

// On a screen of 1024 by 768 a line wider than the window scrolls sideways
// to its last letter; a report whose lines fit has no sideways bar.
TEST_F(StatReportWindowTest, AWideLineScrollsSidewaysToItsEnd) {
  // 4 + 120 + 6 makes 130 characters, and the distinct ending marks the part that has to scroll
  // into view.
  const std::string wide = "Wide" + std::string(120, '-') + "ending";
  WriteReport("DATA", "Report\r\nshort\r\n" + wide + "\r\n");
  store::Setup().ReportStyleChoice = 0;
  StatReportWindowDisplay display;
  bool barShown = false;
  int endRight = 0;
  int room = 0;
  platform::ActOnNextModal([&](QWidget* window) {
    auto* bar = window->findChild<QScrollBar*>("HScroll1");
    ASSERT_NE(bar, nullptr);
    barShown = bar->isVisible();
    bar->setValue(bar->maximum());
    QLabel* row = Row(*window, 4);
    EXPECT_EQ(row->text().trimmed().toStdString(), wide);
    // Scrolling moves the label itself, so its x plus the text's width is where the last letter
    // ends. The left edge of the vertical bar is the limit it must not pass.
    endRight = row->x() + row->fontMetrics().horizontalAdvance(row->text().trimmed());
    room = window->findChild<QWidget*>("VScroll1")->x();
    QTest::mouseClick(window->findChild<QWidget*>("ReportCanvas"), Qt::LeftButton, {}, QPoint(5, 5));
  });
  StatReportXXX();
  EXPECT_TRUE(barShown);
  // If the handler stops early at its ASSERT, endRight and room both stay 0 and the comparison
  // below would pass, so this line catches that.
  EXPECT_GT(endRight, 0);
  EXPECT_LE(endRight, room) << "the line's end scrolls into view";

  WriteReport("DATA", "Report\r\nshort\r\n");
  // Starts as true so that a handler that never runs cannot pass for a hidden bar.
  barShown = true;
  bool opened = false;
  platform::ActOnNextModal([&](QWidget* window) {
    opened = true;
    barShown = window->findChild<QScrollBar*>("HScroll1")->isVisible();
    QTest::mouseClick(window->findChild<QWidget*>("ReportCanvas"), Qt::LeftButton, {}, QPoint(5, 5));
  });
  StatReportXXX();
  EXPECT_TRUE(opened);
  EXPECT_FALSE(barShown);
}

TEST_F(StatReportWindowTest, ALongReportScrollsToItsLastLineAndTheCaptionSaysLinesWereLeftOut) {
  WriteReport("DATA", Numbered(12000));
  BBSTATREPORT window;
  Open(window);
  auto* bar = window.findChild<QScrollBar*>("VScroll1");
  EXPECT_EQ(bar->maximum(), 9999);
  EXPECT_NE(window.windowTitle().toStdString().find("2001 lines left out before the last line"), std::string::npos);
  bar->setValue(9998);
  // At 9998 the first row still shows the line of that number, the second shows the report's last
  // line, and nothing follows it.
  EXPECT_EQ(RowLine(window, 1), "line 9998");
  EXPECT_EQ(RowLine(window, 2), "line 12000");
  EXPECT_EQ(RowLine(window, 3), "");
}

TEST_F(StatReportWindowTest, AWheelStepMovesAFiftiethOfALongReportAndOneLineOfAShortOne) {
  struct Case {
    int lines;
    const char* firstRow;
  };
  for (const Case c : {Case{1000, "line 20"}, Case{20, "line 1"}}) {
    WriteReport("DATA", Numbered(c.lines));
    BBSTATREPORT window;
    Open(window);
    QWheelEvent wheel(QPointF(50, 50), window.mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    // sendEvent delivers the event before it returns, so the rows can be read right after it.
    QApplication::sendEvent(&window, &wheel);
    EXPECT_EQ(RowLine(window, 1), c.firstRow) << c.lines;
    EXPECT_TRUE(Report().StatReportBoxMode);
  }
}

TEST_F(StatReportWindowTest, TheAdviceShowsOnceAVersionWhenTheCloseBoxClosesTheWindow) {
  WriteReport("DATA", "Report\r\n");
  StatReportWindowDisplay display;
  // The same window is opened and closed twice through the display, yet the advice may appear
  // among the recorded dialogs only once.
  for (int time = 0; time < 2; ++time) {
    BBSTATREPORT& window = display.Window();
    Open(window);
    window.close();
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(window.ClosedByCloseBox());
  }
  int advice = 0;
  for (const auto& shown : dialogs_.shown) advice += shown.title == "Fast Loading Advice" ? 1 : 0;
  EXPECT_EQ(advice, 1);
  const std::string setup = SavedSetup();
  // The number is stored low byte first: 2027 is 7 * 256 + 235. The casts to unsigned char matter
  // because 235 would be negative in a signed char and spoil the OR.
  EXPECT_EQ(static_cast<unsigned char>(setup.at(17626)) | (static_cast<unsigned char>(setup.at(17627)) << 8), 2027);
}

TEST_F(StatReportWindowTest, AFontSizeIsSavedMarkedInTheMenuAndDrawn) {
  WriteReport("DATA", "Report\r\nline\r\n");
  BBSTATREPORT window;
  Open(window);
  window.findChild<QAction*>("FontSizeSetting(3)")->trigger();
  EXPECT_EQ(store::Setup().ReportFontSize, 8);
  // The chosen entry is marked with "> " while the others are padded with blanks.
  EXPECT_EQ(window.findChild<QAction*>("FontSizeSetting(3)")->text(), "> 8");
  EXPECT_EQ(window.findChild<QAction*>("FontSizeSetting(7)")->text(), "   12");
  // The rows are not drawn at the saved size itself: 8 gives a font of 10 points.
  EXPECT_EQ(Row(window, 3)->font().pointSizeF(), 10);
  EXPECT_EQ(static_cast<unsigned char>(SavedSetup().at(16860)), 8);
}

// A one-team report's header: the club's logo when its name and file will
// do, and the club's name in the club's colours.
TEST_F(StatReportWindowTest, AOneTeamReportsHeaderShowsTheClubsLogoAndColours) {
  // In the last case the picture exists only under another name, so the stored logo name leads to
  // no file.
  const struct Case {
    const char* stored;   // the club's logo name
    const char* written;  // the picture in the logo folder
    const char* format;
    bool shown;
  } cases[] = {
      {"Knights.bmp", "Knights.bmp", "BMP", true},
      {"K.bmp", "K.bmp", "BMP", false},             // under 6 characters
      {"Knights.png", "Knights.png", "PNG", false},  // not a logo ending
      {"Absent.bmp", "Other.bmp", "BMP", false},
  };
  store::TeamRecord& club = store::Teams(1);
  // The low byte is red and the next one green, so 0x000000FF becomes #ff0000 and 0x0000FF00
  // becomes #00ff00 in the style sheet below.
  club.HomeForeColor = 0x000000FF;
  club.HomeBackColor = 0x0000FF00;
  const std::filesystem::path logos = store::Folders().LogoFolder;
  // QImage::save does not create missing folders, so the logo folder has to exist first.
  std::filesystem::create_directories(logos);
  for (const Case& c : cases) {
    QImage picture(40, 40, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    ASSERT_TRUE(picture.save(QString::fromStdString((logos / c.written).string()), c.format)) << c.written;
    club.LogoFile = c.stored;
    WriteReport("TEAM", "Knights Batting\r\nPlayer  Avg\r\n");
    Report().TeamHeaderOneTeam = true;
    Report().TeamHeaderCaption = "Knights";
    Report().TeamHeaderSeason = club.Season;
    Report().TeamHeaderTeam = 1;
    BBSTATREPORT window;
    Open(window);
    EXPECT_EQ(window.findChild<QLabel*>("TeamImage(1)")->isVisible(), c.shown) << c.stored;
    const QString style = window.findChild<QLabel*>("HeadlineLabel")->styleSheet();
    EXPECT_TRUE(style.contains("color: #ff0000") && style.contains("background-color: #00ff00")) << style.toStdString();
    const QWidget* rule = window.findChild<QWidget*>("HeadlineUnderline");
    EXPECT_TRUE(rule->isVisible() && rule->styleSheet().contains("#00ff00"));
    // The rule is drawn above the first row that it runs along.
    const QList<QObject*> order = rule->parentWidget()->children();
    // Qt paints sibling widgets in the order of the children list, so a later index means the rule
    // lies on top of the row.
    EXPECT_GT(order.indexOf(const_cast<QWidget*>(rule)), order.indexOf(window.findChild<QLabel*>("StatLabel(1)")));
    // Removing the picture keeps one case's logo from being found by the next.
    std::filesystem::remove(logos / c.written);
  }
}

TEST_F(StatReportWindowTest, EveryShowingRereadsAChangedReportFromTheTop) {
  WriteReport("DATA", Numbered(100));
  BBSTATREPORT window;
  Open(window);
  window.findChild<QScrollBar*>("VScroll1")->setValue(50);
  EXPECT_EQ(RowLine(window, 1), "line 50");
  // The same window object is hidden and shown again, so the bar's old value of 50 would survive
  // if a showing did not reset it.
  window.hide();
  WriteReport("DATA", "Second report\r\n");
  Open(window);
  EXPECT_EQ(RowLine(window, 2), "Second report");
  EXPECT_EQ(window.findChild<QScrollBar*>("VScroll1")->value(), 0);
}

}  // namespace
}  // namespace zephra::reports
