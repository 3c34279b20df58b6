/*
 * Parses the legacy one-line backup format into SchoolData. The line splits on '{' into sections,
 * each section on '[' into records and each record on ']' into fields, and list fields split
 * further on ','. Sections are read in a fixed order, each by its own reader that fills a default
 * record by field position and inserts it when its No is usable. Sections read with kFail stop the
 * whole parse at the first bad number and keep the records already inserted, while kZero sections
 * read such numbers as 0.
 */
#include "cloud/legacy_text_reader.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/list_operations.h"
#include "log/log.h"

namespace orvanta {
namespace {

// The parts after the first separator (the last part runs to the end).
std::vector<std::string_view> Parts(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  // Text before the first separator is dropped, and adjacent separators give empty parts: "x]a]]"
  // with ']' gives "a", "" and "". A text without the separator gives no parts.
  std::size_t start = text.find(separator);
  while (start != std::string_view::npos) {
    const std::size_t next = text.find(separator, start + 1);
    parts.push_back(
        text.substr(start + 1, next == std::string_view::npos ? next : next - start - 1));
    start = next;
  }
  return parts;
}

struct LegacyError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// How a section treats a missing or malformed number.
enum class NumberRule { kZero, kFail };

std::optional<int> ParsedNumber(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars accepts a leading minus but no plus or spaces. Trailing characters, an empty text
  // or a value out of int range all give nullopt: "12" gives 12, while "12a" and "+3" give
  // nullopt.
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// The fields of one record.
class Fields {
 public:
  Fields(std::string_view record, NumberRule rule) : fields_(Parts(record, ']')), rule_(rule) {}

  std::string_view Raw(int i) const {
    // A field past the end reads as empty text, which Int turns into 0 or, under kFail, into an
    // error.
    return i < static_cast<int>(fields_.size()) ? fields_[i] : "";
  }

  int Int(int i) const { return Number(Raw(i)); }
  // Only the exact text "1" is true. "0", an empty field or any other text is false.
  bool Bool(int i) const { return Raw(i) == "1"; }

  template <size_t N>
  void Text(int i, ShortString<N>& target, bool turkish_letters = false) const {
    std::string text(Raw(i));
    if (turkish_letters) {
      for (char& c : text) {
        if (c == '#')
          c = '\xC7';  // Ç
        else if (c == '*')
          c = '\xDE';  // Ş
        else if (c == '?')
          c = '\xD6';  // Ö
      }
    }
    // The bytes are stored as they stand after the optional letter replacement.
    target.SetRaw(text);
  }

  // "," + value ..., into list.items in order.
  template <typename T, int A>
  void Values(int i, Array1<T, A>& list) const {
    const auto values = Parts(Raw(i), ',');
    // Values beyond A are ignored, and items past the last value keep their defaults. ",3,5" sets
    // items[0] to 3 and items[1] to 5.
    for (int k = 0; k < std::min<int>(A, values.size()); ++k)
      list.items[k] = static_cast<T>(Number(values[k]));
  }

  // "," + row + "," + column per false cell.
  template <int A, int B>
  void FalseCells(int i, Array2<Boolean, A, B>& grid) const {
    const auto values = Parts(Raw(i), ',');
    // Values are read in pairs. A trailing odd value and pairs outside 1..A or 1..B are ignored,
    // while ",2,3" sets grid(2, 3) to false.
    for (std::size_t k = 0; k + 1 < values.size(); k += 2) {
      const int row = Number(values[k]);
      const int column = Number(values[k + 1]);
      if (InRange(row, A) && InRange(column, B)) grid(row, column) = false;
    }
  }

  // "," + row + "," + column + "," + value per cell above 0.
  template <typename T, int A, int B>
  void Cells(int i, Array2<T, A, B>& grid) const {
    const auto values = Parts(Raw(i), ',');
    // Values are read in triples, and an incomplete last triple is ignored. ",1,4,2" sets grid(1,
    // 4) to 2, and under kFail a bad number throws even in a cell whose position is out of range.
    for (std::size_t k = 0; k + 2 < values.size(); k += 3) {
      const int row = Number(values[k]);
      const int column = Number(values[k + 1]);
      if (InRange(row, A) && InRange(column, B))
        grid(row, column) = static_cast<T>(Number(values[k + 2]));
    }
  }

  // "," + position + "," + value per entry above 0.
  void Members(int i, ANType& list) const {
    const auto values = Parts(Raw(i), ',');
    for (std::size_t k = 0; k + 1 < values.size(); k += 2) {
      const int position = Number(values[k]);
      // Positions outside 1..kMaxMembers are skipped. ",2,17" sets list(2) to 17.
      if (InRange(position, kMaxMembers)) list(position) = Number(values[k + 1]);
    }
  }

 private:
  static bool InRange(int value, int last) { return value >= 1 && value <= last; }
  int Number(std::string_view text) const {
    // Under kZero a bad or missing number reads as 0. Under kFail it throws LegacyError, which
    // ends the whole parse in ReadLegacyText.
    if (const auto value = ParsedNumber(text)) return *value;
    if (rule_ == NumberRule::kFail) throw LegacyError("Geçersiz sayı: " + std::string(text));
    return 0;
  }

  std::vector<std::string_view> fields_;
  NumberRule rule_;
};

template <typename T>
bool CanInsert(const RecordList<T>& list, const T& record) {
  // A record is inserted only when its No lies in 1..kMaxRecords, no record with that No exists
  // yet and the list has room. The first record with a given No therefore wins.
  return record.No >= 1 && record.No <= kMaxRecords && !list.Has(record.No) &&
         list.Count() < kMaxRecords;
}

template <typename T>
void Add(SchoolData& data, RecordList<T>& list, T& record) {
  if (!CanInsert(list, record)) {
    // A skipped record is only logged, and the parse goes on with the next record.
    log::Write("TParseObj", "Init", "Kayıt atlandı, No:" + std::to_string(record.No));
    return;
  }
  Insert(data, record);
}

template <typename T>
T Fresh() {
  // Value-initialising and then calling FillDefaults means that members no field sets keep their
  // defaults.
  T record{};
  FillDefaults(record);
  return record;
}

void ReadOptions(SchoolData& data, const Fields& f) {
  OptionType& o = data.option;
  // Each record in the options section resets and refills the option record, so the last one wins
  // and fields it lacks read as defaults or 0.
  o = Fresh<OptionType>();
  o.days_in_use = static_cast<uint8_t>(f.Int(0));
  o.hours_in_use = static_cast<uint8_t>(f.Int(1));
  o.short_code_length = static_cast<uint8_t>(f.Int(2));
  o.option_flag = f.Bool(3);
  for (int i = 0; i < 3; ++i) f.Text(4 + i, o.header_lines[i]);
  f.Text(7, o.signature1_name);
  f.Text(8, o.signature1_title);
  f.Text(9, o.signature2_name);
  f.Text(10, o.signature2_title);
  for (int d = 1; d <= kDays; ++d) f.Text(10 + d, o.day_names(d));
  for (int d = 1; d <= kDays; ++d) f.Text(17 + d, o.short_day_names(d));
  for (int h = 1; h <= kHours; ++h) f.Text(24 + h, o.hour_start_texts(h));
  o.attempts_bound = f.Int(43);
  f.Values(44, o.placement_settings);
  o.number1 = f.Int(45);
  o.number2 = f.Int(46);
  f.Cells(47, o.calendar);
  f.Values(48, o.print_orientation);
  f.Values(49, o.vertical_scale);
  f.Values(50, o.horizontal_scale);
  for (int p = 1; p <= kPrintTypes; ++p) f.Text(50 + p, o.print_fonts(p));
  f.Values(71, o.font_size);
  f.Values(72, o.left_margin);
  f.Values(73, o.top_margin);
  for (int p = 1; p <= 16; ++p) o.double_print(p) = f.Bool(73 + p);
  for (int p = 1; p <= 4; ++p) o.flags(p) = f.Bool(89 + p);
  f.Values(94, o.days_direction);
  f.Text(95, o.application_date);
  f.Text(96, o.document_date);
  f.Text(97, o.document_number);
}

void ReadLesson(SchoolData& data, const Fields& f) {
  auto r = Fresh<LessonType>();
  r.No = f.Int(0);
  r.RecNo = f.Int(1);
  f.Text(2, r.Id);
  // Passing true maps '#', '*' and '?' to the letters Text lists.
  f.Text(3, r.Lesson, true);
  f.Text(4, r.SLesson, true);
  r.Wl = f.Int(5);
  f.Text(6, r.Gr, true);
  r.Nl = f.Int(7);
  r.Pl = f.Int(8);
  r.Dv = f.Bool(9);
  r.Dr = f.Bool(10);
  f.Values(11, r.Lf);
  f.FalseCells(12, r.Pb);
  r.Sc = f.Int(13);
  r.Spr = f.Int(14);
  r.a1 = f.Int(15);
  r.a2 = f.Int(16);
  r.a3 = f.Int(17);
  Add(data, data.lessons, r);
}

void ReadClass(SchoolData& data, const Fields& f) {
  auto r = Fresh<ClssType>();
  // Unlike the other readers, a missing or malformed No or RecNo becomes 1, not 0. Such a class is
  // inserted as No 1 unless a class with No 1 already exists.
  r.No = ParsedNumber(f.Raw(0)).value_or(1);
  r.RecNo = ParsedNumber(f.Raw(1)).value_or(1);
  f.Text(2, r.Id);
  f.Text(3, r.Clss, true);
  f.Values(4, r.LC1);
  f.Values(5, r.LC2);
  f.FalseCells(6, r.Mv);
  f.Cells(7, r.Dd);
  Add(data, data.classes, r);
}

void ReadRoom(SchoolData& data, const Fields& f) {
  auto r = Fresh<RoomType>();
  r.No = f.Int(0);
  r.RecNo = f.Int(1);
  f.Text(2, r.Id);
  f.Text(3, r.Room);
  f.Text(4, r.SRoom);
  r.DAT = f.Int(5);
  f.FalseCells(6, r.Mv);
  f.Cells(7, r.Dd);
  Add(data, data.rooms, r);
}

void ReadTeacher(SchoolData& data, const Fields& f) {
  auto r = Fresh<TeacherType>();
  r.No = f.Int(0);
  r.RecNo = f.Int(1);
  f.Text(2, r.Id);
  f.Text(3, r.Name);
  f.Text(4, r.SName);
  f.Text(5, r.Branch);
  f.Text(6, r.Task);
  f.Text(7, r.email);
  r.Clss = f.Int(8);
  f.Text(9, r.Edu);
  f.Values(10, r.PX1);
  f.Values(11, r.PX2);
  f.FalseCells(12, r.Mv);
  f.Cells(13, r.Cm);
  f.Cells(14, r.Dd);
  f.Cells(15, r.Pl);
  f.Values(16, r.sp_cn);
  r.LNX = f.Int(17);
  r.ORX = f.Int(18);
  f.Cells(19, r.cd1);
  f.Cells(20, r.cd2);
  f.Cells(21, r.lx);
  f.Cells(22, r.dt);
  f.FalseCells(23, r.lk);
  Add(data, data.teachers, r);
}

void ReadCommon(SchoolData& data, const Fields& f) {
  auto r = Fresh<CommonType>();
  r.No = f.Int(0);
  r.RecNo = f.Int(1);
  r.Le = f.Int(2);
  r.Wl = f.Int(3);
  r.Dv = f.Bool(4);
  f.Values(5, r.LF);
  r.CX = f.Int(6);
  f.Members(7, r.CN);
  r.TX = f.Int(8);
  f.Members(9, r.TN);
  f.Members(10, r.LN);
  r.RR = f.Bool(11);
  r.RX = f.Int(12);
  f.Members(13, r.RN);
  r.FX = f.Int(14);
  f.FalseCells(15, r.Mv);
  f.Text(16, r.cn_name);
  f.Text(17, r.tn_name);
  r.use_cn = f.Bool(18);
  r.use_tn = f.Bool(19);
  r.Sc = f.Int(20);
  r.spr = f.Int(21);
  r.spr_d = f.Int(22);
  r.spr_h = f.Int(23);
  // Counts are clamped after reading: a negative count becomes 0 and one above kMaxMembers becomes
  // kMaxMembers. Members already limited the positions.
  r.CX = std::clamp(r.CX, 0, kMaxMembers);
  r.TX = std::clamp(r.TX, 0, kMaxMembers);
  r.RX = std::clamp(r.RX, 0, kMaxMembers);
  Add(data, data.commons, r);
}

void ReadDuty(SchoolData& data, const Fields& f) {
  auto r = Fresh<DutyType>();
  r.No = f.Int(0);
  r.RecNo = f.Int(1);
  f.Text(2, r.Duty);
  f.Text(3, r.Build);
  f.Text(4, r.SDuty);
  f.Cells(5, r.DC);
  f.Cells(6, r.LK);
  Add(data, data.duties, r);
}

template <typename Read>
void ReadRecords(std::string_view section, NumberRule rule, const Read& read) {
  // Text before the first '[' is ignored, and each record gets its own Fields with the section's
  // number rule.
  for (std::string_view record : Parts(section, '[')) read(Fields(record, rule));
}

}  // namespace

bool LooksLikeLegacyText(std::string_view line) {
  // At least seven '{' are required, one per section ReadLegacyText reads, and any NUL byte
  // rejects the line.
  return line.find('\0') == std::string_view::npos && Parts(line, '{').size() >= 7;
}

void ReadLegacyText(SchoolData& data, std::string_view line) {
  const auto sections = Parts(line, '{');
  try {
    if (sections.empty()) throw LegacyError("Bölüm yok.");
    // sections[0] holds the options. The section lambda turns missing later sections into empty
    // text, which yields no records.
    ReadRecords(sections[0], NumberRule::kZero, [&](const Fields& f) { ReadOptions(data, f); });
    const auto section = [&](std::size_t i) { return i < sections.size() ? sections[i] : ""; };
    ReadRecords(section(1), NumberRule::kZero, [&](const Fields& f) { ReadLesson(data, f); });
    ReadRecords(section(2), NumberRule::kZero, [&](const Fields& f) { ReadClass(data, f); });
    // Rooms, class lessons and duty places use kFail, so a malformed number in them stops the
    // parse. Lessons, classes and teachers read such a number as 0.
    ReadRecords(section(3), NumberRule::kFail, [&](const Fields& f) { ReadRoom(data, f); });
    ReadRecords(section(4), NumberRule::kZero, [&](const Fields& f) { ReadTeacher(data, f); });
    ReadRecords(section(5), NumberRule::kFail, [&](const Fields& f) { ReadCommon(data, f); });
    ReadRecords(section(6), NumberRule::kFail, [&](const Fields& f) { ReadDuty(data, f); });
  } catch (const std::exception& error) {
    // Errors are only logged and the caller is not told. Records inserted before the error stay,
    // and later sections are not read.
    log::Write("TParseObj", "Init", error.what());
  }
}

}  // namespace orvanta
