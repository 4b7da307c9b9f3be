/*
 * Lays out and drives the tabbed box score page of the report window. BuildBoxControls creates the
 * widgets hidden, OpenBox fills boxPage_ with the teams and colours and picks the tab,
 * SetupBoxScore2014 places the header, line score and tab buttons, and DisplayBoxScore2014 has the
 * chosen tab's page laid out in boxPage_, which BoxPicture shows. They depend on that order, since
 * later steps read the teams and widget positions left by earlier ones. Sizes are mostly reckoned
 * in twips and turned into pixels by Px at the point of use.
 */
#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QComboBox>
#include <QTabBar>
#include <QTableWidget>
#include <algorithm>
#include <cmath>

#include <QPixmap>

#include "engine/saves/restore_from_box.h"
#include "game/state.h"
#include "gamescreen/photos/generic_pictures.h"
#include "gamescreen/screen_state.h"
#include "gamescreen/windows/game_over/game_films_window.h"
#include "platform/dialogs.h"
#include "platform/qt/qt_scaled_canvas.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/qt_text_fit.h"
#include "postgame/state.h"
#include "reports/box_page/box_drawing.h"
#include "reports/box_page/box_film.h"
#include "reports/box_page/box_frame.h"
#include "reports/box_page/box_photos.h"
#include "reports/box_page/box_tabs.h"
#include "reports/report_rows.h"
#include "reports/state.h"
#include "reports/windows/box_page_view.h"
#include "reports/windows/stat_report_window.h"
#include "store/files/file_error.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_files.h"
#include "store/league/teams/team_numbers.h"
#include "store/setup/screen_state.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"
#include "teams/windows/roster_colors.h"
#include "teams/windows/roster_team_pages.h"
#include "teams/windows/roster_window.h"

namespace zephra::reports {

namespace {

// Positions and sizes here are in twips, except the three point sizes and kBoxButtonMargin, which
// is in pixels. kTeamLabelTop also serves as the labels' distance from the side edges.
constexpr int kTeamLabelTop = 100;
constexpr int kTeamImageSize = 900;
constexpr int kPhotoCaptionHeight = 300;
constexpr int kPhotoCaptionWidth = 1000;
constexpr int kPhotoWidth = 600;
constexpr int kPitcherPhotoWidth = 450;
constexpr int kPhotoCaptionPoints = 7;
constexpr double kSmallestCaptionPoints = 5;
constexpr double kSmallestButtonPoints = 6;
constexpr int kBoxButtonMargin = 4;
constexpr int kGridHeight = 1100;
constexpr int kButtonHeight = 360;
constexpr int kScrollBarTwips = 300;
constexpr int kBoxScrollStep = 300;
constexpr std::string_view kRosterBoxTab = "Box";

// Rounds to the nearest pixel, so a length taken through Px and back through Twips can come out
// slightly different.
int Px(double twips) { return static_cast<int>(std::lround(twips / platform::kTwipsPerPixel)); }
int Twips(int pixels) { return pixels * platform::kTwipsPerPixel; }

// Equal text and background colours would make the label unreadable, so they lead to one fresh
// read of the team record. A file error is swallowed, and if the colours still match, the label
// keeps the colours it already had.
void TeamColors(QLabel* label, int team) {
  if (!store::IsTeamNumber(team)) return;
  const store::TeamRecord* club = &store::Teams(team);
  if (club->HomeForeColor == club->HomeBackColor) {
    try {
      store::ReadTeamRecord(team);
    } catch (const store::FileError&) {
    }
  }
  if (club->HomeForeColor != club->HomeBackColor) teams::SetControlColors(label, club->HomeForeColor, club->HomeBackColor);
}

bool GameWindowShown() {
  for (const QWidget* window : QApplication::topLevelWidgets()) {
    if (window->objectName() == "BBPLAYGAME" && window->isVisible()) return true;
  }
  return false;
}

// The roster window when it shows its "Box" tab with no game under way.
teams::BBROSTER* RosterOnBoxTab() {
  teams::BBROSTER* roster = teams::BBROSTER::Existing();
  if (roster == nullptr || game::Game().GameInProgress || !roster->isVisible()) return nullptr;
  // The tab is recognised by the bar's object name and the caption of its current page, so
  // changing either in the roster window makes this return null and takes away the game step
  // buttons.
  const auto* tabs = roster->findChild<QTabBar*>("SSTab1");
  if (tabs == nullptr || platform::FromQString(tabs->tabText(tabs->currentIndex())) != kRosterBoxTab) return nullptr;
  return roster;
}

}  // namespace

void BBSTATREPORT::BuildBoxControls() {
  QWidget* canvas = canvas_;
  ScoreGrid = new QTableWidget(4, 1, canvas);
  ScoreGrid->setObjectName("ScoreGrid");
  ScoreGrid->horizontalHeader()->hide();
  ScoreGrid->verticalHeader()->hide();
  ScoreGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  ScoreGrid->setSelectionMode(QAbstractItemView::NoSelection);
  ScoreGrid->setFocusPolicy(Qt::NoFocus);
  ScoreGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  ScoreGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  ScoreGrid->setShowGrid(false);
  ScoreGrid->setFrameShape(QFrame::NoFrame);
  ScoreGrid->setTextElideMode(Qt::ElideNone);
  ScoreGrid->setWordWrap(false);
  // The style's usual minimum would stop narrow columns and rows from taking the exact sizes that
  // SetupBoxScore2014 gives them.
  ScoreGrid->horizontalHeader()->setMinimumSectionSize(1);
  ScoreGrid->verticalHeader()->setMinimumSectionSize(1);
  BoxDateLabel = new QLabel(canvas);
  BoxDateLabel->setObjectName("BoxDateLabel");
  BoxDateLabel->setAlignment(Qt::AlignCenter);
  PreviousGameCommand = new QPushButton("< Prev", canvas);
  PreviousGameCommand->setObjectName("PreviousGameCommand");
  connect(PreviousGameCommand, &QPushButton::clicked, this, [this] { PreviousGameCommand_Click(); });
  NextGameCommand = new QPushButton("Next >", canvas);
  NextGameCommand->setObjectName("NextGameCommand");
  connect(NextGameCommand, &QPushButton::clicked, this, [this] { NextGameCommand_Click(); });
  BackgroundPicture = new QWidget(canvas);
  BackgroundPicture->setObjectName("BackgroundPicture");
  teams::SetControlColors(BackgroundPicture, kBoxBlack, kBoxWhite);
  BoxPicture = new BoxPageView(boxPage_, BackgroundPicture);
  BoxPicture->OnRightClick = [this] { HideStatReport(); };
  BoxPicture->OnLabelClick = [this](int label) { BoxLabel_Click(label); };
  // The tab buttons are labels, which have no clicked signal, so this window watches their events
  // through its event filter. They are numbered from 1, as boxTab_ is.
  for (int i = 1; i <= kBoxTabCount; ++i) {
    QLabel* button = BoxButton.Add(i, new QLabel(canvas));
    button->setAlignment(Qt::AlignCenter);
    button->setFrameShape(QFrame::Box);
    button->installEventFilter(this);
  }
  SearchFrame = new QFrame(canvas);
  SearchFrame->setObjectName("SearchFrame");
  SearchText = new QLineEdit(SearchFrame);
  SearchText->setObjectName("SearchText");
  // The extra 8 pixels leave a 4-pixel border on all sides of the text box, which is moved to (4,
  // 4).
  SearchFrame->resize(SearchText->sizeHint().width() + 8, SearchText->sizeHint().height() + 8);
  SearchText->move(4, 4);
  connect(SearchText, &QLineEdit::textChanged, this, [this] {
    // textChanged also fires when code sets the text, so a change counts just while the film tab
    // is open and the box is on view. The focus then goes back to the box so that typing can go on
    // after the redraw.
    if (boxTab_ != static_cast<int>(BoxTab::Film) || !SearchFrame->isVisible()) return;
    DisplayBoxScore2014();
    SearchText->setFocus();
  });
  HideBoxControls();
}

// Loads the logo of the team recorded in the box score and fits it in a square of kTeamImageSize,
// keeping its shape. With no file, or one that won't load, the old logo is cleared so that it
// can't stay beside another team. PlaceTeamLabels sets the position.
void BBSTATREPORT::ShowLogo(int side) {
  const std::optional<std::filesystem::path> file = BoxScoreTeamImage(postgame::Box().CurrentBoxScore.Header.SideTeam[side]);
  QLabel* image = TeamImage(side);
  QPixmap logo;
  if (!file || !logo.load(platform::ToQString(file->string()))) {
    image->clear();
    image->hide();
    return;
  }
  image->setPixmap(logo.scaled(Px(kTeamImageSize), Px(kTeamImageSize), Qt::KeepAspectRatio, Qt::SmoothTransformation));
  image->setAlignment(Qt::AlignCenter);
  image->show();
}

namespace {

// A photo, or the drawing of his position and hand, `width` wide.
void ShowPicture(QLabel* image, const BoxPhoto& picture, int width) {
  QPixmap pixmap;
  if (!picture.File || !pixmap.load(platform::ToQString(picture.File->string()))) {
    pixmap.load(platform::ToQString(gamescreen::GenericPictureFile(picture.Drawing)));
  }
  image->setToolTip(platform::ToQString(picture.ToolTip));
  // With neither photo nor drawing, an empty frame in 3:4 shape keeps the place: 60 pixels wide
  // gives 80 high. This branch also avoids dividing by a zero width below.
  if (pixmap.isNull() || pixmap.width() == 0) {
    image->resize(width, width * 4 / 3);
    image->clear();
  } else {
    image->setPixmap(pixmap.scaledToWidth(width, Qt::SmoothTransformation));
    // The height follows the picture's own shape: a 200 by 300 picture shown 40 wide becomes 40 *
    // 300 / 200 = 60 high. Callers read this height to place what goes underneath.
    image->resize(width, width * pixmap.height() / pixmap.width());
  }
  image->setScaledContents(true);
  image->show();
}

}  // namespace

// Defaulted here, where the type that boxPhotos_ points to is complete, as deleting it requires.
BBSTATREPORT::~BBSTATREPORT() = default;

// The pitchers of record beside the line score and the best hitters'
// photos along the header, between the two logos.
void BBSTATREPORT::ShowBoxPhotos() {
  // Everything is hidden first, so a place with no player this time doesn't keep the picture from
  // the last box.
  for (int i = 1; i <= 6; ++i) {
    PlayerImage(i)->hide();
    PlayerImageLabel(i)->hide();
  }
  for (int side = 1; side <= 2; ++side) {
    PitcherImage(side)->hide();
    PitcherLabel(side)->hide();
  }
  if (boxPhotos_ == nullptr || boxPhotos_->Off) return;
  const int top = TeamLabel(1)->y();
  QFont captionFont = PitcherLabel(1)->font();
  captionFont.setPointSize(kPhotoCaptionPoints);
  // Room for two caption lines, plus 2 pixels.
  const int captionHeight = 2 * QFontMetrics(captionFont).lineSpacing() + 2;
  // The photos run inward from the wider of each side's team label and logo.
  const int visitorsEdge = std::max(TeamImage(1)->x() + TeamImage(1)->width(), TeamLabel(1)->x() + TeamLabel(1)->width());
  const int homeEdge = std::min(TeamImage(2)->x(), TeamLabel(2)->x());
  // The captions, all of one width, keep clear of the header's
  // middle: the line score, its headline and the game buttons beside it.
  int middleLeft = ScoreGrid->x();
  int middleRight = ScoreGrid->x() + ScoreGrid->width();
  for (const QWidget* control : {static_cast<QWidget*>(HeadlineLabel), static_cast<QWidget*>(PreviousGameCommand),
                                 static_cast<QWidget*>(NextGameCommand)}) {
    // The game buttons take up room just when SetupBoxScore2014 has shown them, so that choice
    // must be made before this runs.
    if (control->isHidden()) continue;
    middleLeft = std::min(middleLeft, control->x());
    middleRight = std::max(middleRight, control->x() + control->width());
  }
  // Places 1 to 3 are the visitors' and 4 to 6 the home side's. The fuller side sets the count for
  // both, and starting at 1 keeps the division below from dividing by zero.
  int perSide = 1;
  for (int side = 1; side <= 2; ++side) {
    int shown = 0;
    for (int k = 1; k <= 3; ++k) shown += boxPhotos_->HitterSlot[static_cast<std::size_t>((side - 1) * 3 + k)] != 0;
    perSide = std::max(perSide, shown);
  }
  // The tighter of the two gaps decides for both sides. From it come the margin at the logo, the
  // margin at the middle and the spaces between captions, which number one less than the captions.
  const int room = std::min(middleLeft - visitorsEdge, homeEdge - middleRight) - Px(100) - Px(20) - (perSide - 1) * Px(30);
  // With 150 pixels of room and three captions, each gets 50. The lower bound of 1 keeps the width
  // positive when the header is too narrow and room drops to zero or below.
  const int captionWidth = std::clamp(room / perSide, 1, Px(kPhotoCaptionWidth));
  const int photoWidth = std::min(Px(kPhotoWidth), captionWidth);
  for (int i = 1; i <= 6; ++i) {
    const int slot = boxPhotos_->HitterSlot[static_cast<std::size_t>(i)];
    if (slot == 0) continue;
    const int side = i <= 3 ? 1 : 2;
    // Distance from the side's outer edge, counted from 0: place 5 is the home side's, with k = 1,
    // the second one in.
    const int k = (i - 1) % 3;
    QLabel* caption = PlayerImageLabel(i);
    // A caption wider than its place takes a smaller size; one still too
    // wide is cut at its ends' letters and shows whole as its tip.
    const QString text = platform::ToQString(boxPhotos_->HitterCaption[static_cast<std::size_t>(i)]).replace('\r', '\n');
    platform::ShowFitted(*caption, text, captionFont, captionWidth - 2, kSmallestCaptionPoints);
    caption->setAlignment(Qt::AlignCenter);
    const BoxColors colors = PitcherColors(side);
    teams::SetControlColors(caption, colors.Fore, colors.Back);
    caption->resize(captionWidth, captionHeight);
    // Visitors are laid out rightwards from their edge and the home side leftwards from its own.
    // With captions 50 pixels wide and 2 apart, neighbours start 52 pixels apart.
    const int left = side == 1 ? visitorsEdge + Px(100) + k * (captionWidth + Px(30))
                               : homeEdge - captionWidth - Px(100) - k * (captionWidth + Px(30));
    QLabel* image = PlayerImage(i);
    // This has to come before the two moves: it sizes the image, and the caption is placed under
    // that height. The photo is centred over a caption that may be wider.
    ShowPicture(image, BoxPlayerPicture(side, slot), photoWidth);
    image->move(left + (captionWidth - photoWidth) / 2, top);
    caption->move(left, top + image->height() + Px(10));
    caption->show();
  }
  const int pitcherTop = ScoreGrid->y() + ScoreGrid->height() + Px(10);
  for (int side = 1; side <= 2; ++side) {
    const int slot = boxPhotos_->PitcherSlot[static_cast<std::size_t>(side)];
    if (slot == 0) continue;
    QLabel* label = PitcherLabel(side);
    label->setText(platform::ToQString(boxPhotos_->PitcherCaption[static_cast<std::size_t>(side)]).replace('\r', '\n'));
    const BoxColors colors = PitcherColors(side);
    teams::SetControlColors(label, colors.Fore, colors.Back);
    label->adjustSize();
    QLabel* image = PitcherImage(side);
    ShowPicture(image, BoxPlayerPicture(side, slot), Px(kPitcherPhotoWidth));
    // Both pitchers stand outward from the line score, photo first and then caption. The label was
    // sized by adjustSize above because the visitors' caption is placed by its width.
    const int imageLeft = side == 1 ? ScoreGrid->x() - image->width() - Px(20) : ScoreGrid->x() + ScoreGrid->width() + Px(20);
    image->move(imageLeft, pitcherTop);
    label->move(side == 1 ? imageLeft - label->width() - Px(20) : imageLeft + image->width() + Px(20), pitcherTop);
    label->show();
  }
}

// A side's pitcher caption and its hitters' captions in the colour
// scheme's colours; colours that would hide the text keep white on black.
BoxColors BBSTATREPORT::PitcherColors(int side) const {
  const std::optional<BoxColors> colors = PitcherLabelColors(boxPage_, side);
  // A side for which the page yields no colours gets the same white on black.
  if (!colors || colors->Fore == colors->Back) return {kBoxWhite, kBoxBlack};
  return *colors;
}

// Covers the controls made in BuildBoxControls and the photos with their captions. The headline,
// team labels, logos and header panel are not touched here.
void BBSTATREPORT::HideBoxControls() {
  for (QWidget* control : {static_cast<QWidget*>(ScoreGrid), static_cast<QWidget*>(BoxDateLabel),
                           static_cast<QWidget*>(PreviousGameCommand), static_cast<QWidget*>(NextGameCommand),
                           BackgroundPicture, static_cast<QWidget*>(SearchFrame)}) {
    control->hide();
  }
  for (const auto& [i, button] : BoxButton) button->hide();
  for (const auto& [i, image] : PlayerImage) image->hide();
  for (const auto& [i, label] : PlayerImageLabel) label->hide();
  for (const auto& [side, image] : PitcherImage) image->hide();
  for (const auto& [side, label] : PitcherLabel) label->hide();
}

void BBSTATREPORT::OpenBox() {
  boxPage_.BoxLabelsUsed = 0;
  boxPage_.ScratchVariant = 0;
  const postgame::BoxHeader& box = postgame::Box().CurrentBoxScore.Header;
  const game::GameState& g = game::Game();
  // Photos are left out when switched off, and while a game is still being played; a finished game
  // may show them even if it is still marked in progress.
  const bool photos = !Report().BoxPhotosOff && (!g.GameInProgress || g.GameOver);
  // The photos, captions and recap read the game's own lines, which the box holds.
  if (photos && !g.IsInternetClient && !postgame::Box().GameDoneViewFlag) engine::RestoreGameFromBox();
  // Must follow the restore above, because the photo choice reads the game's lines.
  boxPhotos_ = std::make_unique<BoxHeaderPhotos>(photos ? ::zephra::reports::DisplayBoxPhotos2018() : BoxHeaderPhotos{true});
  for (int side = 1; side <= 2; ++side) {
    // Two team pairs are kept: the sides currently set in the store, which label the page, and
    // those recorded in the box itself.
    boxPage_.SideTeam[side] = store::Sides().SideTeam[side];
    boxPage_.BoxSideTeam[side] = box.SideTeam[side];
    ShowLogo(side);
  }
  boxPage_.InternetClient = game::Game().IsInternetClient;
  for (int side = 1; side <= 2; ++side) {
    boxPage_.GameSideForeColor[side] = gamescreen::Screen().GameSideForeColor[static_cast<std::size_t>(side)];
    boxPage_.GameSideBackColor[side] = gamescreen::Screen().GameSideBackColor[static_cast<std::size_t>(side)];
  }
  boxTab_ = OpeningBoxTab();
}

void BBSTATREPORT::PlaceTeamLabels() {
  const ReportState& r = Report();
  // The view runs from entry 0 through ReportLineCount, hence the extra one: 200 lines make 201
  // entries. It is cut to the array's size when the count would run past the end.
  const std::span<const std::string> lines(r.ReportLines.data(),
                                           static_cast<std::size_t>(std::min<int>(r.ReportLineCount + 1, static_cast<int>(r.ReportLines.size()))));
  const bool shown = GameWindowShown();
  const int width = WidthTwips();
  for (int side = 1; side <= 2; ++side) {
    const int team = boxPage_.SideTeam[side];
    const std::string city = store::IsTeamNumber(team) ? store::Teams(team).City.Str() : std::string();
    QLabel* label = TeamLabel(side);
    label->setText(
        platform::ToQString(city + "\n" + TeamRecordText(lines, side, city, LiveTeamRecord(side, team, shown))));
    label->setAlignment(Qt::AlignCenter);
    QFont font = label->font();
    font.setBold(true);
    font.setPointSize(11);
    label->setFont(font);
    label->adjustSize();
    TeamColors(label, team);
    // The home label is set in from the right by the margin, its own width and the scroll bar: at
    // a width of 15000 with a label of 1800, left is 15000 - 100 - 1800 - 300 = 12800. The size
    // must therefore be adjusted beforehand.
    const int left = side == 1 ? kTeamLabelTop : width - kTeamLabelTop - Twips(label->width()) - kScrollBarTwips;
    label->move(Px(left), Px(kTeamLabelTop));
    label->show();
    // The logo's frame hangs under the label at the same left edge. The header height and the
    // photo positions are both worked out from this geometry.
    TeamImage(side)->setGeometry(label->x(), label->y() + label->height() + Px(20), Px(kTeamImageSize),
                                 Px(kTeamImageSize));
  }
}

// Places the header from its contents outward: headline and team labels are sized first, the panel
// is made tall enough for them, then the line score, date, game buttons, page area and tab buttons
// follow. OpenBox must have filled boxPage_.SideTeam and boxPhotos_ beforehand. The page itself is
// drawn by DisplayBoxScore2014, which reads the positions set here.
void BBSTATREPORT::SetupBoxScore2014() {
  const ReportState& r = Report();
  const postgame::BoxScoreRecord& box = postgame::Box().CurrentBoxScore;
  BoxSide sides[2];
  for (int side = 1; side <= 2; ++side) {
    const int team = boxPage_.SideTeam[side];
    // A side without a valid team number borrows record 1 so that the reference is valid; its city
    // is left blank, while the season still comes from that record.
    const store::TeamRecord& club = store::Teams(store::IsTeamNumber(team) ? team : 1);
    sides[side - 1] = {store::IsTeamNumber(team) ? club.City.Str() : std::string(), box.Header.TeamRuns[side],
                       club.Season};
  }
  HeadlineLabel->setText(platform::ToQString(BoxHeadline(sides[0], sides[1], store::Screen().ShowTeamYears)));
  HeadlineLabel->setFrameShape(QFrame::NoFrame);
  HeadlineLabel->setAutoFillBackground(false);
  HeadlineLabel->setStyleSheet("color: black;");
  HeadlineLabel->adjustSize();
  HeadlineUnderline->hide();
  const int width = WidthTwips();
  const int height = HeightTwips();
  const int bar = kScrollBarTwips;
  const int blanks = RunsHeaderBlanks(width, height);
  PlaceTeamLabels();

  // The header panel holds the team labels, their logos and the photos' captions.
  const int teamImageBottom = Twips(TeamImage(1)->y() + TeamImage(1)->height());
  // Adds 0.8 * 300 + 100 = 340 twips below the logos.
  double headerHeight = teamImageBottom + 0.8 * kPhotoCaptionHeight + 100;
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QSize size = screen->size();
    // Very wide screens get a header a tenth taller: 2560 by 1080 gives about 2.37 and qualifies,
    // 1920 by 1080 gives about 1.78 and does not. Adding 1.0 makes the division a floating-point
    // one.
    if (size.width() / (size.height() + 1.0) > 1.9) headerHeight *= 1.1;
  }
  if (boxPhotos_ != nullptr && !boxPhotos_->Off) {
    // Room for the pitchers of record, two lines under the line score.
    const int pitcherLines = Twips(2 * QFontMetrics(PitcherLabel(1)->font()).lineSpacing() + 4);
    // Only ever raises the height. A headline of 300 twips and pitcher lines of 450 need 80 + 300
    // + 1100 + 10 + 450 + 40 = 1980.
    headerHeight = std::max(headerHeight, 80.0 + Twips(HeadlineLabel->height()) + kGridHeight + 10 + pitcherLines + 40);
  }
  HeaderShape->setGeometry(Px(10), Px(10), Px(width - bar - 40), Px(headerHeight));
  teams::SetControlColors(HeaderShape, kBoxBlack, kBoxButtonOrange);
  HeaderShape->show();
  // The panel goes to the back, or it would cover the labels, logos and line score drawn on it.
  HeaderShape->lower();

  const std::span<const std::string> lines(r.ReportLines.data(),
                                           static_cast<std::size_t>(std::min<int>(r.ReportLineCount + 1, static_cast<int>(r.ReportLines.size()))));
  const ScoreGridModel grid = BuildScoreGrid(box, lines, width, blanks);
  ScoreGrid->clearContents();
  ScoreGrid->setColumnCount(grid.Columns);
  QFont gridFont = ScoreGrid->font();
  // Scales with the window: 9 points at 26496 twips, and never below 7, which is reached at about
  // 20600.
  gridFont.setPointSizeF(std::max(7.0, width / 26496.0 * 9));
  ScoreGrid->setFont(gridFont);
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < grid.Columns; ++column) {
      auto* item = new QTableWidgetItem(platform::ToQString(grid.Cell(row, column)));
      item->setTextAlignment(column == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
      // The table takes ownership of the item and deletes the one it replaces, so repeated setups
      // don't pile up.
      ScoreGrid->setItem(row, column, item);
    }
    ScoreGrid->setRowHeight(row, Px(kScoreGridRowShares[static_cast<std::size_t>(row)] * kGridHeight));
  }
  for (int column = 0; column < grid.Columns; ++column) {
    ScoreGrid->setColumnWidth(column, Px(grid.Widths[static_cast<std::size_t>(column)]));
  }
  // The centre lies one scroll bar's width left of the middle: a width of 20000 gives 9700, and a
  // grid 6000 wide then starts at 6700.
  const int headlineCentre = width / 2 - bar;
  const int gridLeft = headlineCentre - grid.Width / 2;
  const int headlineHeight = Twips(HeadlineLabel->height());
  ScoreGrid->setGeometry(Px(gridLeft), Px(20 + headlineHeight + 20), Px(grid.Width), Px(kGridHeight));
  ScoreGrid->show();

  const postgame::BoxHeader& header = box.Header;
  BoxDateLabel->setText(platform::ToQString(BoxDateCaption(header.Month, header.Day)));
  BoxDateLabel->adjustSize();
  const int gridBottom = ScoreGrid->y() + ScoreGrid->height();
  BoxDateLabel->move(ScoreGrid->x() + ScoreGrid->width() / 2 - BoxDateLabel->width() / 2,
                     gridBottom + BoxDateLabel->height() / 5);
  BoxDateLabel->show();

  if (RosterOnBoxTab() != nullptr) {
    PreviousGameCommand->adjustSize();
    NextGameCommand->adjustSize();
    // Leaves a gap of 6% of the button's width on either side of the grid: a 50-pixel button
    // starts 53 pixels to the left, 3 clear of it, and the next one starts 3 pixels to the right.
    PreviousGameCommand->move(ScoreGrid->x() - PreviousGameCommand->width() * 106 / 100, ScoreGrid->y());
    NextGameCommand->move(ScoreGrid->x() + ScoreGrid->width() + NextGameCommand->width() * 6 / 100, ScoreGrid->y());
    PreviousGameCommand->show();
    NextGameCommand->show();
    PreviousGameCommand->setEnabled(true);
    NextGameCommand->setEnabled(true);
  } else {
    PreviousGameCommand->hide();
    NextGameCommand->hide();
  }
  // The headline is centred on the placed grid. ShowBoxPhotos reads this position later to keep
  // the captions clear of it.
  HeadlineLabel->move(ScoreGrid->x() + ScoreGrid->width() / 2 - HeadlineLabel->width() / 2, Px(20));
  HeadlineLabel->show();
  HeadlineLabel->raise();

  const int viewportTop = HeaderShape->y() + HeaderShape->height() + Px(20);
  const int viewportHeight = canvas_->height() - viewportTop - Px(110) - Px(kButtonHeight);
  // The page area takes what is left between header and tab buttons, at least 1 pixel high in a
  // small window.
  BackgroundPicture->setGeometry(HeaderShape->x(), viewportTop, HeaderShape->width(), std::max(viewportHeight, 1));
  // A provisional height; DisplayBoxScore2014 replaces it with the real page height when the
  // report has lines.
  BoxPicture->setGeometry(0, 0, BackgroundPicture->width(), 5 * BackgroundPicture->height());
  BackgroundPicture->show();
  // The buttons take their width from BoxPicture, and the photos measure the room around the grid
  // and game buttons, so both come after those are placed.
  DisplayBoxButtons();
  ShowBoxPhotos();
}

void BBSTATREPORT::DisplayBoxButtons() {
  const auto captions = BoxButtonCaptions(boxPage_.SideTeam[1], boxPage_.SideTeam[2]);
  // Whole-pixel division, so a few pixels may stay free at the right end of the row.
  const int width = BoxPicture->width() / kBoxTabCount;
  const int top = canvas_->height() - Px(kButtonHeight) - Px(20);
  for (const auto& [i, button] : BoxButton) {
    const bool chosen = i == boxTab_;
    teams::SetControlColors(button, chosen ? kBoxButtonOrange : kBoxBlack, chosen ? kBoxBlack : kBoxButtonOrange);
    button->setGeometry(BackgroundPicture->x() + width * (i - 1), top, width, Px(kButtonHeight));
    // A caption wider than its button ("Scoresheet-" and a club's
    // abbreviation) takes a smaller size of the bold font first.
    QFont font = canvas_->font();
    font.setBold(true);
    // The width is read from the button after setGeometry; fitted earlier, the caption would be
    // measured against the old size.
    platform::ShowFitted(*button, platform::ToQString(captions[static_cast<std::size_t>(i)]), font,
                         button->contentsRect().width() - kBoxButtonMargin, kSmallestButtonPoints);
    button->show();
  }
}

// Hands the report lines, measurements and search text to the free function of the same name, then
// fits the picture, scroll bar and search box to its results. The leading :: on that call is
// needed, because inside the class the plain name means this method.
void BBSTATREPORT::DisplayBoxScore2014() {
  const ReportState& r = Report();
  const int count = std::min<int>(r.ReportLineCount, static_cast<int>(r.ReportLines.size()) - 1);
  // A view of ReportLines, not a copy, so it is set again at each redraw to match the current
  // count.
  boxPage_.Lines = std::span<const std::string>(r.ReportLines.data(), static_cast<std::size_t>(count + 1));
  BoxPageGeometry geometry;
  geometry.PageWidth = Twips(BoxPicture->width());
  geometry.ViewportHeight = Twips(BackgroundPicture->height());
  geometry.LogoWidth = kBoxLogoWidth;
  geometry.LogoHeight = kBoxLogoHeight;
  boxPage_.SearchText = platform::FromQString(SearchText->text());
  boxPage_.ScoreGridCentre = Twips(ScoreGrid->x() + ScoreGrid->width() / 2 - BackgroundPicture->x());
  // The film tab shows no pitchers of record. pitchersHidden_ remembers that, so the photos are
  // rebuilt once on leaving the tab and not at each redraw of the others.
  const bool film = boxTab_ == static_cast<int>(BoxTab::Film);
  if (film) {
    for (int side = 1; side <= 2; ++side) {
      PitcherImage(side)->hide();
      PitcherLabel(side)->hide();
    }
  } else if (pitchersHidden_) {
    ShowBoxPhotos();
  }
  pitchersHidden_ = film;
  ::zephra::reports::DisplayBoxScore2014(boxPage_, boxTab_, geometry);
  if (count > 0) {
    BoxPicture->setGeometry(0, 0, BackgroundPicture->width(), std::max(Px(boxPage_.PageHeight), 1));
    // scrolling_ is raised while the range and value are set by code, which tells these changes
    // apart from the user's scrolling. The range starts at 1 because ScrollBox treats 1 as the top
    // of the page.
    scrolling_ = true;
    VScroll1->setMinimum(1);
    VScroll1->setMaximum(boxPage_.ScrollMaximum);
    VScroll1->setValue(1);
    scrolling_ = false;
  }
  if (boxPage_.SearchShown) {
    // Centred under the line score, its lower edge 40 twips above the bottom of the header.
    SearchFrame->move(ScoreGrid->x() + ScoreGrid->width() / 2 - SearchFrame->width() / 2,
                      HeaderShape->y() + HeaderShape->height() - Px(40) - SearchFrame->height());
    // A short header leaves the box no room under the date: it goes beside it.
    if (SearchFrame->geometry().intersects(BoxDateLabel->geometry())) {
      SearchFrame->move(BoxDateLabel->x() + BoxDateLabel->width() + Px(100), SearchFrame->y());
    }
    SearchFrame->show();
    SearchFrame->raise();
  } else {
    SearchFrame->hide();
  }
  VScroll1->raise();
  BoxPicture->update();
}

// Turns a scroll value into the picture's offset: value 1 is the top and value 4 moves it up 900
// twips. The last step stops at the page's end: with a 1000-pixel picture in a 400-pixel area, an
// offset of -700 becomes -600. A page no taller than its area stays at 0.
void BBSTATREPORT::ScrollBox(int value) {
  const int pictureHeight = BoxPicture->height();
  const int backgroundHeight = BackgroundPicture->height();
  int top = -Px(kBoxScrollStep * (value - 1));
  if (top + pictureHeight < backgroundHeight) top = backgroundHeight - pictureHeight;
  if (backgroundHeight >= pictureHeight || top > 0) top = 0;
  BoxPicture->move(0, top);
}

void BBSTATREPORT::BoxButton_Click(int index) {
  // A click on the open tab does nothing, so it keeps its scroll position.
  if (index == boxTab_ || index < 1 || index > kBoxTabCount) return;
  boxTab_ = index;
  RememberBoxTab(index);
  DisplayBoxButtons();
  // Both the scroll bar and the wheel list go back to the start under scrolling_, and the picture
  // is moved by hand to match, so a new tab opens at its top.
  scrolling_ = true;
  VScroll1->setValue(1);
  WheelList->setCurrentIndex(0);
  scrolling_ = false;
  BoxPicture->move(0, 0);
  SetWheelFocus();
  DisplayBoxScore2014();
}

void BBSTATREPORT::BoxFontSubMenu_Click(int index) {
  ChooseBoxFontSize(index);
  const ReportState& r = Report();
  // The font choice is passed on whatever report is showing, but just a tabbed box is laid out
  // again, header first, since the page takes measurements from it.
  if (r.ReportKind.compare(0, 3, "BOX") != 0 || !r.TabbedBoxShown) return;
  SetupBoxScore2014();
  DisplayBoxScore2014();
}

void BBSTATREPORT::BoxLabel_Click(int index) {
  if (!LoadBoxFilmAtPlay(boxPage_, index)) return;
  // The page stands as it is while the film is on view.
  ReportState& r = Report();
  // The flag is raised just around the viewer call and lowered straight after, so later refreshes
  // run as usual.
  r.SkipReportRefreshOnce = true;
  gamescreen::ShowBBGameFilmViewer();
  r.SkipReportRefreshOnce = false;
}

void BBSTATREPORT::PreviousGameCommand_Click() { StepGame(true); }
void BBSTATREPORT::NextGameCommand_Click() { StepGame(false); }

void BBSTATREPORT::StepGame(bool previous) {
  // Looked up again at each click, because the roster window may have closed or changed tab since
  // the buttons were shown.
  teams::BBROSTER* roster = RosterOnBoxTab();
  if (roster == nullptr) return;
  auto* list = roster->findChild<QListWidget*>("BoxList");
  if (list == nullptr) return;
  // The row to go to depends on the list's sort choice as well as the direction. The result is
  // either a message to show, a row, or a negative index, which leaves the list alone.
  const BoxListStep step =
      StepBoxList(list->currentRow(), teams::PlayedGameCount(*roster), store::Setup().GameLogSortChoice, previous);
  if (!step.Message.empty()) {
    platform::CurrentDialogs().ShowMessage(step.Message, kBoxListStepTitle);
    return;
  }
  if (step.Index < 0) return;
  // The row is selected first because ViewBoxScore is given the roster alone, without a row.
  list->setCurrentRow(step.Index);
  teams::ViewBoxScore(*roster);
}

}  // namespace zephra::reports
