#pragma once

#include <QFont>
#include <QPlainTextEdit>
#include <QStringList>

// A club's summary beside its list in the team choice: lines laid out in
// columns, each shown whole. The fixed-pitch font takes a smaller size
// where the box is too narrow for the widest line, and the box keeps the
// height the most lines it is given need.
namespace zephra::gamescreen {

class TeamPreview : public QPlainTextEdit {
 public:
  TeamPreview(int mostLines, QWidget* parent);

  void SetLines(const QStringList& lines);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Fit();
  int mostLines_;
  QStringList lines_;
  QFont fullFont_;
};

}  // namespace zephra::gamescreen
