"""Checks the built manual against its Markdown source: the PDF's text
holds every heading and the last sentence of every section, so no text of
the manual is lost on its way into the PDF.

    check_manual_pdf.py <manual.md> <program folder holding the PDF>
"""

import glob
import os
import re
import subprocess
import sys
import unicodedata

MANUAL_ENDING = " Zephra Baseball Manual.pdf"


def sections(markdown):
    """(heading, body text) of each section, the body's Markdown marks gone."""
    found = []
    heading, body = None, []
    for line in markdown.splitlines():
        match = re.match(r"#+\s+(.*)", line)
        if match:
            if heading is not None:
                found.append((heading, " ".join(body)))
            heading, body = match.group(1).strip(), []
            continue
        line = re.sub(r"^\s*(?:[-*+]|\d+\.)\s+", "", line)
        line = line.replace("`", "").replace("**", "")
        line = re.sub(r"\\([!-/:-@\[-`{-~])", r"\1", line)
        body.append(line.strip())
    if heading is not None:
        found.append((heading, " ".join(body)))
    return found


def last_sentence(body):
    body = " ".join(body.split())
    ends = [m.end() for m in re.finditer(r"[.!?][\"')]*\s+", body)]
    return body[ends[-1]:] if ends else body


def squeezed(text):
    """Text without white space, as line breaks in the PDF fall anywhere, and
    with the font's ligatures ("ﬁ", "ﬀ") as their letters."""
    return "".join(unicodedata.normalize("NFKC", text).split())


def main(source, folder):
    pdfs = glob.glob(os.path.join(glob.escape(folder), "*" + MANUAL_ENDING))
    if len(pdfs) != 1:
        print(f"expected one manual in {folder}, found {pdfs}")
        return 1
    shown = subprocess.run(["pdftotext", "-enc", "UTF-8", pdfs[0], "-"], check=True, capture_output=True).stdout
    shown = shown.decode("utf-8")
    # A heading stands on a line of its own; the same words inside a
    # sentence ("see "Where files live"") do not count.
    lines = {squeezed(line) for line in shown.splitlines()}
    # A page's number stands on a line of its own and may fall inside a
    # sentence that runs on to the next page; it is no text of the manual.
    text = squeezed("\n".join(line for line in shown.splitlines() if not re.fullmatch(r"\s*\d+\s*", line)))
    with open(source, encoding="utf-8") as manual:
        parts = sections(manual.read())
    missing = []
    for heading, body in parts:
        if squeezed(heading) not in lines:
            missing.append(f"heading {heading!r}")
        sentence = last_sentence(body)
        if sentence and squeezed(sentence) not in text:
            missing.append(f"{heading}: {sentence!r}")
    for line in missing:
        print("missing from the PDF: " + line)
    print(f"{len(parts)} sections checked, {len(missing)} texts missing")
    return 1 if missing or not parts else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
