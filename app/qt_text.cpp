/*
 * Converts between code page 1250 text and QString, through UTF-16 both ways.
 */
#include "app/qt_text.hpp"

#include "report/code_page.hpp"

namespace varnok {

QString toQString(std::string_view cp1250Text) { return QString::fromStdU16String(codepage::toUtf16(cp1250Text)); }

std::string fromQString(const QString& text) { return codepage::fromUtf16(text.toStdU16String()); }

} // namespace varnok
