/*
 * Checks that controls bound to plain ints show those ints and write them back. A test sets the
 * ints it relies on, builds a Window over them, calls Show to fill the controls, changes some and
 * calls Store. The ints are shared by the tests and nothing resets them, so values left by an
 * earlier test are still there when the next one starts. The last test covers indexed control
 * names without any binding.
 */
#include "platform/qt/controls/qt_bound_controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QRadioButton>
#include <QSlider>
#include <QWidget>
#include <gtest/gtest.h>

#include "platform/qt/controls/qt_control_array.h"

namespace zephra::platform {
namespace {

int listValue = 0;
int checkValue = 0;
int sliderValue = 0;
int optionValue = 0;
int itemA = 0;
int itemB = 0;
int itemC = 0;

constexpr SettingField kList{[] { return listValue; }, [](int v) { listValue = v; }};
constexpr SettingField kCheck{[] { return checkValue; }, [](int v) { checkValue = v; }};
constexpr SettingField kSlider{[] { return sliderValue; }, [](int v) { sliderValue = v; }};
constexpr SettingField kOption{[] { return optionValue; }, [](int v) { optionValue = v; }};
// The text picks the item when the list is shown, while the place in this array picks the int when
// it is stored.
constexpr ListItemField kItems[] = {
    {"Alpha", {[] { return itemA; }, [](int v) { itemA = v; }}},
    {"Beta", {[] { return itemB; }, [](int v) { itemB = v; }}},
    {"Gamma", {[] { return itemC; }, [](int v) { itemC = v; }}},
};

// The root comes first because the controls take it as parent while they are built; it also goes
// last, deleting them after the bindings are gone.
struct Window {
  QWidget root;
  QComboBox* list = new QComboBox(&root);
  QCheckBox* check = new QCheckBox(&root);
  QSlider* slider = new QSlider(&root);
  QListWidget* items = new QListWidget(&root);
  std::vector<QAbstractButton*> options;
  BoundControls bound;

  Window() {
    list->setObjectName("ChoiceList");
    const std::vector<std::string> choices = {"One", "Two", "Three"};
    FillList(list, choices);
    slider->setRange(0, 10);
    // Several items can be selected at once; with the default single selection, selecting Beta
    // would let Alpha go.
    items->setSelectionMode(QAbstractItemView::MultiSelection);
    const std::vector<std::string> texts = {"Alpha", "Beta", "Gamma"};
    FillList(items, texts);
    // The array ends with the constructor, but the buttons live on as children of the root.
    ControlArray<QRadioButton> group("ModeOption");
    for (int i = 0; i < 3; ++i) options.push_back(group.Add(i, new QRadioButton(&root)));
    bound.Bind(&root, "ChoiceList", kList);
    bound.Bind(check, kCheck);
    bound.Bind(slider, kSlider);
    bound.BindOptions(options, kOption);
    // 255 is what a selected item stores; on showing, another nonzero value such as 1 selects the
    // item too.
    bound.BindItems(items, kItems, 255);
  }
};

TEST(BoundControlsTest, ShowsAndStoresEveryKindOfControl) {
  listValue = 2;
  checkValue = 1;
  sliderValue = 7;
  optionValue = 1;
  itemA = 255;
  itemB = 0;
  itemC = 1;
  Window w;
  w.bound.Show();
  EXPECT_EQ(w.list->currentIndex(), 2);
  EXPECT_TRUE(w.check->isChecked());
  EXPECT_EQ(w.slider->value(), 7);
  EXPECT_TRUE(w.options[1]->isChecked());
  EXPECT_TRUE(w.items->item(0)->isSelected());
  EXPECT_FALSE(w.items->item(1)->isSelected());
  EXPECT_TRUE(w.items->item(2)->isSelected());

  w.list->setCurrentIndex(0);
  w.check->setChecked(false);
  w.slider->setValue(3);
  // Buttons of one parent exclude each other, so checking this one unchecks the second and the
  // stored option goes from 1 to 2.
  w.options[2]->setChecked(true);
  w.items->item(1)->setSelected(true);
  w.items->item(2)->setSelected(false);
  w.bound.Store();
  EXPECT_EQ(listValue, 0);
  EXPECT_EQ(checkValue, 0);
  EXPECT_EQ(sliderValue, 3);
  EXPECT_EQ(optionValue, 2);
  EXPECT_EQ(itemA, 255);
  EXPECT_EQ(itemB, 255);
  EXPECT_EQ(itemC, 0);
}

// A multi-select list is filled by item text and stored by position.
TEST(BoundControlsTest, MultiSelectListsFillByTextAndStoreByPosition) {
  itemA = 0;
  itemB = 1;
  itemC = 0;
  Window w;
  w.items->clear();
  w.items->addItems({"Gamma", "Beta", "Alpha"});
  w.bound.Show();
  EXPECT_TRUE(w.items->item(1)->isSelected());
  EXPECT_FALSE(w.items->item(0)->isSelected());
  w.items->clearSelection();
  // Row 0 now reads Gamma, yet Store writes 255 to itemA, the first field, and itemC stays 0.
  w.items->item(0)->setSelected(true);
  w.bound.Store();
  EXPECT_EQ(itemA, 255);
  EXPECT_EQ(itemB, 0);
  EXPECT_EQ(itemC, 0);
}

// With no row or option chosen, Store leaves 9 and 5 alone; a check box is either on or off, so
// its 2 becomes 0.
TEST(BoundControlsTest, OutOfRangeSettingsShowNothingAndStoreNothing) {
  listValue = 9;
  checkValue = 2;
  optionValue = 5;
  Window w;
  w.bound.Show();
  EXPECT_EQ(w.list->currentIndex(), -1);
  EXPECT_FALSE(w.check->isChecked());
  for (QAbstractButton* option : w.options) EXPECT_FALSE(option->isChecked());
  w.bound.Store();
  EXPECT_EQ(listValue, 9);
  EXPECT_EQ(optionValue, 5);
  EXPECT_EQ(checkValue, 0);
}

TEST(BoundControlsTest, ChangeHandlersRunForChangesButNotForShow) {
  listValue = 1;
  itemA = 0;
  Window w;
  int changes = 0;
  OnChange(w.list, [&] { ++changes; });
  OnChange(w.options[0], [&] { ++changes; });
  OnChange(w.options[1], [&] { ++changes; });
  OnChange(w.items, [&] { ++changes; });
  // Starts with the first option chosen, so that choosing the second later toggles two watched
  // buttons.
  optionValue = 0;
  w.bound.Show();
  EXPECT_EQ(changes, 0);
  w.list->setCurrentIndex(2);
  EXPECT_EQ(changes, 1);
  w.options[1]->setChecked(true);  // one option chosen, the other let go: one change
  EXPECT_EQ(changes, 2);
  w.items->item(0)->setSelected(true);
  EXPECT_EQ(changes, 3);
  QWidget plain;
  // A control of an unsupported kind or an unknown name throws instead of being passed over.
  EXPECT_THROW(OnChange(&plain, [] {}), std::invalid_argument);
  EXPECT_THROW(w.bound.Bind(&plain, kList), std::invalid_argument);
  EXPECT_THROW(w.bound.Bind(&w.root, "NoSuchControl", kList), std::invalid_argument);
}

// Indexes may have gaps, which give null, and iteration runs by index, not in the order of adding:
// 3 then 0 comes out as 0, 3.
TEST(ControlArrayTest, ElementsAreNamedByIndex) {
  QWidget root;
  ControlArray<QCheckBox> boxes("BoxPrintCheck");
  boxes.Add(3, new QCheckBox(&root));
  boxes.Add(0, new QCheckBox(&root));
  EXPECT_EQ(ControlName("BoxPrintCheck", 3), "BoxPrintCheck(3)");
  EXPECT_EQ(boxes(3)->objectName(), "BoxPrintCheck(3)");
  EXPECT_EQ(boxes(1), nullptr);
  EXPECT_EQ(FindControl<QCheckBox>(&root, "BoxPrintCheck", 0), boxes(0));
  std::vector<int> order;
  for (const auto& [index, box] : boxes) order.push_back(index);
  EXPECT_EQ(order, (std::vector<int>{0, 3}));
}

}  // namespace
}  // namespace zephra::platform
