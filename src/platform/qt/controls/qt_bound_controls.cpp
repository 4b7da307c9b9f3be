/*
 * Ties Qt controls to setting fields through a list of bindings. Binding a control works out its
 * kind once; Show and Store then switch on that kind and cast without checking again. Show carries
 * fields into controls and Store carries controls back into fields, both in the order of binding.
 * The bindings hold plain pointers and a span, so the controls and the list item entries must stay
 * alive for as long as Show or Store may be called.
 */
#include "platform/qt/controls/qt_bound_controls.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QComboBox>
#include <QListWidget>
#include <QRadioButton>
#include <QSignalBlocker>
#include <stdexcept>

#include "platform/qt/qt_text.h"

namespace zephra::platform {

namespace {

bool InRange(int index, int count) { return index >= 0 && index < count; }

void ShowOptions(const std::vector<QAbstractButton*>& options, int index) {
  for (QAbstractButton* option : options) {
    const QSignalBlocker blocker(option);
    // An exclusive group keeps one option checked; none may be when the
    // stored index is out of range.
    const bool exclusive = option->autoExclusive();
    option->setAutoExclusive(false);
    option->setChecked(false);
    option->setAutoExclusive(exclusive);
  }
  // With three options, an index of 3 or -1 fails this test and leaves them all unchecked.
  if (InRange(index, static_cast<int>(options.size()))) {
    const QSignalBlocker blocker(options[static_cast<std::size_t>(index)]);
    options[static_cast<std::size_t>(index)]->setChecked(true);
  }
}

// An entry whose text is not in the list is skipped. Where several entries share a text, each sets
// every matching item, so the last one decides.
void ShowItems(QListWidget* list, std::span<const ListItemField> items) {
  const QSignalBlocker blocker(list);
  for (const ListItemField& item : items) {
    const QList<QListWidgetItem*> found = list->findItems(ToQString(item.Text), Qt::MatchExactly);
    for (QListWidgetItem* entry : found) entry->setSelected(item.Field.Read() != 0);
  }
}

}  // namespace

void OnChange(QWidget* control, std::function<void()> handler) {
  if (auto* list = qobject_cast<QComboBox*>(control)) {
    QObject::connect(list, &QComboBox::currentIndexChanged, list, [handler] { handler(); });
  } else if (auto* list = qobject_cast<QListWidget*>(control)) {
    // The control is also the context object of its connection, so Qt drops the handler when the
    // control is destroyed.
    QObject::connect(list, &QListWidget::itemSelectionChanged, list, [handler] { handler(); });
  } else if (auto* option = qobject_cast<QRadioButton*>(control)) {
    // Radio buttons must be tested before QAbstractButton, their base class. Choosing another
    // option toggles two buttons, the old one off and the new one on, and the plain button branch
    // would run handlers for both.
    QObject::connect(option, &QRadioButton::toggled, option, [handler](bool on) {
      if (on) handler();
    });
  } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
    QObject::connect(button, &QAbstractButton::toggled, button, [handler] { handler(); });
  } else if (auto* slider = qobject_cast<QAbstractSlider*>(control)) {
    QObject::connect(slider, &QAbstractSlider::valueChanged, slider, [handler] { handler(); });
  } else {
    // A null control fails every cast above and ends up here too, reported as "(none)".
    throw std::invalid_argument("control " + (control ? control->objectName().toStdString() : std::string("(none)")) +
                                " has no value to follow");
  }
}

void FillList(QComboBox* list, std::span<const std::string> items) {
  // Clearing the list and adding the first item both move the combo box's current index, which
  // would run handlers connected by OnChange. The first item added becomes current, so a filled
  // list stands at index 0 until Show or the user changes it.
  const QSignalBlocker blocker(list);
  list->clear();
  for (const std::string& item : items) list->addItem(ToQString(item));
}

// Fill the list before calling Show: new items start unselected, and Show tests the stored index
// against the item count.
void FillList(QListWidget* list, std::span<const std::string> items) {
  const QSignalBlocker blocker(list);
  list->clear();
  for (const std::string& item : items) list->addItem(ToQString(item));
}

void BoundControls::Bind(QWidget* control, SettingField field) {
  if (control == nullptr) throw std::invalid_argument("no control to bind");
  Kind kind;
  if (qobject_cast<QComboBox*>(control) != nullptr) {
    kind = Kind::ComboList;
  } else if (qobject_cast<QListWidget*>(control) != nullptr) {
    kind = Kind::WidgetList;
  } else if (qobject_cast<QAbstractButton*>(control) != nullptr) {
    // A single radio button bound this way is stored as 0 or 1 like a check box; a group stored as
    // one index goes through BindOptions.
    kind = Kind::Check;
  } else if (qobject_cast<QAbstractSlider*>(control) != nullptr) {
    kind = Kind::Slider;
  } else {
    throw std::invalid_argument("control " + control->objectName().toStdString() + " holds no setting");
  }
  // The values follow the order of Binding's members; the empty options and items and the 1 are
  // not used for these kinds.
  bindings_.push_back({kind, control, {}, field, {}, 1});
}

void BoundControls::Bind(const QWidget* root, std::string_view name, SettingField field) {
  // The search covers all descendants of root, not just its direct children. Root itself must not
  // be null.
  QWidget* control = root->findChild<QWidget*>(ToQString(name));
  if (control == nullptr) throw std::invalid_argument("no control named " + std::string(name));
  Bind(control, field);
}

void BoundControls::BindOptions(std::vector<QAbstractButton*> options, SettingField field) {
  // The position in this vector is the value stored, so the order of the options matters. No
  // pointer in it may be null, as Show and Store use them unchecked.
  bindings_.push_back({Kind::Options, nullptr, std::move(options), field, {}, 1});
}

void BoundControls::BindItems(QListWidget* list, std::span<const ListItemField> items, int selectedValue) {
  if (list == nullptr) throw std::invalid_argument("no list to bind");
  bindings_.push_back({Kind::Items, list, {}, {}, items, selectedValue});
}

void BoundControls::Show() const {
  for (const Binding& b : bindings_) {
    switch (b.kind) {
      case Kind::ComboList: {
        auto* list = static_cast<QComboBox*>(b.control);
        const QSignalBlocker blocker(list);
        const int index = b.field.Read();
        // A stored index that does not fit shows as no choice, and Store then leaves the setting
        // alone: with 5 items and a setting of 7, the list goes to -1 and the 7 survives.
        list->setCurrentIndex(InRange(index, list->count()) ? index : -1);
        break;
      }
      case Kind::WidgetList: {
        auto* list = static_cast<QListWidget*>(b.control);
        const QSignalBlocker blocker(list);
        const int index = b.field.Read();
        list->clearSelection();
        list->setCurrentRow(InRange(index, list->count()) ? index : -1);
        break;
      }
      case Kind::Check: {
        auto* check = static_cast<QAbstractButton*>(b.control);
        const QSignalBlocker blocker(check);
        // A setting of 2 shows unchecked, so a later Store turns it into 0.
        check->setChecked(b.field.Read() == 1);
        break;
      }
      case Kind::Slider: {
        auto* slider = static_cast<QAbstractSlider*>(b.control);
        const QSignalBlocker blocker(slider);
        // Qt clamps the value to the slider's range: on a slider from 0 to 10 a setting of 15
        // shows as 10, and Store then writes 10.
        slider->setValue(b.field.Read());
        break;
      }
      case Kind::Options:
        ShowOptions(b.options, b.field.Read());
        break;
      case Kind::Items:
        ShowItems(static_cast<QListWidget*>(b.control), b.items);
        break;
    }
  }
}

void BoundControls::Store() const {
  for (const Binding& b : bindings_) {
    switch (b.kind) {
      case Kind::ComboList:
        if (const int index = static_cast<QComboBox*>(b.control)->currentIndex(); index >= 0) b.field.Write(index);
        break;
      case Kind::WidgetList:
        if (const int index = static_cast<QListWidget*>(b.control)->currentRow(); index >= 0) b.field.Write(index);
        break;
      case Kind::Check:
        b.field.Write(static_cast<QAbstractButton*>(b.control)->isChecked() ? 1 : 0);
        break;
      case Kind::Slider:
        b.field.Write(static_cast<QAbstractSlider*>(b.control)->value());
        break;
      case Kind::Options:
        // With no option checked nothing is written and the setting keeps its value; if several
        // were checked, the last would win.
        for (std::size_t i = 0; i < b.options.size(); ++i) {
          if (b.options[i]->isChecked()) b.field.Write(static_cast<int>(i));
        }
        break;
      case Kind::Items: {
        auto* list = static_cast<QListWidget*>(b.control);
        // Stops at the shorter of the two: with 5 entries and 3 rows, entries 3 and 4 keep their
        // settings.
        for (std::size_t i = 0; i < b.items.size() && static_cast<int>(i) < list->count(); ++i) {
          const bool selected = list->item(static_cast<int>(i))->isSelected();
          b.items[i].Field.Write(selected ? b.selectedValue : 0);
        }
        break;
      }
    }
  }
}

}  // namespace zephra::platform
