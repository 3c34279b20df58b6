/*
 * Reads and writes record-list files made of fixed-size records laid end to end. ParseRecords cuts
 * the file image into sizeof(T) chunks and rejects any chunk whose No is out of range or repeated.
 * It then runs the per-type CheckRecord, which clamps string lengths and, for CommonType, checks
 * three counts. LoadList and SaveList wrap this with file access, and the macro at the end
 * instantiates the three templates for the seven record types.
 */
#include "data/record_file.h"

#include <cstring>

#include "base/file_access.h"

namespace orvanta {
namespace {

std::string FileName(const std::filesystem::path& file) { return PathText(file.filename()); }

// Calls ClampLength on each argument in turn, using a fold over the comma operator.
template <typename... Strings>
void Clamp(Strings&... texts) {
  (texts.ClampLength(), ...);
}

// Returns an empty string when count is in 0..kMaxMembers, otherwise a Turkish message naming what
// was counted.
std::string CheckCount(int32_t count, const char* what) {
  if (count < 0 || count > kMaxMembers) {
    return std::string(what) + " sayısı (" + std::to_string(count) + ") 0..50 aralığında değil";
  }
  return {};
}

}  // namespace

std::string CheckRecord(ProgType& r) {
  Clamp(r.Name, r.id, r.Kurum_Kodu);
  return {};
}
std::string CheckRecord(LessonType& r) {
  Clamp(r.Id, r.Lesson, r.SLesson, r.Gr);
  return {};
}
std::string CheckRecord(ClssType& r) {
  Clamp(r.Id, r.Clss);
  return {};
}
std::string CheckRecord(RoomType& r) {
  Clamp(r.Id, r.Room, r.SRoom);
  return {};
}
std::string CheckRecord(TeacherType& r) {
  Clamp(r.Id, r.Name, r.SName, r.Branch, r.Task, r.email, r.Edu);
  return {};
}
// Stops at the first bad count, so only one fault is reported.
std::string CheckRecord(CommonType& r) {
  Clamp(r.cn_name, r.tn_name);
  std::string fault = CheckCount(r.CX, "Sınıf");
  if (fault.empty()) fault = CheckCount(r.TX, "Öğretmen");
  if (fault.empty()) fault = CheckCount(r.RX, "Derslik");
  return fault;
}
std::string CheckRecord(DutyType& r) {
  Clamp(r.Duty, r.Build, r.SDuty);
  return {};
}

template <typename T>
std::vector<T> ParseRecords(const std::string& bytes, const std::filesystem::path& file) {
  // Integer division drops a trailing partial record: a file of 2.5 records yields 2.
  const size_t count = bytes.size() / sizeof(T);
  std::vector<T> records(count);
  // Indexed directly by No, hence kMaxRecords + 1 entries. The range check below must run first so
  // that the lookup stays in bounds.
  std::vector<bool> seen(kMaxRecords + 1, false);
  for (size_t i = 0; i < count; ++i) {
    T& record = records[i];
    std::memcpy(&record, bytes.data() + i * sizeof(T), sizeof(T));
    const std::string position = std::to_string(i + 1) + ". kayıt";
    auto fail = [&](const std::string& fault) {
      throw DamagedFileError(
          "\"" + FileName(file) + "\" dosyası bozuk (" + position + "): " + fault + ". " +
              "Dosya değiştirilmedi; yedekten geri yükleyin veya dosya bakımı yapın.",
          file);
    };
    // Example: No 0 or No 5001 throws here and stops the whole load.
    if (record.No < 1 || record.No > kMaxRecords) {
      fail("kayıt numarası (" + std::to_string(record.No) + ") 1..5000 aralığında değil");
    }
    // A repeated No would make two records share one index slot in RecordList.
    if (seen[record.No]) fail("kayıt numarası (" + std::to_string(record.No) + ") tekrar ediyor");
    seen[record.No] = true;
    const std::string fault = CheckRecord(record);
    if (!fault.empty()) fail(fault);
  }
  return records;
}

template <typename T>
void LoadList(RecordList<T>& list, const std::filesystem::path& file) {
  const std::optional<std::string> bytes = ReadFileIfPresent(file);
  // A missing file is created empty and loads as an empty list.
  if (!bytes) {
    CreateEmptyFileIfMissing(file);
    list.Clear();
    return;
  }
  // ParseRecords throws before Assign runs, so a damaged file leaves the list as it was.
  list.Assign(ParseRecords<T>(*bytes, file));
}

template <typename T>
void SaveList(const RecordList<T>& list, const std::filesystem::path& file) {
  std::string bytes;
  bytes.reserve(static_cast<size_t>(list.Count()) * sizeof(T));
  // Raw bytes in list order, matching the layout ParseRecords reads back.
  for (const T& record : list) bytes.append(reinterpret_cast<const char*>(&record), sizeof(T));
  WriteFileAtomically(file, bytes);
}

// Explicit instantiation, so callers in other files can link these templates for exactly these
// seven types.
#define ORVANTA_RECORD_FILE(T)                                                               \
  template std::vector<T> ParseRecords<T>(const std::string&, const std::filesystem::path&); \
  template void LoadList<T>(RecordList<T>&, const std::filesystem::path&);                   \
  template void SaveList<T>(const RecordList<T>&, const std::filesystem::path&);
ORVANTA_RECORD_FILE(ProgType)
ORVANTA_RECORD_FILE(LessonType)
ORVANTA_RECORD_FILE(ClssType)
ORVANTA_RECORD_FILE(RoomType)
ORVANTA_RECORD_FILE(TeacherType)
ORVANTA_RECORD_FILE(CommonType)
ORVANTA_RECORD_FILE(DutyType)
#undef ORVANTA_RECORD_FILE

}  // namespace orvanta
