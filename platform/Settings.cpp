#include "platform/Settings.h"
#include "platform/TextFile.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringTokenizer>
#include <QStringDecoder>
#include <fcntl.h>
#include <mutex>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace edu {

namespace {

// One application's settings: sections of keys, in the order first written; names keep the
// letter case they were first written with and are compared without regard to case.
struct Entry {
  QString key, value;
};
QString Fold(const QString &s) { return s.toCaseFolded(); }

// Blanks around names and values: spaces and tabs only. Other white space (the ideographic
// space U+3000, no-break spaces) belongs to the text.
bool IsBlank(QChar c) { return c == u' ' || c == u'\t'; }
QString TrimBlanks(QStringView s) {
  qsizetype b = 0, e = s.size();
  while (b < e && IsBlank(s[b])) ++b;
  while (e > b && IsBlank(s[e - 1])) --e;
  return s.mid(b, e - b).toString();
}

struct Section {
  QString name;
  std::vector<Entry> entries;
  QHash<QString, int> index;  // folded key -> entry

  Entry *find(const QString &key) {
    const auto it = index.constFind(Fold(key));
    return it == index.cend() ? nullptr : &entries[size_t(*it)];
  }
  void set(const QString &key, const QString &value) {
    if (Entry *e = find(key)) {
      e->value = value;
      return;
    }
    index.insert(Fold(key), int(entries.size()));
    entries.push_back({key, value});
  }
};

struct Store {
  std::vector<Section> sections;
  QHash<QString, int> index;  // folded name -> section

  Section *find(const QString &name) {
    const auto it = index.constFind(Fold(name));
    return it == index.cend() ? nullptr : &sections[size_t(*it)];
  }
  Section &get(const QString &name) {
    if (Section *s = find(name)) return *s;
    index.insert(Fold(name), int(sections.size()));
    sections.push_back({name, {}, {}});
    return sections.back();
  }
};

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
    else if (name && (c == u'=' || c == u'[' || c == u']' || c == u';' || c == u'#')) out += QLatin1Char('\\') + c;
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
    const QString t = TrimBlanks(line);
    if (t.isEmpty() || t.startsWith(u';') || t.startsWith(u'#')) continue;
    if (t.startsWith(u'[') && t.endsWith(u']') && t.size() >= 2) {
      cur = &st.get(Unescape(t.mid(1, t.size() - 2)));
      continue;
    }
    const int eq = SplitAt(line);
    if (eq < 0 || !cur) {
      ok = false;
      continue;
    }
    const QString key = Unescape(TrimBlanks(QStringView(line).left(eq)));
    const QString value = Unescape(TrimBlanks(QStringView(line).mid(eq + 1)));
    cur->set(key, value);
  }
  if (clean) *clean = ok;
  return st;
}

QByteArray Serialise(const Store &st) {
  QString out;
  for (const Section &s : st.sections) {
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

// A settings file far larger than the store ever writes is not a settings file: it reads as
// a damaged one.
constexpr qint64 SettingsFileLimit = 1 << 20;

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

namespace {
// The last file read, with its bytes: a file of the same bytes need not be parsed again. The
// bytes are compared, not the file's time and size, which another writer could leave
// unchanged within one tick of the file system's clock.
struct Cached {
  QString path;
  QByteArray bytes;
  Store store;
};
std::mutex g_cacheMutex;
Cached g_cache;
} // namespace

QString GetSetting(const QString &app, const QString &section, const QString &key, const QString &def) {
  const QString path = FilePath(app);
  QFile f(path);
  if (!QFileInfo(path).isFile() || !f.open(QIODevice::ReadOnly) || f.size() > SettingsFileLimit) return def;
  const QByteArray bytes = f.read(SettingsFileLimit);
  f.close();
  std::lock_guard<std::mutex> guard(g_cacheMutex);
  Cached &c = g_cache;
  if (c.path != path || c.bytes != bytes) {
    c.store = Parse(bytes, nullptr);
    c.path = path;
    c.bytes = bytes;
  }
  Section *sec = c.store.find(section);
  if (!sec) return def;
  const Entry *e = sec->find(key);
  return e ? e->value : def;
}

bool SaveSetting(const QString &app, const QString &section, const QString &key, const QString &value) {
  return SaveSettings(app, section, {{key, value}});
}

bool SaveSettings(const QString &app, const QString &section, const QList<std::pair<QString, QString>> &values) {
  return UpdateSettings(app, section, [&values](const StoredSetting &) { return std::optional<SettingValues>(values); });
}

bool UpdateSettings(const QString &app, const QString &section,
                    const std::function<std::optional<SettingValues>(const StoredSetting &stored)> &change) {
  const QString folder = settingsFolder();
  if (!QDir().mkpath(folder)) return false;
  const QString path = FilePath(app);
  std::lock_guard<std::mutex> guard(g_writeMutex);
  FileLock lock(path + QStringLiteral(".lock"));
  if (!lock.locked()) return false;

  QByteArray old;
  bool clean = true;
  bool oversized = false;
  Store st;
  const QString bad = path + QStringLiteral(".bad");
  {
    QFile f(path);
    if (f.exists()) {
      if (!f.open(QIODevice::ReadOnly)) return false;  // unreadable: leave it alone
      if (f.size() > SettingsFileLimit) oversized = true;   // read as a damaged file: no values
      else {
        old = f.readAll();
        st = Parse(old, &clean);
      }
    }
  }
  Section *stored = st.find(section);
  const StoredSetting get = [stored](const QString &key, const QString &def) {
    const Entry *e = stored ? stored->find(key) : nullptr;
    return e ? e->value : def;
  };
  const std::optional<SettingValues> values = change(get);
  if (!values) return true;
  if (oversized) {
    // Kept under the other name as it is, without reading it.
    QFile::remove(bad);
    if (::link(QFile::encodeName(path).constData(), QFile::encodeName(bad).constData()) != 0) return false;
  }
  // A damaged file is kept beside the new one before it is replaced.
  if (!clean && !old.isEmpty() && !WriteFileAtomic(bad, old)) return false;
  Section &sec = st.get(section);
  for (const auto &[key, value] : *values) sec.set(key, value);
  const QByteArray bytes = Serialise(st);
  if (!WriteFileAtomic(path, bytes)) return false;
  // The store just written is what the next read will most likely find.
  std::lock_guard<std::mutex> cacheGuard(g_cacheMutex);
  g_cache.path = path;
  g_cache.bytes = bytes;
  g_cache.store = std::move(st);
  return true;
}

} // namespace edu
