#pragma once

#include <QAbstractItemView>
#include <QTest>

namespace tavrin::test {

// The first entry of the list with exactly this text (a row's edit data is its exact text).
inline QModelIndex entry(const QAbstractItemView* list, const QString& text)
{
    const QAbstractItemModel* rows = list->model();
    for (int row = 0; row < rows->rowCount(); ++row) {
        const QModelIndex at = rows->index(row, 0);
        if (at.data(Qt::EditRole).toString() == text)
            return at;
    }
    return {};
}

inline void clickEntry(QAbstractItemView* list, const QString& text)
{
    const QModelIndex at = entry(list, text);
    QVERIFY2(at.isValid(), qPrintable(text));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(at).center());
}

// A double click as the mouse makes it: press, release, double click, release. (QTest's
// mouseDClick alone sends no press first, and item views then take it for a fresh press.)
inline void doubleClickAt(QWidget* target, QPoint pos = {})
{
    QTest::mouseClick(target, Qt::LeftButton, {}, pos);
    QTest::mouseDClick(target, Qt::LeftButton, {}, pos);
    QTest::mouseRelease(target, Qt::LeftButton, {}, pos);
}

inline void doubleClickEntry(QAbstractItemView* list, const QString& text)
{
    const QModelIndex at = entry(list, text);
    QVERIFY2(at.isValid(), qPrintable(text));
    doubleClickAt(list->viewport(), list->visualRect(at).center());
}

inline QStringList entryTexts(const QAbstractItemView* list)
{
    QStringList texts;
    const QAbstractItemModel* rows = list->model();
    for (int row = 0; row < rows->rowCount(); ++row)
        texts.append(rows->index(row, 0).data(Qt::EditRole).toString());
    return texts;
}

} // namespace tavrin::test
