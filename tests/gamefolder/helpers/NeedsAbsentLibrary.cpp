// A game program that imports a library the tests leave behind: Windows cannot load it.
extern "C" __declspec(dllimport) int absentLibraryValue();

int main()
{
    return absentLibraryValue();
}
