#pragma once

#include <QCoreApplication>
#include <QString>

namespace tavrin::test {

// The program itself, as the tests start it.
inline QString programPath()
{
#ifdef Q_OS_WIN
    // Built beside the test executables; a path from the build system would be a Unix one
    // when the tests run under Wine.
    return QCoreApplication::applicationDirPath() + QStringLiteral("/tavrin.exe");
#else
    return QStringLiteral(TAVRIN_PROGRAM);
#endif
}

} // namespace tavrin::test
