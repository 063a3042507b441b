#!/usr/bin/env python3
"""Renders the player's guides into the HTML pages the release packages carry
in their docs/ folder:

  guide-ja.html  from docs/guide-ja.md
  guide-en.html  from the "## Using Quib" section of README.md

    render_guides.py [--cmark PROGRAM] SOURCE_DIR OUT_DIR VERSION
    render_guides.py --pictures SOURCE_DIR      the pictures the guides show, one a line

Markdown becomes HTML through cmark-gfm (with its table extension), the same
bytes for the same sources. Every link and picture must lead to something in
the package: the other guide (its page) or a picture of docs/ (which the
package puts beside the pages); anything else stops the build, so a page
never points at a file a player does not have.
"""

import argparse
import html
import re
import subprocess
import sys
from pathlib import Path

LINK = re.compile(r"(!?)\[([^\]]*)\]\(([^)\s]+)\)")
HEADING = re.compile(r"^(#+) ")
# Japanese text runs on without spaces: a line end between two of its
# characters is no word gap, so the page must not show it as one.
CJK = "\u3000-\u30ff\u3400-\u9fff\uf900-\ufaff\uff00-\uffef"
CJK_LINE_END = re.compile(f"(?<=[{CJK}])\n(?=[{CJK}])")

# Guide sources (relative to the source folder) and the pages made of them.
PAGES = {"README.md": "guide-en.html", "docs/guide-ja.md": "guide-ja.html"}

# A table's first column holds a caption; a browser would otherwise break
# it inside a word (Japanese has no spaces to break at), so it stays on one
# line.
STYLE = """\
body { font-family: "Meiryo UI", "Yu Gothic UI", "MS UI Gothic", sans-serif; line-height: 1.6;
       max-width: 50em; margin: 1em auto; padding: 0 1em; color: #222; background: #fff; }
img { max-width: 100%; border: 1px solid #ccc; }
table { border-collapse: collapse; }
th, td { border: 1px solid #aaa; padding: 0.2em 0.5em; vertical-align: top; }
th:first-child, td:first-child { white-space: nowrap; }
code { font-family: Consolas, "MS Gothic", monospace; background: #f2f2f2; padding: 0 0.2em; }
footer { margin-top: 2em; color: #666; font-size: 90%; }
"""


class GuideError(Exception):
    pass


def using_quib(readme):
    """The README's "## Using Quib" section, each heading one level up, so it
    reads as a page of its own."""
    lines = readme.splitlines()
    start = lines.index("## Using Quib")
    end = next((i for i in range(start + 1, len(lines)) if lines[i].startswith("## ")), len(lines))
    section = []
    fenced = False
    for line in lines[start:end]:
        if line.startswith("```"):
            fenced = not fenced
        if not fenced and HEADING.match(line):
            line = line[1:]
        section.append(line)
    return "\n".join(section).rstrip() + "\n"


def guides(source_dir):
    """(source, page, language, Markdown) of both guides."""
    readme = (source_dir / "README.md").read_text(encoding="utf-8")
    english = using_quib(readme)
    # The Japanese guide links the English one at its top; the English page
    # links back the same way.
    title, rest = english.split("\n", 1)
    english = f"{title}\n\n[日本語](docs/guide-ja.md)\n{rest}"
    japanese = (source_dir / "docs" / "guide-ja.md").read_text(encoding="utf-8")
    return [("README.md", PAGES["README.md"], "en", english),
            ("docs/guide-ja.md", PAGES["docs/guide-ja.md"], "ja", japanese)]


def package_target(source_dir, source, target):
    """Where a link of the guide `source` leads in the package's docs/ folder."""
    path, _, _anchor = target.partition("#")
    resolved = (source_dir / source).parent / path
    try:
        relative = resolved.resolve().relative_to(source_dir.resolve()).as_posix()
    except ValueError:
        raise GuideError(f"{source}: {target} lies outside the sources")
    if relative in PAGES:
        return PAGES[relative]
    if relative.startswith("docs/") and relative.endswith(".png") and "/" not in relative[5:]:
        if not resolved.is_file():
            raise GuideError(f"{source}: the picture {target} does not exist")
        return relative[5:]
    raise GuideError(f"{source}: {target} is not in the package (only the guides and the pictures of docs/ are)")


def pictures(source_dir):
    """The files of docs/ the guides show, sorted."""
    found = set()
    for source, _, _, markdown in guides(source_dir):
        for bang, _, target in LINK.findall(markdown):
            if bang:
                found.add(package_target(source_dir, source, target))
    return sorted(found)


def render(source_dir, source, language, markdown, cmark, version):
    def relink(match):
        bang, text, target = match.groups()
        return f"{bang}[{text}]({package_target(source_dir, source, target)})"

    body = subprocess.run([cmark, "--extension", "table", "--to", "html"], input=LINK.sub(relink, markdown),
                          capture_output=True, text=True, encoding="utf-8", check=True).stdout
    body = CJK_LINE_END.sub("", body)
    title = re.search(r"<h1>(.*?)</h1>", body).group(1)
    title = html.unescape(re.sub(r"<[^>]+>", "", title))
    return (f'<!DOCTYPE html>\n<html lang="{language}">\n<head>\n<meta charset="utf-8">\n'
            f'<meta name="viewport" content="width=device-width, initial-scale=1">\n'
            f"<title>{html.escape(title)} (Quib {html.escape(version)})</title>\n<style>\n{STYLE}</style>\n"
            f"</head>\n<body>\n{body}<footer>Quib {html.escape(version)}</footer>\n</body>\n</html>\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--pictures", action="store_true", help="list the pictures the guides show")
    parser.add_argument("--cmark", default="cmark-gfm", help="the cmark-gfm program")
    parser.add_argument("source_dir", type=Path)
    parser.add_argument("out_dir", type=Path, nargs="?")
    parser.add_argument("version", nargs="?")
    args = parser.parse_args()
    try:
        if args.pictures:
            print("\n".join(pictures(args.source_dir)))
            return 0
        if args.out_dir is None or args.version is None:
            parser.error("OUT_DIR and VERSION are needed")
        args.out_dir.mkdir(parents=True, exist_ok=True)
        for source, page, language, markdown in guides(args.source_dir):
            text = render(args.source_dir, source, language, markdown, args.cmark, args.version)
            (args.out_dir / page).write_bytes(text.encode("utf-8"))
    except GuideError as e:
        print(f"render_guides: {e}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
