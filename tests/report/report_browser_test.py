#!/usr/bin/env python3
"""The report as a reader sees it.

Makes the report of a real year with its compare year, from a copy of the year whose file name and one
note are hostile HTML, then:
  --structure  checks the page's structure (html_structure.py) and that the folder holds the page and
               its pictures, nothing else;
  --browser    opens the page in headless Chromium (through its remote debugging pipe) and checks what
               it shows: no console error and no missing file, every picture drawn at a size above zero,
               the summary table's cells as the printed table has them, every day of the log as the
               year file has it, and the hostile texts shown as typed; then the page inside a 360 px
               frame, as a phone shows it: nothing wider than the frame but what scrolls in its own box,
               and a long unbroken note wrapped. Exits 77 (skipped) when there is no Chromium.
               --screenshot PREFIX also saves the page at desktop and phone widths.
"""
import argparse
import base64
import fcntl
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from html_structure import check_page  # noqa: E402

SKIP = 77
HOSTILE_NOTE = "<b>'x' & y</b>"
# As long as a note may be, without a blank to break it at.
UNBROKEN_NOTE = "Thunderstormswithhailthengustsof60mphand"
# Headless Chromium's window is never narrower than 500 px, so the phone's width is a frame's.
PHONE_WIDTH = 360
HOSTILE_NAME = "sea<t>&le 2012"
MONTHS = ["January", "February", "March", "April", "May", "June", "July", "August", "September", "October",
          "November", "December"]


class Failures:
    def __init__(self):
        self.items = []

    def check(self, condition, message):
        if not condition:
            self.items.append(message)

    def equal(self, got, want, message):
        if got != want:
            self.items.append(f"{message}: got {got!r}, want {want!r}")


def run(command, env):
    done = subprocess.run(command, env=env, capture_output=True, text=True, timeout=120)
    if done.returncode != 0:
        sys.exit(f"{' '.join(command)} failed ({done.returncode}): {done.stderr}")
    return done.stdout


def year_days(path):
    """The 366 day records of a year file: (high, low, precipitation, note)."""
    with open(path, encoding="utf-8") as f:
        lines = f.read().splitlines()[1:]
    field = re.compile(r'^"([^"]*)","([^"]*)",([^,]*),"([^"]*)"$')
    return [field.match(line).groups() for line in lines]


def make_report(climora, data, folder):
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen", CLIMORA_TODAY="2013-06-15")
    year = os.path.join(folder, HOSTILE_NAME + ".ftw")
    with open(os.path.join(data, "seattle-2012.ftw"), encoding="utf-8", newline="") as f:
        lines = f.read().split("\r\n")
    # 3 January: its note becomes hostile HTML (a double quote cannot stand in a year file); 4 January's
    # a long word.
    lines[3] = re.sub(r',"[^"]*"$', ',"' + HOSTILE_NOTE + '"', lines[3])
    lines[4] = re.sub(r',"[^"]*"$', ',"' + UNBROKEN_NOTE + '"', lines[4])
    with open(year, "w", encoding="utf-8", newline="") as f:
        f.write("\r\n".join(lines))
    compare = os.path.join(data, "seattle-2013.ftw")
    out = os.path.join(folder, "report")
    run([climora, "--export", "report", year, "--compare", compare, "--output", out], env)
    table = run([climora, "--print", "table", year, "--compare", compare, "--output", "-"], env)
    return out, year, table


def check_structure(out, failures):
    for problem in check_page(os.path.join(out, "index.html")):
        failures.items.append("structure: " + problem)
    with open(os.path.join(out, "index.html"), encoding="utf-8") as f:
        pictures = set(re.findall(r'<img src="([^"]+)"', f.read()))
    failures.equal(len(pictures), 14, "pictures on the page")
    failures.equal(set(os.listdir(out)), pictures | {"index.html"}, "files in the folder")


class Browser:
    """Headless Chromium driven through --remote-debugging-pipe (fd 3 in, fd 4 out, NUL-separated JSON)."""

    def __init__(self, chromium, profile):
        to_browser_r, self.to_browser = os.pipe()
        self.from_browser, from_browser_w = os.pipe()
        # The child's ends move to 5-9: above 4, so putting them at 3 and 4 cannot close one of them, and
        # single digits, as the shell's redirections take them.
        to_browser_r, from_browser_w = (self._above_four(fd) for fd in (to_browser_r, from_browser_w))
        # Files may read files, so the test's frame can be measured from the page that holds it.
        flags = ["--headless", "--no-sandbox", "--disable-gpu", "--no-first-run", "--disable-background-networking",
                 "--disable-component-update", "--disable-sync", "--hide-scrollbars", f"--user-data-dir={profile}",
                 "--allow-file-access-from-files", "--remote-debugging-pipe", "about:blank"]
        # The shell puts the pipe's ends at fds 3 and 4, where Chromium looks for them.
        script = f'exec 3<&{to_browser_r} 4>&{from_browser_w} {to_browser_r}<&- {from_browser_w}>&-; exec "$@"'
        self.process = subprocess.Popen(["/bin/sh", "-c", script, "sh", chromium] + flags,
                                        pass_fds=(to_browser_r, from_browser_w), stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
        os.close(to_browser_r)
        os.close(from_browser_w)
        self.buffer = b""
        self.next_id = 0
        self.events = []
        self.session = None

    @staticmethod
    def _above_four(fd):
        moved = fcntl.fcntl(fd, fcntl.F_DUPFD, 5)
        os.close(fd)
        if moved > 9:
            raise RuntimeError("no free file descriptor from 5 to 9 for the pipe to Chromium")
        return moved

    def send(self, method, params=None, session=True):
        self.next_id += 1
        message = {"id": self.next_id, "method": method, "params": params or {}}
        if session and self.session:
            message["sessionId"] = self.session
        os.write(self.to_browser, json.dumps(message).encode() + b"\0")
        while True:
            reply = self.receive()
            if reply.get("id") == self.next_id:
                if "error" in reply:
                    raise RuntimeError(f"{method}: {reply['error']}")
                return reply["result"]

    def receive(self):
        while b"\0" not in self.buffer:
            chunk = os.read(self.from_browser, 1 << 16)
            if not chunk:
                raise RuntimeError("Chromium closed its pipe")
            self.buffer += chunk
        message, self.buffer = self.buffer.split(b"\0", 1)
        reply = json.loads(message)
        if "method" in reply:
            self.events.append(reply)
        return reply

    def wait_for(self, method):
        while True:
            for event in self.events:
                if event["method"] == method:
                    return event
            self.receive()

    def open_page(self, url, width):
        target = self.send("Target.createTarget", {"url": "about:blank"}, session=False)["targetId"]
        self.session = self.send("Target.attachToTarget", {"targetId": target, "flatten": True}, session=False)["sessionId"]
        for domain in ("Page", "Runtime", "Log", "Network"):
            self.send(domain + ".enable")
        self.send("Emulation.setDeviceMetricsOverride",
                  {"width": width, "height": 900, "deviceScaleFactor": 1, "mobile": width < 600})
        self.events.clear()
        self.send("Page.navigate", {"url": url})
        self.wait_for("Page.loadEventFired")

    def evaluate(self, expression):
        result = self.send("Runtime.evaluate", {"expression": expression, "returnByValue": True})
        if "exceptionDetails" in result:
            raise RuntimeError(f"{expression}: {result['exceptionDetails']}")
        return result["result"]["value"]

    def screenshot(self, path, from_id=None):
        """The page from its top (or from the element of that id) down, at most 4000 pixels of it."""
        top = self.evaluate(f"document.getElementById('{from_id}').getBoundingClientRect().top + scrollY") if from_id else 0
        size = self.evaluate("[document.documentElement.scrollWidth, document.documentElement.scrollHeight]")
        clip = {"x": 0, "y": top, "width": size[0], "height": min(size[1] - top, 4000), "scale": 1}
        data = self.send("Page.captureScreenshot", {"format": "png", "captureBeyondViewport": True, "clip": clip})["data"]
        with open(path, "wb") as f:
            f.write(base64.b64decode(data))

    def close(self):
        try:
            self.send("Browser.close", session=False)
        except RuntimeError:
            pass
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        os.close(self.to_browser)
        os.close(self.from_browser)


# What the page shows, read in the browser.
READ_PAGE = """JSON.stringify({
  title: document.title,
  heading: document.querySelector('h1').textContent,
  images: [...document.images].map(i => ({src: i.getAttribute('src'), complete: i.complete,
    natural: [i.naturalWidth, i.naturalHeight], shown: [i.getBoundingClientRect().width, i.getBoundingClientRect().height]})),
  summary: [...document.querySelectorAll('#summary-table tbody tr, #summary-table tfoot tr')].map(
    r => [...r.cells].map(c => c.textContent)),
  log: [...Array(12).keys()].map(m => [...document.querySelectorAll('#log-' + (m + 1) + ' tbody tr')].map(
    r => [...r.cells].map(c => c.textContent))),
  elementsInLog: document.querySelectorAll('#log b, #log i, #log script').length,
  pageWidth: document.documentElement.scrollWidth
})"""


# The page in the phone's frame: whatever lies beyond the frame's edges, outside the boxes that scroll on
# their own, and whether the long note's text runs over more than one line.
READ_FRAME = """JSON.stringify((() => {
  const page = document.getElementById('phone').contentDocument;
  const width = page.documentElement.clientWidth;
  const beyond = [...page.body.querySelectorAll('*')].filter(e => {
    const box = e.parentElement.closest('.wide');
    const r = e.getBoundingClientRect();
    return !box && (r.left < -0.5 || r.right > width + 0.5);
  }).map(e => e.tagName + (e.id ? '#' + e.id : '') + ' to ' + Math.round(e.getBoundingClientRect().right));
  const note = [...page.querySelectorAll('td.note')].find(c => c.textContent === %s);
  const lines = page.createRange();
  lines.selectNodeContents(note);
  return {width: width, scrollWidth: page.documentElement.scrollWidth, beyond: beyond.slice(0, 8),
          noteLines: lines.getClientRects().length};
})())"""


def console_errors(events):
    errors = []
    for event in events:
        method, params = event["method"], event.get("params", {})
        if method == "Runtime.consoleAPICalled" and params.get("type") in ("error", "assert"):
            errors.append("console: " + json.dumps(params.get("args")))
        elif method == "Runtime.exceptionThrown":
            errors.append("exception: " + json.dumps(params.get("exceptionDetails")))
        elif method == "Log.entryAdded" and params["entry"].get("level") == "error":
            errors.append("log: " + params["entry"].get("text", ""))
        elif method == "Network.loadingFailed":
            errors.append("missing: " + params.get("errorText", "") + " " + params.get("requestId", ""))
        elif method == "Network.responseReceived" and not params["response"]["url"].startswith("file:"):
            errors.append("fetched from outside: " + params["response"]["url"])
    return errors


# Where the printed table's fields end in a row (after its 10-space indent), and how wide they are: with a
# compare year, the current year's and the compare year's.
FIELD_WIDTHS = [3, 3, 3, 5, 5]
CURRENT_ENDS = [15, 24, 33, 46, 58]
COMPARE_ENDS = [19, 28, 37, 52, 64]


def printed_rows(table):
    """The printed table's month rows and Overall row: the label and, per field, the current year's and
    the compare year's (text, width) in turn."""
    rows = {}
    for line in table.splitlines():
        words = line.split()
        if not words or words[0] not in MONTHS + ["Overall"]:
            continue
        row = line[10:]
        fields = []
        for width, current, compare in zip(FIELD_WIDTHS, CURRENT_ENDS, COMPARE_ENDS):
            fields += [(row[current - width:current].strip(), width), (row[compare - width:compare].strip(), width)]
        rows[words[0]] = fields
    return rows


def phone_frame(out):
    """A page beside the report's folder that shows the report in a frame as wide as a phone."""
    path = os.path.join(os.path.dirname(out), "phone.html")
    with open(path, "w", encoding="utf-8") as f:
        f.write('<!DOCTYPE html>\n<html lang="en"><head><meta charset="utf-8"><title>phone</title></head>'
                '<body style="margin:0"><iframe id="phone" src="' + os.path.basename(out) + '/index.html" '
                f'style="width:{PHONE_WIDTH}px;height:800px;border:0"></iframe></body></html>\n')
    return path


def check_in_browser(chromium, out, year, table, failures, screenshot):
    with tempfile.TemporaryDirectory() as profile:
        browser = Browser(chromium, profile)
        try:
            browser.open_page("file://" + os.path.join(out, "index.html"), 1280)
            page = json.loads(browser.evaluate(READ_PAGE))
            errors = console_errors(browser.events)
            if screenshot:
                browser.screenshot(screenshot + "-desktop.png")
                browser.screenshot(screenshot + "-log.png", "log")
            browser.open_page("file://" + os.path.join(out, "index.html"), 390)
            phone = json.loads(browser.evaluate(READ_PAGE))
            errors += console_errors(browser.events)
            if screenshot:
                browser.screenshot(screenshot + "-phone.png")
            browser.open_page("file://" + phone_frame(out), 1280)
            frame = json.loads(browser.evaluate(READ_FRAME % json.dumps(UNBROKEN_NOTE)))
            errors += console_errors(browser.events)
        finally:
            browser.close()

    failures.equal(errors, [], "console errors and missing files")
    failures.equal(len(page["images"]), 14, "pictures shown")
    for image in page["images"]:
        failures.check(image["complete"] and min(image["natural"]) > 0 and min(image["shown"]) > 0,
                       f"picture {image['src']} is not drawn: {image}")
    for image in phone["images"]:
        failures.check(0 < image["shown"][0] <= 390, f"on a phone, {image['src']} is {image['shown'][0]} wide")
    failures.equal(frame["width"], PHONE_WIDTH, "the frame's width")
    failures.equal(frame["scrollWidth"], PHONE_WIDTH, f"the page's width in a {PHONE_WIDTH} px frame")
    failures.equal(frame["beyond"], [], f"what reaches past a {PHONE_WIDTH} px frame outside a box that scrolls")
    failures.check(frame["noteLines"] > 1, f"the long note wraps at {PHONE_WIDTH} px: {frame['noteLines']} line")
    failures.check(HOSTILE_NAME in page["heading"] and HOSTILE_NAME in page["title"],
                   f"the file's name shows as typed: {page['heading']!r}")

    printed = printed_rows(table)
    failures.equal(len(page["summary"]), 13, "summary rows")
    for cells in page["summary"]:
        fields = printed.get(cells[0], [])
        failures.equal(len(cells[1:]), len(fields), f"summary row {cells[0]}")
        for shown, (text, _) in zip(cells[1:], fields):
            # Every figure is fitted to its printed field, so the page and the paper show the same text.
            failures.equal(shown, text, f"summary row {cells[0]}")

    days = year_days(year)
    day = 0
    for month, rows in enumerate(page["log"]):
        for cells in rows:
            high, low, prec, note = days[day]
            want_prec = f"{float(prec):.2f}"  # as the printed log shows it, 0.00 on a dry day
            failures.equal(cells[1:], [high, low, want_prec, note], f"log of {MONTHS[month]}, row {cells[0]}")
            day += 1
    failures.equal(day, 366, "days in the log of 2012")
    failures.equal(page["log"][0][2][4], HOSTILE_NOTE, "the hostile note shows as typed")
    failures.equal(page["elementsInLog"], 0, "elements made by notes")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--climora", required=True)
    parser.add_argument("--data", required=True)
    parser.add_argument("--chromium", default=shutil.which("chromium") or shutil.which("chromium-browser"))
    parser.add_argument("--screenshot")
    parser.add_argument("--keep", help="copy the report to this folder")
    part = parser.add_mutually_exclusive_group(required=True)
    part.add_argument("--structure", action="store_true")
    part.add_argument("--browser", action="store_true")
    args = parser.parse_args()
    if args.browser and not args.chromium:
        print("SKIPPED: no chromium to open the page in")
        return SKIP

    failures = Failures()
    with tempfile.TemporaryDirectory() as folder:
        out, year, table = make_report(os.path.abspath(args.climora), args.data, folder)
        if args.keep:
            shutil.copytree(out, args.keep, dirs_exist_ok=True)
        if args.structure:
            check_structure(out, failures)
        else:
            check_in_browser(args.chromium, out, year, table, failures, args.screenshot)
    for item in failures.items:
        print("FAILED:", item)
    return 1 if failures.items else 0


if __name__ == "__main__":
    sys.exit(main())
