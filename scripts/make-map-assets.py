#!/usr/bin/env python3
"""Writes the placeholder art of the stage map into assets/:

- scenes/ui/scene_chapter.csb: the map, a landscape of five chapter regions
  in a horizontal scroll view with the 26 stage buttons "SelecetBT_1" to
  "SelecetBT_26" (26 is the final comic) on a winding line, the octopus of
  chapter 3, and the counters and buttons around it;
- scenes/ui/c_spot.png and c_spot_01.png: the path's dots, done and not done.

The output depends on nothing but this script, so running it again gives the
same bytes. Run it from anywhere: python3 scripts/make-map-assets.py
"""

import json
import math
import os

from pngfile import write_png

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")
UI = os.path.join(ROOT, "scenes", "ui")

STAGE_ROWS = 26
CHAPTERS = 5
STAGES_PER_CHAPTER = 5
# The landscape: wide enough that the scroll position reaches every music
# band of the map (the last begins at an inner-container x of -7700).
INNER_WIDTH = 9600
HEIGHT = 640
FIRST_BUTTON_X = 240
BUTTON_SPACING = 350
GENERATED_NOTE = "// Written by scripts/make-map-assets.py: change the script and run it again.\n"

CHAPTER_COLOURS = [[70, 128, 84], [64, 104, 150], [40, 70, 120], [120, 92, 60], [60, 48, 90]]



def dot(colour, size=16):
    centre = (size - 1) / 2
    radius = size / 2 - 1

    def pixel(x, y):
        inside = math.hypot(x - centre, y - centre) <= radius
        return (*colour, 255) if inside else (0, 0, 0, 0)

    return size, size, pixel


def button_position(row):
    x = FIRST_BUTTON_X + (row - 1) * BUTTON_SPACING
    y = 330 + round(110 * math.sin(row * 0.9))
    return [x, y]


def stage_button(row):
    node = {"type": "Button", "name": "SelecetBT_%d" % row, "position": button_position(row)}
    if row < STAGE_ROWS:
        chapter = (row - 1) // STAGES_PER_CHAPTER + 1
        stage = (row - 1) % STAGES_PER_CHAPTER + 1
        # The code sets the open or locked look; the file shows it locked.
        node["normal"] = "c_%02d_stage_%02d_03.png" % (chapter, stage)
    else:
        node["normal"] = "c_final_comic.png"
        node["pressed"] = "c_final_comic_pressed.png"
    return node


def landscape():
    # Each chapter's region ends half-way between its last button and the
    # next chapter's first; the last one runs to the end of the landscape.
    regions = []
    left = 0
    for chapter in range(1, CHAPTERS + 1):
        last_row = chapter * STAGES_PER_CHAPTER
        right = INNER_WIDTH if chapter == CHAPTERS else button_position(last_row)[0] + BUTTON_SPACING // 2
        regions.append({"type": "Layout", "name": "ChapterRegion%d" % chapter, "position": [left, 0],
                        "size": [right - left, HEIGHT], "backgroundColor": CHAPTER_COLOURS[chapter - 1]})
        left = right
    octopus = {"type": "Node", "name": "Octopus", "anchor": [0.5, 0.5], "position": [4620, 110], "size": [160, 140],
               "children": [{"type": "File", "name": "OctopusNode", "file": "node_chapter3_octopus.csb",
                             "position": [80, 40]}]}
    buttons = [stage_button(row) for row in range(1, STAGE_ROWS + 1)]
    return {"type": "ScrollView", "name": "SelectScrollView", "size": ["100%", "100%"], "direction": "horizontal",
            "innerSize": [INNER_WIDTH, HEIGHT], "scrollBar": False, "children": regions + [octopus] + buttons}


def counter(button, image, text, x):
    return {"type": "Button", "name": button, "position": [x, -50], "normal": image,
            "children": [{"type": "Text", "name": text, "position": [110, 34], "text": "0", "fontSize": 26,
                          "color": [255, 255, 255]}]}


def scene():
    top_left = {"type": "Node", "name": "TopLeft", "position": ["0%", "100%"], "children": [
        {"type": "Button", "name": "BackBT", "position": [70, -60], "normal": "chapter_back.png",
         "pressed": "chapter_back_pressed.png"},
        {"type": "Text", "name": "QQText", "position": [260, -60], "text": "", "fontSize": 20}]}
    top_right = {"type": "Node", "name": "TopRight", "position": ["100%", "100%"], "children": [
        {"type": "Text", "name": "ChapterHpText", "position": [-470, -50], "text": "Hearts", "fontSize": 22,
         "color": [255, 236, 180]},
        counter("HPBuyBT", "chapter_hp.png", "HPBuyText", -340),
        counter("TipsBuyBT", "chapter_tips.png", "TipsBuyText", -140),
        {"type": "File", "name": "HpNode", "file": "node_chapter_hp.csb", "position": [-340, -150]}]}
    bottom_right = {"type": "Node", "name": "BottomRight", "position": ["100%", "0%"], "children": [
        {"type": "Button", "name": "AchievementBT", "position": [-360, 70], "normal": "chapter_achievement.png",
         "pressed": "chapter_achievement_pressed.png"},
        {"type": "Button", "name": "SkinBT", "position": [-240, 70], "normal": "chapter_skin.png",
         "pressed": "chapter_skin_pressed.png"},
        {"type": "Button", "name": "ContinueBT", "position": [-90, 80], "normal": "chapter_continue.png",
         "children": [{"type": "Sprite", "name": "ContinueSprite", "position": [75, 50], "image": "en_upcoming.png",
                       "scale": 0.6}]}]}
    root = {"type": "Node", "name": "SceneChapter", "size": [1136, HEIGHT],
            "children": [landscape(), top_left, top_right, bottom_right]}
    # The counters and buttons fade in as the map opens.
    timeline = {"frameRate": 60, "duration": 20, "tracks": [
        {"node": name, "property": "opacity", "keys": [{"frame": 0, "value": 0}, {"frame": 20, "value": 255}]}
        for name in ("BackBT", "HPBuyBT", "TipsBuyBT", "AchievementBT", "SkinBT", "ContinueBT")]}
    return {"version": 1, "root": root, "timeline": timeline}


def dump(value, depth=0):
    """JSON with one node per line: objects holding "children" or "root" are
    opened over several lines, everything else stays on one line."""
    pad = "  " * depth
    if isinstance(value, dict) and any(key in value for key in ("children", "root", "tracks")):
        parts = []
        for key, item in value.items():
            if isinstance(item, list) and item and isinstance(item[0], dict):
                inner = ",\n".join("  " * (depth + 2) + dump(child, depth + 2) for child in item)
                parts.append('%s"%s": [\n%s\n%s]' % ("  " * (depth + 1), key, inner, "  " * (depth + 1)))
            elif isinstance(item, dict):
                parts.append('%s"%s": %s' % ("  " * (depth + 1), key, dump(item, depth + 1)))
            else:
                parts.append('%s"%s": %s' % ("  " * (depth + 1), key, json.dumps(item, ensure_ascii=False)))
        return "{\n" + ",\n".join(parts) + "\n" + pad + "}"
    return json.dumps(value, ensure_ascii=False, separators=(", ", ": "))


def main():
    os.makedirs(UI, exist_ok=True)
    with open(os.path.join(UI, "scene_chapter.csb"), "w", encoding="utf-8") as out:
        out.write(GENERATED_NOTE)
        out.write(dump(scene()))
        out.write("\n")
    write_png(os.path.join(UI, "c_spot.png"), *dot((255, 214, 90)), alpha=True)
    write_png(os.path.join(UI, "c_spot_01.png"), *dot((150, 150, 150)), alpha=True)


if __name__ == "__main__":
    main()
