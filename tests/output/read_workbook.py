#!/usr/bin/env python3
"""Prints what a reader other than ours sees in a workbook, as JSON on standard output.

Usage: read_workbook.py FILE.xlsx
"""
import json
import sys

import openpyxl
from openpyxl.utils import get_column_letter


def side(border_side):
    return border_side.style if border_side is not None and border_side.style else None


def cell_facts(cell):
    facts = {"value": cell.value}
    al = cell.alignment
    if al.horizontal:
        facts["horizontal"] = al.horizontal
    if al.vertical:
        facts["vertical"] = al.vertical
    if al.wrap_text:
        facts["wrap"] = True
    if al.shrink_to_fit:
        facts["shrink"] = True
    if al.textRotation:
        facts["rotation"] = al.textRotation
    facts["font"] = [cell.font.name, cell.font.sz]
    if cell.font.b:
        facts["bold"] = True
    b = cell.border
    facts["border"] = [side(b.left), side(b.right), side(b.top), side(b.bottom)]
    return facts


def sheet_facts(ws):
    cells = {}
    for row in ws.iter_rows():
        for cell in row:
            if cell.value is not None or cell.has_style:
                cells[cell.coordinate] = cell_facts(cell)
    widths = {k: d.width for k, d in ws.column_dimensions.items() if d.customWidth}
    heights = {str(k): d.ht for k, d in ws.row_dimensions.items() if d.ht is not None}
    m = ws.page_margins
    return {
        "name": ws.title,
        "merged": sorted(str(r) for r in ws.merged_cells.ranges),
        "cells": cells,
        "row_breaks": [b.id for b in ws.row_breaks.brk],
        "column_widths": widths,
        "row_heights": heights,
        "landscape": ws.page_setup.orientation == "landscape",
        "paper": ws.page_setup.paperSize,
        "margins": [m.left, m.right, m.top, m.bottom],
    }


def main():
    book = openpyxl.load_workbook(sys.argv[1])
    json.dump({"sheets": [sheet_facts(ws) for ws in book.worksheets]}, sys.stdout,
              ensure_ascii=False, default=str)


if __name__ == "__main__":
    main()
