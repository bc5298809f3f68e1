#!/usr/bin/env python3
"""The structure check's table grid: a table whose spans fit passes, and each wrong span is a problem."""
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from html_structure import check_page  # noqa: E402

PAGE = ('<!DOCTYPE html>\n<html lang="en">\n<head>\n<meta charset="utf-8">\n<title>t</title>\n</head>\n'
        '<body>\n<main>\n<h1>t</h1>\n{}\n</main>\n</body>\n</html>\n')

# The report's summary head with a compare year: Month over three header rows, each figure's name over
# its two years.
GOOD = """<table>
<thead>
<tr><th scope="col" rowspan="3">Month</th><th scope="colgroup" colspan="4">Temperature</th></tr>
<tr><th scope="colgroup" colspan="2">High</th><th scope="colgroup" colspan="2">Low</th></tr>
<tr><th scope="col">2012</th><th scope="col">2013</th><th scope="col">2012</th><th scope="col">2013</th></tr>
</thead>
<tbody>
<tr><th scope="row">January</th><td>5</td><td>6</td><td>1</td><td>2</td></tr>
</tbody>
</table>"""


def problems_of(table):
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "index.html")
        with open(path, "w", encoding="utf-8") as f:
            f.write(PAGE.format(table))
        return check_page(path)


class TableGrid(unittest.TestCase):
    def test_a_table_whose_spans_fit_has_no_problem(self):
        self.assertEqual(problems_of(GOOD), [])
        self.assertEqual(problems_of(GOOD.replace('rowspan="3"', 'rowspan="0"')), [], "0 reaches the group's end")

    def test_each_wrong_span_is_a_problem(self):
        cases = [
            ("a rowspan one short leaves the last header row a column narrow", 'rowspan="3"', 'rowspan="2"',
             "columns wide"),
            ("a rowspan past its row group", 'rowspan="3"', 'rowspan="4"', "past the end of the <thead>"),
            ("a colspan too wide", 'colspan="4">Temperature', 'colspan="5">Temperature', "columns wide"),
            ("a group heading one column short", 'colspan="2">Low', 'colspan="1">Low', "columns wide"),
            ("a missing rowspan pushes the row right", ' rowspan="3"', "", "columns wide"),
        ]
        for rule, old, new, says in cases:
            with self.subTest(rule):
                self.assertIn(old, GOOD)
                problems = problems_of(GOOD.replace(old, new, 1))
                self.assertTrue(any(says in p for p in problems), problems)

    def test_cells_that_overlap_are_a_problem(self):
        spanning = """<table>
<tr><td>a</td><td rowspan="2">b</td></tr>
<tr><td>c</td></tr>
</table>"""
        self.assertEqual(problems_of(spanning), [])
        # c, two columns wide, runs into the slot that b's rowspan holds.
        crossing = problems_of(spanning.replace("<td>c</td>", '<td colspan="2">c</td>'))
        self.assertTrue(any("overlaps another cell in row 2, column 2" in p for p in crossing), crossing)


if __name__ == "__main__":
    unittest.main()
