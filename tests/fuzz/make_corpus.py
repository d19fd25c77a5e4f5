#!/usr/bin/env python3
"""Writes the fuzz targets' corpora: small inputs cut from the data files a
build made (qor, VelisarT.KRD, Velisar.KRD), from the help document, and a
few written here by hand, in the form each target reads (see the comment at
the top of each fuzz_*.cpp).

    tests/fuzz/make_corpus.py [PROGRAM_DIR]

PROGRAM_DIR is the build's bin folder (default: build/bin). Files are written
into tests/fuzz/corpus/<target>/; inputs libFuzzer found are kept beside them
under their hash names and are left alone.
"""

import pathlib
import sys

HERE = pathlib.Path(__file__).resolve().parent
ROOT = HERE.parent.parent
BIN = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else ROOT / "build" / "bin"
CORPUS = HERE / "corpus"


def cp(text):
    return text.encode("cp1256")


def write(target, name, data):
    folder = CORPUS / target
    folder.mkdir(parents=True, exist_ok=True)
    (folder / name).write_bytes(data)


def records(first, count):
    """Records of qor from the running number first on, as lists of lines."""
    lines = (BIN / "qor").read_bytes().split(b"\r\n")
    return [lines[(r - 1) * 8 : r * 8] for r in range(first, first + count)]


def with_tafsir(record, t1, t2):
    return record[:6] + [cp(t1), cp(t2)]


def joined(recs, end=b"\r\n"):
    return b"".join(line + end for rec in recs for line in rec)


def verse_records():
    t = "fuzz_verse_records"
    two = [with_tafsir(r, "تفسير الجلالين", "التفسير الميسر") for r in records(1, 2)]
    write(t, "two-records", b"2\n" + joined(two))
    write(t, "lf-line-ends", b"1\n" + joined(two, b"\n"))
    write(t, "cr-line-ends", b"1\n" + joined(two, b"\r"))
    write(t, "no-final-line-end", b"1\n" + joined(two)[:-2])
    write(t, "cut-short", b"2\n" + joined(two)[:-40])
    write(t, "blank-padding", b"3\n" + joined(two[:1]) + b"\r\n" * 8 + joined(two[1:]) + b"\r\n" * 3)
    ids = [[cp(i)] + r[1:] for i, r in zip(["7", "07", "7"], records(5, 3))]
    write(t, "equal-and-near-ids", b"7\n" + joined(ids))
    write(t, "cr-in-a-line", b"\n\x01\x08\xc6\n\n\n\n.~\r\r\r\xc2")
    write(t, "empty", b"")


def word_search():
    t = "fuzz_word_search"
    opening = joined(records(1, 7))
    # 2:140..2:143: the first juz ends after 2:141.
    juz_edge = joined(records(147, 4))
    write(t, "whole-without-marks", cp("0|1|1|2|الله\n") + opening)
    write(t, "whole-with-marks", cp("1|1|1|2|اللَّهِ\n") + opening)
    write(t, "marked-word-without-marks", cp("0|1|1|2|الرَّحمَنِ\n") + opening)
    write(t, "blanks-around", cp("0|1|1|2| من \n") + juz_edge)
    write(t, "one-juz", cp("2|2|1|2|قد\n") + juz_edge)
    write(t, "juz-range", cp("5|1|2|2|مِن\n") + juz_edge)
    write(t, "range-upside-down", cp("4|1|2|1|الله\n") + juz_edge)
    write(t, "juz-as-text", cp("2|juz|1|2|الله\n") + opening)
    write(t, "utf8-dialog", "8|1|1|2|الحمد\n".encode("utf-8") + opening)
    write(t, "nothing-found", cp("0|1|1|2|زيتونة\n") + opening)
    write(t, "lf-file", cp("0|1|1|2|رب\n") + joined(records(1, 3), b"\n"))


def velisar_texts():
    t = "fuzz_velisar_texts"
    voc = (BIN / "VelisarT.KRD").read_bytes()
    plain = (BIN / "Velisar.KRD").read_bytes()

    def upto_key(text, key):
        return text[: text.index(key) + len(key) + 1]

    opening = upto_key(voc, b" 7/1")
    write(t, "opening", cp("الله\n") + opening)
    write(t, "opening-with-marks", cp("الرَّحمَنِ\n") + opening)
    write(t, "both-files", cp("نعبد\n") + opening + b"\n@@\n" + upto_key(plain, b" 7/1"))
    start = voc.index(b" 5/1 ") + 1
    write(t, "surah-change", cp("الم\n") + upto_key(voc, b" 2/2")[start:])
    last = voc[voc.index(b" 5/113 ") + 7 :]
    write(t, "last-surah", cp("الناس\n") + last)
    write(t, "asterisk", b"*\n" + b" a*b 1/1 c 2/1 ")
    write(t, "nothing-found", cp("زيتونة\n") + opening)
    write(t, "slash-first", cp("ب\n") + cp("/بَ 474/4 "))
    write(t, "no-surah", cp("ب\n") + cp(" بَ 1/0 بَ 1/200 بِ 5/1 "))
    write(t, "line-breaks", cp("ب\n") + cp("أَ\r\n1/1\r\nبَ\r\n2/1\r\n"))


def tafsir_file():
    t = "fuzz_tafsir_file"
    # Raw files (first byte even) for the small Quran of 3, 1 and 2 verses.
    whole = "1|1|تفسير ١\n1|2|قال ﴿الم﴾\n1|3|نص | فيه خط\n2|1|تفسير\n3|1|أ\n3|2|ب\n"
    write(t, "raw-whole", b"\x00" + whole.encode("utf-8"))
    write(t, "raw-crlf-bom", b"\x00\xef\xbb\xbf" + whole.replace("\n", "\r\n").encode("utf-8"))
    write(t, "raw-comments", b"\x00" + ("# tafsir\n\n" + whole).encode("utf-8"))
    write(t, "raw-repeated", b"\x00" + (whole + "2|1|again\n").encode("utf-8"))
    write(t, "raw-missing", b"\x00" + whole.replace("2|1|تفسير\n", "").encode("utf-8"))
    write(t, "raw-unknown-verse", b"\x00" + (whole + "4|1|x\n").encode("utf-8"))
    write(t, "raw-malformed", b"\x00" + whole.replace("3|1|", "3-1|").encode("utf-8"))
    write(t, "raw-not-utf8", b"\x00" + whole.encode("utf-8") + b"3|2|\xff\n")
    write(t, "raw-control", b"\x00" + whole.replace("أ", "\x01").encode("utf-8"))
    write(t, "raw-no-code", b"\x00" + whole.replace("ب", "\u0670\u06d6 ✓").encode("utf-8"))
    # Whole files made from the input's lines (first byte odd).
    texts = "تفسير الآية\nقال ﴿اهدنا﴾ ٦\n  تفسير\tمع  فراغ  \nعلىٰ هدًى"
    for flags in (0x01, 0x03, 0x05, 0x09, 0x11, 0x21, 0x3F):
        write(t, f"whole-{flags:02x}", bytes([flags]) + texts.encode("utf-8"))


def font_settings():
    t = "fuzz_font_settings"
    write(t, "three-lines", b"Traditional Arabic\r\n22\r\nFalse\r\n")
    write(t, "no-final-line-end", b"Tahoma\r\n18\r\nFalse")
    write(t, "half-size", b"Andalus\r\n22.5\r\nTrue\r\n")
    write(t, "six-lines", b"Tahoma\r\n18\r\nFalse\r\nSimplified Arabic\r\n28\r\nTrue\r\n")
    write(t, "four-lines", b"Tahoma\r\n18\r\nFalse\r\nAndalus\r\n")
    write(t, "bad-size", b"Traditional Arabic\r\nbig\r\nFalse\r\n")
    write(t, "large-size", b"Tahoma\r\n40000\r\nFalse\r\n")
    write(t, "not-a-number", b"Tahoma\r\nnan\r\ninf\r\n")
    write(t, "arabic-name", cp("خط عربي\r\n20\r\nTrue\r\n"))
    write(t, "lf-line-ends", b"Tahoma\n 20 \nfalse\n")


def numeric_value():
    t = "fuzz_numeric_value"
    for name, text in [
        ("digits", "604"),
        ("blanks", "   7"),
        ("fraction", "22.5"),
        ("negative", "-3"),
        ("line-break", "\r\n286"),
        ("then-text", "12abc"),
        ("point-first", ".5"),
        ("sign-only", "-"),
        ("nearest-double", "9.4448"),
        ("beyond-53-bits", "9007199254740993"),
        ("arabic", "حدد السورة"),
    ]:
        write(t, name, text.encode("utf-8"))


def mht_page():
    t = "fuzz_mht_page"
    help_mht = (ROOT / "orvanta" / "shell" / "data" / "help.mht").read_bytes()
    head, _, rest = help_mht.partition(b"<body")
    # The help document's headers and its page cut short, closed again.
    write(t, "help", head + b"<body><p>\xd8\xaa\xd8\xb9\xd9\x84</p></body></html>\n------=_Orvanta_Help_1--\n")
    archive = (
        b"From: <test>\r\nMIME-Version: 1.0\r\n"
        b'Content-Type: multipart/related;\r\n\ttype="text/html";\r\n\tboundary="b1"\r\n\r\n'
        b"--b1\r\nContent-Type: text/html; charset=windows-1256\r\n"
        b"Content-Transfer-Encoding: quoted-printable\r\nContent-Location: file:///p.html\r\n\r\n"
        b"<p>=C8=D3=E3 =3D 100%</p>=\r\n<p>soft</p>\r\n"
        b"--b1\r\nContent-Type: image/png\r\nContent-Transfer-Encoding: base64\r\n\r\niVBORw0KGgo=\r\n"
        b"--b1--\r\n"
    )
    write(t, "quoted-printable", archive)
    write(t, "lf-line-ends", archive.replace(b"\r\n", b"\n"))
    write(t, "base64", archive.replace(b"quoted-printable", b"base64").replace(
        b"<p>=C8=D3=E3 =3D 100%</p>=\r\n<p>soft</p>", b"PHA+yNPjPC9wPg=="))
    write(t, "no-boundary", b"Content-Type: multipart/related\n\n--x\nContent-Type: text/html\n\n<p>\n--x--\n")
    # For the written archive: the first byte chooses the form, the rest is the page.
    page = '<html dir="rtl"><body>بسم الله = 100%</body></html>'
    for flags in (0x00, 0x01, 0x02, 0x03, 0x04, 0x0D, 0x36, 0x45):
        write(t, f"page-{flags:02x}", bytes([flags]) + page.encode("utf-8"))
    write(t, "page-ending-in-cr", b"\x24" + page.encode("utf-8") + b"\r")


for make in (verse_records, word_search, velisar_texts, tafsir_file, font_settings, numeric_value,
             mht_page):
    make()
