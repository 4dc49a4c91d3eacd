"""The records the tables are made of: a skin, its items, its texts."""


class Text:
    """How the program draws an item's caption; used only for previews.

    align follows the button's own numbering: 1 centred, 4 left-aligned.
    """

    def __init__(self, size=13, colour=(200, 200, 200), align=1, offset=0, rect=False):
        self.size, self.colour, self.align, self.offset, self.rect = size, colour, align, offset, rect


def rgb(colorref):
    """A COLORREF (0x00BBGGRR) as an (r, g, b) tuple."""
    return (colorref & 0xFF, (colorref >> 8) & 0xFF, (colorref >> 16) & 0xFF)


# The caption styles that the windows give their buttons.
BIG = Text(14, rgb(0xFFFFFF))
LINK = Text(13, rgb(0xA1A1A1), rect=True)
TAB = Text(16, rgb(0xA1A1A1), rect=True)
LABEL = Text(14, rgb(0xFFFFFF), align=4, offset=5)
PLAIN = Text(13, rgb(0xC8C8C8))
HINT = Text(13, rgb(0xA1A1A1))


class Item:
    """One entry of an item section: "name,left,top,width,height,caption,flag".

    kind names the look in widgets.py; text is the caption style of the
    preview (None: the window gives this item no caption); extra holds what
    the look needs (a legend, a colour, a glyph).
    """

    def __init__(self, section, key, name, rect, caption="", kind="button", checked=False, text=PLAIN, **extra):
        assert "," not in caption and "," not in name, "a comma would shift the fields"
        self.section, self.key, self.name = section, str(key), name
        self.rect = tuple(int(v) for v in rect)
        self.caption, self.kind, self.checked, self.text = caption, kind, checked, text
        self.extra = extra
        self.in_ini = True

    def value(self):
        x, y, w, h = self.rect
        return "%s,%d,%d,%d,%d,%s,%s" % (self.name, x, y, w, h, self.caption, "TRUE" if self.checked else "FALSE")


class Skin:
    """One skin file with its sheets.

    prefix names the image files; disabled_key is the "Screen" key that the
    reading window asks for ("Disabled" or "Disable").
    """

    def __init__(self, name, prefix, size, disabled_key="Disabled", radius=10):
        self.name, self.prefix, self.size = name, prefix, size
        self.disabled_key, self.radius = disabled_key, radius
        self.items = []
        self.texts = {}          # section -> {key: text}
        self.painters = []       # background painters, called with the canvas
        self.decor = []          # controls of another skin drawn into the background

    def add(self, item):
        self.items.append(item)
        return item

    def text(self, section, key, value):
        self.texts.setdefault(section, {})[str(key)] = value

    def images(self):
        p = self.prefix
        return {"Mask": p + "_mask.bmp", "Main": p + "_normal.png", "Over": p + "_over.png",
                "Down": p + "_down.png", self.disabled_key: p + "_disabled.png"}

    def find(self, section, key):
        for item in self.items:
            if item.section == section and item.key == str(key):
                return item
        raise KeyError((self.name, section, key))
