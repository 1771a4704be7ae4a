// zhuyin: prints a text with the Zhuyin reading of each Chinese character in its context, as
// the games draw it, read from the installed tables.
//
//   zhuyin [--folder DIR | --folder=DIR] [--codes] [--chars] [TEXT ...]
//
// Each TEXT (or, without any, each line of standard input, UTF-8) is printed with the reading
// of every Chinese character in brackets after it: 銀[ㄧㄣˊ]行[ㄏㄤˊ]. "[]" marks a character
// without reading, also one that the tables' code page cannot hold. --codes prints the ZhuyinCode numbers instead of the letters; --chars reads
// each character on its own (the plain dictionary reading, also of a Zhuyin letter) instead of
// in context; --folder
// names the folder of PHONE.DEF, PHONE1.TXT and PHONE2.TXT (default: the folder the games
// use). Exits with 1 when the tables are missing, 2 on a bad option.
#include "platform/TextFile.h"
#include "shell/phone/Phone.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>

#include <cstdio>
#include <iostream>
#include <string>

namespace {

// A Chinese character the code page of the tables cannot hold (a rare character, or one
// beyond the basic plane): it has no reading, and is marked like any other such character.
bool outsideTables(char32_t ucs4) {
  if (QChar::script(ucs4) != QChar::Script_Han) return false;
  return QChar::requiresSurrogates(ucs4) || edu::Asc(QChar(static_cast<char16_t>(ucs4))) == '?';
}

QString annotate(const QString &text, bool codes, bool plain) {
  const std::vector<edu::ZhuyinCode> readings = edu::TextReadings(text);
  QString out;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
      const char32_t ucs4 = QChar::surrogateToUcs4(text[i], text[i + 1]);
      out += text.mid(i, 2);
      ++i;
      if (outsideTables(ucs4)) out += QLatin1String("[]");
      continue;
    }
    out += text[i];
    const edu::ZhuyinCode code = plain ? edu::PhoneCode(text[i]) : readings[static_cast<std::size_t>(i)];
    if (!edu::IsPhoneChar(text[i]) && code == 0) {
      if (outsideTables(text[i].unicode())) out += QLatin1String("[]");
      continue;
    }
    out += QLatin1Char('[');
    if (code != 0) out += codes ? QString::number(code) : edu::ZhuyinSpelling(code);
    out += QLatin1Char(']');
  }
  return out;
}

void printLine(const QString &s) {
  const QByteArray b = s.toUtf8();
  std::fwrite(b.constData(), 1, static_cast<std::size_t>(b.size()), stdout);
  std::fputc('\n', stdout);
}

} // namespace

int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  QStringList args = app.arguments().mid(1);
  QString folder;
  bool codes = false, plain = false;
  QStringList texts;
  for (qsizetype i = 0; i < args.size(); ++i) {
    const QString &a = args[i];
    if (a == QLatin1String("--folder") || a.startsWith(QLatin1String("--folder="))) {
      // The folder follows as the next argument, or after "=" in the same one.
      const bool joined = a.size() > 8;
      if (joined ? a.size() == 9 : i + 1 >= args.size()) {
        std::fprintf(stderr, "zhuyin: missing value for --folder (the folder of PHONE.DEF)\n");
        return 2;
      }
      folder = joined ? a.mid(9) : args[++i];
    } else if (a == QLatin1String("--codes")) codes = true;
    else if (a == QLatin1String("--chars")) plain = true;
    else if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
      printLine(QStringLiteral("usage: zhuyin [--folder DIR | --folder=DIR] [--codes] [--chars] [TEXT ...]"));
      return 0;
    } else if (a.startsWith(QLatin1String("--"))) {
      std::fprintf(stderr, "zhuyin: unknown option %s\n", a.toLocal8Bit().constData());
      return 2;
    } else texts << a;
  }

  edu::LoadPhone(folder);
  if (edu::PhoneCount() < 0) {
    std::fprintf(stderr, "zhuyin: no PHONE.DEF in %s\n",
                 (folder.isEmpty() ? edu::PhoneFolder() : folder).toLocal8Bit().constData());
    return 1;
  }

  if (!texts.isEmpty()) {
    for (const QString &t : texts) printLine(annotate(t, codes, plain));
    return 0;
  }
  std::string line;
  while (std::getline(std::cin, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    printLine(annotate(QString::fromStdString(line), codes, plain));
  }
  return 0;
}
