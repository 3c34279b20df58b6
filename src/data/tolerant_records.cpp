/*
 * Reads binary record-file images one fixed-size slot at a time, keeping whatever can be repaired
 * and adding a Turkish note for each repair. Each slot is copied raw into a record and checked for
 * a usable, unique No. Its member counts are then clamped; only class lessons have any. The record
 * is finally passed to CheckRecord. The templates are explicitly instantiated at the end for the
 * seven record types, so their bodies stay out of the header.
 */
#include "data/tolerant_records.h"

#include <algorithm>
#include <cstring>

#include "base/file_access.h"
#include "base/io_error.h"
#include "data/record_file.h"

namespace orvanta {
namespace {

std::string Cut(int32_t& count, const char* what) {
  // In range gives an empty note; otherwise the count is clamped, so 60 becomes kMaxMembers and -3
  // becomes 0, and the note states both values.
  if (count >= 0 && count <= kMaxMembers) return {};
  const int32_t old = count;
  count = std::clamp<int32_t>(count, 0, kMaxMembers);
  return std::string(what) + " sayısı " + std::to_string(old) + " yerine " + std::to_string(count) +
         " alındı";
}

// The counts CheckRecord refuses, cut into range; the other kinds have nothing to cut.
template <typename T>
std::string CutCounts(T&) {
  return {};
}
template <>
std::string CutCounts(CommonType& record) {
  std::string note = Cut(record.CX, "sınıf");
  for (std::string more : {Cut(record.TX, "öğretmen"), Cut(record.RX, "derslik")}) {
    // The notes for the three counts are joined with ", ", so a record gets at most one repair
    // line.
    if (!more.empty()) note += (note.empty() ? "" : ", ") + more;
  }
  return note;
}

}  // namespace

template <typename T>
std::vector<T> ParseRecordsTolerantly(const std::string& bytes, const std::filesystem::path& file,
                                      std::vector<std::string>& notes) {
  const std::string name = "\"" + PathText(file.filename()) + "\" ";
  std::vector<T> records;
  // Indexed directly by No, hence kMaxRecords + 1 entries with index 0 unused.
  std::vector<bool> seen(kMaxRecords + 1, false);
  // Whole records only; leftover bytes are reported after the loop.
  const size_t count = bytes.size() / sizeof(T);
  for (size_t i = 0; i < count; ++i) {
    T record;
    std::memcpy(&record, bytes.data() + i * sizeof(T), sizeof(T));
    // The position is 1-based within the file, so the third slot reads "3. kayıt".
    const std::string position = name + std::to_string(i + 1) + ". kayıt: ";
    // The range is tested before seen is indexed. For a repeated No, the first occurrence is kept
    // and later ones are dropped.
    if (record.No < 1 || record.No > kMaxRecords || seen[record.No]) {
      const char* why = (record.No < 1 || record.No > kMaxRecords) ? "aralık dışı" : "tekrar eden";
      notes.push_back(position + why + " kayıt numarası (" + std::to_string(record.No) +
                      "); kayıt alınmadı.");
      continue;
    }
    seen[record.No] = true;
    // The counts are cut first because CheckRecord would refuse out-of-range ones.
    const std::string cut = CutCounts(record);
    if (!cut.empty()) notes.push_back(position + cut + ".");
    CheckRecord(record);  // clamps the texts; the counts are in range by now
    records.push_back(record);
  }
  if (bytes.size() % sizeof(T) != 0) {
    // For example, 10 stray bytes after the last whole record are reported as "(10 bayt)".
    notes.push_back(name + "sonundaki yarım kayıt (" + std::to_string(bytes.size() % sizeof(T)) +
                    " bayt) alınmadı.");
  }
  return records;
}

template <typename T>
void LoadListTolerantly(RecordList<T>& list, const std::filesystem::path& file,
                        std::vector<std::string>& notes) {
  const std::optional<std::string> bytes = ReadFileIfPresent(file);
  // Assign replaces the whole list. A missing file gives an empty list, while a read failure
  // throws before the list changes.
  list.Assign(bytes ? ParseRecordsTolerantly<T>(*bytes, file, notes) : std::vector<T>());
}

// Explicit instantiations for every record kind, matching the declarations in the header.
#define ORVANTA_TOLERANT_FILE(T)                                                    \
  template std::vector<T> ParseRecordsTolerantly<T>(                                \
      const std::string&, const std::filesystem::path&, std::vector<std::string>&); \
  template void LoadListTolerantly<T>(RecordList<T>&, const std::filesystem::path&, \
                                      std::vector<std::string>&);
ORVANTA_TOLERANT_FILE(ProgType)
ORVANTA_TOLERANT_FILE(LessonType)
ORVANTA_TOLERANT_FILE(ClssType)
ORVANTA_TOLERANT_FILE(RoomType)
ORVANTA_TOLERANT_FILE(TeacherType)
ORVANTA_TOLERANT_FILE(CommonType)
ORVANTA_TOLERANT_FILE(DutyType)
#undef ORVANTA_TOLERANT_FILE

}  // namespace orvanta
