#!/usr/bin/python3
"""Takes the help page's pictures from the real program under Xvfb.

    take_screenshots.py BUILD_DIR [OUT_DIR]

Starts BUILD_DIR/bin/StrixonCfg.exe with the project's Wine runner, opens
each page and each dialog by clicking the places that the built skin files
give, and writes help/images/<window>.png (the names the help page uses) and
docs/<page>.png for the four pages. These go below OUT_DIR when it is given
(the same layout, which then holds this run's pictures only), and into the
source tree otherwise: commit those; the build then ships them instead of
the generated previews.

The tour runs in steps; when one fails, the script names it, keeps the
pictures taken before it and exits 1.

The program runs in the build's own Wine prefix. The tour puts a few sample
macros in its data folder first, so that the macro selection dialog has a
list to show, and records a demo macro on the macro page; it removes both
afterwards, so it can run again. A sample's file that was there before is
left as it was.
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

# Key codes of the keyboard's own numbering for the sample macros.
KEY_1, KEY_2, KEY_Q, KEY_E, KEY_R, KEY_SHIFT = 17, 25, 18, 34, 42, 131
DELAY = 0xFF
# The first group row's program column on the Profiles page (left, top,
# right, bottom in client pixels), where the page draws it.
PROGRAM_COLUMN = (270, 207, 570, 230)


def press(code):
    return (1, code)


def release(code):
    return (0, code)


def pause(ms):
    return (ms // 50, DELAY)


# The sample macros of the macro selection dialog's list, {State, Code}
# pairs as the recorder stores them.
SAMPLE_MACROS = (
    ("Quick build", [press(KEY_SHIFT), pause(100), press(KEY_Q), pause(50), release(KEY_Q), pause(150),
                     release(KEY_SHIFT), pause(100), press(KEY_1), pause(50), release(KEY_1)]),
    ("Reload cancel", [press(KEY_R), pause(250), release(KEY_R), pause(50), press(KEY_2), release(KEY_2)]),
    ("Shield combo", [press(KEY_E), pause(50), release(KEY_E), pause(300), press(KEY_E), release(KEY_E)]),
)


class StepFailed(Exception):
    """A step of the tour could not be completed."""


class Session:
    def __init__(self, build):
        self.build = os.path.abspath(build)
        self.runner = os.path.join(self.build, "wine-run")
        self.skins = os.path.join(self.build, "bin", "skins")
        # A session that a test run already holds is left to it.
        self.own_session = not os.path.exists(os.path.join(self.build, "wine", "session.env"))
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
        raise StepFailed("timed out waiting for " + what)

    def windows(self, name=None):
        """The program's shown windows; the skinned dialogs have no title."""
        args = ["xdotool", "search", "--onlyvisible"] + (["--name", name] if name else ["--classname", "^strixoncfg"])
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

    def capture(self, rect, path, unlike=None):
        """Grabs a screen area once two grabs in a row agree (painting done).
        A grab equal to the picture at unlike still shows what was there
        before the click: a page switch repaints the window once, at its
        end, so the screen can stay unchanged for a few grabs first."""
        x, y, w, h = rect
        previous = None
        before = None
        if unlike and os.path.exists(unlike):
            with open(unlike, "rb") as f:
                before = f.read()
        with tempfile.NamedTemporaryFile(suffix=".png", delete=False) as f:
            tmp = f.name
        for _ in range(50):
            self.run("import", "-window", "root", "-crop", "%dx%d+%d+%d" % (w, h, x, y), "+repage", tmp)
            with open(tmp, "rb") as f:
                data = f.read()
            if data == previous and data != before:
                break
            previous = data
            time.sleep(0.1)
        shutil.move(tmp, path)

    def new_window(self, known):
        return self.wait(lambda: next((w for w in self.windows() if w not in known), None), what="a dialog")

    def wait_gone(self, known, what):
        """Waits until no window is shown beyond those in known."""
        self.wait(lambda: all(w in known for w in self.windows()), timeout=15, what=what)

    def grab_new_window(self, known, path):
        """Waits for a window that is not in known, grabs it; its rectangle."""
        rect = self.geometry(self.new_window(known))
        self.park_mouse()
        self.capture(rect, path)
        return rect

    def start(self):
        self.program = subprocess.Popen([self.runner, os.path.join(self.build, "bin", "StrixonCfg.exe")], env=self.env)
        return self.wait(lambda: (self.windows("^%s$" % TITLE) or [None])[0], timeout=90, what="the main window")

    def wait_ended(self, timeout):
        try:
            return self.program.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            return None

    def stop(self):
        """Ends the program, whatever dialog it was left in."""
        if self.own_session:
            # Ending the wineserver ends every program of the session.
            subprocess.run([self.runner, "--stop"])
        elif self.program and self.program.poll() is None:
            sys.stderr.write("take_screenshots: the program is still running in the shared Wine session\n")
        if self.program and self.program.poll() is None:
            self.program.terminate()


def macro_folders(session):
    """The Macros folders of the prefix's users (the program's data folder
    lies below the user's application-data folder)."""
    prefix = session.env.get("WINEPREFIX", "")
    users = [u for u in glob.glob(os.path.join(prefix, "drive_c", "users", "*")) if os.path.basename(u) != "Public"]
    return [os.path.join(u, "AppData", "Roaming", "Qarvo Strixon", "Macros") for u in users]


def macro_file_text(path, events):
    """A macro file as the program writes it: the 160-byte event block in
    hexadecimal with its checksum byte, UTF-16LE with a byte order mark."""
    block = bytearray(160)
    for i, (state, code) in enumerate(events):
        block[2 * i], block[2 * i + 1] = state, code
    hex_block = block.hex().upper() + "%02X" % (sum(block) & 0xFF)
    windows_path = "C:" + path.split("drive_c", 1)[1].replace("/", "\\")
    lines = ["[Setting]", "MacroFilePath=" + windows_path, "Count=%d" % len(events), "MacroSetting_0=" + hex_block]
    return "\ufeff" + "\r\n".join(lines) + "\r\n"


def add_sample_macros(session):
    """Writes the sample macros that are not there yet; the paths written."""
    written = []
    for folder in macro_folders(session):
        os.makedirs(folder, exist_ok=True)
        for name, events in SAMPLE_MACROS:
            path = os.path.join(folder, name + ".ini")
            if os.path.exists(path):
                continue
            with open(path, "w", encoding="utf-16-le", newline="") as f:
                f.write(macro_file_text(path, events))
            written.append(path)
    return written


def remove_demo_macro(session):
    for folder in macro_folders(session):
        path = os.path.join(folder, DEMO_MACRO + ".ini")
        if os.path.exists(path):
            os.remove(path)


def take_pages(s, origin, images, docs):
    """The four pages, each by its tab."""
    pages = (("main", 9, "keys"), ("macro", 10, "macros"), ("advance", 11, "profiles"), ("color", 12, "lighting"))
    shown = None
    for name, tab, doc in pages:
        s.click_item(origin, s.item("skin_main", "BUTTONPOS", tab))
        s.park_mouse()
        # A page is built at its first show, and the first text in a font
        # paints late under Wine: the screen may rest a while in between.
        time.sleep(1.5)
        s.capture(origin, os.path.join(images, name + ".png"), unlike=shown)
        shown = os.path.join(images, name + ".png")
        shutil.copy(os.path.join(images, name + ".png"), os.path.join(docs, doc + ".png"))
    s.click_item(origin, s.item("skin_main", "BUTTONPOS", 9))


def dialog(s, origin, open_rect, path, cancel):
    """Opens a modal dialog with a click, grabs it and closes it with the
    item cancel of its skin, (skin, section, key)."""
    known = s.windows()
    s.click_item(origin, open_rect)
    rect = s.grab_new_window(known, path)
    s.click_item(rect, s.item(*cancel))
    s.wait_gone(known, "the dialog to close")


def take_single_key(s, origin, images):
    """A key of the picture (Esc) opens the single-key dialog beside it: the
    picture shows the key with the dialog under it."""
    key = s.item("skin_main", "KEYPOS", 25)
    known = s.windows()
    s.click_item(origin, key)
    rect = s.geometry(s.new_window(known))
    s.park_mouse()
    s.capture(union((origin[0] + key[0], origin[1] + key[1], key[2], key[3]), rect, pad=10),
              os.path.join(images, "singlekey.png"))
    s.click_item(rect, s.item("skin_singlekey", "BUTTONPOS", 2))
    s.wait_gone(known, "the dialog to close")


def take_restore_question(s, origin, images):
    """Restore defaults asks first, saying what it would change (the keys
    remapped by the tour); the tour declines."""
    dialog(s, origin, s.item("skin_main", "BUTTONPOS", 16), os.path.join(images, "restore.png"),
           ("skin_warn", "BUTTONPOS", 2))


def take_program_menu(s, origin, images):
    """A right-click on the program column of the Profiles page opens its
    menu; Escape closes it."""
    s.click_item(origin, s.item("skin_main", "BUTTONPOS", 11))
    time.sleep(1.0)
    # The first row's program column, as the page lays it out.
    column = (PROGRAM_COLUMN[0], PROGRAM_COLUMN[1], PROGRAM_COLUMN[2] - PROGRAM_COLUMN[0],
              PROGRAM_COLUMN[3] - PROGRAM_COLUMN[1])
    before = s.windows()
    s.run("xdotool", "mousemove", str(origin[0] + column[0] + 40), str(origin[1] + column[1] + column[3] // 2),
          "click", "3")
    menu = s.new_window(before)
    s.capture(union((origin[0] + column[0], origin[1] + column[1], column[2], column[3]), s.geometry(menu), pad=10),
              os.path.join(images, "program_menu.png"))
    s.run("xdotool", "key", "Escape")
    s.wait_gone(before, "the program menu to close")
    s.click_item(origin, s.item("skin_main", "BUTTONPOS", 9))


def remap_key(s, origin, keypos, keysym):
    """Gives the key at KEYPOS keypos the key keysym through its dialog."""
    known = s.windows()
    s.click_item(origin, s.item("skin_main", "KEYPOS", keypos))
    rect = s.geometry(s.new_window(known))
    s.run("xdotool", "key", keysym)
    time.sleep(0.5)
    s.click_item(rect, s.item("skin_singlekey", "BUTTONPOS", 1))
    s.wait_gone(known, "the key dialog to close")


def take_remapped_keys(s, origin, images, docs):
    """Caps Lock and S remapped show what they send on their caps (the key
    page's picture in the help and the README); a right-click on a key opens
    its menu, whose last item puts every key back, so the tour leaves
    nothing unapplied."""
    remap_key(s, origin, 31, "Control_L")
    remap_key(s, origin, 32, "F5")
    s.park_mouse()
    time.sleep(1.0)
    s.capture(origin, os.path.join(images, "main.png"))
    shutil.copy(os.path.join(images, "main.png"), os.path.join(docs, "keys.png"))
    take_restore_question(s, origin, images)
    key = s.item("skin_main", "KEYPOS", 32)
    before = s.windows()
    s.run("xdotool", "mousemove", str(origin[0] + key[0] + key[2] // 2), str(origin[1] + key[1] + key[3] // 2),
          "click", "3")
    menu = s.new_window(before)
    mx, my, mw, mh = s.geometry(menu)
    menu_row(s, menu, 3, 1)
    s.capture(union((origin[0] + key[0], origin[1] + key[1], key[2], key[3]), (mx, my, mw, mh), pad=10),
              os.path.join(images, "key_menu.png"))
    s.click(*menu_row(s, menu, 3, 2))
    s.wait_gone(before, "the key menu to close")


def union(*rects, pad=0):
    """The smallest rectangle around rects, widened by pad on every side."""
    left = min(r[0] for r in rects) - pad
    top = min(r[1] for r in rects) - pad
    right = max(r[0] + r[2] for r in rects) + pad
    bottom = max(r[1] + r[3] for r in rects) + pad
    return left, top, right - left, bottom - top


def menu_row(s, popup, rows, row):
    """Points at row (from 0) of a bitmap menu of equal rows; its centre."""
    x, y, w, h = s.geometry(popup)
    point = (x + w // 2, y + (2 * row + 1) * h // (2 * rows))
    s.run("xdotool", "mousemove", str(point[0]), str(point[1]))
    return point


def list_row(s, popup, row):
    """Points at row (from 0) of a list pop-up (20-pixel rows inside a
    1-pixel border); its centre."""
    x, y, w, h = s.geometry(popup)
    point = (x + w // 2, y + 1 + 20 * row + 10)
    s.run("xdotool", "mousemove", str(point[0]), str(point[1]))
    return point


def choose_in_dialog(s, rect, opener, point_at, open_picture, chosen_picture, cancel):
    """In the dialog at rect, the item opener, (skin, section, key), opens a
    pop-up; point_at(pop-up) points at a row and gives its place. Grabs the
    dialog with the pop-up open, chooses the row, grabs the dialog with the
    choice made and leaves it with
    the item cancel."""
    with_dialog = s.windows()
    s.click_item(rect, s.item(*opener))
    popup = s.new_window(with_dialog)
    row = point_at(popup)
    s.capture(union(rect, s.geometry(popup)), open_picture)
    s.click(*row)
    s.wait_gone(with_dialog, "the pop-up to close")
    s.park_mouse()
    s.capture(rect, chosen_picture)
    s.click_item(rect, s.item(*cancel))


def take_profile_dialog(s, origin, images):
    """The profile key P1 opens the profile dialog; its profile button opens
    the profile menu, from which Profile 2 is chosen."""
    known = s.windows()
    s.click_item(origin, s.item("skin_main", "KEYPOS", 113))
    choose_in_dialog(s, s.geometry(s.new_window(known)), ("skin_instant", "BUTTONPOS", 3),
                     lambda menu: menu_row(s, menu, 3, 1), os.path.join(images, "instant_menu.png"),
                     os.path.join(images, "instant.png"), ("skin_instant", "BUTTONPOS", 2))
    s.wait_gone(known, "the profile dialog to close")


def take_menu_and_macro_selection(s, origin, images):
    """The function label of G1 opens the key-function menu; its fourth item
    opens the macro selection dialog, whose drop-down lists the macros."""
    label = s.item("skin_main", "BUTTONPOS", 20)
    before = s.windows()
    s.click_item(origin, label)
    menu = s.new_window(before)
    mx, my, mw, mh = s.geometry(menu)
    row = mh // 6
    s.run("xdotool", "mousemove", str(mx + mw // 2), str(my + row + row // 2))
    # The cascade of the second item, in rows of the menu's height, reaches
    # a row below the menu.
    s.capture((origin[0] + label[0] - 10, origin[1] + label[1] - 10, mw + 230, mh + row + label[3] + 30),
              os.path.join(images, "menu.png"))
    known = s.windows()
    s.click(mx + mw // 2, my + 3 * row + row // 2)
    choose_in_dialog(s, s.geometry(s.new_window(known)), ("skin_select_macro", "BUTTONINFO", 3),
                     lambda drop_down: list_row(s, drop_down, 0), os.path.join(images, "select_macro_list.png"),
                     os.path.join(images, "select_macro.png"), ("skin_select_macro", "BUTTONINFO", 2))
    s.wait_gone(before, "the macro selection dialog to close")


def read_macro_events(path):
    """The {State, Code} pairs of a macro file, or None while it is missing
    or incomplete."""
    try:
        with open(path, "rb") as f:
            raw = f.read()
    except OSError:
        return None
    text = raw.decode("utf-16") if raw[:2] in (b"\xff\xfe", b"\xfe\xff") else raw.decode("latin-1")
    values = dict(line.split("=", 1) for line in text.splitlines() if "=" in line)
    try:
        count = int(values["Count"])
        block = bytes.fromhex(values["MacroSetting_0"].strip())
    except (KeyError, ValueError):
        return None
    return [(block[2 * i], block[2 * i + 1]) for i in range(min(count, 80))]


def new_macro(s, origin, images=None):
    """New macro, the demo name typed and OK; the dialog's picture goes to
    images when given. The windows before it opened, the windows shown once
    it is confirmed, and the dialog's place."""
    before = s.windows()
    s.click_item(origin, s.item("skin_macro", "BUTTONPOS", 7))
    rect = s.geometry(s.new_window(before))
    # The dialog gives its field the focus a moment after it opens: keys
    # typed before that are lost.
    time.sleep(0.5)
    s.run("xdotool", "type", "--delay", "50", DEMO_MACRO)
    if images:
        s.park_mouse()
        s.capture(rect, os.path.join(images, "create_macro.png"))
    known = s.windows()
    s.click_item(rect, s.item("skin_create_macro", "BUTTONINFO", 1))
    return before, known, rect


def take_macro_page(s, origin, images, docs):
    """On the macro page a new macro is named and recorded from real key
    presses; a right-click on one of its delays opens the delay pop-up,
    whose Delay item asks for the new length in the number-mode dialog
    (cancelled, so the macro stays). The same name again raises the
    warning."""
    s.click_item(origin, s.item("skin_main", "BUTTONPOS", 10))
    before, _, _ = new_macro(s, origin, images)
    s.wait_gone(before, "the new-macro dialog to close")
    files = [os.path.join(folder, DEMO_MACRO + ".ini") for folder in macro_folders(s)]
    path = s.wait(lambda: next((f for f in files if os.path.exists(f)), None), what="the new macro's file")
    record = s.item("skin_macro", "BUTTONPOS", 1)
    s.click_item(origin, record)
    s.run("xdotool", "key", "--delay", "220", "q", "w", "e")
    s.click_item(origin, record)
    # A button stays lit until the pointer moves off it while over the
    # window, as a hand on the mouse does.
    rx, ry = origin[0] + record[0] + record[2] // 2, origin[1] + record[1] + record[3] // 2
    s.run("xdotool", "mousemove", str(rx + 4), str(ry), "sleep", "0.2", "mousemove", str(rx), str(origin[1] + 500))
    events = s.wait(lambda: (lambda e: e if e and len(e) >= 6 else None)(read_macro_events(path)),
                    what="the recording to be saved")
    s.park_mouse()
    s.capture(origin, os.path.join(images, "macro.png"))
    shutil.copy(os.path.join(images, "macro.png"), os.path.join(docs, "macros.png"))

    delays = [i for i, (_, code) in enumerate(events) if code == DELAY]
    if not delays:
        raise StepFailed("the recording holds no delay")
    lx, ly, lw, lh = s.item("skin_macro", "MACRODISPLAY", 2)
    line_y = origin[1] + ly + delays[0] * 20 + 10
    s.run("xdotool", "mousemove", str(origin[0] + lx + 120), str(line_y), "click", "3")
    popup = s.new_window(before)
    delay_row = list_row(s, popup, 0)
    # The list with its heading above and the lines below the pop-up.
    heading = s.item("skin_macro", "TEXTPOS", 4)
    shown = (origin[0] + lx - 16, origin[1] + heading[1] - 6, lw + 32, ly - heading[1] + 6 + (len(events) + 1) * 20)
    s.capture(union(shown, s.geometry(popup)), os.path.join(images, "delay_menu.png"))
    s.click(*delay_row)
    rect = s.geometry(s.new_window(before + [popup]))
    s.wait(lambda: popup not in s.windows(), what="the delay pop-up to close")
    # The dialog opens on the delay's length: the cross empties the field
    # before the new one is typed into it.
    s.click_item(rect, s.item("skin_singlekey", "BUTTONPOS", 5))
    s.click_item(rect, s.item("skin_singlekey", "BUTTONPOS", 3))
    s.run("xdotool", "type", "--delay", "50", "250")
    s.park_mouse()
    s.capture(rect, os.path.join(images, "delay.png"))
    s.click_item(rect, s.item("skin_singlekey", "BUTTONPOS", 2))
    s.wait_gone(before, "the delay dialog to close")

    _, known, dialog = new_macro(s, origin)
    warn = s.grab_new_window(known, os.path.join(images, "warn.png"))
    s.click_item(warn, s.item("skin_warn", "BUTTONPOS", 3))
    # The dialog keeps the taken name for the user to change; the tour
    # cancels it.
    time.sleep(0.5)
    s.click_item(dialog, s.item("skin_create_macro", "BUTTONINFO", 2))
    s.wait_gone(before, "the new-macro dialog to close")

    # The rename dialog on the macro's name, and the delete question naming
    # who plays it; both cancelled.
    s.click_item(origin, s.item("skin_macro", "BUTTONPOS", 17))
    rename = s.geometry(s.new_window(before))
    time.sleep(0.5)
    s.park_mouse()
    s.capture(rename, os.path.join(images, "rename_macro.png"))
    s.click_item(rename, s.item("skin_create_macro", "BUTTONINFO", 2))
    s.wait_gone(before, "the rename dialog to close")
    known = s.windows()
    s.click_item(origin, s.item("skin_macro", "BUTTONPOS", 8))
    question = s.grab_new_window(known, os.path.join(images, "delete_macro.png"))
    s.click_item(question, s.item("skin_warn", "BUTTONPOS", 2))
    s.wait_gone(before, "the delete question to close")


def take_close_question(s, origin, images):
    """An unapplied edit (Profile 2 made current) names what Undo would take
    back in the button's hint, and closing asks its three-answer question;
    Keep editing keeps the window, Undo takes the edit back and the status
    line says so."""
    s.click_item(origin, s.item("skin_main", "BUTTONPOS", 5))
    undo = s.item("skin_main", "BUTTONPOS", 50)
    s.run("xdotool", "mousemove", str(origin[0] + undo[0] + undo[2] // 2), str(origin[1] + undo[1] + undo[3] // 2))
    # The hint shows after the platform's delay, below the pointer and
    # reaching past the window's right edge.
    time.sleep(1.5)
    s.capture((origin[0] + undo[0] - 230, origin[1], 500, 90), os.path.join(images, "undo.png"))
    s.park_mouse()
    known = s.windows()
    s.click_item(origin, s.item("skin_main", "BUTTONPOS", 19))
    rect = s.grab_new_window(known, os.path.join(images, "close_question.png"))
    s.click_item(rect, s.item("skin_warn", "BUTTONPOS", 2))
    s.wait_gone(known, "the close question to close")
    s.click_item(origin, undo)
    s.park_mouse()
    # The status line says what was undone, above the buttons.
    status = s.item("skin_main", "TEXTPOS", 2)
    time.sleep(0.5)
    s.capture((origin[0], origin[1] + status[1] - 8, origin[2], origin[3] - status[1] + 8),
              os.path.join(images, "status.png"))


def main(argv):
    if len(argv) not in (2, 3):
        sys.exit(__doc__)
    build = argv[1]
    if not os.path.isfile(os.path.join(build, "bin", "StrixonCfg.exe")):
        sys.exit("no StrixonCfg.exe in %s/bin: build the program first" % build)
    out = os.path.abspath(argv[2]) if len(argv) == 3 else ROOT
    images = os.path.join(out, "help", "images")
    docs = os.path.join(out, "docs")
    os.makedirs(images, exist_ok=True)
    os.makedirs(docs, exist_ok=True)
    if len(argv) == 3:
        # An own output folder holds this run's pictures only, so that a
        # failed step leaves no older picture looking new.
        for old in glob.glob(os.path.join(images, "*.png")) + glob.glob(os.path.join(docs, "*.png")):
            os.remove(old)
    s = Session(build)
    remove_demo_macro(s)
    samples = add_sample_macros(s)
    steps = (("the four pages", lambda: take_pages(s, origin, images, docs)),
             ("the remapped keys and the key menu", lambda: take_remapped_keys(s, origin, images, docs)),
             ("the single-key dialog", lambda: take_single_key(s, origin, images)),
             ("the program column's menu", lambda: take_program_menu(s, origin, images)),
             ("the profile dialog", lambda: take_profile_dialog(s, origin, images)),
             ("the key-function menu and the macro selection dialog",
              lambda: take_menu_and_macro_selection(s, origin, images)),
             ("the macro page, the new-macro dialog, the delay pop-up, the delay dialog and the warning",
              lambda: take_macro_page(s, origin, images, docs)),
             ("the undo hint and the close question", lambda: take_close_question(s, origin, images)))
    failed = []
    try:
        try:
            main_wid = s.start()
            origin = s.geometry(main_wid)
        except StepFailed as e:
            failed.append(("starting the program", str(e)))
            steps = ()
        for what, step in steps:
            try:
                step()
            except StepFailed as e:
                failed.append((what, str(e)))
                # The next steps start from the bare main window; a window
                # that the failed step left open would take their clicks.
                if any(w != main_wid for w in s.windows()):
                    failed.append(("the steps after it", "skipped: a window of the failed step is still open"))
                    break
        if not failed:
            s.click_item(origin, s.item("skin_main", "BUTTONPOS", 2))
            if s.wait_ended(30) is None:
                failed.append(("closing the program", "it did not end after Cancel"))
    finally:
        s.stop()
        remove_demo_macro(s)
        for path in samples:
            if os.path.exists(path):
                os.remove(path)
    written = sorted(glob.glob(os.path.join(images, "*.png")) + glob.glob(os.path.join(docs, "*.png")))
    for what, why in failed:
        sys.stderr.write("take_screenshots: step failed: %s: %s\n" % (what, why))
    where = "%s and %s (%d files)" % (images, docs, len(written))
    if failed:
        sys.stderr.write("take_screenshots: the pictures of the other steps are kept in %s\n" % where)
        sys.exit(1)
    print("screenshots written to " + where)


if __name__ == "__main__":
    main(sys.argv)
