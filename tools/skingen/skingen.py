#!/usr/bin/python3
"""Builds the default skin set: every skin file, its mask and four state
sheets, and the fixed images of the Enter key and the menus.

    skingen.py --out DIR [--previews DIR]

--previews also writes one picture per window as it looks when opened (the
sheets with every control in its starting state and the captions drawn in a
stand-in font), for the help page until real screenshots replace them.
"""

import argparse
import os
import sys

from PIL import Image, ImageDraw

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import keyboard  # noqa: E402
import layouts  # noqa: E402
import style as S  # noqa: E402
import widgets  # noqa: E402
from model import Item  # noqa: E402
from style import Canvas, font  # noqa: E402

# Controls of the main skin that every page shows; the rest belong to the
# key page and are hidden elsewhere.
KEY_PAGE_KINDS = {"keycap", "pkey", "enterkey", "gkey", "funclabel"}


# --- sheets ----------------------------------------------------------------

def draw_item(cv, item, state):
    if item.extra.get("shaped"):
        return
    widgets.KINDS[item.kind](cv, item, state)


def common_items(main):
    """The main skin's controls that stay visible on every page."""
    return [i for i in main.items if i.kind not in KEY_PAGE_KINDS and not i.extra.get("key_page")]


def render_sheets(skin):
    """The four sheets of a skin, finished and clipped to its outline."""
    w, h = skin.size
    base = Canvas(w, h)
    for paint in skin.painters:
        paint(base)
    for decor in skin.decor:
        for item in common_items(decor):
            draw_item(base, item, "normal")
    for item in skin.items:
        if item.extra.get("heading"):
            # Section headings carry the accent mark left of their caption.
            x, y, _, height = item.rect
            base.rect((x + item.text.offset - 8, y + height // 2 - 6, 3, 12), S.ACCENT)
    sheets = {}
    for state in S.STATES:
        cv = base.copy()
        for item in skin.items:
            draw_item(cv, item, state)
        sheets[state] = cv.result()
    if skin.radius:
        inside = S.window_mask(w, h, skin.radius)
    else:
        inside = Image.new("L", (w, h), 255)
    for state in S.STATES:
        sheets[state] = S.frame_window(sheets[state], inside)
    return sheets, S.mask_bitmap(inside)


def write_ini(skin, path):
    lines = ["[Screen]"]
    for key, name in skin.images().items():
        lines.append("%s=%s" % (key, name))
    sections = []
    for item in skin.items:
        if item.in_ini and item.section not in sections:
            sections.append(item.section)
    for section in sections:
        lines += ["", "[%s]" % section]
        entries = sorted((int(i.key), i) for i in skin.items if i.in_ini and i.section == section)
        lines += ["%d=%s" % (key, item.value()) for key, item in entries]
    for section, texts in skin.texts.items():
        lines += ["", "[%s]" % section]
        lines += ["%s=%s" % (key, texts[key]) for key in sorted(texts, key=int)]
    text = "\r\n".join(lines) + "\r\n"
    text.encode("ascii")  # the platform reads 8-bit skin files in the ANSI code page
    with open(path, "w", newline="", encoding="ascii") as f:
        f.write(text)


def save_png(image, path):
    image.save(path, optimize=False, compress_level=6)


def write_skin(skin, out):
    sheets, mask = render_sheets(skin)
    images = skin.images()
    mask.save(os.path.join(out, images["Mask"]))
    save_png(sheets["normal"], os.path.join(out, images["Main"]))
    save_png(sheets["over"], os.path.join(out, images["Over"]))
    save_png(sheets["down"], os.path.join(out, images["Down"]))
    save_png(sheets["disabled"], os.path.join(out, images[skin.disabled_key]))
    write_ini(skin, os.path.join(out, skin.name + ".ini"))
    return sheets


# --- fixed images ----------------------------------------------------------

KEY_COLOUR = (255, 0, 255)


def write_enter(main, out):
    """The Enter cap on the deck colour; everything outside the cap takes the
    colour of pixel (0, 0), which the button cuts away."""
    item = main.find("KEYPOS", keyboard.ENTER_POSITION + 20)
    x, y, w, h = item.rect
    shape = Image.new("L", (w * S.SCALE, h * S.SCALE), 0)
    ImageDraw.Draw(shape).rounded_rectangle([0, 0, w * S.SCALE - 1, h * S.SCALE - 1], radius=4 * S.SCALE, fill=255)
    outside = shape.reduce(S.SCALE).point(lambda v: 255 if v < 128 else 0)
    local = Item("KEYPOS", item.key, item.name, (0, 0, w, h), kind="enterkey", text=None, legend="Enter")
    for state, name in (("normal", "enter_n.bmp"), ("over", "enter_o.bmp"), ("down", "enter_d.bmp")):
        cv = Canvas(w, h, fill=S.DECK)
        widgets.enterkey(cv, local, state)
        img = cv.result()
        img.paste(Image.new("RGB", img.size, KEY_COLOUR), (0, 0), outside)
        img.save(os.path.join(out, name))


def menu_sheet(width, rows, pitch, top, height, state, chevrons=(), size=12):
    """A menu picture: one row every pitch pixels, each height pixels high."""
    total = rows * pitch + (1 if pitch == 15 else 0)
    cv = Canvas(width, total, fill=(10, 10, 12))
    for i in range(rows):
        y = top + i * pitch
        rect = (0, y, width, height)
        if state == "over":
            cv.gradient(rect, (66, 68, 77), (52, 54, 61))
            cv.rect((0, y, 3, height), S.ACCENT)
        elif state == "down":
            cv.rect(rect, (14, 14, 16))
            cv.rect((0, y, 3, height), S.ACCENT)
        else:
            cv.gradient(rect, (36, 37, 43), (30, 31, 36))
        if i in chevrons:
            cx, cy = width - 12, y + height / 2
            ink = S.TEXT_DIM if state == "normal" else (255, 255, 255)
            cv.line([(cx - 2, cy - 4), (cx + 2, cy), (cx - 2, cy + 4)], ink, 1.4)
    cv.rect((0, 0, width, 1), (70, 72, 80))
    cv.rect((0, total - 1, width, 1), (70, 72, 80))
    cv.rect((width - 1, 0, 1, total), (70, 72, 80))
    if state == "normal":
        cv.rect((0, 0, 1, total), (70, 72, 80))
    return cv.result()


def write_menus(main, instant, macro, select, out):
    label_w = main.find("BUTTONPOS", 20).rect[2]
    chevrons = [i for i, n in enumerate(layouts.MENU_ITEMS) if n in layouts.MENU_WITH_CASCADE]
    profile_w = instant.find("BUTTONPOS", 3).rect[2]
    for state, top_name, sub_name, prof_name in (("normal", "menu_n.png", "menu_normal.png", "profile_normal.png"),
                                                 ("over", "menu_o.png", "menu_over.png", "profile_over.png"),
                                                 ("down", "menu_d.png", "menu_down.png", "profile_down.png")):
        # Top level: row i spans i*g+1 .. (i+1)*g-1 with g = height / rows.
        top = menu_sheet(label_w, len(layouts.MENU_ITEMS), layouts.MENU_ROW, 1, layouts.MENU_ROW - 2, state,
                         chevrons)
        save_png(top, os.path.join(out, top_name))
        # Cascades: rows of the top level's height, so a cascade reads as
        # part of its menu.
        cascade = menu_sheet(layouts.CASCADE_W, layouts.CASCADE_ROWS, layouts.MENU_ROW, 1, layouts.MENU_ROW - 2,
                             state)
        save_png(cascade, os.path.join(out, sub_name))
        profile = menu_sheet(profile_w, 3, layouts.PROFILE_ROW, 1, layouts.PROFILE_ROW - 2, state)
        save_png(profile, os.path.join(out, prof_name))
        # A key's right-click menu: its three items, without cascades.
        keys = menu_sheet(layouts.KEY_MENU_W, len(layouts.KEY_MENU_ITEMS), layouts.MENU_ROW, 1, layouts.MENU_ROW - 2,
                          state)
        save_png(keys, os.path.join(out, "key" + top_name))
        program = menu_sheet(layouts.PROGRAM_MENU_W, len(layouts.PROGRAM_MENU_ITEMS), layouts.MENU_ROW, 1,
                             layouts.MENU_ROW - 2, state)
        save_png(program, os.path.join(out, "program" + top_name))
    for rect, name in ((macro.find("BUTTONPOS", 9).rect, "button_menu_n.jpg"),
                       (select.find("BUTTONINFO", 3).rect, "button_menu_n2.jpg")):
        w, h = rect[2], 22
        cv = Canvas(w, h, fill=(0, 0, 0))
        cv.rounded((0, 0, w, h), 3, fill=(26, 27, 31), outline=(64, 67, 75))
        cv.line([(w - 20, 9), (w - 16, 13), (w - 12, 9)], S.TEXT_DIM, 1.4)
        cv.result().save(os.path.join(out, name), quality=95)


# --- previews --------------------------------------------------------------

def _caption(cv, item, caption, state):
    style = item.text
    if style is None or not caption:
        return
    colour = (255, 255, 255) if state == "down" and style.colour == (200, 200, 200) else style.colour
    fnt = font(round(style.size / 1.2))
    x, y, w, h = item.rect
    if style.align == 4 and not style.rect:
        cv.text_in((x + style.offset, y, w - style.offset, h), caption, fnt, colour, align="left")
    else:
        cv.text_in((x, y, w, h), caption, fnt, colour)


def preview(skin, sheets, extra_items=(), extra_sheets=None, checked=None, captions=None, skip=(), underlay=None):
    """The window as it opens: each control in its starting state, outside
    the outline transparent. underlay paints what the window itself draws
    between its background and its controls."""
    cv = Canvas(*skin.size)
    cv.paste_exact(sheets["normal"], (0, 0))
    if underlay:
        underlay(cv)
    checked = checked or {}
    captions = captions or {}
    layers = [(skin.items, sheets)] + ([(extra_items, extra_sheets)] if extra_items else [])
    for items, source in layers:
        for item in items:
            if item.extra.get("shaped") or not item.in_ini or (item.section, item.key) in skip:
                continue
            state = "down" if checked.get((item.section, item.key), item.checked) else "normal"
            x, y, w, h = item.rect
            if w <= 0 or h <= 0:
                continue
            cv.paste_exact(source[state].crop((x, y, x + w, y + h)), (x, y))
            _caption(cv, item, captions.get((item.section, item.key), item.caption), state)
    img = cv.result().convert("RGBA")
    if skin.radius:
        img.putalpha(S.window_mask(skin.size[0], skin.size[1], skin.radius))
    return img


def paint_profile_rows(cv):
    """The rows of the profile page as the program paints them: the active
    profile on grey, the others on black, "..." for no linked program."""
    for r, (x, y, w, h) in enumerate(layouts.GROUP_ROWS):
        cv.rect((x, y, w, h), (0x5C, 0x5C, 0x5C) if r == 0 else (0, 0, 0))
        cv.text_in((x, y, 212, h), "   %s %d" % (layouts.FUNCTION_TEXTS[20], r + 1), font(10), (255, 255, 255),
                   align="left")
        cv.text_in((270, y, 300, h), "...", font(10), (255, 255, 255), align="left")


def paste_enter(main, skins_dir):
    """Underlay that shows the shaped Enter key where the program puts it."""
    def paint(cv):
        item = main.find("KEYPOS", keyboard.ENTER_POSITION + 20)
        img = Image.open(os.path.join(skins_dir, "enter_n.bmp")).convert("RGB")
        key = img.getpixel((0, 0))
        shape = Image.new("L", img.size, 255)
        shape.putdata([0 if p == key else 255 for p in img.getdata()])
        cv.image.paste(img.resize((img.width * S.SCALE, img.height * S.SCALE), Image.NEAREST),
                       (item.rect[0] * S.SCALE, item.rect[1] * S.SCALE),
                       shape.resize((img.width * S.SCALE, img.height * S.SCALE), Image.NEAREST))
    return paint


def write_previews(skins, sheets, out, skins_dir):
    main = skins[0]
    main_sheets = sheets[main.name]
    common = common_items(main)
    tabs = {"skin_main": "9", "skin_macro": "10", "skin_advance": "11", "skin_color": "12"}
    for skin in skins:
        if skin.name == "menu":
            continue
        if skin.name in tabs:
            checked = {("BUTTONPOS", str(k)): str(k) == tabs[skin.name] for k in (9, 10, 11, 12)}
            if skin.name == "skin_main":
                img = preview(main, main_sheets, checked=checked, underlay=paste_enter(main, skins_dir))
            else:
                rows = paint_profile_rows if skin.name == "skin_advance" else None
                img = preview(skin, sheets[skin.name], common, main_sheets, checked=checked, underlay=rows)
        else:
            captions, skip = {}, ()
            if skin.name == "skin_warn":
                # The one-button layout that every caller uses.
                captions[("BUTTONPOS", "5")] = layouts.WARNINGS[5]
                skip = {("BUTTONPOS", "1"), ("BUTTONPOS", "2")}
            if skin.name == "skin_singlekey":
                captions[("BUTTONPOS", "4")] = main_text(skins, "skin_singlekey")
            img = preview(skin, sheets[skin.name], captions=captions, skip=skip)
        save_png(img, os.path.join(out, skin.prefix + ".png"))
        if skin.name == "skin_main":
            save_png(menu_preview(main, img, skins_dir), os.path.join(out, "menu.png"))


def menu_preview(main, main_preview, skins_dir):
    """The key-function menu open under G1's label, its Media cascade out."""
    lx, ly, lw, lh = main.find("BUTTONPOS", 20).rect
    menu = {state: Image.open(os.path.join(skins_dir, name)).convert("RGB")
            for state, name in (("normal", "menu_n.png"), ("over", "menu_o.png"))}
    cascade = Image.open(os.path.join(skins_dir, "menu_normal.png")).convert("RGB")
    mw, mh = menu["normal"].size
    pad = 12
    left, top = lx - layouts.TAG_W - pad, ly - pad
    cv = Canvas(layouts.TAG_W + mw + layouts.CASCADE_W + 2 * pad, lh + mh + 2 * pad)
    cv.paste_exact(main_preview.convert("RGB").crop((left, top, left + cv.width, top + cv.height)), (0, 0))
    ox, oy = layouts.TAG_W + pad, pad + lh
    rows = len(layouts.MENU_ITEMS)
    g = mh // rows
    cv.paste_exact(menu["normal"], (ox, oy))
    cv.paste_exact(menu["over"].crop((0, g + 1, mw, 2 * g - 1)), (ox, oy + g + 1))
    for i, n in enumerate(layouts.MENU_ITEMS):
        colour = (200, 200, 200) if i == 1 else (255, 255, 255)
        cv.text_in((ox, oy + i * g + 1, mw, g - 2), layouts.FUNCTION_TEXTS[n], font(11), colour)
    subs = list(range(3, 9))
    cx, cy = ox + mw, oy + g
    pitch = layouts.MENU_ROW
    cv.paste_exact(cascade.crop((0, 0, layouts.CASCADE_W, pitch * len(subs) + 1)), (cx, cy))
    for j, n in enumerate(subs):
        cv.text_in((cx, cy + 1 + pitch * j, layouts.CASCADE_W, pitch - 2), layouts.FUNCTION_TEXTS[n], font(11),
                   (255, 255, 255))
    img = cv.result()
    return img


def main_text(skins, name):
    for skin in skins:
        if skin.name == name:
            return skin.texts["BUTTONSTRING"]["1"]
    return ""


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--out", required=True, help="the skins folder to write")
    parser.add_argument("--previews", help="folder for the help page's window pictures")
    args = parser.parse_args(argv)
    os.makedirs(args.out, exist_ok=True)
    skins = layouts.build_all()
    sheets = {skin.name: write_skin(skin, args.out) for skin in skins}
    by_name = {skin.name: skin for skin in skins}
    write_enter(by_name["skin_main"], args.out)
    write_menus(by_name["skin_main"], by_name["skin_instant"], by_name["skin_macro"], by_name["skin_select_macro"],
                args.out)
    if args.previews:
        os.makedirs(args.previews, exist_ok=True)
        write_previews(skins, sheets, args.previews, args.out)
    return 0


if __name__ == "__main__":
    sys.exit(main())
