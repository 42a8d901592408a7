#include "gamefolder/LoadAtStartup.h"
#include "holding/Holding.h"
#include "platform/qt/ListWidgets.h"
#include "platform/qt/QtServices.h"
#include "platform/qt/SimpleControls.h"

#include <QApplication>

using namespace tavrin;

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QtMessageBox messages;
    QtProcessStarter processStarter;
    QtProgramEnd programEnd;
    QtCurrentDirectory currentDirectory;
    SettleGameFolder(currentDirectory);

    Holding holding{Services{messages, processStarter, programEnd, currentDirectory}};
    FormWindow window;
    window.setWindowTitle(QStringLiteral("Tavrin"));
    SortedListWidget names(&window);
    names.setGeometry(10, 10, 320, 200);
    MultiLineTextBox instructions;
    holding.controls.mainWindow = &window;
    holding.controls.namesList = &names;
    holding.controls.instructionsText = &instructions;
    window.resize(340, 220);
    window.show();
    LoadAtStartup(holding);
    return app.exec();
}
