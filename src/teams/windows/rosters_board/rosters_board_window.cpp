/*
 * Shows the league as a board of clickable team tiles grouped under division headings, and opens
 * the roster screen and the team-slot tools from it. BuildTeamList is the hub: it turns the team
 * tables into a Board, updates names and tiles, stores the layout data as widget properties, and
 * lets PlaceBoard set positions, which a resize can then repeat alone. A click puts the tile's
 * slot number into store::Cursor().CurrentTeam, which the roster opening and the Single Team
 * commands read. Names edited in place are written to the league's files as they are typed.
 */
#include "teams/windows/rosters_board/rosters_board_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>
#include <functional>

#include "game/state.h"
#include "platform/dialogs.h"
#include "platform/qt/qt_busy_pointer.h"
#include "platform/qt/qt_modal.h"
#include "platform/qt/qt_screen_fit.h"
#include "platform/qt/qt_text.h"
#include "shell/opening/season_switch.h"
#include "shell/windows/menus/main_menu_entries.h"
#include "shell/windows/menus/openers.h"
#include "shell/windows/menus/play_menu.h"
#include "store/state/cursors.h"
#include "store/files/file_error.h"
#include "store/league/address_book.h"
#include "store/league/open/league_opening.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_team_loader.h"
#include "store/league/teams/league_teams.h"
#include "store/setup/data_tree_state.h"
#include "store/setup/edition.h"
#include "store/setup/folders_state.h"
#include "store/setup/picture_names.h"
#include "store/setup/screen_state.h"
#include "store/setup/setup_file.h"
#include "store/setup/setup_state.h"
#include "teams/state.h"
#include "teams/team_slots/board_model.h"
#include "teams/team_slots/division_slots.h"
#include "teams/team_slots/release_all.h"
#include "teams/team_slots/roster_opening.h"
#include "teams/team_slots/slot_tools.h"
#include "teams/team_slots/team_creation.h"
#include "teams/team_slots/team_deletion.h"
#include "teams/windows/openers.h"
#include "teams/windows/roster_window.h"
#include "teams/windows/rosters_board/openers.h"

namespace zephra::teams {

namespace {

constexpr QSize kDesignSize(1000, 700);
// Set by showEvent and cleared by hideEvent, so it follows what is on screen and not whether the
// window object exists.
bool boardShown = false;

QString Css(std::int32_t bgr) {
  // The lowest byte is red and the third is blue, the reverse of a CSS color: 0x123456 becomes
  // #563412. Bits above the third byte are dropped.
  return QString("#%1%2%3")
      .arg(bgr & 0xFF, 2, 16, QChar('0'))
      .arg((bgr >> 8) & 0xFF, 2, 16, QChar('0'))
      .arg((bgr >> 16) & 0xFF, 2, 16, QChar('0'));
}

QString Name(const char* base, int n) { return QString("%1(%2)").arg(base).arg(n); }

// Every tile number: 1..80, 201..240.
template <class Each>
void ForEachTile(Each each) {
  for (int n = 1; n <= 80; ++n) each(n);
  for (int n = 201; n <= 240; ++n) each(n);
}

void Reload() {
  try {
    store::LoadLeagueTeams();
  } catch (const store::FileError& error) {
    platform::Tell(error.what(), "File error!");
  }
}

// The draft window shown afresh: with no player chosen its activation lists
// the pool as it is now and finds the team on the clock again.
void OpenFreeAgents() {
  LeagueOps().SelectedPlayerSlot = 0;
  OpenBBDRAFT();
}

// Runs a command that writes league files, telling a failed write.
void Guarded(const std::function<void()>& command) {
  try {
    // A throw abandons the rest of the command, yet the caller goes on after the message.
    // Exceptions other than FileError pass through.
    command();
  } catch (const store::FileError& error) {
    platform::Tell(error.what(), "File error!");
  }
}

// A name edited in place: stored trimmed, and saved only when its bytes change.
template <std::size_t N>
void Rename(store::FixedText<N>& name, const QString& text, void (*save)()) {
  const store::FixedText<N> before = name;
  name.Set(platform::Trimmed(platform::FromQString(text)));
  // The trimmed result is compared, not the typed text: a space typed after "East" leaves "East"
  // and writes no file.
  if (!(name == before)) Guarded(save);
}

}  // namespace

bool RostersBoardVisible() { return boardShown; }

BBRosters2023::BBRosters2023() {
  setObjectName("BBRosters2023");
  setWindowTitle("Team Rosters");
  // BuildMenus comes first because it creates the layout that BuildControls casts and fills.
  BuildMenus();
  BuildControls();
  platform::ResizeWithinScreen(*this, kDesignSize);
  // The box is wired to clicked, which setChecked does not emit, so restoring the saved state
  // neither writes the setup file nor rebuilds the board.
  openSlots_->setChecked(store::Setup().RostersDisplayOpenSlots == 1);
  // BuildTeamList returns at once while loading_ is set, so it is cleared last, when the controls
  // it touches exist.
  loading_ = false;
}

void BBRosters2023::BuildMenus() {
  auto* bar = new QMenuBar(this);
  const auto entry = [this](QMenu* menu, const char* name, const char* caption, std::function<void()> act) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    connect(action, &QAction::triggered, this, [act = std::move(act)] { act(); });
  };
  QMenu* teamsMenu = bar->addMenu("Teams");
  entry(teamsMenu, "ModifyTeamsMenu", "Modify Teams", [this] {
    if (!LeagueHasTeams()) return;
    shell::TeamInformationClick();
    BuildTeamList();
  });
  entry(teamsMenu, "CreateNewTeamsMenu", "Create New Teams", [this] {
    if (LeagueFull()) return;
    OpenBBCreateNewTeams2021();
    BuildTeamList();
  });
  entry(teamsMenu, "ImportTeamsMenu", "Import Teams", [this] {
    if (LeagueFull()) return;
    // 0 tells the import and move windows that they were opened for the league as a whole, not
    // from one tile; a slot left over from a Single Team command would steer them.
    SlotTools().TeamToolSlot = 0;
    OpenBbImportTeams2021();
    Reload();
    BuildTeamList();
  });
  entry(teamsMenu, "MoveTeamsMenu", "Move Teams", [this] {
    if (!LeagueHasTeams()) return;
    SlotTools().TeamToolSlot = 0;
    OpenBbMoveTeams2021();
    BuildTeamList();
  });
  entry(teamsMenu, "DeleteTeamsMenu", "Delete Teams", [this] {
    if (!LeagueHasTeams()) return;
    OpenBbDeleteTeams2021();
    Reload();
    BuildTeamList();
  });
  QMenu* leagueMenu = bar->addMenu("League");
  entry(leagueMenu, "CreateNewBlankLeague", "Create New Blank League", [] {
    store::Screen().RefreshBlocked = false;
    OpenBBblankLeague();
  });
  entry(leagueMenu, "CreateNewDraftLeagueMenu", "Create New Draft League", [this] {
    OpenBBCreateNewDraftLeague();
    BuildTeamList();
  });
  QMenu* playersMenu = bar->addMenu("Players");
  entry(playersMenu, "DatabaseMenu", "Database", [] { shell::OpenPlayerDatabase(); });
  entry(playersMenu, "LeadersMenu", "Leaders", [] { shell::OpenLeaderBoard(); });
  entry(playersMenu, "FreeAgentsMenu", "Free Agents", OpenFreeAgents);
  entry(playersMenu, "ReleaseAllPlayersMenu", "Release All Players", [this] { ReleaseAllPlayersMenu_Click(); });
  // This menu serves twice: from the menu bar, and as the pop-up that TileClick shows for a
  // right-click. Its entries act on CurrentTeam.
  singleTeam_ = bar->addMenu("Single Team");
  singleTeam_->setObjectName("SingleTeamMenu");
  entry(singleTeam_, "OpenSingleTeamMenu", "Open", [this] { OpenRoster(); });
  entry(singleTeam_, "SingleTeamMenuCreate", "Create", [this] { SingleTeamCreate(); });
  entry(singleTeam_, "SingleTeamMenuImport", "Import", [this] { SingleTeamImport(); });
  entry(singleTeam_, "SingleTeamMenuMove", "Move", [this] { SingleTeamMove(); });
  entry(singleTeam_, "SingleTeamMenuDelete", "Delete", [this] { SingleTeamDelete(); });
  auto* layout = new QVBoxLayout(this);
  layout->setMenuBar(bar);
}

void BBRosters2023::BuildControls() {
  auto* layout = static_cast<QVBoxLayout*>(this->layout());
  auto* top = new QHBoxLayout;
  for (int i = 0; i < 2; ++i) {
    logos_[i] = new QLabel(this);
    logos_[i]->setObjectName(Name("LeagueLogoImage", i));
    logos_[i]->setScaledContents(true);
    logos_[i]->hide();
  }
  leagueName_ = new QLineEdit("League", this);
  leagueName_->setObjectName("MainLeagueNameText");
  leagueName_->setAlignment(Qt::AlignCenter);
  QFont big = leagueName_->font();
  big.setPointSizeF(big.pointSizeF() * 1.5);
  big.setBold(true);
  leagueName_->setFont(big);
  top->addStretch();
  top->addWidget(logos_[0]);
  top->addWidget(leagueName_, 2);
  top->addWidget(logos_[1]);
  top->addStretch();
  layout->addLayout(top);
  connect(leagueName_, &QLineEdit::textChanged, this, [this](const QString& text) {
    // setText emits textChanged too; without the settingNames_ test, BuildTeamList filling in the
    // names would count as an edit and could save them.
    if (!settingNames_) Rename(store::AddressBooks().AddressBook.LeagueName, text, store::SaveAddressBook);
  });

  area_ = new QWidget(this);
  area_->setObjectName("BoardArea");
  layout->addWidget(area_, 1);
  for (int row = 1; row <= 2; ++row) {
    leagueTexts_[row] = new QLineEdit("League", area_);
    leagueTexts_[row]->setObjectName(Name("LEAGUEText", row));
    leagueTexts_[row]->setAlignment(Qt::AlignCenter);
    connect(leagueTexts_[row], &QLineEdit::textChanged, this, [this, row](const QString& text) {
      store::LeagueRulesRecord& rules = store::League().LeagueRules;
      if (!settingNames_) Rename(row == 1 ? rules.League1Name : rules.League2Name, text, store::SaveLeagueRules);
    });
  }
  for (int d = 1; d <= 12; ++d) {
    divisionLabels_[d] = new QLineEdit(area_);
    divisionLabels_[d]->setObjectName(Name("DIVLABEL", d));
    divisionLabels_[d]->setAlignment(Qt::AlignCenter);
    divisionLabels_[d]->hide();
    connect(divisionLabels_[d], &QLineEdit::textChanged, this, [this, d](const QString& text) {
      if (!settingNames_) Rename(store::League().LeagueRules.DivisionNames[d], text, store::SaveLeagueRules);
    });
  }
  ForEachTile([this](int n) {
    auto* tile = new QLabel("---", area_);
    tile->setObjectName(Name("TeamLabel", n));
    tile->setAlignment(Qt::AlignCenter);
    // A QLabel has no click signal of its own, so presses are caught by eventFilter.
    tile->installEventFilter(this);
    tile->hide();
    tiles_[n] = tile;
  });

  auto* bottom = new QHBoxLayout;
  auto* hint = new QLabel("Click team to view roster.", this);
  hint->setObjectName("Label1");
  openSlots_ = new QCheckBox("Display Open Slots", this);
  openSlots_->setObjectName("DisplayOpenSlotsCheck");
  opening_ = new QCheckBox("Opening Screen", this);
  opening_->setObjectName("OpeningCheck");
  auto* recentLabel = new QLabel(" Recent League Folders ", this);
  recentLabel->setObjectName("Label4");
  recent_ = new QComboBox(this);
  recent_->setObjectName("RecentList");
  recent_->setMinimumWidth(160);
  bottom->addWidget(hint);
  bottom->addWidget(openSlots_);
  bottom->addWidget(opening_);
  bottom->addWidget(recentLabel);
  bottom->addWidget(recent_);
  layout->addLayout(bottom);
  auto* buttons = new QHBoxLayout;
  const auto button = [this, buttons](const char* name, const char* caption, std::function<void()> act) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(name);
    buttons->addWidget(b);
    connect(b, &QPushButton::clicked, this, [act = std::move(act)] { act(); });
  };
  button("ExhibitionCommand", "Exhibition", [this] {
    hide();
    shell::ExhibitionButtonClick();
  });
  button("PlayCommand", "Play", [this] {
    // Hiding must come first: hideEvent clears the flag behind RostersBoardVisible, and scheduled
    // games do not start while that is true.
    hide();
    shell::ScheduledGameClick();
  });
  button("ScheduleCommand", "Schedule", [this] {
    shell::ScheduleClick();
    BuildTeamList();
  });
  button("LeagueResetCommand", "Tools", [this] {
    OpenBBLEAGUERESETTOOLS();
    BuildTeamList();
  });
  button("RulesCommand", "Rules", [this] {
    shell::RulesClick();
    BuildTeamList();
  });
  button("FreeAgentsCommand", "Free Agents", OpenFreeAgents);
  button("Command4", "Exit", [this] {
    Guarded([] {
      store::SaveAddressBook();
      store::SaveLeagueRules();
    });
    hide();
  });
  layout->addLayout(buttons);

  connect(openSlots_, &QCheckBox::clicked, this, [this](bool checked) {
    store::Setup().RostersDisplayOpenSlots = checked ? 1 : 0;
    Guarded(store::SaveSetupFile);
    BuildTeamList();
  });
  connect(opening_, &QCheckBox::clicked, this, [](bool checked) {
    std::uint8_t& choice = store::Setup().StartupScreenChoice;
    const std::uint8_t before = choice;
    // Unchecking clears only a choice of 2, so other values survive. The earlier choice is not
    // remembered: 1 becomes 2 when the box is checked and then 0 when it is unchecked.
    if (checked) choice = 2;
    else if (choice == 2) choice = 0;
    if (choice != before) Guarded(store::SaveSetupFile);
  });
  // activated fires for the user's choice alone, so FillRecentList can refill the box without
  // loading a league.
  connect(recent_, &QComboBox::activated, this, [this](int index) { RecentList_Click(index); });
}

QLabel* BBRosters2023::Tile(int n) const { return tiles_.at(n); }

// Returns whether the caller may go on; the false case has already shown its message. LeagueFull
// is the reverse: true means stop.
bool BBRosters2023::LeagueHasTeams() {
  if (TeamsInUse() > 0) return true;
  platform::Tell("This league does not contain any teams!");
  return false;
}

bool BBRosters2023::LeagueFull() {
  if (TeamsInUse() < store::kTeamCount) return false;
  platform::Tell("This league is full!");
  return true;
}

void BBRosters2023::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  boardShown = true;
  Form_Activate();
}

void BBRosters2023::hideEvent(QHideEvent* event) {
  boardShown = false;
  QWidget::hideEvent(event);
}

void BBRosters2023::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  PlaceBoard();
}

void BBRosters2023::Form_Activate() {
  // The lines below reset the current team and both sides, so nothing is done while the roster
  // screen is visible.
  if (BBROSTER* roster = BBROSTER::Existing(); roster != nullptr && roster->isVisible()) return;
  opening_->setChecked(store::Setup().StartupScreenChoice == 2);
  game::Game().GameInProgress = false;
  store::Cursor().CurrentTeam = 0;
  store::Sides().SideTeam[1] = 0;
  store::Sides().SideTeam[2] = 0;
  BuildTeamList();
  std::int16_t& seen = store::Setup().TeamSlotBoardEditionSeen;
  // seen is a reference into the setup record, so assigning it changes what the save writes. The
  // tip appears once, and again when the edition year differs from the one stored.
  if (seen != store::EditionYear) {
    seen = static_cast<std::int16_t>(store::EditionYear);
    Guarded(store::SaveSetupFile);
    platform::Tell("You can right-click a team or blank team slot to open, create, delete, import, or move a team.",
                   "Did You Know?");
  }
}

void BBRosters2023::BuildTeamList() {
  if (loading_) return;
  const Board board = BuildBoard(openSlots_->isChecked(), store::Setup().ReverseDivisionOrderInStandings == 1);
  // From here to the reset below, setText calls are not edits. The flag has to cover each name
  // field, including the league name set after the address book load.
  settingNames_ = true;
  leagueTexts_[1]->setText(platform::ToQString(board.League1));
  leagueTexts_[2]->setText(platform::ToQString(board.League2));
  for (int d = 1; d <= 12; ++d) {
    divisionLabels_[d]->setText(platform::ToQString(store::League().LeagueRules.DivisionNames[d].Str()));
    divisionLabels_[d]->setVisible(board.DivisionTeamCount[static_cast<std::size_t>(d)] > 0);
  }
  Guarded([&] {
    // The address book is loaded by team 1's season, before the league name is shown from it.
    // After a failed load the name comes from what is in memory.
    const store::TeamRecord& first = store::Teams(1);
    store::LoadAddressBook(first.Season, first.InLeague == 1);
  });
  leagueName_->setText(platform::ToQString(store::AddressBooks().AddressBook.LeagueName.Str()));
  settingNames_ = false;

  // Only tiles whose look changes are repainted.
  std::map<int, const BoardTile*> shown;
  // Maps tile number to board entry. The pointers refer into board.Tiles, which must stay
  // unchanged until the tiles are drawn.
  for (const BoardTile& tile : board.Tiles) shown[tile.Tile] = &tile;
  QFont font("Arial");
  if (board.NarrowFont) font = QFont("Arial Narrow");
  ForEachTile([&](int n) {
    QLabel* label = Tile(n);
    const auto found = shown.find(n);
    if (found == shown.end()) {
      slotTeam_[n] = 0;
      label->setProperty("team", 0);
      label->hide();
      return;
    }
    const BoardTile& tile = *found->second;
    // An open slot's tile must carry its slot number here, not 0: PlaceBoard skips tiles with 0,
    // and SingleTeamCreate and SingleTeamImport take the number as their target.
    slotTeam_[n] = tile.Team;
    label->setProperty("team", tile.Team);
    const QString text = platform::ToQString(tile.Text);
    const QString css = QString("background:%1;color:%2;border:1px solid %3;")
                            .arg(Css(tile.Fill), Css(tile.TextColor), Css(tile.Border));
    if (label->text() != text) label->setText(text);
    if (label->styleSheet() != css) label->setStyleSheet(css);
    // Only the family is compared, because PlaceBoard gives each label its own pixel size
    // afterwards.
    if (label->font().family() != font.family()) label->setFont(font);
    label->setProperty("division", tile.Division);
    label->setProperty("place", tile.Place);
    label->show();
  });
  area_->setProperty("columns", static_cast<int>(board.Columns.size()));
  std::vector<int> columns;
  // Each column is packed into one number, division 7 in position 3 as 703, and kept on area_ with
  // the share, so PlaceBoard can run on a resize without the Board. Position must stay below 100.
  for (const BoardColumn& column : board.Columns) columns.push_back(column.Division * 100 + column.Position);
  area_->setProperty("columnShare", board.ColumnShare);
  area_->setProperty("columnPlaces", QVariant::fromValue(QList<int>(columns.begin(), columns.end())));
  PlaceBoard();
  DisplayLeagueLogo();
  FillRecentList();
}

// League row headings across the area, division headings packed from the
// left under them, each division's tiles stacked under its heading.
void BBRosters2023::PlaceBoard() {
  if (area_ == nullptr) return;
  const int width = area_->width();
  const int height = area_->height();
  const double share = area_->property("columnShare").toDouble();
  const int headH = std::max(16, height / 28);
  // For a height of 700 a heading is 25 pixels and a tile (350 - 57.5) / 11.5, cut to 25. Each
  // half of the area thus holds two headings and ten tiles spaced 1.15 tile heights apart; the
  // minimums take over in small windows.
  const int tileH = std::max(12, static_cast<int>((height / 2.0 - 2.3 * headH) / (10 * 1.15)));
  const int columnW = static_cast<int>(width * share);
  std::array<int, 13> x{};
  std::array<int, 13> y{};
  for (int row = 1; row <= 2; ++row) {
    const int top = (row - 1) * height / 2;
    leagueTexts_[row]->setGeometry(0, top, width, headH);
  }
  // Column positions are worked out before the tiles, which look up x and y by division. With a
  // width of 1000 and a share of 0.2, position 3 starts at 2 * (200 + 10) = 420.
  for (const QVariant& place : area_->property("columnPlaces").toList()) {
    const int d = place.toInt() / 100;
    const int position = place.toInt() % 100;
    const int row = store::DivisionLeague(d);
    x[static_cast<std::size_t>(d)] = static_cast<int>((position - 1) * (columnW + 0.01 * width));
    y[static_cast<std::size_t>(d)] = (row - 1) * height / 2 + static_cast<int>(1.1 * headH);
    divisionLabels_[d]->setGeometry(x[static_cast<std::size_t>(d)], y[static_cast<std::size_t>(d)], columnW, headH);
  }
  ForEachTile([&](int n) {
    QLabel* label = Tile(n);
    if (slotTeam_[n] == 0) return;
    const auto d = static_cast<std::size_t>(label->property("division").toInt());
    const int place = label->property("place").toInt();
    // With 25-pixel headings and tiles, place 1 lies 28 pixels below the division heading's top
    // and place 3 another 57 below that.
    label->setGeometry(x[d], y[d] + static_cast<int>(1.15 * headH) + static_cast<int>((place - 1) * 1.15 * tileH),
                       columnW, tileH);
    // Text is two thirds of the tile height, 16 pixels for 25, and at least 8.
    const int pixels = std::max(8, tileH * 2 / 3);
    if (label->font().pixelSize() == pixels) return;
    QFont font = label->font();
    font.setPixelSize(pixels);
    label->setFont(font);
  });
}

void BBRosters2023::DisplayLeagueLogo() {
  const std::string file = store::League().LeagueRules.LeagueLogoFile.Str();
  QPixmap logo;
  // The name is checked before a path is built from it, and a failed load counts as no logo, which
  // hides both labels.
  const bool loaded = store::IsPictureName(file) &&
                      logo.load(QString::fromStdString((store::Folders().LogoFolder / file).string()));
  // The logo is a square a fifth taller than the name field, so a height of 40 gives 48.
  const int side = leagueName_->height() * 6 / 5;
  for (QLabel* image : logos_) {
    image->clear();
    image->setFixedSize(side, side);
    if (loaded) image->setPixmap(logo);
    image->setVisible(loaded);
  }
}

void BBRosters2023::FillRecentList() {
  recent_->clear();
  const auto& recent = store::DataTree().RecentLeagues;
  for (int k = 1; k <= 50; ++k) {
    // Entries of three characters or fewer are skipped, so a row's index may differ from k; k
    // therefore goes along as item data for RecentList_Click.
    if (platform::Trimmed(recent[k]).size() > 3) {
      recent_->addItem(platform::ToQString(RecentLeagueText(recent[k])), k);
    }
  }
}

void BBRosters2023::RecentList_Click(int index) {
  const auto& recent = store::DataTree().RecentLeagues;
  const int k = recent_->itemData(index).toInt();
  // A copy, so that changes to RecentLeagues during ChooseLeague cannot alter the folder being
  // opened.
  const std::string folder = recent[k];
  // The choice every list of leagues makes; the board is built again once
  // the list is saved, before the league loads, and after.
  bool chosen = false;
  Guarded([this, &folder, &chosen] {
    shell::ChooseLeague(folder, [this, &chosen] {
      chosen = true;
      BuildTeamList();
    });
  });
  // If the callback has not run, no league was chosen and the board stays as it is.
  if (!chosen) return;
  store::Screen().RefreshBlocked = false;
  BuildTeamList();
}

bool BBRosters2023::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::MouseButtonPress) return QWidget::eventFilter(watched, event);
  for (const auto& [n, tile] : tiles_) {
    if (tile != watched) continue;
    // Buttons other than the right one, the middle one included, count as a left click. Returning
    // true ends the event here.
    TileClick(n, static_cast<QMouseEvent*>(event)->button() == Qt::RightButton);
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void BBRosters2023::TileClick(int tile, bool right) {
  // Stored before either branch, since both OpenRoster and the Single Team entries read it. popup
  // returns at once, so the value must outlast this call.
  store::Cursor().CurrentTeam = slotTeam_[tile];
  if (!right) {
    OpenRoster();
    return;
  }
  singleTeam_->popup(QCursor::pos());
}

void BBRosters2023::OpenRoster() {
  if (!PrepareRosterOpening(store::Cursor().CurrentTeam)) return;
  // The board comes back active and shows what the roster screen changed.
  ShowBBROSTER([this] { Form_Activate(); });
}

void BBRosters2023::SingleTeamCreate() {
  Guarded([] { CreateTeamInSlot(store::Cursor().CurrentTeam); });
  BuildTeamList();
  // Cleared so that a Single Team command chosen later from the menu bar does not act on this tile
  // again.
  store::Cursor().CurrentTeam = 0;
}

void BBRosters2023::SingleTeamImport() {
  const int slot = store::Cursor().CurrentTeam;
  // From the menu bar CurrentTeam may be 0. IsTeamNumber is tested first, so Teams() is asked only
  // for a valid number.
  if (!store::IsTeamNumber(slot) || store::Teams(slot).InLeague == 1) {
    platform::Tell("You must right-click an open team slot!");
    return;
  }
  SlotTools().TeamToolSlot = slot;
  OpenBbImportTeams2021();
  BuildTeamList();
  store::Cursor().CurrentTeam = 0;
  BuildTeamList();
}

void BBRosters2023::SingleTeamMove() {
  const int team = store::Cursor().CurrentTeam;
  if (!store::IsTeamNumber(team) || store::Teams(team).InLeague != 1) {
    platform::Tell("You must right-click a team to move", "No team here!");
    return;
  }
  // Makes the move window preselect this team and close after one successful move.
  SlotTools().TeamToolSlot = team;
  OpenBbMoveTeams2021();
  Reload();
  store::Screen().RefreshBlocked = false;
  store::Cursor().CurrentTeam = 0;
  BuildTeamList();
}

void BBRosters2023::SingleTeamDelete() {
  Guarded([] { DeleteTeamOfTile(store::Cursor().CurrentTeam); });
  store::Cursor().CurrentTeam = 0;
  BuildTeamList();
}

void BBRosters2023::ReleaseAllPlayersMenu_Click() {
  platform::ShownBusyPointer busy;
  try {
    ReleaseAllPlayers(busy.Switch());
  } catch (const store::FileError& error) {
    // Restores the pointer before the message box, since ReleaseAllPlayers may have left it busy
    // when it threw.
    busy.Set(false);
    platform::Tell(error.what(), "File error!");
  }
}

void OpenBBRosters2023() {
  static BBRosters2023* window = nullptr;
  if (window == nullptr) window = new BBRosters2023();
  platform::RunModal(window);
}

}  // namespace zephra::teams
