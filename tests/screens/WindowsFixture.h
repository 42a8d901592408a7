#pragma once

#include "ListEntries.h"
#include "WindowControls.h"
#include "support/FakeControls.h"
#include "support/GameFolderFixture.h"

#include "gamefolder/LoadAtStartup.h"
#include "holding/Holding.h"
#include "platform/qt/QtServices.h"
#include "platform/system/ProcessStarter.h"
#include "screens/ProgramWindows.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace tavrin::test {

inline void click(QWidget* button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

// Records each message. When real, it also shows the program's own message box and dismisses it
// with its OK button, as a user does.
class ScreenMessages : public MessageService
{
public:
    void show(const QString& text) override
    {
        messages.append(text);
        if (!real)
            return;
        auto* pressOk = new QTimer;
        QObject::connect(pressOk, &QTimer::timeout, pressOk, [pressOk] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
            pressOk->deleteLater();
        });
        pressOk->start(10);
        QtMessageBox().show(text);
    }
    bool ask(const QString& text, const QString& first, const QString& second) override
    {
        messages.append(text + QStringLiteral(" [") + first + QStringLiteral(" / ") + second +
                        QLatin1Char(']'));
        return answer;
    }
    QStringList messages;
    bool real = false;
    bool answer = true;
};

// Runs the steps inside the application's own event loop, as the program runs its handlers:
// the toolkit treats some events (a last window closing) differently outside it.
inline void insideEventLoop(const std::function<void()>& steps)
{
    QTimer::singleShot(0, qApp, [&steps] {
        steps();
        QCoreApplication::exit(0);
    });
    QCoreApplication::exec();
}

// The program's windows over a real game folder, started as the program starts them, with
// every message recorded instead of shown.
struct WindowsFixture
{
    // prepare fills the game folder before the windows are made and the list file is read.
    explicit WindowsFixture(const std::function<void(GameFolderFixture&)>& prepare = {})
        : prepared(prepareFolder(prepare))
    {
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
            clickEntry(c1.List1, step.mid(13));
            click(c1.Command4);
            return;
        }
        const std::pair<const char*, QWidget*> buttons[] = {
            {"Form1 instructions", c1.Command2}, {"Form3 setup", c3.Command1},
            {"Form3 back", c3.Command2},         {"Form4 equipment", c4.Command2},
            {"Form4 back", c4.Command1},         {"Form5 assemble", c5.Command3},
            {"Form5 register", c5.Command2},     {"Form5 back", c5.Command1},
            {"Form2 back", c2.Command1}};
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

    QList<QWidget*> allWindows() const { return {form1, form2, form3, form4, form5}; }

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

    static QString nameOf(const QWidget* window) { return window->objectName(); }

    GameFolderFixture folder;
    ScreenMessages messages;
    QtProcessStarter processStarter;
    ProgramEndRecorder programEnd;
    FakeCurrentDirectory currentDirectory;
    Holding holding{Services{messages, processStarter, programEnd, currentDirectory}};

    bool prepared;
    ProgramWindows windows{holding};
    Form1* form1 = windows.main();
    Form2* form2 = &windows.review;
    Form3* form3 = &windows.instructions;
    Form4* form4 = &windows.folder;
    Form5* form5 = &windows.equipmentFiles;
    MainControls c1{form1};
    ReviewControls c2{form2};
    InstructionsControls c3{form3};
    FolderControls c4{form4};
    EquipmentFilesControls c5{form5};

private:
    // The game folder is filled before the windows are made, as it is before the program starts.
    bool prepareFolder(const std::function<void(GameFolderFixture&)>& prepare)
    {
        folder.makeStockSet();
        folder.writeListFile({QStringLiteral("2"), QString()});
        if (prepare)
            prepare(folder);
        currentDirectory.current = folder.folderText();
        return true;
    }
};

} // namespace tavrin::test
