#include "gui/desktop_screens.h"

#include "gui/backup_form_view.h"
#include "gui/desktop_folder.h"
#include "gui/maintenance_form_view.h"
#include "gui/n_kurum_form_view.h"
#include "gui/option_form_view.h"
#include "gui/password_forms_view.h"
#include "gui/trans_form_view.h"
#include "gui/pano_form_view.h"
#include "gui/pl_dis_form_view.h"
#include "gui/te_du_form_view.h"
#include "rosters/duty_form.h"
#include "app/prog_copy_form.h"
#include "app/prog_form.h"
#include "definitions/clss_form.h"
#include "definitions/dlc_form.h"
#include "definitions/les_out_form.h"
#include "definitions/lesson_form.h"
#include "definitions/room_form.h"
#include "gui/dlc_form_view.h"
#include "gui/edit_dialog_view.h"
#include "gui/list_screen_view.h"

namespace orvanta::gui {

namespace {

// Each showing gets a fresh model and window, the way the screens start from the records.
template <typename Model, typename View>
void Register(ScreenId screen, AppContext& app, QtUserInterface& ui) {
  app.screens.Register(screen);
  ui.SetScreen(screen, [&app](QWidget* parent) {
    Model model(app);
    View view(model, app, parent);
    return view.Run();
  });
}

// A kit list screen: a fresh model, made by make, in the one list window.
template <typename MakeModel>
void RegisterList(ScreenId screen, AppContext& app, QtUserInterface& ui, const char* grid_name,
                  MakeModel make) {
  app.screens.Register(screen);
  ui.SetScreen(screen, [&app, grid_name, make](QWidget* parent) {
    auto model = make(app);
    ListScreenView view(model, app, parent, grid_name);
    return view.Run();
  });
}

template <typename Model>
void RegisterList(ScreenId screen, AppContext& app, QtUserInterface& ui, const char* grid_name) {
  RegisterList(screen, app, ui, grid_name, [](AppContext& app) { return Model(app); });
}

}  // namespace

void RegisterDesktopScreens(AppContext& app, QtUserInterface& ui) {
  ui.SetEditDialogOpener([&app](EditDialog& dialog, QWidget* parent) {
    EditDialogView view(dialog, app, parent);
    return view.Run();
  });
  RegisterList<TProgForm>(ScreenId::kProgramSets, app, ui, "ProgGrid");
  RegisterList<TProgCopyForm>(ScreenId::kProgramCopy, app, ui, "ProgGrid");
  RegisterList<TLessonForm>(ScreenId::kLessons, app, ui, "LessonGrid");
  RegisterList(ScreenId::kLessonsOut, app, ui, "LessonGrid",
               [](AppContext& app) { return TLesOutForm(app, 0); });
  RegisterList(ScreenId::kElectiveLessons, app, ui, "LessonGrid",
               [](AppContext& app) { return TLesOutForm(app, 1); });
  RegisterList<TClssForm>(ScreenId::kClasses, app, ui, "ClssGrid");
  RegisterList<TRoomForm>(ScreenId::kRooms, app, ui, "RoomGrid");
  Register<TDLCForm, DLCFormView>(ScreenId::kDailyLessonCounts, app, ui);
  RegisterList<TDutyForm>(ScreenId::kDutyPlaces, app, ui, "DutyGrid");
  Register<TPanoForm, PanoFormView>(ScreenId::kInformationBoard, app, ui);
  Register<TPlDisForm, PlDisFormView>(ScreenId::kPaySheet, app, ui);
  Register<TTeDuForm, TeDuFormView>(ScreenId::kDutyRoster, app, ui);
  Register<TOptionForm, OptionFormView>(ScreenId::kOptions, app, ui);
  Register<TEnPassForm, EnPassFormView>(ScreenId::kEntryPassword, app, ui);
  Register<TEnPassEditForm, EnPassEditFormView>(ScreenId::kEntryPasswordEdit, app, ui);
  Register<TNKurumForm, NKurumFormView>(ScreenId::kInstitutionCode, app, ui);
  Register<TMaintenanceForm, MaintenanceFormView>(ScreenId::kMaintenance, app, ui);
  app.screens.Register(ScreenId::kBackup);
  ui.SetScreen(ScreenId::kBackup, [&app](QWidget* parent) {
    TBackupForm model(app, DesktopFolder());
    BackupFormView view(model, app, parent);
    return view.Run();
  });
  app.screens.Register(ScreenId::kInterchange);
  ui.SetScreen(ScreenId::kInterchange, [&app](QWidget* parent) {
    TTransForm model(app, TransFormView::FileDialog());
    TransFormView view(model, app, parent);
    return view.Run();
  });
}

}  // namespace orvanta::gui
