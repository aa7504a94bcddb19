#!/usr/bin/env python3
"""Writes the service worker's cache version into SITE/sw.js: a hash of the files it
keeps, so that a new build replaces the players' offline copy."""
import hashlib
import sys
from pathlib import Path

site = Path(sys.argv[1])
digest = hashlib.sha256()
for name in ("index.html", "page.js", "manifest.webmanifest", "haulpark_web.js",
             "haulpark_web.wasm", "haulpark_web.data"):
    path = site / name
    if path.exists():
        digest.update(path.read_bytes())
worker = site / "sw.js"
text = worker.read_text().replace("__VERSION__", "haulpark-" + digest.hexdigest()[:16])
worker.write_text(text)
