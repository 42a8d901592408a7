/*
 * Works out which stock files an edition of the game uses, from the fixed list of names and from
 * what its SSI folder holds. Texts may come in three language forms, while other files have one
 * name. stockSetOf looks for each form through stockSourceText, which finds the spelling on disk.
 */
#include "StockSet.h"

#include "platform/files/ExistingSpelling.h"
#include "platform/text/PathText.h"

namespace tavrin {

namespace {

const QStringList& languageSuffixes()
{
    static const QStringList suffixes = {QStringLiteral(".txt"), QStringLiteral(".fra"),
                                         QStringLiteral(".deu")};
    return suffixes;
}

bool isText(const QString& stockName)
{
    return stockName.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive);
}

// The suffix cut off must be four characters long, as isText ensures: "Names.txt" with ".deu"
// gives "Names.deu".
QString inForm(const QString& textName, const QString& suffix)
{
    return textName.chopped(4) + suffix;
}

} // namespace

const QStringList& stockNamesOfEveryEdition()
{
    // Built once, on the first call: two plain names and four texts in three forms make 14.
    static const QStringList names = [] {
        QStringList all;
        for (const QString& name : stockFileNames()) {
            if (!isText(name)) {
                all.append(name);
                continue;
            }
            for (const QString& suffix : languageSuffixes())
                all.append(inForm(name, suffix));
        }
        return all;
    }();
    return names;
}

QStringList stockSetOf(const QString& gameFolder)
{
    // The edition counts as .txt until a .fra or .deu text turns up; the last one found decides.
    QString editionSuffix = languageSuffixes().constFirst();
    QList<QStringList> formsHeld;
    for (const QString& name : stockFileNames()) {
        QStringList held;
        for (const QString& suffix : languageSuffixes()) {
            if (isText(name) && isRegularFile(stockSourceText(gameFolder, inForm(name, suffix)))) {
                held.append(inForm(name, suffix));
                if (suffix != languageSuffixes().constFirst())
                    editionSuffix = suffix;
            }
        }
        // Names that are not texts add an empty list too, so that indices match stockFileNames()
        // below.
        formsHeld.append(held);
    }
    QStringList set;
    // A second pass, because the suffix is settled only after every text was looked for: with
    // Gui97.fra held and no form of Names, the set gets Names.fra.
    for (qsizetype i = 0; i < qsizetype(stockFileNames().size()); ++i) {
        const QString& name = stockFileNames().at(i);
        if (!isText(name))
            set.append(name);
        else if (formsHeld.at(i).isEmpty())
            set.append(inForm(name, editionSuffix));
        else
            set.append(formsHeld.at(i));
    }
    return set;
}

QString stockFolderText(const QString& gameFolder)
{
    return joinExisting(gameFolder, QStringLiteral("SSI"));
}

QString stockSourceText(const QString& gameFolder, const QString& fileName)
{
    return joinExisting(stockFolderText(gameFolder), fileName);
}

} // namespace tavrin
