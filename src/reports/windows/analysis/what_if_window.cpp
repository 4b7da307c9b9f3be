/*
 * Runs a dialog that recasts players' season lines for a chosen park, league and year and shows
 * them in a sortable grid. The constructor builds the controls once, each showing refills most
 * lists through FormActivate, and DisplayData turns the lists' choices into a WhatIfChoice and
 * filters_ for DisplayWhatIf. The grid's data lives in grid_ and DATAgrid is a view made over it,
 * so filling or sorting grid_ is followed by Show and then Lay. The team filter goes its own way:
 * it is passed on as soon as TEAMlist changes, while the other filters wait for Refresh.
 */
#include "reports/windows/analysis/what_if_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/qt/qt_modal.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/qt_window_background.h"
#include "platform/twips.h"
#include "reports/database/database_view_state.h"
#include "reports/database/what_if/what_if_rows.h"
#include "reports/windows/grid_table_view.h"
#include "store/eras_parks/park_loader.h"
#include "store/eras_parks/park_tables.h"
#include "store/setup/background_picture.h"
#include "store/league/league_players.h"
#include "store/setup/edition.h"

namespace zephra::reports {

namespace {

template <class W>
W* Named(W* control, const char* name) {
  control->setObjectName(name);
  return control;
}

// Signals are blocked because clearing, adding and choosing would each set off
// currentIndexChanged, and TEAMlist's handler would then run on a half-filled list. A caller that
// needs the handler's effect has to bring it about itself, as FormActivate does for the teams.
void Fill(QComboBox* list, const std::vector<std::string>& entries, int chosen) {
  list->blockSignals(true);
  list->clear();
  for (const std::string& entry : entries) list->addItem(platform::ToQString(entry));
  list->setCurrentIndex(chosen);
  list->blockSignals(false);
}

// A list with its label above it, in a row of the frame's grid.
QComboBox* Labelled(QGridLayout* grid, QWidget* parent, const char* name, const char* label, int row, int col) {
  auto* list = Named(new QComboBox(parent), name);
  grid->addWidget(new QLabel(label, parent), row, col);
  // Each call uses two grid rows, so a second line of lists in the same frame has to start at row
  // + 2, as the filter frame does with row 2.
  grid->addWidget(list, row + 1, col);
  return list;
}

// The grid's design width in twips: its columns side by side.
int DesignWidth(const store::GridTable& grid) {
  int twips = 0;
  for (int col = 0; col < grid.Cols(); ++col) twips += grid.ColWidth(col);
  return twips;
}

}  // namespace

// grid_ gets its batting layout here, before the body hands it to the view. DATAgrid keeps working
// on that same member, so later reports are written into grid_ and not into a new table.
BBWHATIF::BBWHATIF(QWidget* parent) : QDialog(parent), grid_(WhatIfGrid(WhatIfReport::Batting)) {
  setObjectName("BBWHATIF");
  setWindowTitle("Zephra Baseball What If Reports");
  platform::SetBackgroundPicture(this, store::BackgroundPicture());
  auto* root = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;

  auto* whatIf = Named(new QGroupBox("What If?", this), "WhatIfFrame");
  auto* whatIfGrid = new QGridLayout(whatIf);
  YearCheck = Named(new QCheckBox("Use Below Year/League", whatIf), "YearCheck");
  whatIfGrid->addWidget(YearCheck, 0, 0, 1, 3);
  LeagueList = Labelled(whatIfGrid, whatIf, "LeagueList", "League", 1, 0);
  YearList = Labelled(whatIfGrid, whatIf, "YearList", "Year", 1, 1);
  ParkList = Labelled(whatIfGrid, whatIf, "ParkList", "Home Park", 1, 2);
  ParkList->setMinimumContentsLength(22);
  top->addWidget(whatIf);

  auto* filter = Named(new QGroupBox("Filter", this), "FilterFrame");
  auto* filterGrid = new QGridLayout(filter);
  TEAMlist = Labelled(filterGrid, filter, "TEAMlist", "Teams", 0, 0);
  BATTERPITCHERlist = Labelled(filterGrid, filter, "BATTERPITCHERlist", "View", 0, 1);
  PositionList = Labelled(filterGrid, filter, "PositionList", "Positions", 0, 2);
  BatsList = Labelled(filterGrid, filter, "BatsList", "Bats", 0, 3);
  ThrowsList = Labelled(filterGrid, filter, "ThrowsList", "Throws", 2, 0);
  BatMinList = Labelled(filterGrid, filter, "BatMinList", "Batting Min", 2, 1);
  PitchMinList = Labelled(filterGrid, filter, "PitchMinList", "Pitching Min", 2, 2);
  FieldingMinList = Labelled(filterGrid, filter, "FieldingMinList", "Fielding Min", 2, 3);
  top->addWidget(filter, 1);

  auto* side = new QVBoxLayout;
  side->addWidget(new QLabel("Report", this));
  ReportList = Named(new QComboBox(this), "ReportList");
  side->addWidget(ReportList);
  auto* print = Named(new QGroupBox("Print/Disk", this), "PrintFrame");
  auto* printGrid = new QGridLayout(print);
  printGrid->addWidget(new QLabel("Print Max", print), 0, 0);
  PrintMaxList = Named(new QComboBox(print), "PrintMaxList");
  printGrid->addWidget(PrintMaxList, 1, 0);
  PRINTCommand = Named(new QPushButton("&View", print), "PRINTCommand");
  printGrid->addWidget(PRINTCommand, 1, 1);
  side->addWidget(print);
  auto* buttons = new QHBoxLayout;
  Command1 = Named(new QPushButton("&Refresh", this), "Command1");
  EXITCommand = Named(new QPushButton("E&xit", this), "EXITCommand");
  buttons->addWidget(Command1);
  buttons->addWidget(EXITCommand);
  side->addLayout(buttons);
  top->addLayout(side);
  root->addLayout(top);

  DATAgrid = new GridTableView(grid_, "DATAgrid", this);
  // The row numbers are fixed cells, white on black like the titles.
  DATAgrid->Model()->PaintFixedColumn(Qt::black, Qt::white);
  DATAgrid->horizontalHeader()->setSectionsClickable(true);
  root->addWidget(DATAgrid, 1);

  // Loading, once: the year, league and report choices outlive each showing.
  std::vector<std::string> years;
  for (int year = kWhatIfFirstSeason; year <= kWhatIfLastSeason; ++year) years.push_back(std::to_string(year));
  // Rows run upward from the first season, so a season's row is the season less
  // kWhatIfFirstSeason. The row chosen is the season before the edition year: with a first season
  // of 1900 and an edition of 2000, row 99, which reads 1999.
  Fill(YearList, years, store::EditionYear - 1 - kWhatIfFirstSeason);
  Fill(LeagueList, {"N", "A"}, 0);
  Fill(ReportList, {"Batting", "Pitching"}, 0);

  // Only the team choice is passed on here; the rows in the grid stay as they are until Refresh
  // runs DisplayData.
  connect(TEAMlist, &QComboBox::currentIndexChanged, this, [this](int index) {
    filters_.TeamList = index;
    SelectWhatIfTeams(filters_);
  });
  connect(Command1, &QPushButton::clicked, this, [this] { DisplayData(); });
  connect(EXITCommand, &QPushButton::clicked, this, &QWidget::hide);
  connect(PRINTCommand, &QPushButton::clicked, this, [this] {
    // Row 0 ("All") and an empty choice (-1) both become 0. The other rows are read from their
    // text, so row 3 gives 50.
    const int index = PrintMaxList->currentIndex();
    ViewWhatIfReport(grid_, index <= 0 ? 0 : PrintMaxList->currentText().toInt());
  });
  connect(DATAgrid->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
    // The sort column and direction sit in the view state shared with the database window, not in
    // this dialog, so they outlast a showing.
    DatabaseView& shared = DatabaseWindowView();
    SortWhatIf(grid_, column, shared.GridSortColumn, shared.GridSortDirection);
    DATAgrid->Show(1);
    Lay();
  });
  resize(1180, 720);
}

void BBWHATIF::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FormActivate();
}

void BBWHATIF::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  Lay();
}

// The columns keep their proportions and fill the grid's width.
void BBWHATIF::Lay() {
  // The viewport is measured in pixels and the columns in twips, so the width is converted before
  // the two are divided. At 15 twips a pixel, a viewport of 1002 pixels gives 15000 twips, and
  // columns designed for 12000 are stretched by 1.25. Two pixels are held back from the width.
  const double width = (DATAgrid->viewport()->width() - 2) * static_cast<double>(platform::kTwipsPerPixel);
  DATAgrid->Lay(width / DesignWidth(grid_));
}

// Runs at each showing and puts the park, the filters and the print maximum back to their opening
// choices. The year, league, report and tick box are left alone. The parks are loaded first
// because the pick order and names are read right after.
void BBWHATIF::FormActivate() {
  store::LoadParks();
  std::vector<std::string> parks;
  // Listed by name in the pick order (whose keys put park 1 first).
  for (int i = 1; i <= store::kParkCount; ++i) {
    parks.push_back(store::Parks(store::Ballparks().ParkPickNumbers[i]).ParkName.Str());
  }
  Fill(ParkList, parks, 0);
  Fill(TEAMlist, WhatIfTeamEntries(), 0);
  // Fill keeps TEAMlist silent, so the handler's two steps are done here by hand; otherwise the
  // list would read its first entry while filters_ still held the team of the last showing.
  filters_.TeamList = 0;
  SelectWhatIfTeams(filters_);
  // The batting minimum opens on its tenth entry, unlike the other minimums, so
  // WhatIfBatMinEntries has to supply at least ten.
  Fill(BatMinList, WhatIfBatMinEntries(), 9);
  Fill(PitchMinList, WhatIfPitchMinEntries(), 0);
  Fill(FieldingMinList, WhatIfFieldingMinEntries(), 0);
  Fill(PositionList, WhatIfPositionEntries(), 0);
  Fill(BATTERPITCHERlist, {"Batters", "Pitchers", "All"}, 0);
  Fill(BatsList, {"All", "Left", "Right", "Switch"}, 0);
  Fill(ThrowsList, {"All", "Left", "Right"}, 0);
  Fill(PrintMaxList, {"All", "10", "20", "50", "100", "200", "300", "400", "500"}, 0);
  DATAgrid->Show(1);
  Lay();
}

void BBWHATIF::DisplayData() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  WhatIfChoice choice;
  choice.Report = ReportList->currentIndex() == 1 ? WhatIfReport::Pitching : WhatIfReport::Batting;
  // List rows count from 0 and the pick order from 1, so row 4 is ParkPickNumbers[5]. With nothing
  // chosen the index is -1, which is raised to 0 and gives the first park in the order.
  choice.Park = store::Ballparks().ParkPickNumbers[std::max(ParkList->currentIndex(), 0) + 1];
  choice.UseYearLeague = YearCheck->isChecked();
  // Season and league are filled in whether or not the box is ticked; UseYearLeague travels with
  // them to tell the two cases apart.
  choice.Season = YearList->currentText().toInt();
  choice.League = LeagueList->currentIndex() == 1 ? 2 : 1;
  // TeamList is missing from these assignments because TEAMlist's handler and FormActivate already
  // keep it current.
  filters_.View = BATTERPITCHERlist->currentIndex();
  filters_.Position = PositionList->currentIndex();
  filters_.Bats = BatsList->currentIndex();
  filters_.Throws = ThrowsList->currentIndex();
  filters_.BatMin = BatMinList->currentIndex();
  filters_.PitchMin = PitchMinList->currentIndex();
  filters_.FieldingMin = FieldingMinList->currentIndex();
  DisplayWhatIf(grid_, choice, filters_);
  DATAgrid->Show(1);
  Lay();
  QApplication::restoreOverrideCursor();
}

// The player file is read at every opening, the window built only at the first. The QPointer turns
// null if the window is destroyed along with its parent, and the next call then builds a new one.
void OpenBBWHATIF() {
  // Exit hides the window; it stays loaded with its grid.
  static QPointer<BBWHATIF> loaded;
  store::ReadLeaguePlayers();
  if (loaded == nullptr) loaded = new BBWHATIF(QApplication::activeWindow());
  platform::RunModal(loaded);
}

}  // namespace zephra::reports
