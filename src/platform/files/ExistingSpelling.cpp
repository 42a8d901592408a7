/*
 * Finds entries regardless of case by grouping names under their case-folded form and folding the
 * asked name the same way. Off Windows, the free functions list a folder only when the name as
 * given is not there.
 */
#include "platform/files/ExistingSpelling.h"

#include "platform/text/PathText.h"

#include <QDir>

namespace tavrin {

CaseInsensitiveEntries::CaseInsensitiveEntries(const QStringList& entries)
{
    for (const QString& entry : entries)
        m_byFoldedName[entry.toCaseFolded()].append(entry);
}

CaseInsensitiveEntries CaseInsensitiveEntries::of(const QString& fileSystemPath)
{
    return CaseInsensitiveEntries(
        QDir(fileSystemPath)
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                       QDir::Name));
}

QString CaseInsensitiveEntries::find(const QString& name) const
{
    const QStringList spellings = allSpellings(name);
    return spellings.isEmpty() ? QString() : spellings.constFirst();
}

QStringList CaseInsensitiveEntries::allSpellings(const QString& name) const
{
    // This is a copy of the group, so the reordering below leaves the index as it was listed.
    QStringList spellings = m_byFoldedName.value(name.toCaseFolded());
    const qsizetype exact = spellings.indexOf(name);
    // The index is -1 without an exact match and 0 when it already leads. Listed as DATA, Data and
    // asked for Data, the result is Data, DATA.
    if (exact > 0)
        spellings.move(exact, 0);
    return spellings;
}

QString existingSpelling([[maybe_unused]] const QString& folderText, const QString& name)
{
#ifdef Q_OS_WIN
    return name;
#else
    if (pathExists(joinPath(folderText, name)))
        return name;
    const QString found = CaseInsensitiveEntries::of(toFileSystemPath(folderText)).find(name);
    return found.isEmpty() ? name : found;
#endif
}

QString joinExisting(const QString& folderText, const QString& name)
{
    return joinPath(folderText, existingSpelling(folderText, name));
}

} // namespace tavrin
