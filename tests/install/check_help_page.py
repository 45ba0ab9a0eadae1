#!/usr/bin/env python3
"""Checks a help page: it exists, is well-formed enough to parse, and every local link,
picture and in-page anchor it names resolves.

    check_help_page.py PAGE.html

Prints each fault and exits 1 when there is one."""
import html.parser
import os
import struct
import sys
import urllib.parse


class Page(html.parser.HTMLParser):
    def __init__(self):
        super().__init__()
        self.refs = []      # (tag, attribute, value)
        self.ids = set()

    def handle_starttag(self, tag, attrs):
        for name, value in attrs:
            if name in ("id", "name") and value:
                self.ids.add(value)
            if (tag, name) in (("a", "href"), ("img", "src"), ("link", "href"), ("script", "src")) and value:
                self.refs.append((tag, name, value))


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if len(head) < 24 or head[:8] != b"\x89PNG\r\n\x1a\n":
        return None
    return struct.unpack(">II", head[16:24])


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    page = sys.argv[1]
    faults = []
    if not os.path.isfile(page):
        print(f"no help page at {page}")
        return 1
    with open(page, encoding="utf-8") as f:
        text = f.read()
    parser = Page()
    parser.feed(text)
    parser.close()
    folder = os.path.dirname(os.path.abspath(page))
    images = 0
    for tag, attr, value in parser.refs:
        url = urllib.parse.urlsplit(value)
        if url.scheme or url.netloc:
            if url.scheme not in ("http", "https", "mailto"):
                faults.append(f"{tag} {attr}={value}: not a local file nor a web address")
            continue
        if not url.path:
            if url.fragment and url.fragment not in parser.ids:
                faults.append(f"{tag} {attr}={value}: no element with that id")
            continue
        target = os.path.normpath(os.path.join(folder, urllib.parse.unquote(url.path)))
        if not target.startswith(folder + os.sep):
            faults.append(f"{tag} {attr}={value}: outside the help folder")
        elif not os.path.isfile(target):
            faults.append(f"{tag} {attr}={value}: {target} does not exist")
        elif tag == "img":
            images += 1
            size = png_size(target)
            if size is None or size[0] == 0 or size[1] == 0:
                faults.append(f"{tag} {attr}={value}: not a PNG picture")
    if images == 0:
        faults.append("the page shows no picture")
    for fault in faults:
        print(fault)
    print(f"{page}: {len(parser.refs)} links and pictures, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
