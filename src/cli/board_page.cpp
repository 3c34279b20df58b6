/*
 * Renders a Board outside the form: as ordered JSON, as plain text, and as a static HTML page
 * whose script fetches board.json and rebuilds the lists every ten seconds. Columns and Cells add
 * the Sınıf and Nb.Yr. columns by the same two tests, so every row has exactly as many cells as
 * its list has titles. ParseMomentText reads the --at time that the board command accepts.
 */
#include "cli/board_page.h"

#include <cstdio>
#include <sstream>

#include "duty/duty_assignments.h"

namespace orvanta::cli {
namespace {

// Titles in the same order that Cells fills them; for example, a list that shows only Sınıf gets
// No, Adı Soyadı, Sınıf.
std::vector<std::string> Columns(BoardList list) {
  std::vector<std::string> columns = {"No", "Adı Soyadı"};
  if (BoardListShowsClass(list)) columns.push_back("Sınıf");
  if (BoardListShowsPlace(list)) columns.push_back("Nb.Yr.");
  return columns;
}

// number is the row's 1-based position in its list, not the teacher's number.
std::vector<std::string> Cells(BoardList list, const BoardRow& row, int number) {
  std::vector<std::string> cells = {std::to_string(number), row.name};
  if (BoardListShowsClass(list)) cells.push_back(row.class_text);
  if (BoardListShowsPlace(list)) cells.push_back(row.place);
  return cells;
}

std::string MomentText(const LocalDateTime& now) {
  char text[32];
  // Each field is zero-padded to its width, so day 5 and minute 7 print as 05 and 07.
  std::snprintf(text, sizeof text, "%02d.%02d.%04d %02d:%02d", now.day, now.month, now.year,
                now.hour, now.minute);
  return text;
}

// Visits the lists in BoardList order, which sets the order of the JSON array and of the text
// blocks.
template <typename Visit>
void ForEachList(const Board& board, Visit&& visit) {
  for (int i = 0; i < kBoardListCount; ++i) {
    const auto list = static_cast<BoardList>(i);
    visit(list, board.List(list));
  }
}

}  // namespace

nlohmann::ordered_json BoardJson(const Board& board, const LocalDateTime& now) {
  nlohmann::ordered_json lists = nlohmann::ordered_json::array();
  ForEachList(board, [&](BoardList list, const std::vector<BoardRow>& rows) {
    nlohmann::ordered_json cells = nlohmann::ordered_json::array();
    for (size_t i = 0; i < rows.size(); ++i) cells.push_back(Cells(list, rows[i], int(i) + 1));
    // ordered_json keeps keys in insertion order, so each list's object always reads baslik,
    // sutunlar, satirlar.
    lists.push_back({{"baslik", BoardListTitle(list)}, {"sutunlar", Columns(list)}, {"satirlar", cells}});
  });
  // The page reads a saat of 0 as before the first lesson hour.
  return {{"zaman", MomentText(now)},
          {"saat", board.current_hour},
          {"gun", board.weekday},
          {"listeler", lists}};
}

std::string BoardText(const Board& board, const LocalDateTime& now) {
  std::ostringstream out;
  out << "BİLGİ PANOSU  " << MomentText(now);
  if (board.current_hour == 0) {
    out << "  (ilk ders saati başlamadı)";
  } else {
    out << "  " << board.current_hour << ". saat";
  }
  out << "\n";
  ForEachList(board, [&](BoardList list, const std::vector<BoardRow>& rows) {
    // Each block starts with the list title and its row count; rows are indented, with cells
    // separated by single spaces.
    out << "\n" << BoardListTitle(list) << " (" << rows.size() << ")\n";
    for (size_t i = 0; i < rows.size(); ++i) {
      const std::vector<std::string> cells = Cells(list, rows[i], int(i) + 1);
      out << " ";
      for (const std::string& cell : cells) out << " " << cell;
      out << "\n";
    }
  });
  return out.str();
}

bool ParseMomentText(const std::string& text, LocalDateTime& moment) {
  // The text before the first space must be a date that ParseDateText accepts, and the rest is the
  // time.
  const size_t space = text.find(' ');
  CalendarDate date;
  if (space == std::string::npos || !ParseDateText(text.substr(0, space), date)) return false;
  // %n records how many characters the time used, so trailing text fails; %2d also takes single
  // digits, so 9:5 reads as hour 9, minute 5 with length 3 and is accepted.
  int hour = -1, minute = -1, length = 0;
  const std::string time = text.substr(space + 1);
  if (std::sscanf(time.c_str(), "%2d:%2d%n", &hour, &minute, &length) != 2 ||
      length != static_cast<int>(time.size()) || hour < 0 || hour > 23 || minute < 0 ||
      minute > 59) {
    return false;
  }
  moment = LocalDateTime{date.year, date.month, date.day, hour, minute, 0, 0};
  return true;
}

// Built on the first call and then returned by reference for every request.
const std::string& BoardPageHtml() {
  static const std::string page = R"page(<!DOCTYPE html>
<html lang="tr">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>BİLGİ PANOSU</title>
<style>
body { font-family: "DejaVu Sans", Arial, sans-serif; margin: 0; background: #f2f4f8; color: #111; }
header { background: #1f3a68; color: #fff; padding: 10px 18px; display: flex;
         justify-content: space-between; align-items: baseline; }
header h1 { margin: 0; font-size: 24px; letter-spacing: 1px; }
#zaman { font-size: 22px; font-weight: bold; }
main { display: grid; grid-template-columns: repeat(auto-fill, minmax(300px, 1fr)); gap: 12px;
       padding: 12px; }
section { background: #fff; border: 1px solid #c8cfdb; border-radius: 4px; }
section h2 { margin: 0; padding: 6px 10px; font-size: 15px; background: #dfe6f2; }
table { width: 100%; border-collapse: collapse; font-size: 14px; }
th, td { text-align: left; padding: 3px 8px; border-top: 1px solid #eceff4; }
th { font-size: 12px; color: #445; }
td:first-child, th:first-child { width: 2.5em; text-align: right; color: #667; }
#durum { padding: 0 18px 10px; color: #a00; }
</style>
</head>
<body>
<header><h1>BİLGİ PANOSU</h1><div><span id="saat"></span> <span id="zaman"></span></div></header>
<main id="listeler"></main>
<div id="durum"></div>
<script>
"use strict";
function cell(tag, text) {
  const element = document.createElement(tag);
  element.textContent = text;
  return element;
}
function list(data) {
  const section = document.createElement("section");
  section.appendChild(cell("h2", data.baslik + " (" + data.satirlar.length + ")"));
  const table = document.createElement("table");
  const head = document.createElement("tr");
  for (const title of data.sutunlar) head.appendChild(cell("th", title));
  table.appendChild(head);
  for (const row of data.satirlar) {
    const line = document.createElement("tr");
    for (const text of row) line.appendChild(cell("td", text));
    table.appendChild(line);
  }
  section.appendChild(table);
  return section;
}
async function refresh() {
  try {
    const response = await fetch("board.json", {cache: "no-store"});
    if (!response.ok) throw new Error(response.status);
    const board = await response.json();
    document.getElementById("zaman").textContent = board.zaman;
    document.getElementById("saat").textContent =
        board.saat > 0 ? board.saat + ". saat" : "İlk ders saati başlamadı";
    const lists = document.getElementById("listeler");
    lists.replaceChildren(...board.listeler.map(list));
    document.getElementById("durum").textContent = "";
  } catch (error) {
    document.getElementById("durum").textContent = "Pano güncellenemedi; yeniden denenecek.";
  }
}
refresh();
setInterval(refresh, 10000);
</script>
</body>
</html>
)page";
  return page;
}

}  // namespace orvanta::cli
