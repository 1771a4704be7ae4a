/*
 * Gathers typed characters until Enter, which is tested before the length limit and so still works
 * on a full buffer.
 */
#include "platform/TypedWord.h"

namespace edu {

QString TypedWord::KeyPress(int keyAscii) {
  if (keyAscii == 13) {
    const QString word = typed_.toUpper();
    typed_.clear();
    return word;
  }
  if (keyAscii == 27 && escClears_) {
    typed_.clear();
    return QString();
  }
  if (keyAscii > 0 && keyAscii <= 0xFFFF && typed_.size() < MaxLength) typed_.append(QChar(keyAscii));
  return QString();
}

} // namespace edu
