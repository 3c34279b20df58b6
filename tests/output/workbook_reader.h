#pragma once

// Reads a saved workbook back through an independent reader (openpyxl) and returns what it saw:
// {"sheets": [{"name", "merged": ["A1:B2"], "cells": {"A1": {"value", "horizontal",
// "vertical", "wrap", "shrink", "rotation", "font": [name, size], "border": [l, r, t, b]}},
// "row_breaks", "column_widths", "row_heights", "landscape", "paper" (9 = A4, or null), "margins":
// [l, r, t, b] (inches)}]}.

#include <filesystem>
#include <nlohmann/json.hpp>

namespace orvanta::testing {

// Fails the calling test (and returns null) when the reader cannot open the file.
nlohmann::json ReadWorkbookBack(const std::filesystem::path& file);

// The sheet of that name in a read-back workbook, or null.
const nlohmann::json* SheetNamed(const nlohmann::json& book, const std::string& name);

}  // namespace orvanta::testing
