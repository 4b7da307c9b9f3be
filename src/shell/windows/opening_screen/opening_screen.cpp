/*
 * Builds the opening screen's widgets, lays them out for the window's size and fills them from a
 * paint. Show is the way in: it sets the captions, calls ShowLeague for a full paint, then runs
 * LayOut and places what depends on the halves' final size. Within ShowLeague the standings come
 * before the games grid, which is measured from the cells and caption they leave behind. Model
 * positions come in twips and are rounded to pixels, while sizes handed to the core go back to
 * twips. The painting_ flag keeps a resize during Show from starting another paint.
 */
#include "shell/windows/opening_screen/opening_screen.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>

#include "platform/twips.h"
#include "platform/qt/qt_field_color.h"
#include "platform/qt/qt_text.h"
#include "shell/main_window.h"
#include "shell/news/set_news.h"
#include "shell/snapshot/panel_model.h"
#include "shell/opening/season_switch.h"
#include "shell/windows/opening_screen/games_grid_view.h"
#include "shell/windows/opening_screen/snapshot_panel_view.h"
#include "shell/windows/opening_screen/start_screen.h"
#include "store/setup/screen_state.h"
#include "store/setup/setup_file.h"
#include "store/setup/setup_state.h"

namespace zephra::shell {

namespace {

using platform::kTwipsPerPixel;

// Adding a half before the cut rounds positive values to the nearest pixel: at 15 twips to the
// pixel, 20 twips give 1 and 25 give 2.
int Px(double twips) { return static_cast<int>(twips / kTwipsPerPixel + 0.5); }
double Twips(int pixels) { return pixels * double{kTwipsPerPixel}; }

// The lowest byte is red, the reverse of the order in a style sheet, so 0x0000FF becomes #ff0000.
// Each part is padded to two digits, or a small value would shorten the colour.
QString Colour(std::uint32_t bgr) {
  return QString("#%1%2%3")
      .arg(bgr & 0xFF, 2, 16, QChar('0'))
      .arg((bgr >> 8) & 0xFF, 2, 16, QChar('0'))
      .arg((bgr >> 16) & 0xFF, 2, 16, QChar('0'));
}

// A label of the panel's model that stands over the panel as a widget of
// its own, in its colours and place; one without a width fits its caption.
void ShowPanelLabel(QLabel* label, const PanelLabel& model) {
  label->setText(platform::ToQString(model.Caption));
  label->setStyleSheet(QString("QLabel { background: %1; color: %2; }")
                           .arg(Colour(static_cast<std::uint32_t>(model.BackColor)),
                                Colour(static_cast<std::uint32_t>(model.ForeColor))));
  label->setGeometry(Px(model.Left), Px(model.Top), Px(model.Width), Px(model.Height));
  // The size hint depends on the text and style set above, so the fit has to come after them.
  if (model.Width <= 0) label->resize(label->sizeHint().width(), Px(model.Height));
  label->setVisible(model.Visible);
  label->raise();
}

Qt::Alignment AlignmentOf(CellAlign align) {
  switch (align) {
    case CellAlign::Right:
      return Qt::AlignRight | Qt::AlignVCenter;
    case CellAlign::Centre:
      return Qt::AlignCenter;
    case CellAlign::Left:
      break;
  }
  // Left shares this return with a value outside the enum.
  return Qt::AlignLeft | Qt::AlignVCenter;
}

void ShowPicture(QLabel* image, const std::filesystem::path& picture, bool shown) {
  const QPixmap pixmap(QString::fromStdString(picture.string()));
  image->setPixmap(pixmap);
  image->setScaledContents(true);
  // A picture that could not be loaded gives a null pixmap, and the label then stays hidden even
  // when the caller wants it shown.
  image->setVisible(shown && !pixmap.isNull());
}

QString Indexed(const char* name, int index) { return QString("%1(%2)").arg(name).arg(index); }

}  // namespace

// The order matters: the two halves come first because later widgets take them as parents, and
// BuildPanelLists and BuildPickers use them or the screen itself. The filter loop stays after
// BuildHeading, since no line of the constructor before that call assigns hideRealStatsLabel_.
OpeningScreen::OpeningScreen(QWidget* parent) : QWidget(parent) {
  setObjectName("OpeningScreen");
  currentLabel_ = NewLabel(this, "CurrentLabel");
  currentLabel_->setAlignment(Qt::AlignCenter);
  currentLabel_->setStyleSheet("QLabel { background: white; font-weight: bold; }");
  newsPicture_ = new QWidget(this);
  newsPicture_->setObjectName("NewsPicture");
  leaderPicture_ = new QWidget(this);
  leaderPicture_->setObjectName("LeaderPicture");
  for (QWidget* half : {newsPicture_, leaderPicture_}) {
    half->setAutoFillBackground(true);
    // The selectors name the two halves, so the background is not inherited by the labels and
    // lists inside them.
    half->setStyleSheet("QWidget#NewsPicture, QWidget#LeaderPicture { background: rgb(206, 211, 205); }");
  }
  snapshotView_ = new SnapshotPanelView(leaderPicture_);
  standingsCaption_ = NewLabel(newsPicture_, "RealLifeStandingsLabel");
  leadersCaption_ = NewLabel(leaderPicture_, "RealLifeLeadersLabel");
  teamLabel_ = NewLabel(leaderPicture_, "TeamLabel");
  streakLabel_ = NewLabel(leaderPicture_, "StreakLabel");
  noTeamsLabel_ = NewLabel(newsPicture_, "NoTeamsLabel");
  noTeamsLabel_->setAlignment(Qt::AlignCenter);
  noTeamsLabel_->setWordWrap(true);
  playerDirLabel_ = NewLabel(this, "PlayerDirLabel");
  copyrightLabel_ = NewLabel(this, "CopyrightLabel");
  standingsScroll_ = new QScrollBar(Qt::Horizontal, newsPicture_);
  standingsScroll_->setObjectName("StandingsScroll");
  // The range is set before the signal is connected: a new scroll bar stands at 0, and raising it
  // to the minimum of 1 would otherwise call PaintNews from the constructor.
  standingsScroll_->setRange(1, 2);
  standingsScroll_->hide();
  connect(standingsScroll_, &QScrollBar::valueChanged, this, [](int page) {
    NewsView().StandingsPage = page;
    PaintNews();
  });
  recentLeaguesLabel_ = NewLabel(this, "RecentLeaguesLabel");
  recentLeaguesLabel_->setText(" Recent Leagues ");
  recentLeaguesLabel_->show();
  recentList_ = new QComboBox(this);
  recentList_->setObjectName("RecentList");
  connect(recentList_, &QComboBox::activated, this, [this](int index) { RecentChosen(index); });
  BuildPanelLists();
  standingsPictureList_ = new QComboBox(newsPicture_);
  standingsPictureList_->setObjectName("StandingsPictureList");
  platform::SetFieldBackColor(standingsPictureList_, store::kFormBackColor);
  standingsPictureList_->addItems({"Recent Games", "Headlines", "Upcoming"});
  connect(standingsPictureList_, &QComboBox::activated, this, [](int index) {
    // The choice is stored and saved to the setup file before the repaint, so the paint already
    // finds the new value.
    store::Setup().MainStandingsPictureChoice = static_cast<std::uint8_t>(index);
    store::SaveSetupFile();
    PaintNews();
  });
  openingGrid_ = new OpeningGridView(newsPicture_);
  // Division d lives at position d - 1 in both vectors, and ShowStandings counts on that and on
  // both being full.
  for (int d = 1; d <= kDivisions; ++d) {
    divisionLogos_.push_back(NewLabel(newsPicture_, Indexed("DivisionLeaderImage", d)));
    standingsBorders_.push_back(NewFrame(newsPicture_, Indexed("StandingsBorder", d)));
  }
  BuildHeading();
  BuildPickers();
  for (QLabel* label : {currentLabel_, standingsCaption_, hideRealStatsLabel_, leadersCaption_, teamLabel_}) {
    label->installEventFilter(this);
  }
}

// Labels start hidden, so each appears only when a paint or its builder shows it.
QLabel* OpeningScreen::NewLabel(QWidget* parent, const QString& name) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->hide();
  return label;
}

// A shape drawn over what it frames: only its border shows, and clicks go
// through it.
QFrame* OpeningScreen::NewFrame(QWidget* parent, const QString& name) {
  auto* frame = new QFrame(parent);
  frame->setObjectName(name);
  frame->setStyleSheet("QFrame { border: 1px solid black; background: transparent; }");
  frame->setAttribute(Qt::WA_TransparentForMouseEvents);
  frame->hide();
  return frame;
}

// Index counts from 1 and must not be lower. Labels are added up to the index asked for and kept
// for later paints: asking for 5 when 3 exist creates Slab(4) and Slab(5), each with the click
// filter installed once.
QLabel* OpeningScreen::Slab(int index) {
  while (static_cast<int>(slabs_.size()) < index) {
    slabs_.push_back(NewLabel(newsPicture_, Indexed("Slab", static_cast<int>(slabs_.size()) + 1)));
    slabs_.back()->installEventFilter(this);
  }
  return slabs_[static_cast<std::size_t>(index - 1)];
}

// The kinds cover only the cells of the last standings paint, while slabs_ may hold more labels
// from a fuller one. An index outside them gives 0, the same value as a header.
int OpeningScreen::SlabKind(int index) const {
  return index >= 1 && index <= static_cast<int>(slabKind_.size()) ? slabKind_[index - 1] : 0;
}

int OpeningScreen::SlabTeam(int index) const {
  return index >= 1 && index <= static_cast<int>(slabTeam_.size()) ? slabTeam_[index - 1] : 0;
}

// The shape is taken from the whole window, not the half: 1200 by 790 gives 1200 / 800, or 1.5.
// The added 10 also keeps the divisor above zero for a window without height.
OpeningSize OpeningScreen::LeftHalfSize() const {
  const double aspect = static_cast<double>(window()->width()) / (window()->height() + 10);
  return {Twips(newsPicture_->width()), Twips(newsPicture_->height()), aspect, 1};
}

void OpeningScreen::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  LayOut();
  // The standings are laid out for the half's size: a new size paints again.
  if (painted_ && !painting_) PaintNews();
}

// Works from the top down, as each step reads the geometry set before it: the league name, the
// recent leagues, the halves below both, then the lists inside the halves. Show and resizeEvent
// both call it, so it must give the same result when run twice.
void OpeningScreen::LayOut() {
  const int w = width();
  const int h = height();
  const int labelHeight = currentLabel_->sizeHint().height();
  const int labelWidth = std::max(currentLabel_->sizeHint().width() + 20, w / 4);
  currentLabel_->setGeometry((w - labelWidth) / 2, labelHeight / 5, labelWidth, labelHeight);
  currentLabelShape_->setGeometry(currentLabel_->geometry());
  const int halfWidth = static_cast<int>(0.495 * w);
  // The halves are 0.815 of the window's height, short enough to leave the
  // folder line, the maker's logo and the edition label room below.
  const int halfHeight = std::max(50, static_cast<int>(0.815 * window()->height()));
  const int left = static_cast<int>(0.003 * w);
  // The recent leagues' caption heads their list, both as wide and
  // right-aligned with the right half; the halves start below the list.
  const int listHeight = recentList_->sizeHint().height();
  const int recentLeft = w - left - halfWidth / 2;
  recentLeaguesLabel_->setGeometry(recentLeft, labelHeight / 5, halfWidth / 2,
                                   recentLeaguesLabel_->sizeHint().height());
  recentList_->setGeometry(recentLeft, recentLeaguesLabel_->geometry().bottom() + 1, halfWidth / 2, listHeight);
  const int nameFoot = currentLabel_->y() + labelHeight + labelHeight / 5;
  const int top = std::max(nameFoot, recentList_->geometry().bottom() + labelHeight / 5);
  // The second bound keeps two label heights free under the halves. With h 700, top 60 and a label
  // height of 20 it is 600, which wins over the 619 that a window 760 high would allow.
  newsPicture_->setGeometry(left, top, halfWidth, std::min(halfHeight, h - top - 2 * labelHeight));
  leaderPicture_->setGeometry(w - halfWidth - left, top, halfWidth, newsPicture_->height());
  // Each half's lists end 20 twips short of its right edge and settle at
  // 1.15 of their height above its foot; the league list stands 1.05 of its
  // width left of the view list.
  const int listWidth = halfWidth / 3;
  const int listLeft = halfWidth - Px(20) - listWidth;
  // 23 / 20 is the 1.15 in whole numbers: a list 20 pixels high starts 23 above the foot, leaving
  // 3 below it.
  standingsPictureList_->setGeometry(listLeft, newsPicture_->height() - listHeight * 23 / 20, listWidth, listHeight);
  leaderPictureList_->setGeometry(listLeft, leaderPicture_->height() - listHeight * 23 / 20, listWidth, listHeight);
  openingLeagueList_->setGeometry(leaderPictureList_->x() - static_cast<int>(1.05 * listWidth + 0.5),
                                  leaderPictureList_->y(), listWidth, listHeight);
  snapshotView_->setGeometry(0, 0, leaderPicture_->width(), leaderPicture_->height());
  playerDirLabel_->move(left, newsPicture_->y() + newsPicture_->height() + labelHeight / 2);
  LayOutHeading();
}

void OpeningScreen::RecentChosen(int index) {
  if (index < 0 || index >= static_cast<int>(recentFolders_.size())) return;
  // The list index is used directly on recentFolders_, so the texts and folders of a paint must
  // run in the same order. The news is set again only when ChooseLeague reports success.
  if (ChooseLeague(recentFolders_[static_cast<std::size_t>(index)])) SetNews();
}

// Reach decides how much is renewed: a Heading paint leaves the badges and caption colours alone,
// and only a Full one runs ShowLeague. The caption, the team and streak labels and the panel are
// renewed at every reach.
void OpeningScreen::Show(const OpeningPaint& paint) {
  painting_ = true;
  painted_ = true;
  copyrightLabel_->setText(platform::ToQString(paint.CopyrightLabel));
  copyrightLabel_->adjustSize();
  copyrightLabel_->show();
  for (QLabel* badge : legacyLabels_) badge->setVisible(paint.LegacyBadges);
  leadersCaption_->setText(platform::ToQString(paint.LeadersCaption));
  leadersCaption_->adjustSize();
  if (paint.Reach != OpeningReach::Heading) {
    playoffBracket_->setVisible(paint.PlayoffBracket);
    hideRealStatsLabel_->setVisible(paint.HideRealStatsBadge);
    const QString captionStyle = QString("QLabel { background: %1; color: white; }").arg(Colour(OpeningMenuColour()));
    standingsCaption_->setStyleSheet(captionStyle);
    leadersCaption_->setStyleSheet(captionStyle);
  }
  if (paint.Reach == OpeningReach::Full) ShowLeague(paint);
  // The caption below is centred in leaderPicture_, whose width has to be settled first.
  LayOut();
  leadersCaption_->move((leaderPicture_->width() - leadersCaption_->width()) / 2, 2);
  leadersCaption_->show();
  ShowPanelLabel(teamLabel_, Panel().TeamLabel);
  ShowPanelLabel(streakLabel_, Panel().StreakLabel);
  // The panel fills the whole half, so it goes under its siblings; otherwise it would cover the
  // captions and lists and take their clicks.
  snapshotView_->lower();
  snapshotView_->update();
  // The timer below copies the choice, because the paint is only a reference and may be gone when
  // the timer fires.
  painting_ = false;
  // The start screen opens once this paint is done, not inside it: its
  // window is modal and the paint runs again when it closes.
  if (paint.StartScreen != 0) QTimer::singleShot(0, this, [choice = paint.StartScreen] { OpenStartScreen(choice); });
}

void OpeningScreen::ShowLeague(const OpeningPaint& paint) {
  currentLabel_->setText(platform::ToQString(paint.CurrentLabel));
  currentLabel_->setToolTip(platform::ToQString(paint.CurrentLabelTip));
  currentLabel_->adjustSize();
  currentLabel_->show();
  playerDirText_ = platform::ToQString(paint.PlayerDirLabel);
  playerDirLabel_->setToolTip(playerDirText_.trimmed());
  playerDirLabel_->show();
  ShowHeading(paint);
  // The new league name can change the label's size and push the halves down, so they are placed
  // again before the standings and grid read their size.
  LayOut();
  recentList_->clear();
  for (const std::string& text : paint.RecentTexts) recentList_->addItem(platform::ToQString(text));
  recentFolders_ = paint.RecentFolders;
  listClickGuard_ = true;
  leaderPictureList_->clear();
  for (const std::string& view : paint.LeaderViews) leaderPictureList_->addItem(platform::ToQString(view).trimmed());
  leaderPictureList_->setCurrentIndex(paint.LeaderView);
  FillLeagueList();
  listClickGuard_ = false;
  // Qt sends activated only for a user's choice, so setting the index here neither saves the setup
  // nor paints again.
  standingsPictureList_->setCurrentIndex(paint.GamesView);

  ShowStandings(paint.Standings, paint.DivisionLogos);
  noTeamsLabel_->setVisible(paint.NoTeams);
  if (paint.NoTeams) {
    // The split below counts lines by line feeds, so carriage returns are turned into them first.
    const QString text = platform::ToQString(paint.NoTeamsText).replace('\r', '\n');
    noTeamsLabel_->setText(text);
    // A line wider than the panel (a league's folder and what failed in it)
    // wraps inside it; shorter lines keep their own width.
    int widest = 0;
    for (const QString& line : text.split('\n')) {
      widest = std::max(widest, noTeamsLabel_->fontMetrics().horizontalAdvance(line));
    }
    // In a panel 400 pixels wide with no margin, a widest line of 200 gives 204, while one of 500
    // is held to 384 and wraps. The height is then asked for that width.
    const int width = std::min(widest + 2 * noTeamsLabel_->margin() + 4, newsPicture_->width() - 16);
    noTeamsLabel_->resize(width, noTeamsLabel_->heightForWidth(width));
    noTeamsLabel_->move((newsPicture_->width() - noTeamsLabel_->width()) / 2, newsPicture_->height() / 5);
  }
  standingsCaption_->setVisible(!paint.NoTeams);
  ShowGamesGrid(paint);
  ShowPickers();
}

// Hides what the last paint left, then reuses the labels cell by cell, so a shorter table leaves
// no old cells on view. Kinds and teams are rebuilt in step with the cells, which keeps SlabKind
// and SlabTeam matched to the label clicked.
void OpeningScreen::ShowStandings(const StandingsPaint& standings, const std::vector<StandingsLogo>& logos) {
  for (QLabel* slab : slabs_) slab->hide();
  for (QLabel* logo : divisionLogos_) logo->hide();
  for (QFrame* border : standingsBorders_) border->hide();
  slabKind_.clear();
  slabTeam_.clear();
  slabsUsed_ = static_cast<int>(standings.Cells.size());
  for (int i = 1; i <= slabsUsed_; ++i) {
    const StandingsCell& cell = standings.Cells[static_cast<std::size_t>(i - 1)];
    QLabel* label = Slab(i);
    label->setText(platform::ToQString(cell.Text));
    label->setAlignment(AlignmentOf(cell.Align));
    label->setGeometry(Px(cell.Left), Px(cell.Top), Px(cell.Width), Px(cell.Height));
    // The font takes three fifths of the cell's pixel height but at least 7: a height of 20 gives
    // 12, and one of 10 gives 7 instead of 6.
    label->setStyleSheet(QString("QLabel { background: %1; color: %2; font-size: %3px; %4 }")
                             .arg(Colour(cell.Back), Colour(cell.Fore))
                             .arg(std::max(7, Px(cell.Height) * 3 / 5))
                             .arg(cell.Bold ? "font-weight: bold;" : ""));
    label->show();
    if (cell.Behind) label->lower();
    slabKind_.push_back(cell.Kind);
    slabTeam_.push_back(cell.Team);
  }
  for (std::size_t b = 0; b < standings.Blocks.size(); ++b) {
    const DivisionBlock& block = standings.Blocks[b];
    // A division outside 1 to kDivisions has no border or logo label to index.
    if (block.Division < 1 || block.Division > kDivisions) continue;
    const auto d = static_cast<std::size_t>(block.Division - 1);
    QFrame* border = standingsBorders_[d];
    // The width is the difference of the rounded edges, not a rounded width, so the right edge
    // lands where Px puts it: 7 and 23 twips give 0 and 2, a width of 2, where Px(16) would give
    // 1.
    border->setGeometry(Px(block.Left), Px(block.Top), Px(block.Right) - Px(block.Left),
                        Px(block.Bottom) - Px(block.Top));
    border->show();
    border->raise();
    // Logos are matched by the block's position in the paint, not by its division number.
    if (!block.LeaderLogo || b >= logos.size()) continue;
    QLabel* image = divisionLogos_[d];
    image->setGeometry(Px(block.LogoLeft), Px(block.LogoTop), Px(block.LogoSize), Px(block.LogoSize));
    ShowPicture(image, logos[b].Picture, logos[b].Shown);
    image->raise();
  }
  standingsCaption_->setText(platform::ToQString(standings.Caption));
  standingsCaption_->adjustSize();
  const int scrollHeight = standingsScroll_->sizeHint().height();
  // In a half 600 high, a caption of 20 starts at 575. With a scroll bar 16 high, the bar starts
  // at 578 and the caption moves up to 556 to clear it.
  int captionTop = newsPicture_->height() - Px(80) - standingsCaption_->height();
  standingsScroll_->setVisible(standings.ScrollShown);
  if (standings.ScrollShown) {
    const int scrollWidth = newsPicture_->width() / 3;
    const int scrollTop = newsPicture_->height() - Px(90) - scrollHeight;
    standingsScroll_->setGeometry((newsPicture_->width() - scrollWidth) / 2, scrollTop, scrollWidth, scrollHeight);
    captionTop = scrollTop - Px(30) - standingsCaption_->height();
  }
  standingsCaption_->move((newsPicture_->width() - standingsCaption_->width()) / 2, captionTop);
}

void OpeningScreen::ShowGamesGrid(const OpeningPaint& paint) {
  const StandingsPaint& standings = paint.Standings;
  GridRoom room;
  room.PictureWidth = Twips(newsPicture_->width());
  room.PictureHeight = Twips(newsPicture_->height());
  // The largest bottom edge is taken, since the last cell need not be the lowest.
  for (const StandingsCell& cell : standings.Cells) room.StandingsBottom = std::max(room.StandingsBottom, cell.Top + cell.Height);
  room.LastLabelHeight = standings.Cells.empty() ? 0 : standings.Cells.back().Height;
  room.ListHeight = Twips(standingsPictureList_->height());
  room.CaptionHeight = Twips(standingsCaption_->height());
  room.NoTeams = paint.NoTeams;
  const GridPlace place = PlaceGamesGrid(room);
  // The view is held to 0 to 2 before the cast, so a value of 7 becomes 2. When there is no place
  // for the grid, it is given an empty rectangle.
  openingGrid_->Show(static_cast<GamesView>(std::clamp(paint.GamesView, 0, 2)),
                     place.Shown ? QRect(Px(place.Left), Px(place.Top), Px(place.Width), Px(place.Height)) : QRect());
}

}  // namespace zephra::shell
