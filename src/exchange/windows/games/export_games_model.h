#pragma once

#include <QAbstractTableModel>
#include <array>
#include <vector>

#include "exchange/files/export/export_marks.h"

// The rows of the Export Games list: column 0 the played-game number
// (hidden), 1 the mark, 2 the score, 3 the game date, 4 the played date.
namespace zephra::exchange {

// Each window's headers, and which columns read from the left (the others
// are centred).
struct GameListLook {
  std::array<const char*, 5> Headers;
  std::array<bool, 5> Left;
};
inline constexpr GameListLook kExportGamesLook{{"", "", "Game Score", "   Game Date", "         Played"},
                                               {false, false, true, false, false}};
inline constexpr GameListLook kZipGamesLook{{"", "Y/N", "Game Score", "Game Date", "Played"},
                                            {false, false, true, true, true}};

class ExportGamesModel : public QAbstractTableModel {
 public:
  explicit ExportGamesModel(QObject* parent, const GameListLook& look = kExportGamesLook)
      : QAbstractTableModel(parent), look_(look) {}

  void SetRows(std::vector<files::ExportRow> rows);
  int GameOfRow(int row) const;
  void SetMarkText(int row, const char* text);
  // Every row's mark cell: "Yes" for the chosen games, empty for the rest
  // (the selections show their marks this way).
  void ShowChosen();

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  GameListLook look_;
  std::vector<files::ExportRow> rows_;
};

}  // namespace zephra::exchange
