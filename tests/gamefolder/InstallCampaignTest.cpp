// Filled in with the install.
