// A library the stand-in below imports; the tests leave it behind, so that Windows cannot load
// the stand-in.
extern "C" __declspec(dllexport) int absentLibraryValue()
{
    return 1;
}
