#pragma once

// How the pay settings dialogs save what they changed. option.ts2 belongs to the sibling pay
// product too, which may have written it since the set was opened: the save takes the record as
// the file holds it now, puts in only the fields this system edits and writes it back, so every
// other byte (and whatever follows the record) stays as that product left it.

#include <string>

#include "app/app_context.h"
#include "data/pay_settings.h"

namespace orvanta {

// Shown, with the file's path, when option.ts2 exists but cannot be read.
inline constexpr const char* kPaySettingsUnreadableMessage =
    "Ek ders ayarları dosyası okunamadı. Dosya olduğu gibi bırakıldı, ayarlar dosyaya "
    "kaydedilmedi:";

// Copies the fields the pay settings dialogs edit (distribution and option fields, and per
// category its flags, members, texts and colours) from `from` into `to`; nothing else.
void CopyEditedPaySettings(const PaySettings& from, PaySettings& to);

// Writes app.data.pay_settings to option.ts2 as described above and takes the record as written
// into app.data.pay_settings. A missing file is created. When the file exists but cannot be read
// (an I/O error, or shorter than one record) it is left untouched, the user is told and false is
// returned; the settings then stay in memory only. So it is, with the read-only message, while the
// program has the data root read-only. Throws IoError when the write fails (the file is then
// unchanged).
bool StorePaySettings(AppContext& app);

}  // namespace orvanta
