#pragma once

#include <QString>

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

// The game folder's SSI subfolder, and a stock file in it, as they are spelt there (a store
// edition names them in capitals).
QString stockFolderText(const QString& gameFolder);
QString stockSourceText(const QString& gameFolder, const QString& fileName);

} // namespace tavrin
