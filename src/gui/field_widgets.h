#pragma once

// The widgets of a FieldSet: a line edit per field (a check box for FieldKind::kCheck, an
// editable combo box for a field with choices), each configured by its kind and capacity. Edits go to one callback; Show() puts the model's texts
// back, so the field shows what the model kept.

#include <QString>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "app/field_set.h"

class QCheckBox;
class QGridLayout;
class QLineEdit;

namespace orvanta::gui {

class FieldWidgets {
 public:
  using Changed = std::function<void(int field, const std::string& text)>;

  // Makes the widgets as children of parent. changed runs on every edit by the user.
  FieldWidgets(const FieldSet& fields, QWidget* parent, Changed changed);

  // The widget of a field (a QLineEdit, a QComboBox or a QCheckBox).
  QWidget* Widget(int field) const { return widgets_[field]; }
  // The line edit of a field (a combo box's own); nullptr for a check box.
  QLineEdit* LineEdit(int field) const;
  QString Label(int field) const;
  void Show(const FieldSet& fields);

 private:
  std::vector<QWidget*> widgets_;
  std::vector<QString> labels_;
};

}  // namespace orvanta::gui
