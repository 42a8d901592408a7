#include "CrashCopy.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace tavrin {

namespace {

QString keyOf(const QString& fileSystemPath)
{
    const QByteArray path = QFileInfo(fileSystemPath).absoluteFilePath().toUtf8();
    return QString::fromLatin1(QCryptographicHash::hash(path, QCryptographicHash::Sha1).toHex());
}

QString copyPath(const QString& fileSystemPath)
{
    return crashCopyFolder() + QLatin1Char('/') + keyOf(fileSystemPath) + QStringLiteral(".copy");
}

QString notePath(const QString& fileSystemPath)
{
    return crashCopyFolder() + QLatin1Char('/') + keyOf(fileSystemPath) + QStringLiteral(".note");
}

// QSaveFile::commit() flushes the data to disk before it renames the new file into place.
bool writeWhole(const QString& path, const QByteArray& content)
{
    QSaveFile file(path);
    file.setDirectWriteFallback(true);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size() &&
           file.commit();
}

QByteArray readWhole(const QString& path, bool& ok)
{
    QFile file(path);
    ok = file.open(QIODevice::ReadOnly);
    if (!ok)
        return {};
    QByteArray bytes = file.readAll();
    ok = file.error() == QFileDevice::NoError;
    return bytes;
}

} // namespace

QString crashCopyFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

CrashCopy::CrashCopy(const QString& fileSystemPath)
    : m_path(QFileInfo(fileSystemPath).absoluteFilePath())
{}

CrashCopy::~CrashCopy()
{
    discard();
}

bool CrashCopy::keep(const QByteArray& oldContent)
{
    if (crashCopyFolder().isEmpty() || !QDir().mkpath(crashCopyFolder()))
        return false;
    if (!writeWhole(copyPath(m_path), oldContent) ||
        !writeWhole(notePath(m_path), m_path.toUtf8())) {
        QFile::remove(copyPath(m_path));
        return false;
    }
    m_kept = true;
    return true;
}

void CrashCopy::discard()
{
    if (!m_kept)
        return;
    // The note first: a copy without its note is never put back.
    QFile::remove(notePath(m_path));
    QFile::remove(copyPath(m_path));
    m_kept = false;
}

namespace {

// What a crash left before its note was written or after it was removed: no write was under way
// then, so the file is whole and these are of no use.
void removeLeftovers(const QString& fileSystemPath)
{
    const QString key = keyOf(fileSystemPath);
    QDir folder(crashCopyFolder());
    for (const QString& name : folder.entryList({key + QLatin1Char('*')}, QDir::Files))
        folder.remove(name);
}

} // namespace

bool restoreUnfinishedWrite(const QString& fileSystemPath)
{
    const QString path = QFileInfo(fileSystemPath).absoluteFilePath();
    bool ok = false;
    const QByteArray note = readWhole(notePath(path), ok);
    if (!ok || QString::fromUtf8(note) != path) {
        removeLeftovers(path);
        return false;
    }
    const QByteArray copy = readWhole(copyPath(path), ok);
    // Written in place again where the folder still admits no new file; a crash now leaves
    // the note, and the next start tries again.
    if (!ok || !writeWhole(path, copy))
        return false;
    QFile::remove(notePath(path));
    removeLeftovers(path);
    return true;
}

} // namespace tavrin
