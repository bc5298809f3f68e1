#!/usr/bin/env python3
"""Structural checks of a report page, with the standard library only.

check_page(path) returns a list of problems (empty when the page is sound): the page parses with every
element closed in order, its ids are unique, every picture has a non-empty alt text and a file in the
folder, every in-page link finds its id, every header cell has a scope, the page names its language,
title and character set, holds no script and fetches nothing from outside its folder, and every table
lays out as a grid: its cells, placed by their rowspan and colspan as a browser places them, overlap
nowhere, fill every row to the same width and span no row past the end of their row group, so a wrong
span shows as a problem rather than as a table whose headers stand over the wrong columns.
Run as a program, it checks the pages named on the command line and exits 1 when any has a problem.
"""
import html.parser
import os
import sys
from urllib.parse import urlsplit

VOID = {"area", "base", "br", "col", "embed", "hr", "img", "input", "link", "meta", "source", "track", "wbr"}
ROW_GROUPS = ("thead", "tbody", "tfoot")


def _span(attrs, name):
    """A rowspan or colspan as a browser reads it: a whole number, 1 when absent or unreadable; a rowspan
    of 0 reaches to the end of its row group (None here)."""
    try:
        value = int((attrs.get(name) or "1").strip())
    except ValueError:
        return 1
    if value == 0 and name == "rowspan":
        return None
    return max(value, 1)


class _Table:
    """The rows of one table, each a list of its cells (rowspan, colspan, where), in row groups."""

    def __init__(self, where):
        self.where = where
        self.groups = []  # [(group tag, where, [row, ...])]

    def start_group(self, tag, where):
        self.groups.append((tag, where, []))

    def start_row(self, where):
        if not self.groups:
            self.start_group("tbody", where)  # rows outside a group are an implied <tbody>
        self.groups[-1][2].append([])

    def add_cell(self, attrs, where):
        if not self.groups or not self.groups[-1][2]:
            self.start_row(where)
        self.groups[-1][2][-1].append((_span(attrs, "rowspan"), _span(attrs, "colspan"), where))

    def layout(self):
        """The grid's problems and its width: each cell goes to the first free column of its row, and
        covers the slots of its spans."""
        problems, widths = [], []
        for tag, group_where, rows in self.groups:
            taken = set()  # (row, column) slots covered within this group
            for r, row in enumerate(rows):
                column = 0
                for rowspan, colspan, where in row:
                    while (r, column) in taken:
                        column += 1
                    height = len(rows) - r if rowspan is None else rowspan
                    if r + height > len(rows):
                        problems.append(f"cell at {where} spans {height} rows, past the end of the <{tag}> "
                                        f"opened at {group_where}, which has {len(rows) - r} from it")
                        height = len(rows) - r
                    for y in range(r, r + height):
                        for x in range(column, column + colspan):
                            if (y, x) in taken:
                                problems.append(f"cell at {where} overlaps another cell in row {y + 1}, "
                                                f"column {x + 1} of the <{tag}> opened at {group_where}")
                            taken.add((y, x))
                    column += colspan
            for r in range(len(rows)):
                widths.append((max((x + 1 for (y, x) in taken if y == r), default=0), r, tag, group_where))
        if widths:
            width = max(w for w, _, _, _ in widths)
            for w, r, tag, group_where in widths:
                if w != width:
                    problems.append(f"row {r + 1} of the <{tag}> opened at {group_where} is {w} columns wide; "
                                    f"the table opened at {self.where} is {width}")
        return problems


class _Walker(html.parser.HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.problems = []
        self.open = []
        self.ids = {}
        self.images = []
        self.links = []
        self.counts = {}
        self.lang = None
        self.charset = None
        self.doctype = None
        self.tables = []  # the tables open, innermost last

    def _where(self):
        line, column = self.getpos()
        return f"line {line}, column {column + 1}"

    def handle_decl(self, decl):
        self.doctype = decl

    def handle_starttag(self, tag, attrs):
        a = dict(attrs)
        self.counts[tag] = self.counts.get(tag, 0) + 1
        if "id" in a:
            if a["id"] in self.ids:
                self.problems.append(f"id '{a['id']}' at {self._where()} is used before, at {self.ids[a['id']]}")
            self.ids[a["id"]] = self._where()
        for name, value in attrs:
            if name.startswith("on"):
                self.problems.append(f"event attribute {name} at {self._where()}")
            if name in ("src", "href") and value is not None:
                parts = urlsplit(value)
                if parts.scheme or parts.netloc or value.startswith("//"):
                    self.problems.append(f"{tag} {name}='{value}' at {self._where()} reaches outside the folder")
        if tag == "html":
            self.lang = a.get("lang")
        if tag == "meta" and "charset" in a:
            self.charset = a["charset"]
        if tag == "img":
            if not (a.get("alt") or "").strip():
                self.problems.append(f"img at {self._where()} has no alt text")
            self.images.append(a.get("src", ""))
        if tag == "a" and a.get("href", "").startswith("#"):
            self.links.append(a["href"][1:])
        if tag == "th" and a.get("scope") not in ("col", "row", "colgroup", "rowgroup"):
            self.problems.append(f"th at {self._where()} has no scope")
        if tag in ("script", "iframe", "object", "embed", "link", "base"):
            self.problems.append(f"<{tag}> at {self._where()}: the page takes nothing from outside itself")
        self._table_start(tag, a)
        if tag not in VOID:
            self.open.append((tag, self._where()))

    def _table_start(self, tag, attrs):
        if tag == "table":
            self.tables.append(_Table(self._where()))
        elif self.tables and tag in ROW_GROUPS:
            self.tables[-1].start_group(tag, self._where())
        elif self.tables and tag == "tr":
            self.tables[-1].start_row(self._where())
        elif self.tables and tag in ("td", "th"):
            self.tables[-1].add_cell(attrs, self._where())

    def handle_startendtag(self, tag, attrs):
        self.handle_starttag(tag, attrs)
        if tag not in VOID:
            self.open.pop()

    def handle_endtag(self, tag):
        if tag in VOID:
            self.problems.append(f"end tag of void element {tag} at {self._where()}")
            return
        if not self.open or self.open[-1][0] != tag:
            expected = self.open[-1][0] if self.open else "nothing"
            self.problems.append(f"</{tag}> at {self._where()} closes {expected}")
            return
        self.open.pop()
        if tag == "table" and self.tables:
            self.problems += self.tables.pop().layout()


def check_page(path):
    with open(path, "rb") as f:
        raw = f.read()
    try:
        text = raw.decode("utf-8")
    except UnicodeDecodeError as error:
        return [f"not UTF-8: {error}"]
    walker = _Walker()
    walker.feed(text)
    walker.close()
    problems = walker.problems
    problems += [f"<{tag}> opened at {where} is never closed" for tag, where in walker.open]
    if (walker.doctype or "").lower() != "doctype html":
        problems.append("no <!DOCTYPE html>")
    if not walker.lang:
        problems.append("<html> names no language")
    if (walker.charset or "").lower() != "utf-8":
        problems.append("no <meta charset=\"utf-8\">")
    for tag in ("html", "head", "body", "title", "main", "h1"):
        if walker.counts.get(tag, 0) != 1:
            problems.append(f"{walker.counts.get(tag, 0)} <{tag}> elements, not one")
    folder = os.path.dirname(os.path.abspath(path))
    for src in walker.images:
        if not os.path.isfile(os.path.join(folder, src)):
            problems.append(f"picture {src} is not in the folder")
    for target in walker.links:
        if target not in walker.ids:
            problems.append(f"link to #{target} finds no such id")
    return problems


def main(argv):
    failed = False
    for path in argv[1:]:
        for problem in check_page(path):
            print(f"{path}: {problem}")
            failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
