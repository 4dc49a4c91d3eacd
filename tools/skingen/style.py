"""Look of the default skin set: palette, fonts and drawing primitives.

Everything is drawn on a canvas that is SCALE times larger than the sheet and
then reduced with a box filter, so edges and text come out anti-aliased while
flat areas keep their exact colours (the swatches and the colour picker rely
on that). Coordinates given to the canvas are always sheet pixels.
"""

import colorsys
import os

from PIL import Image, ImageDraw, ImageFilter, ImageFont

SCALE = 3

FONT_DIR = "/usr/share/fonts/truetype/dejavu"

# One accent for the whole product; every lit edge, latched state and heading
# mark takes it, so the windows read as one family.
ACCENT = (226, 24, 44)
ACCENT_BRIGHT = (255, 64, 80)
ACCENT_DEEP = (128, 10, 24)

BG = (17, 18, 21)            # window body
BG_TOP = (27, 28, 33)        # title bar gradient start
PANEL = (23, 24, 28)         # content cards
PANEL_EDGE = (40, 42, 48)
DIVIDER = (36, 38, 43)
WINDOW_EDGE = (58, 60, 68)

TEXT = (226, 228, 232)
TEXT_DIM = (150, 153, 160)
TEXT_FAINT = (104, 107, 114)
# Marks of a control that cannot be used now: glyphs, chevrons, check boxes.
INK_DISABLED = (46, 48, 54)

# Buttons, by state.
BTN = {
    "normal": dict(top=(50, 52, 59), bottom=(37, 39, 45), edge=(64, 67, 75)),
    "over": dict(top=(63, 66, 74), bottom=(46, 48, 55), edge=ACCENT),
    "down": dict(top=(20, 21, 24), bottom=(27, 28, 32), edge=ACCENT),
    # Flat and sunk to the bar, with a faint edge: out of reach at a glance.
    "disabled": dict(top=(22, 23, 27), bottom=(21, 22, 26), edge=(40, 42, 48)),
}
PRIMARY = {
    "normal": dict(top=(232, 36, 54), bottom=(186, 16, 34), edge=(246, 80, 94)),
    "over": dict(top=(250, 64, 80), bottom=(208, 30, 48), edge=(255, 120, 130)),
    "down": dict(top=(20, 21, 24), bottom=(27, 28, 32), edge=ACCENT),
    "disabled": dict(top=(70, 34, 40), bottom=(58, 30, 35), edge=(84, 44, 50)),
}

# Keycaps, by state. "down" is also the look of a remapped (latched) key.
CAP = {
    "normal": dict(top=(52, 54, 61), bottom=(38, 40, 46), edge=(24, 25, 29), legend=(222, 224, 228)),
    "over": dict(top=(72, 75, 84), bottom=(54, 56, 64), edge=ACCENT_BRIGHT, legend=(255, 255, 255)),
    "down": dict(top=(96, 14, 28), bottom=(70, 10, 22), edge=ACCENT_BRIGHT, legend=(255, 255, 255)),
    "disabled": dict(top=(36, 37, 42), bottom=(31, 32, 36), edge=(24, 25, 29), legend=(96, 98, 104)),
}
DECK = (30, 31, 36)
DECK_EDGE = (48, 50, 57)

STATES = ("normal", "over", "down", "disabled")


def font(size, bold=False, condensed=False):
    name = "DejaVuSans"
    if condensed:
        name += "Condensed"
    if bold:
        name += "-Bold"
    return ImageFont.truetype(os.path.join(FONT_DIR, name + ".ttf"), size * SCALE)


def mix(a, b, t):
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))


def hsv(h, s, v):
    r, g, b = colorsys.hsv_to_rgb(h, s, v)
    return (int(round(r * 255)), int(round(g * 255)), int(round(b * 255)))


class Canvas:
    """A supersampled RGB drawing surface in sheet coordinates."""

    def __init__(self, width, height, fill=BG):
        self.width, self.height = width, height
        self.image = Image.new("RGB", (width * SCALE, height * SCALE), fill)
        self.draw = ImageDraw.Draw(self.image)

    def copy(self):
        other = Canvas.__new__(Canvas)
        other.width, other.height = self.width, self.height
        other.image = self.image.copy()
        other.draw = ImageDraw.Draw(other.image)
        return other

    @staticmethod
    def _box(rect):
        x, y, w, h = rect
        return [x * SCALE, y * SCALE, (x + w) * SCALE - 1, (y + h) * SCALE - 1]

    def rect(self, rect, fill):
        self.draw.rectangle(self._box(rect), fill=fill)

    def rounded(self, rect, radius, fill=None, outline=None, width=1):
        self.draw.rounded_rectangle(self._box(rect), radius=radius * SCALE, fill=fill, outline=outline,
                                    width=int(width * SCALE))

    def gradient(self, rect, top, bottom, radius=0):
        """Vertical gradient, optionally inside a rounded outline."""
        x, y, w, h = rect
        strip = Image.new("RGB", (1, h * SCALE))
        for i in range(h * SCALE):
            strip.putpixel((0, i), mix(top, bottom, i / max(1, h * SCALE - 1)))
        strip = strip.resize((w * SCALE, h * SCALE))
        mask = Image.new("L", strip.size, 0)
        ImageDraw.Draw(mask).rounded_rectangle([0, 0, strip.width - 1, strip.height - 1], radius=radius * SCALE,
                                               fill=255)
        self.image.paste(strip, (x * SCALE, y * SCALE), mask)

    def line(self, points, fill, width=1):
        self.draw.line([(px * SCALE, py * SCALE) for px, py in points], fill=fill, width=int(width * SCALE))

    def ellipse(self, rect, fill=None, outline=None, width=1):
        self.draw.ellipse(self._box(rect), fill=fill, outline=outline, width=int(width * SCALE))

    def polygon(self, points, fill):
        self.draw.polygon([(px * SCALE, py * SCALE) for px, py in points], fill=fill)

    def text_size(self, text, fnt):
        left, top, right, bottom = self.draw.textbbox((0, 0), text, font=fnt)
        return (right - left) / SCALE, (bottom - top) / SCALE

    def text(self, xy, text, fnt, fill, anchor="la", spacing=0):
        x, y = xy
        if spacing:
            # Letter-spaced headings: place each glyph by hand.
            for ch in text:
                self.draw.text((x * SCALE, y * SCALE), ch, font=fnt, fill=fill, anchor=anchor)
                x += self.draw.textlength(ch, font=fnt) / SCALE + spacing
            return
        self.draw.text((x * SCALE, y * SCALE), text, font=fnt, fill=fill, anchor=anchor)

    def text_in(self, rect, text, fnt, fill, align="center"):
        """Text vertically centred in rect; align is left, center or right."""
        x, y, w, h = rect
        cy = y + h / 2
        if align == "left":
            self.text((x, cy), text, fnt, fill, anchor="lm")
        elif align == "right":
            self.text((x + w, cy), text, fnt, fill, anchor="rm")
        else:
            self.text((x + w / 2, cy), text, fnt, fill, anchor="mm")

    def paste_exact(self, image, xy):
        """Pastes a sheet-resolution image so that it keeps its exact pixels."""
        big = image.resize((image.width * SCALE, image.height * SCALE), Image.NEAREST)
        self.image.paste(big, (xy[0] * SCALE, xy[1] * SCALE))

    def result(self):
        return self.image.reduce(SCALE)


def window_mask(width, height, radius):
    """Mask of a rounded window: white outside, black inside, no grey."""
    big = Image.new("L", (width * SCALE, height * SCALE), 0)
    ImageDraw.Draw(big).rounded_rectangle([0, 0, width * SCALE - 1, height * SCALE - 1], radius=radius * SCALE,
                                          fill=255)
    inside = big.reduce(SCALE).point(lambda v: 255 if v >= 128 else 0)
    return inside


def frame_window(sheet, inside):
    """Gives a finished sheet the window's one-pixel edge along its outline
    and paints everything outside the outline white, as the mask does."""
    eroded = inside.filter(ImageFilter.MinFilter(3))
    out = Image.new("RGB", sheet.size, WINDOW_EDGE)
    out.paste(sheet, (0, 0), eroded)
    white = Image.new("RGB", sheet.size, (255, 255, 255))
    out.paste(white, (0, 0), Image.eval(inside, lambda v: 255 - v))
    return out


def mask_bitmap(inside):
    """The mask file: white outside the window, black inside."""
    return Image.eval(inside, lambda v: 255 - v).convert("RGB")
