#pragma once

#include <QDialog>

#include "reports/database/what_if/what_if_filters.h"
#include "store/basics/grid_table.h"

class QCheckBox;
class QComboBox;
class QPushButton;

namespace zephra::reports {

class GridTableView;

// `BBWHATIF`: the league's players with their real season line beside the
// same line moved into another home park and, ticked, another league and
// season; sortable by heading and printable.
class BBWHATIF : public QDialog {
 public:
  explicit BBWHATIF(QWidget* parent = nullptr);

  // `DisplayData`: the grid filled under the lists' choices.
  void DisplayData();

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void FormActivate();
  void Lay();

  QCheckBox* YearCheck = nullptr;
  QComboBox* LeagueList = nullptr;
  QComboBox* YearList = nullptr;
  QComboBox* ParkList = nullptr;
  QComboBox* TEAMlist = nullptr;
  QComboBox* BATTERPITCHERlist = nullptr;
  QComboBox* PositionList = nullptr;
  QComboBox* BatsList = nullptr;
  QComboBox* ThrowsList = nullptr;
  QComboBox* BatMinList = nullptr;
  QComboBox* PitchMinList = nullptr;
  QComboBox* FieldingMinList = nullptr;
  QComboBox* ReportList = nullptr;
  QComboBox* PrintMaxList = nullptr;
  QPushButton* PRINTCommand = nullptr;
  QPushButton* Command1 = nullptr;
  QPushButton* EXITCommand = nullptr;
  store::GridTable grid_;
  GridTableView* DATAgrid = nullptr;
  WhatIfFilters filters_;
};

// The Players menu's "What If": the league's player file read, the window shown.
void OpenBBWHATIF();

}  // namespace zephra::reports
