/*
 * Runs the program's print command on a demo school and reads each PDF back as text through
 * PdfToText. Each test gets a fresh TempDir. The fixture builds a four-class demo with seed 2
 * there and lets autoplace run for 20 seconds, so every print has a placed timetable. Page counts
 * come from form feeds in the extracted text. Names are taken from "show" output, so the tests
 * never hard-code the demo's generated names. The last test checks that refusals exit non-zero
 * with a message and write no PDF.
 */
#include <gtest/gtest.h>

#include "cli/command_runner.h"
#include "cli/pdf_text.h"
#include "support/temp_dir.h"

namespace orvanta::testing {
namespace {

int PageCount(const std::string& text) {
  int pages = 0;
  // Counts form feeds in the text; the single-teacher test expects exactly one, so one form feed
  // stands for one page.
  for (char c : text) pages += c == '\f';
  return pages;
}

class PrintCommandTest : public ::testing::Test {
 protected:
  PrintCommandTest() {
    const CommandResult demo = Run({"demo", "--classes", "4", "--seed", "2"});
    // These are EXPECTs, so a failed setup step is recorded with the command's error output, but
    // the test body still runs.
    EXPECT_EQ(demo.exit_code, 0) << demo.err;
    const CommandResult placed = Run({"autoplace", "--seconds", "20"});
    EXPECT_EQ(placed.exit_code, 0) << placed.err;
  }
  CommandResult Run(const std::vector<std::string>& args) { return RunCommand(root_.path(), args); }
  std::filesystem::path Pdf(const char* name) const { return root_.path() / name; }
  // The teacher with No 1 as "show" names it.
  std::string FirstTeacherName() {
    const CommandResult shown = Run({"show", "teacher", "1"});
    // The name is whatever follows the first ": " on the first line of output.
    const std::string first_line = shown.out.substr(0, shown.out.find('\n'));
    return first_line.substr(first_line.find(": ") + 2);
  }

  TempDir root_;
};

TEST_F(PrintCommandTest, TeacherHandProgramReadsBackFromThePdf) {
  const CommandResult printed =
      Run({"print", "1", "--entity", "1", "--pdf", Pdf("el.pdf").string()});
  ASSERT_EQ(printed.exit_code, 0) << printed.err;
  EXPECT_NE(printed.out.find("PDF yazıldı"), std::string::npos) << printed.out;
  const std::string text = PdfToText(Pdf("el.pdf"));
  ASSERT_FALSE(text.empty()) << "pdftotext (poppler-utils) missing or the PDF is unreadable";
  // Print type 1 with --entity 1 covers one teacher, so the whole hand program must fit on one
  // page.
  EXPECT_EQ(PageCount(text), 1);
  // Read from the same data after printing, so the PDF must carry the exact name that "show"
  // gives.
  const std::string name = FirstTeacherName();
  ASSERT_FALSE(name.empty());
  for (const std::string& expected :
       {std::string(": Haftalık Ders Programı"), std::string("Sayın"), name,
        std::string("Pazartesi"), std::string("Salı"), std::string("Çarşamba"),
        std::string("Perşembe"), std::string("Cuma"), std::string("Aslını Aldım"),
        std::string("nöbet göreviniz aşağıya çıkartılmıştır."), std::string("Okul Müdürü"),
        std::string("Toplam Ders Saati")}) {
    EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
  }
}

TEST_F(PrintCommandTest, AllTeachersGoOnePagePerTeacher) {
  // With --all, every teacher is printed; a four-class demo must give more than three pages.
  const CommandResult printed = Run({"print", "1", "--all", "--pdf", Pdf("hepsi.pdf").string()});
  ASSERT_EQ(printed.exit_code, 0) << printed.err;
  const std::string text = PdfToText(Pdf("hepsi.pdf"));
  const int pages = PageCount(text);
  EXPECT_GT(pages, 3);
  size_t found = 0;
  // Counts every occurrence of the marker, resuming one byte past each hit; 4 pages must yield 8
  // hits.
  for (size_t at = text.find("Aslını Aldım"); at != std::string::npos;
       at = text.find("Aslını Aldım", at + 1)) {
    ++found;
  }
  EXPECT_EQ(found, 2u * pages);  // double print: two copies a page
}

TEST_F(PrintCommandTest, ListSheetsReadBackFromThePdf) {
  struct Case {
    const char* type;
    const char* title;
  };
  for (const Case& k :
       {Case{"2", "ÖĞRETMENLERİN HAFTALIK DERS"}, Case{"4", "SINIFLARIN HAFTALIK DERS PROGRAMI"},
        Case{"6", "DERSLİKLERİN HAFTALIK DERS PROGRAMI"}}) {
    // Every case writes to the same file, so each print overwrites the previous type's PDF before
    // it is read.
    const auto pdf = Pdf("carsaf.pdf");
    // The demo's short names are long: at full width the week runs off the page.
    const CommandResult printed = Run({"print", k.type, "--hscale", "60", "--pdf", pdf.string()});
    ASSERT_EQ(printed.exit_code, 0) << printed.err;
    const std::string text = PdfToText(pdf);
    EXPECT_NE(text.find(k.title), std::string::npos) << k.type << "\n" << text;
    EXPECT_NE(text.find("Pazartesi"), std::string::npos) << k.type;
    EXPECT_NE(text.find("Cuma"), std::string::npos) << k.type;
  }
}

TEST_F(PrintCommandTest, RefusalsAreTurkishAndFail) {
  struct Case {
    std::vector<std::string> args;
    const char* message;
  };
  const std::string pdf = Pdf("x.pdf").string();
  // Each case breaks one rule: an unknown type 7, type 1 with neither --entity nor --all, a class
  // No 999 the demo lacks, and a target inside a folder "yok" that does not exist.
  const Case cases[] = {
      {{"print", "7", "--pdf", pdf}, "baskı türü yok"},
      {{"print", "1", "--pdf", pdf}, "--entity NO ya da --all"},
      {{"print", "3", "--entity", "999", "--pdf", pdf}, "Bu No'ya sahip bir sınıf yok: 999"},
      {{"print", "2", "--pdf", (root_.path() / "yok" / "x.pdf").string()},
       "PDF dosyası yazılamadı"},
  };
  for (const Case& k : cases) {
    const CommandResult result = Run(k.args);
    EXPECT_NE(result.exit_code, 0) << k.message;
    EXPECT_NE(result.err.find(k.message), std::string::npos) << result.err;
  }
  // The folder case writes elsewhere, so this checks that the first three refusals created no
  // x.pdf.
  EXPECT_FALSE(std::filesystem::exists(pdf));
}

}  // namespace
}  // namespace orvanta::testing
