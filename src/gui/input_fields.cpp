#include "gui/input_fields.h"

#include <QKeyEvent>
#include <QRegularExpressionValidator>

#include "gui/turkish_upper_key_filter.h"

namespace orvanta::gui {

namespace {

// A typed character replaces the whole content, so a one-letter answer is changed by typing the
// other letter.
class ReplaceOnTypeFilter : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const QString text = static_cast<QKeyEvent*>(event)->text();
    if (!text.isEmpty() && text.at(0).isPrint()) static_cast<QLineEdit*>(watched)->selectAll();
    return false;
  }
};

}  // namespace

void MakeTurkishUpperField(QLineEdit* field) {
  field->installEventFilter(new TurkishUpperKeyFilter(field));
}

void MakeYesNoField(QLineEdit* field) {
  MakeTurkishUpperField(field);
  field->installEventFilter(new ReplaceOnTypeFilter(field));  // runs before the upper-casing
  field->setMaxLength(1);
  field->setValidator(new QRegularExpressionValidator(QRegularExpression("[EH]?"), field));
}

void MakeDigitField(QLineEdit* field) {
  field->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), field));
}

}  // namespace orvanta::gui
