#include "gamefolder/GameFolderClaim.h"
#include "gamefolder/LoadAtStartup.h"
#include "holding/Holding.h"
#include "platform/CurrentDirectory.h"
#include "platform/FolderLock.h"
#include "platform/ProcessStarter.h"
#include "platform/qt/QtServices.h"
#include "screens/Form1.h"
#include "screens/Form2.h"
#include "screens/Form3.h"
#include "screens/Form4.h"
#include "screens/Form5.h"
#include "screens/Forms.h"
#include "screens/frmSplash.h"

#include <QApplication>
#include <QDir>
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
    FolderLock claim;
    if (!ClaimGameFolder(claim, messages, QDir::currentPath()))
        return 0;

    Holding holding{Services{messages, processStarter, programEnd, currentDirectory}};

    // The main window and the splash destroy themselves when they are done; the pages live
    // until the program ends.
    Forms forms;
    QPointer<Form1> form1 = new Form1(holding, forms);
    forms.form1 = form1;
    Form2 form2(holding, forms);
    forms.form2 = &form2;
    Form3 form3(holding, forms);
    forms.form3 = &form3;
    Form4 form4(holding, forms);
    forms.form4 = &form4;
    Form5 form5(holding, forms);
    forms.form5 = &form5;

    QPointer<frmSplash> splash = new frmSplash(holding, forms);
    const int result = app.exec();
    delete splash;
    delete form1;
    return result;
}
