#pragma once

#include <QDialog>
#include <array>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "platform/qt/qt_scaled_canvas.h"
#include "teams/stat_editor/stat_editor.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace zephra::teams {

// `BbPlayerStatEditor` ("Player Stat Editor"): one roster player's
// statistics of the real or replay set in boxes, on a scaled canvas. Built
// once and hidden by Save and Cancel, so the attribute choices and the
// adjustment percentage keep their last values; changes go to the side
// tables only, for the caller's `SaveTeam`.
class BbPlayerStatEditor : public QDialog {
 public:
  static BbPlayerStatEditor& Instance();
  static BbPlayerStatEditor* Existing();
  ~BbPlayerStatEditor() override;

  void DisplayPlayer();
  void UpdateAverageLabels();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  BbPlayerStatEditor();
  QWidget* Place(QWidget* control, const std::string& name, int left, int top, int width, int height);
  QLabel* Label(QWidget* parent, const std::string& name, const QString& caption, int left, int top, int width);
  QLineEdit* Box(QWidget* parent, const std::string& name, int left, int top, int width);
  QComboBox* List(QWidget* parent, const std::string& name, const QStringList& rows, int left, int top, int width);
  QGroupBox* Frame(QWidget* parent, const std::string& name, const QString& caption, int left, int top, int width,
                   int height);
  void BuildBatting();
  void BuildPitching();
  void BuildFielding();
  void BuildAttributes();
  void BuildAdjustment();
  void Activate();
  void Typed(const std::string& control, const QString& text);
  void WriteBoxes();
  void WriteChoices();
  void ReadChoices();
  void Save();
  void Cancel();
  template <class Run>
  void Generate(Run run);

  StatEditor editor_;
  std::map<std::string, QLineEdit*> boxes_;
  std::deque<std::string> names_;
  std::vector<platform::DesignRect> rects_;
  platform::ScaledCanvas* canvas_ = nullptr;
  QGroupBox *attributeFrame_ = nullptr, *adjustFrame_ = nullptr;
  QLabel *battingAvg_ = nullptr, *pitchingAvg_ = nullptr, *pitchingEra_ = nullptr, *statType_ = nullptr;
  std::vector<QWidget*> stealControls_;
  QComboBox *battingGames_ = nullptr, *battingStarter_ = nullptr, *battingAverage_ = nullptr;
  std::array<QComboBox*, 4> battingAttributes_{};
  QComboBox *pitchingGames_ = nullptr, *pitchingRole_ = nullptr, *pitchingEraList_ = nullptr;
  std::array<QComboBox*, 2> pitchingAttributes_{};
  std::array<QComboBox*, 3> positions_{}, ranges_{};
  QLineEdit* projection_ = nullptr;
};

// Shows `BbPlayerStatEditor` modally on the player at `PlayerSlot` of
// `CurrentSide` for `StatSet`, which the caller sets.
void OpenBbPlayerStatEditor();

}  // namespace zephra::teams
