"""The player's guide in two languages: the README's "Using Quib" section and
docs/guide-ja.md have the same sections in the same order, show the same
pictures at the same places, and name the same program texts; neither speaks
of Wine, which only the developers' part of the README does; the README links
the Japanese guide, the license and the changelog at the top."""

import re
import unittest
from pathlib import Path

REPO = Path(__file__).resolve().parents[2]
README = REPO / "README.md"
GUIDE_JA = REPO / "docs" / "guide-ja.md"

HEADING = re.compile(r"^(#+) ")
PICTURE = re.compile(r"!\[[^\]]*\]\(([^)\s]+)\)")
LINK = re.compile(r"\]\(([^)#\s]+)(?:#[^)]*)?\)")
CODE = re.compile(r"`([^`]+)`")
# Runs of Japanese and Korean characters, half-width katakana included: the
# program's own captions.
CJK = re.compile(r"[\u3040-\u30ff\u3400-\u9fff\uac00-\ud7af\uff66-\uff9f]+")


def using_quib(text):
    """The README's "## Using Quib" section, up to the next level-2 heading."""
    lines = text.splitlines()
    start = lines.index("## Using Quib")
    end = next((i for i in range(start + 1, len(lines)) if lines[i].startswith("## ")), len(lines))
    return lines[start:end]


def outline(lines, folder):
    """Headings (depth below the guide's own title) and pictures (resolved
    files), in order of appearance."""
    top = len(HEADING.match(lines[0]).group(1))
    items = []
    for line in lines:
        heading = HEADING.match(line)
        if heading:
            items.append(("section", len(heading.group(1)) - top))
        for picture in PICTURE.findall(line):
            items.append(("picture", (folder / picture).resolve()))
    return items


class GuidesTest(unittest.TestCase):

    def setUp(self):
        self.english = using_quib(README.read_text(encoding="utf-8"))
        self.japanese = GUIDE_JA.read_text(encoding="utf-8").splitlines()

    def test_same_sections_and_pictures_in_the_same_order(self):
        english = outline(self.english, README.parent)
        japanese = outline(self.japanese, GUIDE_JA.parent)
        self.assertEqual(japanese, english)
        pictures = [item for kind, item in english if kind == "picture"]
        self.assertGreater(len(pictures), 0)
        for picture in pictures:
            self.assertTrue(picture.is_file(), picture)

    def test_the_japanese_guide_names_every_caption_and_code_text_of_the_english_one(self):
        english, japanese = "\n".join(self.english), "\n".join(self.japanese)
        captions = set(CJK.findall(english))
        self.assertIn("ｵﾌﾟｼｮﾝ", captions)
        codes = set(CODE.findall(english))
        for text in sorted(captions | codes):
            self.assertIn(text, japanese)

    def test_how_quib_runs_under_wine_is_told_to_developers_not_in_the_players_guides(self):
        for guide in (self.english, self.japanese):
            self.assertNotIn("Wine", "\n".join(guide))
        self.assertIn("Under Wine", README.read_text(encoding="utf-8"))

    def test_readme_links_the_japanese_guide_license_and_changelog_at_the_top(self):
        lines = README.read_text(encoding="utf-8").splitlines()
        top = lines[:next(i for i, line in enumerate(lines) if line.startswith("## "))]
        targets = set(LINK.findall("\n".join(top)))
        self.assertLessEqual({"docs/guide-ja.md", "LICENSE", "CHANGELOG.md"}, targets)
        for target in targets:
            self.assertTrue((README.parent / target).is_file(), target)
        self.assertIn("../README.md", LINK.findall("\n".join(self.japanese)))


if __name__ == "__main__":
    unittest.main(verbosity=2)
