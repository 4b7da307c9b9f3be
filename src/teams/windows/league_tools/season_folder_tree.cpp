/*
 * Builds and reads a tree of the folders inside the Seasons folder. FillSeasonFolders puts each
 * folder's path in its item under Qt::UserRole, and HighlightedFolder reads it back from there, so
 * the caption is only for show.
 */
#include "teams/windows/league_tools/season_folder_tree.h"

#include <QTreeWidget>
#include <algorithm>
#include <string>
#include <system_error>
#include <vector>

#include "platform/qt/qt_text.h"
#include "teams/league_folders.h"

namespace zephra::teams {

namespace fs = std::filesystem;

namespace {

QTreeWidgetItem* FolderItem(const fs::path& folder, const std::string& caption) {
  auto* item = new QTreeWidgetItem(QStringList{platform::ToQString(caption)});
  item->setData(0, Qt::UserRole, platform::ToQString(folder.string()));
  return item;
}

}  // namespace

QTreeWidget* NewSeasonFolderTree(const char* name, QWidget* parent) {
  auto* tree = new QTreeWidget(parent);
  tree->setObjectName(name);
  tree->setHeaderHidden(true);
  tree->setMinimumHeight(160);
  return tree;
}

void FillSeasonFolders(QTreeWidget* tree) {
  tree->clear();
  const fs::path seasons = SeasonsFolder();
  std::vector<std::string> names;
  std::error_code ec;
  // With the error code overloads, a missing or unreadable Seasons folder ends the loop instead of
  // throwing, and the top item simply gets no children.
  for (fs::directory_iterator it(seasons, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->is_directory(ec)) names.push_back(it->path().filename().string());
  }
  std::sort(names.begin(), names.end());
  QTreeWidgetItem* top = FolderItem(seasons, seasons.string());
  for (const std::string& name : names) top->addChild(FolderItem(seasons / name, name));
  tree->addTopLevelItem(top);
  top->setExpanded(true);
  // HighlightedFolder therefore gives the Seasons folder itself until the user picks a league.
  tree->setCurrentItem(top);
}

fs::path HighlightedFolder(const QTreeWidget* tree) {
  const QTreeWidgetItem* item = tree->currentItem();
  if (item == nullptr) return {};
  return fs::path(platform::FromQString(item->data(0, Qt::UserRole).toString()));
}

}  // namespace zephra::teams
