#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileSystemModel>
#include <QListWidget>
#include <QTest>
#include <QTreeView>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/qt/qt_modal.h"
#include "shell/data_root_hold.h"
#include "shell/startup.h"
#include "shell/windows/main_window.h"
#include "store/setup/data_folders.h"
#include "store/setup/data_tree_state.h"
#include "store/setup/folders_state.h"
#include "store/setup/recent_leagues.h"
#include "store/setup/shipped_files.h"
#include "store/setup/text_items.h"
#include "support/fixtures/data_tree_test.h"
#include "support/files/file_tree.h"
#include "support/files/raw_file.h"
#include "support/files/shut_folder.h"
#include "support/source_folders.h"
#include "support/windows/program_start.h"
#include "support/windows/shown_boxes.h"

// Every way a person makes a folder the league, each fed what a damaged or
// stale list of leagues names: the Seasons folder, the data folder, a
// picture folder, an empty folder, a file and a league folder the user may
// not read. Each is refused with one box, writes nothing, and leaves the
// open league open; the next start is as quiet as any.
namespace zephra::shell {
namespace {

namespace fs = std::filesystem;

using Boxes = std::vector<test::ShownBoxes::Box>;

enum class Entry { Seasons, DataRoot, TeamLogos, Empty, File, Shut };

struct EntryCase {
  const char* name;
  Entry entry;
};

const EntryCase kEntries[] = {
    {"the Seasons folder", Entry::Seasons},
    {"the data folder", Entry::DataRoot},
    {"the team logos folder", Entry::TeamLogos},
    {"an empty folder", Entry::Empty},
    {"a file", Entry::File},
    {"an unreadable league folder", Entry::Shut},
};

template <class T>
T* Named(QWidget& window, const QString& name) {
  auto* found = window.findChild<T*>(name);
  EXPECT_NE(found, nullptr) << name.toStdString();
  return found;
}

void Click(QWidget& window, const char* name) {
  if (auto* button = Named<QAbstractButton>(window, name)) QTest::mouseClick(button, Qt::LeftButton);
}

// The folder's own name as the shortened lists show it last.
QString LastName(const std::string& folder) {
  return QString::fromStdString(store::WithTrailingSeparator(folder).parent_path().filename().string());
}

// What the test does around the step that chooses the entry, in the
// window, before the person closes it: a window may save its own settings
// as it closes.
struct AtChoice {
  std::function<void()> before;
  std::function<void()> after;
};

void ChooseInCombo(QComboBox* list, const QString& text, Qt::MatchFlags match, const AtChoice& at) {
  ASSERT_NE(list, nullptr);
  const int index = list->findText(text, match);
  ASSERT_GE(index, 0) << text.toStdString();
  at.before();
  list->setCurrentIndex(index);
  emit list->activated(index);
  QApplication::processEvents();
  at.after();
}

// Opens a window of the main window by its menu entry or button and acts
// on it; the window is closed afterwards as a person closes it.
void InModal(const std::function<void()>& open, const std::function<void(QWidget&)>& act,
             const std::function<void(QWidget&)>& close) {
  bool opened = false;
  platform::ActOnNextModal([&](QWidget* window) {
    opened = true;
    act(*window);
    if (window->isVisible()) close(*window);
  });
  open();
  platform::ActOnNextModal({});
  EXPECT_TRUE(opened);
}

void Trigger(BBMAIN& main, const char* action) {
  if (auto* entry = Named<QAction>(main, action)) entry->trigger();
}

// The route of one way to choose a league, given the folder as the list
// holds it.
struct Road {
  const char* name;
  std::function<void(BBMAIN&, const std::string&, const AtChoice&)> choose;
  // The road offers only the folders inside the Seasons folder.
  bool seasonsOnly = false;
};

void ChooserFolderTree(QWidget& chooser, const std::string& folder, const AtChoice& at) {
  auto* tree = Named<QTreeView>(chooser, "Dir1");
  ASSERT_NE(tree, nullptr);
  auto* model = qobject_cast<QFileSystemModel*>(tree->model());
  ASSERT_NE(model, nullptr);
  const QModelIndex index = model->index(QString::fromStdString(store::WithTrailingSeparator(folder).parent_path().string()));
  ASSERT_TRUE(index.isValid()) << folder;
  tree->scrollTo(index);
  for (int wait = 0; wait < 300 && !tree->visualRect(index).isValid(); ++wait) QTest::qWait(10);
  ASSERT_TRUE(tree->visualRect(index).isValid()) << folder;
  at.before();
  QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualRect(index).center());
  Click(chooser, "SAVECOMMAND");
  at.after();
}

const Road kRoads[] = {
    {"the opening screen's recent leagues",
     [](BBMAIN& main, const std::string& folder, const AtChoice& at) {
       ChooseInCombo(Named<QComboBox>(main, "RecentList"), "..." + LastName(folder), Qt::MatchEndsWith, at);
     }},
    {"the opening screen's season picker",
     [](BBMAIN& main, const std::string& folder, const AtChoice& at) {
       ChooseInCombo(Named<QComboBox>(main, "OpeningSeasonList"), LastName(folder), Qt::MatchExactly, at);
     },
     true},
    {"the season chooser's recent leagues",
     [](BBMAIN& main, const std::string& folder, const AtChoice& at) {
       InModal([&] { Trigger(main, "GAMESETUPMENU"); },
               [&](QWidget& chooser) {
                 auto* list = Named<QListWidget>(chooser, "RecentList");
                 ASSERT_NE(list, nullptr);
                 const QList<QListWidgetItem*> items = list->findItems(QString::fromStdString(folder), Qt::MatchExactly);
                 ASSERT_EQ(items.size(), 1) << folder;
                 list->setCurrentItem(items.front());
                 const QPoint item = list->visualItemRect(items.front()).center();
                 at.before();
                 QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item);
                 QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, item);
                 at.after();
               },
               [](QWidget& chooser) { Click(chooser, "Command1"); });
     }},
    {"the season chooser's folder tree",
     [](BBMAIN& main, const std::string& folder, const AtChoice& at) {
       InModal([&] { Trigger(main, "GAMESETUPMENU"); }, [&](QWidget& chooser) { ChooserFolderTree(chooser, folder, at); },
               [](QWidget& chooser) { Click(chooser, "Command1"); });
     },
     true},
    {"the database window's recent leagues",
     [](BBMAIN& main, const std::string& folder, const AtChoice& at) {
       InModal([&] { Click(main, "MainCommand(9)"); },
               [&](QWidget& database) {
                 ChooseInCombo(Named<QComboBox>(database, "RecentList"), QString::fromStdString(folder), Qt::MatchExactly,
                               at);
               },
               [](QWidget& database) { Click(database, "EXITCommand"); });
     }},
    {"the rosters board's recent leagues",
     [](BBMAIN& main, const std::string& folder, const AtChoice& at) {
       InModal([&] { Trigger(main, "ModifyTeams"); },
               [&](QWidget& board) {
                 ChooseInCombo(Named<QComboBox>(board, "RecentList"), "..." + LastName(folder), Qt::MatchEndsWith, at);
               },
               [](QWidget& board) { board.hide(); });
     }},
};

// The files made, written or gone between two looks at a tree.
std::string Changed(const test::FileTree& before, const test::FileTree& after) {
  std::string changed;
  for (const auto& [path, bytes] : after) {
    const auto was = before.find(path);
    if (was == before.end() || was->second != bytes) changed += "\n" + path;
  }
  for (const auto& [path, bytes] : before) {
    if (!after.contains(path)) changed += "\n" + path + " (gone)";
  }
  return changed;
}

std::string Told(const Boxes& boxes) {
  std::string told;
  for (const auto& box : boxes) told += "\n[" + box.title.toStdString() + "] " + box.text.toStdString();
  return told;
}

class LeagueRoadsTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    setenv("ZEPHRA_SHIPPED_DATA", zephra::test::ShippedDataFolder().c_str(), 1);
    // A first start opens the demo league. The list then also names what a
    // damaged or stale list can name, and each window is opened once, so
    // its once-only tips are behind us.
    test::StartAsMainDoes();
    demo_ = Listed(DataRoot() / "Seasons" / store::kDemoLeagueName);
    fs::create_directories(DataRoot() / "Seasons" / "Empty League");
    test::WriteRaw(DataRoot() / "Seasons" / "Loose File", "not a league\n");
    fs::copy(DataRoot() / "Seasons" / store::kDemoLeagueName, DataRoot() / "Seasons" / "Shut League",
             fs::copy_options::recursive);
    int at = 2;
    for (const EntryCase& entry : kEntries) store::DataTree().RecentLeagues[at++] = Folder(entry.entry);
    store::SaveRecentLeagues();
    list_ = test::ReadRaw(ListPath());
    test::StartAsMainDoes([](BBMAIN& main, const test::ShownBoxes&) {
      InModal([&] { Trigger(main, "ModifyTeams"); }, [](QWidget&) {}, [](QWidget& board) { board.hide(); });
      InModal([&] { Click(main, "MainCommand(9)"); }, [](QWidget&) {},
              [](QWidget& database) { Click(database, "EXITCommand"); });
    });
  }
  void TearDown() override {
    ReleaseDataRoot();
    unsetenv("ZEPHRA_SHIPPED_DATA");
    DataTreeTest::TearDown();
  }

  static std::string Listed(const fs::path& folder) { return store::WithTrailingSeparator(folder).string(); }
  fs::path ListPath() const { return DataRoot() / store::kRecentLeaguesFile; }

  std::string Folder(Entry entry) const {
    switch (entry) {
      case Entry::Seasons: return Listed(DataRoot() / "Seasons");
      case Entry::DataRoot: return Listed(DataRoot());
      case Entry::TeamLogos: return Listed(DataRoot() / "TeamLogos");
      case Entry::Empty: return Listed(DataRoot() / "Seasons" / "Empty League");
      case Entry::File: return Listed(DataRoot() / "Seasons" / "Loose File");
      case Entry::Shut: return Listed(DataRoot() / "Seasons" / "Shut League");
    }
    return {};
  }

  // Whether the entry is a folder inside the Seasons folder.
  static bool InSeasons(Entry entry) { return entry == Entry::Empty || entry == Entry::Shut; }

  // The one box a window's choice of the entry shows.
  std::string Refusal(Entry entry) const {
    const std::string folder = Folder(entry);
    if (entry == Entry::Shut) return "The league folder " + folder + " cannot be read. The league in " + demo_ + " stays open.";
    return folder + " is not available!";
  }

  // Shut while it lives when the entry is the unreadable league.
  std::unique_ptr<test::ShutFolder> ShutWhen(Entry entry) const {
    if (entry != Entry::Shut) return nullptr;
    return std::make_unique<test::ShutFolder>(fs::path(Folder(entry)).parent_path());
  }

  void ExpectDemoOpen() const {
    EXPECT_EQ(ActiveLeagueName(), store::kDemoLeagueName);
    EXPECT_EQ(store::Folders().LeagueFolder, fs::path(demo_));
  }

  // The files that a start changes outside the league it opens: the
  // run-state marker and the lock of the data root in use.
  bool StartWrites(const std::string& path) const {
    return path.starts_with(demo_) || path == (drive_ / "Baseball-Status").string() ||
           path == (DataRoot() / kDataInUseFile).string();
  }

  void ExpectSameOutsideTheStart(const test::FileTree& before, const test::FileTree& after, bool listMayChange) const {
    for (const auto& [path, bytes] : after) {
      if (StartWrites(path) || (listMayChange && path == ListPath().string())) continue;
      const auto was = before.find(path);
      EXPECT_TRUE(was != before.end()) << path << " is made";
      if (was != before.end()) {
        EXPECT_TRUE(was->second == bytes) << path << " is written";
      }
    }
    for (const auto& [path, bytes] : before) EXPECT_TRUE(after.contains(path)) << path << " is gone";
  }

  std::string demo_;
  std::string list_;
};

TEST_F(LeagueRoadsTest, EveryWindowRefusesAnEntryThatIsNoLeagueWithOneBoxAndWritesNothing) {
  for (const Road& road : kRoads) {
    SCOPED_TRACE(road.name);
    std::size_t chosen = 0;
    const Boxes all = test::StartAsMainDoes([&](BBMAIN& main, const test::ShownBoxes& shown) {
      for (const EntryCase& entry : kEntries) {
        const std::string folder = Folder(entry.entry);
        if (road.seasonsOnly && !InSeasons(entry.entry)) continue;
        SCOPED_TRACE(entry.name);
        const std::unique_ptr<test::ShutFolder> shut = ShutWhen(entry.entry);
        test::FileTree before;
        std::size_t earlier = 0;
        bool looked = false;
        road.choose(main, folder,
                    {[&] {
                       before = test::TreeBytes(drive_);
                       earlier = shown.shown.size();
                     },
                     [&] {
                       looked = true;
                       const Boxes now(shown.shown.begin() + static_cast<std::ptrdiff_t>(earlier), shown.shown.end());
                       ASSERT_EQ(now.size(), 1u) << Told(now);
                       EXPECT_EQ(now[0].text.toStdString(), Refusal(entry.entry));
                       EXPECT_EQ(now[0].title.toStdString(),
                                 entry.entry == Entry::Shut ? "League Folder" : Refusal(entry.entry));
                       EXPECT_EQ(Changed(before, test::TreeBytes(drive_)), "") << "a refused entry makes or writes a file";
                       ExpectDemoOpen();
                       EXPECT_EQ(store::DataTree().RecentLeagues[1], demo_);
                     }});
        EXPECT_TRUE(looked);
        ++chosen;
        ExpectDemoOpen();
      }
    });
    EXPECT_EQ(all.size(), chosen) << "the start itself is quiet" << Told(all);
    EXPECT_EQ(test::ReadRaw(ListPath()), list_);
    const Boxes again = test::StartAsMainDoes();
    EXPECT_TRUE(again.empty()) << Told(again);
    ExpectDemoOpen();
  }
}

// The start meets the entry first in the list: one box at most, no file
// written outside the league it opens but the list, which puts that league
// first so the next start is quiet.
TEST_F(LeagueRoadsTest, TheStartOpensTheDemoLeagueWhenTheFirstEntryIsNoLeague) {
  for (const EntryCase& entry : kEntries) {
    SCOPED_TRACE(entry.name);
    test::WriteRaw(ListPath(), store::QuotedItemLine(Folder(entry.entry)) + list_);
    const test::FileTree before = test::TreeBytes(drive_);
    Boxes boxes;
    {
      const std::unique_ptr<test::ShutFolder> shut = ShutWhen(entry.entry);
      boxes = test::StartAsMainDoes();
    }
    if (entry.entry == Entry::Seasons) {
      EXPECT_TRUE(boxes.empty()) << "the Seasons folder first is what a first start leaves" << Told(boxes);
    } else {
      ASSERT_EQ(boxes.size(), 1u) << Told(boxes);
      EXPECT_EQ(boxes[0].title, "Recent Leagues");
      const char* what = entry.entry == Entry::Shut ? ", cannot be read." : ", holds no league.";
      EXPECT_EQ(boxes[0].text.toStdString().find("The first folder in the list of recent leagues, " + Folder(entry.entry) + what), 0u)
          << boxes[0].text.toStdString();
    }
    ExpectDemoOpen();
    ExpectSameOutsideTheStart(before, test::TreeBytes(drive_), true);
    const std::vector<std::string> kept = store::ReadItemsFromFile(ListPath());
    ASSERT_GE(kept.size(), 2u);
    EXPECT_EQ(kept[0], demo_);
    if (entry.entry != Entry::Seasons) {
      EXPECT_EQ(kept[1], Folder(entry.entry)) << "the entry stays in the list";
    }

    const test::FileTree first = test::TreeBytes(drive_);
    const Boxes again = test::StartAsMainDoes();
    EXPECT_TRUE(again.empty()) << Told(again);
    ExpectDemoOpen();
    ExpectSameOutsideTheStart(first, test::TreeBytes(drive_), false);
    test::WriteRaw(ListPath(), list_);
  }
}

// A folder in the list's place cannot be read: one box a start, the league
// a first start opens, the list left as it is and nothing written outside
// that league, however often the main window comes back to the front and
// whichever window chooses the league.
TEST_F(LeagueRoadsTest, AListThatIsAFolderCostsOneBoxAStartAndWritesNothing) {
  fs::remove(ListPath());
  fs::create_directories(ListPath() / "kept");
  test::WriteRaw(ListPath() / "kept" / "note.txt", "the user's\n");
  for (int start = 1; start <= 2; ++start) {
    SCOPED_TRACE(start);
    const test::FileTree before = test::TreeBytes(drive_);
    const Boxes boxes = test::StartAsMainDoes([&](BBMAIN& main, const test::ShownBoxes& shown) {
      for (int again = 0; again < 5; ++again) {
        ActivateBBMAIN();
        QTest::qWait(20);
      }
      ExpectSameOutsideTheStart(before, test::TreeBytes(drive_), false);
      // Each list offers the open league alone, once; choosing it tells
      // nothing and the league stays.
      const std::size_t started = shown.shown.size();
      for (const Road& road : kRoads) {
        SCOPED_TRACE(road.name);
        if (road.seasonsOnly) continue;
        road.choose(main, demo_, {[] {}, [] {}});
        ExpectDemoOpen();
        EXPECT_EQ(store::DataTree().RecentLeagues[1], demo_);
        EXPECT_TRUE(store::DataTree().RecentLeagues[2].empty());
      }
      EXPECT_EQ(shown.shown.size(), started);
    });
    ASSERT_EQ(boxes.size(), 1u) << Told(boxes);
    EXPECT_EQ(boxes[0].title, "Recent Leagues");
    EXPECT_EQ(boxes[0].text.toStdString(),
              "The list of recent leagues " + ListPath().string() + " cannot be read. It is left as it is.");
    ExpectDemoOpen();
    EXPECT_TRUE(fs::is_directory(ListPath()));
    EXPECT_EQ(test::ReadRaw(ListPath() / "kept" / "note.txt"), "the user's\n");
  }
}

}  // namespace
}  // namespace zephra::shell
