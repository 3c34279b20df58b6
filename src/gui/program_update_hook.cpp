/*
 * Installs the main screen's update-check hook when the maker folder's store settings have keys.
 * The hook asks a ProgramUpdate, built once and shared with the hook, whether the running program
 * file was updated, keeping non-input events flowing while it waits. If it was updated and the
 * user confirms, the main window is closed.
 */
#include "gui/program_update_hook.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <memory>

#include "app/main_form.h"
#include "base/io_error.h"
#include "cloud/program_update.h"
#include "cloud/store_settings.h"
#include "gui/path_text.h"

namespace orvanta::gui {
namespace {

constexpr const char* kUpdatedQuestion =
    " güncellendi. Güncel uygulamayı kullanmak için uygulamayı kapatıp açmanız gerekmektedir. "
    "Uygulamayı şimdi kapatmak istiyormusunuz?";

// The update client lives as long as the program, so its ten-minute rule holds across ticks.
struct UpdateClient {
  // The object store is opened on the settings' update bucket, and the update check works through
  // that store and the app clock.
  UpdateClient(const StoreSettings& settings, const Clock& clock)
      : store(settings, settings.update_bucket), update(store, clock) {}
  ObjectStore store;
  ProgramUpdate update;
};

void CloseMainWindow() {
  // Every top-level widget named kFormName is closed, found by object name among all top-level
  // windows.
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->objectName() == TMainForm::kFormName)
      QTimer::singleShot(0, window, &QWidget::close);
  }
}

}  // namespace

void InstallProgramUpdateCheck(AppContext& app) {
  const StoreSettings settings = LoadStoreSettings(app.data.paths.maker_folder);
  // Without keys no hook is installed, so check_for_update keeps whatever it held before.
  if (!settings.HasKeys()) return;
  // The hook holds the shared pointer, which keeps the client alive as long as the hook itself.
  auto client = std::make_shared<UpdateClient>(settings, app.clock);
  app.hooks.check_for_update = [&app, client] {
    const std::filesystem::path program = PathFromQString(QApplication::applicationFilePath());
    const bool updated = client->update.IsCheckUpdated(
        program, [] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); });
    // The question begins with the program's file name; it is asked only when an update took
    // place.
    if (updated && app.ui.Confirm(PathText(program.filename()) + kUpdatedQuestion)) {
      CloseMainWindow();
    }
  };
}

}  // namespace orvanta::gui
