/*
 * Fills and sizes the roster grid and turns mouse and keyboard events on it into a picked player,
 * a floating card and the "Player" menu. A full redraw goes from `DisplayRosterGrid` through the
 * lineup card and the model to `DisplayTabHints`, which sorts, sizes and clears the selection. The
 * picked player is held twice, as the cursor's `PlayerSlot` and the screen's `SelectedPlayerSlot`,
 * and slot 0 means nobody. Grid rows change with sorting, so rows are turned into slots through
 * the model before a player is used.
 */
#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QTableView>

#include <algorithm>

#include "game/state.h"
#include "gamescreen/substitutions/substitution_state.h"
#include "platform/dialogs.h"
#include "platform/qt/qt_generic_photos.h"
#include "platform/qt/qt_modal.h"
#include "platform/qt/qt_text.h"
#include "store/state/cursors.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/setup/edition.h"
#include "store/setup/setup_file.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"
#include "teams/daily/roster_date.h"
#include "teams/roster/count_line.h"
#include "teams/roster/grid_sort.h"
#include "teams/roster/player_card_line.h"
#include "teams/roster/roster_state.h"
#include "teams/roster/roster_tabs.h"
#include "teams/roster_views/roster_grid.h"
#include "teams/windows/grid_column_pixels.h"
#include "teams/windows/player_window.h"
#include "teams/windows/roster_colors.h"
#include "teams/windows/roster_grid_model.h"
#include "teams/windows/roster_team_header.h"
#include "teams/windows/roster_window.h"
#include "teams/windows/roster_menus/roster_window_usage.h"

namespace zephra::teams {

namespace {

int SelectedSlotOfRow(const RosterGridModel& model, int row) { return model.SlotAt(row); }

// The "Player" menu's caption: the player its commands act on.
QString PlayerMenuTitle(int side, int slot) {
  const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
  return platform::ToQString(p.FirstName.Str() + " " + p.LastName.Str());
}

}  // namespace

// The grid's tables are filled first, then the model is reloaded from them. `filling_` is up
// meanwhile, so handlers that check it can tell the reload from a user's choice.
void BBROSTER::DisplayRosterGrid() {
  RosterScreenState& screen = RosterScreen();
  filling_ = true;
  FillRosterGrid();
  DisplayLineupCard();
  store::SetupRecord& setup = store::Setup();
  // The setting is brought down to 0 or 1 before the check box and the photo strip use it.
  if (setup.RosterPhotos > 1) setup.RosterPhotos = 1;
  photosCheck_->setChecked(setup.RosterPhotos != 0);
  model_->Reload();
  filling_ = false;
  ShowUsageFrame(*this);
  // The other tabs stop here: their columns are not sized, their selection is not cleared and no
  // hint is shown.
  if (!ShowsRosterGrid(screen.CurrentTab) && screen.CurrentTab != kTeamHistoryTab) return;
  if (screen.CurrentTab == kInfoTab) {
    ShowHint(store::Setup().RosterInfoEditionSeen,
             "Orvel Quastin Sports WAR rating uses real stats normalized by year, park specific left/right split "
             "adjustments, and OQS ratings. WAR is for display only and is not used in determining play results.",
             "Did you know?");
  }
  DisplayTabHints();
}

// The free function of the same name updates the player's row and returns its number. A negative
// number means there is no single row to refresh, so the whole grid is redrawn.
void BBROSTER::RefreshRosterRow(int slot) {
  const int row = teams::RefreshRosterRow(slot);
  if (row < 0) {
    DisplayRosterGrid();
    return;
  }
  DisplayLineupCard();
  model_->RowsChanged(row, row);
}

void BBROSTER::SizeGridColumns() {
  const std::vector<int>& widths = RosterScreen().Grid.Widths;
  const int cellMargins = GridCellMargins(*grid_);
  const QFontMetrics metrics(grid_->font());
  int longestName = 0;
  for (const auto& row : RosterScreen().Grid.Rows) {
    // Rows too short to have a name column are left out of the measurement.
    if (row.size() > 2) longestName = std::max(longestName, metrics.horizontalAdvance(platform::ToQString(row[2])));
  }
  int used = 0;
  for (std::size_t c = 0; c < widths.size(); ++c) {
    const int pixels = GridColumnPixels(*grid_, widths[c]);
    grid_->setColumnHidden(static_cast<int>(c), pixels == 0);
    // Names are never cut: the name column is at least as wide as the longest.
    const int fitted = c == 2 && pixels > 0 ? std::max(pixels, longestName + cellMargins) : pixels;
    if (fitted > 0) grid_->setColumnWidth(static_cast<int>(c), fitted);
    if (fitted > 0) used += fitted;
  }
  // A negative width stretches the column over the rest of the grid.
  for (std::size_t c = 0; c < widths.size(); ++c) {
    // This needs a second pass, since `used` is complete only after the first. With a viewport of
    // 900 and 700 used, the column gets 200; with 850 used it gets the minimum of 100, and the
    // grid becomes wider than its view.
    if (widths[c] < 0) grid_->setColumnWidth(static_cast<int>(c), std::max(100, grid_->viewport()->width() - used));
  }
}

void BBROSTER::DisplayTabHints() {
  RosterScreenState& screen = RosterScreen();
  filling_ = true;
  // The saved sort is applied before the reload, so that the model shows the sorted rows, and the
  // columns are sized after it.
  ApplySavedRosterSort();
  model_->Reload();
  SizeGridColumns();
  grid_->horizontalHeader()->setSortIndicatorShown(false);
  filling_ = false;
  ClearSelection();
  ShowRosterCountLabel();
  grid_->setVisible(ShowsRosterGrid(screen.CurrentTab) || screen.CurrentTab == kTeamHistoryTab);
  store::SetupRecord& setup = store::Setup();
  photoBox_->setVisible(MayShowPhotoStrip(screen.CurrentTab) && setup.RosterPhotos != 0);
  // `isVisible` is true only when the window is on screen too, so the strip is not arranged while
  // the roster is still hidden.
  if (photoBox_->isVisible()) ArrangePhotoStrip(*this);
  screen.RosterGridFilling = false;
  const int team = store::Cursor().CurrentTeam;
  // The hint is for a team with at most three decided games: one at 2-1 gets it, one at 3-1 does
  // not. Team 0 is excluded before the record is looked up.
  if (team != 0 && store::Teams(team).Wins + store::Teams(team).Losses <= 3) {
    ShowHint(setup.RosterDisplayEditionSeen,
             "Estimated Pitch Counts(EPC) may be lower early in the season until arms get stretched out.",
             "Did You Know?");
  }
  if ((screen.CurrentTab == 14 || screen.CurrentTab == 15) && store::League().LeagueRules.DisplayCareerStats != 0) {
    ShowHint(setup.EncyclopediaEditionSeen,
             "Career totals include stats from your Career Encyclopedia added to stats from your current season.",
             "Did You Know?");
  }
  if (screen.CurrentTab == 12 || screen.CurrentTab == 13) {
    ShowHint(setup.ManageTabsEditionSeen, "You can double-click a player to edit his usage settings.",
             "Did You Know?");
  }
}

// `seen` must be a field of the setup record, because saving that record is what makes the mark
// last. The mark is written and saved before the message opens, so a hint appears once per edition
// year.
void BBROSTER::ShowHint(std::int16_t& seen, const char* text, const char* title) {
  if (seen == store::EditionYear) return;
  seen = static_cast<std::int16_t>(store::EditionYear);
  store::SaveSetupFile();
  platform::CurrentDialogs().ShowMessage(text, title);
}

void BBROSTER::ShowRosterCountLabel(bool withPitcherLimit) {
  if (RosterScreen().SkipRosterHeaderRefresh) return;
  const RosterCountText line = teams::ShowRosterCountLabel(withPitcherLimit);
  playerLabel_->setText(platform::ToQString(line.Text));
  SetControlColors(playerLabel_, line.OverLimit ? 0x00FFFFFF : 0, line.OverLimit ? 0x000000FF : 0x00FFFFFF);
  playerLabel_->show();
  // Paints the line at once instead of waiting for the event loop.
  playerLabel_->repaint();
}

// Searches the rows as they stand now; a result is out of date after the next sort or reload.
int BBROSTER::RowOfSlot(int slot) const {
  for (int row = 0; row < model_->rowCount(); ++row) {
    if (model_->SlotAt(row) == slot) return row;
  }
  return -1;
}

void BBROSTER::RosterGridHeader_Click(int column, bool ascending) {
  HideCard();
  // The picked player is dropped before the sort, since his row may hold somebody else afterwards.
  store::Cursor().PlayerSlot = 0;
  RosterGridHeaderClick(column, ascending);
  filling_ = true;
  model_->Reload();
  SizeGridColumns();
  filling_ = false;
  // The strip's photos stand in the grid's new order.
  if (photoBox_->isVisible()) ArrangePhotoStrip(*this);
  ClearSelection();
  ShowHint(store::Setup().RosterGridEditionSeen,
           "You can left-click a roster heading to sort in descending order, right-click to sort in ascending "
           "order.",
           "Did you know?");
}

// The card and the "Player" menu go together, so that no menu stays up for a player who is no
// longer shown.
void BBROSTER::HideCard() {
  dragPicture_->hide();
  playerMenu_->menuAction()->setVisible(false);
}

// 200 twips right of the point and one and a half rows below it, kept
// inside the window so the whole line can be read.
void BBROSTER::PlaceCard(QPoint inViewport) {
  const QPoint at = grid_->viewport()->mapTo(this, inViewport) + QPoint(200 / 15, grid_->rowHeight(0) * 3 / 2);
  const QSize card = dragPicture_->size();
  // In a window 800 wide, a card of 300 stands at 500 at the most. The inner `max` keeps the upper
  // limit from falling below 0 when the card is larger than the window, as `std::clamp` requires
  // ordered limits.
  dragPicture_->move(std::clamp(at.x(), 0, std::max(0, width() - card.width())),
                     std::clamp(at.y(), 0, std::max(0, height() - card.height())));
}

// Makes the row's player the picked one and builds his card; `RosterGrid_MouseMove` later only
// moves that card. A row without a player clears both slots and hides it.
void BBROSTER::RosterGrid_EnterCell(int row) {
  const int slot = SelectedSlotOfRow(*model_, row);
  const int side = store::Cursor().CurrentSide;
  RosterScreen().SelectedPlayerSlot = slot;
  store::Cursor().PlayerSlot = slot;
  if (slot == 0) {
    HideCard();
    return;
  }
  // A row chosen by the keyboard names the menu too, so its caption never
  // names another player than the one its commands take.
  playerMenu_->setTitle(PlayerMenuTitle(side, slot));
  dragLabel_->setText(platform::ToQString(" " + PlayerCardLine(side, slot)));
  const store::TeamRecord& team = store::Teams(store::Cursor().CurrentTeam);
  SetControlColors(dragPicture_, team.HomeForeColor, team.HomeBackColor);
  SetControlColors(dragLabel_, team.HomeForeColor, team.HomeBackColor);
  // The picture is two text lines high and two thirds as wide: a label 18 pixels high gives 24 by
  // 36.
  const int height = dragLabel_->sizeHint().height() * 2;
  const QSize picture(height * 2 / 3, height);
  const std::filesystem::path photo = PlayerCardPhoto(side, slot);
  QPixmap pixmap;
  if (!photo.empty()) pixmap.load(QString::fromStdString(photo.string()));
  // Reached both when the player has no photo path and when the file cannot be loaded; a generic
  // figure then takes its place.
  if (pixmap.isNull()) {
    // The order must match the values of `GenericCardFigure`, which are used as the index.
    static constexpr platform::GenericPhoto kFigures[] = {platform::GenericPhoto::LeftBatter,
                                                          platform::GenericPhoto::RightBatter,
                                                          platform::GenericPhoto::LeftPitcher,
                                                          platform::GenericPhoto::RightPitcher};
    pixmap = platform::GenericPhotoPicture(kFigures[static_cast<int>(GenericCardFigure(side, slot))], picture);
  }
  dragImage_->setPixmap(pixmap.scaled(picture, Qt::KeepAspectRatio, Qt::SmoothTransformation));
  // The card takes its final size before `PlaceCard`, which reads that size to keep it inside the
  // window.
  dragPicture_->adjustSize();
  // A row picked by the keyboard has no pointer over it: the card stands by
  // the row's cell as it would by the pointer, not where it was left (at
  // first the window's corner, over the menu bar). A pointer that moves
  // takes it along.
  const QModelIndex current = grid_->currentIndex();
  // The current cell's column counts only when that cell is in this row; otherwise the card stands
  // by the name column.
  const int column = current.isValid() && current.row() == row ? current.column() : 2;
  PlaceCard(grid_->visualRect(model_->index(row, column)).center());
  dragPicture_->show();
  dragPicture_->raise();
  playerMenu_->menuAction()->setVisible(true);
}

void BBROSTER::RosterGrid_MouseDown(int row, Qt::MouseButton button, QPoint globalPos) {
  store::Cursors& cursor = store::Cursor();
  game::GameState& g = game::Game();
  RosterScreenState& screen = RosterScreen();
  // The client's own side is restored before the press is used, so the player is looked up on that
  // side.
  if (g.IsInternetClient && g.LocalInternetSide > 0) {
    cursor.CurrentSide = g.LocalInternetSide;
    cursor.CurrentTeam = store::Sides().SideTeam[cursor.CurrentSide];
  }
  if (model_->rowCount() == 0 || cursor.CurrentTeam == 0) return;
  store::ManagerRecord& manager = store::Managers(cursor.CurrentTeam);
  // The manager record takes over the league's selected date before any command of the menu can
  // run. `RosterGrid_Click` does the same.
  manager.CurrentMonth = static_cast<std::uint8_t>(store::League().SelectedMonth);
  manager.CurrentDay = static_cast<std::uint8_t>(store::League().SelectedDay);
  const int slot = SelectedSlotOfRow(*model_, row);
  screen.SelectedPlayerSlot = slot;
  cursor.PlayerSlot = slot;
  if (slot == 0) return;
  playerMenu_->setTitle(PlayerMenuTitle(cursor.CurrentSide, slot));
  playerMenu_->menuAction()->setVisible(true);
  if (button == Qt::LeftButton) {
    const auto& cells = screen.Grid.Rows[static_cast<std::size_t>(row)];
    // Tests whether the second cell begins with "Usage"; a row with fewer than two cells counts as
    // no.
    screen.PickedPlayerUsageFlag = cells.size() > 1 && cells[1].rfind("Usage", 0) == 0;
  } else if (button == Qt::RightButton) {
    // The pressed row is the highlighted one while its menu is up.
    grid_->setCurrentIndex(model_->index(row, grid_->currentIndex().isValid() ? grid_->currentIndex().column() : 1));
    grid_->selectRow(row);
    // The call returns only when the menu has closed, so the player stays picked while a command
    // chosen from it runs.
    playerMenu_->exec(globalPos);
    // Afterwards no player is picked: none highlighted, no menu naming one.
    cursor.PlayerSlot = 0;
    screen.SelectedPlayerSlot = 0;
    grid_->setCurrentIndex(QModelIndex());
    grid_->clearSelection();
    HideCard();
  }
}

void BBROSTER::RosterGrid_MouseMove(int row, QPoint pos) {
  (void)row;
  const int slot = RosterScreen().SelectedPlayerSlot;
  // Outside slots 1 to 100 there is no player to show, so the card is hidden instead of following
  // the pointer.
  if (model_->rowCount() == 0 || slot < 1 || slot > 100) {
    HideCard();
    return;
  }
  PlaceCard(pos);
  dragPicture_->show();
  dragPicture_->raise();
  playerMenu_->menuAction()->setVisible(true);
}

void BBROSTER::RosterGrid_Click(int row) {
  (void)row;
  store::Cursors& cursor = store::Cursor();
  if (cursor.CurrentTeam == 0) return;
  store::ManagerRecord& manager = store::Managers(cursor.CurrentTeam);
  manager.CurrentMonth = static_cast<std::uint8_t>(store::League().SelectedMonth);
  manager.CurrentDay = static_cast<std::uint8_t>(store::League().SelectedDay);
}

void BBROSTER::RosterGrid_DblClick(int row) {
  RosterScreenState& screen = RosterScreen();
  const game::GameState& g = game::Game();
  if (model_->rowCount() == 0) return;
  // An internet client whose game is set up but not yet under way gets the player window only
  // while the batting order has a gap. With all nine spots filled the double-click just beeps; a
  // single 0 among them lets it through.
  if (g.GameInProgress && !g.GameUnderWay && g.IsInternetClient) {
    bool full = true;
    for (int spot = 1; spot <= 9; ++spot) full = full && g.Counts.BattingOrder(store::Cursor().CurrentSide, spot) != 0;
    if (full) {
      QApplication::beep();
      return;
    }
  }
  const int slot = SelectedSlotOfRow(*model_, row);
  store::Cursor().PlayerSlot = slot;
  // The player card steps through the players in the grid's order.
  screen.ListSlotMap.clear();
  // The list is rebuilt from the current rows each time, so it follows the latest sort.
  for (int r = 0; r < model_->rowCount(); ++r) screen.ListSlotMap.push_back(model_->SlotAt(r));
  if (slot == 0) return;
  gamescreen::PlayerWindowRequest& request = gamescreen::Substitutions().PlayerWindow;
  // The request is shared state: it is emptied before use so nothing is carried over from an
  // earlier call, and emptied again once the window has closed.
  request = gamescreen::PlayerWindowRequest{};
  request.SelectedPlayerSlot = slot;
  // The whole cursor is kept across the player window, so the side and team are the same
  // afterwards whatever was looked at there.
  const store::Cursors kept = store::Cursor();
  ShowBBPLAYER();
  store::Cursor() = kept;
  request = gamescreen::PlayerWindowRequest{};
  // Back from the card the grid shows what was changed there, with the
  // roster date's availability taken afresh outside a game.
  if (!g.GameInProgress) ResetDate();
  DisplayRosterGrid();
  // His row stays the current one, so the grid taking the focus back does
  // not pick another player and float his card.
  if (const int back = RowOfSlot(slot); back >= 0) {
    filling_ = true;
    grid_->setCurrentIndex(model_->index(back, 2));
    filling_ = false;
    // Set after the redraw, which may clear the selection. The cursor's slot goes back to 0 below
    // while this one stays, so the next mouse move over the grid brings the card back.
    screen.SelectedPlayerSlot = slot;
  }
  store::Cursor().PlayerSlot = 0;
  HideCard();
}

}  // namespace zephra::teams
