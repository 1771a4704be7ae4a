#include "platform/Settings.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <fcntl.h>
#include <mutex>
#include <sys/file.h>
#include <unistd.h>
#include <vector>

namespace edu {

namespace {

// One application's settings: sections of keys, in the order first written; names keep the
// letter case they were first written with and are compared without regard to case.
struct Entry {
  QString key, value;
};
struct Section {
  QString name;
  std::vector<Entry> entries;
};
using Store = std::vector<Section>;

QString Fold(const QString &s) { return s.toCaseFolded(); }

// Escapes a name or value for one line of the file.
QString Escape(const QString &s, bool name) {
  QString out;
  out.reserve(s.size());
  for (int i = 0; i < s.size(); ++i) {
    const QChar c = s[i];
    if (c == u'\\') out += QLatin1String("\\\\");
    else if (c == u'\n') out += QLatin1String("\\n");
    else if (c == u'\r') out += QLatin1String("\\r");
    else if (c == u'\t') out += QLatin1String("\\t");
    else if (c.unicode() < 0x20) out += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
    else if (name && (c == u'=' || c == u'[' || c == u']' || c == u';')) out += QLatin1Char('\\') + c;
    else if (c == u' ' && (i == 0 || i == s.size() - 1)) out += QLatin1String("\\s");
    else out += c;
  }
  return out;
}

QString Unescape(const QString &s) {
  QString out;
  out.reserve(s.size());
  for (int i = 0; i < s.size(); ++i) {
    const QChar c = s[i];
    if (c != u'\\' || i + 1 >= s.size()) {
      out += c;
      continue;
    }
    const QChar n = s[++i];
    if (n == u'n') out += QLatin1Char('\n');
    else if (n == u'r') out += QLatin1Char('\r');
    else if (n == u't') out += QLatin1Char('\t');
    else if (n == u's') out += QLatin1Char(' ');
    else if (n == u'x' && i + 2 < s.size()) {
      bool ok = false;
      const int v = s.mid(i + 1, 2).toInt(&ok, 16);
      if (ok) {
        out += QChar(v);
        i += 2;
      }
    } else out += n;
  }
  return out;
}

// Index of the first unescaped '=' in a line, or -1.
int SplitAt(const QString &line) {
  for (int i = 0; i < line.size(); ++i) {
    if (line[i] == u'\\') ++i;
    else if (line[i] == u'=') return i;
  }
  return -1;
}

Section *FindSection(Store &st, const QString &name) {
  const QString f = Fold(name);
  for (Section &s : st)
    if (Fold(s.name) == f) return &s;
  return nullptr;
}

Entry *FindEntry(Section &sec, const QString &key) {
  const QString f = Fold(key);
  for (Entry &e : sec.entries)
    if (Fold(e.key) == f) return &e;
  return nullptr;
}

// Parses the file's text; lines that are not understood are skipped. clean is false when
// the bytes were not valid UTF-8 or a line was not understood.
Store Parse(const QByteArray &bytes, bool *clean) {
  Store st;
  bool ok = true;
  QStringDecoder dec(QStringDecoder::Utf8);
  const QString text = dec(bytes);
  if (dec.hasError() || bytes.contains('\0')) ok = false;
  Section *cur = nullptr;
  for (QStringView raw : QStringTokenizer(text, u'\n')) {
    QString line = raw.toString();
    if (line.endsWith(u'\r')) line.chop(1);
    const QString t = line.trimmed();
    if (t.isEmpty() || t.startsWith(u';') || t.startsWith(u'#')) continue;
    if (t.startsWith(u'[') && t.endsWith(u']') && t.size() >= 2) {
      const QString name = Unescape(t.mid(1, t.size() - 2));
      cur = FindSection(st, name);
      if (!cur) {
        st.push_back({name, {}});
        cur = &st.back();
      }
      continue;
    }
    const int eq = SplitAt(line);
    if (eq < 0 || !cur) {
      ok = false;
      continue;
    }
    const QString key = Unescape(line.left(eq).trimmed());
    const QString value = Unescape(line.mid(eq + 1).trimmed());
    if (Entry *e = FindEntry(*cur, key)) e->value = value;
    else cur->entries.push_back({key, value});
  }
  if (clean) *clean = ok;
  return st;
}

QByteArray Serialise(const Store &st) {
  QString out;
  for (const Section &s : st) {
    out += QLatin1Char('[') + Escape(s.name, true) + QLatin1String("]\n");
    for (const Entry &e : s.entries) out += Escape(e.key, true) + QLatin1Char('=') + Escape(e.value, false) + QLatin1Char('\n');
    out += QLatin1Char('\n');
  }
  return out.toUtf8();
}

// The application's file name: its name in lower case, with characters that cannot be part
// of a file name written as %XXXX.
QString FileBase(const QString &app) {
  const QString low = Fold(app);
  QString out;
  for (QChar c : low) {
    if (c.unicode() < 0x20 || c == u'/' || c == u'\\' || c == u'%' || c == u':' || c == u'*' || c == u'?' ||
        c == u'"' || c == u'<' || c == u'>' || c == u'|')
      out += QStringLiteral("%%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    else out += c;
  }
  if (out.isEmpty() || out == QLatin1String(".") || out == QLatin1String("..") || out.startsWith(u'.'))
    out.prepend(QLatin1Char('%') + QStringLiteral("%1").arg(0, 4, 16, QLatin1Char('0')));
  return out;
}

QString FilePath(const QString &app) { return settingsFolder() + QLatin1Char('/') + FileBase(app) + QStringLiteral(".ini"); }

// Serialises writers of this process; the file lock serialises processes.
std::mutex g_writeMutex;

class FileLock {
public:
  explicit FileLock(const QString &path) {
    fd_ = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ >= 0) {
      while (::flock(fd_, LOCK_EX) != 0) {
        if (errno != EINTR) {
          ::close(fd_);
          fd_ = -1;
          break;
        }
      }
    }
  }
  ~FileLock() {
    if (fd_ >= 0) {
      ::flock(fd_, LOCK_UN);
      ::close(fd_);
    }
  }
  bool locked() const { return fd_ >= 0; }

private:
  int fd_ = -1;
};

} // namespace

QString settingsFolder() {
  const QString v = QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME"));
  const QString base = (!v.isEmpty() && QDir::isAbsolutePath(v)) ? v : QDir::homePath() + QStringLiteral("/.config");
  return QDir::cleanPath(base + QStringLiteral("/edusuite"));
}

QString GetSetting(const QString &app, const QString &section, const QString &key, const QString &def) {
  QFile f(FilePath(app));
  if (!f.open(QIODevice::ReadOnly)) return def;
  Store st = Parse(f.readAll(), nullptr);
  Section *sec = FindSection(st, section);
  if (!sec) return def;
  const Entry *e = FindEntry(*sec, key);
  return e ? e->value : def;
}

bool SaveSetting(const QString &app, const QString &section, const QString &key, const QString &value) {
  const QString folder = settingsFolder();
  if (!QDir().mkpath(folder)) return false;
  const QString path = FilePath(app);
  std::lock_guard<std::mutex> guard(g_writeMutex);
  FileLock lock(path + QStringLiteral(".lock"));
  if (!lock.locked()) return false;

  QByteArray old;
  bool clean = true;
  Store st;
  {
    QFile f(path);
    if (f.exists()) {
      if (!f.open(QIODevice::ReadOnly)) return false;  // unreadable: leave it alone
      old = f.readAll();
      st = Parse(old, &clean);
    }
  }
  // A damaged file is kept beside the new one before it is replaced.
  if (!clean && !old.isEmpty()) {
    QFile bad(path + QStringLiteral(".bad"));
    if (!bad.open(QIODevice::WriteOnly | QIODevice::Truncate) || bad.write(old) != old.size()) return false;
  }
  Section *sec = FindSection(st, section);
  if (!sec) {
    st.push_back({section, {}});
    sec = &st.back();
  }
  if (Entry *e = FindEntry(*sec, key)) e->value = value;
  else sec->entries.push_back({key, value});

  QSaveFile out(path);
  if (!out.open(QIODevice::WriteOnly)) return false;
  const QByteArray bytes = Serialise(st);
  if (out.write(bytes) != bytes.size()) {
    out.cancelWriting();
    return false;
  }
  return out.commit();
}

} // namespace edu
