// Filled in with the windows.
