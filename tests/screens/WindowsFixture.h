#pragma once

#include "support/FakeControls.h"
#include "support/GameFolderFixture.h"

#include "gamefolder/LoadAtStartup.h"
#include "holding/Holding.h"
#include "platform/ProcessStarter.h"
#include "screens/Form1.h"
#include "screens/Form2.h"
#include "screens/Form3.h"
#include "screens/Form4.h"
#include "screens/Form5.h"
#include "screens/Forms.h"

#include <QListWidget>
#include <QTest>

#include <functional>
#include <memory>

namespace tavrin::test {

inline void click(QWidget* button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

// The first entry of the list with exactly this text.
inline QListWidgetItem* entry(const QListWidget* list, const QString& text)
{
    const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
    return found.isEmpty() ? nullptr : found.first();
}

inline void clickEntry(QListWidget* list, const QString& text)
{
    QListWidgetItem* item = entry(list, text);
    QVERIFY2(item, qPrintable(text));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

// A double click as the mouse makes it: press, release, double click, release. (QTest's
// mouseDClick alone sends no press first, and item views then take it for a fresh press.)
inline void doubleClickAt(QWidget* target, QPoint pos = {})
{
    QTest::mouseClick(target, Qt::LeftButton, {}, pos);
    QTest::mouseDClick(target, Qt::LeftButton, {}, pos);
    QTest::mouseRelease(target, Qt::LeftButton, {}, pos);
}

inline void doubleClickEntry(QListWidget* list, const QString& text)
{
    QListWidgetItem* item = entry(list, text);
    QVERIFY2(item, qPrintable(text));
    doubleClickAt(list->viewport(), list->visualItemRect(item).center());
}

inline QStringList entryTexts(const QListWidget* list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts.append(list->item(i)->text());
    return texts;
}

// The program's windows over a real game folder, started as the program starts them, with
// every message recorded instead of shown.
struct WindowsFixture
{
    // prepare fills the game folder before the windows are made and the list file is read.
    explicit WindowsFixture(const std::function<void(GameFolderFixture&)>& prepare = {})
    {
        folder.makeStockSet();
        folder.writeListFile({QStringLiteral("2"), QString()});
        if (prepare)
            prepare(folder);
        currentDirectory.current = folder.folderText();

        form1 = std::make_unique<Form1>(holding, forms);
        form2 = std::make_unique<Form2>(holding, forms);
        form3 = std::make_unique<Form3>(holding, forms);
        form4 = std::make_unique<Form4>(holding, forms);
        form5 = std::make_unique<Form5>(holding, forms);
        forms = {form1.get(), form2.get(), form3.get(), form4.get(), form5.get()};
        LoadAtStartup(holding);
        form1->show();
    }

    // Presses a button named by its window and role ("Form3 setup"), or closes a window by its
    // title bar ("close Form5"). "Form1 review Title" picks the title before pressing Review.
    void run(const QString& step)
    {
        if (step.startsWith(QStringLiteral("close "))) {
            QWidget* closing = window(step.mid(6));
            QVERIFY2(closing, qPrintable(step));
            closing->close(); // as the title bar's close button asks
            return;
        }
        if (step.startsWith(QStringLiteral("Form1 review "))) {
            clickEntry(form1->List1, step.mid(13));
            click(form1->Command4);
            return;
        }
        const std::pair<const char*, QWidget*> buttons[] = {
            {"Form1 instructions", form1->Command2}, {"Form3 setup", form3->Command1},
            {"Form3 back", form3->Command2},         {"Form4 equipment", form4->Command2},
            {"Form4 back", form4->Command1},         {"Form5 assemble", form5->Command3},
            {"Form5 register", form5->Command2},     {"Form5 back", form5->Command1},
            {"Form2 back", form2->Command1}};
        for (const auto& [name, button] : buttons) {
            if (step == QLatin1String(name)) {
                click(button);
                return;
            }
        }
        QFAIL(qPrintable(QStringLiteral("no such step: ") + step));
    }

    void runAll(const QStringList& steps)
    {
        for (const QString& step : steps)
            run(step);
    }

    QList<QWidget*> allWindows() const
    {
        return {form1.get(), form2.get(), form3.get(), form4.get(), form5.get()};
    }

    QWidget* window(const QString& name) const
    {
        for (QWidget* candidate : allWindows()) {
            if (nameOf(candidate) == name)
                return candidate;
        }
        return nullptr;
    }

    // The names of the windows now visible, in a fixed order.
    QStringList visibleWindows() const
    {
        QStringList shown;
        for (const QWidget* candidate : allWindows()) {
            if (candidate->isVisible())
                shown.append(nameOf(candidate));
        }
        return shown;
    }

    static QString nameOf(const QWidget* window)
    {
        return QString::fromLatin1(window->metaObject()->className())
            .remove(QStringLiteral("tavrin::"));
    }

    GameFolderFixture folder;
    MessageRecorder messages;
    QtProcessStarter processStarter;
    ProgramEndRecorder programEnd;
    FakeCurrentDirectory currentDirectory;
    Holding holding{Services{messages, processStarter, programEnd, currentDirectory}};

    Forms forms;
    std::unique_ptr<Form1> form1;
    std::unique_ptr<Form2> form2;
    std::unique_ptr<Form3> form3;
    std::unique_ptr<Form4> form4;
    std::unique_ptr<Form5> form5;
};

} // namespace tavrin::test
