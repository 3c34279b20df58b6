#pragma once

// The day-snapshot commands of the teacher timetable screen's week pop-up menu, as plain
// functions its model calls: "SAKLA", "DEĞİŞENLERİ GÖSTER" and "DEĞİŞİKLİKLERİ GERİ AL". They
// talk to the user through app.ui and write their steps to the activity log.

#include "app/app_context.h"

namespace orvanta {

inline constexpr const char* kSnapshotSavedMessage =
    "Programın bugünkü hali saklandı. Değişenleri \"DEĞİŞENLERİ GÖSTER\" ile görebilir, "
    "\"DEĞİŞİKLİKLERİ GERİ AL\" ile bu hale dönebilirsiniz.";
inline constexpr const char* kReplaceSnapshotQuestion =
    "Bugün daha önce saklanan program, programın şimdiki haliyle değiştirilecek !";
inline constexpr const char* kNoSnapshotMessage =
    "Bugün saklanmış bir program yok. Önce \"SAKLA\" ile programın bugünkü halini saklayın.";
inline constexpr const char* kUndoQuestion =
    "Program, bugün \"SAKLA\" ile saklanan haline geri döndürülecek. Saklandıktan sonra "
    "yapılan bütün değişiklikler silinecek !";
inline constexpr const char* kUndoDoneMessage = "Program bugün saklanan haline döndürüldü.";
inline constexpr const char* kDamagedSnapshotMessage =
    "Bugün saklanan program bozuk olduğu için geri alınamadı. Programda hiçbir değişiklik "
    "yapılmadı.";

// "SAKLA": save all, then today's snapshot of the saved files; a snapshot already taken today is
// replaced after the user confirms it. Says when it is done. Throws IoError from the save or the
// archive (an earlier snapshot of today is then whole).
void TakeDaySnapshot(AppContext& app);

// "DEĞİŞENLERİ GÖSTER": opens the changed program report (ScreenId::kChangeReport) when today's
// snapshot exists; otherwise says there is none.
void ShowDayChanges(AppContext& app);

// "DEĞİŞİKLİKLERİ GERİ AL": after the user confirms, unpacks today's snapshot over the set's
// record files and opens the set again as the main screen does (pay initialisation, recount,
// fixed positions, hour rows). Returns true when the lists were reloaded; the calling screen
// then activates again. Without a snapshot, or when the user declines, nothing changes. A
// damaged snapshot changes nothing and says so. Throws IoError when a file cannot be read or
// written (the files are then as they were) or the set cannot be opened again.
bool UndoDayChanges(AppContext& app);

// The main screen's activation without its screen: opens the set from its files and derives
// everything the timetable screens rely on. Throws IoError or DamagedFileError.
void ReloadProgramSet(AppContext& app);

}  // namespace orvanta
