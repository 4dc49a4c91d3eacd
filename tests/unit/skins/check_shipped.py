#!/usr/bin/python3
"""Checks the first-run copies beside the programs: config.ini holds every
key in the order and encoding in which the program writes the file, with
the factory values, and the help page opens with the pictures it names.

    check_shipped.py BIN_DIR
"""

import os
import re
import sys
import unittest

BIN = sys.argv.pop(1) if len(sys.argv) > 1 else os.environ.get("BIN_DIR", "")


def group_keys():
    keys = ["WinKey", "LedStage"]
    for i in range(1, 6):
        keys += ["LEDState%d" % i, "FlashState%d" % i]
    keys += ["LedColor", "App"] + ["Key%d" % k for k in range(1, 161)]
    for k in range(1, 7):
        keys += [stem + str(k) for stem in ("ButtonFunc", "AdvFunc", "KeyNumber", "MacroName", "Path", "KeyInfo")]
    return keys


def sections(text):
    """[(section, [(key, value), ...]), ...] in file order."""
    out = []
    for line in text.split("\r\n"):
        if line.startswith("["):
            out.append((line.strip("[]"), []))
        elif "=" in line:
            key, value = line.split("=", 1)
            out[-1][1].append((key, value))
    return out


class ConfigIni(unittest.TestCase):
    def setUp(self):
        with open(os.path.join(BIN, "config.ini"), "rb") as f:
            self.raw = f.read()

    def test_is_utf16_with_a_byte_order_mark_and_crlf_lines(self):
        self.assertEqual(self.raw[:2], b"\xff\xfe")
        text = self.raw[2:].decode("utf-16-le")
        self.assertNotIn("\n", text.replace("\r\n", ""))

    def test_keys_stand_in_the_order_the_writer_uses(self):
        got = sections(self.raw[2:].decode("utf-16-le"))
        self.assertEqual([name for name, _ in got], ["Setting", "GROUP0", "GROUP1", "GROUP2"])
        self.assertEqual([k for k, _ in got[0][1]], ["Profile", "TrayEnabled", "OSDEnabled"])
        for name, entries in got[1:]:
            with self.subTest(section=name):
                self.assertEqual([k for k, _ in entries], group_keys())

    def test_values_are_the_factory_values(self):
        got = dict((name, dict(entries)) for name, entries in sections(self.raw[2:].decode("utf-16-le")))
        self.assertEqual(got["Setting"], {"Profile": "0", "TrayEnabled": "1", "OSDEnabled": "1"})
        factory = {"WinKey": "0", "LedStage": "3", "App": ""}
        for i, (led, flash) in enumerate(zip("12344", "11114"), 1):
            factory["LEDState%d" % i], factory["FlashState%d" % i] = led, flash
        for g, colour in enumerate(("16777215", "255", "16711680")):
            section = got["GROUP%d" % g]
            with self.subTest(group=g):
                for key, value in factory.items():
                    self.assertEqual(section[key], value, key)
                self.assertEqual(section["LedColor"], colour)
                for key, value in section.items():
                    if re.fullmatch(r"(Key|ButtonFunc|AdvFunc|KeyNumber)\d+", key):
                        self.assertEqual(value, "0", key)
                    elif re.fullmatch(r"(MacroName|Path)\d", key):
                        self.assertEqual(value, "", key)
                    elif key.startswith("KeyInfo"):
                        # 160 zero bytes and their checksum.
                        self.assertEqual(value, "0" * 322, key)


class HelpPage(unittest.TestCase):
    def test_every_picture_the_page_names_is_beside_it(self):
        folder = os.path.join(BIN, "Help")
        with open(os.path.join(folder, "UserInterfaceSetupGuide.html"), encoding="utf-8") as f:
            page = f.read()
        pictures = re.findall(r'<img[^>]+src="([^"]+)"', page)
        self.assertGreaterEqual(len(pictures), 9, "the four pages and five dialogs")
        for src in pictures:
            with self.subTest(src=src):
                self.assertFalse(src.startswith(("/", "http")), "the page must work offline from its folder")
                self.assertTrue(os.path.isfile(os.path.join(folder, src)))
        for anchor in re.findall(r'href="#([^"]+)"', page):
            with self.subTest(anchor=anchor):
                self.assertIn('id="%s"' % anchor, page)


if __name__ == "__main__":
    unittest.main(verbosity=1)
