#!/usr/bin/python3
"""Checks the built skin set as a product: every item that a window reads is
in its skin file and well-formed, every image exists with the size the
windows rely on, and the fixed pictures follow their geometry.

The tables below say what the windows read; they are written from the
windows' side and do not come from the generator, so a generator table that
loses an item, renames a key or moves a control off its sheet fails here.

    check_skins.py BIN_DIR
"""

import configparser
import os
import re
import sys
import unittest

from PIL import Image, ImageFont

BIN = sys.argv.pop(1) if len(sys.argv) > 1 else os.environ.get("BIN_DIR", "")
SKINS = os.path.join(BIN, "skins")

R = lambda a, b: [str(k) for k in range(a, b + 1)]  # noqa: E731

# Skin name -> (disabled key, {section: keys read}).
MAIN_KEYPOS_PROFILE = {74, 91, 93}
# The main window's four skins: what its own item tables read, so that the
# window and this check cannot disagree. KEYPOS is checked on its own
# (positions that no key uses are absent).
MAIN_ITEM_TABLES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "cfg", "app",
                                "MainSkinItems.h")
MAIN_TABLE_SKINS = {"kMainSkinItems": "skin_main", "kMacroSkinItems": "skin_macro",
                    "kGroupSkinItems": "skin_advance", "kColorSkinItems": "skin_color"}
MAIN_SECTIONS = {"ButtonPos": "BUTTONPOS", "TextPos": "TEXTPOS", "MacroDisplay": "MACRODISPLAY"}


def main_window_reads():
    with open(MAIN_ITEM_TABLES, encoding="utf-8") as f:
        source = f.read()
    reads = {}
    for table, skin in MAIN_TABLE_SKINS.items():
        body = re.search(r"\b%s\[\] = \{(.*?)\n\};" % table, source, re.S)
        if not body:
            raise SystemExit("%s: no table %s" % (MAIN_ITEM_TABLES, table))
        sections = {}
        rows = re.findall(r"\{MainItem::\w+, \d+, SkinSection::(\w+), (\d+), (\d+),", body.group(1))
        if not rows:
            raise SystemExit("%s: table %s has no rows" % (MAIN_ITEM_TABLES, table))
        for section, key, count in rows:
            if section in MAIN_SECTIONS:
                sections.setdefault(MAIN_SECTIONS[section], set()).update(R(int(key), int(key) + int(count) - 1))
        reads[skin] = ("Disabled", {name: sorted(keys, key=int) for name, keys in sections.items()})
    return reads


READS = {
    **main_window_reads(),
    "skin_create_macro": ("Disabled", {"BUTTONINFO": R(1, 4)}),
    "skin_singlekey": ("Disable", {"BUTTONPOS": R(1, 6)}),
    "skin_instant": ("Disable", {"BUTTONPOS": R(1, 9)}),
    "skin_select_macro": ("Disabled", {"BUTTONINFO": R(1, 7)}),
    "skin_warn": ("Disable", {"BUTTONPOS": R(1, 6)}),
    "menu": ("Disabled", {}),
}

# Texts that windows read, by skin and section; all must be non-empty.
TEXTS = {
    "skin_main": {"Qarvo_STRING": R(0, 18) + ["20"]},
    "skin_macro": {"BUTTONSTRING": ["1"]},
    "skin_create_macro": {"BUTTONSTRING": ["1", "2", "3", "4", "5"]},
    "skin_singlekey": {"BUTTONSTRING": ["1", "2"]},
    "skin_instant": {"BUTTONSTRING": ["1"]},
    "skin_warn": {"WARNSTRING": ["1", "2", "3", "5", "8", "9"] + R(11, 26)},
}

# Items whose caption is what the user sees at once (an empty one would show
# a blank control). Items left out carry a caption that the window sets.
CAPTIONED = {
    "skin_main": {"BUTTONPOS": R(1, 6) + R(9, 12) + R(14, 16), "TEXTPOS": ["1"]},
    "skin_macro": {"BUTTONPOS": R(1, 8) + ["17", "18"], "TEXTPOS": R(1, 5)},
    "skin_advance": {"BUTTONPOS": R(1, 4), "TEXTPOS": R(1, 3)},
    "skin_color": {"TEXTPOS": R(1, 16)},
    "skin_create_macro": {"BUTTONINFO": ["1", "2", "4"]},
    "skin_singlekey": {"BUTTONPOS": ["1", "2"]},
    "skin_instant": {"BUTTONPOS": ["1", "2", "4", "5", "6", "7", "8", "9"]},
    "skin_select_macro": {"BUTTONINFO": ["1", "2", "4", "5", "6"]},
    "skin_warn": {"BUTTONPOS": ["1", "2", "3", "4"]},
}

# Captions the program treats as data: they must start empty.
EMPTY_CAPTION = {("skin_macro", "BUTTONPOS", "9"), ("skin_main", "TEXTPOS", "2"), ("skin_select_macro", "BUTTONINFO", "3")}

# Controls that lie on top of one another on purpose: the warning dialog's
# two OK buttons (only one of them exists at a time) and key position 70,
# whose area belongs to the shaped Enter key.
SHARED = {("skin_warn", "BUTTONPOS", "1"), ("skin_warn", "BUTTONPOS", "3")}

# Where a caption starts inside its control (the text offset that the window
# gives it), for controls whose caption does not start at the left edge.
CAPTION_INDENT = {("skin_main", "BUTTONPOS", str(k)): 16 for k in (4, 5, 6)}
CAPTION_INDENT.update({("skin_main", "TEXTPOS", "1"): 5, ("skin_macro", "BUTTONPOS", "1"): 28,
                       ("skin_macro", "BUTTONPOS", "2"): 18, ("skin_advance", "BUTTONPOS", "1"): 20})
CAPTION_INDENT.update({("skin_macro", "BUTTONPOS", str(k)): 18 for k in (3, 4, 5)})
CAPTION_INDENT.update({("skin_macro", "TEXTPOS", str(k)): 5 for k in range(1, 6)})
CAPTION_INDENT.update({("skin_advance", "BUTTONPOS", str(k)): 30 for k in (2, 3, 4)})
CAPTION_INDENT.update({("skin_advance", "TEXTPOS", str(k)): 5 for k in (1, 2, 3)})

ENTER_KEYPOS = "90"
SWATCHES = [
    (255, 128, 128), (255, 255, 128), (128, 255, 128), (0, 255, 128), (128, 255, 255), (0, 128, 251),
    (255, 128, 192), (255, 128, 255), (255, 0, 0), (255, 255, 0), (128, 255, 0), (0, 255, 64), (0, 255, 255),
    (0, 128, 192), (128, 128, 192), (255, 0, 255), (128, 64, 64), (255, 128, 64), (0, 255, 0), (0, 128, 128),
    (0, 64, 128), (128, 128, 255), (128, 0, 64), (255, 0, 128), (128, 0, 0), (255, 128, 0), (0, 128, 0),
    (0, 128, 64), (0, 0, 255), (0, 0, 160), (128, 0, 128), (128, 0, 255), (64, 0, 0), (128, 64, 0), (0, 64, 4),
    (0, 64, 64), (0, 0, 128), (0, 0, 64), (64, 0, 64), (64, 0, 128), (0, 0, 0), (128, 128, 0), (128, 128, 64),
    (128, 128, 128), (64, 128, 128), (192, 192, 192), (64, 0, 64), (255, 255, 255),
]


def read_ini(name):
    parser = configparser.RawConfigParser(delimiters=("=",), interpolation=None, strict=True)
    parser.optionxform = str
    with open(os.path.join(SKINS, name + ".ini"), encoding="ascii") as f:
        parser.read_file(f)
    return parser


def parse_item(value):
    """The window's reading of an item string, step by step."""
    comma = value.find(",")
    name = value[:comma] if comma >= 0 else ""
    rest = value[comma + 1:] if comma >= 0 else value
    numbers = []
    for part in rest.split(",")[:4]:
        try:
            numbers.append(int(part))
        except ValueError:
            break
    numbers += [0] * (4 - len(numbers))
    left, top, width, height = numbers
    head = rest[:rest.rfind(",")] if "," in rest else ""
    caption = head[head.rfind(",") + 1:] if "," in head else head
    return dict(name=name, rect=(left, top, width, height), caption=caption, checked="TRUE" in rest)


_FONTS = {}


def text_width(text, cell_height):
    size = round(cell_height / 1.2)
    if size not in _FONTS:
        _FONTS[size] = ImageFont.truetype("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", size)
    return _FONTS[size].getlength(text)


def image(name):
    img = Image.open(os.path.join(SKINS, name))
    img.load()
    return img


def overlaps(a, b):
    return a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and a[1] < b[1] + b[3] and b[1] < a[1] + a[3]


class SkinFiles(unittest.TestCase):
    def test_screen_sheets_exist_share_a_size_and_the_mask_matches(self):
        for skin, (disabled, _) in READS.items():
            with self.subTest(skin=skin):
                screen = read_ini(skin)["Screen"]
                names = [screen.get(key, "") for key in ("Mask", "Main", "Down", "Over", disabled)]
                self.assertTrue(all(names), "%s: empty Screen entry" % skin)
                other = "Disable" if disabled == "Disabled" else "Disabled"
                self.assertNotIn(other, screen, "%s: the window asks for %s" % (skin, disabled))
                sizes = {image(n).size for n in names[1:]}
                self.assertEqual(len(sizes), 1, "%s: state sheets differ in size %s" % (skin, sizes))
                mask = image(names[0])
                self.assertEqual(mask.format, "BMP", "the mask goes through the picture loader")
                self.assertEqual(mask.size, sizes.pop())
                colours = {c for _, c in mask.convert("RGB").getcolors(1 << 24)}
                self.assertIn((0, 0, 0), colours, "%s: mask has no inside" % skin)

    def test_every_item_a_window_reads_is_present_well_formed_and_on_its_sheet(self):
        for skin, (disabled, sections) in READS.items():
            ini = read_ini(skin)
            size = image(ini["Screen"]["Main"]).size
            mask = image(ini["Screen"]["Mask"]).convert("RGB")
            for section, keys in sections.items():
                for key in keys:
                    with self.subTest(skin=skin, section=section, key=key):
                        self.assertTrue(ini.has_option(section, key), "missing")
                        value = ini.get(section, key)
                        self.assertEqual(value.count(","), 6, "not the seven fields: %r" % value)
                        item = parse_item(value)
                        name, x, y, w, h, caption, flag = value.split(",")
                        self.assertEqual(item["caption"], caption)
                        self.assertIn(flag, ("TRUE", "FALSE"))
                        self.assertEqual(item["checked"], flag == "TRUE", "TRUE inside the caption")
                        self.assertTrue(name and len(name) <= 39 and len(caption) <= 99)
                        x, y, w, h = item["rect"]
                        self.assertGreater(w, 0)
                        self.assertGreater(h, 0)
                        self.assertTrue(x >= 0 and y >= 0 and x + w <= size[0] and y + h <= size[1],
                                        "outside the %dx%d sheet" % size)
                        for px, py in ((x, y + h // 2), (x + w - 1, y + h // 2), (x + w // 2, y)):
                            self.assertNotEqual(mask.getpixel((px, py)), (255, 255, 255), "outside the outline")

    def test_controls_of_one_window_do_not_overlap(self):
        for skin, (_, sections) in READS.items():
            ini = read_ini(skin)
            items = [((section, key), parse_item(ini.get(section, key, fallback=""))["rect"])
                     for section in list(sections) + (["KEYPOS"] if skin == "skin_main" else [])
                     for key in (sections.get(section) or ini.options(section))]
            for i, (ka, a) in enumerate(items):
                for kb, b in items[i + 1:]:
                    if (skin,) + ka in SHARED and (skin,) + kb in SHARED:
                        continue
                    with self.subTest(skin=skin, a=ka, b=kb):
                        self.assertFalse(overlaps(a, b), "%s %s overlaps %s %s" % (ka, a, kb, b))

    def test_captions_and_texts_are_filled_in(self):
        for skin, sections in CAPTIONED.items():
            ini = read_ini(skin)
            for section, keys in sections.items():
                for key in keys:
                    with self.subTest(skin=skin, section=section, key=key):
                        self.assertTrue(parse_item(ini.get(section, key))["caption"].strip())
        for skin, section, key in EMPTY_CAPTION:
            self.assertEqual(parse_item(read_ini(skin).get(section, key))["caption"], "")
        for skin, sections in TEXTS.items():
            ini = read_ini(skin)
            for section, keys in sections.items():
                for key in keys:
                    with self.subTest(skin=skin, section=section, key=key):
                        self.assertTrue(ini.get(section, key, fallback="").strip())

    def test_captions_and_messages_fit_their_controls(self):
        # Captions are drawn on one line and clipped (or cut with an ellipsis)
        # at the control's edge. The windows ask for Tahoma by cell height;
        # DejaVu Sans at the same em size is wider, so it is a safe measure.
        for skin, sections in CAPTIONED.items():
            ini = read_ini(skin)
            for section, keys in sections.items():
                for key in keys:
                    item = parse_item(ini.get(section, key))
                    height = 16 if (skin, section) == ("skin_main", "BUTTONPOS") and 9 <= int(key) <= 12 else 14
                    room = item["rect"][2] - CAPTION_INDENT.get((skin, section, key), 0)
                    with self.subTest(skin=skin, section=section, key=key):
                        self.assertLessEqual(text_width(item["caption"], height), room, item["caption"])
        ini = read_ini("skin_warn")
        width = parse_item(ini.get("BUTTONPOS", "5"))["rect"][2]
        for key in TEXTS["skin_warn"]["WARNSTRING"]:
            with self.subTest(warning=key):
                self.assertLessEqual(text_width(ini.get("WARNSTRING", key), 14), width)
        # The single-key dialog's note shows the capture hint or the delay
        # note with the largest value it can store.
        note = parse_item(read_ini("skin_singlekey").get("BUTTONPOS", "6"))["rect"][2]
        for skin, key in (("skin_singlekey", "2"), ("skin_create_macro", "2")):
            text = read_ini(skin).get("BUTTONSTRING", key).replace("%d", "6350")
            with self.subTest(note=skin):
                self.assertLessEqual(text_width(text, 14), note)


class KeyPage(unittest.TestCase):
    def setUp(self):
        self.ini = read_ini("skin_main")
        self.keys = {int(k): parse_item(v) for k, v in self.ini.items("KEYPOS")}

    def test_key_items_are_positions_0_to_159_and_include_the_special_keys(self):
        self.assertTrue(all(20 <= k <= 179 for k in self.keys), sorted(self.keys))
        for position in MAIN_KEYPOS_PROFILE | {70}:
            self.assertTrue(position + 20 in self.keys, "no KEYPOS %d" % (position + 20))
        # A full keyboard: the 104 keys of a standard board, less the right
        # Windows key (one code serves both), and the three profile keys.
        self.assertGreaterEqual(len(self.keys), 104)

    def test_key_items_have_sizes_of_caps(self):
        for k, item in self.keys.items():
            with self.subTest(keypos=k):
                x, y, w, h = item["rect"]
                self.assertTrue(20 <= w <= 260 and 20 <= h <= 80, item)

    def test_enter_images_share_a_size_that_the_item_gives_and_cut_only_the_outside(self):
        n, o, d = (image(n) for n in ("enter_n.bmp", "enter_o.bmp", "enter_d.bmp"))
        self.assertTrue(n.format == o.format == d.format == "BMP")
        self.assertEqual(n.size, o.size)
        self.assertEqual(n.size, d.size)
        self.assertEqual(n.size, self.keys[int(ENTER_KEYPOS)]["rect"][2:])
        # Every pixel of the key colour must be reachable from the edge:
        # a key-coloured pixel inside the cap would punch a hole in it.
        img = n.convert("RGB")
        w, h = img.size
        key = img.getpixel((0, 0))
        seen, todo = set(), [(x, y) for x in range(w) for y in (0, h - 1)] + [(x, y) for y in range(h)
                                                                                 for x in (0, w - 1)]
        while todo:
            p = todo.pop()
            if p in seen or not (0 <= p[0] < w and 0 <= p[1] < h) or img.getpixel(p) != key:
                continue
            seen.add(p)
            todo += [(p[0] + 1, p[1]), (p[0] - 1, p[1]), (p[0], p[1] + 1), (p[0], p[1] - 1)]
        inside = [(x, y) for x in range(w) for y in range(h) if img.getpixel((x, y)) == key and (x, y) not in seen]
        self.assertEqual(inside, [])
        self.assertLess(len(seen), w * h // 10, "the cap is mostly cut away")
        self.assertNotEqual(img.getpixel((w // 2, h // 2)), key)


class LightingPage(unittest.TestCase):
    def test_swatches_on_the_fixed_grid_show_the_table_colours(self):
        ini = read_ini("skin_color")
        for key in ("Main", "Over", "Down"):
            sheet = image(ini["Screen"][key]).convert("RGB")
            for j, colour in enumerate(SWATCHES):
                left, top = 68 + 26 * (j % 8), 327 + 22 * (j // 8)
                with self.subTest(sheet=key, swatch=j):
                    # The cell is 22 x 20; its inner part is the colour.
                    cells = {sheet.getpixel((x, y)) for x in range(left + 4, left + 18)
                             for y in range(top + 4, top + 16)}
                    self.assertEqual(cells, {colour})

    def test_lighting_items_avoid_the_swatch_grid(self):
        ini = read_ini("skin_color")
        grid = (68, 327, 26 * 7 + 22, 22 * 5 + 20)
        for section in ("BUTTONPOS", "TEXTPOS"):
            for key, value in ini.items(section):
                with self.subTest(section=section, key=key):
                    self.assertFalse(overlaps(parse_item(value)["rect"], grid))

    def test_picker_area_holds_many_colours(self):
        ini = read_ini("skin_color")
        x, y, w, h = parse_item(ini.get("BUTTONPOS", "14"))["rect"]
        sheet = image(ini["Screen"]["Main"]).convert("RGB").crop((x, y, x + w, y + h))
        colours = {c for _, c in sheet.getcolors(w * h)}
        self.assertGreater(len(colours), w * h // 4)
        self.assertIn((0, 0, 0), colours, "black is pickable")

    def test_profile_rows_leave_room_for_the_windows_key_buttons(self):
        ini = read_ini("skin_advance")
        for g in range(3):
            top, bottom = 207 + 25 * g, 230 + 25 * g
            x, y, w, h = parse_item(ini.get("BUTTONPOS", str(2 + g)))["rect"]
            with self.subTest(group=g):
                self.assertTrue(top <= y and y + h <= bottom, "button %d outside row %d" % (2 + g, g))
                self.assertGreaterEqual(x, 570, "covers the program column")


class Menus(unittest.TestCase):
    def sizes(self, names):
        return {image(n).size for n in names}

    def test_key_function_menu_has_six_equal_rows(self):
        sizes = self.sizes(["menu_n.png", "menu_o.png", "menu_d.png"])
        self.assertEqual(len(sizes), 1)
        w, h = sizes.pop()
        self.assertEqual(h % 6, 0)
        self.assertGreaterEqual(h // 6 - 2, 16, "rows too low for 13-pixel captions")
        label = parse_item(read_ini("skin_main").get("BUTTONPOS", "20"))["rect"]
        self.assertEqual(w, label[2], "the menu opens under the label at its width")

    def test_cascades_have_room_for_the_largest_submenu(self):
        sizes = self.sizes(["menu_normal.png", "menu_over.png", "menu_down.png"])
        self.assertEqual(len(sizes), 1)
        w, h = sizes.pop()
        # Rows of the top level's height, so the program gives the cascade
        # its menu's rows.
        pitch = image("menu_n.png").size[1] // 6
        self.assertGreaterEqual(h, pitch * 6)
        # A row starts at 1 + pitch j and is pitch - 2 pixels high; the pixel
        # between two rows is background, so row images never include a
        # neighbour.
        sheet = image("menu_over.png").convert("RGB")
        gap = sheet.getpixel((w // 2, pitch))
        for j in range(6):
            if j:
                self.assertEqual(sheet.getpixel((w // 2, pitch * j)), gap)
            for y in (1 + pitch * j, pitch - 2 + pitch * j):
                self.assertNotEqual(sheet.getpixel((w // 2, y)), gap)

    def test_profile_menu_has_three_rows_at_the_profile_button_width(self):
        sizes = self.sizes(["profile_normal.png", "profile_over.png", "profile_down.png"])
        self.assertEqual(len(sizes), 1)
        w, h = sizes.pop()
        self.assertEqual(h % 3, 0)
        button = parse_item(read_ini("skin_instant").get("BUTTONPOS", "3"))["rect"]
        self.assertEqual(w, button[2])

    def test_right_click_menus_have_rows_of_the_key_function_menus_height(self):
        # The key's menu and the program column's, with room for their longest item.
        for stem, rows, least_width in (("keymenu", 3, 200), ("programmenu", 2, 150)):
            with self.subTest(menu=stem):
                sizes = self.sizes([stem + "_n.png", stem + "_o.png", stem + "_d.png"])
                self.assertEqual(len(sizes), 1)
                w, h = sizes.pop()
                self.assertEqual(h % rows, 0)
                self.assertEqual(h // rows, image("menu_n.png").size[1] // 6, "the same rows as the key-function menu")
                self.assertGreaterEqual(w, least_width)

    def test_name_list_widths_match_their_drop_down_buttons(self):
        for jpg, skin, section, key in (("button_menu_n.jpg", "skin_macro", "BUTTONPOS", "9"),
                                        ("button_menu_n2.jpg", "skin_select_macro", "BUTTONINFO", "3")):
            with self.subTest(image=jpg):
                self.assertEqual(image(jpg).format, "JPEG")
                self.assertEqual(image(jpg).width, parse_item(read_ini(skin).get(section, key))["rect"][2])


if __name__ == "__main__":
    if not os.path.isdir(SKINS):
        sys.exit("no skins folder in %r" % BIN)
    unittest.main(verbosity=1)
