#!/usr/bin/python3
"""Takes the help page's pictures from the real program under Xvfb.

    take_screenshots.py BUILD_DIR

Starts BUILD_DIR/bin/StrixonCfg.exe with the project's Wine runner, opens
each page and each dialog by clicking the places that the built skin files
give, and writes help/images/<window>.png (the names the help page uses) and
docs/<page>.png for the four pages. Commit the results; the build then ships
them instead of the generated previews.

The program runs in the build's own Wine prefix; the script removes the
demo macro it creates, so it can run again.
"""

import configparser
import glob
import os
import shutil
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
DEMO_MACRO = "Demo"
TITLE = "Strixon_Driver_Config"


class Session:
    def __init__(self, build):
        self.build = os.path.abspath(build)
        self.runner = os.path.join(self.build, "wine-run")
        self.skins = os.path.join(self.build, "bin", "skins")
        subprocess.run([self.runner, "--start"], check=True)
        env_line = subprocess.run([self.runner, "--env"], check=True, capture_output=True, text=True).stdout
        self.env = dict(os.environ)
        for part in env_line.replace("export ", "").split():
            key, _, value = part.partition("=")
            self.env[key] = value.strip("'")
        self.program = None

    def run(self, *args, **kw):
        return subprocess.run(list(args), env=self.env, capture_output=True, text=True, **kw)

    def item(self, skin, section, key):
        ini = configparser.RawConfigParser()
        ini.optionxform = str
        ini.read(os.path.join(self.skins, skin + ".ini"))
        _, x, y, w, h = ini.get(section, str(key)).split(",")[:5]
        return int(x), int(y), int(w), int(h)

    def wait(self, condition, timeout=30.0, what="a condition"):
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            result = condition()
            if result:
                return result
            time.sleep(0.1)
        raise SystemExit("timed out waiting for " + what)

    def windows(self, name=None):
        args = ["xdotool", "search", "--onlyvisible"] + (["--name", name] if name else ["--name", "."])
        return [w for w in self.run(*args).stdout.split() if w]

    def geometry(self, wid):
        out = self.run("xdotool", "getwindowgeometry", "--shell", wid).stdout
        values = dict(line.split("=", 1) for line in out.split() if "=" in line)
        return int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"])

    def click(self, x, y):
        self.run("xdotool", "mousemove", str(x), str(y), "click", "1")

    def click_item(self, origin, rect):
        self.click(origin[0] + rect[0] + rect[2] // 2, origin[1] + rect[1] + rect[3] // 2)

    def park_mouse(self):
        self.run("xdotool", "mousemove", "1000", "760")

    def capture(self, rect, path):
        """Grabs a screen area once two grabs in a row agree (painting done)."""
        x, y, w, h = rect
        previous = None
        with tempfile.NamedTemporaryFile(suffix=".png", delete=False) as f:
            tmp = f.name
        for _ in range(50):
            self.run("import", "-window", "root", "-crop", "%dx%d+%d+%d" % (w, h, x, y), "+repage", tmp)
            with open(tmp, "rb") as f:
                data = f.read()
            if data == previous:
                break
            previous = data
            time.sleep(0.1)
        shutil.move(tmp, path)

    def new_window(self, known):
        return self.wait(lambda: next((w for w in self.windows() if w not in known), None), what="a dialog")

    def grab_new_window(self, known, path):
        """Waits for a window that is not in known, grabs it; its rectangle."""
        rect = self.geometry(self.new_window(known))
        self.park_mouse()
        self.capture(rect, path)
        return rect

    def start(self):
        self.program = subprocess.Popen([self.runner, os.path.join(self.build, "bin", "StrixonCfg.exe")], env=self.env)
        return self.wait(lambda: (self.windows("^%s$" % TITLE) or [None])[0], timeout=90, what="the main window")

    def stop(self):
        if self.program and self.program.poll() is None:
            self.program.terminate()
        subprocess.run([self.runner, "--stop"])


def remove_demo_macro(session):
    prefix = session.env.get("WINEPREFIX", "")
    for path in glob.glob(os.path.join(prefix, "drive_c", "users", "*", "*", "Roaming", "Qarvo Strixon", "Macros",
                                       DEMO_MACRO + ".ini")):
        os.remove(path)


def main(argv):
    if len(argv) != 2:
        sys.exit(__doc__)
    s = Session(argv[1])
    if not os.path.isfile(os.path.join(s.build, "bin", "StrixonCfg.exe")):
        sys.exit("no StrixonCfg.exe in %s/bin: build the program first" % s.build)
    images = os.path.join(ROOT, "help", "images")
    docs = os.path.join(ROOT, "docs")
    os.makedirs(images, exist_ok=True)
    os.makedirs(docs, exist_ok=True)
    remove_demo_macro(s)
    try:
        main_wid = s.start()
        origin = s.geometry(main_wid)
        pages = (("main", 9, "keys"), ("macro", 10, "macros"), ("advance", 11, "profiles"), ("color", 12, "lighting"))
        for name, tab, doc in pages:
            s.click_item(origin, s.item("skin_main", "BUTTONPOS", tab))
            s.park_mouse()
            s.capture(origin, os.path.join(images, name + ".png"))
            shutil.copy(os.path.join(images, name + ".png"), os.path.join(docs, doc + ".png"))
        s.click_item(origin, s.item("skin_main", "BUTTONPOS", 9))

        def dialog(open_rect, out):
            """Opens a modal dialog with a click and grabs it; its rectangle."""
            known = s.windows()
            s.click_item(origin, open_rect)
            return s.grab_new_window(known, os.path.join(images, out + ".png"))

        # A key of the picture (Esc) opens the single-key dialog.
        rect = dialog(s.item("skin_main", "KEYPOS", 25), "singlekey")
        s.click_item(rect, s.item("skin_singlekey", "BUTTONPOS", 2))
        # The profile key P1 opens the profile dialog.
        rect = dialog(s.item("skin_main", "KEYPOS", 113), "instant")
        s.click_item(rect, s.item("skin_instant", "BUTTONPOS", 2))
        # The function label of G1 opens the key-function menu; its fourth
        # item opens the macro selection dialog.
        label = s.item("skin_main", "BUTTONPOS", 20)
        known = s.windows()
        s.click_item(origin, label)
        menu = s.new_window(known)
        mx, my, mw, mh = s.geometry(menu)
        row = mh // 6
        s.run("xdotool", "mousemove", str(mx + mw // 2), str(my + row + row // 2))
        s.capture((origin[0] + label[0] - 10, origin[1] + label[1] - 10, mw + 230, mh + label[3] + 30),
                  os.path.join(images, "menu.png"))
        known = s.windows()
        s.click(mx + mw // 2, my + 3 * row + row // 2)
        rect = s.grab_new_window(known, os.path.join(images, "select_macro.png"))
        s.click_item(rect, s.item("skin_select_macro", "BUTTONINFO", 2))
        # On the macro page, New macro asks for a name; the same name again
        # raises the warning.
        s.click_item(origin, s.item("skin_main", "BUTTONPOS", 10))
        for attempt in (1, 2):
            known = s.windows()
            s.click_item(origin, s.item("skin_macro", "BUTTONPOS", 7))
            wid = s.new_window(known)
            rect = s.geometry(wid)
            s.run("xdotool", "type", "--delay", "50", DEMO_MACRO)
            if attempt == 1:
                s.park_mouse()
                s.capture(rect, os.path.join(images, "create_macro.png"))
            known = s.windows()
            s.click_item(rect, s.item("skin_create_macro", "BUTTONINFO", 1))
            if attempt == 2:
                rect = s.grab_new_window(known, os.path.join(images, "warn.png"))
                s.click_item(rect, s.item("skin_warn", "BUTTONPOS", 3))
        s.click_item(origin, s.item("skin_main", "BUTTONPOS", 2))
        s.program.wait(timeout=30)
    finally:
        s.stop()
        remove_demo_macro(s)
    print("screenshots written to %s and %s" % (images, docs))


if __name__ == "__main__":
    main(sys.argv)
