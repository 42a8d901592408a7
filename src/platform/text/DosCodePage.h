#pragma once

#include <QByteArrayView>
#include <QString>

namespace tavrin {

// Text in the DOS code page that the zip programs of DOS and of Windows' command line wrote names
// in: 850, the Western European one, which has every accented letter of 437 at the same byte and
// more in place of 437's box-drawing characters. A table of our own, so that every build reads a
// name alike, with or without the toolkit's converters.
QString fromDosCodePage(QByteArrayView bytes);

} // namespace tavrin
