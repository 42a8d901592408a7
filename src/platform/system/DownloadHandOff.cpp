#include "platform/system/DownloadHandOff.h"

#include "platform/files/FolderLock.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QTimer>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#endif

namespace tavrin {

namespace {

// One request a connection: this line, the download's path percent-encoded (a path may hold a
// line break), a line break. The answer is one line too.
constexpr char requestStart[] = "tavrin-add ";
constexpr char takenAnswer[] = "taken\n";
constexpr char refusedAnswer[] = "refused\n";
// Far more than any path; a connection that sends more, or nothing for this long, is dropped.
constexpr qsizetype mostRequestBytes = 64 * 1024;
constexpr int requestWaitMilliseconds = 10000;

QString folderKey(const QString& folderFileSystemPath)
{
    const QString identity = folderIdentity(folderFileSystemPath);
    if (!identity.isEmpty())
        return identity;
    QString path = QFileInfo(folderFileSystemPath).canonicalFilePath();
    if (path.isEmpty())
        path = QFileInfo(folderFileSystemPath).absoluteFilePath();
    return QString::fromLatin1(
        QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha1).toHex());
}

// The download a request names; empty for anything else.
QString requestedDownload(const QByteArray& request)
{
    if (!request.startsWith(requestStart))
        return {};
    const QString download =
        QString::fromUtf8(QByteArray::fromPercentEncoding(request.mid(sizeof requestStart - 1)));
    return QFileInfo(download).isAbsolute() ? download : QString();
}

void serve(QLocalSocket* socket, const DownloadHandOffServer::Taker& taker)
{
    auto received = std::make_shared<QByteArray>();
    QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    QTimer::singleShot(requestWaitMilliseconds, socket, [socket] {
        socket->abort();
        socket->deleteLater();
    });
    QObject::connect(socket, &QLocalSocket::readyRead, socket, [socket, received, taker] {
        received->append(socket->readAll());
        const qsizetype end = received->indexOf('\n');
        if (end < 0 && received->size() <= mostRequestBytes)
            return;
        const QString download = end < 0 ? QString() : requestedDownload(received->left(end));
        received->clear();
        const bool taken = !download.isEmpty() && taker(download);
        socket->write(taken ? takenAnswer : refusedAnswer);
        socket->flush();
        socket->disconnectFromServer();
    });
}

} // namespace

QString handOffName(const QString& folderFileSystemPath)
{
    const QString name = QStringLiteral("tavrin-") + folderKey(folderFileSystemPath);
#ifdef Q_OS_WIN
    return name;
#else
    // In this user's own runtime folder, where no other user can take the name first; the
    // toolkit's default is the shared temporary folder.
    static const QString own = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return own.isEmpty() ? name : QDir(own).filePath(name + QStringLiteral(".socket"));
#endif
}

DownloadHandOffServer::DownloadHandOffServer(Taker taker) : m_taker(std::move(taker)) {}

DownloadHandOffServer::~DownloadHandOffServer() = default;

bool DownloadHandOffServer::listen(const QString& folderFileSystemPath)
{
    const QString name = handOffName(folderFileSystemPath);
    m_server = std::make_unique<QLocalServer>();
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    QObject::connect(m_server.get(), &QLocalServer::newConnection, m_server.get(), [this] {
        while (QLocalSocket* socket = m_server->nextPendingConnection())
            serve(socket, m_taker);
    });
    if (m_server->listen(name))
        return true;
    if (m_server->serverError() != QAbstractSocket::AddressInUseError)
        return false;
    // Left by a copy that was killed (the toolkit itself replaces such a file where it limits
    // the socket to this user): this process holds the folder's claim, so no copy listens there.
    QLocalServer::removeServer(name);
    return m_server->listen(name);
}

HandOff handDownloadOver(const QString& folderFileSystemPath, const QString& download,
                         int waitMilliseconds)
{
#ifdef Q_OS_WIN
    // The running copy may then bring its window forward, which Windows allows only a program
    // that the user is working with.
    AllowSetForegroundWindow(ASFW_ANY);
#endif
    QLocalSocket socket;
    socket.connectToServer(handOffName(folderFileSystemPath));
    if (!socket.waitForConnected(waitMilliseconds))
        return HandOff::NotReached;
    socket.write(QByteArray(requestStart) + download.toUtf8().toPercentEncoding() + '\n');
    socket.waitForBytesWritten(waitMilliseconds);
    QByteArray answer;
    const QDeadlineTimer deadline(waitMilliseconds);
    while (!answer.contains('\n') && !deadline.hasExpired()) {
        answer += socket.readAll();
        if (answer.contains('\n') || !socket.waitForReadyRead(int(deadline.remainingTime())))
            break;
    }
    answer += socket.readAll();
    return answer.startsWith(takenAnswer) ? HandOff::Taken : HandOff::NotTaken;
}

} // namespace tavrin
