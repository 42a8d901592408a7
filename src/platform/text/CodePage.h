#pragma once

#include <QByteArray>
#include <QLatin1StringView>
#include <QString>
#include <QStringView>

namespace tavrin {

// The 8-bit code page of the list file: the system's ANSI code page on Windows,
// windows-1252 elsewhere.
class CodePage
{
public:
    // Appends the text's bytes to out; false (out unchanged) when a character has no byte.
    static bool appendEncoded(QStringView text, QByteArray& out);
    // Writes a text of plain ASCII without a double quote to out, which has room for
    // text.size() bytes; false when the text is not such a one (out then holds nothing of use).
    static bool writeIfPlainAscii(QStringView text, char* out);
    static bool writeIfPlainAscii(QLatin1StringView text, char* out);
    // The file's bytes in a form whose delimiters are single ASCII bytes: the bytes themselves
    // for the code page, UTF-8 (utf8 set) for a file with a byte-order mark. A byte-order mark of
    // UTF-8 or UTF-16 at the start selects that encoding instead of the code page, so a file
    // saved by a text editor reads as it was meant.
    static QByteArray itemBytes(const QByteArray& fileBytes, bool& utf8);
    // One text of the code page.
    static QString decode(QByteArrayView bytes);
    // Decodes into out, which has room for bytes.size() characters; the number written.
    static qsizetype decodeInto(QByteArrayView bytes, char16_t* out);
    static qsizetype decodeUtf8Into(QByteArrayView bytes, char16_t* out);
    static bool canHold(QStringView text);
};

} // namespace tavrin
