#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Varnok developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Tests of packaging/news.py: the release files made from NEWS.md.

With VARNOK_PROJECT_VERSION set (ctest sets it), the repository's own
NEWS.md is checked against the project's version too.
"""

import contextlib
import io
import os
import struct
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree
from pathlib import Path

SOURCE = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(SOURCE / "packaging"))
import news  # noqa: E402

PROJECT_VERSION = os.environ.get("VARNOK_PROJECT_VERSION")

TWO_RELEASES = """\
# What changed

Text before the first heading is the file's own.

## 2.1.0 (2027-03-05)

Faster, and one fix.
Said on two lines.

- "Mehet" lists a name with `<` & "quotes" as it is.
- A long item that goes on
  in a second line indented by two blanks.

## 2.0.0 (2026-12-18)

- The first release.
"""


class Parse(unittest.TestCase):
    def test_releases_come_newest_first_with_their_paragraph_and_items(self):
        releases = news.parse(TWO_RELEASES)
        self.assertEqual([(r.version, r.date.isoformat()) for r in releases],
                         [("2.1.0", "2027-03-05"), ("2.0.0", "2026-12-18")])
        self.assertEqual(releases[0].paragraph, "Faster, and one fix. Said on two lines.")
        self.assertEqual(releases[0].items, ['"Mehet" lists a name with < & "quotes" as it is.',
                                             "A long item that goes on in a second line indented by two blanks."])
        self.assertEqual(releases[1].paragraph, "")
        self.assertEqual(releases[1].items, ["The first release."])

    def test_refuses_what_the_build_cannot_use(self):
        cases = [
            ("## 2.0.0", "NEWS.md:1: a release heading"),
            ("## 2.0.0 (18.12.2026)", "NEWS.md:1: a release heading"),
            ("# News\n\n## 1.0 (2026-02-30)", "NEWS.md:3: no such date 2026-02-30"),
            ("## 2.0.0 (2026-12-18)\n\n- An item.\nNot indented.", "NEWS.md:4: text after a release's items"),
            ("# News only", "NEWS.md holds no release"),
        ]
        for text, complaint in cases:
            with self.subTest(text=text):
                with self.assertRaises(news.NewsError) as raised:
                    news.parse(text)
                self.assertIn(complaint, str(raised.exception))

    def test_the_newest_release_must_be_the_projects_version(self):
        releases = news.parse(TWO_RELEASES)
        self.assertEqual(news.newest(releases, "2.1.0").version, "2.1.0")
        with self.assertRaises(news.NewsError) as raised:
            news.newest(releases, "2.2.0")
        self.assertIn('add a heading "## 2.2.0 (YYYY-MM-DD)"', str(raised.exception))


class DebianChangelog(unittest.TestCase):
    def test_one_entry_per_release_with_wrapped_bullets_and_the_release_date(self):
        self.assertEqual(
            news.debian_changelog(news.parse(TWO_RELEASES), "1", "A Packer <packer@example.org>"),
            """\
varnok (2.1.0-1) unstable; urgency=medium

  * Faster, and one fix. Said on two lines.
  * "Mehet" lists a name with < & "quotes" as it is.
  * A long item that goes on in a second line indented by two blanks.

 -- A Packer <packer@example.org>  Fri, 05 Mar 2027 00:00:00 +0000

varnok (2.0.0-1) unstable; urgency=medium

  * The first release.

 -- A Packer <packer@example.org>  Fri, 18 Dec 2026 00:00:00 +0000
""")

    def test_long_items_wrap_within_79_columns_without_breaking_words(self):
        item = "- " + " ".join(["Történet…", "--from", "ABCD_6-7.txt"] * 12)
        changelog = news.debian_changelog(news.parse("## 2.0.0 (2026-12-18)\n" + item), "1", "M <m@example.org>")
        bullet = [line for line in changelog.splitlines() if line.startswith("  ")]
        self.assertGreater(len(bullet), 2)
        self.assertTrue(all(len(line) <= 79 for line in bullet), bullet)
        self.assertEqual(" ".join(line.strip() for line in bullet), "* " + item[2:])


class AppStreamReleases(unittest.TestCase):
    def test_fill_puts_the_releases_on_the_markers_indent_and_the_version_and_date(self):
        template = "<c>\n  <v>@VERSION@ @DATE@</v>\n  <releases>\n    @RELEASES@\n  </releases>\n</c>\n"
        filled = news.fill(template, news.parse(TWO_RELEASES), "2.1.0")
        self.assertEqual(filled, """\
<c>
  <v>2.1.0 2027-03-05</v>
  <releases>
    <release version="2.1.0" date="2027-03-05">
      <description>
        <p>Faster, and one fix. Said on two lines.</p>
        <ul>
          <li>"Mehet" lists a name with &lt; &amp; "quotes" as it is.</li>
          <li>A long item that goes on in a second line indented by two blanks.</li>
        </ul>
      </description>
    </release>
    <release version="2.0.0" date="2026-12-18">
      <description>
        <ul>
          <li>The first release.</li>
        </ul>
      </description>
    </release>
  </releases>
</c>
""")
        ElementTree.fromstring(filled)  # well-formed

    def test_fill_refuses_a_version_news_does_not_have(self):
        with self.assertRaises(news.NewsError):
            news.fill("@VERSION@", news.parse(TWO_RELEASES), "2.0.0")


class CommandLine(unittest.TestCase):
    def test_writes_the_changelog_and_fails_with_a_message_on_a_wrong_version(self):
        with tempfile.TemporaryDirectory() as folder:
            source = Path(folder, "NEWS.md")
            source.write_text(TWO_RELEASES, encoding="utf-8")
            out = Path(folder, "changelog")
            self.assertEqual(news.main(["changelog", str(source), "2.1.0", "1", "M <m@example.org>", str(out)]), 0)
            self.assertTrue(out.read_text(encoding="utf-8").startswith("varnok (2.1.0-1) unstable"))
            out.unlink()
            complaint = io.StringIO()
            with contextlib.redirect_stderr(complaint):
                self.assertEqual(news.main(["changelog", str(source), "2.2.0", "1", "M <m@example.org>", str(out)]),
                                 1)
            self.assertFalse(out.exists())
            self.assertEqual(complaint.getvalue(),
                             "news.py: NEWS.md's newest release is 2.1.0, the project's version is 2.2.0: "
                             "add a heading \"## 2.2.0 (YYYY-MM-DD)\" for it\n")
            with contextlib.redirect_stderr(io.StringIO()):
                self.assertEqual(news.main(["bogus"]), 2)


class TheRepositorysOwn(unittest.TestCase):
    @unittest.skipUnless(PROJECT_VERSION, "VARNOK_PROJECT_VERSION is not set")
    def test_news_names_the_projects_version_first(self):
        releases = news.parse((SOURCE / "NEWS.md").read_text(encoding="utf-8"))
        self.assertEqual(news.newest(releases, PROJECT_VERSION).version, PROJECT_VERSION)
        self.assertTrue(all(release.items for release in releases))
        dates = [release.date for release in releases]
        self.assertEqual(dates, sorted(dates, reverse=True))

    def test_the_screenshot_has_the_size_the_metadata_gives(self):
        template = (SOURCE / "desktop" / "org.example.varnok.metainfo.xml.in").read_text(encoding="utf-8")
        image = ElementTree.fromstring(template.replace("@RELEASES@", "")).find("screenshots/screenshot/image")
        header = (SOURCE / "docs" / "screenshots" / "main-window.png").read_bytes()[:24]
        self.assertEqual(header[:8], b"\x89PNG\r\n\x1a\n")
        width, height = struct.unpack(">II", header[16:24])
        self.assertEqual((width, height), (int(image.get("width")), int(image.get("height"))))
        self.assertTrue(image.text.endswith("/" + "main-window.png"))


if __name__ == "__main__":
    unittest.main(verbosity=2)
