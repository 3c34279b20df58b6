/*
 * Converts a finished .xlsx to .xls by running soffice headless. Each Convert makes a fresh folder
 * under the system temporary folder, holding a private profile and the output folder. It runs the
 * program with a timeout, checks for the expected output file, moves it to the destination and
 * then deletes the whole work folder. FindOffice looks on the PATH, then at one fixed installation
 * path. SystemXlsConverter builds a single converter from that lookup on first use and returns it
 * on every later call.
 */
#include "output/xls_converter.h"

#include <atomic>
#include <cctype>
#include <string_view>
#include <system_error>

#include "base/platform_process.h"
#include "output/platform_program.h"

namespace orvanta::output {

namespace {

// A first start of the office suite creates its profile, which takes a while on a slow computer.
constexpr std::chrono::seconds kConversionTimeout{180};

std::filesystem::path FreshConversionFolder() {
  // Combined with the process id, this gives each conversion its own folder, even when several run
  // at once.
  static std::atomic<int> counter = 0;
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() /
      ("orvanta-xls-" + std::to_string(platform::CurrentProcessId()) + "-" +
       std::to_string(counter.fetch_add(1)));
  // This is the throwing overload, so a folder that cannot be made surfaces from Convert as
  // std::filesystem::filesystem_error, not as a returned reason.
  std::filesystem::create_directories(folder);
  return folder;
}

std::string ProfileUrl(const std::filesystem::path& folder) {
  std::string text = std::filesystem::absolute(folder).generic_string();
  if (text.empty() || text.front() != '/') text.insert(0, "/");
  std::string url = "file://";
  for (unsigned char c : text) {
    // Letters, digits and "/-_.~:" are kept. Every other byte is percent-encoded on its own, so a
    // space becomes "%20" and the two UTF-8 bytes of "ı" become "%C4%B1".
    const bool plain = std::isalnum(c) || std::string_view("/-_.~:").find(static_cast<char>(c)) !=
                                              std::string_view::npos;
    if (plain) {
      url += static_cast<char>(c);
    } else {
      static const char kHex[] = "0123456789ABCDEF";
      url += '%';
      url += kHex[c >> 4];
      url += kHex[c & 15];
    }
  }
  return url;
}

// Moves from to to, also across drives.
std::string MoveConvertedFile(const std::filesystem::path& from, const std::filesystem::path& to) {
  std::error_code error;
  std::filesystem::rename(from, to, error);
  if (!error) return {};
  // Rename fails across drives (e.g. the temporary folder on another volume), so the file is
  // copied instead. The source stays behind and goes with the work folder.
  std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing, error);
  return error ? error.message() : std::string();
}

}  // namespace

OfficeXlsConverter::OfficeXlsConverter(std::optional<std::filesystem::path> program)
    : program_(std::move(program)) {}

std::string OfficeXlsConverter::Convert(const std::filesystem::path& xlsx,
                                        const std::filesystem::path& xls) {
  std::error_code error;
  const std::filesystem::path work = FreshConversionFolder();
  // REQUIRES Available(): program_ is dereferenced unchecked.
  const std::string failure = platform::RunProgram(
      *program_,
      {"-env:UserInstallation=" + ProfileUrl(work / "profile"), "--headless", "--norestore",
       "--convert-to", "xls", "--outdir", (work / "out").string(), xlsx.string()},
      kConversionTimeout);
  // soffice names its output after the input file, so "~Okul.42-3.xlsx" yields
  // work/out/"~Okul.42-3.xls".
  const std::filesystem::path converted = work / "out" / xlsx.filename().replace_extension(".xls");
  std::string result = failure;
  // A failed check also counts as no file written.
  if (result.empty() && !std::filesystem::is_regular_file(converted, error)) {
    result = "the office suite wrote no .xls file";
  }
  if (result.empty()) result = MoveConvertedFile(converted, xls);
  // Runs on success and on failure alike; errors are ignored so the reason already found is what
  // is returned.
  std::filesystem::remove_all(work, error);
  return result;
}

std::optional<std::filesystem::path> FindOffice() {
  if (auto found = platform::FindProgramOnPath("soffice")) return found;
#ifdef _WIN32
  const std::filesystem::path usual = "C:/Program Files/LibreOffice/program/soffice.exe";
#else
  const std::filesystem::path usual = "/usr/lib/libreoffice/program/soffice";
#endif
  std::error_code error;
  if (std::filesystem::is_regular_file(usual, error)) return usual;
  return std::nullopt;
}

XlsConverter& SystemXlsConverter() {
  // A function-local static, initialised once and thread-safely. FindOffice runs only once per
  // process, so an office suite installed later is seen only after a restart.
  static OfficeXlsConverter converter(FindOffice());
  return converter;
}

}  // namespace orvanta::output
