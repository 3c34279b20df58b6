#pragma once

// The client of an S3-compatible object store (one bucket), with requests signed by AWS
// Signature Version 4. Every operation is one request (a listing one per page), bounded by
// timeouts and tried again a few times when a transfer breaks off or the server fails (not when
// nothing answers at all), so a dead network never hangs the caller for long. Each writes its
// line to the log under "TAWS3Client"; a status other than 200/204 is logged as
// "StatusCode:%d; StatusMessage:%s;". No operation throws: failures return false and leave
// their text in LastError().
//
// Blocking: call it from a worker thread when a window must stay responsive (RunOnWorker).

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "base/clock.h"
#include "cloud/store_settings.h"

namespace orvanta {

struct StoreObject {
  std::string key;
  std::int64_t size = 0;
  LocalDateTime last_modified;  // local time
};

class ObjectStore {
 public:
  ObjectStore(StoreSettings settings, std::string bucket);

  // Puts the whole file as the object key, private, with its SHA-256 in the metadata
  // "x-amz-meta-sha256".
  bool UploadFile(const std::filesystem::path& file, const std::string& key);

  // Gets the object into file. The file appears only when the whole object arrived (its length
  // matches the one the store announced); an existing file is then replaced.
  bool DownloadFile(const std::string& key, const std::filesystem::path& file);

  // True when an object's key begins with path ("/" appended when missing) + name.
  bool RemoteFileExists(std::string path, const std::string& name);

  // The last-modified time of the first object listed under the prefix key; 1900-01-01
  // 00:00:00 when there is none or the listing failed.
  LocalDateTime GetFileDate(const std::string& key);

  // Every object under prefix (all pages), in key order. False when a page could not be read;
  // objects then holds the pages read so far.
  bool ListFiles(const std::string& prefix, std::vector<StoreObject>& objects);

  // Deletes the object; true when the store accepted it (also when it did not exist).
  bool RemoteDeleteFile(const std::string& key);

  // The "sha256" metadata of the object (lower-case hex), empty when it has none; false when the
  // object cannot be asked for.
  bool ObjectSha256(const std::string& key, std::string& sha256);

  // The text of the last failure (the store's status message or the network's error).
  const std::string& LastError() const { return last_error_; }

  // Listings return at most this many keys per page (the store's own limit is 1000).
  void set_page_size(int keys) { page_size_ = keys; }
  // Failed requests are tried this many times in all, waiting retry_pause between attempts.
  void set_attempts(int attempts, std::chrono::milliseconds retry_pause) {
    attempts_ = attempts;
    retry_pause_ = retry_pause;
  }
  // The pause after a failed connection attempt, also the connection timeout.
  void set_connect_timeout(std::chrono::seconds timeout) { connect_timeout_ = timeout; }

  const StoreSettings& settings() const { return settings_; }
  const std::string& bucket() const { return bucket_; }

 private:
  struct Request;
  struct Response;
  Response Send(const Request& request);
  Response SendOnce(const Request& request);
  bool Succeeded(const Response& response, const char* method);
  std::string ObjectUrl(const std::string& key) const;
  bool ListPage(const std::string& prefix, std::string& token, std::vector<StoreObject>& objects);

  StoreSettings settings_;
  std::string bucket_;
  std::string last_error_;
  int page_size_ = 1000;
  int attempts_ = 3;
  std::chrono::milliseconds retry_pause_{500};
  std::chrono::seconds connect_timeout_{10};
};

}  // namespace orvanta
