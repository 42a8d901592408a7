#pragma once

#include <QDir>
#include <QString>

namespace tavrin::test {

// Makes a folder the process's current directory for as long as it lives: a started game
// inherits it, so a test starts the stand-in game in its game folder.
class WorkingFolder
{
public:
    explicit WorkingFolder(const QString& path) : m_former(QDir::currentPath())
    {
        QDir::setCurrent(path);
    }
    ~WorkingFolder() { QDir::setCurrent(m_former); }
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

private:
    QString m_former;
};

} // namespace tavrin::test
