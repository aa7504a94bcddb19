#!/usr/bin/env python3
"""Writes the game's scenes and templates under content/ from the tables in this folder.

    python3 scripts/content/make_content.py

The output is committed; run this again after changing a table. Meshes and material looks
are written once the engine registers MeshFilter (see scene_kit.LOOK)."""

import free_drive
import levels
import menus
import scene_kit
import sounds
import trucks

if __name__ == "__main__":
    trucks.build()
    levels.build()
    menus.build()
    free_drive.build()
    sounds.build(scene_kit.CONTENT)
