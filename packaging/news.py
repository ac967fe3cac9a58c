#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Varnok developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Makes the release files from NEWS.md at build time.

NEWS.md lists the releases newest first. Each is a heading
"## VERSION (YYYY-MM-DD)", an optional paragraph, and items that start
with "- " and go on in lines indented by two blanks. What stands before
the first heading introduces the file and is left out.

    news.py changelog NEWS.md VERSION REVISION MAINTAINER OUT
        the Debian changelog, one entry per release
    news.py fill NEWS.md VERSION TEMPLATE OUT
        the template with @VERSION@, @DATE@ (the newest release's) and
        @RELEASES@ (AppStream's <release> elements, on the marker's indent)

VERSION is the project's version; the newest release must be it, so that
NEWS.md cannot fall behind the version the build gives.
"""

import datetime
import email.utils
import re
import sys
import textwrap
from dataclasses import dataclass, field
from xml.sax.saxutils import escape

HEADING = re.compile(r"## (?P<version>\d+(?:\.\d+)*) \((?P<date>\d{4}-\d{2}-\d{2})\)")


class NewsError(Exception):
    """NEWS.md does not say what the build needs."""


@dataclass
class Release:
    version: str
    date: datetime.date
    paragraph: str = ""
    items: list = field(default_factory=list)


def plain(text):
    """Text without Markdown's code marks, which neither output shows."""
    return text.replace("`", "")


def parse(text):
    """The releases of a NEWS.md text, newest first."""
    releases = []
    paragraph = []
    for number, line in enumerate(text.splitlines(), start=1):
        if line.startswith("## "):
            match = HEADING.fullmatch(line)
            if not match:
                raise NewsError(f"NEWS.md:{number}: a release heading reads \"## VERSION (YYYY-MM-DD)\"")
            try:
                date = datetime.date.fromisoformat(match["date"])
            except ValueError:
                raise NewsError(f"NEWS.md:{number}: no such date {match['date']}") from None
            releases.append(Release(match["version"], date))
            paragraph = []
        elif not releases:
            continue
        elif line.startswith("- "):
            releases[-1].items.append(line[2:].strip())
        elif line.startswith("  ") and line.strip() and releases[-1].items:
            releases[-1].items[-1] += " " + line.strip()
        elif line.strip():
            if releases[-1].items:
                raise NewsError(f"NEWS.md:{number}: text after a release's items must be indented as an item")
            paragraph.append(line.strip())
            releases[-1].paragraph = " ".join(paragraph)
    if not releases:
        raise NewsError("NEWS.md holds no release")
    for release in releases:
        release.paragraph = plain(release.paragraph)
        release.items = [plain(item) for item in release.items]
    return releases


def newest(releases, version):
    """The newest release, which must be the project's version."""
    if releases[0].version != version:
        raise NewsError(f"NEWS.md's newest release is {releases[0].version}, the project's version is {version}: "
                        f"add a heading \"## {version} (YYYY-MM-DD)\" for it")
    return releases[0]


def debian_changelog(releases, revision, maintainer):
    """The Debian changelog: the paragraph and each item as an entry's bullet."""
    entries = []
    for release in releases:
        bullets = ([release.paragraph] if release.paragraph else []) + release.items
        lines = [f"varnok ({release.version}-{revision}) unstable; urgency=medium", ""]
        for bullet in bullets:
            lines += textwrap.wrap(bullet, width=78, initial_indent="  * ", subsequent_indent="    ",
                                   break_long_words=False, break_on_hyphens=False)
        midnight = datetime.datetime.combine(release.date, datetime.time(), datetime.timezone.utc)
        lines += ["", f" -- {maintainer}  {email.utils.format_datetime(midnight)}"]
        entries.append("\n".join(lines) + "\n")
    return "\n".join(entries)


def appstream_releases(releases, indent):
    """AppStream's <release> elements, one per release, each line on indent."""
    lines = []
    for release in releases:
        lines.append(f'<release version="{release.version}" date="{release.date.isoformat()}">')
        lines.append("  <description>")
        if release.paragraph:
            lines.append(f"    <p>{escape(release.paragraph)}</p>")
        if release.items:
            lines.append("    <ul>")
            lines += [f"      <li>{escape(item)}</li>" for item in release.items]
            lines.append("    </ul>")
        lines.append("  </description>")
        lines.append("</release>")
    return "\n".join(indent + line for line in lines)


def fill(template, releases, version):
    """The template with the version, the newest release's date and the releases."""
    release = newest(releases, version)

    def releases_on_marker_indent(match):
        return appstream_releases(releases, match["indent"])

    text = re.sub(r"^(?P<indent>[ \t]*)@RELEASES@$", releases_on_marker_indent, template, flags=re.MULTILINE)
    return text.replace("@VERSION@", version).replace("@DATE@", release.date.isoformat())


def main(arguments):
    try:
        if len(arguments) == 6 and arguments[0] == "changelog":
            _, news, version, revision, maintainer, out = arguments
            releases = parse(read(news))
            newest(releases, version)
            write(out, debian_changelog(releases, revision, maintainer))
        elif len(arguments) == 5 and arguments[0] == "fill":
            _, news, version, template, out = arguments
            write(out, fill(read(template), parse(read(news)), version))
        else:
            print(__doc__, file=sys.stderr)
            return 2
    except NewsError as error:
        print(f"news.py: {error}", file=sys.stderr)
        return 1
    return 0


def read(path):
    with open(path, encoding="utf-8") as file:
        return file.read()


def write(path, text):
    with open(path, "w", encoding="utf-8", newline="\n") as file:
        file.write(text)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
