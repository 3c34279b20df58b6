#pragma once

// How the pay settings dialogs save what they changed. option.ts2 belongs to the sibling pay
// product too, which may have written it since the set was opened: the save takes the record as
// the file holds it now, puts in only the fields this system edits and writes it back, so every
// other byte (and whatever follows the record) stays as that product left it.

#include <string>

#include "app/app_context.h"
#include "data/pay_settings.h"
#include "data/school_data.h"

namespace orvanta {

// Shown, with the file's path, when option.ts2 exists but cannot be read.
inline constexpr const char* kPaySettingsUnreadableMessage =
    "Ek ders ayarları dosyası okunamadı. Dosya olduğu gibi bırakıldı, ayarlar dosyaya "
    "kaydedilmedi:";

// Copies the fields the pay settings dialogs edit (distribution and option fields, and per
// category its flags, members, texts and colours) from `from` into `to`; nothing else.
void CopyEditedPaySettings(const PaySettings& from, PaySettings& to);

enum class PaySettingsWrite { kWritten, kUnreadable, kReadOnly };

// Writes data.pay_settings to option.ts2 as described above and takes the record as written into
// data.pay_settings. A missing file is created; a file that exists but cannot be read (an I/O
// error, not a plain file, shorter than one record) is left untouched (kUnreadable), and so is
// every file while the data is read-only (kReadOnly); data.pay_settings is then unchanged.
// Throws IoError when the write fails (the file is then unchanged).
PaySettingsWrite WritePaySettingsKeepingForeignBytes(SchoolData& data);

// WritePaySettingsKeepingForeignBytes for the pay settings screens: true when written; otherwise
// the user is told why nothing was written (the read-only message, or the unreadable file's
// message with its path) and the settings stay in memory only.
bool StorePaySettings(AppContext& app);

}  // namespace orvanta
