#!/usr/bin/env python3
"""What a screen reader finds in Climora's window, read on the real accessibility bus.

Runs inside a private session bus (dbus-run-session), which starts the accessibility bus and its
registry on demand. The program runs in a private X server with Qt's bridge always on, as it is when a
reader listens; this script reads its tree through AT-SPI as a reader does and drives it through AT-SPI
actions and values, and the keyboard through xdotool. For Seattle's 2013 with 2012 as the compare year,
on each screen: the figures in their cells under the right headers, the edit rows' dates and values,
the focused box's name, the cursor's readout before and after a step with the event that announced it,
and no unnamed button anywhere.

usage: dbus-run-session -- python3 screen_reader_bus_test.py --climora BUILD/src/climora --data tests/data
"""
import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

TODAY = "2013-03-15"
BUTTON_ROLES = {"push button", "toggle button", "check box", "radio button"}


class Failures:
    def __init__(self):
        self.count = 0
        self.checks = 0

    def expect(self, ok, what):
        self.checks += 1
        if not ok:
            self.count += 1
            print("FAILED:", what, flush=True)


check = Failures()
DUMP = False  # --dump: print what a reader finds on each screen, to listen to it


def tree_lines(node, depth=0):
    """A node and what is under it, a line each, as a reader walks them."""
    role, name = role_of(node), node.get_name()
    line = "  " * depth + f"[{role}] {name}"
    if node.get_description():
        line += f"  ({node.get_description()})"
    lines = [line]
    if "table" in role:
        t = TableOf(node)
        columns = [t.get_column_header(c).get_name() for c in range(t.get_n_columns())]
        lines.append("  " * (depth + 1) + "columns: " + " | ".join(columns))
        for r in range(t.get_n_rows()):
            header = t.get_row_header(r)
            cells = [Atspi.Table.get_accessible_at(node, r, c) for c in range(t.get_n_columns())]
            said = [c.get_name() + (f" ({c.get_description()})" if c.get_description() else "") for c in cells]
            headed = header and header != cells[0]  # a first column that heads its rows is said once
            lines.append("  " * (depth + 1) + (header.get_name() + ": " if headed else "") + " | ".join(said))
        return lines
    for child in children(node):
        if showing(child):
            lines += tree_lines(child, depth + 1)
    return lines


def dump(program, screen, root=None):
    if not DUMP:
        return
    print(f"--- {screen}")
    for line in tree_lines(root or program.frame):
        print(line)
    focused = [n for n in walk(program.app) if n.get_state_set().contains(Atspi.StateType.FOCUSED)]
    print("focus: " + ", ".join(f"[{role_of(n)}] {n.get_name()}" for n in focused), flush=True)


def wait_for(condition, what, timeout=10.0):
    """Pumps the main loop, so that events arrive, until condition() gives something true."""
    end = time.time() + timeout
    while time.time() < end:
        while GLib.MainContext.default().iteration(False):
            pass
        result = condition()
        if result:
            return result
        time.sleep(0.05)
    raise TimeoutError("timed out waiting for " + what)


def children(node):
    # A piece that went while it was being walked (the screen changed) is simply not there.
    try:
        return [c for c in (node.get_child_at_index(i) for i in range(node.get_child_count())) if c is not None]
    except GLib.Error:
        return []


def showing(node):
    return node.get_state_set().contains(Atspi.StateType.SHOWING)


def role_of(node):
    try:
        return node.get_role_name()
    except GLib.Error:
        return ""


def walk(node, depth=0):
    yield node
    if depth < 12:
        for child in children(node):
            yield from walk(child, depth + 1)


def find(root, role=None, name=None, description=None, shown=True, prefix=None):
    for node in walk(root):
        if role and role_of(node) != role:
            continue
        if name is not None and node.get_name() != name:
            continue
        if prefix is not None and not node.get_name().startswith(prefix):
            continue
        if description is not None and node.get_description() != description:
            continue
        if shown and not showing(node):
            continue
        return node
    return None


def press(root, name, role="push button"):
    button = wait_for(lambda: find(root, role, name), "the button " + name)
    Atspi.Action.do_action(button, 0)


def focused(program):
    """The control that has the keyboard."""
    for node in walk(program.app):
        if role_of(node) not in ("frame", "dialog", "filler") and node.get_state_set().contains(Atspi.StateType.FOCUSED):
            return node
    return None


def focus_is(program, role, name):
    return wait_for(lambda: (n := focused(program)) and role_of(n) == role and n.get_name() == name and n,
                    f"the focus on the {role} {name}")


class Program:
    """The program in a private X server, its own folder (so its settings file is its own) and a fixed today."""

    def __init__(self, climora, year_file):
        self.folder = tempfile.mkdtemp(prefix="climora-reader-")
        program = os.path.join(self.folder, "climora")
        for name in ("climora", "libclimora-window.so", "libclimora-print.so"):
            source = os.path.join(os.path.dirname(climora), name)
            try:
                os.link(source, os.path.join(self.folder, name))
            except OSError:
                shutil.copy2(source, os.path.join(self.folder, name))
        read_fd, write_fd = os.pipe()
        self.xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "1280x1024x24",
                                      "-nolisten", "tcp"], pass_fds=[write_fd], stderr=subprocess.DEVNULL)
        os.close(write_fd)
        with os.fdopen(read_fd) as display:
            self.display = ":" + display.readline().strip()
        env = dict(os.environ, DISPLAY=self.display, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", CLIMORA_TODAY=TODAY,
                   HOME=self.folder, XDG_STATE_HOME=os.path.join(self.folder, "state"),
                   XDG_CONFIG_HOME=os.path.join(self.folder, "config"), XDG_RUNTIME_DIR=self.folder,
                   QT_QPA_PLATFORM="xcb")
        env.pop("QT_QPA_PLATFORMTHEME", None)
        self.env = env
        self.log = open(os.path.join(self.folder, "program.log"), "w")
        self.process = subprocess.Popen([program, year_file], env=env, stdout=self.log, stderr=subprocess.STDOUT)
        self.app = wait_for(self.find_app, "the program on the accessibility bus", 20)
        # A reader asks the program itself each time; nothing stale is kept on this side.
        self.app.set_cache_mask(Atspi.Cache.NONE)
        self.frame = wait_for(lambda: find(self.app, "frame"), "the main window")

    def find_app(self):
        desktop = Atspi.get_desktop(0)
        for app in children(desktop):
            if app.get_process_id() == self.process.pid:
                return app
        return None

    def main_window(self):
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.process.pid), "--name",
                                "^Climora, "], env=self.env, capture_output=True, text=True).stdout.split()
        return found[0] if found else None

    def keys(self, *names):
        window = wait_for(self.main_window, "the main window on the X server")
        subprocess.run(["xdotool", "windowfocus", "--sync", window], env=self.env, check=True)
        for name in names:
            subprocess.run(["xdotool", "key", "--clearmodifiers", name], env=self.env, check=True)

    def close(self):
        self.process.kill()
        self.process.wait()
        self.xvfb.kill()
        self.xvfb.wait()
        self.log.close()
        shutil.rmtree(self.folder, ignore_errors=True)


def canvas_of(program, screen):
    return wait_for(lambda: find(program.frame, "panel", screen), "the canvas reading " + screen)


def said_once(program, screen):
    """Nothing on the canvas but a table's cells is said twice: each figure has one place."""
    names = []

    def collect(node):
        for child in children(node):
            if showing(child):
                names.append(child.get_name())
                if "table" not in role_of(child):
                    collect(child)
    collect(canvas_of(program, screen))
    twice = sorted({n for n in names if n and names.count(n) > 1})
    check.expect(not twice, f"{screen}: nothing said twice, but {twice}")


def no_unnamed_button(program, screen):
    unnamed = [role_of(n) for n in walk(program.app)
               if role_of(n) in BUTTON_ROLES and showing(n) and not n.get_name().strip()]
    check.expect(not unnamed, f"{screen}: every showing button has a name (unnamed: {unnamed})")


class TableOf:
    """AT-SPI's table interface of an object."""

    def __init__(self, table):
        self.table = table

    def __getattr__(self, name):
        return lambda *args: getattr(Atspi.Table, name)(self.table, *args)


def table_cells(table):
    return [[Atspi.Table.get_accessible_at(table, r, c).get_name() for c in range(Atspi.Table.get_n_columns(table))]
            for r in range(Atspi.Table.get_n_rows(table))]


def printed_table(climora, data):
    """The summary table's printout as text: per row label, its ten figures."""
    out = os.path.join(tempfile.mkdtemp(prefix="climora-table-"), "table.txt")
    subprocess.run([climora, "--print", "table", os.path.join(data, "seattle-2013.ftw"), "--compare",
                    os.path.join(data, "seattle-2012.ftw"), "--output", out], check=True)
    rows = {}
    with open(out) as text:
        for line in text:
            fields = line.replace("|", " ").split()
            if len(fields) == 11:
                rows[fields[0]] = fields[1:]
    shutil.rmtree(os.path.dirname(out))
    return rows


def same_figure(read, printed):
    """A printed figure is shortened to a whole number where its field has no room; the reader hears it whole."""
    if read == printed:
        return True
    return "." not in printed and "." in read and round(float(read)) == float(printed)


def load_compare_year(program, data):
    press(program.frame, "Compare")
    dialog = wait_for(lambda: find(program.app, "dialog"), "the open dialog")
    name_box = wait_for(lambda: find(dialog, "text", shown=True), "the file name box")
    Atspi.EditableText.set_text_contents(name_box, os.path.join(data, "seattle-2012.ftw"))
    press(dialog, "Open")
    wait_for(lambda: "Compare File" in program.frame.get_name(), "the compare year in the caption")


def summary_table_screen(program, climora, data):
    press(program.frame, "Monthly Summary Table")
    canvas_of(program, "Monthly summary table")
    focus_is(program, "push button", "Compare")  # Differences waits for a compare year
    load_compare_year(program, data)
    table = wait_for(lambda: (t := find(program.frame, "table", "Monthly summary")) and
                     Atspi.Table.get_n_columns(t) == 10 and t, "the table with both years")
    dump(program, "summary table with a compare year")
    t = TableOf(table)
    check.expect(t.get_n_rows() == 13, "summary: thirteen rows")
    check.expect(t.get_column_header(0).get_name() == "Temperature High, current", "summary: first column header")
    check.expect(t.get_column_header(9).get_name() == "Precipitation Total, compare", "summary: last column header")
    check.expect(t.get_row_header(0).get_name() == "January", "summary: first row header")
    check.expect(t.get_row_header(12).get_name() == "Overall", "summary: last row header")
    cells = table_cells(table)
    check.expect(cells[0][:2] == ["12", "13"], f"summary: January's highs of both years, {cells[0][:2]}")
    printed = printed_table(climora, data)
    for r, cells_of_row in enumerate(cells):
        label = t.get_row_header(r).get_name()
        figures = printed.get(label)
        check.expect(figures is not None and all(same_figure(a, b) for a, b in zip(cells_of_row, figures)),
                     f"summary: {label} reads {cells_of_row}, printed {figures}")
    no_unnamed_button(program, "summary table")
    said_once(program, "Monthly summary table")
    check.expect(find(program.frame, "push button", "Display") is None, "summary: the plots' Display does not show")

    # The differences stand where each figure stood alone, under headers that say so.
    press(program.frame, "Differences", "check box")
    table = wait_for(lambda: (t := find(program.frame, "table", "Monthly summary")) and
                     Atspi.Table.get_n_columns(t) == 5 and t, "the table of differences")
    t = TableOf(table)
    check.expect(t.get_column_header(0).get_name() == "Temperature High, current minus compare",
                 f"summary: the differences' first header, {t.get_column_header(0).get_name()}")
    january = table_cells(table)[0]
    check.expect(january == ["-1", "-1", "-1", "+10.70", "-67.6"], f"summary: January's differences, {january}")
    press(program.frame, "Differences", "check box")
    wait_for(lambda: Atspi.Table.get_n_columns(find(program.frame, "table", "Monthly summary")) == 10,
             "the figures side by side again")
    press(program.frame, "OK")
    canvas_of(program, "Start screen")


def edit_screen(program, events):
    press(program.frame, "Edit Weather File")
    canvas_of(program, "Edit weather")
    program.keys()  # the keyboard back to the window after the compare year's dialog (no window manager here)
    rows = wait_for(lambda: find(program.frame, "table", prefix="Days "), "the day rows")
    dump(program, "edit screen")
    check.expect(rows.get_name() == "Days Feb 25, 2013 to Mar 15, 2013", f"edit: the rows' span, {rows.get_name()}")
    t = TableOf(rows)
    headers = [t.get_column_header(c).get_name() for c in range(t.get_n_columns())]
    check.expect(headers == ["Date", "High", "Low", "Precip", "Note"], f"edit: column headers {headers}")
    cells = table_cells(rows)
    check.expect(len(cells) == 19, "edit: nineteen rows")
    check.expect(cells[-1] == ["Mar 15, 2013", "14.4", "8.9", "0.00", "rain"], f"edit: the last row {cells[-1]}")
    check.expect(cells[-2] == ["Mar 14, 2013", "11.7", "9.4", "2.80", "rain"], f"edit: the row before {cells[-2]}")
    header = t.get_row_header(18)
    check.expect(header is not None and header.get_name() == "Mar 15, 2013" and role_of(header) == "table row header"
                 and header == Atspi.Table.get_accessible_at(rows, 18, 0),
                 "edit: the rows are headed by their date cells, not by copies of them")
    calendar = find(program.frame, "table", "Calendar, March 2013")
    check.expect(calendar is not None, "edit: the month calendar as a table")
    if calendar:
        day = Atspi.Table.get_accessible_at(calendar, 2, 5)
        check.expect((day.get_name(), day.get_description()) == ("15", "current day, today, has data"),
                     f"edit: the 15th in the calendar, {day.get_name()!r} {day.get_description()!r}")

    def focused_box():
        box = find(program.frame, "text")
        return box if box and box.get_state_set().contains(Atspi.StateType.FOCUSED) else None
    box = wait_for(focused_box, "the focused edit box")
    check.expect(box.get_name() == "High, Friday, March 15, 2013", f"edit: the focused box's name, {box.get_name()}")
    program.keys("Up")
    box = wait_for(lambda: (b := focused_box()) and b.get_name().startswith("High, Thursday") and b,
                   "the box on the day before")
    check.expect(Atspi.Text.get_text(box, 0, -1) == "11.7", "edit: the box shows the day's high")

    # A value typed and stored: its cell, which the reader has read, says so.
    events.seen.clear()
    program.keys("Up", "1", "2", "period", "2", "Down")
    wait_for(lambda: (b := focused_box()) and b.get_name().startswith("High, Thursday") and b, "the box back down")
    stored = Atspi.Table.get_accessible_at(rows, 16, 1)
    check.expect(stored.get_name() == "12.2", f"edit: the stored high of Mar 13, {stored.get_name()}")
    check.expect(any(e[0] == "object:property-change:accessible-name" and e[1] == "12.2" for e in events.seen),
                 "edit: the cell's new value is announced")
    no_unnamed_button(program, "edit screen")
    said_once(program, "Edit weather")
    check.expect(find(program.frame, name="Differences", shown=False) is None, "edit: the table's buttons do not show")
    press(program.frame, "OK")
    canvas_of(program, "Start screen")


class Events:
    """The events a reader listens for, kept as (type, source name, detail)."""

    def __init__(self):
        self.seen = []
        self.listener = Atspi.EventListener.new(self.take)
        for kind in ("object:text-changed:insert", "object:property-change:accessible-name",
                     "object:property-change:accessible-description"):
            self.listener.register(kind)

    def take(self, event):
        detail = event.any_data if isinstance(event.any_data, str) else ""
        self.seen.append((event.type, event.source.get_name() if event.source else "", detail))


def weather_plots_screen(program, events):
    press(program.frame, "Weather Plots")
    canvas_of(program, "Weather plots")
    readout = wait_for(lambda: find(program.frame, "label", description="Cursor readout"), "the readout")
    before = readout.get_name()
    dump(program, "weather plots")
    check.expect(before == "Mar 15, 2013: high 14.4, low 8.9, precipitation 0.00; "
                           "compare year: high 7.8, low 1.1, precipitation 8.60", f"plots: the readout {before}")
    picture = find(program.frame, "label", description="What the plots show")
    check.expect(picture is not None and picture.get_name().startswith(
        "Weather plots of Feb 13, 2013 to Mar 15, 2013: highs from "), "plots: what the picture shows")
    check.expect(find(program.frame, "label", description="Scales") is not None, "plots: the scales")
    bar = find(program.frame, "scroll bar", "Period")
    check.expect(bar is not None and bar.get_description() == before, "plots: the bar reads the readout")
    focus_is(program, "scroll bar", "Period")
    no_unnamed_button(program, "weather plots")
    said_once(program, "Weather plots")

    events.seen.clear()
    program.keys("Left")
    after = "Mar 14, 2013: high 11.7, low 9.4, precipitation 2.80; compare year: high 5.6, low 0.6, precipitation 9.40"
    wait_for(lambda: readout.get_name() == after, "the readout of the day before")
    announced = wait_for(lambda: [e for e in events.seen if e[0] == "object:text-changed:insert" and e[2] == after],
                         "the readout's text change")
    check.expect(bool(announced), "plots: the step is announced as the readout's new text")
    check.expect(wait_for(lambda: any(e[0] == "object:property-change:accessible-description" and e[1] == "Period"
                                      for e in events.seen), "the bar's new description"),
                 "plots: the bar's description change is announced")

    # Pushed past the period's start, the bar moves the period: the picture is said anew.
    events.seen.clear()
    program.keys("Home")
    shifted = "Weather plots of Jan 14, 2013 to Feb 13, 2013: "
    wait_for(lambda: [e for e in events.seen if e[0] == "object:text-changed:insert" and e[2].startswith(shifted)],
             "the new period's picture announced")
    check.expect(picture.get_name().startswith(shifted), f"plots: the picture of the new period, {picture.get_name()}")
    press(program.frame, "OK")
    canvas_of(program, "Start screen")


def summary_plots_screen(program):
    press(program.frame, "Monthly Summary Plots")
    canvas_of(program, "Monthly summary plots")
    readout = wait_for(lambda: find(program.frame, "label", description="Cursor readout"), "the summary readout")
    dump(program, "summary plots")
    check.expect(readout.get_name().startswith("March: highs: highest 21, "), f"summary plots: {readout.get_name()}")
    focus_is(program, "scroll bar", "Months")
    no_unnamed_button(program, "summary plots")
    said_once(program, "Monthly summary plots")
    press(program.frame, "OK")
    canvas_of(program, "Start screen")


def help_and_about(program):
    press(program.frame, "Help!")
    help_window = wait_for(lambda: find(program.app, name="Climora Help", role="dialog"), "the help window")
    page = wait_for(lambda: find(help_window, name="Help page"), "the help page")
    words = Atspi.Text.get_text(page, 0, -1)
    dump(program, "help", help_window)
    check.expect("With a screen reader" in words, "help: the page reads, its screen reader section too")
    press(help_window, "Close")
    program.keys("alt+h", "a")
    about = wait_for(lambda: find(program.app, "dialog", "About ClimoraApp"), "the About window")
    dump(program, "about", about)
    picture = find(about, "image")
    check.expect(picture is not None and picture.get_name().startswith("Climora's picture"), "about: the picture")
    text = find(about, "label", prefix="CLIMORA")
    check.expect(text is not None and "free from Orvanta" in text.get_name() and "<" not in text.get_name(),
                 "about: its words, without their markup")
    no_unnamed_button(program, "about")
    press(about, "OK")
    wait_for(lambda: find(program.app, "dialog", "About ClimoraApp") is None, "the About window to close")


def new_file_screen(program, events):
    # From the keyboard: the toolbar's action would wait for the prompt that the command shows.
    program.keys("alt+f", "n")
    # The edit screen changed the year: the program asks about it first, and is told not to keep it.
    prompt = wait_for(lambda: find(program.app, "alert") or find(program.app, "dialog"), "the unsaved-changes prompt")
    press(prompt, "No")
    canvas_of(program, "New weather file year")
    program.keys()  # the keyboard back to the window, as a window manager gives it when the prompt closes
    bar = focus_is(program, "scroll bar", "Year")
    dump(program, "new-file screen")
    year = find(program.frame, "label", description="Year of the new file")
    check.expect(year is not None and year.get_name().strip() == "2013", "new file: the year's label")
    events.seen.clear()
    program.keys("Left")
    wait_for(lambda: year.get_name().strip() == "2012", "the year before")
    check.expect(Atspi.Value.get_current_value(bar) == 2012, "new file: the bar stands at the year")
    check.expect(any(e[0] == "object:property-change:accessible-name" and e[1].strip() == "2012" for e in events.seen),
                 "new file: the new year is announced")
    no_unnamed_button(program, "new-file screen")
    said_once(program, "New weather file year")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--climora", required=True)
    parser.add_argument("--data", required=True)
    parser.add_argument("--dump", action="store_true", help="print what a reader finds on each screen")
    args = parser.parse_args()
    global DUMP
    DUMP = args.dump
    if not os.environ.get("DBUS_SESSION_BUS_ADDRESS"):
        print("run inside dbus-run-session", file=sys.stderr)
        return 2
    program = Program(args.climora, os.path.join(args.data, "seattle-2013.ftw"))
    events = Events()
    try:
        canvas = canvas_of(program, "Start screen")
        program.keys()  # the window takes the keyboard, as the desktop gives it to the window in front
        dump(program, "start screen")
        check.expect(children(canvas)[0].get_name().startswith("Year file seattle-2013, 2013."), "start: what is open")
        no_unnamed_button(program, "start screen")
        summary_table_screen(program, args.climora, args.data)
        edit_screen(program, events)
        weather_plots_screen(program, events)
        summary_plots_screen(program)
        help_and_about(program)
        new_file_screen(program, events)
    except TimeoutError as error:
        check.expect(False, str(error))
        with open(os.path.join(program.folder, "program.log")) as log:
            print(log.read())
    finally:
        program.close()
    print(f"{check.checks - check.count} passed, {check.count} failed")
    return 1 if check.count else 0


if __name__ == "__main__":
    sys.exit(main())
