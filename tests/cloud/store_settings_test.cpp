/*
 * Checks LoadStoreSettings and WriteStoreSettings against a fake environment, so the real
 * variables play no part. Values from the settings file in the given folder win. Environment
 * variables and an AWS shared credentials file fill the fields the file leaves out, and built-in
 * defaults cover the rest.
 */
#include "cloud/store_settings.h"

#include <gtest/gtest.h>

#include <map>

#include "support/temp_dir.h"

namespace orvanta::testing {
namespace {

namespace fs = std::filesystem;

EnvironmentLookup FakeEnvironment(std::map<std::string, std::string> values) {
  // The map is moved into the lambda so it outlives this call; any name not in it reads as unset.
  return [values = std::move(values)](const char* name) -> std::optional<std::string> {
    const auto found = values.find(name);
    if (found == values.end()) return std::nullopt;
    return found->second;
  };
}

TEST(StoreSettingsTest, WithoutAnyFileOrVariableThereAreNoKeysAndTheDefaultStore) {
  TempDir dir;
  const StoreSettings settings = LoadStoreSettings(dir.path(), FakeEnvironment({}));
  // With keys from nowhere HasKeys is false, yet bucket, region and endpoint still get their
  // defaults.
  EXPECT_FALSE(settings.HasKeys());
  EXPECT_EQ(settings.bucket, "quillen-orvanta-backup-datas");
  EXPECT_EQ(settings.update_bucket, "quillen-update");
  EXPECT_EQ(settings.region, "eu-central-1");
  EXPECT_EQ(settings.endpoint, "https://s3.eu-central-1.amazonaws.com");
}

TEST(StoreSettingsTest, TheFileWinsAndTheEnvironmentAndSharedCredentialsFillTheRest) {
  TempDir dir;
  WriteBytes(dir.path() / kStoreSettingsFile,
             "# yorum\nendpoint = http://127.0.0.1:4568/\naccess_key_id=DOSYA\n");
  WriteBytes(dir.path() / "credentials",
             "[default]\naws_access_key_id=ORTAK\naws_secret_access_key=ORTAK-GIZLI\n"
             "[okul]\naws_secret_access_key=OKUL-GIZLI\n");
  const StoreSettings settings = LoadStoreSettings(
      dir.path(),
      FakeEnvironment({{"AWS_ACCESS_KEY_ID", "ORTAM"},
                       {"AWS_REGION", "eu-west-1"},
                       {"AWS_SHARED_CREDENTIALS_FILE", (dir.path() / "credentials").string()},
                       {"AWS_PROFILE", "okul"}}));
  // The trailing '/' of the file's endpoint is dropped.
  EXPECT_EQ(settings.endpoint, "http://127.0.0.1:4568");
  // The file's key id beats AWS_ACCESS_KEY_ID from the environment.
  EXPECT_EQ(settings.access_key_id, "DOSYA");
  // AWS_PROFILE picks the [okul] section of the shared credentials file, so its secret wins over
  // the one in [default].
  EXPECT_EQ(settings.secret_access_key, "OKUL-GIZLI");
  EXPECT_EQ(settings.region, "eu-west-1");
}

TEST(StoreSettingsTest, TheWrittenFileIsReadableByItsOwnerOnlyAndReadsBack) {
  TempDir dir;
  StoreSettings settings;
  settings.endpoint = "http://127.0.0.1:4568";
  settings.access_key_id = "ANAHTAR";
  settings.secret_access_key = "GİZLİ/anahtar+1";
  WriteStoreSettings(dir.path(), settings);
  const auto perms = fs::status(dir.path() / kStoreSettingsFile).permissions();
  // All group and other permission bits must be clear, because the file holds the secret.
  EXPECT_EQ(perms & (fs::perms::group_all | fs::perms::others_all), fs::perms::none);
  const StoreSettings read = LoadStoreSettings(dir.path(), FakeEnvironment({}));
  // Non-ASCII letters, '/' and '+' in the secret survive the write and the read unchanged.
  EXPECT_EQ(read.secret_access_key, "GİZLİ/anahtar+1");
  EXPECT_EQ(read.endpoint, settings.endpoint);
  EXPECT_TRUE(read.HasKeys());
}

}  // namespace
}  // namespace orvanta::testing
