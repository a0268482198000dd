#pragma once

// The one crossing between the toolkit's Windows-1250 bytes and Qt's QString,
// and the clean-up of text the user puts into a field.

#include <QString>

#include <string>
#include <string_view>

namespace tk::detail {

QString FromAnsi(std::string_view ansi);
// A character that Windows-1250 cannot hold becomes "?".
std::string ToAnsi(const QString& text);

// Every character that Windows-1250 cannot hold replaced by "?", so that a
// field shows exactly what the program will read from it.
QString Encodable(const QString& text);
// Every line break (CR LF, CR, LF, U+2028, U+2029) replaced by one blank.
QString OnOneLine(const QString& text);

}  // namespace tk::detail
