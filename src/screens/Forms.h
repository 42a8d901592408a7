#pragma once

namespace tavrin {

class Form1;
class Form2;
class Form3;
class Form4;
class Form5;

// The program's windows, made once in main and handed to each window, so that a handler can
// show and hide the others. Every window is made (hidden) before the splash starts.
struct Forms
{
    Form1* form1 = nullptr; // main window
    Form2* form2 = nullptr; // review page
    Form3* form3 = nullptr; // instructions page
    Form4* form4 = nullptr; // folder page
    Form5* form5 = nullptr; // equipment files page
};

} // namespace tavrin
