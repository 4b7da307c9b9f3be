"""Checks a built league site: every page uses only the site's own tags,
league text never becomes markup, and every link names a file of the site."""

import os
import sys
from html.parser import HTMLParser

ALLOWED = {"html", "head", "title", "hr", "font", "body", "h1", "h2", "pre", "basefont", "address", "a"}


class PageCheck(HTMLParser):
    def __init__(self, folder, name):
        super().__init__(convert_charrefs=True)
        self.folder = folder
        self.name = name
        self.faults = []

    def handle_starttag(self, tag, attrs):
        if tag not in ALLOWED:
            self.faults.append(f"{self.name}: tag <{tag}>")
        for key, value in attrs:
            if tag == "a" and key == "href":
                if value is None or not os.path.isfile(os.path.join(self.folder, value.strip())):
                    self.faults.append(f"{self.name}: link to missing {value!r}")

    def handle_endtag(self, tag):
        if tag not in ALLOWED:
            self.faults.append(f"{self.name}: end tag </{tag}>")


def main(folder):
    pages = sorted(p for p in os.listdir(folder) if p.endswith(".htm"))
    if "index.htm" not in pages:
        print(f"no index.htm in {folder}")
        return 1
    faults = []
    for name in pages:
        check = PageCheck(folder, name)
        with open(os.path.join(folder, name), encoding="cp1252") as page:
            check.feed(page.read())
        check.close()
        faults += check.faults
    for fault in faults:
        print(fault)
    print(f"{len(pages)} pages checked, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
