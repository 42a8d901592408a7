#pragma once

#include "ProcessWaits.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace tavrin::test {

// A real game folder in a temporary directory, with helpers to fill it.
class GameFolderFixture
{
public:
    GameFolderFixture();

    bool isValid() const { return m_dir.isValid(); }
    // The folder as the program stores it.
    QString folderText() const;
    QString fileSystemPath(const QString& relative = {}) const;
    // A stored path text for a file below the game folder ("Camp/Equip97.eqp").
    QString pathText(const QString& relative) const;

    QString writeFile(const QString& relative, const QByteArray& content);
    QByteArray readFile(const QString& relative) const;
    bool exists(const QString& relative) const;

    // The list file as the program writes it: each item quoted on its own line, in the code page.
    void writeListFile(const QStringList& items);
    void writeListFileBytes(const QByteArray& bytes);
    QByteArray listFileBytes() const { return readFile(QStringLiteral("Tavrin.txt")); }
    // The items of the list file, read back line by line without the quotes.
    QStringList listFileLines() const;

    // The SSI subfolder with the given stock files (all six by default), each with its own content.
    void makeStockSet(const QStringList& names = {});
    static QByteArray stockContent(const QString& name);

    static QString standInGamePath();
    // Copies the stand-in game in, as PG2UK102G.exe or under another of the game's names.
    void installStandInGame(const QString& name = QStringLiteral("PG2UK102G.exe"));
    // What the stand-in game recorded when it ran here, waited for until it has written it.
    QString standInRecord(int waitMilliseconds = processCeiling) const;
    // What is wrong with the stand-in game's run, as the program starts the game: it ran in this
    // folder, with no arguments and (on Windows) hidden. Empty when nothing is.
    QString standInRunFault() const;

private:
    QTemporaryDir m_dir;
};

} // namespace tavrin::test
