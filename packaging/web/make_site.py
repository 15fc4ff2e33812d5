#!/usr/bin/env python3
"""Makes the site of the page's program: index.html and the page's files with the window's title
and size filled in (as the layout table has them: window_layout.json, which
tests/lib/window_layout_json.cpp writes), the program (kvadreli.js, kvadreli.wasm and Qt's qtloader.js), the owl as the page's
icons, the service worker with the list of every file and their digest, and a zip of it all in
one folder, kvadreli-VERSION-web/.

    make_site.py --page DIR --program DIR --icons DIR --owl owl.svg
                 --window-layout window_layout.json --version V --site OUT_DIR --zip OUT.zip

The site is made beside OUT_DIR and put in its place when whole.
"""

import argparse
import hashlib
import json
import shutil
import zipfile
from pathlib import Path

PROGRAM_FILES = ["kvadreli.js", "kvadreli.wasm", "qtloader.js"]
PAGE_FILES = ["index.html", "page.css", "page.js", "manifest.webmanifest"]
ICON_SIZES = [32, 180, 192, 512]


def window_facts(file):
    """The window's title and client size, as the layout table gives them."""
    layout = json.loads(Path(file).read_text(encoding="utf-8"))
    width, height = layout["client_size"]
    return {
        "@TITLE@": layout["title"],
        "@SHORT_NAME@": layout["title"].split(" (")[0],
        "@WIDTH@": str(width),
        "@HEIGHT@": str(height),
    }


def filled(text, values):
    for placeholder, value in values.items():
        text = text.replace(placeholder, value)
    return text


def main():
    parser = argparse.ArgumentParser()
    for option in ("page", "program", "icons", "owl", "window-layout", "version", "site", "zip"):
        parser.add_argument(f"--{option}", required=True)
    args = parser.parse_args()
    page, program, icons = Path(args.page), Path(args.program), Path(args.icons)
    site, archive = Path(args.site), Path(args.zip)
    facts = window_facts(args.window_layout)

    staged = site.with_name(site.name + ".new")
    shutil.rmtree(staged, ignore_errors=True)
    staged.mkdir(parents=True)
    for name in PAGE_FILES:
        (staged / name).write_text(filled((page / name).read_text(encoding="utf-8"), facts),
                                   encoding="utf-8")
    for name in PROGRAM_FILES:
        shutil.copyfile(program / name, staged / name)
    shutil.copyfile(args.owl, staged / "owl.svg")
    for size in ICON_SIZES:
        shutil.copyfile(icons / f"{size}x{size}/apps/owl.png", staged / f"owl-{size}.png")

    # The service worker keeps every file of the site, and the folder's own address, which
    # serves index.html.
    files = sorted(path.name for path in staged.iterdir())
    digest = hashlib.sha256()
    for name in files:
        digest.update(name.encode() + b"\0" + (staged / name).read_bytes())
    worker = (page / "service-worker.js").read_text(encoding="utf-8")
    worker = worker.replace("@DIGEST@", digest.hexdigest()[:16])
    worker = worker.replace("@FILES@", json.dumps(["./", *files, "service-worker.js"]))
    (staged / "service-worker.js").write_text(worker, encoding="utf-8")

    old = site.with_name(site.name + ".old")
    shutil.rmtree(old, ignore_errors=True)
    if site.exists():
        site.rename(old)
    staged.rename(site)
    shutil.rmtree(old, ignore_errors=True)

    folder = f"kvadreli-{args.version}-web"
    partial = archive.with_name(archive.name + ".part")
    with zipfile.ZipFile(partial, "w", zipfile.ZIP_DEFLATED, compresslevel=9) as out:
        for path in sorted(site.iterdir()):
            out.write(path, f"{folder}/{path.name}")
    partial.replace(archive)


if __name__ == "__main__":
    main()
