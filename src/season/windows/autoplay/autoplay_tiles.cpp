/*
 * Draws the games of the current day as tiles, three to a row, and handles the clicks on them.
 * DisplaySked is the centre: it picks the day's games into tileGames_, has EnsureTiles create any
 * tiles still lacking, and calls DrawTile, which skips a tile whose game and status are unchanged
 * in tileCache_. Tiles are reused and hidden, not deleted, so a handler turns its tile number into
 * a game through GameOfTile at the moment of the click. A change that leaves the status alone must
 * clear the cache or set the control itself to be seen.
 */
#include <QApplication>
#include <QCalendarWidget>
#include <QFile>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTableView>
#include <algorithm>
#include <cctype>
#include <iterator>

#include "game/run_flags.h"
#include "game/state.h"
#include "loading/team_load.h"
#include "narration/vocabulary/word_lists.h"
#include "platform/dialogs.h"
#include "platform/qt/qt_text.h"
#include "reports/report_router.h"
#include "reports/state.h"
#include "season/autoplay/autoplay_state.h"
#include "season/schedule_screen/day_tiles.h"
#include "season/autoplay/game_marking.h"
#include "season/archive/played_game_box.h"
#include "season/state.h"
#include "season/schedule_screen/tile_starters.h"
#include "season/windows/autoplay/autoplay_window.h"
#include "season/windows/autoplay/day_list_model.h"
#include "season/windows/autoplay/fitted_tile_texts.h"
#include "season/windows/league_colour.h"
#include "store/state/cursors.h"
#include "store/files/file_error.h"
#include "store/files/file_names.h"
#include "store/league/schedule/game_scores.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/league/schedule/schedule.h"
#include "store/league/teams/team_files.h"
#include "store/setup/folders_state.h"
#include "store/setup/picture_names.h"
#include "store/setup/screen_state.h"
#include "store/state/sides.h"
#include "store/team_load/played_games_cache.h"
#include "teams/windows/openers.h"

namespace zephra::season {

namespace {

constexpr int kGap = 6;
constexpr int kLogoSize = 20;
// Room round a record's text on its flat button.
constexpr int kRecordPadding = 4;
constexpr int kCoachWidth = 18;
constexpr int kRowsInView = 4;
// Tiles count from 0, so 0 to 12 qualify: four full rows of three and the first tile of the fifth.
constexpr int kLastTopTile = 12;
constexpr char kNowPlaying[] = "******** Now Playing ********";

template <class Button = QPushButton>
Button* FlatButton(QWidget* parent) {
  auto* button = new Button(parent);
  button->setFlat(true);
  button->setStyleSheet("text-align: left; border: none;");
  return button;
}

std::string Upper(std::string text) {
  // The cast to unsigned char is needed because toupper is undefined for negative values, which a
  // plain char above 127 can be.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// A logo from the league's logo folder: a plain picture name whose file
// holds more than a few bytes; otherwise the image stays hidden.
void ShowLogo(QLabel* image, int team) {
  // Cleared before the checks, so that any early return leaves the tile without the logo of the
  // game drawn there before.
  image->clear();
  image->hide();
  if (!store::IsTeamNumber(team)) return;
  const std::string name = store::Teams(team).LogoFile.Str();
  // The length test also protects the substr below, whose start would wrap round for a name
  // shorter than four characters.
  if (!store::IsPictureName(name) || name.size() < 4) return;
  // Just the last four characters are compared, in capitals: "cubs.jpg" gives ".JPG", while
  // "cubs.jpeg" gives "JPEG", which is why that one is listed without its dot.
  const std::string ending = Upper(name.substr(name.size() - 4));
  if (ending != ".BMP" && ending != ".JPG" && ending != "JPEG" && ending != ".GIF") return;
  const std::filesystem::path file = store::ResolveFileName(store::Folders().LogoFolder, name);
  std::error_code error;
  // With an error_code a missing file does not throw, and the size means nothing then, so the
  // error is tested first.
  const auto size = std::filesystem::file_size(file, error);
  if (error || size <= 10) return;
  QPixmap logo(QString::fromStdString(file.string()));
  if (logo.isNull()) return;
  image->setPixmap(logo.scaled(kLogoSize, kLogoSize, Qt::KeepAspectRatio, Qt::SmoothTransformation));
  image->show();
}

// Chooses the look from the button's caption, so the caption has to be set before this is called.
void StyleCoachButton(QPushButton* button) {
  const bool computer = button->text() == "C";
  button->setStyleSheet(computer ? "background-color: #E0E0E0; font-weight: normal;"
                                 : "background-color: #FFFFC0; font-weight: bold;");
}

}  // namespace

// Makes sure tiles 0 to count - 1 exist. Creation starts one past the highest existing number:
// with tiles 0 to 8 built and a count of 12, it adds 9, 10 and 11. A smaller count removes
// nothing, and DisplaySked hides the surplus.
void BBAUTOPLAY::EnsureTiles(int count) {
  for (int t = static_cast<int>(GameShape.end() == GameShape.begin() ? 0 : std::prev(GameShape.end())->first + 1);
       t < count; ++t) {
    auto* shape = GameShape.Add(t, new QFrame(AutoplayInsidePicture));
    auto* grid = new QGridLayout(shape);
    grid->setContentsMargins(3, 3, 3, 3);
    grid->setSpacing(1);
    // Builds one team's line and files its controls under tile t. It runs at once, so capturing by
    // reference works here; the click handlers inside outlive the loop and capture t and side by
    // value.
    const auto teamRow = [&](platform::ControlArray<QFrame>& box, platform::ControlArray<QLabel>& image,
                             platform::ControlArray<QPushButton>& name, platform::ControlArray<QPushButton>& record,
                             platform::ControlArray<QPushButton>& coach, int side) {
      auto* frame = box.Add(t, new QFrame(shape));
      auto* row = new QHBoxLayout(frame);
      row->setContentsMargins(1, 0, 1, 0);
      // Narrow gaps and a coach button as narrow as its letter leave the
      // name its room.
      row->setSpacing(1);
      auto* logo = image.Add(t, new QLabel(frame));
      logo->setFixedSize(kLogoSize, kLogoSize);
      logo->setAlignment(Qt::AlignCenter);
      row->addWidget(logo);
      // DrawTile casts this button back to FittedTextButton, so it must be created as one.
      auto* nameButton = name.Add(t, FlatButton<FittedTextButton>(frame));
      auto* recordButton = record.Add(t, FlatButton(frame));
      auto* coachButton = coach.Add(t, new QPushButton(side == 1 ? "C" : "H", frame));
      coachButton->setFixedWidth(kCoachWidth);
      row->addWidget(nameButton, 1);
      row->addWidget(recordButton);
      row->addWidget(coachButton);
      connect(nameButton, &QPushButton::clicked, this, [this, t, side] { TeamLabel_Click(t, side); });
      connect(recordButton, &QPushButton::clicked, this, [this, t, side] { TeamLabel_Click(t, side); });
      connect(coachButton, &QPushButton::clicked, this, [this, t, side] {
        if (side == 1) {
          VisitorGameCoachCommand_Click(t);
        } else {
          HomeGameCoachCommand_Click(t);
        }
      });
      // Side 1, the visitor, goes to row 0 and side 2, the home team, to row 1.
      grid->addWidget(frame, side - 1, 0, 1, 4);
    };
    teamRow(VisitorShape, GameShapeVisitorImage, VisitorLabel, VisitorRecordLabel, VisitorGameCoachCommand, 1);
    teamRow(HomeShape, GameShapeHomeImage, HomeLabel, HomeRecordLabel, HomeGameCoachCommand, 2);
    auto* label = GameLabel.Add(t, new FittedLinesLabel(shape));
    grid->addWidget(label, 2, 0, 1, 4);
    auto* dayNight = DayNightLabel.Add(t, new QPushButton(" Night ", shape));
    connect(dayNight, &QPushButton::clicked, this, [this, t] { DayNightLabel_Click(t); });
    auto* play = GamePlayCommand.Add(t, new QPushButton("Play", shape));
    connect(play, &QPushButton::clicked, this, [this, t] { GamePlayCommand_Click(t); });
    auto* autoButton = GameAutoCommand.Add(t, new QPushButton("Auto", shape));
    connect(autoButton, &QPushButton::clicked, this, [this, t] { GameAutoCommand_Click(t); });
    auto* box = GameBoxCommand.Add(t, new QPushButton("Box", shape));
    connect(box, &QPushButton::clicked, this, [this, t] { GameBoxCommand_Click(t); });
    grid->addWidget(dayNight, 3, 0);
    grid->addWidget(play, 3, 1);
    grid->addWidget(autoButton, 3, 2);
    grid->addWidget(box, 3, 3);
    shape->hide();
  }
  PlaceTiles();
}

// Lays out the tiles by hand from the size of the outer picture. With a width of 1000, a bar of 16
// and gaps of 6, a tile is (1000 - 16 - 24) / 3 = 320 wide; a height of 510 gives (510 - 30) / 4 =
// 120. The minimums of 120 and 96 hold in a small window, where the tiles may then run past the
// edge.
void BBAUTOPLAY::PlaceTiles() {
  const int width = AutoplayOutsidePicture->width();
  const int height = AutoplayOutsidePicture->height();
  const int bar = AutoPlayScroll->sizeHint().width();
  AutoPlayScroll->setGeometry(width - bar, 0, bar, height);
  const int tileWidth = std::max(120, (width - bar - 4 * kGap) / 3);
  const int tileHeight = std::max(96, (height - (kRowsInView + 1) * kGap) / kRowsInView);
  const int step = tileHeight + kGap;
  const int tiles = GameShape.begin() == GameShape.end() ? 0 : std::prev(GameShape.end())->first + 1;
  // The scroll bar counts rows, not pixels: at value 2 and a step of 126 the inner picture starts
  // at -252. Its height rounds the rows up, so 10 tiles need (10 + 2) / 3 = 4 of them.
  AutoplayInsidePicture->setGeometry(0, -AutoPlayScroll->value() * step, width - bar,
                                     std::max(height, ((tiles + 2) / 3) * step + kGap));
  for (const auto& [t, shape] : GameShape) {
    // The remainder gives the column and the quotient the row: tile 7 stands in column 1 of row 2,
    // both counted from 0.
    shape->setGeometry(kGap + (t % 3) * (tileWidth + kGap), kGap + (t / 3) * step, tileWidth, tileHeight);
  }
  Label2->move(kGap, kGap);
  PlaceDateBanner(tileWidth, tileHeight);
}

// The date and league under the tiles of a short day, where no tile is:
// a banner that would cover a game stays hidden.
void BBAUTOPLAY::PlaceDateBanner(int tileWidth, int tileHeight) {
  const int area = AutoplayOutsidePicture->width() - AutoPlayScroll->width();
  const int width = tileWidth * 9 / 10;
  const int height = std::max(tileHeight * 4 / 10, ExtraLeagueAndDateLabel->sizeHint().height() + 4);
  // Centred at 49 percent of the tile area, with a fifth of its own height left free below it.
  const QRect banner(area * 49 / 100 - width / 2, AutoplayOutsidePicture->height() - height * 6 / 5, width, height);
  ExtraLeagueAndDateLabelPicture->setGeometry(banner);
  ExtraLeagueAndDateLabel->setGeometry(0, 0, width, height);
  const int shown = static_cast<int>(tileGames_.size());
  // With 14 or more games the banner is ruled out without a look at the tiles; below that, a
  // single overlap hides it.
  bool clear = shown < 14;
  for (int t = 0; t < shown && clear; ++t) {
    // Mapped to the outer picture, where the banner lies, so the current scroll position counts.
    const QRect tile(GameShape(t)->mapTo(AutoplayOutsidePicture, QPoint(0, 0)), GameShape(t)->size());
    clear = !tile.intersects(banner);
  }
  ExtraLeagueAndDateLabelPicture->setVisible(clear);
  ExtraLeagueAndDateLabelPicture->raise();
}

void BBAUTOPLAY::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  PlaceTiles();
}

// Forgets the statuses drawn, which makes the next DisplaySked draw each tile again.
void BBAUTOPLAY::ClearTileCache() { tileCache_ = TileCache{}; }

// Returns 0 for a tile without a game; the handlers must treat that as no game.
int BBAUTOPLAY::GameOfTile(int tile) const {
  return tile >= 0 && tile < static_cast<int>(tileGames_.size()) ? tileGames_[static_cast<std::size_t>(tile)] : 0;
}

void BBAUTOPLAY::DisplaySked() {
  // A month out of range falls back to December 1.
  if (currentMonth_ < 1 || currentMonth_ > 12) {
    currentMonth_ = 12;
    currentDay_ = 1;
  }
  DateLabel->setText(platform::ToQString(std::string(narration::kMonthNames[static_cast<std::size_t>(currentMonth_ - 1)]) +
                                         " " + std::to_string(currentDay_)));
  // Day 0 is no calendar date: the caption changes and the tiles stay as they were.
  if (currentDay_ == 0) return;
  // setSelectedDate signals a changed selection; the flag is up meanwhile to mark the change as
  // coming from here and not from the user.
  gridRedrawing_ = true;
  const QDate shown = MonthView->selectedDate();
  const int year = shown.isValid() ? shown.year() : 2015;
  MonthView->setSelectedDate(QDate(year, currentMonth_, currentDay_));
  gridRedrawing_ = false;
  SetPlayButtonCaptions();

  const int filter = store::League().LeagueRules.AutoplayDisplayChoice;
  const bool ticker = store::League().LeagueRules.TenMinuteTicker != 0;
  UnmarkGamesOutsideFilter(filter);
  // Cached statuses hold for one day, so another date starts with an empty cache.
  if (tileCache_.Month != currentMonth_ || tileCache_.Day != currentDay_) {
    tileCache_ = TileCache{currentMonth_, currentDay_, {}};
  }
  const std::vector<int> games = DayTileGames(currentMonth_, currentDay_, filter);
  // The tiles stop at the limit, but games keeps its full length for the warning at the end.
  const int shownCount = std::min(static_cast<int>(games.size()), kMostTilesOfDay);
  // DrawTile uses the controls of each tile unchecked, so they must exist first.
  EnsureTiles(shownCount);
  if (!store::GameScoresCurrent()) store::LoadGameScores();
  tileGames_.assign(games.begin(), games.begin() + shownCount);
  // A tile of the first rows drawn anew takes the view back to the top.
  bool backToTop = false;
  for (int t = 0; t < shownCount; ++t) {
    // DrawTile stands first in the condition on purpose: behind the tile test it would be skipped
    // for tiles past kLastTopTile, which would then not be drawn.
    if (DrawTile(t, tileGames_[static_cast<std::size_t>(t)]) && t <= kLastTopTile) backToTop = true;
  }
  // The maximum comes before the value, because a scroll bar limits its value to its range.
  AutoPlayScroll->setMaximum(TileScrollMaximum(shownCount));
  if (backToTop) AutoPlayScroll->setValue(0);

  // The header is row 0, so tile t has list row t + 1, an offset GameBoxCommand_Click relies on.
  std::vector<DayListCells> rows{DayListHeader(currentMonth_, currentDay_)};
  for (int game : tileGames_) rows.push_back(DayListRow(game, ticker));
  dayList_->SetRows(std::move(rows));
  DisplayLeaderTab();
  RefreshCounters();
  // Tiles left from a longer day would otherwise stay on view with their old games.
  HideTilesFrom(shownCount);
  Label2->setVisible(shownCount == 0);
  // Placed once more after the tiles, tileGames_ and the scroll position have settled, since the
  // date banner depends on all three.
  PlaceTiles();
  if (games.size() > static_cast<std::size_t>(kMostTilesOfDay) && isVisible()) {
    const std::string text = "Only 150 games may be scheduled for a day!";
    platform::CurrentDialogs().ShowMessage(text, text);
    hide();
  }
}

// Returns true when the tile was drawn anew and false when what it shows still holds.
bool BBAUTOPLAY::DrawTile(int t, int game) {
  const store::ScheduleRecord& g = store::League().Schedule[game];
  const char status = g.Status.bytes[0];
  // Noted before the shortcut below, so that ShowNowPlaying finds the tile even when nothing is
  // redrawn.
  gameTile_[game] = t;
  const auto cached = tileCache_.Status.find(game);
  // Skipping takes three things: the same status, a tile not hidden, and the tile still holding
  // this very game. isHidden is asked because isVisible would also be false while the window
  // itself is not yet shown.
  if (cached != tileCache_.Status.end() && cached->second == status && !GameShape(t)->isHidden() &&
      GameShape(t)->property("game").toInt() == game) {
    return false;
  }
  tileCache_.Status[game] = status;
  GameShape(t)->setProperty("game", game);
  const bool ticker = store::League().LeagueRules.TenMinuteTicker != 0;
  std::array<std::string, 2> starters;
  // Starters are looked up only for a game not played yet, and not with the ticker on; otherwise
  // both stay blank.
  if (status != 'P' && !ticker) starters = TileStarters(game);
  const TileTexts texts = TileTextsOf(game, ticker, store::Screen().ShowTeamYears, starters);

  const int teams[2] = {g.VisitorTeam, g.HomeTeam};
  QPushButton* names[2] = {VisitorLabel(t), HomeLabel(t)};
  QPushButton* records[2] = {VisitorRecordLabel(t), HomeRecordLabel(t)};
  QFrame* boxes[2] = {VisitorShape(t), HomeShape(t)};
  const std::string nameTexts[2] = {texts.VisitorName, texts.HomeName};
  const std::string recordTexts[2] = {texts.VisitorRecord, texts.HomeRecord};
  for (int i = 0; i < 2; ++i) {
    QColor text(Qt::black);
    QColor back(Qt::white);
    QColor border(Qt::black);
    // A slot with no league team has no colours of its own.
    if (store::IsTeamNumber(teams[i]) && store::Teams(teams[i]).InLeague == 1) {
      const store::TeamRecord& team = store::Teams(teams[i]);
      text = BgrColor(team.HomeForeColor);
      back = BgrColor(team.HomeBackColor);
      const std::int32_t accent = store::Managers(teams[i]).ThirdColor;
      const std::int32_t limit = i == 0 ? 25'000'000 : 17'000'000;
      border = accent < 0 || accent > limit ? QColor(Qt::black) : BgrColor(accent);
      // A border in the background's colour could not be seen, so it takes the text colour.
      if (border == back) border = text;
    }
    static_cast<FittedTextButton*>(names[i])->SetCaption(platform::ToQString(nameTexts[i]));
    // The record keeps every figure: the name beside it gives way.
    records[i]->setText(platform::ToQString(recordTexts[i]));
    // Measured from the caption just set, so setText has to come first.
    records[i]->setFixedWidth(records[i]->fontMetrics().horizontalAdvance(records[i]->text()) + kRecordPadding);
    const QString sheet = QString("color: %1; text-align: left; border: none;").arg(text.name());
    names[i]->setStyleSheet(sheet);
    records[i]->setStyleSheet(sheet);
    // Naming the object keeps the background and border off the labels inside the frame.
    // Parentheses have a meaning of their own in a style sheet selector, so a name such as X(3) is
    // written X\(3\).
    boxes[i]->setStyleSheet(QString("QFrame#%1 { background-color: %2; border: 1px solid %3; }")
                                .arg(boxes[i]->objectName().replace('(', "\\(").replace(')', "\\)"), back.name(),
                                     border.name()));
    boxes[i]->show();
  }
  VisitorGameCoachCommand(t)->setText(platform::ToQString(texts.VisitorCoach));
  HomeGameCoachCommand(t)->setText(platform::ToQString(texts.HomeCoach));
  // Called after the captions are set, since the colours are read from them.
  StyleCoachButton(VisitorGameCoachCommand(t));
  StyleCoachButton(HomeGameCoachCommand(t));
  const bool playable = !texts.Played && texts.Refusal.empty();
  for (QPushButton* coach : {VisitorGameCoachCommand(t), HomeGameCoachCommand(t)}) coach->setEnabled(playable);
  GamePlayCommand(t)->setVisible(playable);
  GameAutoCommand(t)->setVisible(playable);
  GamePlayCommand(t)->setEnabled(true);
  GameAutoCommand(t)->setEnabled(true);
  GameBoxCommand(t)->setVisible(texts.Played);
  // ShowNowPlaying leaves this button disabled; the redraw after the game makes it usable again.
  GameBoxCommand(t)->setEnabled(true);
  GameShape(t)->setStyleSheet(
      QString("QFrame#%1 { background-color: %2; border: 2px solid black; }")
          .arg(GameShape(t)->objectName().replace('(', "\\(").replace(')', "\\)"), texts.Played ? "#C0C0C0" : "white"));
  QLabel* label = GameLabel(t);
  // Takes back the bold text and white background that ShowNowPlaying gives this label.
  label->setStyleSheet("color: black; background: transparent; border: none; font-weight: normal;");
  static_cast<FittedLinesLabel*>(label)->SetCaption(platform::ToQString(texts.GameLine));
  label->setVisible(texts.GameLine.size() > 2 && texts.GameLine != "\n");
  QPushButton* dayNight = DayNightLabel(t);
  dayNight->setText(platform::ToQString(texts.DayNight));
  dayNight->setStyleSheet(texts.Night ? "color: white; background-color: black;" : "color: black; background-color: white;");
  ShowLogo(GameShapeVisitorImage(t), g.VisitorTeam);
  ShowLogo(GameShapeHomeImage(t), g.HomeTeam);
  GameShape(t)->show();
  StandingsPicture->show();
  return true;
}

// Marks the tile of the game being played, turning to the game's own day first when another is
// shown.
void BBAUTOPLAY::ShowNowPlaying(int game) {
  const store::ScheduleRecord& g = store::League().Schedule[game];
  if (g.Month != currentMonth_ || g.Day != currentDay_) {
    currentMonth_ = g.Month;
    currentDay_ = g.Day;
    DisplaySked();
  }
  const auto found = gameTile_.find(game);
  // A game may have no tile, for example one past the day's tile limit; it then goes unmarked.
  if (found == gameTile_.end() || GameShape(found->second) == nullptr) return;
  const int t = found->second;
  ScrollToTile(t);
  GameShape(t)->setStyleSheet(QString("QFrame#%1 { background-color: #FFFFC0; border: 1px solid black; }")
                                  .arg(GameShape(t)->objectName().replace('(', "\\(").replace(')', "\\)")));
  QLabel* label = GameLabel(t);
  label->setStyleSheet("color: black; background-color: white; font-weight: bold;");
  static_cast<FittedLinesLabel*>(label)->SetCaption(QString("\n") + kNowPlaying);
  label->show();
  GamePlayCommand(t)->hide();
  GameAutoCommand(t)->hide();
  GameBoxCommand(t)->show();
  // The box button is shown as a placeholder, disabled while the game has no box score to open.
  GameBoxCommand(t)->setEnabled(false);
  // Drawn again once the game is over, whatever its status then.
  tileCache_.Status.erase(game);
}

// Brings a tile into the fourth row of the view. Tile 16 is in row 1 + 16 / 3 = 6, so the bar goes
// to 2 and rows 3 to 6 show. For the first four rows the bar is left where it is.
void BBAUTOPLAY::ScrollToTile(int tile) {
  const int row = 1 + tile / 3;
  if (row < 5) return;
  // Raised first, as the bar would otherwise cut the new value down to its old maximum.
  if (AutoPlayScroll->maximum() < row - 4) AutoPlayScroll->setMaximum(row - 4);
  AutoPlayScroll->setValue(row - 4);
}

void BBAUTOPLAY::HideTilesFrom(int first) {
  for (const auto& [t, shape] : GameShape) {
    if (t >= first) shape->hide();
  }
}

void BBAUTOPLAY::EnableTileButtons() {
  for (int t = 0; t < static_cast<int>(tileGames_.size()); ++t) {
    for (QPushButton* b : {VisitorGameCoachCommand(t), HomeGameCoachCommand(t), GamePlayCommand(t),
                           GameAutoCommand(t), GameBoxCommand(t)}) {
      if (b != nullptr) b->setEnabled(true);
    }
  }
}

void BBAUTOPLAY::GamePlayCommand_Click(int tile) {
  if (game::Game().GameInProgress) {
    QApplication::beep();
    return;
  }
  const int game = GameOfTile(tile);
  // The game number is captured, not the tile, because a redraw during the command may give the
  // tile another game.
  RunCommand([game] { TilePlayCommand(game); });
}

void BBAUTOPLAY::GameAutoCommand_Click(int tile) {
  if (game::Game().GameInProgress) {
    QApplication::beep();
    return;
  }
  const int game = GameOfTile(tile);
  RunCommand([game] { TileAutoCommand(game); });
  // Runs after the command has returned and covers the tiles in use, not the hidden ones.
  EnableTileButtons();
}

void BBAUTOPLAY::GameBoxCommand_Click(int tile) {
  if (game::Game().GameInProgress) {
    QApplication::beep();
    return;
  }
  skipNextActivate_ = true;
  const int game = GameOfTile(tile);
  if (game == 0) return;
  game::Game().CurrentScheduleGame = game;
  const store::ScheduleRecord& g = store::League().Schedule[game];
  if (!store::HasStatus(g, 'P')) {
    platform::CurrentDialogs().ShowMessage("This game has not been played", "This game has not been played");
    // No report opens on this path, so the skip asked for above is withdrawn; the other refusals
    // below do the same.
    skipNextActivate_ = false;
    return;
  }
  const auto& rows = dayList_->Rows();
  // One more than the tile number, past the header row.
  const std::size_t row = static_cast<std::size_t>(tile) + 1;
  // With the ticker on, an asterisk at the start of the row's seventh cell keeps the result
  // closed; the checks before it guard against a short list and an empty cell.
  if (store::League().LeagueRules.TenMinuteTicker != 0 && row < rows.size() && !rows[row][6].empty() &&
      rows[row][6][0] == '*') {
    const std::string text = "Game has been played but may not be viewed while the ten minute ticker is turned on.";
    platform::CurrentDialogs().ShowMessage(text, text);
    skipNextActivate_ = false;
    return;
  }
  RunState().AutoPlayTimerOn = false;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  try {
    // Must succeed before the report is opened below; on failure the handler restores the pointer
    // and returns.
    WriteScheduledGameBox(game);
  } catch (const store::FileError& error) {
    QApplication::restoreOverrideCursor();
    platform::CurrentDialogs().ShowMessage(error.what(), "Box Score");
    skipNextActivate_ = false;
    return;
  }
  QApplication::restoreOverrideCursor();
  game::Game().GameInProgress = false;
  reports::Report().ReportKind = "BOX";
  // Photos are off for this one report and go back on once StatReportXXX returns.
  reports::Report().BoxPhotosOff = true;
  reports::StatReportXXX();
  reports::Report().BoxPhotosOff = false;
  game::Game().GameInProgress = false;
}

void BBAUTOPLAY::VisitorGameCoachCommand_Click(int tile) {
  if (game::Game().GameInProgress) {
    QApplication::beep();
    return;
  }
  const int game = GameOfTile(tile);
  if (game == 0) return;
  // A reference into the schedule, so the flip changes the record itself before it is saved. Entry
  // 1 is the visitor's and entry 2 the home team's.
  char& letter = store::League().Schedule[game].ManagerType[1].bytes[0];
  // Whatever is not 'C' becomes 'C', so an unset letter turns into the computer's on the first
  // click.
  letter = letter == 'C' ? 'H' : 'C';
  store::SaveScheduleRecord();
  VisitorGameCoachCommand(tile)->setText(QString(QChar(letter)));
  StyleCoachButton(VisitorGameCoachCommand(tile));
  RefreshCounters();
}

void BBAUTOPLAY::HomeGameCoachCommand_Click(int tile) {
  const int game = GameOfTile(tile);
  if (game == 0) return;
  char& letter = store::League().Schedule[game].ManagerType[2].bytes[0];
  letter = letter == 'C' ? 'H' : 'C';
  store::SaveScheduleRecord();
  // Set directly, because the game's status has not changed and DrawTile would pass over the tile.
  HomeGameCoachCommand(tile)->setText(QString(QChar(letter)));
  StyleCoachButton(HomeGameCoachCommand(tile));
}

void BBAUTOPLAY::TeamLabel_Click(int tile, int side) {
  if (Refused()) return;
  const int game = GameOfTile(tile);
  if (game == 0) return;
  const store::ScheduleRecord& g = store::League().Schedule[game];
  const int team = side == 1 ? g.VisitorTeam : g.HomeTeam;
  if (!store::IsTeamNumber(team)) return;
  // The state of the last game is dropped before the load, so its lineup and fielders do not mix
  // with the team put in side 1.
  game::Game().GameInProgress = false;
  game::Game().GameUnderWay = false;
  game::Game().Counts.BattingOrderPosition = {};
  game::Game().Counts.Fielders = {};
  game::Game().Counts.BattingOrder = {};
  // Loaded as side 1 whether visitor or home was clicked; the cursor below must point to the same
  // side.
  loading::LoadTeam(team, 1);
  // The roster screen opens on it.
  store::PointCursorAt(team, 1);
  teams::OpenBBROSTER();
}

void BBAUTOPLAY::DayNightLabel_Click(int tile) {
  const int game = GameOfTile(tile);
  if (game == 0) return;
  store::ScheduleRecord& g = store::League().Schedule[game];
  // A played game keeps its setting; only one still to come can be switched.
  if (store::HasStatus(g, 'P')) {
    platform::CurrentDialogs().ShowMessage("This game has been played!", "This game has been played!");
    return;
  }
  // Raised to a capital so that 'd' counts as 'D' and turns to 'N'; anything else turns to 'D'.
  const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(store::DayNight(g))));
  store::SetDayNight(g, letter == 'D' ? 'N' : 'D');
  // The status stays the same through this change, so without an empty cache DisplaySked would
  // leave the old caption on the tile.
  ClearTileCache();
  store::SaveScheduleRecord();
  DisplaySked();
}

}  // namespace zephra::season
