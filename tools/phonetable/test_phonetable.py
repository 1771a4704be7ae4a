"""Tests of the table generator's readers of running text and of its weighing of rules."""

import bz2
import os
import struct
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import phonetable  # noqa: E402

TOOL = os.path.join(os.path.dirname(os.path.abspath(__file__)), "phonetable.py")


def write_chewing(folder, phrases):
    """index_tree.dat and dictionary.dat holding phrases [(word, [syllable keys], frequency)]:
    a tree of 8-byte nodes (16-bit key, two 24-bit numbers), children of a node stored
    together, leaves of key 0 giving the phrase's offset and frequency."""
    text = bytearray()
    offsets = []
    for word, _, _ in phrases:
        offsets.append(len(text))
        text += word.encode("utf-8") + b"\0"
    # A trie of the key paths; children listed breadth first so that each node's children
    # are contiguous.
    root = {}
    for n, (_, keys, freq) in enumerate(phrases):
        node = root
        for k in keys:
            node = node.setdefault(k, {})
        node.setdefault(0, []).append((offsets[n], freq))
    nodes = [None]
    queue = [(0, root)]
    while queue:
        index, node = queue.pop(0)
        begin = len(nodes)
        children = []
        for key in sorted(node):
            if key == 0:
                for off, freq in node[0]:
                    nodes.append((0, off, freq))
            else:
                nodes.append(None)
                children.append((len(nodes) - 1, key, node[key]))
        end = len(nodes)
        key = 0xBD95 if index == 0 else nodes[index][0]
        nodes[index] = (key, begin, end)
        for child_index, child_key, child in children:
            nodes[child_index] = (child_key, 0, 0)
            queue.append((child_index, child))
    tree = b"".join(struct.pack("<H", k) + a.to_bytes(3, "little") + b.to_bytes(3, "little")
                    for k, a, b in nodes)
    with open(os.path.join(folder, "index_tree.dat"), "wb") as f:
        f.write(tree)
    with open(os.path.join(folder, "dictionary.dat"), "wb") as f:
        f.write(bytes(text))


class ChewingReader(unittest.TestCase):
    def test_words_with_their_highest_frequency(self):
        with tempfile.TemporaryDirectory() as d:
            write_chewing(d, [("銀", [100], 0), ("銀行", [100, 200], 14560), ("銀行", [100, 201], 20),
                              ("銀行家", [100, 200, 300], 77), ("行", [201], 0)])
            self.assertEqual(phonetable.read_chewing(d), {"銀行": 14560, "銀行家": 77})

    def test_damaged_ranges_end_the_walk_without_error(self):
        with tempfile.TemporaryDirectory() as d:
            write_chewing(d, [("銀行", [100, 200], 5)])
            path = os.path.join(d, "index_tree.dat")
            with open(path, "r+b") as f:
                f.seek(5)   # the root's end of children far past the end of the tree
                f.write((0xFFFFFF).to_bytes(3, "little"))
            self.assertEqual(phonetable.read_chewing(d), {"銀行": 5})
            with open(path, "r+b") as f:
                f.truncate(12)   # a partial node
            self.assertEqual(phonetable.read_chewing(d), {})


class Variants(unittest.TestCase):
    def test_forms_outside_the_code_page_come_to_its_own(self):
        with tempfile.TemporaryDirectory() as d:
            path = os.path.join(d, "Unihan_Variants.txt.bz2")
            with bz2.open(path, "wt", encoding="utf-8") as f:
                f.write("# comment\n"
                        "U+7232\tkSemanticVariant\tU+70BA<kHKGlyph\n"        # 爲 -> 為
                        "U+7740\tkSimplifiedVariant\tU+7740\n"
                        "U+7740\tkTraditionalVariant\tU+7740 U+8457\n"       # 着 -> 著 (the one in CP950)
                        "U+70BA\tkSemanticVariant\tU+7232\n")                # 為 is in the code page
            variants = phonetable.read_variants(path)
        self.assertEqual(variants["爲"], "為")
        self.assertEqual(variants["着"], "著")
        self.assertNotIn("為", variants)
        self.assertEqual(variants["裏"], "裡")


class Weighing(unittest.TestCase):
    def test_pairs_as_words_against_pairs_of_neighbouring_words(self):
        essay = {"天": 50, "和": 400, "春天": 300, "今天": 600, "和平": 50, "天和": 5,
                 "銀行": 200, "銀": 5, "行": 100, "行走": 20}
        running = phonetable.RunningText(essay, {"銀行": 100, "和平": 25, "春天和": 500})
        total = sum(essay.values())
        self.assertAlmostEqual(running.as_two_words("天和"), (50 + 300 + 600) * (400 + 50) / total)
        # Chewing's counts are scaled by the words both hold: (200 + 50) / (100 + 25) = 2.
        self.assertEqual(running.as_word("銀行"), 200)
        self.assertEqual(running.as_word("天和"), 1000)
        self.assertGreater(running.ratio("銀行"), phonetable.WORD_SHARE)
        self.assertEqual(running.as_word("行銀"), 0)

    def test_the_tool_keeps_words_and_leaves_out_pairs_of_two_words(self):
        with tempfile.TemporaryDirectory() as d:
            unihan = os.path.join(d, "Unihan_Readings.txt")
            with open(unihan, "w", encoding="utf-8") as f:
                for c, p in [("銀", "yín"), ("行", "xíng"), ("天", "tiān"), ("和", "hé"), ("春", "chūn"),
                             ("今", "jīn"), ("平", "píng"), ("得", "dé"), ("了", "le")]:
                    f.write(f"U+{ord(c):04X}\tkMandarin\t{p}\n")
            with open(os.path.join(d, "Unihan_Variants.txt"), "w", encoding="utf-8") as f:
                f.write("")
            cedict = os.path.join(d, "cedict_ts.u8")
            with open(cedict, "w", encoding="utf-8") as f:
                f.write("# CC-CEDICT\n"
                        "銀行 银行 [yin2 hang2] /bank/\n"
                        "天和 天和 [tian1 huo2] /a term of a game/\n"
                        "得了 得了 [de2 le5] /all right!/\n")
            essay = os.path.join(d, "essay.txt")
            with open(essay, "w", encoding="utf-8") as f:
                f.write("天\t50\n和\t4000\n春天\t3000\n今天\t6000\n天和\t5\n銀行\t2000\n行\t100\n得\t10\n")
            chewing = os.path.join(d, "chewing")
            os.mkdir(chewing)
            write_chewing(chewing, [("銀行", [1, 2], 100)])
            overrides = os.path.join(d, "overrides.txt")
            with open(overrides, "w", encoding="utf-8") as f:
                f.write("default 得 ˙ㄉㄜ\nword 得了 ㄉㄜˊ -\n")
            out = os.path.join(d, "out")
            subprocess.run([sys.executable, TOOL, "--unihan", unihan, "--cedict", cedict, "--essay", essay,
                            "--chewing", chewing, "--overrides", overrides, "--out", out,
                            "--report", os.path.join(d, "report.txt")],
                           check=True, stdout=subprocess.DEVNULL)
            with open(os.path.join(out, "PHONE2.TXT"), "rb") as f:
                lines = f.read().decode("cp950").split("\r\n")
            with open(os.path.join(d, "report.txt"), encoding="utf-8") as f:
                report = f.read()
        self.assertIn("行ㄏㄤˊ,銀行", lines)          # far more often the word
        self.assertFalse(any("天和" in line for line in lines))   # far more often two words
        self.assertIn("天和(", report)
        self.assertIn("得ㄉㄜˊ,得了", lines)          # a hand word holds without counts
        self.assertFalse(any(line.startswith("了") for line in lines))   # '-': no rule for 了


class Overrides(unittest.TestCase):
    def read(self, text):
        with tempfile.TemporaryDirectory() as d:
            path = os.path.join(d, "overrides.txt")
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
            return phonetable.read_overrides(path)

    def test_lines(self):
        defaults, words, drops, guards, everywhere = self.read(
            "# comment\ndefault 蹟 ㄐㄧ everywhere\ndefault 得 ˙ㄉㄜ\nword 數一 ㄕㄨˇ -   # count\n"
            "drop 天和\nguard 因為\n")
        self.assertEqual(defaults, {"蹟": phonetable.encode("ㄐㄧ"), "得": phonetable.encode("˙ㄉㄜ")})
        self.assertEqual(everywhere, {"蹟"})
        self.assertEqual(words, {"數一": [phonetable.encode("ㄕㄨˇ"), None]})
        self.assertEqual(drops, {"天和"})
        self.assertEqual(guards, ["因為"])

    def test_a_line_it_cannot_read_stops_the_tool(self):
        for bad in ["default 蹟 ㄐㄧ somewhere\n", "word 數一 ㄕㄨˇ\n", "frobnicate 天\n"]:
            with self.assertRaises(SystemExit):
                self.read(bad)


if __name__ == "__main__":
    unittest.main()
