#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

namespace tavrin::test {

// The user's data folder (XDG_DATA_HOME: the applications menu's shortcuts, the program's own
// data) moved for as long as this lives, to the given folder or to a temporary one of its own.
class RedirectedDataFolder
{
public:
    explicit RedirectedDataFolder(const QString& path = {})
        : m_path(path.isEmpty() ? m_own.path() : path),
          m_wasSet(qEnvironmentVariableIsSet("XDG_DATA_HOME")), m_former(qgetenv("XDG_DATA_HOME"))
    {
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_path));
    }
    ~RedirectedDataFolder()
    {
        if (m_wasSet)
            qputenv("XDG_DATA_HOME", m_former);
        else
            qunsetenv("XDG_DATA_HOME");
    }
    RedirectedDataFolder(const RedirectedDataFolder&) = delete;
    RedirectedDataFolder& operator=(const RedirectedDataFolder&) = delete;

    QString path() const { return m_path; }

private:
    QTemporaryDir m_own;
    QString m_path;
    bool m_wasSet;
    QByteArray m_former;
};

} // namespace tavrin::test
