#include "platform/files/WholeFileWriter.h"

#include "platform/files/ErrorState.h"
#include "platform/files/FileErrors.h"
#include "platform/files/FileExchange.h"
#include "platform/files/InPlaceWriteGuard.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif
#ifdef Q_OS_LINUX
#include <fcntl.h>
#endif

namespace tavrin {

bool checkDestinationWritable(ErrorState& error, const QString& fileSystemPath,
                              LinkAtDestination links)
{
    const QFileInfo info(fileSystemPath);
    if (info.isSymbolicLink() || info.isJunction()) {
        if (links == LinkAtDestination::Refuse) {
            error.set(ErrorNumber::PermissionDenied, QStringLiteral("The file is a link"));
            return false;
        }
    }
    if (!info.exists())
        return true;
    if (info.isDir()) {
        error.set(ErrorNumber::PathFileAccessError, QStringLiteral("Is a folder"));
        return false;
    }
    if (!info.isFile()) {
        error.set(ErrorNumber::PathFileAccessError, QStringLiteral("Not a regular file"));
        return false;
    }
    if (!info.isWritable()) {
        error.set(ErrorNumber::PermissionDenied, QStringLiteral("The file is not writable"));
        return false;
    }
    return true;
}

WholeFileWriter::WholeFileWriter(ErrorState& error) : m_error(error) {}

WholeFileWriter::~WholeFileWriter()
{
    cancel();
}

bool WholeFileWriter::refuse(Refusal why)
{
    m_refusal = why;
    m_error.set(ErrorNumber::PathFileAccessError,
                why == Refusal::NoCrashCopy
                    ? QStringLiteral("No copy could be kept in case of a crash")
                    : QStringLiteral("The file was changed by another program"));
    return false;
}

bool WholeFileWriter::open(const QString& fileSystemPath, const WholeFileOptions& options)
{
    cancel();
    m_refusal = Refusal::None;
    m_replacing = options.replacing;
    m_displaced.clear();
    if (!checkDestinationWritable(m_error, fileSystemPath, options.links))
        return false;
    if (options.newFileOnly) {
        auto file = std::make_unique<QFile>(fileSystemPath);
        if (!file->open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) {
            setOpenError(m_error, fileSystemPath, file->errorString());
            return false;
        }
        m_output = std::move(file);
        return true;
    }
    // QSaveFile follows a link itself; the in-place guard must look at the same file.
    const QFileInfo info(fileSystemPath);
    const QString path =
        info.isSymbolicLink() && info.exists() ? info.canonicalFilePath() : fileSystemPath;
    auto old = std::make_unique<InPlaceWriteGuard>(path);
    if (m_replacing && old->keptBytes() && !holdsSameBytes(*m_replacing, *old->keptBytes())) {
        old->dismiss();
        return refuse(Refusal::ChangedByAnotherProgram);
    }
    if (options.keepCrashCopy && !old->keepCrashCopy()) {
        old->dismiss();
        return refuse(Refusal::NoCrashCopy);
    }
    // Written in place, the file is emptied as it opens: the last moment to find another
    // program's version.
    if (m_replacing && old->keptBytes() && !stillMatches(*m_replacing, path)) {
        old->dismiss();
        return refuse(Refusal::ChangedByAnotherProgram);
    }
    if (m_replacing && !old->keptBytes() && QFileInfo(QFileInfo(path).absolutePath()).isWritable())
        return openBesides(path);
    auto output = std::make_unique<QSaveFile>(path);
    // A writable file in a folder where no new file can be made is still written, in place.
    output->setDirectWriteFallback(true);
    // Unbuffered, so that a write cut short by a full disk shows in the count write() returns:
    // QSaveFile takes neither that nor a failed flush of its buffer for an error, and its
    // commit() would put the part written in the old file's place.
    if (!output->open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        old->dismiss();
        setOpenError(m_error, path, output->errorString());
        if (m_error.number() == ErrorNumber::FileNotFound)
            m_error.set(ErrorNumber::PathFileAccessError, output->errorString());
        return false;
    }
    m_old = std::move(old);
    m_output = std::move(output);
    m_path = path;
    return true;
}

bool WholeFileWriter::openBesides(const QString& path)
{
    const QFileInfo info(path);
    auto file = std::make_unique<QFile>();
    for (int attempt = 0; attempt < 100 && !file->isOpen(); ++attempt) {
        file->setFileName(info.absolutePath() + QStringLiteral("/.") + info.fileName() +
                          QStringLiteral(".new-") +
                          QString::number(QRandomGenerator::global()->generate(), 16));
        if (file->open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
            break;
        if (!QFileInfo::exists(file->fileName())) {
            setOpenError(m_error, path, file->errorString());
            return false;
        }
    }
    if (!file->isOpen()) {
        m_error.set(ErrorNumber::PathFileAccessError, file->errorString());
        return false;
    }
    file->setPermissions(info.exists() ? info.permissions()
                                       : QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                             QFile::ReadOther);
    m_output = std::move(file);
    m_path = path;
    m_exchanging = true;
    m_writtenOut = 0;
    return true;
}

void WholeFileWriter::keepDisplaced(const QString& displaced)
{
    // What was replaced is the file that was read, or another program's version: that one is
    // kept for the caller to name.
    if (displaced.isEmpty() || !QFileInfo::exists(displaced))
        return;
    if (stillMatches(*m_replacing, displaced))
        QFile::remove(displaced);
    else
        m_displaced = displaced;
}

bool WholeFileWriter::commitByExchange()
{
    auto* file = static_cast<QFile*>(m_output.get());
    const QString newFile = file->fileName();
    bool done = file->flush();
#ifdef Q_OS_WIN
    done = done && _commit(file->handle()) == 0;
#else
    done = done && ::fsync(file->handle()) == 0;
#endif
    const QString why = file->errorString();
    file->close();
    m_output.reset();
    m_exchanging = false;
    if (!done) {
        QFile::remove(newFile);
        m_error.set(ErrorNumber::PathFileAccessError, why);
        return false;
    }
    QString displaced;
    switch (exchangeIntoPlace(newFile, m_path, displaced)) {
    case Exchange::Exchanged:
        keepDisplaced(displaced);
        return true;
    case Exchange::Placed:
        return true;
    case Exchange::TargetAppeared:
        QFile::remove(newFile);
        keepDisplaced(displaced);
        return refuse(Refusal::ChangedByAnotherProgram);
    case Exchange::Failed:
        // With no file in its place, what was moved aside waits for putBackHalfExchanged.
        if (QFileInfo::exists(m_path))
            keepDisplaced(displaced);
        break;
    }
    QFile::remove(newFile);
    m_error.set(ErrorNumber::PathFileAccessError, QStringLiteral("The new file could not take "
                                                                 "the old one's place"));
    return false;
}

bool WholeFileWriter::write(QByteArrayView bytes)
{
    if (!m_output)
        return false;
    if (m_old && !m_old->noteWritten(bytes)) {
        cancel();
        return refuse(Refusal::NoCrashCopy);
    }
    const qint64 written = bytes.isEmpty() ? 0 : m_output->write(bytes.data(), bytes.size());
    if (written == bytes.size()) {
        startWritingOut(written);
        return true;
    }
    // Abandoned, so that the old file stays; a short count means no space was left.
    const bool noSpace = written >= 0 || m_output->error() == QFileDevice::ResourceError;
    const QString why = noSpace ? QString() : m_output->errorString();
    cancel();
    m_error.set(noSpace ? ErrorNumber::DiskFull : ErrorNumber::PathFileAccessError, why);
    return false;
}

void WholeFileWriter::startWritingOut(qint64 bytes)
{
#ifdef Q_OS_LINUX
    // The disk starts on what is written while the rest is still being made, so that the flush
    // to disk before the exchange has less left to wait for. Only a start: the flush still waits
    // for every byte.
    if (m_exchanging && bytes > 0)
        ::sync_file_range(m_output->handle(), m_writtenOut, bytes, SYNC_FILE_RANGE_WRITE);
#endif
    m_writtenOut += bytes;
}

bool WholeFileWriter::commit()
{
    if (!m_output)
        return false;
    if (m_exchanging)
        return commitByExchange();
    bool done = false;
    if (auto* save = qobject_cast<QSaveFile*>(m_output.get())) {
        done = save->commit();
        if (done)
            m_old->dismiss();
    } else {
        done = m_output->flush();
        m_output->close();
        if (!done)
            QFile::remove(m_output->fileName());
    }
    if (!done)
        m_error.set(ErrorNumber::PathFileAccessError, m_output->errorString());
    m_output.reset(); // closed before a file written in place gets its old bytes back
    m_old.reset();
    return done;
}

void WholeFileWriter::cancel()
{
    if (!m_output)
        return;
    if (auto* save = qobject_cast<QSaveFile*>(m_output.get())) {
        save->cancelWriting();
    } else {
        m_output->close();
        QFile::remove(m_output->fileName());
    }
    m_output.reset();
    m_old.reset();
    m_exchanging = false;
}

} // namespace tavrin
