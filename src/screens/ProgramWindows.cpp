/*
 * Builds the windows and their flows together, then gives the flows pointers to all five windows.
 */
#include "ProgramWindows.h"

namespace tavrin {

ProgramWindows::ProgramWindows(Holding& holding)
    : flows(holding), review(holding, flows), instructions(holding, flows), folder(holding, flows),
      equipmentFiles(holding, flows), m_main(new Form1(holding, flows))
{
    flows.attach({m_main, &review, &instructions, &folder, &equipmentFiles});
}

ProgramWindows::~ProgramWindows()
{
    // The guarded pointer is null if the main window has already gone, and deleting null does
    // nothing.
    delete m_main.data();
}

} // namespace tavrin
