#!/usr/bin/env python3
"""The site of a station's years as a reader sees it.

Makes the site of three real years, copied under a hostile station name with one hostile note, then:
  --structure  checks every page's structure (html_structure.py), that every link and picture of every
               page finds its file inside the site, and that each folder holds its page and pictures only;
  --browser    opens the index, a year's page and the normals' page in headless Chromium and checks: no
               console error and no missing file, every picture drawn, the years table's cells as the
               printed years table has them, the hostile texts shown as typed, and the index readable
               at phone width, measured inside a 360 px iframe (the page no wider than the frame, the
               pictures scaled to it). Exits 77 (skipped) when there is no Chromium.
"""
import argparse
import json
import os
import re
import shutil
import sys
import tempfile
from urllib.parse import urlsplit, unquote

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from html_structure import check_page  # noqa: E402
from report_browser_test import SKIP, Browser, Failures, console_errors, run  # noqa: E402

HOSTILE_NAME = "sea<t>&le"
HOSTILE_NOTE = "<b>'x' & y</b>"
YEARS = [2012, 2013, 2014]
PHONE = 360


def make_site(climora, data, folder):
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen", CLIMORA_TODAY="2013-06-15")
    files = []
    for year in YEARS:
        with open(os.path.join(data, f"seattle-{year}.ftw"), encoding="utf-8", newline="") as f:
            lines = f.read().split("\r\n")
        if year == 2013:
            lines[3] = re.sub(r',"[^"]*"$', ',"' + HOSTILE_NOTE + '"', lines[3])
        path = os.path.join(folder, f"{HOSTILE_NAME}-{year}.ftw")
        with open(path, "w", encoding="utf-8", newline="") as f:
            f.write("\r\n".join(lines))
        files.append(path)
    out = os.path.join(folder, "site")
    run([climora, "--export", "site", *files, "--output", out], env)
    printed = run([climora, "--print", "years", *files, "--output", "-"], env)
    return out, printed


def pages_of(out):
    return sorted(os.path.join(root, name) for root, _, names in os.walk(out) for name in names if name == "index.html")


def check_structure(out, failures):
    pages = pages_of(out)
    failures.equal(len(pages), len(YEARS) + 3, "pages in the site")
    for page in pages:
        for problem in check_page(page):
            failures.items.append(f"{os.path.relpath(page, out)}: {problem}")
        with open(page, encoding="utf-8") as f:
            text = f.read()
        folder = os.path.dirname(page)
        targets = re.findall(r'(?:href|src)="([^"#][^"]*)"', text)
        for target in targets:
            path = os.path.normpath(os.path.join(folder, unquote(urlsplit(target).path)))
            failures.check(os.path.isfile(path) and path.startswith(out + os.sep),
                           f"{os.path.relpath(page, out)}: {target} finds no file in the site")
        pictures = set(re.findall(r'<img src="([^"]+)"', text))
        subfolders = {name for name in os.listdir(folder) if os.path.isdir(os.path.join(folder, name))}
        failures.equal(set(os.listdir(folder)) - subfolders, pictures | {"index.html"},
                       f"files in {os.path.relpath(folder, out)}")
    failures.equal(sorted(os.listdir(out)), sorted([str(y) for y in YEARS] + [
        "index.html", "normals", "records", "temperatures.svg", "precipitation.svg"]), "the site's folder")


READ_INDEX = """JSON.stringify({
  title: document.title,
  heading: document.querySelector('h1').textContent,
  images: [...document.images].map(i => ({src: i.getAttribute('src'), complete: i.complete,
    natural: [i.naturalWidth, i.naturalHeight], shown: i.getBoundingClientRect().width})),
  rows: [...document.querySelectorAll('#years-table tbody tr, #years-table tfoot tr')].map(
    r => [...r.cells].map(c => c.textContent)),
  yearLinks: [...document.querySelectorAll('#years-table tbody th a')].map(a => a.getAttribute('href')),
  pageWidth: document.documentElement.scrollWidth
})"""

READ_YEAR = """JSON.stringify({
  heading: document.querySelector('h1').textContent,
  links: [...document.querySelectorAll('nav a')].map(a => [a.textContent, a.getAttribute('href')]),
  images: [...document.images].map(i => i.complete && i.naturalWidth > 0),
  notes: [...document.querySelectorAll('#log-1 td.note')].map(c => c.textContent),
  elementsInLog: document.querySelectorAll('#log b, #log script').length
})"""


def printed_rows(printed):
    """The printed years table's year rows by year, and its Mean row: the texts of each column."""
    ends = [5, 10, 17, 23, 30, 37, 44, 51, 60, 68, 75, 80]
    widths = [5, 5, 5, 5, 5, 6, 5, 6, 7, 6, 6, 5]
    rows = {}
    for line in printed.splitlines():
        words = line.split()
        if not words or not (words[0].isdigit() or words[0] == "Mean"):
            continue
        padded = line.ljust(80)
        rows[words[0]] = [padded[end - width:end].strip() for end, width in zip(ends, widths)]
    return rows


def open_in_phone_frame(browser, page):
    """Opens a page inside an iframe PHONE pixels wide and gives what the page measures there."""
    # The frame's holder lies beside the site: a file may frame another file, a blank page may not.
    holder = os.path.join(os.path.dirname(os.path.dirname(page)), "phone.html")
    with open(holder, "w", encoding="utf-8") as f:
        f.write(f'<!DOCTYPE html><iframe id="phone" src="{os.path.relpath(page, os.path.dirname(holder))}" '
                f'style="width:{PHONE}px;height:700px;border:0"></iframe>')
    browser.open_page("file://" + holder, 1000)
    # The frame's page is another origin (file://), so it is read in a world of its own in that frame.
    child = browser.send("Page.getFrameTree")["frameTree"]["childFrames"][0]
    world = browser.send("Page.createIsolatedWorld", {"frameId": child["frame"]["id"]})["executionContextId"]
    result = browser.send("Runtime.evaluate", {"contextId": world, "returnByValue": True, "awaitPromise": True,
                                               "expression": """new Promise(done => {
        const measure = () => done(JSON.stringify({width: document.documentElement.scrollWidth,
          view: document.documentElement.clientWidth,
          images: [...document.images].map(i => i.getBoundingClientRect().width),
          font: parseFloat(getComputedStyle(document.body).fontSize)}));
        document.readyState === 'complete' ? measure() : addEventListener('load', measure); })"""})
    return json.loads(result["result"]["value"])


def check_in_browser(chromium, out, printed, failures):
    index_url = "file://" + os.path.join(out, "index.html")
    with tempfile.TemporaryDirectory() as profile:
        browser = Browser(chromium, profile)
        try:
            browser.open_page(index_url, 1280)
            index = json.loads(browser.evaluate(READ_INDEX))
            errors = console_errors(browser.events)
            browser.open_page("file://" + os.path.join(out, "2013", "index.html"), 1280)
            year = json.loads(browser.evaluate(READ_YEAR))
            errors += console_errors(browser.events)
            browser.open_page("file://" + os.path.join(out, "normals", "index.html"), 1280)
            normals = json.loads(browser.evaluate(READ_YEAR))
            errors += console_errors(browser.events)
            phone = open_in_phone_frame(browser, os.path.join(out, "index.html"))
        finally:
            browser.close()

    failures.equal(errors, [], "console errors and missing files")
    failures.check(HOSTILE_NAME in index["heading"] and HOSTILE_NAME in index["title"],
                   f"the station's name shows as typed: {index['heading']!r}")
    failures.equal(len(index["images"]), 2, "pictures on the index")
    for image in index["images"]:
        failures.check(image["complete"] and min(image["natural"]) > 0, f"picture {image['src']} is not drawn")
    failures.equal(index["yearLinks"], [f"{y}/index.html" for y in YEARS], "each year linked to its page")

    rows = printed_rows(printed)
    failures.equal([r[0] for r in index["rows"]], [str(y) for y in YEARS] + ["Mean", "Records"], "rows of the table")
    for cells in index["rows"][:-1]:
        failures.equal(cells, rows.get(cells[0], []), f"row {cells[0]} beside the printout")
    failures.check(all(cell for cell in index["rows"][-1][4:6]), f"the record high has its value and date: {index['rows'][-1]}")

    failures.equal(year["links"][:5], [["Previous year, 2012", "../2012/index.html"], ["Next year, 2014", "../2014/index.html"],
                                       ["All years", "../index.html"], ["Normals", "../normals/index.html"],
                                       ["Records", "../records/index.html"]], "the year page's links")
    failures.check(year["heading"].startswith(HOSTILE_NAME + "-2013: the weather of 2013, beside the normals"),
                   f"the year page's heading: {year['heading']!r}")
    failures.equal(len(year["images"]), 14, "pictures on the year page")
    failures.check(all(year["images"]), "every picture of the year page is drawn")
    failures.equal(year["notes"][2], HOSTILE_NOTE, "the hostile note shows as typed")
    failures.equal(year["elementsInLog"], 0, "elements made by notes")
    failures.check(normals["links"][0] == ["All years", "../index.html"] and all(normals["images"]),
                   f"the normals page: {normals['links'][:1]}")

    failures.check(phone["width"] <= PHONE, f"at phone width the index is {phone['width']} px wide in a {PHONE} px frame")
    failures.check(all(0 < w <= PHONE for w in phone["images"]), f"pictures at phone width: {phone['images']}")
    failures.check(phone["font"] >= 14, f"text at phone width is {phone['font']} px")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--climora", required=True)
    parser.add_argument("--data", required=True)
    parser.add_argument("--chromium", default=shutil.which("chromium") or shutil.which("chromium-browser"))
    parser.add_argument("--keep", help="copy the site to this folder")
    part = parser.add_mutually_exclusive_group(required=True)
    part.add_argument("--structure", action="store_true")
    part.add_argument("--browser", action="store_true")
    args = parser.parse_args()
    if args.browser and not args.chromium:
        print("SKIPPED: no chromium to open the site in")
        return SKIP

    failures = Failures()
    with tempfile.TemporaryDirectory() as folder:
        out, printed = make_site(os.path.abspath(args.climora), args.data, folder)
        if args.keep:
            shutil.copytree(out, args.keep, dirs_exist_ok=True)
        if args.structure:
            check_structure(out, failures)
        else:
            check_in_browser(args.chromium, out, printed, failures)
    for item in failures.items:
        print("FAILED:", item)
    return 1 if failures.items else 0


if __name__ == "__main__":
    sys.exit(main())
