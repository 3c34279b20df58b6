#include "data/pay_settings_file.h"

#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "base/file_access.h"
#include "base/io_error.h"
#include "data/record_file.h"

namespace orvanta {
namespace {

// The first record, or nullopt when the file is missing, is not a plain file or is shorter than
// one record. A file that exists but cannot be read throws IoError.
// Length bytes are not clamped: the sibling product's bytes go back to the file as they came, and
// ShortString clamps on every read of its text anyway.
std::optional<PaySettings> ReadFirstRecord(const std::filesystem::path& file) {
  std::error_code error;
  if (std::filesystem::exists(file, error) && !std::filesystem::is_regular_file(file, error)) {
    return std::nullopt;
  }
  const std::optional<std::string> bytes = ReadFileIfPresent(file);
  if (!bytes || bytes->size() < sizeof(PaySettings)) return std::nullopt;
  PaySettings settings;
  std::memcpy(&settings, bytes->data(), sizeof(settings));
  return settings;
}

// Nothing of the sibling product's can be lost by writing a new file in its place.
bool MissingOrEmpty(const std::filesystem::path& file) {
  std::error_code error;
  if (!std::filesystem::exists(file, error)) return !error;
  return std::filesystem::is_regular_file(file, error) &&
         std::filesystem::file_size(file, error) == 0;
}

}  // namespace

PaySettings ReadOrCreatePaySettings(const std::filesystem::path& file) {
  PaySettings settings;
  if (ProbePaySettings(file, settings)) return settings;
  FillDefaults(settings);
  if (MissingOrEmpty(file)) WriteFileAtomically(file, RecordBytes(settings));
  return settings;
}

void WritePaySettings(const std::filesystem::path& file, const PaySettings& settings) {
  OverwriteFileStart(file, RecordBytes(settings));
}

bool ProbePaySettings(const std::filesystem::path& file, PaySettings& out) {
  std::optional<PaySettings> settings;
  try {
    settings = ReadFirstRecord(file);
  } catch (const IoError&) {
    return false;
  }
  if (!settings) return false;
  out = *settings;
  return true;
}

}  // namespace orvanta
