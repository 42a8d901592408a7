#include "Looks.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QPalette>
#include <QScreen>
#include <QWidget>

namespace tavrin::looks {

QFont font(Family family, qreal pointSize, bool bold)
{
    QFont result;
    switch (family) {
    case Family::Georgia:
        // DejaVu Serif Condensed sets text about as wide and as tall as Georgia does.
        result.setFamilies({QStringLiteral("Georgia"), QStringLiteral("DejaVu Serif Condensed"),
                            QStringLiteral("DejaVu Serif"), QStringLiteral("Liberation Serif")});
        result.setStyleHint(QFont::Serif);
        break;
    case Family::BookAntiqua:
        result.setFamilies({QStringLiteral("Book Antiqua"), QStringLiteral("Palatino Linotype"),
                            QStringLiteral("URW Palladio L"), QStringLiteral("DejaVu Serif")});
        result.setStyleHint(QFont::Serif);
        break;
    case Family::LucidaHandwriting:
        result.setFamilies({QStringLiteral("Lucida Handwriting"), QStringLiteral("URW Chancery L"),
                            QStringLiteral("Z003"), QStringLiteral("Comic Sans MS")});
        result.setStyleHint(QFont::Cursive);
        break;
    case Family::LucidaBlackletter:
        result.setFamilies({QStringLiteral("Lucida Blackletter"),
                            QStringLiteral("Old English Text MT"),
                            QStringLiteral("UnifrakturMaguntia"),
                            QStringLiteral("Blankenburg_UNZ1A"), QStringLiteral("DejaVu Serif")});
        result.setStyleHint(QFont::Decorative);
        break;
    }
    result.setPointSizeF(pointSize);
    result.setBold(bold);
    return result;
}

void paintButton(QAbstractButton& button, const QColor& face)
{
    const QColor text = face.lightness() > 140 ? Qt::black : Qt::white;
    button.setStyleSheet(
        QStringLiteral("QAbstractButton { background-color: %1; color: %2;"
                       " border: 2px outset %3; }"
                       "QAbstractButton:pressed { border-style: inset; }"
                       "QAbstractButton:focus { border-color: %4; }")
            .arg(face.name(), text.name(), face.lighter(130).name(), face.darker(160).name()));
}

void shrinkToFit(QLabel& label)
{
    constexpr qreal smallestPointSize = 6.0;
    QFont font = label.font();
    const auto fits = [&label](const QFont& candidate) {
        const QRect room = label.contentsRect();
        const QRect needed = QFontMetrics(candidate).boundingRect(
            room, Qt::TextWordWrap | label.alignment(), label.text());
        return needed.height() <= room.height() && needed.width() <= room.width();
    };
    while (!fits(font) && font.pointSizeF() > smallestPointSize)
        font.setPointSizeF(font.pointSizeF() - 0.2);
    label.setFont(font);
}

void place(QWidget& widget, int left, int top, int width, int height)
{
    widget.setGeometry(twipsRect(left, top, width, height));
}

void fixClientSize(QWidget& window, int width, int height)
{
    window.setFixedSize(pixels(width), pixels(height));
}

void centreOnScreen(QWidget& window)
{
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = window.frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window.move(frame.topLeft());
}

} // namespace tavrin::looks
