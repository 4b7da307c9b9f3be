#pragma once

#include <QAbstractTableModel>
#include <QDialog>

#include "season/schedule_builder/schedule_analysis.h"
#include "season/schedule_builder/scheduling_teams.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTableView;

namespace zephra::season {

// The 241 x 246 grid of the analysis: row t team t, columns 1..4 its counts,
// column o + 4 opponent o.
class ScheduleAnalysisModel : public QAbstractTableModel {
 public:
  void Reset(const ScheduleAnalysis* analysis, const SchedulingTeams* teams, bool roadHome);
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  // Row 0 and column 0 are the grid's fixed cells, shown as its headers.
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  QVariant Text(int row, int column) const;
  const ScheduleAnalysis* analysis_ = nullptr;
  const SchedulingTeams* teams_ = nullptr;
  bool roadHome_ = false;
};

// `BBSchedulerApproval`, "Schedule Analysis": a built season's games per
// team and per opponent; "Approve" sets `ScheduleApproved` to 1.
class BBSchedulerApproval : public QDialog {
 public:
  explicit BBSchedulerApproval(QWidget* parent = nullptr);

  // The season to show; read on every showing.
  void SetSeason(const SchedulerState* state, const SchedulingTeams* teams, int seasonLength);
  void DISPLAYgrid();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  const SchedulerState* state_ = nullptr;
  const SchedulingTeams* teams_ = nullptr;
  int seasonLength_ = 0;
  ScheduleAnalysis analysis_;
  ScheduleAnalysisModel model_;
  QComboBox* RoadHomeList = nullptr;
  QTableView* Grid = nullptr;
  QLabel* ScheduleNoteLabel = nullptr;
  QLabel* GameCtLabel = nullptr;
  QPushButton* SaveCommand = nullptr;
  QPushButton* CancelCommand = nullptr;
};

}  // namespace zephra::season
