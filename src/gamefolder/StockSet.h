#pragma once

#include <QString>
#include <QStringList>

#include <array>

namespace tavrin {

// The files the game's own campaign needs, kept in the game folder's SSI subfolder and
// restored into the game folder at every start, in this order.
inline const std::array<QString, 6>& stockFileNames()
{
    static const std::array<QString, 6> names = {
        QStringLiteral("Equip97.eqp"), QStringLiteral("Equip97.txt"), QStringLiteral("Gui97.txt"),
        QStringLiteral("Misc.txt"),    QStringLiteral("Panzer2.dat"), QStringLiteral("Names.txt"),
    };
    return names;
}

// The six names, and the French and German forms of the four texts among them (GUI97.FRA,
// NAMES.DEU, …), which those editions of the game read in place of the .txt files.
const QStringList& stockNamesOfEveryEdition();

// The stock set of the edition in the game folder, in the order of stockFileNames(): each text
// in every form of it that SSI holds (its .txt, .fra or .deu), or, where SSI holds none, in the
// form of the edition's other texts there; the equipment file and Panzer2.dat. Each in its usual
// spelling: SSI's own is found by stockSourceText.
QStringList stockSetOf(const QString& gameFolder);

// The game folder's SSI subfolder, and a stock file in it, as they are spelt there (a store
// edition names them in capitals).
QString stockFolderText(const QString& gameFolder);
QString stockSourceText(const QString& gameFolder, const QString& fileName);

} // namespace tavrin
