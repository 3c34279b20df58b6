// The net backup window opened from the main window's "Net Yedekleme" tile, against s3rver: a
// name typed with Turkish letters is saved under its plain form, appears in the list, and
// restoring it is confirmed by a message.

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>
#include <filesystem>
#include <string>
#include <vector>

#include "../cloud/local_servers.h"
#include "cloud/backup_manager_form.h"
#include "gui/desktop_program.h"
#include "gui/menu_tile.h"
#include "gui/modal_runner.h"
#include "gui/model_grid_widget.h"
#include "gui_test_registry.h"
#include "window_test_helpers.h"

using orvanta::gui_test::Click;
using orvanta::gui_test::Find;
using orvanta::gui_test::SilentLog;
using orvanta::gui_test::Type;

class NetBackupScreenTest : public QObject {
  Q_OBJECT

 private slots:
  // A backup is saved to a local s3rver store, then listed, selected and restored, all within one
  // opening of the backup manager.
  void SavesUnderThePlainNameListsItAndRestoresIt() {
    // s3rver runs under node, so without node the test is skipped rather than failed.
    if (!orvanta::testing::ProgramOnPath("node")) QSKIP("node yok: s3rver testleri atlandı");
    QTemporaryDir root;
    const std::filesystem::path drive = root.path().toStdString();
    auto server = orvanta::testing::StartS3rver(drive / "store", "okul");
    // The server must have a port before its endpoint is written into the settings.
    QVERIFY(server->port() != 0);
    orvanta::StoreSettings settings;
    settings.endpoint = server->Endpoint();
    settings.bucket = "okul";
    // S3RVER is the key pair that s3rver accepts by default.
    settings.access_key_id = settings.secret_access_key = "S3RVER";
    std::filesystem::create_directories(drive / "Quillen");
    // The settings are written before the program is constructed on the same root.
    orvanta::WriteStoreSettings(drive / "Quillen", settings);

    orvanta::FixedClock clock{orvanta::LocalDateTime{2024, 10, 7, 9, 0, 0, 0}};
    SilentLog log;
    std::vector<std::string> shown;
    std::vector<std::string> messages;
    QString listed;
    orvanta::gui::SetModalHook([&](QDialog& dialog) {
      const std::string form = dialog.objectName().toStdString();
      shown.push_back(form);
      if (form == "TEnPassForm") return Click(dialog, "OkBtn");
      if (form == "TWarningForm") {
        messages.push_back(dialog.findChild<QPlainTextEdit*>()->toPlainText().toStdString());
        return Click(dialog, "OkBtn");
      }
      if (form != orvanta::TfrmBackupManager::kFormName) return dialog.reject();
      Type(dialog, "edtYedekAdi", QString("yıl sonu_2024"));
      // The field turns the dotless ı into i and drops the underscore, so yıl sonu_2024 is kept as
      // yil sonu2024, the name checked below.
      QCOMPARE(Find<QLineEdit>(dialog, "edtYedekAdi")->text(), QString("yil sonu2024"));
      QTest::mouseClick(Find<QToolButton>(dialog, "btnSunucuyaKaydet"), Qt::LeftButton, {},
                        QPoint(5, 5));
      auto* grid = Find<orvanta::gui::ModelGridWidget>(dialog, "lvFile");
      // After the save the list holds two rows, and the one at row 1 is the row clicked next;
      // restoring is still disabled at this point, before any row is clicked.
      QCOMPARE(grid->model()->RowCount(), 2);
      QVERIFY(!Find<QPushButton>(dialog, "btnGeriYukle")->isEnabled());
      QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->CellRect({1, 1}).center());
      listed = Find<QLabel>(dialog, "lblSecilen")->text();
      Click(dialog, "btnGeriYukle");  // its question is answered by the warning dialog's hook
      Click(dialog, "btnKapat");
    });
    orvanta::gui::DesktopProgram program(drive, clock, log);
    program.main_window().show();
    // The entry password dialog is the first one shown, so waiting for it means startup has run.
    QVERIFY(QTest::qWaitFor([&] { return !shown.empty(); }));
    // Set 1 gets a school code before the net screen opens.
    program.data().progs.Find(1)->Kurum_Kodu.SetText("758492");

    QTest::mouseClick(Find<orvanta::gui::MenuTile>(program.main_window(), "NetBtn"),
                      Qt::LeftButton);
    // The hook captures this function's locals by reference, so it is removed once the screen has
    // closed.
    orvanta::gui::SetModalHook({});

    QCOMPARE(listed, QString("Seçilen yedek: yil sonu2024"));
    // The restore is confirmed by the last warning text, and the option record keeps the plain
    // name as the last backup.
    QCOMPARE(messages.back(), std::string(orvanta::kRestoredMessage));
    QCOMPARE(program.data().option.last_backup_name().Text(), std::string("yil sonu2024"));
    program.main_window().close();
  }
};

ORVANTA_GUI_TEST(NetBackupScreenTest);

#include "net_backup_screen_test.moc"
