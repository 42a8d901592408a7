#include "gamefolder/LoadAtStartup.h"
#include "holding/Holding.h"
#include "platform/CurrentDirectory.h"
#include "platform/ProcessStarter.h"
#include "platform/qt/QtServices.h"
#include "screens/ProgramWindows.h"
#include "screens/frmSplash.h"

#include <QApplication>
#include <QPointer>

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

    // The program ends by Exit or by the start sequence, never by a last window closing.
    ProgramWindows windows(holding);
    QPointer<frmSplash> splash = new frmSplash(holding, windows.flows);
    const int result = app.exec();
    delete splash;
    return result;
}
