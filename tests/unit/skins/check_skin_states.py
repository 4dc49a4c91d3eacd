#!/usr/bin/python3
"""Checks what the built skin set shows of the program's state: every button
the program disables looks plainly different when it is, and every warning
the program asks reads a text of its own that the default skin has.

    check_skin_states.py BIN_DIR
"""

import os
import re
import unittest

from check_skins import MAIN_ITEM_TABLES, R, image, parse_item, read_ini, SKINS

# The buttons the program disables (OK and Apply while nothing differs or a
# recording runs, undo and redo with nothing to take, the macro page's
# controls that a recording locks, and recording without a macro), by skin
# and BUTTONPOS key.
DISABLEABLE = {"skin_main": ["1", "3", "50", "51"], "skin_macro": R(1, 1) + R(6, 16)}


def luminance_box(sheet, rect):
    x, y, w, h = rect
    return list(sheet.convert("L").crop((x, y, x + w, y + h)).getdata())


def contrast(values):
    """The spread of a picture's luminance, its faintest specks left out."""
    ordered = sorted(values)
    return ordered[int(len(ordered) * 0.995)] - ordered[int(len(ordered) * 0.005)]


class DisabledLook(unittest.TestCase):
    def test_every_button_that_can_be_disabled_looks_plainly_different_when_it_is(self):
        # Plainly: its pixels change by 20 in luminance on average (a button's
        # face), or its marks lose more than half their contrast (a glyph, a
        # check box or a field's edge on a ground that stays).
        for skin, keys in DISABLEABLE.items():
            ini = read_ini(skin)
            normal, disabled = (image(ini["Screen"][k]) for k in ("Main", "Disabled"))
            for key in keys:
                with self.subTest(skin=skin, key=key):
                    rect = parse_item(ini.get("BUTTONPOS", key))["rect"]
                    a, b = luminance_box(normal, rect), luminance_box(disabled, rect)
                    mean = sum(abs(p - q) for p, q in zip(a, b)) / len(a)
                    self.assertTrue(mean >= 20 or contrast(b) <= 0.45 * contrast(a),
                                    "%s %s: mean change %.1f, contrast %d -> %d"
                                    % (skin, key, mean, contrast(a), contrast(b)))


# The program's sources, where the warning skin's texts are numbered.
CFG_SOURCES = os.path.dirname(os.path.dirname(MAIN_ITEM_TABLES))


class WarningTexts(unittest.TestCase):
    def test_no_two_warnings_read_one_text_and_the_default_skin_has_each(self):
        numbers = {}
        sources = [os.path.join(d, n) for d, _, names in os.walk(CFG_SOURCES) for n in names
                   if n.endswith((".h", ".cpp"))]
        for source in sorted(sources):
            with open(source, encoding="utf-8") as f:
                for name, value in re.findall(r"constexpr int ((?:WARN_TEXT|kWarn)\w+) = (\d+);", f.read()):
                    # A refused name reads base + its rule, 1 to 9.
                    span = range(int(value) + 1, int(value) + 10) if name.endswith("RULE_BASE") else [int(value)]
                    for n in span:
                        with self.subTest(name=name, key=n):
                            self.assertNotIn(n, numbers, "%s and %s read text %d" % (numbers.get(n), name, n))
                        numbers[n] = name
        self.assertGreater(len(numbers), 10)
        ini = read_ini("skin_warn")
        for n, name in numbers.items():
            # Seven of the refusal rules have a text; the others take the
            # program's default.
            if name.endswith("RULE_BASE") or name in ("WARN_TEXT_MACRO_NAME_REFUSED", "WARN_TEXT_MACRO_WRITE_FAILED"):
                continue
            with self.subTest(text=name):
                self.assertTrue(ini.get("WARNSTRING", str(n), fallback="").strip(), "no text %d" % n)


if __name__ == "__main__":
    if not os.path.isdir(SKINS):
        raise SystemExit("no skins folder in %r" % SKINS)
    unittest.main(verbosity=1)
