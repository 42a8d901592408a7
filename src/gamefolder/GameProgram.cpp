#include "GameProgram.h"

#include "platform/files/ExistingSpelling.h"

#include <QDir>
#include <QFileInfo>

namespace tavrin {

QStringList gameProgramNames()
{
    return {QLatin1String(gameExecutableName), QStringLiteral("PG2UK220.EXE"),
            QStringLiteral("PANZER2.EXE")};
}

QString findGameProgram(const QString& folderText)
{
    const QStringList programs = gameProgramsIn(folderText);
    return programs.isEmpty() ? QString() : joinPath(folderText, programs.constFirst());
}

QStringList gameProgramsIn(const QString& folderText)
{
    // Listed once rather than asked name by name: outside Windows a name's case counts, and a
    // program copied from the CD keeps its upper-case name.
    const CaseInsensitiveEntries present(
        QDir(toFileSystemPath(folderText)).entryList(QDir::Files | QDir::Hidden | QDir::System));
    QStringList programs;
    for (const QString& wanted : gameProgramNames()) {
        for (const QString& name : present.allSpellings(wanted)) {
            if (isRegularFile(joinPath(folderText, name))) {
                programs.append(name);
                break;
            }
        }
    }
    return programs;
}

} // namespace tavrin
