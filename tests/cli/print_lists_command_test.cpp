/*
 * Prints the list sheets, types 8 to 11, from a four-class demo with seed 2 and checks their
 * headings and sample names in the text that PdfToText extracts. No autoplace runs, because these
 * lists need no timetable. ShownName reads record names through the "show" command. PrintedText
 * writes each type to its own PDF under the fixture's temporary root and returns that PDF's text.
 */
#include <gtest/gtest.h>

#include "cli/command_runner.h"
#include "cli/pdf_text.h"
#include "support/temp_dir.h"

namespace orvanta::testing {
namespace {

// A demo school of four classes; the lists need no timetable.
class PrintListsCommandTest : public ::testing::Test {
 protected:
  PrintListsCommandTest() {
    const CommandResult demo = RunInRoot({"demo", "--classes", "4", "--seed", "2"});
    EXPECT_EQ(demo.exit_code, 0) << demo.err;
  }
  CommandResult RunInRoot(const std::vector<std::string>& args) {
    return RunCommand(root_.path(), args);
  }
  // The first line "show" prints for a record, after its label.
  std::string ShownName(const char* kind, const char* no) {
    const CommandResult shown = RunInRoot({"show", kind, no});
    const std::string first_line = shown.out.substr(0, shown.out.find('\n'));
    // Takes whatever follows the first ": " on the first line that "show" prints.
    return first_line.substr(first_line.find(": ") + 2);
  }
  // Prints the type into a PDF and returns its text.
  std::string PrintedText(const char* type) {
    // Named per type, for example "liste9.pdf" for type 9, so no list reads another list's file.
    const auto pdf = root_.path() / (std::string("liste") + type + ".pdf");
    const CommandResult printed = RunInRoot({"print", type, "--pdf", pdf.string()});
    // This is an EXPECT, so the text is returned even after a failure; callers then assert that
    // the text is not empty.
    EXPECT_EQ(printed.exit_code, 0) << type << " " << printed.err;
    return PdfToText(pdf);
  }

  TempDir root_;
};

TEST_F(PrintListsCommandTest, TeacherListReadsBackFromThePdf) {
  const std::string text = PrintedText("8");
  ASSERT_FALSE(text.empty()) << "pdftotext (poppler-utils) missing or the PDF is unreadable";
  const std::string name = ShownName("teacher", "1");
  ASSERT_FALSE(name.empty());
  for (const std::string& expected :
       {std::string("Adı Soyadı"), std::string("Branşı"), std::string("Snf.Öğr."),
        std::string("Sosyal Kulüp"), std::string("Nöbet Günü ve Yeri"), name.substr(0, 21)}) {
    EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
  }
}

TEST_F(PrintListsCommandTest, OtherListsReadBackFromThePdf) {
  struct Case {
    const char* type;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"9", {"REHBER ÖĞRETMENLER LİSTESİ", "Rehberlik Sınıfı"}},
      {"10", {"ÖĞRETMENLERİN DERS DAĞILIMLARI", "Dersin Adı", "Sınıflar"}},
      {"11",
       {"SINIFLARDA OKUTULAN DERSLER", "Sınıfın Adı : " + ShownName("class", "1"),
        "Ders Saati Toplamı : ", "Öğretmeni"}},
  };
  for (const Case& k : cases) {
    const std::string text = PrintedText(k.type);
    ASSERT_FALSE(text.empty()) << k.type;
    for (const std::string& expected : k.expected) {
      EXPECT_NE(text.find(expected), std::string::npos) << k.type << ": " << expected << "\n"
                                                        << text;
    }
  }
}

}  // namespace
}  // namespace orvanta::testing
