/*
 * Fills and reads a temporary folder that stands for the game's. Callers name files relative to
 * it: fileSystemPath turns such a name into the path Qt opens, while pathText gives the form with
 * backslashes. The list file is written with quoted items, and listFileLines splits it back into
 * them. To check a started game, installStandInGame must come before the run; standInRunFault then
 * waits through standInRecord for the record and looks for the expected lines in it.
 */
#include "GameFolderFixture.h"

#include "StockFiles.h"

#include "platform/text/CodePage.h"
#include "platform/text/PathText.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

namespace tavrin::test {

namespace {
// A whole list file as text, decoded as the program decodes its items: in the encoding that a
// byte-order mark at its start selects, otherwise in the code page.
QString decodeFile(const QByteArray& bytes)
{
    bool utf8 = false;
    // This call sets utf8 as well as returning the bytes, so it has to come before the choice
    // below.
    const QByteArray items = CodePage::itemBytes(bytes, utf8);
    return utf8 ? QString::fromUtf8(items) : CodePage::decode(items);
}
} // namespace

GameFolderFixture::GameFolderFixture() = default;

QString GameFolderFixture::folderText() const
{
    return toPathText(m_dir.path());
}

QString GameFolderFixture::fileSystemPath(const QString& relative) const
{
    return relative.isEmpty() ? m_dir.path() : m_dir.filePath(relative);
}

QString GameFolderFixture::pathText(const QString& relative) const
{
    return toPathText(fileSystemPath(relative)).replace(QLatin1Char('/'), QLatin1Char('\\'));
}

QString GameFolderFixture::writeFile(const QString& relative, const QByteArray& content)
{
    const QString path = fileSystemPath(relative);
    // Opening a file does not create its folders, so a name such as SSI/x needs them made first.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(content);
    return pathText(relative);
}

QByteArray GameFolderFixture::readFile(const QString& relative) const
{
    QFile file(fileSystemPath(relative));
    // A missing file and an empty one both give empty bytes; exists tells them apart.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool GameFolderFixture::exists(const QString& relative) const
{
    return QFileInfo::exists(fileSystemPath(relative));
}

void GameFolderFixture::writeListFile(const QStringList& items)
{
    QByteArray bytes;
    for (const QString& item : items) {
        bytes.append('"');
        CodePage::appendEncoded(item, bytes);
        bytes.append("\"\r\n");
    }
    writeListFileBytes(bytes);
}

void GameFolderFixture::writeListFileBytes(const QByteArray& bytes)
{
    writeFile(QStringLiteral("Tavrin.txt"), bytes);
}

QStringList GameFolderFixture::listFileLines() const
{
    const QString text = decodeFile(listFileBytes());
    QStringList lines = text.split(QStringLiteral("\r\n"));
    // The break after the last item leaves an empty piece, and only that one is dropped, so a
    // blank line before it still shows. An empty text gives no lines.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QString& line : lines) {
        // The length check keeps a line of one quote mark from counting as both its opening and
        // its closing one.
        if (line.size() >= 2 && line.startsWith(QLatin1Char('"')) &&
            line.endsWith(QLatin1Char('"')))
            line = line.mid(1, line.size() - 2);
    }
    return lines;
}

QByteArray GameFolderFixture::stockContent(const QString& name)
{
    return "stock " + name.toLatin1();
}

void GameFolderFixture::makeStockSet(const QStringList& names)
{
    const QStringList chosen = names.isEmpty() ? stockFiles : names;
    QDir().mkpath(fileSystemPath(QStringLiteral("SSI")));
    for (const QString& name : chosen)
        writeFile(QStringLiteral("SSI/") + name, stockContent(name));
}

QString GameFolderFixture::standInGamePath()
{
#ifdef Q_OS_WIN
    // Built beside the test executables; a path from the build system would be a Unix one
    // when the tests run under Wine.
    return QCoreApplication::applicationDirPath() + QStringLiteral("/PG2UK102G.exe");
#else
    return QStringLiteral(TAVRIN_STANDIN_GAME);
#endif
}

void GameFolderFixture::installStandInGame(const QString& name)
{
    const QString target = fileSystemPath(name);
    // QFile::copy does not overwrite, so an earlier copy has to go first.
    QFile::remove(target);
    QFile::copy(standInGamePath(), target);
    QFile(target).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                 QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                 QFile::ExeOther);
}

QString GameFolderFixture::standInRecord(int waitMilliseconds) const
{
    const QString record = fileSystemPath(QStringLiteral("standin-game-ran.txt"));
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < waitMilliseconds) {
        QFile file(record);
        if (file.open(QIODevice::ReadOnly)) {
            const QByteArray content = file.readAll();
            // The record counts only once its closing line is there, so a half-written one is not
            // returned; until then it is read afresh every 20 ms.
            if (content.endsWith("end\n"))
                return QString::fromUtf8(content);
        }
        QThread::msleep(20);
    }
    return {};
}

QString GameFolderFixture::standInRunFault() const
{
    const QString record = standInRecord();
    if (record.isEmpty())
        return QStringLiteral("the stand-in game did not run");
    // The folder is compared with its links resolved, and the expected lines may stand in the
    // record in any order.
    QStringList expected{"folder " + QDir(fileSystemPath()).canonicalPath(), "arguments 0"};
#ifdef Q_OS_WIN
    // The window style reaches the game through its start-up information.
    expected.append(QStringLiteral("window-style 0"));
#endif
    const QStringList lines = record.split(QLatin1Char('\n'));
    for (const QString& line : expected) {
        // The two-argument form fills both places in one pass, so a %1 inside the record is left
        // alone.
        if (!lines.contains(line))
            return QStringLiteral("no line \"%1\" in the stand-in's record:\n%2").arg(line, record);
    }
    return {};
}

} // namespace tavrin::test
