#include "gui/warning_dialog.h"

#include <algorithm>

#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QScreen>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/button_row.h"

namespace orvanta::gui {
namespace {

constexpr int kUsualWidth = 420;
constexpr int kUsualHeight = 190;
// Room around the text: the dialog's and the text area's margins, a scroll bar, the buttons.
constexpr int kTextMarginWidth = 60;
constexpr int kTextMarginHeight = 110;

// A long message (a run's reasons, a list of problems) gets room to be read without scrolling,
// up to most of the screen; a short one keeps the usual size.
QSize SizeFor(const QString& text, const QFont& font, const QWidget* parent) {
  const QFontMetrics metrics(font);
  const QStringList lines = text.split('\n');
  int widest = 0;
  for (const QString& line : lines) widest = std::max(widest, metrics.horizontalAdvance(line));
  const QScreen* screen = parent != nullptr && parent->screen() != nullptr
                              ? parent->screen()
                              : QGuiApplication::primaryScreen();
  const QSize most = screen != nullptr ? screen->availableGeometry().size() * 4 / 5
                                       : QSize(kUsualWidth, kUsualHeight);
  const int width = std::max(kUsualWidth, std::min(widest + kTextMarginWidth, most.width()));
  // Lines wider than that wrap; words do not break, so count a wrapped line generously.
  const int text_width = (width - kTextMarginWidth) * 9 / 10;
  int rows = 0;
  for (const QString& line : lines) {
    rows += std::max(1, (metrics.horizontalAdvance(line) + text_width - 1) / text_width);
  }
  const int height = rows * metrics.lineSpacing() + kTextMarginHeight;
  return {width, std::max(kUsualHeight, std::min(height, most.height()))};
}

}  // namespace

WarningDialog::WarningDialog(TWarningForm& model, QWidget* parent)
    : QDialog(parent), model_(model) {
  setObjectName(TWarningForm::kFormName);
  setWindowTitle(TWarningForm::kCaption);
  auto* text = new QPlainTextEdit(QString::fromStdString(model.text()), this);
  text->setObjectName("Memo1");
  text->setReadOnly(true);
  text->setFocusPolicy(Qt::NoFocus);
  QFont font = text->font();
  font.setPointSizeF(font.pointSizeF() * 1.2);
  font.setBold(true);
  text->setFont(font);
  resize(SizeFor(text->toPlainText(), font, parent));

  auto* ok = new QPushButton("Tamam", this);
  ok->setObjectName("OkBtn");
  ok->setEnabled(model.ok_enabled());
  auto* cancel = new QPushButton("İptal", this);
  cancel->setObjectName("CancelBtn");
  cancel->setEnabled(model.cancel_enabled());
  connect(ok, &QPushButton::clicked, this, [this] {
    model_.OkBtnClick();
    AfterCommand();
  });
  connect(cancel, &QPushButton::clicked, this, [this] {
    model_.CancelBtnClick();
    AfterCommand();
  });
  ok->setDefault(true);
  ok->setFocus();

  QHBoxLayout* buttons = ButtonRow({ok, cancel});
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(text);
  layout->addLayout(buttons);
}

void WarningDialog::AfterCommand() {
  if (!model_.closed()) return;
  done(model_.result() == ScreenResult::kOk ? QDialog::Accepted : QDialog::Rejected);
}

void WarningDialog::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      model_.KeyEnter();
      break;
    case Qt::Key_Escape:
      model_.KeyEscape();
      break;
    default:
      QDialog::keyPressEvent(event);
      return;
  }
  AfterCommand();
}

// The close box. A message closed this way was still shown; a confirmation counts as "İptal".
void WarningDialog::reject() {
  model_.CancelBtnClick();
  QDialog::reject();
}

}  // namespace orvanta::gui
