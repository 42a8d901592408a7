#include "Looks.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QPalette>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <iterator>

namespace tavrin::looks {

namespace {

// Open-licensed faces kept as resources, for systems without the named face: the program's own,
// never installed system-wide.
struct BundledFace
{
    const char* resource;
    const char* family;
};

constexpr BundledFace bundledFaces[] = {
    {":/fonts/Jessen-Mittel14.otf", "Jessen"},                  // for Lucida Blackletter
    {":/fonts/DancingScript-Regular.otf", "Dancing Script"},    // for Lucida Handwriting
    {":/fonts/texgyrepagella-regular.otf", "TeX Gyre Pagella"}, // for Book Antiqua
};

QStringList namedFaceFirst(const char* named, const char* bundled)
{
    addBundledFaces();
    return {QLatin1String(named), QLatin1String(bundled)};
}

bool isBundledFamily(const QString& family)
{
    return std::any_of(
        std::begin(bundledFaces), std::end(bundledFaces),
        [&family](const BundledFace& face) { return family == QLatin1String(face.family); });
}

// A face the system has not really got: one of ours standing in, or, on Windows, a name the
// system's own font matching does not find (Wine finds no "MS Shell Dlg 2" and the toolkit
// then takes the first family it knows, a blackletter one on some systems).
bool standsIn(const QFont& font)
{
    const QFontInfo shown(font);
#ifdef Q_OS_WIN
    const QStringList asked =
        font.families().isEmpty() ? QStringList{font.family()} : font.families();
    if (!asked.contains(shown.family(), Qt::CaseInsensitive))
        return true;
#endif
    return isBundledFamily(shown.family());
}

QFont plainIfStandingIn(QFont font)
{
    if (standsIn(font)) {
        font.setFamilies({QStringLiteral("Segoe UI"), QStringLiteral("Tahoma"),
                          QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"),
                          QStringLiteral("Arial")});
        font.setStyleHint(QFont::SansSerif);
    }
    return font;
}

// Where the system has no face for the toolkit's own fonts, the toolkit falls back on the first
// face it knows, which can be one of ours or a blackletter face of the system: messages and
// lists in blackletter. The toolkit's fonts stay plain.
void keepToolkitFontsPlain()
{
    const QFont general = QApplication::font();
    if (standsIn(general))
        QApplication::setFont(plainIfStandingIn(general)); // also drops the per-class fonts
    for (const char* widgetClass : {"QMessageBox", "QMessageBoxLabel", "QAbstractItemView",
                                    "QListView", "QListWidget", "QMenu", "QTipLabel", "QLabel",
                                    "QAbstractButton", "QPushButton", "QLineEdit", "QTextEdit"}) {
        const QFont font = QApplication::font(widgetClass);
        if (standsIn(font))
            QApplication::setFont(plainIfStandingIn(font), widgetClass);
    }
}

} // namespace

bool addBundledFaces()
{
    static const bool added = [] {
        bool all = true;
        for (const BundledFace& face : bundledFaces)
            all = QFontDatabase::addApplicationFont(QLatin1String(face.resource)) >= 0 && all;
        keepToolkitFontsPlain();
        return all;
    }();
    return added;
}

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
        result.setFamilies(namedFaceFirst("Book Antiqua", "TeX Gyre Pagella"));
        result.setStyleHint(QFont::Serif);
        break;
    case Family::LucidaHandwriting:
        result.setFamilies(namedFaceFirst("Lucida Handwriting", "Dancing Script"));
        result.setStyleHint(QFont::Cursive);
        break;
    case Family::LucidaBlackletter:
        result.setFamilies(namedFaceFirst("Lucida Blackletter", "Jessen"));
        result.setStyleHint(QFont::Decorative);
        break;
    }
    result.setPointSizeF(pointSize);
    result.setBold(bold);
#ifdef Q_OS_WIN
    // Drawn by DirectWrite, which the toolkit takes for a face hinted only vertically: GDI's
    // full hinting left out what lies just below a fallback face's descent at small sizes (under
    // Wine, the underscores of a path in the equipment files page's summary).
    result.setHintingPreference(QFont::PreferVerticalHinting);
#endif
    return result;
}

void paintButton(QAbstractButton& button, const QColor& face)
{
    // The caption keeps the toolkit's text colour, as every other control's text does.
    button.setStyleSheet(
        QStringLiteral("QAbstractButton { background-color: %1; border: 2px outset %2; }"
                       "QAbstractButton:pressed { border-style: inset; }"
                       "QAbstractButton:focus { border-color: %3; }")
            .arg(face.name(), face.lighter(130).name(), face.darker(160).name()));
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
    const QRect available = screen->availableGeometry();
    QRect frame = window.frameGeometry();
    frame.moveCenter(available.center());
    // A window taller or wider than the screen keeps its title bar on it.
    window.move(std::max(frame.left(), available.left()), std::max(frame.top(), available.top()));
}

} // namespace tavrin::looks
