/*
 * Registers the desktop screens with the application's screen registry and gives the Qt interface
 * an opener for each. Most openers build a fresh model on the stack, wrap it in its view, run the
 * view modally and return the result, so the model lives only while the window is open. Record
 * lists share ListScreenView through RegisterList, and others go through Register with their own
 * view. The openers written out here need extra input, such as a hand-over value, a folder or a
 * program path, or they show no window.
 */
#include "gui/desktop_screens.h"

#include <QCoreApplication>

#include "app/prog_copy_form.h"
#include "app/prog_form.h"
#include "definitions/clss_form.h"
#include "definitions/common_form.h"
#include "definitions/dlc_form.h"
#include "definitions/do_common_form.h"
#include "definitions/les_out_form.h"
#include "definitions/lesson_form.h"
#include "definitions/room_form.h"
#include "definitions/special_form.h"
#include "definitions/teacher_form.h"
#include "gui/arrange_form_view.h"
#include "gui/assignment_form_view.h"
#include "gui/backup_form_view.h"
#include "gui/backup_manager_view.h"
#include "gui/change_form_view.h"
#include "gui/common_form_view.h"
#include "gui/desktop_folder.h"
#include "gui/dlc_form_view.h"
#include "gui/do_common_form_view.h"
#include "gui/dump_form_view.h"
#include "gui/duty_prn_form_view.h"
#include "gui/edit_dialog_view.h"
#include "gui/list_screen_view.h"
#include "gui/maintenance_form_view.h"
#include "gui/n_kurum_form_view.h"
#include "gui/option_form_view.h"
#include "gui/pano_form_view.h"
#include "gui/password_forms_view.h"
#include "gui/pl_dis_form_view.h"
#include "gui/pl_puan_form_view.h"
#include "gui/placement_settings_view.h"
#include "gui/print_screens.h"
#include "gui/prog_exc_form_view.h"
#include "gui/program_update_hook.h"
#include "gui/screen_opener.h"
#include "gui/te_du_form_view.h"
#include "gui/timetable_host_view.h"
#include "gui/trans_form_view.h"
#include "gui/yoklama_form_view.h"
#include "log/program_location.h"
#include "paysheet/ek_prog_form.h"
#include "rosters/duty_form.h"
#include "tables/snapshot_commands.h"

namespace orvanta::gui {

namespace {

// A kit list screen: a fresh model, made by make, in the one list window.
template <typename MakeModel>
void RegisterList(ScreenId screen, AppContext& app, QtUserInterface& ui, const char* grid_name,
                  MakeModel make) {
  // The screen is first registered with the registry and then given its opener; every hand-written
  // opener below follows the same two steps.
  app.screens.Register(screen);
  // grid_name and make are copied into the opener, while app is captured by reference, so app must
  // outlive every call of the opener.
  ui.SetScreen(screen, [&app, grid_name, make](QWidget* parent) {
    // A new model is made at each opening, so nothing carries over from the last time the screen
    // was shown.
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
  // An edit dialog raised by any model is shown through EditDialogView, and its result is returned
  // to the caller.
  ui.SetEditDialogOpener([&app](EditDialog& dialog, QWidget* parent) {
    EditDialogView view(dialog, app, parent);
    return view.Run();
  });
  RegisterList<TProgForm>(ScreenId::kProgramSets, app, ui, "ProgGrid");
  RegisterList<TProgCopyForm>(ScreenId::kProgramCopy, app, ui, "ProgGrid");
  RegisterList<TLessonForm>(ScreenId::kLessons, app, ui, "LessonGrid");
  // The lessons-out and elective-lessons screens share TLesOutForm and differ only in its second
  // constructor argument, 0 or 1.
  RegisterList(ScreenId::kLessonsOut, app, ui, "LessonGrid",
               [](AppContext& app) { return TLesOutForm(app, 0); });
  RegisterList(ScreenId::kElectiveLessons, app, ui, "LessonGrid",
               [](AppContext& app) { return TLesOutForm(app, 1); });
  RegisterList<TClssForm>(ScreenId::kClasses, app, ui, "ClssGrid");
  RegisterList<TRoomForm>(ScreenId::kRooms, app, ui, "RoomGrid");
  RegisterList<TTeacherForm>(ScreenId::kTeachers, app, ui, "TeacherGrid");
  Register<TDLCForm, DLCFormView>(ScreenId::kDailyLessonCounts, app, ui);
  RegisterList<TDutyForm>(ScreenId::kDutyPlaces, app, ui, "DutyGrid");
  Register<TPanoForm, PanoFormView>(ScreenId::kInformationBoard, app, ui);
  Register<TPlDisForm, PlDisFormView>(ScreenId::kPaySheet, app, ui);
  // The print dialog hands over its days-direction radio.
  app.screens.Register(ScreenId::kTimetableExport);
  ui.SetScreen(ScreenId::kTimetableExport, [&app](QWidget* parent) {
    // The model is given the days direction that the timetable state holds at the moment the
    // screen opens.
    TProgExcForm model(app, app.timetable.dialog_days_direction);
    ProgExcFormView view(model, app, parent);
    return view.Run();
  });
  Register<TPlPuanForm, PlPuanFormView>(ScreenId::kPaySheetView, app, ui);
  Register<TTeDuForm, TeDuFormView>(ScreenId::kDutyRoster, app, ui);
  Register<TYoklamaForm, YoklamaFormView>(ScreenId::kAttendanceSheets, app, ui);
  app.screens.Register(ScreenId::kDutyPrint);
  ui.SetScreen(ScreenId::kDutyPrint, [&app](QWidget* parent) {
    // The duty print opens on the week whose Monday RosterWeekMonday derives from the data and the
    // clock.
    TDutyPrnForm model(app, RosterWeekMonday(app.data, app.clock));
    DutyPrnFormView view(model, app, parent);
    return view.Run();
  });
  Register<TCommonForm, CommonFormView>(ScreenId::kClassLessons, app, ui);
  Register<TDoCommonForm, DoCommonFormView>(ScreenId::kJointLessons, app, ui);
  RegisterTimetableScreens(app, ui);
  RegisterPrintScreens(app, ui);
  RegisterAssignmentScreens(app, ui);
  Register<TOptionForm, OptionFormView>(ScreenId::kOptions, app, ui);
  Register<TEnPassForm, EnPassFormView>(ScreenId::kEntryPassword, app, ui);
  Register<TEnPassEditForm, EnPassEditFormView>(ScreenId::kEntryPasswordEdit, app, ui);
  Register<TNKurumForm, NKurumFormView>(ScreenId::kInstitutionCode, app, ui);
  Register<TMaintenanceForm, MaintenanceFormView>(ScreenId::kMaintenance, app, ui);
  app.screens.Register(ScreenId::kBackup);
  ui.SetScreen(ScreenId::kBackup, [&app](QWidget* parent) {
    // The backup model gets the desktop folder and a callback that, for a chosen archive, shows a
    // TEkProgForm edit dialog and passes back its result.
    TBackupForm model(app, DesktopFolder(), [&app](const std::filesystem::path& archive) {
      TEkProgForm dialog(app, archive);
      return app.ui.ShowEditDialog(dialog);
    });
    BackupFormView view(model, app, parent);
    return view.Run();
  });
  InstallProgramUpdateCheck(app);
  app.screens.Register(ScreenId::kNetBackup);
  ui.SetScreen(ScreenId::kNetBackup, [&app](QWidget* parent) {
    const auto program = log::CurrentProgramLocation();
    // When the current program location is unknown, MakeBackupManager is given an empty path.
    const auto program_file = program ? program->folder / program->name : std::filesystem::path();
    // Transfers run on a worker; the window keeps painting meanwhile, input waits.
    auto model = MakeBackupManager(app, program_file, [] {
      QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
    // The model is declared before the view, so it is destroyed after it, and the view's reference
    // stays valid throughout Run.
    BackupManagerView view(*model, app, parent);
    return view.Run();
  });
  Register<TDumpForm, DumpFormView>(ScreenId::kNewTable, app, ui);
  Register<TChangeForm, ChangeFormView>(ScreenId::kChangeReport, app, ui);
  Register<TProOptionForm, PlacementSettingsView>(ScreenId::kPlacementDetails, app, ui);
  app.screens.Register(ScreenId::kProgramOptions);
  ui.SetScreen(ScreenId::kProgramOptions, [&app](QWidget* parent) {
    TProgOptionForm model(app);
    // Program options reuse PlacementSettingsView and pass the model a second time as the view's
    // last argument.
    PlacementSettingsView view(model, app, parent, &model);
    return view.Run();
  });
  app.screens.Register(ScreenId::kArrangement);
  ui.SetScreen(ScreenId::kArrangement, [&app](QWidget* parent) {
    // hand_over carries the teacher number in. After the window closes, go decides the outcome,
    // and only then is the chosen teacher number written back to the timetable state.
    ArrangementHandOver hand_over{app.timetable.dialog_teacher_no};
    TArrangeForm model(app, hand_over);
    ArrangeFormView view(model, app, parent);
    // The view's own result is dropped; the screen's result depends on hand_over.go alone.
    view.Run();
    if (!hand_over.go) return ScreenResult::kCancel;
    app.timetable.dialog_teacher_no = hand_over.teacher_no;
    return ScreenResult::kOk;
  });
  // The teacher screen's snapshot commands have no window of their own.
  app.screens.Register(ScreenId::kDaySnapshot);
  // The parent is unused: TakeDaySnapshot runs at once, and the screen always reports kOk.
  ui.SetScreen(ScreenId::kDaySnapshot, [&app](QWidget*) {
    TakeDaySnapshot(app);
    return ScreenResult::kOk;
  });
  app.screens.Register(ScreenId::kUndoDayChanges);
  ui.SetScreen(ScreenId::kUndoDayChanges, [&app](QWidget*) {
    return UndoDayChanges(app) ? ScreenResult::kOk : ScreenResult::kCancel;
  });
  app.screens.Register(ScreenId::kSpecialSettings);
  ui.SetScreen(ScreenId::kSpecialSettings, [&app](QWidget*) {
    // Special settings get the teacher number held in the timetable state, and their result is
    // passed on unchanged.
    return ShowSpecialSettings(app, app.timetable.dialog_teacher_no);
  });
  app.screens.Register(ScreenId::kInterchange);
  ui.SetScreen(ScreenId::kInterchange, [&app](QWidget* parent) {
    // The interchange model is given the view's file dialog before the view itself exists.
    TTransForm model(app, TransFormView::FileDialog());
    TransFormView view(model, app, parent);
    return view.Run();
  });
}

}  // namespace orvanta::gui
