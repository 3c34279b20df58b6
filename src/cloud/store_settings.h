#pragma once

// Where the object store is and which keys open it. No key is built into the program: every
// installation names its own store in the settings file "netyedek.ini" beside global.prg, or
// through the standard AWS environment variables or shared credentials file. Without keys net
// backup stays switched off and the screen says how to set it up.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace orvanta {

inline constexpr const char* kStoreSettingsFile = "netyedek.ini";
inline constexpr const char* kDefaultBackupBucket = "quillen-orvanta-backup-datas";
inline constexpr const char* kDefaultUpdateBucket = "quillen-update";
inline constexpr const char* kDefaultRegion = "eu-central-1";

struct StoreSettings {
  std::string endpoint;  // "https://host[:port]", no trailing "/"; objects are addressed by path
  std::string region = kDefaultRegion;
  std::string bucket = kDefaultBackupBucket;
  std::string update_bucket = kDefaultUpdateBucket;
  std::string access_key_id;
  std::string secret_access_key;

  bool HasKeys() const { return !access_key_id.empty() && !secret_access_key.empty(); }
};

// The regional storage endpoint of the store's region.
std::string RegionalEndpoint(const std::string& region);

// Reads an environment variable; nullopt when it is not set.
using EnvironmentLookup = std::function<std::optional<std::string>(const char* name)>;
std::optional<std::string> ProcessEnvironment(const char* name);

// The settings of this installation: the settings file in folder (lines "name=value"; "#" and
// ";" start comments; unknown names are ignored), then, for whatever it leaves empty,
// AWS_ACCESS_KEY_ID, AWS_SECRET_ACCESS_KEY, AWS_REGION (or AWS_DEFAULT_REGION) and
// AWS_ENDPOINT_URL, then the profile AWS_PROFILE (or "default") of the shared credentials file
// (AWS_SHARED_CREDENTIALS_FILE, else ~/.aws/credentials). Missing files are no error.
StoreSettings LoadStoreSettings(const std::filesystem::path& folder,
                                const EnvironmentLookup& environment = ProcessEnvironment);

// Writes the settings file into folder, readable and writable by its owner only. Throws IoError.
void WriteStoreSettings(const std::filesystem::path& folder, const StoreSettings& settings);

// What a user is told when no keys are set (the path names the settings file).
std::string NotSetUpMessage(const std::filesystem::path& folder);

}  // namespace orvanta
