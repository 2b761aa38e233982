#!/usr/bin/env python3
"""Writes the placeholder art of the launch and comic screens into assets/:

- res/luanch_icon.png: the splash picture (a gradient with a round badge);
- scenes/scene/comic/layer_comic_01.csb to layer_comic_26.csb: one short
  comic per stage and the final comic (26), each ending in the frame event
  "ComicActionStopCallBack" and holding the tap invitation "StartParticle";
  the caption "Caption" holds the stage's numbers, or in the final comic the
  text id of its words.

The output depends on nothing but this script, so running it again gives the
same bytes. Run it from anywhere: python3 scripts/make-menu-assets.py
"""

import json
import math
import os

from pngfile import write_png

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")

COMIC_COUNT = 26
CHAPTERS = 5
STAGES_PER_CHAPTER = 5
# Frames of a comic at 60 frames a second: three panels come in one after the
# other, then the comic holds and fires its end event on the last frame.
PANEL_FRAMES = 30
COMIC_FRAMES = 3 * PANEL_FRAMES + 30
END_EVENT = "ComicActionStopCallBack"
# Its row is in csv/Texts/menus.csv.
FINAL_CAPTION_TEXT_ID = "TID_UI_COMIC_THE_END"
GENERATED_NOTE = "// Written by scripts/make-menu-assets.py: change the script and run it again.\n"



def splash_pixel(width, height):
    cx, cy, radius = width / 2, height / 2, height * 0.28

    def pixel(x, y):
        t = y / (height - 1)
        r, g, b = int(20 + 30 * t), int(40 + 60 * t), int(90 + 80 * t)
        d = math.hypot(x - cx, y - cy)
        if d <= radius:
            # The badge: a warm disc with a darker ring.
            return (250, 190, 60) if d < radius - 12 else (180, 110, 30)
        return (r, g, b)

    return pixel


def comic_colour(stage_id):
    """A background colour per chapter, a little lighter for each stage."""
    chapter_colours = [(70, 110, 160), (60, 140, 100), (150, 90, 60), (110, 80, 150), (150, 60, 90)]
    if stage_id > CHAPTERS * STAGES_PER_CHAPTER:
        return [30, 30, 40]
    chapter = (stage_id - 1) // STAGES_PER_CHAPTER
    step = (stage_id - 1) % STAGES_PER_CHAPTER
    return [min(255, c + 12 * step) for c in chapter_colours[chapter]]


def comic_caption(stage_id):
    """The stage's numbers; the final comic's words are a text id, which the
    comic shows in the device language."""
    if stage_id > CHAPTERS * STAGES_PER_CHAPTER:
        return FINAL_CAPTION_TEXT_ID
    chapter = (stage_id - 1) // STAGES_PER_CHAPTER + 1
    stage = (stage_id - 1) % STAGES_PER_CHAPTER + 1
    return "%d - %d" % (chapter, stage)


def comic(stage_id):
    panels = []
    tracks = []
    for index in range(3):
        name = "Panel%d" % (index + 1)
        shade = [min(255, c + 40 + 20 * index) for c in comic_colour(stage_id)]
        panels.append({
            "type": "Layout", "name": name, "anchor": [0.5, 0.5],
            "position": ["%d%%" % (20 + 30 * index), "55%"], "size": ["26%", "60%"],
            "backgroundColor": shade, "backgroundOpacity": 255, "opacity": 0,
        })
        start = index * PANEL_FRAMES
        tracks.append({"node": name, "property": "opacity", "keys": [
            {"frame": start, "value": 0}, {"frame": start + PANEL_FRAMES, "value": 255}]})
        tracks.append({"node": name, "property": "scale", "keys": [
            {"frame": start, "value": 0.8}, {"frame": start + PANEL_FRAMES, "value": 1}]})
    return {
        "version": 1,
        "root": {
            "type": "Node", "name": "LayerComic", "size": [1136, 640],
            "children": [
                {"type": "Layout", "name": "Background", "size": ["100%", "100%"],
                 "backgroundColor": comic_colour(stage_id), "backgroundOpacity": 255},
            ] + panels + [
                {"type": "Text", "name": "Caption", "position": ["50%", "12%"], "text": comic_caption(stage_id),
                 "fontSize": 40, "color": [255, 255, 255]},
                # The code raises this node above the panels and shows the
                # particle once the comic may be left.
                {"type": "Node", "name": "StartNode", "position": ["92%", "10%"], "children": [
                    {"type": "ParticleSystem", "name": "StartParticle", "file": "comic_start.plist",
                     "visible": False},
                ]},
            ],
        },
        "timeline": {
            "frameRate": 60, "duration": COMIC_FRAMES, "tracks": tracks,
            "events": [{"frame": COMIC_FRAMES, "name": END_EVENT}],
        },
    }


def pretty(value, indent=""):
    """JSON with every object or list that fits on a line kept on one line."""
    compact = json.dumps(value, separators=(", ", ": "))
    if len(indent) + len(compact) <= 110 or not isinstance(value, (dict, list)):
        return compact
    inner = indent + "  "
    if isinstance(value, dict):
        items = ["%s%s: %s" % (inner, json.dumps(k), pretty(v, inner)) for k, v in value.items()]
        return "{\n" + ",\n".join(items) + "\n" + indent + "}"
    items = [inner + pretty(v, inner) for v in value]
    return "[\n" + ",\n".join(items) + "\n" + indent + "]"


def main():
    write_png(os.path.join(ROOT, "res", "luanch_icon.png"), 1136, 640, splash_pixel(1136, 640))
    comic_dir = os.path.join(ROOT, "scenes", "scene", "comic")
    os.makedirs(comic_dir, exist_ok=True)
    for stage_id in range(1, COMIC_COUNT + 1):
        text = GENERATED_NOTE + pretty(comic(stage_id)) + "\n"
        with open(os.path.join(comic_dir, "layer_comic_%02d.csb" % stage_id), "w") as out:
            out.write(text)


if __name__ == "__main__":
    main()
