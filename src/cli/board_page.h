#pragma once

// The information board for a browser and for scripts: its lists as JSON, and one self-contained
// Turkish page that fetches them every ten seconds.

#include <nlohmann/json.hpp>
#include <string>

#include "base/clock.h"
#include "board/information_board.h"

namespace orvanta::cli {

// {"zaman", "saat", "gun", "listeler": [{"baslik", "sutunlar", "satirlar": [[...], ...]}]}:
// each row holds the texts of the list's columns, as the board's grids show them.
nlohmann::ordered_json BoardJson(const Board& board, const LocalDateTime& now);

// The lists as plain text, one block a list.
std::string BoardText(const Board& board, const LocalDateTime& now);

// The page. It reads board.json from its own server and writes every text as text, never as
// markup, so no teacher or place name can inject anything.
const std::string& BoardPageHtml();

// "DD.MM.YYYY HH:MM" into a local time; false for anything that is not a real moment.
bool ParseMomentText(const std::string& text, LocalDateTime& moment);

}  // namespace orvanta::cli
