/*
 * Builds the store settings from layered sources and writes the settings file. LoadStoreSettings
 * fills each field from the first source giving a non-empty value: the settings file, then
 * environment variables, then the shared credentials profile, then built-in defaults. The endpoint
 * is derived from the final region last. FillFrom carries that rule, and ReadIniSection supplies
 * name/value pairs for both files. WriteStoreSettings writes through a temporary file restricted
 * to its owner before any key goes in, then renames it over the settings file.
 */
#include "cloud/store_settings.h"

#include <cstdlib>
#include <fstream>
#include <map>
#include <system_error>

#include "base/io_error.h"

namespace orvanta {
namespace {

using IniSection = std::map<std::string, std::string>;

// Strips spaces, tabs, CR and LF at both ends, which also removes the CR of CRLF lines; an
// all-blank line becomes empty.
std::string TrimmedSpaces(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// The "name=value" lines of the named section of an INI-style file ("" = before any section).
IniSection ReadIniSection(const std::filesystem::path& file, const std::string& section) {
  // A missing or unreadable file yields no lines and so an empty map.
  IniSection values;
  std::ifstream in(file);
  std::string line;
  std::string current;
  while (std::getline(in, line)) {
    line = TrimmedSpaces(line);
    if (line.empty() || line[0] == '#' || line[0] == ';') continue;
    // A header switches the current section; "[ default ]" names "default" after trimming.
    if (line.front() == '[' && line.back() == ']') {
      current = TrimmedSpaces(line.substr(1, line.size() - 2));
      continue;
    }
    const auto equals = line.find('=');
    if (current != section || equals == std::string::npos) continue;
    // Split at the first "=", so "key=a=b" stores "a=b"; a name repeated within the section keeps
    // its last value.
    values[TrimmedSpaces(line.substr(0, equals))] = TrimmedSpaces(line.substr(equals + 1));
  }
  return values;
}

void FillFrom(std::string& target, const std::optional<std::string>& value) {
  // Only an empty target is filled and only by a non-empty value, so the first source to supply a
  // value wins and an empty "region=" line lets later sources decide.
  if (target.empty() && value && !value->empty()) target = *value;
}

std::optional<std::string> Lookup(const IniSection& values, const char* name) {
  const auto found = values.find(name);
  if (found == values.end()) return std::nullopt;
  return found->second;
}

std::filesystem::path SharedCredentialsFile(const EnvironmentLookup& environment) {
  // A set variable wins even when empty; an empty path then makes the caller skip the shared file.
  if (auto file = environment("AWS_SHARED_CREDENTIALS_FILE")) return *file;
  const auto home = environment("HOME");
  // Without HOME there is no default location and the shared file is skipped.
  if (!home) return {};
  return std::filesystem::path(*home) / ".aws" / "credentials";
}

void FillFromEnvironment(StoreSettings& settings, const EnvironmentLookup& environment) {
  FillFrom(settings.access_key_id, environment("AWS_ACCESS_KEY_ID"));
  FillFrom(settings.secret_access_key, environment("AWS_SECRET_ACCESS_KEY"));
  FillFrom(settings.endpoint, environment("AWS_ENDPOINT_URL"));
  FillFrom(settings.region, environment("AWS_REGION"));
  // Tried after AWS_REGION, so AWS_REGION wins when both are set.
  FillFrom(settings.region, environment("AWS_DEFAULT_REGION"));
}

void FillFromSharedCredentials(StoreSettings& settings, const EnvironmentLookup& environment) {
  const std::filesystem::path file = SharedCredentialsFile(environment);
  if (file.empty()) return;
  // Only the two key names are taken from the profile; region and endpoint come from other
  // sources.
  const IniSection values = ReadIniSection(file, environment("AWS_PROFILE").value_or("default"));
  FillFrom(settings.access_key_id, Lookup(values, "aws_access_key_id"));
  FillFrom(settings.secret_access_key, Lookup(values, "aws_secret_access_key"));
}

}  // namespace

std::string RegionalEndpoint(const std::string& region) {
  return "https://s3." + region + ".amazonaws.com";
}

std::optional<std::string> ProcessEnvironment(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

StoreSettings LoadStoreSettings(const std::filesystem::path& folder,
                                const EnvironmentLookup& environment) {
  const IniSection file = ReadIniSection(folder / kStoreSettingsFile, "");
  StoreSettings settings;
  // StoreSettings starts with defaults in these three fields; they are cleared because FillFrom
  // never overwrites a non-empty field, so the defaults would otherwise shadow the file and the
  // environment.
  settings.region.clear();
  settings.bucket.clear();
  settings.update_bucket.clear();
  FillFrom(settings.endpoint, Lookup(file, "endpoint"));
  FillFrom(settings.region, Lookup(file, "region"));
  FillFrom(settings.bucket, Lookup(file, "bucket"));
  FillFrom(settings.update_bucket, Lookup(file, "update_bucket"));
  FillFrom(settings.access_key_id, Lookup(file, "access_key_id"));
  FillFrom(settings.secret_access_key, Lookup(file, "secret_access_key"));
  FillFromEnvironment(settings, environment);
  FillFromSharedCredentials(settings, environment);
  // Defaults apply only after every configured source.
  FillFrom(settings.region, kDefaultRegion);
  FillFrom(settings.bucket, kDefaultBackupBucket);
  FillFrom(settings.update_bucket, kDefaultUpdateBucket);
  // Derived after the region is final, so the endpoint follows a region given by the file or the
  // environment.
  FillFrom(settings.endpoint, RegionalEndpoint(settings.region));
  while (!settings.endpoint.empty() && settings.endpoint.back() == '/')
    settings.endpoint.pop_back();
  return settings;
}

void WriteStoreSettings(const std::filesystem::path& folder, const StoreSettings& settings) {
  const std::filesystem::path file = folder / kStoreSettingsFile;
  std::filesystem::path temporary = file;
  temporary += ".tmp";
  namespace fs = std::filesystem;
  std::error_code error;
  {
    std::ofstream create(temporary, std::ios::trunc);  // empty, so no key is readable yet
  }
  // The mode is narrowed before the keys are written; a failure is held in error and acted on
  // after writing.
  fs::permissions(temporary, fs::perms::owner_read | fs::perms::owner_write,
                  fs::perm_options::replace, error);
  std::ofstream out(temporary, std::ios::trunc);
  out << "# Net Yedekleme ayarları (yalnız bu dosyanın sahibi okuyabilir)\n"
      << "endpoint=" << settings.endpoint << "\n"
      << "region=" << settings.region << "\n"
      << "bucket=" << settings.bucket << "\n"
      << "update_bucket=" << settings.update_bucket << "\n"
      << "access_key_id=" << settings.access_key_id << "\n"
      << "secret_access_key=" << settings.secret_access_key << "\n";
  out.close();
  // A permission failure or a stream failure discards the temporary file, leaving any earlier
  // settings file untouched.
  if (error || !out) {
    fs::remove(temporary, error);
    throw IoError("Ayar dosyası yazılamadı: " + PathText(file), file);
  }
  // Replaces an existing settings file with the fully written one.
  fs::rename(temporary, file, error);
  if (error)
    throw IoError("Ayar dosyası yazılamadı: " + PathText(file) + " " + error.message(), file);
}

std::string NotSetUpMessage(const std::filesystem::path& folder) {
  // Lines are separated by carriage returns, and the text names the full path of the settings file
  // in folder.
  return "Net yedekleme bu bilgisayarda henüz ayarlanmamış.\rSunucu adresi ve erişim anahtarları "
         "bu dosyaya yazılmalıdır:\r" +
         PathText(folder / kStoreSettingsFile) + "\r(orvanta-cli net setup ile yazılabilir.)";
}

}  // namespace orvanta
