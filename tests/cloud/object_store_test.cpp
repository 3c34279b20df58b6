/*
 * Runs ObjectStore against a real S3-compatible server on loopback. Each ObjectStoreTest gets
 * s3rver in its own temporary folder and a store bound to one bucket there, then uploads,
 * downloads, lists, checks existence and dates, and deletes objects. One test points the store at
 * a port where nothing listens to check how failures are reported. SignatureTest sends requests to
 * a Python verifier that checks each Signature Version 4 signature with botocore, once with the
 * right secret and once with a wrong one.
 */
#include "cloud/object_store.h"

#include <gtest/gtest.h>

#include "cloud/sha256.h"
#include "local_servers.h"
#include "support/temp_dir.h"

namespace orvanta {
namespace {

using ::orvanta::testing::ChildServer;
using ::orvanta::testing::ReadBytes;
using ::orvanta::testing::TempDir;
using ::orvanta::testing::WriteBytes;

constexpr const char* kStoreBucket = "okul-yedekleri";

// The key id is always S3RVER; the secret defaults to the same value unless another is passed.
StoreSettings LoopbackSettings(const ChildServer& server, std::string secret = "S3RVER") {
  StoreSettings settings;
  settings.endpoint = server.Endpoint();
  settings.access_key_id = "S3RVER";
  settings.secret_access_key = std::move(secret);
  return settings;
}

// A store of its own for each test, in a fresh folder.
class ObjectStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Without node s3rver cannot run, so the test is skipped rather than failed.
    if (!::orvanta::testing::ProgramOnPath("node")) {
      GTEST_SKIP() << "node yok: s3rver ile yapılan testler atlandı (tools/install-deps kurar)";
    }
    server_ = ::orvanta::testing::StartS3rver(dir_.path() / "store", kStoreBucket);
    // ChildServer leaves the port at 0 when no output line matched, as when s3rver is missing or
    // fails to start.
    ASSERT_NE(server_->port(), 0) << "s3rver başlamadı (tools/install-deps kurar)";
    // The store is built only here, once the server's port and so its endpoint are known; in a
    // skipped test store_ stays empty.
    store_.emplace(LoopbackSettings(*server_), kStoreBucket);
  }

  std::filesystem::path LocalFile(const std::string& name, const std::string& bytes) {
    const auto file = dir_.path() / name;
    WriteBytes(file, bytes);
    return file;
  }

  TempDir dir_;
  std::unique_ptr<ChildServer> server_;
  std::optional<ObjectStore> store_;
};

TEST_F(ObjectStoreTest, UploadedFileComesBackWholeUnderAKeyWithSpacesAndTurkishLetters) {
  // Thirteen bytes with a NUL and a 0xFF check that the round trip is byte-exact rather than
  // text-based.
  const std::string bytes("yedek\0verisi\xff", 13);
  const std::string key = "758492/yıl sonu Çağ 2024";
  ASSERT_TRUE(store_->UploadFile(LocalFile("giden", bytes), key)) << store_->LastError();
  ASSERT_TRUE(store_->DownloadFile(key, dir_.path() / "gelen")) << store_->LastError();
  EXPECT_EQ(ReadBytes(dir_.path() / "gelen"), bytes);
  std::string sha256;
  // The digest the store reports for the object must equal the one computed locally from the
  // uploaded bytes.
  ASSERT_TRUE(store_->ObjectSha256(key, sha256));
  EXPECT_EQ(sha256, Sha256Hex(bytes));
}

TEST_F(ObjectStoreTest, ListingReadsEveryPageWithKeysAndDates) {
  // With two keys per page the five K1/ objects take three pages, so the listing must follow
  // continuation tokens to get them all.
  store_->set_page_size(2);
  for (const char* name : {"a1", "a2", "a3", "a4", "a5"}) {
    ASSERT_TRUE(store_->UploadFile(LocalFile("f", name), std::string("K1/") + name));
  }
  // K10/b starts with K1 but not with K1/, so it must stay out of the listing.
  ASSERT_TRUE(store_->UploadFile(LocalFile("f", "x"), "K10/b"));
  std::vector<StoreObject> objects;
  ASSERT_TRUE(store_->ListFiles("K1/", objects)) << store_->LastError();
  ASSERT_EQ(objects.size(), 5u);
  EXPECT_EQ(objects.front().key, "K1/a1");
  EXPECT_EQ(objects.back().key, "K1/a5");
  // The last object's body is "a5", two bytes.
  EXPECT_EQ(objects.back().size, 2);
  EXPECT_GE(objects.front().last_modified.year, 2024);
}

TEST_F(ObjectStoreTest, ExistenceMatchesKeyPrefixes) {
  ASSERT_TRUE(store_->UploadFile(LocalFile("f", "x"), "K1/ABCDEFG"));
  // The name is matched as a prefix: K1/ABCDEF matches the stored K1/ABCDEFG, and a path that
  // already ends in '/' gets no second one.
  EXPECT_TRUE(store_->RemoteFileExists("K1", "ABCDEF"));
  EXPECT_TRUE(store_->RemoteFileExists("K1/", "ABCDEFG"));
  // A name longer than the stored key does not match.
  EXPECT_FALSE(store_->RemoteFileExists("K1", "ABCDEFGH"));
  EXPECT_FALSE(store_->RemoteFileExists("K", "1/ABCDEF")) << "the path ends with one \"/\"";
}

TEST_F(ObjectStoreTest, DateOfAMissingObjectIs1900AndDeleteRemovesTheObject) {
  // A missing object reports year 1900 instead of failing.
  EXPECT_EQ(store_->GetFileDate("K1/yok").year, 1900);
  ASSERT_TRUE(store_->UploadFile(LocalFile("f", "x"), "K1/silinecek"));
  EXPECT_GE(store_->GetFileDate("K1/silinecek").year, 2024);
  ASSERT_TRUE(store_->RemoteDeleteFile("K1/silinecek"));
  EXPECT_FALSE(store_->RemoteFileExists("K1", "silinecek"));
}

TEST_F(ObjectStoreTest, MissingObjectFailsWithTheStatusMessageAndWritesNoFile) {
  EXPECT_FALSE(store_->DownloadFile("K1/yok", dir_.path() / "gelen"));
  // LastError carries the reason text of the 404 response.
  EXPECT_EQ(store_->LastError(), "Not Found");
  // A failed download leaves no partial file at the destination.
  EXPECT_FALSE(std::filesystem::exists(dir_.path() / "gelen"));
}

TEST(ObjectStoreDownTest, AServerThatIsDownFailsQuicklyWithTheNetworksText) {
  StoreSettings settings;
  settings.endpoint = "http://127.0.0.1:9";  // discard port: nothing listens
  settings.access_key_id = "A";
  settings.secret_access_key = "B";
  ObjectStore store(settings, kStoreBucket);
  // Two attempts ten milliseconds apart keep this failure quick.
  store.set_attempts(2, std::chrono::milliseconds(10));
  std::vector<StoreObject> objects;
  EXPECT_FALSE(store.ListFiles("K1/", objects));
  EXPECT_FALSE(store.LastError().empty());
  // A date lookup that cannot reach the server also reports year 1900.
  EXPECT_EQ(store.GetFileDate("K1/x").year, 1900);
}

// botocore's Signature Version 4 behind a stand-in store (sigv4_verifier.py).
std::unique_ptr<ChildServer> StartSignatureVerifier(const std::string& access_key,
                                                    const std::string& secret,
                                                    const std::string& region) {
  // The verifier is expected to print its port at the start of a line, hence the anchored pattern;
  // ORVANTA_CLOUD_TEST_DIR locates the script.
  return std::make_unique<ChildServer>(
      std::vector<std::string>{"python3",
                               std::string(ORVANTA_CLOUD_TEST_DIR) + "/sigv4_verifier.py",
                               access_key, secret, region},
      R"(^(\d+))");
}

// The signature is checked by botocore's implementation, not by the library that signs.
class SignatureTest : public ::testing::TestWithParam<std::string> {};

TEST_P(SignatureTest, OnlyTheRightSecretIsAccepted) {
  const std::string secret = GetParam();
  auto verifier =
      StartSignatureVerifier("AKIDEXAMPLE1234567890", "right/secret+key", "eu-central-1");
  // Port 0 means the verifier never printed its port, as when python3 or botocore is missing.
  ASSERT_NE(verifier->port(), 0) << "python3-botocore yok (tools/install-deps kurar)";
  StoreSettings settings;
  settings.endpoint = verifier->Endpoint();
  settings.access_key_id = "AKIDEXAMPLE1234567890";
  settings.secret_access_key = secret;
  ObjectStore store(settings, kStoreBucket);
  // One attempt with no delay, so a refused request fails at once instead of being retried.
  store.set_attempts(1, std::chrono::milliseconds(0));
  TempDir dir;
  WriteBytes(dir.path() / "f", std::string(200000, 'x'));  // large enough for "Expect:"
  const bool right = secret == "right/secret+key";
  std::vector<StoreObject> objects;
  // The prefix and keys here contain spaces and non-ASCII letters, so the path and query must be
  // encoded the same way on both sides for the signature to match.
  EXPECT_EQ(store.ListFiles("758492/yıl sonu/", objects), right);
  EXPECT_EQ(store.UploadFile(dir.path() / "f", "758492/yıl sonu 2024"), right);
  EXPECT_EQ(store.RemoteDeleteFile("758492/a b"), right);
  if (!right) {
    // A refused signature comes back as HTTP 403, whose reason text LastError holds.
    EXPECT_EQ(store.LastError(), "Forbidden");
  }
}

// Each test runs once per secret; only the first matches the secret the verifier was started with.
INSTANTIATE_TEST_SUITE_P(Secrets, SignatureTest,
                         ::testing::Values("right/secret+key", "wrong/secret+key"));

}  // namespace
}  // namespace orvanta
