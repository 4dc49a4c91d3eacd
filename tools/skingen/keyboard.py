"""The keyboard picture of the key page: which key sits at which position.

Position i (0..159) is entry i of a group's key table and skin item
KEYPOS i + 20. The keyboard numbers its keys like its key codes, so a key's
position is its key code less 16 (Esc, code 21, is position 5; Enter, code 86,
is position 70). Three exceptions come from the device: positions 74, 91 and
93 are the profile keys P3, P2 and P1, so the keypad keys whose codes would
land there (Num 8, Num 6 and Num del) use spare positions 13, 15 and 110.
Positions that no key uses get no item. The six programmable keys G1..G6 are
not part of the key table; they are pictures (BUTTONPOS 30..35).

Each row of KEYS: position, legend ("\\n" splits two lines), left and top
in key units, width in key units (height is always one unit except where
given), and the kind of cap.
"""

UNIT = 34          # pixels per key unit
GAP = 3            # pixels between two caps
ORIGIN = (43, 114)  # top-left of the first cap

ENTER_POSITION = 70
PROFILE_KEYS = {93: "P1", 91: "P2", 74: "P3"}   # position -> legend (mode 1, 2, 3)

M = 1.5     # left edge of the main block, right of the G column
NAV = 16.75
PAD = 20.0
R = (1.5, 2.5, 3.5, 4.5, 5.5)   # tops of the five main rows

KEYS = [
    # Function row
    (5, "Esc", M, 0, 1),
    (8, "F1", M + 2, 0, 1), (16, "F2", M + 3, 0, 1), (19, "F3", M + 4, 0, 1), (21, "F4", M + 5, 0, 1),
    (69, "F5", M + 6.5, 0, 1), (45, "F6", M + 7.5, 0, 1), (51, "F7", M + 8.5, 0, 1), (48, "F8", M + 9.5, 0, 1),
    (64, "F9", M + 11, 0, 1), (65, "F10", M + 12, 0, 1), (81, "F11", M + 13, 0, 1), (73, "F12", M + 14, 0, 1),
    (106, "PrtSc", NAV, 0, 1), (105, "Scroll\nLock", NAV + 1, 0, 1), (102, "Pause", NAV + 2, 0, 1),
    (93, "P1", PAD, 0, 1), (91, "P2", PAD + 1, 0, 1), (74, "P3", PAD + 2, 0, 1), (127, "Mute", PAD + 3, 0, 1),
    # Number row
    (0, "~", M, R[0], 1), (1, "1", M + 1, R[0], 1), (9, "2", M + 2, R[0], 1), (17, "3", M + 3, R[0], 1),
    (25, "4", M + 4, R[0], 1), (24, "5", M + 5, R[0], 1), (32, "6", M + 6, R[0], 1), (33, "7", M + 7, R[0], 1),
    (41, "8", M + 8, R[0], 1), (49, "9", M + 9, R[0], 1), (57, "0", M + 10, R[0], 1), (56, "-", M + 11, R[0], 1),
    (40, "=", M + 12, R[0], 1), (67, "Backspace", M + 13, R[0], 2),
    (72, "Insert", NAV, R[0], 1), (96, "Home", NAV + 1, R[0], 1), (88, "PgUp", NAV + 2, R[0], 1),
    (86, "Num\nLock", PAD, R[0], 1), (78, "/", PAD + 1, R[0], 1), (94, "*", PAD + 2, R[0], 1),
    (95, "-", PAD + 3, R[0], 1),
    # Top letter row
    (3, "Tab", M, R[1], 1.5), (2, "Q", M + 1.5, R[1], 1), (10, "W", M + 2.5, R[1], 1), (18, "E", M + 3.5, R[1], 1),
    (26, "R", M + 4.5, R[1], 1), (27, "T", M + 5.5, R[1], 1), (35, "Y", M + 6.5, R[1], 1),
    (34, "U", M + 7.5, R[1], 1), (42, "I", M + 8.5, R[1], 1), (50, "O", M + 9.5, R[1], 1),
    (58, "P", M + 10.5, R[1], 1), (59, "[", M + 11.5, R[1], 1), (43, "]", M + 12.5, R[1], 1),
    (68, "\\", M + 13.5, R[1], 1.5),
    (80, "Delete", NAV, R[1], 1), (97, "End", NAV + 1, R[1], 1), (89, "PgDn", NAV + 2, R[1], 1),
    (82, "7", PAD, R[1], 1), (13, "8", PAD + 1, R[1], 1), (90, "9", PAD + 2, R[1], 1),
    (98, "+", PAD + 3, R[1], 1, 2),
    # Home row
    (11, "Caps Lock", M, R[2], 1.75), (4, "A", M + 1.75, R[2], 1), (12, "S", M + 2.75, R[2], 1),
    (20, "D", M + 3.75, R[2], 1), (28, "F", M + 4.75, R[2], 1), (29, "G", M + 5.75, R[2], 1),
    (37, "H", M + 6.75, R[2], 1), (36, "J", M + 7.75, R[2], 1), (44, "K", M + 8.75, R[2], 1),
    (52, "L", M + 9.75, R[2], 1), (60, ";", M + 10.75, R[2], 1), (61, "'", M + 11.75, R[2], 1),
    (ENTER_POSITION, "Enter", M + 12.75, R[2], 2.25),
    (83, "4", PAD, R[2], 1), (75, "5", PAD + 1, R[2], 1), (15, "6", PAD + 2, R[2], 1),
    # Bottom letter row
    (115, "Shift", M, R[3], 2.25), (6, "Z", M + 2.25, R[3], 1), (14, "X", M + 3.25, R[3], 1),
    (22, "C", M + 4.25, R[3], 1), (30, "V", M + 5.25, R[3], 1), (31, "B", M + 6.25, R[3], 1),
    (39, "N", M + 7.25, R[3], 1), (38, "M", M + 8.25, R[3], 1), (46, ",", M + 9.25, R[3], 1),
    (54, ".", M + 10.25, R[3], 1), (63, "/", M + 11.25, R[3], 1), (118, "Shift", M + 12.25, R[3], 2.75),
    (101, "\u2191", NAV + 1, R[3], 1),
    (84, "1", PAD, R[3], 1), (76, "2", PAD + 1, R[3], 1), (92, "3", PAD + 2, R[3], 1),
    (100, "Enter", PAD + 3, R[3], 1, 2),
    # Space row
    (120, "Ctrl", M, R[4], 1.5), (140, "Win", M + 1.5, R[4], 1), (109, "Alt", M + 2.5, R[4], 1.5),
    (71, "", M + 4, R[4], 7), (111, "Alt", M + 11, R[4], 1.5), (138, "Menu", M + 12.5, R[4], 1),
    (126, "Ctrl", M + 13.5, R[4], 1.5),
    (103, "\u2190", NAV, R[4], 1), (87, "\u2193", NAV + 1, R[4], 1), (79, "\u2192", NAV + 2, R[4], 1),
    (77, "0", PAD, R[4], 2), (110, ".", PAD + 2, R[4], 1),
]

# Item names for legends that are no plain ASCII word (names are never
# shown; they only make the skin file readable).
ITEM_NAMES = {"": "Space", ",": "Comma", "\u2191": "Up", "\u2193": "Down", "\u2190": "Left", "\u2192": "Right"}

# The programmable keys down the left edge, one beside each row.
G_KEYS = [("G%d" % (k + 1), 0, top) for k, top in enumerate((0,) + R)]


def cap_rect(left, top, width, height=1):
    """Pixel rectangle (x, y, w, h) of a cap given in key units."""
    x0, y0 = ORIGIN
    x = x0 + round(left * UNIT)
    y = y0 + round(top * UNIT)
    right = x0 + round((left + width) * UNIT) - GAP
    bottom = y0 + round((top + height) * UNIT) - GAP
    return (x, y, right - x, bottom - y)


def keys():
    """(position, legend, rect) for every key of the picture."""
    out = []
    for row in KEYS:
        position, legend, left, top, width = row[:5]
        height = row[5] if len(row) > 5 else 1
        out.append((position, legend, cap_rect(left, top, width, height)))
    return out


def extent():
    """Bounding box (x, y, w, h) of all caps, G keys included."""
    rects = [r for _, _, r in keys()] + [cap_rect(left, top, 1) for _, left, top in G_KEYS]
    x0 = min(r[0] for r in rects)
    y0 = min(r[1] for r in rects)
    x1 = max(r[0] + r[2] for r in rects)
    y1 = max(r[1] + r[3] for r in rects)
    return (x0, y0, x1 - x0, y1 - y0)
