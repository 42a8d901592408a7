#include "platform/files/InPlaceWriteGuard.h"

#include <QFile>
#include <QFileInfo>

namespace tavrin {

InPlaceWriteGuard::InPlaceWriteGuard(const QString& fileSystemPath) : m_path(fileSystemPath)
{
    const QFileInfo info(fileSystemPath);
    if (!info.isFile() || QFileInfo(info.absolutePath()).isWritable())
        return; // a new file is made and renamed over the old one
    QFile file(fileSystemPath);
    if (file.open(QIODevice::ReadOnly))
        m_kept = file.readAll();
}

InPlaceWriteGuard::~InPlaceWriteGuard()
{
    if (m_kept) {
        // The old bytes fitted before, and the cut-short write freed their room.
        QFile file(m_path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) &&
            file.write(*m_kept) == m_kept->size() && file.flush())
            file.close();
        else if (m_crashCopy)
            m_crashCopy->leaveForNextStart();
    }
    // A crash copy still kept is discarded as it goes.
}

bool InPlaceWriteGuard::keepCrashCopy()
{
    if (!m_kept)
        return true;
    auto copy = std::make_unique<CrashCopy>(m_path);
    if (!copy->keep(*m_kept))
        return false;
    m_crashCopy = std::move(copy);
    return true;
}

bool InPlaceWriteGuard::noteWritten(QByteArrayView bytes)
{
    return !m_crashCopy || m_crashCopy->noteWritten(bytes);
}

void InPlaceWriteGuard::dismiss()
{
    m_kept.reset();
    if (m_crashCopy)
        m_crashCopy->discard();
}

} // namespace tavrin
