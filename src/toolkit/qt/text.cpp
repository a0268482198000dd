#include "toolkit/text.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include "toolkit/qt/qt_text.h"

namespace tk {
namespace detail {
namespace {

constexpr char kCodePage[] = "windows-1250";
// What the encoder gives for a character the code page cannot hold.
constexpr char kSubstitute = '\x1A';

}  // namespace

QString FromAnsi(std::string_view ansi) {
  QStringDecoder decoder(kCodePage);
  return decoder(QByteArrayView(ansi.data(), static_cast<qsizetype>(ansi.size())));
}

std::string ToAnsi(const QString& text) {
  QStringEncoder encoder(kCodePage);
  QByteArray bytes = encoder(text);
  if (!bytes.contains(kSubstitute)) return bytes.toStdString();
  // The encoder marks an unencodable character with the same byte as a real
  // U+001A, and that byte would end a story file's data: encode the text
  // character by character to tell the two apart.
  std::string out;
  out.reserve(static_cast<size_t>(text.size()));
  for (qsizetype i = 0; i < text.size(); ++i) {
    const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
    const QStringView one = QStringView(text).mid(i, length);
    QStringEncoder single(kCodePage);
    const QByteArray encoded = single(one);
    if (encoded.size() == 1 && (encoded.at(0) != kSubstitute || one == u"\x1A"))
      out += encoded.at(0);
    else
      out += '?';
    i += length - 1;
  }
  return out;
}

QString Encodable(const QString& text) {
  const std::string ansi = ToAnsi(text);
  if (ansi.find('?') == std::string::npos) return text;
  return FromAnsi(ansi);
}

QString OnOneLine(const QString& text) {
  QString out = text;
  out.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
  for (QChar& c : out) {
    if (c == u'\r' || c == u'\n' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator) c = u' ';
  }
  return out;
}

}  // namespace detail

std::string Ansi(std::string_view utf8) {
  return detail::ToAnsi(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

std::string Utf8(std::string_view ansi) { return detail::FromAnsi(ansi).toStdString(); }

}  // namespace tk
