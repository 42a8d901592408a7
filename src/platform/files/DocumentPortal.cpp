/*
 * Maps a path inside the portal's mount to the real path by pattern, note lookup and existence
 * check. The reader of notes is passed in, so the mapping itself does not depend on extended
 * attributes. Every way of failing ends in the path as given.
 */
#include "platform/files/DocumentPortal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

#ifdef Q_OS_LINUX
#include <sys/types.h>
#include <sys/xattr.h>
#endif

namespace tavrin {

QString documentPortalHostPath(const QString& path)
{
#ifdef Q_OS_LINUX
    const QByteArray name = QFile::encodeName(path);
    constexpr char attribute[] = "user.document-portal.host-path";
    // The call without a buffer only asks for the size. The note can change before the second
    // call, so the value is cut to what that one read.
    const ssize_t size = getxattr(name.constData(), attribute, nullptr, 0);
    if (size <= 0)
        return {};
    QByteArray value(size, '\0');
    const ssize_t read = getxattr(name.constData(), attribute, value.data(), value.size());
    if (read <= 0)
        return {};
    value.truncate(read);
    while (value.endsWith('\0'))
        value.chop(1);
    return QFile::decodeName(value);
#else
    Q_UNUSED(path);
    return {};
#endif
}

QString outsideDocumentPortal(const QString& path, const HostPathReader& readHostPath)
{
    // /run/user/<uid>/doc/<id>/<name>, or by application: …/doc/by-app/<app>/<id>/<name>. The
    // portal notes the real path on <name> and, in newer versions, on everything below it.
    static const QRegularExpression exported(
        QStringLiteral("^/run/user/[0-9]+/doc/(?:by-app/[^/]+/)?[^/]+/[^/]+"));
    const QString cleaned = QDir::cleanPath(path);
    const QRegularExpressionMatch match = exported.match(cleaned);
    if (!match.hasMatch())
        return path;
    // For /run/user/1000/doc/ab12/game/save/x the climb asks about x, then save, then game, and
    // stops there, because anything shorter than the match is no exported entry.
    for (QString above = cleaned; above.size() >= match.capturedEnd();
         above = QFileInfo(above).path()) {
        const QString host = readHostPath(above);
        if (host.isEmpty())
            continue;
        if (!QDir::isAbsolutePath(host))
            return path;
        // A note /home/u/game found on game gives /home/u/game/save/x; a note on x itself leaves
        // nothing to append.
        const QString real = QDir::cleanPath(host + cleaned.mid(above.size()));
        return QFileInfo::exists(real) ? real : path;
    }
    return path;
}

} // namespace tavrin
