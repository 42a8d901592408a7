#include "gamefolder/LoadAtStartup.h"
#include "gamefolder/StartFromCommandLine.h"
#include "holding/Holding.h"
#include "platform/CurrentDirectory.h"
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
#include <QPointer>

using namespace tavrin;

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral(TAVRIN_VERSION));
    QtMessageBox messages;
    const CommandLineOptions options = ParseCommandLine(QCoreApplication::arguments());
    if (options.request != CommandLineOptions::Request::NormalStart &&
        options.request != CommandLineOptions::Request::StartCampaign)
        return AnswerCommandLine(options, messages);

    QtProcessStarter gameStarter;
    WatchedProcessStarter processStarter(gameStarter);
    QtProgramEnd programEnd;
    QtCurrentDirectory currentDirectory;
    SettleGameFolder(currentDirectory);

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

    if (options.request == CommandLineOptions::Request::StartCampaign) {
        // No splash; the main window only when the campaign cannot be started.
        if (StartFromCommandLine(holding, options.title) == CommandLineStart::MainWindowNeeded) {
            form1->show();
            app.exec();
        }
        delete form1;
        return processStarter.gameStarted() ? 0 : 1;
    }

    QPointer<frmSplash> splash = new frmSplash(holding, forms);
    const int result = app.exec();
    delete splash;
    delete form1;
    return result;
}
