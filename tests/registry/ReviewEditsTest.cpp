// Filled in with the edits.
