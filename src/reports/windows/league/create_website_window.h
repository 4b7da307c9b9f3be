#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;

// `BBCREATEWEBSITE`: the pages of the league's web site to write and the
// build. Its handlers call the site's core (reports/website).
namespace zephra::reports {

class BBCREATEWEBSITE : public QDialog {
 public:
  explicit BBCREATEWEBSITE(QWidget* parent = nullptr);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void BuildControls();
  void Build();

  QCheckBox* records_;
  QCheckBox* battingLeaders_;
  QCheckBox* pitchingLeaders_;
  QCheckBox* teamCharts_;
  QCheckBox* injuries_;
  QCheckBox* allStars_;
  QCheckBox* teamPages_;
  QCheckBox* sked_;
  QComboBox* gameList_;
};

}  // namespace zephra::reports
