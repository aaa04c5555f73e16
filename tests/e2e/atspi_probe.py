#!/usr/bin/python3
# Reads the window off the AT-SPI bus as a screen reader does, then listens while the keys given
# on the command line are typed into it: prints what the bus shows and fails (status 1) on what a
# screen reader would miss. Usage: atspi_probe.py APP_NAME KEY...
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

QUESTIONS = ["Continuous Movement", "Can push other pieces"]
faults = []


def check(ok, what):
    if not ok:
        faults.append(what)


def find_app(name):
    for _ in range(100):
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == name:
                return app
        time.sleep(0.1)
    return None


def children(node):
    return [node.getChildAtIndex(i) for i in range(node.childCount)]


app = find_app(sys.argv[1])
if app is None:
    print("no application %r on the bus" % sys.argv[1])
    sys.exit(1)
dialog = children(app)[0]
parts = children(dialog)
print("dialog %r: %d parts" % (dialog.name, len(parts)))
for part in parts:
    print("  %s %r" % (part.getRoleName(), part.name))

tables = [p for p in parts if p.getRoleName() == "table"]
check(len(tables) == 1, "one table")
if tables:
    table = tables[0].queryTable()
    check((table.nRows, table.nColumns) == (5, 4), "5 rows of 4 cells")
    names = [table.getAccessibleAt(r, c).name for r in range(table.nRows) for c in range(table.nColumns)]
    print("cells: " + "; ".join(names))
    squares = [c + r for r in "12345" for c in "ABCD"]
    check(len(names) == 20 and all(n.startswith(s + ": ") for n, s in zip(names, squares)),
          "20 cells named by their square")
    check("B4: small piece" in names and "B5: empty, goal" in names, "the classic layout's B4 and B5")
radios = [p.name for p in parts if p.getRoleName() == "radio button"]
check(all(any(r.startswith(q + ": ") for q in QUESTIONS) for r in radios) and len(radios) == 4,
      "the radios named with their question")
check(any(p.getRoleName() == "text" and p.name == "Report" for p in parts), "the report box named")

heard = []


def on_event(event):
    source = event.source
    role = source.getRoleName() if source is not None else "?"
    name = source.name if source is not None else ""
    heard.append((event.type, role, name))


pyatspi.Registry.registerEventListener(on_event, "object:property-change:accessible-name",
                                       "object:state-changed:showing", "object:state-changed:focused",
                                       "focus:")


def type_keys():
    for key in sys.argv[2:]:
        subprocess.run(["xdotool", "key", key], check=False)
        time.sleep(0.15)
    GLib.timeout_add(1500, lambda: pyatspi.Registry.stop())
    return False


GLib.timeout_add(500, type_keys)
pyatspi.Registry.start()
for kind, role, name in heard:
    print("event %s on %s %r" % (kind, role, name))
check(any(role == "table cell" and kind.startswith(("focus", "object:state-changed:focused")) for kind, role, _ in heard),
      "the focus cell reported")
check(any(role == "notification" and name for _, role, name in heard), "a move announced")
for fault in faults:
    print("FAULT: no " + fault)
sys.exit(1 if faults else 0)
