/*
 * Wraps libcurl to talk to one bucket of an S3-compatible store. Each public operation builds a
 * Request (method, escaped URL, optional body and headers). Send repeats SendOnce while the answer
 * is worth retrying, and Succeeded turns the final Response into true or false, setting
 * last_error_ and logging. Listings go through ListPage, which reads one page and hands back the
 * continuation token: ListFiles loops over pages, while RemoteFileExists and GetFileDate read only
 * the first. Every SendOnce creates and frees its own curl handle, so calls share only the
 * settings, the tuning fields and last_error_.
 */
#include "cloud/object_store.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <mutex>
#include <thread>

#include "base/file_local_time.h"
#include "base/local_time_arithmetic.h"
#include "cloud/sha256.h"
#include "cloud/store_listing.h"
#include "log/log.h"

namespace orvanta {

// Passed whole to SendOnce; the method chooses the curl options, and body is sent only for PUT.
struct ObjectStore::Request {
  std::string method;  // GET, PUT, DELETE, HEAD
  std::string url;
  std::string body;  // PUT only
  std::vector<std::string> headers;
};

// Filled by SendOnce, then read by Send to decide on another attempt and by Succeeded to decide
// the outcome.
struct ObjectStore::Response {
  long status = 0;             // 0 = no answer (error holds the network's text)
  bool transient = false;      // worth another attempt: a timeout or a broken transfer
  std::string status_message;  // the reason phrase of the status line
  std::string error;
  std::string body;
  std::vector<std::string> headers;
  bool complete = true;  // the body is as long as the store announced
};

namespace {

constexpr const char* kStoreLogUnit = "TAWS3Client";

// curl_global_init must run once before any handle is made; call_once keeps it to one call even
// when stores are built on several threads at once.
void InitialiseCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// RFC 3986 escaping as Signature Version 4 wants it: unreserved characters stay, every other
// byte (of the UTF-8 text) becomes %XX; "/" stays when keep_slash.
std::string UriEscaped(std::string_view text, bool keep_slash) {
  // Upper-case hex digits, as the signature's canonical form requires; "yedek 1/ç" with keep_slash
  // becomes "yedek%201/%C3%A7".
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : text) {
    const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                            (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.' || c == '~';
    if (unreserved || (keep_slash && c == '/')) {
      out.push_back(static_cast<char>(c));
    } else {
      out += {'%', kHex[c >> 4], kHex[c & 15]};
    }
  }
  return out;
}

// Returning anything but size * count would make curl abort the transfer, so every byte is taken.
size_t AppendBody(char* data, size_t size, size_t count, void* target) {
  static_cast<std::string*>(target)->append(data, size * count);
  return size * count;
}

// curl hands over one line at a time with its CRLF, including the status line of each response and
// the empty line that ends the headers; those lines stay in the vector too.
size_t AppendHeader(char* data, size_t size, size_t count, void* target) {
  std::string line(data, size * count);
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
  static_cast<std::vector<std::string>*>(target)->push_back(line);
  return size * count;
}

struct UploadSource {
  std::string_view rest;
};

// Copies as much of the remaining body as fits into curl's buffer; returning 0 once rest is empty
// ends the upload. rest views request.body, which lives until curl_easy_perform returns.
size_t ReadBody(char* buffer, size_t size, size_t count, void* source) {
  auto& upload = *static_cast<UploadSource*>(source);
  const size_t n = std::min(size * count, upload.rest.size());
  std::copy_n(upload.rest.data(), n, buffer);
  upload.rest.remove_prefix(n);
  return n;
}

// The reason phrase of the last status line ("HTTP/1.1 404 Not Found" → "Not Found"): the
// last one, because "100 Continue" may come first.
std::string StatusMessage(const std::vector<std::string>& headers) {
  std::string message;
  for (const std::string& line : headers) {
    if (line.rfind("HTTP/", 0) != 0) continue;
    // For "HTTP/1.1 404 Not Found" the first space is at 8 and the second at 12, giving the text
    // from 13; a line with no second space, such as "HTTP/2 200", gives an empty message.
    const auto code = line.find(' ');
    const auto text = code == std::string::npos ? code : line.find(' ', code + 1);
    message = text == std::string::npos ? std::string() : line.substr(text + 1);
  }
  return message;
}

// The value of a response header (name in lower case), empty when absent.
std::string HeaderValue(const std::vector<std::string>& headers, std::string_view name) {
  for (const std::string& line : headers) {
    const auto colon = line.find(':');
    // A quick filter: the colon must sit exactly at the name's length before the case-insensitive
    // compare runs.
    if (colon != name.size()) continue;
    std::string lower = line.substr(0, colon);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower != name) continue;
    // Spaces after the colon are skipped; trailing CR and LF were already stripped by
    // AppendHeader.
    const auto value = line.find_first_not_of(' ', colon + 1);
    return value == std::string::npos ? std::string() : line.substr(value);
  }
  return {};
}

// Sentinel for an unknown date; it is older than kArchiveFormatSince.
LocalDateTime NoDate() { return {1900, 1, 1, 0, 0, 0, 0}; }

// "2024-09-05T10:20:30.000Z" (UTC) as local time; 1900-01-01 when it cannot be read.
LocalDateTime LocalTimeOfStoreTime(const std::string& text) {
  LocalDateTime utc;
  // Only the six date and time fields are read; fractions of a second and the "Z" are ignored, and
  // text with fewer fields gives NoDate.
  if (std::sscanf(text.c_str(), "%d-%d-%dT%d:%d:%d", &utc.year, &utc.month, &utc.day, &utc.hour,
                  &utc.minute, &utc.second) != 6) {
    return NoDate();
  }
  using namespace std::chrono;
  // The UTC fields become a millisecond count through MillisecondNumber, are taken as a
  // system_clock time, and are moved to file_clock so LocalTimeOf can give local time.
  const sys_time<milliseconds> system_time{milliseconds(MillisecondNumber(utc))};
  return LocalTimeOf(file_clock::from_sys(system_time));
}

bool WriteWholeFile(const std::filesystem::path& file, const std::string& bytes) {
  // The bytes go to file + ".part" first and are then renamed onto file, so file never holds a
  // half-written download.
  const std::filesystem::path temporary = file.string() + ".part";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out.flush()) return false;
  }
  std::error_code error;
  std::filesystem::rename(temporary, file, error);
  if (error) std::filesystem::remove(temporary, error);
  return !error;
}

}  // namespace

ObjectStore::ObjectStore(StoreSettings settings, std::string bucket)
    : settings_(std::move(settings)), bucket_(std::move(bucket)) {
  InitialiseCurlOnce();
}

std::string ObjectStore::ObjectUrl(const std::string& key) const {
  // Path-style addressing: for key "ABC/yedek 1" the URL is endpoint/bucket/ABC/yedek%201, with
  // the key's slashes kept and any in the bucket name escaped.
  return settings_.endpoint + "/" + UriEscaped(bucket_, false) + "/" + UriEscaped(key, true);
}

ObjectStore::Response ObjectStore::SendOnce(const Request& request) {
  Response response;
  CURL* curl = curl_easy_init();
  // status stays 0 and transient stays false, so Send does not try again and Succeeded reports
  // this text.
  if (curl == nullptr) {
    response.error = "curl_easy_init";
    return response;
  }
  // Tells curl to sign with Signature Version 4 for this region and the s3 service, using the
  // access key pair set below.
  const std::string signature = "aws:amz:" + settings_.region + ":s3";
  // Declares the body unsigned, so the signature covers the URL and headers but no hash of the
  // payload.
  curl_slist* headers = curl_slist_append(nullptr, "x-amz-content-sha256: UNSIGNED-PAYLOAD");
  for (const std::string& header : request.headers)
    headers = curl_slist_append(headers, header.c_str());
  UploadSource upload{request.body};
  char error_text[CURL_ERROR_SIZE] = {};
  curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(curl, CURLOPT_AWS_SIGV4, signature.c_str());
  curl_easy_setopt(curl, CURLOPT_USERNAME, settings_.access_key_id.c_str());
  curl_easy_setopt(curl, CURLOPT_PASSWORD, settings_.secret_access_key.c_str());
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error_text);
  // Without NOSIGNAL curl may use signals for its timeouts, which does not suit a worker thread.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, static_cast<long>(connect_timeout_.count()));
  // A transfer that stalls (under 1 byte a second for 30 seconds) is given up.
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, 30L);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, AppendBody);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &response.body);
  curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, AppendHeader);
  curl_easy_setopt(curl, CURLOPT_HEADERDATA, &response.headers);
  if (request.method == "PUT") {
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, ReadBody);
    curl_easy_setopt(curl, CURLOPT_READDATA, &upload);
    // Lets curl send a Content-Length header instead of a chunked body.
    curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
  } else if (request.method == "HEAD") {
    curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
  } else if (request.method != "GET") {
    // DELETE, and any other method that is not GET, PUT or HEAD, goes out as a custom verb.
    curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, request.method.c_str());
  }
  const CURLcode code = curl_easy_perform(curl);
  // CURLE_OK only means an HTTP answer came; a 404 or 500 also arrives here and is judged by its
  // status.
  if (code == CURLE_OK) {
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
    response.status_message = StatusMessage(response.headers);
    curl_off_t announced = -1;
    curl_easy_getinfo(curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
    // announced is -1 when the store gave no length, which counts as complete; HEAD is exempt
    // because its announced length belongs to a body that is not sent.
    response.complete = request.method == "HEAD" || announced < 0 ||
                        static_cast<curl_off_t>(response.body.size()) == announced;
  } else {
    response.error = error_text[0] != '\0' ? error_text : curl_easy_strerror(code);
    // A refused connection or an unknown host stays so; a stall or a broken transfer may not.
    response.transient = code == CURLE_OPERATION_TIMEDOUT || code == CURLE_PARTIAL_FILE ||
                         code == CURLE_RECV_ERROR || code == CURLE_SEND_ERROR ||
                         code == CURLE_GOT_NOTHING;
  }
  curl_slist_free_all(headers);
  curl_easy_cleanup(curl);
  return response;
}

ObjectStore::Response ObjectStore::Send(const Request& request) {
  Response response;
  for (int attempt = 1; attempt <= attempts_; ++attempt) {
    // With the defaults (3 attempts, 500 ms) a request is sent at most 3 times with two pauses
    // between; an attempts_ of 0 or less sends nothing and returns the default response, status 0
    // with an empty error.
    if (attempt > 1) std::this_thread::sleep_for(retry_pause_);
    response = SendOnce(request);
    // A 4xx answer is final; only a broken transfer, a 5xx or a short body is retried, and the
    // last response is returned either way.
    const bool retry = response.transient || response.status >= 500 || !response.complete;
    if (!retry) break;
  }
  return response;
}

bool ObjectStore::Succeeded(const Response& response, const char* method) {
  // A 200 or 204 with a short body still fails, with its own message.
  if (response.status == 200 || response.status == 204) {
    if (response.complete) return true;
    last_error_ = "Sunucudan gelen veri eksik.";
  } else if (response.status == 0) {
    last_error_ = response.error;
  } else {
    const std::string detail = XmlElementText(response.body, "Message");
    // The reason phrase wins over the Message element of the store's XML error body, which is used
    // only when the status line had no phrase.
    last_error_ = response.status_message.empty() ? detail : response.status_message;
    log::Write(kStoreLogUnit, method,
               "StatusCode:" + std::to_string(response.status) +
                   "; StatusMessage:" + response.status_message + ";");
    return false;
  }
  log::Write(kStoreLogUnit, method, last_error_);
  return false;
}

bool ObjectStore::UploadFile(const std::filesystem::path& file, const std::string& key) {
  log::Write(kStoreLogUnit, "UploadFile",
             "UploadObject FsBucket:" + bucket_ + "; sDestinationFilePathAndName:" + key + ";");
  std::ifstream in(file, std::ios::binary);
  Request request{"PUT", ObjectUrl(key), {}, {}};
  // The whole file is read into memory as the request body.
  request.body.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  // A missing file fails to open and sets failbit without eofbit, so it ends here; reaching end of
  // file alone is not an error.
  if (!in && !in.eof()) {
    last_error_ = "Dosya okunamadı.";
    log::Write(kStoreLogUnit, "UploadFile", last_error_);
    return false;
  }
  request.headers = {"Content-Type: application/octet-stream", "x-amz-acl: private",
                     "x-amz-meta-sha256: " + Sha256Hex(request.body)};
  return Succeeded(Send(request), "UploadFile");
}

bool ObjectStore::DownloadFile(const std::string& key, const std::filesystem::path& file) {
  log::Write(kStoreLogUnit, "DownloadFile",
             "GetObject FsBucket:" + bucket_ + "; sSourceFilePathAndName:" + key + ";");
  const Response response = Send({"GET", ObjectUrl(key), {}, {}});
  if (!Succeeded(response, "DownloadFile")) return false;
  // Nothing reaches disk unless Succeeded accepted the response, so an incomplete body is never
  // written.
  if (WriteWholeFile(file, response.body)) return true;
  last_error_ = "İndirilen dosya yazılamadı.";
  log::Write(kStoreLogUnit, "DownloadFile", last_error_);
  return false;
}

bool ObjectStore::ObjectSha256(const std::string& key, std::string& sha256) {
  const Response response = Send({"HEAD", ObjectUrl(key), {}, {}});
  if (!Succeeded(response, "ObjectSha256")) return false;
  sha256 = HeaderValue(response.headers, "x-amz-meta-sha256");
  return true;
}

bool ObjectStore::ListPage(const std::string& prefix, std::string& token,
                           std::vector<StoreObject>& objects) {
  // Signature Version 4 needs the parameters sorted by name and escaped.
  std::string query;
  // The parameters are written in name order (continuation-token, list-type, max-keys, prefix), as
  // the signature's canonical query needs.
  if (!token.empty()) query += "continuation-token=" + UriEscaped(token, false) + "&";
  query +=
      "list-type=2&max-keys=" + std::to_string(page_size_) + "&prefix=" + UriEscaped(prefix, false);
  const Response response =
      Send({"GET", settings_.endpoint + "/" + UriEscaped(bucket_, false) + "?" + query, {}, {}});
  if (!Succeeded(response, "ListFiles")) return false;
  const ListingPage page = ParseListingPage(response.body);
  for (const ListedObject& listed : page.objects) {
    // Objects are appended, so the caller's vector collects all pages.
    objects.push_back({listed.key, listed.size, LocalTimeOfStoreTime(listed.last_modified)});
  }
  // An empty token tells ListFiles that this was the last page.
  token = page.truncated ? page.next_token : std::string();
  return true;
}

bool ObjectStore::ListFiles(const std::string& prefix, std::vector<StoreObject>& objects) {
  log::Write(kStoreLogUnit, "ListFiles", "GetBucket:" + bucket_ + "; prefix:" + prefix + ";");
  std::string token;
  // The loop starts with an empty token, which asks for the first page.
  do {
    if (!ListPage(prefix, token, objects)) return false;
  } while (!token.empty());
  return true;
}

bool ObjectStore::RemoteFileExists(std::string path, const std::string& name) {
  // An empty path becomes "/", so the prefix is then "/" + name.
  if (path.empty() || path.back() != '/') path += '/';
  std::vector<StoreObject> objects;
  const std::string prefix = path + name;
  std::string token;
  log::Write(kStoreLogUnit, "RemoteFileExists",
             "GetBucket:" + bucket_ + "; prefix:" + prefix + ";");
  // One page suffices: a nonempty first page already proves that some key starts with the prefix.
  return ListPage(prefix, token, objects) && !objects.empty();
}

LocalDateTime ObjectStore::GetFileDate(const std::string& key) {
  std::vector<StoreObject> objects;
  std::string token;
  log::Write(kStoreLogUnit, "RemoteCheckFileDate",
             "GetBucket:" + bucket_ + "; prefix:" + key + ";");
  // Lists under the key itself as a prefix: the exact key sorts before longer keys that begin with
  // it, so when it exists it is the front object; otherwise the front is such a longer key.
  if (!ListPage(key, token, objects) || objects.empty()) return NoDate();
  return objects.front().last_modified;
}

bool ObjectStore::RemoteDeleteFile(const std::string& key) {
  log::Write(kStoreLogUnit, "RemoteDeleteFile",
             "DeleteObject FsBucket:" + bucket_ + "; sFileName:" + key + ";");
  // A 204 answer counts as success just like 200.
  return Succeeded(Send({"DELETE", ObjectUrl(key), {}, {}}), "RemoteDeleteFile");
}

}  // namespace orvanta
