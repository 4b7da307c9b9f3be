/*
 * Fills and draws the report window: the lines held in the shared report state go into a fixed
 * pool of labels, laid out under a header that depends on the report kind. Showing the window runs
 * ActivateBbStatReport, which reads the lines and rewinds the scroll bars, then ShowReport, which
 * picks the tabbed box page or plain rows. Scrolling, resizing and font changes come back to
 * ShowReport, and StatReportBoxMode tells it whether the header may stay as it stands. The
 * scrolling_ flag mutes the bars and the wheel list while code moves them. Hiding empties the
 * shared state, so the next showing has to read its report afresh.
 */
#include "reports/windows/stat_report_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>

#include "game/state.h"
#include "platform/dialogs.h"
#include "platform/qt/services/qt_color_chooser.h"
#include "platform/qt/controls/qt_fixed_font.h"
#include "platform/qt/qt_modal.h"
#include "platform/qt/qt_scaled_canvas.h"
#include "platform/qt/qt_text.h"
#include "platform/text_helpers.h"
#include "postgame/state.h"
#include "reports/box_page/box_frame.h"
#include "reports/box_page/box_photos.h"
#include "reports/report_lines.h"
#include "reports/report_mail.h"
#include "reports/report_print.h"
#include "reports/report_rows.h"
#include "reports/state.h"
#include "reports/team/team_header.h"
#include "reports/windows/box_page_view.h"
#include "reports/windows/saving/report_file_menu.h"
#include "reports/windows/report_header_window.h"
#include "store/files/file_error.h"
#include "store/league/teams/league_team_loader.h"
#include "store/league/teams/league_teams.h"
#include "store/basics/program_version.h"
#include "store/setup/screen_state.h"
#include "store/setup/setup_file.h"
#include "store/setup/setup_state.h"

namespace zephra::reports {

namespace {

constexpr int kLogoTop = 100;
constexpr int kLogoSize = 1200;
constexpr int kTeamLabelHeight = 300;
constexpr int kScrollBarTwips = 300;
constexpr int kFontItems = 15;
constexpr char kAdvice[] = "For faster report loading, always right-click any white or gray space to close this report.";

// Integer division drops the part of a pixel left over, so positions are best added up in twips
// and converted once at the end.
int Px(int twips) { return twips / platform::kTwipsPerPixel; }

// Matches a prefix, so "BOX" with a suffix counts too; an empty or shorter kind compares unequal.
// Tests for exactly "BOX" elsewhere are narrower on purpose of layout: they pick the one kind with
// the box header or tabbed page.
bool IsBoxKind(const std::string& kind) { return kind.compare(0, 3, "BOX") == 0; }

// A row tall enough for every glyph whole: the glyphs that hang lowest
// (the underscores of a rule line) reach below the font's descent.
int RowHeight(const QFontMetrics& metrics) {
  // QRect::bottom() names the last pixel inside the glyph, hence the -1 here and the +1 below.
  // With ascent 12 and descent 3, lowest starts at 2; an underscore reaching 4 gives 12 + 4 + 1 =
  // 17 instead of the font's height of 15.
  int lowest = metrics.descent() - 1;
  for (const QChar glyph : QStringLiteral("_gjpqy,;|()[]{}")) {
    lowest = std::max(lowest, metrics.boundingRect(glyph).bottom());
  }
  return std::max(metrics.height(), metrics.ascent() + lowest + 1);
}

void Paint(QLabel* label, std::int32_t fore, std::int32_t back) {
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, platform::ToQColor(fore));
  palette.setColor(QPalette::Window, platform::ToQColor(back));
  label->setPalette(palette);
  // A label paints its Window colour only with auto-fill on; without it the canvas would show
  // through behind the text.
  label->setAutoFillBackground(true);
}

// A failed write is reported and swallowed, so callers carry on with the new setting in memory.
void SaveSetup() {
  try {
    store::SaveSetupFile();
  } catch (const store::FileError& error) {
    platform::CurrentDialogs().ShowMessage(error.what(), "Stat Report");
  }
}

// The internet remote's team table holds the host's clubs of the game just
// shown: the league's own teams, managers and lineups come back. The loader
// keeps the table while the game window shows a game.
void ReloadRemoteTeams() {
  // Other games leave here at once. A file error is shown rather than passed on, because
  // HideStatReport calls this before hide() and would otherwise leave the window open.
  if (!game::Game().IsInternetClient) return;
  try {
    store::LoadLeagueTeams();
  } catch (const store::FileError& error) {
    platform::CurrentDialogs().ShowMessage(error.what(), "Stat Report");
  }
}

}  // namespace

BBSTATREPORT::BBSTATREPORT(QWidget* parent) : QDialog(parent) {
  ReportState& r = Report();
  setObjectName("BBSTATREPORT");
  setWindowTitle("Stat Report");
  // ShowReport returns at once while this is set, so nothing is drawn before the controls it uses
  // exist.
  r.ReportWindowLoading = true;
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  menuBar_ = new QMenuBar(this);
  layout->setMenuBar(menuBar_);
  canvas_ = new QWidget(this);
  canvas_->setObjectName("ReportCanvas");
  // Children receive their own mouse clicks, so the filter is what lets a click on the canvas, the
  // header frame or a row close the window.
  canvas_->installEventFilter(this);
  layout->addWidget(canvas_);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    // Screens more than twice as wide as tall get a smaller share of the width. An available area
    // of 2560 by 1080 gives 2278 by 1004 pixels, one of 1920 by 1080 gives 1843 by 1004.
    const double widthPart = area.width() > 2 * area.height() ? 0.89 : 0.96;
    resize(static_cast<int>(area.width() * widthPart), static_cast<int>(area.height() * 0.93));
  }

  HeaderShape = new QFrame(canvas_);
  HeaderShape->setObjectName("HeaderShape");
  HeaderShape->setFrameShape(QFrame::Box);
  HeaderShape->hide();
  HeaderShape->installEventFilter(this);
  HeadlineLabel = new QLabel(canvas_);
  HeadlineLabel->setObjectName("HeadlineLabel");
  HeadlineLabel->setFont(platform::FixedPitchFont(16));
  HeadlineLabel->hide();
  HeadlineUnderline = new QFrame(canvas_);
  HeadlineUnderline->setObjectName("HeadlineUnderline");
  HeadlineUnderline->setFrameShape(QFrame::HLine);
  HeadlineUnderline->hide();
  for (int side = 1; side <= 2; ++side) {
    TeamImage.Add(side, new QLabel(canvas_))->hide();
    TeamLabel.Add(side, new QLabel(canvas_))->hide();
    PitcherImage.Add(side, new QLabel(canvas_))->hide();
    PitcherLabel.Add(side, new QLabel(canvas_))->hide();
  }
  for (int i = 1; i <= 6; ++i) {
    PlayerImage.Add(i, new QLabel(canvas_))->hide();
    PlayerImageLabel.Add(i, new QLabel(canvas_))->hide();
  }

  WheelList = new QComboBox(canvas_);
  WheelList->setObjectName("WheelList");
  // The 101 entries are scroll positions, not report lines: WheelScrollValue turns an entry into a
  // bar value for the current report length.
  for (int i = 0; i <= 100; ++i) WheelList->addItem(QString::number(i));
  // Moved out of sight rather than hidden, since a hidden widget cannot hold the keyboard focus
  // that SetWheelFocus gives it.
  WheelList->move(-6000, -6000);
  connect(WheelList, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (!scrolling_) WheelListClick(index);
  });
  ExitCommand = new QPushButton("EXIT", canvas_);
  ExitCommand->setObjectName("ExitCommand");
  ExitCommand->move(Px(-6000), 0);
  connect(ExitCommand, &QPushButton::clicked, this, [this] { HideStatReport(); });

  // The labels are made once and refilled by DrawRows, so a long report needs no more widgets than
  // a short one. The font set here is provisional; DrawRows sets the one from the setup.
  for (int row = 1; row <= kRowCapacity; ++row) {
    QLabel* label = StatLabel.Add(row, new QLabel(canvas_));
    label->setFont(platform::FixedPitchFont(14));
    // From the row's top, so the room below the letters stays below them.
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->installEventFilter(this);
  }
  VScroll1 = new QScrollBar(Qt::Vertical, canvas_);
  VScroll1->setObjectName("VScroll1");
  VScroll1->setMinimum(0);
  connect(VScroll1, &QScrollBar::valueChanged, this, [this](int value) {
    if (!scrolling_) ScrollTo(value);
  });
  // Lines wider than the window scroll sideways.
  HScroll1 = new QScrollBar(Qt::Horizontal, canvas_);
  HScroll1->setObjectName("HScroll1");
  HScroll1->hide();
  // A sideways move changes neither the top line nor the header, so redrawing the rows is enough.
  connect(HScroll1, &QScrollBar::valueChanged, this, [this] {
    if (!scrolling_) DrawRows();
  });
  BuildBoxControls();

  BuildMenus();
  r.ReportTopLine = 1;
  r.ReportWindowLoading = false;
}

void BBSTATREPORT::BuildMenus() {
  QMenu* file = menuBar_->addMenu("&File");
  // The service is a plain function pointer and cannot capture the window; it works through shared
  // state. Afterwards the wheel list gets the focus back, so keys and wheel scroll again.
  auto item = [this](QMenu* menu, const char* name, const char* caption, void (*service)()) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    connect(action, &QAction::triggered, this, [this, service] {
      service();
      SetWheelFocus();
    });
    return action;
  };
  // The save windows and the header window hand the focus back: the report
  // is read again and shown from the top.
  auto modalItem = [this](QMenu* menu, const char* name, const char* caption, void (*service)()) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    connect(action, &QAction::triggered, this, [this, service] {
      service();
      ActivateBbStatReport();
    });
  };
  item(file, "STATPRINT", "&Print", +[] { PrintBBstatreport(); });
  modalItem(file, "STATDISK", "&Disk", SaveStatReportText);
  modalItem(file, "HTMLFILE", "&Html", SaveStatReportHtml);
  QMenu* reportFont = file->addMenu("Report Font Size");
  QMenu* printerFont = file->addMenu("Printer Font Size");
  // The items stand for sizes 6 to 20. They start without text because CaptionFontMenus, called at
  // the end of this method, writes both the number and the mark.
  for (int i = 1; i <= kFontItems; ++i) {
    QAction* size = FontSizeSetting.Add(i, reportFont->addAction(QString()));
    connect(size, &QAction::triggered, this, [this, i] { ChooseFontSize(i); });
    QAction* printer = PrinterFontSizeSetting.Add(i, printerFont->addAction(QString()));
    connect(printer, &QAction::triggered, this, [this, i] { ChoosePrinterFontSize(i); });
  }
  QMenu* boxFont = file->addMenu("Box Score Font Size");
  boxFont->setObjectName("BoxScoreFontSizeMenu");
  int index = 0;
  for (const char* size : {"Small", "Medium", "Large"}) {
    QAction* action = BoxFontSubMenu.Add(index, boxFont->addAction(size));
    // The index is captured by value, so later increments do not change it. These items count from
    // 0, while the font size items count from 1.
    connect(action, &QAction::triggered, this, [this, index] {
      BoxFontSubMenu_Click(index);
      SetWheelFocus();
    });
    ++index;
  }
  item(file, "EMAILLEAGUEMEMBERS", "&Email League Members", +[] { MailStatReportToMembers(); });
  modalItem(file, "REPORTHEADERMENU", "Report Header", ShowReportHeaderWindow);
  // Kept in a member because ActivateBbStatReport switches it on for box kinds outside a game and
  // off otherwise.
  BoxInformationMenu = item(file, "BoxscoreInformationMenu", "Boxscore Information", ShowBoxScoreInformation);
  QAction* exit = file->addAction("E&xit");
  exit->setObjectName("STATEXIT");
  connect(exit, &QAction::triggered, this, [this] { HideStatReport(); });
  CaptionFontMenus();
}

void BBSTATREPORT::CaptionFontMenus() {
  const store::SetupRecord& setup = store::Setup();
  auto caption = [](platform::ControlArray<QAction>& items, int current) {
    for (const auto& [i, action] : items) {
      // Item i stands for size i + 5. With a current size of 10, item 5 reads "> 10" and the
      // others begin with blanks; a size outside 6 to 20 leaves no item marked.
      const int size = i + 5;
      action->setText((size == current ? QString("> ") : QString("   ")) + QString::number(size));
    }
  };
  caption(FontSizeSetting, setup.ReportFontSize);
  caption(PrinterFontSizeSetting, setup.ReportPrinterFontSize);
}

void BBSTATREPORT::ChooseFontSize(int item) {
  store::Setup().ReportFontSize = static_cast<std::uint8_t>(item + 5);
  SaveSetup();
  CaptionFontMenus();
  // Clearing the flag makes ShowReport take its full path instead of the scrolling one.
  // ReportTopLine is left alone, so the reader keeps the place in the report.
  Report().StatReportBoxMode = false;
  ShowReport();
  SetWheelFocus();
}

// Follows the same steps as ChooseFontSize, but DrawRows does not use this size: on screen it is
// the menu mark that changes.
void BBSTATREPORT::ChoosePrinterFontSize(int item) {
  store::Setup().ReportPrinterFontSize = static_cast<std::uint8_t>(item + 5);
  SaveSetup();
  CaptionFontMenus();
  Report().StatReportBoxMode = false;
  ShowReport();
  SetWheelFocus();
}

// Measured on the canvas, not the window, so the menu bar's height does not count as room for
// rows.
int BBSTATREPORT::WidthTwips() const { return canvas_->width() * platform::kTwipsPerPixel; }
int BBSTATREPORT::HeightTwips() const { return canvas_->height() * platform::kTwipsPerPixel; }
int BBSTATREPORT::ScrollBarTwips() const { return kScrollBarTwips; }

void BBSTATREPORT::ActivateBbStatReport() {
  ReportState& r = Report();
  // Works once: the call that finds the flag set clears it and leaves the window as it is.
  // ShowReport tests the same flag, so whichever of the two runs first uses it up.
  if (r.SkipReportRefreshOnce) {
    r.SkipReportRefreshOnce = false;
    return;
  }
  const bool gameInProgress = game::Game().GameInProgress;
  // While a game is in progress the setup in memory stays as it is; otherwise the setup file is
  // read before the menus and rows use its sizes and colours.
  if (!gameInProgress) store::LoadSetupFile();
  CaptionFontMenus();
  BoxInformationMenu->setEnabled(IsBoxKind(r.ReportKind) && !gameInProgress);
  r.StatReportOpen = true;
  ReadReportLines();
  if (IsBoxKind(r.ReportKind)) OpenBox();
  r.ReportTopLine = 0;
  // Without this mute, setting the values below would call ScrollTo, which draws in the middle of
  // the reset and marks the header as already laid out.
  scrolling_ = true;
  VScroll1->setMinimum(0);
  VScroll1->setMaximum(std::max(r.ReportLineCount, 1));
  VScroll1->setValue(0);
  VScroll1->setGeometry(canvas_->width() - Px(kScrollBarTwips), 0, Px(kScrollBarTwips), canvas_->height());
  HScroll1->setValue(0);
  WheelList->setCurrentIndex(0);
  scrolling_ = false;
  r.StatReportBoxMode = false;
  ShowReport();
  SetWheelFocus();
}

void BBSTATREPORT::ShowReport() {
  ReportState& r = Report();
  if (r.ReportWindowLoading) return;
  if (r.SkipReportRefreshOnce) {
    r.SkipReportRefreshOnce = false;
    return;
  }
  SetWheelFocus();
  const postgame::BoxHeader& box = postgame::Box().CurrentBoxScore.Header;
  BoxCaptionFacts facts;
  facts.Month = box.Month;
  facts.Day = box.Day;
  facts.PlayoffGame = postgame::Box().CurrentBoxScore.PlayoffGame.Str() == "Y";
  facts.GameInProgress = game::Game().GameInProgress;
  facts.GameTitle = postgame::Box().GameTitle;
  std::string caption = ReportCaption(r.ReportKind, facts);
  if (const std::string notice = LeftOutNotice(); !notice.empty()) caption += " - " + notice;
  setWindowTitle(platform::ToQString(caption));
  // Needs the exact kind "BOX" and box style 1. Other kinds that begin with "BOX", and other
  // styles, are drawn as plain rows.
  r.TabbedBoxShown = r.ReportKind == "BOX" && store::Setup().BoxStyleChoice == 1;
  if (r.TabbedBoxShown) {
    for (const auto& [row, label] : StatLabel) label->hide();
    HScroll1->hide();
    // On a scroll the page's frame is already in place, so moving the content is enough; the full
    // setup below serves a new report, a new size or a new font.
    if (r.StatReportBoxMode) {
      ScrollBox(r.ReportTopLine);
      return;
    }
    SetupBoxScore2014();
    DisplayBoxScore2014();
    return;
  }
  // The window is reused, so controls of a tabbed box shown earlier have to go before plain rows
  // are drawn.
  HideBoxControls();
  // Scrolling skips the layout, which saves measuring the headline and loading a logo at every
  // step.
  if (!r.StatReportBoxMode) LayOutHeader();
  DrawRows();
}

// Works in twips and turns them into pixels at the end. Its result for the rows is the position of
// StatLabel(1), which DrawRows reads as the top of the first row, so it has to run before DrawRows
// whenever the kind or size changes.
void BBSTATREPORT::LayOutHeader() {
  const ReportState& r = Report();
  const int width = WidthTwips();
  const int bar = ScrollBarTwips();
  // The same headline label serves different kinds, so the frame, fill and colours a team header
  // may have left are undone first.
  HeadlineLabel->setFrameShape(QFrame::NoFrame);
  HeadlineLabel->setAutoFillBackground(false);
  HeadlineLabel->setStyleSheet("color: black;");
  HeadlineUnderline->hide();
  HeaderShape->hide();
  for (int side = 1; side <= 2; ++side) TeamLabel(side)->hide();
  TeamImage(1)->setGeometry(Px(kLogoTop), Px(kLogoTop), Px(kLogoSize), Px(kLogoSize));
  TeamImage(2)->setGeometry(Px(width - kLogoSize - bar - 95), Px(kLogoTop), Px(kLogoSize), Px(kLogoSize));
  int rowTop = 80;
  if (r.ReportKind == "BOX") {
    const postgame::BoxHeader& box = postgame::Box().CurrentBoxScore.Header;
    BoxSide sides[2];
    for (int side = 1; side <= 2; ++side) {
      const store::TeamRecord& club = store::Teams(box.SideTeam[side]);
      // The record's side arrays count from 1, the local array from 0, hence side - 1.
      sides[side - 1] = {club.City.Str(), box.TeamRuns[side], club.Season};
    }
    HeadlineLabel->setText(platform::ToQString(BoxHeadline(sides[0], sides[1], store::Screen().ShowTeamYears)));
    HeadlineLabel->adjustSize();
    // 2 * 100 + 1200 + 300 + 80 = 1780 twips: the logo with a margin above and below, the team
    // label and a gap. The rows then start at 1860.
    const int measuring = 2 * kLogoTop + kLogoSize + kTeamLabelHeight + 80;
    const int headlineWidth = HeadlineLabel->width() * platform::kTwipsPerPixel;
    // Centres the headline, shifted left by a full bar width. For a canvas of 15000 twips and a
    // headline of 6000, the left edge is 7500 - 300 - 3000 = 4200.
    HeadlineLabel->move(Px(width / 2 - bar - headlineWidth / 2), Px(20));
    HeadlineLabel->show();
    HeaderShape->setGeometry(Px(10), Px(10), Px(width - bar - 40), Px(measuring));
    HeaderShape->show();
    // Put behind its siblings, so the frame does not cover the logos or take clicks meant for
    // other controls inside it.
    HeaderShape->lower();
    rowTop = measuring + 80;
  } else if (r.ReportKind == "TEAM") {
    TeamImage(2)->hide();
    TeamImage(1)->hide();
    // 100 + 1200 + 80 = 1380 twips. This room stays reserved even when the report covers several
    // teams and shows no heading.
    rowTop = kLogoTop + kLogoSize + 80;
    if (r.TeamHeaderOneTeam && !r.TeamHeaderCaption.empty()) {
      ShowTeamReportLogo(r.TeamHeaderTeam);
      // The club's name in the club's colours, as the team reports show it.
      const store::TeamRecord& club = store::Teams(r.TeamHeaderTeam);
      const QString fore = platform::ToQColor(club.HomeForeColor).name();
      const QString back = platform::ToQColor(club.HomeBackColor).name();
      HeadlineLabel->setText(platform::ToQString(TeamHeadline(r.TeamHeaderCaption, r.TeamHeaderSeason)));
      HeadlineLabel->setFrameShape(QFrame::Box);
      HeadlineLabel->setAutoFillBackground(true);
      HeadlineLabel->setStyleSheet(QString("QLabel { color: %1; background-color: %2; border: 1px solid %1; }").arg(fore, back));
      // Comes after the text, frame and style, because they change the size the label needs.
      HeadlineLabel->adjustSize();
      HeadlineLabel->move(Px(2 * kLogoTop + kLogoSize), Px(kLogoTop));
      HeadlineLabel->show();
      // Starts at 1400 twips, just under the rows' top of 1380, so the first row would cover it if
      // DrawRows did not raise it.
      HeadlineUnderline->setGeometry(0, Px(kLogoTop + kLogoSize + 100), canvas_->width(), 3);
      HeadlineUnderline->setStyleSheet(QString("QFrame { border: none; background-color: %1; }").arg(back));
      HeadlineUnderline->setFrameShape(QFrame::NoFrame);
      HeadlineUnderline->setAutoFillBackground(true);
      HeadlineUnderline->show();
    } else {
      HeadlineLabel->hide();
    }
  } else {
    HeadlineLabel->hide();
    TeamImage(1)->hide();
    TeamImage(2)->hide();
  }
  // Kinds without a header keep the starting value, which leaves 80 twips above the first row.
  StatLabel(1)->move(0, Px(rowTop));
}

void BBSTATREPORT::ShowTeamReportLogo(int team) {
  const std::optional<std::filesystem::path> file = TeamReportLogo(team);
  QLabel* image = TeamImage(1);
  QPixmap logo;
  // A missing or unreadable picture also clears the label, so the logo of the club shown before
  // cannot come back with it.
  if (!file || !logo.load(platform::ToQString(file->string()))) {
    image->clear();
    image->hide();
    return;
  }
  // Fits the label's present size without distortion, so LayOutHeader has to set the label's
  // geometry before it calls this method.
  image->setPixmap(logo.scaled(image->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
  image->setAlignment(Qt::AlignCenter);
  image->show();
}

void BBSTATREPORT::DrawRows() {
  const ReportState& r = Report();
  const store::SetupRecord& setup = store::Setup();
  const QFont font = platform::FixedPitchFont(RowFontPoints(r.ReportKind, setup.ReportFontSize));
  const int rowHeight = RowHeight(QFontMetrics(font));
  const int normalWidth = canvas_->width() - Px(ScrollBarTwips() + 160);
  // The rows share one width, so their background forms an even block; it grows past the window
  // when the longest line needs it.
  const int textWidth = std::max(normalWidth, WidestRow(font));
  const int shift = PlaceSidewaysBar(textWidth - normalWidth);
  const int rows = ReportRowCount(HeightTwips());
  int top = StatLabel(1)->y();
  for (int row = 1; row <= kRowCapacity; ++row) {
    QLabel* label = StatLabel(row);
    if (row > rows) {
      label->hide();
      continue;
    }
    const int index = r.ReportTopLine + row - 1;
    const bool held = index >= 1 && index <= r.ReportLineCount;
    const std::string& line = held ? r.ReportLines[index] : r.ReportLines[0];
    const bool hidden = IsHiddenLine(r.ReportKind, line);
    const bool heading = held && !hidden && IsHeadingLine(r.ReportKind, line, index);
    label->setFont(font);
    // A hidden line still takes up a blank row. That keeps rows, line numbers and scroll values in
    // step.
    label->setText(hidden ? QString() : platform::ToQString(RowText(line)));
    label->setProperty("heading", heading);
    if (heading) {
      Paint(label, setup.ReportTextColor2, setup.ReportBackColor2);
    } else {
      Paint(label, setup.ReportTextColor1, setup.ReportBackColor1);
    }
    // The negative left edge does the sideways scrolling. A heading's band reaches across the full
    // canvas, other rows stop at the text width.
    label->setGeometry(-shift, top, heading ? std::max(canvas_->width(), textWidth) : textWidth, rowHeight);
    label->show();
    top += rowHeight;
  }
  // The one-team header's rule runs along the first row's top.
  if (HeadlineUnderline->isVisible()) HeadlineUnderline->raise();
  // Long rows run beneath the bars, so the bars must be raised to stay visible and usable.
  VScroll1->raise();
  HScroll1->raise();
}

int BBSTATREPORT::WidestRow(const QFont& font) const {
  const ReportState& r = Report();
  std::size_t longest = 0;
  int widest = 0;
  for (int index = 1; index <= r.ReportLineCount && index < static_cast<int>(r.ReportLines.size()); ++index) {
    const std::string& line = r.ReportLines[static_cast<std::size_t>(index)];
    // Rows are padded to their full width: the blanks closing one show nothing.
    const std::string text = RowText(line);
    const std::string_view shown = platform::RightTrimmed(text);
    // In a fixed-pitch font a line with fewer characters cannot be wider, so the costly measuring
    // is done just for a new longest line. Lengths 80, 78 and 120 lead to two measurements. Hidden
    // lines show no text and do not count.
    if (shown.size() <= longest || IsHiddenLine(r.ReportKind, line)) continue;
    longest = shown.size();
    widest = std::max(widest, QFontMetrics(font).horizontalAdvance(platform::ToQString(shown)));
  }
  return widest;
}

// The sideways bar along the foot, left of the upright one, shown while
// `hidden` pixels of the widest line lie beyond the window; the pixels the
// rows are moved left by.
int BBSTATREPORT::PlaceSidewaysBar(int hidden) {
  // A smaller range can force the bar's value down and send valueChanged. Unmuted, that would call
  // DrawRows, which calls this method again.
  scrolling_ = true;
  HScroll1->setVisible(hidden > 0);
  // With 1300 pixels of text and room for 1000, hidden is 300: at value 300 the rows' right end
  // comes into view. When nothing is hidden the range 0 to 0 brings the value back to 0.
  HScroll1->setRange(0, std::max(0, hidden));
  HScroll1->setPageStep(std::max(1, canvas_->width() / 2));
  // One step moves by about a character of the row font; the floor of 1 keeps the arrows working
  // with a tiny measure.
  HScroll1->setSingleStep(std::max(1, QFontMetrics(StatLabel(1)->font()).averageCharWidth()));
  const int height = HScroll1->sizeHint().height();
  HScroll1->setGeometry(0, canvas_->height() - height, canvas_->width() - Px(kScrollBarTwips), height);
  scrolling_ = false;
  return HScroll1->isVisible() ? HScroll1->value() : 0;
}

void BBSTATREPORT::ScrollTo(int value) {
  ReportState& r = Report();
  // Marks the redraw as a scroll, so ShowReport keeps the header or the tabbed page's frame.
  r.StatReportBoxMode = true;
  r.ReportTopLine = value;
  ShowReport();
}

void BBSTATREPORT::WheelListClick(int index) {
  const int value = WheelScrollValue(VScroll1->maximum(), index);
  // The bar follows silently and ScrollTo then draws once; with the signal on, the same move would
  // be drawn twice.
  scrolling_ = true;
  VScroll1->setValue(value);
  scrolling_ = false;
  ScrollTo(value);
}

void BBSTATREPORT::HideStatReport() {
  ReportState& r = Report();
  r.ReportKind.clear();
  r.ReportWindowLoading = false;
  r.TabbedBoxShown = false;
  r.StatReportOpen = false;
  r.StatReportBoxMode = false;
  r.ReportLineCount = 0;
  // Keeps the one blank entry that DrawRows falls back on for rows without a line.
  r.ReportLines.assign(1, std::string());
  ResetBoxLabels(boxPage_);
  boxPage_.Lines = {};
  boxPage_.BoxLabelsUsed = 0;
  boxPage_.ScratchVariant = 0;
  ReloadRemoteTeams();
  // The window is hidden, not destroyed, so StatReportWindowDisplay can show the same object for
  // the next report.
  hide();
}

void BBSTATREPORT::SetWheelFocus() { WheelList->setFocus(); }

void BBSTATREPORT::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Reading happens at the show event, so the report must be written and its kind set before the
  // window is shown.
  ActivateBbStatReport();
}

void BBSTATREPORT::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  VScroll1->setGeometry(canvas_->width() - Px(kScrollBarTwips), 0, Px(kScrollBarTwips), canvas_->height());
  // New dimensions move the right logo, headline and frame, so the next draw must lay out the
  // header again. Before the first showing nothing is drawn here; ActivateBbStatReport does it.
  Report().StatReportBoxMode = false;
  if (isVisible()) ShowReport();
}

void BBSTATREPORT::mousePressEvent(QMouseEvent* event) {
  QDialog::mousePressEvent(event);
  HideStatReport();
}

void BBSTATREPORT::wheelEvent(QWheelEvent* event) {
  const int step = event->angleDelta().y() > 0 ? -1 : 1;
  // Moves one entry per event, whatever the size of the turn. At 0 or 100 the index stays the
  // same, so no signal is sent and nothing is redrawn.
  WheelList->setCurrentIndex(std::clamp(WheelList->currentIndex() + step, 0, 100));
  event->accept();
}

bool BBSTATREPORT::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::MouseButtonPress) return QDialog::eventFilter(watched, event);
  for (const auto& [i, button] : BoxButton) {
    if (button == watched) {
      BoxButton_Click(i);
      // Returning true ends the event here; passed on, the click could reach mousePressEvent and
      // close the report as well.
      return true;
    }
  }
  if (watched == canvas_ || watched == HeaderShape) {
    HideStatReport();
    return true;
  }
  for (const auto& [row, label] : StatLabel) {
    if (label == watched) {
      Report().StatReportBoxMode = false;
      HideStatReport();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void BBSTATREPORT::closeEvent(QCloseEvent* event) {
  store::SetupRecord& setup = store::Setup();
  // The number stored is the major version plus one, so for major version 4 the mark is 5. A
  // different stored value brings the advice up again, and saving the new one silences it until
  // the version changes.
  const int shownFor = store::kProgramMajorVersion + 1;
  if (setup.FastLoadingAdviceVersion != shownFor) {
    platform::CurrentDialogs().ShowMessage(kAdvice, "Fast Loading Advice");
    setup.FastLoadingAdviceVersion = static_cast<std::int16_t>(shownFor);
    SaveSetup();
  }
  HideStatReport();
  // HideStatReport alone leaves the object reusable; this mark makes
  // StatReportWindowDisplay::Window build a new one next time.
  closedByCloseBox_ = true;
  event->accept();
}

// Registers itself for as long as it lives; the destructor takes the pointer out again, so the
// router is not left with a dead object.
StatReportWindowDisplay::StatReportWindowDisplay() { InstallReportDisplay(this); }

StatReportWindowDisplay::~StatReportWindowDisplay() { InstallReportDisplay(nullptr); }

BBSTATREPORT& StatReportWindowDisplay::Window() {
  // Assigning the new window destroys the closed one, so a reference from an earlier call must not
  // be kept across reports.
  if (!window_ || window_->ClosedByCloseBox()) window_ = std::make_unique<BBSTATREPORT>();
  return *window_;
}

void StatReportWindowDisplay::ShowReportModal() {
  // The box page's "< Prev" and "Next >" refill the window in place.
  if (window_ && window_->isVisible()) {
    // The window is already in its modal run, so refilling it is enough; running it again would
    // nest a second one.
    window_->ActivateBbStatReport();
    return;
  }
  platform::RunModal(&Window());
}

}  // namespace zephra::reports
