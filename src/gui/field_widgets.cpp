/*
 * Builds one widget per field of a FieldSet and reports the user's edits back by field index. The
 * constructor picks a check box, an editable combo box or a line edit from each description,
 * configures the text widgets through ConfigureLineEdit, and wires every edit signal to the single
 * Changed callback with the field's index bound in. Show later copies the model's texts and check
 * states back, reaching the text of either text widget through LineEdit. widgets_ and labels_ are
 * indexed by field number, so the FieldSet given to Show must list its fields in the order of the
 * one given to the constructor.
 */
#include "gui/field_widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QRegularExpressionValidator>

#include "gui/field_text.h"
#include "gui/input_fields.h"

namespace orvanta::gui {

namespace {

void ConfigureLineEdit(const FieldDescription& description, QLineEdit* edit) {
  // A capacity of zero or less leaves Qt's default maximum length in place.
  if (description.capacity > 0) edit->setMaxLength(description.capacity);
  switch (description.kind) {
    case FieldKind::kName:
      MakeTurkishUpperField(edit);
      break;
    case FieldKind::kDigits:
      MakeDigitField(edit);
      break;
    case FieldKind::kSettlementForm:
      // Digits and plus signs in any order, up to the capacity; an empty field is accepted.
      edit->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9+]*"), edit));
      break;
    case FieldKind::kYesNo:
      MakeYesNoField(edit);
      break;
    case FieldKind::kText:
    case FieldKind::kCheck:
      break;
  }
  edit->setReadOnly(description.read_only);
  // A value shown only is passed over by the cursor, so a dialog opens in its first typed field.
  if (description.read_only) edit->setFocusPolicy(Qt::NoFocus);
}

// A field with choices is an editable combo box: its line edit is the field, and a choice taken
// from the list counts as typed.
QWidget* MakeComboBox(const FieldDescription& description, QWidget* parent,
                      const std::function<void(const std::string&)>& changed) {
  auto* combo = new QComboBox(parent);
  combo->setEditable(true);
  // NoInsert keeps typed text out of the choice list; the text still reaches the model through
  // textEdited.
  combo->setInsertPolicy(QComboBox::NoInsert);
  for (const std::string& choice : description.choices) combo->addItem(QString::fromStdString(choice));
  // No item is preselected, so an empty model value shows an empty field rather than the first
  // choice.
  combo->setCurrentIndex(-1);
  ConfigureLineEdit(description, combo->lineEdit());
  // textEdited is not emitted for programmatic text changes, so only the user's typing reaches
  // changed.
  QObject::connect(combo->lineEdit(), &QLineEdit::textEdited, parent,
                   [changed](const QString& text) { changed(text.toStdString()); });
  // textActivated reports a choice picked from the list, which textEdited does not.
  QObject::connect(combo, &QComboBox::textActivated, parent,
                   [changed](const QString& text) { changed(text.toStdString()); });
  return combo;
}

QWidget* MakeLineEdit(const FieldDescription& description, QWidget* parent,
                      const std::function<void(const std::string&)>& changed) {
  auto* edit = new QLineEdit(parent);
  ConfigureLineEdit(description, edit);
  QObject::connect(edit, &QLineEdit::textEdited, parent,
                   [changed](const QString& text) { changed(text.toStdString()); });
  return edit;
}

}  // namespace

FieldWidgets::FieldWidgets(const FieldSet& fields, QWidget* parent, Changed changed) {
  for (int i = 0; i < fields.Count(); ++i) {
    const FieldDescription& description = fields.Description(i);
    const QString label = QString::fromStdString(description.label);
    QWidget* widget = nullptr;
    if (description.kind == FieldKind::kCheck) {
      auto* box = new QCheckBox(label, parent);
      QObject::connect(box, &QCheckBox::clicked, parent,
                       [changed, i](bool checked) { changed(i, checked ? "1" : ""); });
      widget = box;
    } else {
      const auto typed = [changed, i](const std::string& text) { changed(i, text); };
      widget = description.choices.empty() ? MakeLineEdit(description, parent, typed)
                                    : MakeComboBox(description, parent, typed);
      // A width of zero or less leaves the size to the layout; check boxes never get a fixed
      // width.
      if (description.width > 0) widget->setFixedWidth(description.width);
    }
    // The description's component name becomes the object name, so the widget can be found by it.
    widget->setObjectName(QString::fromStdString(description.component));
    widgets_.push_back(widget);
    labels_.push_back(label);
  }
}

QLineEdit* FieldWidgets::LineEdit(int field) const {
  // A combo box answers with its own line edit, so callers handle both text kinds alike; for a
  // check box both casts fail and the result is nullptr.
  if (auto* combo = qobject_cast<QComboBox*>(widgets_[field])) return combo->lineEdit();
  return qobject_cast<QLineEdit*>(widgets_[field]);
}

QString FieldWidgets::Label(int field) const { return labels_[field]; }

// Walks the fields by index; a widget that is neither a text field nor a check box is left as it
// is.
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
