#pragma once

#include <array>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QWidget;

namespace zephra::store {
struct ParkRecord;
}

// The controls the ballpark editor and the ballpark information window
// share: the "Biographical Data" frame and the statistical frame.
namespace zephra::teams {

struct ParkForm {
  QGroupBox* Biography = nullptr;
  QLineEdit* Name = nullptr;
  QLineEdit* City = nullptr;
  QLineEdit* FirstYear = nullptr;
  QLineEdit* LastYear = nullptr;
  QLineEdit* Capacity = nullptr;
  std::array<QLineEdit*, 6> Distance{};      // 1..5: LF, LCF, CF, RCF, RF
  std::array<QLineEdit*, 6> Height{};        // 1..5
  std::array<QLineEdit*, 11> Temperature{};  // 3..10: March..October
  QComboBox* Foul = nullptr;
  QComboBox* Surface = nullptr;
  QComboBox* Precipitation = nullptr;
  QComboBox* Wind = nullptr;
  QComboBox* Roof = nullptr;
  QGroupBox* StatFrame = nullptr;
  QListWidget* YearList = nullptr;  // seasons 1876..2050
  std::array<QLineEdit*, 3> Hits{};  // 1 LHB, 2 RHB
  std::array<QLineEdit*, 3> Doubles{};
  std::array<QLineEdit*, 3> Triples{};
  std::array<QLineEdit*, 3> HomeRuns{};
  QLineEdit* Errors = nullptr;
};

// Builds both frames with their controls named; `info` gives the
// information window's captions and read-only boxes.
ParkForm BuildParkForm(QWidget* parent, bool info);

// Shows the park's data; a wall of 0 shows "na" when `naForZero`.
void ShowParkBiography(const ParkForm& form, store::ParkRecord& park, bool naForZero);
// Shows the frame's caption and the factors of a season (stored value less 100).
void ShowParkFactors(const ParkForm& form, store::ParkRecord& park, int season);

}  // namespace zephra::teams
