#pragma once

#include "Form1.h"
#include "Form2.h"
#include "Form3.h"
#include "Form4.h"
#include "Form5.h"
#include "WindowFlows.h"

#include <QPointer>

namespace tavrin {

struct Holding;

// The program's windows with the flows between them, all made hidden, as the program starts.
// The main window destroys itself at exit and at launch; the pages live as long as this object.
class ProgramWindows
{
public:
    explicit ProgramWindows(Holding& holding);
    ~ProgramWindows();
    ProgramWindows(const ProgramWindows&) = delete;
    ProgramWindows& operator=(const ProgramWindows&) = delete;

    WindowFlows flows;
    Form2 review;
    Form3 instructions;
    Form4 folder;
    Form5 equipmentFiles;

    // Null once the main window has been unloaded.
    Form1* main() const { return m_main; }

private:
    QPointer<Form1> m_main;
};

} // namespace tavrin
