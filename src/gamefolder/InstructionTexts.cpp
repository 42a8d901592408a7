#include "InstructionTexts.h"

namespace tavrin {

// How most campaigns are added now, before the steps of adding one by hand.
static const char openingText[] =
    "To add a campaign from its download, drop the download (the archive, or the folder it was "
    "unpacked into) on the main window: Tavrin unpacks it, registers it and picks it. The steps "
    "below add one by hand.";

// Kept as written, spelling and trailing spaces included, but for the stock set, which is named
// as the game has it, and for what happens when a file of it is missing.
static const char firstText[] =
    "The first campaign\\scenario you must create is the one shipped on the CD from SSI, to d"
    "o this, create a subfolder called SSI in your Panzer GeneralII directory, and put the fo"
    "llowing files into it Equip97.eqp, Equip97.txt, Gui97.txt, Misc.txt, Panzer2.dat and Nam"
    "es.txt.  These files must be present, and this programme tells you at the start which of"
    " them is missing, as these files will be loaded automaticaly at the start, so you can al"
    "lways be sure that you can play an original scenario or campaign, although in custom cam"
    "paigns only the first two files are mandatory the rest are up to the campaign designer. "
    "                                               ";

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

QString instructionsText(const QString& lineBreak)
{
    return QString::fromLatin1(openingText) + lineBreak + lineBreak +
           QString::fromLatin1(firstText) + lineBreak + lineBreak + lineBreak +
           QString::fromLatin1(secondText);
}

} // namespace tavrin
