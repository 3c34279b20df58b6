#include "gui/field_widgets.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QRegularExpressionValidator>

#include "gui/field_text.h"
#include "gui/input_fields.h"

namespace orvanta::gui {

namespace {

QWidget* MakeLineEdit(const FieldSpec& spec, QWidget* parent) {
  auto* edit = new QLineEdit(parent);
  if (spec.capacity > 0) edit->setMaxLength(spec.capacity);
  switch (spec.kind) {
    case FieldKind::kName:
      MakeTurkishUpperField(edit);
      break;
    case FieldKind::kDigits:
      MakeDigitField(edit);
      break;
    case FieldKind::kSettlementForm:
      edit->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9+]*"), edit));
      break;
    case FieldKind::kYesNo:
      MakeYesNoField(edit);
      break;
    case FieldKind::kText:
    case FieldKind::kCheck:
      break;
  }
  edit->setReadOnly(spec.read_only);
  if (spec.width > 0) edit->setFixedWidth(spec.width);
  return edit;
}

}  // namespace

FieldWidgets::FieldWidgets(const FieldSet& fields, QWidget* parent, Changed changed) {
  for (int i = 0; i < fields.Count(); ++i) {
    const FieldSpec& spec = fields.Spec(i);
    const QString label = QString::fromStdString(spec.label);
    QWidget* widget = nullptr;
    if (spec.kind == FieldKind::kCheck) {
      auto* box = new QCheckBox(label, parent);
      QObject::connect(box, &QCheckBox::clicked, parent,
                       [changed, i](bool checked) { changed(i, checked ? "1" : ""); });
      widget = box;
    } else {
      auto* edit = static_cast<QLineEdit*>(MakeLineEdit(spec, parent));
      QObject::connect(edit, &QLineEdit::textEdited, parent,
                       [changed, i](const QString& text) { changed(i, text.toStdString()); });
      widget = edit;
    }
    widget->setObjectName(QString::fromStdString(spec.component));
    widgets_.push_back(widget);
    labels_.push_back(label);
  }
}

QLineEdit* FieldWidgets::LineEdit(int field) const {
  return qobject_cast<QLineEdit*>(widgets_[field]);
}

QString FieldWidgets::Label(int field) const { return labels_[field]; }

void FieldWidgets::Show(const FieldSet& fields) {
  for (int i = 0; i < fields.Count(); ++i) {
    if (auto* edit = LineEdit(i)) {
      ShowFieldText(edit, fields.Text(i));
    } else if (auto* box = qobject_cast<QCheckBox*>(widgets_[i])) {
      box->setChecked(fields.Checked(i));
    }
  }
}

}  // namespace orvanta::gui
