/*
 * Joins two fixed passages into the instructions text, with the caller's line break between them.
 */
#include "InstructionTexts.h"

namespace tavrin {

// Kept exactly as written, spelling and trailing spaces included.
static const char firstText[] =
    "The first campaign\\scenario you must create is the one shipped on the CD from SSI, to d"
    "o this, create a subfolder called SSI in your Panzer GeneralII directory, and put the fo"
    "llowing files into it Equip97.eqp, Equip97.txt, Names.txt, Gui.txt, Countries.txt, Misc."
    "txt and Panzer2.dat.  These files must be present otherwise this programme will not run,"
    " as these files will be loaded automaticaly at the start, so you can allways be sure tha"
    "t you can play an original scenario or campaign, although in custom campaigns only the f"
    "irst two files are mandatory the rest are up to the campaign designer.                  "
    "                              ";

// Adjacent literals are joined with nothing between them, so a word may run across two source
// lines, and a space between words has to stand inside the quotes.
static const char secondText[] =
    "       By this stage you should have unzipped the custom made campaign, read the install"
    " instructions and have put the .shp files in the MAP folder the .scn, .cam, .txt, and .m"
    "ap files into the scenario folder and any sound files into the SFX folder and, if requir"
    "ed, have modified a Panzer2.dat file.         You should be left with the Equipment file"
    "s, create a subfolder within the main Panzer GeneralII folder and place the files there "
    "(see SSI folder) do this before you move on to \"Setup Campaign\". If the Equipment file"
    "s are unique to this scenario/campaign then leave them in the same subfolder, If not the"
    "n put it into a separate subfolder using its own name (ie. Zestorer or Adler). But allwa"
    "ys put the Panzer.dat file in the campaign/scenario subfolder. I find it is useful to us"
    "e the name that the designer gave to the campaign for the subfolder and titles as this u"
    "sually appears in the games opening page in the campaign or scenario lists.  ";

// Neither passage holds a line break of its own, so the three put between them, which leave two
// empty lines, are the only ones in the result.
QString instructionsText(const QString& lineBreak)
{
    // fromLatin1() turns each byte into one character, so a letter outside ASCII, typed into the
    // passages in a UTF-8 source, would come out as two or more wrong characters.
    return QString::fromLatin1(firstText) + lineBreak + lineBreak + lineBreak +
           QString::fromLatin1(secondText);
}

} // namespace tavrin
