/*
 * Restores a legacy backup in stages, recording each stage's code in result.step so a failure
 * shows how far the restore came. Any exception ends the run with its text in result.message
 * instead of propagating.
 */
#include "cloud/legacy_restore.h"

#include "archive/zlib_file_reader.h"
#include "base/file_access.h"
#include "cloud/legacy_text_reader.h"
#include "data/program_set_io.h"
#include "data/recount.h"
#include "engine/fixed_positions.h"

namespace orvanta {
namespace {

constexpr std::size_t kPiece = 65536;

// The whole decompressed text; throws when the stream is damaged or ends early.
std::string Decompressed(const std::filesystem::path& payload, std::string& step) {
  step = "x1.0";
  ZlibFileReader reader(payload);
  std::string text;
  step = "x1.4";
  std::size_t got = 0;
  // Each round grows text by kPiece, reads into that tail and shrinks text to what arrived, and a
  // short read ends the loop. For example, 150000 bytes take reads of 65536, 65536 and 18928.
  do {
    text.resize(text.size() + kPiece);
    got = reader.Read(text.data() + text.size() - kPiece, kPiece);
    text.resize(text.size() - kPiece + got);
  } while (got == kPiece);
  // A stream that stops before its end is either damaged or cut short, and both cases throw.
  if (!reader.Ended()) {
    throw std::runtime_error(reader.Corrupt() ? reader.corruption() : "Veri eksik indirildi.");
  }
  return text;
}

std::string FirstLine(const std::string& text) {
  return text.substr(0, text.find_first_of("\r\n"));
}

}  // namespace

LegacyRestoreResult RestoreLegacyPayload(SchoolData& data, const std::filesystem::path& payload,
                                         const std::filesystem::path& text_file) {
  LegacyRestoreResult result;
  try {
    const std::string text = Decompressed(payload, result.step);
    result.step = "x1.2";
    // text_file is written before the first line is checked.
    WriteFileAtomically(text_file, text);
    result.step = "x1.9";
    const std::string line = FirstLine(text);
    if (line.empty()) throw std::runtime_error("Yedeğin ilk satırı boş.");
    if (!LooksLikeLegacyText(line)) throw std::runtime_error("Yedek eski metin biçiminde değil.");
    result.step = "x1.13";
    // The lists are emptied only after the line passed both checks, so a rejected payload leaves
    // data as it was.
    EmptySetLists(data);
    result.step = "x1.14";
    ReadLegacyText(data, line);
    RecountAll(data);
    RebuildFromTeacherGrids(data);
    result.step = "x1.16";
    SaveAll(data);
    result.ok = true;
  } catch (const std::exception& error) {
    result.message = error.what();
  }
  return result;
}

}  // namespace orvanta
