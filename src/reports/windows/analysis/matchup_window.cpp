/*
 * Shows two teams' batters and pitchers against chosen opponents and lets the user filter, sort
 * and open a player. The window keeps little itself: its controls write into the shared Matchup()
 * state, the analysis functions recompute the grids there, and ShowAnalysis copies the result back
 * to the widgets. While FormActivate sets the controls up, filling_ holds off the handlers that
 * would act on half-set choices. OpenMatchupAnalysis notes the side and team under the cursor
 * before showing the window, and ExitCommandClick puts them back, so the two belong together.
 */
#include "reports/windows/analysis/matchup_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

#include "game/state.h"
#include "gamescreen/substitutions/substitution_state.h"
#include "loading/team_load.h"
#include "platform/qt/services/qt_color_chooser.h"
#include "platform/qt/qt_modal.h"
#include "platform/qt/qt_text.h"
#include "platform/twips.h"
#include "reports/analysis/matchup_grids.h"
#include "reports/analysis/matchup_lists.h"
#include "reports/windows/grid_table_view.h"
#include "store/state/cursors.h"
#include "store/league/teams/league_teams.h"
#include "store/setup/setup_file.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"
#include "teams/windows/player_window.h"

namespace zephra::reports {

namespace {

constexpr QSize kDesignSize(1200, 800);

// Hands the control back with its own type, so it can be created, named and stored in one
// expression.
template <class W>
W* Named(W* control, const QString& name) {
  control->setObjectName(name);
  return control;
}

// Gives names such as "TeamList(1)". The team lists are numbered 1 and 2, the frames and their
// contents 0 and 1.
QString Indexed(const char* name, int i) { return QString("%1(%2)").arg(name).arg(i); }

void Fill(QComboBox* list, const std::vector<std::string>& entries, int chosen) {
  // Signals are held back because clearing, adding the first entry and setting the index would
  // each report a change and start a recalculation or a save of the setup. A chosen value of -1
  // leaves the list without a selection.
  list->blockSignals(true);
  list->clear();
  for (const std::string& entry : entries) list->addItem(platform::ToQString(entry));
  list->setCurrentIndex(chosen);
  list->blockSignals(false);
}

// The layout returned has no parent yet, so the caller has to add it to another layout.
QVBoxLayout* Labelled(QWidget* parent, const char* label, QWidget* control) {
  auto* column = new QVBoxLayout;
  column->addWidget(new QLabel(label, parent));
  column->addWidget(control);
  return column;
}

// Passed to ChooseMatchupTeam as its way to load a team. It moves the shared cursor to that team,
// which is why the opener's side and team are kept and restored on exit.
void LoadIntoSide(int side, int team) {
  loading::LoadTeam(team, side);
  store::PointCursorAt(team, side);
}

// The header in the team's two colours.
void Colour(GridTableView* grid, const MatchupFrame& f) {
  grid->horizontalHeader()->setStyleSheet(
      QString("QHeaderView::section { background-color: %1; color: %2; border: none; padding: 0 1px; }")
          .arg(platform::ToQColor(f.HeaderBack).name(), platform::ToQColor(f.HeaderFore).name()));
}

}  // namespace

BBBatterVsPitcherAnalysis::BBBatterVsPitcherAnalysis(QWidget* parent) : QDialog(parent) {
  setObjectName("BBBatterVsPitcherAnalysis");
  setWindowTitle("Matchup  Analysis");
  MatchupAnalysis& m = Matchup();
  auto* root = new QVBoxLayout(this);

  // The teams on one row, the choices below them.
  auto* top = new QHBoxLayout;
  auto* choices = new QHBoxLayout;
  for (int i = 1; i <= 2; ++i) {
    TeamList[static_cast<std::size_t>(i - 1)] = Named(new QComboBox(this), Indexed("TeamList", i));
    TeamList[static_cast<std::size_t>(i - 1)]->setMinimumContentsLength(14);
    top->addLayout(Labelled(this, i == 1 ? "Visitor" : "Home", TeamList[static_cast<std::size_t>(i - 1)]));
  }
  AtLabel = Named(new QLabel(this), "AtLabel");
  top->addWidget(AtLabel, 1);
  AnalysisDisplayTypeList = Named(new QComboBox(this), "AnalysisDisplayTypeList");
  Fill(AnalysisDisplayTypeList, {"Play% (Hit, 2B, 3B, HR, BB, K)", "Averages (Avg, OB, Slug, OPS)"},
       store::Setup().AnalysisDisplayType == 1 ? 1 : 0);
  choices->addLayout(Labelled(this, "Display", AnalysisDisplayTypeList));
  PitcherTypeList = Named(new QComboBox(this), "PitcherTypeList");
  Fill(PitcherTypeList, {"All", "Starting Pitchers", "Relief Pitchers"}, 0);
  choices->addLayout(Labelled(this, "Pitcher Type", PitcherTypeList));

  auto* batting = Named(new QGroupBox("Batting Minimum", this), "BattingMinimumFrame");
  auto* battingRow = new QHBoxLayout(batting);
  MinPaList = Named(new QComboBox(batting), "MinPaList");
  battingRow->addLayout(Labelled(batting, "PA", MinPaList));
  choices->addWidget(batting);
  auto* pitching = Named(new QGroupBox("Pitching Minimums", this), "PitchingMinimumsFrame");
  auto* pitchingRow = new QHBoxLayout(pitching);
  MinGList = Named(new QComboBox(pitching), "MinGList");
  MinGSList = Named(new QComboBox(pitching), "MinGSList");
  MinIpList = Named(new QComboBox(pitching), "MinIpList");
  pitchingRow->addLayout(Labelled(pitching, "G", MinGList));
  pitchingRow->addLayout(Labelled(pitching, "GS", MinGSList));
  pitchingRow->addLayout(Labelled(pitching, "IP", MinIpList));
  choices->addWidget(pitching);
  const store::SetupRecord& setup = store::Setup();
  // A stored choice beyond the end of its list falls back to the first entry, so a changed or
  // shortened list cannot leave an invalid selection. The three lists below follow the same rule.
  Fill(MinPaList, MinPaEntries(), setup.MatchupMinPaChoice < MinPaEntries().size() ? setup.MatchupMinPaChoice : 0);
  Fill(MinGList, MinGEntries(), setup.MatchupMinGChoice < MinGEntries().size() ? setup.MatchupMinGChoice : 0);
  Fill(MinGSList, MinGSEntries(), setup.MatchupMinGSChoice < MinGSEntries().size() ? setup.MatchupMinGSChoice : 0);
  Fill(MinIpList, MinIpEntries(), setup.MatchupMinIpChoice < MinIpEntries().size() ? setup.MatchupMinIpChoice : 0);

  auto* boxes = new QVBoxLayout;
  HidePlayersInLineupCheck = Named(new QCheckBox("Hide Players In Lineup(Game)", this), "HidePlayersInLineupCheck");
  HideUnavailablePlayersCheck =
      Named(new QCheckBox("Hide Unavailable Players(Game)", this), "HideUnavailablePlayersCheck");
  boxes->addWidget(HidePlayersInLineupCheck);
  boxes->addWidget(HideUnavailablePlayersCheck);
  choices->addStretch(1);
  // The check boxes stand on the teams' row, so the choices fit a small screen.
  top->addLayout(boxes);
  ExitCommand = Named(new QPushButton("Exit", this), "ExitCommand");
  top->addWidget(ExitCommand);
  root->addLayout(top);
  root->addLayout(choices);

  auto* frames = new QHBoxLayout;
  for (int i = 0; i < 2; ++i) {
    const auto k = static_cast<std::size_t>(i);
    TeamFrame[k] = Named(new QGroupBox("Choose Team", this), Indexed("TeamFrame", i));
    auto* frame = new QGridLayout(TeamFrame[k]);
    OpponentPitcherList[k] = Named(new QComboBox(TeamFrame[k]), Indexed("OpponentPitcherList", i));
    OpponentBatterList[k] = Named(new QComboBox(TeamFrame[k]), Indexed("OpponentBatterList", i));
    OpponentPitcherList[k]->setMinimumContentsLength(18);
    OpponentBatterList[k]->setMinimumContentsLength(22);
    // The views are built on the analysis's own tables, so sorting or recomputing a table needs no
    // more than a Show to reach the screen.
    BatterGrid[k] = new GridTableView(m.Frames[k].BatterGrid, Indexed("BatterGrid", i), TeamFrame[k]);
    PitcherGrid[k] = new GridTableView(m.Frames[k].PitcherGrid, Indexed("PitcherGrid", i), TeamFrame[k]);
    frame->addWidget(new QLabel("Batting Vs", TeamFrame[k]), 0, 0);
    frame->addWidget(OpponentPitcherList[k], 0, 1);
    frame->addWidget(BatterGrid[k], 1, 0, 1, 3);
    frame->addWidget(new QLabel("Pitching Vs", TeamFrame[k]), 2, 0);
    frame->addWidget(OpponentBatterList[k], 2, 1);
    frame->addWidget(PitcherGrid[k], 3, 0, 1, 3);
    // Spare width goes to the empty third column, so the opponent lists keep their size while the
    // grids span all three. Spare height is shared 3 to 2 between batters and pitchers.
    frame->setColumnStretch(2, 1);
    frame->setRowStretch(1, 3);
    frame->setRowStretch(3, 2);
    for (GridTableView* grid : {BatterGrid[k], PitcherGrid[k]}) {
      // Hidden until ShowAnalysis finds GridsVisible set for the frame.
      grid->hide();
      // Qt delivers a scroll area's mouse and resize events to its viewport, so the filter has to
      // sit there and not on the header or grid itself. The header's viewport serves the sorting
      // presses, and both serve the resizing.
      grid->horizontalHeader()->viewport()->installEventFilter(this);
      grid->viewport()->installEventFilter(this);
      // The frame number and grid pointer are captured by value, because both are loop variables
      // that are gone when the click comes.
      connect(grid, &QTableView::doubleClicked, this, [this, i, grid](const QModelIndex& index) {
        OpenCard(i, grid == BatterGrid[static_cast<std::size_t>(i)], index.row());
      });
    }
    frames->addWidget(TeamFrame[k]);
  }
  root->addLayout(frames, 1);
  root->addWidget(Named(new QLabel("Note: When viewing outside of a game or prior to the start of a game analysis does "
                                   "not inlcude base situation, outs, or fielding adjustment. ",
                                   this),
                        "NoteLabel"));
  root->addWidget(Named(new QLabel("Click player to view stats and ratings.", this), "ClickLabel"));

  for (int i = 0; i < 2; ++i) {
    // The activated signal comes from the user's choice alone and also when the same entry is
    // picked again, so filling the list from code loads no team. Sides count from 1 and frames
    // from 0, hence i + 1.
    connect(TeamList[static_cast<std::size_t>(i)], &QComboBox::activated, this, [this, i](int entry) {
      if (filling_) return;
      ChooseMatchupTeam(Matchup(), i + 1, entry, LoadIntoSide);
      ShowAnalysis();
    });
    connect(OpponentPitcherList[static_cast<std::size_t>(i)], &QComboBox::activated, this, [this, i](int line) {
      ChooseOpposingPitcher(Matchup(), i, line);
      ShowAnalysis();
    });
    connect(OpponentBatterList[static_cast<std::size_t>(i)], &QComboBox::activated, this, [this, i](int line) {
      ChooseOpposingBatter(Matchup(), i, line);
      ShowAnalysis();
    });
  }
  // One handler serves seven controls, so it copies every choice, whichever control changed,
  // before the grids are recomputed.
  const auto update = [this] {
    if (filling_) return;
    MatchupChoices& c = Matchup().Choices;
    c.MinPa = MinPaList->currentIndex();
    c.MinG = MinGList->currentIndex();
    c.MinGS = MinGSList->currentIndex();
    c.MinIp = MinIpList->currentIndex();
    c.PitcherType = PitcherTypeList->currentIndex();
    c.HidePlayersInLineup = HidePlayersInLineupCheck->isChecked();
    c.HideUnavailablePlayers = HideUnavailablePlayersCheck->isChecked();
    UpdateGrids(Matchup());
    ShowAnalysis();
  };
  for (QComboBox* list : {MinPaList, MinGList, MinGSList, MinIpList, PitcherTypeList})
    connect(list, &QComboBox::currentIndexChanged, this, update);
  // Unlike toggled, clicked is not sent by setChecked, so FormActivate can clear the boxes without
  // starting an update.
  for (QCheckBox* box : {HidePlayersInLineupCheck, HideUnavailablePlayersCheck})
    connect(box, &QCheckBox::clicked, this, update);
  connect(AnalysisDisplayTypeList, &QComboBox::currentIndexChanged, this, [this](int type) {
    // An index of -1 means no entry is selected; cast to 8 bits it would be stored as 255.
    if (filling_ || type < 0) return;
    store::Setup().AnalysisDisplayType = static_cast<std::uint8_t>(type);
    // The display type is saved as soon as it changes, while the minimums are written when the
    // window is left.
    store::SaveSetupFile();
    ChangeDisplayType(Matchup(), type);
    ShowAnalysis();
  });
  connect(ExitCommand, &QPushButton::clicked, this, [this] { ExitCommandClick(); });

  // The designed shape at 0.9 of the screen's height (0.8 on a very wide
  // screen), never larger than the screen.
  QSize size = kDesignSize;
  if (const QScreen* screen = QApplication::primaryScreen()) {
    const QSize available = screen->availableSize();
    const double share = available.width() > 2.1 * available.height() ? 0.8 : 0.9;
    const int height = static_cast<int>(available.height() * share);
    // An available area of 1920 by 1080 gives a height of 972 and a width of 972 * 1200 / 800 =
    // 1458. Multiplying first keeps the integer division from dropping the ratio to 1.
    size = QSize(height * kDesignSize.width() / kDesignSize.height(), height);
    // The fallback limits width and height separately, so the shape may change: an area of 1024 by
    // 1280 asks for 1728 by 1152, which is too wide, and gets 1024 by 800.
    if (size.width() > available.width() || size.height() > available.height())
      size = kDesignSize.boundedTo(available);
  }
  resize(size);
}

// The window is kept and shown again, so the game state and team lists are read here and not once
// in the constructor.
void BBBatterVsPitcherAnalysis::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FormActivate();
}

void BBBatterVsPitcherAnalysis::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  LayGrids();
}

void BBBatterVsPitcherAnalysis::closeEvent(QCloseEvent* event) {
  // Closing from the title bar is turned into the Exit command, so the cursor is restored and the
  // minimums are saved there too. The event is refused because ExitCommandClick hides the window
  // itself.
  event->ignore();
  ExitCommandClick();
}

void BBBatterVsPitcherAnalysis::FormActivate() {
  MatchupAnalysis& m = Matchup();
  const bool inGame = game::Game().GameInProgress;
  // Covers the whole setup below, so that a change to a control does not recompute the grids
  // before the choices are complete.
  filling_ = true;
  HidePlayersInLineupCheck->setEnabled(inGame);
  HideUnavailablePlayersCheck->setEnabled(inGame);
  // The two filters apply to a running game. They are cleared before the choices are read below,
  // so a tick left from an earlier game has no effect.
  if (!inGame) {
    HidePlayersInLineupCheck->setChecked(false);
    HideUnavailablePlayersCheck->setChecked(false);
  }
  // The lists hold the choices; the analysis draws by them.
  m.Choices.DisplayType = std::max(AnalysisDisplayTypeList->currentIndex(), 0);
  // A list without a selection reports -1, which is raised to the first entry because the choices
  // are used as list positions.
  m.Choices.PitcherType = std::max(PitcherTypeList->currentIndex(), 0);
  m.Choices.MinPa = std::max(MinPaList->currentIndex(), 0);
  m.Choices.MinG = std::max(MinGList->currentIndex(), 0);
  m.Choices.MinGS = std::max(MinGSList->currentIndex(), 0);
  m.Choices.MinIp = std::max(MinIpList->currentIndex(), 0);
  m.Choices.HidePlayersInLineup = HidePlayersInLineupCheck->isChecked();
  m.Choices.HideUnavailablePlayers = HideUnavailablePlayersCheck->isChecked();
  // Has to follow the choices above, which it works from, and precede the team entries, which are
  // read from the activated state.
  ActivateMatchup(m, inGame);
  const std::vector<std::string> teams = inGame ? std::vector<std::string>{} : MatchupTeamEntries(m);
  for (int i = 0; i < 2; ++i) {
    QComboBox* list = TeamList[static_cast<std::size_t>(i)];
    list->setEnabled(!inGame);
    // During a game the teams are fixed: each list holds just its side's city and is disabled. The
    // number is checked before the team is looked up, and a side without a team gets an empty
    // entry.
    if (inGame) {
      const int team = store::Sides().SideTeam[i + 1];
      const std::string city = store::IsTeamNumber(team) ? std::string(store::Teams(team).City.Raw()) : "";
      Fill(list, {city}, 0);
    } else {
      // Outside a game no team is preselected; the user's choice triggers the load.
      Fill(list, teams, -1);
    }
  }
  filling_ = false;
  ShowAnalysis();
}

// Copies the analysis to the widgets and changes nothing in it, so it can be called after any
// change. The opponent lists are refilled through Fill, so showing a choice is not taken for
// making one.
void BBBatterVsPitcherAnalysis::ShowAnalysis() {
  const MatchupAnalysis& m = Matchup();
  AtLabel->setText(platform::ToQString(m.AtLabel));
  for (int i = 0; i < 2; ++i) {
    const auto k = static_cast<std::size_t>(i);
    const MatchupFrame& f = m.Frames[k];
    TeamFrame[k]->setTitle(platform::ToQString(f.Caption));
    Fill(OpponentPitcherList[k], f.OpponentPitcherEntries, f.OpponentPitcherChoice);
    // Qt shows the placeholder while no entry is selected, so this text appears when
    // OpponentPitcherChoice is -1.
    OpponentPitcherList[k]->setPlaceholderText(platform::ToQString(f.OpponentPitcherText));
    Fill(OpponentBatterList[k], f.OpponentBatterEntries, f.OpponentBatterChoice);
    for (GridTableView* grid : {BatterGrid[k], PitcherGrid[k]}) {
      grid->Show(1);
      Colour(grid, f);
      grid->setVisible(f.GridsVisible);
    }
  }
  // Comes last because showing or hiding the grids can change the width their columns have to
  // fill.
  LayGrids();
}

// The columns scale with the grid's width, so they fill it.
void BBBatterVsPitcherAnalysis::LayGrids() {
  for (std::size_t k = 0; k < 2; ++k) {
    const auto twips = [](const GridTableView* grid) {
      // Two pixels are held back so the columns end just inside the viewport. The cast makes the
      // divisions below fractional; a grid at one and a half times its design width gets a scale
      // of 1.5.
      return (grid->viewport()->width() - 2) * static_cast<double>(platform::kTwipsPerPixel);
    };
    BatterGrid[k]->Lay(twips(BatterGrid[k]) / kBatterGridDesignWidth);
    PitcherGrid[k]->Lay(twips(PitcherGrid[k]) / kPitcherGridDesignWidth);
  }
}

// A press on a heading sorts that grid's players: the left button
// ascending, the right descending; the lists keep their order.
bool BBBatterVsPitcherAnalysis::eventFilter(QObject* watched, QEvent* event) {
  // A grid given its new width lays its columns out to fill it.
  if (event->type() == QEvent::Resize) {
    LayGrids();
    // The resize is passed on after the layout, since the view still has its own handling to do.
    return QDialog::eventFilter(watched, event);
  }
  if (event->type() != QEvent::MouseButtonPress) return QDialog::eventFilter(watched, event);
  const auto* press = static_cast<QMouseEvent*>(event);
  for (std::size_t k = 0; k < 2; ++k) {
    for (const bool batters : {true, false}) {
      GridTableView* grid = batters ? BatterGrid[k] : PitcherGrid[k];
      // Presses in the body of a grid match neither header and go on to the view, which needs them
      // to recognise the double click that opens a card.
      if (watched != grid->horizontalHeader()->viewport()) continue;
      const int column = grid->horizontalHeader()->logicalIndexAt(press->position().toPoint());
      MatchupFrame& f = Matchup().Frames[k];
      store::GridTable& table = batters ? f.BatterGrid : f.PitcherGrid;
      // A press beside the last heading gives column -1. Returning true here and below keeps the
      // press from the header, so its own mouse handling does not start.
      if (column < 0 || column >= table.Cols()) return true;
      if (press->button() == Qt::LeftButton) {
        table.SortAscending(column);
      } else if (press->button() == Qt::RightButton) {
        table.SortDescending(column);
      } else {
        return true;
      }
      // The table has changed under the view, so it is shown again and its columns are laid out
      // anew. A card opened afterwards is still the right player's, as OpenCard reads the slot
      // from the row itself.
      grid->Show(1);
      LayGrids();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void BBBatterVsPitcherAnalysis::OpenCard(int frame, bool batters, int row) {
  const MatchupAnalysis& m = Matchup();
  const MatchupFrame& f = m.Frames[static_cast<std::size_t>(frame)];
  const store::GridTable& table = batters ? f.BatterGrid : f.PitcherGrid;
  // The view does not count the table's fixed rows: with one fixed row, view row 0 is table row 1.
  const int gridRow = row + table.FixedRows();
  if (gridRow < table.FixedRows() || gridRow >= table.Rows()) return;
  // Column 0 carries the roster slot. An empty cell becomes 0 and is turned away below; other text
  // has to be a number, since stoi throws if it is not.
  const int slot = table.Cell(gridRow, 0).empty() ? 0 : std::stoi(table.Cell(gridRow, 0));
  if (slot < 1 || slot > store::kRosterSlots) return;
  // A frame's position does not give its side directly, so the analysis is asked for it.
  const int side = SideOfFrame(m, frame);
  store::Cursors& c = store::Cursor();
  // The player window finds its player through the shared cursor. The whole cursor is copied first
  // and put back at the end, so looking at a card does not change the team or side the analysis
  // works with.
  const store::Cursors kept = c;
  c.CurrentSide = side;
  c.CurrentTeam = store::Sides().SideTeam[side];
  c.PlayerSlot = slot;
  gamescreen::PlayerWindowRequest& request = gamescreen::Substitutions().PlayerWindow;
  // Reset before use so nothing from an earlier request carries over, and again after the call so
  // later openings do not inherit this one. That needs ShowBBPLAYER to be finished with the
  // request when it returns.
  request = gamescreen::PlayerWindowRequest{};
  request.SelectedPlayerSlot = slot;
  request.ViewPlayerKind = batters ? 'B' : 'P';
  teams::ShowBBPLAYER();
  request = gamescreen::PlayerWindowRequest{};
  c = kept;
}

void BBBatterVsPitcherAnalysis::ExitCommandClick() {
  MatchupAnalysis& m = Matchup();
  // Loading teams has moved the cursor, so the side and team noted by OpenMatchupAnalysis are put
  // back for the screen that opened the window.
  store::Cursor().CurrentSide = m.OpenerSide;
  store::Cursor().CurrentTeam = m.OpenerTeam;
  m.AtLabel.clear();
  for (MatchupFrame& f : m.Frames) f.GridsVisible = false;
  store::SetupRecord& setup = store::Setup();
  // Stored as list positions in 8 bits, with no selection kept as 0. The constructor checks them
  // against the list lengths when it reads them back.
  setup.MatchupMinPaChoice = static_cast<std::uint8_t>(std::max(MinPaList->currentIndex(), 0));
  setup.MatchupMinGChoice = static_cast<std::uint8_t>(std::max(MinGList->currentIndex(), 0));
  setup.MatchupMinGSChoice = static_cast<std::uint8_t>(std::max(MinGSList->currentIndex(), 0));
  setup.MatchupMinIpChoice = static_cast<std::uint8_t>(std::max(MinIpList->currentIndex(), 0));
  store::SaveSetupFile();
  // Draws the cleared label and hidden grids before the window goes, so old results are not seen
  // when it is shown again.
  ShowAnalysis();
  hide();
}

void OpenMatchupAnalysis(bool forgetOpponents) {
  // The window is made once and reused. A QPointer turns null when its object is destroyed, for
  // example together with its parent, and the next call then makes a new one.
  static QPointer<BBBatterVsPitcherAnalysis> loaded;
  MatchupAnalysis& m = Matchup();
  // Must be noted before the window runs, because choosing a team in it moves the cursor.
  m.OpenerSide = store::Cursor().CurrentSide;
  m.OpenerTeam = store::Cursor().CurrentTeam;
  // Done before the window is shown, as showing it activates the analysis and draws the opponents
  // then held.
  if (forgetOpponents) ForgetOpposingPlayers(m);
  if (loaded == nullptr) loaded = new BBBatterVsPitcherAnalysis(QApplication::activeWindow());
  platform::RunModal(loaded);
}

}  // namespace zephra::reports
