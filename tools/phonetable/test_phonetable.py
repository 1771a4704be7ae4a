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


    def test_phrases_with_their_syllables(self):
        # ㄧㄣˊ: medial 1, final 10, tone 2; ㄏㄤˊ: initial 11, final 11; ˙ㄇㄚ: the neutral tone is 1.
        yin, hang, ma = (1 << 7) | (10 << 3) | 2, (11 << 9) | (11 << 3) | 2, (3 << 9) | (1 << 3) | 1
        er = (13 << 3) | 2
        with tempfile.TemporaryDirectory() as d:
            write_chewing(d, [("銀行", [yin, hang], 14560), ("媽", [ma], 3), ("兒", [er], 1), ("壞", [0x7FFF], 1)])
            got = {w: (s, n) for w, s, n in phonetable.read_chewing_phrases(d)}
        self.assertEqual(got["銀行"], (["ㄧㄣˊ", "ㄏㄤˊ"], 14560))
        self.assertEqual(got["媽"], (["˙ㄇㄚ"], 3))
        self.assertEqual(got["兒"], (["ㄦˊ"], 1))
        self.assertEqual(got["壞"], ([None], 1))   # a key outside the tables


class Reading(unittest.TestCase):
    def reader(self, phone2, phone1=()):
        own = {c: phonetable.encode(z) for c, z in
               [("銀", "ㄧㄣˊ"), ("行", "ㄒㄧㄥˊ"), ("走", "ㄗㄡˇ"), ("一", "ㄧ"), ("天", "ㄊㄧㄢ"), ("個", "ㄍㄜˋ"),
                ("意", "ㄧˋ"), ("疑", "ㄧˊ"), ("不", "ㄅㄨˋ"), ("是", "ㄕˋ"), ("爸", "ㄅㄚˋ"), ("學", "ㄒㄩㄝˊ"),
                ("校", "ㄒㄧㄠˋ"), ("對", "ㄉㄨㄟˋ"), ("長", "ㄔㄤˊ"), ("大", "ㄉㄚˋ"), ("書", "ㄕㄨ")]}
        return phonetable.Reader(own, list(phone1), list(phone2))

    def spelled(self, reader, text):
        return " ".join(phonetable.spelling_of(z) for z in reader.read(text))

    def test_the_programs_steps(self):
        r = self.reader(["行ㄏㄤˊ,銀行", "校ㄐㄧㄠˋ,校對"])
        self.assertEqual(self.spelled(r, "銀行"), "ㄧㄣˊ ㄏㄤˊ")
        self.assertEqual(self.spelled(r, "行走"), "ㄒㄧㄥˊ ㄗㄡˇ")
        self.assertEqual(self.spelled(r, "一天一個"), "ㄧˋ ㄊㄧㄢ ㄧˊ ㄍㄜˋ")
        self.assertEqual(self.spelled(r, "不是"), "ㄅㄨˊ ㄕˋ")
        self.assertEqual(self.spelled(r, "爸爸"), "ㄅㄚˋ ˙ㄅㄚ")
        self.assertEqual(self.spelled(r, "學校對"), "ㄒㄩㄝˊ ㄐㄧㄠˋ ㄉㄨㄟˋ")
        # The previous neighbour's rules come first: a guard keeps 校 after 學.
        r = self.reader(["校ㄐㄧㄠˋ,校對", "校ㄒㄧㄠˋ,學校"])
        self.assertEqual(self.spelled(r, "學校對"), "ㄒㄩㄝˊ ㄒㄧㄠˋ ㄉㄨㄟˋ")
        self.assertEqual(self.spelled(r, "校對"), "ㄐㄧㄠˋ ㄉㄨㄟˋ")

    def test_conventions_of_the_comparison(self):
        self.assertTrue(phonetable.same_reading("得", "˙ㄉㄜ", "ㄉㄜˊ"))
        self.assertTrue(phonetable.same_reading("一", "ㄧˋ", "ㄧ"))
        self.assertFalse(phonetable.same_reading("教", "ㄐㄧㄠ", "ㄐㄧㄠˋ"))
        self.assertFalse(phonetable.same_reading("著", "˙ㄓㄜ", "ㄓㄨㄛˊ"))

    def test_common_words_read_otherwise_with_their_reasons(self):
        r = self.reader(["行ㄏㄤˊ,銀行"])
        phrases = [("銀行", ["ㄧㄣˊ", "ㄏㄤˊ"], 5000), ("長大", ["ㄓㄤˇ", "ㄉㄚˋ"], 3000),
                   ("學校", ["ㄒㄩㄝˊ", "ㄒㄧㄠˋ"], 4000), ("大書", ["ㄉㄚˋ", "ㄕㄨˋ"], 2000),
                   ("行走", ["ㄏㄤˊ", "ㄗㄡˇ"], 10)]
        review = phonetable.review_common_words(r, phrases, {"大書": "a slip of the data"})
        self.assertEqual([(w, ours, reason) for w, _, ours, _, reason in review],
                         [("長大", "ㄔㄤˊ ㄉㄚˋ", None), ("大書", "ㄉㄚˋ ㄕㄨ", "a slip of the data")])


class Rules(unittest.TestCase):
    def test_pairs_split_into_two_words_are_not_pairs_of_the_word(self):
        words = {"資料", "中心", "資料中心", "意料"}
        self.assertEqual(phonetable.split_pairs("資料中心", words), [0, 2])
        self.assertEqual(phonetable.split_pairs("意料中", words), [0, 1])

    def test_protective_rules_where_the_common_word_is_followed_more_often(self):
        own = {c: phonetable.encode(z) for c, z in [("學", "ㄒㄩㄝˊ"), ("校", "ㄒㄧㄠˋ"), ("對", "ㄉㄨㄟˋ"),
                                                    ("面", "ㄇㄧㄢˋ"), ("大", "ㄉㄚˋ"), ("軍", "ㄐㄩㄣ")]}
        reader = phonetable.Reader(own, [], ["校ㄐㄧㄠˋ,校對"])
        essay = {"學校": 5000, "對面": 3000, "對": 9000, "校對": 10, "大": 200, "軍校": 2500, "面": 100}
        running = phonetable.RunningText(essay, {})
        got = phonetable.protective_rules(reader, running, {})
        self.assertEqual([w for w, _ in got], ["學校", "軍校"])
        self.assertEqual({c for _, c in got}, {own["校"]})
        # Not where the phrase data reads 校 in the pair as the rule does.
        got = phonetable.protective_rules(reader, running, {"軍校": [["ㄐㄩㄣ", "ㄐㄧㄠˋ"]]})
        self.assertEqual([w for w, _ in got], ["學校"])
        # Not where the rule's word is the commoner.
        essay.update({"校對": 900000, "學": 900000, "軍": 900000})
        self.assertEqual(phonetable.protective_rules(reader, phonetable.RunningText(essay, {}), {}), [])

    def test_particles_read_by_the_phrases_that_show_them(self):
        own = {"得": phonetable.encode("ㄉㄜˊ"), "著": phonetable.encode("ㄓㄨˋ")}.get
        phrases = [("跑得快", ["ㄆㄠˇ", "˙ㄉㄜ", "ㄎㄨㄞˋ"], 100), ("吃得到", ["ㄔ", "ㄉㄜˊ", "ㄉㄠˋ"], 5),
                   ("取得", ["ㄑㄩˇ", "ㄉㄜˊ"], 8000), ("看著", ["ㄎㄢˋ", "˙ㄓㄜ"], 300),
                   ("顯著", ["ㄒㄧㄢˇ", "ㄓㄨˋ"], 1000), ("睡著", ["ㄕㄨㄟˋ", "ㄓㄠˊ"], 200),
                   ("就得", ["ㄐㄧㄡˋ", "ㄉㄟˇ"], 500), ("小明得到", ["ㄒㄧㄠˇ", "ㄇㄧㄥˊ", "˙ㄉㄜ", "ㄉㄠˋ"], 50)]
        lexical = {"睡著": {phonetable.encode("ㄓㄠˊ")}, "取得": {phonetable.encode("ㄉㄜˊ")}}
        essay = {"拿著書": 500, "唱得好": 50}
        got = {w: phonetable.spelling_of(c) for w, c in phonetable.particle_rules(phrases, essay, lexical, own)}
        self.assertEqual(got, {"跑得": "˙ㄉㄜ", "吃得": "˙ㄉㄜ", "看著": "˙ㄓㄜ", "睡著": "ㄓㄠˊ", "拿著": "˙ㄓㄜ"})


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
        defaults, words, drops, guards, everywhere, holds = self.read(
            "# comment\ndefault 蹟 ㄐㄧ everywhere\ndefault 得 ˙ㄉㄜ\nword 數一 ㄕㄨˇ -   # count\n"
            "drop 天和\nguard 因為\nholds 怎麼 the Ministry reads 怎 ㄗㄣˇ\n")
        self.assertEqual(defaults, {"蹟": phonetable.encode("ㄐㄧ"), "得": phonetable.encode("˙ㄉㄜ")})
        self.assertEqual(everywhere, {"蹟"})
        self.assertEqual(words, {"數一": [phonetable.encode("ㄕㄨˇ"), None]})
        self.assertEqual(drops, {"天和"})
        self.assertEqual(guards, ["因為"])
        self.assertEqual(holds, {"怎麼": "the Ministry reads 怎 ㄗㄣˇ"})

    def test_particles_after_characters(self):
        words = self.read("after 得 ˙ㄉㄜ 寫唱\n")[1]
        self.assertEqual(words, {"寫得": [None, phonetable.encode("˙ㄉㄜ")], "唱得": [None, phonetable.encode("˙ㄉㄜ")]})

    def test_a_line_it_cannot_read_stops_the_tool(self):
        for bad in ["default 蹟 ㄐㄧ somewhere\n", "word 數一 ㄕㄨˇ\n", "frobnicate 天\n", "holds 怎麼\n",
                    "after 得得 ˙ㄉㄜ 寫\n"]:
            with self.assertRaises(SystemExit):
                self.read(bad)


if __name__ == "__main__":
    unittest.main()
