"""One table of items per window: where each control sits, what it says and
how it looks. A designer changes a position, a caption or a look here and
nowhere else; the painters only draw what the tables say.
"""

import keyboard
import style as S
from model import BIG, HINT, LABEL, LINK, PLAIN, TAB, Item, Skin, Text, rgb
from style import font

MAIN_SIZE = (900, 580)

# --- texts -----------------------------------------------------------------

# Entry n is the name of function code n of a programmable key; 14, 15 and 16
# title the three submenus, 17 and 18 the macro and program items, 20 is the
# word in "Profile 2".
FUNCTION_TEXTS = {
    0: "Default",
    1: "Next profile", 2: "Previous profile",
    3: "Play / Pause", 4: "Stop", 5: "Previous track", 6: "Next track", 7: "Volume up", 8: "Volume down",
    9: "Web browser", 10: "E-mail", 11: "Calculator", 12: "My Computer", 13: "Media player",
    14: "Media", 15: "Profile", 16: "Launch",
    17: "Macro...", 18: "Run program...",
    20: "Profile",
}

WARNINGS = {
    1: "A macro with this name already exists.",
    2: "Restore the factory settings of this profile?",
    3: "Keys, programmable keys and lighting are reset.",
    5: "A key was still held down. The macro was not saved.",
    8: "Delete the macro \"%s\"?",
    9: "Keys still held: OK adds releases, Cancel discards.",
    # 10 + the rule a refused macro name broke (10 would be "no fault").
    11: "Type a name for the macro.",
    12: "The name is too long for a macro file.",
    13: "A macro name cannot contain \\ or /.",
    14: "\".\" and \"..\" cannot name a macro.",
    15: "A macro name cannot contain a colon.",
    16: "A macro name cannot contain < > \" | ? * or tabs.",
    17: "Windows reserves this name (CON, NUL, COM1...).",
    18: "A macro name cannot end with a dot or a blank.",
    19: "A macro name cannot begin with a blank.",
    20: "A macro holds at most 40 key events.",
    21: "All 80 entries of the macro are used.",
    22: "Keys without a key code were left out.",
    23: "Missing key releases were added at the end.",
    24: "Choose a macro first.",
    25: "Type a factor from 1 to 1000 percent.",
    26: "Apply the changes before closing?",
}

# The swatch table of the lighting page, row by row (red, green, blue).
SWATCHES = [
    (255, 128, 128), (255, 255, 128), (128, 255, 128), (0, 255, 128), (128, 255, 255), (0, 128, 251),
    (255, 128, 192), (255, 128, 255),
    (255, 0, 0), (255, 255, 0), (128, 255, 0), (0, 255, 64), (0, 255, 255), (0, 128, 192), (128, 128, 192),
    (255, 0, 255),
    (128, 64, 64), (255, 128, 64), (0, 255, 0), (0, 128, 128), (0, 64, 128), (128, 128, 255), (128, 0, 64),
    (255, 0, 128),
    (128, 0, 0), (255, 128, 0), (0, 128, 0), (0, 128, 64), (0, 0, 255), (0, 0, 160), (128, 0, 128),
    (128, 0, 255),
    (64, 0, 0), (128, 64, 0), (0, 64, 4), (0, 64, 64), (0, 0, 128), (0, 0, 64), (64, 0, 64), (64, 0, 128),
    (0, 0, 0), (128, 128, 0), (128, 128, 64), (128, 128, 128), (64, 128, 128), (192, 192, 192), (64, 0, 64),
    (255, 255, 255),
]


def swatch_rect(j):
    """The fixed place of swatch j: the program cuts its images here."""
    c, r = j % 8, j // 8
    return (68 + 26 * c, 327 + 22 * r, 22, 20)


# Rows of the profile page; the program paints them itself.
GROUP_ROWS = [(58, 207 + 25 * r, 736 - 58, 23) for r in range(3)]

# --- common chrome of the main window ----------------------------------------

TAB_Y, TAB_H = 52, 40
CONTENT_TOP = 96
# The pages' cards end above the button bar, whose top strip holds the status
# line at the size of the labels.
CARD_H = 400
BAR_TOP = 508
STATUS_RECT = (20, BAR_TOP + 2, 860, 20)


def paint_chrome(cv):
    w, h = cv.width, cv.height
    cv.gradient((0, 0, w, 48), S.BG_TOP, S.BG)
    # Wordmark: a slanted accent bar, the name, the product line.
    cv.polygon([(22, 34), (28, 14), (33, 14), (27, 34)], S.ACCENT)
    cv.polygon([(30, 34), (36, 14), (39, 14), (33, 34)], S.ACCENT_DEEP)
    cv.text((46, 24), "STRIXON", font(17, bold=True), (245, 246, 248), anchor="lm", spacing=1.6)
    cv.text((156, 25), "GAMING KEYBOARD  \u00b7  CONFIGURATION", font(9), S.TEXT_FAINT, anchor="lm", spacing=0.6)
    cv.rect((0, 48, w, 1), S.DIVIDER)
    cv.rect((0, TAB_Y + TAB_H - 1, w, 1), S.DIVIDER)
    cv.gradient((0, BAR_TOP, w, h - BAR_TOP), (22, 23, 27), (15, 16, 19))
    # Between the edit history's buttons and the window's own.
    cv.rect((786, 16, 1, 16), S.DIVIDER)
    cv.rect((0, BAR_TOP, w, 1), S.DIVIDER)


def card(cv, rect, title=None):
    cv.rounded(rect, 8, fill=S.PANEL, outline=S.PANEL_EDGE)
    if title:
        x, y, w, h = rect
        cv.rect((x + 16, y + 16, 3, 12), S.ACCENT)
        cv.text((x + 26, y + 22), title, font(10, bold=True), S.TEXT_DIM, anchor="lm", spacing=1.2)


def heading(cv, xy, title):
    x, y = xy
    cv.rect((x, y - 6, 3, 12), S.ACCENT)
    cv.text((x + 10, y), title, font(10, bold=True), S.TEXT_DIM, anchor="lm", spacing=1.2)


# An edit control draws its one line of text at its top, so an edit as high
# as its frame shows the text hugging the frame's top edge. Each edit is
# therefore one text line high and centred in the frame that the sheets
# draw around it; the tables give the frame.
FIELD_LINE = 13   # the dialogs' field font
EDIT_LINE = 16    # the platform's own font, which the lighting edit boxes use
FIELD_INDENT = 6


def field(section, key, name, frame, line=FIELD_LINE, indent=FIELD_INDENT):
    """An edit box inside its drawn frame (left, top, width, height)."""
    fx, fy, fw, fh = frame
    rect = (fx + indent, fy + (fh - line) // 2, fw - 2 * indent, line)
    return Item(section, key, name, rect, "", "field", text=None, frame=frame)


def note(cv, xy, lines, size=11, colour=S.TEXT_DIM, leading=17):
    x, y = xy
    for i, line in enumerate(lines):
        cv.text((x, y + i * leading), line, font(size), colour, anchor="lm")


# --- skin_main -------------------------------------------------------------

FUNC_LABEL_W, FUNC_LABEL_H = 230, 30
TAG_W = 36


def func_label_rect(k):
    col, row = k % 3, k // 3
    return (40 + col * 284 + TAG_W, 398 + row * 42, FUNC_LABEL_W, FUNC_LABEL_H)


TEST_KEYS_RECT = (750, 365, 120, 26)


def build_main():
    skin = Skin("skin_main", "main", MAIN_SIZE)
    B, T, K = "BUTTONPOS", "TEXTPOS", "KEYPOS"
    primary = Text(14, rgb(0xFFFFFF), rect=True)
    skin.add(Item(B, 1, "OK", (580, 532, 96, 32), "OK", "primary", text=primary))
    skin.add(Item(B, 2, "Cancel", (684, 532, 96, 32), "Cancel", text=BIG))
    skin.add(Item(B, 3, "Apply", (788, 532, 96, 32), "Apply", text=BIG))
    for g in range(3):
        skin.add(Item(B, 4 + g, "Profile%d" % (g + 1), (604 + g * 96, 59, 90, 26), "Profile %d" % (g + 1), "group",
                      checked=(g == 0), text=Text(13, rgb(0xC8C8C8), align=4, offset=16)))
    for i, title in enumerate(("Keys", "Macros", "Profiles", "Lighting")):
        skin.add(Item(B, 9 + i, "Tab" + title, (20 + i * 118, TAB_Y, 114, TAB_H), title, "tab", checked=(i == 0),
                      text=TAB))
    skin.add(Item(B, 14, "Import", (20, 532, 126, 32), "Import profile", "ghost", text=LINK))
    skin.add(Item(B, 15, "Export", (150, 532, 126, 32), "Export profile", "ghost", text=LINK))
    skin.add(Item(B, 16, "Restore", (296, 532, 150, 32), "Restore defaults", text=BIG))
    skin.add(Item(B, 41, "Versions", (450, 532, 120, 32), "Versions...", "ghost", text=LINK))
    # The whole set-up, in the title strip: it is not one page's.
    skin.add(Item(B, 42, "ExportAll", (430, 11, 130, 26), "Export everything...", "ghost", text=LINK))
    skin.add(Item(B, 43, "ImportAll", (564, 11, 130, 26), "Import everything...", "ghost", text=LINK))
    for key, name, x, glyph in ((17, "Help", 790, "help"), (18, "Minimise", 824, "min"), (19, "Close", 858, "close")):
        skin.add(Item(B, key, name, (x, 11, 30, 26), "", "icon", text=None, glyph=glyph))
    # Undo and redo of every edit, left of help and apart from the window's
    # own buttons; the window names the step in their hints.
    for key, name, x in ((50, "Undo", 718), (51, "Redo", 752)):
        skin.add(Item(B, key, name, (x, 11, 30, 26), "", "icon", text=None, glyph=name.lower()))
    skin.add(Item(T, 1, "ActiveProfile", (506, 59, 96, 26), "Active profile", "label", text=LABEL))
    # The status line: what the last apply, export or import did. The window
    # fills it; it starts empty and lies in the top strip of the button bar.
    skin.add(Item(T, 2, "Status", STATUS_RECT, "", "label", text=Text(14, rgb(0xC8C8C8), align=4, offset=0)))

    for position, legend, rect in keyboard.keys():
        kind = "keycap"
        if position in keyboard.PROFILE_KEYS:
            kind = "pkey"
        elif position == keyboard.ENTER_POSITION:
            kind = "enterkey"
        name = keyboard.ITEM_NAMES.get(legend, legend.replace("\n", " "))
        skin.add(Item(K, position + 20, name, rect, "", kind, text=None, legend=legend))
    # The Enter key is a shaped button of its own; its images are the enter
    # files, so the sheets show only the deck beneath it.
    skin.find(K, keyboard.ENTER_POSITION + 20).extra["shaped"] = True

    for k in range(6):
        skin.add(Item(B, 20 + k, "G%dFunction" % (k + 1), func_label_rect(k), FUNCTION_TEXTS[0], "funclabel",
                      text=Text(13, rgb(0xFFFFFF), align=4, offset=3)))
    # The key tester's toggle, at the right end of the programmable keys'
    # heading; its light shows while the tester runs.
    skin.add(Item(B, 40, "TestKeys", TEST_KEYS_RECT, "Test keys", "group", text=Text(13, rgb(0xC8C8C8), align=4,
                                                                                    offset=16)))
    skin.find(B, 40).extra["key_page"] = True
    for k, (legend, left, top) in enumerate(keyboard.G_KEYS):
        skin.add(Item(B, 30 + k, legend, keyboard.cap_rect(left, top, 1), "", "gkey", text=None, legend=legend))

    for n, text in FUNCTION_TEXTS.items():
        skin.text("Qarvo_STRING", n, text)

    def paint(cv):
        paint_chrome(cv)
        x, y, w, h = keyboard.extent()
        cv.rounded((x - 14, y - 14, w + 28, h + 28), 10, fill=S.DECK, outline=S.DECK_EDGE)
        # The light strip along the front edge of the keyboard.
        for i in range(w):
            t = abs(i - w / 2) / (w / 2)
            cv.rect((x + i, y + h + 12, 1, 2), S.mix(S.ACCENT, S.DECK, t ** 2.2))
        heading(cv, (40, 378), "PROGRAMMABLE KEYS")
        cv.text((208, 378), "Point at a function to find its key; click it to choose a new one.", font(11),
                S.TEXT_FAINT, anchor="lm")
        for k in range(6):
            lx, ly, lw, lh = func_label_rect(k)
            cv.rounded((lx - TAG_W, ly, TAG_W + 8, lh), 4, fill=(48, 14, 22))
            cv.text_in((lx - TAG_W, ly, TAG_W, lh), "G%d" % (k + 1), font(11, bold=True), S.ACCENT_BRIGHT)
        note(cv, (40, 495), ["Click a key of the picture to give it another key; remapped keys glow red. "
                             "P1 to P3 switch profiles."], colour=S.TEXT_FAINT)

    skin.painters.append(paint)
    return skin


# --- skin_macro ------------------------------------------------------------

MACRO_NAME_RECT = (40, 136, 268, 30)


def build_macro(main):
    skin = Skin("skin_macro", "macro", MAIN_SIZE)
    B, T = "BUTTONPOS", "TEXTPOS"
    skin.add(Item(B, 1, "Record", (40, 278, 268, 36), "Start recording", "record",
                  text=Text(13, rgb(0xC8C8C8), align=4, offset=28)))
    skin.add(Item(B, 2, "RecordDelays", (40, 320, 150, 24), "Record delays", "check", checked=True,
                  text=Text(13, rgb(0xC8C8C8), align=4, offset=18)))
    # Its caption is the fixed delay in use, set by the page.
    skin.add(Item(B, 14, "FixedDelay", (194, 320, 114, 24), "", text=Text(rect=True)))
    skin.add(Item(B, 16, "RecordMouse", (40, 348, 268, 24), "Record mouse buttons", "check",
                  text=Text(13, rgb(0xC8C8C8), align=4, offset=18)))
    for i, name in enumerate(("Left", "Middle", "Right")):
        skin.add(Item(B, 3 + i, "Mouse" + name, (40 + i * 90, 400, 86, 26), name, "radio", checked=(i == 0),
                      text=Text(13, rgb(0xC8C8C8), align=4, offset=18)))
    skin.add(Item(B, 6, "InsertClick", (40, 432, 268, 30), "Insert click after selection", text=Text(rect=True)))
    skin.add(Item(B, 10, "InsertKey", (40, 468, 268, 30), "Insert key after selection", text=Text(rect=True)))
    skin.add(Item(B, 11, "SetAllDelays", (358, 434, 128, 28), "Set all delays...", text=Text(rect=True)))
    skin.add(Item(B, 12, "RemoveAllDelays", (492, 434, 150, 28), "Remove all delays", text=Text(rect=True)))
    skin.add(Item(B, 13, "Undo", (648, 434, 80, 28), "Undo", text=Text(rect=True)))
    skin.add(Item(B, 15, "ScaleDelays", (734, 434, 124, 28), "Scale delays...", text=Text(rect=True)))
    skin.add(Item(B, 7, "NewMacro", (40, 174, 130, 30), "New macro", text=Text(rect=True)))
    skin.add(Item(B, 8, "DeleteMacro", (178, 174, 130, 30), "Delete", text=Text(rect=True)))
    skin.add(Item(B, 17, "RenameMacro", (40, 210, 130, 30), "Rename...", text=Text(rect=True)))
    skin.add(Item(B, 18, "DuplicateMacro", (178, 210, 130, 30), "Duplicate", text=Text(rect=True)))
    # Its caption is the name of the macro being edited, so it starts empty.
    skin.add(Item(B, 9, "MacroName", MACRO_NAME_RECT, "", "dropdown", text=Text(14)))
    # One macro to a file and back, on the heading row of the macro card.
    skin.add(Item(B, 19, "ExportMacro", (190, 110, 56, 22), "Export...", "ghost", text=LINK))
    skin.add(Item(B, 20, "ImportMacro", (252, 110, 56, 22), "Import...", "ghost", text=LINK))
    for i, (caption, rect) in enumerate((("Macro", (40, 110, 140, 22)), ("Recording", (40, 252, 268, 22)),
                                         ("Mouse click", (40, 376, 268, 22)),
                                         ("Recorded events", (356, 110, 160, 22)),
                                         ("Right-click a line to edit it; Delete removes it.", (356, 470, 500, 22)))):
        skin.add(Item(T, 1 + i, "Label%d" % (i + 1), rect, caption, "label", text=LABEL, heading=(i < 4)))
    # The page puts the figures after these captions.
    skin.add(Item(T, 6, "Length", (520, 110, 190, 22), "Length", "label", text=LABEL))
    skin.add(Item(T, 7, "KeyEvents", (716, 110, 142, 22), "Key events", "label", text=LABEL))
    skin.add(Item("MACRODISPLAY", 2, "Events", (358, 138, 500, 204), "", "listbox", text=None))
    # The same macro against time, drawn by the page.
    skin.add(Item("MACRODISPLAY", 3, "Timeline", (358, 348, 500, 80), "", "listbox", text=None))
    skin.text("BUTTONSTRING", 1, "Stop recording")

    def paint(cv):
        paint_chrome(cv)
        card(cv, (24, CONTENT_TOP + 6, 300, CARD_H))
        card(cv, (340, CONTENT_TOP + 6, 536, CARD_H))

    skin.painters.append(paint)
    skin.decor.append(main)
    return skin


# --- skin_advance ----------------------------------------------------------

def build_group_page(main):
    skin = Skin("skin_advance", "advance", MAIN_SIZE)
    B, T = "BUTTONPOS", "TEXTPOS"
    skin.add(Item(B, 1, "OnScreenDisplay", (56, 352, 340, 28), "Show changes on screen", "check", checked=True,
                  text=Text(14, rgb(0xFFFFFF), align=4, offset=20)))
    for g in range(3):
        _, top, _, _ = GROUP_ROWS[g]
        skin.add(Item(B, 2 + g, "WinKey%d" % (g + 1), (580, top + 1, 150, 21), "Lock Windows key", "switch",
                      text=Text(13, rgb(0xFFFFFF), align=4, offset=30)))
    for i, (caption, rect) in enumerate((("Profile", (58, 180, 200, 22)),
                                         ("Linked program (double-click to choose)", (270, 180, 300, 22)),
                                         ("Windows key", (576, 180, 160, 22)))):
        skin.add(Item(T, 1 + i, "Label%d" % (i + 1), rect, caption, "label", text=LABEL))

    def paint(cv):
        paint_chrome(cv)
        card(cv, (24, CONTENT_TOP + 6, 852, CARD_H))
        heading(cv, (44, 126), "PROFILES")
        note(cv, (44, 150), ["Each profile keeps its own keys, programmable keys and lighting. Click a row to make it "
                             "the active profile."], colour=S.TEXT_DIM)
        cv.rounded((54, 203, 686, 81), 4, fill=(0, 0, 0), outline=S.PANEL_EDGE)
        for x, y, w, h in GROUP_ROWS:
            cv.rect((x, y, w, h), (0, 0, 0))
        heading(cv, (44, 326), "ON-SCREEN DISPLAY")
        note(cv, (78, 392), ["Profile, lighting and volume changes show briefly over your game or desktop."],
             colour=S.TEXT_FAINT)
        heading(cv, (44, 432), "TIP")
        note(cv, (78, 456), ["Lock the Windows key in the profiles you play with, so that a stray press does not",
                             "throw you out of a full-screen game."], colour=S.TEXT_FAINT)

    skin.painters.append(paint)
    skin.decor.append(main)
    return skin


# --- skin_color ------------------------------------------------------------

PICKER_RECT = (44, 134, 252, 132)
PREVIEW_RECT = (336, 134, 228, 150)
INTENSITY_NAMES = ("Low", "Medium", "High", "Maximum")
PULSATION_NAMES = ("Steady", "Slow", "Medium", "Fast")


def build_color(main):
    skin = Skin("skin_color", "color", MAIN_SIZE)
    B, T = "BUTTONPOS", "TEXTPOS"

    def stage_rect(top, value):
        return (608, top + (value - 1) * 35, 252, 30)

    # Items 1..4 are intensities 4..1.
    for key in range(1, 5):
        value = 5 - key
        skin.add(Item(B, key, "Intensity%d" % value, stage_rect(160, value), "", "stage", text=None,
                      what="intensity", level=value, title=INTENSITY_NAMES[value - 1]))
    for key in range(5, 9):
        value = key - 4
        skin.add(Item(B, key, "Pulsation%d" % value, stage_rect(352, value), "", "stage", text=None,
                      what="pulsation", level=value, title=PULSATION_NAMES[value - 1]))
    for i, name in enumerate(("Red", "Green", "Blue")):
        skin.add(field(B, 10 + i, name + "Value", (336 + i * 78, 344, 72, 24), line=EDIT_LINE, indent=2))
    skin.add(Item(B, 13, "Preview", PREVIEW_RECT, "", "area", text=None))
    skin.add(Item(B, 14, "Picker", PICKER_RECT, "", "area", text=None))
    labels = [
        ("Red", (338, 324, 68, 18), 1), ("Green", (416, 324, 68, 18), 1), ("Blue", (494, 324, 68, 18), 1),
        ("Colour picker", (40, 110, 256, 20), 4), ("Colour presets", (40, 300, 256, 20), 4),
        ("Preview", (334, 110, 230, 20), 4), ("Custom colour", (334, 300, 230, 20), 4),
        ("Intensity", (604, 110, 96, 20), 4), ("Pulsation", (604, 304, 96, 20), 4),
        ("Click the field to take its colour.", (40, 270, 256, 20), 4),
        ("Values from 0 to 255", (334, 374, 230, 20), 4),
        ("How bright the keys shine", (604, 132, 256, 20), 4),
        ("How the light pulses", (604, 326, 256, 20), 4),
        ("Intensity and pulsation", (340, 420, 224, 20), 4),
        ("belong to the current stage;", (340, 440, 224, 20), 4),
        ("the colour to all stages.", (340, 460, 224, 20), 4),
    ]
    for i, (caption, rect, align) in enumerate(labels):
        skin.add(Item(T, 1 + i, "Label%d" % (i + 1), rect, caption, "label",
                      text=Text(14, rgb(0xFFFFFF), align=align, offset=0), heading=(4 <= i + 1 <= 9)))
    # Beside the two headings the program names the stage they edit.
    for i, top in enumerate((110, 304)):
        skin.add(Item(T, 17 + i, "Stage%d" % (i + 1), (700, top, 160, 20), "", "label",
                      text=Text(14, rgb(0xA1A1A1), align=4, offset=0)))
    # The swatches are not in the file; the program places them on the grid.
    for j, colour in enumerate(SWATCHES):
        item = Item("swatch", j, "Swatch%d" % j, swatch_rect(j), "", "swatch", text=None, colour=colour)
        item.in_ini = False
        skin.add(item)

    def paint(cv):
        paint_chrome(cv)
        card(cv, (24, CONTENT_TOP + 6, 282, CARD_H))
        card(cv, (318, CONTENT_TOP + 6, 262, CARD_H))
        card(cv, (592, CONTENT_TOP + 6, 284, CARD_H))
        x, y, w, h = PICKER_RECT
        cv.rounded((x - 2, y - 2, w + 4, h + 4), 3, fill=(0, 0, 0), outline=S.PANEL_EDGE)
        cv.paste_exact(picker_field(w, h), (x, y))
        x, y, w, h = PREVIEW_RECT
        cv.rounded((x - 3, y - 3, w + 6, h + 6), 4, fill=(0, 0, 0), outline=(64, 67, 75))
        cv.rect(PREVIEW_RECT, (255, 255, 255))
        gx, gy = swatch_rect(0)[:2]
        cv.rounded((gx - 6, gy - 6, 8 * 26 + 8, 6 * 22 + 10), 4, fill=(10, 10, 12))
        cv.rounded((330, 412, 238, 76), 5, fill=(28, 29, 34))
        cv.rect((330, 412, 3, 76), S.ACCENT)

    skin.painters.append(paint)
    skin.decor.append(main)
    return skin


def picker_field(w, h):
    """Hue across; tints above the middle, shades below it."""
    from PIL import Image
    img = Image.new("RGB", (w, h))
    pixels = []
    half = (h - 1) / 2
    for y in range(h):
        for x in range(w):
            hue = x / (w - 1)
            if y <= half:
                colour = S.hsv(hue, y / half if half else 1, 1.0)
            else:
                colour = S.hsv(hue, 1.0, 1.0 - (y - half) / half)
            pixels.append(colour)
    img.putdata(pixels)
    return img


# --- menus -----------------------------------------------------------------

# The key-function menu: its top-level items by text number, in the order the
# main window adds them; the first three open cascades. Its pictures are as
# wide as a function label (it opens under one), a row every MENU_ROW pixels.
MENU_ITEMS = [15, 14, 16, 17, 18, 0]
MENU_WITH_CASCADE = {15, 14, 16}
MENU_ROW = 26
# Cascades: a 13-pixel row every 15 pixels; the largest has six items.
CASCADE_W = 200
CASCADE_ROWS = 6
# The profile menu of the profile dialog: three rows under its button.
PROFILE_ROW = 28


# --- dialogs ---------------------------------------------------------------

def dialog_frame(title):
    """Header of a dialog; without a title it carries the wordmark (for
    dialogs whose purpose depends on the caller)."""
    def paint(cv):
        w = cv.width
        cv.gradient((0, 0, w, 44), S.BG_TOP, S.BG)
        cv.polygon([(18, 29), (22, 15), (26, 15), (22, 29)], S.ACCENT)
        if title:
            cv.text((34, 22), title, font(12, bold=True), (240, 241, 244), anchor="lm")
        else:
            cv.text((34, 22), "STRIXON", font(11, bold=True), (240, 241, 244), anchor="lm", spacing=1.2)
        cv.rect((0, 44, w, 1), S.DIVIDER)
    return paint


def dialog_buttons(skin, section, top):
    """OK and Cancel at the bottom right of a dialog, in the same place in
    every dialog."""
    w = skin.size[0]
    skin.add(Item(section, 1, "OK", (w - 220, top, 100, 32), "OK", "primary", text=Text(13, rgb(0xC8C8C8))))
    skin.add(Item(section, 2, "Cancel", (w - 114, top, 96, 32), "Cancel", text=PLAIN))


def build_singlekey():
    skin = Skin("skin_singlekey", "singlekey", (360, 200), disabled_key="Disable")
    B = "BUTTONPOS"
    dialog_buttons(skin, B, 148)
    skin.add(field(B, 3, "Value", (20, 78, 290, 30)))
    # The prompt depends on the caller (a key, a delay), so it comes from
    # the caller's skin text and the image stays neutral.
    skin.add(Item(B, 4, "Prompt", (18, 50, 324, 22), "", "label", text=Text(13, rgb(0xFFFFFF))))
    skin.add(Item(B, 5, "Clear", (314, 78, 30, 30), "", "icon", text=None, glyph="clear"))
    # The note under the field: the capture hint, or the delay steps and the
    # value that will be stored; the dialog sets its text.
    skin.add(Item(B, 6, "Note", (18, 114, 324, 22), "", "label", text=HINT))
    skin.text("BUTTONSTRING", 1, "Press the key that this key should send")
    skin.text("BUTTONSTRING", 2, "press the key; click OK to keep it")
    skin.painters.append(dialog_frame(None))
    return skin


def build_create_macro():
    skin = Skin("skin_create_macro", "create_macro", (380, 186))
    B = "BUTTONINFO"
    dialog_buttons(skin, B, 136)
    skin.add(field(B, 3, "Name", (20, 88, 340, 30)))
    # The hint says what the name is for (a new macro, a rename), so the
    # header carries no title of its own.
    skin.add(Item(B, 4, "Hint", (18, 56, 344, 22), "Name the new macro (up to 20 characters)", "label",
                  text=HINT))
    skin.text("BUTTONSTRING", 1, "Delay in milliseconds (0 to 6350)")
    # "%d" is the value that will be stored.
    skin.text("BUTTONSTRING", 2, "Kept in 50 ms steps up to 6350 ms: stores %d ms")
    skin.text("BUTTONSTRING", 3, "Delay for every delay line (ms)")
    skin.text("BUTTONSTRING", 4, "Fixed delay while recording (ms, 0 for none)")
    skin.text("BUTTONSTRING", 5, "Scale every delay (percent)")
    skin.painters.append(dialog_frame(None))
    return skin


SELECT_DROPDOWN_RECT = (22, 82, 356, 30)


def build_select_macro():
    skin = Skin("skin_select_macro", "select_macro", (400, 256))
    B = "BUTTONINFO"
    dialog_buttons(skin, B, 208)
    skin.add(Item(B, 3, "Macro", SELECT_DROPDOWN_RECT, "", "dropdown", text=PLAIN))
    skin.add(Item(B, 4, "Hint", (18, 56, 364, 22), "Choose a saved macro", "label",
                  text=HINT))
    # The two repeat modes are one segmented choice; the dialog centres
    # their captions.
    skin.add(Item(B, 5, "Count", (22, 124, 176, 30), "Play a number of times", "mode", checked=True, text=PLAIN))
    skin.add(Item(B, 6, "Hold", (202, 124, 176, 30), "Repeat while held", "mode", text=PLAIN))
    skin.add(field(B, 7, "Times", (152, 162, 64, 26)))

    def paint(cv):
        dialog_frame("Assign a macro")(cv)
        cv.text((24, 175), "Number of times", font(11), S.TEXT_DIM, anchor="lm")
        cv.rect((0, 196, cv.width, 1), S.DIVIDER)

    skin.painters.append(paint)
    return skin


PROFILE_BUTTON_RECT = (22, 150, 226, 30)


def build_instant():
    skin = Skin("skin_instant", "instant", (360, 250), disabled_key="Disable")
    B = "BUTTONPOS"
    dialog_buttons(skin, B, 202)
    skin.add(Item(B, 3, "Profile", PROFILE_BUTTON_RECT, "", "dropdown", text=PLAIN))
    skin.add(Item(B, 4, "KeyHint", (18, 54, 324, 20), "Profile key being set", "label",
                  text=HINT))
    skin.add(Item(B, 5, "ProfileHint", (18, 124, 324, 20), "Profile it switches to", "label",
                  text=HINT))
    # Items 8, 7, 6 show modes 1, 2, 3: the keys P1, P2 and P3.
    for mode, key in ((1, 8), (2, 7), (3, 6)):
        skin.add(Item(B, key, "Mode%d" % mode, (63 + (mode - 1) * 80, 80, 74, 30), "P%d" % mode, "mode",
                      checked=(mode == 1), text=Text(13, rgb(0xC8C8C8))))
    skin.add(Item(B, 9, "Clear", (256, 150, 86, 30), "Clear", text=PLAIN))
    skin.text("BUTTONSTRING", 1, "Profile")

    def paint(cv):
        dialog_frame("Profile key")(cv)
        cv.rect((0, 192, cv.width, 1), S.DIVIDER)

    skin.painters.append(paint)
    return skin


def build_warn():
    skin = Skin("skin_warn", "warn", (440, 164), disabled_key="Disable")
    B = "BUTTONPOS"
    ok_rect = (322, 116, 100, 32)
    # Every caller uses the one-button layout (item 3). The two-button layout
    # puts OK on the same place and Cancel beside it as a text button, so its
    # sheets show nothing there until the pointer comes.
    skin.add(Item(B, 1, "OK", ok_rect, "OK", "primary", text=Text(13, rgb(0xC8C8C8))))
    skin.add(Item(B, 2, "Cancel", (216, 116, 100, 32), "Cancel", "ghost", text=PLAIN))
    skin.add(Item(B, 3, "OK", ok_rect, "OK", "primary", text=Text(13, rgb(0xC8C8C8))))
    skin.add(Item(B, 4, "Title", (44, 10, 380, 26), "Warning", "label", text=Text(15, rgb(0xFFFFFF), align=4)))
    skin.add(Item(B, 5, "Message", (22, 62, 400, 30), "", "label", text=Text(14, rgb(0xFFFFFF), align=4)))
    # The third answer of a question that keeps the work, left of Cancel.
    skin.add(Item(B, 6, "Discard", (84, 116, 126, 32), "Discard", "ghost", text=PLAIN))
    for key, value in WARNINGS.items():
        skin.text("WARNSTRING", key, value)

    def paint(cv):
        w = cv.width
        cv.gradient((0, 0, w, 44), S.BG_TOP, S.BG)
        cv.polygon([(22, 14), (32, 31), (12, 31)], S.ACCENT)
        cv.text((22, 25.5), "!", font(10, bold=True), (255, 255, 255), anchor="mm")
        cv.rect((0, 44, w, 1), S.DIVIDER)
        cv.rect((0, 0, 3, cv.height), S.ACCENT)

    skin.painters.append(paint)
    return skin


# The popups of the macro name list and the delay commands: a list box fills
# them, so their sheets are a plain dark panel.
POPUP_SIZE = (max(MACRO_NAME_RECT[2], SELECT_DROPDOWN_RECT[2]), 6 * 20 + 2)


# A key's right-click menu, as the key page fills it.
KEY_MENU_ITEMS = ("Change\u2026", "Reset to default", "Reset every key of this profile")
KEY_MENU_W = 230
# The right-click menu of a program column on the Profiles page.
PROGRAM_MENU_ITEMS = ("Choose\u2026", "Remove link")
PROGRAM_MENU_W = 180


def build_popup():
    skin = Skin("menu", "popup", POPUP_SIZE, radius=0)
    skin.painters.append(lambda cv: cv.rect((0, 0, cv.width, cv.height), (0, 0, 0)))
    return skin


def build_all():
    main = build_main()
    return [main, build_macro(main), build_group_page(main), build_color(main), build_create_macro(),
            build_singlekey(), build_instant(), build_select_macro(), build_warn(), build_popup()]
