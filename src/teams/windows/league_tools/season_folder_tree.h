#pragma once

#include <filesystem>

class QTreeWidget;
class QWidget;

namespace zephra::teams {

// A folder list of the Seasons folder: the folder itself on top, its league
// folders below it in name order. Each item holds its path.
QTreeWidget* NewSeasonFolderTree(const char* name, QWidget* parent);
void FillSeasonFolders(QTreeWidget* tree);
// The highlighted item's folder; empty when none is.
std::filesystem::path HighlightedFolder(const QTreeWidget* tree);

}  // namespace zephra::teams
