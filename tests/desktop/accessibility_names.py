#!/usr/bin/python3
"""What a screen reader finds in Pulsaris, read over the accessibility bus (AT-SPI).

Usage: accessibility_names.py PROGRAM. Runs under an X server and a private session bus
(dbus-run-session); starts the accessibility bus and PROGRAM, opens every module from the
keyboard through the "Modules" menu, then checks each control of each module window: it has
a name, the name is not the value it shows, a result field says what it shows, and the
keyboard reaches it (the arrows of a spin box through the keys of their field). Last, the
Score2 risk chart: its frame showing, every cell an item of its own, named by its value."""

import os
import re
import subprocess
import sys
import time

TIMEOUT = 30.0

# The roles a user acts on or reads a result from.
CONTROL_ROLES = {
    "check box",
    "combo box",
    "entry",
    "password text",
    "progress bar",
    "push button",
    "radio button",
    "slider",
    "spin button",
    "text",
    "toggle button",
}

ARROWS = {"Augmenter", "Diminuer"}
# Controls that only show a result: nothing to do from the keyboard.
DISPLAYS = {"progress bar"}


def wait_for(what, probe, timeout=TIMEOUT):
    end = time.monotonic() + timeout
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > end:
            sys.exit(f"FAIL: timed out waiting for {what}")
        time.sleep(0.1)


def children(node):
    return [child for child in node if child is not None]


def descendants(node):
    for child in children(node):
        yield child
        yield from descendants(child)


def value_of(node, pyatspi):
    """What the control shows, as a screen reader would read it."""
    role = node.getRoleName()
    if role == "combo box":
        for part in children(node):
            try:
                selection = part.querySelection()
            except NotImplementedError:
                continue
            if selection.nSelectedChildren:
                return selection.getSelectedChild(0).name
        return ""
    try:
        text = node.queryText()
        return text.getText(0, text.characterCount)
    except NotImplementedError:
        pass
    try:
        return "%g" % node.queryValue().currentValue
    except NotImplementedError:
        return ""


def has_state(node, state):
    return node.getState().contains(state)


def press_keys(*keys):
    subprocess.run(["xdotool", "key", "--delay", "50", *keys], check=True)


def main():
    program = sys.argv[1]
    launcher = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    application = subprocess.Popen([program], env=environment)
    try:
        failures = run(application)
    finally:
        if application.poll() is None:
            application.terminate()
            application.wait(TIMEOUT)
        launcher.terminate()
        launcher.wait(TIMEOUT)
    if failures:
        print("\n".join(failures))
        sys.exit(f"FAIL: {len(failures)} faults")
    print("PASS")


def run(application):
    import pyatspi

    def find_application():
        for candidate in children(pyatspi.Registry.getDesktop(0)):
            if candidate.get_process_id() == application.pid:
                return candidate
        return None

    app = wait_for("the program on the accessibility bus", find_application)
    frame = wait_for("the main window", lambda: next(iter(children(app)), None))
    menu_bar = next(n for n in descendants(frame) if n.getRoleName() == "menu bar")
    modules_menu = next(n for n in children(menu_bar) if n.name == "Modules")
    module_items = [
        n for n in descendants(modules_menu) if n.getRoleName() == "menu item"
    ]
    client_area = next(n for n in descendants(frame) if n.getRoleName() == "layered pane")
    side_bar_buttons = [
        n
        for n in descendants(frame)
        if n.getRoleName() == "push button" and not is_inside(n, client_area)
    ]

    def module_windows():
        return [n for n in children(client_area) if n.getRoleName() == "frame"]

    failures = []
    if not module_items:
        failures.append("the Modules menu lists no module")

    # The keyboard reaches every module through the menu: Alt+M, then the item's place.
    # No window manager runs here: the test gives the main window the keyboard itself.
    window_id = subprocess.run(
        ["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(application.pid)],
        check=True, capture_output=True, text=True,
    ).stdout.split()[0]
    subprocess.run(["xdotool", "windowfocus", "--sync", window_id], check=True)
    wait_for("the main window to take the keyboard", lambda: has_state(frame, pyatspi.STATE_ACTIVE))
    for place, item in enumerate(module_items):
        before = len(module_windows())
        press_keys("alt+m", *(["Down"] * place), "Return")
        wait_for(
            f"'{item.name}' to open from the keyboard",
            lambda: len(module_windows()) > before,
        )
    windows = module_windows()
    titles = sorted(w.name for w in windows)

    # The side bar opens the same modules: each one again, never another.
    for button in side_bar_buttons:
        if has_state(button, pyatspi.STATE_FOCUSABLE):
            failures.append(f"side bar: '{button.name}' takes the keyboard focus")
        button.queryAction().doAction(0)
    time.sleep(1.0)
    after = sorted(w.name for w in module_windows())
    if after != titles:
        failures.append(f"side bar opens {after}, the Modules menu {titles}")
    if len(side_bar_buttons) != len(module_items):
        failures.append(
            f"{len(side_bar_buttons)} side-bar buttons for {len(module_items)} menu entries"
        )

    named = 0
    total = 0
    for button in side_bar_buttons:
        total += 1
        if button.name.strip():
            named += 1
        else:
            failures.append("side bar: a button without a name")
    for window in windows:
        controls = [n for n in descendants(window) if n.getRoleName() in CONTROL_ROLES]
        focusable_names = {
            c.name for c in controls if has_state(c, pyatspi.STATE_FOCUSABLE)
        }
        for control in controls:
            total += 1
            role = control.getRoleName()
            name = control.name.strip()
            value = value_of(control, pyatspi).strip()
            where = f"{window.name}: {role} '{name}' showing '{value}'"
            if not name:
                failures.append(f"{where}: no name")
                continue
            if value and name == value:
                failures.append(f"{where}: named by its value")
                continue
            named += 1
            editable = has_state(control, pyatspi.STATE_EDITABLE)
            result = role in DISPLAYS or (role == "text" and not editable)
            if result and not control.description.strip():
                failures.append(f"{where}: a result that does not say what it shows")
            if role in DISPLAYS or has_state(control, pyatspi.STATE_FOCUSABLE):
                continue
            # An arrow of a spin box: the up and down keys of its field step it.
            arrow, _, field = name.partition(" ")
            if role != "push button" or arrow not in ARROWS or field not in focusable_names:
                failures.append(f"{where}: out of the keyboard's reach")
    print(f"{named} of {total} controls named in {len(windows)} module windows and the side bar")
    if total == 0:
        failures.append("no control found")

    failures += check_risk_chart(module_windows, side_bar_buttons, pyatspi)

    # The program ends as a user ends it, with every window open and the bridge attached.
    quit_item = next(n for n in descendants(menu_bar) if n.name == "Quitter")
    quit_item.queryAction().doAction(0)
    try:
        status = application.wait(TIMEOUT)
    except subprocess.TimeoutExpired:
        status = "still running"
    if status != 0:
        failures.append(f"the program ended with status {status}")
    return failures


def check_risk_chart(module_windows, side_bar_buttons, pyatspi):
    """The Score2 window, brought to the front by its side-bar button, opens its risk chart from
    the keyboard (Alt+S, T); its frame shows, and a screen reader reaches each cell of the chart's
    table by its value and where it stands, the patient's cell saying so."""
    failures = []
    score2 = next(b for b in side_bar_buttons if b.name == "Score2")
    score2.queryAction().doAction(0)
    time.sleep(1.0)
    press_keys("alt+s", "t")
    chart = wait_for(
        "the risk chart to open from the Score2 menu",
        lambda: next((w for w in module_windows() if w.name == "Tableau de risque"), None),
    )
    # On screen, as the Score2 frame is: a screen reader passes over a frame not showing.
    for frame in (chart, next(w for w in module_windows() if w.name == "Score2")):
        if not has_state(frame, pyatspi.STATE_SHOWING):
            extents = frame.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            failures.append(
                f"chart: the '{frame.name}' frame, at {extents.x},{extents.y} "
                f"{extents.width}x{extents.height}, is not showing"
            )
    table = wait_for(
        "the chart's table",
        lambda: next((n for n in descendants(chart) if n.getRoleName() == "table"), None),
    )
    if table.name != "Tableau de risque":
        failures.append(f"chart: the table is named '{table.name}'")
    grid = table.queryTable()
    if (grid.nRows, grid.nColumns, table.childCount) != (40, 8, 320):
        failures.append(
            f"chart: {grid.nRows} rows, {grid.nColumns} columns, {table.childCount} cells"
        )
        return failures
    patients = []
    for index in range(table.childCount):
        cell = table.getChildAtIndex(index)
        where = f"chart: cell {index}"
        if cell.getRoleName() != "table cell":
            failures.append(f"{where} is a {cell.getRoleName()}")
        if not re.fullmatch(r"\d+ %", cell.name):
            failures.append(f"{where} named '{cell.name}', not its value")
        if not re.fullmatch(r"\d\d-\d\d ans, PAS \d+-\d+ mmHg, non-HDL .+ mmol/L, "
                            r"(non-)?fumeur(, patient.*)?", cell.description):
            failures.append(f"{where} described as '{cell.description}'")
        if "patient" in cell.description:
            patients.append(cell)
    if len(patients) != 1:
        failures.append(f"chart: {len(patients)} cells say they are the patient's")
    # The table's own indexing reaches the same cells: rows as drawn, oldest at the top.
    corner = grid.getAccessibleAt(0, 7)
    if (corner.description, grid.getRowDescription(39)) != (
        "85-89 ans, PAS 160-179 mmHg, non-HDL 6.0-6.9 mmol/L, fumeur",
        "40-44 ans, PAS 100-119 mmHg",
    ):
        failures.append(f"chart: the top right cell is '{corner.description}'")
    print(f"chart: {table.childCount} cells; the patient's: {patients[0].name if patients else '-'}")
    return failures


def is_inside(node, ancestor):
    while node is not None:
        if node == ancestor:
            return True
        node = node.parent
    return False


if __name__ == "__main__":
    main()
