// The warning dialog keeps its usual size for a line and grows with a long message, so a run's
// list of reasons is read without scrolling.

#include "gui/warning_dialog.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QtTest>

#include "gui_test_registry.h"

namespace {

using orvanta::TWarningForm;
using orvanta::gui::WarningDialog;

class WarningDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void AShortMessageKeepsTheUsualSize() {
    TWarningForm model("Yerleşmeyen Ders Kalmadı !", TWarningForm::Use::kMessage);
    WarningDialog dialog(model, nullptr);
    QCOMPARE(dialog.size(), QSize(420, 190));
  }

  void ALongMessageIsShownWhole() {
    std::string text = "Yerleşmeyen  16  Kaldı\n\nBu dersler otomatik yerleştirmeyle "
                       "tamamlanamaz (bir ders bir güne en çok bir blok alır):\n";
    for (int i = 0; i < 6; ++i) {  // as many as fit the test platform's 800 x 600 screen
      text += "  6C GERMANA 4: 4 blok 4 gün ister, üyelerinin birlikte açık olduğu 2 gün var "
              "(1 + 1 ile sığar)\n";
    }
    TWarningForm model(text, TWarningForm::Use::kMessage);
    WarningDialog dialog(model, nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* memo = dialog.findChild<QPlainTextEdit*>("Memo1");
    QVERIFY(memo != nullptr);
    QCOMPARE(memo->verticalScrollBar()->maximum(), 0);
  }
};

}  // namespace

ORVANTA_GUI_TEST(WarningDialogTest);

#include "warning_dialog_test.moc"
