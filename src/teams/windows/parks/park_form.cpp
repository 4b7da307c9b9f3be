/*
 * Builds the two frames of park controls and fills them from a park record. BuildParkForm creates
 * the widgets and returns a plain struct of pointers to them; the two Show functions take that
 * struct and write into it, so building must come first. Nothing here reads the controls back or
 * connects a signal: placing the frames in a layout, reacting to the year list and storing edits
 * are left to the caller.
 */
#include "teams/windows/parks/park_form.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include <span>
#include <string>

#include "platform/qt/controls/qt_control_array.h"
#include "platform/qt/qt_text.h"
#include "store/records/league/park_record.h"
#include "teams/parks/park_edits.h"

namespace zephra::teams {

namespace {

// Read-only boxes still let their text be selected and copied, which a disabled box would not. The
// width is an upper limit in pixels.
QLineEdit* Box(QWidget* parent, const QString& name, bool readOnly, int width = 56) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(name);
  box->setReadOnly(readOnly);
  box->setMaximumWidth(width);
  return box;
}

// The entries keep the order of the array, so an entry's index equals its array index.
// ShowParkBiography selects by that index, so reordering a text array changes what is shown for a
// stored value.
template <std::size_t N>
QComboBox* List(QWidget* parent, const char* name, const std::array<const char*, N>& texts) {
  auto* list = new QComboBox(parent);
  list->setObjectName(name);
  for (const char* text : texts) list->addItem(text);
  return list;
}

QString Number(int value) { return QString::number(value); }

// A wall of 0 gives "na" with the flag and "0" without it; 330 gives "330" either way.
QString Wall(int value, bool naForZero) { return value == 0 && naForZero ? QString("na") : Number(value); }

}  // namespace

// The frames belong to `parent` and the controls to their frames, so the pointers in the returned
// struct own nothing and are good only while those widgets live. Copying the struct copies the
// pointers, not the controls.
ParkForm BuildParkForm(QWidget* parent, bool info) {
  ParkForm f;
  f.Biography = new QGroupBox("Biographical Data", parent);
  auto* bio = new QGridLayout(f.Biography);
  f.Name = Box(f.Biography, "NAMEText", info, 400);
  f.City = Box(f.Biography, "CITYText", info, 400);
  f.FirstYear = Box(f.Biography, "FIRSTYEARText", info);
  f.LastYear = Box(f.Biography, "LASTYEARText", info);
  f.Capacity = Box(f.Biography, "CapacityText", info, 80);
  bio->addWidget(new QLabel("Name", f.Biography), 0, 0);
  bio->addWidget(f.Name, 0, 1, 1, 5);
  bio->addWidget(new QLabel("City", f.Biography), 1, 0);
  bio->addWidget(f.City, 1, 1, 1, 5);
  auto* years = new QHBoxLayout;
  if (info) years->addWidget(new QLabel("First Year", f.Biography));
  years->addWidget(f.FirstYear);
  years->addWidget(new QLabel(info ? "Last" : "-", f.Biography));
  years->addWidget(f.LastYear);
  years->addStretch();
  bio->addWidget(new QLabel("Years", f.Biography), 2, 0);
  bio->addLayout(years, 2, 1, 1, 5);
  bio->addWidget(new QLabel("Capacity", f.Biography), 3, 0);
  bio->addWidget(f.Capacity, 3, 1);

  auto* fence = new QGroupBox("Outfield Fence", f.Biography);
  auto* walls = new QGridLayout(fence);
  walls->addWidget(new QLabel("Distance", fence), 1, 0);
  walls->addWidget(new QLabel("Height", fence), 2, 0);
  constexpr const char* kWalls[] = {"LF", "LCF", "CF", "RCF", "RF"};
  // The arrays count from 1 and slot 0 stays null, while kWalls counts from 0: i = 1 takes
  // kWalls[0], "LF". The same i is the grid column, as column 0 holds the row captions.
  for (int i = 1; i <= 5; ++i) {
    walls->addWidget(new QLabel(kWalls[i - 1], fence), 0, i, Qt::AlignHCenter);
    f.Distance[i] = Box(fence, platform::ControlName("DISTANCEText", i), info, 44);
    f.Height[i] = Box(fence, platform::ControlName("HEIGHTText", i), info, 44);
    walls->addWidget(f.Distance[i], 1, i);
    walls->addWidget(f.Height[i], 2, i);
  }
  bio->addWidget(fence, 4, 0, 1, 6);

  f.Foul = List(f.Biography, "FOULlist", kFoulTexts);
  f.Surface = List(f.Biography, "SURFACElist", kSurfaceTexts);
  f.Precipitation = List(f.Biography, "PRECIPlist", kPrecipitationTexts);
  f.Wind = List(f.Biography, "WINDlist", kWindTexts);
  f.Roof = List(f.Biography, "RoofList", kRoofTexts);
  const std::pair<const char*, QComboBox*> lists[] = {{"Foul Territory", f.Foul},
                                                      {info ? "Playing Surface" : "Surface", f.Surface},
                                                      {"Precipitation", f.Precipitation},
                                                      {"Wind", f.Wind},
                                                      {"Roof", f.Roof}};
  // Rows 0 to 4 are taken, the last by the fence. The five lists use rows 5 to 9, which leaves
  // `row` at 10 for the temperatures and 11 for the stretch.
  int row = 5;
  for (const auto& [caption, list] : lists) {
    // A combo box has no read-only state as a line edit has, so the information window disables it
    // instead.
    list->setEnabled(!info);
    bio->addWidget(new QLabel(caption, f.Biography), row, 0, 1, 2);
    bio->addWidget(list, row++, 2, 1, 4);
  }

  auto* temperatures = new QGroupBox("Average Temperature", f.Biography);
  auto* months = new QGridLayout(temperatures);
  constexpr const char* kMonths[] = {"March", "April", "May", "June", "July", "Aug", "Sept", "Oct"};
  for (int m = 3; m <= 10; ++m) {
    const int column = (m - 3) % 4;
    const int line = (m - 3) / 4 * 2;
    months->addWidget(new QLabel(kMonths[m - 3], temperatures), line, column, Qt::AlignHCenter);
    f.Temperature[m] = Box(temperatures, platform::ControlName("AVETEMPtext", m), info, 44);
    months->addWidget(f.Temperature[m], line + 1, column);
  }
  bio->addWidget(temperatures, row, 0, 1, 6);
  // The empty row under the temperatures takes the spare height, so the rows above stay together.
  bio->setRowStretch(row + 1, 1);

  f.StatFrame = new QGroupBox(" Statistical Impact", parent);
  f.StatFrame->setObjectName("STATFRAME");
  auto* stats = new QGridLayout(f.StatFrame);
  f.YearList = new QListWidget(f.StatFrame);
  f.YearList->setObjectName("YEARLIST");
  f.YearList->setMaximumWidth(80);
  // One entry for each season in order, so a row plus kFirstFactorSeason is its season.
  for (int season = store::kFirstFactorSeason; season <= store::kLastFactorSeason; ++season) {
    f.YearList->addItem(Number(season));
  }
  stats->addWidget(new QLabel("Year", f.StatFrame), 0, 0);
  stats->addWidget(f.YearList, 1, 0, 4, 1);
  constexpr const char* kHeadings[] = {"Hits", "2B", "3B", "HR"};
  // Columns 0 and 1 hold the year list and the batter's hand, so the headings start at column 2
  // and must match the boxes placed below.
  for (int c = 0; c < 4; ++c) stats->addWidget(new QLabel(kHeadings[c], f.StatFrame), 0, c + 2, Qt::AlignHCenter);
  // Slot 1 is the left-handed batter and slot 2 the right-handed; slot 0 stays null. `hand` is
  // also the grid row, under the headings in row 0.
  for (int hand = 1; hand <= 2; ++hand) {
    stats->addWidget(new QLabel(hand == 1 ? "LHB" : "RHB", f.StatFrame), hand, 1);
    f.Hits[hand] = Box(f.StatFrame, platform::ControlName("HText", hand), info, 48);
    f.Doubles[hand] = Box(f.StatFrame, platform::ControlName("DText", hand), info, 48);
    f.Triples[hand] = Box(f.StatFrame, platform::ControlName("TText", hand), info, 48);
    f.HomeRuns[hand] = Box(f.StatFrame, platform::ControlName("HRText", hand), info, 48);
    stats->addWidget(f.Hits[hand], hand, 2);
    stats->addWidget(f.Doubles[hand], hand, 3);
    stats->addWidget(f.Triples[hand], hand, 4);
    stats->addWidget(f.HomeRuns[hand], hand, 5);
  }
  f.Errors = Box(f.StatFrame, "EText", info, 48);
  stats->addWidget(new QLabel("Infield Errors", f.StatFrame), 3, 1, 1, 2);
  stats->addWidget(f.Errors, 3, 3);
  // Row 4 holds nothing but the end of the year list, so it can grow with the window without
  // pulling the factor rows apart.
  stats->setRowStretch(4, 1);
  return f;
}

// Overwrites each control of the biography frame. Setting texts and entries emits the usual change
// signals, so a caller that stores edits from those signals has to ignore them during this call.
void ShowParkBiography(const ParkForm& f, store::ParkRecord& park, bool naForZero) {
  for (int m = 3; m <= 10; ++m) f.Temperature[m]->setText(Number(park.MonthTemperatures[m]));
  for (int i = 1; i <= 5; ++i) {
    f.Distance[i]->setText(Wall(park.WallDistances[i], naForZero));
    f.Height[i]->setText(Wall(park.WallHeights[i], naForZero));
  }
  // The record's values are not used as indexes directly; ShownListEntries turns them into entries
  // of the lists filled in BuildParkForm.
  const ParkListEntries entries = ShownListEntries(park);
  f.Roof->setCurrentIndex(entries.Roof);
  f.Surface->setCurrentIndex(entries.Surface);
  f.Foul->setCurrentIndex(entries.Foul);
  f.Wind->setCurrentIndex(entries.Wind);
  f.Precipitation->setCurrentIndex(entries.Precipitation);
  f.Name->setText(platform::ToQString(park.ParkName.Str()));
  f.City->setText(platform::ToQString(park.ParkCity.Str()));
  f.FirstYear->setText(Number(park.FirstYear));
  f.LastYear->setText(Number(park.LastYear));
  f.Capacity->setText(Number(park.Capacity));
}

void ShowParkFactors(const ParkForm& f, store::ParkRecord& park, int season) {
  f.StatFrame->setTitle(platform::ToQString(park.ParkName.Str() + " Statistical Impact"));
  // The caption is already set at this point, so a season out of range changes the title and
  // leaves the boxes as they were. The check also keeps such a season from being used as an index;
  // a year list with no row selected (-1) would give one.
  if (season < store::kFirstFactorSeason || season > store::kLastFactorSeason) return;
  for (int hand = 1; hand <= 2; ++hand) {
    // Stored factors are centred on 100, and the box shows the difference: 100 shows 0, 112 shows
    // 12, 93 shows -7. Code that stores an edited box has to add the 100 again.
    f.Hits[hand]->setText(Number(park.HitFactors(season, hand) - 100));
    f.Doubles[hand]->setText(Number(park.DoubleFactors(season, hand) - 100));
    f.Triples[hand]->setText(Number(park.TripleFactors(season, hand) - 100));
    f.HomeRuns[hand]->setText(Number(park.HomeRunFactors(season, hand) - 100));
  }
  f.Errors->setText(Number(park.InfieldErrorFactors[season] - 100));
}

}  // namespace zephra::teams
