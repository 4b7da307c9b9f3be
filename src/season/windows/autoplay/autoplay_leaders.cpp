/*
 * Builds and fills the autoplay window's tabs of leader lists, leader photos and news highlights.
 * BuildLeaderPages creates the controls once, in an order that fixes the tab indexes;
 * DisplayLeaderTab then fills just the tab that is open, so a page switched to needs another call.
 * The first three tabs draw on the leaders table through BuildLeaderLists and FindLeaderPhoto, the
 * fourth on the league news. Filling the fourth also keeps its item numbers in highlightItems_,
 * which NewsText_Click later uses to find the box score behind a clicked slot.
 */
#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <filesystem>

#include "game/state.h"
#include "platform/dialogs.h"
#include "platform/qt/qt_generic_photos.h"
#include "platform/qt/qt_text.h"
#include "postgame/box_file/box_score_file.h"
#include "postgame/leaders/leader_boards.h"
#include "postgame/state.h"
#include "reports/report_router.h"
#include "reports/state.h"
#include "season/autoplay/autoplay_state.h"
#include "season/schedule_screen/highlights.h"
#include "season/schedule_screen/leader_lists.h"
#include "season/archive/played_game_box.h"
#include "season/state.h"
#include "season/windows/autoplay/autoplay_window.h"
#include "season/windows/league_colour.h"
#include "store/files/file_error.h"
#include "store/files/file_names.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/league/news.h"
#include "store/setup/folders_state.h"
#include "store/setup/picture_names.h"

namespace zephra::season {

namespace {

constexpr int kCurrentBoxFormat = 2004;
constexpr int kLeaderPhotoWidth = 72;
constexpr int kNewsPhotoHeight = 60;
// The picture is two thirds as wide as a photo is high; a logo is 0.66 of
// that height.
constexpr int kNewsPictureWidth = kNewsPhotoHeight * 2 / 3;
// Whole-number division gives 60 * 66 / 100 = 39 pixels, against a picture width of 60 * 2 / 3 =
// 40.
constexpr int kNewsLogoHeight = kNewsPhotoHeight * 66 / 100;
constexpr int kNewsColumnSlots = 7;


using platform::Tell;

}  // namespace

// The order in which pages are added is a contract with DisplayLeaderTab: 0 is Leaders, 1 Batting,
// 2 Pitching, 3 Highlights, and the Live page comes last. LeaderTab must be empty on entry, and
// moving a page would fill the wrong controls.
void BBAUTOPLAY::BuildLeaderPages() {
  // A leader's photo with his name and team below it.
  const auto photo = [this](QWidget* page, QHBoxLayout* row, LeaderPhotoKind kind, int slot) {
    const bool pitcher = kind == LeaderPhotoKind::Pitcher;
    auto* image = (pitcher ? PitcherLeaderImage : BatterLeaderImage).Add(slot, new QLabel(page));
    image->setFixedWidth(kLeaderPhotoWidth);
    image->setAlignment(Qt::AlignCenter);
    auto* label = (pitcher ? PitchingLeaderImageLabel : BattingLeaderImageLabel).Add(slot, new QLabel(page));
    label->setFixedWidth(kLeaderPhotoWidth);
    label->setAlignment(Qt::AlignCenter);
    label->setAutoFillBackground(true);
    // Stays hidden until DisplayLeaderImage has found a leader to name.
    label->hide();
    auto* column = new QVBoxLayout;
    column->addWidget(image);
    column->addWidget(label);
    column->addStretch();
    row->addLayout(column);
  };
  // One scrolling page: a row of photos above its grids. The grid numbers are the keys under which
  // DisplayLeaderTab looks the grids up again, so they must match the Grid values of the leader
  // lists.
  const auto gridPage = [this, photo](std::initializer_list<int> grids, const char* caption,
                                      std::initializer_list<LeaderPhotoKind> photos, int slot) {
    auto* scroll = new QScrollArea(LeaderTab);
    scroll->setWidgetResizable(true);
    auto* page = new QWidget(scroll);
    auto* layout = new QVBoxLayout(page);
    layout->setSpacing(2);
    auto* photoRow = new QHBoxLayout;
    for (LeaderPhotoKind kind : photos) photo(page, photoRow, kind, slot);
    photoRow->addStretch();
    layout->addLayout(photoRow);
    for (int g : grids) {
      auto* grid = LeaderGrid.Add(g, new QTableWidget(0, 3, page));
      grid->verticalHeader()->hide();
      grid->horizontalHeader()->setStretchLastSection(false);
      grid->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
      grid->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
      grid->horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
      grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
      grid->setStyleSheet("QHeaderView::section { background: black; color: white; }");
      grid->setMinimumHeight(90);
      layout->addWidget(grid);
    }
    scroll->setWidget(page);
    LeaderTab->addTab(scroll, caption);
  };
  // The combined page keeps its two photos in slot 1, while the batting and pitching pages each
  // use slot 0 of their own kind, so no two pages share an image control.
  gridPage({18, 19, 20, 21}, "Leaders", {LeaderPhotoKind::Batter, LeaderPhotoKind::Pitcher}, 1);
  gridPage({0, 1, 2, 3, 4, 5, 6}, "Batting", {LeaderPhotoKind::Batter}, 0);
  gridPage({8, 9, 10, 11, 12, 13, 14}, "Pitching", {LeaderPhotoKind::Pitcher}, 0);
  auto* scroll = new QScrollArea(LeaderTab);
  scroll->setWidgetResizable(true);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  auto* page = new QWidget(scroll);
  // Two columns of seven slots; in a slot the picture stands left of its
  // headline and text.
  auto* layout = new QGridLayout(page);
  for (int s = 1; s <= kHighlightSlots; ++s) {
    auto* headline = NewsHeadline.Add(s, new QLabel(page));
    headline->setStyleSheet("font-weight: bold;");
    auto* text = NewsText.Add(s, new QPushButton(page));
    text->setFlat(true);
    // The two columns share the tab's width: a long item is cut at its column's edge.
    text->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    auto* image = NewsImage.Add(s, new QLabel(page));
    image->setFixedWidth(kNewsPictureWidth);
    // The slot number is captured by value, since the loop variable is gone by the time of a
    // click.
    connect(text, &QPushButton::clicked, this, [this, s] { NewsText_Click(s); });
    auto* slot = new QGridLayout;
    slot->setHorizontalSpacing(kNewsPictureWidth * 15 / 100);
    // The image spans both rows only as a start; DisplayLeaderTab places it anew for each item.
    slot->addWidget(image, 0, 0, 2, 1, Qt::AlignTop);
    slot->addWidget(headline, 0, 1, Qt::AlignTop);
    slot->addWidget(text, 1, 1, Qt::AlignTop);
    slot->setColumnStretch(1, 1);
    newsSlots_[s] = slot;
    for (QWidget* w : std::initializer_list<QWidget*>{image, headline, text}) w->hide();
    // Slots count from 1 and run down the first column, then the second: slot 7 lands in row 6,
    // column 0, and slot 8 in row 0, column 1.
    layout->addLayout(slot, (s - 1) % kNewsColumnSlots, (s - 1) / kNewsColumnSlots, Qt::AlignTop);
  }
  // The empty row below the last slot takes the spare height, which keeps the items packed at the
  // top.
  layout->setRowStretch(kNewsColumnSlots, 1);
  layout->setColumnStretch(0, 1);
  layout->setColumnStretch(1, 1);
  scroll->setWidget(page);
  LeaderTab->addTab(scroll, "Highlights");
  BuildLivePage();
}

// The open tab's lists; the Live tab is left alone.
void BBAUTOPLAY::DisplayLeaderTab() {
  const bool ticker = store::League().LeagueRules.TenMinuteTicker != 0;
  const int tab = LeaderTab->currentIndex();
  // The index is cast straight to LeaderTabKind, so that enum must follow the order of the first
  // three tabs.
  if (tab >= 0 && tab <= 2) {
    const std::vector<LeaderList> lists =
        BuildLeaderLists(static_cast<LeaderTabKind>(tab), postgame::LeadersTable(), ticker);
    for (const LeaderList& list : lists) {
      QTableWidget* grid = LeaderGrid(list.Grid);
      // A list whose grid number was not built on a page is passed over.
      if (grid == nullptr) continue;
      grid->setHorizontalHeaderLabels({platform::ToQString(list.Header), "", ""});
      grid->setRowCount(static_cast<int>(list.Rows.size()));
      for (int r = 0; r < static_cast<int>(list.Rows.size()); ++r) {
        for (int c = 0; c < 3; ++c) {
          grid->setItem(r, c, new QTableWidgetItem(platform::ToQString(list.Rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)])));
        }
      }
    }
    // Leaders shows both photos from slot 1; Batting shows only the batter and Pitching only the
    // pitcher, from slot 0.
    const int slot = tab == 0 ? 1 : 0;
    if (tab != 2) DisplayLeaderImage(LeaderPhotoKind::Batter, slot);
    if (tab != 1) DisplayLeaderImage(LeaderPhotoKind::Pitcher, slot);
    return;
  }
  if (tab != 3) return;
  // Kept as a member because a click reports just its slot; NewsText_Click must see the same list
  // that was drawn.
  highlightItems_ = HighlightItems(currentMonth_, currentDay_);
  const store::NewsTables& news = store::LeagueNews();
  for (int s = 1; s <= kHighlightSlots; ++s) {
    QLabel* image = NewsImage(s);
    // Slots are reused from day to day, so the old picture goes first: an item without a loadable
    // logo or player picture then shows none.
    image->clear();
    image->hide();
    const bool shown = s <= static_cast<int>(highlightItems_.size());
    NewsHeadline(s)->setVisible(shown);
    NewsText(s)->setVisible(shown);
    if (!shown) continue;
    const int item = highlightItems_[static_cast<std::size_t>(s - 1)];
    // Item numbers start at 1 and the news records at index 0, so item 1 is News[0].
    const store::NewsRecord& record = news.News[static_cast<std::size_t>(item - 1)];
    NewsHeadline(s)->setText(platform::ToQString(HighlightHeadline(item)));
    NewsText(s)->setText(platform::ToQString(record.Text.Str()));
    // A team's logo stands at the top of the text, a player's picture at the
    // top of the headline.
    const bool player = record.Kind.Str() == "P";
    // The image is taken out and added again to change its cells: a player's picture covers rows 0
    // and 1 beside headline and text, a logo row 1 only.
    newsSlots_[s]->removeWidget(image);
    newsSlots_[s]->addWidget(image, player ? 0 : 1, 0, player ? 2 : 1, 1, Qt::AlignTop);
    // An item of no team wears no team's colours, not those of the item shown here before.
    NewsText(s)->setStyleSheet("text-align: left;");
    if (store::IsTeamNumber(record.TeamNumber)) {
      const store::TeamRecord& team = store::Teams(record.TeamNumber);
      NewsText(s)->setStyleSheet(QString("color: %1; background-color: %2; border: 1px solid %1; text-align: left;")
                                     .arg(BgrColor(team.HomeForeColor).name(), BgrColor(team.HomeBackColor).name()));
      const std::filesystem::path logo = NewsPictureFile(store::Folders().LogoFolder, team.LogoFile.Str());
      QPixmap picture;
      // Only an item of kind "T" gets the logo; a player's item with a team number still takes the
      // team's colours above.
      if (record.Kind.Str() == "T" && !logo.empty() && picture.load(QString::fromStdString(logo.string()))) {
        image->setPixmap(picture.scaled(kNewsPictureWidth, kNewsLogoHeight, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        image->show();
      }
    }
    if (player && record.PlayerNumber > 0) ShowNewsPlayerPicture(image, record.PlayerNumber);
  }
}

// His photo, or the generic picture for a batter or pitcher of his hand.
void BBAUTOPLAY::ShowNewsPlayerPicture(QLabel* image, int player) {
  // A missing or unreadable photo falls through to the generic picture, so the image is set and
  // shown either way.
  const NewsPlayerPicture chosen = NewsPlayerPictureOf(player, store::Folders().PhotoFolder);
  QPixmap picture;
  if (chosen.Photo.empty() || !picture.load(QString::fromStdString(chosen.Photo.string()))) {
    // Indexed by the value of chosen.Generic, so the order here must match that enum.
    constexpr platform::GenericPhoto kGeneric[] = {platform::GenericPhoto::LeftPitcher,
                                                   platform::GenericPhoto::RightPitcher,
                                                   platform::GenericPhoto::LeftBatter,
                                                   platform::GenericPhoto::RightBatter};
    picture = platform::GenericPhotoPicture(kGeneric[static_cast<int>(chosen.Generic)],
                                            QSize(kNewsPictureWidth, kNewsPhotoHeight));
  }
  image->setPixmap(picture.scaled(kNewsPictureWidth, kNewsPhotoHeight, Qt::KeepAspectRatio, Qt::SmoothTransformation));
  image->show();
}

// The generic picture for his hand first, then his own photo when it loads;
// the label in his team's colours, white on black for a player of no team.
void BBAUTOPLAY::DisplayLeaderImage(LeaderPhotoKind kind, int slot) {
  const bool pitcher = kind == LeaderPhotoKind::Pitcher;
  QLabel* image = (pitcher ? PitcherLeaderImage : BatterLeaderImage)(slot);
  QLabel* label = (pitcher ? PitchingLeaderImageLabel : BattingLeaderImageLabel)(slot);
  // A slot that was not built for this kind has no controls, and there is nothing to draw.
  if (image == nullptr || label == nullptr) return;
  const bool ticker = store::League().LeagueRules.TenMinuteTicker != 0;
  const LeaderPhoto leader = FindLeaderPhoto(postgame::LeadersTable(), kind, ticker, store::Folders().PhotoFolder);
  image->setToolTip(platform::ToQString(leader.Tooltip));
  // Shown and Found are separate answers: without Shown both picture and label go, while Shown
  // without Found keeps the picture and hides only the label.
  if (!leader.Shown) {
    image->clear();
    label->hide();
    return;
  }
  const platform::GenericPhoto generic =
      pitcher ? (leader.RightHanded ? platform::GenericPhoto::RightPitcher : platform::GenericPhoto::LeftPitcher)
              : (leader.RightHanded ? platform::GenericPhoto::RightBatter : platform::GenericPhoto::LeftBatter);
  // The generic picture is asked for at 72 by 108 pixels, the width times three halves.
  QPixmap picture = platform::GenericPhotoPicture(generic, QSize(kLeaderPhotoWidth, kLeaderPhotoWidth * 3 / 2));
  QPixmap own;
  // The width test keeps scaledToWidth from working on an empty picture. Only the width is fixed,
  // so the height follows the photo's own proportions.
  if (!leader.Photo.empty() && own.load(QString::fromStdString(leader.Photo.string())) && own.width() > 0) {
    picture = own.scaledToWidth(kLeaderPhotoWidth, Qt::SmoothTransformation);
  }
  image->setPixmap(picture);
  if (!leader.Found) {
    label->hide();
    return;
  }
  label->setText(platform::ToQString(leader.Label));
  QColor fore = Qt::white;
  QColor back = Qt::black;
  if (leader.Team != 0) {
    fore = BgrColor(store::Teams(leader.Team).HomeForeColor);
    back = BgrColor(store::Teams(leader.Team).HomeBackColor);
  }
  label->setStyleSheet(QString("color: %1; background-color: %2;").arg(fore.name(), back.name()));
  label->show();
}

// The box score of the game that made the news item; a blank name, a name
// that is not a plain file name, or a missing file has nothing to show.
void BBAUTOPLAY::NewsText_Click(int slot) {
  // Slots count from 1; one beyond the items last drawn has no news behind it.
  if (slot < 1 || slot > static_cast<int>(highlightItems_.size())) return;
  const int item = highlightItems_[static_cast<std::size_t>(slot - 1)];
  const std::string name = store::LeagueNews().News[static_cast<std::size_t>(item - 1)].BoxFileName.Str();
  // BoxFilePath takes no name, so the name has to be in the shared box state before the existence
  // check below.
  postgame::Box().BoxFileName = name;
  std::error_code error;
  // The order counts: the blank and plain-name tests come before the disk is asked. The error_code
  // form of exists reports a disk error as false instead of throwing, which ends in the same
  // message.
  if (name.empty() || !store::IsPlainFileName(name) || !std::filesystem::exists(postgame::BoxFilePath(), error)) {
    Tell("Box file is not available!");
    return;
  }
  RunState().AutoPlayTimerOn = false;
  // Set before the box score opens; the handler below takes it back when opening fails.
  skipNextActivate_ = true;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  try {
    // The callback puts the pointer back before the report comes up, so the wait cursor covers
    // just the preparation.
    OpenPlayedGameBox(name, kCurrentBoxFormat, {.BeforeReport = [] { QApplication::restoreOverrideCursor(); }});
  } catch (const store::FileError& failure) {
    QApplication::restoreOverrideCursor();
    skipNextActivate_ = false;
    platform::CurrentDialogs().ShowMessage(failure.what(), "Box Score");
  }
}

}  // namespace zephra::season
