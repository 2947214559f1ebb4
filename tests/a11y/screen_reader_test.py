#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: pasoapaso developers
"""The app as a screen reader meets it, through the desktop's accessibility bus (AT-SPI).

Starts the real app on an X display and a D-Bus session of its own, then works one exercise on
every screen through accessibility actions alone (Press, SetFocus, the editable text of the
fields), as a screen-reader user does, and checks what a reader is told: the element that has
the focus, and the notification that speaks the answer when a solution has appeared.

Runs with Debian's /usr/bin/python3, which has pyatspi (python3-pyatspi); Xvfb, dbus-launch
(dbus-x11) and at-spi2-core must be installed (scripts/install-deps.sh installs them).
"""

import argparse
import os
import signal
import subprocess
import sys
import time

# Generous, since CI runs the tests in parallel on a loaded machine: every wait ends as soon as
# what it waits for has happened.
TIMEOUT = 30.0


class Failure(Exception):
    pass


def start_display():
    """An X display of our own: Xvfb picks a free number and writes it to a pipe."""
    read_end, write_end = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24", "-nolisten", "tcp", "-noreset"],
        pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)
    os.close(write_end)
    number = b""
    deadline = time.monotonic() + TIMEOUT
    while not number.endswith(b"\n") and time.monotonic() < deadline:
        chunk = os.read(read_end, 16)
        if not chunk:
            break
        number += chunk
    os.close(read_end)
    if not number.strip().isdigit():
        server.kill()
        raise Failure("Xvfb did not report a display number")
    return server, ":" + number.decode().strip()


def start_bus(env):
    """A private D-Bus session; the accessibility bus is started from it on demand."""
    out = subprocess.check_output(["dbus-launch", "--sh-syntax"], env=env, text=True)
    values = {}
    for line in out.splitlines():
        key, _, value = line.partition("=")
        if key in ("DBUS_SESSION_BUS_ADDRESS", "DBUS_SESSION_BUS_PID"):
            values[key] = value.rstrip(";").strip("'")
    return values["DBUS_SESSION_BUS_ADDRESS"], int(values["DBUS_SESSION_BUS_PID"])


class Reader:
    """The screen reader's side: what the bus says, and the actions it can take."""

    def __init__(self, pyatspi, glib):
        self.pyatspi = pyatspi
        self.errors = glib.GError
        self.home = None
        self.close_ad = None
        self.context = glib.MainContext.default()
        self.events = []
        self.focused = None
        self.app = None
        pyatspi.Registry.registerEventListener(
            self.heard, "object:state-changed:focused", "object:state-changed:showing",
            "object:property-change:accessible-name")

    def heard(self, event):
        try:
            role = event.source.getRoleName()
            name = event.source.name
        except Exception:  # the element is gone already
            return
        self.events.append((event.type, role, name, event.detail1))
        if event.type == "object:state-changed:focused" and event.detail1 == 1:
            self.focused = (role, name)

    def pump(self):
        while self.context.pending():
            self.context.iteration(False)

    def wait(self, what, condition, timeout=TIMEOUT):
        deadline = time.monotonic() + timeout
        while True:
            self.pump()
            result = condition()
            if result:
                return result
            if time.monotonic() > deadline:
                raise Failure("waited %.0f s for %s" % (timeout, what))
            time.sleep(0.02)

    def find_app(self, pid):
        def app():
            desktop = self.pyatspi.Registry.getDesktop(0)
            for i in range(desktop.childCount):
                child = desktop.getChildAtIndex(i)
                try:
                    if child is not None and child.name == "pasoapaso" and child.get_process_id() == pid:
                        return child
                except self.errors:  # an app that has just ended
                    pass
            return None
        self.app = self.wait("the app on the accessibility bus", app)
        self.pid = pid
        self.focused = None

    def walk(self, node):
        yield node
        for i in range(node.childCount):
            child = node.getChildAtIndex(i)
            if child is not None:
                yield from self.walk(child)

    def showing(self, node):
        states = node.getState()
        return states.contains(self.pyatspi.STATE_SHOWING) and states.contains(self.pyatspi.STATE_VISIBLE)

    def element(self, role, name):
        """The shown element of that role and name, once it is there."""
        def found():
            for node in self.walk(self.app):
                if node.name == name and node.getRoleName() == role and self.showing(node):
                    return node
            return None
        return self.wait("%s '%s'" % (role, name), found)

    def reads_in_order(self, names):
        """A reader going through the screen meets these shown elements in this order."""
        met = [node.name for node in self.walk(self.app) if node.name in names and self.showing(node)]
        if met != list(names):
            raise Failure("the reading order is %s, the screen's %s" % (met, list(names)))

    def act(self, node, action):
        actions = node.queryAction()
        for i in range(actions.nActions):
            if actions.getName(i) == action:
                if not actions.doAction(i):
                    raise Failure("%s on '%s' was refused" % (action, node.name))
                return
        raise Failure("'%s' offers no %s action" % (node.name, action))

    def press(self, role, name):
        self.act(self.element(role, name), "Press")

    def type_into(self, name, text):
        field = self.element("text", name)
        if not field.queryEditableText().setTextContents(text):
            raise Failure("the field '%s' refused its text" % name)
        self.wait("'%s' to hold %s" % (name, text), lambda: field.queryText().getText(0, -1) == text)

    def expect_focus(self, role, name):
        self.wait("the focus on %s '%s' (it is on %s)" % (role, name, self.focused),
                  lambda: self.focused == (role, name))

    def mark(self):
        return len(self.events)

    def announcement(self, since, words):
        """A notification came into view with these words as its name."""
        def told():
            return any(kind == "object:state-changed:showing" and role == "notification" and detail == 1
                       and name == words for kind, role, name, detail in self.events[since:])
        try:
            self.wait("the announcement '%s'" % words, told)
        except Failure:
            said = [name for kind, role, name, detail in self.events[since:]
                    if role == "notification" and detail == 1]
            raise Failure("expected the announcement '%s'; notifications shown: %s" % (words, said))

    def solve(self, button, words):
        """Press the button, hear the answer, and close the ad that may follow it."""
        since, before = self.mark(), self.focused
        self.press("push button", button)
        self.announcement(since, words)
        self.close_ad_if_up(before)

    def close_ad_if_up(self, back_to):
        """An ad may cover the screen after a solve (once one has loaded): it holds the focus,
        and closing it gives the focus back to where it was."""
        if self.focused == ("push button", self.close_ad):
            self.press("push button", self.close_ad)
            self.expect_focus(*back_to)


def resident_kib(pid):
    with open("/proc/%d/status" % pid) as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    raise Failure("no VmRSS for the app")


def refused_behind_the_ad(reader, name):
    """With the ad up, a field behind it takes no action, and the actions that can say so say
    they failed: GrabFocus and SetFocus."""
    field = reader.element("text", name)
    before = field.queryText().getText(0, -1)
    if field.queryComponent().grabFocus():
        raise Failure("GrabFocus on '%s' behind the ad reported success" % name)
    actions = field.queryAction()
    for i in range(actions.nActions):
        try:
            done = actions.doAction(i)
        except reader.errors:
            done = False
        if done:
            raise Failure("%s on '%s' behind the ad reported success" % (actions.getName(i), name))
    field.queryEditableText().setTextContents("7")
    time.sleep(0.3)
    reader.pump()
    if field.queryText().getText(0, -1) != before:
        raise Failure("'%s' took a text behind the ad" % name)
    if reader.focused == ("text", name):
        raise Failure("'%s' took the focus behind the ad" % name)


def control_refused_behind_the_ad(reader, name):
    """With the ad up, a button, switch or list behind it offers no action that succeeds nor
    takes the focus, whatever it reads as there; what it did not do the caller checks."""
    def found():
        for node in reader.walk(reader.app):
            if node.name == name and reader.showing(node):
                return node
        return None
    control = reader.wait("'%s' behind the ad" % name, found)
    if control.queryComponent().grabFocus():
        raise Failure("GrabFocus on %s '%s' behind the ad reported success" % (control.getRoleName(), name))
    actions = control.queryAction()
    for i in range(max(actions.nActions, 1)):
        try:
            done = actions.doAction(i)
        except reader.errors:
            done = False
        if done:
            raise Failure("action %d (%s of %d) on '%s' behind the ad reported success"
                          % (i, actions.getName(i), actions.nActions, name))
    time.sleep(0.3)
    reader.pump()
    if reader.focused != ("push button", reader.close_ad):
        raise Failure("the focus left the ad for %s after actions on '%s'" % (reader.focused, name))
    return control


def quadratic(reader):
    reader.expect_focus("text", "a, the coefficient of x squared")
    reader.type_into("a, the coefficient of x squared", "3")
    reader.type_into("b, the coefficient of x", "2")
    reader.type_into("c, the constant term", "-2")
    spoken = ("x sub 1 equals minus 1 plus the square root of 7, over 3, approximately 0.55; "
              "x sub 2 equals minus 1 minus the square root of 7, over 3, approximately minus 1.22")
    # The first ad loads a second after the screen opens: past that, the solve shows it.
    time.sleep(1.5)
    since, before = reader.mark(), reader.focused
    reader.press("push button", "Solve the equation")
    reader.announcement(since, spoken)
    reader.expect_focus("push button", reader.close_ad)
    refused_behind_the_ad(reader, "b, the coefficient of x")
    # Solving again would tell the answer again; going home would leave the screen.
    since = reader.mark()
    control_refused_behind_the_ad(reader, "Solve the equation")
    control_refused_behind_the_ad(reader, reader.home)
    if any(role == "notification" for kind, role, name, detail in reader.events[since:]):
        raise Failure("a Press behind the ad solved again")
    reader.element("text", "b, the coefficient of x")
    reader.close_ad_if_up(before)
    # Read again later, the answer line says the same words.
    reader.element("label", "answer " + spoken)
    # One Press is one click: a second click would turn the decimals off again.
    reader.press("push button", "Show the roots as decimals")
    reader.element("push button", "Show the roots in exact form")
    reader.element("label", "first root as a decimal 0.55")


def fractions(reader):
    reader.expect_focus("text", "First numerator")
    for name, value in [("First numerator", "1"), ("First denominator", "4"),
                        ("Second numerator", "1"), ("Second denominator", "6")]:
        reader.type_into(name, value)
    reader.press("combo box", "Operation Multiplication")
    reader.press("list item", "Addition")
    reader.element("combo box", "Operation Addition")
    # Past the ad's load, the solve shows it: the list behind it opens for no action.
    time.sleep(1.5)
    since, before = reader.mark(), reader.focused
    reader.press("push button", "Solve")
    reader.announcement(since, "1 over 4 plus 1 over 6 equals 10 over 24 equals 5 over 12, approximately 0.42. "
                        "In lowest terms: 5 over 12")
    reader.expect_focus("push button", reader.close_ad)
    control_refused_behind_the_ad(reader, "Operation Addition")
    if any(node.getRoleName() == "list item" and reader.showing(node) for node in reader.walk(reader.app)):
        raise Failure("the operation list opened behind the ad")
    reader.close_ad_if_up(before)
    reader.element("combo box", "Operation Addition")


def ruffini(reader):
    reader.expect_focus("text", "leading coefficient")
    reader.reads_in_order(["Ruffini's rule", "Degree of the polynomial 6", "Divide by x minus the trial root",
                           "leading coefficient", "seventh coefficient", "trial root",
                           "List the divisors of the leading coefficient"])
    reader.press("combo box", "Degree of the polynomial 6")
    reader.press("list item", "3")
    reader.element("combo box", "Degree of the polynomial 3")
    for name, value in [("leading coefficient", "1"), ("second coefficient", "-6"),
                        ("third coefficient", "11"), ("fourth coefficient", "-6"), ("trial root", "2")]:
        reader.type_into(name, value)
    since = reader.mark()
    reader.press("push button", "Divide by x minus the trial root")
    reader.announcement(since, "Roots: the set 2; and so on. Quotient left: x squared minus 4x plus 3; "
                               "x cubed minus 6x squared plus 11x minus 6 equals open bracket x minus 2 close bracket "
                               "times open bracket x squared minus 4x plus 3 close bracket")


def determinant(reader):
    reader.expect_focus("text", "Entry a, line 1, column 1")
    # A text of any length through the bus: the field keeps its first 64 characters, and the
    # window grows by little.
    field = reader.element("text", "Entry a, line 1, column 1")
    before = resident_kib(reader.pid)
    field.queryEditableText().setTextContents("1" * 200000)
    reader.wait("the field to hold 64 characters", lambda: field.queryText().getText(0, -1) == "1" * 64)
    grown = resident_kib(reader.pid) - before
    if grown > 10 * 1024:
        raise Failure("a long text through the bus grew the window by %d KiB" % grown)
    entries = ["2", "0", "1", "1", "3", "2", "1", "1", "2"]
    letters = "abcdefghi"
    for k, value in enumerate(entries):
        reader.type_into("Entry %s, line %d, column %d" % (letters[k], k // 3 + 1, k % 3 + 1), value)
    since = reader.mark()
    reader.press("push button", "Solve by Sarrus' rule")
    reader.announcement(since, "13 minus 7; the determinant of A equals 6")
    # The step panel takes the focus from the start panel; the ad that follows the solution
    # (loaded a second after the screen opened) takes it while it is up, and nothing behind it
    # takes an action: had a Press on its Back button gone through, the start panel would hold
    # the focus.
    reader.expect_focus("push button", reader.close_ad)
    control_refused_behind_the_ad(reader, "Back to the matrix")
    reader.close_ad_if_up(("push button", "Back to the matrix"))
    reader.press("push button", "Back to the matrix")
    reader.expect_focus("text", "Entry a, line 1, column 1")


def area(reader):
    reader.expect_focus("text", "Base b")
    reader.reads_in_order(["Area and perimeter", "Shape Triangle Area", "Base b", "Height h", "Calculate"])
    reader.type_into("Base b", "3")
    reader.type_into("Height h", "4")
    # Past the ad's load, the solve shows it: the switch behind it does not flip.
    time.sleep(1.5)
    since, before = reader.mark(), reader.focused
    reader.press("push button", "Calculate")
    reader.announcement(since, "Triangle Area: A equals 6 square units")
    reader.expect_focus("push button", reader.close_ad)
    control_refused_behind_the_ad(reader, "Perimeter")
    reader.element("label", "Shape Triangle Area")
    reader.close_ad_if_up(before)
    # The perimeter by the switch, then a rectangle from the shape chooser, which holds the
    # focus while it is up.
    reader.act(reader.element("check box", "Perimeter"), "Toggle")
    reader.element("label", "Shape Triangle Perimeter")
    reader.press("push button", "Choose a shape")
    reader.expect_focus("push button", "Triangle")
    reader.press("push button", "Rectangle")
    reader.element("label", "Shape Rectangle Perimeter")
    reader.expect_focus("text", "Side w")


def quadratic_in_spanish(reader):
    """The spoken words are translated like every text, phrased as a Spanish class says them, the
    decimal comma read out as a teacher reads it."""
    reader.expect_focus("text", "a, el coeficiente de x al cuadrado")
    reader.type_into("a, el coeficiente de x al cuadrado", "3")
    reader.type_into("b, el coeficiente de x", "2")
    reader.type_into("c, el término independiente", "-2")
    reader.solve("Resolver la ecuación", "Las soluciones son x sub 1 igual a menos 1 más la raíz cuadrada de 7, entre 3, "
                 "aproximadamente 0 coma 55 y x sub 2 igual a menos 1 menos la raíz cuadrada de 7, entre 3, "
                 "aproximadamente menos 1 coma 22")


# Every screen, opened from the home screen by its tile and left by the home button.
SCREENS = [
    ("Quadratic equation", quadratic),
    ("Fractions", fractions),
    ("Ruffini's rule", ruffini),
    ("Determinant 3×3", determinant),
    ("Area and perimeter", area),
]

# One run of the app per language: --language, --locale, the screens worked, and by their
# names the home button, a home tile and the ad's close button.
RUNS = [
    ("en", "en_US", SCREENS, "Home", "Fractions", "Close ad"),
    ("es", "es_ES", [("Ecuación de segundo grado", quadratic_in_spanish)], "Inicio", "Fracciones", "Cerrar el anuncio"),
]


def work(reader, app_path, env, language, locale, screens, home_tile, only):
    """One run of the app: its screens worked in turn, on the reader's bus."""
    app = subprocess.Popen([app_path, "--language", language, "--locale", locale], env=env,
                           stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    failures = []
    try:
        reader.find_app(app.pid)
        for tile, exercise in screens:
            if only and tile not in only:
                continue
            try:
                reader.press("push button", tile)
                exercise(reader)
                reader.press("push button", reader.home)
                reader.element("push button", home_tile)
                print("ok: %s (%s)" % (tile, language))
            except (Failure, reader.errors) as failure:
                failures.append("%s: %s" % (tile, failure))
                print("FAILED: %s (%s): %s" % (tile, language, failure))
                print("the last events heard:")
                for event in reader.events[-25:]:
                    print("  %s %s '%s' %s" % event)
                break
    finally:
        if app.poll() is not None:
            print("the app ended with %d; it printed:\n%s" % (app.returncode, app.stderr.read()))
        # Ended as a desktop ends it, so that it removes what it made for the run (its
        # runtime folder where XDG_RUNTIME_DIR is unset); killed only if it does not end.
        app.terminate()
        try:
            app.wait(timeout=10)
        except subprocess.TimeoutExpired:
            app.kill()
            app.wait()
    return failures


def run(app_path, only):
    display, display_name = start_display()
    env = dict(os.environ)
    for stale in ("AT_SPI_BUS_ADDRESS", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "QT_ACCESSIBILITY"):
        env.pop(stale, None)
    env["DISPLAY"] = display_name
    bus_pid = None
    try:
        env["DBUS_SESSION_BUS_ADDRESS"], bus_pid = start_bus(env)
        env.update(QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QUICK_BACKEND="software")
        # The client joins the same session; pyatspi reads the environment when imported.
        os.environ.update(DISPLAY=display_name, DBUS_SESSION_BUS_ADDRESS=env["DBUS_SESSION_BUS_ADDRESS"])
        os.environ.pop("AT_SPI_BUS_ADDRESS", None)
        import pyatspi
        from gi.repository import GLib
        reader = Reader(pyatspi, GLib)
        failures = []
        for language, locale, screens, home, home_tile, close_ad in RUNS:
            reader.home, reader.close_ad = home, close_ad
            failures += work(reader, app_path, env, language, locale, screens, home_tile, only)
        return failures
    finally:
        if bus_pid is not None:
            os.kill(bus_pid, signal.SIGTERM)
        os.killpg(display.pid, signal.SIGTERM)
        display.wait()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--app", required=True)
    parser.add_argument("--screen", action="append", help="only this tile's screen (repeatable)")
    args = parser.parse_args()
    # Only looked for here: pyatspi joins the bus when imported, so it is imported in run().
    import importlib.util
    if importlib.util.find_spec("pyatspi") is None:
        print("no AT-SPI client here (python3-pyatspi for %s): run scripts/install-deps.sh" % sys.executable)
        return 1
    started = time.monotonic()
    failures = run(args.app, args.screen)
    print("%.1f s" % (time.monotonic() - started))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
