#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/setting_field.h"

class QAbstractButton;
class QComboBox;
class QListWidget;
class QWidget;

// Controls bound to settings, for the preference windows.
namespace zephra::platform {

// Replaces a list's items with the program's texts.
void FillList(QComboBox* list, std::span<const std::string> items);
void FillList(QListWidget* list, std::span<const std::string> items);

// Runs `handler` after each change of the control's value: a list's
// choice or selection, a check box or option button checked or unchecked
// (an option only as it is chosen), a slider moved. Throws
// std::invalid_argument for a control of another kind.
void OnChange(QWidget* control, std::function<void()> handler);

// Show() puts every setting into its control and Store() writes every
// control back to its setting:
// - a list (QComboBox, or a QListWidget of single selection) holds its
//   index; a list with nothing selected stores nothing;
// - a check box holds 1 when checked, else 0; it shows checked only for 1;
// - a slider holds its value;
// - an option group (a control array of option buttons) holds the index of
//   the chosen option, counted from its first element;
// - a multi-select list is filled item by item, each item found by its text,
//   and stored by position: item i of the list stores into the setting of
//   entry i, `selectedValue` when selected and 0 otherwise; any nonzero
//   setting shows its item selected.
// Show() fills controls with their change signals blocked, so handlers run
// only for the user's (or a test's) changes.
class BoundControls {
 public:
  // Binds a control; throws std::invalid_argument for a missing control or
  // one of a kind that holds no setting.
  void Bind(QWidget* control, SettingField field);
  // Binds the child of root named `name` (a control array element is
  // "Name(i)").
  void Bind(const QWidget* root, std::string_view name, SettingField field);
  void BindOptions(std::vector<QAbstractButton*> options, SettingField field);
  void BindItems(QListWidget* list, std::span<const ListItemField> items, int selectedValue = 1);

  void Show() const;
  void Store() const;

 private:
  enum class Kind { ComboList, WidgetList, Check, Slider, Options, Items };
  struct Binding {
    Kind kind;
    QWidget* control = nullptr;
    std::vector<QAbstractButton*> options;
    SettingField field;
    std::span<const ListItemField> items;
    int selectedValue = 1;
  };
  std::vector<Binding> bindings_;
};

}  // namespace zephra::platform
