#include "platform/files/FileExchange.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <iterator>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#endif

namespace tavrin {

namespace {

const QString displacedSuffix = QStringLiteral("-old");

ExchangeTestHooks& testHooks()
{
    static ExchangeTestHooks hooks;
    return hooks;
}

enum class Move { Moved, NameTaken, NoSource, Failed };

#ifdef Q_OS_WIN

const wchar_t* wide(const QString& path)
{
    return reinterpret_cast<const wchar_t*>(path.utf16());
}

QString nativeOf(const QString& path)
{
    return QFileInfo(path).absoluteFilePath().replace('/', '\\');
}

Move moveWithoutReplacing(const QString& from, const QString& to)
{
    if (MoveFileExW(wide(nativeOf(from)), wide(nativeOf(to)), MOVEFILE_WRITE_THROUGH))
        return Move::Moved;
    switch (GetLastError()) {
    case ERROR_ALREADY_EXISTS:
    case ERROR_FILE_EXISTS:
        return Move::NameTaken;
    case ERROR_FILE_NOT_FOUND:
        return Move::NoSource;
    default:
        return Move::Failed;
    }
}

#else

Move moveResult(int error)
{
    return error == EEXIST ? Move::NameTaken : error == ENOENT ? Move::NoSource : Move::Failed;
}

Move moveWithoutReplacing(const QString& from, const QString& to)
{
    const QByteArray source = QFile::encodeName(from);
    const QByteArray destination = QFile::encodeName(to);
#ifdef RENAME_NOREPLACE
    if (renameat2(AT_FDCWD, source.constData(), AT_FDCWD, destination.constData(),
                  RENAME_NOREPLACE) == 0)
        return Move::Moved;
    if (errno != EINVAL && errno != ENOSYS)
        return moveResult(errno);
#endif
    // Some FUSE file systems take no flag at all: the name is checked just before, which leaves
    // the shortest window this file system allows.
    const QFileInfo taken(to);
    if (taken.exists() || taken.isSymLink())
        return Move::NameTaken;
    if (std::rename(source.constData(), destination.constData()) == 0)
        return Move::Moved;
    return moveResult(errno);
}

#endif

Exchange placeNew(const QString& newFile, const QString& target)
{
    switch (moveWithoutReplacing(newFile, target)) {
    case Move::Moved:
        return Exchange::Placed;
    case Move::NameTaken:
        return Exchange::TargetAppeared;
    default:
        return Exchange::Failed;
    }
}

// The second move, once what target held is at displaced.
Exchange moveNewIn(const QString& newFile, const QString& target, QString& displaced)
{
    switch (moveWithoutReplacing(newFile, target)) {
    case Move::Moved:
        return Exchange::Exchanged;
    case Move::NameTaken:
        return Exchange::TargetAppeared;
    default:
        // Never left without the file: what was moved aside goes back.
        if (moveWithoutReplacing(displaced, target) == Move::Moved)
            displaced.clear();
        return Exchange::Failed;
    }
}

// Target aside, then the new file in. What was moved aside is compared by the caller, so an
// edit landing just before the first move is kept, and one landing between the moves takes
// target's name and stops the second.
Exchange exchangeInTwoMoves(const QString& newFile, const QString& target, QString& displaced)
{
    if (testHooks().beforeMoveAside)
        testHooks().beforeMoveAside();
    const QString aside = newFile + displacedSuffix;
    switch (moveWithoutReplacing(target, aside)) {
    case Move::Moved:
        break;
    case Move::NoSource:
        return placeNew(newFile, target);
    default:
        return Exchange::Failed;
    }
    displaced = aside;
    return moveNewIn(newFile, target, displaced);
}

} // namespace

void setExchangeTestHooks(ExchangeTestHooks hooks)
{
    testHooks() = std::move(hooks);
}

bool putBackHalfExchanged(const QString& target)
{
    const QFileInfo info(target);
    if (info.exists() || info.isSymLink())
        return false;
    // The new file's name is the one WholeFileWriter::openBesides gives it.
    const QDir folder = info.absoluteDir();
    const QStringList aside = folder.entryList(
        {QLatin1Char('.') + info.fileName() + QStringLiteral(".new-*") + displacedSuffix},
        QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::Time);
    return !aside.isEmpty() &&
           moveWithoutReplacing(folder.filePath(aside.constFirst()), target) == Move::Moved;
}

#ifdef Q_OS_WIN

// What Windows answers while another program has the file open without sharing its deletion.
bool heldOpenElsewhere(DWORD error)
{
    return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION ||
           error == ERROR_ACCESS_DENIED || error == ERROR_UNABLE_TO_REMOVE_REPLACED;
}

// A virus scanner, an indexer or another program reading the file holds it for a moment: the
// swap is tried again for up to about three seconds before it is given up.
DWORD replaceWhenLetGo(const QString& target, const QString& newFile, const QString& displaced)
{
    constexpr DWORD waits[] = {10, 20, 40, 80, 160, 320, 500, 500, 500, 500, 500};
    for (size_t attempt = 0;; ++attempt) {
        if (ReplaceFileW(wide(nativeOf(target)), wide(nativeOf(newFile)), wide(nativeOf(displaced)),
                         REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr))
            return ERROR_SUCCESS;
        const DWORD error = GetLastError();
        if (attempt == std::size(waits) || !heldOpenElsewhere(error) || !QFileInfo::exists(newFile))
            return error;
        Sleep(waits[attempt]);
    }
}

Exchange exchangeIntoPlace(const QString& newFile, const QString& target, QString& displaced)
{
    displaced = newFile + displacedSuffix;
    const DWORD error = testHooks().refuseOneStepSwap
                            ? ERROR_INVALID_FUNCTION
                            : replaceWhenLetGo(target, newFile, displaced);
    if (error == ERROR_SUCCESS)
        return Exchange::Exchanged;
    // The old file went to the backup's name, and the new one kept its own: another program's
    // file may have taken the name in between.
    if (error == ERROR_UNABLE_TO_MOVE_REPLACEMENT_2)
        return moveNewIn(newFile, target, displaced);
    displaced.clear();
    if (error == ERROR_FILE_NOT_FOUND)
        return placeNew(newFile, target);
    return exchangeInTwoMoves(newFile, target, displaced);
}

#else

Exchange exchangeIntoPlace(const QString& newFile, const QString& target, QString& displaced)
{
#ifdef RENAME_EXCHANGE
    if (!testHooks().refuseOneStepSwap) {
        const QByteArray from = QFile::encodeName(newFile);
        const QByteArray to = QFile::encodeName(target);
        if (renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_EXCHANGE) == 0) {
            displaced = newFile; // the new file's name now holds what target held
            return Exchange::Exchanged;
        }
        if (errno == ENOENT)
            return placeNew(newFile, target);
        if (errno != EINVAL && errno != ENOSYS)
            return Exchange::Failed;
    }
#endif
    return exchangeInTwoMoves(newFile, target, displaced);
}

#endif

} // namespace tavrin
