"""How each kind of control looks in each of the four states.

A control is drawn strictly inside its item rectangle: the program cuts its
four images from the four sheets at that rectangle, so anything outside it
would never be seen on the control. Captions are not drawn here; the program
draws them in its own font over these images. Labels are transparent in every
state, so hovering over them changes nothing.
"""

import math

import style as S
from style import font


def _button(cv, rect, state, look, radius=5):
    colours = look[state]
    cv.gradient(rect, colours["top"], colours["bottom"], radius=radius)
    cv.rounded(rect, radius, outline=colours["edge"], width=1)


def button(cv, item, state):
    _button(cv, item.rect, state, S.BTN)


def primary(cv, item, state):
    _button(cv, item.rect, state, S.PRIMARY)


def ghost(cv, item, state):
    """A text button: only its lit and pressed states show a shape."""
    if state in ("over", "down"):
        _button(cv, item.rect, state, S.BTN)


def label(cv, item, state):
    pass


def tab(cv, item, state):
    x, y, w, h = item.rect
    if state == "over":
        cv.gradient((x, y, w, h), (34, 35, 41), S.BG, radius=0)
    elif state == "down":
        cv.gradient((x, y, w, h), (44, 24, 29), S.BG, radius=0)
        cv.rect((x + 10, y + h - 3, w - 20, 3), S.ACCENT)
    if state != "down":
        cv.rect((x, y + h - 1, w, 1), S.DIVIDER)


def icon(cv, item, state):
    """Window and field icon buttons; the glyph is part of the image."""
    x, y, w, h = item.rect
    glyph = item.extra["glyph"]
    if state == "over":
        fill = S.ACCENT if glyph == "close" else (52, 54, 61)
        cv.rounded(item.rect, 5, fill=fill)
    elif state == "down":
        cv.rounded(item.rect, 5, fill=S.ACCENT_DEEP if glyph == "close" else (24, 25, 29))
    colour = {"disabled": S.INK_DISABLED, "normal": S.TEXT_DIM}.get(state, (255, 255, 255))
    cx, cy = x + w / 2, y + h / 2
    if glyph == "close" or glyph == "clear":
        d = 4.5 if glyph == "close" else 4
        cv.line([(cx - d, cy - d), (cx + d, cy + d)], colour, 1.6)
        cv.line([(cx - d, cy + d), (cx + d, cy - d)], colour, 1.6)
    elif glyph == "min":
        cv.line([(cx - 5, cy + 3), (cx + 5, cy + 3)], colour, 1.6)
    elif glyph == "help":
        cv.ellipse((int(cx - 8), int(cy - 8), 16, 16), outline=colour, width=1.4)
        cv.text((cx, cy + 0.5), "?", font(10, bold=True), colour, anchor="mm")
    elif glyph in ("undo", "redo"):
        _history_arrow(cv, cx, cy, colour, -1 if glyph == "undo" else 1)


def _history_arrow(cv, cx, cy, colour, way):
    """A hooked arrow: undo points back (way -1), redo forward (way 1)."""
    def x(dx):
        return cx + way * dx
    # The shaft runs to the arrowhead; behind it a hook curves down and
    # comes back under it.
    r = 4.2
    hook = [(x(-1 - r * math.sin(math.pi * t / 24)), cy + 1 - r * math.cos(math.pi * t / 24)) for t in range(25)]
    cv.line(hook + [(x(2), cy + 1 + r)], colour, 1.7)
    cv.line([(x(-1), cy + 1 - r), (x(5.5), cy + 1 - r)], colour, 1.7)
    tip = (x(6.5), cy + 1 - r)
    cv.line([(x(3), cy + 1 - r - 3.6), tip, (x(3), cy + 1 - r + 3.6)], colour, 1.7)


def group(cv, item, state):
    """Group (profile) selector with an indicator light at its left."""
    x, y, w, h = item.rect
    _button(cv, item.rect, state, S.BTN, radius=4)
    cy = y + h // 2
    light = {"down": S.ACCENT_BRIGHT, "over": (120, 40, 48), "disabled": (48, 50, 55)}.get(state, (70, 72, 80))
    if state == "down":
        cv.ellipse((x + 4, cy - 5, 10, 10), fill=(90, 14, 24))
    cv.ellipse((x + 6, cy - 3, 6, 6), fill=light)


def _glyph_box(cv, item, state, shape):
    x, y, w, h = item.rect
    if state == "over":
        cv.rounded(item.rect, 4, fill=(34, 35, 41))
    size = 14
    gx, gy = x + 2, y + (h - size) // 2
    edge = {"over": S.ACCENT_BRIGHT, "disabled": S.INK_DISABLED}.get(state, (96, 99, 108))
    on = state == "down"
    if shape == "check":
        cv.rounded((gx, gy, size, size), 3, fill=S.ACCENT if on else (14, 15, 17), outline=S.ACCENT if on else edge)
        if on:
            cv.line([(gx + 3.2, gy + 7.4), (gx + 6, gy + 10.2), (gx + 11, gy + 4.2)], (255, 255, 255), 1.8)
    else:
        cv.ellipse((gx, gy, size, size), fill=(14, 15, 17), outline=S.ACCENT if on else edge, width=1.2)
        if on:
            cv.ellipse((gx + 4, gy + 4, size - 8, size - 8), fill=S.ACCENT_BRIGHT)


def check(cv, item, state):
    _glyph_box(cv, item, state, "check")


def radio(cv, item, state):
    _glyph_box(cv, item, state, "radio")


def switch(cv, item, state):
    """A two-state slide switch at the left; latched means on."""
    x, y, w, h = item.rect
    if state == "over":
        cv.rounded(item.rect, 4, fill=(40, 42, 48))
    else:
        cv.rounded(item.rect, 4, fill=(16, 17, 20))
    sw, sh = 22, 12
    sx, sy = x + 4, y + (h - sh) // 2
    on = state == "down"
    track = S.ACCENT if on else ((40, 41, 46) if state == "disabled" else (64, 66, 74))
    cv.rounded((sx, sy, sw, sh), 6, fill=track)
    knob = (255, 255, 255) if state != "disabled" else (110, 112, 118)
    kx = sx + sw - sh + 1 if on else sx + 1
    cv.ellipse((kx, sy + 1, sh - 2, sh - 2), fill=knob)


def record(cv, item, state):
    x, y, w, h = item.rect
    _button(cv, item.rect, state, S.BTN)
    cy = y + h // 2
    dot = {"disabled": (66, 34, 40), "down": S.ACCENT_BRIGHT}.get(state, S.ACCENT)
    if state == "over":
        cv.ellipse((x + 8, cy - 8, 16, 16), fill=(90, 16, 28))
    cv.ellipse((x + 10, cy - 6, 12, 12), fill=dot)


def dropdown(cv, item, state):
    """A field that opens a list: dark well with a chevron at the right."""
    x, y, w, h = item.rect
    fill = {"over": (30, 31, 36), "down": (12, 13, 15)}.get(state, (14, 15, 17))
    edge = {"over": S.ACCENT, "down": S.ACCENT, "disabled": (30, 32, 36)}.get(state, (64, 67, 75))
    cv.rounded(item.rect, 4, fill=fill, outline=edge)
    cx, cy = x + w - 16, y + h / 2
    colour = S.INK_DISABLED if state == "disabled" else S.TEXT_DIM
    cv.line([(cx - 4, cy - 2), (cx, cy + 2), (cx + 4, cy - 2)], colour, 1.5)


def funclabel(cv, item, state):
    """Function of a programmable key; joins the tag drawn left of it."""
    x, y, w, h = item.rect
    fill = {"over": (44, 46, 53), "down": (60, 16, 26)}.get(state, (26, 27, 31))
    cv.rounded(item.rect, 4, fill=fill)
    cv.rect((x, y, 4, h), fill)
    if state == "over":
        cv.rect((x, y + h - 2, w - 3, 2), S.ACCENT)
    chevron = S.TEXT_DIM if state == "normal" else (255, 255, 255)
    cx, cy = x + w - 13, y + h / 2
    cv.line([(cx - 3.5, cy - 2), (cx, cy + 1.5), (cx + 3.5, cy - 2)], chevron, 1.4)


def keycap(cv, item, state, legend_colour=None, fnt=None):
    x, y, w, h = item.rect
    c = S.CAP[state]
    cv.rounded((x, y, w, h), 4, fill=c["edge"])
    cv.gradient((x + 1, y + 1, w - 2, h - 3), c["top"], c["bottom"], radius=3)
    if state == "down":
        cv.rect((x + 4, y + h - 5, w - 8, 2), S.ACCENT_BRIGHT)
    if state == "over":
        cv.rounded((x, y, w, h), 4, outline=c["edge"], width=1)
    colour = legend_colour if legend_colour and state == "normal" else c["legend"]
    legend = item.extra.get("legend", "")
    lines = legend.split("\n")
    fnt = fnt or _legend_font(cv, lines, w - 6)
    if len(lines) == 1:
        cv.text_in((x, y - 1, w, h - 2), lines[0], fnt, colour)
    else:
        cv.text((x + w / 2, y + h / 2 - 7), lines[0], fnt, colour, anchor="mm")
        cv.text((x + w / 2, y + h / 2 + 5), lines[1], fnt, colour, anchor="mm")


def _legend_font(cv, lines, room):
    longest = max(lines, key=len)
    if len(longest) <= 2:
        return font(11)
    for size, condensed in ((9, False), (9, True), (8, True), (7, True)):
        f = font(size, condensed=condensed)
        if cv.text_size(longest, f)[0] <= room:
            return f
    return font(7, condensed=True)


def gkey(cv, item, state):
    keycap(cv, item, state, legend_colour=S.ACCENT_BRIGHT, fnt=font(10, bold=True))


def pkey(cv, item, state):
    keycap(cv, item, state, legend_colour=S.ACCENT_BRIGHT, fnt=font(9, bold=True))


def enterkey(cv, item, state):
    keycap(cv, item, state)


def swatch(cv, item, state):
    x, y, w, h = item.rect
    colour = item.extra["colour"]
    edge = {"over": (255, 255, 255), "down": S.ACCENT_BRIGHT}.get(state, (10, 10, 12))
    cv.rect((x, y, w, h), edge)
    inner = 2 if state in ("over", "down") else 1
    cv.rect((x + inner, y + inner, w - 2 * inner, h - 2 * inner), colour)
    if state == "down":
        cv.rect((x + 2, y + 2, w - 4, 1), (255, 255, 255))


def stage(cv, item, state):
    """Intensity or pulsation choice: icon and name are part of the image."""
    x, y, w, h = item.rect
    _button(cv, item.rect, state, S.BTN, radius=4)
    on = state == "down"
    ink = (255, 255, 255) if state in ("over", "down") else ((96, 98, 104) if state == "disabled" else S.TEXT)
    level = item.extra["level"]
    ix, iy = x + 12, y + h // 2
    if item.extra["what"] == "intensity":
        for i in range(4):
            bh = 4 + 3 * i
            lit = i < level
            colour = (S.ACCENT_BRIGHT if on else S.ACCENT) if lit else (70, 72, 80)
            if state == "disabled":
                colour = (60, 40, 44) if lit else (46, 47, 52)
            cv.rect((ix + 6 * i, iy + 7 - bh, 4, bh), colour)
    else:
        colour = S.ACCENT_BRIGHT if on else (S.ACCENT if state != "disabled" else (70, 40, 44))
        waves = {1: 0, 2: 1, 3: 2, 4: 4}[level]
        if waves == 0:
            cv.line([(ix, iy), (ix + 22, iy)], colour, 2)
        else:
            points = []
            for i in range(45):
                t = i / 44
                points.append((ix + 22 * t, iy - 5 * math.sin(t * math.pi * waves)))
            cv.line(points, colour, 1.8)
    cv.text_in((x + 44, y, w - 50, h), item.extra["title"], font(12), ink, align="left")
    if on:
        cv.ellipse((x + w - 18, y + h // 2 - 4, 8, 8), fill=S.ACCENT_BRIGHT)


def mode(cv, item, state):
    """One segment of the fixed-mode display of the profile dialog."""
    x, y, w, h = item.rect
    if state == "down":
        # Dark red rather than the accent itself: the pressed caption is red.
        cv.gradient(item.rect, (104, 16, 30), (74, 10, 22), radius=4)
        cv.rounded(item.rect, 4, outline=S.ACCENT_BRIGHT, width=1)
    else:
        _button(cv, item.rect, "disabled" if state == "disabled" else "normal", S.BTN, radius=4)


def field(cv, item, state):
    """An edit box lies here: the sheets draw only its frame, which the table
    gives (the edit itself is the text line inside it)."""
    x, y, w, h = item.extra.get("frame") or (item.rect[0] - 2, item.rect[1] - 2, item.rect[2] + 4, item.rect[3] + 4)
    cv.rounded((x, y, w, h), 4, fill=(0, 0, 0), outline=(64, 67, 75))


def listbox(cv, item, state):
    x, y, w, h = item.rect
    cv.rounded((x - 2, y - 2, w + 4, h + 4), 4, fill=(0, 0, 0), outline=(52, 54, 61))


def area(cv, item, state):
    pass


# Every look by the name that the tables use.
KINDS = {fn.__name__: fn for fn in (button, primary, ghost, label, tab, icon, group, check, radio, switch, record,
                                    dropdown, funclabel, keycap, gkey, pkey, enterkey, swatch, stage, mode, field,
                                    listbox, area)}
